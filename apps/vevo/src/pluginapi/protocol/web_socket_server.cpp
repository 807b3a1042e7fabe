#include "pluginapi/protocol/web_socket_server.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_connection.hpp"

#include <framework/base/repeated_warning.hpp>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include <algorithm>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

// Plug-in programs send no Origin; a browser always does, whatever runs in it: a web page, a
// local file ("null"), an extension ("chrome-extension://…", "moz-extension://…"). Any of those
// could otherwise talk to the API, so every handshake that names an origin is refused.
bool originAllowed(const QString& origin)
{
    return origin.isEmpty();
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
    Framework::RepeatedWarning closes{QStringLiteral("Plug-in connections closed in the last second: %1")};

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
    d->serving.setSingleShot(true);
    connect(&d->serving, &QTimer::timeout, this, &WebSocketServer::serveInTurn);
}

WebSocketServer::~WebSocketServer()
{
    stop();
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
        if (connection && connection->token == token)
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
        d->connections.append(new WebSocketConnection(d->adapter, socket, this));
    }
}

void WebSocketServer::requestWaiting()
{
    applyBoundsInAll();
    if (!d->serving.isActive())
    {
        d->serving.start(0);
    }
}

void WebSocketServer::connectionGone(Connection* connection)
{
    d->connections.removeIf([connection](const QPointer<WebSocketConnection>& c)
                            { return c.isNull() || c.data() == connection; });
    connection->deleteLater();
}

void WebSocketServer::serveInTurn()
{
    QElapsedTimer spent;
    spent.start();
    const qint64 budget = std::chrono::nanoseconds(serviceBudget).count();
    // One request of each connection in turn, until the budget is spent or none waits.
    qsizetype idle = 0;
    while (!d->connections.isEmpty() && idle < d->connections.size() && spent.nsecsElapsed() < budget)
    {
        d->turn %= d->connections.size();
        const QPointer<WebSocketConnection> connection = d->connections.at(d->turn++);
        if (connection && connection->serveNext())
        {
            idle = 0;
            // Its answers may have passed a bound of unsent bytes.
            applyBoundsInAll();
        }
        else
        {
            ++idle;
        }
    }
    if (d->anyUnread())
    {
        d->serving.start(frameInterval - serviceBudget);
    }
}

bool WebSocketServer::tellsClose()
{
    return d->closes.admit();
}

void WebSocketServer::applyBoundsInAll()
{
    // The connection with the most of what passed its bound goes, until the others fit; those
    // already cut off hold nothing that counts.
    for (;;)
    {
        int requests = 0;
        qint64 bytes = 0;
        qint64 unsent = 0;
        WebSocketConnection* mostRequests = nullptr;
        WebSocketConnection* mostBytes = nullptr;
        WebSocketConnection* mostUnsent = nullptr;
        for (const QPointer<WebSocketConnection>& connection : std::as_const(d->connections))
        {
            if (!connection || connection->isDropped())
            {
                continue;
            }
            requests += connection->unreadRequests();
            bytes += connection->unreadBytes();
            unsent += connection->unsentBytes();
            if (!mostRequests || connection->unreadRequests() > mostRequests->unreadRequests())
                mostRequests = connection;
            if (!mostBytes || connection->unreadBytes() > mostBytes->unreadBytes())
                mostBytes = connection;
            if (!mostUnsent || connection->unsentBytes() > mostUnsent->unsentBytes())
                mostUnsent = connection;
        }
        if (requests > maxUnreadRequestsInAll)
            mostRequests->drop(
                "Plug-in connection closed: of the plug-ins that send more than can be served, "
                "it has the most requests waiting!!");
        else if (bytes > maxUnreadBytesInAll)
            mostBytes->drop("Plug-in connection closed: of the plug-ins that send more than can be served, "
                            "it has the most bytes waiting!!");
        else if (unsent > maxUnsentBytesInAll)
            mostUnsent->drop("Plug-in connection closed: of the plug-ins that do not read their messages, "
                             "it has the most unsent!!");
        else
            return;
    }
}

} // namespace Tavrin::Selvo::PluginApi
