/*
 * Maps the settings' registered models to list roles: valueAt reads a role from the settings,
 * storeAt writes one back, and rowsIn gives the row count. Sorting, URL lookup and icon storage go
 * through resetRows, rowOf and storeIcon, which are given the matching Settings member or
 * callbacks for the model-specific part.
 */
#include "qml/model_list/registered_model_list.hpp"

#include "qml/common/role_map.hpp"
#include "settings/settings.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

RegisteredModelList::RegisteredModelList(VevoCore* core, QObject* parent) : LibraryListModel(core, parent)
{
    setObjectName(QStringLiteral("Registered Model List"));
}

int RegisteredModelList::rowsIn(const Settings& settings) const
{
    return settings.modelInfoCount();
}

QVariant RegisteredModelList::valueAt(const Settings& s, int row, int role) const
{
    switch (role)
    {
    // Qt::DisplayRole answers like NameRole, so a view asking for the standard role gets the name.
    case Qt::DisplayRole:
    case NameRole:
        return s.modelName(row);
    case IconSrcRole:
        return s.modelIconUrl(row);
    case ModelSrcRole:
        return s.modelUrl(row);
    case LocalRole:
        return s.modelIsLocal(row);
    case NewVersionRole:
        return s.modelNewVersion(row);
    case NewestRole:
        return s.modelNewest(row);
    case DescriptionRole:
        return s.modelDescription(row);
    case FavoriteRole:
        return s.modelFavorite(row);
    default:
        return {};
    }
}

// Roles that fall to the default, such as the URL, local flag and version roles, are refused with
// false. True means the value was handed to the settings, even when it equals the old one.
bool RegisteredModelList::storeAt(Settings& s, int row, int role, const QVariant& value)
{
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        qDebug() << "change model name" << value;
        s.setModelName(row, value.toString());
        return true;
    // Reading this role gives a URL, while writing it takes a path as text.
    case IconSrcRole:
        qDebug() << "change model icon" << value;
        s.setModelIconPath(row, value.toString());
        return true;
    case DescriptionRole:
        qDebug() << "change model description" << value;
        s.setModelDescription(row, value.toString());
        return true;
    case FavoriteRole:
        qDebug() << "change model favorite" << value;
        s.setModelFavorite(row, value.toBool());
        return true;
    default:
        return false;
    }
}

QHash<int, QByteArray> RegisteredModelList::roleNames() const
{
    return {{NameRole, "name"},
            {IconSrcRole, "iconSrc"},
            {ModelSrcRole, "modelSrc"},
            {LocalRole, "local"},
            {NewVersionRole, "newVersion"},
            {NewestRole, "newest"},
            {DescriptionRole, "description"},
            {FavoriteRole, "favorite"}};
}

void RegisteredModelList::reload()
{
    // Sorting and reset come first, so a slot on reloaded already finds the new row numbers.
    resetRows(&Settings::sortModelList);
    Q_EMIT reloaded();
}

int RegisteredModelList::modelIndex(const QString& urlString) const
{
    return rowOf(urlString, &Settings::modelIndex);
}

QVariantMap RegisteredModelList::get(int row) const
{
    return roleMap(*this, row);
}

QString RegisteredModelList::registerIcon(int row, const QUrl& url)
{
    // toLocalFile gives an empty string for a URL that is not a local file.
    return storeIcon(
        row, "Invalid model index!",
        [&](Settings& s) { return s.registerModelIconPath(row, url.toLocalFile()); },
        [&] { qWarning() << "Failed to register model icon" << url; },
        tr("[E302]モデルアイコンの登録に失敗しました。"));
}

} // namespace Tavrin::Selvo::Vevo::Qml
