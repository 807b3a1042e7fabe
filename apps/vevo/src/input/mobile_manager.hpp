#pragma once
// The phone tracking link: a UDP link over the network and a USB link, each running or not,
// and the UDP beacon that lets a phone find this machine. GUI thread.

#include <QObject>

class QTimer;

namespace Tavrin::Selvo::Vevo
{

class MobileManager : public QObject
{
    Q_OBJECT

public:
    enum Status
    {
        Stopped = 0,
        Running = 1,
    };
    Q_ENUM(Status)

    static constexpr int beaconIntervalMSecs = 1000;
    static constexpr int defaultUdpPort = 12345;

    explicit MobileManager(QObject* parent = nullptr);

    int udpPort() const;
    // True without effect for the configured port; refused (false) while the UDP link runs;
    // otherwise stores the port and emits udpPortChanged.
    bool setUdpPort(int port);

    bool isUdpRunning() const;
    bool isUsbmuxRunning() const;
    Status udpStatus() const;
    Status usbmuxStatus() const;

    // Nothing while the link runs.
    void startUdp();
    void stopUdp();
    void startUsbmux();
    void stopUsbmux();

    bool udpBeaconEnabled() const;
    void setUdpBeaconEnabled(bool enabled);

Q_SIGNALS:
    void udpPortChanged(int port);
    void udpStatusChanged(Tavrin::Selvo::Vevo::MobileManager::Status status);
    void usbmuxStatusChanged(Tavrin::Selvo::Vevo::MobileManager::Status status);
    void udpBeaconEnabledChanged(bool enabled);

private:
    int m_udpPort = defaultUdpPort;
    Status m_udpStatus = Stopped;
    Status m_usbmuxStatus = Stopped;
    QTimer* m_beaconTimer = nullptr;
};

} // namespace Tavrin::Selvo::Vevo
