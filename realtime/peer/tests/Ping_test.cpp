// Server pings of a TCP peer against the relay stand-in: each pingServer runs on a thread of its
// own over a connection of its own, and the results reach the listener in a later service.

#include "PeerRecorder.h"
#include "RelayStandin.h"

#include "relay/peer/StatusCode.h"
#include "relay/peer/TPeer.h"

#include "relay/common/MemoryManagement.h"

#include <gtest/gtest.h>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using PeerTesting::PeerRecorder;
using PeerTesting::RelayStandin;
using Relay::Common::JString;
namespace MM = Relay::Common::MemoryManagement;
namespace Helpers = Relay::Common::Helpers;

namespace
{
std::string tcpAddress(const RelayStandin& standin)
{
    return standin.address("tcp");
}

struct Pinger
{
    Pinger() : data(MM::newObject<PeerData>(&listener, 1, false)), peer(MM::newObject<TPeer>(data, logger, 1))
    {
    }
    ~Pinger() { peer->release(); }
    bool connect(const RelayStandin& standin)
    {
        return peer->connect(JString(tcpAddress(standin).c_str()), JString(L"vevo-test"),
                             Relay::Common::Object()) &&
               PeerTesting::serviceUntil([&] { peer->service(); },
                                         [&] { return listener.saw(StatusCode::Connect); });
    }
    // Waits until every ping thread has ended (each holds a reference to the peer), without
    // servicing, so that their results are still pending.
    bool pingsEnded()
    {
        return PeerTesting::serviceUntil([] {}, [&] { return peer->getRefCount() == 1; });
    }

    PeerRecorder listener;
    Relay::Common::Logger logger{Relay::Common::DebugLevel::WARNINGS};
    Helpers::SharedPointer<PeerData> data;
    TPeer* peer;
};
} // namespace

TEST(Ping, AttemptsGiveOneResultEachInTheNextService)
{
    RelayStandin standin({});
    ASSERT_TRUE(standin.ready());
    Pinger p;
    ASSERT_TRUE(p.connect(standin));
    const JString address(tcpAddress(standin).c_str());

    p.peer->pingServer(address, 0);
    p.peer->pingServer(address, 3);
    ASSERT_TRUE(p.pingsEnded());
    EXPECT_TRUE(p.listener.pingTimes.empty());
    p.peer->service();
    ASSERT_EQ(p.listener.pingTimes.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(p.listener.pingAddresses[i], tcpAddress(standin));
        EXPECT_LT(p.listener.pingTimes[i], 800u);
    }
}

TEST(Ping, AServerThatNeverAnswersGivesTheGiveUpTime)
{
    RelayStandin standin({});
    RelayStandin silent({});
    ASSERT_TRUE(standin.ready() && silent.ready());
    Pinger p;
    ASSERT_TRUE(p.connect(standin));
    silent.pause();
    p.peer->pingServer(JString(tcpAddress(silent).c_str()), 2);
    ASSERT_TRUE(p.pingsEnded());
    p.peer->service();
    ASSERT_EQ(p.listener.pingTimes.size(), 2u);
    for (unsigned int time : p.listener.pingTimes)
        EXPECT_GE(time, 800u);
}

TEST(Ping, BeforeAnyConnectEveryAttemptGivesUp)
{
    Pinger p;
    p.peer->pingServer(JString(L"127.0.0.1:9"), 2);
    ASSERT_TRUE(p.pingsEnded());
    p.peer->service();
    EXPECT_EQ(p.listener.pingTimes, (std::vector<unsigned int>{800, 800}));
}

TEST(Ping, AConnectDropsTheResultsNotDeliveredYet)
{
    RelayStandin standin({});
    ASSERT_TRUE(standin.ready());
    Pinger p;
    ASSERT_TRUE(p.connect(standin));
    const JString address(tcpAddress(standin).c_str());
    p.peer->disconnect();
    p.peer->pingServer(address, 2);
    ASSERT_TRUE(p.pingsEnded());
    ASSERT_TRUE(p.connect(standin));
    EXPECT_TRUE(p.listener.pingTimes.empty());

    // Results that come after the connect are delivered.
    p.peer->pingServer(address, 1);
    ASSERT_TRUE(p.pingsEnded());
    p.peer->service();
    EXPECT_EQ(p.listener.pingTimes.size(), 1u);
}
