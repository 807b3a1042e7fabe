/*
 * Runs a reliable-UDP connection on top of PeerBase. Outgoing messages become numbered commands in
 * per-channel queues, which sendOutgoingCommands() packs into one datagram of at most MTU bytes;
 * reliable ones then wait in mSentReliableCommands until an acknowledgement removes them or
 * checkTimeouts() resends them. onReceiveData() checks and unpacks a datagram, execute() acts on
 * its commands, and messages are queued by number until dispatchIncomingCommands() delivers them
 * one per call. The listener can end the connection from inside a report or a delivery, so code
 * that runs after one must not assume that the channels still exist.
 */
#include "relay/peer/EnetPeer.h"

#include "relay/peer/Encryption.h"
#include "relay/peer/Ping.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/MemoryManagement.h"

#include <cstring>

namespace Relay::Beam::Internal
{

using namespace EnetLayout;
using Common::JString;
using Common::DebugLevel::ALL;
using Common::DebugLevel::ERRORS;
using Common::DebugLevel::INFO;
using Common::DebugLevel::WARNINGS;
namespace MM = Common::MemoryManagement;

namespace
{
const wchar_t* const SOURCE = L"Beam-cpp/src/Internal/EnetPeer";
// Values of the reserved byte in a received disconnect. Values other than these two are reported
// as a plain DisconnectByServer.
constexpr unsigned char DISCONNECT_BY_SERVER_LOGIC = 1;
constexpr unsigned char DISCONNECT_BY_SERVER_USER_LIMIT = 3;

// Null means that no encryptor is set, and callers have to test for it. The cast is not checked at
// run time, so PeerData must hold a DatagramEncryptor here.
const Encryption::DatagramEncryptor* datagramEncryptorOf(const PeerData& data)
{
    return static_cast<const Encryption::DatagramEncryptor*>(data.getDatagramEncryptor());
}

// Time differences on the 32-bit wire clock, which wraps.
int elapsed(uint32_t later, uint32_t earlier)
{
    // The unsigned subtraction wraps along with the clock: later 5 and earlier 0xFFFFFFFB give 10.
    // The sign is right as long as the two times lie less than 2^31 ticks apart.
    return int(later - earlier);
}
} // namespace

EnetPeer::EnetPeer(const Common::Helpers::SharedPointer<PeerData>& peerData, const Common::Logger& logger,
                   unsigned char connectionProtocol)
    : PeerBase(peerData, logger, connectionProtocol, int(Datagram::HEADER_SIZE))
{
    // Dated back by a whole disconnect time-out so that the first socket error finds the reconnect
    // in onReceiveData() available at once.
    mLastReconnectAttempt = now() - mPeerData->getDisconnectTimeout();
}

EnetPeer::~EnetPeer()
{
    // The cleanup has to run here, while the members of this class still exist; the base
    // destructor can no longer reach this override.
    EnetPeer::cleanup();
}

BeamConnect* EnetPeer::allocateConnection(BeamConnectListener& listener) const
{
    return MM::newObject<EnetConnect>(listener);
}

bool EnetPeer::connect(const JString& address, const JString& appID, const Common::Object& customData)
{
    // The base makes the connection object on the first connect and keeps it for later ones.
    return PeerBase::connect(address, appID, customData);
}

// Starts the handshake once the socket is up. The connect command is only queued, so it leaves
// with a later sendOutgoingCommands(). A peer that is already CONNECTED has merely had its socket
// restarted by onReceiveData() and keeps its session, so it must not shake hands again.
void EnetPeer::onConnect(int errorCode)
{
    PeerBase::onConnect(errorCode);
    if (errorCode == 0 && mPeerState != PeerState::CONNECTED)
        queueControlCommand(EnetCommand(*this, CT_CONNECT, nullptr, 0));
}

// Creates the user channels plus one internal channel, which is the last: with two user channels,
// indexes 0 and 1 are theirs and 2 is internal. The loop appends, so mChannels must be empty when
// it starts. Encryption is switched off, so a new connection begins with plain datagrams.
void EnetPeer::reset()
{
    PeerBase::reset();
    const unsigned int channels = mPeerData->getChannelCountUserChannels() + 1u;
    for (unsigned int i = 0; i < channels; ++i)
        mChannels.push_back(std::make_unique<EnetChannel>(uint8_t(i)));
    mDatagram.clear();
    mResentReliableCommands = 0;
    mDatagramEncryptionActive = false;
}

void EnetPeer::cleanup()
{
    // Lets receiveCommands() notice that the connection ended while it was executing a command,
    // even if new channels exist by then.
    ++mConnectionEnds;
    mDatagram.clear();
    mChannels.clear();
    mOutgoingAcknowledgements.clear();
    mSentReliableCommands.clear();
    PeerBase::cleanup();
}

// Drops queued and unacknowledged commands but keeps the channels and their sequence numbers, so a
// command queued afterwards, such as the one in disconnect(), is numbered as usual.
void EnetPeer::clearAllQueues()
{
    mOutgoingAcknowledgements.clear();
    mSentReliableCommands.clear();
    for (auto& channel : mChannels)
        channel->clearQueues();
}

int EnetPeer::getIncomingReliableCommandsCount() const
{
    return countOverUserChannels([](const EnetChannel& c) { return c.mIncomingReliableCommands.size(); });
}

int EnetPeer::getQueuedIncomingCommands() const
{
    return countOverUserChannels(
        [](const EnetChannel& c)
        { return c.mIncomingReliableCommands.size() + c.mIncomingUnreliableCommands.size(); });
}

int EnetPeer::getQueuedOutgoingCommands() const
{
    return countOverUserChannels(
        [](const EnetChannel& c)
        { return c.mOutgoingReliableCommands.size() + c.mOutgoingUnreliableCommands.size(); });
}

// Returns -1 while there are no channels, which callers can tell apart from 0 for channels with
// empty queues.
template <typename Count> int EnetPeer::countOverUserChannels(Count count) const
{
    if (mChannels.empty())
        return -1;
    size_t total = 0;
    // The internal channel, the last, is not counted.
    for (size_t i = 0; i + 1 < mChannels.size(); ++i)
        total += count(*mChannels[i]);
    return int(total);
}

Common::JVector<unsigned char> EnetPeer::generatePingBytes() const
{
    return Ping::udpPingBytes();
}

// Gives the largest payload that fits into one datagram as a single command; send() splits
// anything longer. With encryption the encryptor answers, as sealing changes the size. Otherwise
// it is the MTU less the datagram header, the four checksum bytes if enabled, and the command
// header, which is a different one for unreliable commands.
unsigned int EnetPeer::getMaxUnfragmentedLength(unsigned char commandType) const
{
    if (mDatagramEncryptionActive && datagramEncryptorOf(*mPeerData))
        return unsigned(datagramEncryptorOf(*mPeerData)->getMaxUnfragmentedLength(commandType));
    const unsigned int crc = mPeerData->getCRCEnabled() ? 4 : 0;
    const unsigned int header =
        commandType == CT_SENDUNRELIABLE ? Command::UNRELIABLE_HEADER_SIZE : Command::HEADER_SIZE;
    return MTU - unsigned(Datagram::HEADER_SIZE) - crc - header;
}

// Like getMaxUnfragmentedLength(), but with the fragment header taken off. The result must be
// above zero, as sendInFragments() divides by it.
unsigned int EnetPeer::getFragmentLength() const
{
    if (mDatagramEncryptionActive && datagramEncryptorOf(*mPeerData))
        return unsigned(datagramEncryptorOf(*mPeerData)->getFragmentLength());
    const unsigned int crc = mPeerData->getCRCEnabled() ? 4 : 0;
    return MTU - unsigned(Datagram::HEADER_SIZE) - unsigned(Command::FRAGMENT_HEADER_SIZE) - crc;
}

// Maps INTERNAL_CHANNEL to the last entry and takes other numbers as an index. Null means that
// there are no channels or that the number lies beyond them.
EnetChannel* EnetPeer::channelFor(uint8_t channelNumber)
{
    if (mChannels.empty())
        return nullptr;
    const size_t index = channelNumber == INTERNAL_CHANNEL ? mChannels.size() - 1 : channelNumber;
    return index < mChannels.size() ? mChannels[index].get() : nullptr;
}

void EnetPeer::warnAtSize(size_t size, PeerData::QueueWarning queue, const wchar_t* format, int status,
                          int channel)
{
    // Tests for equality, so a growing queue warns once as it passes the set size and not for each
    // command after that. It warns again if the queue shrinks and grows back to that size.
    if (size != mPeerData->getQueueWarningSize(queue))
        return;
    // Both the size and the channel are passed, and formats with a single %d simply leave the
    // channel unused.
    RELAY_COMMON_LOG(mLogger, WARNINGS, SOURCE, L"warnAtSize", __LINE__, format, int(size), channel);
    reportStatus(status);
}

// Zero stands for a command without a number, and the counter is raised before use, so a fresh
// channel starts at 1. A command resent by checkTimeouts() joins the back of the queue with its
// old, lower number; the receiver sorts by number, so this does not disturb the order of delivery.
void EnetPeer::queueOutgoingReliableCommand(EnetCommand command)
{
    EnetChannel* channel = channelFor(command.mCommandChannelID);
    if (!channel)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"queueOutgoingReliableCommand", __LINE__,
                         L"channels are NULL");
        return;
    }
    // A resent command keeps its number.
    if (command.mReliableSequenceNumber == 0)
        command.mReliableSequenceNumber = ++channel->mOutgoingReliableSequenceNumber;
    channel->mOutgoingReliableCommands.push_back(std::move(command));
    warnAtSize(channel->mOutgoingReliableCommands.size(), PeerData::OUTGOING_RELIABLE,
               L"WARNING! There are %d outgoing messages waiting in the local sendQueue (BeamPeer reliable "
               L"commands)!",
               StatusCode::QueueOutgoingReliableWarning, 0);
}

