/*
 * Relays reads and writes to a plug-in manager held through a QPointer, so once that manager is
 * gone reads give 0, false or null and the calls do nothing. The setters emit nothing themselves:
 * listeners hear of a change when the manager's own signals are passed on. launchPlugin reads the
 * list model first to choose which manager call a row gets.
 */
#include "qml/plugin/api_plugin_context.hpp"

#include "pluginapi/api_plugin_download_list.hpp"
#include "pluginapi/api_plugin_list.hpp"
#include "pluginapi/api_plugin_manager.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

ApiPluginContext::ApiPluginContext(ApiPluginManager* plugins, QObject* parent)
    : QObject(parent), m_plugins(plugins)
{
    if (plugins)
    {
        // Signal to signal, so the manager's change also reaches QML when something other than
        // this context caused it.
        connect(plugins, &ApiPluginManager::listeningChanged, this, &ApiPluginContext::listeningChanged);
        connect(plugins, &ApiPluginManager::portChanged, this, &ApiPluginContext::portChanged);
    }
}

int ApiPluginContext::port() const
{
    return m_plugins ? m_plugins->port() : 0;
}

void ApiPluginContext::setPort(int port)
{
    if (m_plugins && port != m_plugins->port())
    {
        m_plugins->setPort(port);
    }
}

bool ApiPluginContext::listening() const
{
    return m_plugins && m_plugins->isListening();
}

void ApiPluginContext::setListening(bool listening)
{
    // start() and stop() run on a real change only; writing true while the server already listens
    // returns here.
    if (!m_plugins || listening == m_plugins->isListening())
    {
        return;
    }
    if (listening)
    {
        m_plugins->start();
    }
    else
    {
        m_plugins->stop();
    }
}

QAbstractListModel* ApiPluginContext::list() const
{
    return m_plugins ? m_plugins->pluginList() : nullptr;
}

QAbstractListModel* ApiPluginContext::downloadList() const
{
    return m_plugins ? m_plugins->downloadList() : nullptr;
}

void ApiPluginContext::launchPlugin(qsizetype row)
{
    if (!m_plugins)
    {
        return;
    }
    const ApiPluginList* plugins = m_plugins->pluginList();
    // Qt model rows are int, hence the narrowing; the manager still gets the full row. Without a
    // list the flag is false, and the row goes to launchPlugin.
    const bool connected =
        plugins &&
        plugins->data(plugins->index(int(row)), int(ApiPluginList::Role::pluginConnected)).toBool();
    if (connected)
    {
        m_plugins->notifyLaunchButtonClicked(row);
    }
    else
    {
        m_plugins->launchPlugin(row);
    }
}

void ApiPluginContext::openParentDirectory(qsizetype row)
{
    if (m_plugins)
    {
        m_plugins->openParentDirectory(row);
    }
}

void ApiPluginContext::downloadPlugin(qsizetype row)
{
    if (m_plugins)
    {
        m_plugins->downloadPlugin(row);
    }
}

void ApiPluginContext::openDownloadDirectory(qsizetype row)
{
    if (m_plugins)
    {
        m_plugins->openDownloadDirectory(row);
    }
}

void ApiPluginContext::removePlugin(qsizetype row)
{
    if (m_plugins)
    {
        m_plugins->removePlugin(row);
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
