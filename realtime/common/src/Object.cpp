/*
 * Holds one value of a type known at run time: a scalar, an array or a nested array, described by
 * a type code, a custom type code and a list of sizes. Primitive scalars sit inside the object,
 * while everything else hangs off mpData. Constructors and set funnel into one setWithoutCleanup,
 * which records type and sizes first, because copying, freeing, comparing and printing are all
 * steered by them. Nested arrays are walked recursively, one level per dimension, with the
 * elements at the last level.
 */
#include "relay/common/Object.h"

#include "relay/common/CustomTypeBase.h"
#include "relay/common/DictionaryBase.h"
#include "relay/common/Hashtable.h"
#include "relay/common/MemoryManagement.h"

#include <cstring>

namespace Relay::Common
{
using MemoryManagement::deleteArray;
using MemoryManagement::newArray;

namespace
{
const wchar_t* const SOURCE = L"Common-cpp/src/Object";
const wchar_t* const UNSUPPORTED = L"Error: unsupported type";

// A result of 0 doubles as the answer that the type is not a primitive; isInlineType relies on
// that.
size_t elementSize(unsigned char type)
{
    switch (type)
    {
    case TypeCode::BYTE:
    case TypeCode::BOOLEAN:
        return 1;
    case TypeCode::SHORT:
        return 2;
    case TypeCode::INTEGER:
    case TypeCode::FLOAT:
        return 4;
    case TypeCode::LONG:
    case TypeCode::DOUBLE:
        return 8;
    default:
        return 0;
    }
}

// These payloads live behind mpData even as scalars, and cleanupLevel releases them by type. A
// type code that is neither listed here nor given a size by elementSize has no payload that can be
// copied, compared or printed.
bool ownsInstances(unsigned char type)
{
    return type == TypeCode::STRING || type == TypeCode::HASHTABLE || type == TypeCode::DICTIONARY ||
           type == TypeCode::CUSTOM || type == TypeCode::OBJECT;
}

// A counted array of `count` primitive elements of `size` bytes, copied from `source`.
void* copyPrimitives(const void* source, size_t size, size_t count)
{
    // A null source is allowed with a count of 0, which is how an empty sub-array arrives from
    // copyLevel; the test on count keeps memcpy away from it.
    unsigned char* elements = newArray<unsigned char>(count * size);
    if (count)
        std::memcpy(elements, source, count * size);
    // The count word names elements, not bytes; nothing reads it for primitives but keep it true.
    const uint64_t word = count;
    std::memcpy(elements - MemoryManagement::COUNT_WORD_SIZE, &word, sizeof word);
    return elements;
}

// The block starts at the count word, not at the first element, so the pointer has to step back
// before it is released. This must mirror the layout written by copyPrimitives.
void freePrimitives(void* elements)
{
    MemoryManagement::RL_FREE(static_cast<unsigned char*>(elements) - MemoryManagement::COUNT_WORD_SIZE);
}

void reportUnsupported(const wchar_t* function, unsigned int line)
{
    RELAY_COMMON_LOG(Base::mLogger, DebugLevel::ERRORS, SOURCE, function, line, L"%ls", UNSUPPORTED);
}

// Element i of a packed array, read without assuming its alignment.
template <typename T> T elementAt(const void* elements, int i)
{
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(elements) + size_t(i) * sizeof(T), sizeof value);
    return value;
}

template <typename T> void appendNumber(JString& text, const void* elements, int i)
{
    text += elementAt<T>(elements, i);
}

template <typename T> bool equalNumbers(const void* a, const void* b, int count)
{
    // Numeric comparison differs from comparing bytes for floating point: a NaN makes two arrays
    // unequal even if their bits match, while 0.0 and -0.0 count as equal.
    for (int i = 0; i < count; ++i)
        if (!(elementAt<T>(a, i) == elementAt<T>(b, i)))
            return false;
    return true;
}

template <typename T> bool equalInstances(const void* a, const void* b, int count)
{
    for (int i = 0; i < count; ++i)
        if (static_cast<const T*>(a)[i] != static_cast<const T*>(b)[i])
            return false;
    return true;
}
} // namespace

bool Object::isInlineType(unsigned char type)
{
    return elementSize(type) != 0;
}

size_t Object::getInlineSize(unsigned char type)
{
    return elementSize(type);
}

