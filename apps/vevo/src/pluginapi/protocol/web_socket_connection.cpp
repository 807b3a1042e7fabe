#include "pluginapi/protocol/web_socket_connection.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/peer_looks.hpp"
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
#include <cstddef>

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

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
constexpr qint64 frameHeaderAtMost = 14;
constexpr qint64 largestFrame = WebSocketServer::maxMessageSize + frameHeaderAtMost;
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

// What waits in the system's send buffer of the socket: all of it, or, for a plug-in elsewhere, what
// has not been sent yet (what is on its way over a long link is not the plug-in's to take yet); 0
// for a socket that has gone.
qint64 queuedInTheSystem(const QTcpSocket* tcp, bool all)
{
    int bytes = 0;
    if (!tcp || tcp->socketDescriptor() < 0 ||
        ::ioctl(int(tcp->socketDescriptor()), all ? SIOCOUTQ : SIOCOUTQNSD, &bytes) != 0)
        return 0;
    return bytes;
}

// The system's state of a connection it has ended (its TCP_CLOSE, which the header of the tcp_info
// read here does not name).
constexpr quint8 systemEnded = 7;
// And of one open both ways (TCP_ESTABLISHED).
constexpr quint8 systemEstablished = 1;

// What the system tells of the socket's connection; false when it cannot be told.
bool systemInfo(const QTcpSocket* tcp, tcp_info& info)
{
    socklen_t size = sizeof info;
    return tcp && tcp->socketDescriptor() >= 0 &&
           ::getsockopt(int(tcp->socketDescriptor()), IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
           size >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received;
}

// The bytes of the plug-in that have reached this end, read or not; 0 when that cannot be told.
qint64 receivedInTheSystem(const QTcpSocket* tcp)
{
    tcp_info info{};
    return systemInfo(tcp, info) ? qint64(info.tcpi_bytes_received) : 0;
}

// While a plug-in stays at the bound of what it has not taken, the system is asked again at most
// this often: every pass of the turns would otherwise ask it of every plug-in held there, and a
// few dozen that read nothing would cost the one that reads a system call each for each of its
// requests.
constexpr std::chrono::milliseconds untakenRecheck{2};

quint64 nextKey = 0;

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
    // Whether the plug-in's end is on this machine, where its queues can be looked at.
    bool peerIsLocal = false;
    quint64 key = ++nextKey;
    // The bytes handed to the socket, and the most of them the plug-in had taken at a look: a
    // plug-in reads while that grows.
    qint64 handed = 0;
    qint64 taken = 0;
    // What the plug-in's end held unread at the last look; -1 when it cannot be told, and then only
    // this end counts.
    qint64 unreadAtPeer = -1;
    // The look under way and what this end told when it began; when the last began (the server's
    // clock), and what had been handed then.
    bool lookUnderWay = false;
    bool looked = false;
    std::chrono::nanoseconds lastLook{0};
    qint64 handedAtLook = 0;
    qint64 lookUntakenHere = 0;
    qint64 lookReceived = 0;
    // What it had not taken at the last look; handed something when it had taken all before, its
    // taking is timed afresh from the next look.
    qint64 untakenAtLook = 0;
    bool handedAfresh = false;
    // Found at that bound, and when it was last asked of the system (invalid: ask again).
    bool atBound = false;
    QElapsedTimer boundAsked;
    // The serving time since which it has taken nothing and sent little with requests waiting, and
    // what it had sent by then.
    std::chrono::nanoseconds judgedSince{0};
    qint64 sentWhenJudged = 0;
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
    d->peerIsLocal = tcp && tcp->peerAddress().isLoopback();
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
        // A socket that closed unheard is told to the web socket, which would otherwise write its
        // close into it.
        if (d->tcp && d->tcp->state() == QAbstractSocket::UnconnectedState &&
            d->socket->state() != QAbstractSocket::UnconnectedState)
            Q_EMIT d->tcp->stateChanged(QAbstractSocket::UnconnectedState);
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

quint64 WebSocketConnection::key() const
{
    return d->key;
}

bool WebSocketConnection::wantsLook() const
{
    return !d->dropped && d->tcp && (d->handed != d->handedAtLook || untakenBytes() > 0);
}

bool WebSocketConnection::lookDue(std::chrono::nanoseconds now) const
{
    return !d->lookUnderWay && (!d->looked || now - d->lastLook >= peerLookInterval);
}

bool WebSocketConnection::beginLook(std::chrono::nanoseconds now, PeerEnd& end)
{
    d->lookUnderWay = true;
    d->looked = true;
    d->lastLook = now;
    d->handedAtLook = d->handed;
    d->lookUntakenHere = unsentBytes() + queuedInTheSystem(d->tcp, d->peerIsLocal);
    d->lookReceived = receivedInTheSystem(d->tcp);
    return d->peerIsLocal && PeerEnd::of(d->tcp, end);
}

bool WebSocketConnection::lookedAt(const PeerQueues& queues, std::chrono::nanoseconds serving)
{
    d->lookUnderWay = false;
    // What it took shows at once.
    d->boundAsked.invalidate();
    if (d->dropped)
        return false;
    d->unreadAtPeer = queues.unread;
    // Counted here when the look began and there when it ended: what moved between is counted
    // twice and what was handed meanwhile not at all, so the plug-in never looks as though it took
    // what it did not.
    const qint64 untaken = d->lookUntakenHere + std::max<qint64>(0, queues.unread);
    const qint64 taken = d->handedAtLook - untaken;
    const qint64 sent = d->lookReceived + std::max<qint64>(0, queues.unsent);
    const bool took = taken > d->taken || untaken == 0;
    d->taken = std::max(d->taken, taken);
    d->untakenAtLook = untaken;
    const bool atBound = untakenBytes() > maxUntakenToServe;
    if (took || std::exchange(d->handedAfresh, false) || d->unread.isEmpty() ||
        sent - d->sentWhenJudged >= busySending)
    {
        d->judgedSince = serving;
        d->sentWhenJudged = sent;
    }
    else if (atBound && serving - d->judgedSince >= readTimeout)
    {
        drop("it does not read its messages");
        return false;
    }
    return !atBound && !d->unread.isEmpty();
}

bool WebSocketConnection::serveNext()
{
    if (d->unread.isEmpty() || d->dropped || endIfGoneUnheard(false))
    {
        return false;
    }
    // Once its socket has closed nothing more is sent, and what it sent before is still served.
    if (!d->closed && atUntakenBound())
    {
        // Served again once a look finds it took some.
        if (d->server)
            d->server->lookSoon();
        return false;
    }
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

bool WebSocketConnection::atUntakenBound()
{
    // What is known here without asking the system: a plug-in that still held that much unread at
    // the last look is there until the next.
    if (untakenKnownHere() > maxUntakenToServe)
        return true;
    if (d->atBound && d->boundAsked.isValid() &&
        d->boundAsked.nsecsElapsed() < std::chrono::nanoseconds(untakenRecheck).count())
        return true;
    d->atBound = untakenBytes() > maxUntakenToServe;
    d->boundAsked.start();
    return d->atBound;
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

bool WebSocketConnection::goneUnheard(bool systemToo) const
{
    if (!d->heldBack || !d->tcp || d->reportedGone)
        return false;
    if (d->tcp->state() != QAbstractSocket::ConnectedState)
        return true;
    // A reset that no read or write of the socket met yet: the system has ended the connection.
    tcp_info info{};
    return systemToo && systemInfo(d->tcp, info) && info.tcpi_state == systemEnded;
}

bool WebSocketConnection::endIfGoneUnheard(bool systemToo)
{
    if (!goneUnheard(systemToo))
        return false;
    endGone();
    return true;
}

void WebSocketConnection::endGone()
{
    d->unread.clear();
    d->unreadBytes = 0;
    d->heldBack = false;
    d->closing.stop();
    const QPointer<WebSocketConnection> self(this);
    // Heard again: the web socket learns from the socket's own signals that it is closed, and so
    // writes nothing more to it, its close included, and tells this connection.
    d->tcp->blockSignals(false);
    if (d->tcp->state() != QAbstractSocket::UnconnectedState)
        d->tcp->abort();
    else
        Q_EMIT d->tcp->stateChanged(QAbstractSocket::UnconnectedState);
    if (self && !d->reportedGone)
        disconnected();
}

void WebSocketConnection::readAgainIfDrained()
{
    if (endIfGoneUnheard(false))
        return;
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
            // Gone while held back: there is no one to tell why.
            if (endIfGoneUnheard(true))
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

bool WebSocketConnection::isLive() const
{
    if (d->dropped || d->closed || d->reportedGone)
        return false;
    // Held back, its end is not heard: the plug-in may have closed or gone meanwhile, which the
    // system has seen.
    tcp_info info{};
    return !d->heldBack || !d->tcp ||
           (d->tcp->state() == QAbstractSocket::ConnectedState &&
            (!systemInfo(d->tcp, info) || info.tcpi_state == systemEstablished));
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
    if (d->untakenAtLook == 0 && d->handed == d->handedAtLook)
        d->handedAfresh = true;
    d->socket->sendTextMessage(QString::fromUtf8(compactJson));
    d->handed += d->socket->bytesToWrite() - unsent;
    if (d->server)
    {
        d->server->handed(compactJson.size() + frameHeaderAtMost);
        d->server->lookSoon();
    }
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

qint64 WebSocketConnection::untakenKnownHere() const
{
    const bool open = d->tcp && d->tcp->socketDescriptor() >= 0;
    return unsentBytes() + (open && d->peerIsLocal ? std::max<qint64>(0, d->unreadAtPeer) : 0);
}

qint64 WebSocketConnection::untakenBytes() const
{
    return untakenKnownHere() + queuedInTheSystem(d->tcp, d->peerIsLocal);
}

} // namespace Tavrin::Selvo::PluginApi
