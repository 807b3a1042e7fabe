// The reliable-UDP peer over a connection the test plays itself: exact datagrams in, the peer's
// datagrams read back, and a clock the test moves.

#include "ScriptedPeer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace PeerTesting;
using Fixture = PeerTesting::ScriptedSession;

namespace
{
// A raw message (type 9) carrying one byte, so that dispatch order shows in the listener.
Bytes rawMessage(uint8_t value)
{
    // The first two bytes are the message's own header, so value is the payload. The test of the
    // peer's frames with AA BB behind F3 09 shows the listener getting just what follows these two
    // bytes.
    return {0xF3, 9, value};
}

// The tests' messages travel on channel 1; channel 0 carried the init response.
Bytes reliable(uint32_t sequence, uint8_t value, uint8_t channel = 1)
{
    // Flag, channel and sequence belong to the command, while the value sits in the message inside
    // it. A test can thus repeat a sequence number with another value and tell from the listener
    // which of the two commands was taken.
    return wire(CT_SENDRELIABLE, channel, Command::FLAG_RELIABLE, sequence, {}, rawMessage(value));
}

// An unreliable command carries two numbers: the reliable command it was sent after, which stands
// in the common header, and its own place among the unreliable ones, which is the extra 32-bit
// word behind that header.
Bytes unreliable(uint32_t reliableSequence, uint32_t unreliableSequence, uint8_t value)
{
    return wire(CT_SENDUNRELIABLE, 1, Command::FLAG_UNRELIABLE, reliableSequence, {unreliableSequence},
                rawMessage(value));
}

// Counts over all the datagrams given, not per datagram. Tests pass it the result of one drain, so
// the count covers what the peer sent in that drain and leaves out the handshake.
int countOfType(const std::vector<SentDatagram>& datagrams, uint8_t type)
{
    int count = 0;
    for (const SentDatagram& d : datagrams)
        for (const EnetCommand& c : d.commands)
            count += c.mCommandType == type;
    return count;
}
} // namespace

// The other tests lean on this handshake through connect(). It ends with the init response, so the
// peer has its ID, reports CONNECTED and has nothing left to send.
TEST(EnetPeer, ConnectsThroughVerifyConnectAndInitResponse)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    EXPECT_EQ(f.peer->getPeerState(), PeerState::CONNECTED);
    EXPECT_EQ(f.peer->getPeerID(), 17);
    EXPECT_EQ(f.peer->getQueuedOutgoingCommands(), 0);
    EXPECT_EQ(f.peer->generatePingBytes().getSize(), 13u);
}

TEST(EnetPeer, TrafficIsCountedOnlyWhileStatisticsAreOn)
{
    for (bool enabled : {false, true})
    {
        SCOPED_TRACE(enabled);
        Fixture f;
        // Must come before connect(), because the figures expected below are those of the
        // handshake itself.
        f.data->setTrafficStatsEnabled(enabled);
        ASSERT_TRUE(f.connect());
        const TrafficStats& in = f.peer->getTrafficStatsIncoming();
        const TrafficStats& out = f.peer->getTrafficStatsOutgoing();
        // Multiplying by on turns each expected figure into 0 for the disabled run, so both runs
        // share one list of checks.
        const int on = enabled ? 1 : 0;
        // In: verify-connect and three acknowledgements, the init response, three datagrams.
        EXPECT_EQ(in.getControlCommandCount(), 4 * on);
        // Verify-connect takes 44 bytes and an acknowledgement 20: 44 + 3 * 20 = 104.
        EXPECT_EQ(in.getControlCommandBytes(), (44 + 3 * 20) * on);
        EXPECT_EQ(in.getReliableCommandCount(), on);
        EXPECT_EQ(in.getTotalPacketCount(), 3 * on);
        // Out: connect, the 41-byte init request and two acknowledgements; the server-time request
        // is a message of its own.
        EXPECT_EQ(out.getControlCommandCount(), 4 * on);
        // The init request counts as a control command here. Its 53 bytes are the 41 of the
        // message and 12 of command header, so the sum is 44 + 53 + 40 = 137. The one reliable
        // command checked next is the server-time request.
        EXPECT_EQ(out.getControlCommandBytes(), (44 + 53 + 2 * 20) * on);
        EXPECT_EQ(out.getReliableCommandCount(), on);
        EXPECT_EQ(f.peer->getTrafficStatsGameLevel().getOperationCount(), on);
        EXPECT_EQ(f.peer->getTrafficStatsGameLevel().getDispatchIncomingCommandsCalls() > 0, enabled);
    }
}