Object::Object()
    : mpData(nullptr), mSize(0), mpSizes(nullptr), mType(TypeCode::NULL_VALUE), mCustomType(0), mDimensions(0)
{
    mInline.mRaw = 0;
}

Object::Object(const void* data, unsigned char type, unsigned char customType, bool makeCopy) : Object()
{
    setWithoutCleanup(data, type, customType, makeCopy);
}

Object::Object(const void* data, unsigned char type, unsigned char customType, int size, bool makeCopy)
    : Object()
{
    setWithoutCleanup(data, type, customType, size, makeCopy);
}

Object::Object(const unsigned char* data, int size, bool makeCopy) : Object()
{
    setWithoutCleanup(data, TypeCode::BYTE, 0, size, makeCopy);
}

Object::Object(const void* data, unsigned char type, unsigned char customType, unsigned int dimensions,
               const int* sizes, bool makeCopy)
    : Object()
{
    setWithoutCleanup(data, type, customType, dimensions, sizes, makeCopy);
}

Object::Object(const Object& other) : Object()
{
    setWithoutCleanup(other.getData(), other.mType, other.getCustomType(), other.mDimensions,
                      other.getSizes(), true);
}

Object::Object(Object&& other) noexcept
    : Base(), mInline(other.mInline), mpData(other.mpData), mSize(other.mSize), mpSizes(other.mpSizes),
      mType(other.mType), mCustomType(other.mCustomType), mDimensions(other.mDimensions)
{
    // The pointers now belong to this object. makeNull makes the source forget them without
    // freeing, so its destructor has nothing to release.
    other.makeNull();
}

Object::~Object()
{
    cleanup();
}

Object& Object::operator=(const Object& other)
{
    return assign(other);
}

Object& Object::assign(const Object& other)
{
    if (&other == this)
        return *this;
    // Copied aside first: the other value may live inside this one's payload.
    Object copy(other);
    // The copy is complete before the old payload goes, so an exception while copying leaves this
    // object unchanged. Afterwards copy must forget the pointers it handed over, or its destructor
    // would free them a second time.
    cleanup();
    mInline = copy.mInline;
    mpData = copy.mpData;
    mSize = copy.mSize;
    mpSizes = copy.mpSizes;
    mType = copy.mType;
    mCustomType = copy.mCustomType;
    mDimensions = copy.mDimensions;
    copy.makeNull();
    return *this;
}

// The old payload is released before data is read, so data must not point into it. assign takes
// the other route and copies first.
void Object::set(const void* data, unsigned char type, unsigned char customType, bool makeCopy)
{
    cleanup();
    setWithoutCleanup(data, type, customType, makeCopy);
}

void Object::set(const void* data, unsigned char type, unsigned char customType, int size, bool makeCopy)
{
    cleanup();
    setWithoutCleanup(data, type, customType, size, makeCopy);
}

void Object::set(const void* data, unsigned char type, unsigned char customType, unsigned int dimensions,
                 const int* sizes, bool makeCopy)
{
    cleanup();
    setWithoutCleanup(data, type, customType, dimensions, sizes, makeCopy);
}

void Object::setWithoutCleanup(const void* data, unsigned char type, unsigned char customType, bool makeCopy)
{
    // A scalar is passed on as zero dimensions with a size of 1. The size makes null data invalid
    // for it, so a scalar without data turns into a null value.
    const int one = 1;
    setWithoutCleanup(data, type, customType, 0u, &one, makeCopy);
}

void Object::setWithoutCleanup(const void* data, unsigned char type, unsigned char customType, int size,
                               bool makeCopy)
{
    setWithoutCleanup(data, type, customType, 1u, &size, makeCopy);
}

