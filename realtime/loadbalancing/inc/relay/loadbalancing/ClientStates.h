#pragma once
// The load-balancing client's vocabulary: its states on the way from the name server over a
// master server to a game server and back, why a connection ended, how the region is chosen and
// which room operation it carries to the game server.

#include <cstdint>

namespace Relay::LoadBalancing
{

namespace PeerStates
{
enum : int
{
    Uninitialized = 0,
    PeerCreated = 1,
    ConnectingToNameserver = 2,
    ConnectedToNameserver = 3,
    DisconnectingFromNameserver = 4,
    Connecting = 5,
    Connected = 6,
    WaitingForCustomAuthenticationNextStepCall = 7,
    Authenticated = 8,
    JoinedLobby = 9,
    DisconnectingFromMasterserver = 10,
    ConnectingToGameserver = 11,
    ConnectedToGameserver = 12,
    AuthenticatedOnGameServer = 13,
    Joining = 14,
    Joined = 15,
    Leaving = 16,
    Left = 17,
    DisconnectingFromGameserver = 18,
    ConnectingToMasterserver = 19,
    ConnectedComingFromGameserver = 20,
    AuthenticatedComingFromGameserver = 21,
    Disconnecting = 22,
    Disconnected = 23
};

constexpr bool getIsInRoom(int state)
{
    return state == JoinedLobby || state == Joined;
}
constexpr bool getIsInGameRoom(int state)
{
    return state == Joined;
}
constexpr bool getIsInLobby(int state)
{
    return state == JoinedLobby;
}
constexpr bool getIsOnGameServer(int state)
{
    return state >= ConnectingToGameserver && state <= DisconnectingFromGameserver;
}
} // namespace PeerStates

namespace DisconnectCause
{
enum : int
{
    NONE = 0,
    DISCONNECT_BY_SERVER_USER_LIMIT = 1,
    EXCEPTION_ON_CONNECT = 2,
    DISCONNECT_BY_SERVER = 3,
    DISCONNECT_BY_SERVER_LOGIC = 4,
    TIMEOUT_DISCONNECT = 5,
    EXCEPTION = 6,
    INVALID_AUTHENTICATION = 7,
    MAX_CCU_REACHED = 8,
    INVALID_REGION = 9,
    AUTH_RETURN_CODE_M3 = 10,
    CUSTOM_AUTHENTICATION_FAILED = 11,
    AUTH_RETURN_CODE_32667 = 12,
    AUTH_RETURN_CODE_32666 = 13,
    AUTH_RETURN_CODE_32665 = 14
};

// The cause a connection status sets, or `current` for a status that sets none.
int forStatus(int statusCode, int current);
// The cause a failed authentication's return code sets, or `current` for other codes.
int forAuthenticationFailure(int returnCode, int current);
} // namespace DisconnectCause

namespace RegionSelectionMode
{
enum : uint8_t
{
    DEFAULT = 0,
    SELECT = 1,
    BEST = 2
};
} // namespace RegionSelectionMode

namespace JoinType
{
// Each selects the listener's result callback of that room operation.
enum : uint8_t
{
    CREATE_ROOM = 255,
    JOIN_OR_CREATE_ROOM = 254,
    JOIN_RANDOM_OR_CREATE_ROOM = 253,
    JOIN_ROOM = 252,
    JOIN_RANDOM_ROOM = 251
};
} // namespace JoinType

namespace LobbyJoinOrigin
{
enum : uint8_t
{
    APPLICATION = 249,
    CONNECTION_FLOW = 250
};
} // namespace LobbyJoinOrigin

} // namespace Relay::LoadBalancing
