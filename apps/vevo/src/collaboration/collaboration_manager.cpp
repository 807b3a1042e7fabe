// The collaboration manager's core: starting a session with a camera, phone or model, the relay
// connection and room it joins and leaves, the state it reports, and the end of a session. What it
// shares, what it receives and its peers' records are in the collaboration_manager_*.cpp files.
#include "collaboration/collaboration_manager.hpp"

#include "collaboration/beam/beam_server.hpp"
#include "collaboration/collaboration_manager_private.hpp"
#include "collaboration/collaboration_receive_source.hpp"
#include "collaboration/collaboration_send_source.hpp"
#include "collaboration/network_updater.hpp"
#include "core/vevo_core.hpp"
#include "input/mobile_manager.hpp"
#include "online/deployment.hpp"
#include "online/split_uploader.hpp"
#include "settings/settings.hpp"
#include "tracking/camera.hpp"

#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

#include <exception>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Kept outside the class so that two managers cannot hand out the same id. startSession raises it
// before reading it, which makes the first id 1. It has no lock and relies on the GUI thread rule.
int sessionCounter = 0;

// A resource path made into a file address cannot be shared.
void checkModelUrl(const QUrl& url)
{
    if (url.toString().startsWith(QLatin1String("file::/")))
    {
        throw std::invalid_argument("Invalid local file url!");
    }
}

// Both camera starts call this before they change anything, so a throw leaves the present source
// and uploader as they were. Only a negative index is refused here; one past the end of the device
// list is left to the setters.
void checkCameraStart(int index, const QUrl& modelUrl)
{
    if (index < 0)
    {
        throw std::invalid_argument("Collaboration camera not selected");
    }
    checkModelUrl(modelUrl);
}

} // namespace

// Runs while the manager's members are destroyed, which is before QObject deletes the manager's
// children, so the room client still exists during these steps.
CollaborationManager::Impl::~Impl()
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

// The old source goes through deleteLater because the change can be made from a slot that the old
// source itself set off. Null just drops the present source, as finish does. The argument has to
// be a new object: passing the present one would schedule it for deletion and keep it in use.
void CollaborationManager::Impl::setSendSource(CollaborationSendSource* source)
{
    if (sendSource)
    {
        sendSource->deleteLater();
    }
    sendSource = source;
}

// The shared tail of the three starts. The calls only open the attempt; its outcome comes later
// through the room client's signals, raised from the service step that the updater drives. That is
// why the room id and model address can be stored after the connect call: the serverConnected
// handler reads them in a later step.
void CollaborationManager::Impl::connectServer(const QString& userName, const QString& newRoomId,
                                               const QUrl& modelUrl)
{
    beam->connectServer(userName);
    qDebug() << "Start collaboration network timer";
    updater->start();
    roomId = newRoomId;
    localUser.modelUploader.shareModelUrl = modelUrl;
    // Marks that a finished signal is owed. The serverDisconnected handler clears it, so one
    // attempt is reported as finished at most once.
    attemptOpen = true;
    startTimer.start(q.startTimeout);
}

// Ends an attempt that did not get into a room, keeping the order startFailed, then finished.
// reset() can bring serverDisconnected before it returns; with failing set, that handler stores
// its reason in pendingFinish instead of emitting. If the disconnect comes only later, failing is
// false again and the handler emits finished itself, still after startFailed.
void CollaborationManager::Impl::failStart(StartError error)
{
    // Stopped first, so an attempt that has failed for one reason does not fail a second time by
    // timeout.
    startTimer.stop();
    failing = true;
    q.reset();
    failing = false;
    Q_EMIT q.startFailed(sessionId, error);
    if (pendingFinish)
    {
        const FinishReason reason = *pendingFinish;
        // Emptied before the signal, so a slot that starts another attempt does not find the old
        // reason still waiting.
        pendingFinish.reset();
        Q_EMIT q.finished(sessionId, reason);
    }
}

// The step after a room was left, or could not be left: either way the relay connection ends too.
// The serverDisconnected handler calls clear() again, so clear() has to stand being run twice for
// one session.
void CollaborationManager::Impl::disconnect()
{
    beam->disconnectServer();
    clear();
}

