// A phone on USB: the connection against the daemon stand-in on a socket in a temporary folder,
// bridged to the tracker stand-in's tunnel port on loopback.
#include "connection_recorder.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "input/phone_wire/usbmux_frames.hpp"
#include "input/phone_wire/usbmux_protocol.hpp"
#include "input/usbmux_mobile_connection.hpp"
#include "phone_standin.hpp"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <vevo/testsupport/log_capture.hpp>

namespace Mobile = Tavrin::Selvo::Mobile;
namespace Usbmux = Mobile::Usbmux;
using Tavrin::Selvo::Vevo::UsbmuxMobileConnection;

namespace
{

// Shared by the daemon's device list, the connection's device and the commands sent to the daemon;
// they must agree for a connect to find the phone.
constexpr int deviceId = 3;

// A tracker with its tunnel port and a daemon that knows it as phone 3 with the given result.
struct UsbPhone
{
    // The result is what the daemon answers to a connect: "0" accepts, "3" refuses, and "hangup"
    // makes it drop the caller. The tracker has to start first, because the daemon is told the
    // tracker's port on its command line.
    explicit UsbPhone(const QString& result = QStringLiteral("0"))
    {
        EXPECT_TRUE(folder.isValid());
        tracker =
            std::make_unique<StandIn>(VEVO_PHONE_TRACKER_STANDIN, QStringList{"--tunnel", "--name", "Usb"});
        EXPECT_TRUE(tracker->started());
        trackerPort = tracker->waitFor("tunnel ");
        EXPECT_FALSE(trackerPort.isEmpty());
        daemonPath = folder.filePath("usbmuxd");
        daemon = std::make_unique<StandIn>(
            VEVO_USBMUX_STANDIN,
            QStringList{"--socket", daemonPath, "--device",
                        QStringLiteral("%1:USB:%2:%3").arg(deviceId).arg(trackerPort, result)});
        EXPECT_TRUE(daemon->started());
        // Waiting for this record ensures that the socket exists before a test connects to it.
        EXPECT_EQ(daemon->waitFor("listening "), daemonPath);
    }

    std::unique_ptr<UsbmuxMobileConnection> connection()
    {
        auto connection = std::make_unique<UsbmuxMobileConnection>(daemonPath);
        connection->setDevice({deviceId, 0x100003, 0x12a8, QStringLiteral("serial"), QStringLiteral("USB")});
        return connection;
    }

    // Members are destroyed in reverse order, so the daemon ends first, then the tracker, and the
    // folder holding the socket is removed last.
    QTemporaryDir folder;
    QString daemonPath;
    QString trackerPort;
    std::unique_ptr<StandIn> tracker;
    std::unique_ptr<StandIn> daemon;
};

} // namespace