void EnetPeer::queueOutgoingUnreliableCommand(EnetCommand command)
{
    EnetChannel* channel = channelFor(command.mCommandChannelID);
    if (!channel)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"queueOutgoingUnreliableCommand", __LINE__,
                         L"channels are NULL");
        return;
    }
    // Ties the command to the last reliable one queued before it. If that was number 7, a receiver
    // working like this class delivers the command only while 7 is its last delivered reliable
    // number: it waits before that and is dropped once 8 has been delivered.
    command.mReliableSequenceNumber = channel->mOutgoingReliableSequenceNumber;
    command.mUnreliableSequenceNumber = ++channel->mOutgoingUnreliableSequenceNumber;
    channel->mOutgoingUnreliableCommands.push_back(std::move(command));
    warnAtSize(channel->mOutgoingUnreliableCommands.size(), PeerData::OUTGOING_UNRELIABLE,
               L"WARNING! There are %d outgoing messages waiting in the local sendQueue (BeamPeer unreliable "
               L"commands)!",
               StatusCode::QueueOutgoingUnreliableWarning, 0);
}

// Sends protocol commands through the reliable queue, so they are numbered, acknowledged and
// resent like messages; only the traffic count differs.
void EnetPeer::queueControlCommand(EnetCommand command)
{
    if (trafficStatsEnabled())
        mpTrafficStatsOutgoing->countControlCommand(int(command.mCommandLength));
    queueOutgoingReliableCommand(std::move(command));
}

// Acknowledgements get no sequence number and belong to no channel queue; they wait in one list
// for the whole peer.
void EnetPeer::queueOutgoingAcknowledgement(EnetCommand command)
{
    mOutgoingAcknowledgements.push_back(std::move(command));
    warnAtSize(mOutgoingAcknowledgements.size(), PeerData::OUTGOING_ACKS,
               L"WARNING! There are %d outgoing acknowledgements waiting in the queue!",
               StatusCode::QueueOutgoingAcksWarning, 0);
}

// Holds a copy with its payload, since the command may have to be written again if no
// acknowledgement arrives.
void EnetPeer::queueSentReliableCommand(const EnetCommand& command)
{
    mSentReliableCommands.push_back(command);
    warnAtSize(mSentReliableCommands.size(), PeerData::SENT,
               L"WARNING! There are %d sent reliable messages waiting for their acknowledgement!",
               StatusCode::QueueSentWarning, 0);
}

void EnetPeer::send(unsigned char commandType, const unsigned char* message, unsigned int length,
                    unsigned char channelID)
{
    mByteCountLastOperation = 0;
    // A message that is too long goes out as fragments whatever type was asked for. Fragments are
    // reliable, so a large unreliable message is also acknowledged, resent and delivered in order.
    if (length > getMaxUnfragmentedLength(commandType))
    {
        sendInFragments(message, length, channelID);
        return;
    }
    EnetCommand command(*this, commandType, message, length, channelID);
    mByteCountLastOperation += int(command.mCommandLength);
    // The constructor has set the flag according to the type, and the flag decides the queue:
    // CT_SERVERTIME, for example, falls into its default case and so travels as reliable.
    const bool reliable = command.mCommandFlags == Command::FLAG_RELIABLE;
    if (trafficStatsEnabled())
    {
        if (reliable)
            mpTrafficStatsOutgoing->countReliableOpCommand(int(command.mCommandLength));
        else
            mpTrafficStatsOutgoing->countUnreliableOpCommand(int(command.mCommandLength));
        mpTrafficStatsGameLevel->countOperation(int(command.mCommandLength));
    }
    if (reliable)
        queueOutgoingReliableCommand(std::move(command));
    else
        queueOutgoingUnreliableCommand(std::move(command));
}

void EnetPeer::sendInFragments(const unsigned char* message, unsigned int length, unsigned char channelID)
{
    EnetChannel* channel = channelFor(channelID);
    if (!channel)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"sendInFragments", __LINE__, L"channels are NULL");
        return;
    }
    const unsigned int fragmentLength = getFragmentLength();
    // Rounds up: 2500 bytes in fragments of 1000 give (2500 + 999) / 1000 = 3, with payloads of
    // 1000, 1000 and 500 at offsets 0, 1000 and 2000.
    const unsigned int count = (length + fragmentLength - 1) / fragmentLength;
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"sendInFragments", __LINE__,
                     L"payload will be sent in %d fragments", int(count));
    // Foretells the number that the first fragment will get when it is queued. After 10 the start
    // is 11 and the fragments become 11, 12 and 13. The receiver relies on number minus start
    // being the fragment's index, so nothing else may be queued on this channel during the loop.
    const uint32_t start = channel->mOutgoingReliableSequenceNumber + 1;
    for (unsigned int i = 0, offset = 0; i < count; ++i)
    {
        const unsigned int bytes = length - offset < fragmentLength ? length - offset : fragmentLength;
        EnetCommand fragment(*this, CT_SENDFRAGMENT, message + offset, bytes, channelID);
        fragment.mStartSequenceNumber = start;
        fragment.mFragmentNumber = i;
        fragment.mFragmentCount = count;
        fragment.mTotalLength = length;
        fragment.mFragmentOffset = offset;
        mByteCountLastOperation += int(fragment.mCommandLength);
        if (trafficStatsEnabled())
        {
            mpTrafficStatsOutgoing->countFragmentOpCommand(int(fragment.mCommandLength));
            mpTrafficStatsGameLevel->countOperation(int(fragment.mCommandLength));
        }
        queueOutgoingReliableCommand(std::move(fragment));
        offset += bytes;
    }
}

