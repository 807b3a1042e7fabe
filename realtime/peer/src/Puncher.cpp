#include "relay/peer/Puncher.h"

#include "relay/peer/EnetCommand.h"
#include "relay/peer/Stun.h"

#include "relay/common/JTime.h"
#include "relay/common/ProcessLifetime.h"
#include "relay/common/Thread.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace Relay::Beam
{

using namespace Internal::Punchthrough;
using Common::JString;
using Common::JVector;
namespace Level = Common::DebugLevel;

namespace
{
const wchar_t PUNCHER[] = L"Beam-cpp/src/Punchthrough/Puncher";
const wchar_t SOCKET[] = L"Beam-cpp/src/Internal/Punchthrough/SocketImplementation/SocketImplementation";

enum : uint16_t
{
    OFFER = 0x000A,
    ANSWER = 0x010A,
    PING = 0x000C,
    PONG = 0x010C,
    ATTR_INTERNAL_ADDRESS = 0x802C,
    ATTR_PLAYER = 0x002A
};

// Elapsed milliseconds on the 32-bit wall clock, which wraps.
int since(int now, int then)
{
    return int(uint32_t(now) - uint32_t(then));
}

bool sameEndpoint(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

void randomId(uint8_t* id)
{
    std::random_device device;
    for (int i = 0; i < 12; ++i)
        id[i] = uint8_t(device());
}

// The host list and the server in use, shared by every puncher of the process.
struct Servers
{
    Servers()
    {
        for (int i = 1; i <= StunServers::COUNT_ADDRESSES - 1; ++i)
            hosts.emplace_back("stun" + std::to_string(i) + ".vevo.invalid", 19302);
        hosts.emplace_back("stun.vevo.invalid", 3478);
    }

    std::mutex mutex;
    std::vector<std::pair<std::string, uint16_t>> hosts;
    sockaddr_in address{};
    bool addressSet = false;
    std::string defaultAddress = "127.0.0.1:19302";
    size_t next = 0;
    // A new host list makes a resolution still running on the old one leave no trace.
    unsigned generation = 0;
    std::atomic<int> state{StunServers::NOT_STARTED};
};

// A resolution still running when the program ends writes its result here.
Servers& servers()
{
    static Common::Helpers::ProcessLifetime<Servers> shared;
    return shared.get();
}

bool parseEndpoint(const std::string& text, sockaddr_in& address)
{
    const size_t colon = text.rfind(':');
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    if (colon == std::string::npos ||
        inet_pton(AF_INET, text.substr(0, colon).c_str(), &address.sin_addr) != 1)
        return false;
    address.sin_port = htons(uint16_t(std::atoi(text.c_str() + colon + 1)));
    return true;
}

void resolve(void*)
{
    Servers& shared = servers();
    std::vector<std::pair<std::string, uint16_t>> hosts;
    size_t start;
    unsigned generation;
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        hosts = shared.hosts;
        start = shared.next;
        generation = shared.generation;
    }
    for (size_t tried = 0; tried < hosts.size(); ++tried)
    {
        const size_t index = (start + tried) % hosts.size();
        sockaddr_in found{};
        const bool ok = StunServers::getAddrInfo(hosts[index].first, hosts[index].second, found);
        std::lock_guard<std::mutex> lock(shared.mutex);
        if (generation != shared.generation)
            return;
        shared.next = (index + 1) % hosts.size();
        if (ok)
        {
            shared.address = found;
            shared.addressSet = true;
            shared.state.store(StunServers::RESOLVED, std::memory_order_release);
            return;
        }
    }
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (generation == shared.generation)
        shared.state.store(StunServers::FAILED, std::memory_order_release);
}
} // namespace

// PunchConn

const std::optional<sockaddr_in>& PunchConn::remoteAddress() const
{
    if (mFinalAddress)
        return mFinalAddress;
    return mUseExternalAddress ? mExternalAddress : mInternalAddress;
}

bool PunchConn::readyForTry(int now) const
{
    const int timeout = mUseExternalAddress ? M_EXTERN_ADDR_CONN_TIMEOUT_MS : M_INTERN_ADDR_CONN_TIMEOUT_MS;
    return mState != PunchConnState::FAILED && since(now, mLastTryTime) > timeout;
}

void PunchConn::countTry(int now)
{
    mLastTryTime = now;
    if (mTriesMade >= mInternalAddressTries)
        mUseExternalAddress = true;
    ++mTriesMade;
}

// StunServers

void StunServers::configure(const std::vector<std::string>& hosts, const std::string& defaultAddress)
{
    Servers& shared = servers();
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.hosts.clear();
    for (const std::string& host : hosts)
    {
        const size_t colon = host.rfind(':');
        if (colon == std::string::npos)
            shared.hosts.emplace_back(host,
                                      uint16_t(shared.hosts.size() == COUNT_ADDRESSES - 1 ? 3478 : 19302));
        else
            shared.hosts.emplace_back(host.substr(0, colon), uint16_t(std::atoi(host.c_str() + colon + 1)));
    }
    shared.defaultAddress = defaultAddress;
    shared.addressSet = false;
    shared.next = 0;
    ++shared.generation;
    shared.state.store(NOT_STARTED, std::memory_order_release);
}

sockaddr_in StunServers::getAddress()
{
    Servers& shared = servers();
    std::lock_guard<std::mutex> lock(shared.mutex);
    if (!shared.addressSet)
    {
        parseEndpoint(shared.defaultAddress, shared.address);
        shared.addressSet = true;
    }
    return shared.address;
}

int StunServers::getState()
{
    return servers().state.load(std::memory_order_acquire);
}

void StunServers::resolveDNS()
{
    Servers& shared = servers();
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        if (shared.hosts.empty())
        {
            shared.state.store(FAILED, std::memory_order_release);
            return;
        }
    }
    shared.state.store(RESOLVING, std::memory_order_release);
    if (!Common::Helpers::Thread::create(resolve, nullptr))
        shared.state.store(FAILED, std::memory_order_release);
}