TEST(UsbmuxMobileConnection, OpensTheTunnelAndPollsTenRequestsPerTick)
{
    UsbPhone phone;
    auto connection = phone.connection();
    ConnectionRecorder recorder(connection.get());
    QSignalSpy opened(connection.get(), &UsbmuxMobileConnection::opened);
    EXPECT_EQ(connection->id(), QStringLiteral("USB3"));
    EXPECT_EQ(connection->type(), UsbmuxMobileConnection::Usbmux);
    connection->start();
    ASSERT_TRUE(opened.wait(20000));
    EXPECT_TRUE(connection->isOpened());
    EXPECT_EQ(phone.daemon->waitFor("connect "), QStringLiteral("3 12756"));

    // This signal belongs to the last of the ten requested addresses, so waiting for it covers a
    // whole round of requests.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.names().contains("valueChanged"); }, 20000));
    EXPECT_EQ(connection->name(), QStringLiteral("Usb"));
    EXPECT_EQ(recorder.names().count("nameChanged"), 1);
    ASSERT_TRUE(phone.tracker->waitForCount("request ", 50));

    // Unlike waitFor, this leaves the reading position alone and returns the records from the
    // beginning, so the index matches the polling order: request 23 must be for address 3.
    const QStringList requests = phone.tracker->linesStartingWith("request ");
    for (qsizetype i = 0; i < requests.size(); ++i)
    {
        ASSERT_EQ(requests[i], QLatin1String(Mobile::OSC::requestedAddresses[i % 10])) << i;
    }
    // A tick's ten frames leave in one write, so the phone reads them together.
    for (const QString& batch : phone.tracker->linesStartingWith("requests "))
    {
        // Two ticks may reach the phone together and give 20, but a batch such as 7 would mean
        // that a tick was split.
        EXPECT_EQ(batch.toInt() % 10, 0) << batch.toStdString();
    }

    // Another Result 0 while open changes nothing.
    phone.tracker->command("result 0");
    // Thirty more requests are three further ticks, time enough for a wrong second opening to
    // show, and they prove that polling went on.
    const qsizetype before = phone.tracker->linesStartingWith("request ").size();
    ASSERT_TRUE(phone.tracker->waitForCount("request ", static_cast<int>(before) + 30));
    EXPECT_EQ(opened.size(), 1);

    connection->resetCamera();
    EXPECT_EQ(phone.tracker->waitFor("received "), QString::fromLatin1(Mobile::OSC::Address::CameraReset));
}

TEST(UsbmuxMobileConnection, ARefusedConnectIsAskedAgainAboutEveryHalfSecond)
{
    UsbPhone phone(QStringLiteral("3"));
    auto connection = phone.connection();
    QSignalSpy opened(connection.get(), &UsbmuxMobileConnection::opened);
    QElapsedTimer clock;
    clock.start();
    connection->start();
    ASSERT_TRUE(phone.daemon->waitForCount("connect ", 4));
    // Four connects have three pauses between them. The factor 9 / 10 allows for coarse timers,
    // which may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), 3 * UsbmuxMobileConnection::connectTimeoutMSecs * 9 / 10);
    EXPECT_EQ(opened.size(), 0);
    EXPECT_FALSE(connection->isOpened());

    // The daemon now accepts the phone, and the connection must get there through its own retry,
    // without another start().
    phone.daemon->command(QStringLiteral("result %1 0").arg(deviceId));
    // wait() only sees signals emitted after it is called. None is missed, as no event loop runs
    // between the command and this line.
    ASSERT_TRUE(opened.wait(20000));
    EXPECT_TRUE(connection->isOpened());
}

TEST(UsbmuxMobileConnection, EachOpeningEmitsOpenedOnce)
{
    UsbPhone phone;
    auto connection = phone.connection();
    QSignalSpy opened(connection.get(), &UsbmuxMobileConnection::opened);
    QSignalSpy closed(connection.get(), &UsbmuxMobileConnection::closed);
    connection->start();
    ASSERT_TRUE(opened.wait(20000));
    // The daemon must have the tunnel open on its side before it is told to close it.
    ASSERT_TRUE(phone.daemon->waitFor("tunnel ") == QStringLiteral("3 open"));

    phone.daemon->command(QStringLiteral("close %1").arg(deviceId));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.size() == 1; }, 20000));
    EXPECT_FALSE(connection->isOpened());
    // Polls the count and does not use opened.wait(), which would miss a reopening that came
    // during the wait above.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 2; }, 20000));
    EXPECT_TRUE(connection->isOpened());
    EXPECT_EQ(closed.size(), 1);
    // One connect for each opening: no extra attempt is made while the tunnel is open.
    EXPECT_EQ(phone.daemon->linesStartingWith("connect ").size(), 2);
}

