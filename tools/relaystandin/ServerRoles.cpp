/*
 * Plays the name, master and game servers behind one mutex, with a session's role decided by the
 * secret it authenticates with. Authentication without a secret issues one; a create or join on a
 * master session leaves a ticket under that secret, and the next new session to authenticate with
 * it becomes a game session and uses the ticket up. Players in a room hear of each other through
 * events pushed to their sessions. answer, authenticationBySecret, forget and keyOf take the
 * mutex, and the helpers they call expect it held. Sessions are known by address, so forget must
 * run before one is destroyed.
 */
#include "ServerRoles.h"

#include "MessageSession.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/Dictionary.h"
#include "relay/common/ObjectConversion.h"

#include "relay/common/MemoryManagement.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace RelayStandin
{

namespace Common = Relay::Common;
using Common::Hashtable;
using Common::JString;
using Common::Object;
using Common::ValueObject;

namespace
{
// Operation and parameter codes of the load-balancing protocol.
enum : uint8_t
{
    JOIN_ROOM = 226,
    CREATE_ROOM = 227,
    JOIN_LOBBY = 229,
    AUTHENTICATE = 230,
    AUTHENTICATE_ONCE = 231,
    GET_REGIONS = 220,
    CHANGE_GROUPS = 248,
    SET_PROPERTIES = 252,
    RAISE_EVENT = 253,
    LEAVE = 254
};
// One number means different things by position: 248 is CHANGE_GROUPS as an operation,
// ROOM_PROPERTIES as a parameter and MASTER_CLIENT_PROPERTY as a key among the room's properties.
// The enums are unscoped, so the compiler accepts a constant taken from the wrong one.
enum : uint8_t
{
    ENCRYPTION_DATA = 192,
    CLUSTER = 196,
    MASTER_CLIENT = 203,
    REGION = 210,
    JOIN_MODE = 215,
    SECRET = 221,
    USER_ID = 225,
    ADDRESS = 230,
    EVENT_CODE = 244,
    DATA = 245,
    RECEIVER_GROUP = 246,
    ROOM_PROPERTIES = 248,
    PLAYER_PROPERTIES = 249,
    PROPERTIES = 251,
    ACTOR_LIST = 252,
    TARGET = 253,
    PLAYER_NUMBER = 254,
    ROOM_NAME = 255
};
// Events the game server sends and the room property that names the master client.
enum : uint8_t
{
    PROPERTIES_CHANGED_EVENT = 253,
    LEAVE_EVENT = 254,
    JOIN_EVENT = 255,
    MASTER_CLIENT_PROPERTY = 248
};
// Receiver groups of a raised event without target players.
enum : uint8_t
{
    OTHERS = 0,
    ALL = 1,
    MASTER_CLIENT_ONLY = 2
};
enum : short
{
    GAME_DOES_NOT_EXIST = 32758,
    GAME_ID_ALREADY_EXISTS = 32766,
    INVALID_AUTHENTICATION = 32767
};
constexpr uint8_t CREATE_IF_NOT_EXISTS = 1;
constexpr size_t KEY_SIZE = 32;

std::string text(const Object& value)
{
    return Common::UTF8String(ValueObject<JString>(&value).getDataCopy()).cstr();
}

JString wide(const std::string& text)
{
    return JString(text.c_str());
}

// The bytes come from random_device and not from the --seed option, so repeating a seed does not
// repeat the keys and secrets.
std::vector<uint8_t> randomBytes(size_t count)
{
    std::random_device device;
    std::vector<uint8_t> bytes(count);
    for (uint8_t& byte : bytes)
        byte = uint8_t(device());
    return bytes;
}

// Two digits per byte, high half first: 0xAF gives "af", and the 16 bytes of a secret give 32
// characters.
std::string hex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t byte : bytes)
    {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

int integer(const Object& value)
{
    return ValueObject<int>(&value).getDataCopy();
}

// An absent parameter gives an empty table, which merge takes as no changes, so callers need no
// test of their own.
Hashtable table(const Parameters& parameters, uint8_t code)
{
    const auto value = parameters.find(code);
    return value == parameters.end() ? Hashtable() : ValueObject<Hashtable>(&value->second).getDataCopy();
}

std::vector<int> numbers(const Object& value)
{
    // The copied array is this function's to release, so the numbers go into a vector first. A
    // null array gives an empty list, and its count is not asked for.
    int* elements = ValueObject<int*>(&value).getDataCopy();
    std::vector<int> list;
    if (elements)
        list.assign(elements, elements + Common::MemoryManagement::getArrayCount(elements));
    Common::MemoryManagement::deleteArray(elements);
    return list;
}

// Changes merged into stored properties: a null value removes its key.
void merge(Hashtable& stored, const Hashtable& changes)
{
    for (unsigned i = 0; i < changes.getSize(); ++i)
    {
        const Object& key = changes.getKeys()[i];
        // Stored {a: 1, b: 2} with changes {a: null, c: 3} becomes {b: 2, c: 3}. The loop walks
        // the changes, so removing from `stored` does not disturb it.
        if (changes[i].getType() == Common::TypeCode::NULL_VALUE)
            stored.remove(key);
        else
            stored.putImplementation(key, changes[i]);
    }
}

Answer failure(uint8_t operationCode, short code, const char* message)
{
    Answer answer;
    answer.operationCode = operationCode;
    answer.returnCode = code;
    answer.debugMessage = message;
    return answer;
}
} // namespace

// Sessions share this one object whatever their transport, which lets them meet in the same rooms.
// The local static is constructed once, even if several threads arrive together.
ServerRoles& ServerRoles::instance()
{
    static ServerRoles roles;
    return roles;
}

// An unknown secret gives an empty vector; a stored key has KEY_SIZE bytes. This locks the mutex,
// so code that already holds it must not call it.
std::vector<uint8_t> ServerRoles::keyOf(const std::string& secret) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto it = mSecrets.find(secret);
    return it == mSecrets.end() ? std::vector<uint8_t>() : it->second;
}

