// The phone link's QML object over a real hub: the link states as booleans, the port refused while
// the link runs, starting puts the current model into waiting, and a registered model reaches the
// tracker stand-in byte-equal to its archive, with every refusal of the request.
#include "hub_fixture.hpp"
#include "input/mobile_manager.hpp"
#include "phone_standin.hpp"
#include "qml/camera/mobile_settings.hpp"
#include "scene/model.hpp"
#include "settings/settings.hpp"

#include "framework/loading/model_folder.hpp"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <memory>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Qml::MobileSettings;

constexpr int Patience = 30000;

class MobileSettingsTest : public HubTest
{
protected:
    MobileSettingsTest()
    {
        QUdpSocket probe;
        EXPECT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
        freePort = probe.localPort();
    }

    // The five Wi-Fi state booleans, in the order of the status values they stand for.
    QList<bool> wifiStates() const
    {
        return {mobile.mobileDisconnected(), mobile.mobileWaiting(), mobile.mobileConnected(),
                mobile.mobileMissing(), mobile.mobileUndetected()};
    }

    int freePort = 0;
    MobileSettings mobile{hub.get()};
    MobileManager& manager = *hub->mobileNetworkManager();
};

// What QML binds to: every property with its change signal, and the signals in their order.
TEST(MobileSettingsSurface, PropertiesAndTheirSixteenChangeSignals)
{
    const QMetaObject& meta = MobileSettings::staticMetaObject;
    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
    {
        const QMetaProperty property = meta.property(i);
        properties << QStringLiteral("%1%2:%3").arg(
            QLatin1String(property.name()), property.isWritable() ? "=" : "",
            property.hasNotifySignal() ? QLatin1String(property.notifySignal().name()) : QLatin1String("-"));
    }
    EXPECT_EQ(properties,
              (QStringList{"ipAddressList:-", "port=:portChanged", "beaconEnabled=:beaconEnabledChanged",
                           "wifiRunning=:serverRunningChanged", "wifiDisconnected:mobileDisconnectedChanged",
                           "wifiWaiting:mobileWaitingChanged", "wifiConnected:mobileConnectedChanged",
                           "wifiMissing:mobileMissingChanged", "wifiUndetected:mobileUndetectedChanged",
                           "usbNameList:mobileNameListChanged", "usbRunning=:clientRunningChanged",
                           "usbDisconnected:usbDisconnectedChanged", "usbWaiting:usbWaitingChanged",
                           "usbConnected:usbConnectedChanged", "usbMissing:usbMissingChanged",
                           "usbUndetected:usbUndetectedChanged", "usbError:usbErrorChanged"}));
    QStringList signalNames;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(meta.method(i).name());
    }
    EXPECT_EQ(
        signalNames,
        (QStringList{"portChanged", "beaconEnabledChanged", "serverRunningChanged",
                     "mobileDisconnectedChanged", "mobileWaitingChanged", "mobileConnectedChanged",
                     "mobileMissingChanged", "mobileUndetectedChanged", "mobileNameListChanged",
                     "clientRunningChanged", "usbDisconnectedChanged", "usbWaitingChanged",
                     "usbConnectedChanged", "usbMissingChanged", "usbUndetectedChanged", "usbErrorChanged"}));
    EXPECT_GE(meta.indexOfMethod("sendModel(int,QString)"), 0);
}

TEST_F(MobileSettingsTest, TheWifiLinkStartsWaitingAndKeepsItsPortWhileRunning)
{
    EXPECT_EQ(mobile.objectName(), "Mobile Settings");
    EXPECT_EQ(wifiStates(), (QList<bool>{true, false, false, false, false}));
    QSignalSpy portChanged(&mobile, &MobileSettings::portChanged);
    mobile.setPort(freePort);
    EXPECT_EQ(mobile.port(), freePort);
    EXPECT_EQ(portChanged.count(), 1);

    const auto [scene, model] = hub->addScene(sampleUrl());
    ASSERT_TRUE(model);
    QSignalSpy running(&mobile, &MobileSettings::serverRunningChanged);
    QSignalSpy waiting(&mobile, &MobileSettings::mobileWaitingChanged);
    mobile.setServerRunning(true);
    EXPECT_TRUE(mobile.isServerRunning());
    EXPECT_EQ(wifiStates(), (QList<bool>{false, true, false, false, false}));
    EXPECT_GE(running.count(), 1);
    EXPECT_GE(waiting.count(), 1);
    EXPECT_TRUE(model->isMobileWaiting());
    const qsizetype runningSignals = running.count();
    mobile.setServerRunning(true);
    EXPECT_EQ(running.count(), runningSignals);

    // Refused while running: the view is told to read the kept port back.
    portChanged.clear();
    mobile.setPort(freePort == 54321 ? 54322 : 54321);
    EXPECT_EQ(mobile.port(), freePort);
    EXPECT_EQ(portChanged.count(), 1);

    QSignalSpy beacon(&mobile, &MobileSettings::beaconEnabledChanged);
    mobile.setBeaconEnabled(true);
    EXPECT_TRUE(mobile.beaconEnabled());
    EXPECT_EQ(beacon.count(), 1);
    mobile.setBeaconEnabled(false);

    mobile.setServerRunning(false);
    EXPECT_FALSE(mobile.isServerRunning());
    EXPECT_EQ(wifiStates(), (QList<bool>{true, false, false, false, false}));
}

