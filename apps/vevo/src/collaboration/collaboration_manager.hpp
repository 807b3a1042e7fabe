#pragma once
// The collaboration hub: connects to the relay service, creates or joins a room, sends the local
// frames and hands the other users' frames to the receive sources, then leaves. Results arrive as
// signals carrying the attempt's session id, from inside the network timer's service step; misuse
// throws at once. GUI thread.

#include "collaboration/beam/beam_server.hpp"
#include "collaboration/beam/frame_data.hpp"
#include "collaboration/collaboration_user_info.hpp"

#include "framework/base/id.hpp"

#include <QByteArray>
#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Tavrin::Selvo::Online
{
struct Deployment;
} // namespace Tavrin::Selvo::Online

namespace Tavrin::Selvo::ModelUploader
{
class FileApiManager;
class SplitUploader;
} // namespace Tavrin::Selvo::ModelUploader

namespace Tavrin::Selvo::Vevo
{

class CollaborationSendSource;

class CollaborationManager : public QObject
{
    Q_OBJECT

public:
    enum StartError
    {
        BeamUnknownStartError,
        BeamStartJoinRoomError,
        BeamStartCreateRoomError,
        BeamStartRoomError,
        ServerConnectionError,
        MaxRoomUserError,
        MaxServerUserError,
        RoomIdAlreadyExistsError,
        RoomIdDoesNotExistError,
    };
    Q_ENUM(StartError)
    enum FinishReason
    {
        UserOperated,
        AutoFinishForMaxUser,
        ResetForInvalidState,
        DeveloperOperated,
        UnknownFinishReason,
    };
    Q_ENUM(FinishReason)
    enum UpdateError
    {
        BeamTimeOutError,
    };
    Q_ENUM(UpdateError)
    enum ModelError
    {
        BeamModelError,
        ModelLogicError,
        ModelServerError,
        UnknownError,
    };
    Q_ENUM(ModelError)
    using SessionId = int;

    // A start that has not joined a room by then is reset and reported as a connection failure.
    static inline std::chrono::milliseconds startTimeout{30000};

    CollaborationManager(QNetworkAccessManager* network, ModelUploader::FileApiManager* fileApi,
                         QObject* parent = nullptr);
    ~CollaborationManager() override;

    bool canStart() const;
    // 1, 2, 3 ... over the life of the process, across managers.
    int startSession();
    int currentSessionId() const;

    // Throw std::invalid_argument for bad arguments; the room client's exceptions pass through.
    void startWithWebCamera(int cameraIndex, const QString& userName, const QString& roomId,
                            const QUrl& modelUrl);
    void startWithMobileCamera(int deviceIndex, const QString& userName, const QString& roomId,
                               const QUrl& modelUrl);
    void startWithModel(const QUrl& modelUrl, const QMatrix4x4& matrix, const QString& userName,
                        const QString& roomId);
    void setWebCameraIndex(int index);
    void setMobileCameraIndex(int index);
    void changeModel(const QUrl& modelUrl);
    void finish(FinishReason reason);
    void reset();
    bool isCollaborating() const;
    // The end of the run: starts removing every part this program's shares stored on the file
    // service, and has those still going up removed once stored; returns at once. The file
    // service answers from the event loop while transfersUnderWay().
    void removeStoredParts();
    bool transfersUnderWay() const;
    void sendFrameData(const Beam::FrameData& frame);

    QString roomId() const;
    QString stateName() const;
    QString region() const;
    void setRegion(const QString& region);
    static QStringList regionList();
    static bool isValidRoomName(const QString& name);
    static bool isValidUserName(const QString& name);
    static void setStrictRoomName(bool strict);
    // Points every room client at the relay service that the deployment names; a value it leaves
    // empty keeps the built-in one.
    static void useRelayService(const Online::Deployment& deployment);

    bool isUsedCameraDevice() const;
    bool isUsedMobile() const;
    bool isUsedParameter() const;
    Framework::ModelId sourceModelId() const;
    CollaborationSendSource* sendSource() const;

