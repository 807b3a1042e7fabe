#pragma once
// The plug-in API host: the server that external plug-ins connect to, on a port the user sets,
// and the plug-ins registered with it. GUI thread.

#include "pluginapi/api_plugin_list.hpp"

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::PluginApi
{
class Adapter;
class WebSocketServer;
} // namespace Tavrin::Selvo::PluginApi

namespace Tavrin::Selvo::Vevo
{

class ApiPluginManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultPort = 8001;

    // The parent is normally the hub, through which the manager finds the download manager.
    explicit ApiPluginManager(QObject* parent = nullptr);
    ~ApiPluginManager() override;

    // The protocol side: the adapter has no parent and the server is its child.
    PluginApi::Adapter* adapter() const;
    PluginApi::WebSocketServer* server() const;

    const ApiPluginList& list() const;
    void append(const ApiPluginData& data);

    void setupDownloadConnections();

    int port() const;
    // True without effect for the same port; refused (false) while listening; otherwise stores
    // the port for the next start and emits portChanged.
    bool setPort(int port);

    bool isListening() const;
    // Nothing while listening; otherwise starts the server on 127.0.0.1 and emits listeningChanged
    // with whether it listens.
    void start();
    // Nothing unless listening; then stops the server and emits listeningChanged(false).
    void stop();

Q_SIGNALS:
    void listeningChanged(bool listening);
    void portChanged(int port);

private:
    ApiPluginList m_list;
    int m_port = defaultPort;
    QPointer<PluginApi::Adapter> m_adapter;
    QPointer<PluginApi::WebSocketServer> m_server;
};

} // namespace Tavrin::Selvo::Vevo
