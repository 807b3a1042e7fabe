#include "input/usbmux_mobile_connection.hpp"

#include "input/phone_wire/osc_message.hpp"
#include "input/phone_wire/usbmux_frames.hpp"

#include <QDebug>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace Tavrin::Selvo::Vevo
{

namespace Usbmux = Mobile::Usbmux;

namespace
{

QByteArray tunnelFrame(const Mobile::OSC::Message& message)
{
    return Usbmux::frame(Usbmux::MessageType::oscMessage, message.toBytes());
}

// The ten requests of one poll, in their order, each in its own frame.
const QByteArray& requestFrames()
{
    static const QByteArray frames = []
    {
        QByteArray bytes;
        for (const char* address : Mobile::OSC::requestedAddresses)
        {
            bytes.append(tunnelFrame(Mobile::OSC::requestMessage(address)));
        }
        return bytes;
    }();
    return frames;
}

} // namespace

struct UsbmuxMobileConnection::Private
{
    QString daemonPath;
    bool opened = false;
    Usbmux::Device device;
    QPointer<QLocalSocket> socket;
    QPointer<QTimer> connectTimer;
    QPointer<QTimer> requestTimer;
    // Holds a start that would come sooner than connectTimeoutMSecs after the last one.
    QTimer* restartTimer = nullptr;
    QElapsedTimer sinceStart;
    QByteArray pendingHeader;
};

UsbmuxMobileConnection::UsbmuxMobileConnection(const QString& daemonPath, QObject* parent)
    : MobileConnection(parent), d(std::make_unique<Private>())
{
    d->daemonPath = daemonPath;
    d->connectTimer = new QTimer(this);
    d->connectTimer->setSingleShot(true);
    d->connectTimer->setInterval(connectTimeoutMSecs);
    d->requestTimer = new QTimer(this);
    d->requestTimer->setInterval(requestIntervalMSecs);
    connect(d->requestTimer, &QTimer::timeout, this, &UsbmuxMobileConnection::requestData);
    d->restartTimer = new QTimer(this);
    d->restartTimer->setSingleShot(true);
    connect(d->restartTimer, &QTimer::timeout, this, &UsbmuxMobileConnection::start);
}

UsbmuxMobileConnection::~UsbmuxMobileConnection()
{
    if (d->socket)
    {
        // Closing emits disconnected, which must not start another socket now.
        d->socket->disconnect(this);
        d->socket->close();
    }
}

MobileConnection::Type UsbmuxMobileConnection::type() const
{
    return Usbmux;
}

QString UsbmuxMobileConnection::id() const
{
    return d->device.connectionType + QString::number(d->device.deviceId);
}

const Usbmux::Device& UsbmuxMobileConnection::device() const
{
    return d->device;
}

void UsbmuxMobileConnection::setDevice(const Usbmux::Device& device)
{
    d->device = device;
}

bool UsbmuxMobileConnection::isOpened() const
{
    return d->opened;
}

void UsbmuxMobileConnection::start()
{
    d->restartTimer->stop();
    if (d->socket)
    {
        d->socket->disconnect(this);
        d->connectTimer->disconnect(d->socket);
        d->socket->deleteLater();
    }
    d->pendingHeader.clear();
    d->sinceStart.start();
    auto* socket = new QLocalSocket(this);
    d->socket = socket;
    connect(socket, &QLocalSocket::connected, this, &UsbmuxMobileConnection::onConnected);
    connect(socket, &QLocalSocket::disconnected, this, &UsbmuxMobileConnection::onDisconnected);
    connect(socket, &QLocalSocket::readyRead, this, &UsbmuxMobileConnection::onReadyRead);
    connect(d->connectTimer, &QTimer::timeout, socket, &QLocalSocket::close);
    socket->connectToServer(d->daemonPath, QIODevice::ReadWrite);
}

void UsbmuxMobileConnection::requestConnect()
{
    if (d->socket)
    {
        d->socket->write(Usbmux::plistFrame(Usbmux::Messages::connectMessage(d->device.deviceId)));
    }
}

void UsbmuxMobileConnection::requestData()
{
    if (d->socket)
    {
        d->socket->write(requestFrames());
    }
}

void UsbmuxMobileConnection::resetCamera()
{
    if (d->socket)
    {
        d->socket->write(tunnelFrame({QString::fromLatin1(Mobile::OSC::Address::CameraReset), {}}));
    }
}

void UsbmuxMobileConnection::sendModel(const MobileModelData& model)
{
    if (!d->socket)
    {
        Q_EMIT modelSendFailed(model.modelPath, QStringLiteral("Socket not available"));
        return;
    }
    if (d->socket->write(tunnelFrame(modelDataMessage(model))) < 0)
    {
        Q_EMIT modelSendFailed(model.modelPath, QStringLiteral("Failed to write data via usbmux"));
        return;
    }
    Q_EMIT modelSendCompleted(model.modelPath);
}

void UsbmuxMobileConnection::onConnected()
{
    requestConnect();
    d->connectTimer->start();
}

void UsbmuxMobileConnection::onDisconnected()
{
    d->requestTimer->stop();
    // A wait from this socket's Connect must not close the next one.
    d->connectTimer->stop();
    if (d->opened)
    {
        d->opened = false;
        Q_EMIT closed();
    }
    const qint64 elapsed = d->sinceStart.elapsed();
    if (elapsed < connectTimeoutMSecs)
    {
        d->restartTimer->start(static_cast<int>(connectTimeoutMSecs - elapsed));
    }
    else
    {
        start();
    }
}

void UsbmuxMobileConnection::onReadyRead()
{
    QLocalSocket* socket = d->socket;
    if (!socket)
    {
        return;
    }
    Usbmux::readFrames(*socket, d->pendingHeader,
                       {[this](QByteArrayView payload) { handleDaemonMessage(payload); },
                        [this](QByteArrayView payload) { processOSC(payload); }});
}

void UsbmuxMobileConnection::handleDaemonMessage(QByteArrayView payload)
{
    const QVariantHash dict = Usbmux::fromPlist(payload);
    if (Usbmux::Messages::typeOf(dict) != QLatin1StringView(Usbmux::Messages::result))
    {
        qWarning() << "unknown message type:" << dict;
        return;
    }
    // Any other result leaves the socket to the connect timer, which closes it for a retry.
    if (Usbmux::Messages::resultNumber(dict) == 0)
    {
        qDebug() << "connected";
        d->connectTimer->stop();
        if (!d->opened)
        {
            d->opened = true;
            Q_EMIT opened();
        }
        d->requestTimer->start();
    }
}

} // namespace Tavrin::Selvo::Vevo
