/*
 * Turns application calls into requests on one peer and the peer's callbacks into `Listener`
 * calls, with `mState` recording how far the connection has come. The bool of an operation tells
 * only whether the request was handed on; its result arrives later, through `onOperationResponse`
 * and the private handlers, while `service` runs. Entering a room spans two servers, so the join
 * type, player number, rejoin flag and expected room are kept as members until the game server
 * answers. The plain getters read the last stored values and ask no server.
 */
#pragma once
// The application's way into the realtime service: one client drives its operation peer from the
// name server (regions, authentication) over the chosen region's master server (lobbies, room
// matching) to a game server (the room itself) and back, and tells its listener what happened.
// Everything runs on the thread that calls `service`.

#include "relay/loadbalancing/ClientStates.h"
#include "relay/loadbalancing/ConnectOptions.h"
#include "relay/loadbalancing/Listener.h"
#include "relay/loadbalancing/Mutable.h"
#include "relay/loadbalancing/Options.h"
#include "relay/loadbalancing/Peer.h"
#include "relay/loadbalancing/RegionPings.h"

#include <chrono>
#include <memory>

namespace Relay::LoadBalancing
{
namespace Internal
{
// A forward declaration is enough for the `unique_ptr` member, but the constructor and destructor
// need the complete type and so must be defined out of line.
class PuncherClient;
}

// Plays two roles towards its own parts: listener of the peer it owns, and sender for the joined
// room and local player, which hold a pointer back to it. That pointer ties both records to this
// object's address and lifetime.
class Client : public Beam::BeamListener, public Internal::MutableRecordsClient
{
public:
    // The listener is kept as a reference, so it must outlive the client.
    Client(Listener& listener, const Common::JString& appID, const Common::JString& appVersion,
           const ClientConstructOptions& options = ClientConstructOptions());
    ~Client() override;
    // A copy would share the raw room and player pointers, and those records would still point to
    // the first client. Deleting the copy also rules out moving, since no move operation is
    // declared.
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Success or failure of the whole flow is reported by `Listener::onConnected`, where error
    // code 0 means connected; the return value cannot tell it.
    virtual bool connect(const ConnectOptions& options = ConnectOptions());
    virtual void disconnect();
    // Must be called regularly for as long as the client is in use, because the listener's
    // callbacks are raised from inside it and the connection makes no progress without it.
    virtual void service(bool dispatchIncomingCommands = true);
    virtual void serviceBasic();
    virtual bool opCustom(const Beam::OperationRequest& request, bool sendReliable, uint8_t channelID = 0,
                          bool encrypt = false);
    // The application's answer to `onRegionListReceived`; the connection flow stands still until
    // it comes.
    virtual bool selectRegion(const Common::JString& selectedRegion);
    virtual void pingBestRegion(unsigned int pingsPerRegion);
    virtual bool reconnectAndRejoin();
    // Continues a login that stopped at `onCustomAuthenticationIntermediateStep`, for which the
    // state `WaitingForCustomAuthenticationNextStepCall` exists.
    virtual bool opCustomAuthenticationSendNextStepData(const AuthenticationValues& authenticationValues);

