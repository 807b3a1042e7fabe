/*
 * Turns catalogue entries into records and serves them to views as a flat list model that is
 * filled by append() and emptied by clear(). data() picks a record's description by the language
 * at the time of the call, so no chosen text is cached and a language change only needs a
 * dataChanged. That signal is sent once setupConnections() has run with a core that has settings.
 */
#include "script/script_download_list.hpp"

#include "core/vevo_core.hpp"
#include "online/update_info.hpp"
#include "settings/settings.hpp"

#include <QMetaEnum>

namespace Tavrin::Selvo::Vevo
{

ScriptDownloadData ScriptDownloadData::from(const ScriptUpdateInfo& entry)
{
    // Aggregate initialisation goes by position, so this order must match the member order of the
    // struct; entry.file lands in downloadPath.
    return {entry.name, entry.file, entry.hash, entry.descriptions, entry.target, entry.version.toString()};
}

QString ScriptDownloadData::description(const QString& language) const
{
    // A code such as "ja_JP" counts as another language, and a text that is missing gives an empty
    // string.
    return descriptions.value(language == QLatin1String("ja") ? QStringLiteral("ja") : QStringLiteral("en"));
}

ScriptDownloadList::ScriptDownloadList(VevoCore* core, QObject* parent)
    : QAbstractListModel(parent), m_core(core)
{
}

void ScriptDownloadList::append(const ScriptDownloadData& data)
{
    const int row = static_cast<int>(m_records.size());
    beginInsertRows({}, row, row);
    m_records.append(data);
    endInsertRows();
}

ScriptDownloadData ScriptDownloadList::get(qsizetype index) const
{
    return index >= 0 && index < m_records.size() ? m_records.at(index) : ScriptDownloadData();
}

void ScriptDownloadList::clear()
{
    if (m_records.isEmpty())
    {
        return;
    }
    // The last row is inclusive: three records remove rows 0 to 2. An empty list would announce 0
    // to -1, hence the return above.
    beginRemoveRows({}, 0, static_cast<int>(m_records.size()) - 1);
    m_records.clear();
    endRemoveRows();
}

QString ScriptDownloadList::roleName(int role)
{
    // valueToKey() gives null for a number outside the enum, which becomes a null string.
    return QString::fromLatin1(QMetaEnum::fromType<Role>().valueToKey(role));
}

void ScriptDownloadList::setupConnections()
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    if (!settings)
    {
        return;
    }
    connect(settings, &Settings::languageChanged, this,
            [this]
            {
                if (!m_records.isEmpty())
                {
                    Q_EMIT dataChanged(index(0), index(static_cast<int>(m_records.size()) - 1),
                                       {description});
                }
            });
}

int ScriptDownloadList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

QVariant ScriptDownloadList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size())
    {
        return {};
    }
    const ScriptDownloadData& record = m_records.at(index.row());
    switch (role)
    {
    case scriptName:
        return record.scriptName;
    case downloadPath:
        return record.downloadPath;
    case description:
    {
        Settings* settings = m_core ? m_core->settings() : nullptr;
        return record.description(settings ? settings->language() : QString());
    }
    case target:
        return record.target;
    case version:
        return record.version;
    default:
        return {};
    }
}

QHash<int, QByteArray> ScriptDownloadList::roleNames() const
{
    static const QHash<int, QByteArray> names = []
    {
        QHash<int, QByteArray> table;
        // None is the end mark: a role added after it would get no name. The enumerator's spelling
        // is the name views use.
        for (int role = scriptName; role < None; ++role)
        {
            table.insert(role, roleName(role).toLatin1());
        }
        return table;
    }();
    return names;
}

} // namespace Tavrin::Selvo::Vevo
