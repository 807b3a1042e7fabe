// The WebSocket connection over Qt WebSockets. Each client is a QWebSocket on a QThread of its own,
// whose event loop is the client's serial event queue; its events are put into a queue shared with
// the connection under a mutex, and the connection's service() hands them to the listener on the
// caller's thread. The queue outlives the connection when a stopped client still reports.

#include "relay/peer/WebSocketConnect.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/MemoryManagement.h"

#include <QtCore/QByteArray>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketHandshakeOptions>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

namespace Relay::Beam::Internal
{

using Common::JString;
namespace MM = Common::MemoryManagement;
using Common::DebugLevel::ALL;
using Common::DebugLevel::ERRORS;
using Common::DebugLevel::INFO;

namespace
{
const wchar_t* const SOURCE = L"Beam-cpp/src/Internal/WebSocketConnect";

struct Callback
{
    enum Kind
    {
        CONNECT,
        RECEIVE,
        SEND
    };
    Kind kind;
    int errorCode;
    QByteArray data;
};

// What a client's event handlers share with the connection; `current` turns false when the
// connection lets the client go, after which its events are dropped.
struct EventQueue
{
    std::mutex mutex;
    std::deque<Callback> callbacks;
    bool current = true;
    bool ended = false;
    std::atomic<bool> connected{false};
    int bytesIn = 0;
};

class WebSocketConnect : public BeamConnect
{
public:
    WebSocketConnect(BeamConnectListener& listener, const Common::Logger& logger, const VersionInfo& version)
        : BeamConnect(listener), mLogger(logger), mVersion(version)
    {
    }
    ~WebSocketConnect() override { dropClient(); }

    using BeamConnect::startConnection;
    bool startConnection(const JString& address, const JString& applicationName,
                         const JString& extra) override;
    void service() override;
    int stopConnection() override;
    int sendPackage(const unsigned char* data, int length) override;
    int getBytesOut() const override { return mBytesOut; }
    int getBytesIn() const override
    {
        if (!mEvents)
            return mBytesInBefore;
        std::lock_guard<std::mutex> lock(mEvents->mutex);
        return mBytesInBefore + mEvents->bytesIn;
    }
    bool getUsingIPv6() const override { return false; }

private:
    void dropClient();
    void queue(int kind, int errorCode);

    const Common::Logger& mLogger;
    VersionInfo mVersion;
    QThread* mpThread = nullptr;
    QWebSocket* mpSocket = nullptr;
    std::shared_ptr<EventQueue> mEvents;
    int mBytesOut = 0;
    int mBytesInBefore = 0;
};

void WebSocketConnect::queue(int kind, int errorCode)
{
    std::lock_guard<std::mutex> lock(mEvents->mutex);
    mEvents->callbacks.push_back(Callback{Callback::Kind(kind), errorCode, QByteArray()});
}

bool WebSocketConnect::startConnection(const JString& address, const JString& applicationName,
                                       const JString& extra)
{
    const int state = getState();
    if (state == CONNECTING || state == CONNECTED)
        return false;
    mState.store(CONNECTING, std::memory_order_release);
    const WebSocketAddress target(address, applicationName, extra, mVersion);
    // The query names the application; the log shows the path without it.
    const int query = target.getPath().indexOf(L'?');
    const JString path = query >= 0 ? target.getPath().substring(0, unsigned(query)) : target.getPath();
    RELAY_COMMON_LOG(mLogger, INFO, SOURCE, L"startConnection", __LINE__,
                     L"Connecting to host: %ls, port: %d, secure: %d, path: %ls", target.getHost().cstr(),
                     target.getPort(), int(target.getIsSecure()), path.cstr());
    const QUrl url(QString::fromUtf8(Common::UTF8String(target.getUrl()).cstr()), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
    {
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"startConnection", __LINE__,
                         L"WebSocketConnect::startConnection: failed to create a URL from %ls://%ls:%d%ls",
                         target.getIsSecure() ? L"wss" : L"ws", target.getHost().cstr(), target.getPort(),
                         path.cstr());
        return false;
    }
    dropClient();

    auto events = std::make_shared<EventQueue>();
    QThread* thread = new QThread();
    thread->setObjectName(QStringLiteral("relay websocket"));
    QWebSocket* socket = new QWebSocket();
    socket->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, socket, &QObject::deleteLater);
    QObject::connect(socket, &QWebSocket::connected, socket,
                     [events]
                     {
                         std::lock_guard<std::mutex> lock(events->mutex);
                         if (!events->current || events->ended)
                             return;
                         // Whatever arrived first still reaches the peer after the connect.
                         events->callbacks.push_front(Callback{Callback::CONNECT, 0, QByteArray()});
                         events->connected.store(true);
                     });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket,
                     [events](const QByteArray& message)
                     {
                         std::lock_guard<std::mutex> lock(events->mutex);
                         if (!events->current || events->ended)
                             return;
                         events->callbacks.push_back(Callback{Callback::RECEIVE, 0, message});
                         events->bytesIn += int(message.size());
                     });
    // A failed connect or a close by the server reaches the peer like a failed socket: a connect
    // that never came reports -1, a lost connection a receive error of 540.
    const auto lost = [events]
    {
        std::lock_guard<std::mutex> lock(events->mutex);
        if (!events->current || events->ended)
            return;
        events->ended = true;
        if (events->connected.exchange(false))
            events->callbacks.push_back(
                Callback{Callback::RECEIVE, ConnectResult::CONNECTION_LOST, QByteArray()});
        else
            events->callbacks.push_back(
                Callback{Callback::CONNECT, ConnectResult::SOCKET_ERROR, QByteArray()});
    };
    QObject::connect(socket, &QWebSocket::disconnected, socket, lost);
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket, lost);

    mEvents = events;
    mpThread = thread;
    mpSocket = socket;
    thread->start();
    QWebSocketHandshakeOptions options;
    options.setSubprotocols({QString::fromUtf8(Common::UTF8String(mVersion.getProtocolName()).cstr())});
    QMetaObject::invokeMethod(
        socket, [socket, url, options] { socket->open(url, options); }, Qt::QueuedConnection);
    RELAY_COMMON_LOG(mLogger, INFO, SOURCE, L"startConnection", __LINE__, L"startConnection OK");
    return true;
}

