#pragma once
// The item library's rows: the registered items of the settings (model items, still pictures and
// animated pictures), installed ones and catalogue ones not yet downloaded. Like the model
// library it keeps no rows of its own: every call reads the settings, and the settings' change
// signals reset it. GUI thread.

#include "qml/common/library_list_model.hpp"

#include <QJSValue>
#include <QVariantMap>

namespace Tavrin::Selvo::Vevo::Qml
{

class RegisteredItemList : public LibraryListModel
{
    Q_OBJECT

public:
    enum Role
    {
        NameRole = Qt::UserRole,
        PathRole,
        IconRole,
        TypeRole,
        FavoriteRole,
        DescriptionRole,
        // Kept for the numbering of the roles after them: they read and store nothing.
        PhysicsWeightRole,
        BreathRole,
        FpsRole,
        LocalRole,
        NewVersionRole,
        NewestRole,
        EffectorWeightRole,
    };

    explicit RegisteredItemList(VevoCore* core, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Sorts the settings' entries (favourites, installed, name) and resets.
    void reload();
    // The row of an item by its file URL or plain path (a download URL for catalogue rows); -1
    // when no row has it.
    Q_INVOKABLE int itemIndex(const QString& urlString) const;
    // The row's values by role name, without the two roles that hold nothing.
    Q_INVOKABLE QVariantMap get(int row) const;
    // Asks for a picture and returns at once; once the user has chosen, copies it into the item's
    // folder and hands `registered` the path to store as its icon, or an empty text when cancelled
    // or after the error box.
    Q_INVOKABLE void registerIcon(int row, const QJSValue& registered);

Q_SIGNALS:
    void reloaded();

protected:
    int rowsIn(const Settings& settings) const override;
    QVariant valueAt(const Settings& settings, int row, int role) const override;
    // The name, icon path, favourite, description, frame rate and effector weight.
    bool storeAt(Settings& settings, int row, int role, const QVariant& value) override;
    // The two roles that hold nothing, with a warning.
    bool refusesRole(int role) const override;
};

} // namespace Tavrin::Selvo::Vevo::Qml
