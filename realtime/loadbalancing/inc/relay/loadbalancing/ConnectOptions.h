/*
 * Gathers the arguments of `Client::connect` in one object whose values can be given to the
 * constructor or through chained setters. The server address and server type describe the same
 * server and have to be changed together. `FriendInfo` plays no part in connecting: the client
 * hands such records out through `getFriendList`.
 */
#pragma once
// How the client connects: the authentication values, the player's name, the server to start at
// and its kind, and whether datagram encryption is tried. One friend-search answer as well.

#include "relay/loadbalancing/Options.h"

namespace Relay::LoadBalancing
{

namespace ServerType
{
enum : uint8_t
{
    NAME_SERVER = 0,
    // Starting here passes over the name server, and with it the region choice. A game server is
    // no option, as its address is only learned through room matching.
    MASTER_SERVER = 1
};
} // namespace ServerType

class ConnectOptions : public Common::ToString
{
public:
    // The default name-server address: a setting the application fills; none is built in.
    static Common::JString M_NAMESERVER;

    // The default address is read from `M_NAMESERVER` at each construction, so the application
    // must set it first; later changes do not reach existing objects.
    explicit ConnectOptions(const AuthenticationValues& authenticationValues = AuthenticationValues(),
                            const Common::JString& username = Common::JString(),
                            const Common::JString& serverAddress = M_NAMESERVER,
                            uint8_t serverType = ServerType::NAME_SERVER,
                            bool tryUseDatagramEncryption = false);

    const AuthenticationValues& getAuthenticationValues() const { return mAuthenticationValues; }
    // Like the other setters, returns a reference for chaining.
    ConnectOptions& setAuthenticationValues(const AuthenticationValues& values);
    const Common::JString& getUsername() const { return mUsername; }
    ConnectOptions& setUsername(const Common::JString& username);
    const Common::JString& getServerAddress() const { return mServerAddress; }
    ConnectOptions& setServerAddress(const Common::JString& serverAddress);
    uint8_t getServerType() const { return mServerType; }
    ConnectOptions& setServerType(uint8_t serverType);
    bool getTryUseDatagramEncryption() const { return mTryUseDatagramEncryption; }
    ConnectOptions& setTryUseDatagramEncryption(bool tryUseDatagramEncryption);

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    AuthenticationValues mAuthenticationValues;
    Common::JString mUsername;
    Common::JString mServerAddress;
    uint8_t mServerType;
    bool mTryUseDatagramEncryption;
};

// One searched user's answer, fixed at construction apart from assignment.
class FriendInfo : public Common::ToString
{
public:
    FriendInfo(const Common::JString& userID = Common::JString(), bool isOnline = false,
               const Common::JString& room = Common::JString())
        : mUserID(userID), mIsOnline(isOnline), mRoom(room)
    {
    }
    Common::JString getUserID() const { return mUserID; }
    bool getIsOnline() const { return mIsOnline; }
    Common::JString getRoom() const { return mRoom; }
    // Derived from the room name alone: "arena" gives true, an empty name false. False therefore
    // does not mean offline; ask `getIsOnline` for that.
    bool getIsInRoom() const { return mRoom.length() > 0; }

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    Common::JString mUserID;
    bool mIsOnline;
    Common::JString mRoom;
};

} // namespace Relay::LoadBalancing