// Overwrites the pointers without freeing what they held, so it may only run on a fresh object or
// right after cleanup.
void Object::setWithoutCleanup(const void* data, unsigned char type, unsigned char customType,
                               unsigned int dimensions, const int* sizes, bool makeCopy)
{
    // A negative size describes no array.
    const auto sizesValid = [&]
    {
        // A scalar has zero dimensions but still one size, so at least one entry is checked.
        for (unsigned int i = 0; i < (dimensions ? dimensions : 1); ++i)
            if (sizes[i] < 0)
                return false;
        return true;
    };
    if (type == TypeCode::NULL_VALUE)
    {
        makeNull();
        // A null of one or more dimensions (what the readers make of an empty nested array) keeps
        // them; it never holds data.
        if (dimensions >= 1 && sizes && sizesValid())
            setSizes(sizes, dimensions);
        return;
    }
    // Null data is accepted only when the first size is 0, meaning an empty array. The test for
    // null sizes has to come first, since the other two read through the pointer.
    if (!sizes || (!data && sizes[0] != 0) || !sizesValid())
    {
        makeNull();
        return;
    }
    mType = type;
    mCustomType = customType;
    // setSizes frees the old size array, so the field must be null before the call or a stale
    // pointer would be released.
    mpSizes = nullptr;
    setSizes(sizes, dimensions);
    mpData = nullptr;
    if (makeCopy)
        setData(data);
    else
        setDataNoCopy(const_cast<void*>(data));
}

// Only forgets the payload and never frees it. It suits an object whose pointers have been handed
// over or were never set; one that still owns its data needs cleanup first.
void Object::makeNull()
{
    mInline.mRaw = 0;
    mpData = nullptr;
    mSize = 0;
    mpSizes = nullptr;
    mType = TypeCode::NULL_VALUE;
    mCustomType = 0;
    mDimensions = 0;
}

void Object::setToNULL()
{
    makeNull();
}

void Object::setSizes(const int* sizes, unsigned int dimensions)
{
    deleteArray(mpSizes);
    mpSizes = nullptr;
    if (!sizes)
    {
        mDimensions = 0;
        mSize = 0;
        return;
    }
    mDimensions = dimensions;
    // With at most one dimension the single size is kept in mSize and no array is allocated. From
    // two dimensions up the sizes are copied to mpSizes and mSize is 0, so mSize alone doesn't
    // tell how many elements there are.
    if (dimensions <= 1)
    {
        mSize = sizes[0];
        return;
    }
    mSize = 0;
    mpSizes = newArray<int>(dimensions);
    std::memcpy(mpSizes, sizes, dimensions * sizeof(int));
}

void Object::setData(const void* data)
{
    // Null data gets here for an empty array, which then keeps its type and sizes but has no
    // payload.
    if (!data)
        return;
    if (mDimensions == 0 && isInlineType(mType))
    {
        std::memcpy(&mInline, data, elementSize(mType));
        return;
    }
    if (isInlineType(mType) || ownsInstances(mType))
        mpData = copyLevel(data, 0);
}

// Adopts the pointer instead of copying, and cleanup will later release it. The caller must
// therefore pass memory laid out and allocated as copyLevel would do it, and must not free it. A
// primitive scalar is the exception: its bytes are copied into the object and the source stays
// with the caller.
void Object::setDataNoCopy(void* data)
{
    if (!data || mDimensions >= 1 || ownsInstances(mType))
    {
        mpData = data;
        return;
    }
    if (isInlineType(mType))
        std::memcpy(&mInline, data, elementSize(mType));
}