// Each pair of rows brackets a limit: the longer message is one byte too many. From 1176 for a
// plain reliable message, an unreliable one loses 4 bytes to its extra sequence number (1172), and
// a CRC in the datagram takes 4 more (1172 and 1168).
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
        ASSERT_TRUE(f.connect());
        const Bytes message(c.length, 0x42);
        // The connection was drained of its handshake by then, so this message is alone in the
        // datagrams read next. That is why the unfragmented rows can insist on exactly one
        // datagram.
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
        // An unreliable message that is split must still arrive whole, so the flag is checked in
        // the CT_SENDUNRELIABLE rows too.
        EXPECT_EQ(first.mCommandFlags, Command::FLAG_RELIABLE);
        // A fragment's header has five extra 32-bit words, 20 bytes, so 1176 - 20 = 1156 are left
        // for payload, or 1152 with a CRC. A message of 1177 bytes therefore goes as 1156 + 21.
        EXPECT_EQ(first.mCommandPayloadLength, c.crc ? 1152u : 1156u);
        EXPECT_EQ(first.mTotalLength, c.length);
        // The connection keeps the raw datagrams of the whole session, handshake included, while
        // out holds just those of this drain. Going back out.size() entries from the end finds the
        // raw form of out[0]; the last entry would be the short remainder.
        EXPECT_EQ(f.peer->connection().sent[f.peer->connection().sent.size() - out.size()].size(),
                  size_t(MTU));
    }
}

// Message 3 arrives early and is held, 2 then releases both, and the second 2 finds its number
// already dispatched. The listener sees 1, 2, 3 although four commands came in.
TEST(EnetPeer, ReliableMessagesDispatchInOrderAndDuplicatesAreAcknowledgedOnly)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    f.receive({reliable(1, 1)});
    f.receive({reliable(3, 3)});
    f.dispatchAll();
    f.receive({reliable(2, 2)});
    f.dispatchAll();
    // A repeated command means that the sender may have missed the acknowledgement. It has to be
    // acknowledged again, or the sender would go on resending until it gives up the connection.
    f.receive({reliable(2, 2)});
    f.dispatchAll();
    EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1, 2, 3}));
    const std::vector<SentDatagram> out = f.drain();
    ASSERT_FALSE(out.empty());
    // Nothing was drained between the arrivals, so all four acknowledgements wait for the first
    // datagram. They leave in order of arrival, not of sequence number: 3 was acknowledged while
    // it was still being held back from the listener.
    std::vector<uint32_t> acked;
    for (const EnetCommand& c : out[0].commands)
        if (c.mCommandType == CT_ACK)
            acked.push_back(c.mAckReceivedReliableSequenceNumber);
    EXPECT_EQ(acked, (std::vector<uint32_t>{1, 3, 2, 2}));
}

