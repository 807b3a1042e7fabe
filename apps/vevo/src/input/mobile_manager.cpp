/*
 * Finds phones on two routes and feeds what they send into the application. A single UDP socket
 * serves all network phones and sorts datagrams by sender address, while a local socket to the USB
 * daemon reports phones being plugged in, each of which gets its own tunnel. Both routes meet in
 * registerConnection, which wires a phone's signals to the conversion and the receive source, and
 * in one shared list used for listing and addressing phones. Phones are removed by deferred
 * deletion, and their destroyed handlers do the bookkeeping. Each route has its own status and
 * wait timer.
 */
#include "input/mobile_manager.hpp"

#include "input/mobile_conversion.hpp"
#include "input/mobile_receive_source.hpp"
#include "input/phone_wire/osc_message.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "input/phone_wire/usbmux_frames.hpp"
#include "input/phone_wire/usbmux_protocol.hpp"
#include "input/udp_mobile_connection.hpp"
#include "input/usbmux_mobile_connection.hpp"

#include <QDebug>
#include <QLocalSocket>
#include <QTimer>
#include <QUdpSocket>
#include <exception>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Made idle: the route starts it once it is listening, and stops it when a phone shows up. If it
// runs out, the status becomes Undetected.
QTimer* newWaitTimer(QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(MobileManager::waitTimeoutMSecs);
    return timer;
}

// An IPv4 phone seen through a dual-stack socket is the same phone as its IPv4 form.
QHostAddress normalised(const QHostAddress& address)
{
    // The flag is set for plain IPv4 and for IPv4-mapped IPv6 addresses, so both forms end up as
    // the same hash key.
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : address;
}

// Later, so that no connection goes while one of its own signals is delivered.
template <typename Key, typename Connection>
void deleteAllLater(const QHash<Key, QPointer<Connection>>& connections)
{
    // The destroyed handlers remove entries from this very hash. As deleteLater defers them to the
    // event loop, the hash does not change during this loop.
    for (const QPointer<Connection>& connection : connections)
    {
        if (connection)
            connection->deleteLater();
    }
}

} // namespace

MobileManager::MobileManager(QObject* parent)
    : QObject(parent), m_beaconAddress(QHostAddress::Broadcast), m_beaconPort(Mobile::OSC::beaconPort),
      m_usbmuxDaemonPath(QString::fromLatin1(Mobile::Usbmux::daemonPath))
{
    // Done before any phone can connect, so the ids are registered by the time the first values
    // arrive.
    MobileConversion::registerBlendShapeSources();

    m_udpSocket = new QUdpSocket(this);
    connect(m_udpSocket, &QUdpSocket::stateChanged, this, &MobileManager::setUdpState);
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &MobileManager::readUdp);
    connect(m_udpSocket, &QUdpSocket::errorOccurred, this, [this] { setUdpStatus(Error); });

    m_udpWaitTimer = newWaitTimer(this);
    connect(m_udpWaitTimer, &QTimer::timeout, this, [this] { setUdpStatus(Undetected); });
    m_usbmuxWaitTimer = newWaitTimer(this);
    connect(m_usbmuxWaitTimer, &QTimer::timeout, this, [this] { setUsbmuxStatus(Undetected); });

    connect(this, &MobileManager::modelSendCompleted, this,
            [](const QString& id, const QString& modelPath)
            { qInfo() << "Model sent successfully to mobile device" << id << ":" << modelPath; });
    connect(this, &MobileManager::modelSendFailed, this,
            [](const QString& id, const QString& modelPath, const QString& error) {
                qWarning() << "Failed to send model to mobile device" << id << ":" << modelPath << ","
                           << error;
            });
}

MobileManager::~MobileManager()
{
    // Closing here lets the sockets' state handlers run while the members they use still exist.
    if (m_udpSocket)
        m_udpSocket->close();
    if (m_usbmuxSocket)
        m_usbmuxSocket->close();
}

int MobileManager::udpPort() const
{
    return m_udpPort;
}