// One line per request: "request <master|game> <transport> <code> {key=value, ...}" (the name
// server's requests come on master sessions). The authentication's token, secret and data
// parameters never reach the file.
void ServerRoles::logRequest(bool game, const std::string& transport, uint8_t operationCode,
                             const Parameters& parameters)
{
    if (mSettings.requestLog.empty())
        return;
    const char* role = game ? "game" : "master";
    std::string line =
        std::string("request ") + role + " " + transport + " " + std::to_string(operationCode) + " {";
    bool first = true;
    for (const auto& [key, value] : parameters)
    {
        line += first ? "" : ", ";
        first = false;
        line += std::to_string(key) + "=";
        if (key == 214 || key == 216 || key == SECRET)
        {
            line += "(hidden)";
            continue;
        }
        JString text;
        value.toString(text);
        line += Common::UTF8String(text).cstr();
    }
    line += "}\n";
    // The file is opened and closed for each line, so a request can be read there as soon as it is
    // logged. answer holds the mutex during the call, which keeps lines from different threads
    // apart. If the file cannot be opened, the request is still answered.
    if (FILE* file = std::fopen(mSettings.requestLog.c_str(), "a"))
    {
        std::fputs(line.c_str(), file);
        std::fclose(file);
    }
}

// Holds the mutex from the role lookup to the end, so a request sees and changes the rooms as one
// step. No value means that the roles have no answer for this request, while an Answer with `send`
// false means that it was handled and needs no response.
std::optional<Answer> ServerRoles::answer(MessageSession& session, const std::string& transport,
                                          uint8_t operationCode, const Parameters& parameters, bool reliable,
                                          uint8_t channel)
{
    if (!enabled())
        return std::nullopt;
    std::lock_guard<std::mutex> lock(mMutex);
    // The lookup creates a role for a session seen for the first time, so requests work before
    // authentication, as those to the name server must.
    const bool game = mSessions[&session].game;
    logRequest(game, transport, operationCode, parameters);
    switch (operationCode)
    {
    case GET_REGIONS:
    {
        Answer answer;
        answer.operationCode = operationCode;
        // The arrays run in parallel: servers[i] belongs to codes[i]. With regions eu and us and
        // address A the client gets {eu, us} and {A, A}, so its choice of region does not change
        // where it connects.
        std::vector<JString> codes;
        std::vector<JString> servers;
        for (const std::string& region : mSettings.regions)
        {
            codes.push_back(wide(region));
            servers.push_back(wide(mAddresses[transport]));
        }
        answer.parameters[REGION] = ValueObject<const JString*>(codes.data(), int(codes.size()));
        answer.parameters[ADDRESS] = ValueObject<const JString*>(servers.data(), int(servers.size()));
        return answer;
    }
    case AUTHENTICATE:
    case AUTHENTICATE_ONCE:
    {
        // Only master and game servers are asked with a secret; the name server hands it out.
        const auto secret = parameters.find(SECRET);
        if (secret == parameters.end())
            return authenticateOnName(transport, operationCode);
        return authenticateBySecret(session, operationCode, text(secret->second));
    }
    case JOIN_LOBBY:
    {
        Answer answer;
        answer.operationCode = operationCode;
        return answer;
    }
    case CREATE_ROOM:
    case JOIN_ROOM:
        return game ? enterGameRoom(session, operationCode, parameters)
                    : sendToRoom(session, transport, operationCode, parameters);
    case SET_PROPERTIES:
        return game ? std::optional<Answer>(setProperties(session, parameters)) : std::nullopt;
    case RAISE_EVENT:
        return game ? std::optional<Answer>(raiseEvent(session, parameters, reliable, channel))
                    : std::nullopt;
    case CHANGE_GROUPS:
    {
        // Group changes are accepted without a response and have no effect on who receives events
        // in raiseEvent.
        Answer answer;
        answer.operationCode = operationCode;
        answer.send = false;
        return game ? std::optional<Answer>(answer) : std::nullopt;
    }
    case LEAVE:
    {
        if (!game)
            return std::nullopt;
        // Does nothing for a session in no room, so a repeated leave is answered like the first.
        leaveGameRoom(session);
        Answer answer;
        answer.operationCode = operationCode;
        return answer;
    }
    default:
        return std::nullopt;
    }
}

