#include "relay/loadbalancing/ConnectOptions.h"

#include "Text.h"

namespace Relay::LoadBalancing
{

using Common::JString;
namespace Text = Internal::Text;

JString ConnectOptions::M_NAMESERVER;

ConnectOptions::ConnectOptions(const AuthenticationValues& authenticationValues, const JString& username,
                               const JString& serverAddress, uint8_t serverType,
                               bool tryUseDatagramEncryption)
    : mAuthenticationValues(authenticationValues), mUsername(username), mServerAddress(serverAddress),
      mServerType(serverType), mTryUseDatagramEncryption(tryUseDatagramEncryption)
{
}

ConnectOptions& ConnectOptions::setAuthenticationValues(const AuthenticationValues& values)
{
    mAuthenticationValues = values;
    return *this;
}
ConnectOptions& ConnectOptions::setUsername(const JString& username)
{
    mUsername = username;
    return *this;
}
ConnectOptions& ConnectOptions::setServerAddress(const JString& serverAddress)
{
    mServerAddress = serverAddress;
    return *this;
}
ConnectOptions& ConnectOptions::setServerType(uint8_t serverType)
{
    mServerType = serverType;
    return *this;
}
ConnectOptions& ConnectOptions::setTryUseDatagramEncryption(bool tryUseDatagramEncryption)
{
    mTryUseDatagramEncryption = tryUseDatagramEncryption;
    return *this;
}

JString& ConnectOptions::toString(JString& text, bool withTypes) const
{
    Text::Pairs pairs(text);
    mAuthenticationValues.toString(pairs.label(L"authenticationValues"), withTypes);
    mUsername.toString(pairs.label(L"username"));
    mServerAddress.toString(pairs.label(L"serverAddress"));
    pairs.label(L"serverType") += Text::number(mServerType);
    pairs.label(L"tryUseDatagramEncryption") += Text::word(mTryUseDatagramEncryption);
    return pairs.close();
}

JString& FriendInfo::toString(JString& text, bool) const
{
    text += L"{";
    text += mUserID;
    text += L" ";
    if (!mIsOnline)
        text += L"off";
    else if (getIsInRoom())
        text += JString(L"on, in room ") + mRoom;
    else
        text += L"on, not in a room";
    return text += L"}";
}

} // namespace Relay::LoadBalancing