// Prepares the shared buffer and has to run before each round of serializeToBuffer(). Commands
// start behind the header, which sendDataInternal() fills in later, when the number of commands is
// known. Room for a checksum is kept only in plain datagrams.
void EnetPeer::beginDatagram()
{
    if (mDatagram.empty())
        mDatagram.assign(MTU, 0);
    mWritePosition = mPeerData->getCRCEnabled() && !mDatagramEncryptionActive
                         ? uint32_t(Datagram::HEADER_SIZE_WITH_CRC)
                         : uint32_t(Datagram::HEADER_SIZE);
    mCommandsInDatagram = 0;
    mCurrentTime = currentTime();
}

// Moves commands from the front of a queue into the datagram and returns how many are left. It
// stops at the first one that does not fit, even if a later one would, so the order of the queue
// is kept. Unreliable commands are forgotten once written, reliable ones move to the sent list.
template <typename Queue> int EnetPeer::serializeToBuffer(Queue& queue)
{
    const Encryption::DatagramEncryptor* encryptor =
        mDatagramEncryptionActive ? datagramEncryptorOf(*mPeerData) : nullptr;
    size_t taken = 0;
    for (; taken < queue.size(); ++taken)
    {
        EnetCommand& command = queue[taken];
        const uint32_t size = command.getWireSize();
        // This is the size of the whole datagram so far, header included, as the encrypted size
        // can only be worked out for the whole. The limit of 255 commands is there because the
        // header stores their count in one byte.
        const int needed = int(mWritePosition + size);
        if ((encryptor ? Encryption::DatagramEncryptor::calculateEncryptedSize(needed) : needed) > int(MTU) ||
            mCommandsInDatagram == 255)
        {
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"serializeToBuffer", __LINE__,
                             L"udp package is full. Commands in Package: %d . Commands left in queue: %d",
                             int(mCommandsInDatagram), int(queue.size() - taken));
            break;
        }
        command.serializeTo(&mDatagram[mWritePosition]);
        mWritePosition += size;
        ++mCommandsInDatagram;
        if (!(command.mCommandFlags & Command::FLAG_RELIABLE))
            continue;
        command.mCommandSentTime = mCurrentTime;
        ++command.mCommandSentCount;
        // With a round trip of 100 and a variance of 20, the first time-out is 100 + 4 * 20 = 180.
        // With two quick resend attempts the second and third sending keep 180, and the fourth
        // doubles it to 360. The original time stays fixed, so checkTimeouts() can judge the total
        // age.
        if (command.mCommandSentCount == 1)
        {
            command.mCommandOriginalSentTime = mCurrentTime;
            command.mRoundTripTimeout = uint32_t(mRoundTripTime + 4 * mRoundTripTimeVariance);
        }
        else if (command.mCommandSentCount > mPeerData->getQuickResendAttempts() + 1)
            command.mRoundTripTimeout *= 2;
        // Only the first command in an empty list sets the check time; while others are waiting,
        // the time set for them stays. It must be computed before the command is handed on.
        if (mSentReliableCommands.empty())
            mResendCheckTime = command.mCommandSentTime + command.mRoundTripTimeout;
        queueSentReliableCommand(std::move(command));
    }
    // Erasing in one go at the end keeps the indexes and the command reference valid during the
    // loop.
    queue.erase(queue.begin(), queue.begin() + std::ptrdiff_t(taken));
    return int(queue.size());
}

void EnetPeer::timeoutDisconnect(const wchar_t* reason)
{
    RELAY_COMMON_LOG(mLogger, INFO, SOURCE, L"sendOutgoingCommands", __LINE__, L"%ls", reason);
    failConnection(StatusCode::TimeoutDisconnect);
}

// Ends the connection without waiting for the server. The state has to become ZOMBIE before
// disconnect() runs: this marks the disconnect command as timed out, sends it without waiting for
// an acknowledgement, and gets past the check that would stop a peer in DISCONNECTING. The
// listener is told the given status first, and disconnect() reports its own afterwards.
void EnetPeer::failConnection(int statusCode)
{
    mPeerState = PeerState::ZOMBIE;
    reportStatus(statusCode);
    disconnect();
}

// Looks for a connection that has gone silent and for commands that are due again. False means
// that the connection was ended in here, so the caller must stop at once and not touch the
// channels.
bool EnetPeer::checkTimeouts()
{
    const int timeout = mPeerData->getDisconnectTimeout();
    // The total age is checked on each call, before the shortcut below, since doubled time-outs
    // could otherwise put off noticing a dead connection. The return also leaves the loop over a
    // list that failConnection() has cleared.
    for (const EnetCommand& command : mSentReliableCommands)
        if (elapsed(mCurrentTime, command.mCommandOriginalSentTime) > timeout)
        {
            RELAY_COMMON_LOG(
                mLogger, INFO, SOURCE, L"sendOutgoingCommands", __LINE__,
                L"disconnect due to retry timeout (max retry time) time: %d   originalSentTime: %d",
                int(mCurrentTime), int(command.mCommandOriginalSentTime));
            failConnection(StatusCode::TimeoutDisconnect);
            return false;
        }
    // A cheap way out: before the check time the list need not be searched for commands to resend.
    if (mSentReliableCommands.empty() || elapsed(mCurrentTime, mResendCheckTime) <= 0)
        return true;
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"checkTimeouts", __LINE__,
                     L"checkTimeouts() sentReliableCommandsIndex: %d", int(mSentReliableCommands.size()));
    for (size_t i = 0; i < mSentReliableCommands.size(); ++i)
    {
        EnetCommand& command = mSentReliableCommands[i];
        if (elapsed(mCurrentTime, command.mCommandSentTime) <= int(command.mRoundTripTimeout))
            continue;
        // With an allowance of 5, a fifth sending that times out is still repeated; when the sixth
        // times out, 6 > 5 ends the connection.
        if (command.mCommandSentCount > mPeerData->getSentCountAllowance())
        {
            timeoutDisconnect(L"disconnect due to retry timeout (max retry count)");
            return false;
        }
        ++mResentReliableCommands;
        RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"checkTimeouts", __LINE__,
                         L"going to resend command: time: %d = %d sentCount: %d, original mSentTime: %d",
                         int(mCurrentTime), int(command.mCommandSentTime), int(command.mCommandSentCount),
                         int(command.mCommandOriginalSentTime));
        // The command is moved out before its entry is erased, as the reference dies with the
        // entry. It returns to its channel's queue with its number and sent count, and
        // sendOutgoingCommands() can write it into the datagram being built. One command is resent
        // per call, so the loop ends here instead of going on with shifted indexes.
        EnetCommand resend = std::move(command);
        mSentReliableCommands.erase(mSentReliableCommands.begin() + std::ptrdiff_t(i));
        queueOutgoingReliableCommand(std::move(resend));
        break;
    }
    return true;
}