Answer ServerRoles::authenticateOnName(const std::string& transport, uint8_t operationCode)
{
    // The refusal comes before a secret is issued, so a refused client has none to carry on with.
    if (mSettings.refuseAuthentication)
        return failure(operationCode, short(mSettings.refuseAuthentication), "Authentication refused");
    const std::vector<uint8_t> key = randomBytes(KEY_SIZE);
    const std::string secret = hex(randomBytes(16));
    // forget does not remove this entry: the secret has to stay valid when the client closes this
    // connection and opens the next one.
    mSecrets[secret] = key;
    Answer answer;
    answer.operationCode = operationCode;
    answer.parameters[SECRET] = ValueObject<JString>(wide(secret));
    answer.parameters[CLUSTER] = ValueObject<JString>(L"default");
    answer.parameters[ADDRESS] = ValueObject<JString>(wide(mAddresses[transport]));
    // Entry 0 holds the mode and entry 1 the key. A client that used plain AUTHENTICATE is not
    // sent the key, though one is stored under its secret too.
    if (operationCode == AUTHENTICATE_ONCE)
    {
        // Mode 0: the key encrypts the operations' payloads on the master and game servers.
        Common::Dictionary<uint8_t, Object> encryption;
        encryption.getHashtable().put(uint8_t(0),
                                      static_cast<const Object&>(ValueObject<uint8_t>(uint8_t(0))));
        encryption.getHashtable().put(
            uint8_t(1), static_cast<const Object&>(ValueObject<const uint8_t*>(key.data(), int(key.size()))));
        answer.parameters[ENCRYPTION_DATA] = ValueObject<Common::Dictionary<uint8_t, Object>>(encryption);
    }
    return answer;
}

// The way in for a secret that arrives outside an operation request. It takes the mutex and calls
// authenticateBySecret, which expects it held; answer already holds the mutex and so must call
// that one directly.
Answer ServerRoles::authenticationBySecret(MessageSession& session, const std::string& secret)
{
    std::lock_guard<std::mutex> lock(mMutex);
    return authenticateBySecret(session, AUTHENTICATE_ONCE, secret);
}

