// The joined room and the local player, the lobby and room operations and their responses.

#include "relay/loadbalancing/Client.h"

#include "ClientPrivate.h"
#include "PuncherClient.h"

#include "relay/loadbalancing/ServerAddress.h"
#include "relay/loadbalancing/Utils.h"

namespace Relay::LoadBalancing
{

using namespace Internal::ClientParts;

MutableRoom& Client::getCurrentlyJoinedRoom()
{
    if (!mpCurrentlyJoinedRoom)
    {
        mpMutableRoomFactory = getMutableRoomFactory();
        mpCurrentlyJoinedRoom =
            mpMutableRoomFactory->create(JString(), Hashtable(), *this, JVector<JString>(), 0, 0, false,
                                         nullptr, false, JVector<JString>());
    }
    return *mpCurrentlyJoinedRoom;
}

MutablePlayer& Client::getLocalPlayer()
{
    if (!mpLocalPlayer)
    {
        Hashtable properties;
        properties.put(static_cast<uint8_t>(Properties::Player::USER_ID), mAuthenticationValues.getUserID());
        mpMutablePlayerFactory = getMutablePlayerFactory();
        mpLocalPlayer = mpMutablePlayerFactory->create(-1, properties, mpCurrentlyJoinedRoom, *this);
    }
    return *mpLocalPlayer;
}

// The local player made again with a new number, keeping its name, its custom properties and the
// user id.
void Client::replaceLocalPlayer(int number)
{
    const MutablePlayer& old = getLocalPlayer();
    Hashtable properties = old.getCustomProperties();
    properties.put(static_cast<uint8_t>(Properties::Player::PLAYERNAME), old.getName());
    properties.put(static_cast<uint8_t>(Properties::Player::USER_ID), mAuthenticationValues.getUserID());
    Internal::MutablePlayerFactory* factory = getMutablePlayerFactory();
    MutablePlayer* fresh = factory->create(number, properties, mpCurrentlyJoinedRoom, *this);
    mpMutablePlayerFactory->destroy(mpLocalPlayer);
    mpLocalPlayer = fresh;
    mpMutablePlayerFactory = factory;
}

RoomOptions Client::optionsOfCurrentRoom() const
{
    const MutableRoom& room = *mpCurrentlyJoinedRoom;
    return RoomOptions(room.getIsVisible(), room.getIsOpen(), room.getMaxPlayers(),
                       room.getCustomProperties(), room.getPropsListedInLobby(), JString(), 0,
                       room.getPlayerTtl(), room.getEmptyRoomTtl(), room.getSuppressRoomEvents(),
                       room.getPlugins(), room.getPublishUserID(), room.getDirectMode());
}

void Client::reportJoinResult(uint8_t joinType, int playerNumber, const Hashtable& roomProperties,
                              const Hashtable& playerProperties, int errorCode, const JString& errorString)
{
    switch (joinType)
    {
    case JoinType::CREATE_ROOM:
        mListener.onRoomCreated(playerNumber, roomProperties, playerProperties, errorCode, errorString);
        break;
    case JoinType::JOIN_OR_CREATE_ROOM:
        mListener.onRoomJoinedOrCreated(playerNumber, roomProperties, playerProperties, errorCode,
                                        errorString);
        break;
    case JoinType::JOIN_RANDOM_OR_CREATE_ROOM:
        mListener.onRandomRoomJoinedOrCreated(playerNumber, roomProperties, playerProperties, errorCode,
                                              errorString);
        break;
    case JoinType::JOIN_ROOM:
        mListener.onRoomJoined(playerNumber, roomProperties, playerProperties, errorCode, errorString);
        break;
    case JoinType::JOIN_RANDOM_ROOM:
        mListener.onRandomRoomJoined(playerNumber, roomProperties, playerProperties, errorCode, errorString);
        break;
    default:
        break;
    }
}

void Client::readoutProperties(Hashtable& roomProperties, Hashtable& playerProperties)
{
    MutableRoom& room = getCurrentlyJoinedRoom();
    if (roomProperties.getSize())
    {
        Internal::RoomPropertiesCacher::cache(room, roomProperties);
        roomProperties = Internal::Utils::stripKeysWithNullValues(
            Internal::Utils::stripToCustomProperties(roomProperties));
    }
    if (!playerProperties.getSize())
        return;
    const JVector<Object>& keys = playerProperties.getKeys();
    Hashtable shown;
    for (unsigned int i = 0; i < keys.getSize(); ++i)
    {
        const int number = ValueObject<int>(&keys[i]).getDataCopy();
        const Hashtable properties = ValueObject<Hashtable>(playerProperties.getValue(keys[i])).getDataCopy();
        Internal::PlayerPropertiesUpdateInformant::onUpdate(room, number, properties);
        shown.put(keys[i], reduced(properties));
    }
    playerProperties = shown;
}

void Client::handleRoomResponse(const OperationResponse& response)
{
    const uint8_t code = response.getOperationCode();
    const int returnCode = response.getReturnCode();
    if (!PeerStates::getIsOnGameServer(mState))
    {
        if (returnCode)
        {
            static const struct
            {
                uint8_t joinType;
                const wchar_t* name;
            } names[] = {{JoinType::JOIN_RANDOM_ROOM, L"opJoinRandomRoom"},
                         {JoinType::JOIN_RANDOM_OR_CREATE_ROOM, L"opJoinRandomOrCreateRoom"},
                         {JoinType::JOIN_ROOM, L"opJoinRoom"},
                         {JoinType::JOIN_OR_CREATE_ROOM, L"opJoinOrCreateRoom"},
                         {JoinType::CREATE_ROOM, L"opCreateRoom"}};
            const uint8_t joinType =
                code == OperationCode::CREATE_ROOM ? JoinType::CREATE_ROOM : mCachedJoinType;
            const wchar_t* name = L"opCreateRoom";
            for (const auto& entry : names)
                if (entry.joinType == joinType)
                    name = entry.name;
            RELAY_COMMON_LOG(
                mLogger, Level::ERRORS, SOURCE, L"onOperationResponse", __LINE__,
                L"%ls failed with errorcode %d: %ls. Client is therefore staying on masterserver!", name,
                returnCode, response.getDebugMessage().cstr());
            reportJoinResult(joinType, 0, Hashtable(), Hashtable(), returnCode, response.getDebugMessage());
            return;
        }
        if (code != OperationCode::JOIN_ROOM)
        {
            const JString name = stringParameter(response, Code::ROOM_NAME);
            if (name.length())
                mRoomName = name;
        }
        mGameserverAddress = stringParameter(response, ADDRESS);
        if (mUseAlternativePorts)
            mGameserverAddress = Internal::ServerAddress::toAlternativeGamePort(mGameserverAddress);
        mState = PeerStates::DisconnectingFromMasterserver;
        mpPeer->disconnect();
        return;
    }
    if (returnCode)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, L"onOperationResponse", __LINE__,
                         L"%ls failed with errorcode %d: %ls. Client is therefore returning to masterserver!",
                         code == OperationCode::CREATE_ROOM ? L"opCreateRoom" : L"opJoinRoom", returnCode,
                         response.getDebugMessage().cstr());
        handleConnectionFlowError(mState, returnCode, response.getDebugMessage());
        return;
    }
    mState = PeerStates::Joined;
    MutableRoom& room = getCurrentlyJoinedRoom();
    const int localNumber = intParameter(response, LOCAL_PLAYER_NUMBER);
    replaceLocalPlayer(localNumber);
    Internal::PlayerMovementInformant::onEnterLocal(room, *mpLocalPlayer);
    const JVector<int> numbers = listParameter<int>(response, Code::ACTOR_LIST);
    for (unsigned int i = 0; i < numbers.getSize(); ++i)
        if (numbers[i] != localNumber)
            Internal::PlayerMovementInformant::onEnterRemote(room, numbers[i], Hashtable());
    Hashtable roomProperties = tableParameter(response, Code::ROOM_PROPERTIES);
    Hashtable playerProperties = tableParameter(response, Code::PLAYER_PROPERTIES);
    readoutProperties(roomProperties, playerProperties);
    if (room.getDirectMode())
        mpPuncherClient->initPuncher();
    reportJoinResult(mCachedJoinType, localNumber, roomProperties, playerProperties, 0, JString());
}

