#include "relay/common/Protocol18.h"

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
    L"Common-cpp/src/Helpers/Serialization/SerializerImplementationProtocol18";
const wchar_t* const READER_SOURCE =
    L"Common-cpp/inc/Helpers/Serialization/DeserializerImplementationProtocol18";
const wchar_t* const STRING_TOO_LONG =
    L"Strings that exceed a UTF8-encoded size of 32767 (SHRT_MAX) are not supported. Yours is: %d";
constexpr unsigned int MAX_STRING_BYTES = 32767;
constexpr uint32_t MAX_PAYLOAD = 32767;

void logWriter(const wchar_t* function, unsigned int line, const wchar_t* message)
{
    RELAY_COMMON_LOG(Base::mLogger, DebugLevel::ERRORS, WRITER_SOURCE, function, line, L"%ls", message);
}

uint32_t zigzag32(int value)
{
    return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
}

uint64_t zigzag64(long long value)
{
    return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
}

int unzigzag32(uint32_t z)
{
    return static_cast<int>((z >> 1) ^ (~(z & 1u) + 1u));
}

long long unzigzag64(uint64_t z)
{
    return static_cast<long long>((z >> 1) ^ (~(z & 1u) + 1u));
}

bool isKeyCode(unsigned char code)
{
    switch (code)
    {
    case TypeCode18::Untyped:
    case TypeCode18::Boolean:
    case TypeCode18::Byte:
    case TypeCode18::Short:
    case TypeCode18::Float:
    case TypeCode18::Double:
    case TypeCode18::String:
    case TypeCode18::VarInt32:
    case TypeCode18::VarInt64:
    case TypeCode18::Hashtable:
        return true;
    default:
        return false;
    }
}
} // namespace

// ----- writer -----

bool SerializerImplementationProtocol18::push(const Object& value, bool setType)
{
    extendInternalBuffer(getObjectSize(value, setType) + (setType ? 1 : 0));
    return write(value, setType);
}

unsigned char SerializerImplementationProtocol18::getTypeCode18ForTypeCode(unsigned char type,
                                                                           unsigned int dimensions)
{
    if (dimensions > 1)
        return TypeCode18::NestedArray;
    const bool array = dimensions == 1;
    switch (type)
    {
    case TypeCode::NULL_VALUE:
        return TypeCode18::Null;
    case TypeCode::BOOLEAN:
        return array ? TypeCode18::BooleanArray : TypeCode18::Boolean;
    case TypeCode::BYTE:
        return array ? TypeCode18::ByteArray : TypeCode18::Byte;
    case TypeCode::SHORT:
        return array ? TypeCode18::ShortArray : TypeCode18::Short;
    case TypeCode::FLOAT:
        return array ? TypeCode18::FloatArray : TypeCode18::Float;
    case TypeCode::DOUBLE:
        return array ? TypeCode18::DoubleArray : TypeCode18::Double;
    case TypeCode::STRING:
        return array ? TypeCode18::StringArray : TypeCode18::String;
    case TypeCode::INTEGER:
        return array ? TypeCode18::VarInt32Array : TypeCode18::VarInt32;
    case TypeCode::LONG:
        return array ? TypeCode18::VarInt64Array : TypeCode18::VarInt64;
    case TypeCode::CUSTOM:
        return array ? TypeCode18::CustomArray : TypeCode18::Custom;
    case TypeCode::DICTIONARY:
        return array ? TypeCode18::DictionaryArray : TypeCode18::Dictionary;
    case TypeCode::HASHTABLE:
        return array ? TypeCode18::HashtableArray : TypeCode18::Hashtable;
    case TypeCode::OBJECT:
        return array ? TypeCode18::ObjectArray : TypeCode18::Untyped;
    default:
        break;
    }
    logWriter(L"getTypeCode18ForTypeCode", __LINE__,
              L"the specified datatype is not supported by the protocol.");
    return 0;
}

void SerializerImplementationProtocol18::writeVarInt(uint64_t value)
{
    extendInternalBuffer(10);
    while (value >= 0x80)
    {
        appendByte(static_cast<unsigned char>(value | 0x80));
        value >>= 7;
    }
    appendByte(static_cast<unsigned char>(value));
}

void SerializerImplementationProtocol18::writeByte(unsigned char value, bool setType)
{
    if (!setType)
        appendByte(value);
    else if (value == 0)
        appendByte(TypeCode18::ZeroByte);
    else
    {
        appendByte(TypeCode18::Byte);
        appendByte(value);
    }
}

void SerializerImplementationProtocol18::writeShort(short value, bool setType)
{
    if (setType && value == 0)
        return appendByte(TypeCode18::ZeroShort);
    if (setType)
        appendByte(TypeCode18::Short);
    appendLittleEndian(static_cast<uint16_t>(value), 2);
}