// Builds and sends one datagram. True means that channel commands were left over and another call
// is needed to send them.
bool EnetPeer::sendOutgoingCommands()
{
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->sendOutgoingCommandsCalled(now());
    if (mPeerState == PeerState::DISCONNECTED || mChannels.empty())
        return false;
    beginDatagram();
    // Acknowledgements come first, so that messages cannot crowd them out and make the server
    // resend what has already arrived.
    if (!mOutgoingAcknowledgements.empty())
        serializeToBuffer(mOutgoingAcknowledgements);
    // Runs before the channel queues are written, so that a command it puts back can leave in this
    // same datagram.
    if (!checkTimeouts())
        return false;
    int waiting = 0;
    // The internal channel goes ahead of the user channels, so a full message queue does not hold
    // up connect, ping or disconnect commands.
    EnetChannel& internal = *mChannels.back();
    waiting += serializeToBuffer(internal.mOutgoingReliableCommands);
    waiting += serializeToBuffer(internal.mOutgoingUnreliableCommands);
    for (size_t i = 0; i + 1 < mChannels.size(); ++i)
    {
        waiting += serializeToBuffer(mChannels[i]->mOutgoingReliableCommands);
        waiting += serializeToBuffer(mChannels[i]->mOutgoingUnreliableCommands);
    }
    const int interval = mPeerData->getTimePingInterval();
    const int written = mDatagramEncryptionActive
                            ? Encryption::DatagramEncryptor::calculateEncryptedSize(int(mWritePosition))
                            : int(mWritePosition);
    // A ping is needed only when no reliable command is outstanding, because the acknowledgement
    // of such a command proves the connection just as well. The queues have already been written
    // at this point, so the ping leaves with the next call.
    if (mPeerState == PeerState::CONNECTED && mSentReliableCommands.empty() && interval > 0 &&
        elapsed(mCurrentTime, uint32_t(mTimeOfLastAck)) > interval && written < int(MTU))
    {
        RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"sendOutgoingCommands", __LINE__, L"adding PING");
        queueControlCommand(EnetCommand(*this, CT_PING, nullptr, 0));
    }
    if (trafficStatsEnabled())
    {
        mpTrafficStatsOutgoing->incrementTotalPacketCount();
        mpTrafficStatsOutgoing->countTotalCommandsInPackets(mCommandsInDatagram);
    }
    sendDataInternal();
    return waiting > 0;
}

// Sends waiting acknowledgements and leaves messages, resends and time-outs alone, so the server
// learns what has arrived while the peer sends nothing of its own. True means that some
// acknowledgements did not fit and another call is needed.
bool EnetPeer::sendAcksOnly()
{
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->sendOutgoingCommandsCalled(now());
    if (mPeerState == PeerState::DISCONNECTED || mChannels.empty())
        return false;
    beginDatagram();
    int waiting = 0;
    if (!mOutgoingAcknowledgements.empty())
        waiting = serializeToBuffer(mOutgoingAcknowledgements);
    if (trafficStatsEnabled())
    {
        mpTrafficStatsOutgoing->incrementTotalPacketCount();
        mpTrafficStatsOutgoing->countTotalCommandsInPackets(mCommandsInDatagram);
    }
    sendDataInternal();
    return waiting > 0;
}

// Completes the header around the commands already in the buffer and hands the datagram to the
// connection. A datagram without commands is not sent. The peer id and the flags come first in
// both forms; the rest of the header depends on encryption.
void EnetPeer::sendDataInternal()
{
    if (!mCommandsInDatagram || !mpConnection)
        return;
    unsigned char* bytes = mDatagram.data();
    writeUInt16(bytes + Datagram::PEER_ID, uint16_t(mPeerID));
    Encryption::DatagramEncryptor* encryptor =
        mDatagramEncryptionActive
            ? static_cast<Encryption::DatagramEncryptor*>(mPeerData->getDatagramEncryptor())
            : nullptr;
    if (!encryptor)
    {
        const bool crc = mPeerData->getCRCEnabled();
        bytes[Datagram::FLAGS] = crc ? Datagram::FLAG_CRC : Datagram::FLAG_PLAIN;
        bytes[Datagram::COMMAND_COUNT] = mCommandsInDatagram;
        writeUInt32(bytes + Datagram::SENT_TIME, mCurrentTime);
        writeUInt32(bytes + Datagram::CHALLENGE, uint32_t(mChallenge));
        if (crc)
        {
            // The checksum covers its own field, so that field must be zero during the
            // calculation. The receiving side zeroes it in the same way before it compares.
            writeUInt32(bytes + Datagram::CRC, 0);
            writeUInt32(bytes + Datagram::CRC, calculateCRC(bytes, int(mWritePosition)));
        }
        mpConnection->sendPackage(bytes, int(mWritePosition));
        return;
    }
    bytes[Datagram::FLAGS] = Datagram::FLAG_ENCRYPTED;
    writeUInt32(bytes + Datagram::ENCRYPTED_CHALLENGE, uint32_t(mChallenge));
    // The count and the time belong to the sealed part and take five bytes, one and four. The
    // commands were written from HEADER_SIZE on, so ENCRYPTED_HEADER_SIZE plus these five bytes
    // must come to exactly that.
    bytes[Datagram::ENCRYPTED_HEADER_SIZE] = mCommandsInDatagram;
    writeUInt32(bytes + Datagram::ENCRYPTED_HEADER_SIZE + 1, mCurrentTime);
    Common::JVector<unsigned char> plain;
    plain.addElements(bytes + Datagram::ENCRYPTED_HEADER_SIZE,
                      mWritePosition - Datagram::ENCRYPTED_HEADER_SIZE);
    // These first bytes travel unsealed but are passed to encrypt(), and the receiving side passes
    // the same bytes to decrypt(), so they must not change after this point.
    Common::JVector<unsigned char> header;
    header.addElements(bytes, Datagram::ENCRYPTED_HEADER_SIZE);
    const Common::JVector<unsigned char> sealed = encryptor->encrypt(plain, header);
    if (!sealed.getSize() || sealed.getSize() + Datagram::ENCRYPTED_HEADER_SIZE > MTU)
    {
        // Nothing unsealed leaves; the reliable commands in it are resent.
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"sendDataInternal", __LINE__,
                         L"failed: the datagram could not be encrypted");
        return;
    }
    // The sealed bytes overwrite the plain ones in the same buffer, and the size check above keeps
    // the copy within its MTU bytes.
    std::memcpy(bytes + Datagram::ENCRYPTED_HEADER_SIZE, &sealed[0], sealed.getSize());
    mpConnection->sendPackage(bytes, int(Datagram::ENCRYPTED_HEADER_SIZE + sealed.getSize()));
}

