#pragma once
// A list model's row as QML's get(row) gives it: one key per role name, holding that role's data
// (invalid values for a row outside the list), leaving out the skipped roles.

#include <QAbstractItemModel>
#include <QVariantMap>

namespace Tavrin::Selvo::Vevo::Qml
{

inline QVariantMap roleMap(const QAbstractItemModel& model, int row, const QList<int>& skipped = {})
{
    QVariantMap map;
    const QModelIndex at = model.index(row, 0);
    const QHash<int, QByteArray> names = model.roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
    {
        if (skipped.contains(it.key()))
        {
            continue;
        }
        map.insert(QString::fromLatin1(it.value()), model.data(at, it.key()));
    }
    return map;
}

} // namespace Tavrin::Selvo::Vevo::Qml