bool Client::refused(bool condition, const wchar_t* function, const wchar_t* message) const
{
    if (condition && message)
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOURCE, function, __LINE__, L"%ls", message);
    return condition;
}

bool Client::opJoinLobby(const JString& lobbyName, uint8_t lobbyType)
{
    if (refused(getIsInRoom(), L"opJoinLobby", L"already in a room"))
        return false;
    mLobbyJoinOrigin = LobbyJoinOrigin::APPLICATION;
    return mpPeer->opJoinLobby(lobbyName, lobbyType);
}

bool Client::opLeaveLobby()
{
    if (refused(!getIsInLobby(), L"opLeaveLobby", L"lobby isn't currently joined"))
        return false;
    return opCustom(OperationRequest(OperationCode::LEAVE_LOBBY), true);
}

bool Client::sendRoomEntry(OperationRequest request)
{
    const JString& name = getLocalPlayer().getName();
    if (name.length())
    {
        Object* value =
            request.getParameters().getHashtable().getValue(static_cast<uint8_t>(Code::PLAYER_PROPERTIES));
        Hashtable properties = value ? ValueObject<Hashtable>(value).getDataCopy() : Hashtable();
        properties.put(static_cast<uint8_t>(Properties::Player::PLAYERNAME), name);
        request.getParameters().getHashtable().put(static_cast<uint8_t>(Code::PLAYER_PROPERTIES), properties);
    }
    return opCustom(request, true);
}

