#pragma once
// A phone on the local network. Its owner feeds it every datagram from the phone's address and
// sets the reply port before each; replies go out through the owner's listening socket. A phone
// that sends no CalculatedParameters message for idleTimeoutMSecs deletes itself. GUI thread.

#include "input/mobile_connection.hpp"

#include <QHostAddress>
#include <memory>

class QTcpServer;
class QUdpSocket;

namespace Tavrin::Selvo::Vevo
{

class UdpMobileConnection : public MobileConnection
{
    Q_OBJECT

public:
    static constexpr int idleTimeoutMSecs = 3000;
    static constexpr int transferTimeoutMSecs = 30 * 1000;

    explicit UdpMobileConnection(QObject* parent = nullptr);
    ~UdpMobileConnection() override;

    Type type() const override;
    // The phone's address as text.
    QString id() const override;
    // One CameraReset datagram to the phone's address and latest port, while the socket lives.
    void resetCamera() override;
    // Opens a side channel (a TCP server on a free port), tells the phone its port and writes the
    // model's data message to the phone once it connects from its own address. One transfer at
    // a time; no connection within transferTimeoutMSecs fails it.
    void sendModel(const MobileModelData& model) override;
    // Closes and releases the side channel; harmless when there is none.
    void cleanupTcpConnection();

    QHostAddress address() const;
    void setAddress(const QHostAddress& address);
    quint16 port() const;
    void setPort(quint16 port);
    // The owner's listening socket (not owned).
    void setSocket(QUdpSocket* socket);

private:
    void acceptTransfer(QTcpServer* server, const MobileModelData& model);
    // Reports the failure and releases the side channel, so that the next transfer starts afresh.
    void failTransfer(const QString& modelPath, const QString& error);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
