#include "pluginapi/protocol/web_socket_connection.hpp"

#include "pluginapi/protocol/adapter.hpp"

#include <QPointer>
#include <QWebSocket>

namespace Tavrin::Selvo::PluginApi
{

struct WebSocketConnection::Private
{
    QPointer<Adapter> adapter;
    QScopedPointer<QWebSocket> socket;
};

WebSocketConnection::WebSocketConnection(Adapter* adapter, QWebSocket* socket)
    : Connection(adapter), d(new Private)
{
    d->adapter = adapter;
    d->socket.reset(socket);
    socket->setParent(nullptr);
    connect(socket, &QWebSocket::textMessageReceived, this, &WebSocketConnection::processRequest);
    connect(socket, &QWebSocket::disconnected, this, &WebSocketConnection::disconnected);
}

WebSocketConnection::~WebSocketConnection()
{
    // The socket goes first, while this object is whole, and its last signals reach nobody: the
    // connection is leaving either way.
    if (d->socket)
    {
        d->socket->disconnect();
    }
    d->socket.reset();
}

void WebSocketConnection::processRequest(const QString& text)
{
    if (d->adapter)
    {
        d->adapter->parse(this, QJsonDocument::fromJson(text.toUtf8()));
    }
}

void WebSocketConnection::disconnected()
{
    if (d->adapter)
    {
        Q_EMIT d->adapter->disconnected(token);
    }
}

void WebSocketConnection::send(const QJsonDocument& document)
{
    sendText(document.toJson(QJsonDocument::Compact));
}

void WebSocketConnection::sendText(const QByteArray& compactJson)
{
    if (!d->socket || !d->socket->isValid())
    {
        return;
    }
    d->socket->sendTextMessage(QString::fromUtf8(compactJson));
    if (d->adapter)
    {
        d->adapter->reportSent(token, compactJson);
    }
}

void WebSocketConnection::close()
{
    if (d->socket)
    {
        d->socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    }
}

qint64 WebSocketConnection::unsentBytes() const
{
    return d->socket ? d->socket->bytesToWrite() : 0;
}

} // namespace Tavrin::Selvo::PluginApi
