// Several clients in one game room of the relay stand-in: the master server sends them on, the
// game server numbers them, relays their properties and events and tells the others who comes and
// goes, also when the link loses and reorders datagrams; in a room with a direct mode they punch
// through to each other on loopback.

#include "StandinApplication.h"

#include "relay/peer/Puncher.h"

#include "relay/common/Serializer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace LbTesting;
using Relay::Common::ValueObject;

namespace
{
struct Link
{
    const char* name;
    std::vector<std::string> faults;
};

class ClientRoom : public testing::TestWithParam<Link>
{
};

constexpr int EVENTS = 20;

std::vector<HeardEvent> eventsFrom(int sender, int code)
{
    std::vector<HeardEvent> events;
    for (int i = 0; i < EVENTS; ++i)
        events.push_back({sender, code, i});
    return events;
}
} // namespace

TEST_P(ClientRoom, PlayersShareARoomTheirPropertiesAndEventsAndSeeEachOtherGo)
{
    std::vector<std::string> options{"--regions", "eu,us"};
    options.insert(options.end(), GetParam().faults.begin(), GetParam().faults.end());
    PeerTesting::RelayStandin standin(options);
    ASSERT_TRUE(standin.ready());
    Application first, second, third;
    Client one(first, L"app", L"1.5", selectRegion);
    Client two(second, L"app", L"1.5", selectRegion);
    Client three(third, L"app", L"1.5", selectRegion);
    const std::vector<Client*> all{&one, &two, &three};
    // The flow's steps and the operations in the log, for a step that does not come.
    for (Client* client : all)
        client->setDebugOutputLevel(Relay::Common::DebugLevel::INFO);
    ASSERT_NO_FATAL_FAILURE(reachMaster(one, first, standin, L"ann"));
    ASSERT_NO_FATAL_FAILURE(reachMaster(two, second, standin, L"bob"));
    ASSERT_NO_FATAL_FAILURE(reachMaster(three, third, standin, L"cy"));

    ASSERT_TRUE(one.opCreateRoom(L"studio"));
    const std::vector<const Application*> applications{&first, &second, &third};
    ASSERT_TRUE(serviceUntil(all, [&] { return first.created.code >= 0; })) << described(all, applications);
    ASSERT_EQ(first.created.code, 0) << first.created.message;
    ASSERT_TRUE(two.opJoinRoom(L"studio"));
    ASSERT_TRUE(serviceUntil(all, [&] { return second.joined.code >= 0; })) << described(all, applications);
    ASSERT_TRUE(three.opJoinRoom(L"studio"));
    ASSERT_TRUE(serviceUntil(all, [&] { return third.joined.code >= 0 && first.playersJoined.size() == 3; }))
        << described(all, applications);
    EXPECT_EQ(second.joined.code, 0) << second.joined.message;
    EXPECT_EQ(third.joined.code, 0) << third.joined.message;
    EXPECT_EQ((std::vector<int>{first.localNumber, second.localNumber, third.localNumber}),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(first.playersJoined, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(serviceUntil(all, [&] { return second.playersJoined.size() == 2; }));
    EXPECT_EQ(second.playersJoined, (std::vector<int>{2, 3}));
    for (Client* client : all)
    {
        EXPECT_EQ(client->getCurrentlyJoinedRoom().getPlayerCount(), 3);
        EXPECT_EQ(client->getCurrentlyJoinedRoom().getMasterClientID(), 1);
    }

    // Properties: the others hear the change, the one who made it does not.
    two.getLocalPlayer().addCustomProperty(JString(L"mood"), JString(L"calm"));
    Hashtable scene;
    scene.put(JString(L"scene"), 3);
    ASSERT_TRUE(one.getCurrentlyJoinedRoom().addCustomProperties(scene));
    ASSERT_TRUE(serviceUntil(all, [&] { return third.propertyChanges.size() == 2; }));
    ASSERT_TRUE(serviceUntil(all, [&] { return first.propertyChanges.size() == 1; }));
    ASSERT_TRUE(serviceUntil(all, [&] { return second.propertyChanges.size() == 1; }));
    std::sort(third.propertyChanges.begin(), third.propertyChanges.end());
    EXPECT_EQ(third.propertyChanges,
              (std::vector<std::string>{"2 {\"mood\"=\"calm\"}", "room {\"scene\"=3}"}));
    EXPECT_EQ(first.propertyChanges, (std::vector<std::string>{"2 {\"mood\"=\"calm\"}"}));
    EXPECT_EQ(second.propertyChanges, (std::vector<std::string>{"room {\"scene\"=3}"}));

    // Events both ways: to all others, and to one target.
    const int toFirst = 1;
    for (int i = 0; i < EVENTS; ++i)
    {
        ASSERT_TRUE(one.opRaiseEvent(true, ValueObject<int>(i), 7));
        ASSERT_TRUE(two.opRaiseEvent(true, ValueObject<int>(i), 8,
                                     RaiseEventOptions().setTargetPlayers(&toFirst, 1)));
    }
    ASSERT_TRUE(serviceUntil(all,
                             [&] {
                                 return first.events.size() == EVENTS && second.events.size() == EVENTS &&
                                        third.events.size() == EVENTS;
                             }))
        << first.events.size() << " " << second.events.size() << " " << third.events.size() << " "
        << one.getState() << two.getState() << three.getState();
    EXPECT_EQ(first.events, eventsFrom(2, 8));
    EXPECT_EQ(second.events, eventsFrom(1, 7));
    EXPECT_EQ(third.events, eventsFrom(1, 7));

    // The master client leaves: the others see it go and the next number take over.
    ASSERT_TRUE(one.opLeaveRoom());
    ASSERT_TRUE(serviceUntil(all,
                             [&]
                             {
                                 return first.left.code >= 0 && !second.playersLeft.empty() &&
                                        !third.playersLeft.empty() && !third.masterChanges.empty();
                             }))
        << described(all, applications);
    EXPECT_EQ(first.left.code, 0);
    EXPECT_EQ(one.getState(), PeerStates::JoinedLobby);
    EXPECT_EQ(second.playersLeft, (std::vector<int>{1}));
    EXPECT_EQ(third.playersLeft, (std::vector<int>{1}));
    EXPECT_EQ(third.masterChanges, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
    EXPECT_EQ(three.getCurrentlyJoinedRoom().getPlayerCount(), 2);

    // Back in: a new number, heard by the others.
    first.joined = Result();
    ASSERT_TRUE(one.opJoinRoom(L"studio"));
    ASSERT_TRUE(serviceUntil(all,
                             [&] {
                                 return first.joined.code >= 0 && second.playersJoined.size() == 3 &&
                                        third.playersJoined.size() == 2;
                             }))
        << described(all, applications);
    EXPECT_EQ(first.joined.code, 0) << first.joined.message;
    EXPECT_EQ(first.localNumber, 4);
    EXPECT_EQ(second.playersJoined.back(), 4);
    EXPECT_EQ(one.getCurrentlyJoinedRoom().getMasterClientID(), 2);

    for (Client* client : all)
        client->disconnect();
    ASSERT_TRUE(
        serviceUntil(all, [&] { return first.disconnected && second.disconnected && third.disconnected; }));
    for (Client* client : all)
        EXPECT_EQ(client->getState(), PeerStates::PeerCreated);
}

// A fifth of what the stand-in sends for the first time is lost, and its datagrams leave shuffled
// in fours. What it sends again (its resends, and the acknowledgements of commands tried again) is
// spared: the seeded losses follow the datagrams in the order sent, and without that spare a run of
// them that met every try of one command (a disconnect answered by one datagram a try, say) took
// the client's connection whenever a busy machine shifted the sends onto it. Real losses come in
// bursts, though: on the bursty link a fifth of the first and second tries is lost (two in a row
// now and then), the third and later ones spared, so that the clients' recovery over several
// tries is met too.
INSTANTIATE_TEST_SUITE_P(Links, ClientRoom,
                         testing::Values(Link{"Clean", {}},
                                         Link{"LossyAndReordered",
                                              {"--drop-out", "20", "--reorder-out", "4",
                                               "--spare-repeats-out"}},
                                         Link{"LossyInBurstsOfTwo",
                                              {"--drop-out", "20", "--reorder-out", "4", "--lose-tries-out",
                                               "2", "--seed", "11"}}),
                         [](const testing::TestParamInfo<Link>& info) { return info.param.name; });

TEST(ClientRoomErrors, ACreateTheGameServerRefusesIsReportedAfterTheReturnToTheMaster)
{
    PeerTesting::RelayStandin standin({"--regions", "eu,us"});
    ASSERT_TRUE(standin.ready());
    Application first, second;
    Client one(first, L"app", L"1.5", selectRegion);
    Client two(second, L"app", L"1.5", selectRegion);
    ASSERT_NO_FATAL_FAILURE(reachMaster(one, first, standin, L"ann"));
    ASSERT_NO_FATAL_FAILURE(reachMaster(two, second, standin, L"bob"));
    // Both are sent on before either has made the room: the game server takes one create only.
    ASSERT_TRUE(one.opCreateRoom(L"studio"));
    ASSERT_TRUE(two.opCreateRoom(L"studio"));
    ASSERT_TRUE(
        serviceUntil({&one, &two}, [&] { return first.created.code >= 0 && second.created.code >= 0; }));
    std::vector<int> codes{first.created.code, second.created.code};
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{0, 32766}));
    Client& refused = first.created.code ? one : two;
    EXPECT_EQ(refused.getState(), PeerStates::JoinedLobby);

    // A join of a room no game server holds is refused on the master server.
    Application third;
    Client three(third, L"app", L"1.5", selectRegion);
    ASSERT_NO_FATAL_FAILURE(reachMaster(three, third, standin, L"cy"));
    ASSERT_TRUE(three.opJoinRoom(L"nowhere"));
    ASSERT_TRUE(serviceUntil({&one, &two, &three}, [&] { return third.joined.code >= 0; }));
    EXPECT_EQ(third.joined.code, 32758);
    EXPECT_EQ(three.getState(), PeerStates::JoinedLobby);
}

namespace
{
// A client in a room of its own whose stand-in then falls silent: paused (it keeps its sockets and
// answers nothing) or ended (its sockets close and refuse what is sent). What the client ends with.
void silenceTheStandinInARoom(bool ended, int expectedError, int expectedCause)
{
    PeerTesting::RelayStandin standin({"--regions", "eu,us"});
    ASSERT_TRUE(standin.ready());
    Application application;
    Client client(application, L"app", L"1.5", selectRegion);
    ASSERT_NO_FATAL_FAILURE(reachMaster(client, application, standin, L"ann"));
    ASSERT_TRUE(client.opCreateRoom(L"studio"));
    ASSERT_TRUE(serviceUntil({&client}, [&] { return application.created.code >= 0; }));
    ASSERT_EQ(application.created.code, 0);
    if (ended)
        standin.end();
    else
        standin.pause();
    ASSERT_TRUE(serviceUntil({&client}, [&] { return application.disconnected; }));
    EXPECT_EQ(application.connectionErrors, (std::vector<int>{expectedError})) << standin.fate();
    EXPECT_EQ(client.getDisconnectedCause(), expectedCause);
    EXPECT_EQ(client.getState(), PeerStates::PeerCreated);
}
} // namespace

TEST(ClientRoomErrors, AStandinThatStopsAnsweringInARoomTimesTheClientOut)
{
    silenceTheStandinInARoom(false, 1040, DisconnectCause::TIMEOUT_DISCONNECT);
}

// A stand-in that is gone refuses what the client sends: once a fresh socket is refused too, the
// client ends the connection as a failed receive (1039), not as a time-out.
TEST(ClientRoomErrors, AStandinThatGoesAwayInARoomEndsTheConnectionAsAFailedReceive)
{
    silenceTheStandinInARoom(true, 1039, DisconnectCause::EXCEPTION);
}

// The stand-in's request log shows what the client asked of each role, its secrets hidden.
TEST(ClientRoomLog, EveryRequestIsLoggedByRoleWithTheSecretsHidden)
{
    const std::string log =
        (std::filesystem::temp_directory_path() / ("relay-requests-" + std::to_string(::getpid()) + ".log"))
            .string();
    std::remove(log.c_str());
    {
        PeerTesting::RelayStandin standin({"--regions", "eu,us", "--log-requests", log});
        ASSERT_TRUE(standin.ready());
        Application application;
        Client client(application, L"app", L"1.5", selectRegion);
        ASSERT_NO_FATAL_FAILURE(reachMaster(client, application, standin, L"ann"));
        ASSERT_TRUE(client.opCreateRoom(L"studio"));
        ASSERT_TRUE(serviceUntil({&client}, [&] { return application.created.code >= 0; }));
        ASSERT_EQ(application.created.code, 0);
    }
    std::ifstream file(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    std::remove(log.c_str());
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    auto logged = [&](const std::string& prefix, const std::string& part)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line)
                           { return line.rfind(prefix, 0) == 0 && line.find(part) != std::string::npos; });
    };
    // Regions and the one-shot authentication on the name and master servers, then the room's
    // create on the master server and again on the game server it was sent on to.
    EXPECT_TRUE(logged("request master udp 220 ", "224=\"app\"")) << all;
    EXPECT_TRUE(logged("request master udp 231 ", "210=\"eu\"")) << all;
    EXPECT_TRUE(logged("request master udp 227 ", "255=\"studio\"")) << all;
    EXPECT_TRUE(logged("request game udp 227 ", "255=\"studio\"")) << all;
    for (const std::string& line : lines)
    {
        const size_t at = line.find("221=");
        EXPECT_TRUE(at == std::string::npos || line.compare(at, 12, "221=(hidden)") == 0) << line;
    }
}