void EnetPeer::onReceiveData(const unsigned char* data, int length, int errorCode)
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"onReceiveData", __LINE__, L"length = %d, error = %d", length,
                     errorCode);
    if (errorCode)
    {
        // With a time-out of 10000, an error 4000 after the last attempt ends the connection,
        // while one 12000 after it restarts the socket.
        if (now() - int(mLastReconnectAttempt) < mPeerData->getDisconnectTimeout())
        {
            failConnection(StatusCode::InternalReceiveException);
            return;
        }
        // One silent reconnect of the socket per disconnect time-out: same server, same state.
        if (mpConnection)
        {
            mpConnection->stopConnection();
            mpConnection->startConnection(mServerAddress, JString());
        }
        mLastReconnectAttempt = now();
        return;
    }
    if (!data || length <= 0)
        return;
    mTimestampOfLastReceive = now();

    uint32_t challenge = 0;
    uint32_t sentTime = 0;
    int commandCount = 0;
    const unsigned char* commands = nullptr;
    int commandBytes = 0;
    // Declared out here because commands may point into it until receiveCommands() returns.
    Common::JVector<unsigned char> plain;
    // The length is tested first so that the flags byte exists. The flags of the datagram, not the
    // local settings, decide how it is read.
    if (length > int(Datagram::FLAGS) && data[Datagram::FLAGS] == Datagram::FLAG_ENCRYPTED)
    {
        const auto* encryptor = datagramEncryptorOf(*mPeerData);
        if (!encryptor)
        {
            RELAY_COMMON_LOG(
                mLogger, WARNINGS, SOURCE, L"onReceiveData", __LINE__,
                L"Received an encrypted UDP packet, but UDP encryption has not yet been initialized "
                L"yet - call initUDPEncryption.");
            return;
        }
        // From here on outgoing datagrams are encrypted too and plain incoming ones are ignored,
        // until reset() starts a new connection.
        mDatagramEncryptionActive = true;
        if (length < int(Datagram::ENCRYPTED_HEADER_SIZE))
        {
            ++mPacketLossByCRC;
            return;
        }
        Common::JVector<unsigned char> sealed;
        sealed.addElements(data + Datagram::ENCRYPTED_HEADER_SIZE,
                           unsigned(length) - Datagram::ENCRYPTED_HEADER_SIZE);
        Common::JVector<unsigned char> header;
        header.addElements(data, Datagram::ENCRYPTED_HEADER_SIZE);
        plain = encryptor->decrypt(sealed, header);
        // The count and the time must be present before they are read; this also catches a
        // decrypt() that returns nothing.
        if (plain.getSize() < Datagram::ENCRYPTED_PLAIN_HEADER_SIZE)
        {
            ++mPacketLossByCRC;
            return;
        }
        challenge = readUInt32(data + Datagram::ENCRYPTED_CHALLENGE);
        commandCount = plain[0];
        sentTime = readUInt32(&plain[1]);
        commands = &plain[0] + Datagram::ENCRYPTED_PLAIN_HEADER_SIZE;
        commandBytes = int(plain.getSize() - Datagram::ENCRYPTED_PLAIN_HEADER_SIZE);
    }
    else
    {
        if (mDatagramEncryptionActive)
        {
            RELAY_COMMON_LOG(
                mLogger, WARNINGS, SOURCE, L"onReceiveData", __LINE__,
                L"Received an unencrypted UDP packet, but expected only encrypted UDP packets. Packet "
                L"ignored");
            return;
        }
        if (length < int(Datagram::HEADER_SIZE))
        {
            RELAY_COMMON_LOG(mLogger, WARNINGS, SOURCE, L"onReceiveData", __LINE__,
                             L"Ignored a datagram of %d bytes, shorter than its header", length);
            return;
        }
        size_t start = Datagram::HEADER_SIZE;
        if (data[Datagram::FLAGS] == Datagram::FLAG_CRC)
        {
            if (length < int(Datagram::HEADER_SIZE_WITH_CRC))
            {
                ++mPacketLossByCRC;
                return;
            }
            // The checksum was calculated with its field at zero, and the received bytes are
            // const, so the field is cleared in a copy. The commands are still read from the
            // original.
            std::vector<unsigned char> copy(data, data + length);
            const uint32_t incoming = readUInt32(&copy[Datagram::CRC]);
            writeUInt32(&copy[Datagram::CRC], 0);
            const uint32_t local = calculateCRC(copy.data(), length);
            if (incoming != local)
            {
                ++mPacketLossByCRC;
                RELAY_COMMON_LOG(mLogger, WARNINGS, SOURCE, L"onReceiveData", __LINE__,
                                 L"Ignored package due to wrong CRC. Incoming: %d Local: %d", int(incoming),
                                 int(local));
                return;
            }
            start = Datagram::HEADER_SIZE_WITH_CRC;
        }
        challenge = readUInt32(data + Datagram::CHALLENGE);
        commandCount = data[Datagram::COMMAND_COUNT];
        sentTime = readUInt32(data + Datagram::SENT_TIME);
        commands = data + start;
        commandBytes = length - int(start);
    }
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"onReceiveData", __LINE__,
                     L"peerID=%d flags=%d commandCount=%d sentTime=%d mChallenge=0x%X",
                     int(readUInt16(data + Datagram::PEER_ID)), int(data[Datagram::FLAGS]), commandCount,
                     int(sentTime), unsigned(mChallenge));
    if (trafficStatsEnabled())
    {
        mpTrafficStatsIncoming->incrementTotalPacketCount();
        mpTrafficStatsIncoming->countTotalCommandsInPackets(commandCount);
    }
    // executeAck() records this as the time of the last acknowledgement, and it uses
    // mServerSentTime for the server clock.
    mCurrentTime = currentTime();
    mServerSentTime = sentTime;
    // A datagram that carries another challenge does not belong to this connection, so none of its
    // commands is executed.
    if (challenge != uint32_t(mChallenge))
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"onReceiveData", __LINE__,
                         L"rejected incoming. mChallenge does not fit: %d", int(challenge));
        return;
    }
    receiveCommands(commands, commandBytes, commandCount, sentTime);
}

// Parses the whole datagram before executing any of it. The parsed commands own copies of their
// payloads, so executing them no longer depends on the received bytes. Parsing stops at the stated
// count or at the end of the bytes, whichever comes first.
void EnetPeer::receiveCommands(const unsigned char* bytes, int length, int commandCount, uint32_t sentTime)
{
    if (commandCount > 1)
        RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"receiveCommands", __LINE__, L"+++ commandCount: %d",
                         commandCount);
    std::vector<EnetCommand> parsed;
    uint32_t offset = 0;
    for (int i = 0; i < commandCount && offset < uint32_t(length); ++i)
    {
        uint32_t consumed = 0;
        EnetCommand command(*this, bytes + offset, uint32_t(length) - offset, sentTime, consumed);
        // A command that does not parse ends the datagram: what follows it cannot be found.
        if (!consumed)
            break;
        offset += consumed;
        parsed.push_back(std::move(command));
    }
    if (offset < uint32_t(length))
        RELAY_COMMON_LOG(mLogger, WARNINGS, SOURCE, L"receiveCommands", __LINE__,
                         L"!!!countInBuf != 0 after processing all commands: %d remaining bytes in buffer",
                         int(uint32_t(length) - offset));
    // A command that ended the connection leaves nothing for the rest to act on, not even when the
    // listener has already started a new connection from inside its report (a client moving on to
    // its next server): the rest was sent on the old one, its numbers are not the new server's, and
    // neither it nor its acknowledgement may enter the new channels.
    const uint32_t connection = mConnectionEnds;
    for (EnetCommand& command : parsed)
    {
        if (mChannels.empty() || mConnectionEnds != connection)
            return;
        execute(command);
        if (!(command.mCommandFlags & Command::FLAG_RELIABLE) || mChannels.empty() ||
            mConnectionEnds != connection)
            continue;
        // This happens after execute() and whether or not the command was stored. A duplicate must
        // be acknowledged again, since its arrival suggests that the earlier acknowledgement was
        // lost and the sender would go on resending.
        queueOutgoingAcknowledgement(command.createAck());
        if (trafficStatsEnabled())
        {
            mpTrafficStatsIncoming->setTimestampOfLastReliableCommand(now());
            mpTrafficStatsOutgoing->countControlCommand(int(Command::ACK_SIZE));
        }
    }
}

