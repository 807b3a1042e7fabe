#include "input/mobile_manager.hpp"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

TEST(MobileManagerTest, ThePortChangesOnlyWhileTheUdpLinkIsStopped)
{
    MobileManager manager;
    QSignalSpy spy(&manager, &MobileManager::udpPortChanged);
    const int start = manager.udpPort();

    EXPECT_TRUE(manager.setUdpPort(start));
    EXPECT_EQ(spy.count(), 0);

    EXPECT_TRUE(manager.setUdpPort(start + 1));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), start + 1);

    manager.startUdp();
    EXPECT_FALSE(manager.setUdpPort(start + 2));
    EXPECT_TRUE(manager.setUdpPort(start + 1)); // the same port is no change, also while running
    EXPECT_EQ(manager.udpPort(), start + 1);
    EXPECT_EQ(spy.count(), 1);

    manager.stopUdp();
    EXPECT_TRUE(manager.setUdpPort(start + 2));
    EXPECT_EQ(spy.count(), 2);
}

TEST(MobileManagerTest, LinksReportTheirStatus)
{
    MobileManager manager;
    QSignalSpy udp(&manager, &MobileManager::udpStatusChanged);
    QSignalSpy usb(&manager, &MobileManager::usbmuxStatusChanged);

    manager.startUdp();
    manager.startUdp(); // already running: nothing
    EXPECT_TRUE(manager.isUdpRunning());
    ASSERT_EQ(udp.count(), 1);
    EXPECT_EQ(udp.at(0).at(0).value<MobileManager::Status>(), MobileManager::Running);
    manager.stopUdp();
    EXPECT_FALSE(manager.isUdpRunning());
    ASSERT_EQ(udp.count(), 2);
    EXPECT_EQ(udp.at(1).at(0).value<MobileManager::Status>(), MobileManager::Stopped);

    manager.stopUsbmux(); // not running: nothing
    manager.startUsbmux();
    manager.startUsbmux();
    EXPECT_TRUE(manager.isUsbmuxRunning());
    manager.stopUsbmux();
    EXPECT_FALSE(manager.isUsbmuxRunning());
    EXPECT_EQ(usb.count(), 2);
}

TEST(MobileManagerTest, TheBeaconTimerRunsOnlyWhileTheBeaconIsOn)
{
    MobileManager manager;
    QSignalSpy spy(&manager, &MobileManager::udpBeaconEnabledChanged);
    manager.setUdpBeaconEnabled(false);
    EXPECT_EQ(spy.count(), 0);

    manager.setUdpBeaconEnabled(true);
    manager.setUdpBeaconEnabled(true);
    EXPECT_TRUE(manager.udpBeaconEnabled());
    const auto timers = manager.findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers.first()->isActive());
    EXPECT_EQ(timers.first()->interval(), 1000);

    manager.setUdpBeaconEnabled(false);
    EXPECT_FALSE(manager.udpBeaconEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(manager.findChildren<QTimer*>().isEmpty());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