bool MobileManager::setUdpPort(int port)
{
    // Asking for the current port succeeds even while running; any other port is refused until the
    // route is stopped. 0 and 65536 are out of range and change nothing.
    if (port == m_udpPort)
        return true;
    if (isUdpRunning() || port < 1 || port > 65535)
        return false;
    m_udpPort = port;
    Q_EMIT udpPortChanged(port);
    return true;
}

bool MobileManager::isUdpRunning() const
{
    // Every status but Disconnected counts as running, Error included, so after a failed bind the
    // port can be changed once stopUdp has been called.
    return m_udpStatus != Disconnected;
}

bool MobileManager::isUsbmuxRunning() const
{
    return m_usbmuxStatus != Disconnected;
}

MobileManager::Status MobileManager::udpStatus() const
{
    return m_udpStatus;
}

MobileManager::Status MobileManager::usbmuxStatus() const
{
    return m_usbmuxStatus;
}

// Signals on every call, even for an unchanged status; callers that can repeat themselves compare
// first.
void MobileManager::setUdpStatus(Status status)
{
    m_udpStatus = status;
    Q_EMIT udpStatusChanged(status);
}

void MobileManager::setUsbmuxStatus(Status status)
{
    m_usbmuxStatus = status;
    Q_EMIT usbmuxStatusChanged(status);
}

void MobileManager::startUdp()
{
    if (!m_udpSocket || m_udpSocket->state() == QAbstractSocket::BoundState)
        return;
    // If the configured port cannot be bound, port 0 lets the system pick a free one. A successful
    // bind reports through stateChanged, where setUdpState sets Waiting.
    if (!m_udpSocket->bind(QHostAddress::AnyIPv4, static_cast<quint16>(m_udpPort)))
        m_udpSocket->bind(QHostAddress::AnyIPv4, 0);
    const int bound = m_udpSocket->localPort();
    // Neither bind worked: the configured port stays, so the settings never see port 0.
    if (bound != 0 && bound != m_udpPort)
    {
        // The substitute becomes the configured port: with 5000 taken and 49731 assigned,
        // udpPort() is 49731 from here on and the next start asks for it again.
        m_udpPort = bound;
        Q_EMIT udpPortChanged(bound);
    }
    // errorOccurred may have set Error during the bind already; the test keeps it from being
    // signalled twice.
    if (bound == 0 && m_udpStatus != Error)
        setUdpStatus(Error);
}

// close() leads to setUdpState, which stops the timer and schedules the phones' deletion. Their
// destroyed handlers run later, find the status no longer Connected and so do not turn it into
// Missing.
void MobileManager::stopUdp()
{
    if (m_udpSocket)
        m_udpSocket->close();
    setUdpStatus(Disconnected);
}

void MobileManager::setUdpState(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::BoundState)
    {
        qDebug() << "Mobile UDP start";
        // Measures the time to the first datagram: readUdp stops the timer, otherwise Undetected
        // follows.
        m_udpWaitTimer->start();
        setUdpStatus(Waiting);
    }
    else if (state == QAbstractSocket::UnconnectedState)
    {
        qDebug() << "Mobile UDP stopped";
        m_udpWaitTimer->stop();
        deleteAllLater(m_udpConnections);
    }
}

