// The client's connection flow against the relay stand-in playing the name and master servers:
// regions, the one-shot authentication with its secret and key, the master server's lobby, and
// room creation refused there.

#include "StandinApplication.h"
#include "ThreadGate.h"

#include <cstdlib>
#include <malloc.h>
#include <memory>

using namespace LbTesting;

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

    // A room the game server holds: a second create of its name is refused on the master server,
    // and that client stays there.
    Application second;
    Client two(second, L"a-b-c", L"1.5", selectRegion);
    reachMaster(two, second, standin, L"bob");
    ASSERT_TRUE(two.opCreateRoom(L"studio"));
    ASSERT_TRUE(serviceUntil({&one, &two}, [&] { return second.created.code >= 0; }));
    EXPECT_EQ(second.created.code, 0) << second.created.message;
    EXPECT_EQ(two.getState(), PeerStates::Joined);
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

// A client ended while its region pings are still out, and the program ending right after it:
// the pings, held at their start until the program's static objects are gone, still find all
// they use then, and the program ends with its own exit code.
TEST(ClientStandin, AClientEndedWithItsPingsOutLetsTheProgramEndCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PeerTesting::RelayStandin standin({"--regions", "eu,us"});
            Application application;
            auto client = std::make_unique<Client>(
                application, L"app", L"1.5", ClientConstructOptions(0, false, RegionSelectionMode::BEST));
            // The key exchange and the region request each take a round trip after the name
            // server's connection: the gate closes before the region pings start. A step that
            // does not come ends the program with a code of its own.
            if (!standin.ready() || !client->connect(toNameServer(standin, L"ann")) ||
                !serviceUntil({client.get()},
                              [&] { return client->getState() == PeerStates::ConnectedToNameserver; }))
                std::exit(2);
            ThreadGate::close();
            if (!serviceUntil({client.get()}, [] { return ThreadGate::held() == 2; }))
                std::exit(3);
            client.reset();
            // Memory given back to the C library is filled from here on, so that a thread that
            // still works in it fails at once rather than by chance.
            mallopt(M_PERTURB, 0xA5);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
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
