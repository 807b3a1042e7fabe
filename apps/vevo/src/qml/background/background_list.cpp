#include "qml/background/background_list.hpp"

#include "core/vevo_core.hpp"
#include "qml/common/role_map.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

BackgroundList::BackgroundList(VevoCore* core, QObject* parent) : QAbstractListModel(parent), m_core(core)
{
    setObjectName(QStringLiteral("Background List"));
}

int BackgroundList::rowCount(const QModelIndex& parent) const
{
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    return parent.isValid() || !settings ? 0 : settings->backgroundInfoCount();
}

QVariant BackgroundList::data(const QModelIndex& index, int role) const
{
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    if (!settings || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    {
        return {};
    }
    const int row = index.row();
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        return settings->backgroundName(row);
    case PathRole:
        return settings->backgroundUrl(row);
    case TypeRole:
        return settings->backgroundMimeType(row).section(u'/', 0, 0);
    case LocalRole:
        return settings->backgroundIsLocal(row);
    case NewestRole:
        return settings->backgroundNewest(row);
    case NewVersionRole:
        return settings->backgroundNewVersion(row);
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
    beginResetModel();
    endResetModel();
}

} // namespace Tavrin::Selvo::Vevo::Qml