void SerializerImplementationProtocol18::writeInt(int value, bool setType)
{
    if (!setType)
        return writeVarInt(zigzag32(value));
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    if (value == 0)
        appendByte(TypeCode18::ZeroInt32);
    else if (magnitude <= 0xFF)
    {
        appendByte(value > 0 ? TypeCode18::Int32Pos8 : TypeCode18::Int32Neg8);
        appendByte(static_cast<unsigned char>(magnitude));
    }
    else if (magnitude <= 0xFFFF)
    {
        appendByte(value > 0 ? TypeCode18::Int32Pos16 : TypeCode18::Int32Neg16);
        appendLittleEndian(static_cast<uint64_t>(magnitude), 2);
    }
    else
    {
        appendByte(TypeCode18::VarInt32);
        writeVarInt(zigzag32(value));
    }
}

void SerializerImplementationProtocol18::writeLong(long long value, bool setType)
{
    if (!setType)
        return writeVarInt(zigzag64(value));
    if (value == 0)
        appendByte(TypeCode18::ZeroInt64);
    else if (value >= -0xFFFF && value <= 0xFFFF)
    {
        const long long magnitude = value < 0 ? -value : value;
        const bool wide = magnitude > 0xFF;
        appendByte(value > 0 ? (wide ? TypeCode18::Int64Pos16 : TypeCode18::Int64Pos8)
                             : (wide ? TypeCode18::Int64Neg16 : TypeCode18::Int64Neg8));
        appendLittleEndian(static_cast<uint64_t>(magnitude), wide ? 2 : 1);
    }
    else
    {
        appendByte(TypeCode18::VarInt64);
        writeVarInt(zigzag64(value));
    }
}

void SerializerImplementationProtocol18::writeBools(const bool* values, int count)
{
    for (int i = 0; i < count; i += 8)
    {
        unsigned char packed = 0;
        for (int bit = 0; bit < 8 && i + bit < count; ++bit)
            if (load<bool>(values, i + bit))
                packed |= static_cast<unsigned char>(1u << bit);
        appendByte(packed);
    }
}

void SerializerImplementationProtocol18::writeCustomCode(unsigned char customType)
{
    if (customType > 99)
    {
        appendByte(TypeCode18::Custom);
        appendByte(customType);
    }
    else
        appendByte(static_cast<unsigned char>(TypeCode18::CustomCompact + customType));
}

bool SerializerImplementationProtocol18::write(const Object& value, bool setType)
{
    if (value.getType() == TypeCode::NULL_VALUE)
    {
        appendByte(TypeCode18::Null);
        return true;
    }
    const void* data = value.getData();
    if (!data && value.getSizes()[0] != 0)
        return false;
    if (value.getDimensions() >= 1)
        return writeArrayHelper(data, value.getType(), value.getCustomType(), value.getDimensions(),
                                value.getSizes(), setType, 0);
    return writeType(data, value.getType(), value.getCustomType(), setType, 0);
}

bool SerializerImplementationProtocol18::writeType(const void* data, unsigned char type,
                                                   unsigned char customType, bool setType, int index)
{
    switch (type)
    {
    case TypeCode::BOOLEAN:
    {
        const bool flag = load<bool>(data, index);
        appendByte(setType ? (flag ? TypeCode18::BoolTrue : TypeCode18::BoolFalse) : (flag ? 1 : 0));
        return true;
    }
    case TypeCode::BYTE:
        writeByte(load<unsigned char>(data, index), setType);
        return true;
    case TypeCode::SHORT:
        writeShort(load<short>(data, index), setType);
        return true;
    case TypeCode::INTEGER:
        writeInt(load<int>(data, index), setType);
        return true;
    case TypeCode::LONG:
        writeLong(load<long long>(data, index), setType);
        return true;
    case TypeCode::FLOAT:
    {
        const float number = load<float>(data, index);
        if (setType && number == 0.0f)
            appendByte(TypeCode18::ZeroFloat);
        else
        {
            if (setType)
                appendByte(TypeCode18::Float);
            appendLittleEndian(bitsOf(number), 4);
        }
        return true;
    }
    case TypeCode::DOUBLE:
    {
        const double number = load<double>(data, index);
        if (setType && number == 0.0)
            appendByte(TypeCode18::ZeroDouble);
        else
        {
            if (setType)
                appendByte(TypeCode18::Double);
            appendLittleEndian(bitsOf(number), 8);
        }
        return true;
    }
    case TypeCode::STRING:
        return write(static_cast<const JString*>(data)[index], setType);
    case TypeCode::HASHTABLE:
        return write(static_cast<const Hashtable*>(data)[index], setType);
    case TypeCode::DICTIONARY:
        return write(static_cast<const DictionaryBase*>(data)[index], setType);
    case TypeCode::CUSTOM:
        return write(elementAt(data, type, customType, index), customType, setType);
    default:
        logWriter(L"writeType", __LINE__, UNSUPPORTED_TYPE);
        return false;
    }
}

