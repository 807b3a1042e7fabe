#pragma once
// Protocol 1.8, the compact wire form in use: numeric type codes, little-endian fixed-width
// numbers, zig-zag variable-length integers, one-byte zeros and booleans, packed bool arrays.

#include "relay/common/DictionaryBase.h"
#include "relay/common/Hashtable.h"
#include "relay/common/Serialization.h"

namespace Relay::Common::Helpers
{

namespace TypeCode18
{
enum : unsigned char
{
    Untyped = 0,
    Boolean = 2,
    Byte = 3,
    Short = 4,
    Float = 5,
    Double = 6,
    String = 7,
    Null = 8,
    VarInt32 = 9,
    VarInt64 = 10,
    Int32Pos8 = 11,
    Int32Neg8 = 12,
    Int32Pos16 = 13,
    Int32Neg16 = 14,
    Int64Pos8 = 15,
    Int64Neg8 = 16,
    Int64Pos16 = 17,
    Int64Neg16 = 18,
    Custom = 19,
    Dictionary = 20,
    Hashtable = 21,
    ObjectArray = 23,
    BoolFalse = 27,
    BoolTrue = 28,
    ZeroShort = 29,
    ZeroInt32 = 30,
    ZeroInt64 = 31,
    ZeroFloat = 32,
    ZeroDouble = 33,
    ZeroByte = 34,
    NestedArray = 64,
    BooleanArray = 66,
    ByteArray = 67,
    ShortArray = 68,
    FloatArray = 69,
    DoubleArray = 70,
    StringArray = 71,
    VarInt32Array = 73,
    VarInt64Array = 74,
    CustomArray = 83,
    DictionaryArray = 84,
    HashtableArray = 85,
    CustomCompact = 128,
    CustomCompactLast = 228
};
} // namespace TypeCode18

class SerializerImplementationProtocol18 : public SerializerImplementation
{
public:
    SerializerImplementationProtocol18() : SerializerImplementation(SerializationProtocol::Protocol18) {}

    using SerializerImplementation::push;
    bool push(const Object& value, bool setType) override;
    // An upper bound of the bytes `push` appends; 0 for a value that cannot be written.
    int getObjectSize(const Object& value, bool setType) const;
    // The code of a type letter: the scalar code without dimensions, the array code with one, 64
    // with more; 0 for an unknown letter.
    static unsigned char getTypeCode18ForTypeCode(unsigned char type, unsigned int dimensions);

    // The typed numbers the peer writes (operation codes, parameter counts).
    void writeByte(unsigned char value, bool setType);
    void writeShort(short value, bool setType);

private:
    bool write(const Object& value, bool setType);
    bool writeType(const void* data, unsigned char type, unsigned char customType, bool setType, int index);
    bool writeArrayHelper(const void* data, unsigned char type, unsigned char customType,
                          unsigned int dimensions, const int* sizes, bool setType, unsigned int level);
    bool write(const JString& value, bool setType);
    bool write(const Hashtable& value, bool setType);
    bool write(const DictionaryBase& value, bool setType);
    static bool isDictionaryFormSupported(const DictionaryBase& value);
    bool writeDictionaryHeader(const DictionaryBase& value);
    bool write(const void* instance, unsigned char customType, bool setType);
    void writeCustomCode(unsigned char customType);
    void writeVarInt(uint64_t value);
    void writeInt(int value, bool setType);
    void writeLong(long long value, bool setType);
    void writeBools(const bool* values, int count);
};

class DeserializerImplementationProtocol18 : public DeserializerImplementation
{
public:
    using DeserializerImplementation::DeserializerImplementation;

    bool pop(Object& value) override;
    short readShort() override;

    // The type letter that a dictionary key or value of the code gets; 0xFF for none.
    static unsigned char getObjectTypeCodeForCode(unsigned char code);

private:
    // One value inside a container: its code, then its payload.
    bool popValue(Object& value) override;
    bool popType(unsigned char code, Object& value);
    bool popCustom(unsigned char customType, Object& value);
    bool popArrayOfDictionaries(Object& value, bool array);
    bool popNestedArray(Object& value);
    bool readVarInt32(uint32_t& value);
    bool readVarInt64(uint64_t& value);
    // A count or length: at most what the remaining bytes can hold at `bytesEach` per element.
    bool readCount(uint32_t& count, uint32_t bytesEach) override;
};

} // namespace Relay::Common::Helpers
