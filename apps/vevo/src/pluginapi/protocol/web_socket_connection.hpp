#pragma once
// One accepted WebSocket: every text frame goes to the adapter's decoder on the same call stack,
// every document sent goes out as one compact text frame, and a plug-in that lets more than
// maxUnsentBytes pile up unread is disconnected. GUI thread.

#include "pluginapi/protocol/connection.hpp"

#include <QScopedPointer>

class QWebSocket;

namespace Tavrin::Selvo::PluginApi
{

class WebSocketConnection : public Connection
{
    Q_OBJECT

public:
    // The most bytes a connection may have unsent: a message that would pass it (while anything
    // is unsent) closes the connection instead, since the plug-in does not read. Above the frame
    // events' own bound plus the largest message a plug-in can make us echo.
    static constexpr qint64 maxUnsentBytes = 32 * 1024 * 1024;

    // Takes ownership of the socket.
    WebSocketConnection(Adapter* adapter, QWebSocket* socket);
    ~WebSocketConnection() override;

    void processRequest(const QString& text);
    void disconnected();
    void send(const QJsonDocument& document) override;
    void sendText(const QByteArray& compactJson) override;
    void close() override;
    qint64 unsentBytes() const override;

private:
    struct Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::PluginApi
