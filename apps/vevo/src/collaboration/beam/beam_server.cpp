/*
 * Wraps the polled relay client in checked requests, a state value and Qt signals. Connecting,
 * creating, joining and leaving check their input and the state, hand the operation to the client,
 * and enter a passing state such as Joining only once the client has taken it. updateService then
 * drives the client, whose callbacks arrive through the listener with the results. State, region,
 * cluster and user lists are held in Impl. The usual order is connectServer, createRoom or
 * joinRoom, leaveRoom, disconnectServer, with updateService called throughout.
 */
#include "collaboration/beam/beam_server.hpp"

#include "collaboration/beam/beam_code.hpp"
#include "collaboration/beam/beam_log.hpp"
#include "collaboration/beam/beam_server_impl.hpp"
#include "collaboration/beam/relay_text.hpp"
#include "collaboration/beam/room_events.hpp"

#include "relay/common/ObjectConversion.h"

#include <QDebug>
#include <QMetaEnum>
#include <QRandomGenerator>

#include <stdexcept>

namespace Tavrin::Selvo::Beam
{

using Relay::Common::JString;
using Relay::Common::JVector;
using Relay::LoadBalancing::Player;

const QStringList Settings::regionList = {
    QStringLiteral("eu"),   QStringLiteral("us"), QStringLiteral("usw"), QStringLiteral("cae"),
    QStringLiteral("asia"), QStringLiteral("jp"), QStringLiteral("au"),  QStringLiteral("sa"),
    QStringLiteral("in"),   QStringLiteral("ru"), QStringLiteral("rue"), QStringLiteral("kr"),
    QStringLiteral("za"),   QStringLiteral("tr"), QStringLiteral("uae"), QStringLiteral("ussc"),
    QStringLiteral("hk"),
};
// Handed to the client when a facade is constructed, so a change reaches only facades made later.
QString Settings::applicationId = QStringLiteral("5e1f0c3a-8b2d-4f6e-9a71-c0d4e2b8f315");
// Read at each connectServer, so a change takes effect with the next connect.
QString Settings::nameServerAddress = QStringLiteral("127.0.0.1");

// Shared by all facades; it governs both which names are accepted and which are generated.
bool BeamServer::strictRoomName = true;

namespace
{

// 10 digits and 2 x 26 letters make 62 characters; generateRoomName has that count written out, so
// the two must change together.
const QString roomNameAlphabet =
    QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr int strictRoomNameLength = 12;
constexpr int looseRoomNameLength = 16;
constexpr int maxUserNameLength = 100;

// Reliable UDP, no automatic lobby statistics, the region chosen by the listener, standard ports,
// serialisation protocol 1.8.
const Relay::LoadBalancing::ClientConstructOptions constructOptions(0, false, 1, false, 1);

// The user line of the dumps.
void dumpUser(const RoomUser& user)
{
    qDebug() << "  no:" << user.playerNo << " name:" << user.name << " share:" << user.shareModel;
}

void dumpRoom(const Relay::LoadBalancing::Room& room)
{
    qDebug() << "  Open" << room.getIsOpen();
    qDebug() << "  Name" << toQString(room.getName());
    qDebug() << "  Type" << toQString(room.typeToString());
    qDebug() << "  Direct Mode" << room.getDirectMode();
    qDebug() << "  Max Players" << room.getMaxPlayers();
    qDebug() << "  Player Count" << room.getPlayerCount();
}

void dumpProperties(const Relay::Common::Hashtable& properties)
{
    const JVector<Relay::Common::Object>& keys = properties.getKeys();
    for (unsigned i = 0; i < keys.getSize(); ++i)
    {
        // The lookup yields a pointer that may be null; such a key is printed with an empty value.
        const Relay::Common::Object* value = properties.getValue(keys[i]);
        qDebug() << "  Prop key:" << toQString(keys[i].toString())
                 << "value:" << (value ? toQString(value->toString()) : QString());
    }
}

} // namespace

// Runs while the facade's m_impl is still being initialised, so nothing here may call a facade
// method that uses it.
BeamServer::Impl::Impl(BeamServer* facade)
    : listener(facade), client(listener, toJString(Settings::applicationId),
                               toJString(BeamServer::applicationVersion()), constructOptions)
{
}

void BeamServer::Impl::setupUserProperty(bool shareModel)
{
    Relay::LoadBalancing::MutablePlayer& player = client.getLocalPlayer();
    player.addCustomProperty(JString(L"version"), 1, Relay::LoadBalancing::WebFlags(0));
    // updateOtherUserList on the other clients looks up this exact key and expects a bool; key and
    // type must change on both sides together.
    player.addCustomProperty(JString(L"shareModel"), shareModel, Relay::LoadBalancing::WebFlags(0));
}

JVector<Player*> BeamServer::Impl::getPlayersInRoom()
{
    // Only the pointers are copied; the Player objects are not.
    return client.getCurrentlyJoinedRoom().getPlayers();
}

BeamServer::BeamServer(QObject* parent) : QObject(parent), m_impl(std::make_unique<Impl>(this)) {}

BeamServer::~BeamServer()
{
    // Leaving counts as joined here. m_impl and the signal connections still exist at this point,
    // so slots can still be called during the teardown.
    if (isJoinedRoom())
    {
        qWarning() << "Force disconnected!!";
        forceDisconnectServer();
    }
}

QString BeamServer::version()
{
    return QStringLiteral("5.0.11.0");
}

QString BeamServer::applicationVersion()
{
    return QStringLiteral("1.5");
}

bool BeamServer::isValidUserName(const QString& name)
{
    // The size is in UTF-16 units, so a character outside the basic plane, such as an emoji,
    // counts as two of the 100.
    return !name.isEmpty() && name.size() <= maxUserNameLength;
}

// In strict mode the length is tested before the characters: "abc-EF012345" has the right 12 but
// fails at the hyphen. In loose mode any character passes.
bool BeamServer::isValidRoomName(const QString& name)
{
    if (!strictRoomName)
    {
        return !name.isEmpty();
    }
    if (name.size() != strictRoomNameLength)
    {
        return false;
    }
    for (const QChar c : name)
    {
        if (!roomNameAlphabet.contains(c, Qt::CaseSensitive))
        {
            return false;
        }
    }
    return true;
}

QString BeamServer::generateRoomName()
{
    const int length = strictRoomName ? strictRoomNameLength : looseRoomNameLength;
    QString name;
    name.reserve(length);
    for (int i = 0; i < length; ++i)
    {
        // bounded(62) gives 0 to 61, the valid indexes of the alphabet. Nothing checks that the
        // resulting name is free.
        name += roomNameAlphabet.at(int(QRandomGenerator::global()->bounded(62)));
    }
    return name;
}

void BeamServer::connectServer(const QString& userName)
{
    if (!isValidUserName(userName))
    {
        // std::invalid_argument derives from std::logic_error, so a caller that tells a bad name
        // from a wrong state must catch invalid_argument first.
        throw std::invalid_argument("Invalid UserName");
    }
    // A connection starts only from a fresh or fully disconnected facade; a second call while
    // Connecting throws.
    if (m_impl->state != Initialized && m_impl->state != Disconnected)
    {
        throw std::logic_error("Invalid State");
    }
    qCDebug(CBeam) << "connect";
    Relay::LoadBalancing::ConnectOptions options(Relay::LoadBalancing::AuthenticationValues(), JString(),
                                                 toJString(Settings::nameServerAddress), 0, false);
    options.setUsername(toJString(userName));
    options.setAuthenticationValues(Relay::LoadBalancing::AuthenticationValues());
    if (!m_impl->client.connect(options))
    {
        throw std::runtime_error("Beam Internal Error(connect)");
    }
    // Set only after the client accepted the request, so a throw above leaves the state as it was
    // and the caller can try again.
    setState(Connecting);
}

void BeamServer::createRoom(bool shareModel)
{
    createRoom(generateRoomName(), shareModel);
}

void BeamServer::createRoom(const QString& roomName, bool shareModel)
{
    if (!isValidRoomName(roomName))
    {
        throw std::invalid_argument("Invalid RoomName");
    }
    // Creating needs Connected exactly, whereas joinRoom also accepts Left.
    if (m_impl->state != Connected)
    {
        throw std::logic_error("Invalid State");
    }
    // Done before the operation so that the properties are in place when the client enters the
    // room.
    m_impl->setupUserProperty(shareModel);
    qCDebug(CBeam) << "create room";
    // No server limit: the clients enforce the eight users themselves.
    const Relay::LoadBalancing::RoomOptions options(true, true, 0);
    if (!m_impl->client.opCreateRoom(toJString(roomName), options, JVector<JString>()))
    {
        throw std::runtime_error("Beam Internal Error(opCreateRoom)");
    }
    setState(Joining);
}

void BeamServer::joinRoom(const QString& roomName, bool shareModel)
{
    if (!isValidRoomName(roomName))
    {
        throw std::invalid_argument("Invalid RoomName");
    }
    // Left is accepted too, so a user can go from one room to the next without reconnecting.
    if (m_impl->state != Connected && m_impl->state != Left)
    {
        throw std::logic_error("Invalid State");
    }
    m_impl->setupUserProperty(shareModel);
    qCDebug(CBeam) << "join room";
    if (!m_impl->client.opJoinRoom(toJString(roomName), false, 0, JVector<JString>()))
    {
        throw std::runtime_error("Beam Internal Error(opJoinRoom)");
    }
    setState(Joining);
}

void BeamServer::leaveRoom()
{
    // Leaving does not qualify, so a second call before the first has finished throws.
    if (m_impl->state != Joined)
    {
        throw std::logic_error("Invalid State");
    }
    qCDebug(CBeam) << "leave room";
    if (!m_impl->client.opLeaveRoom(false, false))
    {
        throw std::runtime_error("Beam Internal Error(opLeaveRoom)");
    }
    setState(Leaving);
}

// Has no state check and never throws for a wrong state, unlike the requests above.
void BeamServer::disconnectServer()
{
    // Back to number -1 and an empty name, so that returning later as, say, number 3 under the
    // same name still counts as a change in setLocalUser. lastLocalUser keeps the old values.
    m_impl->localUser = RoomUser();
    // The state changes before the client is called, so directly connected slots of stateChanged
    // run ahead of the disconnect.
    setState(Disconnecting);
    qCDebug(CBeam) << "disconnect";
    m_impl->client.disconnect();
}

// Reports failures as warnings instead of throwing, which lets the destructor use it.
void BeamServer::forceDisconnectServer()
{
    qWarning() << "Force Disconnect Server!";
    if (m_impl->state == Joined)
    {
        qCDebug(CBeam) << "leave room";
        if (!m_impl->client.opLeaveRoom(false, false))
        {
            qWarning() << "Beam Internal Error!! (opLeaveRoom)";
        }
        // Gives the client a step to process the leave before its connection state is read below.
        updateService();
    }
    // A client that never connected (created, or not even that) is as down as a disconnected one:
    // no disconnect callback will come for it either.
    const int clientState = m_impl->client.getState();
    // These are the client's own states; an unqualified Disconnected would mean the facade's
    // State, which is a different enum.
    if (clientState == BeamCode::Disconnected || clientState == BeamCode::Uninitialized ||
        clientState == BeamCode::PeerCreated)
    {
        qWarning() << "Already disconnected!!";
        // With no callback to wait for, the reset is done by hand. The state is set before
        // serverDisconnected goes out, so its slots already read Disconnected. That signal is
        // emitted even if the state was Disconnected before.
        setCluster(QString());
        clearOtherUserList();
        setState(Disconnected);
        Q_EMIT currentlyJoinedRoomNameChanged(QString());
        Q_EMIT serverDisconnected();
        return;
    }
    qDebug() << "State" << BeamCode::toStringPeerStates(clientState);
    // Here the facade's state is not set directly; the end of the connection is left to the
    // callback.
    m_impl->client.disconnect();
    updateService();
}

// Must be called repeatedly: a pending join or leave gets no result without it. Signals raised by
// the client's callbacks go out during the service call, so updated follows them.
void BeamServer::updateService()
{
    m_impl->client.service(true);
    Q_EMIT updated();
}

QString BeamServer::region() const
{
    return m_impl->region;
}

// Records and announces the region only; selectRegion is what tells the client.
void BeamServer::setRegion(const QString& region)
{
    if (m_impl->region != region)
    {
        m_impl->region = region;
        Q_EMIT regionChanged(region);
    }
}

// Leaves the stored region alone, so region() does not change through this call itself.
void BeamServer::selectRegion(const QString& region)
{
    m_impl->client.selectRegion(toJString(region));
}

QString BeamServer::cluster() const
{
    return m_impl->cluster;
}

void BeamServer::setCluster(const QString& cluster)
{
    if (m_impl->cluster != cluster)
    {
        m_impl->cluster = cluster;
        Q_EMIT clusterChanged(cluster);
    }
}

BeamServer::State BeamServer::state() const
{
    return m_impl->state;
}

// Accepts any state without checking the transition. The value is stored before the signal, so a
// slot that calls state() sees the new one; setting the same state again is silent.
void BeamServer::setState(State state)
{
    if (m_impl->state != state)
    {
        m_impl->state = state;
        Q_EMIT stateChanged(state);
    }
}

QString BeamServer::stateText() const
{
    // Looks up the enumerator's name, so 4 gives "Joined"; a value outside the enum has no key and
    // gives a null string.
    return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(m_impl->state));
}

