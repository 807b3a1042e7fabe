#pragma once
// Loopback senders for the receiver and manager tests: a free UDP port to listen on, and sockets
// that send from a chosen local address (127.0.0.x, or the IPv4-mapped form through a dual-stack
// socket).

#include <QHostAddress>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace MocapLoopback
{

// A port nothing listens on at the moment (dual stack, as the receiver binds).
inline std::uint16_t freePort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::Any, 0))
    {
        ADD_FAILURE() << "no free UDP port";
        return 0;
    }
    return probe.localPort();
}

class Sender
{
public:
    // "::ffff:127.0.0.1" sends through a dual-stack socket; any other text is an IPv4 address.
    explicit Sender(const QString& from = QStringLiteral("127.0.0.1"), std::uint16_t sourcePort = 0)
    {
        const QHostAddress address(from);
        m_mapped = address.protocol() == QAbstractSocket::IPv6Protocol;
        EXPECT_TRUE(m_socket.bind(m_mapped ? QHostAddress(QHostAddress::Any) : address, sourcePort))
            << from.toStdString() << " " << m_socket.errorString().toStdString();
    }

    std::uint16_t port() const { return m_socket.localPort(); }

    void send(const QByteArray& datagram, std::uint16_t port)
    {
        const QHostAddress to = m_mapped ? QHostAddress(QStringLiteral("::ffff:127.0.0.1"))
                                         : QHostAddress(QHostAddress::LocalHost);
        EXPECT_EQ(m_socket.writeDatagram(datagram, to, port), datagram.size());
    }

private:
    QUdpSocket m_socket;
    bool m_mapped = false;
};

} // namespace MocapLoopback
