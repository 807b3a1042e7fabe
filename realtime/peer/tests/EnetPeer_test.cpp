// The reliable-UDP peer over a connection the test plays itself: exact datagrams in, the peer's
// datagrams read back, and a clock the test moves.

#include "relay/peer/EnetPeer.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/MemoryManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using namespace Relay::Beam::Internal::EnetLayout;
using Relay::Common::JString;
using Relay::Common::Object;
namespace MM = Relay::Common::MemoryManagement;
namespace Helpers = Relay::Common::Helpers;

namespace
{
using Bytes = std::vector<uint8_t>;

class Listener : public BeamListener
{
public:
    void debugReturn(int, const JString&) override {}
    void onOperationResponse(const OperationResponse&) override {}
    void onStatusChanged(int statusCode) override { statuses.push_back(statusCode); }
    void onEvent(const EventData&) override {}
    void onRawMessage(const unsigned char* data, int length) override
    {
        raw.emplace_back(data, data + length);
    }

    bool has(int status) const { return std::count(statuses.begin(), statuses.end(), status) > 0; }

    std::vector<int> statuses;
    std::vector<Bytes> raw;
};

class ScriptedConnect : public BeamConnect
{
public:
    using BeamConnect::BeamConnect;
    void service() override {}
    int stopConnection() override { return 0; }
    int sendPackage(const unsigned char* data, int length) override
    {
        sent.emplace_back(data, data + length);
        return 0;
    }
    int getBytesOut() const override { return 0; }
    int getBytesIn() const override { return 0; }
    bool getUsingIPv6() const override { return false; }
    using BeamConnect::startConnection;
    bool startConnection(const JString&, const JString&, const JString&) override { return ++starts > 0; }

    std::vector<Bytes> sent;
    int starts = 0;
};

class ScriptedPeer : public EnetPeer
{
public:
    using EnetPeer::EnetPeer;
    ScriptedConnect& connection() { return *static_cast<ScriptedConnect*>(mpConnection); }
    uint32_t challenge() const { return uint32_t(mChallenge); }

protected:
    BeamConnect* allocateConnection(BeamConnectListener& listener) const override
    {
        return MM::newObject<ScriptedConnect>(listener);
    }
};

// One command as a server writes it: header, the type's own fields, payload.
Bytes wire(uint8_t type, uint8_t channel, uint8_t flags, uint32_t sequence,
           const std::vector<uint32_t>& fields = {}, const Bytes& payload = {},
           uint8_t reserved = Command::RESERVED_DEFAULT)
{
    Bytes out(Command::HEADER_SIZE + 4 * fields.size());
    out[Command::TYPE] = type;
    out[Command::CHANNEL] = channel;
    out[Command::FLAGS] = flags;
    out[Command::RESERVED] = reserved;
    writeUInt32(&out[Command::RELIABLE_SEQUENCE], sequence);
    for (size_t i = 0; i < fields.size(); ++i)
        writeUInt32(&out[Command::HEADER_SIZE + 4 * i], fields[i]);
    out.insert(out.end(), payload.begin(), payload.end());
    writeUInt32(&out[Command::LENGTH], uint32_t(out.size()));
    return out;
}

// A raw message (type 9) carrying one byte, so that dispatch order shows in the listener.
Bytes rawMessage(uint8_t value)
{
    return {0xF3, 9, value};
}

// The tests' messages travel on channel 1; channel 0 carried the init response.
Bytes reliable(uint32_t sequence, uint8_t value, uint8_t channel = 1)
{
    return wire(CT_SENDRELIABLE, channel, Command::FLAG_RELIABLE, sequence, {}, rawMessage(value));
}

Bytes unreliable(uint32_t reliableSequence, uint32_t unreliableSequence, uint8_t value)
{
    return wire(CT_SENDUNRELIABLE, 1, Command::FLAG_UNRELIABLE, reliableSequence, {unreliableSequence},
                rawMessage(value));
}

struct SentDatagram
{
    std::vector<EnetCommand> commands;
};

class ReadOnlyPeer : public EnetCommandPeer
{
public:
    ReadOnlyPeer() : data(nullptr, 1, false) {}
    int getEnetPeerState() const override { return PeerState::CONNECTED; }
    const PeerData& getEnetPeerData() const override { return data; }
    uint16_t getEnetPeerID() const override { return 0; }
    void setEnetPeerID(uint16_t) override {}
    PeerData data;
};

// The commands of a datagram the peer sent.
SentDatagram parse(const Bytes& bytes)
{
    static ReadOnlyPeer reader;
    SentDatagram datagram;
    size_t offset =
        bytes[Datagram::FLAGS] == Datagram::FLAG_CRC ? Datagram::HEADER_SIZE_WITH_CRC : Datagram::HEADER_SIZE;
    while (offset < bytes.size())
    {
        uint32_t consumed = 0;
        EnetCommand command(reader, &bytes[offset], uint32_t(bytes.size() - offset), 0, consumed);
        if (!consumed)
            break;
        offset += consumed;
        datagram.commands.push_back(std::move(command));
    }
    return datagram;
}

struct Fixture
{
    explicit Fixture(bool crc = false)
        : data(MM::newObject<PeerData>(&listener, 1, false)),
          peer(MM::newObject<ScriptedPeer>(data, logger, ConnectionProtocol::UDP))
    {
        data->setCRCEnabled(crc);
        peer->setClock([this] { return clock; });
    }
    ~Fixture() { peer->release(); }