// This is where the records of users who left earlier finally go. It drops the collaborating flag
// without a signal; finish and the serverDisconnected handler are the ones that announce the
// change.
void CollaborationManager::Impl::clear()
{
    roomId.clear();
    otherUsers.clear();
    collaborating = false;
    clearLocalUser();
}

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
    // Single shot, so one start gives at most one timeout. Joining, failing or disconnecting stops
    // it earlier.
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
                // Records are added before the signal goes on, so a slot that asks about a listed
                // user finds his record. Users already known are passed again at each change, and
                // nobody is removed here.
                for (int i = 0; i < d->beam->otherUserCount(); ++i)
                {
                    d->addUserInfo(d->beam->playerNo(i));
                }
                Q_EMIT otherUsersChanged();
            });
    connect(beam, &Beam::BeamServer::serverConnected, this,
            [this]
            {
                // In any other state no room is asked for and no failure is emitted here. The
                // start timer is still running and will report the attempt as a connection
                // failure.
                if (d->beam->state() != Beam::BeamServer::Connected)
                {
                    qCritical() << "Unexpected State" << d->beam->state();
                    return;
                }
                const bool share = d->localUser.isShareModel();
                // An empty room id means the user asked for a new room, any other id an existing
                // one.
                if (d->roomId.isEmpty())
                {
                    // The exception has to be caught here: this code runs as a Qt slot, and Qt
                    // does not support exceptions passing out of a slot into its signal delivery.
                    // It becomes a failed start instead.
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
                // Set before the two signals, so slots that call isCollaborating get true. The
                // name sent with started comes from the room client because d->roomId is empty
                // when the room was newly created.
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
                    // The full room is reported at once, but unlike failStart this does not reset
                    // the session. The reason stored here is the one finished carries if the
                    // connection then ends without a call that sets another.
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
                // New data is asked for only if the old model was fetched or is on its way. For
                // other users nothing is loaded until somebody asks for their model.
                if (isModelDownloaded(userNo) || isModelDownloading(userNo))
                {
                    requestShareModelData(userNo);
                }
            });
    connect(beam, &Beam::BeamServer::otherUserLeft, this,
            [](int userNo) { CollaborationReceiveSource::leftUser(userNo); });
    // Leaving goes in stages: finish asks to leave the room, this signal confirms it, disconnect
    // ends the connection, and serverDisconnected closes the session.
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
                    // The service step is stopped only here and not in finish, because the answers
                    // to leaving and disconnecting arrive through it.
                    d->updater->stop();
                }
                // Copied and cleared before any signal, so a repeated disconnect, or one without a
                // start before it, emits no finished.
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
                // Back to the default after use. A later connection that drops without a call to
                // finish is then reported as UnknownFinishReason and not with the reason of the
                // session before.
                d->finishReason = UnknownFinishReason;
                d->collaborating = false;
                CollaborationReceiveSource::finish();
                Q_EMIT collaboratingChanged(false);
            });
    // Listens to the manager's own signal, which repeats the room client's. Being connected in the
    // constructor, it runs before slots connected later, so the receive sources have the frame
    // first.
    connect(this, &CollaborationManager::frameDataReceived, this,
            [this](int userNo, const Beam::FrameData& frame)
            {
                const UserInfo* info = d->userInfo(userNo);
                // While the user's model is being fetched his frames are dropped here, though
                // other listeners of the signal still get them. A user without a record is not
                // held back.
                if (info && info->modelDownloader.busy)
                {
                    return;
                }
                CollaborationReceiveSource::broadcastFrameData(userNo, frame,
                                                               transformLock(userIndex(userNo)));
            });
}

// Defined here, where Impl is a complete type; the unique_ptr in the header could not delete it
// from there.
CollaborationManager::~CollaborationManager() = default;

// The start methods do not ask this themselves, so callers check it before they start.
bool CollaborationManager::canStart() const
{
    const Beam::BeamServer::State state = d->beam->state();
    return state == Beam::BeamServer::Initialized || state == Beam::BeamServer::Disconnected;
}

