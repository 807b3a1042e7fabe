#pragma once
// The typed value of every parameter, property and event content of the relay client: a type
// code, optionally an array of one or more (rectangular) dimensions, and a deep copy of the
// payload that the Object owns.

#include "relay/common/Base.h"

#include <cstddef>
#include <cstdint>

namespace Relay::Common
{

namespace TypeCode
{
enum : unsigned char
{
    NULL_VALUE = '*',
    BYTE = 'b',
    SHORT = 'k',
    INTEGER = 'i',
    LONG = 'l',
    FLOAT = 'f',
    DOUBLE = 'd',
    BOOLEAN = 'o',
    STRING = 's',
    HASHTABLE = 'h',
    DICTIONARY = 'D',
    CUSTOM = 'c',
    OBJECT = 'z'
};
} // namespace TypeCode

class Object : public Base
{
public:
    Object();
    // A scalar.
    Object(const void* data, unsigned char type, unsigned char customType, bool makeCopy);
    // A one-dimensional array of `size` elements.
    Object(const void* data, unsigned char type, unsigned char customType, int size, bool makeCopy);
    // A one-dimensional byte array.
    Object(const unsigned char* data, int size, bool makeCopy);
    // The general form: one size per dimension, outermost first (for 0 dimensions one entry, 1).
    Object(const void* data, unsigned char type, unsigned char customType, unsigned int dimensions,
           const int* sizes, bool makeCopy);
    Object(const Object& other);
    // Takes the payload over; the other value is left null.
    Object(Object&& other) noexcept;
    ~Object() override;

    virtual Object& operator=(const Object& other);
    virtual Object& assign(const Object& other);

    void set(const void* data, unsigned char type, unsigned char customType, bool makeCopy);
    void set(const void* data, unsigned char type, unsigned char customType, int size, bool makeCopy);
    void set(const void* data, unsigned char type, unsigned char customType, unsigned int dimensions,
             const int* sizes, bool makeCopy);
    void setWithoutCleanup(const void* data, unsigned char type, unsigned char customType, bool makeCopy);
    void setWithoutCleanup(const void* data, unsigned char type, unsigned char customType, int size,
                           bool makeCopy);
    void setWithoutCleanup(const void* data, unsigned char type, unsigned char customType,
                           unsigned int dimensions, const int* sizes, bool makeCopy);
    // Makes the value null without freeing anything: the caller has taken the payload and the
    // sizes array over.
    void setToNULL();
    void setType(unsigned char type) { mType = type; }
    void setCustomType(unsigned char customType) { mCustomType = customType; }
    void setDimensions(unsigned int dimensions) { mDimensions = dimensions; }
    void setSizes(const int* sizes, unsigned int dimensions);
    void setData(const void* data);
    void setDataNoCopy(void* data);

    unsigned char getType() const { return mType; }
    // The custom type byte for type 'c', else 0.
    unsigned char getCustomType() const { return mType == TypeCode::CUSTOM ? mCustomType : 0; }
    unsigned int getDimensions() const { return mDimensions; }
    const int* getSizes() const { return mDimensions >= 2 ? mpSizes : &mSize; }
    const void* getData() const;
    const void* getDataPointer() const;

    // The null value is unequal to every value, itself included; NaN equals nothing.
    bool operator==(const Object& other) const;
    bool operator!=(const Object& other) const { return !(*this == other); }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;
    JString payloadTypeToString() const;
    static JString& toStringHelper(const Object& value, JString& text, bool withTypes, bool nested);

    // Whether the payload of a type is held inline when there are no dimensions.
    static bool isInlineType(unsigned char type);
    // The bytes of one value of an inline type, 0 for the others.
    static size_t getInlineSize(unsigned char type);

private:
    void cleanup();
    void cleanupLevel(void* data, unsigned int level);
    void* copyLevel(const void* source, unsigned int level) const;
    bool equalLevel(const void* a, const void* b, unsigned int level, const Object& other) const;
    void printLevel(JString& text, const void* data, unsigned int level, bool withTypes) const;
    void printElements(JString& text, const void* elements, int count, bool withTypes) const;
    int sizeAt(unsigned int level) const { return getSizes()[level]; }
    void makeNull();

    union
    {
        unsigned char mByte;
        short mShort;
        int mInt;
        long long mLong;
        float mFloat;
        double mDouble;
        bool mBool;
        uint64_t mRaw;
    } mInline;
    void* mpData;
    int mSize;
    int* mpSizes;
    unsigned char mType;
    unsigned char mCustomType;
    unsigned int mDimensions;
};

} // namespace Relay::Common