void MobileManager::readUdp()
{
    // Drains the socket, because readyRead is not emitted again while a datagram is left unread.
    // The socket is tested on each round, as slots reached through processOSC may have closed it.
    while (m_udpSocket && m_udpSocket->hasPendingDatagrams())
    {
        // Whatever arrives counts as a sign of life, before it is decoded; this also leads back
        // from Undetected or Missing to Connected.
        m_udpWaitTimer->stop();
        if (m_udpStatus != Connected)
            setUdpStatus(Connected);

        // pendingDatagramSize() can return -1, which must not become an array size. An empty
        // datagram gives 0 and still has to be read to leave the queue.
        QByteArray bytes(qMax<qint64>(m_udpSocket->pendingDatagramSize(), 0), Qt::Uninitialized);
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = m_udpSocket->readDatagram(bytes.data(), bytes.size(), &sender, &senderPort);
        if (read < 0)
            continue;
        bytes.truncate(read);
        sender = normalised(sender);

        // Phones are told apart by address alone, so one that changes its source port keeps its
        // connection; the port is refreshed with every datagram below.
        QPointer<UdpMobileConnection> connection = m_udpConnections.value(sender);
        if (!connection)
        {
            // Any host may send: a flood of addresses must not grow the phone list without end.
            if (m_udpConnections.size() >= maxUdpPhones)
            {
                // One warning per spell of fullness: the flag is cleared once a phone goes and
                // leaves a free place.
                if (!m_udpLimitWarned)
                    qWarning() << "Too many phones on the network; dropping datagrams of"
                               << sender.toString();
                m_udpLimitWarned = true;
                continue;
            }
            // The address has to be set before registerConnection, which reads the connection's id
            // at once.
            connection = new UdpMobileConnection(this);
            connection->setSocket(m_udpSocket);
            connection->setAddress(sender);
            registerConnection(connection);
            m_udpConnections.insert(sender, connection);
            // Handlers of one signal run in the order they were connected: first the face is
            // released (in registerConnection), then the hash entry goes, then the list entry with
            // deviceChanged.
            connect(connection, &QObject::destroyed, this,
                    [this, sender]
                    {
                        m_udpConnections.remove(sender);
                        if (m_udpConnections.size() < maxUdpPhones)
                            m_udpLimitWarned = false;
                        // Missing means that the socket still listens but the last phone has gone.
                        if (m_udpStatus == Connected && m_udpConnections.isEmpty())
                            setUdpStatus(Missing);
                    });
            MobileConnection* entry = connection;
            connect(connection, &QObject::destroyed, this,
                    [this, entry]
                    {
                        m_connections.removeIf([entry](const QPointer<MobileConnection>& c)
                                               { return c.isNull() || c.data() == entry; });
                        Q_EMIT deviceChanged();
                    });
            m_connections.append(connection.data());
            Q_EMIT deviceChanged();
        }
        connection->setPort(senderPort);
        try
        {
            // processOSC throws on malformed input. Catching here costs just that datagram: the
            // loop goes on, and no exception escapes into the event loop. admit() decides whether
            // the drop is logged.
            connection->processOSC(bytes);
        }
        catch (const std::exception& error)
        {
            if (m_droppedDatagrams.admit())
                qWarning() << "Mobile datagram from" << sender.toString() << "dropped:" << error.what();
        }
    }
}

// Wires up what both kinds of phone have in common. The id is copied into the destroyed handler
// because by then the subclass part that implements id() is gone; the caller must therefore have
// set the address or device before. The other lambdas may use the raw pointer, as they run while
// the connection itself is emitting.
void MobileManager::registerConnection(MobileConnection* connection)
{
    // A phone that goes takes its face with it: the models it drove come to rest.
    connect(connection, &QObject::destroyed, this,
            [id = connection->id()] { MobileReceiveSource::releasePhone(id); });
    connect(connection, &MobileConnection::nameChanged, this, &MobileManager::deviceChanged);
    connect(connection, &MobileConnection::blendShapesReceived, this,
            [this, connection](const std::array<float, Mobile::Index::blendShapes>& weights)
            { deliver(connection, MobileConversion::fromBlendShapes(weights)); });
    connect(connection, &MobileConnection::parametersReceived, this,
            [this, connection](const std::array<float, Mobile::Index::parameters>& values)
            { deliver(connection, MobileConversion::fromParameters(values)); });
    connect(connection, &MobileConnection::pushed, this,
            [connection](const QStringList& keys)
            {
                qDebug() << "mobile key pressed:" << keys;
                MobileConversion::forEachKey(keys, [connection](QKeyCombination key)
                                             { MobileReceiveSource::pressKey(connection->id(), key); });
            });
    connect(connection, &MobileConnection::released, this,
            [connection](const QStringList& keys)
            {
                qDebug() << "mobile key released:" << keys;
                MobileConversion::forEachKey(keys, [connection](QKeyCombination key)
                                             { MobileReceiveSource::releaseKey(connection->id(), key); });
            });
    connect(connection, &MobileConnection::clicked, this,
            [connection](const QStringList& keys)
            {
                qDebug() << "mobile key clicked:" << keys;
                MobileConversion::forEachKey(keys, [connection](QKeyCombination key)
                                             { MobileReceiveSource::clickKey(connection->id(), key); });
            });
    connect(connection, &MobileConnection::modelSendCompleted, this,
            [this, connection](const QString& modelPath)
            { Q_EMIT modelSendCompleted(connection->id(), modelPath); });
    connect(connection, &MobileConnection::modelSendFailed, this,
            [this, connection](const QString& modelPath, const QString& error)
            { Q_EMIT modelSendFailed(connection->id(), modelPath, error); });
}

