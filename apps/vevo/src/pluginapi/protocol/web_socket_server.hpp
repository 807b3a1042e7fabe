#pragma once
// The plug-in API's plain WebSocket server: listens (on 127.0.0.1 when local only), wraps every
// accepted socket in a WebSocketConnection, serves the requests that wait on them in turn, and
// closes them all when it stops. GUI thread; a child of the adapter.
//
// Every request is handled on the GUI thread, so no plug-in may take it over: the connections
// are served one request each in turn, for serviceBudget of every frameInterval while requests
// wait (a pass of the event loop that comes only after several frames has the budget of each, up
// to framesOwedAtMost), and the window draws and takes its input in the rest; past that, they are
// served in slices of idleSlice while the event loop comes straight back to them, so while the
// window has nothing else to do. A request that comes alone, to a connection with nothing else
// waiting (a plug-in that waits for each answer), is answered at once, within a budget of its own,
// rather than in its turn behind those that send in bulk. What waits is bounded for each
// connection (WebSocketConnection) and over all of them (below): the bounds of the requests over
// all are shared out equally, each connection held back at its share; past the bound of the bytes
// unsent over all, the connection with the most is closed, until the others fit.
//
// A plug-in is judged by its serving time: the time the server was there to serve it. A spell
// longer than stallCounted between two looks is the program's own stall (a debugger, a long
// frame, a machine out of memory), and only stallCounted of it counts against the plug-ins.

#include <QObject>
#include <QScopedPointer>

#include <chrono>
#include <functional>
#include <utility>

namespace Tavrin::Selvo::PluginApi
{

class Adapter;
class Connection;
class WebSocketConnection;
struct PeerQueues;

class WebSocketServer : public QObject
{
    Q_OBJECT

public:
    // The largest message, and frame, a plug-in may send; a longer one closes its connection (1009).
    static constexpr qint64 maxMessageSize = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds serviceBudget{4};
    static constexpr std::chrono::milliseconds frameInterval{16};
    // A pass of the event loop that comes after several frames has the budget of each, up to this
    // many: the window still draws between two slices.
    static constexpr int framesOwedAtMost = 4;
    // The event loop came back to the requests within idleGap of the last slice, or having run
    // for less than that on this thread meanwhile: nothing else waited for it.
    static constexpr std::chrono::microseconds idleSlice{1000};
    static constexpr std::chrono::microseconds idleGap{1000};
    // Over all connections: the requests waiting to be served, their bytes, and the bytes unsent.
    static constexpr int maxUnreadRequestsInAll = 4096;
    static constexpr qint64 maxUnreadBytesInAll = 64 * 1024 * 1024;
    static constexpr qint64 maxUnsentBytesInAll = 128 * 1024 * 1024;
    static constexpr std::chrono::milliseconds stallCounted{250};
    // A steady clock; the serving time and the looks at the plug-ins' ends go by it.
    using Clock = std::function<std::chrono::nanoseconds()>;

    explicit WebSocketServer(Adapter* adapter);
    ~WebSocketServer() override;

    // Nothing while listening. A busy port falls back to one the system chooses (see port()).
    void start(quint16 port, bool localOnly);
    // Closes every connection with 1000 and accepts no more.
    void stop();
    bool isListening() const;
    // 0 while not listening.
    quint16 port() const;
    // The first live connection, in acceptance order, bound to exactly this token: one whose
    // plug-in is still there to be written to, not one that was closed for a policy or whose
    // plug-in went while what it sent before is still served (a plug-in that connected again has
    // its events on its new connection at once).
    Connection* connection(const QString& token) const;
    // The steady clock by default.
    void setClock(Clock clock);

private:
    friend class WebSocketConnection;

    void acceptPending();
    // A connection has a request waiting: its turn comes on the next pass of the event loop, or
    // after the pause when the budget of this frame is spent; alone, it is answered at once.
    // Applies the bounds over all.
    void requestWaiting(WebSocketConnection* connection);
    // Serves the one request of a connection that has nothing else waiting, and writes the answer
    // out, while the budget of such requests in this frame lasts.
    void serveAlone(WebSocketConnection* connection);
    // Starts the budgets of a new frame once the last one is over; now as the server's clock.
    void beginFrameIfDue(qint64 now);
    // Its socket closed and every request it sent was served: it leaves the list and is deleted.
    void connectionGone(Connection* connection);
    void serveInTurn();
    // A connection was handed so many bytes to send.
    void handed(qint64 bytes);
    void applyBoundsInAll();
    // Looks at the ends of the connections that want it, each at most once per look interval, on
    // the looking thread; a connection that it finds may be served again is served.
    void lookAtPeers();
    void lookedAt(quint64 key, const PeerQueues& queues);
    // The looks go on while any connection wants them.
    void lookSoon();
    std::chrono::nanoseconds servingTime(std::chrono::nanoseconds now);
    void resumeServing();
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
