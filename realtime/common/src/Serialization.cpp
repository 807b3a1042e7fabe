#include "relay/common/Serialization.h"

#include "relay/common/Hashtable.h"
#include "relay/common/MathHelper.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/Protocol18.h"

#include "SerializationElements.h"

#include <cstring>
#include <type_traits>

namespace Relay::Common::Helpers
{

SerializerImplementation::~SerializerImplementation()
{
    MemoryManagement::deleteArray(mpData);
}

JString& SerializerImplementation::toString(JString& retStr, bool withTypes) const
{
    return Object(mpData, mSize, true).toString(retStr, withTypes);
}

bool SerializerImplementation::push(unsigned char value, bool setType)
{
    return pushNumber(value, setType);
}

bool SerializerImplementation::push(short value, bool setType)
{
    return pushNumber(value, setType);
}

template <typename T> bool SerializerImplementation::pushNumber(T value, bool setType)
{
    switch (mProtocol)
    {
    case SerializationProtocol::Protocol18:
        if constexpr (sizeof(T) == 1)
            static_cast<SerializerImplementationProtocol18*>(this)->writeByte(value, setType);
        else
            static_cast<SerializerImplementationProtocol18*>(this)->writeShort(value, setType);
        return true;
    case SerializationProtocol::Protocol16:
        extendInternalBuffer(static_cast<int>(sizeof(T)) + (setType ? 1 : 0));
        if (setType)
            appendByte(sizeof(T) == 1 ? TypeCode::BYTE : TypeCode::SHORT);
        appendBigEndian(static_cast<std::make_unsigned_t<T>>(value), sizeof(T));
        return true;
    default:
        break;
    }
    RELAY_COMMON_LOG(mLogger, DebugLevel::ERRORS,
                     L"Common-cpp/inc/Helpers/Serialization/SerializerImplementationSource", L"push",
                     __LINE__, L"failed due to unsupported serialization protocol.");
    return false;
}

void SerializerImplementation::extendInternalBuffer(int needed)
{
    if (needed <= 0 || mCapacity - mSize >= needed)
        return;
    const unsigned long step = 1ul << (MathHelper::log2(static_cast<unsigned long>(needed)) + 1);
    if (step > static_cast<unsigned long>(INT32_MAX - mCapacity))
        throw std::bad_alloc();
    mCapacity += static_cast<int>(step);
    mpData = MemoryManagement::resizeArray(mpData, static_cast<size_t>(mCapacity));
}

Data SerializerImplementation::release()
{
    Data data(mpData, mSize);
    mpData = nullptr;
    mSize = 0;
    mCapacity = 0;
    return data;
}

void SerializerImplementation::appendBytes(const void* bytes, size_t count)
{
    if (!count)
        return;
    if (count > static_cast<size_t>(INT32_MAX - mSize))
        throw std::bad_alloc();
    extendInternalBuffer(static_cast<int>(count));
    std::memcpy(mpData + mSize, bytes, count);
    mSize += static_cast<int>(count);
}

void SerializerImplementation::appendLittleEndian(uint64_t value, unsigned int width)
{
    extendInternalBuffer(static_cast<int>(width));
    for (unsigned int i = 0; i < width; ++i)
        mpData[mSize++] = static_cast<unsigned char>(value >> (8 * i));
}

void SerializerImplementation::appendBigEndian(uint64_t value, unsigned int width)
{
    extendInternalBuffer(static_cast<int>(width));
    for (unsigned int i = width; i > 0; --i)
        mpData[mSize++] = static_cast<unsigned char>(value >> (8 * (i - 1)));
}

bool DeserializerImplementation::popByte(Object& value)
{
    if (atEnd())
        return false;
    const unsigned char byte = mpData[mPosition++];
    value.set(&byte, TypeCode::BYTE, 0, true);
    return true;
}

bool DeserializerImplementation::popHashtableBody(Hashtable& table)
{
    uint32_t count = 0;
    if (!readCount(count, 2))
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        Object key, entry;
        popValue(key);
        if (broken())
            return false;
        popValue(entry);
        if (broken())
            return false;
        table.putImplementation(key, entry);
    }
    return true;
}

unsigned char DeserializerImplementation::readByte()
{
    return atEnd() ? 0 : mpData[mPosition++];
}

namespace SerializationElements
{
namespace
{
// Type byte, custom type code, and a length or count of at most five bytes.
constexpr int HEAD = 7;
// A dictionary's header levels.
constexpr int DICTIONARY_HEADER = 16;

int elementBound(const void* data, unsigned char type, unsigned char customType)
{
    if (const size_t width = numberWidth(type))
        return 1 + static_cast<int>(width) + 2;
    switch (type)
    {
    case TypeCode::STRING:
        return HEAD + 4 * static_cast<int>(static_cast<const JString*>(data)->length());
    case TypeCode::HASHTABLE:
    {
        const Hashtable& table = *static_cast<const Hashtable*>(data);
        int size = HEAD;
        for (unsigned int i = 0; i < table.getSize(); ++i)
            size += sizeBound(table.getKeys()[i]) + sizeBound(table[i]);
        return size;
    }
    case TypeCode::DICTIONARY:
    {
        const Hashtable& table = static_cast<const DictionaryBase*>(data)->getHashtable();
        int size = HEAD + DICTIONARY_HEADER;
        for (unsigned int i = 0; i < table.getSize(); ++i)
            size += sizeBound(table.getKeys()[i]) + sizeBound(table[i]) + DICTIONARY_HEADER;
        return size;
    }
    case TypeCode::CUSTOM:
        return HEAD + CustomTypeBase::serialize(data, nullptr, customType);
    case TypeCode::OBJECT:
        return sizeBound(*static_cast<const Object*>(data));
    default:
        return 0;
    }
}

int arrayBound(const void* data, unsigned char type, unsigned char customType, unsigned int dimensions,
               const int* sizes, unsigned int level)
{
    const int count = sizes[level];
    int size = HEAD + (type == TypeCode::DICTIONARY ? DICTIONARY_HEADER : 0);
    if (!data)
        return size;
    if (level + 1 < dimensions)
    {
        for (int i = 0; i < count; ++i)
            size += arrayBound(static_cast<const void* const*>(data)[i], type, customType, dimensions, sizes,
                               level + 1);
        return size;
    }
    if (const size_t width = numberWidth(type))
        return size + count * static_cast<int>(width + 2);
    for (int i = 0; i < count; ++i)
        size += elementBound(elementAt(data, type, customType, i), type, customType);
    return size;
}
} // namespace

int sizeBound(const Object& value)
{
    if (value.getType() == TypeCode::NULL_VALUE)
        return 1;
    const void* data = value.getData();
    if (!data && value.getSizes()[0] != 0)
        return 0;
    if (value.getDimensions() >= 1)
        return arrayBound(data, value.getType(), value.getCustomType(), value.getDimensions(),
                          value.getSizes(), 0);
    return value.getType() == TypeCode::OBJECT ? 0
                                               : elementBound(data, value.getType(), value.getCustomType());
}
} // namespace SerializationElements

JString& DeserializerImplementation::toString(JString& retStr, bool withTypes) const
{
    // Listing reads the values again from the start; the reader is left where it was.
    DeserializerImplementation& reader = const_cast<DeserializerImplementation&>(*this);
    const uint32_t kept = mPosition;
    reader.mPosition = 0;
    Object value;
    for (bool first = true; reader.pop(value); first = false)
    {
        if (!first)
            retStr += L", ";
        value.toString(retStr, withTypes);
    }
    reader.mPosition = kept;
    return retStr;
}

} // namespace Relay::Common::Helpers