// processOSC stores the face identifier before it emits, so uuid() here belongs to the same record
// as the values.
void MobileManager::deliver(MobileConnection* connection, const Framework::SourceParameters& parameters)
{
    const QString id = connection->id();
    Q_EMIT paramsChanged(id, connection->uuid(), parameters);
    MobileReceiveSource::setTrackingData(id, connection->name(), parameters);
}

bool MobileManager::udpBeaconEnabled() const
{
    // The timer exists just while the beacon is on, so its presence is the state.
    return m_beaconTimer && m_beaconTimer->isActive();
}

void MobileManager::setUdpBeaconEnabled(bool enabled)
{
    if (enabled == udpBeaconEnabled())
        return;
    if (enabled)
    {
        m_beaconTimer = new QTimer(this);
        connect(m_beaconTimer, &QTimer::timeout, this, &MobileManager::sendBeacon);
        // The first beacon goes out after one full interval, not at once.
        m_beaconTimer->start(beaconIntervalMSecs);
    }
    else
    {
        m_beaconTimer->stop();
        m_beaconTimer->deleteLater();
        m_beaconTimer = nullptr;
    }
    Q_EMIT udpBeaconEnabledChanged(enabled);
}

void MobileManager::setBeaconTarget(const QHostAddress& address, quint16 port)
{
    m_beaconAddress = address;
    m_beaconPort = port;
}

// Without a bound socket the tick is skipped but the timer goes on, so beacons resume by
// themselves after the next startUdp. Sending through the listening socket makes its port the
// source port of the datagram, which is where a phone can answer.
void MobileManager::sendBeacon()
{
    if (!m_udpSocket || m_udpSocket->state() != QAbstractSocket::BoundState)
        return;
    const Mobile::OSC::Message beacon{QString::fromLatin1(Mobile::OSC::Address::BeaconMobile), {}};
    m_udpSocket->writeDatagram(beacon.toBytes(), m_beaconAddress, m_beaconPort);
}

// Used by the next startUsbmux and by phones attached from now on; sockets already open stay where
// they are.
void MobileManager::setUsbmuxDaemonPath(const QString& path)
{
    m_usbmuxDaemonPath = path;
}

void MobileManager::startUsbmux()
{
    if (m_usbmuxSocket)
    {
        // Cut off first, so that a late signal of the old socket cannot change the status of the
        // new one.
        m_usbmuxSocket->disconnect(this);
        m_usbmuxSocket->deleteLater();
    }
    // Bytes left over from the old stream would put the frames of the new one out of step.
    m_pendingHeader.clear();
    auto* socket = new QLocalSocket(this);
    m_usbmuxSocket = socket;
    connect(socket, &QLocalSocket::connected, this, &MobileManager::onUsbmuxConnected);
    connect(socket, &QLocalSocket::disconnected, this, &MobileManager::onUsbmuxDisconnected);
    connect(socket, &QLocalSocket::errorOccurred, this, [this] { setUsbmuxStatus(Error); });
    connect(socket, &QLocalSocket::readyRead, this, &MobileManager::readUsbmux);
    // Set before connecting: connectToServer may report success or failure within the call, and a
    // later Waiting would overwrite an Error.
    setUsbmuxStatus(Waiting);
    socket->connectToServer(m_usbmuxDaemonPath, QIODevice::ReadWrite);
}

void MobileManager::stopUsbmux()
{
    if (m_usbmuxSocket)
    {
        // Closed while its handlers are still connected, so that onUsbmuxDisconnected can stop the
        // timer and let the phones go. Disconnected is set last and is what remains.
        m_usbmuxSocket->close();
        m_usbmuxSocket->deleteLater();
        m_usbmuxSocket = nullptr;
    }
    setUsbmuxStatus(Disconnected);
}

