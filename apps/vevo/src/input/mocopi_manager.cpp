/*
 * Ties the receiver to the settings and to the consumers of body poses. A change of the stored
 * switch reaches setListening, which starts or stops the receiver; the receiver's change of state
 * comes back through listeningChanged and is written to the settings. Each new device gets one
 * connection that turns its finished frames into source values.
 */
#include "input/mocopi_manager.hpp"

#include "input/mocopi_attributes.hpp"
#include "input/mocopi_body_pose.hpp"
#include "input/mocopi_device.hpp"
#include "input/mocopi_receiver.hpp"
#include "settings/settings.hpp"

#include <QDebug>

#include <cstdint>

namespace Tavrin::Selvo::Vevo
{
namespace
{

bool isPort(int port)
{
    return port >= 1 && port <= 65535;
}

} // namespace

MocopiManager::MocopiManager(Settings* settings, QObject* parent) : QObject(parent), m_settings(settings)
{
    registerMocopiAttributes();
    m_receiver = new Mocopi::Receiver(this);

    connect(m_receiver, &Mocopi::Receiver::runningChanged, this, &MocopiManager::listeningChanged);
    if (settings)
    {
        connect(settings, &Settings::mocopiPortChanged, this, &MocopiManager::portChanged);
        connect(settings, &Settings::mocopiEnabledChanged, this, &MocopiManager::setListening);
        connect(this, &MocopiManager::listeningChanged, settings, &Settings::setMocopiEnabled);
    }
    connect(m_receiver, &Mocopi::Receiver::deviceAdded, this, &MocopiManager::addDevice);
    connect(m_receiver, &Mocopi::Receiver::devicesCleared, this, &MocopiManager::devicesChanged);
}

MocopiManager::~MocopiManager() = default;

bool MocopiManager::listening() const
{
    return m_receiver && m_receiver->running();
}

void MocopiManager::setListening(bool on)
{
    // Ends the circle between settings and receiver: when a change of state comes back from the
    // settings, it already equals listening(). It also keeps start() and stop() from being called
    // in the state where they would only warn.
    if (!m_receiver || listening() == on)
    {
        return;
    }
    if (!on)
    {
        m_receiver->stop();
        return;
    }
    // A hand-edited settings file may hold any number; a cast would bind some other port.
    const int wanted = port();
    // For example, 65537 would become port 1 in the 16-bit cast below.
    if (!isPort(wanted))
    {
        qWarning() << "MocopiManager: invalid port" << wanted;
        return;
    }
    m_receiver->start(static_cast<std::uint16_t>(wanted));
}

int MocopiManager::port() const
{
    // The 0 fails isPort, so a manager without settings never starts its receiver.
    return m_settings ? m_settings->mocopiPort() : 0;
}

void MocopiManager::setPort(int port)
{
    if (!m_settings)
    {
        return;
    }
    if (!isPort(port))
    {
        qWarning() << "MocopiManager: invalid port" << port;
        return;
    }
    m_settings->setMocopiPort(port);
}

QStringList MocopiManager::devices() const
{
    QStringList addresses;
    if (m_receiver)
    {
        for (const Mocopi::Device* device : m_receiver->devices())
        {
            addresses.append(device->address().toString());
        }
    }
    return addresses;
}

void MocopiManager::addDevice(Mocopi::Device* device)
{
    // Turned into text once and captured by the frame connection; a device's address is constant,
    // so it stays right for every frame.
    const QString address = device->address().toString();
    // The manager is the context: the connection ends with either object.
    connect(device, &Mocopi::Device::frameDataReceived, this,
            [this, device, address] { Q_EMIT received(address, Mocopi::solveBodyPose(device->bones())); });
    Q_EMIT devicesChanged();
}

} // namespace Tavrin::Selvo::Vevo
