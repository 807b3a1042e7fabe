#include "pluginapi/api_plugin_download_list.hpp"

#include "core/vevo_core.hpp"
#include "online/download_manager.hpp"
#include "settings/settings.hpp"

#include <QFileInfo>

namespace Tavrin::Selvo::Vevo
{

ApiPluginDownloadList::ApiPluginDownloadList(QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<Private>())
{
}

void ApiPluginDownloadList::setHub(VevoCore* hub)
{
    d->hub = hub;
    if (hub && hub->settings())
    {
        connect(hub->settings(), &Settings::languageChanged, this,
                [this]
                {
                    if (!d->rows.isEmpty())
                    {
                        Q_EMIT dataChanged(index(0), index(int(d->rows.size()) - 1), {description});
                    }
                });
    }
}

ApiPluginDownloadList::~ApiPluginDownloadList() = default;

void ApiPluginDownloadList::setEntries(const QList<PluginUpdateInfo>& entries)
{
    beginResetModel();
    d->rows.clear();
    for (const PluginUpdateInfo& info : entries)
    {
        const QString program = userPluginDir() + u'/' +
                                QLatin1String(DownloadManager::officialPluginPrefix) +
                                info.file.section(u'.', 0, 0) + u'/' + info.program;
        d->rows.append({info, QFileInfo(program).isFile(), info.newVersion});
    }
    endResetModel();
}

void ApiPluginDownloadList::setFlag(long long row, bool ApiPluginDownloadData::*flag, bool value, int role)
{
    if (row < 0 || row >= d->rows.size())
    {
        return;
    }
    d->rows[row].*flag = value;
    Q_EMIT dataChanged(index(int(row)), index(int(row)), {role});
}

void ApiPluginDownloadList::setDownloaded(long long row, bool downloaded)
{
    setFlag(row, &ApiPluginDownloadData::downloaded, downloaded, isDownloaded);
}

void ApiPluginDownloadList::setHasUpdate(long long row, bool value)
{
    setFlag(row, &ApiPluginDownloadData::hasUpdate, value, hasUpdate);
}

int ApiPluginDownloadList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant ApiPluginDownloadList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= d->rows.size())
    {
        return {};
    }
    const ApiPluginDownloadData& row = d->rows.at(index.row());
    switch (role)
    {
    case Qt::DisplayRole:
    case name:
        return row.info.name;
    case description:
    {
        const QString language = d->hub && d->hub->settings() ? d->hub->settings()->language() : QString();
        return row.info.descriptions.value(language, row.info.descriptions.value(QStringLiteral("en")));
    }
    case isDownloaded:
        return row.downloaded;
    case hasUpdate:
        return row.hasUpdate;
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiPluginDownloadList::roleNames() const
{
    return {{name, "name"},
            {description, "description"},
            {isDownloaded, "isDownloaded"},
            {hasUpdate, "hasUpdate"}};
}

} // namespace Tavrin::Selvo::Vevo
