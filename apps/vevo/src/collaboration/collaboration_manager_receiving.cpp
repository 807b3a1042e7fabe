// What the collaboration manager receives: the other users' models and items downloaded from the
// addresses they send, and the peer's model placed in a scene when the user shows it.
#include "collaboration/beam/beam_server.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_manager_private.hpp"
#include "core/vevo_core.hpp"
#include "online/split_downloader.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <vantor_file.hpp>

#include <QDebug>
#include <QPointer>

#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <variant>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Download addresses come from a peer: only parts stored on our own file service are fetched.
bool storedFileUrls(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
    {
        return false;
    }
    for (const QUrl& url : urls)
    {
        if (!ModelUploader::SplitDownloader::isStoredFileUrl(url))
        {
            qWarning() << "Refused download address" << url;
            return false;
        }
    }
    return true;
}

} // namespace

void CollaborationManager::Impl::connectDownloaderEvent(int userNo)
{
    UserInfo* info = userInfo(userNo);
    if (!info || !info->modelDownloader.downloader)
    {
        qWarning() << "No UserInfo!!" << userNo;
        return;
    }
    ModelUploader::SplitDownloader* downloader = info->modelDownloader.downloader;
    QObject::connect(downloader, &ModelUploader::SplitDownloader::downloadProgressed, &q,
                     [this, userNo](qint64 count)
                     {
                         UserInfo* user = userInfo(userNo);
                         if (!user)
                         {
                             return;
                         }
                         user->modelDownloader.received = count;
                         Q_EMIT q.receiveModelProgressChanged(userNo, int(user->modelDownloader.progress()));
                     });
    QObject::connect(downloader, &ModelUploader::SplitDownloader::downloaded, &q,
                     [this, userNo](const QByteArray& bytes)
                     {
                         UserInfo* user = userInfo(userNo);
                         if (!user)
                         {
                             return;
                         }
                         user->modelDownloader.busy = false;
                         qDebug() << "model received" << userNo;
                         Q_EMIT q.tavrinModelReceived(userNo, bytes, user->modelDownloader.matrix);
                     });
    QObject::connect(downloader, &ModelUploader::SplitDownloader::downloadFailed, &q,
                     [this, userNo] { Q_EMIT q.downloadFailed(userNo, ModelServerError); });
}

void CollaborationManager::Impl::onModelUrlReceived(int userNo, const QList<QUrl>& urls,
                                                    const QMatrix4x4& matrix)
{
    UserInfo* info = userInfo(userNo);
    // Addresses for a model we did not ask for are not fetched; nothing the user asked for failed.
    if (!info || !info->modelDownloader.busy)
    {
        qWarning() << "No Request" << userNo;
        return;
    }
    if (!storedFileUrls(urls))
    {
        Q_EMIT q.downloadFailed(beam->localUserPlayerNo(), UnknownError);
        return;
    }
    info->modelDownloader.matrix = matrix;
    info->modelDownloader.uploadProgress = 1;
    Q_EMIT q.receiveModelStarted(userNo);
    bool ok = false;
    try
    {
        info = userInfo(userNo);
        ok = info && info->modelDownloader.download(urls);
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
    }
    if (!ok)
    {
        qWarning() << "Failed to download";
        Q_EMIT q.downloadFailed(beam->localUserPlayerNo(), ModelLogicError);
    }
}

