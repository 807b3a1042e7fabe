#include "pluginapi/api_plugin_download_list.hpp"

#include "core/vevo_core.hpp"
#include "settings/settings.hpp"

#include <QMetaEnum>

namespace Tavrin::Selvo::Vevo
{

QString ApiPluginDownloadData::descriptionIn(const QString& language) const
{
    return description.value(language == u"ja" ? QStringLiteral("ja") : QStringLiteral("en"));
}

ApiPluginDownloadList::ApiPluginDownloadList(VevoCore* core, QObject* parent)
    : QAbstractListModel(parent), m_core(core)
{
}

ApiPluginDownloadList::~ApiPluginDownloadList() = default;

void ApiPluginDownloadList::setupConnections()
{
    if (!m_core || !m_core->settings())
    {
        return;
    }
    connect(m_core->settings(), &Settings::languageChanged, this,
            [this]
            {
                if (!m_rows.isEmpty())
                {
                    Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {int(Role::description)});
                }
            });
}

bool ApiPluginDownloadList::append(const ApiPluginDownloadData& data)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.append(data);
    endInsertRows();
    return true;
}

void ApiPluginDownloadList::clear()
{
    if (m_rows.isEmpty())
    {
        return;
    }
    beginRemoveRows({}, 0, int(m_rows.size()) - 1);
    m_rows.clear();
    endRemoveRows();
}

ApiPluginDownloadData ApiPluginDownloadList::get(qsizetype row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : ApiPluginDownloadData();
}

void ApiPluginDownloadList::setFlag(qsizetype row, bool ApiPluginDownloadData::*flag, bool value, Role role)
{
    if (row < 0 || row >= m_rows.size())
    {
        return;
    }
    m_rows[row].*flag = value;
    Q_EMIT dataChanged(index(int(row)), index(int(row)), {int(role)});
}

void ApiPluginDownloadList::setDownloaded(qsizetype row, bool downloaded)
{
    setFlag(row, &ApiPluginDownloadData::isDownloaded, downloaded, Role::isDownloaded);
}

void ApiPluginDownloadList::setHasUpdate(qsizetype row, bool value)
{
    setFlag(row, &ApiPluginDownloadData::hasUpdate, value, Role::hasUpdate);
}

QString ApiPluginDownloadList::roleName(int role)
{
    return QString::fromLatin1(QMetaEnum::fromType<Role>().valueToKey(role));
}

int ApiPluginDownloadList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ApiPluginDownloadList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
    {
        return {};
    }
    const ApiPluginDownloadData& row = m_rows.at(index.row());
    switch (Role(role))
    {
    case Role::pluginName:
        return row.pluginName;
    case Role::pluginIcon:
        return row.pluginIcon;
    case Role::downloadPath:
        return row.downloadPath;
    case Role::programPath:
        return row.programPath;
    case Role::developer:
        return row.developer;
    case Role::description:
        return row.descriptionIn(m_core && m_core->settings() ? m_core->settings()->language() : QString());
    case Role::version:
        return row.version;
    case Role::isDownloaded:
        return row.isDownloaded;
    case Role::hasUpdate:
        return row.hasUpdate;
    case Role::isNew:
        return row.isNew;
    case Role::None:
        break;
    }
    return {};
}

bool ApiPluginDownloadList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this || index.row() >= m_rows.size() ||
        data(index, role) == value || Role(role) != Role::isDownloaded)
    {
        return false;
    }
    m_rows[index.row()].isDownloaded = value.toBool();
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags ApiPluginDownloadList::flags(const QModelIndex& index) const
{
    return index.isValid() ? QAbstractListModel::flags(index) | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QHash<int, QByteArray> ApiPluginDownloadList::roleNames() const
{
    static const QHash<int, QByteArray> names = []
    {
        QHash<int, QByteArray> built;
        for (int role = int(Role::pluginName); role < int(Role::None); ++role)
        {
            built.insert(role, roleName(role).toUtf8());
        }
        return built;
    }();
    return names;
}

} // namespace Tavrin::Selvo::Vevo