Answer ServerRoles::authenticateBySecret(MessageSession& session, uint8_t operationCode,
                                         const std::string& secret)
{
    if (!mSecrets.count(secret))
        return failure(operationCode, INVALID_AUTHENTICATION, "Invalid authentication");
    // A session takes its role once: its init and a later authentication may both hold the secret.
    SessionRole& role = mSessions[&session];
    // On the master server the secret has no ticket yet, so `game` is false. Asking for a room
    // stores a ticket, and the next connection with that secret finds it and becomes a game
    // session. Erasing the ticket lets a third connection be a master session again. A session
    // that already has a secret skips this block, so a waiting ticket cannot turn a master session
    // into a game session.
    if (role.secret.empty())
    {
        role.secret = secret;
        const auto ticket = mTickets.find(secret);
        role.game = ticket != mTickets.end();
        if (role.game)
            mTickets.erase(ticket);
    }
    Answer answer;
    answer.operationCode = operationCode;
    return answer;
}

// leaveGameRoom finds the room through the session's role, so it has to run before the erase.
// Rooms hold plain pointers to sessions: one destroyed without this call would still be sent
// events.
void ServerRoles::forget(const MessageSession& session)
{
    std::lock_guard<std::mutex> lock(mMutex);
    leaveGameRoom(session);
    mSessions.erase(&session);
}

// Makes a ticket but no room; the room begins when the client enters it on the game server. Two
// clients may therefore both be sent off to create the same name, and enterGameRoom refuses the
// second.
Answer ServerRoles::sendToRoom(const MessageSession& session, const std::string& transport,
                               uint8_t operationCode, const Parameters& parameters)
{
    const auto nameValue = parameters.find(ROOM_NAME);
    std::string name = nameValue == parameters.end() ? std::string() : text(nameValue->second);
    // The master server knows the rooms the game server holds.
    const bool exists = mGameRooms.count(name) > 0;
    if (operationCode == CREATE_ROOM)
    {
        // An unnamed create gets a name from the counter, room-1 if it stood at 0, and the client
        // learns it from ROOM_NAME in the answer.
        if (name.empty())
            name = "room-" + std::to_string(++mRoomsMade);
        else if (exists)
            return failure(operationCode, GAME_ID_ALREADY_EXISTS,
                           "A game with the specified id already exist.");
    }
    else if (!exists)
    {
        // Joining an absent room passes only with a JOIN_MODE of 1; without a mode it is a plain
        // join and fails.
        const auto mode = parameters.find(JOIN_MODE);
        if (mode == parameters.end() ||
            ValueObject<uint8_t>(&mode->second).getDataCopy() != CREATE_IF_NOT_EXISTS)
            return failure(operationCode, GAME_DOES_NOT_EXIST, "Game does not exist");
    }
    // Keyed by the secret, because the game connection will be another session that shares only
    // the secret with this one. A second request before that connection replaces the ticket.
    mTickets[mSessions[&session].secret] = name;
    Answer answer;
    answer.operationCode = operationCode;
    answer.parameters[ADDRESS] = ValueObject<JString>(wide(mAddresses[transport]));
    answer.parameters[ROOM_NAME] = ValueObject<JString>(wide(name));
    return answer;
}

