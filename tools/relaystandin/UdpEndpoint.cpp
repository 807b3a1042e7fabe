#include "UdpEndpoint.h"

#include "PingAnswers.h"

#include "relay/peer/EnetCommand.h"
#include "relay/peer/EnetLayout.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <map>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace RelayStandin
{

using namespace Relay::Beam::Internal;
using namespace Relay::Beam::Internal::EnetLayout;

namespace
{
constexpr int64_t FIRST_RESEND_MS = 30;
constexpr int64_t LONGEST_RESEND_MS = 1000;

// What a parsed command reads of its peer: the stand-in is always the connected side.
class ServerSide : public EnetCommandPeer
{
public:
    ServerSide() : mData(nullptr, 1, false) {}
    int getEnetPeerState() const override { return 3; }
    const PeerData& getEnetPeerData() const override { return mData; }
    uint16_t getEnetPeerID() const override { return 0; }
    void setEnetPeerID(uint16_t) override {}

private:
    PeerData mData;
};

ServerSide& serverSide()
{
    static ServerSide side;
    return side;
}

uint32_t serverTime()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::string keyOf(const sockaddr_storage& address, socklen_t length)
{
    return std::string(reinterpret_cast<const char*>(&address), length);
}

// One command in wire form: the 12-byte header, the type's own fields, the payload.
std::vector<uint8_t> command(uint8_t type, uint8_t channel, uint8_t flags, uint32_t reliableSequence,
                             const std::vector<uint32_t>& fields, const uint8_t* payload, size_t length)
{
    std::vector<uint8_t> out(Command::HEADER_SIZE + 4 * fields.size() + length);
    out[Command::TYPE] = type;
    out[Command::CHANNEL] = channel;
    out[Command::FLAGS] = flags;
    out[Command::RESERVED] = Command::RESERVED_DEFAULT;
    writeUInt32(&out[Command::LENGTH], uint32_t(out.size()));
    writeUInt32(&out[Command::RELIABLE_SEQUENCE], reliableSequence);
    for (size_t i = 0; i < fields.size(); ++i)
        writeUInt32(&out[Command::HEADER_SIZE + 4 * i], fields[i]);
    if (length)
        std::memcpy(&out[Command::HEADER_SIZE + 4 * fields.size()], payload, length);
    return out;
}
} // namespace

struct UdpEndpoint::Session
{
    struct Channel
    {
        uint32_t delivered = 0;
        std::map<uint32_t, EnetCommand> pending;
        uint32_t lastUnreliable = 0;
        std::vector<EnetCommand> heldUnreliable;
        uint32_t outReliable = 0;
        uint32_t outUnreliable = 0;
        // The reliable numbers heard on the channel: all up to `heardThrough`, and those above it;
        // and how often those heard more than once were heard again.
        uint32_t heardThrough = 0;
        std::set<uint32_t> heardAbove;
        std::map<uint32_t, int> heardAgain;

        // How often the number has been heard, this time included: more than once when the sender
        // tries it again.
        int hear(uint32_t sequence)
        {
            if (sequence <= heardThrough || !heardAbove.insert(sequence).second)
                return 1 + ++heardAgain[sequence];
            while (!heardAbove.empty() && *heardAbove.begin() == heardThrough + 1)
            {
                heardAbove.erase(heardAbove.begin());
                ++heardThrough;
            }
            return 1;
        }
    };
    struct Ack
    {
        std::vector<uint8_t> bytes;
        // How often the command it acknowledges has been heard (see Packet::tries).
        int tries = 1;
    };
    struct Queued
    {
        std::vector<uint8_t> bytes;
        bool reliable = false;
        uint8_t channel = 0;
        uint32_t sequence = 0;
    };
    struct Sent
    {
        Queued command;
        int64_t firstSent = 0;
        int64_t lastSent = 0;
        int64_t timeout = FIRST_RESEND_MS;
        int tries = 1;
    };

    sockaddr_storage address{};
    socklen_t addressLength = 0;
    uint16_t peerID = 0;
    uint32_t challenge = 0;
    bool crc = false;
    std::map<uint8_t, Channel> channels;
    std::deque<Ack> acks;
    std::deque<Queued> outgoing;
    std::deque<Sent> sent;
    MessageSession messages;
    int64_t lastHeard = 0;

    void queueReliable(uint8_t type, uint8_t channelNumber, const std::vector<uint32_t>& fields,
                       const uint8_t* payload, size_t length)
    {
        const uint32_t sequence = ++channels[channelNumber].outReliable;
        outgoing.push_back(
            {command(type, channelNumber, Command::FLAG_RELIABLE, sequence, fields, payload, length), true,
             channelNumber, sequence});
    }

    void queueMessage(uint8_t channelNumber, const Reply& reply)
    {
        const size_t crcBytes = crc ? 4 : 0;
        const size_t length = reply.message.size();
        const size_t unfragmented = MTU - Datagram::HEADER_SIZE - crcBytes -
                                    (reply.reliable ? Command::HEADER_SIZE : Command::UNRELIABLE_HEADER_SIZE);
        if (length <= unfragmented)
        {
            if (reply.reliable)
            {
                queueReliable(CT_SENDRELIABLE, channelNumber, {}, reply.message.data(), length);
                return;
            }
            Channel& channel = channels[channelNumber];
            outgoing.push_back(
                {command(CT_SENDUNRELIABLE, channelNumber, Command::FLAG_UNRELIABLE, channel.outReliable,
                         {++channel.outUnreliable}, reply.message.data(), length),
                 false, channelNumber, 0});
            return;
        }
        const size_t piece = MTU - Datagram::HEADER_SIZE - Command::FRAGMENT_HEADER_SIZE - crcBytes;
        const uint32_t count = uint32_t((length + piece - 1) / piece);
        const uint32_t start = channels[channelNumber].outReliable + 1;
        for (uint32_t i = 0; i < count; ++i)
        {
            const size_t offset = size_t(i) * piece;
            const size_t bytes = std::min(piece, length - offset);
            queueReliable(CT_SENDFRAGMENT, channelNumber,
                          {start, count, i, uint32_t(length), uint32_t(offset)},
                          reply.message.data() + offset, bytes);
        }
    }

    void deliver(uint8_t channelNumber, const uint8_t* bytes, size_t length, bool reliable)
    {
        std::vector<Reply> replies;
        messages.handle(bytes, length, reliable, replies, channelNumber);
        for (const Reply& reply : replies)
            queueMessage(channelNumber, reply);
    }

    // Hands on, in order, every reliable message of the channel that is complete.
    void deliverReady(uint8_t channelNumber)
    {
        Channel& channel = channels[channelNumber];
        for (;;)
        {
            auto it = channel.pending.find(channel.delivered + 1);
            if (it == channel.pending.end())
                break;
            const EnetCommand& first = it->second;
            if (first.mCommandType != CT_SENDFRAGMENT)
            {
                const std::vector<uint8_t> bytes(first.mpCommandPayload,
                                                 first.mpCommandPayload + first.mCommandPayloadLength);
                channel.pending.erase(it);
                ++channel.delivered;
                deliver(channelNumber, bytes.data(), bytes.size(), true);
                continue;
            }
            if (first.mStartSequenceNumber != first.mReliableSequenceNumber || first.mFragmentCount == 0 ||
                first.mTotalLength > (1u << 20))
            {
                channel.pending.erase(it);
                ++channel.delivered;
                continue;
            }
            std::vector<uint8_t> whole(first.mTotalLength);
            bool complete = true;
            for (uint32_t i = 0; i < first.mFragmentCount && complete; ++i)
            {
                auto part = channel.pending.find(first.mStartSequenceNumber + i);
                complete = part != channel.pending.end();
                if (complete &&
                    part->second.mFragmentOffset + uint64_t(part->second.mCommandPayloadLength) <=
                        whole.size() &&
                    part->second.mCommandPayloadLength)
                    std::memcpy(&whole[part->second.mFragmentOffset], part->second.mpCommandPayload,
                                part->second.mCommandPayloadLength);
            }
            if (!complete)
                break;
            const uint32_t last = first.mStartSequenceNumber + first.mFragmentCount - 1;
            channel.pending.erase(channel.pending.begin(), channel.pending.upper_bound(last));
            channel.delivered = last;
            deliver(channelNumber, whole.data(), whole.size(), true);
        }
        // Unreliable messages waited for the reliable one sent before them.
        std::vector<EnetCommand> held;
        held.swap(channel.heldUnreliable);
        for (EnetCommand& command : held)
            receiveUnreliable(channelNumber, command);
    }

    void receiveUnreliable(uint8_t channelNumber, const EnetCommand& command)
    {
        Channel& channel = channels[channelNumber];
        if (command.mUnreliableSequenceNumber <= channel.lastUnreliable ||
            command.mReliableSequenceNumber < channel.delivered)
            return;
        if (command.mReliableSequenceNumber > channel.delivered)
        {
            channel.heldUnreliable.push_back(command);
            return;
        }
        channel.lastUnreliable = command.mUnreliableSequenceNumber;
        deliver(channelNumber, command.mpCommandPayload, command.mCommandPayloadLength, false);
    }
};

UdpEndpoint::UdpEndpoint() = default;

UdpEndpoint::~UdpEndpoint()
{
    if (mSocket >= 0)
        ::close(mSocket);
}

bool UdpEndpoint::start(const Options& options, std::string& error)
{
    mSessionTimeoutMs = options.sessionTimeoutMs;
    sockaddr_storage address{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (::inet_pton(AF_INET, options.bindAddress.c_str(), &v4->sin_addr) == 1)
    {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(options.udpPort);
        length = sizeof(sockaddr_in);
    }
    else if (::inet_pton(AF_INET6, options.bindAddress.c_str(), &v6->sin6_addr) == 1)
    {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(options.udpPort);
        length = sizeof(sockaddr_in6);
    }
    else
    {
        error = "not a numeric address: " + options.bindAddress;
        return false;
    }
    mSocket = ::socket(address.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (mSocket < 0 || ::bind(mSocket, reinterpret_cast<sockaddr*>(&address), length) != 0)
    {
        error = std::string("cannot bind: ") + std::strerror(errno);
        return false;
    }
    const int buffer = 4 << 20;
    ::setsockopt(mSocket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    ::setsockopt(mSocket, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    sockaddr_storage bound{};
    socklen_t boundLength = sizeof bound;
    ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&bound), &boundLength);
    mPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                              : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    mOutFaults = options.out;
    mIn = std::make_unique<FaultyLink>(options.in, options.seed);
    mOut = std::make_unique<FaultyLink>(options.out, options.seed * 2654435761u + 1);
    return true;
}

void UdpEndpoint::onReadable(int, int64_t nowMs)
{
    for (;;)
    {
        Packet datagram;
        datagram.bytes.resize(MTU);
        datagram.peerLength = sizeof datagram.peer;
        const ssize_t received =
            ::recvfrom(mSocket, datagram.bytes.data(), datagram.bytes.size(), 0,
                       reinterpret_cast<sockaddr*>(&datagram.peer), &datagram.peerLength);
        if (received < 0)
            return;
        if (mSilent)
            continue;
        datagram.bytes.resize(size_t(received));
        mIn->push(std::move(datagram), nowMs);
    }
}

void UdpEndpoint::tick(int64_t nowMs)
{
    for (Packet& datagram : mIn->takeDue(nowMs))
        if (!mSilent)
            receive(datagram, nowMs);
    for (auto it = mSessions.begin(); it != mSessions.end();)
    {
        Session& session = *it->second;
        const bool stale =
            nowMs - session.lastHeard > mSessionTimeoutMs ||
            (!session.sent.empty() && nowMs - session.sent.front().firstSent > mSessionTimeoutMs);
        if (stale)
        {
            it = mSessions.erase(it);
            continue;
        }
        if (!mSilent)
        {
            for (const Reply& pushed : session.messages.takePushed())
                session.queueMessage(pushed.channel, pushed);
            flush(session, nowMs);
        }
        ++it;
    }
    for (Packet& datagram : mOut->takeDue(nowMs))
        if (!mSilent)
            ::sendto(mSocket, datagram.bytes.data(), datagram.bytes.size(), MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(&datagram.peer), datagram.peerLength);
}

void UdpEndpoint::receive(const Packet& datagram, int64_t nowMs)
{
    std::vector<uint8_t> bytes = datagram.bytes;
    if (answerRegionPing(mSocket, datagram))
        return;
    if (bytes.size() < Datagram::HEADER_SIZE || bytes[Datagram::FLAGS] == Datagram::FLAG_ENCRYPTED)
        return;
    const bool crc = bytes[Datagram::FLAGS] == Datagram::FLAG_CRC;
    size_t offset = Datagram::HEADER_SIZE;
    if (crc)
    {
        if (bytes.size() < Datagram::HEADER_SIZE_WITH_CRC)
            return;
        const uint32_t stated = readUInt32(&bytes[Datagram::CRC]);
        writeUInt32(&bytes[Datagram::CRC], 0);
        if (calculateCRC(bytes.data(), int(bytes.size())) != stated)
            return;
        offset = Datagram::HEADER_SIZE_WITH_CRC;
    }
    const int commandCount = bytes[Datagram::COMMAND_COUNT];
    const uint32_t sentTime = readUInt32(&bytes[Datagram::SENT_TIME]);
    const uint32_t challenge = readUInt32(&bytes[Datagram::CHALLENGE]);
    const std::string key = keyOf(datagram.peer, datagram.peerLength);

    std::vector<EnetCommand> commands;
    for (int i = 0; i < commandCount && offset < bytes.size(); ++i)
    {
        uint32_t consumed = 0;
        EnetCommand parsed(serverSide(), &bytes[offset], uint32_t(bytes.size() - offset), sentTime, consumed);
        if (!consumed)
            break;
        offset += consumed;
        commands.push_back(std::move(parsed));
    }

    auto found = mSessions.find(key);
    for (const EnetCommand& c : commands)
        if (c.mCommandType == CT_CONNECT &&
            (found == mSessions.end() || found->second->challenge != challenge))
        {
            auto fresh = std::make_unique<Session>();
            fresh->messages.setTransport(protocol());
            fresh->address = datagram.peer;
            fresh->addressLength = datagram.peerLength;
            fresh->peerID = mNextPeerID++;
            fresh->challenge = challenge;
            uint8_t verify[CONNECT_PAYLOAD_SIZE] = {};
            writeUInt16(verify, fresh->peerID);
            fresh->queueReliable(CT_VERIFYCONNECT, INTERNAL_CHANNEL, {}, verify, sizeof verify);
            found = mSessions.insert_or_assign(key, std::move(fresh)).first;
        }
    // A datagram of another connection (or none) is dropped whole, but a disconnect is still
    // acknowledged: its first acknowledgement may have been lost after the session ended, and the
    // client would otherwise resend it until it times out.
    if (found == mSessions.end() || found->second->challenge != challenge)
    {
        Session ended;
        ended.address = datagram.peer;
        ended.addressLength = datagram.peerLength;
        ended.peerID = readUInt16(&bytes[Datagram::PEER_ID]);
        ended.challenge = challenge;
        ended.crc = crc;
        // A disconnect that comes after its session is a try again (or of a session forgotten), and
        // nothing counts its tries: its acknowledgement is spared, however few tries a link loses.
        for (const EnetCommand& c : commands)
            if (c.mCommandType == CT_DISCONNECT && (c.mCommandFlags & Command::FLAG_RELIABLE))
                ended.acks.push_back({command(CT_ACK, c.mCommandChannelID, Command::FLAG_UNRELIABLE, 0,
                                              {c.mReliableSequenceNumber, c.mCommandSentTime}, nullptr, 0),
                                      std::numeric_limits<int>::max()});
        if (!ended.acks.empty())
            flush(ended, nowMs);
        return;
    }
    Session& session = *found->second;
    session.lastHeard = nowMs;
    session.crc = crc;

    bool disconnected = false;
    for (EnetCommand& c : commands)
    {
        if (c.mCommandFlags & Command::FLAG_RELIABLE)
            session.acks.push_back({command(CT_ACK, c.mCommandChannelID, Command::FLAG_UNRELIABLE, 0,
                                            {c.mReliableSequenceNumber, c.mCommandSentTime}, nullptr, 0),
                                    session.channels[c.mCommandChannelID].hear(c.mReliableSequenceNumber)});
        switch (c.mCommandType)
        {
        case CT_ACK:
            for (auto it = session.sent.begin(); it != session.sent.end(); ++it)
                if (it->command.channel == c.mCommandChannelID &&
                    it->command.sequence == c.mAckReceivedReliableSequenceNumber)
                {
                    session.sent.erase(it);
                    break;
                }
            break;
        case CT_DISCONNECT:
            disconnected = true;
            break;
        case CT_SENDRELIABLE:
        case CT_SENDFRAGMENT:
        {
            if (c.mCommandChannelID == INTERNAL_CHANNEL)
                break;
            Session::Channel& channel = session.channels[c.mCommandChannelID];
            if (c.mReliableSequenceNumber > channel.delivered)
                channel.pending.emplace(c.mReliableSequenceNumber, c);
            session.deliverReady(c.mCommandChannelID);
            break;
        }
        case CT_SENDUNRELIABLE:
            if (c.mCommandChannelID != INTERNAL_CHANNEL)
                session.receiveUnreliable(c.mCommandChannelID, c);
            break;
        default:
            // Connect, ping and server time need nothing but their acknowledgement.
            break;
        }
    }
    if (disconnected)
    {
        flush(session, nowMs);
        mSessions.erase(found);
    }
}

void UdpEndpoint::flush(Session& session, int64_t nowMs)
{
    const size_t header = session.crc ? Datagram::HEADER_SIZE_WITH_CRC : Datagram::HEADER_SIZE;
    std::vector<uint8_t> datagram(header);
    int count = 0;
    int tries = 1;
    auto add = [&](const std::vector<uint8_t>& bytes, int triesOfThis)
    {
        if (datagram.size() + bytes.size() > MTU || count == 255)
        {
            datagram[Datagram::COMMAND_COUNT] = uint8_t(count);
            transmit(session, std::move(datagram), tries, nowMs);
            datagram.assign(header, 0);
            count = 0;
            tries = 1;
        }
        datagram.insert(datagram.end(), bytes.begin(), bytes.end());
        ++count;
        tries = std::max(tries, triesOfThis);
    };
    while (!session.acks.empty())
    {
        add(session.acks.front().bytes, session.acks.front().tries);
        session.acks.pop_front();
    }
    for (Session::Sent& sent : session.sent)
        if (nowMs - sent.lastSent >= sent.timeout)
        {
            sent.lastSent = nowMs;
            sent.timeout = std::min(sent.timeout * 2, LONGEST_RESEND_MS);
            add(sent.command.bytes, ++sent.tries);
        }
    while (!session.outgoing.empty())
    {
        Session::Queued queued = std::move(session.outgoing.front());
        session.outgoing.pop_front();
        add(queued.bytes, 1);
        if (queued.reliable)
            session.sent.push_back({std::move(queued), nowMs, nowMs, FIRST_RESEND_MS, 1});
    }
    if (count)
    {
        datagram[Datagram::COMMAND_COUNT] = uint8_t(count);
        transmit(session, std::move(datagram), tries, nowMs);
    }
}

void UdpEndpoint::transmit(Session& session, std::vector<uint8_t> datagram, int tries, int64_t nowMs)
{
    ++mDatagramsSent;
    writeUInt16(&datagram[Datagram::PEER_ID], session.peerID);
    datagram[Datagram::FLAGS] = session.crc ? Datagram::FLAG_CRC : Datagram::FLAG_PLAIN;
    writeUInt32(&datagram[Datagram::SENT_TIME], serverTime());
    const bool foreign = mOutFaults.foreignChallengeAt == mDatagramsSent;
    writeUInt32(&datagram[Datagram::CHALLENGE], session.challenge + (foreign ? 0x5A5A : 0));
    if (session.crc)
    {
        const uint32_t crc = calculateCRC(datagram.data(), int(datagram.size()));
        writeUInt32(&datagram[Datagram::CRC], mOutFaults.alterCrcAt == mDatagramsSent ? ~crc : crc);
    }
    Packet out;
    out.bytes = std::move(datagram);
    out.peer = session.address;
    out.peerLength = session.addressLength;
    out.tries = tries;
    mOut->push(std::move(out), nowMs);
}

} // namespace RelayStandin
