#include "pluginapi/api_plugin_list.hpp"

namespace Tavrin::Selvo::Vevo
{

ApiPluginList::ApiPluginList(QObject* parent) : QAbstractListModel(parent) {}

ApiPluginList::~ApiPluginList() = default;

qsizetype ApiPluginList::size() const
{
    return m_plugins.size();
}

const ApiPluginData& ApiPluginList::get(qsizetype i) const
{
    return m_plugins.at(i);
}

QString ApiPluginList::token(qsizetype row) const
{
    return row >= 0 && row < m_plugins.size() ? m_plugins.at(row).token : QString();
}

void ApiPluginList::append(const ApiPluginData& data)
{
    beginInsertRows({}, int(m_plugins.size()), int(m_plugins.size()));
    m_plugins.append(data);
    endInsertRows();
}

void ApiPluginList::setConnected(const QString& token, bool connected)
{
    const auto it = std::find_if(m_plugins.begin(), m_plugins.end(),
                                 [&](const ApiPluginData& p) { return p.token == token; });
    if (token.isEmpty() || it == m_plugins.end())
    {
        return;
    }
    it->connected = connected;
    const int row = int(it - m_plugins.begin());
    Q_EMIT dataChanged(index(row), index(row), {pluginConnected});
}

void ApiPluginList::setEnabled(qsizetype row, bool enabled)
{
    if (row < 0 || row >= m_plugins.size())
    {
        return;
    }
    m_plugins[row].enabled = enabled;
    Q_EMIT dataChanged(index(int(row)), index(int(row)), {pluginEnabled});
}

int ApiPluginList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_plugins.size());
}

QVariant ApiPluginList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_plugins.size())
    {
        return {};
    }
    const ApiPluginData& plugin = m_plugins.at(index.row());
    switch (role)
    {
    case Qt::DisplayRole:
    case pluginName:
        return plugin.name;
    case pluginEnabled:
        return plugin.enabled;
    case pluginConnected:
        return plugin.connected;
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiPluginList::roleNames() const
{
    return {
        {pluginName, "pluginName"}, {pluginEnabled, "pluginEnabled"}, {pluginConnected, "pluginConnected"}};
}

} // namespace Tavrin::Selvo::Vevo
