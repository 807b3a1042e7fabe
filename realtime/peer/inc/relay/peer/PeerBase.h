#pragma once
// The transport-independent heart of one connection to a realtime server: its state and address,
// the init request, the message frame around operations, responses and events, their dispatch to
// the listener, status reports and the round-trip time. The transports derive from it and hand it
// whole framed messages; it never sees their headers.

#include "relay/peer/BeamConnect.h"
#include "relay/peer/EventData.h"
#include "relay/peer/OperationRequest.h"
#include "relay/peer/OperationResponse.h"
#include "relay/peer/PeerData.h"
#include "relay/peer/PeerState.h"
#include "relay/peer/TrafficStats.h"

#include "relay/common/Logger.h"
#include "relay/common/Object.h"
#include "relay/common/Serialization.h"
#include "relay/common/SmartPointers.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace Relay::Beam::Internal
{

namespace MessageFrame
{
inline constexpr unsigned char MAGIC = 0xF3;
inline constexpr unsigned char ENCRYPTED_BIT = 0x80;
inline constexpr unsigned char TYPE_MASK = 0x7F;
inline constexpr int HEADER_SIZE = 2;
} // namespace MessageFrame

namespace MessageType
{
enum : unsigned char
{
    INIT = 0,
    INIT_RESPONSE = 1,
    OPERATION = 2,
    OPERATION_RESPONSE = 3,
    EVENT = 4,
    INTERNAL_OPERATION_REQUEST = 6,
    INTERNAL_OPERATION_RESPONSE = 7,
    MESSAGE = 8,
    RAW_MESSAGE = 9
};
} // namespace MessageType

namespace Ping
{
void run(void* request);
} // namespace Ping

class PeerBase : public BeamConnectListener
{
public:
    class InitValues
    {
    public:
        InitValues(const Common::JString& address, const Common::JString& appID,
                   const Common::Object& customData)
            : mIPAddr(address), mAppID(appID), mCustomData(customData)
        {
        }
        const Common::JString& getIPAddr() const { return mIPAddr; }
        const Common::JString& getAppID() const { return mAppID; }
        const Common::Object& getCustomData() const { return mCustomData; }
        bool getUsingIPv6() const { return mUsingIPv6; }
        void setUsingIPv6(bool v6) { mUsingIPv6 = v6; }

    private:
        Common::JString mIPAddr;
        Common::JString mAppID;
        Common::Object mCustomData;
        bool mUsingIPv6 = false;
    };

    PeerBase(const Common::Helpers::SharedPointer<PeerData>& peerData, const Common::Logger& logger,
             unsigned char connectionProtocol, int packageHeaderSize);
    ~PeerBase() override;
    PeerBase(const PeerBase&) = delete;
    PeerBase& operator=(const PeerBase&) = delete;

    PeerBase* retain();
    // The last release destroys the peer (it was made with the common layer's allocator).
    void release();
    int getRefCount() const { return mRefCount.load(); }

    void onConnect(int errorCode) override;
    void onSendCommands(int errorCode) override;

    virtual bool connect(const Common::JString& address, const Common::JString& appID,
                         const Common::Object& customData);
    virtual void disconnect() = 0;
    virtual void service(bool dispatchIncomingCommands = true);
    virtual void serviceBasic();
    virtual bool sendOutgoingCommands() = 0;
    virtual bool sendAcksOnly() { return false; }
    virtual bool dispatchIncomingCommands() = 0;
    virtual bool opCustom(const OperationRequest* request, bool sendReliable, unsigned char channelID,
                          bool encrypt, unsigned char msgType = MessageType::OPERATION);
    virtual void fetchServerTimestamp() = 0;
    virtual void stopConnection();
    virtual void cleanup();
    virtual void reset();
    virtual void onDisconnected();
    virtual void send(unsigned char commandType, const unsigned char* message, unsigned int length,
                      unsigned char channelID) = 0;
    virtual bool serializeOperation(const OperationRequest* request, unsigned char** message, int* length,
                                    bool encrypt, unsigned char msgType);
    virtual bool deserializeOperation(const unsigned char* message, int length);
    virtual void updateRoundTripTimeAndVariance(int lastRoundTripTime);
    virtual bool establishEncryption() { return opExchangeKeysForEncryption(); }
    virtual bool opExchangeKeysForEncryption();
    virtual void deriveSharedKey(const OperationResponse* response);
    // Both refuse (log, false) a secret under 32 bytes.
    bool initUserDataEncryption(const Common::JVector<unsigned char>& secret);
    bool initUDPEncryption(const Common::JVector<unsigned char>& secret);
    virtual void readPingOpResponse(const OperationResponse*) {}
    virtual void initCallback();
    virtual bool getIsConnectionSecure() const { return false; }
    // What the transport holds in its queues, and how often it resent; transports without such
    // queues report none.
    virtual int getIncomingReliableCommandsCount() const { return 0; }
    virtual int getQueuedIncomingCommands() const { return 0; }
    virtual int getQueuedOutgoingCommands() const { return 0; }
    virtual int getResentReliableCommands() const { return 0; }
    virtual void clearAllQueues() {}
    // The bytes of one server ping over this transport; none where the transport has no ping.
    virtual Common::JVector<unsigned char> generatePingBytes() const
    {
        return Common::JVector<unsigned char>();
    }

    // The millisecond clock every time of the peer is read from (getTimeUnix unless replaced), so
    // that time-outs can be driven without waiting for them.
    using Clock = std::function<int()>;
    void setClock(Clock clock) { mClock = clock ? std::move(clock) : Clock(getTimeUnix); }
    int now() const { return mClock(); }

    // Pings `address` `pingAttempts` times on a detached thread of its own (which holds a reference
    // to the peer); the round trips reach the listener from later services. Returns at once.
    void pingServer(const Common::JString& address, unsigned int pingAttempts);
    // A ping thread's result; the next serviceBasic hands it to the listener, in arrival order.
    void addPingResult(const Common::JString& address, int roundTripTime);
    // The one lock of every peer's ping results.
    static std::mutex& pingResultMutex();

    int getPeerState() const;
    int getConnectionState() const { return mPeerState & 0xFF; }
    int16_t getPeerID() const { return mPeerID; }
    const Common::JString& getServerAdress() const { return mServerAddress; }
    int getRoundTripTime() const { return mRoundTripTime; }
    int getRoundTripTimeVariance() const { return mRoundTripTimeVariance; }
    int getTimestampOfLastReceive() const { return mTimestampOfLastReceive; }
    int getByteCountLastOperation() const { return mByteCountLastOperation; }
    int getByteCountCurrentDispatch() const { return mByteCountCurrentDispatch; }
    int getPacketLossByCRC() const { return mPacketLossByCRC; }
    // Fresh counters; the longest-time maxima alone.
    void resetTrafficStats();
    void resetTrafficStatsMaximumCounters() { mpTrafficStatsGameLevel->resetMaximumCounters(); }
    int getServerTimeOffset() const { return mServerTimeOffsetIsAvailable ? mServerTimeOffset : 0; }
    int getServerTime() const;
    int getBytesOut() const { return mpConnection ? mpConnection->getBytesOut() : 0; }
    int getBytesIn() const { return mpConnection ? mpConnection->getBytesIn() : 0; }
    unsigned char getConnectionProtocol() const { return mConnectionProtocol; }
    void setConnectionProtocol(unsigned char protocol) { mConnectionProtocol = protocol; }
    const TrafficStats& getTrafficStatsIncoming() const { return *mpTrafficStatsIncoming; }
    const TrafficStats& getTrafficStatsOutgoing() const { return *mpTrafficStatsOutgoing; }
    const TrafficStatsGameLevel& getTrafficStatsGameLevel() const { return *mpTrafficStatsGameLevel; }
    bool getIsEncryptionAvailable() const;
    const Common::JVector<unsigned char>& getInitRequest() const { return mInitRequest; }
    const PeerData& getPeerData() const { return *mPeerData; }
    PeerData& getPeerData() { return *mPeerData; }

protected:
    virtual void deserializeOperationResponse(const unsigned char* message, bool isEncrypted, int bodyLength,
                                              unsigned char msgType);
    virtual void deserializeEvent(const unsigned char* message, bool isEncrypted, int bodyLength);
    virtual void deserializeMessage(const unsigned char* message, bool isEncrypted, int bodyLength);
    virtual void deserializeRawMessage(const unsigned char* message, bool isEncrypted, int bodyLength);
    virtual BeamConnect* allocateConnection(BeamConnectListener& listener) const = 0;

    // A reader over the body of a received frame, in place or decrypted into `decrypted`; null (and
    // logged) when it does not decrypt, so that it is never read as clear bytes.
    std::unique_ptr<Common::Helpers::DeserializerImplementation>
    openBody(const unsigned char* message, bool isEncrypted, int bodyLength,
             Common::JVector<unsigned char>& decrypted) const;
    bool secretIsLongEnough(const Common::JVector<unsigned char>& secret, const wchar_t* caller) const;
    void reportStatus(int statusCode) const;
    BeamListener& listener() const { return *mPeerData->getListener(); }
    bool trafficStatsEnabled() const { return mPeerData->getTrafficStatsEnabled(); }

    Common::Helpers::SharedPointer<PeerData> mPeerData;
    const Common::Logger& mLogger;
    int16_t mPeerID = -1;
    int mChallenge = 0;
    Common::JString mServerAddress;
    int mPeerState = PeerState::DISCONNECTED;
    BeamConnect* mpConnection = nullptr;
    int mTimeBase = 0;
    int mTimeOfLastAck = 0;
    int mServerTimeOffset = 0;
    bool mServerTimeOffsetIsAvailable = false;
    int mRoundTripTime = 0;
    int mRoundTripTimeVariance = 0;
    int mTimestampOfLastReceive = 0;
    int mByteCountLastOperation = 0;
    int mByteCountCurrentDispatch = 0;
    bool mApplicationIsInitialized = false;
    int mPacketLossByCRC = 0;
    std::unique_ptr<TrafficStatsCounter> mpTrafficStatsIncoming;
    std::unique_ptr<TrafficStatsCounter> mpTrafficStatsOutgoing;
    std::unique_ptr<TrafficStatsGameLevelCounter> mpTrafficStatsGameLevel;
    Common::JVector<unsigned char> mInitRequest;
    unsigned char mConnectionProtocol;
    unsigned char* mpPrivateKey = nullptr;
    int mPrivateKeyLength = 0;
    std::unique_ptr<InitValues> mpInitValues;
    // Filled by ping threads and drained by serviceBasic, both under pingResultMutex().
    Common::JVector<Common::JString> mPingResultAddresses;
    Common::JVector<int> mPingResultTimes;

private:
    friend void Ping::run(void* request);
    Clock mClock = getTimeUnix;
    void generateInitRequest();
    std::atomic<uint8_t> mRefCount{1};
};

} // namespace Relay::Beam::Internal
