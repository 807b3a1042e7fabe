/*
 * Maps a C++ type at compile time to the type code, dimension count and dictionary flag that
 * describe it at run time. Scalars inherit the three constants from one helper, arrays take their
 * code from the element type, and dictionaries also expose their key and value types so that these
 * can be looked up in turn.
 */
#pragma once
// The type code and dimension count of the C++ types that typed objects and dictionaries hold.

#include "relay/common/Object.h"

namespace Relay::Common
{

class JString;
class Hashtable;
template <typename K, typename V> class Dictionary;

namespace Helpers
{

// Declared but not defined, so a type without a specialisation, such as long or char, fails to
// compile instead of getting a wrong code.
template <typename T> struct TypeCodeOf;
template <unsigned char C> struct ScalarTypeCode
{
    static constexpr unsigned char code = C;
    static constexpr unsigned int dimensions = 0;
    static constexpr bool isDictionary = false;
};
template <> struct TypeCodeOf<unsigned char> : ScalarTypeCode<TypeCode::BYTE>
{
};
template <> struct TypeCodeOf<short> : ScalarTypeCode<TypeCode::SHORT>
{
};
template <> struct TypeCodeOf<int> : ScalarTypeCode<TypeCode::INTEGER>
{
};
template <> struct TypeCodeOf<long long> : ScalarTypeCode<TypeCode::LONG>
{
};
template <> struct TypeCodeOf<float> : ScalarTypeCode<TypeCode::FLOAT>
{
};
template <> struct TypeCodeOf<double> : ScalarTypeCode<TypeCode::DOUBLE>
{
};
template <> struct TypeCodeOf<bool> : ScalarTypeCode<TypeCode::BOOLEAN>
{
};
template <> struct TypeCodeOf<JString> : ScalarTypeCode<TypeCode::STRING>
{
};
template <> struct TypeCodeOf<Hashtable> : ScalarTypeCode<TypeCode::HASHTABLE>
{
};
template <> struct TypeCodeOf<Object> : ScalarTypeCode<TypeCode::OBJECT>
{
};
template <typename K, typename V> struct TypeCodeOf<Dictionary<K, V>> : ScalarTypeCode<TypeCode::DICTIONARY>
{
    static constexpr bool isDictionary = true;
    using Key = K;
    using Value = V;
};
// An array of T: T's code with one dimension.
template <typename T> struct TypeCodeOf<T*>
{
    // For int* this is the INTEGER code of int; only the dimension count tells the two apart.
    static constexpr unsigned char code = TypeCodeOf<T>::code;
    static constexpr unsigned int dimensions = 1;
    static constexpr bool isDictionary = false;
};
// Without this, const int* would match T* with const int as T, which has no specialisation.
template <typename T> struct TypeCodeOf<const T*> : TypeCodeOf<T*>
{
};

} // namespace Helpers
} // namespace Relay::Common
