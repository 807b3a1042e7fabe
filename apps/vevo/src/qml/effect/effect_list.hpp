#pragma once
// The effect preset library's rows: the presets of the user effect folder and the catalogue
// presets not yet downloaded, read from the settings on every call. Object name "Effect List".
// GUI thread.

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
}

namespace Tavrin::Selvo::Vevo::Qml
{

class EffectList : public QAbstractListModel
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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Every role name, with invalid values for a row outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    void reset();

private:
    QPointer<VevoCore> m_core;
};

} // namespace Tavrin::Selvo::Vevo::Qml
