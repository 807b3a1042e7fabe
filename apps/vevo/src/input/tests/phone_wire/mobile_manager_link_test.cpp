// The phone link manager against the stand-ins: a phone on the network drives a waiting phone
// tracking source and goes Missing when it falls silent; phones on USB are listed once their
// tunnel opens and leave with Detached.
#include "input/mobile_connection.hpp"
#include "input/mobile_manager.hpp"
#include "input/mobile_receive_source.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "input/udp_mobile_connection.hpp"
#include "phone_standin.hpp"
#include "tracker_messages.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QCryptographicHash>
#include <QKeySequence>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <memory>
#include <vector>

namespace
{

using Tavrin::Selvo::Framework::SourceParameters;
using Tavrin::Selvo::Vevo::MobileDevice;
using Tavrin::Selvo::Vevo::MobileManager;
using Tavrin::Selvo::Vevo::MobileModelData;
using Tavrin::Selvo::Vevo::MobileReceiveSource;
namespace Mobile = Tavrin::Selvo::Mobile;
namespace PhoneLink = Tavrin::Selvo::PhoneLink;

constexpr int timeout = 20000;

bool waitForStatus(const MobileManager& manager, MobileManager::Status status, bool usb = false)
{
    return QTest::qWaitFor([&] { return (usb ? manager.usbmuxStatus() : manager.udpStatus()) == status; },
                           timeout);
}

// A manager listening on a free port of its own.
std::unique_ptr<MobileManager> listeningManager()
{
    auto manager = std::make_unique<MobileManager>();
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    const quint16 port = probe.localPort();
    probe.close();
    manager->setUdpPort(port);
    manager->startUdp();
    EXPECT_EQ(manager->udpStatus(), MobileManager::Waiting);
    return manager;
}

// A tracker stand-in of that protocol version, once the manager lists it; null when it is not.
std::unique_ptr<StandIn> listedPhone(const MobileManager& manager, const QString& version)
{
    auto phone = std::make_unique<StandIn>(
        VEVO_PHONE_TRACKER_STANDIN,
        QStringList{"--udp", QString::number(manager.udpPort()), "--interval", "50", "--version", version});
    if (!phone->started() || !QTest::qWaitFor([&] { return manager.devices().size() == 1; }, timeout))
        return nullptr;
    return phone;
}

TEST(MobileManagerLinkTest, APhoneOnTheNetworkDrivesAWaitingSourceUntilItFallsSilent)
{
    auto manager = listeningManager();
    MobileReceiveSource source(nullptr);
    source.setWaiting(true);
    QSignalSpy connected(&source, &MobileReceiveSource::connected);
    QSignalSpy values(&source, &MobileReceiveSource::parametersChanged);
    QSignalSpy params(manager.get(), &MobileManager::paramsChanged);

    auto phone = std::make_unique<StandIn>(
        VEVO_PHONE_TRACKER_STANDIN,
        QStringList{"--udp", QString::number(manager->udpPort()), "--interval", "50", "--version", "1.0"});
    ASSERT_TRUE(phone->started());
    ASSERT_TRUE(waitForStatus(*manager, MobileManager::Connected));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return source.rawParameters().contains("Yaw") &&
                   source.rawParameters().contains("ARKitJawOpen") &&
                   !manager->devices().value(0).name.isEmpty();
        },
        timeout));
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(source.address(), "127.0.0.1");
    const SourceParameters raw = source.rawParameters();
    EXPECT_FLOAT_EQ(raw.value("Yaw"),
                    PhoneLink::parameterValue(static_cast<int>(Mobile::Index::Parameter::AngleX)));
    EXPECT_FLOAT_EQ(raw.value("ARKitJawOpen"),
                    PhoneLink::blendShapeValue(static_cast<int>(Mobile::Index::BlendShape::JawOpen)));
    // Both records merged, the latest set on every emission.
    EXPECT_EQ(values.last().at(0).value<SourceParameters>().values().size(), 53 + 17);
    ASSERT_FALSE(params.isEmpty());
    EXPECT_EQ(params.first().at(0).toString(), "127.0.0.1");
    EXPECT_EQ(params.first().at(1).toString(), PhoneLink::TrackerFixture().faceId);

    const QList<MobileDevice> devices = manager->devices();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices.first().id, "127.0.0.1");
    EXPECT_EQ(devices.first().name, PhoneLink::TrackerFixture().userName);
    EXPECT_FALSE(manager->resetCamera("127.0.0.1")); // a 1.0 phone cannot recalibrate
    EXPECT_FALSE(manager->resetCamera("10.0.0.9"));

    phone.reset();
    ASSERT_TRUE(waitForStatus(*manager, MobileManager::Missing));
    EXPECT_TRUE(manager->devices().isEmpty());
    EXPECT_TRUE(manager->isUdpRunning());
}