    // Connect, verify-connect and the init response, with the clock standing still.
    void connect()
    {
        ASSERT_TRUE(peer->connect(L"127.0.0.1:5055", L"app", Object()));
        peer->onConnect(0);
        peer->sendOutgoingCommands();
        Bytes verify = wire(CT_VERIFYCONNECT, INTERNAL_CHANNEL, Command::FLAG_RELIABLE, 1, {}, Bytes(32));
        writeUInt16(&verify[Command::VERIFY_PEER_ID], 17);
        receive({verify, wire(CT_ACK, INTERNAL_CHANNEL, 0, 0, {1, 0})});
        receive({wire(CT_SENDRELIABLE, 0, Command::FLAG_RELIABLE, 1, {}, Bytes{0xF3, 1})});
        peer->dispatchIncomingCommands();
        ASSERT_TRUE(listener.has(StatusCode::Connect));
        // The init request and the server-time request go out and are acknowledged.
        drain();
        receive({wire(CT_ACK, 0, 0, 0, {1, 0}), wire(CT_ACK, INTERNAL_CHANNEL, 0, 0, {2, 0})});
        drain();
    }

    void receive(const std::vector<Bytes>& commands, int stated = -1)
    {
        Bytes datagram(data->getCRCEnabled() ? Datagram::HEADER_SIZE_WITH_CRC : Datagram::HEADER_SIZE);
        datagram[Datagram::FLAGS] = data->getCRCEnabled() ? Datagram::FLAG_CRC : Datagram::FLAG_PLAIN;
        datagram[Datagram::COMMAND_COUNT] = uint8_t(stated >= 0 ? stated : int(commands.size()));
        writeUInt32(&datagram[Datagram::CHALLENGE], peer->challenge());
        for (const Bytes& c : commands)
            datagram.insert(datagram.end(), c.begin(), c.end());
        if (data->getCRCEnabled())
            writeUInt32(&datagram[Datagram::CRC], calculateCRC(datagram.data(), int(datagram.size())));
        peer->onReceiveData(datagram.data(), int(datagram.size()), 0);
    }

    void dispatchAll()
    {
        while (peer->dispatchIncomingCommands())
            ;
    }

    // Sends everything queued; returns the datagrams that went out.
    std::vector<SentDatagram> drain()
    {
        const size_t before = peer->connection().sent.size();
        while (peer->sendOutgoingCommands())
            ;
        std::vector<SentDatagram> out;
        for (size_t i = before; i < peer->connection().sent.size(); ++i)
            out.push_back(parse(peer->connection().sent[i]));
        return out;
    }

    std::vector<uint8_t> dispatchedValues() const
    {
        std::vector<uint8_t> values;
        for (const Bytes& message : listener.raw)
            values.push_back(message.empty() ? 0 : message[0]);
        return values;
    }

    Listener listener;
    Relay::Common::Logger logger{-1};
    Helpers::SharedPointer<PeerData> data;
    ScriptedPeer* peer;
    int clock = 50000;
};

int countOfType(const std::vector<SentDatagram>& datagrams, uint8_t type)
{
    int count = 0;
    for (const SentDatagram& d : datagrams)
        for (const EnetCommand& c : d.commands)
            count += c.mCommandType == type;
    return count;
}
} // namespace

