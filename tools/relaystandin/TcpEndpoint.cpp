#include "TcpEndpoint.h"

#include "PingAnswers.h"

#include "relay/peer/TConnect.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace RelayStandin
{

using namespace Relay::Beam::Internal;

int openServerSocket(const Options& options, uint16_t port, int type, uint16_t& bound, std::string& error)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    hints.ai_socktype = type;
    addrinfo* found = nullptr;
    if (::getaddrinfo(options.bindAddress.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 ||
        !found)
    {
        error = "not a numeric address: " + options.bindAddress;
        return -1;
    }
    const int fd = ::socket(found->ai_family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (fd >= 0)
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const bool ok = fd >= 0 && ::bind(fd, found->ai_addr, found->ai_addrlen) == 0 &&
                    (type != SOCK_STREAM || ::listen(fd, 64) == 0);
    ::freeaddrinfo(found);
    if (!ok)
    {
        error = std::string("cannot listen: ") + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    bound = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    return fd;
}

TcpEndpoint::~TcpEndpoint()
{
    for (auto& client : mClients)
        ::close(client.first);
    if (mListener >= 0)
        ::close(mListener);
}

bool TcpEndpoint::start(const Options& options, std::string& error)
{
    mListener = openServerSocket(options, options.tcpPort, SOCK_STREAM, mPort, error);
    return mListener >= 0;
}

std::vector<int> TcpEndpoint::descriptors() const
{
    std::vector<int> all{mListener};
    for (const auto& client : mClients)
        all.push_back(client.first);
    return all;
}

void TcpEndpoint::accept()
{
    for (;;)
    {
        const int fd = ::accept4(mListener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        mClients[fd] = std::make_unique<Client>();
        mClients[fd]->session.setTransport(protocol());
    }
}

void TcpEndpoint::close(int descriptor)
{
    ::close(descriptor);
    mClients.erase(descriptor);
}

void TcpEndpoint::onReadable(int descriptor, int64_t)
{
    if (descriptor == mListener)
    {
        accept();
        return;
    }
    const auto found = mClients.find(descriptor);
    if (found == mClients.end())
        return;
    Client& client = *found->second;
    uint8_t buffer[64 * 1024];
    for (;;)
    {
        const ssize_t got = ::recv(descriptor, buffer, sizeof buffer, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        {
            close(descriptor);
            return;
        }
        if (got < 0)
            break;
        // A silenced stand-in keeps the connection open and lets everything fall on the floor.
        if (!mSilent)
            client.in.insert(client.in.end(), buffer, buffer + got);
    }
    if (!consume(client))
        close(descriptor);
    else
        flush(descriptor, client);
}

bool TcpEndpoint::consume(Client& client)
{
    size_t at = 0;
    std::vector<uint8_t>& in = client.in;
    bool ok = true;
    while (ok && at < in.size())
    {
        const uint8_t* unit = in.data() + at;
        const size_t left = in.size() - at;
        if (unit[0] == TcpFrame::PING)
        {
            if (left < size_t(TcpFrame::PING_SIZE))
                break;
            const std::vector<uint8_t> answer = tcpPingAnswer(TcpFrame::readUint32(unit + 1));
            client.out.insert(client.out.end(), answer.begin(), answer.end());
            at += TcpFrame::PING_SIZE;
            continue;
        }
        if (unit[0] != TcpFrame::MAGIC)
        {
            if (left < REGION_PING_SIZE)
                break;
            ok = isRegionPing(unit, REGION_PING_SIZE);
            if (ok)
            {
                const std::vector<uint8_t> answer = tcpPingAnswer(answerTime());
                client.out.insert(client.out.end(), answer.begin(), answer.end());
                at += REGION_PING_SIZE;
            }
            continue;
        }
        if (left < size_t(TcpFrame::HEADER_SIZE))
            break;
        const uint32_t frameLength = TcpFrame::readUint32(unit + TcpFrame::LENGTH_OFFSET);
        if (frameLength < uint32_t(TcpFrame::HEADER_SIZE) || frameLength > TcpFrame::MAX_FRAME_LENGTH)
        {
            ok = false;
            continue;
        }
        if (left < frameLength)
            break;
        std::vector<Reply> replies;
        client.session.handle(unit + TcpFrame::HEADER_SIZE, frameLength - TcpFrame::HEADER_SIZE, true,
                              replies);
        queueFrames(client, replies);
        at += frameLength;
    }
    in.erase(in.begin(), in.begin() + std::ptrdiff_t(at));
    return ok;
}

void TcpEndpoint::flush(int descriptor, Client& client)
{
    while (!client.out.empty())
    {
        const ssize_t sent = ::send(descriptor, client.out.data(), client.out.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        client.out.erase(client.out.begin(), client.out.begin() + sent);
    }
}

void TcpEndpoint::queueFrames(Client& client, const std::vector<Reply>& replies)
{
    for (const Reply& reply : replies)
    {
        uint8_t header[TcpFrame::HEADER_SIZE] = {TcpFrame::MAGIC, 0, 0, 0, 0, 0, 0x01};
        TcpFrame::writeUint32(header + TcpFrame::LENGTH_OFFSET,
                              uint32_t(reply.message.size() + TcpFrame::HEADER_SIZE));
        client.out.insert(client.out.end(), header, header + TcpFrame::HEADER_SIZE);
        client.out.insert(client.out.end(), reply.message.begin(), reply.message.end());
    }
}

void TcpEndpoint::tick(int64_t)
{
    for (auto& client : mClients)
    {
        const std::vector<Reply> pushed = client.second->session.takePushed();
        if (!mSilent)
            queueFrames(*client.second, pushed);
        flush(client.first, *client.second);
    }
}

} // namespace RelayStandin
