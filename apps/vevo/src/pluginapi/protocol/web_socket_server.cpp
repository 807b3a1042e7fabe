#include "pluginapi/protocol/web_socket_server.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/peer_looks.hpp"
#include "pluginapi/protocol/web_socket_connection.hpp"

#include <framework/base/repeated_warning.hpp>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include <algorithm>
#include <ctime>
#include <memory>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

// The time this thread has run, in nanoseconds: on a loaded machine the event loop comes back late
// though nothing else ran on the thread, and only what ran counts as the window's work.
qint64 threadTime()
{
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// How soon the turns come again when none of those waiting could be served.
constexpr std::chrono::milliseconds untakenWait{2};

// Plug-in programs send no Origin; a browser always does, whatever runs in it: a web page, a
// local file ("null"), an extension ("chrome-extension://…", "moz-extension://…"). Any of those
// could otherwise talk to the API, so every handshake that names an origin is refused.
bool originAllowed(const QString& origin)
{
    return origin.isEmpty();
}

// The socket that an accepted web socket reads and writes. The web socket reads it to the end
// whenever it has read something, so only that socket can stop reading; it is still the child of
// the listening socket that accepted it, with the same two ends. Null when none is.
QTcpSocket* underlyingSocket(QWebSocketServer* server, const QWebSocket* socket)
{
    const QList<QTcpSocket*> candidates = server->findChildren<QTcpSocket*>();
    for (QTcpSocket* tcp : candidates)
    {
        if (tcp->state() == QAbstractSocket::ConnectedState && tcp->peerPort() == socket->peerPort() &&
            tcp->peerAddress() == socket->peerAddress() && tcp->localPort() == socket->localPort() &&
            tcp->localAddress() == socket->localAddress())
        {
            return tcp;
        }
    }
    return nullptr;
}

} // namespace

struct WebSocketServer::Private
{
    QPointer<Adapter> adapter;
    QPointer<QWebSocketServer> server;
    QList<QPointer<WebSocketConnection>> connections;
    // Runs while requests wait: at once after a quiet spell, after the pause when a frame's
    // budget was spent.
    QTimer serving;
    // The position in `connections` whose turn is next.
    qsizetype turn = 0;
    // In nanoseconds of the clock: when this frame began, what the turns and the lone requests have
    // spent of it, when the last slice of turns ended and what lone requests spent since.
    QElapsedTimer clock;
    qint64 frameStart = 0;
    qint64 spentInFrame = 0;
    qint64 aloneInFrame = 0;
    // The budget of this frame for the turns, and for the lone requests: serviceBudget for each
    // frame that passed since the last began.
    qint64 frameBudget = std::chrono::nanoseconds(serviceBudget).count();
    qint64 lastSliceEnd = 0;
    qint64 aloneSinceSlice = 0;
    // The thread's own time when the last slice ended: what it spent since on other work.
    qint64 busyAtSliceEnd = 0;
    // The turns wait for the next frame because this one's budget is spent, not because those
    // waiting could not be served.
    bool budgetSpent = false;
    // At least the bytes unsent over all connections: what they were handed since they were last
    // counted, added to that count (what they wrote out meanwhile is not known without counting
    // again), so that they are counted only once they may be past the bound over all.
    qint64 unsentAtMost = 0;
    Framework::RepeatedWarning closes{QStringLiteral("Plug-in connections closed in the last second: %1")};
    Clock steadyClock = [] { return std::chrono::steady_clock::now().time_since_epoch(); };
    // The serving time, and the clock's time when it last grew (none yet while unset).
    std::chrono::nanoseconds servingTime{0};
    std::chrono::nanoseconds lastTick{0};
    bool ticked = false;
    // Runs while connections want their ends looked at.
    QTimer looking;
    std::unique_ptr<PeerLooks> looks;

    bool anyUnread() const
    {
        return std::any_of(connections.cbegin(), connections.cend(),
                           [](const QPointer<WebSocketConnection>& c)
                           { return c && c->unreadRequests() > 0; });
    }
};