void WebSocketConnect::dropClient()
{
    if (!mpThread)
        return;
    {
        std::lock_guard<std::mutex> lock(mEvents->mutex);
        mEvents->current = false;
        mBytesInBefore += mEvents->bytesIn;
        mEvents->bytesIn = 0;
    }
    QWebSocket* socket = mpSocket;
    QMetaObject::invokeMethod(
        socket,
        [socket]
        {
            socket->close();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // The loop ends right after the close; the socket is deleted on its own thread as it ends.
    if (!mpThread->wait(QDeadlineTimer(30000)))
        RELAY_COMMON_LOG(mLogger, ERRORS, SOURCE, L"stopConnection", __LINE__,
                         L"the WebSocket thread did not end; it is left running");
    else
        delete mpThread;
    mpThread = nullptr;
    mpSocket = nullptr;
}

int WebSocketConnect::stopConnection()
{
    mState.store(IDLE, std::memory_order_release);
    // Without a client nothing is logged: a peer core that outlives its peer (a ping thread held
    // it) stops its connection once more after the peer's logger is gone.
    if (!mpThread)
        return 0;
    dropClient();
    RELAY_COMMON_LOG(mLogger, INFO, SOURCE, L"stopConnection", __LINE__, L"stopConnection OK");
    return 0;
}

int WebSocketConnect::sendPackage(const unsigned char* data, int length)
{
    if (!mEvents)
        mEvents = std::make_shared<EventQueue>();
    if (!mpSocket || !mEvents->connected.load() || getState() != CONNECTED)
    {
        queue(Callback::SEND, ConnectResult::CONNECTION_LOST);
        return ConnectResult::CONNECTION_LOST;
    }
    const QByteArray message(reinterpret_cast<const char*>(data), length > 0 ? length : 0);
    QWebSocket* socket = mpSocket;
    QMetaObject::invokeMethod(
        socket, [socket, message] { socket->sendBinaryMessage(message); }, Qt::QueuedConnection);
    mBytesOut += length;
    queue(Callback::SEND, 0);
    return 0;
}

void WebSocketConnect::service()
{
    if (!mEvents)
        return;
    std::deque<Callback> due;
    {
        std::lock_guard<std::mutex> lock(mEvents->mutex);
        if (mEvents->callbacks.empty())
            return;
        due.swap(mEvents->callbacks);
    }
    // The listener runs without the mutex, so it may send or stop from inside.
    for (const Callback& callback : due)
    {
        switch (callback.kind)
        {
        case Callback::CONNECT:
            if (callback.errorCode == 0)
            {
                mState.store(CONNECTED, std::memory_order_release);
                RELAY_COMMON_LOG(mLogger, INFO, SOURCE, L"service", __LINE__, L"the websocket is connected");
            }
            else
                mState.store(IDLE, std::memory_order_release);
            mListener.onConnect(callback.errorCode);
            break;
        case Callback::RECEIVE:
            RELAY_COMMON_LOG(mLogger, ALL, SOURCE, L"service", __LINE__, L"received binary data, %d bytes",
                             int(callback.data.size()));
            mListener.onReceiveData(reinterpret_cast<const unsigned char*>(callback.data.constData()),
                                    int(callback.data.size()), callback.errorCode);
            break;
        case Callback::SEND:
            mListener.onSendCommands(callback.errorCode);
            break;
        }
    }
}
} // namespace

BeamConnect* createWebSocketConnect(BeamConnectListener& listener, const Common::Logger& logger,
                                    const VersionInfo& version)
{
    return MM::newObject<WebSocketConnect>(listener, logger, version);
}

} // namespace Relay::Beam::Internal
