#pragma once
// The collaboration manager's own state, shared by the files that implement its operations.

#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_send_source.hpp"
#include "collaboration/collaboration_user_info.hpp"
#include "collaboration/network_updater.hpp"
#include "core/vevo_core.hpp"
#include "online/file_api_manager.hpp"
#include "online/split_uploader.hpp"

#include <QList>
#include <QMatrix4x4>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <vector>

namespace Tavrin::Selvo::Vevo
{

class Scene;

struct CollaborationManager::Impl
{
    Impl(CollaborationManager& manager, QNetworkAccessManager* network,
         ModelUploader::FileApiManager* fileApi)
        : q(manager), fileApi(fileApi), network(network)
    {
    }
    ~Impl();

    // The hub is the manager's parent in the application; tests may run the manager alone.
    VevoCore* app() const { return qobject_cast<VevoCore*>(q.parent()); }

    UserInfo* userInfo(int userNo);
    const UserInfo* userInfo(int userNo) const { return const_cast<Impl*>(this)->userInfo(userNo); }
    // The record of the user at that list index, or a warning and none.
    UserInfo* userInfoAt(int index);
    void addUserInfo(int userNo);

    // The records move inside the list: the handlers look their user up each time.
    void connectDownloaderEvent(int userNo);

    // ---- Sharing the local model and items

    void connectUploaderEvent();
    void sendModelUrls(const QList<QUrl>& urls);
    void onShareModelUrlRequested(int userNo);
    bool sendItemUrls(const LocalUserInfo::ItemUploader& item, const std::vector<int>* players,
                      const QMatrix4x4& matrix);
    LocalUserInfo::ItemUploader* itemUploader(Framework::SceneObjectId id);
    void uploadItem(LocalUserInfo::ItemUploader& item);
    void onShareItemUrlsRequested(int userNo);

    // An upload still running when its share ends would leave its parts on the file service: it
    // is kept until it completes and then removes them, also at the end of the application.
    void retireUpload(QPointer<ModelUploader::SplitUploader>& uploader);
    void retireRunningUploads();
    void clearLocalUser();
    void finishRetiringUploads();

    // ---- Receiving the other users' models and items

    void onModelUrlReceived(int userNo, const QList<QUrl>& urls, const QMatrix4x4& matrix);
    void onItemUrlReceived(int userNo, int itemLinkId, const QList<QUrl>& urls, const QMatrix4x4& matrix);
    static Scene* targetScene(VevoCore* hub, Framework::SceneId sceneId);

    struct DisplayRequest
    {
        int userNo = -1;
        bool asNewScene = false;
        std::optional<QMatrix4x4> matrix;
        int drawOrder = -1;
        Framework::SceneId sceneId;
    };

    // True when a model was placed, or the target scene already showed the peer's.
    bool place(VevoCore* hub, const DisplayRequest& request, const QByteArray& zip,
               const QMatrix4x4& received);
    // The request's matrix (locking the peer's placement) and draw order for a shown model.
    void placeShown(Scene& scene, Model& model, const DisplayRequest& request);

    // Replaced sources are deleted later: the replacement may come from inside one of their calls.
    void setSendSource(CollaborationSendSource* source);
    void resetUploader();
    void connectServer(const QString& userName, const QString& newRoomId, const QUrl& modelUrl);

    // The reset may close the connection at once; its finished signal then follows the failure.
    void failStart(StartError error);
    void disconnect();
    void clear();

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

} // namespace Tavrin::Selvo::Vevo
