#include "relay/common/ToString.h"

#include "relay/common/JString.h"
#include "relay/common/TypeName.h"

#include <typeinfo>

namespace Relay::Common
{

const wchar_t* const ToString::RL_STR_CHAR = L"char";
const wchar_t* const ToString::RL_STR_SCHAR = L"schar";
const wchar_t* const ToString::RL_STR_UCHAR = L"uchar";
const wchar_t* const ToString::RL_STR_SHORT = L"short";
const wchar_t* const ToString::RL_STR_USHORT = L"ushort";
const wchar_t* const ToString::RL_STR_INT = L"int";
const wchar_t* const ToString::RL_STR_UINT = L"uint";
const wchar_t* const ToString::RL_STR_LONG = L"long";
const wchar_t* const ToString::RL_STR_ULONG = L"ulong";
const wchar_t* const ToString::RL_STR_LONGLONG = L"longlong";
const wchar_t* const ToString::RL_STR_ULONGLONG = L"ulonglong";
const wchar_t* const ToString::RL_STR_FLOAT = L"float";
const wchar_t* const ToString::RL_STR_DOUBLE = L"double";
const wchar_t* const ToString::RL_STR_LONGDOUBLE = L"longdouble";
const wchar_t* const ToString::RL_STR_BOOL = L"bool";

JString ToString::typeToString() const
{
    return JString(L"(") + Helpers::TypeName::cut(typeid(*this).name()) + L")";
}

JString ToString::toString(bool withTypes) const
{
    JString text;
    return toString(text, withTypes);
}

JString& ToStringDefaultImplementation::toString(JString& text, bool) const
{
    return text += JString(L"{") + Helpers::TypeName::cut(typeid(*this).name()) + L"}";
}

} // namespace Relay::Common
