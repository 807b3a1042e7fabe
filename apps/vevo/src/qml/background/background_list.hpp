#pragma once
// The background library's rows: the pictures and videos of the backgrounds folder and the
// catalogue backgrounds not yet downloaded, read from the settings on every call. GUI thread.

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
}

namespace Tavrin::Selvo::Vevo::Qml
{

class BackgroundList : public QAbstractListModel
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
