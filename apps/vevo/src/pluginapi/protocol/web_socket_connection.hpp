#pragma once
// One accepted WebSocket: every text frame waits among the connection's unread requests until the
// server hands it to the adapter's decoder in its turn, and every document sent goes out as one
// compact text frame. GUI thread.
//
// A plug-in that sends faster than it is served is held back, not cut off: while its unread
// requests are at their bound the socket is not read, so TCP stops the sender, and reading goes
// on once they have drained to half. A plug-in with more than maxUntakenToServe of its answers not
// taken is not served until it takes some; one that sits there with requests waiting and, as
// looks at its end show, takes nothing for readTimeout of the server's serving time is closed with
// a close frame (1008, with the reason), and the socket is aborted if it is not gone soon after.
// A plug-in that takes bytes is never closed for it.

#include "pluginapi/protocol/connection.hpp"

#include <QScopedPointer>

#include <chrono>
#include <utility>

class QTcpSocket;
class QWebSocket;

namespace Tavrin::Selvo::PluginApi
{

class WebSocketServer;
struct PeerEnd;
struct PeerQueues;

class WebSocketConnection : public Connection
{
    Q_OBJECT

public:
    // The most bytes a connection may have unsent: a message that would pass it (while anything
    // is unsent) closes the connection instead, since the plug-in does not read. Above the frame
    // events' own bound plus the largest message a plug-in can make us echo.
    static constexpr qint64 maxUnsentBytes = 32 * 1024 * 1024;
    // Requests wait, unserved, while the plug-in has more than this not taken: it reads slower than
    // its answers come, and its answers would otherwise pile up here instead of in its requests,
    // which TCP holds back. Nor does a plug-in that has stopped reading take the others' turns.
    static constexpr qint64 maxUntakenToServe = 16 * 1024;
    // A plug-in at that bound, with requests waiting, that has taken none of its answers for this
    // long of the server's serving time does not read, and is closed; unless it sent this much
    // more meanwhile, as a plug-in does that reads once it has sent all it has to.
    static constexpr std::chrono::milliseconds readTimeout{5000};
    static constexpr qint64 busySending = 16 * 1024;
    // How often a plug-in's end is looked at, at the most.
    static constexpr std::chrono::milliseconds peerLookInterval{50};
    // After the close frame, the socket is aborted if the plug-in has not closed it by then.
    static constexpr std::chrono::milliseconds closeTimeout{5000};
    // The unread requests, and bytes of them, at which the socket is no longer read (or the share
    // of the server's bounds over all, where that is less); it is read again once both have drained
    // to half. What the socket had already read still arrives, 64 KiB or one longer frame; the bytes
    // hold the largest message twice.
    static constexpr int maxUnreadRequests = 1024;
    static constexpr qint64 maxUnreadBytes = 32 * 1024 * 1024;

    // Takes ownership of the socket; tcp is the socket it reads and writes (see
    // WebSocketServer::acceptPending), null when it was not found, and then the plug-in is closed
    // where it would be held back. The server serves its requests and learns when it is gone.
    WebSocketConnection(Adapter* adapter, QWebSocket* socket, QTcpSocket* tcp, WebSocketServer* server);
    ~WebSocketConnection() override;

    // Keeps the text of one received frame until its turn.
    void processRequest(const QString& text);
    // Emits Adapter::disconnected and tells the server, once the requests that came before the
    // socket closed have been served.
    void disconnected();
    void send(const QJsonDocument& document) override;
    void sendText(const QByteArray& compactJson) override;
    void close() override;
    qint64 unsentBytes() const override;
    // What the plug-in has not taken of what it was sent: unsent here and in the system's send
    // buffer, and, where its end is on this machine, what is on its way there and unread there at
    // the last look. Of a plug-in elsewhere, bytes on their way count as taken: a long link holds
    // many, and a stalled one is seen as unsent soon enough.
    qint64 untakenBytes() const;

    int unreadRequests() const;
    qint64 unreadBytes() const;
    // Hands the oldest unread request to the adapter; false when none waited or when the plug-in
    // has more than maxUntakenToServe not taken.
    bool serveNext();
    // Writes what waits to the socket now rather than on the next pass of the event loop.
    void flush();
    // Whether its socket is not being read.
    bool isHeldBack() const;
    // Reads its socket again if it is held back and its unread requests have drained to half.
    void readAgainIfDrained();
    // Closes the plug-in for a policy it broke: what it sent is dropped, nothing more is sent or
    // served, the close frame (1008) carries the reason and the socket is aborted after
    // closeTimeout. The reason goes to the log.
    void drop(const char* reason);
    // Closed for a policy and on its way out: it counts for no bound.
    bool isDropped() const;
    // Its plug-in is there to be written to: not closed for a policy, and neither its socket closed
    // nor, while it is held back and so not heard, its plug-in's end closed or gone.
    bool isLive() const;

private:
    friend class WebSocketServer;

    void holdBack();
    // While it is held back its socket's signals are not heard, so a plug-in that went then (a
    // reset that a write met, or that the system saw come) is not told by them: whether the
    // socket, or with systemToo the system's end of it, shows it gone.
    bool goneUnheard(bool systemToo) const;
    // Ends a connection whose plug-in went unheard at once: what it sent is dropped, as no answer
    // can reach it, nothing is written to it, and it is reported gone.
    void endGone();
    // endGone when goneUnheard; whether it was.
    bool endIfGoneUnheard(bool systemToo);
    // Whether it has more than maxUntakenToServe not taken, as last asked of the system when it
    // was found there lately and no look came since.
    bool atUntakenBound();
    // What it has not taken as far as is known without asking the system: unsent here, and unread
    // at its end at the last look.
    qint64 untakenKnownHere() const;
    // Whether what the plug-in took, or sent, is to be looked at: it was handed something since
    // the last look or has something not taken.
    bool wantsLook() const;
    // Notes what this end can tell at the server's time now; into end goes the plug-in's end when
    // it is on this machine, and then its queues are to be looked at (false: it is judged by this
    // end alone, at once).
    bool beginLook(std::chrono::nanoseconds now, PeerEnd& end);
    bool lookDue(std::chrono::nanoseconds now) const;
    // The look begun is done (queues of -1: its end could not be told): a plug-in at the bound with
    // requests waiting that took nothing and sent little, with requests waiting, since serving time
    // readTimeout ago is closed. True when it may be served again.
    bool lookedAt(const PeerQueues& queues, std::chrono::nanoseconds serving);
    quint64 key() const;
    std::pair<int, qint64> unreadBounds() const;

    struct Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::PluginApi