TEST(EnetPeer, UnreliableMessagesWaitForTheReliableOneBeforeThem)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    for (uint32_t i = 1; i <= 4; ++i)
        f.receive({reliable(i, uint8_t(i))});
    // Brings the channel to reliable 4, so that 5 is the next one it expects and a command naming
    // 5 is exactly one ahead.
    f.dispatchAll();
    // Sent after reliable 5, it waits for 5; one sent after 5 that arrives once 6 is through goes.
    f.receive({unreliable(5, 1, 50)});
    f.dispatchAll();
    // Still the four reliable messages: value 50 is queued, neither delivered nor lost.
    EXPECT_EQ(f.dispatchedValues().size(), 4u);
    f.receive({reliable(5, 5)});
    f.dispatchAll();
    f.receive({reliable(6, 6)});
    f.dispatchAll();
    f.receive({unreliable(5, 2, 51)});
    f.dispatchAll();
    // 50 comes straight after the 5 it waited for. 51 is missing because it also names reliable 5
    // but arrived when the channel had reached 6, and delivering it then would put it out of
    // order.
    EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 50, 6}));
}

// The limit bounds how many waiting unreliable commands survive, and newer ones win. With a limit
// of 3 and five waiting, values 11 and 12 go and 13 to 15 stay.
TEST(EnetPeer, TheLimitOfUnreliableCommandsDropsTheOldest)
{
    Fixture f;
    f.data->setLimitOfUnreliableCommands(3);
    ASSERT_TRUE(f.connect());
    // All wait behind reliable 1.
    for (uint32_t i = 1; i <= 5; ++i)
        f.receive({unreliable(1, i, uint8_t(10 + i))});
    // All five are still queued: the limit is not applied on arrival but when commands are
    // dispatched. The count would be 3 here otherwise.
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
        ASSERT_TRUE(f.connect());
        // Each run moves the other limit out of reach, so that only the one under test can end the
        // connection: a minute of allowed age when counting sends, a hundred sends when measuring
        // age.
        if (byCount)
            f.data->setDisconnectTimeout(60000);
        else
            f.data->setSentCountAllowance(100);
        const int start = f.clock;
        f.peer->send(CT_SENDRELIABLE, rawMessage(1).data(), 3, 0);
        std::vector<int> sendTimes;
        // The bound of 20000 ms is there for a peer that never gives up; the loop then ends and
        // the assertion below fails instead of the test hanging.
        while (!f.listener.has(StatusCode::TimeoutDisconnect) && f.clock - start < 20000)
        {
            for (const SentDatagram& d : f.drain())
                for (const EnetCommand& c : d.commands)
                    if (c.mCommandType == CT_SENDRELIABLE)
                        sendTimes.push_back(f.clock - start);
            // One millisecond per pass, so each recorded send time is exact. Larger steps would
            // round the resends up and break the equalities below.
            f.clock += 1;
        }
        ASSERT_TRUE(f.listener.has(StatusCode::TimeoutDisconnect));
        ASSERT_TRUE(f.listener.has(StatusCode::Disconnect));
        // The clock moved once more after the drain that reported the time-out, hence the 1 taken
        // off.
        const int ended = f.clock - 1 - start;
        if (byCount)
        {
            ASSERT_EQ(sendTimes.size(), 6u);
            // A resend falls due once more than its time-out has passed.
            const int timeout = sendTimes[1] - 1;
            // The first send left at time 0, so the second one's time gives the initial time-out.
            // Were it 0, the doubling checked below would hold for any schedule.
            EXPECT_GT(timeout, 0);
            // With a time-out of 100, for example, the gaps between the sends are 101, 201, 401,
            // 801 and 1601, and the end comes 3201 after the sixth send, as 100 << 5 is 3200.
            for (size_t i = 2; i < sendTimes.size(); ++i)
                EXPECT_EQ(sendTimes[i] - sendTimes[i - 1], (timeout << (i - 1)) + 1);
            EXPECT_EQ(ended, sendTimes.back() + (timeout << 5) + 1);
        }
        else
            EXPECT_EQ(ended, 10001);
        EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTED);
    }
}

// The interval is exceeded, not reached: 2000 ms after the handshake there is no ping yet, one
// millisecond later there is.
TEST(EnetPeer, AQuietConnectionPingsAfterThePingInterval)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    f.clock += 2000;
    EXPECT_EQ(countOfType(f.drain(), CT_PING), 0);
    f.clock += 1;
    f.drain();
    // Queued by the one call, it leaves with the next datagram.
    EXPECT_EQ(countOfType(f.drain(), CT_PING), 1);
    // The clock has not moved since, so the ping must not be repeated on each further call.
    EXPECT_EQ(countOfType(f.drain(), CT_PING), 0);
}

