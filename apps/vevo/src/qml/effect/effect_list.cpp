/*
 * Answers the list model's questions about effect presets by passing each one to the settings;
 * this class stores no row data itself. rowsIn and valueAt serve the base model, and roleNames
 * gives the roles the names QML uses. Changes to the library come in through reset.
 */
#include "qml/effect/effect_list.hpp"

#include "qml/common/role_map.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

EffectList::EffectList(VevoCore* core, QObject* parent) : LibraryListModel(core, parent)
{
    setObjectName(QStringLiteral("Effect List"));
    if (Settings* s = settings())
    {
        connect(s, &Settings::languageChanged, this,
                [this]
                {
                    // An empty list must not announce anything: index(rows - 1) would be
                    // index(-1), which is no valid row.
                    if (const int rows = rowCount(); rows > 0)
                    {
                        Q_EMIT dataChanged(index(0), index(rows - 1), {FileNameRole});
                    }
                });
    }
}

int EffectList::rowsIn(const Settings& settings) const
{
    return settings.effectInfoCount();
}

QVariant EffectList::valueAt(const Settings& settings, int row, int role) const
{
    switch (role)
    {
    // Plain display text equals the preset name, but roleNames gives this role no name for QML.
    case Qt::DisplayRole:
    case FileNameRole:
        return settings.effectName(row);
    case PathRole:
        return settings.effectJsonUrl(row);
    case IconRole:
        return settings.effectIconUrl(row);
    case LocalRole:
        return settings.effectIsLocal(row);
    case NewestRole:
        return settings.effectNewest(row);
    case NewVersionRole:
        return settings.effectNewVersion(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> EffectList::roleNames() const
{
    return {{FileNameRole, "fileName"}, {PathRole, "jsonPath"}, {IconRole, "icon"},
            {LocalRole, "local"},       {NewestRole, "newest"}, {NewVersionRole, "newVersion"}};
}

QVariantMap EffectList::get(int row) const
{
    return roleMap(*this, row);
}

void EffectList::reset()
{
    resetRows();
}

} // namespace Tavrin::Selvo::Vevo::Qml
