/*
 * Turns typed arguments into requests on top of Beam::BeamPeer, which provides the connection and
 * the queue. Plain operations build and queue in one call, while create, join and random join also
 * have a const Implementation method that only fills a request passed in by reference, so a caller
 * can extend it before sending. As the class declares no data members, lobby, room, player number
 * and credentials have to arrive with each call. The room and event choices come from the records
 * in Options.h, the lobby queries from Records.h.
 */
#pragma once
// The operation layer of the relay client: each load-balancing operation becomes one operation
// request (a code and parameters by one-byte code) queued through the peer. It keeps no state and
// reads no answers; every operation returns whether its request was queued, false when it refused
// its arguments first.

#include "relay/loadbalancing/Options.h"
#include "relay/loadbalancing/Records.h"
#include "relay/loadbalancing/WebFlags.h"

#include "relay/peer/BeamPeer.h"

namespace Relay::LoadBalancing
{

// Most operations are virtual and carry default arguments. C++ takes defaults from the static type
// of the call, not from the override that runs, so a subclass should repeat the same defaults.
class Peer : public Beam::BeamPeer
{
public:
    // Both protocols are plain bytes, so swapped arguments still compile. ClientConstructOptions
    // uses 0 for the connection and 1 for the serialisation by default.
    Peer(Beam::BeamListener& listener, uint8_t connectionProtocol, uint8_t serializationProtocol);
    ~Peer() override;