    // Other users by list index (the room client's list of the users still in the room).
    // userName throws std::runtime_error "Invalid Index" for a negative index.
    QString userName(int index) const;
    int userNo(int index) const;
    bool userShareModel(int index) const;
    bool isBusy(int index) const;
    float progress(int index) const;
    bool modelVisible(int index) const;
    bool transformLock(int index) const;
    void setTransformLock(int index, bool lock);

    // Other users by number; a user who left keeps his record until the collaboration ends.
    int userIndex(int userNo) const;
    bool isModelDownloading(int userNo) const;
    bool isModelDownloaded(int userNo) const;
    QByteArray modelData(int userNo) const;
    QMatrix4x4 modelMatrix(int userNo) const;
    QList<QPair<int, QByteArray>> itemDataList(int userNo) const;
    void removeDownloadedItem(int userNo, int itemLinkId);

    // Asks the user for his model's or his items' download addresses.
    void requestShareModelData(int userNo);
    void requestShareItemsData(int userNo);
    // Shows the user's model in the scene with that id (invalid: the current one) or in a new
    // scene, fetching it first when needed; with a matrix the user's transform lock is set and the
    // model placed there; a draw order other than -1 replaces the model's.
    void displayOtherModel(int userNo, bool asNewScene,
                           const std::optional<QMatrix4x4>& matrix = std::nullopt, int drawOrder = -1,
                           Framework::SceneId sceneId = {});
    // Withdraws an item from sharing and removes its uploaded parts.
    void removeUploadedItem(Framework::SceneObjectId id);

    // An item attached to the shared model: registered for sharing once per id; sendItem also
    // shares it with the room now.
    void addItem(const QUrl& url, Framework::SceneObjectId id, const QMatrix4x4& matrix);
    void sendItem(const QUrl& url, Framework::SceneObjectId id, const QMatrix4x4& matrix);

    QString localUserName() const;
    int localUserNo() const;
    int otherUserCount() const;
    bool shareModel() const;
    QUrl shareModelUrl() const;

    // Fills the room client's list of other users by hand, as its service step would; for callers
    // that show a room without a relay.
    void setUsers(const QList<Beam::RoomUser>& users);

    // Developer tools.
    void forceDisconnectServer();
    void updateService();
    void dumpBeam() const;
    void dump() const;
    Beam::BeamServer* beamLibForDeveloper() const;
    ModelUploader::SplitUploader* modelUploaderForDeveloper() const;
    static void showVersionLog();

Q_SIGNALS:
    void roomIdChanged(const QString& roomId);
    void regionChanged(const QString& region);
    void networkStateNameChanged();
    void started(int sessionId, const QString& roomId);
    void startFailed(int sessionId, Tavrin::Selvo::Vevo::CollaborationManager::StartError error);
    void finished(int sessionId, Tavrin::Selvo::Vevo::CollaborationManager::FinishReason reason);
    void updateFailed(int sessionId, Tavrin::Selvo::Vevo::CollaborationManager::UpdateError error);
    void otherUsersChanged();
    void localUserChanged();
    void collaboratingChanged(bool collaborating);
    void frameDataSent(const Tavrin::Selvo::Beam::FrameData& frame);
    void frameDataReceived(int userNo, const Tavrin::Selvo::Beam::FrameData& frame);
    void tavrinModelReceived(int userNo, const QByteArray& zipData, const QMatrix4x4& matrix);
    void itemReceived(int userNo, int itemLinkId, const QByteArray& zipData, const QMatrix4x4& matrix);
    void modelRequested(int userNo);
    void receiveModelStarted(int userNo);
    void receiveModelProgressChanged(int userNo, int progress);
    void cameraDeviceIdChanged(const QString& id);
    void transformLockChanged(int index, bool lock);
    void uploadFailed(Tavrin::Selvo::Vevo::CollaborationManager::ModelError error);
    // A download of a model the user asked for, or of an item of a model he shows, failed;
    // addresses nobody asked for are only logged.
    void downloadFailed(int userNo, Tavrin::Selvo::Vevo::CollaborationManager::ModelError error);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Vevo
