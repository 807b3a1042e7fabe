#pragma once
// The load-balancing vocabulary of the relay protocol that the client sends: operation codes and
// the one-byte parameter codes of their requests (one code can mean different things in
// different operations).

#include <cstdint>

namespace Relay::LoadBalancing
{

namespace OperationCode
{
enum : uint8_t
{
    GET_ROOM_LIST = 217,
    WEB_RPC = 219,
    GET_REGIONS = 220,
    LOBBY_STATS = 221,
    FIND_FRIENDS = 222,
    JOIN_RANDOM_ROOM = 225,
    JOIN_ROOM = 226,
    CREATE_ROOM = 227,
    LEAVE_LOBBY = 228,
    JOIN_LOBBY = 229,
    AUTHENTICATE = 230,
    AUTHENTICATE_ONCE = 231,
    CHANGE_GROUPS = 248,
    SET_PROPERTIES = 252,
    RAISE_EVENT = 253,
    LEAVE = 254
};
} // namespace OperationCode

namespace ParameterCode
{
enum : uint8_t
{
    FIND_FRIENDS_REQUEST_LIST = 1,
    ENCRYPTION_MODE = 193,
    AUTHENTICATION_SETTINGS = 194,
    CONNECTION_PROTOCOL = 195,
    PLUGINS = 204,
    CACHE_SLICE_INDEX = 205,
    WEB_RPC_PARAMETERS = 208,
    URI_PATH = 209,
    REGION = 210,
    LOBBY_STATS = 211,
    LOBBY_TYPE = 212,
    LOBBY_NAME = 213,
    CLIENT_AUTHENTICATION_DATA = 214,
    JOIN_MODE = 215,
    CLIENT_AUTHENTICATION_PARAMETERS = 216,
    CLIENT_AUTHENTICATION_TYPE = 217,
    APPLICATION_VERSION = 220,
    SECRET = 221,
    MATCHMAKING_TYPE = 223,
    APPLICATION_ID = 224,
    USER_ID = 225,
    EXPECTED_VALUES = 231,
    CHECK_USER_ON_JOIN = 232,
    IS_COMING_BACK = 233,
    WEBFLAGS = 234,
    PLAYER_TTL = 235,
    EMPTY_ROOM_TTL = 236,
    SUPPRESS_ROOM_EVENTS = 237,
    ADD = 238,
    REMOVE = 239,
    PUBLISH_USER_ID = 239,
    GROUP = 240,
    CLEANUP_CACHE_ON_LEAVE = 241,
    CODE = 244,
    DATA = 245,
    SQL_LOBBY_FILTER = 245,
    RECEIVER_GROUP = 246,
    CACHE = 247,
    ROOM_PROPERTIES = 248,
    PLAYER_PROPERTIES = 249,
    BROADCAST = 250,
    PROPERTIES = 251,
    ACTOR_LIST = 252,
    TARGET_ACTOR_NR = 254,
    ROOM_NAME = 255
};
} // namespace ParameterCode

namespace JoinMode
{
enum : uint8_t
{
    CREATE_IF_NOT_EXISTS = 1,
    REJOIN_ONLY = 3
};
} // namespace JoinMode

} // namespace Relay::LoadBalancing
