#include "pluginapi/protocol/web_socket_connection.hpp"

#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QQueue>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

namespace Tavrin::Selvo::PluginApi
{

static_assert(WebSocketConnection::maxUnsentBytes >
              Adapter::maxUnsentForFrames + WebSocketServer::maxMessageSize);
static_assert(WebSocketConnection::maxUnreadBytes >= WebSocketServer::maxMessageSize);
static_assert(WebSocketConnection::maxUnsentToServe < WebSocketConnection::maxUnsentBytes);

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
// missing once it reads again.
void stopFrameWait(QWebSocket* socket)
{
    const QList<QTimer*> timers = socket->findChildren<QTimer*>();
    for (QTimer* timer : timers)
    {
        if (timer->parent() &&
            qstrcmp(timer->parent()->metaObject()->className(), "QWebSocketDataProcessor") == 0)
            timer->stop();
    }
}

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
    // The bytes handed to the socket, and how many of them it had written at the last look, and
    // since when: a plug-in reads while that grows.
    qint64 handed = 0;
    qint64 written = 0;
    QElapsedTimer sinceWritten;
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
    d->sinceWritten.start();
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
    if (d->unread.isEmpty() || d->dropped)
    {
        return false;
    }
    // Bytes wait here only while the system's buffers are full: if none of them goes for a while,
    // the plug-in reads nothing.
    const qint64 unsent = unsentBytes();
    const qint64 written = d->handed - unsent;
    if (written != d->written || unsent == 0)
    {
        d->written = written;
        d->sinceWritten.restart();
    }
    else if (d->sinceWritten.hasExpired(readTimeout.count()))
    {
        drop("it does not read its messages");
        return false;
    }
    if (unsent > maxUnsentToServe)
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

std::pair<int, qint64> WebSocketConnection::unreadBounds() const
{
    return d->server ? d->server->unreadBoundsOfEach()
                     : std::pair<int, qint64>{maxUnreadRequests, maxUnreadBytes};
}

bool WebSocketConnection::isHeldBack() const
{
    return d->heldBack;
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
            if (d->heldBack && d->socket)
                stopFrameWait(d->socket.data());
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

} // namespace Tavrin::Selvo::PluginApi