void CollaborationManager::Impl::onItemUrlReceived(int userNo, int itemLinkId, const QList<QUrl>& urls,
                                                   const QMatrix4x4& matrix)
{
    qDebug() << "item url received" << urls;
    // A peer offers a new item to the whole room. Items belong to a shown model: those of a user
    // whose model we never asked for are not fetched, and as nothing the user asked for failed,
    // no failure is reported.
    UserInfo* info = userInfo(userNo);
    if (!info)
    {
        qWarning() << "Failed to receive item!! Unknown user." << userNo;
        return;
    }
    if (!info->visible)
    {
        qWarning() << "Failed to receive item!! Model not shown." << userNo;
        return;
    }
    for (const UserInfo::ItemDownloader& item : std::as_const(info->itemDownloaders))
    {
        if (item.itemLinkId == itemLinkId)
        {
            qDebug() << "item has already downloaded.";
            return;
        }
    }
    if (!storedFileUrls(urls))
    {
        Q_EMIT q.downloadFailed(beam->localUserPlayerNo(), UnknownError);
        return;
    }
    auto* downloader = new ModelUploader::SplitDownloader(network, fileApi, &q);
    QObject::connect(downloader, &ModelUploader::SplitDownloader::downloaded, &q,
                     [this, userNo, itemLinkId, matrix](const QByteArray& bytes)
                     {
                         qDebug() << "item received" << userNo;
                         Q_EMIT q.itemReceived(userNo, itemLinkId, bytes, matrix);
                     });
    info->itemDownloaders.append({itemLinkId, downloader});
    bool ok = false;
    try
    {
        ok = downloader->download(urls);
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
    }
    if (!ok)
    {
        // A download that never started must not block the item when it is offered again.
        q.removeDownloadedItem(userNo, itemLinkId);
        qWarning() << "Failed to download item";
        Q_EMIT q.downloadFailed(beam->localUserPlayerNo(), ModelLogicError);
    }
}

Scene* CollaborationManager::Impl::targetScene(VevoCore* hub, Framework::SceneId sceneId)
{
    Scene* scene = sceneId.isValid() ? hub->scene(sceneId) : nullptr;
    return scene ? scene : hub->currentScene();
}

bool CollaborationManager::Impl::place(VevoCore* hub, const DisplayRequest& request, const QByteArray& zip,
                                       const QMatrix4x4& received)
{
    Scene* scene = nullptr;
    Model* model = nullptr;
    if (request.asNewScene)
    {
        std::tie(scene, model) = hub->addCollaborationScene(zip, request.userNo, received);
    }
    else
    {
        scene = targetScene(hub, request.sceneId);
        if (!scene)
        {
            return false;
        }
        // One copy per peer in a scene: a scene that shows the peer already takes the placement.
        if (const QList<Model*> shown = scene->findCollaborationModels(request.userNo); !shown.isEmpty())
        {
            model = shown.first();
            placeShown(*scene, *model, request);
            return true;
        }
        const Scene::ModelResult loaded = scene->addCollaborationModel(zip, request.userNo, received);
        if (!loaded || !loaded.value())
        {
            qWarning() << "Failed to load received collaboration model!!"
                       << (loaded ? QString() : QString::fromStdString(loaded.error().errorString()));
            return false;
        }
        model = loaded.value();
    }
    if (!scene || !model)
    {
        return false;
    }
    placeShown(*scene, *model, request);
    const QList<QPair<int, QByteArray>> items = q.itemDataList(request.userNo);
    for (const QPair<int, QByteArray>& item : items)
    {
        const Scene::ItemResult added = scene->addCollaborationItem(item.second, item.first, model);
        if (!added)
        {
            qWarning() << "Failed to add item from zip!!"
                       << QString::fromStdString(std::visit(
                              [](const auto& error) { return error.errorString(); }, added.error()));
        }
    }
    return true;
}

void CollaborationManager::Impl::placeShown(Scene& scene, Model& model, const DisplayRequest& request)
{
    if (request.matrix)
    {
        q.setTransformLock(q.userIndex(model.collaborationUserNo()), true);
        model.setMatrix(*request.matrix);
    }
    if (request.drawOrder != -1 && request.drawOrder != model.drawOrder())
    {
        model.setDrawOrder(request.drawOrder);
        Q_EMIT scene.objectOrderChanged();
    }
}

bool CollaborationManager::isModelDownloading(int userNo) const
{
    const UserInfo* info = d->userInfo(userNo);
    return info && info->modelDownloader.downloader && info->modelDownloader.downloader->isDownloading();
}

