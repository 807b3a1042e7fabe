#pragma once
// The frame shared by the relay client's two binary wire forms: a writer base that owns a growing
// byte buffer and a reader base that walks a caller's bytes, with the bounds checks every reader
// applies to what arrives from the network.

#include "relay/common/Base.h"
#include "relay/common/Data.h"
#include "relay/common/Object.h"

#include <cstddef>
#include <cstdint>

namespace Relay::Common
{

namespace SerializationProtocol
{
enum : unsigned char
{
    Protocol16 = 0,
    Protocol18 = 1,
    DEFAULT = Protocol18
};
} // namespace SerializationProtocol

class Hashtable;

namespace Helpers
{

class SerializerImplementation : public Base
{
public:
    ~SerializerImplementation() override;
    SerializerImplementation(const SerializerImplementation&) = delete;
    SerializerImplementation& operator=(const SerializerImplementation&) = delete;

    using ToString::toString;
    // The written bytes, as a byte-array value prints.
    JString& toString(JString& retStr, bool withTypes = false) const override;
    virtual bool push(const Object& value, bool setType) = 0;
    // The forms in which the peer writes an operation code and a parameter count.
    bool push(unsigned char value, bool setType);
    bool push(short value, bool setType);

    const unsigned char* getData() const { return mpData; }
    int getDataOffset() const { return mSize; }
    int getCapacity() const { return mCapacity; }
    // Grows the buffer, when the free room is short of `needed`, by the smallest power of two
    // above `needed`.
    void extendInternalBuffer(int needed);
    // Hands the buffer over; the writer starts empty again.
    Data release();

protected:
    explicit SerializerImplementation(unsigned char protocol) : mProtocol(protocol) {}

    void appendByte(unsigned char byte)
    {
        if (mSize == mCapacity)
            extendInternalBuffer(1);
        mpData[mSize++] = byte;
    }
    void appendBytes(const void* bytes, size_t count);
    // A number of `width` bytes, least or most significant byte first.
    void appendLittleEndian(uint64_t value, unsigned int width);
    void appendBigEndian(uint64_t value, unsigned int width);

private:
    template <typename T> bool pushNumber(T value, bool setType);

    int mCapacity = 0;
    int mSize = 0;
    unsigned char* mpData = nullptr;
    unsigned char mProtocol;
};

class DeserializerImplementation : public Base
{
public:
    // The deepest nesting of containers a reader follows.
    static constexpr unsigned int MAX_NESTING = 64;

    DeserializerImplementation(const unsigned char* data, uint32_t size) : mpData(data), mSize(size) {}

    using ToString::toString;
    // Every value of the bytes, from the first, separated by ", "; the read position is kept.
    JString& toString(JString& retStr, bool withTypes = false) const override;
    virtual bool pop(Object& value) = 0;
    // The next byte as a byte value; false at the end.
    virtual bool popByte(Object& value);
    // The next byte; 0 at the end.
    virtual unsigned char readByte();
    virtual short readShort() = 0;

    uint32_t getReadPosition() const { return mPosition; }
    // After a pop that failed: whether it passed over a value that it could not take (a type the
    // protocol does not know), so that the bytes after it can still be read. False when there was
    // nothing left to read and after cut or malformed input.
    bool passedOver() const { return !mBroken && mPosition > mPopStart; }

protected:
    bool atEnd() const { return mPosition >= mSize; }
    uint32_t remaining() const { return mPosition < mSize ? mSize - mPosition : 0; }
    // Marks the value being read as malformed: the outermost pop fails.
    bool fail()
    {
        mBroken = true;
        return false;
    }
    // The next `count` bytes, or null (and the read marked malformed) when fewer remain.
    const unsigned char* take(uint32_t count)
    {
        if (count > remaining())
            return fail(), nullptr;
        const unsigned char* bytes = mpData + mPosition;
        mPosition += count;
        return bytes;
    }
    // Whether `count` elements of at least `bytesEach` bytes can follow; marks the read malformed
    // when not, before anything is allocated for them.
    bool fits(uint64_t count, uint32_t bytesEach) { return count * bytesEach <= remaining() || fail(); }
    // Starts one outermost read with its type byte; false at the end.
    bool beginPop(unsigned char& type)
    {
        mBroken = false;
        mDepth = 0;
        mPopStart = mPosition;
        if (atEnd())
            return false;
        type = mpData[mPosition++];
        return true;
    }
    bool broken() const { return mBroken; }

    // One value inside a container, and a count or length of elements of at least `bytesEach`
    // bytes, in the protocol's own forms.
    virtual bool popValue(Object& value) = 0;
    virtual bool readCount(uint32_t& count, uint32_t bytesEach) = 0;
    // A hashtable's entry count, then each key and value in turn; both protocols lay it out so.
    bool popHashtableBody(Hashtable& table);

    // Counts one level of container nesting for as long as it lives.
    class Nesting
    {
    public:
        explicit Nesting(DeserializerImplementation& reader) : mReader(reader) { ++mReader.mDepth; }
        ~Nesting() { --mReader.mDepth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        // True past the deepest nesting, with the read marked malformed: the caller reads nothing
        // more, so no container deeper than the limit is ever entered.
        bool tooDeep() const
        {
            if (mReader.mDepth <= MAX_NESTING)
                return false;
            mReader.fail();
            return true;
        }

    private:
        DeserializerImplementation& mReader;
    };

    const unsigned char* mpData;
    uint32_t mSize;
    uint32_t mPosition = 0;

private:
    bool mBroken = false;
    unsigned int mDepth = 0;
    uint32_t mPopStart = 0;
};

} // namespace Helpers
} // namespace Relay::Common