// Carries out one parsed command. It may end the connection, which receiveCommands() checks for
// afterwards. Reliable commands are acknowledged there and not here, so connect and ping need
// nothing more than a traffic count.
void EnetPeer::execute(EnetCommand& command)
{
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"execute", __LINE__, L"%s",
                     commandTypeName(command.mCommandType));
    const bool stats = trafficStatsEnabled();
    switch (command.mCommandType)
    {
    case CT_ACK:
        executeAck(command);
        break;
    case CT_CONNECT:
    case CT_PING:
        if (stats)
            mpTrafficStatsIncoming->countControlCommand(int(command.mCommandLength));
        break;
    case CT_VERIFYCONNECT:
        if (stats)
            mpTrafficStatsIncoming->countControlCommand(int(command.mCommandLength));
        // Only the first answer counts, because the state leaves CONNECTING here. A repeated one
        // must not send the init request again or shift the sequence numbers twice.
        if (mPeerState == PeerState::CONNECTING)
        {
            const Common::JVector<unsigned char>& init = getInitRequest();
            // The init request must be queued before the numbers are shifted. On channel 0 it gets
            // number 1; with a secret byte of 40 the counter then goes from 1 to 41, and the next
            // reliable message is 42.
            queueControlCommand(
                EnetCommand(*this, CT_SENDRELIABLE, init.getSize() ? &init[0] : nullptr, init.getSize(), 0));
            applyRandomizedSequenceNumbers();
            mPeerState = PeerState::CONNECTED;
        }
        break;
    case CT_DISCONNECT:
    {
        if (stats)
            mpTrafficStatsIncoming->countControlCommand(int(command.mCommandLength));
        int reason = StatusCode::DisconnectByServer;
        if (command.mReservedByte == DISCONNECT_BY_SERVER_LOGIC)
            reason = StatusCode::DisconnectByServerLogic;
        else if (command.mReservedByte == DISCONNECT_BY_SERVER_USER_LIMIT)
            reason = StatusCode::DisconnectByServerUserLimit;
        else
            RELAY_COMMON_LOG(
                mLogger, INFO, SOURCE, L"execute", __LINE__,
                L"Info: Server sent disconnect because of a timeout. PeerId: %d   RTT/Variance: %d/%d",
                int(mPeerID), mRoundTripTime, mRoundTripTimeVariance);
        failConnection(reason);
        break;
    }
    case CT_SENDRELIABLE:
        if (stats)
            mpTrafficStatsIncoming->countReliableOpCommand(int(command.mCommandLength));
        queueIncomingCommand(command);
        break;
    case CT_SENDUNRELIABLE:
    case CT_SENDUNRELIABLE_UNSEQUENCED:
        if (stats)
            mpTrafficStatsIncoming->countUnreliableOpCommand(int(command.mCommandLength));
        queueIncomingCommand(command);
        break;
    case CT_SENDFRAGMENT:
        executeFragment(command);
        break;
    default:
        RELAY_COMMON_LOG(mLogger, WARNINGS, SOURCE, L"execute", __LINE__, L"unhandled command type: %hhu",
                         command.mCommandType);
        break;
    }
}

// Takes the acknowledged command off the sent list and learns the round-trip time from it. What
// else happens depends on the type of that command: a server time request sets the clock offset,
// and a disconnect completes the shutdown.
void EnetPeer::executeAck(const EnetCommand& command)
{
    if (trafficStatsEnabled())
    {
        mpTrafficStatsIncoming->countControlCommand(int(command.mCommandLength));
        mpTrafficStatsIncoming->setTimestampOfLastAck(now());
    }
    mTimeOfLastAck = int(mCurrentTime);
    mCurrentTime = currentTime();
    // The acknowledgement echoes the sent time from this peer's own clock, so the difference needs
    // no common clock with the server.
    const int sample = elapsed(mCurrentTime, command.mAckReceivedSentTime);
    size_t index = 0;
    // Each channel counts for itself, so a number is unique only together with its channel.
    while (
        index < mSentReliableCommands.size() &&
        (mSentReliableCommands[index].mReliableSequenceNumber != command.mAckReceivedReliableSequenceNumber ||
         mSentReliableCommands[index].mCommandChannelID != command.mCommandChannelID))
        ++index;
    // This is normal after a resend: both copies are acknowledged, and the first acknowledgement
    // has already removed the command.
    if (index == mSentReliableCommands.size())
    {
        if (mPeerState == PeerState::CONNECTED)
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"executeAck", __LINE__,
                             L"ACK w/o command! ackReceivedReliableSequenceNumber=%d  ackReceivedChannel=%d",
                             int(command.mAckReceivedReliableSequenceNumber), int(command.mCommandChannelID));
        return;
    }
    const uint8_t type = mSentReliableCommands[index].mCommandType;
    mSentReliableCommands.erase(mSentReliableCommands.begin() + std::ptrdiff_t(index));
    if (type == CT_SERVERTIME)
    {
        // A slower than usual answer makes half the round trip a poor guess for the way back, so
        // the time is requested again. Otherwise a server time of 50000, a sample of 80 and a
        // local time of 20000 give an offset of 50000 + 40 - 20000 = 30040.
        if (sample > mRoundTripTime)
            fetchServerTimestamp();
        else
        {
            mServerTimeOffset = int(mServerSentTime) + (sample >> 1) - now();
            mServerTimeOffsetIsAvailable = true;
        }
    }
    else
    {
        updateRoundTripTimeAndVariance(sample);
        // The other half of disconnect() on a connected peer: the socket stays open until the
        // server has confirmed. The return keeps the lines below from working on a connection that
        // is stopped.
        if (mPeerState == PeerState::DISCONNECTING && type == CT_DISCONNECT)
        {
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"executeAck", __LINE__, L"DISCONNECT COMPLETE");
            stopConnection();
            reportStatus(StatusCode::Disconnect);
            return;
        }
        // The first measurement replaces the smoothed value, which at this point still rests on
        // the starting value.
        if (type == CT_CONNECT)
            mRoundTripTime = sample;
    }
    // Moves the check on to the command now at the front of the list, so checkTimeouts() does not
    // go by the time of one that is gone.
    if (!mSentReliableCommands.empty())
        mResendCheckTime =
            mSentReliableCommands.front().mCommandSentTime + mSentReliableCommands.front().mRoundTripTimeout;
}

