#pragma once
// The peer for the stream protocols: TCP (over TConnect, framed) and WebSocket, plain or secure
// (over WebSocketConnect, one binary message per peer message). The stream keeps the order, so
// the peer keeps one queue of whole outgoing and one of whole incoming messages, and its own pings
// keep the connection alive and measure the round trip.

#include "relay/peer/Operation.h"
#include "relay/peer/PeerBase.h"

#include "relay/common/JVector.h"

namespace Relay::Beam::Internal
{

class TPeer : public PeerBase
{
public:
    TPeer(const Common::Helpers::SharedPointer<PeerData>& peerData, const Common::Logger& logger,
          unsigned char connectionProtocol);
    ~TPeer() override;

    bool connect(const Common::JString& address, const Common::JString& appID,
                 const Common::Object& customData) override;
    void onConnect(int errorCode) override;
    void onReceiveData(const unsigned char* data, int length, int errorCode) override;
    void disconnect() override;
    void serviceBasic() override;
    bool sendOutgoingCommands() override;
    bool sendAcksOnly() override;
    bool dispatchIncomingCommands() override;
    void fetchServerTimestamp() override;
    void send(unsigned char commandType, const unsigned char* message, unsigned int length,
              unsigned char channelID) override;
    bool serializeOperation(const OperationRequest* request, unsigned char** message, int* length,
                            bool encrypt, unsigned char msgType) override;
    void readPingOpResponse(const OperationResponse* response) override;
    void initCallback() override;
    bool getIsConnectionSecure() const override;
    Common::JVector<unsigned char> generatePingBytes() const override;

    void clearAllQueues() override;
    int getIncomingReliableCommandsCount() const override { return int(mIncoming.getSize()); }
    int getQueuedIncomingCommands() const override { return int(mIncoming.getSize()); }
    int getQueuedOutgoingCommands() const override { return int(mOutgoing.getSize()); }
    bool getIsTCP() const { return mIsTCP; }

protected:
    BeamConnect* allocateConnection(BeamConnectListener& listener) const override;

private:
    void sendPing();
    void sendInit();
    void updateByPingTimes(int serverTime, int clientTime);
    void countCall() const;

    int mTimeLastPing;
    Common::JVector<Operation> mOutgoing;
    Common::JVector<Operation> mIncoming;
    bool mIsTCP;
};

} // namespace Relay::Beam::Internal
