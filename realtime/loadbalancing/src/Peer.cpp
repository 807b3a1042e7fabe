/*
 * Turns each client operation into a request of coded parameters and passes it to opCustom. Most
 * optional values are left out when they equal their default, so an absent parameter carries
 * meaning. Creating, joining and random joining share roomEntry, and their Implementation methods
 * only fill a request, which the public methods then send. Invalid input makes a method return
 * false before anything is sent, and a true result says only that opCustom took the request, not
 * that the server agreed.
 */
#include "relay/loadbalancing/Peer.h"

#include "Lists.h"

#include "relay/loadbalancing/Codes.h"
#include "relay/loadbalancing/Utils.h"

#include "relay/common/ObjectConversion.h"

#include <type_traits>

namespace Relay::LoadBalancing
{

using Beam::OperationRequest;
using Beam::Parameters;
using Common::Hashtable;
using Common::JString;
using Common::JVector;
using Common::Object;
using Common::ValueObject;
namespace Code = ParameterCode;
using Internal::Lists::toArray;

namespace
{
const wchar_t SOURCE[] = L"Peer.cpp";

// Values derived from Object are passed as Object, so the table picks its overload for an already
// wrapped value instead of treating the derived class as a new type to wrap. The branch is chosen
// at compile time, so the cast is not compiled for plain values.
template <typename V> void put(Parameters& parameters, uint8_t code, const V& value)
{
    if constexpr (std::is_base_of_v<Object, V>)
        parameters.getHashtable().put(code, static_cast<const Object&>(value));
    else
        parameters.getHashtable().put(code, value);
}

// The parameters that creating, joining and random joining share.
Parameters roomEntry(const RoomOptions* options, const Hashtable& customLocalPlayerProperties,
                     const JVector<JString>& expectedUsers, bool randomJoin)
{
    Parameters parameters;
    // Keeps only custom keys, so a caller can't set a well-known player property by this route.
    const Hashtable playerProperties = Internal::Utils::stripToCustomProperties(customLocalPlayerProperties);
    if (playerProperties.getSize())
        put(parameters, Code::PLAYER_PROPERTIES, playerProperties);
    put(parameters, Code::BROADCAST, true);
    // Null options mean a join that must not create a room, so no room settings are sent at all.
    if (options)
    {
        namespace Key = Properties::Room;
        Hashtable roomProperties =
            Internal::Utils::stripToCustomProperties(options->getCustomRoomProperties());
        // Open and visible are the defaults and are sent only when false. A hidden, open room for
        // 4 players thus carries IS_VISIBLE false and MAX_PLAYERS 4, but no IS_OPEN. These keys
        // are added after the stripping, which would otherwise remove them.
        if (!options->getIsOpen())
            roomProperties.put(static_cast<uint8_t>(Key::IS_OPEN), false);
        if (!options->getIsVisible())
            roomProperties.put(static_cast<uint8_t>(Key::IS_VISIBLE), false);
        if (options->getMaxPlayers())
            roomProperties.put(static_cast<uint8_t>(Key::MAX_PLAYERS), options->getMaxPlayers());
        if (options->getDirectMode())
            roomProperties.put(static_cast<uint8_t>(Key::DIRECT_MODE), options->getDirectMode());
        // Sent even when empty, as an empty array.
        roomProperties.put(static_cast<uint8_t>(Key::PROPS_LISTED_IN_LOBBY),
                           toArray(options->getPropsListedInLobby()));
        // In a random join ROOM_PROPERTIES carries the search filter, so the properties for a room
        // to be created have to go under PROPERTIES.
        put(parameters, randomJoin ? Code::PROPERTIES : Code::ROOM_PROPERTIES, roomProperties);
        put(parameters, Code::CLEANUP_CACHE_ON_LEAVE, true);
        // The lobby type goes only with a name and only when it is not zero; without a name the
        // request mentions no lobby.
        if (options->getLobbyName().length())
        {
            put(parameters, Code::LOBBY_NAME, options->getLobbyName());
            if (options->getLobbyType())
                put(parameters, Code::LOBBY_TYPE, options->getLobbyType());
        }
        // 60000 and -1 are sent, while 0 and -5 are left out.
        if (options->getPlayerTtl() > 0 || options->getPlayerTtl() == -1)
            put(parameters, Code::PLAYER_TTL, options->getPlayerTtl());
        if (options->getEmptyRoomTtl() > 0)
            put(parameters, Code::EMPTY_ROOM_TTL, options->getEmptyRoomTtl());
        put(parameters, Code::CHECK_USER_ON_JOIN, true);
        if (options->getSuppressRoomEvents())
            put(parameters, Code::SUPPRESS_ROOM_EVENTS, true);
        // Tests for a missing list, not an empty one: an empty list is still sent.
        if (options->getPlugins())
            put(parameters, Code::PLUGINS, toArray(*options->getPlugins()));
        if (options->getPublishUserID())
            put(parameters, Code::PUBLISH_USER_ID, true);
    }
    // Outside the options block, so expected users are also sent by a join that does not create.
    if (expectedUsers.getSize())
        put(parameters, Code::ADD, toArray(expectedUsers));
    return parameters;
}

// The application, the region when one is chosen, the user id, and the type, parameters and data
// unless the values say none.
void putClientAuthentication(Parameters& parameters, const JString& appID, const JString& appVersion,
                             const JString& regionCode, const AuthenticationValues& values)
{
    put(parameters, Code::APPLICATION_ID, appID);
    put(parameters, Code::APPLICATION_VERSION, appVersion);
    if (regionCode.length())
        put(parameters, Code::REGION, regionCode);
    if (values.getUserID().length())
        put(parameters, Code::USER_ID, values.getUserID());
    // With type NONE, parameters and data stay out even if they were set on the values.
    if (values.getType() == AuthenticationType::NONE)
        return;
    put(parameters, Code::CLIENT_AUTHENTICATION_TYPE, values.getType());
    if (values.getParameters().length())
        put(parameters, Code::CLIENT_AUTHENTICATION_PARAMETERS, values.getParameters());
    // A null object is what setData stores for empty input, so this test is what leaves out
    // missing data.
    if (values.getData().getType() != Common::TypeCode::NULL_VALUE)
        put(parameters, Code::CLIENT_AUTHENTICATION_DATA, values.getData());
}

// The flags travel only when HTTP forwarding is on; other flags alone do not cause them to be
// sent. With it on, the whole flag value goes along.
void putHttpForwardFlags(Parameters& parameters, WebFlags webFlags)
{
    if (webFlags.getHttpForward())
        put(parameters, Code::WEBFLAGS, webFlags.getFlags());
}

// A player's properties when a player number is given, else the room's.
OperationRequest propertyChange(const Hashtable& properties, const int* playerNumber,
                                const Hashtable& expectedProperties, WebFlags webFlags)
{
    Parameters parameters;
    put(parameters, Code::PROPERTIES, properties);
    // A pointer serves as the optional value, so any number, zero included, stays distinct from no
    // player.
    if (playerNumber)
        put(parameters, Code::TARGET_ACTOR_NR, *playerNumber);
    put(parameters, Code::BROADCAST, true);
    // Without expected values the parameter is left out and the change is unconditional.
    if (expectedProperties.getSize())
        put(parameters, Code::EXPECTED_VALUES, expectedProperties);
    putHttpForwardFlags(parameters, webFlags);
    return OperationRequest(OperationCode::SET_PROPERTIES, parameters);
}
} // namespace

Peer::Peer(Beam::BeamListener& listener, uint8_t connectionProtocol, uint8_t serializationProtocol)
    : BeamPeer(listener, connectionProtocol, serializationProtocol)
{
}

Peer::~Peer() = default;

// True means that the caller has to give up, and the error is already logged. An empty name with
// type 0 passes, an empty name with type 2 fails, and a named lobby passes with any type. The
// function argument puts the calling operation's name into the log.
bool Peer::lobbyNameMissing(const JString& lobbyName, uint8_t lobbyType, const wchar_t* function) const
{
    if (lobbyName.length() || !lobbyType)
        return false;
    RELAY_COMMON_LOG(getLogger(), Common::DebugLevel::ERRORS, SOURCE, function, __LINE__,
                     L"The name of a lobby with a non-default type cannot be an empty string.");
    return true;
}

// The secret, the authentication parameters and the data never reach the log.
void Peer::logAuthentication(const OperationRequest& request, const wchar_t* function) const
{
    // Returns early to avoid copying and formatting the request when the message would not be
    // shown.
    if (getDebugOutputLevel() < Common::DebugLevel::INFO)
        return;
    // The masking is done on a copy, because the caller goes on to send the original.
    OperationRequest shown(request);
    for (const uint8_t hidden :
         {Code::CLIENT_AUTHENTICATION_DATA, Code::CLIENT_AUTHENTICATION_PARAMETERS, Code::SECRET})
        if (shown.getParameters().getHashtable().contains(ValueObject<uint8_t>(hidden)))
            put(shown.getParameters(), hidden, JString(L"(hidden)"));
    // The text is passed as an argument and not as the format, so a percent sign in a user id or
    // version is printed literally.
    RELAY_COMMON_LOG(getLogger(), Common::DebugLevel::INFO, SOURCE, function, __LINE__, L"%ls",
                     shown.toString(true, false).cstr());
}

// An empty name with type 0 sends the operation without any lobby parameters.
bool Peer::opJoinLobby(const JString& lobbyName, uint8_t lobbyType)
{
    if (lobbyNameMissing(lobbyName, lobbyType, L"opJoinLobby"))
        return false;
    Parameters parameters;
    if (lobbyName.length())
    {
        put(parameters, Code::LOBBY_NAME, lobbyName);
        if (lobbyType)
            put(parameters, Code::LOBBY_TYPE, lobbyType);
    }
    // The second argument asks for reliable sending, as the matching argument in opRaiseEvent
    // shows.
    return opCustom(OperationRequest(OperationCode::JOIN_LOBBY, parameters), true);
}

bool Peer::opLeaveLobby()
{
    return opCustom(OperationRequest(OperationCode::LEAVE_LOBBY), true);
}

// The request made here is a placeholder that the Implementation method replaces. The short
// circuit keeps it from being sent when the checks fail.
bool Peer::opCreateRoom(const JString& roomName, const RoomOptions& options,
                        const Hashtable& customLocalPlayerProperties, const JVector<JString>& expectedUsers)
{
    OperationRequest request(OperationCode::CREATE_ROOM);
    return opCreateRoomImplementation(request, roomName, options, customLocalPlayerProperties,
                                      expectedUsers) &&
           opCustom(request, true);
}

// Const and free of sending: it only builds the request, and leaves it untouched when it returns
// false.
bool Peer::opCreateRoomImplementation(OperationRequest& request, const JString& roomName,
                                      const RoomOptions& options,
                                      const Hashtable& customLocalPlayerProperties,
                                      const JVector<JString>& expectedUsers) const
{
    if (lobbyNameMissing(options.getLobbyName(), options.getLobbyType(), L"opCreateRoom"))
        return false;
    Parameters parameters = roomEntry(&options, customLocalPlayerProperties, expectedUsers, false);
    // Creating works without a name, in which case the parameter is left out; joining by name does
    // not.
    if (roomName.length())
        put(parameters, Code::ROOM_NAME, roomName);
    request = OperationRequest(OperationCode::CREATE_ROOM, parameters);
    return true;
}

bool Peer::opJoinRoom(const JString& roomName, const RoomOptions& options,
                      const Hashtable& customLocalPlayerProperties, bool createIfNotExists, bool rejoin,
                      int cacheSliceIndex, const JVector<JString>& expectedUsers)
{
    OperationRequest request(OperationCode::JOIN_ROOM);
    return opJoinRoomImplementation(request, roomName, options, customLocalPlayerProperties,
                                    createIfNotExists, rejoin, cacheSliceIndex, expectedUsers) &&
           opCustom(request, true);
}

bool Peer::opJoinRoomImplementation(OperationRequest& request, const JString& roomName,
                                    const RoomOptions& options, const Hashtable& customLocalPlayerProperties,
                                    bool createIfNotExists, bool rejoin, int cacheSliceIndex,
                                    const JVector<JString>& expectedUsers) const
{
    // An empty room name is refused without a log entry. The lobby in the options is checked even
    // if createIfNotExists is false and the options are not sent.
    if (lobbyNameMissing(options.getLobbyName(), options.getLobbyType(), L"opJoinRoom") || !roomName.length())
        return false;
    Parameters parameters =
        roomEntry(createIfNotExists ? &options : nullptr, customLocalPlayerProperties, expectedUsers, false);
    put(parameters, Code::ROOM_NAME, roomName);
    // Creating takes precedence: with createIfNotExists set, rejoin and cacheSliceIndex are
    // ignored, since the request has room for one join mode.
    if (createIfNotExists)
        put(parameters, Code::JOIN_MODE, static_cast<uint8_t>(JoinMode::CREATE_IF_NOT_EXISTS));
    else
    {
        if (rejoin)
            put(parameters, Code::JOIN_MODE, static_cast<uint8_t>(JoinMode::REJOIN_ONLY));
        // An index of zero or less is left out.
        if (cacheSliceIndex > 0)
            put(parameters, Code::CACHE_SLICE_INDEX, cacheSliceIndex);
    }
    request = OperationRequest(OperationCode::JOIN_ROOM, parameters);
    return true;
}

bool Peer::opJoinRandomRoom(const JString& roomName, const RoomOptions& options, bool createIfNotExists,
                            const Hashtable& customRoomProperties, uint8_t maxPlayers,
                            uint8_t matchmakingMode, const JString& lobbyName, uint8_t lobbyType,
                            const JString& sqlLobbyFilter, const JVector<JString>& expectedUsers)
{
    OperationRequest request(OperationCode::JOIN_RANDOM_ROOM);
    return opJoinRandomRoomImplementation(request, roomName, options, createIfNotExists, customRoomProperties,
                                          maxPlayers, matchmakingMode, lobbyName, lobbyType, sqlLobbyFilter,
                                          expectedUsers) &&
           opCustom(request, true);
}

// Deals with two lobbies: the one in the options is for a room that gets created, and lobbyName
// with lobbyType is the one to search.
bool Peer::opJoinRandomRoomImplementation(OperationRequest& request, const JString& roomName,
                                          const RoomOptions& options, bool createIfNotExists,
                                          const Hashtable& customRoomProperties, uint8_t maxPlayers,
                                          uint8_t matchmakingMode, const JString& lobbyName,
                                          uint8_t lobbyType, const JString& sqlLobbyFilter,
                                          const JVector<JString>& expectedUsers) const
{
    // Both lobbies are checked, but evaluation stops at the first bad one, so a call logs one
    // error at most.
    if (lobbyNameMissing(options.getLobbyName(), options.getLobbyType(), L"opJoinRandomRoom") ||
        lobbyNameMissing(lobbyName, lobbyType, L"opJoinRandomRoom"))
        return false;
    // The empty table means that a random join carries no player properties.
    Parameters parameters =
        roomEntry(createIfNotExists ? &options : nullptr, Hashtable(), expectedUsers, true);
    if (roomName.length())
        put(parameters, Code::ROOM_NAME, roomName);
    if (createIfNotExists)
        put(parameters, Code::JOIN_MODE, static_cast<uint8_t>(JoinMode::CREATE_IF_NOT_EXISTS));
    // Only custom keys count as a filter. The player limit is a well-known key that the stripping
    // would remove, so it is added afterwards; zero stands for any limit and adds nothing.
    Hashtable filter = Internal::Utils::stripToCustomProperties(customRoomProperties);
    if (maxPlayers)
        filter.put(static_cast<uint8_t>(Properties::Room::MAX_PLAYERS), maxPlayers);
    if (filter.getSize())
        put(parameters, Code::ROOM_PROPERTIES, filter);
    if (matchmakingMode)
        put(parameters, Code::MATCHMAKING_TYPE, matchmakingMode);
    if (lobbyName.length())
    {
        // Uses the same code as the lobby roomEntry took from the options, so a search lobby given
        // here replaces that name. With an empty name the options' lobby stays.
        put(parameters, Code::LOBBY_NAME, lobbyName);
        if (lobbyType)
            put(parameters, Code::LOBBY_TYPE, lobbyType);
    }
    if (sqlLobbyFilter.length())
        put(parameters, Code::SQL_LOBBY_FILTER, sqlLobbyFilter);
    request = OperationRequest(OperationCode::JOIN_RANDOM_ROOM, parameters);
    return true;
}

bool Peer::opLeaveRoom(bool willComeBack, bool sendAuthCookie)
{
    Parameters parameters;
    if (willComeBack)
        put(parameters, Code::IS_COMING_BACK, true);
    // Starts from fresh flags, so nothing but the cookie flag is set by this call.
    if (sendAuthCookie)
        put(parameters, Code::WEBFLAGS, WebFlags().setSendAuthCookie(true).getFlags());
    return opCustom(OperationRequest(OperationCode::LEAVE, parameters), true);
}

// Sends one of two forms. Once the values hold a secret, the request carries it without the
// application, version, region, user id or authentication data; otherwise it carries those. The
// lobby statistics flag goes with both. The encrypted argument counts only for the form without a
// secret.
bool Peer::opAuthenticate(const JString& appID, const JString& appVersion, bool encrypted,
                          const AuthenticationValues& authenticationValues, bool lobbyStats,
                          const JString& regionCode)
{
    Parameters parameters;
    if (lobbyStats)
        put(parameters, Code::LOBBY_STATS, true);
    bool encrypt = encrypted;
    if (authenticationValues.getSecret().length())
    {
        put(parameters, Code::SECRET, authenticationValues.getSecret());
        // The secret is the session's credential: it travels encrypted whenever it can.
        encrypt = getIsPayloadEncryptionAvailable();
    }
    else
    {
        putClientAuthentication(parameters, appID, appVersion, regionCode, authenticationValues);
    }
    const OperationRequest request(OperationCode::AUTHENTICATE, parameters);
    logAuthentication(request, L"opAuthenticate");
    return opCustom(request, true, 0, encrypt);
}

// Unlike opAuthenticate, this always sends the full client authentication, never looks at the
// secret, and adds the connection protocol and encryption mode.
bool Peer::opAuthenticateOnce(const JString& appID, const JString& appVersion, uint8_t connectionProtocol,
                              uint8_t encryptionMode, const AuthenticationValues& authenticationValues,
                              bool lobbyStats, const JString& regionCode)
{
    Parameters parameters;
    putClientAuthentication(parameters, appID, appVersion, regionCode, authenticationValues);
    Common::Dictionary<Object, Object> settings;
    // Here the statistics flag sits inside a nested settings table, not among the top-level
    // parameters, and the table is left out when empty.
    if (lobbyStats)
        settings.getHashtable().put(static_cast<uint8_t>(Code::LOBBY_STATS), true);
    if (settings.getSize())
        put(parameters, Code::AUTHENTICATION_SETTINGS,
            ValueObject<Common::Dictionary<Object, Object>>(settings));
    put(parameters, Code::ENCRYPTION_MODE, encryptionMode);
    put(parameters, Code::CONNECTION_PROTOCOL, connectionProtocol);
    const OperationRequest request(OperationCode::AUTHENTICATE_ONCE, parameters);
    logAuthentication(request, L"opAuthenticateOnce");
    // The last argument requests encryption regardless of the caller, who has no parameter to turn
    // it off.
    return opCustom(request, true, 0, true);
}

// Null or a count of zero or less is refused without a log entry. The count must not exceed the
// array's length, which can't be checked here.
bool Peer::opFindFriends(const JString* friendsToFind, short numFriendsToFind)
{
    if (!friendsToFind || numFriendsToFind <= 0)
        return false;
    Parameters parameters;
    put(parameters, Code::FIND_FRIENDS_REQUEST_LIST,
        ValueObject<const JString*>(friendsToFind, numFriendsToFind));
    return opCustom(OperationRequest(OperationCode::FIND_FRIENDS, parameters), true);
}

// Names and types travel as two parallel arrays matched by index: lobby a of type 0 and lobby b of
// type 2 give {a, b} and {0, 2}. That is why type 0 is included here, although other operations
// leave it out. An empty list sends the operation without parameters.
bool Peer::opLobbyStats(const JVector<LobbyStatsRequest>& lobbiesToQuery)
{
    Parameters parameters;
    if (lobbiesToQuery.getSize())
    {
        JVector<JString> names;
        JVector<uint8_t> types;
        for (unsigned int i = 0; i < lobbiesToQuery.getSize(); ++i)
        {
            // One invalid entry cancels the whole query, as nothing has been sent yet.
            if (lobbyNameMissing(lobbiesToQuery[i].getName(), lobbiesToQuery[i].getType(), L"opLobbyStats"))
                return false;
            names.addElement(lobbiesToQuery[i].getName());
            types.addElement(lobbiesToQuery[i].getType());
        }
        put(parameters, Code::LOBBY_NAME, toArray(names));
        put(parameters, Code::LOBBY_TYPE, toArray(types));
    }
    return opCustom(OperationRequest(OperationCode::LOBBY_STATS, parameters), true);
}

// Null leaves a parameter out, whereas an empty list is sent as an empty array. The two are
// different requests, so don't merge the cases.
bool Peer::opChangeGroups(const JVector<uint8_t>* groupsToRemove, const JVector<uint8_t>* groupsToAdd)
{
    Parameters parameters;
    if (groupsToRemove)
        put(parameters, Code::REMOVE, toArray(*groupsToRemove));
    if (groupsToAdd)
        put(parameters, Code::ADD, toArray(*groupsToAdd));
    return opCustom(OperationRequest(OperationCode::CHANGE_GROUPS, parameters), true);
}

// The null object is still sent as the parameters entry by the overload called here.
bool Peer::opWebRpc(const JString& uriPath)
{
    return opWebRpc(uriPath, Object(), false);
}

// Both arguments are required, and each missing one is logged with its own message before anything
// is built.
bool Peer::opGetRoomList(const JString& lobby, const JString& sqlLobbyFilter)
{
    if (!lobby.length())
    {
        RELAY_COMMON_LOG(getLogger(), Common::DebugLevel::ERRORS, SOURCE, L"opGetRoomList", __LINE__,
                         L"'lobby' cannot be an empty string");
        return false;
    }
    if (!sqlLobbyFilter.length())
    {
        RELAY_COMMON_LOG(getLogger(), Common::DebugLevel::ERRORS, SOURCE, L"opGetRoomList", __LINE__,
                         L"'sqlLobbyFilter' cannot be an empty string");
        return false;
    }
    Parameters parameters;
    put(parameters, Code::LOBBY_NAME, lobby);
    // Only lobbies of the SQL type answer room-list queries.
    put(parameters, Code::LOBBY_TYPE, static_cast<uint8_t>(2));
    put(parameters, Code::SQL_LOBBY_FILTER, sqlLobbyFilter);
    return opCustom(OperationRequest(OperationCode::GET_ROOM_LIST, parameters), true);
}

bool Peer::opGetRegions(bool encrypted, const JString& appID)
{
    Parameters parameters;
    put(parameters, Code::APPLICATION_ID, appID);
    return opCustom(OperationRequest(OperationCode::GET_REGIONS, parameters), true, 0, encrypted);
}

// Passing the address of the number selects the player form of propertyChange;
// opSetPropertiesOfRoom passes null for the room form.
bool Peer::opSetPropertiesOfPlayer(int playerNumber, const Hashtable& properties,
                                   const Hashtable& expectedProperties, WebFlags webFlags)
{
    return opCustom(propertyChange(properties, &playerNumber, expectedProperties, webFlags), true);
}

bool Peer::opSetPropertiesOfRoom(const Hashtable& properties, const Hashtable& expectedProperties,
                                 WebFlags webFlags)
{
    return opCustom(propertyChange(properties, nullptr, expectedProperties, webFlags), true);
}

// The caching value selects between two kinds of request: operations on cache slices, which carry
// no event at all, and real events.
bool Peer::opRaiseEvent(bool reliable, const Object& parameters, uint8_t eventCode,
                        const RaiseEventOptions& options)
{
    Parameters request;
    const uint8_t caching = options.getEventCaching();
    // The range test treats every value between the two constants as a slice operation, so a
    // caching mode for ordinary events must not be numbered in between.
    if (caching >= EventCache::SLICE_INC_INDEX && caching <= EventCache::SLICE_PURGE_UP_TO_INDEX)
    {
        put(request, Code::CACHE, caching);
        // Moving to the next slice needs no index; the other slice operations have to say which
        // one they mean.
        if (caching != EventCache::SLICE_INC_INDEX)
            put(request, Code::CACHE_SLICE_INDEX, options.getCacheSliceIndex());
        // Slice operations go out reliable and unencrypted whatever the caller asked for; only the
        // channel is taken from the options.
        return opCustom(OperationRequest(OperationCode::RAISE_EVENT, request), true, options.getChannelID(),
                        false);
    }
    put(request, Code::DATA, parameters);
    put(request, Code::CODE, eventCode);
    if (caching)
        put(request, Code::CACHE, caching);
    // At most one kind of addressing is sent, the most specific first: with targets {2, 5} and
    // interest group 3, only the two targets go out. With none set, the request names no
    // receivers.
    if (options.getNumTargetPlayers() > 0)
        put(request, Code::ACTOR_LIST,
            ValueObject<const int*>(options.getTargetPlayers(), options.getNumTargetPlayers()));
    else if (options.getInterestGroup())
        put(request, Code::GROUP, options.getInterestGroup());
    else if (options.getReceiverGroup())
        put(request, Code::RECEIVER_GROUP, options.getReceiverGroup());
    putHttpForwardFlags(request, options.getWebFlags());
    return opCustom(OperationRequest(OperationCode::RAISE_EVENT, request), reliable, options.getChannelID(),
                    options.getEncrypt());
}

// The URI path and the parameters are sent as given, with no check for an empty path.
bool Peer::opWebRpc(const JString& uriPath, const Object& parameters, bool sendAuthCookie)
{
    Parameters request;
    put(request, Code::URI_PATH, uriPath);
    put(request, Code::WEB_RPC_PARAMETERS, parameters);
    if (sendAuthCookie)
        put(request, Code::WEBFLAGS, WebFlags().setSendAuthCookie(true).getFlags());
    return opCustom(OperationRequest(OperationCode::WEB_RPC, request), true);
}

} // namespace Relay::LoadBalancing
