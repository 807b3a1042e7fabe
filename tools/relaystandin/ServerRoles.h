#pragma once
// The relay's server roles as one stand-in process plays them: the name server (the region list,
// the one-shot authentication that hands out a secret and the user-data key) and the master
// server (authentication by that secret, the lobby, room creation and joining). Every role
// answers on the same endpoints; what a session asks decides which role answers it. The roles run
// only when the stand-in is given its regions, so the transports' tests keep their echo server.

#include "relay/common/Object.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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
};

// One operation answer: a return code, a debug text and parameters by one-byte code.
struct Answer
{
    uint8_t operationCode = 0;
    short returnCode = 0;
    std::string debugMessage;
    std::map<uint8_t, Relay::Common::Object> parameters;
};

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

    // The answer to an operation request of a session of that transport; none for requests the
    // roles leave to the echo.
    std::optional<Answer> answer(const std::string& transport, uint8_t operationCode,
                                 const std::map<uint8_t, Relay::Common::Object>& parameters);
    // The user-data key of a secret the name server handed out; empty for an unknown secret.
    std::vector<uint8_t> keyOf(const std::string& secret) const;
    // The answer a master server sends unasked after an init holding a secret.
    Answer authenticationBySecret(const std::string& secret) const;

private:
    Answer authenticateOnName(const std::string& transport, uint8_t operationCode);
    Answer enterRoom(const std::string& transport, uint8_t operationCode,
                     const std::map<uint8_t, Relay::Common::Object>& parameters);

    mutable std::mutex mMutex;
    RoleSettings mSettings;
    std::map<std::string, std::string> mAddresses;
    std::map<std::string, std::vector<uint8_t>> mSecrets;
    std::set<std::string> mRooms;
    unsigned mRoomsMade = 0;
};

} // namespace RelayStandin
