#pragma once
// Traffic statistics of one peer: transport-level counts per direction and the game-level counts
// and rhythm. The public classes only read; the Internal counters are what the peer updates, and
// only while statistics are enabled (the checks sit at the call sites).

#include "relay/common/JString.h"
#include "relay/common/JTime.h"
#include "relay/common/ToString.h"

#include <cstdint>

namespace Relay::Beam
{

class TrafficStats : public Common::ToString
{
public:
    explicit TrafficStats(int packageHeaderSize) : mPackageHeaderSize(packageHeaderSize) {}
    ~TrafficStats() override = default;

    using ToString::toString;
    Common::JString& toString(Common::JString& result, bool withTypes = false) const override;

    int getPackageHeaderSize() const { return mPackageHeaderSize; }
    int getReliableCommandCount() const { return mReliableCommandCount; }
    int getUnreliableCommandCount() const { return mUnreliableCommandCount; }
    int getFragmentCommandCount() const { return mFragmentCommandCount; }
    int getControlCommandCount() const { return mControlCommandCount; }
    int getTotalPacketCount() const { return mTotalPacketCount; }
    int getTotalCommandsInPackets() const { return mTotalCommandsInPackets; }
    int getReliableCommandBytes() const { return mReliableCommandBytes; }
    int getUnreliableCommandBytes() const { return mUnreliableCommandBytes; }
    int getFragmentCommandBytes() const { return mFragmentCommandBytes; }
    int getControlCommandBytes() const { return mControlCommandBytes; }
    int getTimestampOfLastAck() const { return mTimestampOfLastAck; }
    int getTimestampOfLastReliableCommand() const { return mTimestampOfLastReliableCommand; }
    int getTotalCommandCount() const;
    int getTotalCommandBytes() const;
    int getTotalPacketBytes() const;

protected:
    int mPackageHeaderSize;
    int mReliableCommandCount = 0;
    int mUnreliableCommandCount = 0;
    int mFragmentCommandCount = 0;
    int mControlCommandCount = 0;
    int mTotalPacketCount = 0;
    int mTotalCommandsInPackets = 0;
    int mReliableCommandBytes = 0;
    int mUnreliableCommandBytes = 0;
    int mFragmentCommandBytes = 0;
    int mControlCommandBytes = 0;
    int mTimestampOfLastAck = 0;
    int mTimestampOfLastReliableCommand = 0;
};

class TrafficStatsGameLevel : public Common::ToString
{
public:
    TrafficStatsGameLevel() = default;
    ~TrafficStatsGameLevel() override = default;

    using ToString::toString;
    Common::JString& toString(Common::JString& result, bool withTypes = false) const override;
    Common::JString toStringVitalStats() const;

    int getOperationByteCount() const { return mOperationByteCount; }
    int getOperationCount() const { return mOperationCount; }
    int getResultByteCount() const { return mResultByteCount; }
    int getResultCount() const { return mResultCount; }
    int getEventByteCount() const { return mEventByteCount; }
    int getEventCount() const { return mEventCount; }
    int getLongestOpResponseCallback() const { return mLongestOpResponseCallback; }
    uint8_t getLongestOpResponseCallbackOpCode() const { return mLongestOpResponseCallbackOpCode; }
    int getLongestEventCallback() const { return mLongestEventCallback; }
    uint8_t getLongestEventCallbackCode() const { return mLongestEventCallbackCode; }
    int getLongestDeltaBetweenDispatching() const { return mLongestDeltaBetweenDispatching; }
    int getLongestDeltaBetweenSending() const { return mLongestDeltaBetweenSending; }
    int getDispatchIncomingCommandsCalls() const { return mDispatchIncomingCommandsCalls; }
    int getSendOutgoingCommandsCalls() const { return mSendOutgoingCommandsCalls; }
    int getTotalByteCount() const { return mOperationByteCount + mResultByteCount + mEventByteCount; }
    int getTotalMessageCount() const { return mOperationCount + mResultCount + mEventCount; }
    int getTotalIncomingByteCount() const { return mResultByteCount + mEventByteCount; }
    int getTotalIncomingMessageCount() const { return mResultCount + mEventCount; }
    int getTotalOutgoingByteCount() const { return mOperationByteCount; }
    int getTotalOutgoingMessageCount() const { return mOperationCount; }

protected:
    int mTimeOfLastDispatchCall = 0;
    int mTimeOfLastSendCall = 0;
    int mOperationByteCount = 0;
    int mOperationCount = 0;
    int mResultByteCount = 0;
    int mResultCount = 0;
    int mEventByteCount = 0;
    int mEventCount = 0;
    int mLongestOpResponseCallback = 0;
    uint8_t mLongestOpResponseCallbackOpCode = 0;
    int mLongestEventCallback = 0;
    uint8_t mLongestEventCallbackCode = 0;
    int mLongestDeltaBetweenDispatching = 0;
    int mLongestDeltaBetweenSending = 0;
    int mDispatchIncomingCommandsCalls = 0;
    int mSendOutgoingCommandsCalls = 0;
};

namespace Internal
{

class TrafficStatsCounter : public TrafficStats
{
public:
    explicit TrafficStatsCounter(int packageHeaderSize) : TrafficStats(packageHeaderSize) {}

    // `size` is the command's length in bytes, header included.
    void countControlCommand(int size);
    void countReliableOpCommand(int size);
    void countUnreliableOpCommand(int size);
    void countFragmentOpCommand(int size);
    void incrementTotalPacketCount() { ++mTotalPacketCount; }
    void countTotalCommandsInPackets(int count) { mTotalCommandsInPackets += count; }
    void setTimestampOfLastAck(int time) { mTimestampOfLastAck = time; }
    void setTimestampOfLastReliableCommand(int time) { mTimestampOfLastReliableCommand = time; }
};

class TrafficStatsGameLevelCounter : public TrafficStatsGameLevel
{
public:
    void countOperation(int size);
    void countResult(int size);
    void countEvent(int size);
    void timeForResponseCallback(uint8_t operationCode, int milliseconds);
    void timeForEventCallback(uint8_t eventCode, int milliseconds);
    // `now` is the clock in milliseconds; the peer passes getTimeUnix().
    void dispatchIncomingCommandsCalled(int now = getTimeUnix());
    void sendOutgoingCommandsCalled(int now = getTimeUnix());
    void resetMaximumCounters();
};

} // namespace Internal

} // namespace Relay::Beam