void Client::expectRoom(const JString& name, const Hashtable& properties, const RoomOptions& options,
                        const JVector<JString>& expectedUsers)
{
    Internal::MutableRoomFactory* factory = getMutableRoomFactory();
    MutableRoom* room =
        factory->create(name, properties, *this, options.getPropsListedInLobby(), options.getPlayerTtl(),
                        options.getEmptyRoomTtl(), options.getSuppressRoomEvents(), options.getPlugins(),
                        options.getPublishUserID(), expectedUsers);
    MutableRoom* old = mpCurrentlyJoinedRoom;
    Internal::MutableRoomFactory* oldFactory = mpMutableRoomFactory;
    mpCurrentlyJoinedRoom = room;
    mpMutableRoomFactory = factory;
    if (old)
        oldFactory->destroy(old);
}

namespace
{
// What a room built by a create is expected to hold before the server says more.
Hashtable expectedProperties(const RoomOptions& options)
{
    namespace Key = Properties::Room;
    Hashtable properties = Internal::Utils::stripToCustomProperties(options.getCustomRoomProperties());
    properties.put(static_cast<uint8_t>(Key::IS_OPEN), options.getIsOpen());
    properties.put(static_cast<uint8_t>(Key::IS_VISIBLE), options.getIsVisible());
    properties.put(static_cast<uint8_t>(Key::MAX_PLAYERS), options.getMaxPlayers());
    if (options.getDirectMode())
        properties.put(static_cast<uint8_t>(Key::DIRECT_MODE), options.getDirectMode());
    return properties;
}

// On the master server only the room's shape goes: its custom and listed properties follow on the
// game server.
RoomOptions optionsForServer(const RoomOptions& options, bool onGameServer)
{
    RoomOptions sent(options);
    if (!onGameServer)
        sent.setCustomRoomProperties(Hashtable()).setPropsListedInLobby(JVector<JString>());
    return sent;
}
} // namespace

bool Client::opCreateRoom(const JString& roomName, const RoomOptions& options,
                          const JVector<JString>& expectedUsers)
{
    if (refused(getIsInGameRoom(), L"opCreateRoom", L"already in a gameroom"))
        return false;
    mRoomName = roomName;
    const bool onGameServer = getIsOnGameServer();
    OperationRequest request(OperationCode::CREATE_ROOM);
    if (!mpPeer->opCreateRoomImplementation(
            request, roomName, optionsForServer(options, onGameServer),
            onGameServer ? getLocalPlayer().getCustomProperties() : Hashtable(), expectedUsers) ||
        !sendRoomEntry(request))
        return false;
    expectRoom(roomName, expectedProperties(options), options, expectedUsers);
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::CREATE_ROOM;
    return true;
}

// The join and join-or-create requests: refused in a game room or without a room name (after the
// name is taken), sent with the player's name.
bool Client::sendJoin(const wchar_t* function, const JString& roomName, const RoomOptions& options,
                      bool createIfNotExists, bool rejoin, int playerNumber,
                      const JVector<JString>& expectedUsers)
{
    if (refused(getIsInGameRoom(), function, L"already in a gameroom"))
        return false;
    mRoomName = roomName;
    if (!roomName.length())
        return false;
    const bool onGameServer = getIsOnGameServer();
    OperationRequest request(OperationCode::JOIN_ROOM);
    return mpPeer->opJoinRoomImplementation(
               request, roomName, optionsForServer(options, onGameServer),
               onGameServer ? getLocalPlayer().getCustomProperties() : Hashtable(), createIfNotExists, rejoin,
               onGameServer ? playerNumber : 0, expectedUsers) &&
           sendRoomEntry(request);
}

bool Client::opJoinOrCreateRoom(const JString& roomName, const RoomOptions& options, int playerNumber,
                                const JVector<JString>& expectedUsers)
{
    if (!sendJoin(L"opJoinOrCreateRoom", roomName, options, true, false, playerNumber, expectedUsers))
        return false;
    expectRoom(roomName, expectedProperties(options), options, expectedUsers);
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::JOIN_OR_CREATE_ROOM;
    mCachedPlayerNumber = playerNumber;
    return true;
}

