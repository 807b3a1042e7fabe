/*
 * Two flat list models for the collaboration windows: the other users in the room, and the cameras
 * and phones that can be sent. Neither stores rows; each read asks the manager or the device lists
 * again. A change is therefore announced by an empty model reset, or by dataChanged when a single
 * row's lock changes. The order of the source rows defines the source index used when a session
 * starts.
 */
#include "qml/collaboration/collaboration_lists.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "input/mobile_manager.hpp"
#include "tracking/camera.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

// The manager must not be null, since it is connected to and read without a check. Arrivals and
// departures of users are not connected here; the owning context calls reset() for those.
CollaborationUserList::CollaborationUserList(CollaborationManager* manager, QObject* parent)
    : QAbstractListModel(parent), m_manager(manager)
{
    setObjectName(QStringLiteral("Collaboration User List"));
    connect(manager, &CollaborationManager::modelRequested, this, &CollaborationUserList::reset);
    connect(manager, &CollaborationManager::receiveModelStarted, this, &CollaborationUserList::reset);
    connect(manager, &CollaborationManager::receiveModelProgressChanged, this, &CollaborationUserList::reset);
    connect(manager, &CollaborationManager::tavrinModelReceived, this, &CollaborationUserList::reset);
    connect(manager, &CollaborationManager::transformLockChanged, this,
            [this](int row)
            {
                // Only one role of one row changed, so views keep their delegates, which a full
                // reset would rebuild.
                const QModelIndex changed = index(row);
                Q_EMIT dataChanged(changed, changed, {TransformLockRole});
            });
}

int CollaborationUserList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_manager->otherUserCount();
}

QVariant CollaborationUserList::data(const QModelIndex& index, int role) const
{
    // Also checks the row against the present count, so an index left over from a longer list
    // yields an empty value and never reaches the manager.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    {
        return {};
    }
    const int row = index.row();
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
        return m_manager->userName(row);
    case Qt::UserRole:
        // The user's number, which is distinct from the row; the row serves only to look it up.
        return m_manager->userNo(row);
    case ShareModelRole:
        return m_manager->userShareModel(row);
    case BusyRole:
        return m_manager->isBusy(row);
    case ProgressRole:
        return m_manager->progress(row);
    case ModelVisibleRole:
        return m_manager->modelVisible(row);
    case TransformLockRole:
        return m_manager->transformLock(row);
    default:
        return {};
    }
}

bool CollaborationUserList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Stops a view that writes back the value it was just given from setting off another round of
    // signals. An invalid index reads as an empty value here and is caught by this test or the
    // next.
    if (data(index, role) == value)
    {
        return false;
    }
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        !value.isValid())
    {
        return false;
    }
    if (role == TransformLockRole)
    {
        m_manager->setTransformLock(index.row(), value.toBool());
    }
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> CollaborationUserList::roleNames() const
{
    return {{Qt::UserRole, "no"},
            {NameRole, "name"},
            {ShareModelRole, "shareModel"},
            {BusyRole, "busy"},
            {ProgressRole, "progress"},
            {ModelVisibleRole, "modelVisible"},
            {TransformLockRole, "transformLock"}};
}

void CollaborationUserList::reset()
{
    // Nothing happens between the two calls because no rows are cached; the pair alone makes views
    // discard their indexes and read everything again.
    beginResetModel();
    endResetModel();
}

CollaborationSourceList::CollaborationSourceList(VevoCore* hub, QObject* parent)
    : QAbstractListModel(parent), m_hub(hub)
{
    setObjectName(QStringLiteral("Collaboration Source List"));
    // Phones are optional: without their manager the list holds cameras only.
    if (MobileManager* phones = hub->mobileNetworkManager())
    {
        connect(phones, &MobileManager::deviceChanged, this, &CollaborationSourceList::reset);
    }
}

int CollaborationSourceList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
    {
        return 0;
    }
    const MobileManager* phones = m_hub->mobileNetworkManager();
    return int(CameraHandler::deviceList().size() + (phones ? phones->devices().size() : 0));
}

// Cameras come first and phones follow. With two cameras and one phone, rows 0 and 1 are cameras,
// row 2 is phone 2 - 2 = 0, and row 3 gives an empty value.
QVariant CollaborationSourceList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0)
    {
        return {};
    }
    const QList<CameraDeviceInfo> cameras = CameraHandler::deviceList();
    const MobileManager* phones = m_hub->mobileNetworkManager();
    const QList<MobileDevice> devices = phones ? phones->devices() : QList<MobileDevice>();
    const int row = index.row();
    const bool mobile = row >= cameras.size();
    // Checked against the lists fetched in this very call, so the at() calls below stay in range
    // even if a device vanished after the view last counted rows.
    if (row >= cameras.size() + devices.size())
    {
        return {};
    }
    switch (role)
    {
    case Qt::DisplayRole:
    case NameRole:
    {
        if (!mobile)
        {
            return cameras.at(row).description;
        }
        const MobileDevice& phone = devices.at(row - cameras.size());
        // A phone that reports no name is shown by its id.
        return QStringLiteral("Mobile %1").arg(phone.name.isEmpty() ? phone.id : phone.name);
    }
    case DeviceRole:
        return mobile;
    default:
        return {};
    }
}

QHash<int, QByteArray> CollaborationSourceList::roleNames() const
{
    return {{NameRole, "name"}, {DeviceRole, "isMobile"}};
}

// Gives QML one row as a map keyed by role name. A row out of range still yields both keys, each
// with an empty value, because index() then returns an invalid index.
QVariantMap CollaborationSourceList::get(int row) const
{
    QVariantMap entry;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
    {
        entry.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    }
    return entry;
}

void CollaborationSourceList::reset()
{
    beginResetModel();
    endResetModel();
}

} // namespace Tavrin::Selvo::Vevo::Qml
