#pragma once
// One reliable-UDP command: built for sending, parsed from a received datagram, serialised to the
// wire and acknowledged. Queues, sequencing and timing belong to the transport.

#include "relay/peer/EnetLayout.h"
#include "relay/peer/PeerData.h"
#include "relay/peer/PeerState.h"

#include "relay/common/JString.h"

#include <cstdint>

namespace Relay::Beam::Internal
{

// What a command reads of (and, for a verify-connect, writes to) the peer it belongs to.
class EnetCommandPeer
{
public:
    virtual ~EnetCommandPeer() = default;
    // The internal state (PeerState values).
    virtual int getEnetPeerState() const = 0;
    virtual const PeerData& getEnetPeerData() const = 0;
    virtual uint16_t getEnetPeerID() const = 0;
    virtual void setEnetPeerID(uint16_t peerID) = 0;
};

class EnetCommand
{
public:
    static unsigned int getMTUSize() { return EnetLayout::MTU; }

    EnetCommand() = default;
    // An outgoing command of `type`; `channel` < 0 keeps the type's channel.
    EnetCommand(const EnetCommandPeer& peer, uint8_t type, const uint8_t* payload, uint32_t payloadLength,
                int channel = -1);
    // Parses one command of the `available` bytes at `bytes`, carried by a datagram sent at `sentTime`.
    // `consumed` is 0 when the bytes hold no whole command; the rest of the datagram is then dropped.
    EnetCommand(EnetCommandPeer& peer, const uint8_t* bytes, uint32_t available, uint32_t sentTime,
                uint32_t& consumed);
    EnetCommand(const EnetCommand& other);
    EnetCommand& operator=(const EnetCommand& other);
    // Moves hand the payload over; the queues move commands rather than copy their payloads.
    EnetCommand(EnetCommand&& other) noexcept;
    EnetCommand& operator=(EnetCommand&& other) noexcept;
    ~EnetCommand();

    // A CT_ACK on this command's channel for its reliable number and the datagram's sent time.
    EnetCommand createAck() const;
    // A new counted array (the caller frees it with deleteArray) of the command's wire form.
    uint8_t* serialize(uint32_t& length) const;
    // The wire form's size, and the wire form written to `out`, which holds at least that many bytes.
    uint32_t getWireSize() const { return headerSize() + mCommandPayloadLength; }
    void serializeTo(uint8_t* out) const;
    Common::JString toString() const { return L"{}"; }

    uint8_t mCommandFlags = 0;
    uint8_t mCommandType = EnetLayout::CT_NONE;
    uint32_t mCommandLength = 0;
    uint8_t mCommandChannelID = EnetLayout::INTERNAL_CHANNEL;
    uint8_t mReservedByte = EnetLayout::Command::RESERVED_DEFAULT;

    uint32_t mStartSequenceNumber = 0;
    uint32_t mFragmentCount = 0;
    uint32_t mFragmentNumber = 0;
    uint32_t mTotalLength = 0;
    uint32_t mFragmentOffset = 0;
    uint32_t mFragmentsRemaining = 0;

    uint32_t mReliableSequenceNumber = 0;
    uint32_t mUnreliableSequenceNumber = 0;

    uint8_t* mpCommandPayload = nullptr;
    uint32_t mCommandPayloadLength = 0;

    uint32_t mCommandSentTime = 0;
    uint32_t mCommandOriginalSentTime = 0;
    uint8_t mCommandSentCount = 0;
    uint32_t mRoundTripTimeout = 0;

    uint32_t mAckReceivedReliableSequenceNumber = 0;
    uint32_t mAckReceivedSentTime = 0;

private:
    uint32_t headerSize() const;
    void setPayload(const uint8_t* payload, uint32_t length);
};

} // namespace Relay::Beam::Internal
