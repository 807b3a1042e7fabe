#pragma once
// Element access that both wire forms share: the address of element i of a payload array, the
// numbers in it read without assuming their alignment, and the checks on dictionary
// declarations that both writers make before they write one.

#include "relay/common/CustomTypeBase.h"
#include "relay/common/DictionaryBase.h"
#include "relay/common/Hashtable.h"
#include "relay/common/JString.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/Serialization.h"

#include <cstring>
#include <type_traits>

namespace Relay::Common::Helpers::SerializationElements
{

inline size_t numberWidth(unsigned char type)
{
    return Object::getInlineSize(type);
}

inline const void* elementAt(const void* data, unsigned char type, unsigned char customType, int index)
{
    switch (type)
    {
    case TypeCode::STRING:
        return static_cast<const JString*>(data) + index;
    case TypeCode::HASHTABLE:
        return static_cast<const Hashtable*>(data) + index;
    case TypeCode::DICTIONARY:
        return static_cast<const DictionaryBase*>(data) + index;
    case TypeCode::OBJECT:
        return static_cast<const Object*>(data) + index;
    case TypeCode::CUSTOM:
        return static_cast<const unsigned char*>(data) +
               size_t(index) * CustomTypeBase::getSizeof(customType);
    default:
        return static_cast<const unsigned char*>(data) + size_t(index) * numberWidth(type);
    }
}

template <typename T> T load(const void* data, int index)
{
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(data) + size_t(index) * sizeof(T), sizeof value);
    return value;
}

template <typename T> uint64_t bitsOf(T value)
{
    if constexpr (sizeof(T) == 4)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    else if constexpr (sizeof(T) == 8)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    else
        return static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
}

template <typename T> T fromBits(uint64_t bits)
{
    T value;
    if constexpr (sizeof(T) == 4)
    {
        const uint32_t narrow = static_cast<uint32_t>(bits);
        std::memcpy(&value, &narrow, sizeof value);
    }
    else if constexpr (sizeof(T) == 8)
        std::memcpy(&value, &bits, sizeof value);
    else
        value = static_cast<T>(bits);
    return value;
}

// The key types a dictionary declares and reads back in both forms: those whose keys carry no
// further type information than their type.
inline bool isKeyLetter(unsigned char letter)
{
    switch (letter)
    {
    case TypeCode::OBJECT:
    case TypeCode::BOOLEAN:
    case TypeCode::BYTE:
    case TypeCode::SHORT:
    case TypeCode::FLOAT:
    case TypeCode::DOUBLE:
    case TypeCode::STRING:
    case TypeCode::INTEGER:
    case TypeCode::LONG:
    case TypeCode::HASHTABLE:
        return true;
    default:
        return false;
    }
}

inline bool isArrayElementLetter(unsigned char letter)
{
    return isKeyLetter(letter) || letter == TypeCode::CUSTOM || letter == TypeCode::DICTIONARY;
}

// An upper bound of the bytes either wire form takes for a value with its type byte, for the
// writers' single reservation before they write it (they grow their buffer on their own where it
// falls short); 0 for a value neither form writes.
int sizeBound(const Object& value);

// Calls f with a zero of the C++ type of a number type code.
template <typename F> void withNumberType(unsigned char type, F&& f)
{
    switch (type)
    {
    case TypeCode::SHORT:
        return f(short());
    case TypeCode::INTEGER:
        return f(int());
    case TypeCode::LONG:
        return f(0LL);
    case TypeCode::FLOAT:
        return f(0.0f);
    default:
        return f(0.0);
    }
}

// The array of one dimension more over `count` rows read from the wire, built only when every
// row is an array of one type, dimension count and shape. The rows are freed either way.
inline bool buildNestedArray(Object& value, Object* rows, uint32_t count)
{
    const Object& first = rows[0];
    const unsigned int dimensions = first.getDimensions();
    bool rectangular = dimensions >= 1 && dimensions < DeserializerImplementation::MAX_NESTING &&
                       first.getType() != TypeCode::NULL_VALUE;
    for (uint32_t i = 1; rectangular && i < count; ++i)
    {
        const Object& row = rows[i];
        rectangular = row.getType() == first.getType() && row.getCustomType() == first.getCustomType() &&
                      row.getDimensions() == dimensions &&
                      std::memcmp(row.getSizes(), first.getSizes(), dimensions * sizeof(int)) == 0;
    }
    if (rectangular)
    {
        int sizes[DeserializerImplementation::MAX_NESTING + 1];
        sizes[0] = static_cast<int>(count);
        std::memcpy(sizes + 1, first.getSizes(), dimensions * sizeof(int));
        const void** pointers = MemoryManagement::newArray<const void*>(count);
        for (uint32_t i = 0; i < count; ++i)
            pointers[i] = rows[i].getData();
        value.set(pointers, first.getType(), first.getCustomType(), dimensions + 1, sizes, true);
        MemoryManagement::deleteArray(pointers);
    }
    MemoryManagement::deleteArray(rows);
    return rectangular;
}

// Whether two dictionaries declare the same types at every level, so that one header serves
// both.
inline bool sameDeclaration(const DictionaryBase& a, const DictionaryBase& b)
{
    const unsigned char* keysA = a.getKeyTypes();
    const unsigned char* keysB = b.getKeyTypes();
    const unsigned char* valuesA = a.getValueTypes();
    const unsigned char* valuesB = b.getValueTypes();
    const unsigned int* dimensionsA = a.getValueDimensions();
    const unsigned int* dimensionsB = b.getValueDimensions();
    if (!keysA || !keysB || !valuesA || !valuesB || !dimensionsA || !dimensionsB)
        return false;
    const unsigned int levels = DictionaryBase::TypeInfo::countLevels(valuesA);
    if (levels != DictionaryBase::TypeInfo::countLevels(valuesB))
        return false;
    for (unsigned int i = 0; i < levels; ++i)
        if (keysA[i] != keysB[i] || valuesA[i] != valuesB[i] || dimensionsA[i] != dimensionsB[i])
            return false;
    return a.getValueCustomType() == b.getValueCustomType();
}

// Whether an entry holds what its dictionary declares at level 0, so that the reader, which
// decodes by the declaration, meets the same form.
inline bool entryFits(const Object& object, unsigned char declared, unsigned int dimensions)
{
    if (declared == TypeCode::OBJECT && dimensions == 0)
        return true;
    return object.getType() == declared && object.getDimensions() == dimensions;
}

// The readers' way of handing a decoded array to its value, which takes the elements over.
template <typename T> void setArray(Object& value, T* elements, unsigned char type, uint32_t count)
{
    value.set(elements, type, 0, static_cast<int>(count), false);
}

// Texts both wire forms log for what they cannot carry.
inline const wchar_t* const UNSUPPORTED_TYPE = L"failed due to unsupported data type.";
inline const wchar_t* const UNSUPPORTED_ELEMENT =
    L"failed due to the datatype not being supported by the protocol.";
inline const wchar_t* const UNSUPPORTED_DICTIONARY =
    L"failed due to a dictionary form not supported by the protocol.";

} // namespace Relay::Common::Helpers::SerializationElements