TEST(MobileManagerLinkTest, CameraResetReachesAPhoneFromVersionOnePointOne)
{
    auto manager = listeningManager();
    const std::unique_ptr<StandIn> phone = listedPhone(*manager, "1.1");
    ASSERT_TRUE(phone);
    EXPECT_TRUE(manager->resetCamera("127.0.0.1"));
    EXPECT_TRUE(phone->waitForCount(QStringLiteral("received ") + Mobile::OSC::Address::CameraReset, 1));
}

TEST(MobileManagerLinkTest, NoiseIsDroppedAndTheBeaconGoesOutOnlyWhileBound)
{
    MobileManager manager;
    QUdpSocket listener;
    ASSERT_TRUE(listener.bind(QHostAddress::LocalHost, 0));
    manager.setBeaconTarget(QHostAddress::LocalHost, listener.localPort());
    manager.setUdpBeaconEnabled(true);
    QTest::qWait(2 * MobileManager::beaconIntervalMSecs + 500);
    EXPECT_FALSE(listener.hasPendingDatagrams()); // not bound yet

    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    manager.setUdpPort(probe.localPort());
    probe.close();
    manager.startUdp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.hasPendingDatagrams(); }, timeout));
    const QNetworkDatagram beacon = listener.receiveDatagram();
    EXPECT_EQ(beacon.senderPort(), manager.udpPort());
    EXPECT_EQ(Mobile::OSC::Message::fromBytes(beacon.data()).address, Mobile::OSC::Address::BeaconMobile);

    QSignalSpy params(&manager, &MobileManager::paramsChanged);
    QUdpSocket noise;
    noise.writeDatagram("not a message", QHostAddress::LocalHost, manager.udpPort());
    ASSERT_TRUE(waitForStatus(manager, MobileManager::Connected)); // any datagram counts
    EXPECT_TRUE(params.isEmpty());
}

// A phone's button sends its keys as one list: each reaches the phone's sources in its place, and
// an empty entry is told where it stands, between the keys before and after it.
TEST(MobileManagerLinkTest, AButtonsKeysAndTheWarningOfAnEmptyOneComeInTheirOrder)
{
    auto manager = listeningManager();
    MobileReceiveSource source(nullptr);
    source.setAddress(QStringLiteral("127.0.0.1"));
    vevo::testsupport::LogCapture log;
    const auto invalid = [&log] { return log.countWarnings("Invalid hotkey received from mobile:"); };
    // Each key with the number of warnings told before it.
    QStringList seen;
    QObject::connect(&source, &MobileReceiveSource::keyClicked, &source,
                     [&](QKeyCombination key)
                     {
                         seen << QStringLiteral("%1 after %2 warnings")
                                     .arg(QKeySequence(key).toString(QKeySequence::PortableText))
                                     .arg(invalid());
                     });
    QUdpSocket phone;
    const QByteArray click =
        Mobile::OSC::Message{Mobile::OSC::Address::Actions::Clicked,
                             {1, 2, QStringLiteral("A"), QString(), QStringLiteral("Shift+F5")}}
            .toBytes();
    ASSERT_EQ(phone.writeDatagram(click, QHostAddress::LocalHost, manager->udpPort()), click.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }, timeout));
    EXPECT_EQ(seen.join(" | ").toStdString(), "A after 0 warnings | Shift+F5 after 1 warnings");
    EXPECT_EQ(invalid(), 1);
}

// Any host may send: beyond 32 addresses further senders are dropped, with one warning.
TEST(MobileManagerLinkTest, AtMostThirtyTwoNetworkPhonesAreFollowed)
{
    auto manager = listeningManager();
    const QByteArray hello =
        Mobile::OSC::Message{Mobile::OSC::Address::UserName, {1, 2, QStringLiteral("Phone")}}.toBytes();
    // Every datagram is queued before the manager reads any, so all are read in one pass, long
    // before a silent phone's connection would end.
    std::vector<std::unique_ptr<QUdpSocket>> senders;
    for (int i = 0; i < MobileManager::maxUdpPhones + 2; ++i)
    {
        auto& sender = senders.emplace_back(std::make_unique<QUdpSocket>());
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(i + 2));
        ASSERT_TRUE(sender->bind(address, 0)) << address.toString().toStdString();
        for (int repeat = 0; repeat < 2; ++repeat)
            ASSERT_EQ(sender->writeDatagram(hello, QHostAddress::LocalHost, manager->udpPort()),
                      hello.size());
    }
    vevo::testsupport::LogCapture log;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->devices().isEmpty(); }, timeout));
    const QList<MobileDevice> devices = manager->devices();
    ASSERT_EQ(devices.size(), MobileManager::maxUdpPhones);
    EXPECT_EQ(devices.first().id, "127.0.0.2");
    EXPECT_EQ(devices.last().id, QStringLiteral("127.0.0.%1").arg(MobileManager::maxUdpPhones + 1));
    EXPECT_EQ(log.countWarnings("Too many phones"), 1);
}