// Each queue is filled past its warning size by withholding what would empty it: no drain for the
// outgoing ones, no acknowledgement for the sent one, and a missing first message for the incoming
// one. One warning per queue is expected, not one per added command.
TEST(EnetPeer, QueuesWarnOnceWhenTheyReachTheirWarningSize)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    auto warnings = [&](int status)
    { return std::count(f.listener.statuses.begin(), f.listener.statuses.end(), status); };
    for (int i = 0; i < 101; ++i)
    {
        f.peer->send(CT_SENDRELIABLE, rawMessage(1).data(), 3, 1);
        f.peer->send(CT_SENDUNRELIABLE, rawMessage(1).data(), 3, 1);
    }
    EXPECT_EQ(warnings(StatusCode::QueueOutgoingReliableWarning), 1);
    EXPECT_EQ(warnings(StatusCode::QueueOutgoingUnreliableWarning), 1);
    // Sending moves the reliable commands to the queue of those awaiting acknowledgement. The test
    // never acknowledges them, so that queue now fills in turn.
    f.drain();
    EXPECT_EQ(warnings(StatusCode::QueueSentWarning), 1);
    // Reliable 1 never comes: 2 to 102 wait for it.
    for (uint32_t i = 2; i <= 102; ++i)
        f.receive({reliable(i, 1)});
    EXPECT_EQ(warnings(StatusCode::QueueIncomingReliableWarning), 1);
    // None of these arrivals was followed by a drain, so their acknowledgements pile up as well.
    // Held commands are acknowledged on arrival, not on dispatch.
    EXPECT_EQ(warnings(StatusCode::QueueOutgoingAcksWarning), 1);
    EXPECT_EQ(f.peer->getIncomingReliableCommandsCount(), 101);
}

// No connect() here: the request is refused with a status and nothing else. The queue count reads
// -1 without a connection, which keeps it apart from the 0 of a connected peer with nothing to
// send.
TEST(EnetPeer, ServerTimeCannotBeFetchedWhileDisconnected)
{
    Fixture f;
    f.peer->fetchServerTimestamp();
    EXPECT_EQ(f.listener.statuses, (std::vector<int>{StatusCode::SendError}));
    EXPECT_EQ(f.peer->getQueuedOutgoingCommands(), -1);
}

// The reason travels in the command's header, not in a payload. 1 and 3 have statuses of their
// own, while others, such as 0 and 2, fall back to the general one.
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
        ASSERT_TRUE(f.connect());
        f.receive({wire(CT_DISCONNECT, INTERNAL_CHANNEL, Command::FLAG_RELIABLE, 3, {}, {}, reason)});
        EXPECT_TRUE(f.listener.has(status));
        // The reason is reported in addition to Disconnect, not in its place, so code that waits
        // for Disconnect needs no knowledge of the reasons.
        EXPECT_TRUE(f.listener.has(StatusCode::Disconnect));
        EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTED);
    }
}

TEST(EnetPeer, DisconnectingTwiceSendsOneDisconnect)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    f.peer->disconnect();
    f.peer->disconnect();
    // The disconnect leaves at once, without a drain. This check would find a second one within
    // the same datagram; the comparison of sizes around the third call would find one in a
    // datagram of its own.
    EXPECT_EQ(countOfType({parse(f.peer->connection().sent.back())}, CT_DISCONNECT), 1);
    const size_t sent = f.peer->connection().sent.size();
    f.peer->disconnect();
    EXPECT_EQ(f.peer->connection().sent.size(), sent);
    // Sending is not enough to finish: the peer stays in this state until the server has
    // acknowledged the command.
    EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTING);
    // Its acknowledgement completes it.
    const EnetCommand sentDisconnect = parse(f.peer->connection().sent.back()).commands.back();
    // The acknowledgement has to name the sequence number the peer gave its disconnect, which is
    // why it is read back from the sent datagram and not assumed.
    f.receive({wire(CT_ACK, INTERNAL_CHANNEL, 0, 0, {sentDisconnect.mReliableSequenceNumber, 0})});
    EXPECT_TRUE(f.listener.has(StatusCode::Disconnect));
    EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTED);
}

