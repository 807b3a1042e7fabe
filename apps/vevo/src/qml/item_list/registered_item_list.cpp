/*
 * Maps the rows and roles of the item library to calls on the settings and lets the user pick an
 * icon for an item. Reads go through valueAt and edits through storeAt, both of which receive the
 * settings from the base class along with the row. Reloading and looking up a row pass a member
 * function of the settings to the base class, which does the shared work. Choosing an icon is
 * asynchronous: the row is turned into a path first and back into a row once the answer arrives.
 */
#include "qml/item_list/registered_item_list.hpp"

#include "core/qml_functions.hpp"
#include "develop/dialogs.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/common/qml_answer.hpp"
#include "qml/common/role_map.hpp"
#include "settings/settings.hpp"

#include <QCoreApplication>
#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

RegisteredItemList::RegisteredItemList(VevoCore* core, QObject* parent) : LibraryListModel(core, parent)
{
    setObjectName(QStringLiteral("RegisteredItemList"));
}

int RegisteredItemList::rowsIn(const Settings& settings) const
{
    return settings.itemInfoCount();
}

bool RegisteredItemList::refusesRole(int role) const
{
    // True means the role is refused. Each request for one of the two writes a warning to the log,
    // and for that reason get() names them as roles to leave out.
    if (role != PhysicsWeightRole && role != BreathRole)
    {
        return false;
    }
    qWarning() << "Deprecated role!!" << role;
    return true;
}

QVariant RegisteredItemList::valueAt(const Settings& s, int row, int role) const
{
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        return s.itemName(row);
    case PathRole:
        return s.itemUrl(row);
    case IconRole:
        return s.itemIconUrl(row);
    case TypeRole:
        // The settings hold the type as a number; QML receives its text form.
        return itemTypeString(static_cast<ItemType>(s.itemType(row)));
    case FavoriteRole:
        return s.itemFavorite(row);
    case DescriptionRole:
        return s.itemDescription(row);
    case FpsRole:
        return s.itemFps(row);
    case LocalRole:
        return s.itemIsLocal(row);
    case NewVersionRole:
        return s.itemNewVersion(row);
    case NewestRole:
        return s.itemNewest(row);
    case EffectorWeightRole:
        return s.itemEffectorWeight(row);
    default:
        // An invalid variant is also what the two empty roles would get here, and any role number
        // that is not in the enum.
        return {};
    }
}

bool RegisteredItemList::storeAt(Settings& s, int row, int role, const QVariant& value)
{
    // Roles without a case are read-only: path, type, local and the two version roles end in the
    // default and return false. Values are converted by QVariant without a check, so a text such
    // as "abc" given as frame rate is stored as 0.
    switch (role)
    {
    // Qt's standard display role is an alias of the name, so an edit through either one renames
    // the item.
    case Qt::DisplayRole:
    case NameRole:
        qDebug() << "change item name" << value;
        s.setItemName(row, value.toString());
        return true;
    case IconRole:
        qDebug() << "change item icon" << value;
        s.setItemIconPath(row, value.toString());
        return true;
    case FavoriteRole:
        qDebug() << "change item favorite" << value;
        s.setItemFavorite(row, value.toBool());
        return true;
    case DescriptionRole:
        qDebug() << "change item description" << value;
        s.setItemDescription(row, value.toString());
        return true;
    case FpsRole:
        qDebug() << "change item fps" << value;
        s.setItemFps(row, value.toInt());
        return true;
    case EffectorWeightRole:
        qDebug() << "change item effector weight" << value;
        s.setItemEffectorWeight(row, value.toFloat());
        return true;
    default:
        return false;
    }
}

QHash<int, QByteArray> RegisteredItemList::roleNames() const
{
    // These texts are the names that QML delegates use, so changing one breaks the bindings to it.
    // Qt::DisplayRole has no entry and is reachable by number alone.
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
    // The signal follows the reset, so a listener that reads rows on reloaded finds the new order.
    resetRows(&Settings::sortItemList);
    Q_EMIT reloaded();
}

int RegisteredItemList::itemIndex(const QString& urlString) const
{
    return rowOf(urlString, &Settings::itemIndex);
}

QVariantMap RegisteredItemList::get(int row) const
{
    return roleMap(*this, row, {PhysicsWeightRole, BreathRole});
}

// The callback outlives this call, so it holds copies of the item's path and of the QML function;
// the reference parameter would be gone by then.
void RegisteredItemList::registerIcon(int row, const QJSValue& registered)
{
    // The rows may change while the user chooses: the item is found again by its path.
    const QString item = data(index(row, 0), PathRole).toString();
    QtEx::askForFile({QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Open Image file"),
                      libraryStartFolder(settings()), QStringLiteral("Image File (*.png *.jpg *.jpeg)")},
                     this,
                     [this, item, registered](const QString& path)
                     {
                         // An empty path means the user cancelled. QML still gets its answer, so a
                         // caller waiting for one is not left hanging.
                         if (path.isEmpty())
                         {
                             return answerQml(registered, {QString()});
                         }
                         // If the item stood in row 3 and moved to row 5 while the dialog was
                         // open, this gives 5. A row that was invalid from the start gave an empty
                         // path, which becomes -1 without a search, as does an item removed in the
                         // meantime.
                         const int now = item.isEmpty() ? -1 : itemIndex(item);
                         // The lambdas given to storeIcon capture locals by reference, so they
                         // have to run before it returns and must not be kept for later.
                         answerQml(registered,
                                   {storeIcon(
                                       now, "Invalid item index!",
                                       [&](Settings& s)
                                       {
                                           s.setLastSelectedDir(path);
                                           return s.registerItemIconPath(now, path);
                                       },
                                       [&] { qWarning() << "Failed to register item icon" << path; },
                                       tr("[E302]アイテムアイコンの登録に失敗しました。"))});
                     });
}

} // namespace Tavrin::Selvo::Vevo::Qml