bool BeamServer::isJoinedRoom() const
{
    // Until the leave is confirmed the room still counts as joined.
    return m_impl->state == Joined || m_impl->state == Leaving;
}

bool BeamServer::isConnectedServer() const
{
    // Relies on the order of the enum: Connected (2) to Disconnecting (7) count, which includes
    // Left (6), while Disconnected (8) and Unknown (9) do not. A state inserted in between would
    // count as well.
    return m_impl->state >= Connected && m_impl->state <= Disconnecting;
}

QString BeamServer::currentlyJoinedRoomName() const
{
    // Asked of the client at each call, not cached, so whoever learns of a new room must emit the
    // change signal.
    return toQString(m_impl->client.getCurrentlyJoinedRoom().getName());
}

void BeamServer::setLocalUser()
{
    Relay::LoadBalancing::MutablePlayer& player = m_impl->client.getLocalPlayer();
    const int number = player.getNumber();
    const QString name = toQString(player.getName());
    if (number == m_impl->localUser.playerNo && name == m_impl->localUser.name)
    {
        return;
    }
    m_impl->localUser.playerNo = number;
    m_impl->localUser.name = name;
    // This copy survives the reset in disconnectServer.
    m_impl->lastLocalUser = m_impl->localUser;
    Q_EMIT localUserChanged();
}

