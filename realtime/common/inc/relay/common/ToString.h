#pragma once
// The printable root of the relay client's classes.

namespace Relay::Common
{

class JString;

class ToString
{
public:
    virtual ~ToString() = default;
    // "(" + the short class name + ")", for example (Hashtable).
    virtual JString typeToString() const;
    // Appends the object's text to `text`, with the type texts when `withTypes` is set.
    virtual JString& toString(JString& text, bool withTypes = false) const = 0;
    JString toString(bool withTypes = false) const;

    static const wchar_t* const RL_STR_CHAR;
    static const wchar_t* const RL_STR_SCHAR;
    static const wchar_t* const RL_STR_UCHAR;
    static const wchar_t* const RL_STR_SHORT;
    static const wchar_t* const RL_STR_USHORT;
    static const wchar_t* const RL_STR_INT;
    static const wchar_t* const RL_STR_UINT;
    static const wchar_t* const RL_STR_LONG;
    static const wchar_t* const RL_STR_ULONG;
    static const wchar_t* const RL_STR_LONGLONG;
    static const wchar_t* const RL_STR_ULONGLONG;
    static const wchar_t* const RL_STR_FLOAT;
    static const wchar_t* const RL_STR_DOUBLE;
    static const wchar_t* const RL_STR_LONGDOUBLE;
    static const wchar_t* const RL_STR_BOOL;
};

// For classes that need only a default text: "{" + the short class name + "}".
class ToStringDefaultImplementation : public ToString
{
public:
    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;
};

} // namespace Relay::Common