    virtual bool opJoinLobby(const Common::JString& lobbyName = Common::JString(), uint8_t lobbyType = 0);
    virtual bool opLeaveLobby();
    // An empty room name lets the server choose one.
    virtual bool
    opCreateRoom(const Common::JString& roomName, const RoomOptions& options = RoomOptions(),
                 const Common::Hashtable& customLocalPlayerProperties = Common::Hashtable(),
                 const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    // createIfNotExists, rejoin and cacheSliceIndex stand side by side, and a bool converts
    // silently to int, so a shifted argument compiles. Name each one when changing a call.
    virtual bool
    opJoinRoom(const Common::JString& roomName, const RoomOptions& options = RoomOptions(),
               const Common::Hashtable& customLocalPlayerProperties = Common::Hashtable(),
               bool createIfNotExists = false, bool rejoin = false, int cacheSliceIndex = 0,
               const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    // Custom properties, player maximum and lobby occur twice here, inside options and as separate
    // arguments. They are independent: options.setMaxPlayers(4) leaves the maxPlayers argument at
    // 0.
    virtual bool opJoinRandomRoom(
        const Common::JString& roomName = Common::JString(), const RoomOptions& options = RoomOptions(),
        bool createIfNotExists = false, const Common::Hashtable& customRoomProperties = Common::Hashtable(),
        uint8_t maxPlayers = 0, uint8_t matchmakingMode = 0,
        const Common::JString& lobbyName = Common::JString(), uint8_t lobbyType = 0,
        const Common::JString& sqlLobbyFilter = Common::JString(),
        const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    // The create and join requests without sending them: the client adds the player's name first.
    bool opCreateRoomImplementation(Beam::OperationRequest& request, const Common::JString& roomName,
                                    const RoomOptions& options,
                                    const Common::Hashtable& customLocalPlayerProperties,
                                    const Common::JVector<Common::JString>& expectedUsers) const;
    // Nothing is queued here, so a true result doesn't mean the request is on its way; the caller
    // still has to send it. There are no defaults, so a new parameter must be passed on by every
    // caller.
    bool opJoinRoomImplementation(Beam::OperationRequest& request, const Common::JString& roomName,
                                  const RoomOptions& options,
                                  const Common::Hashtable& customLocalPlayerProperties,
                                  bool createIfNotExists, bool rejoin, int cacheSliceIndex,
                                  const Common::JVector<Common::JString>& expectedUsers) const;
    // Keeps the parameter order of opJoinRandomRoom after the request, including the two sets of
    // room values. Change both signatures together.
    bool opJoinRandomRoomImplementation(Beam::OperationRequest& request, const Common::JString& roomName,
                                        const RoomOptions& options, bool createIfNotExists,
                                        const Common::Hashtable& customRoomProperties, uint8_t maxPlayers,
                                        uint8_t matchmakingMode, const Common::JString& lobbyName,
                                        uint8_t lobbyType, const Common::JString& sqlLobbyFilter,
                                        const Common::JVector<Common::JString>& expectedUsers) const;
    // Two adjacent bools: opLeaveRoom(true) sets willComeBack and leaves the cookie flag off.
    virtual bool opLeaveRoom(bool willComeBack = false, bool sendAuthCookie = false);
    // With a secret only the secret goes, encrypted whenever payload encryption is set up.
    virtual bool opAuthenticate(const Common::JString& appID, const Common::JString& appVersion,
                                bool encrypted, const AuthenticationValues& authenticationValues,
                                bool lobbyStats = false,
                                const Common::JString& regionCode = Common::JString());
    // Takes the connection protocol and an encryption mode where opAuthenticate has its encrypted
    // flag, so the two calls are not interchangeable by position.
    virtual bool opAuthenticateOnce(const Common::JString& appID, const Common::JString& appVersion,
                                    uint8_t connectionProtocol, uint8_t encryptionMode,
                                    const AuthenticationValues& authenticationValues, bool lobbyStats = false,
                                    const Common::JString& regionCode = Common::JString());
    // The pointer carries no length, so numFriendsToFind must not exceed the names actually stored
    // there. Being a short, it can express at most 32767.
    virtual bool opFindFriends(const Common::JString* friendsToFind, short numFriendsToFind);
    virtual bool opLobbyStats(
        const Common::JVector<LobbyStatsRequest>& lobbiesToQuery = Common::JVector<LobbyStatsRequest>());
    // A null list is not sent; an empty one is sent empty.
    virtual bool opChangeGroups(const Common::JVector<uint8_t>* groupsToRemove,
                                const Common::JVector<uint8_t>* groupsToAdd);
    // Shares its name with the three-argument form below. A subclass that overrides just one of
    // them hides the other for calls through the subclass, unless it adds a using declaration.
    virtual bool opWebRpc(const Common::JString& uriPath);
    virtual bool opGetRoomList(const Common::JString& lobby, const Common::JString& sqlLobbyFilter);
    // The flag comes first and the application id second, unlike opAuthenticate, which starts with
    // the id.
    virtual bool opGetRegions(bool encrypted, const Common::JString& appID);
    // playerNumber is the value Player::getNumber() gives; a default-built Player has -1. webFlags
    // is a copy, so the caller's record stays as it was, and its default of 0 has no flag set.
    virtual bool opSetPropertiesOfPlayer(int playerNumber, const Common::Hashtable& properties,
                                         const Common::Hashtable& expectedProperties = Common::Hashtable(),
                                         WebFlags webFlags = WebFlags());
    // WebFlags has an explicit constructor, so a raw number must be wrapped, as in
    // WebFlags(WebFlags::HTTP_FORWARD).
    virtual bool opSetPropertiesOfRoom(const Common::Hashtable& properties,
                                       const Common::Hashtable& expectedProperties = Common::Hashtable(),
                                       WebFlags webFlags = WebFlags());
    // Channel, targets, groups, caching and encryption travel in options; reliable and the event
    // code don't. Default options mean channel 0, no target players and no encryption.
    virtual bool opRaiseEvent(bool reliable, const Common::Object& parameters, uint8_t eventCode,
                              const RaiseEventOptions& options = RaiseEventOptions());
    virtual bool opWebRpc(const Common::JString& uriPath, const Common::Object& parameters,
                          bool sendAuthCookie = false);

private:
    // Needs the type as well as the name, because an empty name with type 0 is what opJoinLobby
    // passes by default.
    bool lobbyNameMissing(const Common::JString& lobbyName, uint8_t lobbyType, const wchar_t* function) const;
    // Gets the built request instead of the AuthenticationValues, so the care their toString()
    // takes doesn't cover it: parameters, data and secret must be kept out of the log here as
    // well.
    void logAuthentication(const Beam::OperationRequest& request, const wchar_t* function) const;
};

} // namespace Relay::LoadBalancing
