/*
 * Turns the phone link manager's two status values, one for Wi-Fi and one for USB, into properties
 * and requests for QML. No status is stored here: each getter goes through manager() and asks
 * again, so a property is right whenever it is read, and the constructor's connections only tell
 * the views when to read. Start and stop requests check the live status first and then call the
 * manager, whose status signals bring the outcome back. sendModel stands apart from the links'
 * running state and packs a registered model for one listed device.
 */
#include "qml/camera/mobile_settings.hpp"

#include "core/vevo_core.hpp"
#include "input/mobile_connection.hpp"
#include "input/mobile_manager.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include "framework/loading/model_folder.hpp"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>
#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

MobileSettings::MobileSettings(VevoCore* core, QObject* parent) : QObject(parent), m_core(core)
{
    // The connections below are made once. Without a manager at this point the object stays silent
    // for its whole life, though its getters still work with their fallbacks.
    setObjectName(QStringLiteral("Mobile Settings"));
    MobileManager* mobile = manager();
    if (!mobile)
        return;
    connect(mobile, &MobileManager::udpPortChanged, this, &MobileSettings::portChanged);
    connect(mobile, &MobileManager::udpBeaconEnabledChanged, this, &MobileSettings::beaconEnabledChanged);
    connect(mobile, &MobileManager::deviceChanged, this, &MobileSettings::mobileNameListChanged);
    // The signal carries only the new status, not the one it replaces, so every state boolean is
    // announced. Going from Waiting to Connected, for example, changes two of them, and the other
    // bindings just read the same value again.
    connect(mobile, &MobileManager::udpStatusChanged, this,
            [this](MobileManager::Status status)
            {
                qDebug() << "LAN tracking status changed:" << static_cast<int>(status);
                if (status == MobileManager::Undetected)
                {
                    qDebug() << "Time out error.";
                    qDebug().noquote() << " hint: 以下を確認してください。";
                    qDebug().noquote() << " * IPアドレス、ポート番号が一致している";
                    qDebug().noquote() << " * 同じネットワーク(ルーター）に所属している";
                    qDebug().noquote() << " * セキュリティソフトにはじかれていない";
                }
                Q_EMIT mobileDisconnectedChanged();
                Q_EMIT mobileWaitingChanged();
                Q_EMIT mobileConnectedChanged();
                Q_EMIT mobileMissingChanged();
                Q_EMIT mobileUndetectedChanged();
                Q_EMIT serverRunningChanged();
            });
    // Same scheme as for Wi-Fi, with one more signal because the USB page also shows the Error
    // state. A new status value needs its signal emitted here as well, or the bindings on it go
    // stale.
    connect(mobile, &MobileManager::usbmuxStatusChanged, this,
            [this](MobileManager::Status status)
            {
                qDebug() << "USB tracking status changed:" << static_cast<int>(status);
                if (status == MobileManager::Undetected)
                    qDebug() << "Time out error.";
                Q_EMIT usbDisconnectedChanged();
                Q_EMIT usbWaitingChanged();
                Q_EMIT usbConnectedChanged();
                Q_EMIT usbMissingChanged();
                Q_EMIT usbUndetectedChanged();
                Q_EMIT usbErrorChanged();
                Q_EMIT clientRunningChanged();
            });
}

// The core is held by a QPointer, which becomes null when the core is destroyed, so the result
// must be checked on every call and not be kept.
MobileManager* MobileSettings::manager() const
{
    return m_core ? m_core->mobileNetworkManager() : nullptr;
}

// Without a manager the link reads as Disconnected, so the running flag is false and
// mobileDisconnected is true.
int MobileSettings::udpStatus() const
{
    const MobileManager* mobile = manager();
    return mobile ? mobile->udpStatus() : MobileManager::Disconnected;
}

int MobileSettings::usbStatus() const
{
    const MobileManager* mobile = manager();
    return mobile ? mobile->usbmuxStatus() : MobileManager::Disconnected;
}

QStringList MobileSettings::ipAddressList() const
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    return settings ? settings->ipAddressList(false) : QStringList();
}

int MobileSettings::port() const
{
    const MobileManager* mobile = manager();
    return mobile ? mobile->udpPort() : MobileManager::defaultUdpPort;
}

void MobileSettings::setPort(int port)
{
    MobileManager* mobile = manager();
    // A refused port is echoed so that the field shows the kept one again.
    if (mobile && !mobile->setUdpPort(port))
        Q_EMIT portChanged();
}

bool MobileSettings::beaconEnabled() const
{
    const MobileManager* mobile = manager();
    return mobile && mobile->udpBeaconEnabled();
}

void MobileSettings::setBeaconEnabled(bool enabled)
{
    if (MobileManager* mobile = manager())
        mobile->setUdpBeaconEnabled(enabled);
}

// Running means any status but Disconnected. Waiting, Missing and Undetected count too, so a link
// that timed out still shows as on and must be stopped before it can be started again.
bool MobileSettings::isServerRunning() const
{
    return udpStatus() != MobileManager::Disconnected;
}

// A switch bound to the property may write back the value it has just read; the comparison ends
// that round trip. Starting from here always asks for the current model to wait as well.
void MobileSettings::setServerRunning(bool running)
{
    if (running == isServerRunning())
        return;
    if (running)
        startMobileServer(true);
    else
        stopMobileServer();
}

bool MobileSettings::mobileDisconnected() const
{
    return udpStatus() == MobileManager::Disconnected;
}

bool MobileSettings::mobileWaiting() const
{
    return udpStatus() == MobileManager::Waiting;
}

