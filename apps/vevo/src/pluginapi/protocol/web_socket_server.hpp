#pragma once
// The plug-in API's plain WebSocket server: listens (on 127.0.0.1 when local only), wraps every
// accepted socket in a WebSocketConnection and closes them all when it stops. GUI thread; a child
// of the adapter.

#include <QObject>
#include <QScopedPointer>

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
    void acceptPending();

    struct Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::PluginApi