// Only adds. Users already listed keep their stored name and flag, and users who have gone are not
// dropped; removeOtherUser or clearOtherUserList does that.
void BeamServer::updateOtherUserList()
{
    const JVector<Player*> players = m_impl->getPlayersInRoom();
    const int localNumber = m_impl->client.getLocalPlayer().getNumber();
    for (unsigned i = 0; i < players.getSize(); ++i)
    {
        const Player* player = players[i];
        if (!player || player->getNumber() == localNumber)
        {
            continue;
        }
        // Null when that player has not set the property.
        const Relay::Common::Object* share = player->getCustomProperties().getValue(JString(L"shareModel"));
        const Relay::Common::ValueObject<bool> flag(share);
        if (!share || flag.getType() != Relay::Common::Helpers::TypeCodeOf<bool>::code)
        {
            // The user is listed all the same; only the flag is in question.
            qWarning() << "Invalid property:shared model";
        }
        addOtherUser(player->getNumber(), toQString(player->getName()), flag.getDataCopy());
    }
}

bool BeamServer::addOtherUser(int playerNo, const QString& name, bool shareModel)
{
    // Player numbers are unique in the list: adding number 3 twice returns false the second time,
    // keeps the first entry and emits nothing.
    if (findIndex(playerNo) >= 0)
    {
        return false;
    }
    // An overlong name is logged but still added in full.
    if (name.size() > maxUserNameLength)
    {
        qCWarning(CBeam).noquote()
            << QStringLiteral("Invalid user! Too long name. length:%1").arg(name.size());
    }
    m_impl->otherUsers.append({playerNo, name, shareModel});
    Q_EMIT otherUsersChanged();
    return true;
}

