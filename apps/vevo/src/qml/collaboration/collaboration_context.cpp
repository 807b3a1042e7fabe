/*
 * Stands between the QML windows and the collaboration manager: calls go down after input checks,
 * and results come back as signals. Nearly all state is read afresh from the manager, the settings
 * or the hub; only the two window flags, the clock and the times of failed attempts are kept here.
 * Start failures, and finishes without a signal of their own, are matched against the manager's
 * current session id, so late results of an earlier session are dropped. A source index counts
 * cameras first and phones after them, in every method that takes one.
 */
#include "qml/collaboration/collaboration_context.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "qml/collaboration/collaboration_lists.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "tracking/camera.hpp"

#include <QDebug>
#include <QFileInfo>
#include <QMetaEnum>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// valueToKey() gives null for a number the enum does not declare; the "?" keeps the result
// printable for the log lines that receive it.
template <typename Enum> const char* nameOf(Enum value)
{
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(int(value));
    return key ? key : "?";
}

} // namespace

// The hub and its collaboration manager must exist here, as both are used unchecked; later calls
// go through manager(), which tolerates their absence. The two lists are created as children
// without a stored pointer: this object owns them, and userList() and sourceList() find them by
// type.
CollaborationContext::CollaborationContext(VevoCore* hub, QObject* parent)
    : QObject(parent), m_hub(hub), m_clock([] { return std::chrono::steady_clock::now(); })
{
    CollaborationManager* collaboration = hub->collaborationManager();
    new CollaborationUserList(collaboration, this);
    new CollaborationSourceList(hub, this);

    connect(collaboration, &CollaborationManager::started, this,
            [this](int session, const QString&)
            {
                if (currentSession(session, "onStarted"))
                {
                    Q_EMIT started(session);
                }
            });
    // Has no session check, unlike the forwarding above: any successful start wipes the count of
    // failed attempts and so lifts the lock.
    connect(collaboration, &CollaborationManager::started, this, [this] { m_failedAttempts.clear(); });
    connect(collaboration, &CollaborationManager::started, this,
            [this](int, const QString& roomId) { Q_EMIT roomIdChanged(roomId); });
    // The manager has one signal for the local user, while number and name are separate
    // properties, so both are announced.
    connect(collaboration, &CollaborationManager::localUserChanged, this,
            [this]
            {
                Q_EMIT localNoChanged();
                Q_EMIT localNameChanged();
            });
    connect(collaboration, &CollaborationManager::otherUsersChanged, this,
            &CollaborationContext::updateUserList);
    connect(collaboration, &CollaborationManager::collaboratingChanged, this,
            &CollaborationContext::collaboratingChanged);
    connect(collaboration, &CollaborationManager::roomIdChanged, this, &CollaborationContext::roomIdChanged);
    connect(collaboration, &CollaborationManager::regionChanged, this, &CollaborationContext::regionChanged);
    connect(collaboration, &CollaborationManager::startFailed, this, &CollaborationContext::onStartFailed);
    connect(collaboration, &CollaborationManager::updateFailed, this, &CollaborationContext::onUpdateFailed);
    connect(collaboration, &CollaborationManager::finished, this, &CollaborationContext::onFinished);
    if (Settings* settings = hub->settings())
    {
        connect(settings, &Settings::defaultUserNameChanged, this,
                &CollaborationContext::userNameSettingChanged);
        connect(settings, &Settings::sendSourceIndexChanged, this, &CollaborationContext::sourceIndexChanged);
    }
    // Adding or removing a scene can change which model is current for the hub, so these signals
    // refresh the selection as well.
    connect(hub, &VevoCore::sceneAdded, this, &CollaborationContext::announceSelectedModel);
    connect(hub, &VevoCore::sceneRemoved, this, &CollaborationContext::announceSelectedModel);
    connect(hub, &VevoCore::currentModelChanged, this, &CollaborationContext::announceSelectedModel);
}

// Looked up on each call instead of being cached. The hub is held by a guarded pointer, so this
// turns null once the hub is destroyed, and callers fall back to an empty value, -1 or no action.
CollaborationManager* CollaborationContext::manager() const
{
    return m_hub ? m_hub->collaborationManager() : nullptr;
}