WebSocketServer::WebSocketServer(Adapter* adapter) : QObject(adapter), d(new Private)
{
    d->adapter = adapter;
    d->server = new QWebSocketServer(QStringLiteral("selvo VEVO API Server"), QWebSocketServer::NonSecureMode,
                                     adapter);
    connect(d->server, &QWebSocketServer::newConnection, this, &WebSocketServer::acceptPending);
    connect(d->server, &QWebSocketServer::originAuthenticationRequired, this,
            [this](QWebSocketCorsAuthenticator* authenticator)
            { authenticator->setAllowed(originAllowed(authenticator->origin())); });
    d->clock.start();
    d->serving.setSingleShot(true);
    connect(&d->serving, &QTimer::timeout, this, &WebSocketServer::serveInTurn);
    d->looking.setInterval(WebSocketConnection::peerLookInterval);
    connect(&d->looking, &QTimer::timeout, this, &WebSocketServer::lookAtPeers);
    d->looks = std::make_unique<PeerLooks>(
        [this](quint64 key, PeerQueues queues)
        {
            // Destroyed with the server, which waits for this thread first.
            QMetaObject::invokeMethod(
                this, [this, key, queues] { lookedAt(key, queues); }, Qt::QueuedConnection);
        });
}

WebSocketServer::~WebSocketServer()
{
    d->looks.reset();
    stop();
}

void WebSocketServer::setClock(Clock clock)
{
    d->steadyClock = std::move(clock);
    d->ticked = false;
}

std::chrono::nanoseconds WebSocketServer::servingTime(std::chrono::nanoseconds now)
{
    if (d->ticked)
        d->servingTime += std::clamp<std::chrono::nanoseconds>(now - d->lastTick, std::chrono::nanoseconds(0),
                                                               stallCounted);
    d->lastTick = now;
    d->ticked = true;
    return d->servingTime;
}

void WebSocketServer::lookSoon()
{
    if (!d->looking.isActive())
        d->looking.start();
}

void WebSocketServer::lookAtPeers()
{
    const std::chrono::nanoseconds now = d->steadyClock();
    const std::chrono::nanoseconds serving = servingTime(now);
    bool wanted = false;
    bool resume = false;
    const QList<QPointer<WebSocketConnection>> connections = d->connections;
    for (const QPointer<WebSocketConnection>& connection : connections)
    {
        if (!connection || !connection->wantsLook())
            continue;
        wanted = true;
        if (!connection->lookDue(now) || connection->endIfGoneUnheard(true))
            continue;
        PeerEnd end;
        if (connection->beginLook(now, end))
            d->looks->look(connection->key(), end);
        else
            resume = connection->lookedAt(PeerQueues{}, serving) || resume;
    }
    if (resume)
        resumeServing();
    if (!wanted)
        d->looking.stop();
}

void WebSocketServer::lookedAt(quint64 key, const PeerQueues& queues)
{
    for (const QPointer<WebSocketConnection>& connection : std::as_const(d->connections))
    {
        if (connection && connection->key() == key)
        {
            if (connection->lookedAt(queues, servingTime(d->steadyClock())))
                resumeServing();
            return;
        }
    }
}

void WebSocketServer::resumeServing()
{
    if (!d->serving.isActive() || !d->budgetSpent)
        d->serving.start(0);
}

void WebSocketServer::start(quint16 port, bool localOnly)
{
    if (!d->server || d->server->isListening())
    {
        return;
    }
    const QHostAddress address(localOnly ? QHostAddress::LocalHost : QHostAddress::Any);
    if (!d->server->listen(address, port))
    {
        d->server->listen(address, 0);
    }
}

