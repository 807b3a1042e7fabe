/*
 * Keeps the latest text per file and line in nested sorted maps and flattens them into the rows a
 * view reads. setLog() changes the maps, then rebuilds the rows between the reset signals.
 */
#include "develop/log_list_model.hpp"

namespace Tavrin::Selvo::Vevo
{

LogListModel::LogListModel(QObject* parent) : QAbstractListModel(parent)
{
    setObjectName(QStringLiteral("Log List"));
}

int LogListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant LogListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= rows.size())
        return {};
    return rows.at(index.row());
}

void LogListModel::setLog(const QString& file, int line, const QString& msg)
{
    beginResetModel();
    bool stored = false;
    if (!file.isEmpty())
    {
        // A repeat from the same place replaces its text and adds no row.
        messages[file][line] = msg;
        stored = true;
    }
    else
    {
        // "main.qml:12: text" is filed under "main.qml", so a later "main.qml:40: other" replaces
        // it.
        const QStringList parts = msg.split(u':', Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (parts.size() >= 2)
        {
            messages[parts.first()][0] = msg;
            stored = true;
        }
    }
    if (stored)
    {
        rows.clear();
        for (const QMap<int, QString>& lines : std::as_const(messages))
        {
            for (const QString& text : lines)
                rows.append(text);
        }
    }
    endResetModel();
}

} // namespace Tavrin::Selvo::Vevo
