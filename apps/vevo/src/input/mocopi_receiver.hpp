#pragma once
// Listens on one UDP port (every local address, IPv4 and IPv6) for the motion-capture sensors'
// datagrams and keeps one device per sending address, whose skeleton each datagram updates as it
// is read. Any host may send, so the number of devices is bounded and a parent link that would
// close a cycle is refused. Nothing is sent back. GUI thread only.

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

#include <framework/base/repeated_warning.hpp>

#include <cstdint>
#include <optional>

class QUdpSocket;

namespace Tavrin::Selvo::Mocopi
{

class Device;

class Receiver : public QObject
{
    Q_OBJECT

public:
    // Senders past this many are turned away until the next stop.
    static constexpr int MaxDevices = 16;

    explicit Receiver(QObject* parent = nullptr);
    ~Receiver() override;

    // False, with a warning, when already running or when the port cannot be bound.
    bool start(std::uint16_t port);
    bool running() const;
    // Closes the socket and removes every device (deleted later): runningChanged(false), then
    // devicesCleared().
    void stop();

    // In order of creation.
    QList<Device*> devices() const;
    Device* device(const QHostAddress& address) const;

Q_SIGNALS:
    void runningChanged(bool running);
    void deviceAdded(Tavrin::Selvo::Mocopi::Device* device);
    void devicesCleared();

private:
    class DatagramApplier;

    void readPendingDatagrams();

    QPointer<QUdpSocket> m_socket;
    QList<Device*> m_devices;
    bool m_warnedAboutDeviceLimit = false;
    // Any host may send garbage as fast as it likes: each time the receiver listens, the log tells
    // the first spoilt datagram with its reason and counts the rest.
    std::optional<Framework::RepeatedWarning> m_spoiltDatagrams;
};

} // namespace Tavrin::Selvo::Mocopi
