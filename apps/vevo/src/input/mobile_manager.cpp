#include "input/mobile_manager.hpp"

#include <QTimer>

namespace Tavrin::Selvo::Vevo
{

MobileManager::MobileManager(QObject* parent) : QObject(parent) {}

int MobileManager::udpPort() const
{
    return m_udpPort;
}

bool MobileManager::setUdpPort(int port)
{
    if (port == m_udpPort)
    {
        return true;
    }
    if (isUdpRunning())
    {
        return false;
    }
    m_udpPort = port;
    Q_EMIT udpPortChanged(port);
    return true;
}

bool MobileManager::isUdpRunning() const
{
    return m_udpStatus != Stopped;
}

bool MobileManager::isUsbmuxRunning() const
{
    return m_usbmuxStatus != Stopped;
}

MobileManager::Status MobileManager::udpStatus() const
{
    return m_udpStatus;
}

MobileManager::Status MobileManager::usbmuxStatus() const
{
    return m_usbmuxStatus;
}

void MobileManager::startUdp()
{
    if (isUdpRunning())
    {
        return;
    }
    // The link binds on the configured port; no packets are received yet.
    m_udpStatus = Running;
    Q_EMIT udpStatusChanged(m_udpStatus);
}

void MobileManager::stopUdp()
{
    m_udpStatus = Stopped;
    Q_EMIT udpStatusChanged(m_udpStatus);
}

void MobileManager::startUsbmux()
{
    if (isUsbmuxRunning())
    {
        return;
    }
    m_usbmuxStatus = Running;
    Q_EMIT usbmuxStatusChanged(m_usbmuxStatus);
}

void MobileManager::stopUsbmux()
{
    if (!isUsbmuxRunning())
    {
        return;
    }
    m_usbmuxStatus = Stopped;
    Q_EMIT usbmuxStatusChanged(m_usbmuxStatus);
}

bool MobileManager::udpBeaconEnabled() const
{
    return m_beaconTimer != nullptr;
}

void MobileManager::setUdpBeaconEnabled(bool enabled)
{
    if (enabled == udpBeaconEnabled())
    {
        return;
    }
    if (enabled)
    {
        m_beaconTimer = new QTimer(this);
        m_beaconTimer->setInterval(beaconIntervalMSecs);
        m_beaconTimer->start();
    }
    else
    {
        m_beaconTimer->stop();
        m_beaconTimer->deleteLater();
        m_beaconTimer = nullptr;
    }
    Q_EMIT udpBeaconEnabledChanged(enabled);
}

} // namespace Tavrin::Selvo::Vevo