bool SerializerImplementationProtocol18::write(const JString& value, bool setType)
{
    if (setType)
        appendByte(TypeCode18::String);
    const UTF8String bytes = value.UTF8Representation();
    if (bytes.size() > MAX_STRING_BYTES)
    {
        RELAY_COMMON_LOG(mLogger, DebugLevel::ERRORS, WRITER_SOURCE, L"write", __LINE__, STRING_TOO_LONG,
                         static_cast<int>(bytes.size()));
        return false;
    }
    writeVarInt(bytes.size());
    appendBytes(bytes.cstr(), bytes.size());
    return true;
}

bool SerializerImplementationProtocol18::write(const Hashtable& value, bool setType)
{
    if (setType)
        appendByte(TypeCode18::Hashtable);
    const unsigned int count = value.getSize();
    writeVarInt(count);
    const JVector<Object>& keys = value.getKeys();
    for (unsigned int i = 0; i < count; ++i)
        if (!write(keys[i], true) || !write(value[i], true))
            return false;
    return true;
}

bool SerializerImplementationProtocol18::isDictionaryFormSupported(const DictionaryBase& value)
{
    const unsigned char* keyTypes = value.getKeyTypes();
    const unsigned char* valueTypes = value.getValueTypes();
    const unsigned int* dimensions = value.getValueDimensions();
    bool supported = keyTypes && valueTypes && dimensions;
    // Forms this reader would decode differently are refused, never written: values of two or
    // more dimensions, dictionary-array values, custom keys.
    const unsigned int levels = supported ? DictionaryBase::TypeInfo::countLevels(valueTypes) : 0;
    for (unsigned int level = 0; supported && level < levels; ++level)
        supported = isKeyLetter(keyTypes[level]) && isArrayElementLetter(valueTypes[level]) &&
                    dimensions[level] <= 1 &&
                    (valueTypes[level] != TypeCode::DICTIONARY || dimensions[level] == 0);
    if (!supported)
        logWriter(L"writeDictionaryHeader", __LINE__, UNSUPPORTED_DICTIONARY);
    return supported;
}

bool SerializerImplementationProtocol18::writeDictionaryHeader(const DictionaryBase& value)
{
    if (!isDictionaryFormSupported(value))
        return false;
    const unsigned char* keyTypes = value.getKeyTypes();
    const unsigned char* valueTypes = value.getValueTypes();
    const unsigned int* dimensions = value.getValueDimensions();
    const unsigned int levels = DictionaryBase::TypeInfo::countLevels(valueTypes);
    for (unsigned int level = 0; level < levels; ++level)
    {
        const unsigned char keyType = keyTypes[level];
        appendByte(keyType == TypeCode::OBJECT ? static_cast<unsigned char>(TypeCode18::Untyped)
                                               : getTypeCode18ForTypeCode(keyType, 0));
        const unsigned char valueType = valueTypes[level];
        if (valueType == TypeCode::CUSTOM && dimensions[level] == 0)
            writeCustomCode(value.getValueCustomType());
        else if (valueType == TypeCode::OBJECT && dimensions[level] == 0)
            appendByte(TypeCode18::Untyped);
        else
            appendByte(getTypeCode18ForTypeCode(valueType, dimensions[level]));
    }
    return true;
}

bool SerializerImplementationProtocol18::write(const DictionaryBase& value, bool setType)
{
    if (setType)
    {
        if (!isDictionaryFormSupported(value))
            return false;
        appendByte(TypeCode18::Dictionary);
        writeDictionaryHeader(value);
    }
    const unsigned char keyType = value.getKeyTypes() ? value.getKeyTypes()[0] : 0;
    const unsigned char valueType = value.getValueTypes() ? value.getValueTypes()[0] : 0;
    const unsigned int dimensions = value.getValueDimensions() ? value.getValueDimensions()[0] : 0;
    if (!keyType || !valueType)
        return logWriter(L"write", __LINE__, UNSUPPORTED_DICTIONARY), false;
    const Hashtable& table = value.getHashtable();
    const unsigned int count = table.getSize();
    writeVarInt(count);
    const JVector<Object>& keys = table.getKeys();
    for (unsigned int i = 0; i < count; ++i)
    {
        const Object& entry = table[i];
        if (!entryFits(keys[i], keyType, 0) || !entryFits(entry, valueType, dimensions))
            return logWriter(L"write", __LINE__, UNSUPPORTED_DICTIONARY), false;
        if (!write(keys[i], keyType == TypeCode::OBJECT))
            return false;
        if (valueType == TypeCode::DICTIONARY && dimensions == 0 &&
            !writeDictionaryHeader(*static_cast<const DictionaryBase*>(entry.getData())))
            return false;
        if (!write(entry, valueType == TypeCode::OBJECT && dimensions == 0))
            return false;
    }
    return true;
}

