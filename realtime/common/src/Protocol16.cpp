#include "relay/common/Protocol16.h"

#include "SerializationElements.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/MemoryManagement.h"

namespace Relay::Common::Helpers
{
using namespace SerializationElements;
using MemoryManagement::deleteArray;
using MemoryManagement::newArray;

namespace
{
const wchar_t* const WRITER_SOURCE =
    L"Common-cpp/src/Helpers/Serialization/SerializerImplementationProtocol16";
const wchar_t* const READER_SOURCE =
    L"Common-cpp/inc/Helpers/Serialization/DeserializerImplementationProtocol16";
const wchar_t* const COUNT_TOO_LARGE =
    L"failed due to a count above 32767 (SHRT_MAX), which the protocol cannot carry.";

void logWriter(const wchar_t* function, unsigned int line, const wchar_t* message)
{
    RELAY_COMMON_LOG(Base::mLogger, DebugLevel::ERRORS, WRITER_SOURCE, function, line, L"%ls", message);
}

bool isValueLetter(unsigned char letter)
{
    return isArrayElementLetter(letter) && letter != TypeCode::NULL_VALUE;
}
} // namespace

// ----- writer -----

bool SerializerImplementationProtocol16::push(const Object& value, bool setType)
{
    extendInternalBuffer(getObjectSize(value, setType) + (setType ? 1 : 0));
    return write(value, setType);
}

bool SerializerImplementationProtocol16::writeCount(unsigned int count)
{
    if (count > static_cast<unsigned int>(MAX_COUNT))
        return logWriter(L"write", __LINE__, COUNT_TOO_LARGE), false;
    appendBigEndian(count, 2);
    return true;
}

bool SerializerImplementationProtocol16::write(const Object& value, bool setType)
{
    const unsigned char type = value.getType();
    if (type == TypeCode::NULL_VALUE)
    {
        appendByte(TypeCode::NULL_VALUE);
        return true;
    }
    const void* data = value.getData();
    const int* sizes = value.getSizes();
    if (!data && sizes[0] != 0)
        return false;
    const unsigned int dimensions = value.getDimensions();
    if (dimensions == 1 && type == TypeCode::BYTE)
    {
        if (setType)
            appendByte(TypeCode16::ByteArray);
        appendBigEndian(static_cast<uint32_t>(sizes[0]), 4);
        appendBytes(data, static_cast<size_t>(sizes[0]));
        return true;
    }
    if (dimensions >= 1)
    {
        // Object arrays of more dimensions have no form that this reader builds back.
        if (!isArrayElementLetter(type) || (type == TypeCode::OBJECT && dimensions > 1))
            return logWriter(L"writeArrayHelper", 357, UNSUPPORTED_ELEMENT), false;
        if (setType)
            appendByte(type == TypeCode::OBJECT ? type : static_cast<unsigned char>(TypeCode16::Array));
        return writeArrayHelper(data, type, value.getCustomType(), dimensions, sizes, 0);
    }
    if (!isValueLetter(type) || type == TypeCode::OBJECT)
        return logWriter(L"writeArrayType", 409, UNSUPPORTED_TYPE), false;
    if (setType)
    {
        if (type == TypeCode::DICTIONARY &&
            !isDictionaryFormSupported(*static_cast<const DictionaryBase*>(data)))
            return false;
        appendByte(type);
        if (type == TypeCode::CUSTOM)
            appendByte(value.getCustomType());
    }
    return writeArrayType(data, type, value.getCustomType(), 0);
}

bool SerializerImplementationProtocol16::writeArrayHelper(const void* data, unsigned char type,
                                                          unsigned char customType, unsigned int dimensions,
                                                          const int* sizes, unsigned int level)
{
    const int count = sizes[level];
    if (!data && count != 0)
        return false;
    if (!writeCount(static_cast<unsigned int>(count)))
        return false;
    if (level + 1 < dimensions)
    {
        appendByte(TypeCode16::Array);
        const void* const* rows = static_cast<const void* const*>(data);
        for (int i = 0; i < count; ++i)
            if (!writeArrayHelper(rows[i], type, customType, dimensions, sizes, level + 1))
                return false;
        return true;
    }
    switch (type)
    {
    case TypeCode::OBJECT:
        for (int i = 0; i < count; ++i)
            if (!write(static_cast<const Object*>(data)[i], true))
                return false;
        return true;
    case TypeCode::BYTE:
        appendByte(type);
        appendBytes(data, static_cast<size_t>(count));
        return true;
    case TypeCode::DICTIONARY:
    {
        const DictionaryBase* dictionaries = static_cast<const DictionaryBase*>(data);
        for (int i = 1; i < count; ++i)
            if (!sameDeclaration(dictionaries[0], dictionaries[i]))
                return logWriter(L"writeArrayHelper", 357, UNSUPPORTED_DICTIONARY), false;
        if (count > 0 && !isDictionaryFormSupported(dictionaries[0]))
            return false;
        appendByte(type);
        if (count == 0)
        {
            // No element to take the header from: the header of Dictionary<Object, Object>.
            appendByte(TypeCode16::Filler);
            appendByte(TypeCode16::Filler);
        }
        break;
    }
    case TypeCode::CUSTOM:
        appendByte(type);
        appendByte(customType);
        break;
    default:
        appendByte(type);
        break;
    }
    for (int i = 0; i < count; ++i)
        if (!writeArrayType(data, type, customType, i))
            return false;
    return true;
}

bool SerializerImplementationProtocol16::writeArrayType(const void* data, unsigned char type,
                                                        unsigned char customType, int index)
{
    switch (type)
    {
    case TypeCode::DICTIONARY:
        return write(static_cast<const DictionaryBase*>(data)[index], index == 0);
    case TypeCode::BYTE:
    case TypeCode::BOOLEAN:
        appendByte(type == TypeCode::BOOLEAN ? (load<bool>(data, index) ? 1 : 0)
                                             : load<unsigned char>(data, index));
        return true;
    case TypeCode::CUSTOM:
        return write(elementAt(data, type, customType, index), customType);
    case TypeCode::DOUBLE:
        appendBigEndian(bitsOf(load<double>(data, index)), 8);
        return true;
    case TypeCode::LONG:
        appendBigEndian(bitsOf(load<long long>(data, index)), 8);
        return true;
    case TypeCode::FLOAT:
        appendBigEndian(bitsOf(load<float>(data, index)), 4);
        return true;
    case TypeCode::INTEGER:
        appendBigEndian(bitsOf(load<int>(data, index)), 4);
        return true;
    case TypeCode::SHORT:
        appendBigEndian(bitsOf(load<short>(data, index)), 2);
        return true;
    case TypeCode::HASHTABLE:
        return write(static_cast<const Hashtable*>(data)[index]);
    case TypeCode::STRING:
        return write(static_cast<const JString*>(data)[index]);
    default:
        logWriter(L"writeArrayType", 409, UNSUPPORTED_TYPE);
        return false;
    }
}

bool SerializerImplementationProtocol16::write(const JString& value)
{
    const UTF8String bytes = value.UTF8Representation();
    if (bytes.size() > static_cast<unsigned int>(MAX_COUNT))
    {
        RELAY_COMMON_LOG(mLogger, DebugLevel::ERRORS, WRITER_SOURCE, L"write", 207,
                         L"Strings that exceed a UTF8-encoded size of 32767 (SHRT_MAX) are not supported. "
                         L"Yours is: %d",
                         static_cast<int>(bytes.size()));
        return false;
    }
    appendBigEndian(bytes.size(), 2);
    appendBytes(bytes.cstr(), bytes.size());
    return true;
}

bool SerializerImplementationProtocol16::write(const Hashtable& value)
{
    const unsigned int count = value.getSize();
    if (!writeCount(count))
        return false;
    const JVector<Object>& keys = value.getKeys();
    for (unsigned int i = 0; i < count; ++i)
        if (!write(keys[i], true) || !write(value[i], true))
            return false;
    return true;
}

bool SerializerImplementationProtocol16::isDictionaryFormSupported(const DictionaryBase& value)
{
    const unsigned char* keyTypes = value.getKeyTypes();
    const unsigned char* valueTypes = value.getValueTypes();
    const unsigned int* dimensions = value.getValueDimensions();
    bool supported = keyTypes && valueTypes && dimensions;
    const unsigned int levels = supported ? DictionaryBase::TypeInfo::countLevels(valueTypes) : 0;
    // Forms this reader would decode differently are refused, never written: custom keys,
    // one-dimensional byte-array values, Object values of two or more dimensions and custom
    // values of code 0.
    for (unsigned int level = 0; supported && level < levels; ++level)
    {
        const unsigned char valueType = valueTypes[level];
        supported = isKeyLetter(keyTypes[level]) && isValueLetter(valueType) &&
                    !(valueType == TypeCode::BYTE && dimensions[level] == 1) &&
                    !(valueType == TypeCode::OBJECT && dimensions[level] > 1) &&
                    dimensions[level] <= DeserializerImplementation::MAX_NESTING;
    }
    if (supported && valueTypes[levels - 1] == TypeCode::CUSTOM && value.getValueCustomType() == 0)
        supported = false;
    if (!supported)
        logWriter(L"writeDictionaryHeader", __LINE__, UNSUPPORTED_DICTIONARY);
    return supported;
}

void SerializerImplementationProtocol16::writeDictionaryHeader(const DictionaryBase& value)
{
    const unsigned char* keyTypes = value.getKeyTypes();
    const unsigned char* valueTypes = value.getValueTypes();
    const unsigned int* dimensions = value.getValueDimensions();
    const unsigned int levels = DictionaryBase::TypeInfo::countLevels(valueTypes);
    for (unsigned int level = 0; level < levels; ++level)
    {
        appendByte(keyTypes[level] == TypeCode::OBJECT ? static_cast<unsigned char>(TypeCode16::Filler)
                                                       : keyTypes[level]);
        const unsigned char valueType = valueTypes[level];
        if (valueType == TypeCode::OBJECT)
            appendByte(dimensions[level] ? static_cast<unsigned char>(TypeCode::OBJECT)
                                         : static_cast<unsigned char>(TypeCode16::Filler));
        else
        {
            for (unsigned int d = 0; d < dimensions[level]; ++d)
                appendByte(TypeCode16::Array);
            appendByte(valueType);
        }
    }
    if (valueTypes[levels - 1] == TypeCode::CUSTOM)
        appendByte(value.getValueCustomType());
}

bool SerializerImplementationProtocol16::write(const DictionaryBase& value, bool setTypes)
{
    if (!isDictionaryFormSupported(value))
        return false;
    if (setTypes)
        writeDictionaryHeader(value);
    const unsigned char keyType = value.getKeyTypes()[0];
    const unsigned char valueType = value.getValueTypes()[0];
    const unsigned int dimensions = value.getValueDimensions()[0];
    const Hashtable& table = value.getHashtable();
    const unsigned int count = table.getSize();
    if (!writeCount(count))
        return false;
    const JVector<Object>& keys = table.getKeys();
    for (unsigned int i = 0; i < count; ++i)
    {
        const Object& entry = table[i];
        if (!entryFits(keys[i], keyType, 0) || !entryFits(entry, valueType, dimensions))
            return logWriter(L"write", __LINE__, UNSUPPORTED_DICTIONARY), false;
        if (!write(keys[i], keyType == TypeCode::OBJECT))
            return false;
        if (valueType == TypeCode::DICTIONARY && dimensions == 0)
        {
            // A dictionary value carries its own header before its body.
            if (!write(*static_cast<const DictionaryBase*>(entry.getData()), true))
                return false;
        }
        else if (!write(entry, valueType == TypeCode::OBJECT && dimensions == 0))
            return false;
    }
    return true;
}

bool SerializerImplementationProtocol16::write(const void* instance, unsigned char customType)
{
    const short length = CustomTypeBase::serialize(instance, nullptr, customType);
    if (length < 0)
        return logWriter(L"write", __LINE__, UNSUPPORTED_TYPE), false;
    appendBigEndian(static_cast<uint16_t>(length), 2);
    if (length > 0)
    {
        unsigned char* scratch = newArray<unsigned char>(static_cast<size_t>(length));
        CustomTypeBase::serialize(instance, scratch, customType);
        appendBytes(scratch, static_cast<size_t>(length));
        deleteArray(scratch);
    }
    return true;
}

int SerializerImplementationProtocol16::getObjectSize(const Object& value, bool) const
{
    const unsigned char type = value.getType();
    if (value.getDimensions() >= 1 && !isArrayElementLetter(type))
        logWriter(L"calcArraySize", 170, UNSUPPORTED_ELEMENT);
    else if (value.getDimensions() == 0 && type != TypeCode::NULL_VALUE &&
             (type == TypeCode::OBJECT || !isArrayElementLetter(type)))
        logWriter(L"getObjectSize", 81, UNSUPPORTED_TYPE);
    return sizeBound(value);
}

// ----- reader -----

bool DeserializerImplementationProtocol16::pop(Object& value)
{
    unsigned char type = 0;
    return beginPop(type) && popType(type, value) && !broken();
}

short DeserializerImplementationProtocol16::readShort()
{
    if (remaining() < 2)
        return 0;
    const unsigned char* bytes = take(2);
    return static_cast<short>(bytes[0] << 8 | bytes[1]);
}

bool DeserializerImplementationProtocol16::readNumber(uint64_t& bits, uint32_t width)
{
    const unsigned char* bytes = take(width);
    if (!bytes)
        return false;
    bits = 0;
    for (uint32_t i = 0; i < width; ++i)
        bits = bits << 8 | bytes[i];
    return true;
}

bool DeserializerImplementationProtocol16::readCount(uint32_t& count, uint32_t bytesEach)
{
    uint64_t bits = 0;
    if (!readNumber(bits, 2))
        return false;
    if (bits & 0x8000)
        return fail();
    count = static_cast<uint32_t>(bits);
    return fits(count, bytesEach);
}

bool DeserializerImplementationProtocol16::popValue(Object& value)
{
    const unsigned char* type = take(1);
    return type && popType(*type, value);
}

bool DeserializerImplementationProtocol16::popCustomPayload(unsigned char customType, void* instance)
{
    uint32_t length = 0;
    if (!readCount(length, 1))
        return false;
    const unsigned char* payload = take(length);
    if (instance)
        CustomTypeBase::deserialize(payload, static_cast<short>(length), instance, customType);
    return true;
}

bool DeserializerImplementationProtocol16::popArrayOfDictionaries(Object& value, uint32_t count,
                                                                  unsigned int arrayDimensions)
{
    const Nesting nesting(*this);
    if (nesting.tooDeep())
        return false;
    unsigned char keyTypes[MAX_NESTING], valueTypes[MAX_NESTING];
    unsigned int dimensions[MAX_NESTING];
    unsigned int levels = 0;
    unsigned char valueType = TypeCode::DICTIONARY;
    while (valueType == TypeCode::DICTIONARY)
    {
        if (levels == MAX_NESTING)
            return fail();
        const unsigned char* key = take(1);
        if (!key)
            return false;
        unsigned int depth = 0;
        const unsigned char* next = take(1);
        for (; next && *next == TypeCode16::Array; next = take(1))
            if (++depth > MAX_NESTING)
                return fail();
        if (!next)
            return false;
        valueType = *next;
        if (valueType == TypeCode16::Filler)
            valueType = TypeCode::OBJECT;
        else if (valueType == TypeCode::OBJECT)
            ++depth;
        keyTypes[levels] = *key == TypeCode16::Filler ? static_cast<unsigned char>(TypeCode::OBJECT) : *key;
        valueTypes[levels] = valueType;
        dimensions[levels] = depth;
        // The forms the writer refuses are refused here too.
        if (!isKeyLetter(keyTypes[levels]) || !isValueLetter(valueType) ||
            (valueType == TypeCode::BYTE && depth == 1) || (valueType == TypeCode::OBJECT && depth > 1))
            return fail();
        ++levels;
    }
    unsigned char customType = 0;
    if (valueType == TypeCode::CUSTOM)
    {
        const unsigned char* code = take(1);
        if (!code || *code == 0)
            return fail();
        customType = *code;
    }
    if (!fits(count, 2))
        return false;
    DictionaryBase* dictionaries = newArray<DictionaryBase>(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        DictionaryBase read(keyTypes, valueTypes, dimensions, customType);
        uint32_t entries = 0;
        if (!readCount(entries, 1))
            return deleteArray(dictionaries), false;
        for (uint32_t e = 0; e < entries; ++e)
        {
            Object key, entry;
            if (keyTypes[0] == TypeCode::OBJECT)
                popValue(key);
            else
                popType(keyTypes[0], key);
            if (broken())
                return deleteArray(dictionaries), false;
            if (dimensions[0] != 0)
            {
                if (valueTypes[0] == TypeCode::OBJECT)
                    popType(TypeCode::OBJECT, entry);
                else
                    popArray(entry);
            }
            else if (valueTypes[0] == TypeCode::CUSTOM)
            {
                void* instance = CustomTypeBase::allocObject(1, customType);
                if (popCustomPayload(customType, instance) && instance)
                    entry.set(instance, TypeCode::CUSTOM, customType, false);
                else if (instance)
                    CustomTypeBase::freeObject(instance, customType);
            }
            else if (valueTypes[0] == TypeCode::OBJECT)
                popValue(entry);
            else
                popType(valueTypes[0], entry);
            if (broken())
                return deleteArray(dictionaries), false;
            read.getHashtable().putImplementation(key, entry);
        }
        dictionaries[i] = read;
    }
    if (arrayDimensions)
        setArray(value, dictionaries, TypeCode::DICTIONARY, count);
    else
        value.set(dictionaries, TypeCode::DICTIONARY, 0, false);
    return true;
}

bool DeserializerImplementationProtocol16::popArray(Object& value)
{
    const Nesting nesting(*this);
    uint32_t count = 0;
    if (nesting.tooDeep() || !readCount(count, 0))
        return false;
    const unsigned char* typeByte = take(1);
    if (!typeByte)
        return false;
    const unsigned char type = *typeByte;
    switch (type)
    {
    case TypeCode16::Array:
    {
        // No inner array to take a type from: a value of no type, of one dimension of size 0.
        if (count == 0)
        {
            value.set(nullptr, TypeCode::NULL_VALUE, 0, 0, false);
            return true;
        }
        if (!fits(count, 3))
            return false;
        Object* rows = newArray<Object>(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            popArray(rows[i]);
            if (broken())
                return deleteArray(rows), false;
        }
        return buildNestedArray(value, rows, count) || fail();
    }
    case TypeCode::BYTE:
    case TypeCode::BOOLEAN:
    {
        const unsigned char* bytes = take(count);
        if (!bytes)
            return false;
        if (type == TypeCode::BYTE)
        {
            unsigned char* elements = newArray<unsigned char>(count);
            if (count)
                std::memcpy(elements, bytes, count);
            setArray(value, elements, type, count);
        }
        else
        {
            bool* elements = newArray<bool>(count);
            for (uint32_t i = 0; i < count; ++i)
                elements[i] = bytes[i] != 0;
            setArray(value, elements, type, count);
        }
        return true;
    }
    case TypeCode::SHORT:
    case TypeCode::INTEGER:
    case TypeCode::LONG:
    case TypeCode::FLOAT:
    case TypeCode::DOUBLE:
    {
        const uint32_t width = static_cast<uint32_t>(numberWidth(type));
        if (!fits(count, width))
            return false;
        withNumberType(type,
                       [&](auto zero)
                       {
                           using T = decltype(zero);
                           T* elements = newArray<T>(count);
                           for (uint32_t i = 0; i < count; ++i)
                           {
                               uint64_t bits = 0;
                               readNumber(bits, width);
                               elements[i] = fromBits<T>(bits);
                           }
                           setArray(value, elements, type, count);
                       });
        return true;
    }
    case TypeCode::STRING:
    {
        if (!fits(count, 2))
            return false;
        JString* texts = newArray<JString>(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            uint32_t length = 0;
            if (!readCount(length, 1))
                return deleteArray(texts), false;
            texts[i].setFromUTF8Characters(reinterpret_cast<const char*>(take(length)), length);
        }
        setArray(value, texts, type, count);
        return true;
    }
    case TypeCode::HASHTABLE:
    {
        if (!fits(count, 2))
            return false;
        Hashtable* tables = newArray<Hashtable>(count);
        for (uint32_t i = 0; i < count; ++i)
            if (!popHashtableBody(tables[i]))
                return deleteArray(tables), false;
        setArray(value, tables, type, count);
        return true;
    }
    case TypeCode::DICTIONARY:
        return popArrayOfDictionaries(value, count, 1);
    case TypeCode::CUSTOM:
    {
        const unsigned char* code = take(1);
        if (!code || !fits(count, 2))
            return false;
        const unsigned char customType = *code;
        unsigned char* block = static_cast<unsigned char*>(CustomTypeBase::allocObject(count, customType));
        if (!block)
            return fail();
        const unsigned int stride = CustomTypeBase::getSizeof(customType);
        for (uint32_t i = 0; i < count; ++i)
            if (!popCustomPayload(customType, block + size_t(i) * stride))
                return CustomTypeBase::freeObject(block, customType), false;
        value.set(block, TypeCode::CUSTOM, customType, static_cast<int>(count), false);
        return true;
    }
    case TypeCode16::ByteArray:
    case TypeCode::OBJECT:
        // Arrays of byte arrays and of Object arrays have no form the writer makes.
        return fail();
    default:
        RELAY_COMMON_LOG(mLogger, DebugLevel::ERRORS, READER_SOURCE, L"popArray", 187, L"unsupported type");
        return false;
    }
}

bool DeserializerImplementationProtocol16::popType(unsigned char type, Object& value)
{
    while (type == TypeCode16::Filler)
    {
        const unsigned char* next = take(1);
        if (!next)
            return false;
        type = *next;
    }
    switch (type)
    {
    case TypeCode::NULL_VALUE:
        value.set(nullptr, TypeCode::NULL_VALUE, 0, false);
        return true;
    case TypeCode::BYTE:
    case TypeCode::BOOLEAN:
    {
        const unsigned char* byte = take(1);
        if (!byte)
            return false;
        if (type == TypeCode::BYTE)
            value.set(byte, TypeCode::BYTE, 0, true);
        else
        {
            const bool flag = *byte != 0;
            value.set(&flag, TypeCode::BOOLEAN, 0, true);
        }
        return true;
    }
    case TypeCode::SHORT:
    case TypeCode::INTEGER:
    case TypeCode::LONG:
    case TypeCode::FLOAT:
    case TypeCode::DOUBLE:
    {
        uint64_t bits = 0;
        if (!readNumber(bits, static_cast<uint32_t>(numberWidth(type))))
            return false;
        withNumberType(type,
                       [&](auto zero)
                       {
                           const auto number = fromBits<decltype(zero)>(bits);
                           value.set(&number, type, 0, true);
                       });
        return true;
    }
    case TypeCode::STRING:
    {
        uint32_t length = 0;
        if (!readCount(length, 1))
            return false;
        JString* text = newArray<JString>(1);
        text->setFromUTF8Characters(reinterpret_cast<const char*>(take(length)), length);
        value.set(text, TypeCode::STRING, 0, false);
        return true;
    }
    case TypeCode::HASHTABLE:
    {
        const Nesting nesting(*this);
        if (nesting.tooDeep())
            return false;
        Hashtable* table = newArray<Hashtable>(1);
        if (!popHashtableBody(*table))
            return deleteArray(table), false;
        value.set(table, TypeCode::HASHTABLE, 0, false);
        return true;
    }
    case TypeCode::CUSTOM:
    {
        const unsigned char* code = take(1);
        if (!code)
            return false;
        const unsigned char customType = *code;
        void* instance = CustomTypeBase::allocObject(1, customType);
        if (!popCustomPayload(customType, instance) || !instance)
        {
            // An unregistered type leaves the element unread; its payload is passed over.
            CustomTypeBase::freeObject(instance, customType);
            return false;
        }
        value.set(instance, TypeCode::CUSTOM, customType, false);
        return true;
    }
    case TypeCode16::ByteArray:
    {
        uint64_t length = 0;
        if (!readNumber(length, 4))
            return false;
        if ((length & 0x80000000u) || !fits(length, 1))
            return fail();
        const uint32_t count = static_cast<uint32_t>(length);
        const unsigned char* bytes = take(count);
        unsigned char* elements = newArray<unsigned char>(count);
        if (count)
            std::memcpy(elements, bytes, count);
        setArray(value, elements, TypeCode::BYTE, count);
        return true;
    }
    case TypeCode16::Array:
        return popArray(value);
    case TypeCode::OBJECT:
    {
        const Nesting nesting(*this);
        uint32_t count = 0;
        if (nesting.tooDeep() || !readCount(count, 1))
            return false;
        Object* elements = newArray<Object>(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            popValue(elements[i]);
            if (broken())
                return deleteArray(elements), false;
        }
        setArray(value, elements, TypeCode::OBJECT, count);
        return true;
    }
    case TypeCode::DICTIONARY:
        return popArrayOfDictionaries(value, 1, 0);
    default:
        RELAY_COMMON_LOG(mLogger, DebugLevel::ERRORS, READER_SOURCE, L"pop", 69, L"unsupported type code %hd",
                         static_cast<short>(type));
        return false;
    }
}

} // namespace Relay::Common::Helpers
