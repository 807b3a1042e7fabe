/*
 * Finds the socket queues of a plug-in on this machine by asking the kernel over netlink.
 * PeerEnd::of takes the addresses and ports from the Qt socket, look queues them under a key, and
 * the thread in run asks for each in turn and hands the result to the answer callback. The mutex
 * guards the queue and the stop flag.
 */
#include "pluginapi/protocol/peer_looks.hpp"

#include <QHostAddress>
#include <QTcpSocket>

#include <cstring>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

// One end of a connection in network order; false for an address of neither family.
bool endOf(const QHostAddress& address, quint32* into, int& family)
{
    // An IPv4-mapped IPv6 address counts as IPv4 here. That case fills only the first word; the
    // other three stay as the caller left them, zero in a fresh PeerEnd.
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (isIpv4)
    {
        into[0] = htonl(ipv4);
        family = AF_INET;
        return true;
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    const Q_IPV6ADDR ipv6 = address.toIPv6Address();
    std::memcpy(into, &ipv6, sizeof ipv6);
    family = AF_INET6;
    return true;
}

// Asks for one exact socket, not a dump, so a single recv is enough. On any failure, or an error
// reply because no such socket exists, both queues stay -1.
PeerQueues ask(const PeerEnd& end)
{
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } query{};
    query.header.nlmsg_len = sizeof query;
    query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    query.header.nlmsg_flags = NLM_F_REQUEST;
    query.request.sdiag_family = quint8(end.family);
    query.request.sdiag_protocol = IPPROTO_TCP;
    // Its side ended (FIN_WAIT), or ours too (CLOSING): what it holds still counts.
    query.request.idiag_states =
        1u << TCP_ESTABLISHED | 1u << TCP_FIN_WAIT1 | 1u << TCP_FIN_WAIT2 | 1u << TCP_CLOSING;
    inet_diag_sockid& id = query.request.id;
    // The plug-in's socket: its source is our peer, its destination us.
    id.idiag_sport = htons(end.port);
    id.idiag_dport = htons(end.localPort);
    std::memcpy(id.idiag_src, end.address, sizeof id.idiag_src);
    std::memcpy(id.idiag_dst, end.localAddress, sizeof id.idiag_dst);
    id.idiag_if = 0;
    id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    PeerQueues queues;
    const int link = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (link < 0)
        return queues;
    alignas(nlmsghdr) char answer[1024];
    if (::send(link, &query, sizeof query, 0) == ssize_t(sizeof query))
    {
        // The signed size test below comes first, so a failed recv (-1) never leads to reading the
        // unfilled buffer.
        const ssize_t got = ::recv(link, answer, sizeof answer, 0);
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
        if (got >= ssize_t(NLMSG_LENGTH(sizeof(inet_diag_msg))) && NLMSG_OK(header, quint32(got)) &&
            header->nlmsg_type == SOCK_DIAG_BY_FAMILY)
        {
            const auto* message = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
            queues.unread = message->idiag_rqueue;
            queues.unsent = message->idiag_wqueue;
        }
    }
    ::close(link);
    return queues;
}

} // namespace

// Only loopback peers pass. After false, end may be partly filled.
bool PeerEnd::of(const QTcpSocket* tcp, PeerEnd& end)
{
    if (!tcp || tcp->socketDescriptor() < 0 || !tcp->peerAddress().isLoopback())
        return false;
    int localFamily = 0;
    if (!endOf(tcp->peerAddress(), end.address, end.family) ||
        !endOf(tcp->localAddress(), end.localAddress, localFamily) || end.family != localFamily)
        return false;
    end.port = tcp->peerPort();
    end.localPort = tcp->localPort();
    return true;
}

// m_thread is the last member, so the others are ready before run starts.
PeerLooks::PeerLooks(Answer answer) : m_answer(std::move(answer)), m_thread([this] { run(); }) {}

// Must not run on the looking thread, which cannot join itself.
PeerLooks::~PeerLooks()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

// Looks are not merged: a key asked twice is answered twice, in order.
void PeerLooks::look(quint64 key, const PeerEnd& end)
{
    {
        const std::lock_guard lock(m_mutex);
        m_asked.emplace_back(key, end);
    }
    m_wake.notify_one();
}

void PeerLooks::run()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_wake.wait(lock, [this] { return m_stop || !m_asked.empty(); });
        if (m_stop)
            return;
        // Copied, since pop_front destroys the entry.
        const auto [key, end] = m_asked.front();
        m_asked.pop_front();
        // Unlocked while asking and answering, so look never waits for the kernel and the callback
        // may call look itself.
        lock.unlock();
        m_answer(key, ask(end));
        lock.lock();
    }
}

} // namespace Tavrin::Selvo::PluginApi
