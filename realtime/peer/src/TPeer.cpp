#include "relay/peer/TPeer.h"

#include "relay/peer/Ping.h"
#include "relay/peer/StatusCode.h"
#include "relay/peer/TConnect.h"
#include "relay/peer/WebSocketConnect.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"

#include <cstring>

namespace Relay::Beam::Internal
{

using Common::JString;
namespace MM = Common::MemoryManagement;
using Common::DebugLevel::ALL;
using Common::DebugLevel::ERRORS;
using Common::DebugLevel::INFO;
using Common::DebugLevel::WARNINGS;

namespace
{
const wchar_t* const SOURCE = L"Beam-cpp/src/Internal/TPeer";
constexpr unsigned char PING_OPERATION = 1;
constexpr unsigned char PING_CLIENT_TIME = 1;
constexpr unsigned char PING_SERVER_TIME = 2;

int intParameter(const OperationResponse& response, unsigned char key)
{
    const Common::Object value = response.getParameterForCode(key);
    return Common::ValueObject<int>(&value).getDataCopy();
}
} // namespace

TPeer::TPeer(const Common::Helpers::SharedPointer<PeerData>& peerData, const Common::Logger& logger,
             unsigned char connectionProtocol)
    : PeerBase(peerData, logger, connectionProtocol, 0), mTimeLastPing(now()),
      mIsTCP(ConnectionProtocol::getIsTCP(connectionProtocol))
{
}

TPeer::~TPeer() = default;

BeamConnect* TPeer::allocateConnection(BeamConnectListener& listener) const
{
    if (mIsTCP)
        return MM::newObject<TConnect>(listener);
    return createWebSocketConnect(listener, mLogger, mPeerData->getVersionInfo());
}

bool TPeer::connect(const JString& address, const JString& appID, const Common::Object& customData)
{
    mTimeLastPing = mTimeOfLastAck = now();
    return PeerBase::connect(address, appID, customData);
}

void TPeer::onConnect(int errorCode)
{
    PeerBase::onConnect(errorCode);
    if (errorCode == 0 && mIsTCP && mPeerState != PeerState::CONNECTED)
    {
        sendInit();
        sendOutgoingCommands();
    }
}

void TPeer::sendInit()
{
    Common::JVector<unsigned char> frame;
    const unsigned char header[TcpFrame::HEADER_SIZE] = {TcpFrame::MAGIC};
    frame.addElements(header, TcpFrame::HEADER_SIZE);
    if (getInitRequest().getSize())
        frame.addElements(&getInitRequest()[0], getInitRequest().getSize());
    send(0, &frame[0], frame.getSize(), 0);
    if (trafficStatsEnabled())
        mpTrafficStatsOutgoing->countControlCommand(int(frame.getSize()));
}

bool TPeer::serializeOperation(const OperationRequest* request, unsigned char** message, int* length,
                               bool encrypt, unsigned char msgType)
{
    if (!PeerBase::serializeOperation(request, message, length, encrypt, msgType))
    {
        mByteCountLastOperation = 0;
        return false;
    }
    if (mIsTCP)
    {
        unsigned char* framed = MM::newArray<unsigned char>(size_t(*length) + TcpFrame::HEADER_SIZE);
        std::memset(framed, 0, TcpFrame::HEADER_SIZE);
        framed[0] = TcpFrame::MAGIC;
        std::memcpy(framed + TcpFrame::HEADER_SIZE, *message, size_t(*length));
        MM::deleteArray(*message);
        *message = framed;
        *length += TcpFrame::HEADER_SIZE;
    }
    mByteCountLastOperation = *length;
    if (trafficStatsEnabled())
    {
        mpTrafficStatsOutgoing->countReliableOpCommand(*length);
        mpTrafficStatsGameLevel->countOperation(*length);
    }
    return true;
}

void TPeer::send(unsigned char, const unsigned char* message, unsigned int length, unsigned char)
{
    if (!message || !length)
        return;
    Operation operation;
    operation.setData(message, length);
    if (mIsTCP && length >= unsigned(TcpFrame::HEADER_SIZE))
    {
        unsigned char* bytes = const_cast<unsigned char*>(operation.getData());
        TcpFrame::writeUint32(bytes + TcpFrame::LENGTH_OFFSET, length);
        bytes[5] = 0x00;
        bytes[6] = 0x01;
    }
    mOutgoing.addElement(operation);
    if (mOutgoing.getSize() == mPeerData->getQueueWarningSize(PeerData::OUTGOING_RELIABLE))
        reportStatus(StatusCode::QueueOutgoingReliableWarning);
}

void TPeer::countCall() const
{
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->sendOutgoingCommandsCalled();
}

bool TPeer::sendOutgoingCommands()
{
    countCall();
    if (mPeerState == PeerState::DISCONNECTED)
        return false;
    sendPing();
    int sent = 0;
    while (mpConnection && mOutgoing.getSize())
    {
        const Operation& first = mOutgoing[0];
        if (mpConnection->sendPackage(first.getData(), int(first.getSize())) == ConnectResult::WOULD_BLOCK)
            break;
        // An error leaves the queue as well: the connection reports it through onSendCommands.
        if (mOutgoing.getSize())
            mOutgoing.removeElementAt(0);
        ++sent;
    }
    if (sent && trafficStatsEnabled())
    {
        mpTrafficStatsOutgoing->incrementTotalPacketCount();
        mpTrafficStatsOutgoing->countTotalCommandsInPackets(sent);
    }
    return false;
}

bool TPeer::sendAcksOnly()
{
    countCall();
    if (mPeerState != PeerState::DISCONNECTED)
        sendPing();
    return false;
}

void TPeer::sendPing()
{
    if (!mpConnection || mPeerState != PeerState::CONNECTED || mPeerData->getTimePingInterval() <= 0)
        return;
    const int time = now();
    if (time - mTimeLastPing <= mPeerData->getTimePingInterval())
        return;
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"sendPing", __LINE__, L"adding PING");
    mTimeLastPing = time;
    if (mIsTCP)
    {
        unsigned char ping[TcpFrame::PING_SIZE] = {TcpFrame::PING};
        TcpFrame::writeUint32(ping + 1, uint32_t(time));
        mpConnection->sendPackage(ping, TcpFrame::PING_SIZE);
        if (trafficStatsEnabled())
            mpTrafficStatsOutgoing->countControlCommand(TcpFrame::PING_SIZE);
        return;
    }
    const Common::JVector<unsigned char> ping = generatePingBytes();
    if (ping.getSize())
        mpConnection->sendPackage(&ping[0], int(ping.getSize()));
}