// Create and join end in the same steps: find or make the room, number the player, tell the room.
// Refusals come before the first change, so a refused request leaves no room or player behind.
Answer ServerRoles::enterGameRoom(MessageSession& session, uint8_t operationCode,
                                  const Parameters& parameters)
{
    SessionRole& role = mSessions[&session];
    const auto nameValue = parameters.find(ROOM_NAME);
    const std::string name = nameValue == parameters.end() ? std::string() : text(nameValue->second);
    if (!role.room.empty())
        return failure(operationCode, short(-2), "Already in a room");
    auto room = mGameRooms.find(name);
    if (operationCode == CREATE_ROOM && room != mGameRooms.end())
        return failure(operationCode, GAME_ID_ALREADY_EXISTS, "A game with the specified id already exist.");
    if (room == mGameRooms.end())
    {
        const auto mode = parameters.find(JOIN_MODE);
        const bool create = operationCode == CREATE_ROOM ||
                            (mode != parameters.end() &&
                             ValueObject<uint8_t>(&mode->second).getDataCopy() == CREATE_IF_NOT_EXISTS);
        if (!create)
            return failure(operationCode, GAME_DOES_NOT_EXIST, "Game does not exist");
        room = mGameRooms.emplace(name, GameRoom()).first;
        // Room properties are taken from the request that makes the room; those sent by a later
        // joiner are ignored.
        merge(room->second.properties, table(parameters, ROOM_PROPERTIES));
    }
    GameRoom& game = room->second;
    // Numbers are not reused while the room lives: if 1 and 2 are in and 2 leaves, the next player
    // is 3. Numbering must not start at 0, which setProperties reads as the room itself.
    const int number = game.nextNumber++;
    GamePlayer& player = game.players[number];
    player.session = &session;
    merge(player.properties, table(parameters, PLAYER_PROPERTIES));
    role.room = name;
    role.number = number;
    // Set after the player is added, so that master() has a player to name even in a new room, and
    // after the merge, so that it replaces a value the client sent under this key. The cast makes
    // the key a byte, not an enum type.
    game.properties.put(uint8_t(MASTER_CLIENT_PROPERTY), game.master());

    std::vector<int> present;
    Hashtable playerProperties;
    for (const auto& [each, entry] : game.players)
    {
        present.push_back(each);
        playerProperties.put(each, entry.properties);
    }
    Answer answer;
    answer.operationCode = operationCode;
    answer.parameters[ROOM_NAME] = ValueObject<JString>(wide(name));
    answer.parameters[PLAYER_NUMBER] = ValueObject<int>(number);
    answer.parameters[ACTOR_LIST] = ValueObject<const int*>(present.data(), int(present.size()));
    answer.parameters[ROOM_PROPERTIES] = ValueObject<Hashtable>(game.properties);
    answer.parameters[PLAYER_PROPERTIES] = ValueObject<Hashtable>(playerProperties);
    // Every player, the new one too, hears of the join after the new one's answer.
    Parameters joined;
    joined[PLAYER_NUMBER] = ValueObject<int>(number);
    joined[ACTOR_LIST] = answer.parameters[ACTOR_LIST];
    joined[PLAYER_PROPERTIES] = ValueObject<Hashtable>(player.properties);
    for (auto& [each, entry] : game.players)
        entry.session->pushEvent(JOIN_EVENT, joined, true, 0);
    return answer;
}

// Null means that the session has no role yet or is in no room. Using find keeps the question from
// adding a role. The pointer is good until the room is erased, and only while the mutex is held.
ServerRoles::GameRoom* ServerRoles::roomOf(const MessageSession& session)
{
    const auto role = mSessions.find(&session);
    if (role == mSessions.end() || role->second.room.empty())
        return nullptr;
    const auto room = mGameRooms.find(role->second.room);
    return room == mGameRooms.end() ? nullptr : &room->second;
}

Answer ServerRoles::setProperties(const MessageSession& session, const Parameters& parameters)
{
    GameRoom* room = roomOf(session);
    if (!room)
        return failure(SET_PROPERTIES, short(-3), "Not in a room");
    const int sender = mSessions[&session].number;
    const Hashtable changes = table(parameters, PROPERTIES);
    const auto targetValue = parameters.find(PLAYER_NUMBER);
    // A missing or zero PLAYER_NUMBER addresses the room's properties, another number those of
    // that player, who need not be the sender.
    const int target = targetValue == parameters.end() ? 0 : integer(targetValue->second);
    if (target)
    {
        const auto player = room->players.find(target);
        if (player == room->players.end())
            return failure(SET_PROPERTIES, short(-3), "No such player");
        merge(player->second.properties, changes);
    }
    else
        merge(room->properties, changes);
    Parameters changed;
    changed[TARGET] = ValueObject<int>(target);
    // The changes go out as they came, nulls included, so that other clients can remove the same
    // keys; the merged table would not show a removal.
    changed[PROPERTIES] = ValueObject<Hashtable>(changes);
    changed[PLAYER_NUMBER] = ValueObject<int>(sender);
    for (auto& [each, entry] : room->players)
        if (each != sender)
            entry.session->pushEvent(PROPERTIES_CHANGED_EVENT, changed, true, 0);
    Answer answer;
    answer.operationCode = SET_PROPERTIES;
    return answer;
}