bool StunServers::getAddrInfo(const std::string& host, uint16_t port, sockaddr_in& address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return false;
    address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    address.sin_port = htons(port);
    freeaddrinfo(found);
    return true;
}

// SocketImplementation

SocketImplementation::SocketImplementation(const Common::Logger& logger)
    : mLogger(logger), mBuffer(EnetCommand::getMTUSize())
{
}

SocketImplementation::~SocketImplementation()
{
    if (mDescriptor != -1)
        ::close(mDescriptor);
}

bool SocketImplementation::create()
{
    const auto open = [&]
    {
        const int descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (descriptor == -1)
            RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOCKET, L"create", __LINE__, L"failed with error: %ld\n",
                             long(errno));
        else
            ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
        return descriptor;
    };
    const auto fail = [&](int descriptor, const wchar_t* text)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOCKET, L"create", __LINE__, text, errno);
        ::close(descriptor);
        return false;
    };
    int probe = open();
    if (probe == -1)
        return false;
    RELAY_COMMON_LOG(mLogger, Level::INFO, SOCKET, L"create", __LINE__, L"Created");
    // Connecting sends nothing: it makes the system choose the interface that leads there.
    const sockaddr_in server = StunServers::getAddress();
    if (::connect(probe, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
        return fail(probe, L"Error %d while attempting to connect for getting the local IP");
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (::getsockname(probe, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return fail(probe, L"Error %d while attempting to get the local IP");
    ::close(probe);
    const int bound = open();
    if (bound == -1)
        return false;
    local.sin_port = 0;
    if (::bind(bound, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        return fail(bound, L"Error %d while attempting to bind");
    length = sizeof local;
    if (::getsockname(bound, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return fail(bound, L"Error %d while attempting to get the local port");
    mDescriptor = bound;
    mLocal = local;
    RELAY_COMMON_LOG(mLogger, Level::INFO, SOCKET, L"create", __LINE__, L"Status binding: %d %ls:%hu", 0,
                     Relay::Beam::Punchthrough::Puncher::addrToStr(local).cstr(), ntohs(local.sin_port));
    RELAY_COMMON_LOG(mLogger, Level::INFO, SOCKET, L"create", __LINE__, L"Bound");
    return true;
}

bool SocketImplementation::send(const sockaddr_in& address, const uint8_t* bytes, size_t length)
{
    const ssize_t sent = ::sendto(mDescriptor, bytes, length, MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (sent <= 0)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, SOCKET, L"send", __LINE__, L"status == -1 Last Error == %d",
                         errno);
        return false;
    }
    return true;
}

std::vector<uint8_t> SocketImplementation::recv(sockaddr_in& sender)
{
    socklen_t length = sizeof sender;
    const ssize_t received = ::recvfrom(mDescriptor, mBuffer.data(), mBuffer.size(), 0,
                                        reinterpret_cast<sockaddr*>(&sender), &length);
    if (received <= 0 || sender.sin_family != AF_INET)
        return {};
    return std::vector<uint8_t>(mBuffer.begin(), mBuffer.begin() + received);
}

namespace Punchthrough
{

Puncher::Puncher(RelayClient& relayClient, const Common::Logger& logger)
    : mRelayClient(relayClient), mLogger(logger)
{
    randomId(mMsgBindingID);
    randomId(mMsgRequestID);
    randomId(mMsgResponseID);
}

Puncher::~Puncher() = default;

bool Puncher::init(PunchListener& listener)
{
    mpSocket = std::make_unique<SocketImplementation>(mLogger);
    if (!mpSocket->create())
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, PUNCHER, L"init", __LINE__, L"Failed to create socket");
        mpSocket.reset();
        return false;
    }
    mpListener = &listener;
    return true;
}

JString Puncher::addrToStr(const sockaddr_in& address)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return JString(text);
}

bool Puncher::getIsPunch(const uint8_t* bytes, size_t length)
{
    return egstun_msg_verify(bytes, length);
}

std::vector<uint8_t> Puncher::buildMsgBindingRequest() const
{
    std::vector<uint8_t> message(EGSTUN_HEADER_SIZE);
    egstun_msg_hdr_init(message.data(), EGSTUN_BINDING_REQUEST, mMsgBindingID);
    return message;
}

PunchConn* Puncher::connection(int player)
{
    for (PunchConn& each : mConnections)
        if (each.mPlayer == player)
            return &each;
    return nullptr;
}

const PunchConn* Puncher::findConnection(int player) const
{
    for (const PunchConn& each : mConnections)
        if (each.mPlayer == player)
            return &each;
    return nullptr;
}

PunchConn& Puncher::insertConnection(int player)
{
    removeConnection(player);
    mConnections.emplace_back(player, getTimeUnix());
    return mConnections.back();
}

bool Puncher::removeConnection(int player)
{
    for (auto it = mConnections.begin(); it != mConnections.end(); ++it)
        if (it->mPlayer == player)
        {
            mConnections.erase(it);
            return true;
        }
    return false;
}

std::optional<sockaddr_in> Puncher::getEndpoint(int player) const
{
    const PunchConn* found = findConnection(player);
    if (!found || found->mState != PunchConnState::CONNECTED)
        return std::nullopt;
    return found->remoteAddress();
}

std::optional<sockaddr_in> Puncher::getLocalEndpoint() const
{
    return mpSocket ? mpSocket->getLocalAddr() : std::nullopt;
}

void Puncher::setState(PunchConn& connection, int state)
{
    RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"setState", __LINE__,
                     L"Player %d connection state %d -> %d", connection.mPlayer, connection.mState, state);
    connection.mState = state;
}

bool Puncher::startPunch(int player)
{
    PunchConn* found = connection(player);
    if (!found)
        found = &insertConnection(player);
    else if (found->mState == PunchConnState::FAILED || found->mState == PunchConnState::SIGNALLING_FAILED)
        setState(*found, PunchConnState::NEW);
    else
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, PUNCHER, L"startPunch", __LINE__,
                         L" player %d connection is in wrong state %d", player, found->mState);
        return false;
    }
    found->mOfferPending = true;
    RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"startPunch", __LINE__,
                     L"sending offer to player %d pending external address receival", player);
    return true;
}