// The load-balancing client moves on to its next server from inside the report of the finished
// disconnect. A resend that the old server put behind its acknowledgement, in the same datagram,
// belongs to the old connection: taken into the new one it would stand in for the new server's
// message of the same number, which then is dropped as a duplicate.
TEST(EnetPeer, CommandsBehindTheEndOfTheirConnectionStayOutOfTheNextOne)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    f.peer->disconnect();
    const EnetCommand sentDisconnect = parse(f.peer->connection().sent.back()).commands.back();
    ASSERT_EQ(sentDisconnect.mCommandType, CT_DISCONNECT);
    // Runs in the middle of receive(), while the peer still has the rest of that datagram ahead of
    // it. The new connection thus begins before the old datagram has been worked through.
    f.listener.onStatus = [&](int status)
    {
        if (status == StatusCode::Disconnect)
            f.peer->connect(L"127.0.0.1:5056", L"app", Object());
    };
    f.clock += 250;
    f.receive(
        {wire(CT_ACK, INTERNAL_CHANNEL, 0, 0, {sentDisconnect.mReliableSequenceNumber, 0}), reliable(1, 7)});
    // Cleared so that a later Disconnect could not start yet another connection.
    f.listener.onStatus = nullptr;
    ASSERT_EQ(f.peer->getPeerState(), PeerState::CONNECTING);

    // Datagrams from here on belong to the new connection, so acknowledgements sent to the old
    // server stay out of the search below.
    const size_t before = f.peer->connection().sent.size();
    ASSERT_TRUE(f.completeConnection());
    f.receive({reliable(1, 1)});
    f.dispatchAll();
    // The stale command and the new one share sequence number 1 and differ in value. Had the old
    // one been taken, the list would hold 7, and the new server's 1 would be missing.
    EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1}));
    f.drain();
    // The old command is not acknowledged to the new server either, where its number is another's.
    std::vector<uint32_t> acked;
    // Channel 1 carries the test's messages alone. Without this condition the acknowledgements of
    // the new handshake would be counted too.
    for (size_t i = before; i < f.peer->connection().sent.size(); ++i)
        for (const EnetCommand& c : parse(f.peer->connection().sent[i]).commands)
            if (c.mCommandType == CT_ACK && c.mCommandChannelID == 1)
                acked.push_back(c.mAckReceivedReliableSequenceNumber);
    EXPECT_EQ(acked, (std::vector<uint32_t>{1}));
}

