#pragma once
// The collaboration windows' two lists: the room's other users with their sharing, download and
// transform-lock state, and what the local user can send (every camera, then every connected
// phone). Neither keeps rows: counts and values are read from their owners at every call, and a
// reset only tells the views to read again. GUI thread.

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>

namespace Tavrin::Selvo::Vevo
{
class CollaborationManager;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class CollaborationUserList : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int NameRole = Qt::UserRole + 1;
    static constexpr int ShareModelRole = Qt::UserRole + 2;
    static constexpr int BusyRole = Qt::UserRole + 3;
    static constexpr int ProgressRole = Qt::UserRole + 4;
    static constexpr int ModelVisibleRole = Qt::UserRole + 5;
    static constexpr int TransformLockRole = Qt::UserRole + 6;

    CollaborationUserList(CollaborationManager* manager, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Only the transform lock reaches the manager; other roles store nothing but still answer.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;
    void reset();

private:
    QPointer<CollaborationManager> m_manager;
};

class CollaborationSourceList : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int NameRole = Qt::UserRole;
    static constexpr int DeviceRole = Qt::UserRole + 1;

    CollaborationSourceList(VevoCore* hub, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // One entry per role name; invalid values for a row outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;
    void reset();

private:
    QPointer<VevoCore> m_hub;
};

} // namespace Tavrin::Selvo::Vevo::Qml
