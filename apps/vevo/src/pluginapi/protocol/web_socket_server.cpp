#include "pluginapi/protocol/web_socket_server.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_connection.hpp"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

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
            { authenticator->setAllowed(originAllowed(authenticator->origin())); });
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
        // A frame is bounded like a message, so that a header that claims more is refused at once
        // rather than waited for.
        socket->setMaxAllowedIncomingFrameSize(maxMessageSize);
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
