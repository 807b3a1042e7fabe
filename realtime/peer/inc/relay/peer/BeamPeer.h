/*
 * Each public call lands on one of three members: live state, counters and timing are read from
 * the transport core, tunable settings go to the peer data, and log options go to the logger. The
 * settings sit beside the core rather than inside it, while the counters belong to whichever core
 * is current. The wanted protocol is held separately again, so it can differ from the transport
 * that is running. The inline forwarders take no lock and make no state check, which leaves the
 * single-thread rule to the caller.
 */
#pragma once
// The public face of one realtime connection: created with a listener, a connection protocol and a
// serialisation protocol, it connects, sends operations and is serviced from one thread, and
// reports everything through the listener. It holds the peer core of the transport its protocol
// names (reliable UDP, or the stream peer for TCP and WebSocket), replaced at the next connect
// when the protocol changed.

#include "relay/peer/BeamListener.h"
#include "relay/peer/OperationRequest.h"
#include "relay/peer/PeerBase.h"
#include "relay/peer/PeerData.h"
#include "relay/peer/TrafficStats.h"

#include "relay/common/JString.h"
#include "relay/common/JVector.h"
#include "relay/common/Logger.h"
#include "relay/common/Object.h"
#include "relay/common/SmartPointers.h"

#include <cstdint>

namespace Relay::Beam
{

class BeamPeer
{
public:
    BeamPeer(BeamListener& listener, uint8_t connectionProtocol, uint8_t serializationProtocol);
    BeamPeer(BeamListener& listener, bool clientLibFlag, uint8_t connectionProtocol,
             uint8_t serializationProtocol);
    virtual ~BeamPeer();
    // The core is held by raw pointer, so a member-wise copy would leave two peers pointing at the
    // same one.
    BeamPeer(const BeamPeer&) = delete;
    BeamPeer& operator=(const BeamPeer&) = delete;

    // Makes `listener` the log's sink and `connectionProtocol` the next connection's; the peer
    // data keeps its listener.
    void init(BeamListener& listener, uint8_t connectionProtocol);

    // Overriding only one of the two connect overloads in a derived class hides the other from
    // callers of that class, unless it is brought back with a using declaration.
    virtual bool connect(const Common::JString& address, const Common::JString& appID);
    // False (and logged) unless disconnected.
    virtual bool connect(const Common::JString& address, const Common::JString& appID,
                         const Common::Object& customData);
    virtual void disconnect();
    // Default arguments follow the static type of the caller's expression, not the override that
    // runs, so an override should repeat the same default here and in opCustom.
    virtual void service(bool dispatchIncomingCommands = true);
    virtual void serviceBasic();
    virtual bool opCustom(const OperationRequest& operationRequest, bool sendReliable, uint8_t channelID = 0,
                          bool encrypt = false);
    virtual bool sendOutgoingCommands();
    virtual bool sendAcksOnly();
    virtual bool dispatchIncomingCommands();
    virtual bool establishEncryption();
    virtual void fetchServerTimestamp();
    virtual void resetTrafficStats();
    virtual void resetTrafficStatsMaximumCounters();
    virtual Common::JString vitalStatsToString(bool all) const;
    virtual void pingServer(const Common::JString& address, unsigned int pingAttempts);
    virtual bool initUserDataEncryption(const Common::JVector<unsigned char>& secret);
    virtual bool initUDPEncryption(const Common::JVector<unsigned char>& secret);

    // This and the forwarders below dereference the core without a null test, so it must exist
    // before any of them is called, and replacing it must never leave the pointer null.
    int getRoundTripTime() const { return mpPeerBase->getRoundTripTime(); }
    int getRoundTripTimeVariance() const { return mpPeerBase->getRoundTripTimeVariance(); }
    int getTimestampOfLastSocketReceive() const { return mpPeerBase->getTimestampOfLastReceive(); }
    int getServerTimeOffset() const { return mpPeerBase->getServerTimeOffset(); }
    int getServerTime() const { return mpPeerBase->getServerTime(); }
    int getBytesOut() const { return mpPeerBase->getBytesOut(); }
    int getBytesIn() const { return mpPeerBase->getBytesIn(); }
    int getByteCountCurrentDispatch() const { return mpPeerBase->getByteCountCurrentDispatch(); }
    int getByteCountLastOperation() const { return mpPeerBase->getByteCountLastOperation(); }
    int getPeerState() const { return mpPeerBase->getPeerState(); }
    // The id is signed here but is an unsigned 16-bit field on the reliable-UDP wire: NO_PEER_ID,
    // 0xFFFF, reads as -1 in this type, and 0x8000 reads as -32768.
    int16_t getPeerID() const { return mpPeerBase->getPeerID(); }
    bool getIsEncryptionAvailable() const { return mpPeerBase->getIsEncryptionAvailable(); }
    int getResentReliableCommands() const { return mpPeerBase->getResentReliableCommands(); }
    int getIncomingReliableCommandsCount() const { return mpPeerBase->getIncomingReliableCommandsCount(); }
    int getQueuedIncomingCommands() const { return mpPeerBase->getQueuedIncomingCommands(); }
    int getQueuedOutgoingCommands() const { return mpPeerBase->getQueuedOutgoingCommands(); }
    int getPacketLossByCRC() const { return mpPeerBase->getPacketLossByCRC(); }
    // The statistics getters return references obtained from the current core. Fetch them again
    // after a connect, which may have put another core in its place.
    const TrafficStats& getTrafficStatsIncoming() const { return mpPeerBase->getTrafficStatsIncoming(); }
    const TrafficStats& getTrafficStatsOutgoing() const { return mpPeerBase->getTrafficStatsOutgoing(); }
    const TrafficStatsGameLevel& getTrafficStatsGameLevel() const
    {
        return mpPeerBase->getTrafficStatsGameLevel();
    }
    Common::JString getServerAddress() const { return mpPeerBase->getServerAdress(); }

