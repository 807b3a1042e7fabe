#pragma once
// Protocol 1.6, the older wire form: the type letters themselves as type bytes, big-endian
// full-width numbers, signed 16-bit counts and lengths.

#include "relay/common/DictionaryBase.h"
#include "relay/common/Hashtable.h"
#include "relay/common/Serialization.h"

namespace Relay::Common::Helpers
{

namespace TypeCode16
{
enum : unsigned char
{
    Filler = 0,
    ByteArray = 'x',
    Array = 'y'
};
} // namespace TypeCode16

class SerializerImplementationProtocol16 : public SerializerImplementation
{
public:
    // The most entries of one level and the longest string, in UTF-8 bytes.
    static constexpr int MAX_COUNT = 32767;

    SerializerImplementationProtocol16() : SerializerImplementation(SerializationProtocol::Protocol16) {}

    using SerializerImplementation::push;
    bool push(const Object& value, bool setType) override;
    // An upper bound of the bytes `push` appends; 0 for a value that cannot be written.
    int getObjectSize(const Object& value, bool setType) const;

private:
    bool write(const Object& value, bool setType);
    bool writeArrayHelper(const void* data, unsigned char type, unsigned char customType,
                          unsigned int dimensions, const int* sizes, unsigned int level);
    bool writeArrayType(const void* data, unsigned char type, unsigned char customType, int index);
    bool write(const JString& value);
    bool write(const Hashtable& value);
    bool write(const DictionaryBase& value, bool setTypes);
    static bool isDictionaryFormSupported(const DictionaryBase& value);
    void writeDictionaryHeader(const DictionaryBase& value);
    bool write(const void* instance, unsigned char customType);
    bool writeCount(unsigned int count);
};

class DeserializerImplementationProtocol16 : public DeserializerImplementation
{
public:
    using DeserializerImplementation::DeserializerImplementation;

    bool pop(Object& value) override;
    short readShort() override;

private:
    bool popValue(Object& value) override;
    bool popType(unsigned char type, Object& value);
    // The elements of an array, from its count on.
    bool popArray(Object& value);
    bool popCustomPayload(unsigned char customType, void* instance);
    bool popArrayOfDictionaries(Object& value, uint32_t count, unsigned int dimensions);
    // A signed 16-bit count or length; negative ones, and ones the remaining bytes cannot hold
    // at `bytesEach` per element, fail.
    bool readCount(uint32_t& count, uint32_t bytesEach) override;
    bool readNumber(uint64_t& bits, uint32_t width);
};

} // namespace Relay::Common::Helpers