bool SerializerImplementationProtocol18::write(const void* instance, unsigned char customType, bool setType)
{
    const short length = CustomTypeBase::serialize(instance, nullptr, customType);
    if (length < 0)
        return logWriter(L"write", __LINE__, UNSUPPORTED_TYPE), false;
    if (setType)
        writeCustomCode(customType);
    writeVarInt(static_cast<uint64_t>(length));
    if (length > 0)
    {
        unsigned char* scratch = newArray<unsigned char>(static_cast<size_t>(length));
        CustomTypeBase::serialize(instance, scratch, customType);
        appendBytes(scratch, static_cast<size_t>(length));
        deleteArray(scratch);
    }
    return true;
}

bool SerializerImplementationProtocol18::writeArrayHelper(const void* data, unsigned char type,
                                                          unsigned char customType, unsigned int dimensions,
                                                          const int* sizes, bool setType, unsigned int level)
{
    const int count = sizes[level];
    if (!data && count != 0)
        return false;
    if (level == 0 && !isArrayElementLetter(type))
        return logWriter(L"writeArrayHelper", __LINE__, UNSUPPORTED_ELEMENT), false;
    const bool last = level + 1 == dimensions;
    if (setType || dimensions >= 2)
        appendByte(getTypeCode18ForTypeCode(type, dimensions - level));
    if (last && type == TypeCode::DICTIONARY)
    {
        const DictionaryBase* dictionaries = static_cast<const DictionaryBase*>(data);
        for (int i = 1; i < count; ++i)
            if (!sameDeclaration(dictionaries[0], dictionaries[i]))
                return logWriter(L"writeArrayHelper", __LINE__, UNSUPPORTED_DICTIONARY), false;
        if (count > 0)
        {
            if (!writeDictionaryHeader(dictionaries[0]))
                return false;
        }
        else
        {
            // No element to take the header from: the header of Dictionary<Object, Object>.
            appendByte(TypeCode18::Untyped);
            appendByte(TypeCode18::Untyped);
        }
    }
    writeVarInt(static_cast<uint32_t>(count));
    if (!last)
    {
        const void* const* rows = static_cast<const void* const*>(data);
        for (int i = 0; i < count; ++i)
            if (!writeArrayHelper(rows[i], type, customType, dimensions, sizes, setType, level + 1))
                return false;
        return true;
    }
    if (type == TypeCode::CUSTOM)
        appendByte(customType);
    switch (type)
    {
    case TypeCode::BYTE:
        appendBytes(data, static_cast<size_t>(count));
        return true;
    case TypeCode::SHORT:
        for (int i = 0; i < count; ++i)
            appendLittleEndian(static_cast<uint16_t>(load<short>(data, i)), 2);
        return true;
    case TypeCode::FLOAT:
        extendInternalBuffer(count * 4);
        for (int i = 0; i < count; ++i)
            appendLittleEndian(bitsOf(load<float>(data, i)), 4);
        return true;
    case TypeCode::DOUBLE:
        for (int i = 0; i < count; ++i)
            appendLittleEndian(bitsOf(load<double>(data, i)), 8);
        return true;
    case TypeCode::BOOLEAN:
        writeBools(static_cast<const bool*>(data), count);
        return true;
    case TypeCode::OBJECT:
        for (int i = 0; i < count; ++i)
            if (!write(static_cast<const Object*>(data)[i], true))
                return false;
        return true;
    default:
        for (int i = 0; i < count; ++i)
            if (!writeType(data, type, customType, false, i))
                return false;
        return true;
    }
}

int SerializerImplementationProtocol18::getObjectSize(const Object& value, bool) const
{
    const unsigned char type = value.getType();
    if (value.getDimensions() >= 1 && !isArrayElementLetter(type))
        logWriter(L"calcArraySize", __LINE__, L"failed due to datatype not supported by the protocol.");
    else if (value.getDimensions() == 0 && type != TypeCode::NULL_VALUE &&
             (type == TypeCode::OBJECT || !isArrayElementLetter(type)))
        logWriter(L"getObjectSize", __LINE__, UNSUPPORTED_TYPE);
    return sizeBound(value);
}

// ----- reader -----

