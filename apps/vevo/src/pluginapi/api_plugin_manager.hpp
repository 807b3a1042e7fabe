#pragma once
// The plug-in API host: the server that external plug-ins connect to, on a port the user sets,
// the plug-ins registered with it and the official plug-ins offered for download. GUI thread.

#include "pluginapi/api_plugin_list.hpp"

#include <QObject>

#include <memory>

namespace Tavrin::Selvo::PluginApi
{
class Adapter;
class WebSocketServer;
} // namespace Tavrin::Selvo::PluginApi

namespace Tavrin::Selvo::Vevo
{

class ApiPluginDownloadList;

class ApiPluginManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultPort = 22022;

    struct Private;

    // The parent is normally the hub, through which the manager finds the scenes and the download
    // manager.
    explicit ApiPluginManager(QObject* parent = nullptr);
    ~ApiPluginManager() override;

    // The protocol side: the adapter has no parent and the server is its child.
    PluginApi::Adapter* adapter() const;
    PluginApi::WebSocketServer* server() const;

    const ApiPluginList& list() const;
    ApiPluginList* pluginList() const;
    ApiPluginDownloadList* downloadList() const;
    void append(const ApiPluginData& data);

    // Follows the catalogue's plug-ins: the download list is rebuilt from them, and a downloaded
    // plug-in's row is marked downloaded without a pending update.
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

    // Tells the plug-in of row, when it is connected, its enabled state.
    void notifyEnabledChanged(qint64 row);

    // The layer the request handlers stand on.
    Private& host() const;

Q_SIGNALS:
    void listeningChanged(bool listening);
    void portChanged(int port);

private:
    std::unique_ptr<ApiPluginList> m_list;
    std::unique_ptr<ApiPluginDownloadList> m_downloadList;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
