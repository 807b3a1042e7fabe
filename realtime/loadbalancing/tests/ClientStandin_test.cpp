// The client's connection flow against the relay stand-in playing the name and master servers:
// regions, the one-shot authentication with its secret and key, the master server's lobby, and
// room creation answered there.

#include "RecordingClient.h"
#include "RelayStandin.h"

#include "relay/loadbalancing/Client.h"

#include "relay/common/BaseCharString.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Relay::LoadBalancing;
using Relay::Common::Hashtable;
using Relay::Common::JString;
using Relay::Common::JVector;

using LbTesting::text;

namespace
{
struct Result
{
    int code = -1;
    std::string message;
};

class Application : public Listener
{
public:
    void debugReturn(int, const JString& line) override { log.push_back(text(line)); }
    void onRegionListReceived(const JVector<JString>& codes, const JVector<JString>& servers) override
    {
        for (unsigned i = 0; i < codes.getSize(); ++i)
            regions.push_back(text(codes[i]) + "@" + text(servers[i]));
    }
    void onConnected(int code, const JString& message, const JString& region, const JString& cluster) override
    {
        connected = {code, text(message)};
        connectedRegion = text(region) + "/" + text(cluster);
    }
    void onDisconnected() override { disconnected = true; }
    void onSecretReceived(const JString& value) override { secret = text(value); }
    void onRoomCreated(int, const Hashtable&, const Hashtable&, int code, const JString& message) override
    {
        created = {code, text(message)};
    }

    std::vector<std::string> log;
    std::vector<std::string> regions;
    Result connected;
    std::string connectedRegion;
    bool disconnected = false;
    std::string secret;
    Result created;
};

bool serviceUntil(const std::vector<Client*>& clients, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        for (Client* client : clients)
            client->service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The collaboration feature's choices: UDP, the region chosen by the application.
const ClientConstructOptions selectRegion(0, false, RegionSelectionMode::SELECT, false, 1);

ConnectOptions toNameServer(const PeerTesting::RelayStandin& standin, const wchar_t* user)
{
    return ConnectOptions(AuthenticationValues(), user, JString(standin.address("udp").c_str()));
}

// Name server, region list, the region chosen, master server, lobby: connected in region eu.
void reachMaster(Client& client, Application& application, const PeerTesting::RelayStandin& standin,
                 const wchar_t* user)
{
    ASSERT_TRUE(client.connect(toNameServer(standin, user)));
    ASSERT_TRUE(serviceUntil({&client}, [&] { return !application.regions.empty(); }));
    const std::string server = standin.address("udp");
    EXPECT_EQ(application.regions, (std::vector<std::string>{"eu@" + server, "us@" + server}));
    ASSERT_TRUE(client.selectRegion(L"eu"));
    ASSERT_TRUE(serviceUntil({&client}, [&] { return application.connected.code >= 0; }));
    EXPECT_EQ(application.connected.code, 0) << application.connected.message;
    EXPECT_EQ(application.connectedRegion, "eu/default");
    EXPECT_EQ(client.getState(), PeerStates::JoinedLobby);
    EXPECT_EQ(text(client.getMasterserverAddress()), server);
}
} // namespace

TEST(ClientStandin, ReachesTheMasterServerAndCreatesRoomsThere)
{
    PeerTesting::RelayStandin standin({"--regions", "eu,us"});
    ASSERT_TRUE(standin.ready());
    Application first;
    Client one(first, L"a-b-c", L"1.5", selectRegion);
    one.setDebugOutputLevel(Relay::Common::DebugLevel::ALL);
    reachMaster(one, first, standin, L"ann");
    ASSERT_FALSE(first.secret.empty());
    // The secret and the key that came with it are never written to the log.
    for (const std::string& line : first.log)
        EXPECT_EQ(line.find(first.secret), std::string::npos) << line;

    // A room name taken on the master server: the create is refused there, the client stays.
    Application second;
    Client two(second, L"a-b-c", L"1.5", selectRegion);
    reachMaster(two, second, standin, L"bob");
    ASSERT_TRUE(two.opCreateRoom(L"studio"));
    ASSERT_TRUE(serviceUntil({&one, &two},
                             [&]
                             {
                                 return two.getState() == PeerStates::DisconnectingFromMasterserver ||
                                        PeerStates::getIsOnGameServer(two.getState());
                             }));
    ASSERT_TRUE(one.opCreateRoom(L"studio"));
    ASSERT_TRUE(serviceUntil({&one, &two}, [&] { return first.created.code >= 0; }));
    EXPECT_EQ(first.created.code, 32766);
    EXPECT_EQ(one.getState(), PeerStates::JoinedLobby);

    one.disconnect();
    ASSERT_TRUE(serviceUntil({&one, &two}, [&] { return first.disconnected; }));
    EXPECT_EQ(one.getState(), PeerStates::PeerCreated);
}

TEST(ClientStandin, ARefusedAuthenticationEndsTheFlowWithItsCause)
{
    PeerTesting::RelayStandin standin({"--regions", "eu", "--refuse-authentication", "32756"});
    ASSERT_TRUE(standin.ready());
    Application application;
    Client client(application, L"app", L"1.5", selectRegion);
    ASSERT_TRUE(client.connect(toNameServer(standin, L"ann")));
    ASSERT_TRUE(serviceUntil({&client}, [&] { return !application.regions.empty(); }));
    ASSERT_TRUE(client.selectRegion(L"eu"));
    ASSERT_TRUE(serviceUntil({&client}, [&] { return application.disconnected; }));
    EXPECT_EQ(application.connected.code, 32756);
    EXPECT_EQ(application.connected.message, "Authentication refused");
    EXPECT_EQ(application.connectedRegion, "/");
    EXPECT_EQ(client.getDisconnectedCause(), DisconnectCause::INVALID_REGION);
}

TEST(ClientStandin, TheBestRegionIsFoundByPingingTheRegions)
{
    PeerTesting::RelayStandin standin({"--regions", "eu,us"});
    ASSERT_TRUE(standin.ready());
    Application application;
    Client client(application, L"app", L"1.5", ClientConstructOptions(0, false, RegionSelectionMode::BEST));
    ASSERT_TRUE(client.connect(toNameServer(standin, L"ann")));
    ASSERT_TRUE(serviceUntil({&client}, [&] { return application.connected.code >= 0; }));
    EXPECT_EQ(application.connected.code, 0) << application.connected.message;
    EXPECT_TRUE(application.regions.empty());
    const std::string best = text(client.getRegionWithBestPing());
    EXPECT_TRUE(best == "eu/*" || best == "us/*") << best;
    EXPECT_EQ(application.connectedRegion, best.substr(0, 2) + "/default");
}

TEST(ClientStandin, TheMasterServerRefusesASecretItNeverHandedOut)
{
    PeerTesting::RelayStandin standin({"--regions", "eu"});
    ASSERT_TRUE(standin.ready());
    Application application;
    Client client(application, L"app", L"1.5");
    AuthenticationValues forged;
    Internal::AuthenticationValuesSecretSetter::setSecret(forged, L"0123456789abcdef");
    ASSERT_TRUE(client.connect(
        ConnectOptions(forged, L"ann", JString(standin.address("udp").c_str()), ServerType::MASTER_SERVER)));
    ASSERT_TRUE(serviceUntil({&client}, [&] { return application.disconnected; }));
    EXPECT_EQ(application.connected.code, 32767);
    EXPECT_EQ(client.getDisconnectedCause(), DisconnectCause::INVALID_AUTHENTICATION);
}
