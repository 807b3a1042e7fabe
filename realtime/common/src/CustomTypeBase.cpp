/*
 * Keeps a table from one-byte type codes to callback wrappers and routes operations on custom
 * objects, known only as void pointers, through it. A static operation first asks checkType and
 * then calls the registered wrapper. The wrapper uses its stored function pointers for allocation,
 * release and size, and the object's own methods for comparing, copying, serialising and printing.
 * A code must be registered with constructClass before use; otherwise an error is logged and the
 * operation yields null, 0 or false, or does nothing.
 */
#include "relay/common/CustomTypeBase.h"

#include "relay/common/MemoryManagement.h"

#include <cwchar>

namespace Relay::Common
{
namespace
{
const wchar_t* const SOURCE = L"Common-cpp/src/CustomTypeBase";

// The void pointer must hold the address of the CustomTypeBase part, as a cast from void adjusts
// nothing. With multiple inheritance, convert to CustomTypeBase* before passing the object on.
const CustomTypeBase* instanceAt(const void* p)
{
    return static_cast<const CustomTypeBase*>(p);
}
} // namespace

namespace Helpers
{

bool CustomTypeCallbackWrapper::compare(const void* first, const void* second) const
{
    return instanceAt(first)->compare(*instanceAt(second));
}

void CustomTypeCallbackWrapper::duplicate(const void* source, void* target) const
{
    instanceAt(source)->duplicate(static_cast<CustomTypeBase*>(target));
}

void CustomTypeCallbackWrapper::deserialize(const unsigned char* bytes, short length, void* target) const
{
    if (target)
        static_cast<CustomTypeBase*>(target)->deserialize(bytes, length);
}

short CustomTypeCallbackWrapper::serialize(const void* instance, unsigned char* target) const
{
    return instanceAt(instance)->serialize(target);
}

// With a null buffer this only measures. The returned length excludes a terminator and none is
// written, so the caller has to add its own.
unsigned int CustomTypeCallbackWrapper::toString(const void* instance, wchar_t* buffer) const
{
    const JString text = instanceAt(instance)->ToString::toString(false);
    if (buffer)
        std::wmemcpy(buffer, text.cstr(), text.length());
    return text.length();
}

// The caller owns the copy; for a table entry destructClass releases it.
CustomTypeCallbackWrapper* CustomTypeCallbackWrapper::copy() const
{
    return MemoryManagement::newObject<CustomTypeCallbackWrapper>(mAlloc, mFree, mSizeof);
}

void* CustomTypeCallbackWrapper::alloc(int count, unsigned char customType) const
{
    return mAlloc ? mAlloc(count, customType) : nullptr;
}

void CustomTypeCallbackWrapper::free(const void* block, unsigned char customType) const
{
    if (mFree)
        mFree(block, customType);
}

unsigned int CustomTypeCallbackWrapper::getSizeof(unsigned char customType) const
{
    return mSizeof ? mSizeof(customType) : 0;
}

// The wrapper stays callable afterwards: alloc gives null, getSizeof gives 0 and free does
// nothing.
void CustomTypeCallbackWrapper::reset()
{
    mAlloc = nullptr;
    mFree = nullptr;
    mSizeof = nullptr;
}

} // namespace Helpers

// Indexed by type code, with null where nothing is registered. The table owns its wrappers. The
// functions below take no lock, so registration must not overlap with their use on another thread.
Helpers::CustomTypeCallbackWrapper* CustomTypeBase::customTypes[CustomTypeBase::TABLE_SIZE] = {};

void CustomTypeBase::constructClass(unsigned char customType,
                                    Helpers::CustomTypeCallbackWrapper::AllocFunction alloc,
                                    Helpers::CustomTypeCallbackWrapper::FreeFunction free,
                                    Helpers::CustomTypeCallbackWrapper::SizeofFunction getSizeof)
{
    // This only warns; the call below still replaces the old entry. The bound is tested first so
    // that code 255 does not read past the table.
    if (customType < TABLE_SIZE && customTypes[customType])
        RELAY_COMMON_LOG(mLogger, DebugLevel::WARNINGS, SOURCE, L"constructClass", 63,
                         L"CustomType %d is already registered", customType);
    constructClass(customType, Helpers::CustomTypeCallbackWrapper(alloc, free, getSizeof));
}

void CustomTypeBase::constructClass(unsigned char customType,
                                    const Helpers::CustomTypeCallbackWrapper& wrapper)
{
    // The code 255 has no entry: refused the way every operation refuses an unregistered code.
    if (customType >= TABLE_SIZE)
    {
        checkType(customType);
        return;
    }
    // Copied before the old entry is deleted, since wrapper may refer to that very entry.
    Helpers::CustomTypeCallbackWrapper* copy = wrapper.copy();
    destructClass(customType);
    customTypes[customType] = copy;
}

void CustomTypeBase::destructClass(unsigned char customType)
{
    if (customType >= TABLE_SIZE || !customTypes[customType])
        return;
    // Releases the wrapper, not the objects made through it. Free those first, because freeObject
    // does nothing for a code that is no longer registered.
    MemoryManagement::deleteObject(customTypes[customType]);
    customTypes[customType] = nullptr;
}

bool CustomTypeBase::checkType(unsigned char customType)
{
    if (customType < TABLE_SIZE && customTypes[customType])
        return true;
    RELAY_COMMON_LOG(mLogger, DebugLevel::ERRORS, SOURCE, L"checkType", 159,
                     L"Custom type %d is not registered!", customType);
    return false;
}

// The amount is passed on as an int, so it must not exceed the largest int.
void* CustomTypeBase::allocObject(unsigned int amount, unsigned char customType)
{
    return checkType(customType) ? customTypes[customType]->alloc(static_cast<int>(amount), customType)
                                 : nullptr;
}

void CustomTypeBase::freeObject(const void* block, unsigned char customType)
{
    if (checkType(customType))
        customTypes[customType]->free(block, customType);
}

unsigned int CustomTypeBase::getSizeof(unsigned char customType)
{
    return checkType(customType) ? customTypes[customType]->getSizeof(customType) : 0;
}

// False can mean that the comparison failed or that the code is not registered; only the second
// case logs an error here.
bool CustomTypeBase::compare(const void* first, const void* second, unsigned char customType)
{
    return checkType(customType) && customTypes[customType]->compare(first, second);
}

void CustomTypeBase::duplicate(const void* source, void* target, unsigned char customType)
{
    if (checkType(customType))
        customTypes[customType]->duplicate(source, target);
}

void CustomTypeBase::deserialize(const unsigned char* bytes, short length, void* target,
                                 unsigned char customType)
{
    if (checkType(customType))
        customTypes[customType]->deserialize(bytes, length, target);
}

short CustomTypeBase::serialize(const void* instance, unsigned char* target, unsigned char customType)
{
    return checkType(customType) ? customTypes[customType]->serialize(instance, target) : short(0);
}

// Call it with a null buffer to learn the length, then again with room for that many characters.
// An unregistered code gives 0, just as an empty text does.
unsigned int CustomTypeBase::toString(const void* instance, wchar_t* buffer, unsigned char customType)
{
    return checkType(customType) ? customTypes[customType]->toString(instance, buffer) : 0;
}

} // namespace Relay::Common