std::vector<uint8_t> Puncher::build(int type, const uint8_t* transactionId) const
{
    std::vector<uint8_t> message(256);
    egstun_msg_hdr_init(message.data(), uint16_t(type), transactionId);
    if (type == OFFER || type == ANSWER)
    {
        const sockaddr_in local = mpSocket->getLocalAddr().value_or(sockaddr_in{});
        const sockaddr_in external = mExternalEndpoint.value_or(sockaddr_in{});
        egstun_attr_sockaddr_add(message.data(), ATTR_INTERNAL_ADDRESS,
                                 reinterpret_cast<const sockaddr*>(&local));
        egstun_attr_sockaddr_add(message.data(), EGSTUN_ATTR_MAPPED_ADDRESS,
                                 reinterpret_cast<const sockaddr*>(&external));
    }
    if (type != EGSTUN_BINDING_REQUEST)
        egstun_attr_uint32_add(message.data(), ATTR_PLAYER, uint32_t(mRelayClient.getLocalID()));
    message.resize(egstun_msg_len(message.data()));
    return message;
}

bool Puncher::sendToRelay(int player, int type, const uint8_t* transactionId)
{
    const std::vector<uint8_t> message = build(type, transactionId);
    JVector<uint8_t> data;
    data.addElements(message.data(), unsigned(message.size()));
    JVector<int> players;
    players.addElement(player);
    return mRelayClient.sendRelay(true, data, players);
}

