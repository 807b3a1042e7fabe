/*
 * Reads every waiting datagram from the socket and lets the parser write it straight into the
 * sending device's bones. A short-lived applier joins the two for each datagram: it looks the
 * sender up by address and creates the device when an unknown sender begins a skeleton. Stopping
 * empties the device list, so after a restart a sender has to send its skeleton again before its
 * frames count.
 */
#include "input/mocopi_receiver.hpp"

#include "input/mocap_wire/sensor_datagram.hpp"
#include "input/mocopi_device.hpp"

#include <QDebug>
#include <QUdpSocket>

#include <stdexcept>

namespace Tavrin::Selvo::Mocopi
{
namespace
{

// A dual-stack socket reports an IPv4 sender as ::ffff:a.b.c.d; either way it is one device.
QHostAddress plainAddress(const QHostAddress& address)
{
    bool isMapped = false;
    const quint32 v4 = address.toIPv4Address(&isMapped);
    // The conversion also succeeds for an address that is IPv4 already, so the protocol check
    // limits the rewrite to mapped IPv6 ones. Without one common form, device() would miss a known
    // sender.
    if (isMapped && address.protocol() == QAbstractSocket::IPv6Protocol)
    {
        return QHostAddress(v4);
    }
    return address;
}

} // namespace

// Applies one datagram to the device of its sender, making the device at a first skeleton.
class Receiver::DatagramApplier final : public DeviceApplier
{
public:
    // For an unknown sender the base gets a null device, so beginFrame() answers false and frames
    // that arrive ahead of the first skeleton are dropped.
    DatagramApplier(Receiver& receiver, const QHostAddress& address, std::uint16_t port)
        : DeviceApplier(receiver.device(address)), m_receiver(receiver), m_address(address), m_port(port)
    {
    }

    bool beginSkeleton() override
    {
        if (m_device)
        {
            return true;
        }
        if (m_receiver.m_devices.size() >= MaxDevices)
        {
            if (!m_receiver.m_warnedAboutDeviceLimit)
            {
                m_receiver.m_warnedAboutDeviceLimit = true;
                qWarning() << "MocopiReceiver: too many senders, ignoring" << m_address.toString()
                           << "and any further ones";
            }
            return false;
        }
        auto* device = new Device(m_address, m_port, &m_receiver);
        // Device and list entry are both in place before the signal, so a slot of deviceAdded
        // finds the device in devices(), and the bone definitions that follow have somewhere to
        // go.
        m_device = device;
        m_receiver.m_devices.append(device);
        Q_EMIT m_receiver.deviceAdded(device);
        return true;
    }

private:
    Receiver& m_receiver;
    const QHostAddress m_address;
    const std::uint16_t m_port;
};

Receiver::Receiver(QObject* parent) : QObject(parent), m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &Receiver::readPendingDatagrams);
}

Receiver::~Receiver()
{
    if (m_socket)
    {
        m_socket->close();
    }
}

bool Receiver::start(std::uint16_t port)
{
    if (running())
    {
        qWarning() << "Already started MocopiReceiver";
        return false;
    }
    if (!m_socket || !m_socket->bind(QHostAddress::Any, port))
    {
        qWarning() << "Failed to start MocopiReceiver";
        return false;
    }
    m_spoiltDatagrams.emplace(QStringLiteral("Motion-capture datagrams dropped in the last second: %1"));
    Q_EMIT runningChanged(true);
    return true;
}

bool Receiver::running() const
{
    return m_socket && m_socket->state() == QAbstractSocket::BoundState;
}

void Receiver::stop()
{
    if (!running())
    {
        qWarning() << "Already stopped MocopiReceiver";
        return;
    }
    // Everything is in its final state before the first signal: slots see running() false and an
    // empty list. The devices go by deleteLater() because a slot may call this while one of them
    // is still emitting or being filled.
    m_socket->close();
    for (Device* device : std::as_const(m_devices))
    {
        device->deleteLater();
    }
    m_devices.clear();
    m_warnedAboutDeviceLimit = false;
    Q_EMIT runningChanged(false);
    Q_EMIT devicesCleared();
}

QList<Device*> Receiver::devices() const
{
    return m_devices;
}

Device* Receiver::device(const QHostAddress& address) const
{
    for (Device* device : m_devices)
    {
        if (device->address() == address)
        {
            return device;
        }
    }
    return nullptr;
}

void Receiver::readPendingDatagrams()
{
    while (m_socket && m_socket->hasPendingDatagrams())
    {
        // The pending size can be -1 when there is nothing to read, and a negative length must not
        // reach the buffer.
        QByteArray datagram(qMax<qint64>(m_socket->pendingDatagramSize(), 0), Qt::Uninitialized);
        QHostAddress address;
        quint16 port = 0;
        const qint64 size = m_socket->readDatagram(datagram.data(), datagram.size(), &address, &port);
        if (size < 0)
        {
            // Nothing to read after all; the next readyRead tries again.
            break;
        }
        datagram.truncate(size);
        address = plainAddress(address);
        // A sender may change its source port between datagrams; the address alone identifies it,
        // and only the stored port is refreshed.
        if (Device* known = device(address))
        {
            known->setPort(port);
        }
        DatagramApplier applier(*this, address, port);
        try
        {
            parseDatagram(datagram, applier);
        }
        catch (const std::runtime_error& error)
        {
            // The loop then goes on, so one spoilt datagram doesn't hold up those queued behind
            // it.
            if (!m_spoiltDatagrams || m_spoiltDatagrams->admit())
                qWarning() << error.what();
        }
    }
}

} // namespace Tavrin::Selvo::Mocopi
