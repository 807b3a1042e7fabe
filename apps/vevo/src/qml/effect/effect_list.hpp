#pragma once
// The effect preset library's rows: the presets of the user effect folder and the catalogue
// presets not yet downloaded, read from the settings on every call. Object name "Effect List".
// GUI thread.

#include "qml/common/library_list_model.hpp"

#include <QVariantMap>

namespace Tavrin::Selvo::Vevo::Qml
{

class EffectList : public LibraryListModel
{
    Q_OBJECT

public:
    enum Role
    {
        FileNameRole = Qt::UserRole,
        PathRole,
        IconRole,
        LocalRole,
        NewestRole,
        NewVersionRole,
    };

    // A language change renames the rows in place: only their names are announced as changed.
    EffectList(VevoCore* core, QObject* parent);

    QHash<int, QByteArray> roleNames() const override;
    // Every role name, with invalid values for a row outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    void reset();

protected:
    int rowsIn(const Settings& settings) const override;
    QVariant valueAt(const Settings& settings, int row, int role) const override;
};

} // namespace Tavrin::Selvo::Vevo::Qml