bool Puncher::sendTo(const sockaddr_in& address, int type, const uint8_t* transactionId)
{
    const std::vector<uint8_t> message = build(type, transactionId);
    return mpSocket && mpSocket->send(address, message.data(), message.size());
}

void Puncher::verifyNetwork(PunchConn& connection)
{
    const bool localIsExternal =
        mpSocket && mpSocket->getLocalAddr() && mExternalEndpoint &&
        mpSocket->getLocalAddr()->sin_addr.s_addr == mExternalEndpoint->sin_addr.s_addr;
    const bool peerIsExternal =
        connection.mInternalAddress && connection.mExternalAddress &&
        connection.mInternalAddress->sin_addr.s_addr == connection.mExternalAddress->sin_addr.s_addr;
    if (localIsExternal || peerIsExternal)
        connection.mInternalAddressTries = 0;
}

void Puncher::acquireExternalEndpoint()
{
    const int state = StunServers::getState();
    if (state == StunServers::RESOLVING)
        return;
    if (state == StunServers::NOT_STARTED)
    {
        StunServers::resolveDNS();
        return;
    }
    const int now = getTimeUnix();
    if (mBindingRequested && since(now, mLastBindingRequest) < 1000)
        return;
    if (mResolveNext)
    {
        // No answer from this server: the next request goes to the next one in the list.
        mResolveNext = false;
        StunServers::resolveDNS();
        return;
    }
    const sockaddr_in server = StunServers::getAddress();
    RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"acquireExternalEndpoint", __LINE__,
                     L"Request external endpoint...");
    const std::vector<uint8_t> request = buildMsgBindingRequest();
    if (mpSocket->send(server, request.data(), request.size()))
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"acquireExternalEndpoint", __LINE__,
                         L"External endpoint requested");
    else
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, PUNCHER, L"acquireExternalEndpoint", __LINE__,
                         L"Failed to request external endpoint");
    mBindingAskedOf = server;
    mBindingRequested = true;
    mLastBindingRequest = now;
    mResolveNext = true;
}