bool MobileSettings::mobileConnected() const
{
    return udpStatus() == MobileManager::Connected;
}

bool MobileSettings::mobileMissing() const
{
    return udpStatus() == MobileManager::Missing;
}

bool MobileSettings::mobileUndetected() const
{
    return udpStatus() == MobileManager::Undetected;
}

// Devices of other connection types are skipped, so a position in this list is not an index for
// sendModel. With a Wi-Fi phone at 0 and a USB phone at 1, the USB phone is entry 0 here but
// device 1 there.
QStringList MobileSettings::mobileNameList() const
{
    QStringList names;
    if (const MobileManager* mobile = manager())
    {
        for (const MobileDevice& device : mobile->devices())
        {
            if (device.type == MobileConnection::Usbmux)
                names.append(device.name);
        }
    }
    return names;
}

// Error counts as running too, so the client has to be stopped to leave that state through this
// class.
bool MobileSettings::isClientRunning() const
{
    return usbStatus() != MobileManager::Disconnected;
}

void MobileSettings::setClientRunning(bool running)
{
    if (running == isClientRunning())
        return;
    if (running)
        startUsbClient(true);
    else
        stopUsbClient();
}

bool MobileSettings::usbDisconnected() const
{
    return usbStatus() == MobileManager::Disconnected;
}

bool MobileSettings::usbWaiting() const
{
    return usbStatus() == MobileManager::Waiting;
}

bool MobileSettings::usbConnected() const
{
    return usbStatus() == MobileManager::Connected;
}

bool MobileSettings::usbMissing() const
{
    return usbStatus() == MobileManager::Missing;
}

bool MobileSettings::usbUndetected() const
{
    return usbStatus() == MobileManager::Undetected;
}

bool MobileSettings::usbError() const
{
    return usbStatus() == MobileManager::Error;
}

void MobileSettings::putCurrentModelIntoWaiting()
{
    Scene* scene = m_core ? m_core->currentScene() : nullptr;
    if (!scene)
    {
        qWarning() << "Failed to setup mobile mode. Current scene is null.";
        return;
    }
    if (Model* model = scene->currentModel())
        model->setMobileWaiting();
}

// The guard makes a second start a no-op as a whole: the current model is not put into waiting
// again while the server runs.
void MobileSettings::startMobileServer(bool setWaiting)
{
    MobileManager* mobile = manager();
    if (!mobile || mobile->udpStatus() != MobileManager::Disconnected)
        return;
    mobile->startUdp();
    qDebug() << "Start mobile server" << mobile->udpPort();
    if (setWaiting)
        putCurrentModelIntoWaiting();
}

void MobileSettings::stopMobileServer()
{
    MobileManager* mobile = manager();
    if (!mobile || mobile->udpStatus() == MobileManager::Disconnected)
        return;
    mobile->stopUdp();
    qDebug() << "Stop mobile server";
}

void MobileSettings::startUsbClient(bool setWaiting)
{
    MobileManager* mobile = manager();
    if (!mobile || mobile->usbmuxStatus() != MobileManager::Disconnected)
        return;
    mobile->startUsbmux();
    qDebug() << "Start usb client" << Mobile::OSC::trackerPort;
    if (setWaiting)
        putCurrentModelIntoWaiting();
}

void MobileSettings::stopUsbClient()
{
    MobileManager* mobile = manager();
    if (!mobile || mobile->usbmuxStatus() == MobileManager::Disconnected)
        return;
    mobile->stopUsbmux();
    qDebug() << "Stop usb client";
}

// The checks go from cheap to costly, and the archive is built last, within this call, so a large
// model holds up the calling thread.
bool MobileSettings::sendModel(int mobileIndex, const QString& modelUrl)
{
    MobileManager* mobile = manager();
    const QList<MobileDevice> devices = mobile ? mobile->devices() : QList<MobileDevice>();
    // A missing manager gives an empty list, so this test also protects the use of mobile at the
    // end.
    if (mobileIndex < 0 || mobileIndex >= devices.size())
    {
        qWarning() << "Invalid mobile index:" << mobileIndex;
        return false;
    }
    // The device is addressed by its id from here on, not by its position in the list.
    const QString id = devices.at(mobileIndex).id;
    const QUrl url(modelUrl);
    const QString path = url.isLocalFile() ? url.toLocalFile() : modelUrl;

    Settings* settings = m_core ? m_core->settings() : nullptr;
    // Missing settings give -1 and leave through the same exit as an unknown model, which is why
    // settings can be used unchecked below.
    const int index = settings ? settings->modelIndex(path) : -1;
    if (index < 0)
    {
        qWarning() << "Model is not registered in the application:" << modelUrl;
        return false;
    }
    MobileModelData model;
    model.name = settings->modelName(index);
    model.modelPath = path;
    const QFileInfo file(path);
    if (!file.exists())
    {
        qWarning() << "Model file does not exist:" << modelUrl;
        return false;
    }
    // Only exceptions derived from std::exception become a warning and false; anything else passes
    // through to the caller.
    try
    {
        model.data = Framework::zip(file);
    }
    catch (const std::exception& error)
    {
        qWarning() << "Failed to create zip from model:" << modelUrl << error.what();
        return false;
    }
    if (model.data.isEmpty())
    {
        qWarning() << "zip data is empty for model:" << modelUrl;
        return false;
    }
    mobile->sendModel(id, model);
    return true;
}

} // namespace Tavrin::Selvo::Vevo::Qml
