// The client's address rules, ports, state ranges and disconnect causes.

#include "LogCapture.h"
#include "RecordingClient.h"

#include "relay/common/Base.h"
#include "relay/loadbalancing/ClientStates.h"
#include "relay/loadbalancing/ConnectOptions.h"
#include "relay/loadbalancing/RegionPings.h"
#include "relay/loadbalancing/ServerAddress.h"

#include "relay/peer/StatusCode.h"

#include <gtest/gtest.h>

using namespace LbTesting;
namespace Address = Internal::ServerAddress;

TEST(ServerAddress, DefaultPortsByProtocolRoleAndAlternatives)
{
    const struct
    {
        uint8_t protocol;
        uint8_t serverType;
        bool alternative;
        uint16_t port;
    } cases[] = {
        {0, ServerType::NAME_SERVER, false, 5058},   {0, ServerType::MASTER_SERVER, false, 5055},
        {0, ServerType::NAME_SERVER, true, 27000},   {0, ServerType::MASTER_SERVER, true, 27001},
        {1, ServerType::NAME_SERVER, false, 4533},   {1, 7, false, 4530},
        {4, ServerType::NAME_SERVER, false, 9093},   {5, ServerType::MASTER_SERVER, false, 19090},
        {2, ServerType::NAME_SERVER, false, 5058},   {3, ServerType::NAME_SERVER, true, 27000},
        {9, ServerType::MASTER_SERVER, false, 5055},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Address::getDefaultPort(c.protocol, c.serverType, c.alternative), c.port)
            << int(c.protocol) << " " << int(c.serverType) << " " << c.alternative;
}

TEST(ServerAddress, PortsSchemesAndIPv6Literals)
{
    const struct
    {
        const wchar_t* given;
        const char* connected;
    } cases[] = {
        {L"1.2.3.4", "1.2.3.4:5058"},
        {L"1.2.3.4:99", "1.2.3.4:99"},
        {L"localhost", "localhost:5058"},
        {L"localhost:1", "localhost:1"},
        {L"ns.example.org", "ns.example.org:5058"},
        {L"::1", "[::1]:5058"},
        {L"[::1]:7", "[::1]:7"},
        {L"[::1]", "[[::1]]:5058"},
        {L"myhost", "[myhost]:5058"},
        {L"tcp://10.0.0.1:4530", "10.0.0.1:4530"},
        {L"wss://ns.example.org", "ns.example.org:5058"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(Address::addPort(Address::withoutScheme(c.given), 5058)), c.connected) << c.connected;
    EXPECT_EQ(text(Address::addPort(L"1.2.3.4", Address::getDefaultPort(0, ServerType::NAME_SERVER, true))),
              "1.2.3.4:27000");
    EXPECT_EQ(text(Address::toAlternativeGamePort(L"10.0.0.2:5056")), "10.0.0.2:27002");
    EXPECT_EQ(text(Address::toAlternativeMasterPort(L"10.0.0.2:5055")), "10.0.0.2:27001");
    EXPECT_EQ(text(Address::toAlternativeMasterPort(L"10.0.0.2:5056")), "10.0.0.2:5056");
    EXPECT_EQ(text(Address::withoutDashes(L"a-b--c")), "abc");
}

TEST(ClientStates, RoomLobbyAndGameServerRanges)
{
    for (int state = PeerStates::Uninitialized; state <= PeerStates::Disconnected; ++state)
    {
        EXPECT_EQ(PeerStates::getIsInRoom(state), state == 9 || state == 15) << state;
        EXPECT_EQ(PeerStates::getIsInGameRoom(state), state == 15) << state;
        EXPECT_EQ(PeerStates::getIsInLobby(state), state == 9) << state;
        EXPECT_EQ(PeerStates::getIsOnGameServer(state), state >= 11 && state <= 18) << state;
    }
}

TEST(DisconnectCause, StatusesAndAuthenticationCodesSetTheirCauseOthersKeepIt)
{
    namespace Status = Relay::Beam::StatusCode;
    const int kept = DisconnectCause::TIMEOUT_DISCONNECT;
    const std::pair<int, int> statuses[] = {
        {Status::DisconnectByServerUserLimit, 1},
        {Status::ExceptionOnConnect, 2},
        {Status::DisconnectByServer, 3},
        {Status::DisconnectByServerLogic, 4},
        {Status::TimeoutDisconnect, 5},
        {Status::Exception, 6},
        {Status::InternalReceiveException, 6},
        {Status::Disconnect, kept},
        {Status::SendError, kept},
    };
    for (const auto& [status, cause] : statuses)
        EXPECT_EQ(DisconnectCause::forStatus(status, kept), cause) << status;
    const std::pair<int, int> codes[] = {
        {32767, 7},  {32757, 8},  {32756, 9},  {-3, 10},      {32755, 11},
        {32667, 12}, {32666, 13}, {32665, 14}, {32766, kept}, {0, kept},
    };
    for (const auto& [code, cause] : codes)
        EXPECT_EQ(DisconnectCause::forAuthenticationFailure(code, kept), cause) << code;
}

TEST(RegionPings, SmallestAverageWinsFirstOfEqualsAndSilentRegionsKeepWaiting)
{
    JVector<JString> servers;
    for (const wchar_t* server : {L"eu:5055", L"us:5055", L"asia:5055"})
        servers.addElement(server);
    Internal::RegionPings pings;
    pings.start(servers, 2);
    const std::pair<const wchar_t*, unsigned int> answers[] = {
        {L"eu:5055", 30}, {L"eu:5055", 50}, {L"us:5055", 31},
        {L"us:5055", 29}, {L"other", 1},    {L"asia:5055", 20},
    };
    for (const auto& [server, time] : answers)
        EXPECT_FALSE(pings.add(server, time));
    EXPECT_EQ(pings.takeBest(), -1);
    EXPECT_TRUE(pings.add(L"asia:5055", 40));
    EXPECT_TRUE(pings.add(L"asia:5055", 1)); // beyond the pings asked for: not counted
    EXPECT_EQ(pings.takeBest(), 1);
    EXPECT_EQ(pings.takeBest(), -1);
    {
        // The rest of the pings answer after the search was decided: they are not counted, and
        // nothing reaches past the cleared times.
        RelayTest::LogCapture capture(Relay::Common::Base::mLogger);
        EXPECT_FALSE(pings.add(L"eu:5055", 25));
        EXPECT_FALSE(pings.running());
        EXPECT_TRUE(capture.lines.empty());
    }
    // A search that runs out of time: the regions that answered decide, none gives none.
    pings.start(servers, 3);
    EXPECT_FALSE(pings.running() && pings.add(L"us:5055", 40));
    pings.add(L"asia:5055", 50);
    pings.add(L"asia:5055", 20);
    EXPECT_EQ(pings.takeBestAnswered(), 2);
    EXPECT_FALSE(pings.running());
    pings.start(servers, 3);
    EXPECT_EQ(pings.takeBestAnswered(), -1);
    EXPECT_EQ(text(Internal::RegionPings::bestRegionCode(L"eu/beta")), "eu/*");
    EXPECT_EQ(text(Internal::RegionPings::bestRegionCode(L"us")), "us/*");
}
