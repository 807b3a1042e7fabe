#pragma once
// One channel of the reliable-UDP transport: its four queues and sequence counters. Incoming
// commands are kept sorted by their numbers; outgoing ones leave in the order they were queued.

#include "relay/peer/EnetCommand.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Relay::Beam::Internal
{

class EnetChannel
{
public:
    explicit EnetChannel(uint8_t channelNumber) : mChannelNumber(channelNumber) {}

    uint8_t getChannelNumber() const { return mChannelNumber; }

    // The queued incoming command with that reliable (unreliable) number, or null.
    EnetCommand* getReliableCommandFromQueue(uint32_t number);
    EnetCommand* getUnreliableCommandFromQueue(uint32_t number);
    bool removeReliableCommandFromQueue(uint32_t number);
    bool removeUnreliableCommandFromQueue(uint32_t number);
    // Insert keeping the queue sorted by the command's reliable (unreliable) number.
    void insertIncomingReliable(const EnetCommand& command);
    void insertIncomingUnreliable(const EnetCommand& command);
    void clearQueues();

    std::vector<EnetCommand> mIncomingReliableCommands;
    std::vector<EnetCommand> mIncomingUnreliableCommands;
    uint32_t mIncomingReliableSequenceNumber = 0;
    uint32_t mIncomingUnreliableSequenceNumber = 0;

    std::deque<EnetCommand> mOutgoingReliableCommands;
    std::deque<EnetCommand> mOutgoingUnreliableCommands;
    uint32_t mOutgoingReliableSequenceNumber = 0;
    uint32_t mOutgoingUnreliableSequenceNumber = 0;

private:
    uint8_t mChannelNumber;
};

} // namespace Relay::Beam::Internal