bool CollaborationManager::isModelDownloaded(int userNo) const
{
    const UserInfo* info = d->userInfo(userNo);
    return info && info->modelDownloader.downloader && info->modelDownloader.downloader->isCompleted();
}

QByteArray CollaborationManager::modelData(int userNo) const
{
    const UserInfo* info = d->userInfo(userNo);
    return info && info->modelDownloader.downloader ? info->modelDownloader.downloader->data() : QByteArray();
}

QMatrix4x4 CollaborationManager::modelMatrix(int userNo) const
{
    const UserInfo* info = d->userInfo(userNo);
    return info ? info->modelDownloader.matrix : QMatrix4x4();
}

QList<QPair<int, QByteArray>> CollaborationManager::itemDataList(int userNo) const
{
    QList<QPair<int, QByteArray>> result;
    if (const UserInfo* info = d->userInfo(userNo))
    {
        for (const UserInfo::ItemDownloader& item : info->itemDownloaders)
        {
            if (item.downloader && item.downloader->isCompleted())
            {
                result.append({item.itemLinkId, item.downloader->data()});
            }
        }
    }
    return result;
}

void CollaborationManager::removeDownloadedItem(int userNo, int itemLinkId)
{
    UserInfo* info = d->userInfo(userNo);
    if (!info)
    {
        return;
    }
    info->itemDownloaders.removeIf(
        [itemLinkId](const UserInfo::ItemDownloader& item)
        {
            if (item.itemLinkId != itemLinkId)
            {
                return false;
            }
            if (item.downloader)
            {
                item.downloader->deleteLater();
            }
            return true;
        });
}

void CollaborationManager::requestShareModelData(int userNo)
{
    d->beam->requestShareModelData(userNo);
    if (UserInfo* info = d->userInfo(userNo))
    {
        info->modelDownloader.busy = true;
        info->visible = true;
    }
    else
    {
        qWarning() << "No User Info!!!" << userNo;
    }
    Q_EMIT modelRequested(userNo);
}

void CollaborationManager::requestShareItemsData(int userNo)
{
    d->beam->requestShareItemsData(userNo);
}

void CollaborationManager::displayOtherModel(int userNo, bool asNewScene,
                                             const std::optional<QMatrix4x4>& matrix, int drawOrder,
                                             Framework::SceneId sceneId)
{
    VevoCore* hub = d->app();
    if (!hub)
    {
        return;
    }
    const Scene* target = Impl::targetScene(hub, sceneId);
    if (!asNewScene && target && target->modelsExcludeItem().size() >= 8)
    {
        qWarning() << "Failed to add model!! Too many models!!" << target->modelsExcludeItem().size();
        return;
    }
    if (isModelDownloading(userNo))
    {
        qWarning() << "Model is downloading!";
        return;
    }
    const Impl::DisplayRequest request{userNo, asNewScene, matrix, drawOrder, sceneId};
    if (isModelDownloaded(userNo))
    {
        try
        {
            d->place(hub, request, modelData(userNo), modelMatrix(userNo));
        }
        catch (const std::exception& e)
        {
            qWarning() << e.what();
            Q_EMIT hub->collaborationSceneFailed();
        }
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &CollaborationManager::tavrinModelReceived, this,
                          [this, connection, request, hub = QPointer<VevoCore>(hub)](
                              int receivedNo, const QByteArray& zip, const QMatrix4x4& received)
                          {
                              if (receivedNo != request.userNo)
                              {
                                  return;
                              }
                              disconnect(*connection);
                              if (!hub)
                              {
                                  return;
                              }
                              try
                              {
                                  if (d->place(hub, request, zip, received))
                                  {
                                      requestShareItemsData(request.userNo);
                                  }
                              }
                              catch (const std::exception& e)
                              {
                                  qWarning() << e.what();
                                  Q_EMIT hub->collaborationSceneFailed();
                              }
                          });
    requestShareModelData(userNo);
}

} // namespace Tavrin::Selvo::Vevo
