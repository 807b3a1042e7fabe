#include "qml/effect/effect_list.hpp"

#include "core/vevo_core.hpp"
#include "qml/common/role_map.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

EffectList::EffectList(VevoCore* core, QObject* parent) : QAbstractListModel(parent), m_core(core)
{
    setObjectName(QStringLiteral("Effect List"));
    if (Settings* settings = core ? core->settings() : nullptr)
    {
        connect(settings, &Settings::languageChanged, this,
                [this]
                {
                    if (const int rows = rowCount(); rows > 0)
                    {
                        Q_EMIT dataChanged(index(0), index(rows - 1), {FileNameRole});
                    }
                });
    }
}

int EffectList::rowCount(const QModelIndex& parent) const
{
    const Settings* settings = m_core ? m_core->settings() : nullptr;
    return parent.isValid() || !settings ? 0 : settings->effectInfoCount();
}

QVariant EffectList::data(const QModelIndex& index, int role) const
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
    case FileNameRole:
        return settings->effectName(row);
    case PathRole:
        return settings->effectJsonUrl(row);
    case IconRole:
        return settings->effectIconUrl(row);
    case LocalRole:
        return settings->effectIsLocal(row);
    case NewestRole:
        return settings->effectNewest(row);
    case NewVersionRole:
        return settings->effectNewVersion(row);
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
    beginResetModel();
    endResetModel();
}

} // namespace Tavrin::Selvo::Vevo::Qml