void WebSocketServer::stop()
{
    if (d->server)
    {
        d->server->close();
    }
    const QList<QPointer<WebSocketConnection>> connections = d->connections;
    d->connections.clear();
    d->serving.stop();
    d->looking.stop();
    for (const QPointer<WebSocketConnection>& connection : connections)
    {
        if (connection)
        {
            connection->close();
            connection->deleteLater();
        }
    }
}

bool WebSocketServer::isListening() const
{
    return d->server && d->server->isListening();
}

quint16 WebSocketServer::port() const
{
    return isListening() ? d->server->serverPort() : 0;
}

Connection* WebSocketServer::connection(const QString& token) const
{
    for (const QPointer<WebSocketConnection>& connection : d->connections)
    {
        if (connection && connection->isLive() && connection->token == token)
        {
            return connection;
        }
    }
    return nullptr;
}

void WebSocketServer::acceptPending()
{
    while (d->server && d->adapter)
    {
        QWebSocket* socket = d->server->nextPendingConnection();
        if (!socket)
        {
            return;
        }
        if (!socket->isValid())
        {
            continue;
        }
        // A frame is bounded like a message, so that a header that claims more is refused at once
        // rather than waited for.
        socket->setMaxAllowedIncomingFrameSize(maxMessageSize);
        socket->setMaxAllowedIncomingMessageSize(maxMessageSize);
        QTcpSocket* tcp = underlyingSocket(d->server, socket);
        if (!tcp)
            qWarning("Plug-in connection: its socket was not found, so a plug-in that sends more than "
                     "can be served is closed instead of held back!!");
        d->connections.append(new WebSocketConnection(d->adapter, socket, tcp, this));
    }
}

void WebSocketServer::requestWaiting(WebSocketConnection* connection)
{
    applyBoundsInAll();
    // Once the web socket has taken all that its socket read: more may have come with it.
    if (connection->unreadRequests() == 1 && !connection->isHeldBack())
    {
        QMetaObject::invokeMethod(
            this, [this, connection = QPointer<WebSocketConnection>(connection)] { serveAlone(connection); },
            Qt::QueuedConnection);
    }
    // Its turn is due at once, unless it is already.
    if (!d->serving.isActive() || (!d->budgetSpent && d->serving.interval() != 0))
    {
        d->serving.start(0);
    }
}

void WebSocketServer::beginFrameIfDue(qint64 now)
{
    const qint64 interval = std::chrono::nanoseconds(frameInterval).count();
    if (now - d->frameStart >= interval)
    {
        // The event loop comes back to the plug-ins once a pass; where a pass takes longer than a
        // frame (the window of a loaded machine draws at a lower rate), what the frames that went
        // by owed them is theirs now.
        d->frameBudget = std::min<qint64>((now - d->frameStart) / interval, framesOwedAtMost) *
                         std::chrono::nanoseconds(serviceBudget).count();
        d->frameStart = now;
        d->spentInFrame = 0;
        d->aloneInFrame = 0;
    }
}

void WebSocketServer::serveAlone(WebSocketConnection* connection)
{
    if (!connection || connection->unreadRequests() != 1 || connection->isHeldBack() ||
        !d->connections.contains(connection))
        return;
    const qint64 start = d->clock.nsecsElapsed();
    beginFrameIfDue(start);
    if (d->aloneInFrame >= d->frameBudget)
        return;
    const QPointer<WebSocketConnection> served(connection);
    if (connection->serveNext())
    {
        if (served)
            served->flush();
        applyBoundsInAll();
    }
    const qint64 spent = d->clock.nsecsElapsed() - start;
    d->aloneInFrame += spent;
    d->aloneSinceSlice += spent;
}

void WebSocketServer::connectionGone(Connection* connection)
{
    d->connections.removeIf([connection](const QPointer<WebSocketConnection>& c)
                            { return c.isNull() || c.data() == connection; });
    connection->deleteLater();
}

