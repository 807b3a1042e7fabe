#pragma once
// The room client: a Qt facade over the realtime relay client. Requests are checked at once
// (exceptions for a bad name, a wrong state or a request the client refuses to queue); their
// results arrive later as signals, from inside the service step that `updateService` runs. GUI
// thread; the client's callbacks reach the facade through its listener (beam_listener.hpp).

#include "collaboration/beam/frame_data.hpp"

#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace Tavrin::Selvo::Beam
{

struct RoomUser
{
    int playerNo = -1;
    QString name;
    // Whether that user shares its model; always false for the local user.
    bool shareModel = false;
};

// The relay service the room client reaches: built-in values that start-up replaces with the
// deployment's (CollaborationManager::useRelayService).
struct Settings
{
    // The relay service's region codes, in the order offered to the user.
    static const QStringList regionList;
    // The realtime application id: 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    static QString applicationId;
    // The name server, "host" or "host:port"; the default is the stand-in on this machine.
    static QString nameServerAddress;
};

class BeamServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString appVersion READ applicationVersion CONSTANT)
    Q_PROPERTY(QString stateText READ stateText NOTIFY stateChanged)
    Q_PROPERTY(QString region READ region NOTIFY regionChanged)
    Q_PROPERTY(QString cluster READ cluster NOTIFY clusterChanged)
    Q_PROPERTY(QString roomName READ currentlyJoinedRoomName NOTIFY currentlyJoinedRoomNameChanged)
    Q_PROPERTY(int otherUserCount READ otherUserCount NOTIFY otherUsersChanged)
    Q_PROPERTY(int localPlayerNo READ localUserPlayerNo NOTIFY localUserChanged)
    Q_PROPERTY(QString localUserName READ localUserName NOTIFY localUserChanged)

public:
    enum State
    {
        Initialized,
        Connecting,
        Connected,
        Joining,
        Joined,
        Leaving,
        Left,
        Disconnecting,
        Disconnected,
        Unknown,
    };
    Q_ENUM(State)
    enum ServerConnectionError
    {
        BeamConnectionError,
        BeamMaxCcuError,
        BeamUnknownConnectionError,
    };
    Q_ENUM(ServerConnectionError)
    enum RoomError
    {
        BeamRoomError,
        BeamGameIdAlreadyExists,
        BeamGameIdDoesNotExist,
    };
    Q_ENUM(RoomError)
    enum UpdateError
    {
        MaxUserError,
        BeamTimeoutError,
    };
    Q_ENUM(UpdateError)

    // True: room names are 12 letters of the alphabet; false: any non-empty name (16 generated).
    static bool strictRoomName;

    struct Impl;

    explicit BeamServer(QObject* parent = nullptr);
    // A joined facade leaves and disconnects before the client goes.
    ~BeamServer() override;

    static QString version();
    static QString applicationVersion();
    static bool isValidUserName(const QString& name);
    static bool isValidRoomName(const QString& name);
    static QString generateRoomName();

    void connectServer(const QString& userName);
    void createRoom(bool shareModel);
    void createRoom(const QString& roomName, bool shareModel);
    void joinRoom(const QString& roomName, bool shareModel);
    void leaveRoom();
    void disconnectServer();
    // Leaves and disconnects at once, running the service steps itself.
    void forceDisconnectServer();
    void updateService();

    QString region() const;
    void setRegion(const QString& region);
    void selectRegion(const QString& region);
    QString cluster() const;
    void setCluster(const QString& cluster);
    State state() const;
    void setState(State state);
    QString stateText() const;
    bool isJoinedRoom() const;
    bool isConnectedServer() const;
    QString currentlyJoinedRoomName() const;

    void setLocalUser();
    void updateOtherUserList();
    bool addOtherUser(int playerNo, const QString& name, bool shareModel);
    bool removeOtherUser(int playerNo);
    void clearOtherUserList();
    int otherUserCount() const;
    int userCount() const;
    QString userName(int index) const;
    int playerNo(int index) const;
    bool shareModel(int index) const;
    int findIndex(int playerNo) const;
    QString localUserName() const;
    int localUserPlayerNo() const;
    bool localUserShareModel() const;
    int lastLocalUserPlayerNo() const;

    // The room events; each is sent only while joined (frames and links also need another user)
    // and returns whether the client queued it.
    bool sendFrameData(const FrameData& frame);
    bool notifyModelChanged();
    bool requestShareModelData(int playerNo);
    bool requestShareItemsData(int playerNo);
    bool sendModelDownloadUrls(int linkId, const QList<QUrl>& urls, const std::vector<int>& players,
                               const QMatrix4x4& matrix);
    bool sendItemDownloadUrls(int linkId, const QList<QUrl>& urls, const QMatrix4x4& matrix);
    bool sendItemDownloadUrls(int linkId, const QList<QUrl>& urls, const std::vector<int>& players,
                              const QMatrix4x4& matrix);

    void dump() const;
    void dumpInternal() const;

    // The client and its listener, for the listener's own tests and the developer tools.
    Impl& internals() { return *m_impl; }

Q_SIGNALS:
    void updated();
    void stateChanged(Tavrin::Selvo::Beam::BeamServer::State state);
    void regionChanged(const QString& region);
    void clusterChanged(const QString& cluster);
    void currentlyJoinedRoomNameChanged(const QString& name);
    void otherUsersChanged();
    void localUserChanged();
    void serverConnected();
    void serverConnectionFailed(Tavrin::Selvo::Beam::BeamServer::ServerConnectionError error);
    void roomJoined();
    void roomJoiningFailed(Tavrin::Selvo::Beam::BeamServer::RoomError error);
    void roomLeft();
    void roomLeavingFailed(Tavrin::Selvo::Beam::BeamServer::RoomError error);
    void serverDisconnected();
    void errorOccurred(Tavrin::Selvo::Beam::BeamServer::UpdateError error);
    void otherUserJoined(int playerNo);
    void otherUserLeft(int playerNo);
    void frameDataReceived(int playerNo, const Tavrin::Selvo::Beam::FrameData& frame);
    void modelUrlReceived(int playerNo, int modelLinkId, QList<QUrl> downloadUrls, const QMatrix4x4& matrix);
    void itemUrlReceived(int playerNo, int itemLinkId, QList<QUrl> downloadUrls, const QMatrix4x4& matrix);
    void shareModelUrlRequested(int playerNo);
    void shareItemUrlsRequested(int playerNo);
    void modelChangedNotified(int playerNo);

private:
    bool sendDownloadUrls(uint8_t kind, int linkId, const QList<QUrl>& urls, const std::vector<int>& players,
                          const QMatrix4x4& matrix);

    std::unique_ptr<Impl> m_impl;
};

} // namespace Tavrin::Selvo::Beam