bool Client::opJoinRoom(const JString& roomName, bool rejoin, int playerNumber,
                        const JVector<JString>& expectedUsers)
{
    if (!sendJoin(L"opJoinRoom", roomName, RoomOptions(), false, rejoin, playerNumber, expectedUsers))
        return false;
    expectRoom(roomName, Hashtable(), RoomOptions(), JVector<JString>());
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::JOIN_ROOM;
    mCachedRejoin = rejoin;
    mCachedPlayerNumber = playerNumber;
    return true;
}

bool Client::opJoinRandomOrCreateRoom(const JString& roomName, const RoomOptions& options,
                                      const Hashtable& customRoomProperties, uint8_t maxPlayers,
                                      uint8_t matchmakingMode, const JString& lobbyName, uint8_t lobbyType,
                                      const JString& sqlLobbyFilter, const JVector<JString>& expectedUsers)
{
    static const wchar_t MISSING_LOBBY[] =
        L"The name of a lobby with a non-default type cannot be an empty string.";
    if (refused(getIsInGameRoom(), L"opJoinRandomOrCreateRoom", L"already in a gameroom") ||
        refused(!options.getLobbyName().length() && options.getLobbyType(), L"opJoinRandomOrCreateRoom",
                MISSING_LOBBY) ||
        refused(!lobbyName.length() && lobbyType, L"opJoinRandomOrCreateRoom", MISSING_LOBBY))
        return false;
    mRoomName = roomName;
    OperationRequest request(OperationCode::JOIN_RANDOM_ROOM);
    if (!mpPeer->opJoinRandomRoomImplementation(request, roomName, optionsForServer(options, false), true,
                                                customRoomProperties, maxPlayers, matchmakingMode, lobbyName,
                                                lobbyType, sqlLobbyFilter, expectedUsers) ||
        !sendRoomEntry(request))
        return false;
    expectRoom(roomName, expectedProperties(options), options, expectedUsers);
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::JOIN_RANDOM_OR_CREATE_ROOM;
    return true;
}

bool Client::opJoinRandomRoom(const Hashtable& customRoomProperties, uint8_t maxPlayers,
                              uint8_t matchmakingMode, const JString& lobbyName, uint8_t lobbyType,
                              const JString& sqlLobbyFilter, const JVector<JString>& expectedUsers)
{
    if (refused(getIsInGameRoom(), L"opJoinRandomRoom", L"already in a gameroom") ||
        refused(!lobbyName.length() && lobbyType, L"opJoinRandomRoom",
                L"The name of a lobby with a non-default type cannot be an empty string."))
        return false;
    if (!mpPeer->opJoinRandomRoom(JString(), RoomOptions(), false, customRoomProperties, maxPlayers,
                                  matchmakingMode, lobbyName, lobbyType, sqlLobbyFilter, expectedUsers))
        return false;
    expectRoom(JString(), Internal::Utils::stripToCustomProperties(customRoomProperties), RoomOptions(),
               expectedUsers);
    if (mState != PeerStates::Joining)
        mCachedJoinType = JoinType::JOIN_RANDOM_ROOM;
    return true;
}

bool Client::opLeaveRoom(bool willComeBack, bool sendAuthCookie)
{
    if (refused(!getIsInGameRoom(), L"opLeaveRoom", L"no gameroom is currently joined"))
        return false;
    if (!mpPeer->opLeaveRoom(willComeBack, sendAuthCookie))
        return false;
    mState = PeerStates::Leaving;
    return true;
}

bool Client::opSetPropertiesOfPlayer(int playerNumber, const Hashtable& properties,
                                     const Hashtable& expectedProperties, WebFlags webFlags)
{
    return getIsInGameRoom() &&
           mpPeer->opSetPropertiesOfPlayer(playerNumber, properties, expectedProperties, webFlags);
}

bool Client::opSetPropertiesOfRoom(const Hashtable& properties, const Hashtable& expectedProperties,
                                   WebFlags webFlags)
{
    return getIsInGameRoom() && mpPeer->opSetPropertiesOfRoom(properties, expectedProperties, webFlags);
}

bool Client::setMasterClient(const Player& player)
{
    Hashtable properties;
    properties.put(static_cast<uint8_t>(Properties::Room::MASTER_CLIENT_ID), player.getNumber());
    Hashtable expected;
    expected.put(static_cast<uint8_t>(Properties::Room::MASTER_CLIENT_ID), getLocalPlayer().getNumber());
    return opSetPropertiesOfRoom(properties, expected, WebFlags());
}

} // namespace Relay::LoadBalancing
