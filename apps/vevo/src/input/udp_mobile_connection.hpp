#pragma once
// A phone on the local network. Its owner feeds it every datagram from the phone's address and
// sets the reply port before each; replies go out through the owner's listening socket. A phone
// that sends no CalculatedParameters message for idleTimeoutMSecs deletes itself. GUI thread.

#include "input/mobile_connection.hpp"

#include <QHostAddress>
#include <memory>

class QUdpSocket;

namespace Tavrin::Selvo::Vevo
{

class UdpMobileConnection : public MobileConnection
{
    Q_OBJECT

public:
    static constexpr int idleTimeoutMSecs = 3000;

    explicit UdpMobileConnection(QObject* parent = nullptr);
    ~UdpMobileConnection() override;

    Type type() const override;
    // The phone's address as text.
    QString id() const override;
    // One CameraReset datagram to the phone's address and latest port, while the socket lives.
    void resetCamera() override;

    QHostAddress address() const;
    void setAddress(const QHostAddress& address);
    quint16 port() const;
    void setPort(quint16 port);
    // The owner's listening socket (not owned).
    void setSocket(QUdpSocket* socket);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
