#include "pluginapi/protocol/web_socket_connection.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include <QDebug>
#include <QPointer>
#include <QQueue>
#include <QWebSocket>

namespace Tavrin::Selvo::PluginApi
{

static_assert(WebSocketConnection::maxUnsentBytes >
              Adapter::maxUnsentForFrames + WebSocketServer::maxMessageSize);
static_assert(WebSocketConnection::maxUnreadBytes >= WebSocketServer::maxMessageSize);

struct WebSocketConnection::Private
{
    QPointer<Adapter> adapter;
    QPointer<WebSocketServer> server;
    QScopedPointer<QWebSocket> socket;
    // The received frames' text (UTF-8) that waits for its turn, oldest first.
    QQueue<QByteArray> unread;
    qint64 unreadBytes = 0;
    // Set once the plug-in has been found not reading, or sending too much: nothing more is sent
    // or served, and the socket is aborted from the event loop, outside the sender's call.
    bool dropped = false;
    // The socket has closed; the plug-in is reported gone once its unread requests are served.
    bool closed = false;
    bool reportedGone = false;
};

WebSocketConnection::WebSocketConnection(Adapter* adapter, QWebSocket* socket, WebSocketServer* server)
    : Connection(adapter), d(new Private)
{
    d->adapter = adapter;
    d->server = server;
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
    if (d->dropped || !d->adapter)
    {
        return;
    }
    QByteArray bytes = text.toUtf8();
    d->unreadBytes += bytes.size();
    d->unread.enqueue(std::move(bytes));
    if (d->unread.size() > maxUnreadRequests || d->unreadBytes > maxUnreadBytes)
    {
        drop("Plug-in connection closed: it sends more than can be served!!");
        return;
    }
    if (d->server)
    {
        d->server->requestWaiting();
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

bool WebSocketConnection::serveNext()
{
    if (d->unread.isEmpty())
    {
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

void WebSocketConnection::drop(const char* reason)
{
    if (d->dropped)
    {
        return;
    }
    // The token is the plug-in's credential, so it stays out of the log.
    if (!d->server || d->server->tellsClose())
        qWarning().noquote() << reason << unsentBytes() << "bytes unsent," << d->unread.size()
                             << "requests unread";
    d->dropped = true;
    d->unread.clear();
    d->unreadBytes = 0;
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            if (d->closed)
                disconnected();
            else if (d->socket)
                d->socket->abort();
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
        drop("Plug-in connection closed: it does not read its messages!!");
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
