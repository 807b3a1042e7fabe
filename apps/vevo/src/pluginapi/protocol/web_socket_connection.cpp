#include "pluginapi/protocol/web_socket_connection.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QQueue>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <atomic>
#include <cstring>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tavrin::Selvo::PluginApi
{

static_assert(WebSocketConnection::maxUnsentBytes >
              Adapter::maxUnsentForFrames + WebSocketServer::maxMessageSize);
static_assert(WebSocketConnection::maxUnreadBytes >= WebSocketServer::maxMessageSize);
static_assert(WebSocketConnection::maxUntakenToServe < WebSocketConnection::maxUnsentBytes);

namespace
{

// What the socket reads ahead of the web socket, and so what still arrives once the plug-in is held
// back: a frame is taken only once all of it has been read, so for a longer one the socket reads
// up to a whole frame of the largest size, with its longest header, until the frame arrives.
constexpr qint64 readAhead = 64 * 1024;
constexpr qint64 largestFrame = WebSocketServer::maxMessageSize + 14;
// The system's send buffer of each socket (which the system doubles for its own records).
constexpr qint64 systemSendBuffer = 128 * 1024;

// Qt's web socket gives up on a frame whose rest has not come for a few seconds, by a timer of its
// frame reader, and closes the connection ("Timeout when reading data from socket."). A plug-in
// held back mid-frame sends the rest as soon as it is read again, so that wait is not its fault:
// while it is held back the timer is stopped. The reader starts it again if the rest is still
// missing once it reads again. False when no such timer was found.
bool stopFrameWait(QWebSocket* socket)
{
    bool found = false;
    const QList<QTimer*> timers = socket->findChildren<QTimer*>();
    for (QTimer* timer : timers)
    {
        if (timer->parent() &&
            qstrcmp(timer->parent()->metaObject()->className(), "QWebSocketDataProcessor") == 0)
        {
            timer->stop();
            found = true;
        }
    }
    return found;
}

// Whether the web socket waits for the rest of a frame, as far as can be told without its frame
// reader: the start of one left in the socket it reads, or a timer of its own running.
bool frameUnderWay(const QWebSocket* socket, const QTcpSocket* tcp)
{
    if (tcp && tcp->bytesAvailable() > 0)
        return true;
    const QList<QTimer*> timers = socket->findChildren<QTimer*>();
    return std::any_of(timers.cbegin(), timers.cend(), [](const QTimer* timer) { return timer->isActive(); });
}

// The bytes written to the socket that the plug-in's side has not acknowledged, so not taken into
// its own buffers yet; 0 for a socket that has gone.
qint64 unacknowledged(const QTcpSocket* tcp)
{
    int bytes = 0;
    if (!tcp || tcp->socketDescriptor() < 0 || ::ioctl(int(tcp->socketDescriptor()), SIOCOUTQ, &bytes) != 0)
        return 0;
    return bytes;
}

// One end of a connection as the system's socket tables name it; false for an address of neither
// family.
bool diagnosticEnd(const QHostAddress& address, quint16 port, __be16& diagPort, __be32* diagAddress,
                   int& family)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    diagPort = htons(port);
    if (isIpv4)
    {
        diagAddress[0] = htonl(ipv4);
        family = AF_INET;
        return true;
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    const Q_IPV6ADDR ipv6 = address.toIPv6Address();
    std::memcpy(diagAddress, &ipv6, sizeof ipv6);
    family = AF_INET6;
    return true;
}

// The bytes that the socket at the plug-in's end has received and the plug-in has not read, when
// it is on this machine; -1 when that cannot be told. The system takes hundreds of kilobytes there
// for a plug-in that reads nothing, and acknowledges them as taken.
qint64 unreadAtThePeer(const QTcpSocket* tcp)
{
    if (!tcp || tcp->socketDescriptor() < 0 || !tcp->peerAddress().isLoopback())
        return -1;
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } query{};
    query.header.nlmsg_len = sizeof query;
    query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    query.header.nlmsg_flags = NLM_F_REQUEST;
    query.request.sdiag_protocol = IPPROTO_TCP;
    // Its side ended (FIN_WAIT), or ours too (CLOSING): what it holds still counts.
    query.request.idiag_states =
        1u << TCP_ESTABLISHED | 1u << TCP_FIN_WAIT1 | 1u << TCP_FIN_WAIT2 | 1u << TCP_CLOSING;
    inet_diag_sockid& id = query.request.id;
    int family = 0, localFamily = 0;
    // The plug-in's socket: its source is our peer, its destination us.
    if (!diagnosticEnd(tcp->peerAddress(), tcp->peerPort(), id.idiag_sport, id.idiag_src, family) ||
        !diagnosticEnd(tcp->localAddress(), tcp->localPort(), id.idiag_dport, id.idiag_dst, localFamily) ||
        family != localFamily)
        return -1;
    query.request.sdiag_family = quint8(family);
    id.idiag_if = 0;
    id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    const int link = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (link < 0)
        return -1;
    qint64 unread = -1;
    alignas(nlmsghdr) char answer[1024];
    if (::send(link, &query, sizeof query, 0) == ssize_t(sizeof query))
    {
        const ssize_t got = ::recv(link, answer, sizeof answer, 0);
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
        if (got >= ssize_t(NLMSG_LENGTH(sizeof(inet_diag_msg))) && NLMSG_OK(header, quint32(got)) &&
            header->nlmsg_type == SOCK_DIAG_BY_FAMILY)
            unread = static_cast<const inet_diag_msg*>(NLMSG_DATA(header))->idiag_rqueue;
    }
    ::close(link);
    return unread;
}

// How often the plug-in's end is looked at while it has requests waiting; and, while they wait for
// it to read what it holds, first after the shortest wait, then after twice as long each time.
constexpr std::chrono::milliseconds peerLookInterval{50};
constexpr std::chrono::milliseconds shortestPeerLook{2};

} // namespace