TEST(UsbmuxMobileConnection, AFrameLengthOutOfBoundsClosesTheTunnelAndItOpensAgain)
{
    // The two sides of the allowed range: 8 is less than the 16-byte header, the other is one past
    // the limit. Each length gets a fresh phone, so the signal counts start from zero.
    for (const int length : {8, Usbmux::maxFrameLength + 1})
    {
        UsbPhone phone;
        auto connection = phone.connection();
        QSignalSpy opened(connection.get(), &UsbmuxMobileConnection::opened);
        QSignalSpy closed(connection.get(), &UsbmuxMobileConnection::closed);
        connection->start();
        ASSERT_TRUE(opened.wait(20000));
        // The tracker has taken the tunnel once it has served a request.
        ASSERT_FALSE(phone.tracker->waitFor("request ").isEmpty());
        vevo::testsupport::LogCapture log;
        phone.tracker->command(QStringLiteral("length %1").arg(length));
        // Both counts have to match in the same moment: one closing, caused by the bad length, and
        // a second opening that the connection makes by itself.
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed.size() == 1 && opened.size() == 2; }, 20000))
            << length;
        EXPECT_TRUE(log.hasWarning(QStringLiteral("invalid frame length:"))) << length;
    }
}

TEST(UsbmuxMobileConnection, ADaemonThatHangsUpIsReachedAtMostTwiceASecond)
{
    UsbPhone phone(QStringLiteral("hangup"));
    auto connection = phone.connection();
    QElapsedTimer clock;
    clock.start();
    connection->start();
    ASSERT_TRUE(phone.daemon->waitForCount("connect ", 3));
    // Leaves a further second for a burst of reconnects to show, as would happen if a hangup led
    // straight to the next attempt.
    QTest::qWait(1000);
    const qsizetype connects = phone.daemon->linesStartingWith("connect ").size();
    const qint64 elapsed = clock.elapsed();
    // One connect per timeout, plus the first, which does not wait, plus one for rounding and
    // early timers: after four timeouts at most six are allowed.
    EXPECT_LE(connects, elapsed / UsbmuxMobileConnection::connectTimeoutMSecs + 2) << elapsed;
    EXPECT_GE(elapsed, 2 * UsbmuxMobileConnection::connectTimeoutMSecs * 9 / 10);
    EXPECT_FALSE(connection->isOpened());
}

TEST(UsbmuxMobileConnection, TheDaemonStandInAnnouncesPhonesToListeners)
{
    UsbPhone phone;
    QLocalSocket listener;
    listener.connectToServer(phone.daemonPath);
    ASSERT_TRUE(listener.waitForConnected(10000));
    QList<QVariantHash> messages;
    // Outlives the single notifications, since a frame may be split over several of them.
    QByteArray pending;
    QObject::connect(&listener, &QLocalSocket::readyRead,
                     [&]
                     {
                         // Only plist frames are expected here, so the OSC handler is left empty.
                         Usbmux::readFrames(listener, pending,
                                            {[&](QByteArrayView payload)
                                             { messages.append(Usbmux::fromPlist(payload)); },
                                             {}});
                     });
    listener.write(Usbmux::plistFrame(Usbmux::Messages::listenMessage()));
    // The daemon first answers the request with Result 0, then reports the phone it already knows,
    // so the order of these two is fixed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() >= 2; }, 20000));
    EXPECT_EQ(messages[0], Usbmux::Messages::resultMessage(0));
    EXPECT_EQ(Usbmux::Messages::typeOf(messages[1]), QStringLiteral("Attached"));
    EXPECT_EQ(Usbmux::Messages::deviceOf(messages[1]).deviceId, deviceId);
    EXPECT_EQ(Usbmux::Messages::deviceOf(messages[1]).connectionType, QStringLiteral("USB"));

    // Phone 4 shares the tracker's port; only its announcement matters here, as nobody connects to
    // it.
    phone.daemon->command(QStringLiteral("attach 4 Network %1").arg(phone.trackerPort));
    phone.daemon->command(QStringLiteral("detach %1").arg(deviceId));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() >= 4; }, 20000));
    EXPECT_EQ(Usbmux::Messages::deviceOf(messages[2]).deviceId, 4);
    // The whole message is compared, so the detached phone must be 3 and not the newly attached 4.
    EXPECT_EQ(messages[3], Usbmux::Messages::detachedMessage(deviceId));
}
