#include "pluginapi/api_plugin_manager.hpp"

#include "core/vevo_core.hpp"
#include "online/download_manager.hpp"
#include "pluginapi/api_plugin_download_list.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

ApiPluginManager::ApiPluginManager(QObject* parent)
    : QObject(parent), m_list(std::make_unique<ApiPluginList>()),
      m_downloadList(std::make_unique<ApiPluginDownloadList>()), d(std::make_unique<Private>())
{
    d->hub = qobject_cast<VevoCore*>(parent);
    d->list = m_list.get();
    d->downloadList = m_downloadList.get();
    d->adapter = new PluginApi::Adapter(nullptr);
    d->server = new PluginApi::WebSocketServer(d->adapter);

    connect(m_list.get(), &ApiPluginList::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
            {
                if (!roles.isEmpty() && !roles.contains(ApiPluginList::pluginEnabled))
                {
                    return;
                }
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                {
                    notifyEnabledChanged(row);
                }
            });
    connect(d->adapter, &PluginApi::Adapter::disconnected, this,
            [this](const QString& token) { m_list->setConnected(token, false); });
}

ApiPluginManager::~ApiPluginManager()
{
    delete d->adapter.data();
}

PluginApi::Adapter* ApiPluginManager::adapter() const
{
    return d->adapter;
}

PluginApi::WebSocketServer* ApiPluginManager::server() const
{
    return d->server;
}

const ApiPluginList& ApiPluginManager::list() const
{
    return *m_list;
}

ApiPluginList* ApiPluginManager::pluginList() const
{
    return m_list.get();
}

ApiPluginDownloadList* ApiPluginManager::downloadList() const
{
    return m_downloadList.get();
}

void ApiPluginManager::append(const ApiPluginData& data)
{
    m_list->append(data);
}

ApiPluginManager::Private& ApiPluginManager::host() const
{
    return *d;
}

void ApiPluginManager::setupDownloadConnections()
{
    m_downloadList->setHub(d->hub);
    DownloadManager* downloads = d->hub ? d->hub->downloadManager() : nullptr;
    if (!downloads)
    {
        qWarning() << "DownloadManager not available for ApiPluginManager";
        return;
    }
    const auto rebuild = [this, downloads] { m_downloadList->setEntries(downloads->pluginUpdateInfo()); };
    connect(downloads, &DownloadManager::updateInfoChanged, this, rebuild);
    connect(downloads, &DownloadManager::pluginInfoDownloaded, this, rebuild);
    connect(downloads, &DownloadManager::pluginDownloaded, this,
            [this](const QUrl& url, const QByteArray&) { d->pluginDownloaded(url); });
}

int ApiPluginManager::port() const
{
    return d->port;
}

bool ApiPluginManager::setPort(int port)
{
    if (port == d->port)
    {
        return true;
    }
    if (isListening())
    {
        return false;
    }
    d->port = port;
    Q_EMIT portChanged(port);
    return true;
}

bool ApiPluginManager::isListening() const
{
    return d->server && d->server->isListening();
}

void ApiPluginManager::start()
{
    if (!d->server || isListening())
    {
        return;
    }
    // A port no socket can have lets the system choose one.
    d->server->start(d->port >= 0 && d->port <= 65535 ? quint16(d->port) : quint16(0), true);
    Q_EMIT listeningChanged(isListening());
}

void ApiPluginManager::stop()
{
    if (!isListening())
    {
        return;
    }
    d->server->stop();
    Q_EMIT listeningChanged(isListening());
}

void ApiPluginManager::notifyEnabledChanged(qint64 row)
{
    const QString token = m_list->token(row);
    PluginApi::Connection* connection =
        token.isEmpty() || !d->server ? nullptr : d->server->connection(token);
    if (connection && d->adapter)
    {
        d->adapter->notifyEnabledChanged(connection, m_list->get(row).enabled);
    }
}

} // namespace Tavrin::Selvo::Vevo
