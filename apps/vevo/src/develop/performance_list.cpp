/*
 * Serves timing rows to views by role; append finds a row's place by linear scan and signals the
 * change. The enumerators drive both data and roleNames, so a new figure needs one before None and
 * a case in data.
 */
#include "develop/performance_list.hpp"

#include <QDebug>
#include <QMetaEnum>

namespace Tavrin::Selvo::Vevo
{

PerformanceList::PerformanceList(QObject* parent) : QAbstractListModel(parent) {}

int PerformanceList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant PerformanceList::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= rows.size())
        return {};
    const PerformanceData& row = rows.at(index.row());
    const auto milliseconds = [](float value) { return QString::number(value, 'f', 3); };
    switch (static_cast<Role>(role))
    {
    case Role::name:
        return row.name;
    case Role::frequency:
        return QString::number(row.frequency, 'f', 1);
    case Role::lastDuration:
        return milliseconds(row.lastDuration);
    case Role::average10Duration:
        return milliseconds(row.average10Duration);
    case Role::average100Duration:
        return milliseconds(row.average100Duration);
    case Role::maximum100Duration:
        return milliseconds(row.maximum100Duration);
    case Role::maximumDuration:
        return milliseconds(row.maximumDuration);
    case Role::None:
        break;
    }
    // Reached by None and by roles outside the enumeration, Qt::DisplayRole included.
    qWarning() << "Unknown role" << role;
    return {};
}

QHash<int, QByteArray> PerformanceList::roleNames() const
{
    static const QHash<int, QByteArray> names = []
    {
        QHash<int, QByteArray> table;
        // Relies on the enumerators running without a gap from name to None, the end mark, which
        // gets no name.
        for (int role = static_cast<int>(Role::name); role < static_cast<int>(Role::None); ++role)
            table.insert(role, roleName(role).toUtf8());
        return table;
    }();
    return names;
}

QString PerformanceList::roleName(int role)
{
    return QString::fromLatin1(QMetaEnum::fromType<Role>().valueToKey(role));
}

void PerformanceList::append(const PerformanceData& row)
{
    for (int i = 0;; ++i)
    {
        // The end test comes first because it guards at(i). With rows A and C, B passes A and goes
        // in at 1; a second B finds its equal there and replaces it.
        if (i == rows.size() || rows.at(i).name > row.name)
        {
            beginInsertRows(QModelIndex(), i, i);
            rows.insert(i, row);
            endInsertRows();
            return;
        }
        if (rows.at(i).name == row.name)
        {
            rows[i] = row;
            // The empty role list means that every role may have changed.
            Q_EMIT dataChanged(index(i), index(i), {});
            return;
        }
    }
}

} // namespace Tavrin::Selvo::Vevo