TEST(EnetPeer, ConnectsThroughVerifyConnectAndInitResponse)
{
    Fixture f;
    f.connect();
    EXPECT_EQ(f.peer->getPeerState(), PeerState::CONNECTED);
    EXPECT_EQ(f.peer->getPeerID(), 17);
    EXPECT_EQ(f.peer->getQueuedOutgoingCommands(), 0);
    EXPECT_EQ(f.peer->generatePingBytes().getSize(), 13u);
}

TEST(EnetPeer, MessagesFragmentAtTheLargestUnfragmentedSize)
{
    struct Case
    {
        bool crc;
        uint8_t type;
        unsigned int length;
        int fragments;
    } cases[] = {
        {false, CT_SENDRELIABLE, 1176, 0},   {false, CT_SENDRELIABLE, 1177, 2},
        {false, CT_SENDUNRELIABLE, 1172, 0}, {false, CT_SENDUNRELIABLE, 1173, 2},
        {true, CT_SENDRELIABLE, 1172, 0},    {true, CT_SENDRELIABLE, 1173, 2},
        {true, CT_SENDUNRELIABLE, 1168, 0},  {true, CT_SENDUNRELIABLE, 1169, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << "crc " << c.crc << " type " << int(c.type) << " length " << c.length);
        Fixture f(c.crc);
        f.connect();
        const Bytes message(c.length, 0x42);
        f.peer->send(c.type, message.data(), c.length, 2);
        const std::vector<SentDatagram> out = f.drain();
        EXPECT_EQ(countOfType(out, CT_SENDFRAGMENT), c.fragments);
        if (c.fragments == 0)
        {
            EXPECT_EQ(countOfType(out, c.type), 1);
            ASSERT_EQ(out.size(), 1u);
            // The datagram is full to the byte.
            EXPECT_EQ(f.peer->connection().sent.back().size(), size_t(MTU));
            continue;
        }
        // Fragments are reliable whatever the message was, and the first fills its datagram.
        const EnetCommand& first = out[0].commands[0];
        EXPECT_EQ(first.mCommandFlags, Command::FLAG_RELIABLE);
        EXPECT_EQ(first.mCommandPayloadLength, c.crc ? 1152u : 1156u);
        EXPECT_EQ(first.mTotalLength, c.length);
        EXPECT_EQ(f.peer->connection().sent[f.peer->connection().sent.size() - out.size()].size(),
                  size_t(MTU));
    }
}

TEST(EnetPeer, ReliableMessagesDispatchInOrderAndDuplicatesAreAcknowledgedOnly)
{
    Fixture f;
    f.connect();
    f.receive({reliable(1, 1)});
    f.receive({reliable(3, 3)});
    f.dispatchAll();
    f.receive({reliable(2, 2)});
    f.dispatchAll();
    f.receive({reliable(2, 2)});
    f.dispatchAll();
    EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1, 2, 3}));
    const std::vector<SentDatagram> out = f.drain();
    ASSERT_FALSE(out.empty());
    std::vector<uint32_t> acked;
    for (const EnetCommand& c : out[0].commands)
        if (c.mCommandType == CT_ACK)
            acked.push_back(c.mAckReceivedReliableSequenceNumber);
    EXPECT_EQ(acked, (std::vector<uint32_t>{1, 3, 2, 2}));
}

TEST(EnetPeer, UnreliableMessagesWaitForTheReliableOneBeforeThem)
{
    Fixture f;
    f.connect();
    for (uint32_t i = 1; i <= 4; ++i)
        f.receive({reliable(i, uint8_t(i))});
    f.dispatchAll();
    // Sent after reliable 5, it waits for 5; one sent after 5 that arrives once 6 is through goes.
    f.receive({unreliable(5, 1, 50)});
    f.dispatchAll();
    EXPECT_EQ(f.dispatchedValues().size(), 4u);
    f.receive({reliable(5, 5)});
    f.dispatchAll();
    f.receive({reliable(6, 6)});
    f.dispatchAll();
    f.receive({unreliable(5, 2, 51)});
    f.dispatchAll();
    EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 50, 6}));
}

