// What the collaboration manager sends: the frames of the local user, and the shared model and
// items uploaded to the file service, with their addresses sent to the users who ask; uploads of a
// cleared share are retired until they can remove their parts.
#include "collaboration/beam/beam_server.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_manager_private.hpp"
#include "online/split_uploader.hpp"

#include <QDebug>

#include <exception>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// An uploader stays "uploading" once started; only one not yet complete still sends parts.
bool partsInFlight(const ModelUploader::SplitUploader* uploader)
{
    return uploader && uploader->isUploading() && !uploader->isCompleted();
}

} // namespace

void CollaborationManager::Impl::connectUploaderEvent()
{
    ModelUploader::SplitUploader* uploader = localUser.modelUploader.uploader;
    QObject::connect(uploader, &ModelUploader::SplitUploader::uploaded, &q,
                     [this](const QList<QUrl>& urls)
                     {
                         qDebug() << "Upload Completed";
                         if (localUser.modelUploader.targetUserNos.empty())
                         {
                             qWarning() << "Invalid Upload. No Request";
                             Q_EMIT q.uploadFailed(UnknownError);
                             return;
                         }
                         sendModelUrls(urls);
                     });
    QObject::connect(uploader, &ModelUploader::SplitUploader::uploadFailed, &q,
                     [this] { Q_EMIT q.uploadFailed(ModelServerError); });
}

void CollaborationManager::Impl::sendModelUrls(const QList<QUrl>& urls)
{
    std::vector<int>& targets = localUser.modelUploader.targetUserNos;
    if (beam->sendModelDownloadUrls(-1, urls, targets, modelMatrix))
    {
        targets.clear();
        return;
    }
    qWarning() << "Failed to send urls";
    Q_EMIT q.uploadFailed(BeamModelError);
}

void CollaborationManager::Impl::onShareModelUrlRequested(int userNo)
{
    LocalUserInfo::ModelUploader& model = localUser.modelUploader;
    model.targetUserNos.push_back(userNo);
    try
    {
        if (model.uploader && model.uploader->isCompleted())
        {
            qWarning() << "model is not empty.";
            sendModelUrls(model.uploader->downloadUrls());
            return;
        }
        if (model.uploader && model.uploader->isUploading())
        {
            qWarning() << "Uploading...";
            return;
        }
        // The shared model is found by the send source after the start.
        if (q.sourceModelId().isValid())
        {
            model.modelId = q.sourceModelId();
        }
        if (!model.upload(beam->currentlyJoinedRoomName(), beam->localUserPlayerNo()))
        {
            Q_EMIT q.uploadFailed(ModelLogicError);
        }
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to share model!!" << e.what();
        Q_EMIT q.uploadFailed(ModelLogicError);
    }
}

bool CollaborationManager::Impl::sendItemUrls(const LocalUserInfo::ItemUploader& item,
                                              const std::vector<int>* players, const QMatrix4x4& matrix)
{
    const QList<QUrl> urls = item.uploader->downloadUrls();
    const int linkId = int(item.itemId.toInt());
    const bool sent = players ? beam->sendItemDownloadUrls(linkId, urls, *players, matrix)
                              : beam->sendItemDownloadUrls(linkId, urls, matrix);
    if (!sent)
    {
        qWarning() << "Failed to send urls";
        Q_EMIT q.uploadFailed(BeamModelError);
    }
    return sent;
}

LocalUserInfo::ItemUploader* CollaborationManager::Impl::itemUploader(Framework::SceneObjectId id)
{
    for (LocalUserInfo::ItemUploader& item : localUser.itemUploaders)
    {
        if (item.itemId == id)
        {
            return &item;
        }
    }
    return nullptr;
}

void CollaborationManager::Impl::uploadItem(LocalUserInfo::ItemUploader& item)
{
    try
    {
        item.uploadItem(beam->currentlyJoinedRoomName(), beam->localUserPlayerNo());
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to share item!!" << e.what();
        Q_EMIT q.uploadFailed(ModelLogicError);
    }
}

void CollaborationManager::Impl::onShareItemUrlsRequested(int userNo)
{
    if (beam->otherUserCount() < 1)
    {
        return;
    }
    const std::vector<int> players{userNo};
    for (LocalUserInfo::ItemUploader& item : localUser.itemUploaders)
    {
        if (!item.uploader)
        {
            continue;
        }
        if (item.uploader->isCompleted())
        {
            sendItemUrls(item, &players, QMatrix4x4());
        }
        else if (!item.uploader->isUploading())
        {
            uploadItem(item);
        }
    }
}

void CollaborationManager::Impl::retireUpload(QPointer<ModelUploader::SplitUploader>& uploader)
{
    if (!partsInFlight(uploader))
    {
        return;
    }
    ModelUploader::SplitUploader* running = uploader;
    uploader = nullptr;
    QObject::disconnect(running, nullptr, &q, nullptr);
    running->setParent(&q);
    QObject::connect(running, &ModelUploader::SplitUploader::uploaded, running,
                     [running]
                     {
                         qDebug() << "Remove an upload of a cleared share";
                         running->remove();
                         running->deleteLater();
                     });
    // The uploader removes the parts it stored when it is destroyed.
    QObject::connect(running, &ModelUploader::SplitUploader::uploadFailed, running,
                     [running] { running->deleteLater(); });
    retiring.append(running);
}

