#pragma once
// The pieces of the records' text forms: numbers in decimal, bools as words, and "label=value"
// pairs separated by ", ".

#include "relay/common/JString.h"

namespace Relay::LoadBalancing::Internal::Text
{

inline const wchar_t* word(bool value)
{
    return value ? L"true" : L"false";
}

inline Common::JString number(long long value)
{
    Common::JString text;
    text = value;
    return text;
}

// Appends ", " before every label but the first of a record.
class Pairs
{
public:
    explicit Pairs(Common::JString& text) : mText(text) { mText += L"{"; }
    Common::JString& label(const wchar_t* name)
    {
        if (!mFirst)
            mText += L", ";
        mFirst = false;
        mText += name;
        return mText += L"=";
    }
    Common::JString& close() { return mText += L"}"; }

private:
    Common::JString& mText;
    bool mFirst = true;
};

} // namespace Relay::LoadBalancing::Internal::Text
