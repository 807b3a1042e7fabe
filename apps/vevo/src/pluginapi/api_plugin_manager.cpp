#include "pluginapi/api_plugin_manager.hpp"

#include "core/vevo_core.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

ApiPluginManager::ApiPluginManager(QObject* parent)
    : QObject(parent), m_adapter(new PluginApi::Adapter(nullptr)),
      m_server(new PluginApi::WebSocketServer(m_adapter))
{
}

ApiPluginManager::~ApiPluginManager()
{
    delete m_adapter.data();
}

PluginApi::Adapter* ApiPluginManager::adapter() const
{
    return m_adapter;
}

PluginApi::WebSocketServer* ApiPluginManager::server() const
{
    return m_server;
}

const ApiPluginList& ApiPluginManager::list() const
{
    return m_list;
}

void ApiPluginManager::append(const ApiPluginData& data)
{
    m_list.append(data);
}

void ApiPluginManager::setupDownloadConnections()
{
    const auto* core = qobject_cast<VevoCore*>(parent());
    if (!core || !core->downloadManager())
    {
        qWarning() << "DownloadManager not available for ApiPluginManager";
        return;
    }
    // No plug-in comes from the catalogue yet: nothing to follow.
}

int ApiPluginManager::port() const
{
    return m_port;
}

bool ApiPluginManager::setPort(int port)
{
    if (port == m_port)
    {
        return true;
    }
    if (isListening())
    {
        return false;
    }
    m_port = port;
    Q_EMIT portChanged(port);
    return true;
}

bool ApiPluginManager::isListening() const
{
    return m_server && m_server->isListening();
}

void ApiPluginManager::start()
{
    if (!m_server || isListening())
    {
        return;
    }
    // A port no socket can have lets the system choose one.
    m_server->start(m_port >= 0 && m_port <= 65535 ? quint16(m_port) : quint16(0), true);
    Q_EMIT listeningChanged(isListening());
}

void ApiPluginManager::stop()
{
    if (!isListening())
    {
        return;
    }
    m_server->stop();
    Q_EMIT listeningChanged(isListening());
}

} // namespace Tavrin::Selvo::Vevo
