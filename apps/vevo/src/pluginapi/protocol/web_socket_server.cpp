#include "pluginapi/protocol/web_socket_server.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_connection.hpp"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

// Plug-in programs send no Origin; a browser always does, "null" for local files and sandboxed
// pages. Any web page could otherwise talk to the API, so those handshakes are refused. A
// client that names this very server as its origin is a program, since no page is served here.
bool originAllowed(const QString& origin, quint16 port)
{
    if (origin.isEmpty())
    {
        return true;
    }
    if (origin == QLatin1String("null"))
    {
        return false;
    }
    const QUrl url(origin);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
    {
        return true;
    }
    const QString host = url.host().toLower();
    const bool self = host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost");
    return self && scheme == QLatin1String("http") && url.port() == port && url.path().isEmpty();
}

} // namespace

struct WebSocketServer::Private
{
    QPointer<Adapter> adapter;
    QPointer<QWebSocketServer> server;
    QList<QPointer<Connection>> connections;
};

WebSocketServer::WebSocketServer(Adapter* adapter) : QObject(adapter), d(new Private)
{
    d->adapter = adapter;
    d->server = new QWebSocketServer(QStringLiteral("selvo VEVO API Server"), QWebSocketServer::NonSecureMode,
                                     adapter);
    connect(d->server, &QWebSocketServer::newConnection, this, &WebSocketServer::acceptPending);
    connect(d->server, &QWebSocketServer::originAuthenticationRequired, this,
            [this](QWebSocketCorsAuthenticator* authenticator)
            { authenticator->setAllowed(originAllowed(authenticator->origin(), port())); });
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
    const QList<QPointer<Connection>> connections = d->connections;
    d->connections.clear();
    for (const QPointer<Connection>& connection : connections)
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
    for (const QPointer<Connection>& connection : d->connections)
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
        socket->setMaxAllowedIncomingMessageSize(maxMessageSize);
        auto* connection = new WebSocketConnection(d->adapter, socket);
        d->connections.append(connection);
        connect(socket, &QWebSocket::disconnected, this,
                [this, guard = QPointer<Connection>(connection)]
                {
                    d->connections.removeAll(guard);
                    if (guard)
                    {
                        guard->deleteLater();
                    }
                });
    }
}

} // namespace Tavrin::Selvo::PluginApi