// A socket error of the running Wi-Fi link (here a beacon the IPv4 socket cannot send) is none
// of the five named states, and the link still counts as running.
TEST_F(MobileSettingsTest, AWifiSocketErrorIsNoNamedStateOfARunningLink)
{
    mobile.setPort(freePort);
    mobile.setServerRunning(true);
    manager.setBeaconTarget(QHostAddress(QHostAddress::LocalHostIPv6), 9);
    mobile.setBeaconEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.udpStatus() == MobileManager::Error; }, Patience));
    EXPECT_EQ(wifiStates(), (QList<bool>{false, false, false, false, false}));
    EXPECT_TRUE(mobile.isServerRunning());
    mobile.setBeaconEnabled(false);
    mobile.setServerRunning(false);
    EXPECT_TRUE(mobile.mobileDisconnected());
}

TEST_F(MobileSettingsTest, AUsbDaemonThatIsNotThereIsAnErrorOfARunningLink)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    manager.setUsbmuxDaemonPath(folder.filePath(QStringLiteral("no-daemon")));
    QSignalSpy error(&mobile, &MobileSettings::usbErrorChanged);
    mobile.setClientRunning(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mobile.usbError(); }, Patience));
    EXPECT_TRUE(mobile.isClientRunning());
    EXPECT_FALSE(mobile.usbWaiting() || mobile.usbConnected() || mobile.usbDisconnected());
    EXPECT_GE(error.count(), 1);
    EXPECT_TRUE(mobile.mobileNameList().isEmpty());
    mobile.setClientRunning(false);
    EXPECT_TRUE(mobile.usbDisconnected());
}

TEST_F(MobileSettingsTest, ARegisteredModelReachesTheChosenPhoneAsItsArchive)
{
    QTemporaryDir sources;
    ASSERT_TRUE(sources.isValid());
    const QString registered = hub->settings()->registerModel(
        AppEnvironment::copySampleAs(sources.filePath(QStringLiteral("fox")), QStringLiteral("fox.v2")));
    ASSERT_FALSE(registered.isEmpty());
    const QString url = QUrl::fromLocalFile(registered).toString();

    // No phone yet: every index is out of the list.
    EXPECT_FALSE(mobile.sendModel(0, url));

    mobile.setPort(freePort);
    mobile.setServerRunning(true);
    StandIn phone(QStringLiteral(VEVO_PHONE_TRACKER_STANDIN),
                  {"--udp", QString::number(mobile.port()), "--interval", "50", "--version", "1.2"});
    ASSERT_TRUE(phone.started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.devices().size() == 1; }, Patience));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mobile.mobileConnected(); }, Patience));
    EXPECT_TRUE(mobile.mobileNameList().isEmpty()); // only USB phones are named there

    EXPECT_FALSE(mobile.sendModel(-1, url));
    EXPECT_FALSE(mobile.sendModel(1, url));
    EXPECT_FALSE(
        mobile.sendModel(0, QUrl::fromLocalFile(sources.filePath("fox/fox.v2.model3.json")).toString()));

    // The archive's gzip header holds the second it was made in, so the one sent is byte-equal
    // to an archive made just before or just after it.
    const auto recordOf = [&](const QByteArray& archive)
    {
        return QStringLiteral("%1 fox %2 %3")
            .arg(hub->settings()->modelName(hub->settings()->modelIndex(registered)))
            .arg(archive.size())
            .arg(QString::fromLatin1(QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex()));
    };
    QSignalSpy completed(&manager, &MobileManager::modelSendCompleted);
    const QString before = recordOf(Framework::zip(QFileInfo(registered)));
    ASSERT_TRUE(mobile.sendModel(0, url));
    const QString after = recordOf(Framework::zip(QFileInfo(registered)));
    const QString record = phone.waitFor("model ");
    EXPECT_TRUE(record == before || record == after) << record.toStdString() << "\n" << before.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() == 1; }, Patience));
    EXPECT_EQ(completed.first().at(0).toString(), "127.0.0.1");
    EXPECT_EQ(completed.first().at(1).toString(), registered);

    // A registered model whose file went is refused before anything is zipped.
    ASSERT_TRUE(QFile::remove(registered));
    EXPECT_FALSE(mobile.sendModel(0, url));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
