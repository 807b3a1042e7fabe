/*
 * Sums command counts and bytes by kind, tracks the bytes of operations, results and events, and
 * remembers the longest callbacks and the longest gaps between send and dispatch calls. The
 * counter classes in Internal change these numbers, while TrafficStats and TrafficStatsGameLevel
 * turn them into totals and text. Callers pass in sizes, durations and the current time, since no
 * clock is read here. No method takes a lock.
 */
#include "relay/peer/TrafficStats.h"

namespace Relay::Beam
{

using Common::JString;

int TrafficStats::getTotalCommandCount() const
{
    // The same four kinds are summed in getTotalCommandBytes, so a new kind has to be added to
    // both or counts and bytes stop matching.
    return mReliableCommandCount + mUnreliableCommandCount + mFragmentCommandCount + mControlCommandCount;
}

int TrafficStats::getTotalCommandBytes() const
{
    return mReliableCommandBytes + mUnreliableCommandBytes + mFragmentCommandBytes + mControlCommandBytes;
}

int TrafficStats::getTotalPacketBytes() const
{
    // Headers are charged per packet, not per command: 100 command bytes in 3 packets with a
    // header size of 12 give 100 + 12 * 3 = 136.
    return getTotalCommandBytes() + mPackageHeaderSize * mTotalPacketCount;
}

JString& TrafficStats::toString(JString& result, bool) const
{
    // Appends to whatever result already holds and returns that same object; the flag has no
    // effect.
    return result += JString(L"TotalPacketBytes: ") + getTotalPacketBytes() + L" TotalCommandBytes: " +
                     getTotalCommandBytes() + L" TotalPacketCount: " + mTotalPacketCount +
                     L" TotalCommandsInPackets: " + mTotalCommandsInPackets;
}

JString& TrafficStatsGameLevel::toString(JString& result, bool) const
{
    return result += JString(L"OperationByteCount: ") + mOperationByteCount + L" ResultByteCount: " +
                     mResultByteCount + L" EventByteCount: " + mEventByteCount;
}

JString TrafficStatsGameLevel::toStringVitalStats() const
{
    return JString(L"Longest delta between Send: ") + mLongestDeltaBetweenSending + L"ms Dispatch: " +
           mLongestDeltaBetweenDispatching + L"ms. Longest callback OnEv: " + int(mLongestEventCallbackCode) +
           L"=" + mLongestEventCallback + L"ms OnResp: " + int(mLongestOpResponseCallbackOpCode) + L"=" +
           mLongestOpResponseCallback + L"ms. Calls of Send: " + mSendOutgoingCommandsCalls + L" Dispatch: " +
           mDispatchIncomingCommandsCalls + L".";
}

namespace Internal
{

void TrafficStatsCounter::countControlCommand(int size)
{
    ++mControlCommandCount;
    mControlCommandBytes += size;
}

void TrafficStatsCounter::countReliableOpCommand(int size)
{
    ++mReliableCommandCount;
    mReliableCommandBytes += size;
}

void TrafficStatsCounter::countUnreliableOpCommand(int size)
{
    ++mUnreliableCommandCount;
    mUnreliableCommandBytes += size;
}

void TrafficStatsCounter::countFragmentOpCommand(int size)
{
    ++mFragmentCommandCount;
    mFragmentCommandBytes += size;
}

void TrafficStatsGameLevelCounter::countOperation(int size)
{
    mOperationByteCount += size;
    ++mOperationCount;
}

void TrafficStatsGameLevelCounter::countResult(int size)
{
    mResultByteCount += size;
    ++mResultCount;
}

void TrafficStatsGameLevelCounter::countEvent(int size)
{
    mEventByteCount += size;
    ++mEventCount;
}

void TrafficStatsGameLevelCounter::timeForResponseCallback(uint8_t operationCode, int milliseconds)
{
    // The strict comparison keeps the first of equal durations: 5 ms for code 1 followed by 5 ms
    // for code 2 leaves code 1. After a reset, a callback of 0 ms records no code.
    if (milliseconds > mLongestOpResponseCallback)
    {
        mLongestOpResponseCallback = milliseconds;
        mLongestOpResponseCallbackOpCode = operationCode;
    }
}

void TrafficStatsGameLevelCounter::timeForEventCallback(uint8_t eventCode, int milliseconds)
{
    if (milliseconds > mLongestEventCallback)
    {
        mLongestEventCallback = milliseconds;
        mLongestEventCallbackCode = eventCode;
    }
}

namespace
{
// One more call at `now`: the delta since the previous call (when there was one) may be the longest.
void countCall(int now, int& previous, int& longest, int& calls)
{
    // A previous time of 0 means that no call has been recorded, so the first call sets no delta.
    // Calls at 100, 130 and 190 give deltas of 30 and 60, and longest ends at 60.
    if (previous != 0 && now - previous > longest)
        longest = now - previous;
    ++calls;
    previous = now;
}
} // namespace

void TrafficStatsGameLevelCounter::dispatchIncomingCommandsCalled(int now)
{
    countCall(now, mTimeOfLastDispatchCall, mLongestDeltaBetweenDispatching, mDispatchIncomingCommandsCalls);
}

void TrafficStatsGameLevelCounter::sendOutgoingCommandsCalled(int now)
{
    countCall(now, mTimeOfLastSendCall, mLongestDeltaBetweenSending, mSendOutgoingCommandsCalls);
}

void TrafficStatsGameLevelCounter::resetMaximumCounters()
{
    mLongestDeltaBetweenDispatching = 0;
    mLongestDeltaBetweenSending = 0;
    mLongestOpResponseCallback = 0;
    mLongestOpResponseCallbackOpCode = 0;
    mLongestEventCallback = 0;
    mLongestEventCallbackCode = 0;
    // Clearing the call times as well keeps the next call from measuring a gap that began before
    // the reset. The call counts and byte sums are left running.
    mTimeOfLastDispatchCall = 0;
    mTimeOfLastSendCall = 0;
}

} // namespace Internal

} // namespace Relay::Beam
