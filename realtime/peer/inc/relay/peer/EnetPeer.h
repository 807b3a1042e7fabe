#pragma once
// The reliable-UDP transport: a peer core that carries its messages over UDP datagrams with
// channels, per-channel sequencing, acknowledgements, timed resends, fragments, an optional CRC,
// optional datagram encryption, keep-alive pings and time-outs. Everything runs on the thread that
// services the peer; the socket's reports arrive inside that service.

#include "relay/peer/EnetChannel.h"
#include "relay/peer/EnetCommand.h"
#include "relay/peer/PeerBase.h"

#include "relay/common/JTime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Relay::Beam::Internal
{

namespace EnetLimits
{
// The largest message a peer reassembles; fragments announcing more end the connection.
inline constexpr uint32_t MAX_MESSAGE_SIZE = 1u << 20;
} // namespace EnetLimits

class EnetPeer : public PeerBase, public EnetCommandPeer
{
public:
    EnetPeer(const Common::Helpers::SharedPointer<PeerData>& peerData, const Common::Logger& logger,
             unsigned char connectionProtocol);
    ~EnetPeer() override;

    bool connect(const Common::JString& address, const Common::JString& appID,
                 const Common::Object& customData) override;
    void onConnect(int errorCode) override;
    void onReceiveData(const unsigned char* data, int length, int errorCode) override;
    void send(unsigned char commandType, const unsigned char* message, unsigned int length,
              unsigned char channelID) override;
    bool sendOutgoingCommands() override;
    bool sendAcksOnly() override;
    bool dispatchIncomingCommands() override;
    void fetchServerTimestamp() override;
    void disconnect() override;
    void reset() override;
    void cleanup() override;
    void clearAllQueues() override;
    Common::JVector<unsigned char> generatePingBytes() const override;
    bool getIsConnectionSecure() const override { return mDatagramEncryptionActive; }

    // Over the user channels; -1 while no channels exist.
    int getIncomingReliableCommandsCount() const override;
    int getQueuedIncomingCommands() const override;
    int getQueuedOutgoingCommands() const override;
    int getResentReliableCommands() const override { return int(mResentReliableCommands); }
    // The largest payload one command carries unfragmented, and the payload of one fragment.
    unsigned int getMaxUnfragmentedLength(unsigned char commandType) const;
    unsigned int getFragmentLength() const;

    int getEnetPeerState() const override { return mPeerState; }
    const PeerData& getEnetPeerData() const override { return *mPeerData; }
    uint16_t getEnetPeerID() const override { return uint16_t(mPeerID); }
    void setEnetPeerID(uint16_t peerID) override { mPeerID = int16_t(peerID); }

protected:
    BeamConnect* allocateConnection(BeamConnectListener& listener) const override;

private:
    EnetChannel* channelFor(uint8_t channelNumber);
    void queueOutgoingReliableCommand(EnetCommand command);
    void queueOutgoingUnreliableCommand(EnetCommand command);
    void queueOutgoingAcknowledgement(EnetCommand command);
    // Connect, ping and the init request: reliable, and counted as control commands.
    void queueControlCommand(EnetCommand command);
    void queueSentReliableCommand(const EnetCommand& command);
    bool queueIncomingCommand(const EnetCommand& command);
    void sendInFragments(const unsigned char* message, unsigned int length, unsigned char channelID);
    void beginDatagram();
    // Packs what fits of the queue into the datagram; returns how many commands stay queued.
    template <typename Queue> int serializeToBuffer(Queue& queue);
    void sendDataInternal();
    bool checkTimeouts();
    void timeoutDisconnect(const wchar_t* reason);
    void failConnection(int statusCode);
    void receiveCommands(const unsigned char* bytes, int length, int commandCount, uint32_t sentTime);
    void execute(EnetCommand& command);
    void executeAck(const EnetCommand& command);
    void executeFragment(const EnetCommand& command);
    bool dispatchUnreliable(EnetChannel& channel, bool& dispatched);
    bool dispatchReliable(EnetChannel& channel, bool& dispatched);
    // Hands the queued command's payload to the peer core.
    bool dispatchTaken(std::vector<EnetCommand>& queue, size_t index);
    template <typename Count> int countOverUserChannels(Count count) const;
    void applyRandomizedSequenceNumbers();
    uint32_t currentTime() const { return uint32_t(now() - mTimeBase); }
    void warnAtSize(size_t size, PeerData::QueueWarning queue, const wchar_t* format, int status,
                    int channel);

    std::vector<EnetCommand> mOutgoingAcknowledgements;
    std::vector<EnetCommand> mSentReliableCommands;
    std::vector<std::unique_ptr<EnetChannel>> mChannels;
    std::vector<unsigned char> mDatagram;
    uint32_t mWritePosition = 0;
    uint8_t mCommandsInDatagram = 0;
    uint32_t mCurrentTime = 0;
    uint32_t mResendCheckTime = 0;
    uint32_t mServerSentTime = 0;
    uint32_t mResentReliableCommands = 0;
    // Counts the connections' ends (every cleanup): a datagram's commands belong to the connection
    // that was current when it arrived, even when a listener has started the next one meanwhile.
    uint32_t mConnectionEnds = 0;
    Common::JTime mLastReconnectAttempt;
    bool mDatagramEncryptionActive = false;
};

} // namespace Relay::Beam::Internal
