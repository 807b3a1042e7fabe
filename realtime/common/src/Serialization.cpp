#include "relay/common/Serialization.h"

#include "relay/common/MathHelper.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/Protocol18.h"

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

unsigned char DeserializerImplementation::readByte()
{
    return atEnd() ? 0 : mpData[mPosition++];
}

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
