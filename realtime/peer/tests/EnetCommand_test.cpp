/*
 * Checks how commands are laid out in bytes, read back and copied, together with the two CRC
 * functions. A command is built from a type and payload, serialized, and often parsed again by the
 * constructor that takes received bytes, which reports through `consumed` how far the datagram was
 * read. The commands take connection state and peer id from a FakePeer, so no socket is needed. A
 * `consumed` of zero marks bytes that were not accepted.
 */
#include "relay/peer/EnetCommand.h"

#include "relay/common/MemoryManagement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using namespace Relay::Beam::Internal::EnetLayout;

namespace
{
class NullListener : public BeamListener
{
public:
    void debugReturn(int, const Relay::Common::JString&) override {}
    void onOperationResponse(const OperationResponse&) override {}
    void onStatusChanged(int) override {}
    void onEvent(const EventData&) override {}
};

// Stands in for the owner of a command: the state and id are plain members that a test sets or
// reads directly.
class FakePeer : public EnetCommandPeer
{
public:
    int getEnetPeerState() const override { return state; }
    const PeerData& getEnetPeerData() const override { return data; }
    uint16_t getEnetPeerID() const override { return peerID; }
    void setEnetPeerID(uint16_t id) override { peerID = id; }

    // Declared before `data`, which keeps its address, so the listener is destroyed last.
    NullListener listener;
    PeerData data{&listener, 1, false};
    int state = PeerState::CONNECTED;
    uint16_t peerID = NO_PEER_ID;
};

// serialize returns an array the caller must free with deleteArray, so the bytes are copied into a
// vector first.
std::vector<uint8_t> wire(const EnetCommand& command)
{
    uint32_t length = 0;
    uint8_t* bytes = command.serialize(length);
    std::vector<uint8_t> out(bytes, bytes + length);
    Relay::Common::MemoryManagement::deleteArray(bytes);
    return out;
}
} // namespace