struct WebSocketConnection::Private
{
    QPointer<Adapter> adapter;
    QPointer<WebSocketServer> server;
    QScopedPointer<QWebSocket> socket;
    // The socket under it, whose reading stops while the plug-in is held back.
    QPointer<QTcpSocket> tcp;
    // The received frames' text (UTF-8) that waits for its turn, oldest first.
    QQueue<QByteArray> unread;
    qint64 unreadBytes = 0;
    // Set once the plug-in has been found breaking a policy: nothing more is sent or served, and
    // the socket is closed from the event loop, outside the sender's call.
    bool dropped = false;
    bool heldBack = false;
    // The bytes handed to the socket, and the most of them the plug-in had taken at a look, and
    // since when: a plug-in reads while that grows.
    qint64 handed = 0;
    qint64 taken = 0;
    QElapsedTimer sinceTaken;
    // What the plug-in's end held unread at the last look, and since when (invalid before the
    // first); -1 when it cannot be told, and then only this end counts.
    qint64 unreadAtPeer = -1;
    QElapsedTimer sincePeerLook;
    std::chrono::milliseconds peerLookWait = shortestPeerLook;
    // Its requests wait until its end is looked at again: it had too much not taken.
    bool untakenBound = false;
    // Runs from the close frame until the abort.
    QTimer closing;
    // The socket has closed; the plug-in is reported gone once its unread requests are served.
    bool closed = false;
    bool reportedGone = false;
};

WebSocketConnection::WebSocketConnection(Adapter* adapter, QWebSocket* socket, QTcpSocket* tcp,
                                         WebSocketServer* server)
    : Connection(adapter), d(new Private)
{
    d->adapter = adapter;
    d->server = server;
    d->socket.reset(socket);
    d->tcp = tcp;
    socket->setParent(nullptr);
    if (tcp)
    {
        // The system's send buffer of a socket grows to several MiB, which a plug-in that does not
        // read would first fill, unseen, before anything waited here.
        tcp->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(systemSendBuffer));
        tcp->setReadBufferSize(readAhead);
        // Queued, so after the web socket has taken what it could: a full buffer then holds part of
        // a longer frame, and room for all of it is made; once less than readAhead is left, the
        // buffer is bounded by that again.
        connect(
            tcp, &QIODevice::readyRead, this,
            [this]
            {
                if (!d->tcp || d->heldBack)
                    return;
                const qint64 available = d->tcp->bytesAvailable();
                if (available >= d->tcp->readBufferSize())
                    d->tcp->setReadBufferSize(largestFrame);
                else if (available < readAhead)
                    d->tcp->setReadBufferSize(readAhead);
            },
            Qt::QueuedConnection);
    }
    d->sinceTaken.start();
    d->closing.setSingleShot(true);
    connect(&d->closing, &QTimer::timeout, this,
            [this]
            {
                if (d->socket)
                    d->socket->abort();
            });
    connect(socket, &QWebSocket::textMessageReceived, this, &WebSocketConnection::processRequest);
    connect(socket, &QWebSocket::disconnected, this, &WebSocketConnection::disconnected);
}

