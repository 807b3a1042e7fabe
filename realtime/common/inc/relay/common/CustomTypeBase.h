#pragma once
// Application classes carried by values of type 'c', known to the common layer only through a
// registry of callbacks under a one-byte custom type code (0 to 254).
//
// An instance class derives from CustomTypeBase as its first base, so that the address of an
// instance is also the address of its CustomTypeBase part.

#include "relay/common/Base.h"

namespace Relay::Common
{

class CustomTypeBase;

namespace Helpers
{

class CustomTypeCallbackWrapper
{
public:
    // A block of `count` constructed instances, getSizeof bytes apart.
    using AllocFunction = void* (*)(int count, unsigned char customType);
    using FreeFunction = void (*)(const void* block, unsigned char customType);
    using SizeofFunction = unsigned int (*)(unsigned char customType);

    CustomTypeCallbackWrapper() = default;
    CustomTypeCallbackWrapper(AllocFunction alloc, FreeFunction free, SizeofFunction getSizeof)
        : mAlloc(alloc), mFree(free), mSizeof(getSizeof)
    {
    }
    virtual ~CustomTypeCallbackWrapper() = default;

    virtual bool compare(const void* first, const void* second) const;
    virtual void duplicate(const void* source, void* target) const;
    virtual void deserialize(const unsigned char* bytes, short length, void* target) const;
    virtual short serialize(const void* instance, unsigned char* target) const;
    // The instance's text without types, copied into `buffer` when it is not null (no terminator
    // is written); returns its length in characters.
    virtual unsigned int toString(const void* instance, wchar_t* buffer) const;
    // A new wrapper with the same three functions, made by the allocation front.
    virtual CustomTypeCallbackWrapper* copy() const;

    void* alloc(int count, unsigned char customType) const;
    void free(const void* block, unsigned char customType) const;
    unsigned int getSizeof(unsigned char customType) const;
    void reset();

private:
    AllocFunction mAlloc = nullptr;
    FreeFunction mFree = nullptr;
    SizeofFunction mSizeof = nullptr;
};

} // namespace Helpers

class CustomTypeBase : public Base
{
public:
    static constexpr unsigned int TABLE_SIZE = 255;

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override = 0;
    // True when the two instances are equal.
    virtual bool compare(const CustomTypeBase& other) const = 0;
    // Makes `target` a copy of this instance.
    virtual void duplicate(CustomTypeBase* target) const = 0;
    virtual void deserialize(const unsigned char* bytes, short length) = 0;
    // The size of the wire form; written to `target` when it is not null.
    virtual short serialize(unsigned char* target) const = 0;

    static void constructClass(unsigned char customType,
                               Helpers::CustomTypeCallbackWrapper::AllocFunction alloc,
                               Helpers::CustomTypeCallbackWrapper::FreeFunction free,
                               Helpers::CustomTypeCallbackWrapper::SizeofFunction getSizeof);
    static void constructClass(unsigned char customType, const Helpers::CustomTypeCallbackWrapper& wrapper);
    static void destructClass(unsigned char customType);
    // Whether the code is registered; a missing registration is logged as an error. The code 255
    // has no entry and is never registered.
    static bool checkType(unsigned char customType);

    static void* allocObject(unsigned int amount, unsigned char customType);
    static void freeObject(const void* block, unsigned char customType);
    static unsigned int getSizeof(unsigned char customType);
    static bool compare(const void* first, const void* second, unsigned char customType);
    static void duplicate(const void* source, void* target, unsigned char customType);
    static void deserialize(const unsigned char* bytes, short length, void* target, unsigned char customType);
    static short serialize(const void* instance, unsigned char* target, unsigned char customType);
    static unsigned int toString(const void* instance, wchar_t* buffer, unsigned char customType);

    static Helpers::CustomTypeCallbackWrapper* customTypes[TABLE_SIZE];
};

} // namespace Relay::Common
