#pragma once
// The plug-in API's plain WebSocket server: listens (on 127.0.0.1 when local only), wraps every
// accepted socket in a WebSocketConnection, serves the requests that wait on them in turn, and
// closes them all when it stops. GUI thread; a child of the adapter.
//
// Every request is handled on the GUI thread, so no plug-in may take it over: the connections
// are served one request each in turn, for at most serviceBudget of every frameInterval while
// requests wait, and the window draws and takes its input in the rest. What waits is bounded for
// each connection (WebSocketConnection) and over all of them (below): the bounds of the requests
// over all are shared out equally, each connection held back at its share; past the bound of the
// bytes unsent over all, the connection with the most is closed, until the others fit.

#include <QObject>
#include <QScopedPointer>

#include <chrono>
#include <utility>

namespace Tavrin::Selvo::PluginApi
{

class Adapter;
class Connection;

class WebSocketServer : public QObject
{
    Q_OBJECT

public:
    // The largest message, and frame, a plug-in may send; a longer one closes its connection (1009).
    static constexpr qint64 maxMessageSize = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds serviceBudget{4};
    static constexpr std::chrono::milliseconds frameInterval{16};
    // Over all connections: the requests waiting to be served, their bytes, and the bytes unsent.
    static constexpr int maxUnreadRequestsInAll = 4096;
    static constexpr qint64 maxUnreadBytesInAll = 64 * 1024 * 1024;
    static constexpr qint64 maxUnsentBytesInAll = 128 * 1024 * 1024;

    explicit WebSocketServer(Adapter* adapter);
    ~WebSocketServer() override;

    // Nothing while listening. A busy port falls back to one the system chooses (see port()).
    void start(quint16 port, bool localOnly);
    // Closes every connection with 1000 and accepts no more.
    void stop();
    bool isListening() const;
    // 0 while not listening.
    quint16 port() const;
    // The first live connection, in acceptance order, bound to exactly this token.
    Connection* connection(const QString& token) const;

private:
    friend class WebSocketConnection;

    void acceptPending();
    // A connection has a request waiting: its turn comes on the next pass of the event loop, or
    // after the pause when the budget of this frame is spent. Applies the bounds over all.
    void requestWaiting();
    // Its socket closed and every request it sent was served: it leaves the list and is deleted.
    void connectionGone(Connection* connection);
    void serveInTurn();
    void applyBoundsInAll();
    // The requests, and bytes of them, at which a connection is held back: its own bounds, or an
    // equal share of those over all where that is less.
    std::pair<int, qint64> unreadBoundsOfEach() const;
    // Whether the close of a connection is told in full: a plug-in that connects again and again
    // would otherwise have each of its closes written to the log.
    bool tellsClose();

    struct Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::PluginApi