bool BeamServer::removeOtherUser(int playerNo)
{
    const int index = findIndex(playerNo);
    if (index < 0)
    {
        return false;
    }
    // Later entries move down by one: removing 5 from 2, 5, 7 puts 7 at index 1, so indexes must
    // not be kept across a removal.
    m_impl->otherUsers.removeAt(index);
    Q_EMIT otherUsersChanged();
    return true;
}

void BeamServer::clearOtherUserList()
{
    m_impl->otherUsers.clear();
    // Emitted even if the list was already empty.
    Q_EMIT otherUsersChanged();
}

int BeamServer::otherUserCount() const
{
    return int(m_impl->otherUsers.size());
}

int BeamServer::userCount() const
{
    // The local user is always counted, so the result is 1 with an empty list, joined or not.
    return otherUserCount() + 1;
}

QString BeamServer::userName(int index) const
{
    // The index is a position in the list, not a player number. findIndex's -1 can be passed
    // straight in and yields an empty name here, -1 from playerNo and false from shareModel.
    return index >= 0 && index < otherUserCount() ? m_impl->otherUsers.at(index).name : QString();
}

int BeamServer::playerNo(int index) const
{
    return index >= 0 && index < otherUserCount() ? m_impl->otherUsers.at(index).playerNo : -1;
}

