/*
 * Turns the client's callbacks into plain fields that a test can wait on and compare. A test gives
 * an Application to a client as its listener, services the client through serviceUntil and ends
 * the wait on a condition over those fields. reachMaster does this twice, first for the region
 * list and then for the connection, and stops early if the disconnected flag is set. Since no
 * callback clears a field, these waits need an Application that has not been through a connection
 * before.
 */
#pragma once
// An application of the load-balancing client for the tests against the relay stand-in: it
// records what its listener hears, and the helpers service clients and lead one through the name
// server to the master server's lobby.

#include "PeerRecorder.h"
#include "RecordingClient.h"
#include "RelayStandin.h"

#include "relay/loadbalancing/Client.h"

#include "relay/common/BaseCharString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace LbTesting
{

// The code -1 means that no answer has come yet. reachMaster waits for a code of 0 or more, so a
// failure reported with a positive code ends the wait too.
struct Result
{
    int code = -1;
    std::string message;
};

// One custom event as a client heard it.
struct HeardEvent
{
    int sender;
    int code;
    int value;
    // Lets a test compare the whole list of events with an expected one, order included.
    bool operator==(const HeardEvent& other) const
    {
        return sender == other.sender && code == other.code && value == other.value;
    }
};

// Lists grow with each callback, while results and single values keep the latest one. Nothing is
// locked, so the fields should be read on the thread that services the client.
class Application : public Listener
{
public:
    void debugReturn(int, const JString& line) override { log.push_back(text(line)); }
    void onRegionListReceived(const JVector<JString>& codes, const JVector<JString>& servers) override
    {
        // The two lists run in parallel: the server at an index belongs to the code at the same
        // index, giving entries such as "eu@" and the address.
        for (unsigned i = 0; i < codes.getSize(); ++i)
            regions.push_back(text(codes[i]) + "@" + text(servers[i]));
    }
    void onConnected(int code, const JString& message, const JString& region, const JString& cluster) override
    {
        connected = {code, text(message)};
        connectedRegion = text(region) + "/" + text(cluster);
    }
    void onDisconnected() override { disconnected = true; }
    void onConnectionError(int code) override { connectionErrors.push_back(code); }
    void onSecretReceived(const JString& value) override { secret = text(value); }
    void onRoomCreated(int number, const Hashtable&, const Hashtable&, int code,
                       const JString& message) override
    {
        created = {code, text(message)};
        // Stored whatever the code says, and a join writes the same field, so check the matching
        // result before using the number.
        localNumber = number;
    }
    void onRoomJoined(int number, const Hashtable&, const Hashtable&, int code,
                      const JString& message) override
    {
        joined = {code, text(message)};
        localNumber = number;
    }
    void onRoomLeft(int code, const JString& message) override { left = {code, text(message)}; }
    void onPlayerJoined(int number, const JVector<int>&, const Player&) override
    {
        playersJoined.push_back(number);
    }
    void onPlayerLeft(int number, bool) override { playersLeft.push_back(number); }
    void onMasterClientChanged(int id, int oldID) override { masterChanges.push_back({id, oldID}); }
    void onCustomEvent(int sender, uint8_t code, const Object& content) override
    {
        // The content is read as an int, so tests that look at the value have to send an int.
        events.push_back({sender, code, Relay::Common::ValueObject<int>(&content).getDataCopy()});
    }
    void onPlayerPropertiesChanged(int number, const Hashtable& changes) override
    {
        // Player and room changes share one list, which keeps their order relative to each other.
        // An entry starts with the player's number or with "room".
        propertyChanges.push_back(std::to_string(number) + " " + text(changes.toString()));
    }
    void onRoomPropertiesChanged(const Hashtable& changes) override
    {
        propertyChanges.push_back("room " + text(changes.toString()));
    }
    void onDirectConnectionEstablished(int number) override { directConnections.push_back(number); }
    void onDirectMessage(const Object& message, int sender, bool relayed) override
    {
        // The ending tells the route: a message from player 2 ends in "from 2 relayed" or "from 2
        // direct".
        directMessages.push_back(text(message.toString()) + " from " + std::to_string(sender) +
                                 (relayed ? " relayed" : " direct"));
    }

    std::vector<std::string> log;
    std::vector<std::string> regions;
    Result connected;
    std::string connectedRegion;
    bool disconnected = false;
    std::vector<int> connectionErrors;
    std::string secret;
    Result created;
    Result joined;
    Result left;
    int localNumber = -1;
    std::vector<int> playersJoined;
    std::vector<int> playersLeft;
    std::vector<std::pair<int, int>> masterChanges;
    std::vector<HeardEvent> events;
    std::vector<std::string> propertyChanges;
    std::vector<int> directConnections;
    std::vector<std::string> directMessages;
};

// Each round services all the listed clients in turn. Clients that wait for each other must be
// passed together, as one left out makes no progress during the wait.
inline bool serviceUntil(const std::vector<Client*>& clients, const std::function<bool()>& done)
{
    return PeerTesting::serviceUntil(
        [&]
        {
            for (Client* client : clients)
                client->service();
        },
        done);
}

// Where each client stands, for a step that does not come: its state, what it heard, why it lost
// its connection if it did, and the last lines it logged.
inline std::string described(const std::vector<Client*>& clients,
                             const std::vector<const Application*>& applications, size_t lines = 10)
{
    std::string out;
    for (size_t i = 0; i < clients.size(); ++i)
    {
        // Entry i of both lists must belong together, and there must be at least as many
        // applications as clients, since the index is not checked.
        const Application& a = *applications[i];
        out += "\nclient " + std::to_string(i + 1) + ": state " + std::to_string(clients[i]->getState()) +
               ", connected " + std::to_string(a.connected.code) + ", joined " +
               std::to_string(a.joined.code) + ", left " + std::to_string(a.left.code) + ", players joined " +
               std::to_string(a.playersJoined.size()) + ", left " + std::to_string(a.playersLeft.size()) +
               ", master changes " + std::to_string(a.masterChanges.size()) + ", disconnect cause " +
               std::to_string(clients[i]->getDisconnectedCause()) + ", errors";
        for (int error : a.connectionErrors)
            out += " " + std::to_string(error);
        // Starts at the tail of the log: 25 lines with a limit of 10 start at 15, and 4 lines
        // start at 0. The comparison comes first because the unsigned subtraction would wrap for a
        // short log.
        const size_t from = a.log.size() > lines ? a.log.size() - lines : 0;
        for (size_t k = from; k < a.log.size(); ++k)
            out += "\n    " + a.log[k];
    }
    return out;
}

// The collaboration feature's choices: UDP, the region chosen by the application.
inline const ClientConstructOptions selectRegion(0, false, RegionSelectionMode::SELECT, false, 1);

inline ConnectOptions toNameServer(const PeerTesting::RelayStandin& standin, const wchar_t* user)
{
    return ConnectOptions(AuthenticationValues(), user, JString(standin.address("udp").c_str()));
}

// Name server, region list, the region chosen, master server, lobby: connected in region eu. A
// connection lost on the way ends the wait at once, told with where the client stood.
inline void reachMaster(Client& client, Application& application, const PeerTesting::RelayStandin& standin,
                        const wchar_t* user)
{
    // A failed ASSERT returns from this helper only, and the calling test runs on. A caller that
    // needs the lobby has to check for a fatal failure itself.
    ASSERT_TRUE(client.connect(toNameServer(standin, user)));
    ASSERT_TRUE(
        serviceUntil({&client}, [&] { return !application.regions.empty() || application.disconnected; }));
    // The wait also succeeds on a lost connection, so its result alone does not prove that regions
    // arrived.
    ASSERT_FALSE(application.disconnected)
        << described({&client}, {&application}) << "\nstand-in: " << standin.fate();
    const std::string server = standin.address("udp");
    EXPECT_EQ(application.regions, (std::vector<std::string>{"eu@" + server, "us@" + server}));
    ASSERT_TRUE(client.selectRegion(L"eu"));
    ASSERT_TRUE(
        serviceUntil({&client}, [&] { return application.connected.code >= 0 || application.disconnected; }));
    ASSERT_FALSE(application.disconnected)
        << described({&client}, {&application}) << "\nstand-in: " << standin.fate();
    // From here on the checks do not stop the helper, so a refused connection shows its message
    // along with the region and state reached.
    EXPECT_EQ(application.connected.code, 0) << application.connected.message;
    EXPECT_EQ(application.connectedRegion, "eu/default");
    EXPECT_EQ(client.getState(), PeerStates::JoinedLobby);
    EXPECT_EQ(text(client.getMasterserverAddress()), server);
}

} // namespace LbTesting
