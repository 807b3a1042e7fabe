// The reliable-UDP peer end to end against the relay stand-in: connecting, ordered delivery over a
// lossy link, fragments both ways, damaged and foreign datagrams, a server that stops answering,
// and the key exchange with an encrypted round trip.

#include "RelayStandin.h"
#include "ScriptedPeer.h"

#include "relay/peer/Encryption.h"
#include "relay/peer/EnetPeer.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using Relay::Common::JString;
using Relay::Common::Object;
using Relay::Common::ValueObject;
namespace MM = Relay::Common::MemoryManagement;
namespace Helpers = Relay::Common::Helpers;
using PeerTesting::Listener;
using PeerTesting::RelayStandin;

namespace
{
struct Client
{
    explicit Client(int logLevel = Relay::Common::DebugLevel::ERRORS)
        : logger(logLevel), data(MM::newObject<PeerData>(&listener, 1, false)),
          peer(MM::newObject<EnetPeer>(data, logger, ConnectionProtocol::UDP))
    {
        logger.setListener(listener);
        data->setTrafficStatsEnabled(true);
    }
    ~Client() { peer->release(); }

    // Services (and sleeps a millisecond between rounds) until `done` holds or 60 s have passed.
    bool serviceUntil(const std::function<bool()>& done, const std::function<void()>& eachRound = {})
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            if (eachRound)
                eachRound();
            peer->service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool connectTo(const RelayStandin& standin, const Object& customData = Object())
    {
        return standin.ready() &&
               peer->connect(JString(standin.address("udp").c_str()), L"app", customData) &&
               serviceUntil(
                   [&]
                   { return listener.has(StatusCode::Connect) || listener.has(StatusCode::Disconnect); }) &&
               listener.has(StatusCode::Connect);
    }
    // The init response asks for the server time, which the acknowledgement brings.
    bool awaitServerTime()
    {
        return serviceUntil([&] { return peer->getServerTime() != 0; });
    }

    Listener listener;
    Relay::Common::Logger logger;
    Helpers::SharedPointer<PeerData> data;
    EnetPeer* peer;
};

OperationRequest request(unsigned char code, unsigned char key, const Object& value)
{
    OperationRequest op(code);
    op.getParameters().getHashtable().put(key, value);
    return op;
}

int intParameter(const OperationResponse& response, unsigned char key)
{
    const Object value = response.getParameterForCode(key);
    return ValueObject<int>(&value).getDataCopy();
}

std::array<unsigned char, 32> sha256Of(const unsigned char* bytes, int length)
{
    std::array<unsigned char, 32> digest{};
    Encryption::PayloadEncryptor::calculateSHA256Hash(bytes, length, digest.data());
    return digest;
}

std::vector<unsigned char> bytesParameter(const OperationResponse& response, unsigned char key)
{
    const Object value = response.getParameterForCode(key);
    if (value.getType() != Relay::Common::TypeCode::BYTE || value.getDimensions() != 1)
        return {};
    unsigned char* copy = ValueObject<unsigned char*>(&value).getDataCopy();
    std::vector<unsigned char> bytes(copy, copy + MM::getArrayCount(copy));
    MM::deleteArray(copy);
    return bytes;
}
} // namespace

TEST(EnetPeerStandin, ConnectsOverBothLoopbacksAndAnswersAnOperation)
{
    // The binary init request over IPv4 and IPv6, and the text one that carries custom data.
    const std::pair<const char*, Object> cases[] = {
        {"127.0.0.1", Object()}, {"::1", Object()}, {"127.0.0.1", ValueObject<JString>(L"custom")}};
    for (const auto& [address, customData] : cases)
    {
        SCOPED_TRACE(address);
        RelayStandin standin({"--bind", address});
        Client client;
        ASSERT_TRUE(client.connectTo(standin, customData));
        EXPECT_EQ(client.peer->getPeerState(), PeerState::CONNECTED);
        EXPECT_NE(client.peer->getPeerID(), -1);
        ASSERT_TRUE(client.awaitServerTime());
        // Both clocks are this machine's.
        EXPECT_LT(std::abs(client.peer->getServerTimeOffset()), 1000);
        const OperationRequest op = request(42, 7, ValueObject<int>(1234));
        ASSERT_TRUE(client.peer->opCustom(&op, true, 3, false));
        ASSERT_TRUE(client.serviceUntil([&] { return !client.listener.responses.empty(); }));
        EXPECT_EQ(client.listener.responses[0].getOperationCode(), 42);
        EXPECT_EQ(intParameter(client.listener.responses[0], 7), 1234);

        client.peer->disconnect();
        ASSERT_TRUE(client.serviceUntil([&] { return client.listener.has(StatusCode::Disconnect); }));
        EXPECT_EQ(client.peer->getPeerState(), PeerState::DISCONNECTED);
    }
}