void EnetPeer::executeFragment(const EnetCommand& command)
{
    if (trafficStatsEnabled())
        mpTrafficStatsIncoming->countFragmentOpCommand(int(command.mCommandLength));
    if (mPeerState != PeerState::CONNECTED)
        return;
    // A fragment that cannot belong to a whole message of at most the size limit would block its
    // channel for good: the connection ends instead.
    const uint64_t end = uint64_t(command.mFragmentOffset) + command.mCommandPayloadLength;
    // Later code builds on these checks: the size limit bounds the buffer in dispatchReliable(), a
    // count above zero keeps count - 1 from wrapping, and the end within the total keeps the
    // copying inside the buffer. The count cannot exceed the total, as a fragment carries at least
    // one byte. With start 11, fragment 2 must have number 13.
    const bool sane =
        command.mFragmentCount > 0 && command.mTotalLength <= EnetLimits::MAX_MESSAGE_SIZE &&
        command.mFragmentCount <= command.mTotalLength && command.mFragmentNumber < command.mFragmentCount &&
        command.mFragmentOffset < command.mTotalLength && end <= command.mTotalLength &&
        command.mReliableSequenceNumber - command.mStartSequenceNumber == command.mFragmentNumber;
    if (!sane)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"executeFragment", __LINE__,
                         L"Received fragment has bad size");
        failConnection(StatusCode::InternalReceiveException);
        return;
    }
    queueIncomingCommand(command);
}

// Shifts the numbers of each channel, the internal one included, by a byte of the encryption
// secret, and does nothing without a secret. Both directions get the same shift, so the server has
// to apply it too. The bytes repeat if there are more channels than bytes: with a secret of three
// bytes, channel 3 uses byte 0 again.
void EnetPeer::applyRandomizedSequenceNumbers()
{
    const Common::JVector<unsigned char>& secret = mPeerData->getDatagramEncryptionSecret();
    if (!secret.getSize())
        return;
    for (size_t i = 0; i < mChannels.size(); ++i)
    {
        const unsigned char offset = secret[unsigned(i % secret.getSize())];
        mChannels[i]->mIncomingReliableSequenceNumber += offset;
        mChannels[i]->mOutgoingReliableSequenceNumber += offset;
    }
}

// Stores a received message in order of its number unless it is late or already queued. The result
// does not say whether it was stored, as late unreliable commands also return true; the callers
// here ignore it.
bool EnetPeer::queueIncomingCommand(const EnetCommand& command)
{
    if (mChannels.empty())
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"queueIncomingCommand", __LINE__, L"channels are NULL");
        return false;
    }
    if (command.mCommandChannelID >= mChannels.size())
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"queueIncomingCommand", __LINE__,
                         L"received command for non-existing channel!");
        return false;
    }
    EnetChannel& channel = *mChannels[command.mCommandChannelID];
    if (command.mCommandFlags == Command::FLAG_RELIABLE)
    {
        // Numbers up to the last delivered one are repeats. With 5 delivered, 3 to 5 are dropped,
        // 6 and 9 are queued, and a second 9 is caught by the lookup below.
        if (command.mReliableSequenceNumber <= channel.mIncomingReliableSequenceNumber)
        {
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"queueIncomingCommand", __LINE__,
                             L"old pCommand. not saved. incomingReliableSequenceNumber: %d",
                             int(channel.mIncomingReliableSequenceNumber));
            return false;
        }
        if (channel.getReliableCommandFromQueue(command.mReliableSequenceNumber))
        {
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"queueIncomingCommand", __LINE__,
                             L"Info: pCommand was received before. not saved.");
            return false;
        }
        // Called before the insert, so the size does not include this command, unlike in the
        // outgoing queues.
        warnAtSize(
            channel.mIncomingReliableCommands.size(), PeerData::INCOMING_RELIABLE,
            L"WARNING! There are %d incoming messages waiting in the local incoming reliable message queue "
            L"of channel %d!",
            StatusCode::QueueIncomingReliableWarning, command.mCommandChannelID);
        channel.insertIncomingReliable(command);
        return true;
    }
    if (command.mCommandFlags == Command::FLAG_UNRELIABLE)
    {
        // A reliable message newer than the one this command follows has been delivered, so it
        // comes too late. A higher number is accepted and waits in the queue until its reliable
        // message has been delivered.
        if (command.mReliableSequenceNumber < channel.mIncomingReliableSequenceNumber)
        {
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"queueIncomingCommand", __LINE__,
                             L"Info: incoming reliable-seq# < dispatched-rel-seq#. not saved.");
            return true;
        }
        if (command.mUnreliableSequenceNumber <= channel.mIncomingUnreliableSequenceNumber)
        {
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"queueIncomingCommand", __LINE__,
                             L"incoming unreliable-seq# < dispatched-unrel-seq#. not saved.");
            return true;
        }
        if (channel.getUnreliableCommandFromQueue(command.mUnreliableSequenceNumber))
        {
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"queueIncomingCommand", __LINE__,
                             L"unreliable pCommand was received before. not saved.");
            return false;
        }
        warnAtSize(
            channel.mIncomingUnreliableCommands.size(), PeerData::INCOMING_UNRELIABLE,
            L"There are %d incoming messages waiting in the local incoming unreliable message queue of "
            L"channel %d!",
            StatusCode::QueueIncomingUnreliableWarning, command.mCommandChannelID);
        channel.insertIncomingUnreliable(command);
        return true;
    }
    return false;
}

// Delivers at most one message per call, so the caller repeats it to empty the queues. Channels
// are tried from index 0 up, and a channel gets its turn only if those before it have nothing
// ready.
bool EnetPeer::dispatchIncomingCommands()
{
    if (trafficStatsEnabled())
        mpTrafficStatsGameLevel->dispatchIncomingCommandsCalled(now());
    for (size_t i = 0; i < mChannels.size(); ++i)
    {
        // The flag is separate from the result because a message can be delivered and still return
        // false. Once it is set the loop must end, since the listener may have removed the
        // channels.
        bool dispatched = false;
        // Unreliable goes first: these commands belong to the last delivered reliable number, and
        // delivering the next reliable one would make them outdated.
        bool result = dispatchUnreliable(*mChannels[i], dispatched);
        if (dispatched)
            return result;
        result = dispatchReliable(*mChannels[i], dispatched);
        if (dispatched)
            return result;
    }
    return false;
}

bool EnetPeer::dispatchUnreliable(EnetChannel& channel, bool& dispatched)
{
    std::vector<EnetCommand>& queue = channel.mIncomingUnreliableCommands;
    const int limit = mPeerData->getLimitOfUnreliableCommands();
    // Drops the lowest numbers, which are the oldest: with a limit of 20 and 25 queued, the first
    // five go.
    if (limit > 0 && queue.size() > size_t(limit))
        queue.erase(queue.begin(), queue.begin() + std::ptrdiff_t(queue.size() - size_t(limit)));
    for (size_t i = 0; i < queue.size();)
    {
        const EnetCommand& command = queue[i];
        if (command.mUnreliableSequenceNumber < channel.mIncomingUnreliableSequenceNumber ||
            command.mReliableSequenceNumber < channel.mIncomingReliableSequenceNumber)
        {
            // Erasing moves the next command to index i, so i must not advance here.
            queue.erase(queue.begin() + std::ptrdiff_t(i));
            continue;
        }
        // The number is higher than the last delivered one here, so the command stays for a later
        // call while the search goes on behind it.
        if (command.mReliableSequenceNumber != channel.mIncomingReliableSequenceNumber)
        {
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"dispatchIncomingCommands", __LINE__,
                             L"command to dispatch not yet needed");
            ++i;
            continue;
        }
        // Recorded before the delivery, as the channel may be gone afterwards and the reference
        // into the queue becomes invalid.
        channel.mIncomingUnreliableSequenceNumber = command.mUnreliableSequenceNumber;
        dispatched = true;
        return dispatchTaken(queue, i);
    }
    return false;
}