bool BeamServer::shareModel(int index) const
{
    return index >= 0 && index < otherUserCount() && m_impl->otherUsers.at(index).shareModel;
}

int BeamServer::findIndex(int playerNo) const
{
    for (int i = 0; i < otherUserCount(); ++i)
    {
        if (m_impl->otherUsers.at(i).playerNo == playerNo)
        {
            return i;
        }
    }
    return -1;
}

QString BeamServer::localUserName() const
{
    return m_impl->localUser.name;
}

int BeamServer::localUserPlayerNo() const
{
    return m_impl->localUser.playerNo;
}

bool BeamServer::localUserShareModel() const
{
    return m_impl->localUser.shareModel;
}

int BeamServer::lastLocalUserPlayerNo() const
{
    // Stays -1 until setLocalUser first stores a user.
    return m_impl->lastLocalUser.playerNo;
}

bool BeamServer::sendFrameData(const FrameData& frame)
{
    // With nobody else listed the frame is not offered to the client, so false does not by itself
    // mean that the client refused it.
    if (m_impl->state != Joined || otherUserCount() == 0)
    {
        return false;
    }
    return raiseFrameData(m_impl->client, frame);
}

bool BeamServer::notifyModelChanged()
{
    return m_impl->state == Joined && raiseModelChanged(m_impl->client, 1);
}

bool BeamServer::requestShareModelData(int playerNo)
{
    // Only the state is checked; the player number goes out as given, whether or not it is in the
    // list.
    return m_impl->state == Joined && raiseShareRequest(m_impl->client, playerNo, ShareKind::Model);
}

bool BeamServer::requestShareItemsData(int playerNo)
{
    return m_impl->state == Joined && raiseShareRequest(m_impl->client, playerNo, ShareKind::Items);
}

bool BeamServer::sendModelDownloadUrls(int linkId, const QList<QUrl>& urls, const std::vector<int>& players,
                                       const QMatrix4x4& matrix)
{
    // A model link needs named recipients, so an empty list returns false before anything is
    // built.
    return !players.empty() && sendDownloadUrls(ShareKind::Model, linkId, urls, players, matrix);
}

bool BeamServer::sendItemDownloadUrls(int linkId, const QList<QUrl>& urls, const QMatrix4x4& matrix)
{
    // Passes an empty recipient list, which item links allow; the overload below behaves the same
    // when given one.
    return sendDownloadUrls(ShareKind::Items, linkId, urls, {}, matrix);
}

bool BeamServer::sendItemDownloadUrls(int linkId, const QList<QUrl>& urls, const std::vector<int>& players,
                                      const QMatrix4x4& matrix)
{
    return sendDownloadUrls(ShareKind::Items, linkId, urls, players, matrix);
}