Common::JVector<unsigned char> TPeer::generatePingBytes() const
{
    // A server ping over TCP sends the UDP peer's ping packet.
    if (mIsTCP)
        return Ping::udpPingBytes();
    Common::JVector<unsigned char> bytes;
    OperationRequest request(PING_OPERATION);
    request.getParameters().getHashtable().put(PING_CLIENT_TIME, now());
    unsigned char* message = nullptr;
    int length = 0;
    // The core's own serialisation, without the byte counts and statistics of a user operation;
    // it changes nothing of the peer.
    if (const_cast<TPeer*>(this)->PeerBase::serializeOperation(&request, &message, &length, false,
                                                               MessageType::INTERNAL_OPERATION_REQUEST))
        bytes.addElements(message, unsigned(length));
    MM::deleteArray(message);
    return bytes;
}

void TPeer::fetchServerTimestamp()
{
    if (mPeerState != PeerState::DISCONNECTED && mPeerState != PeerState::DISCONNECTING)
    {
        sendPing();
        return;
    }
    RELAY_COMMON_LOG(
        mLogger, WARNINGS, SOURCE, L"fetchServerTimestamp", __LINE__,
        L"called in a disconnected state. Beam can't fetch the servertime while disconnected and "
        L"will ignore this call. Please repeat it, when you are connected.");
    reportStatus(StatusCode::SendError);
}

void TPeer::readPingOpResponse(const OperationResponse* response)
{
    updateByPingTimes(intParameter(*response, PING_SERVER_TIME), intParameter(*response, PING_CLIENT_TIME));
}