void CollaborationManager::Impl::retireRunningUploads()
{
    retireUpload(localUser.modelUploader.uploader);
    for (LocalUserInfo::ItemUploader& item : localUser.itemUploaders)
    {
        retireUpload(item.uploader);
    }
}

void CollaborationManager::Impl::clearLocalUser()
{
    retireRunningUploads();
    localUser.clear();
}

void CollaborationManager::removeStoredParts()
{
    d->retireRunningUploads();
    const auto removeParts = [](ModelUploader::SplitUploader* uploader)
    {
        if (uploader)
        {
            uploader->remove();
        }
    };
    removeParts(d->localUser.modelUploader.uploader);
    for (LocalUserInfo::ItemUploader& item : d->localUser.itemUploaders)
    {
        removeParts(item.uploader);
    }
    for (const QPointer<ModelUploader::SplitUploader>& uploader : std::as_const(d->retiring))
    {
        removeParts(uploader);
    }
}

bool CollaborationManager::transfersUnderWay() const
{
    return d->fileApi && d->fileApi->transferring();
}

void CollaborationManager::Impl::finishRetiringUploads()
{
    for (const QPointer<ModelUploader::SplitUploader>& uploader : std::as_const(retiring))
    {
        // Its destructor removes what it stored and has the parts still going up removed once
        // stored; nothing waits for the file service here (the end of the run gives it time
        // before the hub goes: removeStoredParts).
        delete uploader.data();
    }
    retiring.clear();
}

void CollaborationManager::Impl::resetUploader()
{
    LocalUserInfo::ModelUploader& uploader = localUser.modelUploader;
    retireUpload(uploader.uploader);
    if (uploader.uploader)
    {
        uploader.uploader->deleteLater();
    }
    uploader.uploader = new ModelUploader::SplitUploader(network, fileApi, &q);
    uploader.modelId = q.sourceModelId();
    connectUploaderEvent();
}

void CollaborationManager::sendFrameData(const Beam::FrameData& frame)
{
    const Beam::BeamServer::State state = d->beam->state();
    if (state != Beam::BeamServer::Joined && state != Beam::BeamServer::Leaving)
    {
        return;
    }
    d->beam->sendFrameData(frame);
    Q_EMIT frameDataSent(frame);
}

void CollaborationManager::addItem(const QUrl& url, Framework::SceneObjectId id, const QMatrix4x4& matrix)
{
    if (d->itemUploader(id))
    {
        return;
    }
    qDebug() << "Share item added" << id.toInt() << url;
    LocalUserInfo::ItemUploader item;
    item.itemId = id;
    item.url = url;
    item.uploader = new ModelUploader::SplitUploader(d->network, d->fileApi, this);
    connect(item.uploader, &ModelUploader::SplitUploader::uploaded, this,
            [this, id, matrix]
            {
                qDebug() << "Completed to upload item.";
                const LocalUserInfo::ItemUploader* uploaded = d->itemUploader(id);
                if (uploaded && uploaded->uploader && d->beam->otherUserCount() > 0)
                {
                    d->sendItemUrls(*uploaded, nullptr, matrix);
                }
            });
    d->localUser.itemUploaders.append(item);
}

void CollaborationManager::sendItem(const QUrl& url, Framework::SceneObjectId id, const QMatrix4x4& matrix)
{
    addItem(url, id, matrix);
    qDebug() << "Share item sent" << id.toInt();
    LocalUserInfo::ItemUploader* item = d->itemUploader(id);
    if (!item || !item->uploader)
    {
        return;
    }
    if (item->uploader->isCompleted())
    {
        if (d->beam->otherUserCount() > 0)
        {
            d->sendItemUrls(*item, nullptr, matrix);
        }
    }
    else if (item->uploader->isUploading())
    {
        qWarning() << "Uploading...";
    }
    else
    {
        d->uploadItem(*item);
    }
}

void CollaborationManager::removeUploadedItem(Framework::SceneObjectId id)
{
    QList<LocalUserInfo::ItemUploader>& items = d->localUser.itemUploaders;
    for (qsizetype i = items.size() - 1; i >= 0; --i)
    {
        LocalUserInfo::ItemUploader& item = items[i];
        if (item.itemId != id)
        {
            continue;
        }
        d->retireUpload(item.uploader);
        item.clear();
        if (item.uploader)
        {
            item.uploader->deleteLater();
        }
        items.removeAt(i);
    }
}

bool CollaborationManager::shareModel() const
{
    return d->localUser.isShareModel();
}

QUrl CollaborationManager::shareModelUrl() const
{
    return d->localUser.modelUploader.shareModelUrl;
}

} // namespace Tavrin::Selvo::Vevo