void Puncher::service()
{
    if (!mpSocket)
        return;
    for (int i = 0; i < 1000; ++i)
    {
        sockaddr_in sender{};
        const std::vector<uint8_t> datagram = mpSocket->recv(sender);
        if (datagram.empty())
            break;
        processPackage(datagram.data(), datagram.size(), false, sender, 0);
    }
    if (!mExternalEndpointReceived)
    {
        acquireExternalEndpoint();
        return;
    }
    const int now = getTimeUnix();
    for (size_t i = 0; i < mConnections.size(); ++i)
    {
        PunchConn& each = mConnections[i];
        if (each.mAnswerPending)
        {
            verifyNetwork(each);
            const bool sent = sendToRelay(each.mPlayer, ANSWER, mMsgResponseID);
            setState(each, sent ? PunchConnState::PUNCHING : PunchConnState::SIGNALLING_FAILED);
            RELAY_COMMON_LOG(mLogger, sent ? Level::INFO : Level::ERRORS, PUNCHER, L"service", __LINE__,
                             sent ? L"answer sent to player %d" : L"answer send to player %d failed",
                             each.mPlayer);
            each.mAnswerPending = each.mOfferPending = false;
        }
        else if (each.mOfferPending)
        {
            each.mOfferPending = false;
            if (each.mState == PunchConnState::NEW)
            {
                const bool sent = sendToRelay(each.mPlayer, OFFER, mMsgRequestID);
                setState(each, sent ? PunchConnState::OFFER_SENT : PunchConnState::SIGNALLING_FAILED);
                RELAY_COMMON_LOG(mLogger, sent ? Level::INFO : Level::ERRORS, PUNCHER, L"service", __LINE__,
                                 sent ? L"offer sent to player %d" : L"offer send to player %d failed",
                                 each.mPlayer);
            }
        }
        if (each.mState != PunchConnState::PUNCHING || !each.readyForTry(now))
            continue;
        if (each.mTryLimit - each.mTriesMade < 0)
        {
            setState(each, PunchConnState::FAILED);
            if (mpListener)
                mpListener->onDirectConnectionFailedToEstablish(each.mPlayer);
            continue;
        }
        const std::optional<sockaddr_in>& remote = each.remoteAddress();
        if (!remote)
            continue;
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"service", __LINE__,
                         L"Sending PING to player %d %ls:%hu", each.mPlayer, addrToStr(*remote).cstr(),
                         ntohs(remote->sin_port));
        each.mLastPingTime = now;
        if (sendTo(*remote, PING, mMsgRequestID))
            each.countTry(now);
    }
}

bool Puncher::processRelayPackage(const JVector<uint8_t>& data, int player)
{
    const sockaddr_in none{};
    return data.getSize() && processPackage(&data[0], data.getSize(), true, none, player);
}

bool Puncher::processPackage(const uint8_t* bytes, size_t length, bool relay, const sockaddr_in& sender,
                             int player)
{
    if (!length)
        return false;
    PunchConn* matched = nullptr;
    if (!relay)
        for (PunchConn& each : mConnections)
            if ((each.mState == PunchConnState::PUNCHING || each.mState == PunchConnState::CONNECTED) &&
                each.remoteAddress() && sameEndpoint(*each.remoteAddress(), sender))
            {
                matched = &each;
                player = each.mPlayer;
                break;
            }
    const JString origin = relay ? L"relay" : L"direct";
    if (bytes[0] == mUserMsgByte0)
    {
        if (!relay && !matched)
            return false;
        RELAY_COMMON_LOG(mLogger, Level::ALL, PUNCHER, L"processPackage", __LINE__,
                         L"Received (%ls) User data from %d %ls:%hu", origin.cstr(), player,
                         addrToStr(sender).cstr(), ntohs(sender.sin_port));
        JVector<uint8_t> data;
        if (length > 1)
            data.addElements(bytes + 1, unsigned(length - 1));
        if (mpListener)
            mpListener->onReceiveDirect(data, player, relay);
        return true;
    }
    if (egstun_msg_verify(bytes, length))
    {
        RELAY_COMMON_LOG(mLogger, Level::ALL, PUNCHER, L"processPackage", __LINE__,
                         L"Received (%ls) Puncher data from %d %ls:%hu %ls", origin.cstr(), player,
                         addrToStr(sender).cstr(), ntohs(sender.sin_port), L"");
        processPunchPackage(bytes, length, sender, relay, matched || relay ? player : -1);
        return true;
    }
    RELAY_COMMON_LOG(mLogger, Level::ERRORS, PUNCHER, L"processPackage", __LINE__,
                     L"Received (%ls) Puncher from %d data %ls:%hu %ls: Unknown message first byte %d",
                     origin.cstr(), player, addrToStr(sender).cstr(), ntohs(sender.sin_port), L"",
                     int(bytes[0]));
    return false;
}

