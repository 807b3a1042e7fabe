#pragma once
// One accepted WebSocket: every text frame waits among the connection's unread requests until the
// server hands it to the adapter's decoder in its turn, every document sent goes out as one
// compact text frame, and a plug-in that sends more than it lets be served, or lets more than
// maxUnsentBytes pile up unread, is disconnected. GUI thread.

#include "pluginapi/protocol/connection.hpp"

#include <QScopedPointer>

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
    // The most requests, and bytes of them, that may wait to be served: a plug-in that sends faster
    // than its turns serve it passes them and is closed. Far above what one that waits for its
    // answers, or sends its values once a frame, has waiting after the program was busy a while;
    // the bytes hold the largest message twice.
    static constexpr int maxUnreadRequests = 1024;
    static constexpr qint64 maxUnreadBytes = 32 * 1024 * 1024;

    // Takes ownership of the socket. The server serves its requests and learns when it is gone.
    WebSocketConnection(Adapter* adapter, QWebSocket* socket, WebSocketServer* server);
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

    int unreadRequests() const;
    qint64 unreadBytes() const;
    // Hands the oldest unread request to the adapter; false when none waited.
    bool serveNext();
    // Cuts the plug-in off: what it sent is dropped, nothing more is sent, and the socket is aborted
    // from the event loop, outside the caller's call. The reason goes to the log.
    void drop(const char* reason);
    // Cut off and on its way out: it counts for no bound.
    bool isDropped() const;

private:
    struct Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::PluginApi
