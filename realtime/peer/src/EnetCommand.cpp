/*
 * Builds, parses, copies and serializes one protocol command. One constructor fills a command for
 * sending according to its type, and serializeTo() later writes its header and payload into a
 * buffer. The other constructor reads a command from received bytes and reports how many of them
 * it used. A command owns its payload as a separate heap buffer, which setPayload(), the
 * assignments and the destructor replace or free. createAck() links the two directions by echoing
 * the number and sent time of a received command.
 */
#include "relay/peer/EnetCommand.h"

#include "relay/common/MemoryManagement.h"

#include <cstring>
#include <utility>

namespace Relay::Beam::Internal
{

using namespace EnetLayout;
namespace MM = Common::MemoryManagement;

namespace
{
uint32_t headerSizeOf(uint8_t type)
{
    if (type == CT_SENDUNRELIABLE)
        return Command::UNRELIABLE_HEADER_SIZE;
    if (type == CT_SENDFRAGMENT)
        return Command::FRAGMENT_HEADER_SIZE;
    return Command::HEADER_SIZE;
}
} // namespace

// Commands start out reliable, and the types that need another flag change it in their case. The
// length set here includes the header and serves the peer's byte counts; serializeTo() works out
// the length on the wire by itself.
EnetCommand::EnetCommand(const EnetCommandPeer& peer, uint8_t type, const uint8_t* payload,
                         uint32_t payloadLength, int channel)
    : mCommandFlags(Command::FLAG_RELIABLE), mCommandType(type)
{
    switch (type)
    {
    case CT_ACK:
        mCommandFlags = Command::FLAG_UNRELIABLE;
        mCommandLength = Command::ACK_SIZE;
        setPayload(payload, payloadLength);
        break;
    case CT_CONNECT:
    {
        uint8_t connect[CONNECT_PAYLOAD_SIZE];
        // The template is copied because one byte depends on the peer: the number of user
        // channels, which leaves out the internal one.
        std::memcpy(connect, CONNECT_PAYLOAD_TEMPLATE, sizeof connect);
        connect[CONNECT_PAYLOAD_CHANNEL_COUNT] = peer.getEnetPeerData().getChannelCountUserChannels();
        setPayload(connect, sizeof connect);
        mCommandLength = Command::CONNECT_SIZE;
        break;
    }
    case CT_DISCONNECT:
        mCommandLength = Command::HEADER_SIZE;
        // Outside an established connection the peer does not wait for an acknowledgement of its
        // disconnect, so the command loses the reliable flag. A peer already given up as ZOMBIE
        // also marks the reserved byte.
        if (peer.getEnetPeerState() != PeerState::CONNECTED)
            mCommandFlags = Command::FLAG_UNCONNECTED;
        if (peer.getEnetPeerState() == PeerState::ZOMBIE)
            mReservedByte = Command::RESERVED_TIMED_OUT;
        break;
    case CT_SENDRELIABLE:
    case CT_SENDFRAGMENT:
        mCommandChannelID = 0;
        setPayload(payload, payloadLength);
        mCommandLength = headerSizeOf(type) + payloadLength;
        break;
    case CT_SENDUNRELIABLE:
        mCommandFlags = Command::FLAG_UNRELIABLE;
        mCommandChannelID = 0;
        setPayload(payload, payloadLength);
        mCommandLength = Command::UNRELIABLE_HEADER_SIZE + payloadLength;
        break;
    default:
        mCommandLength = Command::HEADER_SIZE;
        break;
    }
    // A negative channel keeps the value set above, or the member's initial value for types that
    // set none.
    if (channel >= 0)
        mCommandChannelID = uint8_t(channel);
}

EnetCommand::EnetCommand(EnetCommandPeer& peer, const uint8_t* bytes, uint32_t available, uint32_t sentTime,
                         uint32_t& consumed)
{
    // Zero consumed bytes tells the caller that nothing was parsed, so the early returns below
    // must leave it at zero.
    consumed = 0;
    if (!bytes || available < Command::HEADER_SIZE)
        return;
    const uint8_t type = bytes[Command::TYPE];
    const uint32_t length = readUInt32(bytes + Command::LENGTH);
    // Acknowledgements and verify-connects are read and skipped at a fixed size whatever length
    // they state, so the larger of the two must be available. An acknowledgement that states only
    // HEADER_SIZE still needs ACK_SIZE bytes.
    uint32_t needed = length;
    if (type == CT_ACK)
        needed = length > Command::ACK_SIZE ? length : uint32_t(Command::ACK_SIZE);
    else if (type == CT_VERIFYCONNECT)
        needed = length > Command::VERIFY_CONNECT_SIZE ? length : uint32_t(Command::VERIFY_CONNECT_SIZE);
    // A length below the type's header size would wrap around in the payload subtractions further
    // down and turn into a huge count.
    if (length < headerSizeOf(type) || available < needed)
        return;

    mCommandType = type;
    mCommandChannelID = bytes[Command::CHANNEL];
    mCommandFlags = bytes[Command::FLAGS];
    mReservedByte = bytes[Command::RESERVED];
    mCommandLength = length;
    mReliableSequenceNumber = readUInt32(bytes + Command::RELIABLE_SEQUENCE);
    mCommandSentTime = sentTime;

    switch (type)
    {
    case CT_ACK:
        mAckReceivedReliableSequenceNumber = readUInt32(bytes + Command::ACK_RELIABLE_SEQUENCE);
        mAckReceivedSentTime = readUInt32(bytes + Command::ACK_SENT_TIME);
        consumed = Command::ACK_SIZE;
        break;
    case CT_VERIFYCONNECT:
        // The first id received stays: a repeated answer does not replace an id that is already
        // set.
        if (peer.getEnetPeerID() == NO_PEER_ID)
            peer.setEnetPeerID(readUInt16(bytes + Command::VERIFY_PEER_ID));
        consumed = Command::VERIFY_CONNECT_SIZE;
        break;
    case CT_PING:
        consumed = Command::HEADER_SIZE;
        break;
    case CT_SENDRELIABLE:
        setPayload(bytes + Command::HEADER_SIZE, length - Command::HEADER_SIZE);
        consumed = length;
        break;
    case CT_SENDUNRELIABLE:
        mUnreliableSequenceNumber = readUInt32(bytes + Command::UNRELIABLE_SEQUENCE);
        setPayload(bytes + Command::UNRELIABLE_HEADER_SIZE, length - Command::UNRELIABLE_HEADER_SIZE);
        consumed = length;
        break;
    case CT_SENDFRAGMENT:
        mStartSequenceNumber = readUInt32(bytes + Command::FRAGMENT_START_SEQUENCE);
        mFragmentCount = readUInt32(bytes + Command::FRAGMENT_COUNT);
        mFragmentNumber = readUInt32(bytes + Command::FRAGMENT_NUMBER);
        mTotalLength = readUInt32(bytes + Command::FRAGMENT_TOTAL_LENGTH);
        mFragmentOffset = readUInt32(bytes + Command::FRAGMENT_OFFSET);
        mFragmentsRemaining = mFragmentCount;
        setPayload(bytes + Command::FRAGMENT_HEADER_SIZE, length - Command::FRAGMENT_HEADER_SIZE);
        consumed = length;
        break;
    default:
        // Other types, CT_DISCONNECT among them, are skipped by their stated length. It is at
        // least HEADER_SIZE here, so the caller's loop moves forward.
        consumed = length;
        break;
    }
}

// The assignment frees the old buffer, so mpCommandPayload must already hold a null initial value
// when it runs.
EnetCommand::EnetCommand(const EnetCommand& other)
{
    *this = other;
}

EnetCommand& EnetCommand::operator=(const EnetCommand& other)
{
    if (this == &other)
        return *this;
    // The old buffer is set aside and freed last, once the members have taken over the copy, so
    // mpCommandPayload does not point at freed memory in between.
    uint8_t* const kept = mpCommandPayload;
    uint8_t* copy = nullptr;
    if (other.mpCommandPayload)
    {
        copy = MM::newArray<uint8_t>(other.mCommandPayloadLength);
        std::memcpy(copy, other.mpCommandPayload, other.mCommandPayloadLength);
    }
    mCommandFlags = other.mCommandFlags;
    mCommandType = other.mCommandType;
    mCommandLength = other.mCommandLength;
    mCommandChannelID = other.mCommandChannelID;
    mReservedByte = other.mReservedByte;
    mStartSequenceNumber = other.mStartSequenceNumber;
    mFragmentCount = other.mFragmentCount;
    mFragmentNumber = other.mFragmentNumber;
    mTotalLength = other.mTotalLength;
    mFragmentOffset = other.mFragmentOffset;
    mFragmentsRemaining = other.mFragmentsRemaining;
    mReliableSequenceNumber = other.mReliableSequenceNumber;
    mUnreliableSequenceNumber = other.mUnreliableSequenceNumber;
    mpCommandPayload = copy;
    mCommandPayloadLength = other.mCommandPayloadLength;
    mCommandSentTime = other.mCommandSentTime;
    mCommandOriginalSentTime = other.mCommandOriginalSentTime;
    mCommandSentCount = other.mCommandSentCount;
    mRoundTripTimeout = other.mRoundTripTimeout;
    mAckReceivedReliableSequenceNumber = other.mAckReceivedReliableSequenceNumber;
    mAckReceivedSentTime = other.mAckReceivedSentTime;
    MM::deleteArray(kept);
    return *this;
}

EnetCommand::EnetCommand(EnetCommand&& other) noexcept
{
    *this = std::move(other);
}

EnetCommand& EnetCommand::operator=(EnetCommand&& other) noexcept
{
    if (this == &other)
        return *this;
    uint8_t* const payload = other.mpCommandPayload;
    const uint32_t payloadLength = other.mCommandPayloadLength;
    // With the payload detached from other, the assignment below, a copy since other is a named
    // object, transfers the remaining fields, frees this command's old buffer and allocates
    // nothing. Afterwards other keeps its header fields but has no payload.
    other.mpCommandPayload = nullptr;
    other.mCommandPayloadLength = 0;
    *this = other;
    MM::deleteArray(mpCommandPayload);
    mpCommandPayload = payload;
    mCommandPayloadLength = payloadLength;
    return *this;
}

EnetCommand::~EnetCommand()
{
    MM::deleteArray(mpCommandPayload);
}

// Frees the old buffer before reading the new bytes, so payload must not point into this command's
// own buffer. A null pointer or a zero length leaves the command without a payload.
void EnetCommand::setPayload(const uint8_t* payload, uint32_t length)
{
    MM::deleteArray(mpCommandPayload);
    mpCommandPayload = nullptr;
    mCommandPayloadLength = 0;
    if (!payload || !length)
        return;
    mpCommandPayload = MM::newArray<uint8_t>(length);
    std::memcpy(mpCommandPayload, payload, length);
    mCommandPayloadLength = length;
}

uint32_t EnetCommand::headerSize() const
{
    return headerSizeOf(mCommandType);
}

EnetCommand EnetCommand::createAck() const
{
    EnetCommand ack;
    ack.mCommandType = CT_ACK;
    ack.mCommandFlags = Command::FLAG_UNRELIABLE;
    ack.mCommandLength = Command::ACK_SIZE;
    ack.mCommandChannelID = mCommandChannelID;
    // Both values go back unchanged, so the sender can find the command in its sent list and
    // measure the round trip on its own clock alone.
    uint8_t body[8];
    writeUInt32(body, mReliableSequenceNumber);
    writeUInt32(body + 4, mCommandSentTime);
    ack.setPayload(body, sizeof body);
    return ack;
}

// The caller owns the returned buffer and has to release it with MM::deleteArray, the counterpart
// of the allocation here.
uint8_t* EnetCommand::serialize(uint32_t& length) const
{
    length = getWireSize();
    uint8_t* out = MM::newArray<uint8_t>(length);
    serializeTo(out);
    return out;
}

// The buffer must have room for getWireSize() bytes.
void EnetCommand::serializeTo(uint8_t* out) const
{
    const uint32_t header = headerSize();
    out[Command::TYPE] = mCommandType;
    out[Command::CHANNEL] = mCommandChannelID;
    out[Command::FLAGS] = mCommandFlags;
    out[Command::RESERVED] = mReservedByte;
    // The length comes from the header and the payload at hand, not from mCommandLength, so it
    // matches the bytes that are written.
    writeUInt32(out + Command::LENGTH, header + mCommandPayloadLength);
    writeUInt32(out + Command::RELIABLE_SEQUENCE, mReliableSequenceNumber);
    if (mCommandType == CT_SENDUNRELIABLE)
        writeUInt32(out + Command::UNRELIABLE_SEQUENCE, mUnreliableSequenceNumber);
    else if (mCommandType == CT_SENDFRAGMENT)
    {
        writeUInt32(out + Command::FRAGMENT_START_SEQUENCE, mStartSequenceNumber);
        writeUInt32(out + Command::FRAGMENT_COUNT, mFragmentCount);
        writeUInt32(out + Command::FRAGMENT_NUMBER, mFragmentNumber);
        writeUInt32(out + Command::FRAGMENT_TOTAL_LENGTH, mTotalLength);
        writeUInt32(out + Command::FRAGMENT_OFFSET, mFragmentOffset);
    }
    if (mCommandPayloadLength)
        std::memcpy(out + header, mpCommandPayload, mCommandPayloadLength);
}

} // namespace Relay::Beam::Internal