void Puncher::established(PunchConn& connection, const sockaddr_in& address)
{
    connection.mFinalAddress = address;
    RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"established", __LINE__,
                     L"player %d connection ESTABLISHED %ls:%hu", connection.mPlayer,
                     addrToStr(address).cstr(), ntohs(address.sin_port));
    setState(connection, PunchConnState::CONNECTED);
    if (mpListener)
        mpListener->onDirectConnectionEstablished(connection.mPlayer);
}

void Puncher::processPunchPackage(const uint8_t* bytes, size_t, const sockaddr_in& sender, bool relay,
                                  int knownPlayer)
{
    std::optional<sockaddr_in> internal;
    std::optional<sockaddr_in> external;
    int player = -1;
    for (const uint8_t* attr = egstun_msg_next_attr(bytes, nullptr); attr;
         attr = egstun_msg_next_attr(bytes, attr))
    {
        const uint16_t type = egstun_attr_type(attr);
        if (type == ATTR_PLAYER && egstun_attr_len(attr) >= 4)
            player = int(egstun_attr_uint32_read(attr));
        if (type != EGSTUN_ATTR_MAPPED_ADDRESS && type != ATTR_INTERNAL_ADDRESS)
            continue;
        sockaddr_storage address{};
        if (egstun_attr_sockaddr_read(attr, &address) != 0 || address.ss_family != AF_INET)
        {
            RELAY_COMMON_LOG(mLogger, Level::ERRORS, PUNCHER, L"processPunchPackage", __LINE__,
                             L"unexpected IP format for STUN IP address");
            continue;
        }
        (type == EGSTUN_ATTR_MAPPED_ADDRESS ? external : internal) =
            *reinterpret_cast<const sockaddr_in*>(&address);
    }
    // The relay names the sender, and a direct packet from a known endpoint is that peer's:
    // the number a message gives for itself counts only where neither says.
    if (knownPlayer >= 0)
        player = knownPlayer;
    const uint16_t type = egstun_msg_type(bytes);
    PunchConn* found = connection(player);
    if (found && found->mState == PunchConnState::FAILED)
    {
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"player %d UNREACHABLE", player);
        return;
    }
    const auto notFound = [&]
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, PUNCHER, L"processPunchPackage", __LINE__,
                         L"Player %d connection not found", player);
    };
    const auto text = [](const std::optional<sockaddr_in>& address)
    { return addrToStr(address.value_or(sockaddr_in{})); };
    const auto port = [](const std::optional<sockaddr_in>& address)
    { return ntohs(address ? address->sin_port : 0); };
    switch (type)
    {
    case EGSTUN_BINDING_REQUEST:
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__, L"Binding request");
        break;
    case EGSTUN_BINDING_RESPONSE:
    {
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"Binding response");
        // Only the server asked, answering the request it was sent, tells the external endpoint.
        if (relay || !mBindingAskedOf || !sameEndpoint(*mBindingAskedOf, sender) ||
            std::memcmp(bytes + 8, mMsgBindingID, sizeof mMsgBindingID) != 0)
            break;
        const uint8_t* mapped = egstun_msg_find_attr(bytes, EGSTUN_ATTR_XOR_MAPPED_ADDRESS);
        sockaddr_storage address{};
        if (!mapped || egstun_attr_xor_sockaddr_read(mapped, &address, bytes) != 0 ||
            address.ss_family != AF_INET)
            break;
        mExternalEndpoint = *reinterpret_cast<const sockaddr_in*>(&address);
        mExternalEndpointReceived = true;
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"External Address: %ls:%hu", text(mExternalEndpoint).cstr(),
                         port(mExternalEndpoint));
        break;
    }
    case OFFER:
    {
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"OFFER from player %d", player);
        if (!relay)
            break;
        RELAY_COMMON_LOG(
            mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
            L"Incoming OFFER from player %d, with internal address %ls:%hu and external address %ls:%hu",
            player, text(internal).cstr(), port(internal), text(external).cstr(), port(external));
        PunchConn& offered = found ? *found : insertConnection(player);
        if (offered.mState != PunchConnState::NEW && offered.mState != PunchConnState::OFFER_SENT)
            break;
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"Setting player %d connection addresses %ls:%hu %ls:%hu", player,
                         text(internal).cstr(), port(internal), text(external).cstr(), port(external));
        offered.mInternalAddress = internal;
        offered.mExternalAddress = external;
        if (offered.mState == PunchConnState::OFFER_SENT)
        {
            verifyNetwork(offered);
            setState(offered, PunchConnState::PUNCHING);
        }
        else
            offered.mAnswerPending = true;
        break;
    }
    case ANSWER:
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"ANSWER from player %d", player);
        if (!relay)
            break;
        RELAY_COMMON_LOG(
            mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
            L"Incoming ANSWER from player %d, with internal address %ls:%hu and external address %ls:%hu",
            player, text(internal).cstr(), port(internal), text(external).cstr(), port(external));
        if (!found)
        {
            notFound();
            break;
        }
        if (found->mState != PunchConnState::OFFER_SENT)
            break;
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"Setting player %d connection addresses %ls:%hu %ls:%hu", player,
                         text(internal).cstr(), port(internal), text(external).cstr(), port(external));
        found->mInternalAddress = internal;
        found->mExternalAddress = external;
        setState(*found, PunchConnState::PUNCHING);
        break;
    case PING:
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"PING from player %d", player);
        if (!found)
        {
            notFound();
            break;
        }
        if (relay ||
            (found->mState != PunchConnState::PUNCHING && found->mState != PunchConnState::CONNECTED))
            break;
        found->mFinalAddress = sender;
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"Sending PONG to player %d %ls:%hu", player, addrToStr(sender).cstr(),
                         ntohs(sender.sin_port));
        sendTo(sender, PONG, mMsgRequestID);
        // A ping through the peer's own endpoint proves the way open, as its pong would.
        if (found->mState == PunchConnState::PUNCHING)
            established(*found, sender);
        break;
    case PONG:
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"PONG from player %d", player);
        if (!found)
        {
            notFound();
            break;
        }
        if (relay)
            break;
        if (found->mState == PunchConnState::PUNCHING)
            established(*found, sender);
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"Player %d Direct rtt: %dms", player, since(getTimeUnix(), found->mLastPingTime));
        break;
    default:
        RELAY_COMMON_LOG(mLogger, Level::INFO, PUNCHER, L"processPunchPackage", __LINE__,
                         L"OTHER MSG from player %d", player);
        break;
    }
}