TEST(EnetPeer, TheLimitOfUnreliableCommandsDropsTheOldest)
{
    Fixture f;
    f.data->setLimitOfUnreliableCommands(3);
    f.connect();
    // All wait behind reliable 1.
    for (uint32_t i = 1; i <= 5; ++i)
        f.receive({unreliable(1, i, uint8_t(10 + i))});
    EXPECT_EQ(f.peer->getQueuedIncomingCommands(), 5);
    f.receive({reliable(1, 1)});
    f.dispatchAll();
    EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1, 13, 14, 15}));
}

TEST(EnetPeer, UnacknowledgedCommandsEndTheConnection)
{
    // By count: sends at 0, R, 3R, 7R, 15R, 31R (each time-out doubling), then at the next due
    // resend the seventh is refused. By age: with room for more sends, 10 s after the first.
    for (bool byCount : {true, false})
    {
        SCOPED_TRACE(byCount ? "by count" : "by age");
        Fixture f;
        f.connect();
        if (byCount)
            f.data->setDisconnectTimeout(60000);
        else
            f.data->setSentCountAllowance(100);
        const int start = f.clock;
        f.peer->send(CT_SENDRELIABLE, rawMessage(1).data(), 3, 0);
        std::vector<int> sendTimes;
        while (!f.listener.has(StatusCode::TimeoutDisconnect) && f.clock - start < 20000)
        {
            for (const SentDatagram& d : f.drain())
                for (const EnetCommand& c : d.commands)
                    if (c.mCommandType == CT_SENDRELIABLE)
                        sendTimes.push_back(f.clock - start);
            f.clock += 1;
        }
        ASSERT_TRUE(f.listener.has(StatusCode::TimeoutDisconnect));
        ASSERT_TRUE(f.listener.has(StatusCode::Disconnect));
        const int ended = f.clock - 1 - start;
        if (byCount)
        {
            ASSERT_EQ(sendTimes.size(), 6u);
            // A resend falls due once more than its time-out has passed.
            const int timeout = sendTimes[1] - 1;
            EXPECT_GT(timeout, 0);
            for (size_t i = 2; i < sendTimes.size(); ++i)
                EXPECT_EQ(sendTimes[i] - sendTimes[i - 1], (timeout << (i - 1)) + 1);
            EXPECT_EQ(ended, sendTimes.back() + (timeout << 5) + 1);
        }
        else
            EXPECT_EQ(ended, 10001);
        EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTED);
    }
}

TEST(EnetPeer, AQuietConnectionPingsAfterThePingInterval)
{
    Fixture f;
    f.connect();
    f.clock += 2000;
    EXPECT_EQ(countOfType(f.drain(), CT_PING), 0);
    f.clock += 1;
    f.drain();
    // Queued by the one call, it leaves with the next datagram.
    EXPECT_EQ(countOfType(f.drain(), CT_PING), 1);
    EXPECT_EQ(countOfType(f.drain(), CT_PING), 0);
}

TEST(EnetPeer, ServerTimeCannotBeFetchedWhileDisconnected)
{
    Fixture f;
    f.peer->fetchServerTimestamp();
    EXPECT_EQ(f.listener.statuses, (std::vector<int>{StatusCode::SendError}));
    EXPECT_EQ(f.peer->getQueuedOutgoingCommands(), -1);
}

TEST(EnetPeer, ServerDisconnectReasons)
{
    const std::pair<uint8_t, int> cases[] = {{1, StatusCode::DisconnectByServerLogic},
                                             {3, StatusCode::DisconnectByServerUserLimit},
                                             {0, StatusCode::DisconnectByServer},
                                             {2, StatusCode::DisconnectByServer}};
    for (const auto& [reason, status] : cases)
    {
        SCOPED_TRACE(int(reason));
        Fixture f;
        f.connect();
        f.receive({wire(CT_DISCONNECT, INTERNAL_CHANNEL, Command::FLAG_RELIABLE, 3, {}, {}, reason)});
        EXPECT_TRUE(f.listener.has(status));
        EXPECT_TRUE(f.listener.has(StatusCode::Disconnect));
        EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTED);
    }
}

TEST(EnetPeer, DisconnectingTwiceSendsOneDisconnect)
{
    Fixture f;
    f.connect();
    f.peer->disconnect();
    f.peer->disconnect();
    EXPECT_EQ(countOfType({parse(f.peer->connection().sent.back())}, CT_DISCONNECT), 1);
    const size_t sent = f.peer->connection().sent.size();
    f.peer->disconnect();
    EXPECT_EQ(f.peer->connection().sent.size(), sent);
    EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTING);
    // Its acknowledgement completes it.
    const EnetCommand sentDisconnect = parse(f.peer->connection().sent.back()).commands.back();
    f.receive({wire(CT_ACK, INTERNAL_CHANNEL, 0, 0, {sentDisconnect.mReliableSequenceNumber, 0})});
    EXPECT_TRUE(f.listener.has(StatusCode::Disconnect));
    EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTED);
}

