#pragma once
// One accepted WebSocket: every text frame waits among the connection's unread requests until the
// server hands it to the adapter's decoder in its turn, and every document sent goes out as one
// compact text frame. GUI thread.
//
// A plug-in that sends faster than it is served is held back, not cut off: while its unread
// requests are at their bound the socket is not read, so TCP stops the sender, and reading goes
// on once they have drained to half. A plug-in that does not take what it is sent is closed with
// a close frame (1008, with the reason), and the socket is aborted if it is not gone soon after.
// What it has not taken is what waits here and in the system's send buffer of the socket: the
// system's buffers take thousands of short answers before anything waits here.

#include "pluginapi/protocol/connection.hpp"

#include <QScopedPointer>

#include <chrono>
#include <utility>

class QTcpSocket;
class QWebSocket;

namespace Tavrin::Selvo::PluginApi
{

class WebSocketServer;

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
    // With requests waiting, a plug-in that has answers not taken and takes none of them for this
    // long does not read, and is closed.
    static constexpr std::chrono::milliseconds readTimeout{5000};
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
    // What the plug-in has not taken of what it was sent: unsent here, unacknowledged in the
    // system's send buffer, and, where its end is on this machine, unread there at the last look.
    qint64 untakenBytes() const;

    int unreadRequests() const;
    qint64 unreadBytes() const;
    // Hands the oldest unread request to the adapter; false when none waited, when the plug-in
    // has more than maxUntakenToServe not taken, or when it has not read for readTimeout (and then
    // it is closed).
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

private:
    void holdBack();
    // Looks at what the plug-in's end holds unread unless it was looked at within interval; true
    // when it looked.
    bool lookAtPeer(std::chrono::milliseconds interval);
    // Whether the plug-in took any of what it was sent within readTimeout, or has nothing to take
    // (untaken, as untakenBytes; its end just looked at, or not); false closes it.
    bool checkTaking(qint64 untaken, bool looked);
    std::pair<int, qint64> unreadBounds() const;

    struct Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::PluginApi
