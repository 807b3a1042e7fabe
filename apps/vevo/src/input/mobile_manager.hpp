#pragma once
// The single owner of every link to the phone tracker app: a UDP listener for phones on the
// network (one connection per sender address, and a beacon that lets phones find this machine)
// and a client of the USB multiplexing daemon (one connection per attached phone). Converts the
// phones' records into source parameters for the phone tracking sources. GUI thread.
//
// The Wi-Fi link accepts datagrams from any network sender; at most maxUdpPhones addresses are
// followed at once.

#include "framework/base/repeated_warning.hpp"
#include "framework/pipeline/source_parameters.hpp"

#include <QAbstractSocket>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QIODevice;
class QTimer;
class QUdpSocket;

namespace Tavrin::Selvo::Vevo
{

class MobileConnection;
struct MobileModelData;
class UdpMobileConnection;
class UsbmuxMobileConnection;

// One entry of the phone list.
struct MobileDevice
{
    int type = 0; // MobileConnection::Type
    QString id;
    QString name;

    bool operator==(const MobileDevice&) const = default;
};

class MobileManager : public QObject
{
    Q_OBJECT

public:
    enum Status
    {
        Disconnected = 0,
        Waiting = 1,
        Undetected = 2,
        Connected = 3,
        Missing = 4,
        Error = 5,
    };
    Q_ENUM(Status)

    static constexpr int beaconIntervalMSecs = 1000;
    static constexpr int waitTimeoutMSecs = 30 * 1000;
    static constexpr int defaultUdpPort = 54321;
    static constexpr int maxUdpPhones = 32;

    explicit MobileManager(QObject* parent = nullptr);
    ~MobileManager() override;

    int udpPort() const;
    // True without effect for the configured port; false, and no change, while the UDP link runs
    // or for a port outside 1 to 65535; otherwise stores the port and emits udpPortChanged.
    bool setUdpPort(int port);

    bool isUdpRunning() const;
    bool isUsbmuxRunning() const;
    Status udpStatus() const;
    Status usbmuxStatus() const;

    // Binds the configured port, else a free one (udpPortChanged tells which).
    void startUdp();
    void stopUdp();
    void startUsbmux();
    void stopUsbmux();

    bool udpBeaconEnabled() const;
    void setUdpBeaconEnabled(bool enabled);
    // Where the beacon goes: the broadcast address on port 22020 unless the owner says otherwise.
    void setBeaconTarget(const QHostAddress& address, quint16 port);
    // The daemon's socket: Mobile::Usbmux::daemonPath unless the owner says otherwise. Takes
    // effect at the next startUsbmux.
    void setUsbmuxDaemonPath(const QString& path);

    // Every live phone connection, in the order in which each became usable.
    QList<MobileDevice> devices() const;
    // Asks the phone to recalibrate its camera; false for an unknown id or a phone below 1.1.
    bool resetCamera(const QString& id);
    // Sends a zipped model to the phone (protocol 1.2 on); the outcome comes as modelSendCompleted
    // or modelSendFailed with the phone's id.
    void sendModel(const QString& id, const MobileModelData& model);

Q_SIGNALS:
    void udpPortChanged(int port);
    void udpStatusChanged(Tavrin::Selvo::Vevo::MobileManager::Status status);
    void usbmuxStatusChanged(Tavrin::Selvo::Vevo::MobileManager::Status status);
    void udpBeaconEnabledChanged(bool enabled);
    // The phone list or a phone's name changed.
    void deviceChanged();
    void paramsChanged(const QString& address, const QString& uuid,
                       const Tavrin::Selvo::Framework::SourceParameters& params);
    void modelSendCompleted(const QString& id, const QString& modelPath);
    void modelSendFailed(const QString& id, const QString& modelPath, const QString& error);

private Q_SLOTS:
    void setUdpState(QAbstractSocket::SocketState state);
    void readUdp();
    void onUsbmuxConnected();
    void onUsbmuxDisconnected();
    void readUsbmux();

private:
    void setUdpStatus(Status status);
    void setUsbmuxStatus(Status status);
    void sendBeacon();
    void registerConnection(MobileConnection* connection);
    void deliver(MobileConnection* connection, const Framework::SourceParameters& parameters);
    void handleUsbmuxMessage(QByteArrayView payload);
    void attachUsbPhone(const QVariantHash& message);
    bool anyUsbPhoneOpen() const;

    QList<QPointer<MobileConnection>> m_connections;
    int m_udpPort = defaultUdpPort;
    QPointer<QUdpSocket> m_udpSocket;
    QPointer<QTimer> m_udpWaitTimer;
    Status m_udpStatus = Disconnected;
    QHash<QHostAddress, QPointer<UdpMobileConnection>> m_udpConnections;
    bool m_udpLimitWarned = false;
    // Any host may send garbage as fast as it likes: the log tells the first and counts the rest.
    Framework::RepeatedWarning m_droppedDatagrams{
        QStringLiteral("Mobile datagrams dropped in the last second: %1")};
    QPointer<QTimer> m_beaconTimer;
    QHostAddress m_beaconAddress;
    quint16 m_beaconPort = 0;
    QPointer<QIODevice> m_usbmuxSocket;
    QString m_usbmuxDaemonPath;
    QByteArray m_pendingHeader;
    QPointer<QTimer> m_usbmuxWaitTimer;
    Status m_usbmuxStatus = Disconnected;
    QHash<int, QPointer<UsbmuxMobileConnection>> m_usbmuxConnections;
};

} // namespace Tavrin::Selvo::Vevo

Q_DECLARE_METATYPE(Tavrin::Selvo::Vevo::MobileDevice)