void MobileManager::onUsbmuxConnected()
{
    if (!m_usbmuxSocket)
        return;
    qDebug() << "Mobile usbmux start";
    // Runs until a phone's tunnel opens, not merely until one is attached.
    m_usbmuxWaitTimer->start();
    try
    {
        // The daemon reports attached and detached phones after this request; its answer comes
        // back as a result message in handleUsbmuxMessage.
        m_usbmuxSocket->write(Mobile::Usbmux::plistFrame(Mobile::Usbmux::Messages::listenMessage()));
    }
    catch (const std::exception& error)
    {
        qWarning() << error.what();
        m_usbmuxSocket->close();
    }
}

void MobileManager::onUsbmuxDisconnected()
{
    qDebug() << "Mobile usbmux stop";
    m_usbmuxWaitTimer->stop();
    // The status is not touched here: the destroyed handler of the last open tunnel turns
    // Connected into Missing.
    deleteAllLater(m_usbmuxConnections);
}

void MobileManager::readUsbmux()
{
    if (!m_usbmuxSocket)
        return;
    Mobile::Usbmux::FrameHandlers handlers;
    handlers.plist = [this](QByteArrayView payload) { handleUsbmuxMessage(payload); };
    // m_pendingHeader is a member, so what it holds lasts from one readyRead to the next and a
    // frame may arrive in pieces.
    Mobile::Usbmux::readFrames(*m_usbmuxSocket, m_pendingHeader, handlers);
}

void MobileManager::handleUsbmuxMessage(QByteArrayView payload)
{
    namespace Messages = Mobile::Usbmux::Messages;
    const QVariantHash message = Mobile::Usbmux::fromPlist(payload);
    const QString type = Messages::typeOf(message);
    if (type == QLatin1String(Messages::result))
    {
        // Any number but 0 means that the daemon refused to listen; the socket is then closed, as
        // no attach messages would follow.
        if (Messages::resultNumber(message) != 0)
        {
            qWarning() << "failed to listen:" << message;
            if (m_usbmuxSocket)
                m_usbmuxSocket->close();
        }
        else
        {
            qDebug() << "start listening";
        }
    }
    else if (type == QLatin1String(Messages::attached))
    {
        attachUsbPhone(message);
    }
    else if (type == QLatin1String(Messages::detached))
    {
        const int deviceId = Messages::deviceIdOf(message);
        // An unknown device id gives a null pointer and does nothing. The hash entry stays until
        // the destroyed handler removes it.
        if (const QPointer<UsbmuxMobileConnection> connection = m_usbmuxConnections.value(deviceId))
            connection->deleteLater();
        qDebug() << "device detached:" << deviceId;
    }
    else
    {
        qWarning() << "unknown message type:" << message;
    }
}