TEST(EnetPeer, FragmentsAreReassembledAndBadOnesEndTheConnection)
{
    // start, count, number, total, offset, payload size; the first row is a sound message.
    struct Fragment
    {
        uint32_t count, number, total, offset, size;
    };
    struct Case
    {
        const char* name;
        std::vector<Fragment> fragments;
        bool sound;
    } cases[] = {
        {"whole", {{2, 1, 7, 4, 3}, {2, 0, 7, 0, 4}}, true},
        {"number past count", {{2, 2, 7, 0, 3}}, false},
        {"offset past total", {{2, 1, 7, 7, 1}}, false},
        {"end past total", {{2, 1, 7, 4, 4}}, false},
        {"no fragments", {{0, 0, 7, 0, 3}}, false},
        {"more than a mebibyte", {{2, 0, (1u << 20) + 1, 0, 3}}, false},
    };
    const Bytes message{0xF3, 9, 'a', 'b', 'c', 'd', 'e'};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.connect();
        for (const Fragment& fragment : c.fragments)
        {
            Bytes payload(fragment.size, 0);
            for (uint32_t i = 0; i < fragment.size && fragment.offset + i < message.size(); ++i)
                payload[i] = message[fragment.offset + i];
            f.receive({wire(CT_SENDFRAGMENT, 1, Command::FLAG_RELIABLE, 1 + fragment.number,
                            {1, fragment.count, fragment.number, fragment.total, fragment.offset}, payload)});
        }
        f.dispatchAll();
        if (c.sound)
        {
            ASSERT_EQ(f.listener.raw.size(), 1u);
            EXPECT_EQ(f.listener.raw[0], (Bytes{'a', 'b', 'c', 'd', 'e'}));
            EXPECT_EQ(f.peer->getByteCountCurrentDispatch(), 7 + 2 * 12);
            continue;
        }
        EXPECT_TRUE(f.listener.has(StatusCode::InternalReceiveException));
        EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTED);
    }
}

TEST(EnetPeer, ACommandThatDoesNotParseEndsItsDatagram)
{
    Bytes shortLength = reliable(2, 2);
    writeUInt32(&shortLength[Command::LENGTH], 8);
    Bytes pastTheEnd = reliable(2, 2);
    writeUInt32(&pastTheEnd[Command::LENGTH], 5000);
    for (const Bytes& bad : {shortLength, pastTheEnd})
    {
        Fixture f;
        f.connect();
        // Three commands stated, the second is broken: the first still counts, the third is lost.
        f.receive({reliable(1, 1), bad, reliable(3, 3)});
        f.dispatchAll();
        EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1}));
        EXPECT_EQ(f.peer->getPeerState(), PeerState::CONNECTED);
        // More commands stated than the datagram holds: what is there is read.
        f.receive({reliable(2, 2)}, 200);
        f.dispatchAll();
        EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1, 2}));
    }
}

TEST(EnetPeer, OneSilentReconnectPerDisconnectTimeout)
{
    Fixture f;
    f.connect();
    f.peer->onReceiveData(nullptr, 0, ConnectResult::NETWORK_DOWN);
    EXPECT_EQ(f.peer->connection().starts, 2);
    EXPECT_TRUE(f.listener.statuses == (std::vector<int>{StatusCode::Connect}));
    EXPECT_EQ(f.peer->getPeerState(), PeerState::CONNECTED);
    f.clock += 10000;
    f.peer->onReceiveData(nullptr, 0, ConnectResult::NETWORK_DOWN);
    EXPECT_EQ(f.peer->connection().starts, 3);
    f.clock += 9999;
    f.peer->onReceiveData(nullptr, 0, ConnectResult::NETWORK_DOWN);
    EXPECT_TRUE(f.listener.has(StatusCode::InternalReceiveException));
    EXPECT_TRUE(f.listener.has(StatusCode::Disconnect));
    EXPECT_EQ(f.peer->connection().starts, 3);
}
