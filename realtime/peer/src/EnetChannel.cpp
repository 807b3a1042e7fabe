/*
 * Keeps a channel's received commands in two vectors sorted by sequence number, so that lookups
 * and removals can use a binary search and the front holds the lowest number waiting. Each lookup,
 * removal and insert method picks a vector and the matching key function and hands both to the
 * shared helpers. Those searches rest on the sorted order, so an entry must go in through the
 * insert methods and its number must not change while it is queued.
 */
#include "relay/peer/EnetChannel.h"

#include <algorithm>

namespace Relay::Beam::Internal
{

namespace
{
uint32_t reliableNumber(const EnetCommand& command)
{
    return command.mReliableSequenceNumber;
}
uint32_t unreliableNumber(const EnetCommand& command)
{
    return command.mUnreliableSequenceNumber;
}

template <typename Number>
std::vector<EnetCommand>::iterator find(std::vector<EnetCommand>& queue, uint32_t number, Number key)
{
    auto it = std::lower_bound(queue.begin(), queue.end(), number,
                               [key](const EnetCommand& c, uint32_t n) { return key(c) < n; });
    // lower_bound gives the first entry not below the number, which need not be equal: a search
    // for 6 in 4, 5, 8 stops at 8, hence the second comparison.
    return it != queue.end() && key(*it) == number ? it : queue.end();
}

template <typename Number>
void insertSorted(std::vector<EnetCommand>& queue, const EnetCommand& command, Number key)
{
    // After every queued command with a smaller number, before those with a larger or equal one.
    auto it = std::lower_bound(queue.begin(), queue.end(), key(command),
                               [key](const EnetCommand& c, uint32_t n) { return key(c) < n; });
    queue.insert(it, command);
}
} // namespace

// The pointer refers into the vector, so a later insert or removal on that queue can invalidate
// it. Null means that the number is not queued.
EnetCommand* EnetChannel::getReliableCommandFromQueue(uint32_t number)
{
    auto it = find(mIncomingReliableCommands, number, reliableNumber);
    return it == mIncomingReliableCommands.end() ? nullptr : &*it;
}

EnetCommand* EnetChannel::getUnreliableCommandFromQueue(uint32_t number)
{
    auto it = find(mIncomingUnreliableCommands, number, unreliableNumber);
    return it == mIncomingUnreliableCommands.end() ? nullptr : &*it;
}

bool EnetChannel::removeReliableCommandFromQueue(uint32_t number)
{
    auto it = find(mIncomingReliableCommands, number, reliableNumber);
    if (it == mIncomingReliableCommands.end())
        return false;
    mIncomingReliableCommands.erase(it);
    return true;
}

bool EnetChannel::removeUnreliableCommandFromQueue(uint32_t number)
{
    auto it = find(mIncomingUnreliableCommands, number, unreliableNumber);
    if (it == mIncomingUnreliableCommands.end())
        return false;
    mIncomingUnreliableCommands.erase(it);
    return true;
}

void EnetChannel::insertIncomingReliable(const EnetCommand& command)
{
    insertSorted(mIncomingReliableCommands, command, reliableNumber);
}

void EnetChannel::insertIncomingUnreliable(const EnetCommand& command)
{
    insertSorted(mIncomingUnreliableCommands, command, unreliableNumber);
}

// The sequence numbers stay as they are, so numbering goes on where it was.
void EnetChannel::clearQueues()
{
    mIncomingReliableCommands.clear();
    mIncomingUnreliableCommands.clear();
    mOutgoingReliableCommands.clear();
    mOutgoingUnreliableCommands.clear();
}

} // namespace Relay::Beam::Internal
