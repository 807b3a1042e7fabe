#include "relay/loadbalancing/WebFlags.h"

#include "Text.h"

#include "relay/common/JString.h"

namespace Relay::LoadBalancing
{

using Common::JString;
namespace Text = Internal::Text;

WebFlags& WebFlags::setFlags(uint8_t flags)
{
    mFlags = flags;
    return *this;
}

WebFlags& WebFlags::setBit(uint8_t bit, bool on)
{
    mFlags = static_cast<uint8_t>(on ? mFlags | bit : mFlags & ~bit);
    return *this;
}

JString& WebFlags::toString(JString& text, bool) const
{
    text += Text::number(mFlags);
    text += L" {httpForward: ";
    text += Text::word(getHttpForward());
    text += L", SendAuthCookie: ";
    text += Text::word(getSendAuthCookie());
    text += L", sendSync: ";
    text += Text::word(getSendSync());
    text += L", sendState: ";
    text += Text::word(getSendState());
    return text += L"}";
}

} // namespace Relay::LoadBalancing