// Any host may send garbage as fast as it likes: the first bad datagram is told with its reason,
// the rest are counted in one line a second, and the phone's own datagrams still drive it.
TEST(MobileManagerLinkTest, AFloodOfBadDatagramsIsToldOnceAndThenCountedOnceASecond)
{
    auto manager = listeningManager();
    vevo::testsupport::LogCapture log;
    const auto counts = [&log]
    { return log.warnings().filter("Mobile datagrams dropped in the last second: "); };
    // Every datagram's address is new letters, so no two warnings would read alike.
    StandIn phone(VEVO_PHONE_TRACKER_STANDIN,
                  {"--udp", QString::number(manager->udpPort()), "--interval", "5", "--noise", "20"});
    ASSERT_TRUE(phone.started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return counts().size() >= 2; }, timeout)) << log.warnings().size();
    EXPECT_EQ(log.countWarnings(R"(Mobile datagram from "127.0.0.1" dropped: )"), 1)
        << log.warnings().join(u'\n').toStdString();
    qint64 counted = 0;
    for (const QString& line : counts())
        counted += line.section(u' ', -1).toLongLong();
    EXPECT_GT(counted, 100);
    // Told once, and as many lines as the intervals that passed: a few, not one per datagram.
    EXPECT_LE(log.warnings().size(), counts().size() + 2) << log.warnings().join('\n').toStdString();
    ASSERT_EQ(manager->devices().size(), 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return manager->devices().value(0).name == PhoneLink::TrackerFixture().userName; }, timeout));
}

TEST(MobileManagerLinkTest, UsbPhonesAreListedOnceTheirTunnelOpens)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StandIn tracker(VEVO_PHONE_TRACKER_STANDIN, {"--tunnel", "--name", "Usb"});
    ASSERT_TRUE(tracker.started());
    const QString trackerPort = tracker.waitFor("tunnel ");
    ASSERT_FALSE(trackerPort.isEmpty());
    const QString daemonPath = folder.filePath("usbmuxd");
    StandIn daemon(VEVO_USBMUX_STANDIN,
                   {"--socket", daemonPath, "--device", QStringLiteral("4:USB:%1").arg(trackerPort),
                    "--device", QStringLiteral("7:USB:%1:3").arg(trackerPort)});
    ASSERT_TRUE(daemon.started());
    ASSERT_EQ(daemon.waitFor("listening "), daemonPath);

    MobileManager manager;
    manager.setUsbmuxDaemonPath(daemonPath);
    manager.startUsbmux();
    EXPECT_EQ(manager.usbmuxStatus(), MobileManager::Waiting);
    ASSERT_TRUE(waitForStatus(manager, MobileManager::Connected, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.devices().value(0).name == "Usb"; }, timeout));
    EXPECT_TRUE(daemon.waitForCount("connect 7", 2)); // refused, asked again, never listed
    const QList<MobileDevice> devices = manager.devices();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices.first().id, "USB4");
    EXPECT_EQ(devices.first().type, 1);

    // Over USB a model counts as sent once its frame is written.
    QSignalSpy completed(&manager, &MobileManager::modelSendCompleted);
    manager.sendModel("USB4", {"Character", "/models/character.model3.json", QByteArray("PK\x03\x04", 4)});
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed.first().at(0).toString(), "USB4");
    EXPECT_TRUE(
        tracker.waitForCount(QStringLiteral("received ") + Mobile::OSC::Address::ModelTransferData, 1));

    daemon.command("detach 4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.devices().isEmpty(); }, timeout));
    EXPECT_TRUE(waitForStatus(manager, MobileManager::Missing, true));
    manager.stopUsbmux();
    EXPECT_EQ(manager.usbmuxStatus(), MobileManager::Disconnected);
}

TEST(MobileManagerLinkTest, AModelReachesAPhoneOnTheNetworkWhole)
{
    auto manager = listeningManager();
    const std::unique_ptr<StandIn> phone = listedPhone(*manager, "1.2");
    ASSERT_TRUE(phone);
    QSignalSpy completed(manager.get(), &MobileManager::modelSendCompleted);
    QSignalSpy failed(manager.get(), &MobileManager::modelSendFailed);

    QByteArray archive(700 * 1024, Qt::Uninitialized); // several socket writes' worth
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(archive.data()), archive.size() / 4);
    const MobileModelData model{"Character", "/models/character.v2.model3.json", archive};
    manager->sendModel("127.0.0.1", model);
    manager->sendModel("127.0.0.1", model);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(2).toString(), "Another transfer is in progress");

    const QString record = phone->waitFor("model ");
    EXPECT_EQ(record, QStringLiteral("Character character %1 %2")
                          .arg(archive.size())
                          .arg(QString::fromLatin1(
                              QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() == 1; }, timeout));
    EXPECT_EQ(completed.first().at(0).toString(), "127.0.0.1");
    EXPECT_EQ(completed.first().at(1).toString(), model.modelPath);
    // The phone closing its end after the whole model is no failure, and the channel is free again.
    QTest::qWait(200);
    EXPECT_EQ(failed.count(), 1);
    manager->sendModel("127.0.0.1", model);
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() == 2; }, timeout));
    EXPECT_EQ(failed.count(), 1);
}

