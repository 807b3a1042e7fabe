#pragma once
// The collaboration windows' front of the collaboration manager: checks the user's input, starts a
// session from a camera, a phone or a shared model, turns the manager's results into one signal
// per case for the current opening of the window only, guards against guessing room ids, shows
// its own message boxes and owns the user and source lists. One per application, made by VevoGui.
// GUI thread.

#include "collaboration/collaboration_manager.hpp"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class CollaborationUserList;
class CollaborationSourceList;

class CollaborationContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* userList READ userList NOTIFY userListChanged)
    Q_PROPERTY(QAbstractListModel* sourceList READ sourceList NOTIFY sourceListChanged)
    Q_PROPERTY(QStringList regionList READ regionList NOTIFY regionListChanged)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY regionChanged)
    Q_PROPERTY(QString localName READ localName NOTIFY localNameChanged)
    Q_PROPERTY(int localNo READ localNo NOTIFY localNoChanged)
    Q_PROPERTY(QString userNameSetting READ userNameSetting NOTIFY userNameSettingChanged)
    Q_PROPERTY(QString roomId READ roomId NOTIFY roomIdChanged)
    Q_PROPERTY(QString shareModelName READ shareModelName NOTIFY shareModelNameChanged)
    Q_PROPERTY(QString selectedModelName READ selectedModelName NOTIFY selectedModelNameChanged)
    Q_PROPERTY(QString defaultRoomId READ defaultRoomId CONSTANT)
    Q_PROPERTY(int selectedModelId READ selectedModelId NOTIFY selectedModelIdChanged)
    Q_PROPERTY(int sourceIndex READ sourceIndex WRITE setSourceIndex NOTIFY sourceIndexChanged)
    Q_PROPERTY(bool joinUiShowing READ joinUiShowing WRITE setJoinUiShowing NOTIFY joinUiShowingChanged)
    Q_PROPERTY(bool roomUiShowing READ roomUiShowing WRITE setRoomUiShowing NOTIFY roomUiShowingChanged)
    Q_PROPERTY(bool collaborating READ isCollaborating NOTIFY collaboratingChanged)
    Q_PROPERTY(bool tooManyTrials READ tooManyTrials)
    Q_PROPERTY(int maxUserName READ maxUserName CONSTANT)

public:
    // Monotonic: a change of the system's time neither lifts nor stretches the lock.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Failures with an unknown room id within this span lock the start for this long.
    static constexpr std::chrono::minutes trialWindow{3};
    static constexpr int maxTrials = 10;

    CollaborationContext(VevoCore* hub, QObject* parent);

    QAbstractListModel* userList() const;
    QAbstractListModel* sourceList() const;
    QStringList regionList() const;
    QString region() const;
    void setRegion(const QString& region);
    QString localName() const;
    int localNo() const;
    QString userNameSetting() const;
    QString roomId() const;
    QString shareModelName() const;
    QString selectedModelName() const;
    QString defaultRoomId() const { return QString(); }
    int selectedModelId() const;
    int sourceIndex() const;
    void setSourceIndex(int index);
    bool joinUiShowing() const { return m_joinUiShowing; }
    void setJoinUiShowing(bool showing);
    bool roomUiShowing() const { return m_roomUiShowing; }
    void setRoomUiShowing(bool showing);
    bool isCollaborating() const;
    bool tooManyTrials() const;
    int maxUserName() const { return 16; }

    // The guard's clock; the steady clock unless a test sets another.
    void setClock(Clock clock);

    Q_INVOKABLE bool startCollaboration(const QString& room, const QString& userName, int srcCameraIndex,
                                        int shareModelId);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void finishCollaboration();
    Q_INVOKABLE void displayCollaborationModel(int userNo, bool visible, bool newWindow);
    Q_INVOKABLE bool canStart() const;
    Q_INVOKABLE int startSession() const;

public Q_SLOTS:
    void updateUserList();

Q_SIGNALS:
    void userListChanged();
    void sourceListChanged(QAbstractListModel* list);
    void regionListChanged();
    void regionChanged();
    void localNameChanged();
    void localNoChanged();
    void userNameSettingChanged(const QString& name);
    void roomIdChanged(const QString& roomId);
    void shareModelNameChanged(const QString& name);
    void selectedModelNameChanged(const QString& name);
    void selectedModelIdChanged(int id);
    void sourceIndexChanged(int index);
    void joinUiShowingChanged(bool showing);
    void roomUiShowingChanged(bool showing);
    void collaboratingChanged(bool collaborating);

    void started(int session);
    void startFailed(int session);
    void startFailedToJoin(int session);
    void startFailedToCreate(int session);
    void startFailedToRoom(int session);
    void startFailedToNoServer(int session);
    void startFailedToMaxRoomUser(int session);
    void startFailedToMaxServerUser(int session);
    void startFailedToRoomIdExists(int session);
    void startFailedToRoomIdNotExists(int session);
    void disconnected(int session);
    void disconnectedForReset(int session);
    void disconnectedForDeveloper(int session);
    void disconnectedUnexpectedly(int session);
    void mainWindowClosed(int no);

private:
    CollaborationManager* manager() const;
    // Logs why a result of the manager is dropped; true when it belongs to the current session.
    bool currentSession(int session, const char* what) const;
    void onStartFailed(int session, CollaborationManager::StartError error);
    void onFinished(int session, CollaborationManager::FinishReason reason);
    void onUpdateFailed(int session, CollaborationManager::UpdateError error);
    void countUnknownRoom();
    void announceSelectedModel();
    int cameraCount() const;
    void showMessage(const QString& text) const;

    QPointer<VevoCore> m_hub;
    bool m_joinUiShowing = false;
    bool m_roomUiShowing = false;
    mutable std::deque<std::chrono::steady_clock::time_point> m_failedAttempts;
    Clock m_clock;
};

} // namespace Tavrin::Selvo::Vevo::Qml
