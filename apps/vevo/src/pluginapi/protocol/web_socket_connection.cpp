#include "pluginapi/protocol/web_socket_connection.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include <QDebug>
#include <QPointer>
#include <QWebSocket>

namespace Tavrin::Selvo::PluginApi
{

static_assert(WebSocketConnection::maxUnsentBytes >
              Adapter::maxUnsentForFrames + WebSocketServer::maxMessageSize);

struct WebSocketConnection::Private
{
    QPointer<Adapter> adapter;
    QScopedPointer<QWebSocket> socket;
    // Set once the plug-in has been found not reading: nothing more is sent, and the socket is
    // aborted from the event loop, outside the sender's call.
    bool dropped = false;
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
        // The token is the plug-in's credential, so it stays out of the log.
        qWarning().noquote() << "Plug-in connection closed: it does not read its messages!!" << unsent
                             << "bytes unsent";
        d->dropped = true;
        QMetaObject::invokeMethod(
            this,
            [this]
            {
                if (d->socket)
                    d->socket->abort();
            },
            Qt::QueuedConnection);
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
