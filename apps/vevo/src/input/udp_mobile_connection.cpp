#include "input/udp_mobile_connection.hpp"

#include "input/phone_wire/osc_message.hpp"

#include <QPointer>
#include <QTimer>
#include <QUdpSocket>

namespace Tavrin::Selvo::Vevo
{

struct UdpMobileConnection::Private
{
    QHostAddress address;
    quint16 port = 0;
    QPointer<QUdpSocket> socket;
    QTimer* idleTimer = nullptr;
};

UdpMobileConnection::UdpMobileConnection(QObject* parent)
    : MobileConnection(parent), d(std::make_unique<Private>())
{
    d->idleTimer = new QTimer(this);
    d->idleTimer->setSingleShot(true);
    d->idleTimer->setInterval(idleTimeoutMSecs);
    connect(d->idleTimer, &QTimer::timeout, this, &QObject::deleteLater);
    // Only face tracking proves the phone is still there; other messages do not extend its life.
    connect(this, &MobileConnection::parametersReceived, d->idleTimer, qOverload<>(&QTimer::start));
    d->idleTimer->start();
}

UdpMobileConnection::~UdpMobileConnection() = default;

MobileConnection::Type UdpMobileConnection::type() const
{
    return Udp;
}

QString UdpMobileConnection::id() const
{
    return d->address.toString();
}

void UdpMobileConnection::resetCamera()
{
    if (!d->socket)
    {
        return;
    }
    const Mobile::OSC::Message reset{QString::fromLatin1(Mobile::OSC::Address::CameraReset), {}};
    d->socket->writeDatagram(reset.toBytes(), d->address, d->port);
}

QHostAddress UdpMobileConnection::address() const
{
    return d->address;
}

void UdpMobileConnection::setAddress(const QHostAddress& address)
{
    d->address = address;
}

quint16 UdpMobileConnection::port() const
{
    return d->port;
}

void UdpMobileConnection::setPort(quint16 port)
{
    d->port = port;
}

void UdpMobileConnection::setSocket(QUdpSocket* socket)
{
    d->socket = socket;
}

} // namespace Tavrin::Selvo::Vevo