WebSocketConnection::~WebSocketConnection()
{
    // The socket goes first, while this object is whole, and its last signals reach nobody: the
    // connection is leaving either way.
    if (d->tcp)
    {
        d->tcp->blockSignals(false);
    }
    if (d->socket)
    {
        d->socket->disconnect();
    }
    d->socket.reset();
}

void WebSocketConnection::processRequest(const QString& text)
{
    if (d->dropped || !d->adapter)
    {
        return;
    }
    QByteArray bytes = text.toUtf8();
    d->unreadBytes += bytes.size();
    d->unread.enqueue(std::move(bytes));
    const auto [requests, bytesBound] = unreadBounds();
    if (!d->heldBack && (d->unread.size() >= requests || d->unreadBytes >= bytesBound))
    {
        holdBack();
    }
    if (d->server && !d->dropped)
    {
        d->server->requestWaiting(this);
    }
}

void WebSocketConnection::disconnected()
{
    d->closed = true;
    // What came before the close is still served, in its turn; the last request reports the end.
    if (!d->unread.isEmpty() || d->reportedGone)
    {
        return;
    }
    d->reportedGone = true;
    if (d->adapter)
    {
        Q_EMIT d->adapter->disconnected(token);
    }
    if (d->server)
    {
        d->server->connectionGone(this);
    }
}

int WebSocketConnection::unreadRequests() const
{
    return int(d->unread.size());
}

qint64 WebSocketConnection::unreadBytes() const
{
    return d->unreadBytes;
}

bool WebSocketConnection::lookAtPeer(std::chrono::milliseconds interval)
{
    if (d->sincePeerLook.isValid() && !d->sincePeerLook.hasExpired(interval.count()))
        return false;
    d->unreadAtPeer = unreadAtThePeer(d->tcp);
    d->sincePeerLook.start();
    return true;
}

bool WebSocketConnection::checkTaking(qint64 untaken, bool looked)
{
    // Between two looks at the plug-in's end, what this end wrote since would look taken.
    if (looked || d->unreadAtPeer < 0)
    {
        const qint64 taken = d->handed - untaken;
        if (taken > d->taken || untaken == 0)
        {
            d->taken = std::max(d->taken, taken);
            d->sinceTaken.restart();
            return true;
        }
    }
    if (!d->sinceTaken.hasExpired(readTimeout.count()))
        return true;
    drop("it does not read its messages");
    return false;
}

bool WebSocketConnection::serveNext()
{
    if (d->unread.isEmpty() || d->dropped)
    {
        return false;
    }
    // Nothing that lets it be served changes before the next look, and served in turn with many
    // others it is asked often.
    if (d->untakenBound && d->sincePeerLook.isValid() &&
        !d->sincePeerLook.hasExpired(d->peerLookWait.count()))
    {
        if (d->sinceTaken.hasExpired(readTimeout.count()))
            drop("it does not read its messages");
        return false;
    }
    bool looked = lookAtPeer(peerLookInterval);
    qint64 untaken = untakenBytes();
    // Held up by what its end held: a reader soon takes it.
    if (!looked && untaken > maxUntakenToServe && d->unreadAtPeer > 0 && lookAtPeer(d->peerLookWait))
    {
        looked = true;
        untaken = untakenBytes();
    }
    if (!checkTaking(untaken, looked))
    {
        return false;
    }
    d->untakenBound = untaken > maxUntakenToServe;
    if (d->untakenBound)
    {
        d->peerLookWait = std::min(2 * d->peerLookWait, std::chrono::milliseconds(peerLookInterval));
        return false;
    }
    d->peerLookWait = shortestPeerLook;
    const QByteArray text = d->unread.dequeue();
    d->unreadBytes -= text.size();
    const QPointer<WebSocketConnection> self(this);
    if (d->adapter)
    {
        d->adapter->parse(this, QJsonDocument::fromJson(text));
    }
    if (self && d->closed && d->unread.isEmpty())
    {
        disconnected();
    }
    return true;
}

std::pair<int, qint64> WebSocketConnection::unreadBounds() const
{
    return d->server ? d->server->unreadBoundsOfEach()
                     : std::pair<int, qint64>{maxUnreadRequests, maxUnreadBytes};
}

bool WebSocketConnection::isHeldBack() const
{
    return d->heldBack;
}

