#include "collaboration/collaboration_manager.hpp"

#include "collaboration/beam/beam_server.hpp"
#include "collaboration/collaboration_receive_source.hpp"
#include "collaboration/collaboration_send_source.hpp"
#include "collaboration/network_updater.hpp"
#include "core/vevo_core.hpp"
#include "input/mobile_manager.hpp"
#include "online/deployment.hpp"
#include "online/file_api_manager.hpp"
#include "online/split_downloader.hpp"
#include "online/split_uploader.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "tracking/camera.hpp"

#include <vantor_file.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace Tavrin::Selvo::Vevo
{

namespace
{

int sessionCounter = 0;

// A resource path made into a file address cannot be shared.
void checkModelUrl(const QUrl& url)
{
    if (url.toString().startsWith(QLatin1String("file::/")))
    {
        throw std::invalid_argument("Invalid local file url!");
    }
}

void checkCameraStart(int index, const QUrl& modelUrl)
{
    if (index < 0)
    {
        throw std::invalid_argument("Collaboration camera not selected");
    }
    checkModelUrl(modelUrl);
}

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

// An uploader stays "uploading" once started; only one not yet complete still sends parts.
bool partsInFlight(const ModelUploader::SplitUploader* uploader)
{
    return uploader && uploader->isUploading() && !uploader->isCompleted();
}

// How long the end of the application waits for uploads that must be removed once stored.
constexpr std::chrono::milliseconds retiringUploadWait{3000};

} // namespace

struct CollaborationManager::Impl
{
    Impl(CollaborationManager& manager, QNetworkAccessManager* network,
         ModelUploader::FileApiManager* fileApi)
        : q(manager), fileApi(fileApi), network(network)
    {
    }
    ~Impl()
    {
        // Deleting the send source may still end the connection, which clears the share.
        delete sendSource.data();
        // The application ends inside a room: what is still going up must come down again too.
        retireRunningUploads();
        finishRetiringUploads();
        // A cleared share's uploader has no parent until the next reset would have deleted it.
        if (localUser.modelUploader.uploader && !localUser.modelUploader.uploader->parent())
        {
            delete localUser.modelUploader.uploader.data();
        }
    }

    // The hub is the manager's parent in the application; tests may run the manager alone.
    VevoCore* app() const { return qobject_cast<VevoCore*>(q.parent()); }

    UserInfo* userInfo(int userNo)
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
    const UserInfo* userInfo(int userNo) const { return const_cast<Impl*>(this)->userInfo(userNo); }
    // The record of the user at that list index, or a warning and none.
    UserInfo* userInfoAt(int index)
    {
        const int userNo = beam->playerNo(index);
        UserInfo* info = userInfo(userNo);
        if (!info)
        {
            qWarning() << "No User Info!!!" << userNo;
        }
        return info;
    }
    void addUserInfo(int userNo)
    {
        if (userInfo(userNo))
        {
            return;
        }
        UserInfo info;
        info.userNo = userNo;
        info.modelDownloader.downloader = new ModelUploader::SplitDownloader(network, fileApi, &q);
        otherUsers.push_back(info);
        connectDownloaderEvent(userNo);
    }

    // The records move inside the list: the handlers look their user up each time.
    void connectDownloaderEvent(int userNo)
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
                             Q_EMIT q.receiveModelProgressChanged(userNo,
                                                                  int(user->modelDownloader.progress()));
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

    // ---- Sharing the local model and items

    void connectUploaderEvent()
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

    void sendModelUrls(const QList<QUrl>& urls)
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

    void onShareModelUrlRequested(int userNo)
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

    bool sendItemUrls(const LocalUserInfo::ItemUploader& item, const std::vector<int>* players,
                      const QMatrix4x4& matrix)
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

    LocalUserInfo::ItemUploader* itemUploader(Framework::SceneObjectId id)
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

    void uploadItem(LocalUserInfo::ItemUploader& item)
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

    void onShareItemUrlsRequested(int userNo)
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

    // An upload still running when its share ends would leave its parts on the file service: it
    // is kept until it completes and then removes them, also at the end of the application.
    void retireUpload(QPointer<ModelUploader::SplitUploader>& uploader)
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

    void retireRunningUploads()
    {
        retireUpload(localUser.modelUploader.uploader);
        for (LocalUserInfo::ItemUploader& item : localUser.itemUploaders)
        {
            retireUpload(item.uploader);
        }
    }

    void clearLocalUser()
    {
        retireRunningUploads();
        localUser.clear();
    }

    void finishRetiringUploads()
    {
        QElapsedTimer waited;
        waited.start();
        auto running = [this]
        {
            return std::any_of(retiring.cbegin(), retiring.cend(),
                               [](const auto& uploader) { return partsInFlight(uploader); });
        };
        for (const QPointer<ModelUploader::SplitUploader>& uploader : std::as_const(retiring))
        {
            if (uploader)
            {
                QObject::disconnect(uploader, nullptr, uploader, nullptr);
            }
        }
        while (running() && waited.elapsed() < retiringUploadWait.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        for (const QPointer<ModelUploader::SplitUploader>& uploader : std::as_const(retiring))
        {
            // Its destructor removes what it stored, within its own bound.
            delete uploader.data();
        }
        retiring.clear();
    }

    // ---- Receiving the other users' models and items

    void onModelUrlReceived(int userNo, const QList<QUrl>& urls, const QMatrix4x4& matrix)
    {
        UserInfo* info = userInfo(userNo);
        // Addresses for a model we did not ask for are not fetched.
        if (!info || !info->modelDownloader.busy)
        {
            qWarning() << "No Request" << userNo;
            Q_EMIT q.downloadFailed(beam->localUserPlayerNo(), UnknownError);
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

    void onItemUrlReceived(int userNo, int itemLinkId, const QList<QUrl>& urls, const QMatrix4x4& matrix)
    {
        qDebug() << "item url received" << urls;
        UserInfo* info = userInfo(userNo);
        if (!info)
        {
            qWarning() << "Failed to receive item!! Unknown user." << userNo;
            Q_EMIT q.downloadFailed(beam->localUserPlayerNo(), UnknownError);
            return;
        }
        // Items belong to a shown model: a user whose model we never asked for sends none.
        if (!info->visible)
        {
            qWarning() << "Failed to receive item!! Model not shown." << userNo;
            Q_EMIT q.downloadFailed(beam->localUserPlayerNo(), UnknownError);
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

    static Scene* targetScene(VevoCore* hub, Framework::SceneId sceneId)
    {
        Scene* scene = sceneId.isValid() ? hub->scene(sceneId) : nullptr;
        return scene ? scene : hub->currentScene();
    }

    struct DisplayRequest
    {
        int userNo = -1;
        bool asNewScene = false;
        std::optional<QMatrix4x4> matrix;
        int drawOrder = -1;
        Framework::SceneId sceneId;
    };

    // True when a model was placed.
    bool place(VevoCore* hub, const DisplayRequest& request, const QByteArray& zip,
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
        if (request.matrix)
        {
            q.setTransformLock(q.userIndex(model->collaborationUserNo()), true);
            model->setMatrix(*request.matrix);
        }
        if (request.drawOrder != -1 && request.drawOrder != model->drawOrder())
        {
            model->setDrawOrder(request.drawOrder);
            Q_EMIT scene->objectOrderChanged();
        }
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

    // Replaced sources are deleted later: the replacement may come from inside one of their calls.
    void setSendSource(CollaborationSendSource* source)
    {
        if (sendSource)
        {
            sendSource->deleteLater();
        }
        sendSource = source;
    }

    void resetUploader()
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

    void connectServer(const QString& userName, const QString& newRoomId, const QUrl& modelUrl)
    {
        beam->connectServer(userName);
        qDebug() << "Start collaboration network timer";
        updater->start();
        roomId = newRoomId;
        localUser.modelUploader.shareModelUrl = modelUrl;
        attemptOpen = true;
        startTimer.start(q.startTimeout);
    }

    // The reset may close the connection at once; its finished signal then follows the failure.
    void failStart(StartError error)
    {
        startTimer.stop();
        failing = true;
        q.reset();
        failing = false;
        Q_EMIT q.startFailed(sessionId, error);
        if (pendingFinish)
        {
            const FinishReason reason = *pendingFinish;
            pendingFinish.reset();
            Q_EMIT q.finished(sessionId, reason);
        }
    }

    void disconnect()
    {
        beam->disconnectServer();
        clear();
    }

    void clear()
    {
        roomId.clear();
        otherUsers.clear();
        collaborating = false;
        clearLocalUser();
    }

    CollaborationManager& q;
    QPointer<Beam::BeamServer> beam;
    QPointer<CollaborationSendSource> sendSource;
    QPointer<NetworkUpdater> updater;
    QPointer<ModelUploader::FileApiManager> fileApi;
    QPointer<QNetworkAccessManager> network;
    std::vector<UserInfo> otherUsers;
    LocalUserInfo localUser;
    FinishReason finishReason = UnknownFinishReason;
    bool collaborating = false;
    int sessionId = -1;
    QMatrix4x4 modelMatrix;
    QString roomId;
    // From a start until its finished signal: a second disconnect of the same attempt (a reset
    // inside a failure callback, then the client's own report) announces nothing more.
    bool attemptOpen = false;
    QTimer startTimer;
    bool failing = false;
    std::optional<FinishReason> pendingFinish;
    // Uploads of a cleared share that remove their parts once stored.
    QList<QPointer<ModelUploader::SplitUploader>> retiring;
};

CollaborationManager::CollaborationManager(QNetworkAccessManager* network,
                                           ModelUploader::FileApiManager* fileApi, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>(*this, network, fileApi))
{
    d->resetUploader();
    d->beam = new Beam::BeamServer(this);
    d->updater = new NetworkUpdater(
        [this]
        {
            if (d->beam)
            {
                d->beam->updateService();
            }
        },
        this);
    d->startTimer.setSingleShot(true);
    connect(&d->startTimer, &QTimer::timeout, this,
            [this]
            {
                qWarning() << "Collaboration start timed out";
                d->failStart(ServerConnectionError);
            });

    Beam::BeamServer* beam = d->beam;
    connect(beam, &Beam::BeamServer::stateChanged, this, &CollaborationManager::networkStateNameChanged);
    connect(beam, &Beam::BeamServer::localUserChanged, this, &CollaborationManager::localUserChanged);
    connect(beam, &Beam::BeamServer::frameDataReceived, this, &CollaborationManager::frameDataReceived);
    connect(beam, &Beam::BeamServer::regionChanged, this, &CollaborationManager::regionChanged);
    connect(beam, &Beam::BeamServer::otherUsersChanged, this,
            [this]
            {
                for (int i = 0; i < d->beam->otherUserCount(); ++i)
                {
                    d->addUserInfo(d->beam->playerNo(i));
                }
                Q_EMIT otherUsersChanged();
            });
    connect(beam, &Beam::BeamServer::serverConnected, this,
            [this]
            {
                if (d->beam->state() != Beam::BeamServer::Connected)
                {
                    qCritical() << "Unexpected State" << d->beam->state();
                    return;
                }
                const bool share = d->localUser.isShareModel();
                if (d->roomId.isEmpty())
                {
                    try
                    {
                        d->beam->createRoom(share);
                    }
                    catch (const std::exception& e)
                    {
                        qWarning() << "Failed to start with new room!!" << e.what();
                        d->failStart(BeamStartCreateRoomError);
                    }
                    return;
                }
                try
                {
                    d->beam->joinRoom(d->roomId, share);
                }
                catch (const std::exception& e)
                {
                    qWarning() << "Failed to start!!" << e.what();
                    d->failStart(BeamStartJoinRoomError);
                }
            });
    connect(beam, &Beam::BeamServer::serverConnectionFailed, this,
            [this](Beam::BeamServer::ServerConnectionError error)
            {
                qWarning() << "Failed to start connection!!" << error;
                d->failStart(error == Beam::BeamServer::BeamConnectionError ? ServerConnectionError
                             : error == Beam::BeamServer::BeamMaxCcuError   ? MaxServerUserError
                                                                            : BeamUnknownStartError);
            });
    connect(beam, &Beam::BeamServer::roomJoined, this,
            [this]
            {
                d->startTimer.stop();
                d->collaborating = true;
                Q_EMIT collaboratingChanged(true);
                Q_EMIT started(d->sessionId, d->beam->currentlyJoinedRoomName());
            });
    connect(beam, &Beam::BeamServer::roomJoiningFailed, this,
            [this](Beam::BeamServer::RoomError error)
            {
                qWarning() << "Failed to start room!!";
                d->failStart(error == Beam::BeamServer::BeamGameIdAlreadyExists  ? RoomIdAlreadyExistsError
                             : error == Beam::BeamServer::BeamGameIdDoesNotExist ? RoomIdDoesNotExistError
                                                                                 : BeamStartRoomError);
            });
    connect(beam, &Beam::BeamServer::errorOccurred, this,
            [this](Beam::BeamServer::UpdateError error)
            {
                switch (error)
                {
                case Beam::BeamServer::MaxUserError:
                    d->startTimer.stop();
                    Q_EMIT startFailed(d->sessionId, MaxRoomUserError);
                    d->finishReason = AutoFinishForMaxUser;
                    break;
                case Beam::BeamServer::BeamTimeoutError:
                    Q_EMIT updateFailed(d->sessionId, BeamTimeOutError);
                    break;
                default:
                    qWarning() << "Unknown Error" << error;
                    break;
                }
            });
    connect(beam, &Beam::BeamServer::shareModelUrlRequested, this,
            [this](int userNo) { d->onShareModelUrlRequested(userNo); });
    connect(beam, &Beam::BeamServer::shareItemUrlsRequested, this,
            [this](int userNo) { d->onShareItemUrlsRequested(userNo); });
    connect(beam, &Beam::BeamServer::modelUrlReceived, this,
            [this](int userNo, int, const QList<QUrl>& urls, const QMatrix4x4& matrix)
            { d->onModelUrlReceived(userNo, urls, matrix); });
    connect(beam, &Beam::BeamServer::itemUrlReceived, this,
            [this](int userNo, int itemLinkId, const QList<QUrl>& urls, const QMatrix4x4& matrix)
            { d->onItemUrlReceived(userNo, itemLinkId, urls, matrix); });
    connect(beam, &Beam::BeamServer::modelChangedNotified, this,
            [this](int userNo)
            {
                if (isModelDownloaded(userNo) || isModelDownloading(userNo))
                {
                    requestShareModelData(userNo);
                }
            });
    connect(beam, &Beam::BeamServer::otherUserLeft, this,
            [](int userNo) { CollaborationReceiveSource::leftUser(userNo); });
    connect(beam, &Beam::BeamServer::roomLeft, this, [this] { d->disconnect(); });
    connect(beam, &Beam::BeamServer::roomLeavingFailed, this,
            [this]
            {
                qWarning() << "Failed to leave room";
                d->disconnect();
            });
    connect(beam, &Beam::BeamServer::serverDisconnected, this,
            [this]
            {
                d->startTimer.stop();
                d->clear();
                if (d->updater)
                {
                    d->updater->stop();
                }
                const bool announce = d->attemptOpen;
                d->attemptOpen = false;
                if (announce && d->failing)
                {
                    d->pendingFinish = d->finishReason;
                }
                else if (announce)
                {
                    Q_EMIT finished(d->sessionId, d->finishReason);
                }
                d->finishReason = UnknownFinishReason;
                d->collaborating = false;
                CollaborationReceiveSource::finish();
                Q_EMIT collaboratingChanged(false);
            });
    connect(this, &CollaborationManager::frameDataReceived, this,
            [this](int userNo, const Beam::FrameData& frame)
            {
                const UserInfo* info = d->userInfo(userNo);
                if (info && info->modelDownloader.busy)
                {
                    return;
                }
                CollaborationReceiveSource::broadcastFrameData(userNo, frame,
                                                               transformLock(userIndex(userNo)));
            });
}

CollaborationManager::~CollaborationManager() = default;

bool CollaborationManager::canStart() const
{
    const Beam::BeamServer::State state = d->beam->state();
    return state == Beam::BeamServer::Initialized || state == Beam::BeamServer::Disconnected;
}

int CollaborationManager::startSession()
{
    d->sessionId = ++sessionCounter;
    return d->sessionId;
}

int CollaborationManager::currentSessionId() const
{
    return d->sessionId;
}

void CollaborationManager::startWithWebCamera(int cameraIndex, const QString& userName, const QString& roomId,
                                              const QUrl& modelUrl)
{
    checkCameraStart(cameraIndex, modelUrl);
    setWebCameraIndex(cameraIndex);
    d->resetUploader();
    d->connectServer(userName, roomId, modelUrl);
}

void CollaborationManager::startWithMobileCamera(int deviceIndex, const QString& userName,
                                                 const QString& roomId, const QUrl& modelUrl)
{
    checkCameraStart(deviceIndex, modelUrl);
    setMobileCameraIndex(deviceIndex);
    d->resetUploader();
    d->connectServer(userName, roomId, modelUrl);
}

void CollaborationManager::startWithModel(const QUrl& modelUrl, const QMatrix4x4& matrix,
                                          const QString& userName, const QString& roomId)
{
    if (modelUrl.isEmpty())
    {
        throw std::invalid_argument("Collaboration model not selected");
    }
    checkModelUrl(modelUrl);
    qDebug() << "Model Parameter Collab" << matrix;
    auto* source = new CollaborationParameterSource(this, d->app(), modelUrl, this);
    d->modelMatrix = matrix;
    d->setSendSource(source);
    d->resetUploader();
    d->connectServer(userName, roomId, modelUrl);
}

void CollaborationManager::setWebCameraIndex(int index)
{
    VevoCore* app = d->app();
    if (!app)
    {
        qWarning() << "Invalid Parent!";
        return;
    }
    Settings* settings = app->settings();
    auto* source = new CollaborationCameraSource(this, settings, this);
    if (settings)
    {
        connect(settings, &Settings::currentPluginIndexChanged, source,
                [source, app](int plugin) { source->setFaceAnalyzer(app->faceAnalyzer(plugin)); });
        source->setFaceAnalyzer(app->faceAnalyzer(settings->currentPluginIndex()));
    }
    const QList<CameraDeviceInfo> devices = CameraHandler::deviceList();
    if (index >= 0 && index < devices.size())
    {
        source->setCameraDeviceId(devices.at(index).id);
    }
    d->setSendSource(source);
}

void CollaborationManager::setMobileCameraIndex(int index)
{
    VevoCore* app = d->app();
    MobileManager* phones = app ? app->mobileNetworkManager() : nullptr;
    if (!phones)
    {
        qWarning() << "Invalid Parent!";
        return;
    }
    qDebug() << "Mobile Collaboration" << index;
    const QString address = phones->devices().value(index).id;
    if (address.isEmpty())
    {
        qWarning() << "Failed to set mobile id" << index;
        return;
    }
    auto* source = new CollaborationMobileSource(this, phones, this);
    source->setMobileIpAddress(address);
    d->setSendSource(source);
}

void CollaborationManager::changeModel(const QUrl& modelUrl)
{
    if (modelUrl.isEmpty())
    {
        throw std::invalid_argument("Collaboration model not selected");
    }
    if (!d->collaborating || !isUsedParameter())
    {
        throw std::runtime_error("invalid state");
    }
    d->clearLocalUser();
    d->setSendSource(new CollaborationParameterSource(this, d->app(), modelUrl, this));
    d->localUser.modelUploader.shareModelUrl = modelUrl;
    d->resetUploader();
    d->beam->notifyModelChanged();
}

void CollaborationManager::finish(FinishReason reason)
{
    d->finishReason = reason;
    const Beam::BeamServer::State state = d->beam->state();
    if ((reason == UserOperated || reason == AutoFinishForMaxUser) && state != Beam::BeamServer::Joined)
    {
        qWarning() << "Unexpected State!!" << state << reason;
    }
    if (state == Beam::BeamServer::Joined)
    {
        try
        {
            d->beam->leaveRoom();
        }
        catch (const std::exception& e)
        {
            qWarning() << "Failed to leave room!!!" << e.what();
            d->beam->forceDisconnectServer();
        }
    }
    else
    {
        d->beam->forceDisconnectServer();
    }
    d->setSendSource(nullptr);
    d->collaborating = false;
    Q_EMIT collaboratingChanged(false);
}

void CollaborationManager::reset()
{
    qDebug() << "reset";
    finish(ResetForInvalidState);
}

bool CollaborationManager::isCollaborating() const
{
    return d->collaborating;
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

QString CollaborationManager::roomId() const
{
    return d->beam->currentlyJoinedRoomName();
}

QString CollaborationManager::stateName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Beam::BeamServer::State>().valueToKey(d->beam->state()));
}

QString CollaborationManager::region() const
{
    return d->beam->region();
}

void CollaborationManager::setRegion(const QString& region)
{
    d->beam->setRegion(region);
}

QStringList CollaborationManager::regionList()
{
    return Beam::Settings::regionList;
}

void CollaborationManager::useRelayService(const Online::Deployment& deployment)
{
    if (!deployment.relayAddress.isEmpty())
    {
        Beam::Settings::nameServerAddress = deployment.relayAddress;
    }
    if (!deployment.relayApplicationId.isEmpty())
    {
        Beam::Settings::applicationId = deployment.relayApplicationId;
    }
}

bool CollaborationManager::isValidRoomName(const QString& name)
{
    return Beam::BeamServer::isValidRoomName(name);
}

bool CollaborationManager::isValidUserName(const QString& name)
{
    return Beam::BeamServer::isValidUserName(name) && name.size() <= 16;
}

void CollaborationManager::setStrictRoomName(bool strict)
{
    Beam::BeamServer::strictRoomName = strict;
}

bool CollaborationManager::isUsedCameraDevice() const
{
    return d->sendSource && d->sendSource->type() == CollaborationSendSource::Camera;
}

bool CollaborationManager::isUsedMobile() const
{
    return d->sendSource && d->sendSource->type() == CollaborationSendSource::Mobile;
}

bool CollaborationManager::isUsedParameter() const
{
    return d->sendSource && d->sendSource->type() == CollaborationSendSource::Parameter;
}

Framework::ModelId CollaborationManager::sourceModelId() const
{
    const auto* source = qobject_cast<const CollaborationParameterSource*>(d->sendSource.data());
    return source ? source->modelId() : Framework::ModelId();
}

CollaborationSendSource* CollaborationManager::sendSource() const
{
    return d->sendSource;
}

QString CollaborationManager::userName(int index) const
{
    if (index < 0)
    {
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
    if (!info || info->transformLock == lock)
    {
        return;
    }
    info->transformLock = lock;
    Q_EMIT transformLockChanged(index, lock);
}

int CollaborationManager::userIndex(int userNo) const
{
    return d->beam->findIndex(userNo);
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

bool CollaborationManager::shareModel() const
{
    return d->localUser.isShareModel();
}

QUrl CollaborationManager::shareModelUrl() const
{
    return d->localUser.modelUploader.shareModelUrl;
}

void CollaborationManager::setUsers(const QList<Beam::RoomUser>& users)
{
    const QSignalBlocker quiet(d->beam);
    d->beam->clearOtherUserList();
    for (const Beam::RoomUser& user : users)
    {
        d->beam->addOtherUser(user.playerNo, user.name, user.shareModel);
    }
    for (const Beam::RoomUser& user : users)
    {
        d->addUserInfo(user.playerNo);
    }
    Q_EMIT otherUsersChanged();
}

void CollaborationManager::forceDisconnectServer()
{
    d->beam->forceDisconnectServer();
}

void CollaborationManager::updateService()
{
    d->beam->updateService();
}

void CollaborationManager::dumpBeam() const
{
    d->beam->dump();
    d->beam->dumpInternal();
}

void CollaborationManager::dump() const
{
    qDebug() << "--- CollaborationManager Info ---";
    qDebug() << "Sync Info";
    qDebug() << "Send source" << d->sendSource.data();
    qDebug() << "Connecting" << d->collaborating;
    qDebug() << "Additional User Info";
    for (const UserInfo& info : d->otherUsers)
    {
        qDebug() << "  ---";
        qDebug() << "  User No" << info.userNo;
        qDebug() << "  busy" << info.modelDownloader.busy;
        qDebug() << "  download progress" << info.modelDownloader.downloadProgress;
        qDebug() << "  upload progress" << info.modelDownloader.uploadProgress;
        qDebug() << "  visible" << info.visible;
        qDebug() << "  transformLock" << info.transformLock;
    }
    const LocalUserInfo::ModelUploader& uploader = d->localUser.modelUploader;
    qDebug() << "Uploader Info";
    qDebug() << "  ShareModel" << d->localUser.isShareModel();
    qDebug() << "  Share Model URL" << uploader.shareModelUrl;
    qDebug() << "  Share Model Bytes Size" << uploader.modelBytes.size();
    qDebug() << "  Uploading" << (uploader.uploader && uploader.uploader->isUploading());
    qDebug() << "  Upload Completed" << (uploader.uploader && uploader.uploader->isCompleted());
    qDebug() << "  Target User No List" << uploader.targetUserNos;
    qDebug() << "--- --- ---";
}

Beam::BeamServer* CollaborationManager::beamLibForDeveloper() const
{
    return d->beam;
}

ModelUploader::SplitUploader* CollaborationManager::modelUploaderForDeveloper() const
{
    return d->localUser.modelUploader.uploader;
}

void CollaborationManager::showVersionLog()
{
    qDebug().noquote() << "Beam:" << Beam::BeamServer::version();
    qDebug().noquote() << "Beam App:" << Beam::BeamServer::applicationVersion();
}

} // namespace Tavrin::Selvo::Vevo
