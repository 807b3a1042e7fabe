#pragma once
// The relay's server roles as one stand-in process plays them: the name server (the region list,
// the one-shot authentication that hands out a secret and the user-data key), the master server
// (authentication by that secret, the lobby, sending clients on to a game room) and the game
// server (the rooms themselves: players, properties, events). Every role answers on the same
// endpoints; what a session brings decides its role: no secret is the name server, a secret the
// master server sent on to a room is that room's game server, any other secret the master server.
// The roles run only when the stand-in is given its regions, so the transports' tests keep their
// echo server.

#include "relay/common/Hashtable.h"
#include "relay/common/Object.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace RelayStandin
{

struct RoleSettings
{
    // Region codes the name server lists; empty: the roles are off and requests are echoed.
    std::vector<std::string> regions;
    // A scripted refusal: the name server answers every authentication with this code; 0 = none.
    int refuseAuthentication = 0;
    // A file every operation request the roles receive is appended to, one line each; empty: none.
    std::string requestLog;
};

using Parameters = std::map<uint8_t, Relay::Common::Object>;

// One operation answer: a return code, a debug text and parameters by one-byte code.
struct Answer
{
    uint8_t operationCode = 0;
    short returnCode = 0;
    std::string debugMessage;
    Parameters parameters;
    // False for a request that is handled without an answer (a raised event).
    bool send = true;
};

class MessageSession;

class ServerRoles
{
public:
    static ServerRoles& instance();

    // Both before the endpoints serve; the WebSocket sessions answer on a thread of their own.
    void configure(const RoleSettings& settings) { mSettings = settings; }
    // "host:port" of each transport, as clients are sent to it.
    void setAddress(const std::string& protocol, const std::string& address)
    {
        mAddresses[protocol] = address;
    }
    bool enabled() const { return !mSettings.regions.empty(); }

    // The answer to an operation request of a session of that transport, which came on that
    // channel; none for requests the roles leave to the echo. Events for the other players of a
    // game room go to their sessions' outboxes.
    std::optional<Answer> answer(MessageSession& session, const std::string& transport, uint8_t operationCode,
                                 const Parameters& parameters, bool reliable, uint8_t channel);
    // The user-data key of a secret the name server handed out; empty for an unknown secret.
    std::vector<uint8_t> keyOf(const std::string& secret) const;
    // The answer a master or game server sends unasked after an init holding a secret.
    Answer authenticationBySecret(MessageSession& session, const std::string& secret);
    // A session that ends leaves its game room; the others hear it as if it had left.
    void forget(const MessageSession& session);

private:
    void logRequest(bool game, const std::string& transport, uint8_t operationCode,
                    const Parameters& parameters);

    struct SessionRole
    {
        bool game = false;
        std::string secret;
        // In a game room: its name and the player's number there (from 1).
        std::string room;
        int number = 0;
    };
    struct GamePlayer
    {
        MessageSession* session = nullptr;
        Relay::Common::Hashtable properties;
    };
    struct GameRoom
    {
        int nextNumber = 1;
        Relay::Common::Hashtable properties;
        std::map<int, GamePlayer> players;
        int master() const { return players.empty() ? 0 : players.begin()->first; }
    };

    Answer authenticateOnName(const std::string& transport, uint8_t operationCode);
    Answer authenticateBySecret(MessageSession& session, uint8_t operationCode, const std::string& secret);
    Answer sendToRoom(const MessageSession& session, const std::string& transport, uint8_t operationCode,
                      const Parameters& parameters);
    Answer enterGameRoom(MessageSession& session, uint8_t operationCode, const Parameters& parameters);
    Answer setProperties(const MessageSession& session, const Parameters& parameters);
    Answer raiseEvent(const MessageSession& session, const Parameters& parameters, bool reliable,
                      uint8_t channel);
    // Takes the session's player out of its room and tells the others (event 254).
    void leaveGameRoom(const MessageSession& session);
    // The session's room and player when it plays in one.
    GameRoom* roomOf(const MessageSession& session);

    mutable std::mutex mMutex;
    RoleSettings mSettings;
    std::map<std::string, std::string> mAddresses;
    std::map<std::string, std::vector<uint8_t>> mSecrets;
    std::map<const MessageSession*, SessionRole> mSessions;
    // The room the master server last sent a secret's holder to; its next session plays there.
    std::map<std::string, std::string> mTickets;
    std::map<std::string, GameRoom> mGameRooms;
    unsigned mRoomsMade = 0;
};

} // namespace RelayStandin