TEST(EnetPeer, FragmentsAreReassembledAndBadOnesEndTheConnection)
{
    // start, count, number, total, offset, payload size; the first row is a sound message.
    struct Fragment
    {
        // The start number is not in the struct: it is 1 for each row and is filled in when the
        // command is built.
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
    // Seven bytes, the total in the rows: a raw message with two bytes of header and five of
    // payload. The sound row cuts it into bytes 0 to 3 and 4 to 6 and sends the second part first.
    const Bytes message{0xF3, 9, 'a', 'b', 'c', 'd', 'e'};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Fixture f;
        ASSERT_TRUE(f.connect());
        for (const Fragment& fragment : c.fragments)
        {
            // Bad rows may reach past the message, so what lies beyond its end stays zero. With
            // offset 4 and size 4, the payload is c, d, e and a zero.
            Bytes payload(fragment.size, 0);
            for (uint32_t i = 0; i < fragment.size && fragment.offset + i < message.size(); ++i)
                payload[i] = message[fragment.offset + i];
            // Each fragment is a reliable command of its own, so its sequence number is the start
            // plus its number: 1 and 2 here. Reassembly must go by these and not by arrival.
            f.receive({wire(CT_SENDFRAGMENT, 1, Command::FLAG_RELIABLE, 1 + fragment.number,
                            {1, fragment.count, fragment.number, fragment.total, fragment.offset}, payload)});
        }
        f.dispatchAll();
        if (c.sound)
        {
            ASSERT_EQ(f.listener.raw.size(), 1u);
            EXPECT_EQ(f.listener.raw[0], (Bytes{'a', 'b', 'c', 'd', 'e'}));
            // The whole message counts as one dispatch of 7 + 24 = 31 bytes: its own length and 12
            // bytes of command header for each of the two fragments.
            EXPECT_EQ(f.peer->getByteCountCurrentDispatch(), 7 + 2 * 12);
            continue;
        }
        // A bad fragment is not skipped like a command that does not parse: the peer reports it
        // and ends the connection.
        EXPECT_TRUE(f.listener.has(StatusCode::InternalReceiveException));
        EXPECT_EQ(f.peer->getPeerState(), PeerState::DISCONNECTED);
    }
}

TEST(EnetPeer, ACommandThatDoesNotParseEndsItsDatagram)
{
    // Both variants break only the stated length of an otherwise good command: 8 is less than the
    // 12 bytes of a command's header, and 5000 runs past the datagram. With either, the place
    // where the next command starts is unknown.
    Bytes shortLength = reliable(2, 2);
    writeUInt32(&shortLength[Command::LENGTH], 8);
    Bytes pastTheEnd = reliable(2, 2);
    writeUInt32(&pastTheEnd[Command::LENGTH], 5000);
    for (const Bytes& bad : {shortLength, pastTheEnd})
    {
        Fixture f;
        ASSERT_TRUE(f.connect());
        // Three commands stated, the second is broken: the first still counts, the third is lost.
        f.receive({reliable(1, 1), bad, reliable(3, 3)});
        f.dispatchAll();
        EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1}));
        EXPECT_EQ(f.peer->getPeerState(), PeerState::CONNECTED);
        // More commands stated than the datagram holds: what is there is read.
        f.receive({reliable(2, 2)}, 200);
        f.dispatchAll();
        // Also proves that reliable 3 was not kept from the first datagram: the arrival of 2 would
        // have released it, and the list would end in 3.
        EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{1, 2}));
    }
}

// The first network failure restarts the connection without telling the listener. The next silent
// restart is allowed once 10000 ms have passed since the last one; sooner than that, the failure
// is reported and the connection ends.
TEST(EnetPeer, OneSilentReconnectPerDisconnectTimeout)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    f.peer->onReceiveData(nullptr, 0, ConnectResult::NETWORK_DOWN);
    // The first start was connect() itself.
    EXPECT_EQ(f.peer->connection().starts, 2);
    EXPECT_TRUE(f.listener.statuses == (std::vector<int>{StatusCode::Connect}));
    EXPECT_EQ(f.peer->getPeerState(), PeerState::CONNECTED);
    f.clock += 10000;
    f.peer->onReceiveData(nullptr, 0, ConnectResult::NETWORK_DOWN);
    EXPECT_EQ(f.peer->connection().starts, 3);
    // Measured from the second restart, this is one millisecond short of the 10000 that sufficed
    // before.
    f.clock += 9999;
    f.peer->onReceiveData(nullptr, 0, ConnectResult::NETWORK_DOWN);
    EXPECT_TRUE(f.listener.has(StatusCode::InternalReceiveException));
    EXPECT_TRUE(f.listener.has(StatusCode::Disconnect));
    EXPECT_EQ(f.peer->connection().starts, 3);
}

