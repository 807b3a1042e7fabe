// The events of the room, the direct messages between players and their punching, groups and web calls.

#include "relay/loadbalancing/Client.h"

#include "ClientPrivate.h"
#include "PuncherClient.h"

namespace Relay::LoadBalancing
{

using namespace Internal::ClientParts;

namespace
{
namespace EventCode
{
// The values are compared with the code byte of incoming events. Codes that are not handled in
// onEvent reach the listener as custom events, so a new entry needs its own case there.
enum : uint8_t
{
    PUNCH = 220,
    LOBBY_STATS = 224,
    ROOM_LIST_UPDATE = 229,
    ROOM_LIST = 230,
    CACHE_SLICE_CHANGED = 250,
    SECRET = 223,
    APP_STATS = 226,
    NEW_MASTER = 203,
    PROPERTIES_CHANGED = 253,
    LEAVE = 254,
    JOIN = 255
};
} // namespace EventCode

// Which players a client punches towards in a room of that direct mode.
namespace DirectMode
{
// Other values, 0 included, start no punch in punchOnJoin or onMasterClientChanged.
enum : uint8_t
{
    ALL_TO_OTHERS = 1,
    MASTER_TO_OTHERS = 2,
    ALL_TO_ALL = 3,
    MASTER_TO_ALL = 4
};
} // namespace DirectMode

namespace ReceiverGroup
{
// Read only when sendDirect is given no target players. A value other than these two selects
// everyone except the local player.
enum : uint8_t
{
    ALL = 1,
    MASTER_CLIENT = 2
};
} // namespace ReceiverGroup

} // namespace

void Client::onEvent(const Beam::EventData& eventData)
{
    const uint8_t code = eventData.getCode();
    const int level =
        code < 201 || code == EventCode::NEW_MASTER || code == EventCode::PUNCH ? Level::ALL : Level::INFO;
    RELAY_COMMON_LOG(mLogger, level, SOURCE, L"onEvent", __LINE__, L"%ls", eventData.toString().cstr());
    // The two helpers bind the event, so that a case reads just the parameters it needs.
    const auto integer = [&](uint8_t key) { return intParameter(eventData, key); };
    const auto table = [&](uint8_t key) { return tableParameter(eventData, key); };
    const int number = integer(Code::TARGET_ACTOR_NR);
    switch (code)
    {
    case EventCode::SECRET:
    {
        // The new secret replaces the held one, so the next connect made by callPeerConnect uses
        // it.
        const Object secret = eventData.getParameterForCode(Code::SECRET);
        Internal::AuthenticationValuesSecretSetter::setSecret(mAuthenticationValues,
                                                              ValueObject<JString>(&secret).getDataCopy());
        RELAY_COMMON_LOG(mLogger, Level::INFO, SOURCE, L"onEvent", __LINE__, L"%ls",
                         L"Server returned secret");
        mListener.onSecretReceived(mAuthenticationValues.getSecret());
        break;
    }
    case EventCode::APP_STATS:
        mCountPlayersIngame = integer(PLAYERS);
        mCountGamesRunning = integer(ROOMS);
        mCountPlayersOnMaster = integer(PLAYERS_ON_MASTER);
        mListener.onAppStatsUpdated();
        break;
    case EventCode::PROPERTIES_CHANGED:
    {
        // Target 0 stands for the room itself, other values are player numbers: 0 updates the
        // room's properties, 3 those of player 3.
        const int target = integer(TARGET);
        const Hashtable changed = table(Code::PROPERTIES);
        MutableRoom& room = getCurrentlyJoinedRoom();
        if (!target)
        {
            // The cache gets the unreduced table and is updated before the listener is called, so
            // a listener that looks at the room sees the new values.
            Internal::RoomPropertiesCacher::cache(room, changed);
            mListener.onRoomPropertiesChanged(reduced(changed));
            break;
        }
        Internal::PlayerPropertiesUpdateInformant::onUpdate(room, target, changed);
        mListener.onPlayerPropertiesChanged(target, reduced(changed));
        break;
    }
    case EventCode::LEAVE:
    {
        const Object inactiveValue = eventData.getParameterForCode(INACTIVE);
        const bool inactive = ValueObject<bool>(&inactiveValue).getDataCopy();
        MutableRoom& room = getCurrentlyJoinedRoom();
        // An inactive player is only marked and keeps the place in the room, while a final leave
        // goes through onLeaveRemote. An unknown number is logged, yet the listener is still told
        // below.
        const bool known = inactive
                               ? Internal::PlayerPropertiesUpdateInformant::setIsInactive(room, number, true)
                               : Internal::PlayerMovementInformant::onLeaveRemote(room, number);
        if (!known)
            RELAY_COMMON_LOG(
                mLogger, Level::WARNINGS, SOURCE, L"onEvent", __LINE__,
                L"EventCode::LEAVE - player %d who is leaving the room, has not been found in list "
                L"of players, who are currently in the room",
                number);
        // 0 means that the event names no new master client. A change is applied before
        // onPlayerLeft(), so the listener already finds the new master in the room.
        const int master = integer(MASTER_CLIENT);
        if (master)
            Internal::PlayerMovementInformant::onMasterClientChanged(room, master);
        mListener.onPlayerLeft(number, inactive);
        break;
    }
    case EventCode::JOIN:
    {
        MutableRoom& room = getCurrentlyJoinedRoom();
        // The join event also arrives for the local player, who must not be entered a second time
        // as a remote one.
        if (number != getLocalPlayer().getNumber())
            Internal::PlayerMovementInformant::onEnterRemote(room, number, table(Code::PLAYER_PROPERTIES));
        const JVector<int> numbers = listParameter<int>(eventData, Code::ACTOR_LIST);
        punchOnJoin(number, numbers);
        // Looked up only after the entry above, since a remote player who has just joined is not
        // in the room before it. If the number is still not found, onPlayerJoined() is not called.
        const Player* player = room.getPlayerForNumber(number);
        if (player)
            mListener.onPlayerJoined(number, numbers, *player);
        break;
    }
    case EventCode::LOBBY_STATS:
    {
        const JVector<JString> names = listParameter<JString>(eventData, Code::LOBBY_NAME);
        const JVector<uint8_t> types = listParameter<uint8_t>(eventData, Code::LOBBY_TYPE);
        const JVector<int> peers = listParameter<int>(eventData, PLAYERS);
        const JVector<int> rooms = listParameter<int>(eventData, ROOMS);
        JVector<LobbyStatsResponse> stats;
        // The list of names sets the count, and the shorter lists are filled up with 0: with 3
        // names and 2 player counts, the third lobby reports 0 players.
        for (unsigned int i = 0; i < names.getSize(); ++i)
            stats.addElement(LobbyStatsResponse(names[i], i < types.getSize() ? types[i] : 0,
                                                i < peers.getSize() ? peers[i] : 0,
                                                i < rooms.getSize() ? rooms[i] : 0));
        mListener.onLobbyStatsUpdated(stats);
        break;
    }
    case EventCode::ROOM_LIST_UPDATE:
    case EventCode::ROOM_LIST:
        // The flag tells a complete room list from an update to the known one; the table comes
        // under the same key in both cases.
        updateRoomList(table(ROOM_LIST), code == EventCode::ROOM_LIST);
        mListener.onRoomListUpdated();
        break;
    case EventCode::PUNCH:
    {
        RELAY_COMMON_LOG(mLogger, Level::ALL, SOURCE, L"onEvent", __LINE__, L"Punch event from player %d",
                         number);
        // These bytes came through the server instead of a direct connection, so the puncher
        // client is given the sender's number along with them.
        mpPuncherClient->processRelayPackage(listParameter<uint8_t>(eventData, Code::DATA), number);
        break;
    }
    case EventCode::CACHE_SLICE_CHANGED:
        mListener.onCacheSliceChanged(integer(Code::CACHE_SLICE_INDEX));
        break;
    default:
        mListener.onCustomEvent(number, code, eventData.getParameterForCode(Code::DATA));
        break;
    }
}

// Must run after the joined player is entered, and behaves differently on each client. Say player
// 2 joins player 1. In ALL_TO_OTHERS only client 1 punches, towards 2; in ALL_TO_ALL client 1
// punches towards 2 and client 2 towards 1. In MASTER_TO_OTHERS client 1 punches only if it is the
// master client.
void Client::punchOnJoin(int number, const JVector<int>& present)
{
    const MutableRoom& room = getCurrentlyJoinedRoom();
    const int localNumber = getLocalPlayer().getNumber();
    const bool local = number == localNumber;
    const bool master = room.getMasterClientID() == localNumber;
    const uint8_t mode = room.getDirectMode();
    if ((mode == DirectMode::ALL_TO_OTHERS && !local) ||
        (mode == DirectMode::MASTER_TO_OTHERS && !local && master))
        mpPuncherClient->startPunch(number);
    if (mode != DirectMode::ALL_TO_ALL && !(mode == DirectMode::MASTER_TO_ALL && master))
        return;
    // No punch leads to oneself: the player who joined punches towards everyone there.
    if (!local)
        mpPuncherClient->startPunch(number);
    else
        for (unsigned int i = 0; i < present.getSize(); ++i)
            if (present[i] != localNumber)
                mpPuncherClient->startPunch(present[i]);
}

void Client::onMasterClientChanged(int id, int oldID)
{
    // Without a joined room the mode counts as 0, which matches no direct mode, so only the
    // listener is told.
    const uint8_t mode = mpCurrentlyJoinedRoom ? mpCurrentlyJoinedRoom->getDirectMode() : 0;
    if ((mode == DirectMode::MASTER_TO_OTHERS && id != getLocalPlayer().getNumber()) ||
        mode == DirectMode::MASTER_TO_ALL)
        mpPuncherClient->startPunch(id);
    mListener.onMasterClientChanged(id, oldID);
}

int Client::sendDirect(const JVector<uint8_t>& data, const SendDirectOptions& options)
{
    // refused() is given the condition that forbids the call, so 0 is returned unless the state is
    // Joined.
    if (refused(mState != PeerStates::Joined, L"sendDirect", L"no gameroom is currently joined"))
        return 0;
    const MutableRoom& room = getCurrentlyJoinedRoom();
    const JVector<Player*>& players = room.getPlayers();
    const JVector<int>& named = options.getTargetPlayers();
    const int local = getLocalPlayer().getNumber();
    JVector<int> targets;
    // Walking the room's players, and not the named targets, drops numbers that are not in the
    // room and sends once to a number named twice: players 1, 2, 3 and targets 2, 2, 9 give just
    // 2.
    for (unsigned int i = 0; i < players.getSize(); ++i)
    {
        const int number = players[i]->getNumber();
        bool wanted;
        // Named targets take precedence over the receiver group, and may include the local player.
        if (named.getSize())
        {
            wanted = false;
            for (unsigned int j = 0; j < named.getSize(); ++j)
                wanted = wanted || named[j] == number;
        }
        else if (options.getReceiverGroup() == ReceiverGroup::MASTER_CLIENT)
            wanted = number == room.getMasterClientID();
        else
            wanted = options.getReceiverGroup() == ReceiverGroup::ALL || number != local;
        if (wanted)
            targets.addElement(number);
    }
    return mpPuncherClient->sendDirect(data, targets, options.getFallbackRelay());
}

bool Client::startPunch(int playerNumber)
{
    return mpPuncherClient->startPunch(playerNumber);
}

bool Client::initPuncher()
{
    return mpPuncherClient->initPuncher();
}

bool Client::opRaiseEvent(bool reliable, const Object& parameters, uint8_t eventCode,
                          const RaiseEventOptions& options)
{
    // The check comes before the peer is used, so an event raised outside a room sends nothing.
    if (refused(!getIsInGameRoom(), L"opRaiseEvent", L"no gameroom is currently joined"))
        return false;
    return mpPeer->opRaiseEvent(reliable, parameters, eventCode, options);
}

bool Client::opChangeGroups(const JVector<uint8_t>* groupsToRemove, const JVector<uint8_t>* groupsToAdd)
{
    // The room check comes first and stops the call on its own; unlike opRaiseEvent, a call
    // outside a room returns false without going through refused().
    return getIsInGameRoom() && mpPeer->opChangeGroups(groupsToRemove, groupsToAdd);
}

bool Client::opWebRpc(const JString& uriPath)
{
    // No room is required here, in contrast to the two calls above. The answer comes back as
    // WEB_RPC and is passed to handleListResponse.
    return mpPeer->opWebRpc(uriPath);
}

} // namespace Relay::LoadBalancing
