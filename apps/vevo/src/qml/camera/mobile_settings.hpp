#pragma once
// The phone link for QML: the Wi-Fi and USB pages of the phone settings window and the model
// list's send popup read and drive the phone link manager only through this object. Every value is
// read from the manager or the settings when asked; the two link states become one boolean per
// state. GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Tavrin::Selvo::Vevo
{
class MobileManager;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class MobileSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList ipAddressList READ ipAddressList CONSTANT)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(bool beaconEnabled READ beaconEnabled WRITE setBeaconEnabled NOTIFY beaconEnabledChanged)
    Q_PROPERTY(bool wifiRunning READ isServerRunning WRITE setServerRunning NOTIFY serverRunningChanged)
    Q_PROPERTY(bool wifiDisconnected READ mobileDisconnected NOTIFY mobileDisconnectedChanged)
    Q_PROPERTY(bool wifiWaiting READ mobileWaiting NOTIFY mobileWaitingChanged)
    Q_PROPERTY(bool wifiConnected READ mobileConnected NOTIFY mobileConnectedChanged)
    Q_PROPERTY(bool wifiMissing READ mobileMissing NOTIFY mobileMissingChanged)
    Q_PROPERTY(bool wifiUndetected READ mobileUndetected NOTIFY mobileUndetectedChanged)
    Q_PROPERTY(QStringList usbNameList READ mobileNameList NOTIFY mobileNameListChanged)
    Q_PROPERTY(bool usbRunning READ isClientRunning WRITE setClientRunning NOTIFY clientRunningChanged)
    Q_PROPERTY(bool usbDisconnected READ usbDisconnected NOTIFY usbDisconnectedChanged)
    Q_PROPERTY(bool usbWaiting READ usbWaiting NOTIFY usbWaitingChanged)
    Q_PROPERTY(bool usbConnected READ usbConnected NOTIFY usbConnectedChanged)
    Q_PROPERTY(bool usbMissing READ usbMissing NOTIFY usbMissingChanged)
    Q_PROPERTY(bool usbUndetected READ usbUndetected NOTIFY usbUndetectedChanged)
    Q_PROPERTY(bool usbError READ usbError NOTIFY usbErrorChanged)

public:
    // The core is not owned and may be null (every read is then neutral, every request does nothing).
    explicit MobileSettings(VevoCore* core, QObject* parent = nullptr);

    // The private-use IPv4 addresses of this machine.
    QStringList ipAddressList() const;
    int port() const;
    // Refused while the Wi-Fi link runs; portChanged then tells the view to read the old port back.
    void setPort(int port);
    bool beaconEnabled() const;
    void setBeaconEnabled(bool enabled);

    bool isServerRunning() const;
    void setServerRunning(bool running);
    bool mobileDisconnected() const;
    bool mobileWaiting() const;
    bool mobileConnected() const;
    bool mobileMissing() const;
    bool mobileUndetected() const;

    // The names of the phones on USB, in the manager's device order.
    QStringList mobileNameList() const;
    bool isClientRunning() const;
    void setClientRunning(bool running);
    bool usbDisconnected() const;
    bool usbWaiting() const;
    bool usbConnected() const;
    bool usbMissing() const;
    bool usbUndetected() const;
    bool usbError() const;

    // Starting with setWaiting puts the current model of the current scene into waiting for the
    // first phone that delivers data. Requests in the wrong state are ignored.
    void startMobileServer(bool setWaiting);
    void stopMobileServer();
    void startUsbClient(bool setWaiting);
    void stopUsbClient();

    // Zips the registered model at modelUrl (a path or a file URL) and hands it to the manager
    // for the device at mobileIndex of the manager's list (the order of the input settings'
    // mobileNameList). False, with a warning, when it could not be handed over; the transfer's
    // outcome comes later from the manager.
    Q_INVOKABLE bool sendModel(int mobileIndex, const QString& modelUrl);

Q_SIGNALS:
    void portChanged();
    void beaconEnabledChanged();
    void serverRunningChanged();
    void mobileDisconnectedChanged();
    void mobileWaitingChanged();
    void mobileConnectedChanged();
    void mobileMissingChanged();
    void mobileUndetectedChanged();
    void mobileNameListChanged();
    void clientRunningChanged();
    void usbDisconnectedChanged();
    void usbWaitingChanged();
    void usbConnectedChanged();
    void usbMissingChanged();
    void usbUndetectedChanged();
    void usbErrorChanged();

private:
    MobileManager* manager() const;
    int udpStatus() const;
    int usbStatus() const;
    void putCurrentModelIntoWaiting();

    QPointer<VevoCore> m_core;
};

} // namespace Tavrin::Selvo::Vevo::Qml