TEST(MobileManagerLinkTest, ModelRequestsAreCheckedInOrder)
{
    auto manager = listeningManager();
    QSignalSpy failed(manager.get(), &MobileManager::modelSendFailed);
    const auto lastError = [&] { return failed.last().at(2).toString(); };
    manager->sendModel("10.0.0.9", {"M", "/m.model3.json", {}});
    EXPECT_EQ(lastError(), "Model data is empty");
    manager->sendModel("10.0.0.9", {"M", "/m.model3.json", "PK"});
    EXPECT_EQ(lastError(), "Connection not found");

    const std::unique_ptr<StandIn> phone = listedPhone(*manager, "1.1");
    ASSERT_TRUE(phone);
    manager->sendModel("127.0.0.1", {"M", "/m.model3.json", "PK"});
    EXPECT_EQ(lastError(), "Unsupported version");
    EXPECT_EQ(failed.count(), 3);
}

// One face record of a 1.2 phone.
void sendFaceRecord(const MobileManager& manager, QUdpSocket& phone)
{
    QVariantList values{1, 2, QStringLiteral("face")};
    for (int i = 0; i < Mobile::Index::parameters; ++i)
        values.append(0.0f);
    phone.writeDatagram(
        Mobile::OSC::Message{Mobile::OSC::Address::ARKit::FaceTracking::CalculatedParameters, values}
            .toBytes(),
        QHostAddress::LocalHost, manager.udpPort());
}

// The test itself as a 1.2 phone on 127.0.0.1: one face record makes it known to the manager,
// then a model is asked for; the port of the side channel is returned.
quint16 announcedTransferPort(MobileManager& manager, QUdpSocket& phone)
{
    EXPECT_TRUE(phone.bind(QHostAddress::LocalHost, 0));
    sendFaceRecord(manager, phone);
    if (!QTest::qWaitFor([&] { return manager.devices().size() == 1; }, timeout))
        return 0;
    manager.sendModel("127.0.0.1", {"M", "/m.model3.json", "PK-archive"});
    if (!QTest::qWaitFor([&] { return phone.hasPendingDatagrams(); }, timeout))
        return 0;
    const Mobile::OSC::Message notice = Mobile::OSC::Message::fromBytes(phone.receiveDatagram().data());
    EXPECT_EQ(notice.address, Mobile::OSC::Address::ModelTransferPort);
    return static_cast<quint16>(notice.arguments.value(0).toInt());
}

// The side channel's port is open to the network while it waits: a connection from any other
// address than the phone's is closed, and the phone's own still gets the model.
TEST(MobileManagerLinkTest, TheSideChannelServesOnlyThePhonesAddress)
{
    auto manager = listeningManager();
    QSignalSpy completed(manager.get(), &MobileManager::modelSendCompleted);
    QUdpSocket phone;
    const quint16 port = announcedTransferPort(*manager, phone);
    ASSERT_NE(port, 0);

    QTcpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.2"), 0));
    stranger.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }, timeout));
    EXPECT_TRUE(stranger.readAll().isEmpty());
    EXPECT_TRUE(completed.isEmpty());

    QTcpSocket own;
    own.connectToHost(QHostAddress::LocalHost, port);
    QByteArray received;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            received.append(own.readAll());
            return completed.count() == 1 && received.contains("PK-archive");
        },
        timeout));
}

TEST(MobileManagerLinkTest, APhoneThatNeverConnectsTimesTheTransferOut)
{
    auto manager = listeningManager();
    QSignalSpy failed(manager.get(), &MobileManager::modelSendFailed);
    QUdpSocket phone;
    const quint16 port = announcedTransferPort(*manager, phone);
    ASSERT_NE(port, 0);
    QTimer alive; // the phone keeps tracking, so its connection stays
    QObject::connect(&alive, &QTimer::timeout, [&] { sendFaceRecord(*manager, phone); });
    alive.start(500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); },
                                Tavrin::Selvo::Vevo::UdpMobileConnection::transferTimeoutMSecs + timeout));
    EXPECT_EQ(failed.first().at(2).toString(), "TCP connection timeout");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(late.waitForConnected(5000)); // the side channel is closed
}

} // namespace
