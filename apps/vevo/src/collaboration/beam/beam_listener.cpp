#include "collaboration/beam/beam_listener.hpp"

#include "collaboration/beam/beam_code.hpp"
#include "collaboration/beam/beam_log.hpp"
#include "collaboration/beam/beam_server.hpp"
#include "collaboration/beam/relay_text.hpp"
#include "collaboration/beam/room_events.hpp"

#include "relay/common/ObjectConversion.h"

#include <QDebug>

namespace Tavrin::Selvo::Beam
{

using Relay::Common::Hashtable;
using Relay::Common::JString;
using Relay::Common::JVector;

namespace
{

// The eight users of a room are a limit the clients keep: the ninth to enter leaves again.
constexpr unsigned maxUsers = 8;

QMatrix4x4 toMatrix(const Matrix& values)
{
    return QMatrix4x4(values.data());
}

} // namespace

Listener::Listener(QObject* server) : server(qobject_cast<BeamServer*>(server)) {}

void Listener::debugReturn(int, const JString& text)
{
    qCDebug(CBeam).noquote() << toQString(text);
}

void Listener::onConnectionError(int errorCode)
{
    qCWarning(CBeam) << "received connection error" << errorCode;
    const BeamServer::State state = server->state();
    if (state == BeamServer::Connecting)
    {
        server->setState(BeamServer::Disconnected);
        const BeamServer::ServerConnectionError error =
            errorCode == BeamCode::ExceptionOnConnect     ? BeamServer::BeamConnectionError
            : errorCode == BeamComplexCode::MaxCcuReached ? BeamServer::BeamMaxCcuError
                                                          : BeamServer::BeamUnknownConnectionError;
        Q_EMIT server->serverConnectionFailed(error);
        return;
    }
    if (state != BeamServer::Joined)
    {
        qWarning() << "Unknown Timing Error" << state;
        return;
    }
    server->setState(BeamServer::Disconnected);
    if (errorCode == BeamCode::TimeoutDisconnect)
    {
        Q_EMIT server->errorOccurred(BeamServer::BeamTimeoutError);
    }
}

void Listener::onClientError(int errorCode)
{
    qCWarning(CBeam) << "received error" << errorCode << "from client";
}

void Listener::onWarning(int warningCode)
{
    qCWarning(CBeam) << "received warning" << warningCode << "from client";
}

void Listener::onServerError(int errorCode)
{
    qCWarning(CBeam) << "received error" << errorCode << "from server";
}

void Listener::onPlayerJoined(int playerNo, const JVector<int>& playerNumbers,
                              const Relay::LoadBalancing::Player& player)
{
    qCDebug(CBeam).noquote() << toQString(player.getName()) + QStringLiteral(" ") +
                                    QString::number(playerNo) + QStringLiteral(" has joined the game");
    server->setLocalUser();
    server->updateOtherUserList();
    if (playerNo == server->localUserPlayerNo())
    {
        qCDebug(CBeam) << "self join event";
        if (playerNumbers.getSize() > maxUsers)
        {
            qDebug() << "Max User!!!";
            server->disconnectServer();
            qCWarning(CBeam).noquote()
                << QStringLiteral("Failed to join room! count:%1").arg(playerNumbers.getSize());
            Q_EMIT server->errorOccurred(BeamServer::MaxUserError);
        }
    }
    Q_EMIT server->otherUserJoined(playerNo);
}

void Listener::onPlayerLeft(int playerNo, bool)
{
    qCDebug(CBeam).noquote() << QStringLiteral("player%1 has left the game").arg(playerNo);
    if (playerNo == server->localUserPlayerNo())
    {
        qCDebug(CBeam) << "self leave event";
    }
    server->removeOtherUser(playerNo);
    Q_EMIT server->otherUserLeft(playerNo);
}

void Listener::onCustomEvent(int playerNo, uint8_t eventCode, const Relay::Common::Object& content)
{
    const Hashtable table = Relay::Common::ValueObject<Hashtable>(&content).getDataCopy();
    switch (EventCode(eventCode))
    {
    case EventCode::FrameData:
        Q_EMIT server->frameDataReceived(playerNo, readFrameData(table));
        break;
    case EventCode::ModelChanged:
        if (readModelChanged(table) == 1)
        {
            qCDebug(CBeam).noquote()
                << QStringLiteral("receive model changed notification from %1").arg(playerNo);
            Q_EMIT server->modelChangedNotified(playerNo);
        }
        break;
    case EventCode::ShareRequest:
    {
        const unsigned char kind = readShareRequest(table);
        if (kind == ShareKind::Model)
        {
            qCDebug(CBeam).noquote() << QStringLiteral("receive model request from %1").arg(playerNo);
            Q_EMIT server->shareModelUrlRequested(playerNo);
        }
        else if (kind == ShareKind::Items)
        {
            qCDebug(CBeam).noquote() << QStringLiteral("receive item request from %1").arg(playerNo);
            Q_EMIT server->shareItemUrlsRequested(playerNo);
        }
        break;
    }
    case EventCode::DownloadUrls:
    {
        DownloadUrlsData data;
        readDownloadUrls(data, table);
        if (data.kind == ShareKind::Model)
        {
            qCDebug(CBeam) << "Receive model urls.";
            Q_EMIT server->modelUrlReceived(playerNo, data.linkId, data.urls, toMatrix(data.matrix));
        }
        else if (data.kind == ShareKind::Items)
        {
            qCDebug(CBeam) << "Receive item urls.";
            Q_EMIT server->itemUrlReceived(playerNo, data.linkId, data.urls, toMatrix(data.matrix));
        }
        break;
    }
    case EventCode::Test:
    {
        const Relay::Common::Object* value = table.getValue(uint8_t(0));
        if (value)
        {
            qCDebug(CBeam).noquote() << QStringLiteral("test data: %1")
                                            .arg(Relay::Common::ValueObject<long long>(value).getDataCopy());
        }
        break;
    }
    }
}

void Listener::onConnected(int errorCode, const JString& errorString, const JString& region,
                           const JString& cluster)
{
    if (errorCode != 0)
    {
        qCWarning(CBeam).noquote() << QStringLiteral("connect error:") + toQString(errorString);
        const bool connecting = server->state() == BeamServer::Connecting;
        server->setState(BeamServer::Disconnected);
        // A refused sign-in ends the connect as a failure, not only in the disconnect that follows,
        // so that the one who asked hears why.
        if (connecting)
        {
            Q_EMIT server->serverConnectionFailed(
                errorCode == BeamComplexCode::MaxCcuReached ? BeamServer::BeamMaxCcuError
                : errorCode == BeamCode::ExceptionOnConnect ? BeamServer::BeamConnectionError
                                                            : BeamServer::BeamUnknownConnectionError);
        }
        return;
    }
    server->setCluster(toQString(cluster));
    server->setRegion(toQString(region));
    qCDebug(CBeam).noquote() << QStringLiteral("connected to cluster ") + server->cluster() +
                                    QStringLiteral(" region:") + server->region();
    server->setState(BeamServer::Connected);
    Q_EMIT server->serverConnected();
}

void Listener::onDisconnected()
{
    qCDebug(CBeam) << "disconnected";
    server->setCluster(QString());
    server->clearOtherUserList();
    server->setState(BeamServer::Disconnected);
    Q_EMIT server->currentlyJoinedRoomNameChanged(QString());
    Q_EMIT server->serverDisconnected();
}

void Listener::onRoomCreated(int, const Hashtable&, const Hashtable&, int errorCode,
                             const JString& errorString)
{
    if (errorCode != 0)
    {
        qCWarning(CBeam).noquote() << QStringLiteral("opCreateRoom() failed: ") + toQString(errorString);
    }
    else
    {
        qCDebug(CBeam).noquote() << QStringLiteral("... room ") + server->currentlyJoinedRoomName() +
                                        QStringLiteral(" has been created");
    }
    roomReturnCommon(errorCode);
}

void Listener::onRoomJoinedOrCreated(int, const Hashtable&, const Hashtable&, int, const JString&)
{
    qWarning() << "No Impl";
}

void Listener::onRoomJoined(int, const Hashtable&, const Hashtable&, int errorCode,
                            const JString& errorString)
{
    if (errorCode != 0)
    {
        qCWarning(CBeam).noquote()
            << QStringLiteral("opJoinRoom() failed: %1 %2").arg(errorCode).arg(toQString(errorString));
    }
    else
    {
        qCDebug(CBeam).noquote() << QStringLiteral("... room ") + server->currentlyJoinedRoomName() +
                                        QStringLiteral(" has been successfully joined");
    }
    roomReturnCommon(errorCode);
}

void Listener::onRandomRoomJoined(int, const Hashtable&, const Hashtable&, int, const JString&)
{
    qWarning() << "No Impl";
}

void Listener::onRoomLeft(int errorCode, const JString& errorString)
{
    if (errorCode != 0)
    {
        qCWarning(CBeam).noquote() << QStringLiteral("opLeaveRoom() failed: ") + toQString(errorString);
        server->setState(BeamServer::Disconnecting);
        Q_EMIT server->roomLeavingFailed(BeamServer::BeamRoomError);
        return;
    }
    server->clearOtherUserList();
    server->setState(BeamServer::Left);
    qCDebug(CBeam) << "room has been successfully left";
    Q_EMIT server->currentlyJoinedRoomNameChanged(QString());
    Q_EMIT server->roomLeft();
}

void Listener::onRegionListReceived(const JVector<JString>& availableRegions,
                                    const JVector<JString>& availableRegionServers)
{
    if (server->region().isEmpty())
    {
        server->setRegion(QStringLiteral("jp"));
    }
    server->selectRegion(server->region());
    qCDebug(CBeam) << "availableRegions" << availableRegions.getSize();
    for (unsigned i = 0; i < availableRegions.getSize(); ++i)
    {
        qCDebug(CBeam).noquote() << toQString(availableRegions[i]);
    }
    qCDebug(CBeam) << "availableRegionServers" << availableRegionServers.getSize();
    for (unsigned i = 0; i < availableRegionServers.getSize(); ++i)
    {
        qCDebug(CBeam).noquote() << toQString(availableRegionServers[i]);
    }
}

void Listener::roomReturnCommon(int errorCode)
{
    switch (errorCode)
    {
    case BeamComplexCode::Ok:
        server->setState(BeamServer::Joined);
        Q_EMIT server->currentlyJoinedRoomNameChanged(server->currentlyJoinedRoomName());
        Q_EMIT server->roomJoined();
        break;
    case BeamComplexCode::GameIdAlreadyExists:
        server->setState(BeamServer::Connected);
        Q_EMIT server->roomJoiningFailed(BeamServer::BeamGameIdAlreadyExists);
        break;
    case BeamComplexCode::GameDoesNotExist:
        server->setState(BeamServer::Connected);
        Q_EMIT server->roomJoiningFailed(BeamServer::BeamGameIdDoesNotExist);
        break;
    default:
        server->setState(BeamServer::Connected);
        Q_EMIT server->roomJoiningFailed(BeamServer::BeamRoomError);
        break;
    }
}

} // namespace Tavrin::Selvo::Beam