void* Object::copyLevel(const void* source, unsigned int level) const
{
    // Every level but the last is an array of pointers. For sizes {2, 3}, level 0 allocates two
    // pointers and each of them receives its own copied array of three elements from level 1.
    if (mDimensions >= 1 && level + 1 < mDimensions)
    {
        const int count = sizeAt(level);
        void** pointers = newArray<void*>(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            pointers[i] = source ? copyLevel(static_cast<void* const*>(source)[i], level + 1) : nullptr;
        return pointers;
    }
    const int count = mDimensions == 0 ? 1 : sizeAt(mDimensions - 1);
    // A missing sub-array that should have elements stays null in the copy. With a count of 0 the
    // code goes on, and for most types builds an empty array.
    if (!source && count > 0)
        return nullptr;
    switch (mType)
    {
    case TypeCode::STRING:
    {
        // Elements are assigned one at a time rather than copied as bytes, because each instance
        // manages resources of its own. The same holds for tables and objects below.
        JString* strings = newArray<JString>(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            strings[i] = static_cast<const JString*>(source)[i];
        return strings;
    }
    case TypeCode::HASHTABLE:
    {
        Hashtable* tables = newArray<Hashtable>(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            tables[i] = static_cast<const Hashtable*>(source)[i];
        return tables;
    }
    case TypeCode::OBJECT:
    {
        Object* objects = newArray<Object>(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            objects[i] = static_cast<const Object*>(source)[i];
        return objects;
    }
    case TypeCode::DICTIONARY:
        return count ? static_cast<const DictionaryBase*>(source)->copy(count) : nullptr;
    case TypeCode::CUSTOM:
    {
        if (count == 0)
            return nullptr;
        // An unregistered custom type gives no block, so the copy holds no instance.
        unsigned char* block = static_cast<unsigned char*>(CustomTypeBase::allocObject(count, mCustomType));
        if (!block)
            return nullptr;
        // Instances are found by byte offset, as their size is known only at run time: with a size
        // of 24, instance 2 starts at byte 48. Indexing a CustomTypeBase pointer would use the
        // wrong stride.
        const unsigned int size = CustomTypeBase::getSizeof(mCustomType);
        for (int i = 0; i < count; ++i)
            CustomTypeBase::duplicate(static_cast<const unsigned char*>(source) + size_t(i) * size,
                                      block + size_t(i) * size, mCustomType);
        return block;
    }
    default:
        return copyPrimitives(source, elementSize(mType), static_cast<size_t>(count));
    }
}

void Object::cleanup()
{
    // The payload must go before the sizes, since cleanupLevel needs mDimensions and the sizes to
    // find the nested arrays. mType is left untouched; assign and set give it a new value straight
    // afterwards.
    if (mpData)
        cleanupLevel(mpData, 0);
    deleteArray(mpSizes);
    mpSizes = nullptr;
    mDimensions = 0;
    mSize = 0;
    mpData = nullptr;
}

void Object::cleanupLevel(void* data, unsigned int level)
{
    if (!data)
        return;
    if (mDimensions >= 2 && level + 1 < mDimensions)
    {
        void** pointers = static_cast<void**>(data);
        // Sub-arrays are released before the pointer array that leads to them. Null entries, which
        // copyLevel can leave behind, are caught by the test at the top of the call.
        for (int i = sizeAt(level); i > 0; --i)
            cleanupLevel(pointers[i - 1], level + 1);
        deleteArray(pointers);
        return;
    }
    switch (mType)
    {
    case TypeCode::STRING:
        // The payload is held as void*, so each case casts back to the element type that copyLevel
        // allocated.
        deleteArray(static_cast<JString*>(data));
        break;
    case TypeCode::HASHTABLE:
        deleteArray(static_cast<Hashtable*>(data));
        break;
    case TypeCode::OBJECT:
        deleteArray(static_cast<Object*>(data));
        break;
    case TypeCode::DICTIONARY:
        deleteArray(static_cast<DictionaryBase*>(data));
        break;
    case TypeCode::CUSTOM:
        CustomTypeBase::freeObject(data, mCustomType);
        break;
    default:
        // A primitive scalar lives in mInline and has no block to free.
        if (isInlineType(mType) && mDimensions >= 1)
            freePrimitives(data);
        break;
    }
}

const void* Object::getData() const
{
    if (mType == TypeCode::NULL_VALUE)
        return nullptr;
    // This address lies inside the object itself, so it is valid only as long as the object lives,
    // and its contents change with the next set or assignment.
    if (mDimensions == 0 && isInlineType(mType))
        return &mInline;
    return mpData;
}

const void* Object::getDataPointer() const
{
    // For arrays the result is the address of the mpData field, one indirection more than getData
    // returns; for scalars both give the same pointer.
    return mDimensions >= 1 ? static_cast<const void*>(&mpData) : getData();
}

bool Object::operator==(const Object& other) const
{
    if (mType != other.mType || mDimensions != other.mDimensions || getCustomType() != other.getCustomType())
        return false;
    // Scalars of the primitive types, the common keys, compare inline.
    if (mDimensions == 0 && isInlineType(mType))
        return equalLevel(&mInline, &other.mInline, 0, other);
    // A side without data is unequal to everything, itself included.
    const auto holdsNothing = [](const Object& o) {
        return !o.mpData && (o.mType == TypeCode::NULL_VALUE || o.mDimensions >= 1 || ownsInstances(o.mType));
    };
    // An empty array built from null data has no payload either, so it is unequal even to its own
    // copy.
    if (holdsNothing(*this) || holdsNothing(other))
        return false;
    // The shapes must agree in every dimension before equalLevel runs, because it takes its counts
    // from this object alone and applies them to both sides.
    for (unsigned int i = 0; i < (mDimensions ? mDimensions : 1); ++i)
        if (getSizes()[i] != other.getSizes()[i])
            return false;
    if (!isInlineType(mType) && !ownsInstances(mType))
        return false;
    return equalLevel(getData(), other.getData(), 0, other);
}

bool Object::equalLevel(const void* a, const void* b, unsigned int level, const Object& other) const
{
    if (mDimensions >= 2 && level + 1 < mDimensions)
    {
        for (int i = 0; i < sizeAt(level); ++i)
            if (!equalLevel(static_cast<void* const*>(a)[i], static_cast<void* const*>(b)[i], level + 1,
                            other))
                return false;
        return true;
    }
    const int count = mDimensions == 0 ? 1 : sizeAt(mDimensions - 1);
    // Tested before the null check, so two empty sub-arrays are equal whether or not either has a
    // block.
    if (count == 0)
        return true;
    if (!a || !b)
        return false;
    switch (mType)
    {
    case TypeCode::BYTE:
    case TypeCode::BOOLEAN:
        // Booleans are compared as raw bytes: 1 and 2 differ here, although printElements treats
        // both as true.
        return std::memcmp(a, b, static_cast<size_t>(count)) == 0;
    case TypeCode::SHORT:
        return equalNumbers<short>(a, b, count);
    case TypeCode::INTEGER:
        return equalNumbers<int>(a, b, count);
    case TypeCode::LONG:
        return equalNumbers<long long>(a, b, count);
    case TypeCode::FLOAT:
        return equalNumbers<float>(a, b, count);
    case TypeCode::DOUBLE:
        return equalNumbers<double>(a, b, count);
    case TypeCode::STRING:
        return equalInstances<JString>(a, b, count);
    case TypeCode::HASHTABLE:
        return equalInstances<Hashtable>(a, b, count);
    case TypeCode::OBJECT:
        // Each element goes through the operator== above, so a null object inside an array makes
        // the whole array unequal, even to a copy of itself.
        for (int i = 0; i < count; ++i)
            if (!(static_cast<const Object*>(a)[i] == static_cast<const Object*>(b)[i]))
                return false;
        return true;
    case TypeCode::DICTIONARY:
        for (int i = 0; i < count; ++i)
            if (static_cast<const DictionaryBase*>(a)[i] != static_cast<const DictionaryBase*>(b)[i])
                return false;
        return true;
    case TypeCode::CUSTOM:
    {
        const unsigned int size = CustomTypeBase::getSizeof(mCustomType);
        for (int i = 0; i < count; ++i)
            if (!CustomTypeBase::compare(static_cast<const unsigned char*>(a) + size_t(i) * size,
                                         static_cast<const unsigned char*>(b) + size_t(i) * size,
                                         mCustomType))
                return false;
        return true;
    }
    default:
        return false;
    }
}

JString& Object::toString(JString& text, bool withTypes) const
{
    return toStringHelper(*this, text, withTypes, false);
}

JString& Object::toStringHelper(const Object& value, JString& text, bool withTypes, bool nested)
{
    // The type is written once, ahead of the whole value, and not again for each level of a nested
    // array.
    if (withTypes && !nested)
        text += value.payloadTypeToString();
    if (value.mType == TypeCode::NULL_VALUE)
        return text += L"NULL";
    value.printLevel(text, value.getData(), 0, withTypes);
    return text;
}

void Object::printLevel(JString& text, const void* data, unsigned int level, bool withTypes) const
{
    if (mDimensions == 0)
    {
        printElements(text, data, 1, withTypes);
        return;
    }
    text += L"[";
    if (level + 1 < mDimensions)
    {
        // Brackets are written at every level, so sizes {2, 2} print as [[1, 2], [3, 4]]. A null
        // sub-array skips the loop and prints as [].
        for (int i = 0; data && i < sizeAt(level); ++i)
        {
            if (i)
                text += L", ";
            printLevel(text, static_cast<void* const*>(data)[i], level + 1, withTypes);
        }
    }
    else if (data)
    {
        printElements(text, data, sizeAt(level), withTypes);
    }
    text += L"]";
}

void Object::printElements(JString& text, const void* elements, int count, bool withTypes) const
{
    const unsigned int customSize = mType == TypeCode::CUSTOM ? CustomTypeBase::getSizeof(mCustomType) : 0;
    for (int i = 0; i < count; ++i)
    {
        if (i)
            text += L", ";
        const unsigned char* at = static_cast<const unsigned char*>(elements);
        // Null elements are reported and replaced by a text for each position, so one missing
        // payload doesn't stop the output.
        if (!at && (ownsInstances(mType) || isInlineType(mType)))
        {
            // A custom value whose type was never registered holds no instance.
            reportUnsupported(L"toStringHelper", 584);
            text += UNSUPPORTED;
            continue;
        }
        switch (mType)
        {
        case TypeCode::BYTE:
            text += at[i];
            break;
        case TypeCode::BOOLEAN:
            text += at[i] != 0;
            break;
        case TypeCode::SHORT:
            appendNumber<short>(text, at, i);
            break;
        case TypeCode::INTEGER:
            appendNumber<int>(text, at, i);
            break;
        case TypeCode::LONG:
            appendNumber<long long>(text, at, i);
            break;
        case TypeCode::FLOAT:
            appendNumber<float>(text, at, i);
            break;
        case TypeCode::DOUBLE:
            appendNumber<double>(text, at, i);
            break;
        case TypeCode::STRING:
            static_cast<const JString*>(elements)[i].toString(text, withTypes);
            break;
        case TypeCode::HASHTABLE:
            static_cast<const Hashtable*>(elements)[i].toString(text, withTypes);
            break;
        case TypeCode::OBJECT:
            static_cast<const Object*>(elements)[i].toString(text, withTypes);
            break;
        case TypeCode::DICTIONARY:
            static_cast<const DictionaryBase*>(elements)[i].toString(text, withTypes);
            break;
        case TypeCode::CUSTOM:
            // A size of 0 gives no stride to step by, so there is no instance to address.
            if (customSize == 0)
            {
                text += UNSUPPORTED;
                break;
            }
            reinterpret_cast<const CustomTypeBase*>(at + size_t(i) * customSize)->toString(text, withTypes);
            break;
        default:
            reportUnsupported(L"toStringHelper", 584);
            text += UNSUPPORTED;
            break;
        }
    }
}

JString Object::payloadTypeToString() const
{
    if (isInlineType(mType))
        return JString(L"(") + DictionaryBase::TypeInfo::typeToString(mType) + L")";
    switch (mType)
    {
    case TypeCode::NULL_VALUE:
        return JString(L"(NULL)");
    // The name comes from a temporary default instance, which makes this work for null and empty
    // arrays too.
    case TypeCode::STRING:
        return JString().typeToString();
    case TypeCode::HASHTABLE:
        return Hashtable().typeToString();
    case TypeCode::OBJECT:
        return Object().typeToString();
    case TypeCode::DICTIONARY:
    {
        // The first dictionary, reached through the first sub-array of every level.
        const void* first = mpData;
        // For sizes {2, 3, 4} the walk follows entry 0 at levels 0 and 1, and at level 2 only
        // checks that there are elements. An empty or null level on the way ends it, and the
        // general name is returned instead.
        for (unsigned int level = 0; first && mDimensions >= 1 && level < mDimensions; ++level)
        {
            if (sizeAt(level) == 0)
                first = nullptr;
            else if (level + 1 < mDimensions)
                first = static_cast<void* const*>(first)[0];
        }
        return first ? static_cast<const DictionaryBase*>(first)->typeToString() : JString(L"(Dictionary)");
    }
    case TypeCode::CUSTOM:
    {
        // The type's name is available only from an instance, so one is created for the question.
        // Its text is taken before the instance is freed.
        const void* instance = CustomTypeBase::allocObject(1, mCustomType);
        if (!instance)
            return JString(UNSUPPORTED);
        JString text = static_cast<const CustomTypeBase*>(instance)->typeToString();
        CustomTypeBase::freeObject(instance, mCustomType);
        return text;
    }
    default:
        reportUnsupported(L"payloadTypeToString", 511);
        return JString(UNSUPPORTED);
    }
}

} // namespace Relay::Common