QAbstractListModel* CollaborationContext::userList() const
{
    // Restricted to direct children, so only the list made in the constructor can match.
    return findChild<CollaborationUserList*>(QString(), Qt::FindDirectChildrenOnly);
}

QAbstractListModel* CollaborationContext::sourceList() const
{
    return findChild<CollaborationSourceList*>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList CollaborationContext::regionList() const
{
    return CollaborationManager::regionList();
}

QString CollaborationContext::region() const
{
    return manager() ? manager()->region() : QString();
}

void CollaborationContext::setRegion(const QString& region)
{
    if (manager())
    {
        manager()->setRegion(region);
    }
    // Sent even when there was no manager to take the value, which makes bound controls read back
    // what region() really returns.
    Q_EMIT regionChanged();
}

QString CollaborationContext::localName() const
{
    return manager() ? manager()->localUserName() : QString();
}

int CollaborationContext::localNo() const
{
    return manager() ? manager()->localUserNo() : -1;
}

QString CollaborationContext::userNameSetting() const
{
    return m_hub && m_hub->settings() ? m_hub->settings()->defaultUserName() : QString();
}

QString CollaborationContext::roomId() const
{
    return manager() ? manager()->roomId() : QString();
}

QString CollaborationContext::shareModelName() const
{
    const QUrl url = manager() ? manager()->shareModelUrl() : QUrl();
    // A URL that is not a local file gives an empty path here, and so an empty name.
    return url.isEmpty() ? QString() : QFileInfo(url.toLocalFile()).fileName();
}

QString CollaborationContext::selectedModelName() const
{
    Model* model = m_hub ? m_hub->currentModel() : nullptr;
    return model ? getDisplayName(model, m_hub) : QStringLiteral("No Name");
}

int CollaborationContext::selectedModelId() const
{
    const Model* model = m_hub ? m_hub->currentModel() : nullptr;
    return model ? int(model->id().toInt()) : -1;
}

int CollaborationContext::sourceIndex() const
{
    return m_hub && m_hub->settings() ? m_hub->settings()->sendSourceIndex() : -1;
}

// Stores the choice and passes it to the manager as a camera or phone index. With two cameras,
// index 1 is camera 1 and index 3 is phone 3 - 2 = 1. A negative index is stored and announced but
// not passed on.
void CollaborationContext::setSourceIndex(int index)
{
    if (m_hub && m_hub->settings())
    {
        m_hub->settings()->setSendSourceIndex(index);
    }
    if (index >= 0 && manager())
    {
        const int cameras = cameraCount();
        if (index < cameras)
        {
            manager()->setWebCameraIndex(index);
        }
        else
        {
            manager()->setMobileCameraIndex(index - cameras);
        }
    }
    Q_EMIT sourceIndexChanged(index);
}

void CollaborationContext::setJoinUiShowing(bool showing)
{
    if (m_joinUiShowing != showing)
    {
        m_joinUiShowing = showing;
        Q_EMIT joinUiShowingChanged(showing);
    }
}

void CollaborationContext::setRoomUiShowing(bool showing)
{
    if (m_roomUiShowing != showing)
    {
        m_roomUiShowing = showing;
        Q_EMIT roomUiShowingChanged(showing);
    }
}

bool CollaborationContext::isCollaborating() const
{
    return manager() && manager()->isCollaborating();
}

// Drops expired attempts before counting, which is why the queue is mutable in a const method.
// Times are appended in order, so the oldest is at the front and the loop can stop at the first
// one still inside the window. An attempt exactly three minutes old still counts.
bool CollaborationContext::tooManyTrials() const
{
    const auto oldest = m_clock() - trialWindow;
    while (!m_failedAttempts.empty() && m_failedAttempts.front() < oldest)
    {
        m_failedAttempts.pop_front();
    }
    return m_failedAttempts.size() >= size_t(maxTrials);
}

void CollaborationContext::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

// Returns true once the request has been handed to the manager; whether the room was really
// entered arrives later through started() or one of the startFailed signals. Bad input is reported
// in a message box and returns false before the settings or the manager are touched. A found model
// with a URL takes precedence over the camera index.
bool CollaborationContext::startCollaboration(const QString& room, const QString& userName,
                                              int srcCameraIndex, int shareModelId)
{
    // Trimmed before the checks, so an id of spaces counts as empty, and an empty id skips the
    // room name check.
    const QString roomId = room.trimmed();
    CollaborationManager* collaboration = manager();
    if (!collaboration)
    {
        qWarning() << "CollaborationManager is null!!";
        return false;
    }
    try
    {
        QUrl modelUrl;
        QMatrix4x4 matrix;
        // Without a model to share (a camera or phone start) there is nothing to look up.
        if (shareModelId >= 0)
        {
            if (Scene* scene = m_hub->currentScene(); !scene)
            {
                qWarning() << "Scene not found!!";
            }
            else if (Model* model = scene->model(Framework::ModelId(std::uint64_t(shareModelId))); !model)
            {
                qWarning() << "Model not found!!" << shareModelId;
            }
            else
            {
                // The model's matrix is taken together with its URL, as startWithModel() needs
                // both.
                matrix = model->localMatrix();
                modelUrl = model->url();
            }
        }
        if (shareModelId < 0 && srcCameraIndex < 0)
        {
            showMessage(tr("[C901] カメラが選択されていません"));
            return false;
        }
        if (!CollaborationManager::isValidUserName(userName))
        {
            showMessage(tr("[C902] ユーザー名が不正です"));
            return false;
        }
        if (!roomId.isEmpty() && !CollaborationManager::isValidRoomName(roomId))
        {
            showMessage(tr("[C903] ルームIDが不正です"));
            return false;
        }
        // Stored after the checks but before the start, so the name and source are remembered even
        // if the start then fails.
        if (Settings* settings = m_hub->settings())
        {
            settings->setDefaultUserName(userName);
            settings->setSendSourceIndex(srcCameraIndex);
        }
        if (modelUrl.isEmpty())
        {
            // Splits the combined index just as setSourceIndex() does: with two cameras, 1 starts
            // camera 1 and 2 starts phone 0.
            const int cameras = cameraCount();
            if (srcCameraIndex < cameras)
            {
                collaboration->startWithWebCamera(srcCameraIndex, userName, roomId, QUrl());
            }
            else
            {
                collaboration->startWithMobileCamera(srcCameraIndex - cameras, userName, roomId, QUrl());
            }
        }
        else
        {
            collaboration->startWithModel(modelUrl, matrix, userName, roomId);
        }
        return true;
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to start collaboration!!";
        qWarning() << e.what();
        showMessage(tr("[C900] 入室に失敗しました"));
        return false;
    }
}

void CollaborationContext::reset()
{
    if (manager())
    {
        manager()->reset();
    }
}

void CollaborationContext::finishCollaboration()
{
    if (manager())
    {
        manager()->finish(CollaborationManager::UserOperated);
    }
}

// Refreshes the list first in every case, so a call with visible false does nothing beyond that
// refresh.
void CollaborationContext::displayCollaborationModel(int userNo, bool visible, bool newWindow)
{
    updateUserList();
    if (!visible || !manager())
    {
        return;
    }
    manager()->displayOtherModel(userNo, newWindow);
}

bool CollaborationContext::canStart() const
{
    return manager() && manager()->canStart();
}

int CollaborationContext::startSession() const
{
    return manager() ? manager()->startSession() : -1;
}

// Runs when the other users change and before a model is displayed. The list keeps no rows of its
// own, so resetting it is enough to make views read the manager again.
void CollaborationContext::updateUserList()
{
    if (auto* users = findChild<CollaborationUserList*>(QString(), Qt::FindDirectChildrenOnly))
    {
        users->reset();
    }
    Q_EMIT localNameChanged();
    Q_EMIT localNoChanged();
}

// Compares a result's session with the one the manager holds now. The text passed in serves only
// the log line for a dropped result.
bool CollaborationContext::currentSession(int session, const char* what) const
{
    if (!manager())
    {
        qWarning() << "CollaborationManager is null!!";
        return false;
    }
    if (session != manager()->currentSessionId())
    {
        qDebug() << "Session not match:" << what;
        return false;
    }
    return true;
}

// Translates each error into its own signal, after dropping results of other sessions. An error
// without a case is only logged, so no signal reaches the windows for it.
void CollaborationContext::onStartFailed(int session, CollaborationManager::StartError error)
{
    if (!currentSession(session, nameOf(error)))
    {
        return;
    }
    qDebug() << "start failed" << error;
    switch (error)
    {
    case CollaborationManager::BeamUnknownStartError:
        Q_EMIT startFailed(session);
        break;
    case CollaborationManager::BeamStartJoinRoomError:
        Q_EMIT startFailedToJoin(session);
        break;
    case CollaborationManager::BeamStartCreateRoomError:
        Q_EMIT startFailedToCreate(session);
        break;
    case CollaborationManager::BeamStartRoomError:
        Q_EMIT startFailedToRoom(session);
        break;
    case CollaborationManager::ServerConnectionError:
        Q_EMIT startFailedToNoServer(session);
        break;
    case CollaborationManager::MaxRoomUserError:
        Q_EMIT startFailedToMaxRoomUser(session);
        break;
    case CollaborationManager::MaxServerUserError:
        Q_EMIT startFailedToMaxServerUser(session);
        break;
    case CollaborationManager::RoomIdAlreadyExistsError:
        Q_EMIT startFailedToRoomIdExists(session);
        break;
    case CollaborationManager::RoomIdDoesNotExistError:
        // Counted before the signal, so a handler that reads tooManyTrials sees the lock already
        // in place after the tenth failure.
        countUnknownRoom();
        Q_EMIT startFailedToRoomIdNotExists(session);
        break;
    default:
        qWarning() << "Unknown Error Type!!" << int(error);
        break;
    }
}

// The tenth failure fills the queue with ten copies of its time, so the lock lasts the whole span
// from the tenth failure on, not from the first.
void CollaborationContext::countUnknownRoom()
{
    // This call also removes expired entries, so the sizes compared below cover recent failures
    // only. While the lock holds nothing is added, so further failures do not prolong it.
    if (tooManyTrials())
    {
        return;
    }
    const auto now = m_clock();
    // Suppose nine failures began at 0:00 and the tenth comes at 2:50. Simply appended, the first
    // would expire just after 3:00 and end the lock; ten copies of 2:50 hold it until 5:50.
    if (m_failedAttempts.size() == size_t(maxTrials - 1))
    {
        m_failedAttempts.assign(size_t(maxTrials), now);
    }
    else if (m_failedAttempts.size() < size_t(maxTrials - 1))
    {
        m_failedAttempts.push_back(now);
    }
}

// The three named reasons are forwarded whatever session is current. Only the remaining ones must
// match the current session before they count as an unexpected disconnect.
void CollaborationContext::onFinished(int session, CollaborationManager::FinishReason reason)
{
    qDebug() << "finish collab" << reason;
    switch (reason)
    {
    case CollaborationManager::UserOperated:
        Q_EMIT disconnected(session);
        break;
    case CollaborationManager::ResetForInvalidState:
        Q_EMIT disconnectedForReset(session);
        break;
    case CollaborationManager::DeveloperOperated:
        Q_EMIT disconnectedForDeveloper(session);
        break;
    default:
        if (currentSession(session, nameOf(reason)))
        {
            Q_EMIT disconnectedUnexpectedly(session);
        }
        break;
    }
}

// The session number is ignored, so a timeout shows its message for any session.
void CollaborationContext::onUpdateFailed(int, CollaborationManager::UpdateError error)
{
    if (error == CollaborationManager::BeamTimeOutError)
    {
        showMessage(tr("[C300] ネットワークが不安定のため切断されました。続けるには再接続してください。"));
        return;
    }
    qWarning() << "Unknown Error Type!!" << int(error);
}

// Both signals carry values read at this moment; without a current model they are "No Name" and
// -1.
void CollaborationContext::announceSelectedModel()
{
    Q_EMIT selectedModelNameChanged(selectedModelName());
    Q_EMIT selectedModelIdChanged(selectedModelId());
}

// Asks for the device list on each call, the same list that fills the first rows of the source
// list, so row numbers and source indexes agree.
int CollaborationContext::cameraCount() const
{
    return int(CameraHandler::deviceList().size());
}

void CollaborationContext::showMessage(const QString& text) const
{
    QtEx::showWarningBox(QStringLiteral("Error"), text);
}

} // namespace Tavrin::Selvo::Vevo::Qml