unsigned char DeserializerImplementationProtocol18::getObjectTypeCodeForCode(unsigned char code)
{
    if (code >= TypeCode18::CustomCompact && code <= TypeCode18::CustomCompactLast)
        return TypeCode::CUSTOM;
    switch (code)
    {
    case TypeCode18::Untyped:
    case TypeCode18::ObjectArray:
        return TypeCode::OBJECT;
    case TypeCode18::Boolean:
    case TypeCode18::BoolFalse:
    case TypeCode18::BoolTrue:
    case TypeCode18::BooleanArray:
        return TypeCode::BOOLEAN;
    case TypeCode18::Byte:
    case TypeCode18::ZeroByte:
    case TypeCode18::ByteArray:
        return TypeCode::BYTE;
    case TypeCode18::Short:
    case TypeCode18::ZeroShort:
    case TypeCode18::ShortArray:
        return TypeCode::SHORT;
    case TypeCode18::Float:
    case TypeCode18::ZeroFloat:
    case TypeCode18::FloatArray:
        return TypeCode::FLOAT;
    case TypeCode18::Double:
    case TypeCode18::ZeroDouble:
    case TypeCode18::DoubleArray:
        return TypeCode::DOUBLE;
    case TypeCode18::String:
    case TypeCode18::StringArray:
        return TypeCode::STRING;
    case TypeCode18::Null:
        return TypeCode::NULL_VALUE;
    case TypeCode18::VarInt32:
    case TypeCode18::Int32Pos8:
    case TypeCode18::Int32Neg8:
    case TypeCode18::Int32Pos16:
    case TypeCode18::Int32Neg16:
    case TypeCode18::ZeroInt32:
    case TypeCode18::VarInt32Array:
        return TypeCode::INTEGER;
    case TypeCode18::VarInt64:
    case TypeCode18::Int64Pos8:
    case TypeCode18::Int64Neg8:
    case TypeCode18::Int64Pos16:
    case TypeCode18::Int64Neg16:
    case TypeCode18::ZeroInt64:
    case TypeCode18::VarInt64Array:
        return TypeCode::LONG;
    case TypeCode18::Custom:
    case TypeCode18::CustomArray:
        return TypeCode::CUSTOM;
    case TypeCode18::Dictionary:
    case TypeCode18::DictionaryArray:
        return TypeCode::DICTIONARY;
    case TypeCode18::Hashtable:
    case TypeCode18::HashtableArray:
        return TypeCode::HASHTABLE;
    default:
        return 0xFF;
    }
}

bool DeserializerImplementationProtocol18::pop(Object& value)
{
    unsigned char code = 0;
    return beginPop(code) && popType(code, value) && !broken();
}

short DeserializerImplementationProtocol18::readShort()
{
    if (remaining() < 2)
        return 0;
    const unsigned char* bytes = take(2);
    return static_cast<short>(bytes[0] | bytes[1] << 8);
}

bool DeserializerImplementationProtocol18::readVarInt32(uint32_t& value)
{
    value = 0;
    for (unsigned int i = 0; i < 5; ++i)
    {
        const unsigned char* byte = take(1);
        if (!byte)
            return false;
        value |= static_cast<uint32_t>(*byte & 0x7F) << (7 * i);
        if (!(*byte & 0x80))
            break;
    }
    return true;
}

bool DeserializerImplementationProtocol18::readVarInt64(uint64_t& value)
{
    value = 0;
    for (unsigned int i = 0; i < 10; ++i)
    {
        const unsigned char* byte = take(1);
        if (!byte)
            return false;
        value |= static_cast<uint64_t>(*byte & 0x7F) << (7 * i);
        if (!(*byte & 0x80))
            break;
    }
    return true;
}

bool DeserializerImplementationProtocol18::readCount(uint32_t& count, uint32_t bytesEach)
{
    return readVarInt32(count) && (count <= INT32_MAX || fail()) && fits(count, bytesEach);
}

bool DeserializerImplementationProtocol18::popValue(Object& value)
{
    const unsigned char* code = take(1);
    return code && popType(*code, value);
}

namespace
{
template <typename T> void setScalar(Object& value, T number, unsigned char type)
{
    value.set(&number, type, 0, true);
}
} // namespace

bool DeserializerImplementationProtocol18::popCustom(unsigned char customType, Object& value)
{
    uint32_t length = 0;
    if (!readCount(length, 1) || (length > MAX_PAYLOAD && fail()))
        return false;
    const unsigned char* payload = take(length);
    void* instance = CustomTypeBase::allocObject(1, customType);
    // An unregistered type leaves the element unread; the payload is passed over.
    if (!instance)
        return false;
    CustomTypeBase::deserialize(payload, static_cast<short>(length), instance, customType);
    value.set(instance, TypeCode::CUSTOM, customType, false);
    return true;
}