TEST(EnetLayout, DatagramCrcAndCommonCrc)
{
    const uint8_t abc[] = {'a', 'b', 'c'};
    // With nothing to read, a zero or negative length returns the start value, all bits set.
    EXPECT_EQ(calculateCRC(abc, 0), 0xFFFFFFFFu);
    EXPECT_EQ(calculateCRC(abc, -3), 0xFFFFFFFFu);
    // This CRC leaves out the final inversion: 0xCADBBE3D is the bitwise complement of 0x352441C2,
    // the common CRC of the same three bytes below. The two are not interchangeable.
    EXPECT_EQ(calculateCRC(abc, 3), 0xCADBBE3Du);
    EXPECT_EQ(egcrc32(0, abc, 3), 0x352441C2u);
    // Continuing from a partial CRC gives the same value as one pass.
    EXPECT_EQ(egcrc32(egcrc32(0, abc, 1), abc + 1, 2), 0x352441C2u);
    const char* check = "123456789";
    EXPECT_EQ(egcrc32(0, reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
}

TEST(EnetCommand, ConnectIsFortyFourBytes)
{
    FakePeer peer;
    // A connect builds its own 32-byte body and drops the payload passed in: 12 + 32 = 44, the
    // 0x2C in the length field. Numbers are big-endian, so 0x04B0 at offsets 14 and 15 is the 1200
    // of the datagram size.
    EnetCommand connect(peer, CT_CONNECT, reinterpret_cast<const uint8_t*>("ignored"), 7);
    connect.mReliableSequenceNumber = 1;
    const std::vector<uint8_t> expected = {0x02, 0xFF, 0x01, 0x04, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00,
                                           0x01, 0x00, 0x00, 0x04, 0xB0, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00,
                                           0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                           0x00, 0x02, 0x02, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00, 0x13};
    EXPECT_EQ(wire(connect), expected);
}

TEST(EnetCommand, AckOfReliableSevenSentAtThousand)
{
    FakePeer peer;
    EnetCommand reliable(peer, CT_SENDRELIABLE, reinterpret_cast<const uint8_t*>("x"), 1, 3);
    reliable.mReliableSequenceNumber = 7;
    const std::vector<uint8_t> bytes = wire(reliable);
    uint32_t consumed = 0;
    // The fourth argument is the datagram's sent time. The command stores it so that the
    // acknowledgement can echo it.
    EnetCommand received(peer, bytes.data(), uint32_t(bytes.size()), 1000, consumed);
    EXPECT_EQ(consumed, 13u);
    const std::vector<uint8_t> expected = {0x01, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x03, 0xE8};
    // The acknowledgement keeps channel 3 and carries two numbers after the header: sequence 7,
    // then sent time 1000, which is 0x03E8. That makes 12 + 4 + 4 = 20 bytes, 0x14 in the length
    // field.
    const std::vector<uint8_t> ack = wire(received.createAck());
    EXPECT_EQ(ack, expected);
    EnetCommand parsedAck(peer, ack.data(), uint32_t(ack.size()), 0, consumed);
    EXPECT_EQ(consumed, 20u);
    EXPECT_EQ(parsedAck.mAckReceivedReliableSequenceNumber, 7u);
    EXPECT_EQ(parsedAck.mAckReceivedSentTime, 1000u);
}

TEST(EnetCommand, OutgoingDefaultsByType)
{
    FakePeer peer;
    const uint8_t ten[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EnetCommand unreliable(peer, CT_SENDUNRELIABLE, ten, 10);
    unreliable.mUnreliableSequenceNumber = 0x01020304;
    const std::vector<uint8_t> bytes = wire(unreliable);
    // An unreliable command puts its own sequence number between header and payload: 12 + 4 + 10 =
    // 26.
    ASSERT_EQ(bytes.size(), 26u);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(readUInt32(bytes.data() + 12), 0x01020304u);
    EXPECT_EQ(std::memcmp(bytes.data() + 16, ten, 10), 0);

    struct Case
    {
        uint8_t type;
        int state;
        uint8_t flags, channel, reserved;
        uint32_t length;
    };
    // Each row passes the same ten payload bytes, but only the fragment keeps them: 12 + 20 + 10 =
    // 42. Ping, server time and disconnect stay at the bare 12-byte header. The flags of a
    // disconnect depend on the peer's state, and a zombie peer also changes the reserved byte.
    const Case cases[] = {
        {CT_PING, PeerState::CONNECTED, 1, 255, 4, 12},
        {CT_SERVERTIME, PeerState::CONNECTED, 1, 255, 4, 12},
        {CT_DISCONNECT, PeerState::CONNECTED, 1, 255, 4, 12},
        {CT_DISCONNECT, PeerState::CONNECTING, 2, 255, 4, 12},
        {CT_DISCONNECT, PeerState::ZOMBIE, 2, 255, 2, 12},
        {CT_SENDFRAGMENT, PeerState::CONNECTED, 1, 0, 4, 42},
        {CT_ACK, PeerState::CONNECTED, 0, 255, 4, 20},
    };
    for (const Case& c : cases)
    {
        // The constructor reads the state, so it has to be set before the command is built.
        peer.state = c.state;
        EnetCommand command(peer, c.type, ten, 10);
        EXPECT_EQ(command.mCommandFlags, c.flags) << int(c.type);
        EXPECT_EQ(command.mCommandChannelID, c.channel) << int(c.type);
        EXPECT_EQ(command.mReservedByte, c.reserved) << int(c.type);
        EXPECT_EQ(command.mCommandLength, c.length) << int(c.type);
    }
    peer.state = PeerState::CONNECTED;
    // An explicit channel wins over the default of 255.
    EXPECT_EQ(EnetCommand(peer, CT_PING, nullptr, 0, 7).mCommandChannelID, 7);
}

TEST(EnetCommand, FragmentRoundTrip)
{
    FakePeer peer;
    const uint8_t part[5] = {9, 8, 7, 6, 5};
    EnetCommand fragment(peer, CT_SENDFRAGMENT, part, 5, 2);
    fragment.mReliableSequenceNumber = 11;
    fragment.mStartSequenceNumber = 10;
    fragment.mFragmentCount = 3;
    fragment.mFragmentNumber = 1;
    fragment.mTotalLength = 2400;
    fragment.mFragmentOffset = 1152;
    const std::vector<uint8_t> bytes = wire(fragment);
    // A fragment's header is 32 bytes, the common 12 and five 4-byte fields, so five bytes of
    // payload give 37.
    ASSERT_EQ(bytes.size(), 37u);
    uint32_t consumed = 0;
    EnetCommand parsed(peer, bytes.data(), uint32_t(bytes.size()), 5, consumed);
    EXPECT_EQ(consumed, 37u);
    EXPECT_EQ(parsed.mCommandChannelID, 2);
    EXPECT_EQ(parsed.mStartSequenceNumber, 10u);
    EXPECT_EQ(parsed.mFragmentCount, 3u);
    // The test never sets this field; parsing starts it at the fragment count.
    EXPECT_EQ(parsed.mFragmentsRemaining, 3u);
    EXPECT_EQ(parsed.mFragmentNumber, 1u);
    EXPECT_EQ(parsed.mTotalLength, 2400u);
    EXPECT_EQ(parsed.mFragmentOffset, 1152u);
    ASSERT_EQ(parsed.mCommandPayloadLength, 5u);
    EXPECT_EQ(std::memcmp(parsed.mpCommandPayload, part, 5), 0);
}

TEST(EnetCommand, ParseBoundsAndConsumption)
{
    FakePeer peer;
    // A ping whose length field states 20 still consumes 12; an unknown type consumes its length.
    std::vector<uint8_t> ping = {CT_PING, 255, 1, 4, 0, 0, 0, 20, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    uint32_t consumed = 0;
    EnetCommand parsedPing(peer, ping.data(), uint32_t(ping.size()), 0, consumed);
    EXPECT_EQ(consumed, 12u);
    // The length field says 14 but the buffer holds 15 bytes. The last one belongs to whatever
    // follows, so a reader can step over an unknown type and carry on from there.
    std::vector<uint8_t> unknown = {42, 0, 0, 4, 0, 0, 0, 14, 0, 0, 0, 0, 0xAA, 0xBB, 0xCC};
    EnetCommand parsedUnknown(peer, unknown.data(), uint32_t(unknown.size()), 0, consumed);
    EXPECT_EQ(consumed, 14u);
    EXPECT_EQ(parsedUnknown.mpCommandPayload, nullptr);

    struct Bad
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each row breaks one bound, such as a length of 14 where an unreliable header needs 16, or 40
    // in a 14-byte buffer. A zero length would leave a reading loop in place, and 0xFFFFFFFF could
    // wrap around if added to an offset before it is compared.
    const Bad bad[] = {
        {"under twelve bytes", {CT_PING, 255, 1, 4, 0, 0, 0, 12, 0, 0, 0}},
        {"length below header", {CT_SENDRELIABLE, 0, 1, 4, 0, 0, 0, 8, 0, 0, 0, 1}},
        {"unreliable below its header", {CT_SENDUNRELIABLE, 0, 0, 4, 0, 0, 0, 14, 0, 0, 0, 1, 0, 0}},
        {"length past the datagram", {CT_SENDRELIABLE, 0, 1, 4, 0, 0, 0, 40, 0, 0, 0, 1, 1, 2}},
        {"short acknowledgement", {CT_ACK, 0, 0, 4, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0}},
        {"zero length unknown", {42, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"huge length", {CT_SENDRELIABLE, 0, 1, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1}},
    };
    for (const Bad& b : bad)
    {
        // `consumed` still holds a value from the parse before the loop, so the constructor has to
        // write the zero itself on failure.
        EnetCommand parsed(peer, b.bytes.data(), uint32_t(b.bytes.size()), 0, consumed);
        EXPECT_EQ(consumed, 0u) << b.what;
    }
}

TEST(EnetCommand, VerifyConnectSetsPeerIdOnce)
{
    FakePeer peer;
    std::vector<uint8_t> verify(44, 0);
    verify[0] = CT_VERIFYCONNECT;
    verify[7] = 44;
    // The peer id is the big-endian pair at offset 12, directly after the header: 0x12 and 0x34
    // give 0x1234.
    verify[12] = 0x12;
    verify[13] = 0x34;
    uint32_t consumed = 0;
    EnetCommand first(peer, verify.data(), 44, 0, consumed);
    EXPECT_EQ(consumed, 44u);
    EXPECT_EQ(peer.peerID, 0x1234);
    verify[13] = 0x35;
    // A second reply offering 0x1235 must not change an id that is already set, or a repeated
    // reply could renumber a running connection.
    EnetCommand second(peer, verify.data(), 44, 0, consumed);
    EXPECT_EQ(peer.peerID, 0x1234);
    // One byte less than the stated 44 rejects the whole command.
    EnetCommand truncated(peer, verify.data(), 43, 0, consumed);
    EXPECT_EQ(consumed, 0u);
}

TEST(EnetCommand, CopiesOwnTheirPayload)
{
    FakePeer peer;
    const uint8_t body[3] = {1, 2, 3};
    EnetCommand original(peer, CT_SENDRELIABLE, body, 3);
    {
        // The inner scope destroys both copies before the original is read again. With a shared
        // buffer, the 99 would show up in the original, or its payload would already be freed.
        EnetCommand copy(original);
        EXPECT_NE(copy.mpCommandPayload, original.mpCommandPayload);
        copy.mpCommandPayload[0] = 99;
        EnetCommand assigned;
        assigned = copy;
        // Self-assignment must not free the buffer before copying from it; the 99 has to survive.
        assigned = assigned;
        EXPECT_EQ(assigned.mpCommandPayload[0], 99);
    }
    EXPECT_EQ(original.mpCommandPayload[0], 1);
    EXPECT_EQ(original.mCommandPayloadLength, 3u);
    EXPECT_EQ(original.toString(), Relay::Common::JString(L"{}"));
}