void TPeer::updateByPingTimes(int serverTime, int clientTime)
{
    const int time = now();
    const int sample = time - clientTime;
    if (!mServerTimeOffsetIsAvailable)
        mRoundTripTime = sample;
    updateRoundTripTimeAndVariance(sample);
    if (!mServerTimeOffsetIsAvailable)
    {
        mServerTimeOffset = serverTime + (sample >> 1) - time;
        mServerTimeOffsetIsAvailable = true;
    }
}

void TPeer::serviceBasic()
{
    PeerBase::serviceBasic();
    const int time = now();
    if (mPeerState == PeerState::CONNECTED && time - mTimeOfLastAck > mPeerData->getDisconnectTimeout())
    {
        RELAY_COMMON_LOG(mLogger, INFO, SOURCE, L"serviceBasic", __LINE__,
                         L"disconnect due to a timeout - time: %d   time of last receive: %d", time,
                         mTimeOfLastAck);
        mPeerState = PeerState::ZOMBIE;
        reportStatus(StatusCode::TimeoutDisconnect);
        disconnect();
    }
}

void TPeer::onReceiveData(const unsigned char* data, int length, int errorCode)
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"onReceiveData", __LINE__, L"length = %d, error = %d", length,
                     errorCode);
    if (errorCode)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"onReceiveData", __LINE__,
                         L"receiving failed with error %d; the connection ends", errorCode);
        mPeerState = PeerState::ZOMBIE;
        reportStatus(StatusCode::InternalReceiveException);
        disconnect();
        return;
    }
    if (!data || length <= 0)
        return;
    const int time = now();
    mTimestampOfLastReceive = time;
    if (trafficStatsEnabled())
    {
        mpTrafficStatsIncoming->incrementTotalPacketCount();
        mpTrafficStatsIncoming->countTotalCommandsInPackets(1);
        mpTrafficStatsIncoming->countReliableOpCommand(length);
    }
    if (data[0] == MessageFrame::MAGIC)
    {
        Operation operation;
        operation.setData(data, uint32_t(length));
        mIncoming.addElement(operation);
        if (mIncoming.getSize() == mPeerData->getQueueWarningSize(PeerData::INCOMING_RELIABLE))
            reportStatus(StatusCode::QueueIncomingReliableWarning);
    }
    else if (data[0] == TcpFrame::PING)
    {
        if (length >= TcpFrame::PING_ANSWER_SIZE)
        {
            updateByPingTimes(int(TcpFrame::readUint32(data + 1)), int(TcpFrame::readUint32(data + 5)));
            if (trafficStatsEnabled())
                mpTrafficStatsIncoming->countControlCommand(TcpFrame::PING_ANSWER_SIZE);
        }
        else
            RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"onReceiveData", __LINE__,
                             L"A ping answer (0xF0) takes %d bytes, but this one has %d; it is dropped",
                             TcpFrame::PING_ANSWER_SIZE, length);
    }
    else
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"onReceiveData", __LINE__,
                         L"Magic number should be 0xF0 or 0xF3, but it is: 0x%X", unsigned(data[0]));
    mTimeOfLastAck = time;
}

bool TPeer::dispatchIncomingCommands()
{
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->dispatchIncomingCommandsCalled();
    if (!mIncoming.getSize())
        return false;
    // Taken out first: the listener may disconnect, which empties the queue, from inside.
    const Operation first = mIncoming[0];
    mIncoming.removeElementAt(0);
    mByteCountCurrentDispatch = int(first.getSize());
    return deserializeOperation(first.getData(), int(first.getSize()));
}

void TPeer::disconnect()
{
    if (mPeerState == PeerState::DISCONNECTED || mPeerState == PeerState::DISCONNECTING)
        return;
    clearAllQueues();
    stopConnection();
    reportStatus(StatusCode::Disconnect);
}

void TPeer::initCallback()
{
    if (mPeerState == PeerState::CONNECTING)
        mPeerState = PeerState::CONNECTED;
    PeerBase::initCallback();
}

void TPeer::clearAllQueues()
{
    mOutgoing.removeAllElements();
    mIncoming.removeAllElements();
}

bool TPeer::getIsConnectionSecure() const
{
    return ConnectionProtocol::getIsSecure(mConnectionProtocol);
}

} // namespace Relay::Beam::Internal