// A request without a room or an event code is dropped silently: `send` is false on each path, so
// the client gets no response either way.
Answer ServerRoles::raiseEvent(const MessageSession& session, const Parameters& parameters, bool reliable,
                               uint8_t channel)
{
    Answer answer;
    answer.operationCode = RAISE_EVENT;
    answer.send = false;
    GameRoom* room = roomOf(session);
    const auto code = parameters.find(EVENT_CODE);
    if (!room || code == parameters.end())
        return answer;
    const int sender = mSessions[&session].number;
    Parameters event;
    event[PLAYER_NUMBER] = ValueObject<int>(sender);
    const auto data = parameters.find(DATA);
    if (data != parameters.end())
        event[DATA] = data->second;
    std::vector<int> targets;
    const auto listed = parameters.find(ACTOR_LIST);
    const auto group = parameters.find(RECEIVER_GROUP);
    const uint8_t receivers =
        group == parameters.end() ? uint8_t(OTHERS) : ValueObject<uint8_t>(&group->second).getDataCopy();
    // A list of players overrides the receiver group. With players 1, 2 and 3 and sender 2, OTHERS
    // picks 1 and 3, ALL picks 1, 2 and 3, and MASTER_CLIENT_ONLY picks the master even if that is
    // the sender. Another group value reaches nobody.
    if (listed != parameters.end())
        targets = numbers(listed->second);
    else
        for (const auto& [each, entry] : room->players)
            if ((receivers == OTHERS && each != sender) || receivers == ALL ||
                (receivers == MASTER_CLIENT_ONLY && each == room->master()))
                targets.push_back(each);
    const uint8_t eventCode = ValueObject<uint8_t>(&code->second).getDataCopy();
    // Listed numbers that are not in the room are skipped, and a number listed twice gets the
    // event twice.
    for (int target : targets)
    {
        const auto player = room->players.find(target);
        if (player != room->players.end())
            player->second.session->pushEvent(eventCode, event, reliable, channel);
    }
    return answer;
}

void ServerRoles::leaveGameRoom(const MessageSession& session)
{
    // This may be the end iterator; it is followed only after roomOf has found a room, which
    // proves that the role exists.
    const auto role = mSessions.find(&session);
    GameRoom* room = roomOf(session);
    if (!room)
        return;
    const int number = role->second.number;
    // Read before the player is erased, to tell below whether the master changed.
    const int oldMaster = room->master();
    room->players.erase(number);
    role->second.room.clear();
    role->second.number = 0;
    if (room->players.empty())
    {
        // The role's room name is already cleared, so the room is found by its address. The erase
        // leaves `room` dangling, hence the return, which also avoids asking an empty room for its
        // master.
        mGameRooms.erase(std::find_if(mGameRooms.begin(), mGameRooms.end(),
                                      [room](const auto& entry) { return &entry.second == room; }));
        return;
    }
    Parameters left;
    left[PLAYER_NUMBER] = ValueObject<int>(number);
    if (room->master() != oldMaster)
    {
        // If master 1 leaves 2 behind alone, the event carries PLAYER_NUMBER 1 and MASTER_CLIENT
        // 2, and the stored property follows so that later joiners see the new master. When
        // another player leaves, MASTER_CLIENT is absent.
        left[MASTER_CLIENT] = ValueObject<int>(room->master());
        room->properties.put(uint8_t(MASTER_CLIENT_PROPERTY), room->master());
    }
    for (auto& [each, entry] : room->players)
        entry.session->pushEvent(LEAVE_EVENT, left, true, 0);
}

} // namespace RelayStandin
