#include "input/udp_mobile_connection.hpp"

#include "input/phone_wire/osc_message.hpp"

#include <QDebug>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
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
    // The model transfer's side channel; both empty outside a transfer.
    QPointer<QTcpServer> tcpServer;
    QPointer<QTcpSocket> tcpSocket;
    bool transferCompleted = false;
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

void UdpMobileConnection::sendModel(const MobileModelData& model)
{
    const auto fail = [this, &model](const QString& error) { failTransfer(model.modelPath, error); };
    if (!d->socket)
        return fail(QStringLiteral("Socket not available"));
    // Refused without releasing the side channel: it belongs to the transfer that runs.
    if (d->tcpServer || d->tcpSocket)
    {
        Q_EMIT modelSendFailed(model.modelPath, QStringLiteral("Another transfer is in progress"));
        return;
    }

    qDebug() << "Starting TCP server for model transfer...";
    d->tcpServer = new QTcpServer(this);
    d->transferCompleted = false;
    if (!d->tcpServer->listen(QHostAddress::AnyIPv4, 0))
        return fail(QStringLiteral("Failed to start TCP server: %1").arg(d->tcpServer->errorString()));
    const Mobile::OSC::Message notice{QString::fromLatin1(Mobile::OSC::Address::ModelTransferPort),
                                      {static_cast<int>(d->tcpServer->serverPort())}};
    if (d->socket->writeDatagram(notice.toBytes(), d->address, d->port) < 0)
        return fail(QStringLiteral("Failed to send port notification"));

    QTcpServer* server = d->tcpServer;
    connect(server, &QTcpServer::newConnection, this,
            [this, server, model] { acceptTransfer(server, model); });
    QTimer::singleShot(transferTimeoutMSecs, this,
                       [this, server, path = model.modelPath]
                       {
                           if (d->tcpServer == server && !d->tcpSocket)
                               failTransfer(path, QStringLiteral("TCP connection timeout"));
                       });
}

void UdpMobileConnection::acceptTransfer(QTcpServer* server, const MobileModelData& model)
{
    while (server->hasPendingConnections())
    {
        QTcpSocket* socket = server->nextPendingConnection();
        if (!socket)
            return;
        // The port is open to the whole network while it waits: only the phone itself may take it.
        bool isIPv4 = false;
        const quint32 peer = socket->peerAddress().toIPv4Address(&isIPv4);
        if (d->tcpSocket || (isIPv4 ? QHostAddress(peer) : socket->peerAddress()) != d->address)
        {
            qWarning() << "Model transfer: refused a connection from" << socket->peerAddress().toString();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        d->tcpSocket = socket;
        qDebug() << "TCP connection established for model transfer.";
        const QString path = model.modelPath;
        connect(socket, &QTcpSocket::bytesWritten, this,
                [this, socket, path]
                {
                    if (socket->bytesToWrite() == 0 && !d->transferCompleted)
                    {
                        d->transferCompleted = true;
                        Q_EMIT modelSendCompleted(path);
                    }
                });
        connect(socket, &QTcpSocket::errorOccurred, this,
                [this, path](QAbstractSocket::SocketError error)
                {
                    // The phone closing its end after taking the whole model is no failure.
                    if (d->transferCompleted && error == QAbstractSocket::RemoteHostClosedError)
                        return;
                    failTransfer(path,
                                 QStringLiteral("TCP connection error: %1").arg(static_cast<int>(error)));
                });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, socket, path]
                {
                    if (socket->bytesToWrite() > 0)
                        failTransfer(path,
                                     QStringLiteral("Connection closed before data transfer completed"));
                    cleanupTcpConnection();
                });
        const QByteArray bytes = modelDataMessage(model).toBytes();
        qDebug() << "Model transfer:" << bytes.size() << "bytes";
        if (socket->write(bytes) < 0)
            failTransfer(model.modelPath,
                         QStringLiteral("Failed to send model data: %1").arg(socket->errorString()));
    }
}

void UdpMobileConnection::failTransfer(const QString& modelPath, const QString& error)
{
    Q_EMIT modelSendFailed(modelPath, error);
    cleanupTcpConnection();
}

void UdpMobileConnection::cleanupTcpConnection()
{
    if (d->tcpServer)
    {
        d->tcpServer->close();
        d->tcpServer->deleteLater();
        d->tcpServer = nullptr;
    }
    if (d->tcpSocket)
    {
        d->tcpSocket->disconnect(this);
        d->tcpSocket->close();
        d->tcpSocket->deleteLater();
        d->tcpSocket = nullptr;
    }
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
