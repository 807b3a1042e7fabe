#pragma once
// One accepted WebSocket: every text frame goes to the adapter's decoder on the same call stack,
// every document sent goes out as one compact text frame. GUI thread.

#include "pluginapi/protocol/connection.hpp"

#include <QScopedPointer>

class QWebSocket;

namespace Tavrin::Selvo::PluginApi
{

class WebSocketConnection : public Connection
{
    Q_OBJECT

public:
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
