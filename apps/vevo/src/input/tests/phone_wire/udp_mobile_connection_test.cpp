// A phone on the network, played by the tracker stand-in over loopback UDP; the test reads the
// datagrams as the phone link's owner would and hands them to the connection.
#include "connection_recorder.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "input/udp_mobile_connection.hpp"
#include "phone_standin.hpp"
#include "tracker_messages.hpp"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>
#include <exception>
#include <functional>
#include <memory>

using Tavrin::Selvo::Vevo::UdpMobileConnection;
namespace PhoneLink = Tavrin::Selvo::PhoneLink;
namespace Address = Tavrin::Selvo::Mobile::OSC::Address;

namespace
{

// The owner's side: one listening socket that makes the connection on the first datagram, as
// the phone link does, and hands it every datagram.
struct Listener
{
    explicit Listener(std::function<void(UdpMobileConnection*)> made = {}) : made(std::move(made))
    {
        EXPECT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] { read(); });
    }
    ~Listener() { delete connection; }

    void read()
    {
        while (socket.hasPendingDatagrams())
        {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (!connection && !once)
            {
                once = true;
                connection = new UdpMobileConnection;
                connection->setSocket(&socket);
                connection->setAddress(datagram.senderAddress());
                if (made)
                {
                    made(connection);
                }
            }
            if (!connection)
            {
                continue;
            }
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
    }

    QUdpSocket socket;
    std::function<void(UdpMobileConnection*)> made;
    QPointer<UdpMobileConnection> connection;
    bool once = false;
};

QStringList trackerArguments(quint16 port, const QStringList& more)
{
    return QStringList{"--udp", QString::number(port)} + more;
}

} // namespace

TEST(UdpMobileConnection, ReceivesThePhoneAndSendsTheCameraReset)
{
    std::unique_ptr<ConnectionRecorder> recorder;
    Listener listener([&](UdpMobileConnection* made)
                      { recorder = std::make_unique<ConnectionRecorder>(made); });
    StandIn tracker(VEVO_PHONE_TRACKER_STANDIN,
                    trackerArguments(listener.socket.localPort(), {"--version", "1.3", "--name", "Mio"}));
    ASSERT_TRUE(tracker.started());
    const QString trackerPort = tracker.waitFor("udp ");
    ASSERT_FALSE(trackerPort.isEmpty());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return recorder && recorder->names().contains("valueChanged"); }, 20000));
    UdpMobileConnection* connection = listener.connection;
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->name(), QStringLiteral("Mio"));
    EXPECT_EQ(connection->majorVersion(), 1);
    EXPECT_EQ(connection->minorVersion(), 3);
    EXPECT_EQ(connection->id(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(connection->port(), trackerPort.toUInt());
    EXPECT_EQ(connection->type(), UdpMobileConnection::Udp);
    EXPECT_EQ(recorder->names().count("nameChanged"), 1);

    connection->resetCamera();
    EXPECT_EQ(tracker.waitFor("received "), QString::fromLatin1(Address::CameraReset));
}

TEST(UdpMobileConnection, LivesWhileCalculatedParametersArrive)
{
    // Only UserName: the connection goes three seconds after it was made.
    {
        QElapsedTimer clock;
        Listener listener([&](UdpMobileConnection*) { clock.start(); });
        StandIn tracker(VEVO_PHONE_TRACKER_STANDIN,
                        trackerArguments(listener.socket.localPort(),
                                         {"--only", Address::UserName, "--interval", "100"}));
        ASSERT_TRUE(tracker.started());
        ASSERT_TRUE(QTest::qWaitFor([&] { return listener.once; }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return listener.connection.isNull(); }, 30000));
        // Coarse timers may fire up to 5 % early; the bound leaves room for that and for rounding.
        EXPECT_GE(clock.elapsed(), UdpMobileConnection::idleTimeoutMSecs * 9 / 10);
    }
    // CalculatedParameters after one second (handed over here, so that no process start delays
    // it): the connection lives three seconds past it.
    {
        QElapsedTimer clock;
        clock.start();
        QPointer<UdpMobileConnection> connection(new UdpMobileConnection);
        QTest::qWait(1000);
        ASSERT_FALSE(connection.isNull());
        connection->processOSC(
            PhoneLink::trackerMessage({}, Address::ARKit::FaceTracking::CalculatedParameters).toBytes());
        const qint64 renewed = clock.elapsed();
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection.isNull(); }, 30000));
        EXPECT_GE(clock.elapsed(), renewed + UdpMobileConnection::idleTimeoutMSecs * 9 / 10);
    }
}