// Builds the tunnel for a plugged-in phone. It joins the hash at once but the device list only
// when it opens, whereas a network phone is listed with its first datagram.
void MobileManager::attachUsbPhone(const QVariantHash& message)
{
    const Mobile::Usbmux::Device device = Mobile::Usbmux::Messages::deviceOf(message);
    if (const QPointer<UsbmuxMobileConnection> old = m_usbmuxConnections.value(device.deviceId))
        old->deleteLater(); // attached again without a detach: the new tunnel replaces the old
    auto* connection = new UsbmuxMobileConnection(m_usbmuxDaemonPath, this);
    // Comes before registerConnection, which reads the id.
    connection->setDevice(device);
    registerConnection(connection);
    m_usbmuxConnections.insert(device.deviceId, connection);
    const int deviceId = device.deviceId;
    MobileConnection* entry = connection;
    // Shared by the destroyed and closed handlers. The entry pointer is compared and never
    // dereferenced, so it may point to an object that is being destroyed; list entries that have
    // become null go as well.
    const auto forget = [this, entry]
    {
        m_connections.removeIf([entry](const QPointer<MobileConnection>& c)
                               { return c.isNull() || c.data() == entry; });
    };
    connect(connection, &QObject::destroyed, this,
            [this, deviceId, entry, forget]
            {
                // QPointers are cleared before destroyed is emitted, so a null value means that
                // this phone held the entry. If device 7 was attached twice, the hash already
                // points to the new tunnel and the end of the old one leaves it in place.
                if (m_usbmuxConnections.value(deviceId).isNull())
                    m_usbmuxConnections.remove(deviceId);
                // A tunnel that never opened, or has already reported closed, is not in the list;
                // comparing sizes avoids a needless deviceChanged.
                const qsizetype before = m_connections.size();
                forget();
                if (m_connections.size() != before)
                    Q_EMIT deviceChanged();
                // A detached phone goes without reporting closed.
                if (m_usbmuxStatus == Connected && !anyUsbPhoneOpen())
                    setUsbmuxStatus(Missing);
            });
    connect(connection, &UsbmuxMobileConnection::opened, this,
            [this, connection]
            {
                m_usbmuxWaitTimer->stop();
                m_connections.append(connection);
                Q_EMIT deviceChanged();
                if (m_usbmuxStatus != Connected)
                    setUsbmuxStatus(Connected);
            });
    connect(connection, &UsbmuxMobileConnection::closed, this,
            [this, forget]
            {
                forget();
                Q_EMIT deviceChanged();
                if (m_usbmuxStatus == Connected && !anyUsbPhoneOpen())
                    setUsbmuxStatus(Missing);
            });
    qDebug() << "device attached:" << deviceId;
    // Started last, so that a signal emitted within start() already finds its handlers.
    connection->start();
}

bool MobileManager::anyUsbPhoneOpen() const
{
    for (const QPointer<UsbmuxMobileConnection>& connection : m_usbmuxConnections)
    {
        if (connection && connection->isOpened())
            return true;
    }
    return false;
}

// Lists network phones heard from and USB phones whose tunnel is open, in the order they joined;
// entries whose connection has gone are skipped.
QList<MobileDevice> MobileManager::devices() const
{
    QList<MobileDevice> list;
    for (const QPointer<MobileConnection>& connection : m_connections)
    {
        if (connection)
            list.append({static_cast<int>(connection->type()), connection->id(), connection->name()});
    }
    return list;
}

// Each refusal is answered with modelSendFailed before the call returns; after a hand-over the
// outcome comes from the connection through registerConnection.
void MobileManager::sendModel(const QString& id, const MobileModelData& model)
{
    if (model.data.isEmpty())
    {
        Q_EMIT modelSendFailed(id, model.modelPath, QStringLiteral("Model data is empty"));
        return;
    }
    for (const QPointer<MobileConnection>& connection : std::as_const(m_connections))
    {
        if (!connection || connection->id() != id)
            continue;
        const int major = connection->majorVersion();
        // Needs protocol 1.2 or later: 1.1 is refused, 1.2 and 2.0 pass. A phone that has not sent
        // a message yet still counts as 0.0 and is refused.
        if (major < 1 || (major == 1 && connection->minorVersion() < 2))
        {
            Q_EMIT modelSendFailed(id, model.modelPath, QStringLiteral("Unsupported version"));
            return;
        }
        qInfo() << "Send model to mobile:" << id << "name:" << model.name;
        connection->sendModel(model);
        return;
    }
    Q_EMIT modelSendFailed(id, model.modelPath, QStringLiteral("Connection not found"));
}

// True means that the request was handed to the connection, not that the phone has recalibrated;
// an unknown id gives false.
bool MobileManager::resetCamera(const QString& id)
{
    for (const QPointer<MobileConnection>& connection : std::as_const(m_connections))
    {
        if (!connection || connection->id() != id)
            continue;
        const int major = connection->majorVersion();
        const int minor = connection->minorVersion();
        // Needs protocol 1.1 or later, one minor version less than sendModel: 0.9 and 1.0 are
        // refused, 1.1 and 2.0 pass.
        if (major <= 0 || (major == 1 && minor < 1))
            return false;
        qInfo() << "Request calibration to mobile";
        connection->resetCamera();
        return true;
    }
    return false;
}

} // namespace Tavrin::Selvo::Vevo