    virtual bool opJoinLobby(const Common::JString& lobbyName = Common::JString(), uint8_t lobbyType = 0);
    virtual bool opLeaveLobby();
    virtual bool
    opCreateRoom(const Common::JString& roomName, const RoomOptions& options = RoomOptions(),
                 const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    virtual bool opJoinOrCreateRoom(
        const Common::JString& roomName, const RoomOptions& options = RoomOptions(), int playerNumber = 0,
        const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    virtual bool
    opJoinRoom(const Common::JString& roomName, bool rejoin = false, int playerNumber = 0,
               const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    virtual bool opJoinRandomOrCreateRoom(
        const Common::JString& roomName = Common::JString(), const RoomOptions& options = RoomOptions(),
        const Common::Hashtable& customRoomProperties = Common::Hashtable(), uint8_t maxPlayers = 0,
        uint8_t matchmakingMode = 0, const Common::JString& lobbyName = Common::JString(),
        uint8_t lobbyType = 0, const Common::JString& sqlLobbyFilter = Common::JString(),
        const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    virtual bool opJoinRandomRoom(
        const Common::Hashtable& customRoomProperties = Common::Hashtable(), uint8_t maxPlayers = 0,
        uint8_t matchmakingMode = 0, const Common::JString& lobbyName = Common::JString(),
        uint8_t lobbyType = 0, const Common::JString& sqlLobbyFilter = Common::JString(),
        const Common::JVector<Common::JString>& expectedUsers = Common::JVector<Common::JString>());
    // Leaving is finished only once the client is back on a master server, which `onRoomLeft`
    // reports. With `willComeBack` the player is meant to stay listed as inactive, the case
    // `onPlayerLeft` marks with its second argument.
    virtual bool opLeaveRoom(bool willComeBack = false, bool sendAuthCookie = false);
    virtual bool opRaiseEvent(bool reliable, const Common::Object& parameters, uint8_t eventCode,
                              const RaiseEventOptions& options = RaiseEventOptions());
    // The array must hold at least `numFriendsToFind` names; a bare pointer gives no way to check
    // the count.
    virtual bool opFindFriends(const Common::JString* friendsToFind, short numFriendsToFind);
    virtual bool opLobbyStats(
        const Common::JVector<LobbyStatsRequest>& lobbiesToQuery = Common::JVector<LobbyStatsRequest>());
    virtual bool opGetRoomList(const Common::JString& lobby, const Common::JString& sqlLobbyFilter);
    virtual bool opChangeGroups(const Common::JVector<uint8_t>* groupsToRemove,
                                const Common::JVector<uint8_t>* groupsToAdd);
    virtual bool opWebRpc(const Common::JString& uriPath);
    // Direct messages to players of a room with a direct mode, over their punched connections
    // (or, with the options' fallback, through the room); the number of players it went to.
    virtual int sendDirect(const Common::JVector<uint8_t>& data,
                           const SendDirectOptions& options = SendDirectOptions());
    virtual bool startPunch(int playerNumber);
    virtual bool initPuncher();
    // Sends the change with the local player's number as the expected master client.
    bool setMasterClient(const Player& player);
    // The way the local player's setters reach the server. The interface declares no default
    // arguments, so a call through `MutableRecordsClient` has to pass all four.
    bool opSetPropertiesOfPlayer(int playerNumber, const Common::Hashtable& properties,
                                 const Common::Hashtable& expectedProperties = Common::Hashtable(),
                                 WebFlags webFlags = WebFlags()) override;
    bool opSetPropertiesOfRoom(const Common::Hashtable& properties,
                               const Common::Hashtable& expectedProperties = Common::Hashtable(),
                               WebFlags webFlags = WebFlags()) override;

    int getState() const { return mState; }
    int getDisconnectedCause() const { return mDisconnectedCause; }
    int getCountPlayersIngame() const { return mCountPlayersIngame; }
    int getCountGamesRunning() const { return mCountGamesRunning; }
    const Common::JVector<FriendInfo>& getFriendList() const { return mFriendList; }
    // Milliseconds since the last friend list; 0 while a search runs or before the first.
    int getFriendListAge() const;
    // The `Room` objects belong to the client, which frees them when the list changes. Do not keep
    // a pointer from here across a call of `service`.
    const Common::JVector<Room*>& getRoomList() const { return mRoomList; }
    const Common::JVector<Common::JString>& getRoomNameList() const { return mRoomNameList; }
    // The two counters cover separate groups and are added: 30 players on master servers and 120
    // in games give 150.
    int getCountPlayersOnline() const { return mCountPlayersOnMaster + mCountPlayersIngame; }
    const Common::JString& getUserID() const { return mAuthenticationValues.getUserID(); }
    const Common::JString& getMasterserverAddress() const { return mMasterserverAddress; }
    const Common::JString& getRegionWithBestPing() const { return mRegionWithBestPing; }
    bool getAutoJoinLobby() const { return mAutoJoinLobby; }
    void setAutoJoinLobby(bool autoJoinLobby) { mAutoJoinLobby = autoJoinLobby; }
    // Also true in a lobby: state 9 (`JoinedLobby`) gives true here but false from
    // `getIsInGameRoom`. Use the latter before relying on room data.
    bool getIsInRoom() const { return PeerStates::getIsInRoom(mState); }
    bool getIsInGameRoom() const { return PeerStates::getIsInGameRoom(mState); }
    bool getIsInLobby() const { return PeerStates::getIsInLobby(mState); }
    // Tests a range of state numbers, 11 to 18, so it is already true while connecting and still
    // true while disconnecting. A new state must be numbered with this range in mind.
    bool getIsOnGameServer() const { return PeerStates::getIsOnGameServer(mState); }
    // Both are made on first use; a room operation replaces the room with the one it expects.
    MutablePlayer& getLocalPlayer();
    // Call this again after a room operation instead of storing the reference, which would then
    // name the replaced room.
    MutableRoom& getCurrentlyJoinedRoom();
    // `mpPeer` is used without a null test here and in the timeout accessors, so it has to exist
    // for the client's whole life.
    bool getIsEncryptionAvailable() const { return mpPeer->getIsPayloadEncryptionAvailable(); }
    int getDisconnectTimeout() const { return mpPeer->getDisconnectTimeout(); }
    void setDisconnectTimeout(int milliseconds) { mpPeer->setDisconnectTimeout(milliseconds); }
    int getDebugOutputLevel() const { return mLogger.getDebugOutputLevel(); }
    // The peer takes the level only when the client's log accepted it.
    bool setDebugOutputLevel(int debugLevel);

    // The peer's callbacks; the client is its own peer's listener.
    void debugReturn(int debugLevel, const Common::JString& text) override;
    void onOperationResponse(const Beam::OperationResponse& response) override;
    void onStatusChanged(int statusCode) override;
    void onEvent(const Beam::EventData& eventData) override;
    void onPingResponse(const Common::JString& address, unsigned int roundTripTime) override;
    // Called by the room, not the peer. The new number comes first: a change from player 3 to
    // player 5 arrives as (5, 3).
    void onMasterClientChanged(int id, int oldID) override;

protected:
    // One process-wide factory each; a derived client can supply its own room and player classes.
    virtual Internal::MutablePlayerFactory* getMutablePlayerFactory() const;
    virtual Internal::MutableRoomFactory* getMutableRoomFactory() const;

private:
    void replaceLocalPlayer(int number);
    bool authenticate();
    void finishOverdueRegionSearch();
    void chooseBestRegion(int regionIndex);
    bool callPeerConnect(const Common::JString& address);
    uint16_t defaultPort(uint8_t serverType) const;
    void onArrival(int status);
    void afterKeyExchange();
    void onArrivalAndAuthentication();
    void onConnectToMasterFinished(bool comingFromGameserver);
    void handleConnectionFlowError(int oldState, int errorCode, const Common::JString& errorString);
    void handleAuthenticationResponse(const Beam::OperationResponse& response);
    void handleRegionsResponse(const Beam::OperationResponse& response);
    void handleRoomResponse(const Beam::OperationResponse& response);
    // The join type picks the callback: 255 leads to `onRoomCreated`, 251 to `onRandomRoomJoined`.
    void reportJoinResult(uint8_t joinType, int playerNumber, const Common::Hashtable& roomProperties,
                          const Common::Hashtable& playerProperties, int errorCode,
                          const Common::JString& errorString);
    bool sendRoomEntry(Beam::OperationRequest request);
    // Shared by joining, rejoining and join-or-create. `opJoinOrCreateRoom` takes no rejoin flag
    // and `opJoinRoom` no room options, so neither can ask for both modes at once.
    bool sendJoin(const wchar_t* function, const Common::JString& roomName, const RoomOptions& options,
                  bool createIfNotExists, bool rejoin, int playerNumber,
                  const Common::JVector<Common::JString>& expectedUsers);
    // Sets up the room before the server has confirmed it, so the existence of a current room does
    // not prove that it was joined.
    void expectRoom(const Common::JString& name, const Common::Hashtable& properties,
                    const RoomOptions& options, const Common::JVector<Common::JString>& expectedUsers);
    // Returned by value, so the options outlive the room they were read from.
    RoomOptions optionsOfCurrentRoom() const;
    void readoutProperties(Common::Hashtable& roomProperties, Common::Hashtable& playerProperties);
    bool refused(bool condition, const wchar_t* function, const wchar_t* message) const;
    void takeSecret(const Beam::OperationResponse& response);
    void handleListResponse(const Beam::OperationResponse& response);
    void updateRoomList(const Common::Hashtable& rooms, bool replace);
    void clearRoomList();
    // The punches a join starts in a room of a direct mode.
    void punchOnJoin(int number, const Common::JVector<int>& present);

    Listener& mListener;
    std::unique_ptr<Peer> mpPeer;
    Common::Logger mLogger;
    Common::JString mGameserverAddress;
    Common::JString mAppVersion;
    Common::JString mRoomName;
    Common::JString mAppID;
    Common::JString mAppIDWithoutDashes;
    int mCountPlayersIngame = 0;
    int mCountGamesRunning = 0;
    int mCountPlayersOnMaster = 0;
    // 0 is none of the `JoinType` values (251 to 255) and so stands for no room operation.
    uint8_t mCachedJoinType = 0;
    // Remembers who asked for the lobby, since the same response either answers the application or
    // ends the connection flow.
    uint8_t mLobbyJoinOrigin = LobbyJoinOrigin::APPLICATION;
    bool mCachedRejoin = false;
    int mCachedPlayerNumber = 0;
    MutableRoom* mpCurrentlyJoinedRoom = nullptr;
    // Keeps the factory that made the room so that the same one can free it. In `~Client` a
    // virtual call no longer reaches a derived class's `getMutableRoomFactory`.
    Internal::MutableRoomFactory* mpMutableRoomFactory = nullptr;
    int mCachedErrorCode = 0;
    Common::JString mCachedErrorString;
    bool mAutoJoinLobby = true;
    // Owned here although the room lists it too, so it must not be freed while a room still uses
    // that entry.
    MutablePlayer* mpLocalPlayer = nullptr;
    Internal::MutablePlayerFactory* mpMutablePlayerFactory = nullptr;
    int mState = PeerStates::Uninitialized;
    AuthenticationValues mAuthenticationValues;
    // Has no initialiser here, like `mRegionSelectionMode`, `mConnectionProtocol` and
    // `mUseAlternativePorts`; the constructor must set all four.
    bool mAutoLobbyStats;
    int mDisconnectedCause = DisconnectCause::NONE;
    // Parallel to `mAvailableRegionServers`: one index names a region and its server, so both
    // lists must change together.
    Common::JVector<Common::JString> mAvailableRegions;
    Common::JVector<Common::JString> mAvailableRegionServers;
    Common::JString mSelectedRegion;
    uint8_t mRegionSelectionMode;
    Common::JString mMasterserverAddress;
    uint8_t mConnectionProtocol;
    Internal::RegionPings mRegionPings;
    // Limits the wait for ping answers: a search begun at 100 s is overdue after 105 s. The steady
    // clock keeps this independent of changes to the system time.
    static constexpr std::chrono::seconds REGION_SEARCH_TIME{5};
    std::chrono::steady_clock::time_point mRegionSearchStart;
    Common::JString mRegionWithBestPing;
    bool mUseAuthOnce = false;
    bool mUseDatagramEncryption = false;
    bool mKeyExchangeDone = false;
    bool mIsFetchingFriendList = false;
    Common::JVector<FriendInfo> mFriendList;
    Common::JVector<Common::JString> mFriendsToFind;
    int mFriendListTimestamp = 0;
    Common::JVector<LobbyStatsRequest> mLobbyStatsRequest;
    Common::JVector<Room*> mRoomList;
    Common::JVector<Common::JString> mRoomNameList;
    Common::JString mCluster;
    bool mUseAlternativePorts;
    // Declared last and therefore destroyed first, while the peer and logger still exist.
    std::unique_ptr<Internal::PuncherClient> mpPuncherClient;
};

} // namespace Relay::LoadBalancing