void WebSocketServer::serveInTurn()
{
    const qint64 now = d->clock.nsecsElapsed();
    beginFrameIfDue(now);
    const qint64 budget = d->frameBudget;
    // Lone requests answered meanwhile are the plug-ins' work, not the window's.
    const bool windowIdle =
        std::min(now - d->lastSliceEnd, threadTime() - d->busyAtSliceEnd) - d->aloneSinceSlice <
        std::chrono::nanoseconds(idleGap).count();
    qint64 allowed = 0;
    if (d->spentInFrame < budget)
        allowed = budget - d->spentInFrame;
    else if (windowIdle)
        allowed = std::chrono::nanoseconds(idleSlice).count();
    QElapsedTimer spent;
    spent.start();
    bool served = false;
    // One request of each connection in turn, until the slice is spent or none waits.
    qsizetype idle = 0;
    while (!d->connections.isEmpty() && idle < d->connections.size() && spent.nsecsElapsed() < allowed)
    {
        d->turn %= d->connections.size();
        const QPointer<WebSocketConnection> connection = d->connections.at(d->turn++);
        if (connection && connection->serveNext())
        {
            idle = 0;
            served = true;
            // Its answers may have passed a bound of unsent bytes.
            applyBoundsInAll();
        }
        else
        {
            ++idle;
        }
    }
    // Those held back read again once their requests have drained; the list changes if one of them
    // ended meanwhile.
    const QList<QPointer<WebSocketConnection>> connections = d->connections;
    for (const QPointer<WebSocketConnection>& connection : connections)
    {
        if (connection)
            connection->readAgainIfDrained();
    }
    d->spentInFrame += spent.nsecsElapsed();
    d->lastSliceEnd = d->clock.nsecsElapsed();
    d->busyAtSliceEnd = threadTime();
    d->aloneSinceSlice = 0;
    d->budgetSpent = allowed == 0;
    if (!d->anyUnread())
        return;
    if (served)
    {
        // Back after what else waits for the event loop; how long that took tells whether the
        // window is busy.
        d->serving.start(0);
        return;
    }
    // Nothing more this frame while the window is busy and its budget is spent; otherwise those
    // waiting may not be served until their plug-ins take what they were sent, which those that
    // read soon do.
    const auto rest = std::chrono::nanoseconds(
        d->frameStart + std::chrono::nanoseconds(frameInterval).count() - d->lastSliceEnd);
    d->serving.start(d->budgetSpent ? std::max(std::chrono::duration_cast<std::chrono::milliseconds>(rest),
                                               std::chrono::milliseconds(1))
                                    : untakenWait);
}

std::pair<int, qint64> WebSocketServer::unreadBoundsOfEach() const
{
    const auto count = std::max<qsizetype>(1, d->connections.size());
    return {std::min<int>(WebSocketConnection::maxUnreadRequests, int(maxUnreadRequestsInAll / count)),
            std::min<qint64>(WebSocketConnection::maxUnreadBytes, maxUnreadBytesInAll / count)};
}

bool WebSocketServer::tellsClose()
{
    return d->closes.admit();
}

void WebSocketServer::handed(qint64 bytes)
{
    d->unsentAtMost += bytes;
}

void WebSocketServer::applyBoundsInAll()
{
    if (d->unsentAtMost <= maxUnsentBytesInAll)
        return;
    // The connection with the most unsent goes, until the others fit; those already closed for a
    // policy count no more.
    for (;;)
    {
        qint64 unsent = 0;
        WebSocketConnection* mostUnsent = nullptr;
        for (const QPointer<WebSocketConnection>& connection : std::as_const(d->connections))
        {
            if (!connection || connection->isDropped())
            {
                continue;
            }
            unsent += connection->unsentBytes();
            if (!mostUnsent || connection->unsentBytes() > mostUnsent->unsentBytes())
                mostUnsent = connection;
        }
        d->unsentAtMost = unsent;
        if (unsent <= maxUnsentBytesInAll)
            return;
        mostUnsent->drop("of the plug-ins that do not read their messages, it has the most unsent");
    }
}

} // namespace Tavrin::Selvo::PluginApi