bool DeserializerImplementationProtocol18::popArrayOfDictionaries(Object& value, bool array)
{
    const Nesting nesting(*this);
    if (nesting.tooDeep())
        return false;
    unsigned char keyCodes[MAX_NESTING], valueCodes[MAX_NESTING];
    unsigned char keyTypes[MAX_NESTING], valueTypes[MAX_NESTING];
    unsigned int dimensions[MAX_NESTING];
    unsigned int levels = 0;
    unsigned char valueCode = TypeCode18::Dictionary;
    while (valueCode == TypeCode18::Dictionary)
    {
        if (levels == MAX_NESTING)
            return fail();
        const unsigned char* bytes = take(2);
        if (!bytes)
            return false;
        valueCode = bytes[1];
        const unsigned char valueType = getObjectTypeCodeForCode(valueCode);
        // Values of two or more dimensions and dictionary-array values have no form here.
        if (!isKeyCode(bytes[0]) || valueType == 0xFF || valueType == TypeCode::NULL_VALUE ||
            valueCode == TypeCode18::DictionaryArray)
            return fail();
        keyCodes[levels] = bytes[0];
        keyTypes[levels] = getObjectTypeCodeForCode(bytes[0]);
        valueCodes[levels] = valueCode;
        valueTypes[levels] = valueType;
        dimensions[levels] =
            valueCode == TypeCode18::ObjectArray || (valueCode > TypeCode18::NestedArray && valueCode < 128)
                ? 1
                : 0;
        ++levels;
    }
    unsigned char customType = 0;
    if (valueCode == TypeCode18::Custom)
    {
        const unsigned char* code = take(1);
        if (!code)
            return false;
        customType = *code;
    }
    else if (valueCode >= TypeCode18::CustomCompact)
        customType = static_cast<unsigned char>(valueCode - TypeCode18::CustomCompact);
    uint32_t count = 1;
    if (array && !readCount(count, 1))
        return false;
    DictionaryBase* dictionaries = newArray<DictionaryBase>(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        DictionaryBase read(keyTypes, valueTypes, dimensions, customType);
        uint32_t entries = 0;
        if (!readVarInt32(entries))
            return deleteArray(dictionaries), false;
        // The count is signed on the wire: none at all when it is 0 or below.
        if (static_cast<int32_t>(entries) < 0)
            entries = 0;
        if (!fits(entries, 1))
            return deleteArray(dictionaries), false;
        for (uint32_t e = 0; e < entries; ++e)
        {
            Object key, entry;
            if (keyCodes[0] == TypeCode18::Untyped)
                popValue(key);
            else
                popType(keyCodes[0], key);
            if (broken())
                return deleteArray(dictionaries), false;
            if (valueCodes[0] == TypeCode18::Custom)
            {
                unsigned char code = customType;
                if (code == 0)
                {
                    const unsigned char* byte = take(1);
                    code = byte ? *byte : 0;
                }
                if (!broken())
                    popCustom(code, entry);
            }
            else if (valueCodes[0] == TypeCode18::Untyped)
                popValue(entry);
            else
                popType(valueCodes[0], entry);
            if (broken())
                return deleteArray(dictionaries), false;
            read.getHashtable().putImplementation(key, entry);
        }
        dictionaries[i] = read;
    }
    if (array)
        value.set(dictionaries, TypeCode::DICTIONARY, 0, static_cast<int>(count), false);
    else
        value.set(dictionaries, TypeCode::DICTIONARY, 0, false);
    return true;
}

bool DeserializerImplementationProtocol18::popNestedArray(Object& value)
{
    const Nesting nesting(*this);
    uint32_t count = 0;
    if (nesting.tooDeep() || !readCount(count, 1))
        return false;
    // An empty nested array has no row to take a type from: a value of no type, of one dimension
    // of size 0.
    if (count == 0)
    {
        value.set(nullptr, TypeCode::NULL_VALUE, 0, 0, false);
        return true;
    }
    Object* rows = newArray<Object>(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        popValue(rows[i]);
        if (broken())
            return deleteArray(rows), false;
    }
    return buildNestedArray(value, rows, count) || fail();
}