bool BeamServer::sendDownloadUrls(uint8_t kind, int linkId, const QList<QUrl>& urls,
                                  const std::vector<int>& players, const QMatrix4x4& matrix)
{
    if (m_impl->state != Joined || otherUserCount() == 0)
    {
        return false;
    }
    DownloadUrlsData data;
    data.urls = urls;
    data.kind = kind;
    // QMatrix4x4 writes 16 floats in row-major order here, unlike its column-major constData. A
    // translation of 5 along x therefore lands at index 3, not 12, and whoever reads the array
    // must use the same order.
    matrix.copyDataTo(data.matrix.data());
    data.linkId = linkId;
    return raiseDownloadUrls(data, m_impl->client, players);
}

// Prints what the facade has stored, to set against the client's own view from dumpInternal. It
// logs through plain qDebug, so the level of "selvo.beam" does not hide it.
void BeamServer::dump() const
{
    qDebug() << "--- Beam Info ---";
    qDebug() << version();
    qDebug() << "state" << m_impl->state;
    if (isConnectedServer())
    {
        qDebug() << "userName(Beam)" << toQString(m_impl->client.getLocalPlayer().getName());
    }
    if (isJoinedRoom())
    {
        qDebug() << "roomName(Beam)" << currentlyJoinedRoomName();
    }
    qDebug() << "local user";
    dumpUser(m_impl->localUser);
    qDebug() << "last local user";
    dumpUser(m_impl->lastLocalUser);
    qDebug() << "other users";
    for (const RoomUser& user : m_impl->otherUsers)
    {
        dumpUser(user);
    }
    qDebug() << "cluster" << m_impl->cluster;
    qDebug() << "region" << m_impl->region;
    qDebug() << "--- --- ---";
}

void BeamServer::dumpInternal() const
{
    // A const method can get a mutable client because constness does not pass through the
    // unique_ptr.
    Relay::LoadBalancing::Client& client = m_impl->client;
    qDebug() << "--- Beam Internal Info ---";
    qDebug() << version();
    qDebug() << "User ID" << toQString(client.getUserID());
    qDebug() << "In Lobby" << client.getIsInLobby();
    qDebug() << "In Room" << client.getIsInRoom();
    qDebug() << "In Game Room" << client.getIsInGameRoom();
    qDebug() << "State" << BeamCode::toStringPeerStates(client.getState());
    qDebug() << "Master server Address" << toQString(client.getMasterserverAddress());
    qDebug() << "Auto Join Lobby" << client.getAutoJoinLobby();
    qDebug() << "Encryption Available" << client.getIsEncryptionAvailable();
    qDebug() << "getCountGamesRunning" << client.getCountGamesRunning();
    qDebug() << "getCountPlayersIngame" << client.getCountPlayersIngame();
    qDebug() << "getCountPlayersOnline" << client.getCountPlayersOnline();
    qDebug() << "Disconnect Timeout" << client.getDisconnectTimeout();
    qDebug() << "Room Info";
    const JVector<Relay::LoadBalancing::Room*>& rooms = client.getRoomList();
    for (unsigned i = 0; i < rooms.getSize(); ++i)
    {
        qDebug() << "  ---";
        dumpRoom(*rooms[i]);
    }
    qDebug() << "Current Room Info";
    const Relay::LoadBalancing::MutableRoom& room = client.getCurrentlyJoinedRoom();
    dumpRoom(room);
    // Shows the room's properties; the local player's follow further down, where "shareModel" can
    // be checked as the client holds it.
    dumpProperties(room.getCustomProperties());
    const Relay::LoadBalancing::MutablePlayer& player = client.getLocalPlayer();
    qDebug() << "Local Player Info";
    qDebug() << "  Name" << toQString(player.getName());
    qDebug() << "  Str" << toQString(player.toString(true));
    qDebug() << "  User ID" << toQString(player.getUserID());
    qDebug() << "  Number" << player.getNumber();
    qDebug() << "  Inactive" << player.getIsInactive();
    qDebug() << "  Master Client" << player.getIsMasterClient();
    dumpProperties(player.getCustomProperties());
    qDebug() << "--- --- ---";
}

} // namespace Tavrin::Selvo::Beam