void WebSocketConnection::flush()
{
    if (d->socket && !d->dropped)
        d->socket->flush();
}

void WebSocketConnection::holdBack()
{
    if (!d->tcp)
    {
        drop("it sends more than can be served");
        return;
    }
    d->heldBack = true;
    // The web socket takes every byte its socket has read as soon as the socket says so. Unheard,
    // the socket reads one byte more, then nothing: the system's buffers fill and TCP stops the
    // plug-in.
    d->tcp->blockSignals(true);
    d->tcp->setReadBufferSize(1);
    // After the web socket has taken what the socket had read, and perhaps begun a frame.
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            // Told once: a Qt that names or places it otherwise does so for every connection.
            static std::atomic<bool> told = false;
            if (d->heldBack && d->socket && !stopFrameWait(d->socket.data()) &&
                frameUnderWay(d->socket.data(), d->tcp) && !told.exchange(true))
                qWarning(
                    "Plug-in connection: the web socket's wait for the rest of a frame was not found, so "
                    "a plug-in held back in the middle of a frame may be closed by it after some seconds!!");
        },
        Qt::QueuedConnection);
}

void WebSocketConnection::readAgainIfDrained()
{
    const auto [requests, bytes] = unreadBounds();
    if (!d->heldBack || d->dropped || d->unread.size() > requests / 2 || d->unreadBytes > bytes / 2)
    {
        return;
    }
    d->heldBack = false;
    d->tcp->blockSignals(false);
    // Room again, which lets the socket read.
    d->tcp->setReadBufferSize(readAhead);
    if (d->tcp->state() != QAbstractSocket::ConnectedState)
    {
        // It ended while unheard.
        disconnected();
        return;
    }
    // What the socket read while unheard.
    if (d->tcp->bytesAvailable() > 0)
        Q_EMIT d->tcp->readyRead();
}

void WebSocketConnection::drop(const char* reason)
{
    if (d->dropped)
    {
        return;
    }
    // The token is the plug-in's credential, so it stays out of the log.
    if (!d->server || d->server->tellsClose())
        qWarning().noquote() << QStringLiteral("Plug-in connection closed: %1!!").arg(QLatin1String(reason))
                             << unsentBytes() << "bytes unsent," << d->unread.size() << "requests unread";
    d->dropped = true;
    d->unread.clear();
    d->unreadBytes = 0;
    QMetaObject::invokeMethod(
        this,
        [this, reason = QString::fromLatin1(reason)]
        {
            if (d->closed)
            {
                disconnected();
                return;
            }
            if (!d->socket)
                return;
            // Heard again, so that the end is seen; a closing socket reads nothing more.
            if (d->tcp)
                d->tcp->blockSignals(false);
            d->heldBack = false;
            // The close frame goes after what is unsent: a plug-in that reads again learns why.
            d->socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
            d->closing.start(closeTimeout);
        },
        Qt::QueuedConnection);
}

bool WebSocketConnection::isDropped() const
{
    return d->dropped;
}

void WebSocketConnection::send(const QJsonDocument& document)
{
    sendText(document.toJson(QJsonDocument::Compact));
}

void WebSocketConnection::sendText(const QByteArray& compactJson)
{
    if (!d->socket || !d->socket->isValid() || d->dropped)
    {
        return;
    }
    // A plug-in that asks and never reads would otherwise grow our send buffer without end. One
    // message always fits an empty buffer; past the bound the plug-in is cut off, as a server does
    // with a reader that does not keep up.
    const qint64 unsent = d->socket->bytesToWrite();
    if (unsent > 0 && unsent + compactJson.size() > maxUnsentBytes)
    {
        drop("it does not read its messages");
        return;
    }
    d->socket->sendTextMessage(QString::fromUtf8(compactJson));
    d->handed += d->socket->bytesToWrite() - unsent;
    if (d->adapter)
    {
        d->adapter->reportSent(token, compactJson);
    }
}

void WebSocketConnection::close()
{
    if (d->tcp)
    {
        d->tcp->blockSignals(false);
    }
    d->heldBack = false;
    if (d->socket)
    {
        d->socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    }
}

qint64 WebSocketConnection::unsentBytes() const
{
    return d->socket ? d->socket->bytesToWrite() : 0;
}

qint64 WebSocketConnection::untakenBytes() const
{
    return unsentBytes() + unacknowledged(d->tcp) + std::max<qint64>(0, d->unreadAtPeer);
}

} // namespace Tavrin::Selvo::PluginApi