bool DeserializerImplementationProtocol18::popType(unsigned char code, Object& value)
{
    for (;;)
    {
        switch (code)
        {
        case TypeCode18::Untyped:
        {
            const unsigned char* next = take(1);
            if (!next)
                return false;
            code = *next;
            continue;
        }
        case TypeCode18::Null:
            value.set(nullptr, TypeCode::NULL_VALUE, 0, false);
            return true;
        case TypeCode18::Boolean:
        case TypeCode18::Byte:
        {
            const unsigned char* byte = take(1);
            if (!byte)
                return false;
            if (code == TypeCode18::Boolean)
                setScalar(value, *byte != 0, TypeCode::BOOLEAN);
            else
                setScalar(value, *byte, TypeCode::BYTE);
            return true;
        }
        case TypeCode18::Short:
        {
            const unsigned char* bytes = take(2);
            if (!bytes)
                return false;
            setScalar(value, static_cast<short>(bytes[0] | bytes[1] << 8), TypeCode::SHORT);
            return true;
        }
        case TypeCode18::Float:
        case TypeCode18::Double:
        {
            const uint32_t width = code == TypeCode18::Float ? 4 : 8;
            const unsigned char* bytes = take(width);
            if (!bytes)
                return false;
            uint64_t bits = 0;
            for (uint32_t i = 0; i < width; ++i)
                bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
            if (width == 4)
                setScalar(value, fromBits<float>(bits), TypeCode::FLOAT);
            else
                setScalar(value, fromBits<double>(bits), TypeCode::DOUBLE);
            return true;
        }
        case TypeCode18::BoolFalse:
        case TypeCode18::BoolTrue:
            setScalar(value, code == TypeCode18::BoolTrue, TypeCode::BOOLEAN);
            return true;
        case TypeCode18::ZeroShort:
            setScalar(value, short(0), TypeCode::SHORT);
            return true;
        case TypeCode18::ZeroInt32:
            setScalar(value, 0, TypeCode::INTEGER);
            return true;
        case TypeCode18::ZeroInt64:
            setScalar(value, 0LL, TypeCode::LONG);
            return true;
        case TypeCode18::ZeroFloat:
            setScalar(value, 0.0f, TypeCode::FLOAT);
            return true;
        case TypeCode18::ZeroDouble:
            setScalar(value, 0.0, TypeCode::DOUBLE);
            return true;
        case TypeCode18::ZeroByte:
            setScalar(value, static_cast<unsigned char>(0), TypeCode::BYTE);
            return true;
        case TypeCode18::Int32Pos8:
        case TypeCode18::Int32Neg8:
        case TypeCode18::Int32Pos16:
        case TypeCode18::Int32Neg16:
        case TypeCode18::Int64Pos8:
        case TypeCode18::Int64Neg8:
        case TypeCode18::Int64Pos16:
        case TypeCode18::Int64Neg16:
        {
            const bool wide = code == TypeCode18::Int32Pos16 || code == TypeCode18::Int32Neg16 ||
                              code == TypeCode18::Int64Pos16 || code == TypeCode18::Int64Neg16;
            const bool negative = code == TypeCode18::Int32Neg8 || code == TypeCode18::Int32Neg16 ||
                                  code == TypeCode18::Int64Neg8 || code == TypeCode18::Int64Neg16;
            const unsigned char* bytes = take(wide ? 2 : 1);
            if (!bytes)
                return false;
            const int magnitude = wide ? (bytes[0] | bytes[1] << 8) : bytes[0];
            if (code <= TypeCode18::Int32Neg16)
                setScalar(value, negative ? -magnitude : magnitude, TypeCode::INTEGER);
            else
                setScalar(value, static_cast<long long>(negative ? -magnitude : magnitude), TypeCode::LONG);
            return true;
        }
        case TypeCode18::VarInt32:
        {
            uint32_t z = 0;
            if (!readVarInt32(z))
                return false;
            setScalar(value, unzigzag32(z), TypeCode::INTEGER);
            return true;
        }
        case TypeCode18::VarInt64:
        {
            uint64_t z = 0;
            if (!readVarInt64(z))
                return false;
            setScalar(value, unzigzag64(z), TypeCode::LONG);
            return true;
        }
        case TypeCode18::String:
        {
            uint32_t length = 0;
            if (!readCount(length, 1))
                return false;
            const char* bytes = reinterpret_cast<const char*>(take(length));
            JString* text = newArray<JString>(1);
            text->setFromUTF8Characters(bytes, length);
            value.set(text, TypeCode::STRING, 0, false);
            return true;
        }
        case TypeCode18::Custom:
        {
            const unsigned char* customType = take(1);
            return customType && popCustom(*customType, value);
        }
        case TypeCode18::Hashtable:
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
        case TypeCode18::ObjectArray:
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
        case TypeCode18::Dictionary:
            return popArrayOfDictionaries(value, false);
        case TypeCode18::DictionaryArray:
            return popArrayOfDictionaries(value, true);
        case TypeCode18::NestedArray:
            return popNestedArray(value);
        case TypeCode18::BooleanArray:
        {
            uint32_t count = 0;
            if (!readCount(count, 0) || !fits((uint64_t(count) + 7) / 8, 1))
                return false;
            const unsigned char* packed = take((count + 7) / 8);
            bool* flags = newArray<bool>(count);
            for (uint32_t i = 0; i < count; ++i)
                flags[i] = (packed[i / 8] >> (i % 8)) & 1;
            setArray(value, flags, TypeCode::BOOLEAN, count);
            return true;
        }
        case TypeCode18::ByteArray:
        {
            uint32_t count = 0;
            if (!readCount(count, 1))
                return false;
            const unsigned char* bytes = take(count);
            unsigned char* elements = newArray<unsigned char>(count);
            if (count)
                std::memcpy(elements, bytes, count);
            setArray(value, elements, TypeCode::BYTE, count);
            return true;
        }
        case TypeCode18::ShortArray:
        {
            uint32_t count = 0;
            if (!readCount(count, 2))
                return false;
            const unsigned char* bytes = take(count * 2);
            short* elements = newArray<short>(count);
            for (uint32_t i = 0; i < count; ++i)
                elements[i] = static_cast<short>(bytes[2 * i] | bytes[2 * i + 1] << 8);
            setArray(value, elements, TypeCode::SHORT, count);
            return true;
        }
        case TypeCode18::FloatArray:
        case TypeCode18::DoubleArray:
        {
            const uint32_t width = code == TypeCode18::FloatArray ? 4 : 8;
            uint32_t count = 0;
            if (!readCount(count, width))
                return false;
            const unsigned char* bytes = take(count * width);
            const auto number = [&](uint32_t i)
            {
                uint64_t bits = 0;
                for (uint32_t b = 0; b < width; ++b)
                    bits |= static_cast<uint64_t>(bytes[i * width + b]) << (8 * b);
                return bits;
            };
            if (width == 4)
            {
                float* elements = newArray<float>(count);
                for (uint32_t i = 0; i < count; ++i)
                    elements[i] = fromBits<float>(number(i));
                setArray(value, elements, TypeCode::FLOAT, count);
            }
            else
            {
                double* elements = newArray<double>(count);
                for (uint32_t i = 0; i < count; ++i)
                    elements[i] = fromBits<double>(number(i));
                setArray(value, elements, TypeCode::DOUBLE, count);
            }
            return true;
        }
        case TypeCode18::StringArray:
        {
            uint32_t count = 0;
            if (!readCount(count, 1))
                return false;
            JString* texts = newArray<JString>(count);
            for (uint32_t i = 0; i < count; ++i)
            {
                uint32_t length = 0;
                if (!readCount(length, 1))
                    return deleteArray(texts), false;
                texts[i].setFromUTF8Characters(reinterpret_cast<const char*>(take(length)), length);
            }
            setArray(value, texts, TypeCode::STRING, count);
            return true;
        }
        case TypeCode18::VarInt32Array:
        {
            uint32_t count = 0;
            if (!readCount(count, 1))
                return false;
            int* elements = newArray<int>(count);
            for (uint32_t i = 0; i < count; ++i)
            {
                uint32_t z = 0;
                if (!readVarInt32(z))
                    return MemoryManagement::deleteArray(elements), false;
                elements[i] = unzigzag32(z);
            }
            setArray(value, elements, TypeCode::INTEGER, count);
            return true;
        }
        case TypeCode18::VarInt64Array:
        {
            uint32_t count = 0;
            if (!readCount(count, 1))
                return false;
            long long* elements = newArray<long long>(count);
            for (uint32_t i = 0; i < count; ++i)
            {
                uint64_t z = 0;
                if (!readVarInt64(z))
                    return deleteArray(elements), false;
                elements[i] = unzigzag64(z);
            }
            setArray(value, elements, TypeCode::LONG, count);
            return true;
        }
        case TypeCode18::CustomArray:
        {
            uint32_t count = 0;
            if (!readCount(count, 1))
                return false;
            const unsigned char* code18 = take(1);
            if (!code18)
                return false;
            const unsigned char customType = *code18;
            unsigned char* block =
                static_cast<unsigned char*>(CustomTypeBase::allocObject(count, customType));
            if (!block)
                return fail();
            const unsigned int stride = CustomTypeBase::getSizeof(customType);
            for (uint32_t i = 0; i < count; ++i)
            {
                uint32_t length = 0;
                if (!readCount(length, 1) || (length > MAX_PAYLOAD && fail()))
                    return CustomTypeBase::freeObject(block, customType), false;
                CustomTypeBase::deserialize(take(length), static_cast<short>(length),
                                            block + size_t(i) * stride, customType);
            }
            value.set(block, TypeCode::CUSTOM, customType, static_cast<int>(count), false);
            return true;
        }
        case TypeCode18::HashtableArray:
        {
            const Nesting nesting(*this);
            uint32_t count = 0;
            if (nesting.tooDeep() || !readCount(count, 1))
                return false;
            Hashtable* tables = newArray<Hashtable>(count);
            for (uint32_t i = 0; i < count; ++i)
                if (!popHashtableBody(tables[i]))
                    return deleteArray(tables), false;
            setArray(value, tables, TypeCode::HASHTABLE, count);
            return true;
        }
        default:
            if (code >= TypeCode18::CustomCompact && code <= TypeCode18::CustomCompactLast)
                return popCustom(static_cast<unsigned char>(code - TypeCode18::CustomCompact), value);
            RELAY_COMMON_LOG(mLogger, DebugLevel::ERRORS, READER_SOURCE, L"pop", __LINE__,
                             L"unsupported type code %hd", static_cast<short>(code));
            return false;
        }
    }
}

} // namespace Relay::Common::Helpers
