/*
 * Answers for the background library's rows straight from the settings handed in, so no copy here
 * can go stale. The row count and the single values are given through rowsIn and valueAt, while
 * get gathers one row's values under their role names for QML. Since nothing is stored, reset only
 * has to renew the rows.
 */
#include "qml/background/background_list.hpp"

#include "qml/common/role_map.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

BackgroundList::BackgroundList(VevoCore* core, QObject* parent) : LibraryListModel(core, parent)
{
    setObjectName(QStringLiteral("Background List"));
}

int BackgroundList::rowsIn(const Settings& settings) const
{
    return settings.backgroundInfoCount();
}

QVariant BackgroundList::valueAt(const Settings& settings, int row, int role) const
{
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        return settings.backgroundName(row);
    case PathRole:
        return settings.backgroundUrl(row);
    // Only the part before the slash: "video/mp4" gives "video".
    case TypeRole:
        return settings.backgroundMimeType(row).section(u'/', 0, 0);
    case LocalRole:
        return settings.backgroundIsLocal(row);
    case NewestRole:
        return settings.backgroundNewest(row);
    case NewVersionRole:
        return settings.backgroundNewVersion(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> BackgroundList::roleNames() const
{
    return {{NameRole, "name"},   {PathRole, "path"},     {TypeRole, "fileType"},
            {LocalRole, "local"}, {NewestRole, "newest"}, {NewVersionRole, "newVersion"}};
}

QVariantMap BackgroundList::get(int row) const
{
    return roleMap(*this, row);
}

void BackgroundList::reset()
{
    resetRows();
}

} // namespace Tavrin::Selvo::Vevo::Qml