TEST(EnetPeerStandin, ThousandReliableMessagesArriveOnceInOrderOverALossyLink)
{
    RelayStandin standin(
        {"--drop", "20", "--duplicate", "10", "--reorder", "4", "--jitter", "3", "--seed", "7"});
    Client client;
    // At 20 % loss each way a command needs more tries than the default allowance now and then,
    // and resends at one time-out before it doubles keep the run short.
    client.data->setSentCountAllowance(30);
    client.data->setDisconnectTimeout(60000);
    client.data->setQuickResendAttempts(4);
    ASSERT_TRUE(client.connectTo(standin));
    constexpr int COUNT = 1000;
    for (int i = 0; i < COUNT; ++i)
    {
        const OperationRequest op = request(1, 1, ValueObject<int>(i));
        ASSERT_TRUE(client.peer->opCustom(&op, true, 0, false));
    }
    ASSERT_TRUE(client.serviceUntil([&] { return client.listener.responses.size() >= COUNT; }));
    // A few more rounds: a late duplicate would show as an extra response.
    for (int i = 0; i < 50; ++i)
    {
        client.peer->service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(client.listener.responses.size(), size_t(COUNT));
    for (int i = 0; i < COUNT; ++i)
        ASSERT_EQ(intParameter(client.listener.responses[size_t(i)], 1), i);
    EXPECT_GT(client.peer->getResentReliableCommands(), 0);
    EXPECT_FALSE(client.listener.has(StatusCode::TimeoutDisconnect));
}

namespace
{
struct LostTries
{
    const char* name;
    std::vector<std::string> faults;
    // How many tries in a row of each command the link loses.
    int lost;
};

class EnetPeerStandinLosses : public testing::TestWithParam<LostTries>
{
};
} // namespace

// Every first try (or the first two) of what the stand-in sends is lost; its later tries (its
// resends, its acknowledgements of commands tried again) are spared. Each command then gets
// through on the try after the lost ones at the latest, within the default allowance and
// time-out: connect, requests, disconnect.
TEST_P(EnetPeerStandinLosses, ALinkThatLosesTheFirstTriesLetsEachCommandThroughOnTheNext)
{
    RelayStandin standin(GetParam().faults);
    Client client;
    ASSERT_TRUE(client.connectTo(standin));
    for (int i = 0; i < 5; ++i)
    {
        // The answer comes with the stand-in's resend, the acknowledgement with the peer's own,
        // once for each try lost.
        const int resent = client.peer->getResentReliableCommands();
        const OperationRequest op = request(5, 1, ValueObject<int>(i));
        ASSERT_TRUE(client.peer->opCustom(&op, true, 0, false));
        ASSERT_TRUE(client.serviceUntil(
            [&]
            {
                return (client.listener.responses.size() > size_t(i) &&
                        client.peer->getResentReliableCommands() >= resent + GetParam().lost) ||
                       client.listener.has(StatusCode::Disconnect);
            }));
        ASSERT_EQ(client.listener.responses.size(), size_t(i + 1));
        EXPECT_EQ(intParameter(client.listener.responses.back(), 1), i);
    }
    client.peer->disconnect();
    ASSERT_TRUE(client.serviceUntil([&] { return client.listener.has(StatusCode::Disconnect); }));
    EXPECT_FALSE(client.listener.has(StatusCode::TimeoutDisconnect));
}

INSTANTIATE_TEST_SUITE_P(
    Links, EnetPeerStandinLosses,
    testing::Values(LostTries{"EveryFirstTry", {"--drop-out", "100", "--spare-repeats-out"}, 1},
                    LostTries{"TheFirstTwoTries", {"--drop-out", "100", "--lose-tries-out", "2"}, 2}),
    [](const testing::TestParamInfo<LostTries>& info) { return std::string(info.param.name); });

TEST(EnetPeerStandin, LargeMessagesTravelInNineFragmentsBothWays)
{
    RelayStandin standin({});
    Client client;
    ASSERT_TRUE(client.connectTo(standin));
    std::vector<unsigned char> payload(10000);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = (unsigned char)(i * 7 + i / 251);
    const auto digest = sha256Of(payload.data(), int(payload.size()));
    for (bool reliable : {true, false})
    {
        SCOPED_TRACE(reliable ? "reliable" : "unreliable");
        const size_t before = client.listener.responses.size();
        const int fragmentsBefore = client.peer->getTrafficStatsIncoming().getFragmentCommandCount();
        const OperationRequest op =
            request(9, 2, ValueObject<unsigned char*>(payload.data(), int(payload.size())));
        ASSERT_TRUE(client.peer->opCustom(&op, reliable, 1, false));
        // 10,000 bytes and their framing at 1156 bytes a fragment.
        EXPECT_GT(client.peer->getByteCountLastOperation(), 10000 + 9 * 32);
        EXPECT_LT(client.peer->getByteCountLastOperation(), 10000 + 9 * 32 + 20);
        ASSERT_TRUE(client.serviceUntil([&] { return client.listener.responses.size() > before; }));
        EXPECT_EQ(client.peer->getTrafficStatsIncoming().getFragmentCommandCount() - fragmentsBefore, 9);
        const std::vector<unsigned char> echoed = bytesParameter(client.listener.responses.back(), 2);
        ASSERT_EQ(echoed.size(), payload.size());
        EXPECT_EQ(sha256Of(echoed.data(), int(echoed.size())), digest);
    }
}

TEST(EnetPeerStandin, DamagedAndForeignDatagramsAreDropped)
{
    // With the CRC on, the stand-in's third datagram carries a wrong CRC and its fifth the
    // challenge of another connection; the resends make up for both.
    RelayStandin standin({"--alter-crc-out", "3", "--foreign-challenge-out", "5"});
    Client client;
    client.data->setCRCEnabled(true);
    ASSERT_TRUE(client.connectTo(standin));
    for (int i = 0; i < 5; ++i)
    {
        const OperationRequest op = request(3, 1, ValueObject<int>(i));
        ASSERT_TRUE(client.peer->opCustom(&op, true, 0, false));
        ASSERT_TRUE(client.serviceUntil([&] { return client.listener.responses.size() > size_t(i); }));
    }
    EXPECT_EQ(client.peer->getPacketLossByCRC(), 1);
    EXPECT_TRUE(client.listener.logged("rejected incoming. mChallenge does not fit"));
}

TEST(EnetPeerStandin, AStoppedServerEndsTheConnectionAfterTheDisconnectTimeout)
{
    // 100 ms each way give round trips long enough that the time-out by age, not the count of
    // sends, ends the connection.
    RelayStandin standin({"--delay", "100"});
    Client client;
    // The peer reads the test's clock: the real one until the stand-in stops, then one that runs
    // 10 ms a round, so that ten seconds pass in about one.
    std::atomic<int> ahead{0};
    client.peer->setClock([&] { return getTimeUnix() + ahead.load(); });
    ASSERT_TRUE(client.connectTo(standin));
    ASSERT_TRUE(client.awaitServerTime());
    standin.pause();
    const int stopped = client.peer->now();
    const OperationRequest op = request(5, 1, ValueObject<int>(5));
    ASSERT_TRUE(client.peer->opCustom(&op, true, 0, false));
    ASSERT_TRUE(client.serviceUntil([&] { return client.listener.has(StatusCode::TimeoutDisconnect); },
                                    [&] { ahead += 10; }));
    const int elapsed = client.peer->now() - stopped;
    EXPECT_GE(elapsed, 10000);
    EXPECT_LE(elapsed, 12000);
    ASSERT_TRUE(client.serviceUntil([&] { return client.listener.has(StatusCode::Disconnect); }));
    EXPECT_EQ(client.peer->getPeerState(), PeerState::DISCONNECTED);
}

TEST(EnetPeerStandin, AServerThatIsGoneEndsTheConnectionAfterOneSilentReconnect)
{
    RelayStandin standin({"--stop-after", "1500"});
    Client client;
    ASSERT_TRUE(client.connectTo(standin));
    // Its port refuses what is sent: the socket reports it, the peer reconnects once, and the
    // second refusal within the disconnect time-out ends the connection.
    ASSERT_TRUE(client.serviceUntil([&] { return client.listener.has(StatusCode::InternalReceiveException); },
                                    [&]
                                    {
                                        const OperationRequest op = request(6, 1, ValueObject<int>(6));
                                        client.peer->opCustom(&op, false, 0, false);
                                    }));
    EXPECT_FALSE(client.listener.has(StatusCode::TimeoutDisconnect));
    ASSERT_TRUE(client.serviceUntil([&] { return client.listener.has(StatusCode::Disconnect); }));
}

TEST(EnetPeerStandin, KeyExchangeEncryptsARoundTrip)
{
    RelayStandin standin({});
    Client client;
    ASSERT_TRUE(client.connectTo(standin));
    const OperationRequest refused = request(8, 1, ValueObject<int>(1));
    EXPECT_FALSE(client.peer->opCustom(&refused, true, 0, true));
    ASSERT_TRUE(client.peer->establishEncryption());
    ASSERT_TRUE(client.serviceUntil(
        [&]
        {
            return client.listener.has(StatusCode::EncryptionEstablished) ||
                   client.listener.has(StatusCode::EncryptionFailedToEstablish);
        }));
    ASSERT_TRUE(client.listener.has(StatusCode::EncryptionEstablished));
    const OperationRequest op = request(8, 4, ValueObject<JString>(L"sealed both ways"));
    ASSERT_TRUE(client.peer->opCustom(&op, true, 0, true));
    ASSERT_TRUE(client.serviceUntil([&] { return !client.listener.responses.empty(); }));
    const Object value = client.listener.responses[0].getParameterForCode(4);
    EXPECT_EQ(ValueObject<JString>(&value).getDataCopy(), JString(L"sealed both ways"));
}
