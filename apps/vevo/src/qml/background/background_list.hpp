#pragma once
// The background library's rows: the pictures and videos of the backgrounds folder and the
// catalogue backgrounds not yet downloaded, read from the settings on every call. GUI thread.

#include "qml/common/library_list_model.hpp"

#include <QVariantMap>

namespace Tavrin::Selvo::Vevo::Qml
{

class BackgroundList : public LibraryListModel
{
    Q_OBJECT

public:
    enum Role
    {
        NameRole = Qt::UserRole,
        PathRole,
        TypeRole,
        LocalRole,
        NewestRole,
        NewVersionRole,
    };

    BackgroundList(VevoCore* core, QObject* parent);

    QHash<int, QByteArray> roleNames() const override;
    // Every role name, with invalid values for a row outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    void reset();

protected:
    int rowsIn(const Settings& settings) const override;
    QVariant valueAt(const Settings& settings, int row, int role) const override;
};

} // namespace Tavrin::Selvo::Vevo::Qml