    // These settings go straight to the peer data with no connection-state check here, unlike
    // setCRCEnabled.
    int getLimitOfUnreliableCommands() const { return mPeerData->getLimitOfUnreliableCommands(); }
    void setLimitOfUnreliableCommands(int limit) { mPeerData->setLimitOfUnreliableCommands(limit); }
    int getSentCountAllowance() const { return mPeerData->getSentCountAllowance(); }
    void setSentCountAllowance(int allowance) { mPeerData->setSentCountAllowance(allowance); }
    int getTimePingInterval() const { return mPeerData->getTimePingInterval(); }
    void setTimePingInterval(int milliseconds) { mPeerData->setTimePingInterval(milliseconds); }
    int getDisconnectTimeout() const { return mPeerData->getDisconnectTimeout(); }
    void setDisconnectTimeout(int milliseconds) { mPeerData->setDisconnectTimeout(milliseconds); }
    bool getIsPayloadEncryptionAvailable() const { return mPeerData->getIsPayloadEncryptionAvailable(); }
    bool getCRCEnabled() const { return mPeerData->getCRCEnabled(); }
    // Refused (logged) unless disconnected.
    void setCRCEnabled(bool enabled);
    bool getTrafficStatsEnabled() const { return mPeerData->getTrafficStatsEnabled(); }
    void setTrafficStatsEnabled(bool enabled) { mPeerData->setTrafficStatsEnabled(enabled); }
    int getTrafficStatsElapsedMs() const { return mPeerData->getTrafficStatsEnabledTime(); }
    uint8_t getQuickResendAttempts() const { return mPeerData->getQuickResendAttempts(); }
    // At most four.
    void setQuickResendAttempts(uint8_t attempts) { mPeerData->setQuickResendAttempts(attempts); }
    uint8_t getChannelCountUserChannels() const { return mPeerData->getChannelCountUserChannels(); }
    uint8_t getSerializationProtocol() const
    {
        return mPeerData->getVersionInfo().getSerializationProtocol();
    }
    // After construction with listener A and then init with B, this still returns A, while log
    // output goes to B.
    BeamListener* getListener() const { return mPeerData->getListener(); }

    int getDebugOutputLevel() const { return mLogger.getDebugOutputLevel(); }
    bool setDebugOutputLevel(int debugLevel) { return mLogger.setDebugOutputLevel(debugLevel); }
    const Common::LogFormatOptions& getLogFormatOptions() const { return mLogger.getFormatOptions(); }
    void setLogFormatOptions(const Common::LogFormatOptions& options) { mLogger.setFormatOptions(options); }

    // The protocol asked for, not necessarily the one in use: connected with 0 and then set to 1,
    // it returns 1 while the core is still the one made for 0.
    uint8_t getConnectionProtocol() const { return mConnectionProtocol; }
    // Only stored: the transport follows at the next connect.
    void setConnectionProtocol(uint8_t protocol) { mConnectionProtocol = protocol; }

    static uint16_t getPeerCount() { return Internal::PeerData::getPeerCount(); }
    static unsigned int getMaxAppIDLength() { return 32; }

protected:
    // The core, for the operation peer and the tests.
    Internal::PeerBase& getPeerBase() const { return *mpPeerBase; }
    // The log that derived operation peers write through.
    const Common::Logger& getLogger() const { return mLogger; }

private:
    void createPeerBase();

    // Declared first, so it is constructed before the members below and destroyed after them;
    // reordering the fields changes that.
    Common::Logger mLogger;
    Common::Helpers::SharedPointer<Internal::PeerData> mPeerData;
    // Nothing frees this implicitly, so replacement and destruction must each deal with the old
    // core. Constness stops at the pointer, which is how the const getPeerBase can hand out a
    // modifiable core.
    Internal::PeerBase* mpPeerBase = nullptr;
    // Has no default initialiser, so every constructor must set it before anything reads it.
    uint8_t mConnectionProtocol;
};

} // namespace Relay::Beam