// Has to be called before a start: the start methods take no new id, and without this call their
// signals would carry the id of the session before.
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
    // The order matters: source and uploader are ready before connectServer opens the attempt, and
    // the model address is stored there, after the uploader's reset.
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
    // A model session has nothing to send without a model, so an empty address is refused here,
    // while the camera starts accept it.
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
        // The source is the context object of the connection, so Qt drops the connection when the
        // source is deleted and a replaced source gets no more analyzers. The call after it sets
        // the first analyzer, as the signal only tells of later changes.
        connect(settings, &Settings::currentPluginIndexChanged, source,
                [source, app](int plugin) { source->setFaceAnalyzer(app->faceAnalyzer(plugin)); });
        source->setFaceAnalyzer(app->faceAnalyzer(settings->currentPluginIndex()));
    }
    const QList<CameraDeviceInfo> devices = CameraHandler::deviceList();
    // An index outside the list still gives a source, but one that was given no device id here.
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
    // value() gives a default entry for an index that does not exist, so its empty id covers both
    // a wrong index and a phone without an address. The return comes before the new source is made
    // and leaves the present one in use.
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
    // Only a running model session can change its model. A camera session, or one not yet in a
    // room, throws before anything is touched.
    if (!d->collaborating || !isUsedParameter())
    {
        throw std::runtime_error("invalid state");
    }
    // The old share is cleared first, since clearing after the new address is set would wipe it.
    // Here the address is set before resetUploader, which therefore has to leave it alone.
    d->clearLocalUser();
    d->setSendSource(new CollaborationParameterSource(this, d->app(), modelUrl, this));
    d->localUser.modelUploader.shareModelUrl = modelUrl;
    d->resetUploader();
    // Last, because peers may answer the notice by asking for the model, and by then the new
    // address and uploader have to be in place. The room is not left meanwhile.
    d->beam->notifyModelChanged();
}

// Asks for the end but does not report it: finished comes from the serverDisconnected handler,
// which may run during this call or later. The reason is stored first so that the handler finds it
// in both cases.
void CollaborationManager::finish(FinishReason reason)
{
    d->finishReason = reason;
    const Beam::BeamServer::State state = d->beam->state();
    // Only a warning: the call goes on and ends the connection by force below.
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
            // If leaving throws, no roomLeft can be counted on to carry the end further, so the
            // connection is cut directly.
            d->beam->forceDisconnectServer();
        }
    }
    else
    {
        d->beam->forceDisconnectServer();
    }
    d->setSendSource(nullptr);
    d->collaborating = false;
    // The serverDisconnected handler emits the same signal, so listeners can hear false twice for
    // one session and have to accept that.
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

QString CollaborationManager::roomId() const
{
    // Taken from the room client and not from d->roomId, which holds the id that was asked for and
    // is empty for a new room.
    return d->beam->currentlyJoinedRoomName();
}

QString CollaborationManager::stateName() const
{
    // valueToKey gives null for a value outside the enum, which becomes an empty string here.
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
    // The two values are tested one by one, so a deployment can replace the address and keep the
    // built-in application id, or the reverse.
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
    // size() counts UTF-16 units and not visible characters: an emoji outside the basic plane
    // takes two, so 8 of them fit and 9 (18 units) are refused.
    return Beam::BeamServer::isValidUserName(name) && name.size() <= 16;
}

void CollaborationManager::setStrictRoomName(bool strict)
{
    Beam::BeamServer::strictRoomName = strict;
}

bool CollaborationManager::isUsedCameraDevice() const
{
    // Without a source this and the two queries below are all false, as after finish.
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
    // The cast gives null both for a missing source and for a camera or phone source; both return
    // a default id.
    const auto* source = qobject_cast<const CollaborationParameterSource*>(d->sendSource.data());
    return source ? source->modelId() : Framework::ModelId();
}

CollaborationSendSource* CollaborationManager::sendSource() const
{
    return d->sendSource;
}

void CollaborationManager::forceDisconnectServer()
{
    // Skips leaving the room and stores no reason, so finished reports UnknownFinishReason unless
    // a reason was already set.
    d->beam->forceDisconnectServer();
}

void CollaborationManager::updateService()
{
    // The same step that the updater runs on its timer; the manager's signals can therefore fire
    // before this returns.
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
    // The pointer is tested first because a share can be without an uploader.
    qDebug() << "  Uploading" << (uploader.uploader && uploader.uploader->isUploading());
    qDebug() << "  Upload Completed" << (uploader.uploader && uploader.uploader->isCompleted());
    qDebug() << "  Target User No List" << uploader.targetUserNos;
    qDebug() << "--- --- ---";
}

Beam::BeamServer* CollaborationManager::beamLibForDeveloper() const
{
    // The room client stays a child of the manager; callers must not delete it or keep the pointer
    // longer than the manager lives.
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
