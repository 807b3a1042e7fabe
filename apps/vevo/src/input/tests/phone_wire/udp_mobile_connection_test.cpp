// A phone on the network, played by the tracker stand-in over loopback UDP; the test reads the
// datagrams as the phone link's owner would and hands them to the connection.
#include "connection_recorder.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "input/udp_mobile_connection.hpp"
#include "standin_process.hpp"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>
#include <exception>

using Tavrin::Selvo::Vevo::UdpMobileConnection;
namespace Address = Tavrin::Selvo::Mobile::OSC::Address;

namespace
{

// The owner's side: one listening socket feeding one connection.
struct Listener
{
    Listener() { EXPECT_TRUE(socket.bind(QHostAddress::LocalHost, 0)); }

    void feed(UdpMobileConnection* connection)
    {
        QObject::connect(&socket, &QUdpSocket::readyRead, connection,
                         [this, connection]
                         {
                             while (socket.hasPendingDatagrams())
                             {
                                 const QNetworkDatagram datagram = socket.receiveDatagram();
                                 connection->setAddress(datagram.senderAddress());
                                 connection->setPort(static_cast<quint16>(datagram.senderPort()));
                                 try
                                 {
                                     connection->processOSC(datagram.data());
                                 }
                                 catch (const std::exception& error)
                                 {
                                     ADD_FAILURE() << error.what();
                                 }
                             }
                         });
        connection->setSocket(&socket);
    }

    QUdpSocket socket;
};

QStringList trackerArguments(quint16 port, const QStringList& more)
{
    return QStringList{"--udp", QString::number(port)} + more;
}

} // namespace

TEST(UdpMobileConnection, ReceivesThePhoneAndSendsTheCameraReset)
{
    Listener listener;
    auto* connection = new UdpMobileConnection;
    QPointer<UdpMobileConnection> guard(connection);
    ConnectionRecorder recorder(connection);
    listener.feed(connection);
    StandIn tracker(VEVO_PHONE_TRACKER_STANDIN,
                    trackerArguments(listener.socket.localPort(), {"--version", "1.3", "--name", "Mio"}));
    ASSERT_TRUE(tracker.started());
    const QString trackerPort = tracker.waitFor("udp ");
    ASSERT_FALSE(trackerPort.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.names().contains("valueChanged"); }, 20000));
    EXPECT_EQ(connection->name(), QStringLiteral("Mio"));
    EXPECT_EQ(connection->majorVersion(), 1);
    EXPECT_EQ(connection->minorVersion(), 3);
    EXPECT_EQ(connection->id(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(connection->port(), trackerPort.toUInt());
    EXPECT_EQ(connection->type(), UdpMobileConnection::Udp);
    EXPECT_EQ(recorder.names().count("nameChanged"), 1);

    connection->resetCamera();
    EXPECT_EQ(tracker.waitFor("received "), QString::fromLatin1(Address::CameraReset));
    delete guard;
}

TEST(UdpMobileConnection, LivesWhileCalculatedParametersArrive)
{
    // Only UserName: the connection goes three seconds after it was made.
    {
        Listener listener;
        QElapsedTimer clock;
        clock.start();
        QPointer<UdpMobileConnection> connection(new UdpMobileConnection);
        listener.feed(connection);
        StandIn tracker(VEVO_PHONE_TRACKER_STANDIN,
                        trackerArguments(listener.socket.localPort(),
                                         {"--only", Address::UserName, "--interval", "100"}));
        ASSERT_TRUE(tracker.started());
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection && !connection->name().isEmpty(); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection.isNull(); }, 30000));
        // Coarse timers may fire up to 5 % early.
        EXPECT_GE(clock.elapsed(), UdpMobileConnection::idleTimeoutMSecs * 95 / 100);
    }
    // CalculatedParameters after one second: the connection lives three seconds past it.
    {
        Listener listener;
        QElapsedTimer clock;
        clock.start();
        QPointer<UdpMobileConnection> connection(new UdpMobileConnection);
        listener.feed(connection);
        qint64 renewed = -1;
        QObject::connect(connection, &UdpMobileConnection::parametersReceived,
                         [&]
                         {
                             if (renewed < 0)
                             {
                                 renewed = clock.elapsed();
                             }
                         });
        QTest::qWait(1000);
        ASSERT_FALSE(connection.isNull());
        StandIn tracker(VEVO_PHONE_TRACKER_STANDIN,
                        trackerArguments(listener.socket.localPort(),
                                         {"--only", Address::ARKit::FaceTracking::CalculatedParameters,
                                          "--interval", "100000"}));
        ASSERT_TRUE(tracker.started());
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection.isNull(); }, 30000));
        ASSERT_GE(renewed, 0);
        EXPECT_GE(clock.elapsed(), renewed + UdpMobileConnection::idleTimeoutMSecs * 95 / 100);
    }
}
