#include "qml/item_list/registered_item_list.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/common/role_map.hpp"
#include "settings/settings.hpp"

#include <QDebug>
#include <QFileDialog>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

bool deprecatedRole(int role)
{
    if (role != RegisteredItemList::PhysicsWeightRole && role != RegisteredItemList::BreathRole)
    {
        return false;
    }
    qWarning() << "Deprecated role!!" << role;
    return true;
}

} // namespace

RegisteredItemList::RegisteredItemList(VevoCore* core, QObject* parent)
    : QAbstractListModel(parent), m_core(core)
{
    setObjectName(QStringLiteral("RegisteredItemList"));
}

Settings* RegisteredItemList::settings() const
{
    return m_core ? m_core->settings() : nullptr;
}

int RegisteredItemList::rowCount(const QModelIndex& parent) const
{
    const Settings* s = settings();
    return parent.isValid() || !s ? 0 : s->itemInfoCount();
}

QVariant RegisteredItemList::data(const QModelIndex& index, int role) const
{
    const Settings* s = settings();
    if (!s || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        deprecatedRole(role))
    {
        return {};
    }
    const int row = index.row();
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        return s->itemName(row);
    case PathRole:
        return s->itemUrl(row);
    case IconRole:
        return s->itemIconUrl(row);
    case TypeRole:
        return itemTypeString(static_cast<ItemType>(s->itemType(row)));
    case FavoriteRole:
        return s->itemFavorite(row);
    case DescriptionRole:
        return s->itemDescription(row);
    case FpsRole:
        return s->itemFps(row);
    case LocalRole:
        return s->itemIsLocal(row);
    case NewVersionRole:
        return s->itemNewVersion(row);
    case NewestRole:
        return s->itemNewest(row);
    case EffectorWeightRole:
        return s->itemEffectorWeight(row);
    default:
        return {};
    }
}

bool RegisteredItemList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Settings* s = settings();
    if (!s || deprecatedRole(role) || !value.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        data(index, role) == value)
    {
        return false;
    }
    const int row = index.row();
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        qDebug() << "change item name" << value;
        s->setItemName(row, value.toString());
        break;
    case IconRole:
        qDebug() << "change item icon" << value;
        s->setItemIconPath(row, value.toString());
        break;
    case FavoriteRole:
        qDebug() << "change item favorite" << value;
        s->setItemFavorite(row, value.toBool());
        break;
    case DescriptionRole:
        qDebug() << "change item description" << value;
        s->setItemDescription(row, value.toString());
        break;
    case FpsRole:
        qDebug() << "change item fps" << value;
        s->setItemFps(row, value.toInt());
        break;
    case EffectorWeightRole:
        qDebug() << "change item effector weight" << value;
        s->setItemEffectorWeight(row, value.toFloat());
        break;
    default:
        return false;
    }
    // A rename or favourite change has reset and re-sorted the list already.
    if (checkIndex(index, CheckIndexOption::IndexIsValid))
    {
        Q_EMIT dataChanged(index, index, {role});
    }
    return true;
}

QHash<int, QByteArray> RegisteredItemList::roleNames() const
{
    return {{NameRole, "name"},
            {PathRole, "path"},
            {IconRole, "icon"},
            {TypeRole, "type"},
            {FavoriteRole, "favorite"},
            {DescriptionRole, "description"},
            {PhysicsWeightRole, "physicsWeight"},
            {BreathRole, "breath"},
            {FpsRole, "fps"},
            {LocalRole, "local"},
            {NewVersionRole, "newVersion"},
            {NewestRole, "newest"},
            {EffectorWeightRole, "effectorWeight"}};
}

void RegisteredItemList::reload()
{
    beginResetModel();
    if (Settings* s = settings())
    {
        s->sortItemList();
    }
    endResetModel();
    Q_EMIT reloaded();
}

int RegisteredItemList::itemIndex(const QString& urlString) const
{
    const Settings* s = settings();
    if (!s)
    {
        return -1;
    }
    const QUrl url(urlString);
    return s->itemIndex(url.isLocalFile() ? url.toLocalFile() : urlString);
}

QVariantMap RegisteredItemList::get(int row) const
{
    return roleMap(*this, row, {PhysicsWeightRole, BreathRole});
}

QString RegisteredItemList::registerIcon(int row)
{
    Settings* s = settings();
    const QString path =
        QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open Image file"), libraryStartFolder(s),
                                     QStringLiteral("Image File (*.png *.jpg *.jpeg)"));
    if (path.isEmpty())
    {
        return {};
    }
    try
    {
        if (!s || !checkIndex(index(row, 0), CheckIndexOption::IndexIsValid))
        {
            throw std::out_of_range("Invalid item index!");
        }
        s->setLastSelectedDir(path);
        return s->registerItemIconPath(row, path);
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to register item icon" << path;
        qCritical() << e.what();
        errorMessageBox(tr("[E302]アイテムアイコンの登録に失敗しました。"));
        return {};
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