// The queue must not be touched after the delivery. A command without a payload counts as
// delivered, with nothing to hand to the listener.
bool EnetPeer::dispatchTaken(std::vector<EnetCommand>& queue, size_t index)
{
    // Taken out first: the listener may end the connection, and the channel with it.
    const EnetCommand taken = std::move(queue[index]);
    queue.erase(queue.begin() + std::ptrdiff_t(index));
    mByteCountCurrentDispatch = int(taken.mCommandLength);
    if (!taken.mpCommandPayload)
        return true;
    return deserializeOperation(taken.mpCommandPayload, int(taken.mCommandPayloadLength));
}

// Delivers the next reliable message if it is complete. Order is strict: with 5 delivered and only
// 7 queued, nothing happens until 6 arrives.
bool EnetPeer::dispatchReliable(EnetChannel& channel, bool& dispatched)
{
    std::vector<EnetCommand>& queue = channel.mIncomingReliableCommands;
    // Commands can become old while they wait, for example when applyRandomizedSequenceNumbers()
    // raises the counter past them.
    while (!queue.empty() && queue.front().mReliableSequenceNumber <= channel.mIncomingReliableSequenceNumber)
    {
        RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"dispatchIncomingCommands", __LINE__,
                         L"skipped dispatching of old command");
        queue.erase(queue.begin());
    }
    if (queue.empty())
        return false;
    const EnetCommand& front = queue.front();
    if (front.mReliableSequenceNumber != channel.mIncomingReliableSequenceNumber + 1)
    {
        RELAY_COMMON_LOG(
            mLogger, ALL, SOURCE, L"dispatchIncomingCommands", __LINE__,
            L"do not dispatch if that command is not the very next one available (this is reliable)");
        return false;
    }
    if (front.mCommandType != CT_SENDFRAGMENT)
    {
        // Set before the delivery, for the same reason as the unreliable number.
        channel.mIncomingReliableSequenceNumber = front.mReliableSequenceNumber;
        dispatched = true;
        return dispatchTaken(queue, 0);
    }
    // The next message came in fragments: it waits until all of them are queued, which the sorted
    // queue shows as the numbers start .. start + count - 1 at its head.
    const uint32_t count = front.mFragmentCount;
    // The next number due must be the start of its message. A later fragment at this place means
    // that its beginning can no longer come, so the message could never be completed.
    if (front.mStartSequenceNumber != front.mReliableSequenceNumber)
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"dispatchIncomingCommands", __LINE__,
                         L"Received fragment has bad size");
        failConnection(StatusCode::InternalReceiveException);
        dispatched = true;
        return false;
    }
    // One look suffices because the numbers are sorted and unique. With start 11 and count 3,
    // index 2 must hold 13; if 12 were missing, it would hold a higher number or not exist.
    if (queue.size() < count ||
        queue[count - 1].mReliableSequenceNumber != front.mStartSequenceNumber + count - 1)
        return false;
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"dispatchIncomingCommands", __LINE__,
                     L"\n\n all fragments received, starting to assemble...");
    std::vector<unsigned char> whole(front.mTotalLength);
    for (uint32_t i = 0; i < count; ++i)
    {
        const EnetCommand& part = queue[i];
        RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"dispatchIncomingCommands", __LINE__,
                         L"fragmentSequenceNr: %d", int(part.mReliableSequenceNumber));
        // executeFragment() checked each fragment only against its own fields. Only if all agree
        // with the first on the total length does its check of offset and length also hold for
        // this buffer.
        if (part.mCommandType != CT_SENDFRAGMENT || part.mStartSequenceNumber != front.mStartSequenceNumber ||
            part.mFragmentCount != count || part.mTotalLength != front.mTotalLength)
        {
            RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"dispatchIncomingCommands", __LINE__,
                             L"Received fragment has bad size");
            failConnection(StatusCode::InternalReceiveException);
            // Set although nothing was delivered, so that dispatchIncomingCommands() returns and
            // does not go on over channels that may be gone.
            dispatched = true;
            return false;
        }
        if (part.mCommandPayloadLength)
            std::memcpy(whole.data() + part.mFragmentOffset, part.mpCommandPayload,
                        part.mCommandPayloadLength);
    }
    // These two lines read front and must come before the erase, which invalidates it. The last
    // fragment's number becomes the delivered one: 11 + 3 - 1 = 13, so 14 is due next.
    channel.mIncomingReliableSequenceNumber = front.mStartSequenceNumber + count - 1;
    mByteCountCurrentDispatch = int(front.mTotalLength + Command::HEADER_SIZE * count);
    queue.erase(queue.begin(), queue.begin() + std::ptrdiff_t(count));
    RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"dispatchIncomingCommands", __LINE__,
                     L"assembled fragmented payload. Dispatching Now.");
    dispatched = true;
    // The assembled message lives in a local buffer, so it survives a listener that ends the
    // connection.
    return deserializeOperation(whole.data(), int(whole.size()));
}

void EnetPeer::fetchServerTimestamp()
{
    if (mPeerState == PeerState::DISCONNECTED || mPeerState == PeerState::DISCONNECTING ||
        mPeerState == PeerState::ZOMBIE)
    {
        RELAY_COMMON_LOG(
            mLogger, WARNINGS, SOURCE, L"fetchServerTimestamp", __LINE__,
            L"called in a disconnected state. Beam can't fetch the servertime while disconnected and "
            L"will ignore this call. Please repeat it, when you are connected.");
        reportStatus(StatusCode::SendError);
        return;
    }
    // Sent as a reliable command without a payload. The answer is its acknowledgement, from which
    // executeAck() works out the clock offset.
    send(CT_SERVERTIME, nullptr, 0, INTERNAL_CHANNEL);
}

// Connected peers send a reliable disconnect and stay in DISCONNECTING until executeAck() sees it
// confirmed. In the other states, ZOMBIE included, the command is sent once without waiting, and
// the connection is stopped and reported at once. Calls while already disconnecting or
// disconnected do nothing.
void EnetPeer::disconnect()
{
    if (mPeerState == PeerState::DISCONNECTED || mPeerState == PeerState::DISCONNECTING)
        return;
    // Must come before the disconnect command is queued, or it would be cleared as well. Emptying
    // the sent list also keeps checkTimeouts() from ending the connection inside the send below.
    clearAllQueues();
    EnetCommand command(*this, CT_DISCONNECT, nullptr, 0);
    if (trafficStatsEnabled())
        mpTrafficStatsOutgoing->countControlCommand(int(command.mCommandLength));
    // Read before sending and kept, so that the choice of queue and the way the shutdown ends
    // follow the same state.
    const bool connected = mPeerState == PeerState::CONNECTED;
    if (connected)
        queueOutgoingReliableCommand(std::move(command));
    else
        queueOutgoingUnreliableCommand(std::move(command));
    sendOutgoingCommands();
    if (connected)
    {
        mPeerState = PeerState::DISCONNECTING;
        return;
    }
    stopConnection();
    reportStatus(StatusCode::Disconnect);
}

} // namespace Relay::Beam::Internal