TEST(EnetPeer, EncryptedDatagramsBothWays)
{
    Fixture f;
    ASSERT_TRUE(f.connect());
    Relay::Common::JVector<unsigned char> secret;
    for (unsigned char i = 0; i < 32; ++i)
        secret.addElement((unsigned char)(i * 3 + 1));
    ASSERT_TRUE(f.peer->initUDPEncryption(secret));
    // The test's server end works from the same secret as the peer, so each side can open what the
    // other seals.
    Encryption::DatagramEncryptor server(f.logger, secret, Encryption::DatagramEncryptor::GCM, int(MTU));
    // Builds a datagram as the server would: a clear header with flag and challenge, followed by
    // the sealed part. The same header goes into the encryption, so it must be complete before
    // encrypt() is called.
    auto seal = [&](const Bytes& command, bool tamper)
    {
        Relay::Common::JVector<unsigned char> header;
        Bytes head(Datagram::ENCRYPTED_HEADER_SIZE);
        head[Datagram::FLAGS] = Datagram::FLAG_ENCRYPTED;
        writeUInt32(&head[Datagram::ENCRYPTED_CHALLENGE], f.peer->challenge());
        header.addElements(head.data(), unsigned(head.size()));
        Relay::Common::JVector<unsigned char> plain;
        // The sealed part starts with the number of commands, one here, and four more bytes before
        // the first command.
        plain.addElement(1);
        plain.addElements(Bytes(4).data(), 4);
        plain.addElements(command.data(), unsigned(command.size()));
        const Relay::Common::JVector<unsigned char> sealed = server.encrypt(plain, header);
        Bytes datagram = head;
        datagram.insert(datagram.end(), &sealed[0], &sealed[0] + sealed.getSize());
        if (tamper)
            datagram.back() ^= 1;
        return datagram;
    };
    // Uses the same sequence number as the sound datagram after it. If the tampered one got
    // through to the channel, the sound one would be dropped as a duplicate.
    Bytes tampered = seal(reliable(1, 7), true);
    f.peer->onReceiveData(tampered.data(), int(tampered.size()), 0);
    // A datagram that fails to decrypt is counted with those lost to a bad checksum, although this
    // session uses no CRC.
    EXPECT_EQ(f.peer->getPacketLossByCRC(), 1);
    Bytes sealed = seal(reliable(1, 7), false);
    f.peer->onReceiveData(sealed.data(), int(sealed.size()), 0);
    f.dispatchAll();
    EXPECT_EQ(f.dispatchedValues(), (std::vector<uint8_t>{7}));
    EXPECT_TRUE(f.peer->getIsConnectionSecure());
    // From now on plain datagrams are refused and the peer's own are sealed.
    f.receive({reliable(2, 8)});
    f.dispatchAll();
    // Still the one value 7: the 8 sent in the clear never reached the listener.
    EXPECT_EQ(f.dispatchedValues().size(), 1u);
    f.peer->send(CT_SENDRELIABLE, rawMessage(9).data(), 3, 1);
    f.drain();
    const Bytes& out = f.peer->connection().sent.back();
    ASSERT_GT(out.size(), Datagram::ENCRYPTED_HEADER_SIZE);
    EXPECT_EQ(out[Datagram::FLAGS], Datagram::FLAG_ENCRYPTED);
    Relay::Common::JVector<unsigned char> body;
    body.addElements(out.data() + Datagram::ENCRYPTED_HEADER_SIZE,
                     unsigned(out.size() - Datagram::ENCRYPTED_HEADER_SIZE));
    Relay::Common::JVector<unsigned char> header;
    header.addElements(out.data(), Datagram::ENCRYPTED_HEADER_SIZE);
    const Relay::Common::JVector<unsigned char> opened = server.decrypt(body, header);
    // The acknowledgement of reliable 1 and the message.
    ASSERT_GT(opened.getSize(), Datagram::ENCRYPTED_PLAIN_HEADER_SIZE);
    // The first opened byte is the number of commands. The refused reliable 2 is not acknowledged
    // either, or this would be 3.
    EXPECT_EQ(opened[0], 2);
}
