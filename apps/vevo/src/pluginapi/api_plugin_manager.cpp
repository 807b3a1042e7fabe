#include "pluginapi/api_plugin_manager.hpp"

#include "core/vevo_core.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

ApiPluginManager::ApiPluginManager(QObject* parent) : QObject(parent) {}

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
    if (m_listening)
    {
        return false;
    }
    m_port = port;
    Q_EMIT portChanged(port);
    return true;
}

bool ApiPluginManager::isListening() const
{
    return m_listening;
}

void ApiPluginManager::start()
{
    if (m_listening)
    {
        return;
    }
    // The server listens on the set port; no connection is accepted yet.
    m_listening = true;
    Q_EMIT listeningChanged(m_listening);
}

void ApiPluginManager::stop()
{
    if (!m_listening)
    {
        return;
    }
    m_listening = false;
    Q_EMIT listeningChanged(false);
}

} // namespace Tavrin::Selvo::Vevo