bool Puncher::sendDirect(const JVector<uint8_t>& data, int player, bool fallbackRelay)
{
    JVector<int> players;
    players.addElement(player);
    return sendDirect(data, players, fallbackRelay) > 0;
}

int Puncher::sendDirect(const JVector<uint8_t>& data, const JVector<int>& players, bool fallbackRelay)
{
    const unsigned mtu = Internal::EnetCommand::getMTUSize();
    if (data.getSize() >= mtu)
    {
        RELAY_COMMON_LOG(mLogger, Level::ERRORS, PUNCHER, L"sendDirect", __LINE__,
                         L"sendDirect %d bytes exceed max supported %d", int(data.getSize()), int(mtu - 1));
        return 0;
    }
    if (!mpSocket)
        return 0;
    std::vector<uint8_t> packet{mUserMsgByte0};
    for (unsigned i = 0; i < data.getSize(); ++i)
        packet.push_back(data[i]);
    int count = 0;
    JVector<int> relayed;
    for (unsigned i = 0; i < players.getSize(); ++i)
    {
        const PunchConn* found = findConnection(players[i]);
        if (found && found->mState == PunchConnState::CONNECTED && found->remoteAddress())
        {
            if (mpSocket->send(*found->remoteAddress(), packet.data(), packet.size()))
                ++count;
        }
        else if (fallbackRelay)
            relayed.addElement(players[i]);
    }
    if (fallbackRelay && relayed.getSize())
    {
        RELAY_COMMON_LOG(mLogger, Level::ALL, PUNCHER, L"sendDirect", __LINE__,
                         L"Send (relay) %u bytes to %u players", unsigned(packet.size()), relayed.getSize());
        JVector<uint8_t> bytes;
        bytes.addElements(packet.data(), unsigned(packet.size()));
        if (mRelayClient.sendRelay(false, bytes, relayed))
            count += int(relayed.getSize());
    }
    return count;
}

} // namespace Punchthrough

} // namespace Relay::Beam