// Every direct mode connects two players: one side punches (1, 2, 4) or both at once (3).
class ClientRoomDirect : public testing::TestWithParam<int>
{
};

TEST_P(ClientRoomDirect, TwoPlayersPunchThroughAndSendDirectMessages)
{
    PeerTesting::RelayStandin standin({"--regions", "eu,us"});
    ASSERT_TRUE(standin.ready());
    Relay::Beam::Internal::Punchthrough::StunServers::configure({standin.address("stun")},
                                                                standin.address("stun"));
    Application first, second;
    Client one(first, L"app", L"1.5", selectRegion);
    Client two(second, L"app", L"1.5", selectRegion);
    one.setDebugOutputLevel(Relay::Common::DebugLevel::ALL);
    two.setDebugOutputLevel(Relay::Common::DebugLevel::ALL);
    ASSERT_NO_FATAL_FAILURE(reachMaster(one, first, standin, L"ann"));
    ASSERT_NO_FATAL_FAILURE(reachMaster(two, second, standin, L"bob"));
    // Direct messages need a room that punches: before, they go nowhere.
    EXPECT_EQ(one.sendDirect(JVector<uint8_t>()), 0);
    ASSERT_TRUE(one.opCreateRoom(L"studio", RoomOptions().setDirectMode(uint8_t(GetParam()))));
    ASSERT_TRUE(serviceUntil({&one, &two}, [&] { return first.created.code >= 0; }));
    ASSERT_EQ(first.created.code, 0) << first.created.message;
    ASSERT_TRUE(two.opJoinRoom(L"studio"));
    ASSERT_TRUE(serviceUntil(
        {&one, &two}, [&] { return !first.directConnections.empty() && !second.directConnections.empty(); }));
    EXPECT_EQ(first.directConnections, std::vector<int>{2});
    EXPECT_EQ(second.directConnections, std::vector<int>{1});
    // Nobody punches towards itself; in mode 3 the one who joined punches towards the one there.
    const auto punchedTo = [](const Application& application, int number)
    {
        const std::string line = "punch started with player " + std::to_string(number);
        return std::any_of(application.log.begin(), application.log.end(),
                           [&](const std::string& each) { return each.find(line) != std::string::npos; });
    };
    EXPECT_FALSE(punchedTo(first, 1));
    EXPECT_FALSE(punchedTo(second, 2));
    EXPECT_EQ(punchedTo(second, 1), GetParam() == 3);

    const auto serialized = [](int value)
    {
        Relay::Common::Serializer writer(selectRegion.getSerializationProtocol());
        writer.push(ValueObject<int>(value));
        JVector<uint8_t> bytes;
        bytes.addElements(writer.getData(), unsigned(writer.getSize()));
        return bytes;
    };
    EXPECT_EQ(one.sendDirect(serialized(41)), 1);
    EXPECT_EQ(two.sendDirect(serialized(42), SendDirectOptions(JVector<int>(), false, 1)), 1);
    ASSERT_TRUE(serviceUntil({&one, &two}, [&]
                             { return !first.directMessages.empty() && !second.directMessages.empty(); }));
    EXPECT_EQ(second.directMessages, std::vector<std::string>{"41 from 1 direct"});
    EXPECT_EQ(first.directMessages, std::vector<std::string>{"42 from 2 direct"});
}

INSTANTIATE_TEST_SUITE_P(Modes, ClientRoomDirect, testing::Values(1, 2, 3, 4));
