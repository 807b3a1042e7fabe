// The collaboration manager's records of the other users in the room: found by number or list
// index, what the windows read of each, and the list a test or a tool sets.
#include "collaboration/beam/beam_server.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_manager_private.hpp"
#include "online/split_downloader.hpp"

#include <QDebug>
#include <QSignalBlocker>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

UserInfo* CollaborationManager::Impl::userInfo(int userNo)
{
    for (UserInfo& info : otherUsers)
    {
        if (info.userNo == userNo)
        {
            return &info;
        }
    }
    return nullptr;
}

// Goes from list index to user number to record, because otherUsers keeps its own order and the
// beam's index does not fit it. Null, with a warning, when the number has no record; the readers
// below then answer false or 0.
UserInfo* CollaborationManager::Impl::userInfoAt(int index)
{
    const int userNo = beam->playerNo(index);
    UserInfo* info = userInfo(userNo);
    if (!info)
    {
        qWarning() << "No User Info!!!" << userNo;
    }
    return info;
}

// A number already on record keeps its record and its downloader, so adding the same user twice
// changes nothing.
void CollaborationManager::Impl::addUserInfo(int userNo)
{
    if (userInfo(userNo))
    {
        return;
    }
    UserInfo info;
    info.userNo = userNo;
    info.modelDownloader.downloader = new ModelUploader::SplitDownloader(network, fileApi, &q);
    otherUsers.push_back(info);
    // Comes after the push, so that userInfo(userNo) already finds the record.
    connectDownloaderEvent(userNo);
}

QString CollaborationManager::userName(int index) const
{
    if (index < 0)
    {
        // Only a negative index is refused here; any other goes on to the beam as it is.
        throw std::runtime_error("Invalid Index");
    }
    return d->beam->userName(index);
}

int CollaborationManager::userNo(int index) const
{
    return d->beam->playerNo(index);
}

bool CollaborationManager::userShareModel(int index) const
{
    return d->beam->shareModel(index);
}

bool CollaborationManager::isBusy(int index) const
{
    const UserInfo* info = d->userInfoAt(index);
    return info && info->modelDownloader.busy;
}

float CollaborationManager::progress(int index) const
{
    const UserInfo* info = d->userInfoAt(index);
    return info ? info->modelDownloader.progress() : 0.0f;
}

bool CollaborationManager::modelVisible(int index) const
{
    const UserInfo* info = d->userInfoAt(index);
    return info && info->visible;
}

bool CollaborationManager::transformLock(int index) const
{
    const UserInfo* info = d->userInfoAt(index);
    return info && info->transformLock;
}

void CollaborationManager::setTransformLock(int index, bool lock)
{
    UserInfo* info = d->userInfoAt(index);
    // Setting the value it already has emits nothing, so a view that writes the value back on
    // transformLockChanged does not start a loop.
    if (!info || info->transformLock == lock)
    {
        return;
    }
    // Writes into the record inside otherUsers, since userInfoAt hands out a pointer to the stored
    // entry and not a copy.
    info->transformLock = lock;
    Q_EMIT transformLockChanged(index, lock);
}

int CollaborationManager::userIndex(int userNo) const
{
    return d->beam->findIndex(userNo);
}

QString CollaborationManager::localUserName() const
{
    return d->beam->localUserName();
}

int CollaborationManager::localUserNo() const
{
    return d->beam->localUserPlayerNo();
}

int CollaborationManager::otherUserCount() const
{
    return d->beam->otherUserCount();
}

void CollaborationManager::setUsers(const QList<Beam::RoomUser>& users)
{
    // Silences the beam until this method returns, so listeners hear one otherUsersChanged for the
    // whole list. The manager's own signal still gets out, as the block is on the beam object
    // alone.
    const QSignalBlocker quiet(d->beam);
    d->beam->clearOtherUserList();
    for (const Beam::RoomUser& user : users)
    {
        d->beam->addOtherUser(user.playerNo, user.name, user.shareModel);
    }
    // Runs once the beam's list is whole. A user already on record keeps the old record, with its
    // lock and its download state.
    for (const Beam::RoomUser& user : users)
    {
        d->addUserInfo(user.playerNo);
    }
    Q_EMIT otherUsersChanged();
}

} // namespace Tavrin::Selvo::Vevo
