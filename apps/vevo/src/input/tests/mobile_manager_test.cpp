/*
 * Checks the UDP side of the mobile manager through its setters, return values and signals: when
 * the port may change, what starting on an occupied port does, and how the beacon switch creates
 * and removes its timer. The link tests bind real sockets on ports picked by the system, so they
 * depend on the order of binding, starting and stopping.
 */
#include "input/mobile_manager.hpp"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>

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
    // The link runs on a port free at the moment, not beside the default one that a running
    // program may hold.
    int free = 0;
    {
        // Binding to port 0 lets the system pick a free port. The probe closes at the end of this
        // block, or the manager itself would find the port occupied.
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
        free = probe.localPort();
    }
    // Stays within the valid range: 65535 gives 65534, any other port the next one up.
    const int other = free == 65535 ? free - 1 : free + 1;

    EXPECT_TRUE(manager.setUdpPort(start));
    EXPECT_EQ(spy.count(), 0);

    EXPECT_TRUE(manager.setUdpPort(free));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), free);

    manager.startUdp();
    EXPECT_FALSE(manager.setUdpPort(other));
    EXPECT_TRUE(manager.setUdpPort(free)); // the same port is no change, also while running
    EXPECT_EQ(manager.udpPort(), free);
    EXPECT_EQ(spy.count(), 1);

    manager.stopUdp();
    EXPECT_TRUE(manager.setUdpPort(other));
    EXPECT_EQ(spy.count(), 2);
}

TEST(MobileManagerTest, TheUdpLinkWaitsOnABusyPortWithAFreeOne)
{
    // Stays bound for the whole test, so the manager cannot get this port and has to move to
    // another, announcing it once.
    QUdpSocket busy;
    ASSERT_TRUE(busy.bind(QHostAddress::AnyIPv4, 0));
    MobileManager manager;
    EXPECT_EQ(manager.udpPort(), 54321);
    ASSERT_TRUE(manager.setUdpPort(busy.localPort()));
    QSignalSpy port(&manager, &MobileManager::udpPortChanged);
    QSignalSpy status(&manager, &MobileManager::udpStatusChanged);

    manager.startUdp();
    ASSERT_EQ(port.count(), 1);
    EXPECT_NE(manager.udpPort(), busy.localPort());
    EXPECT_NE(manager.udpPort(), 0);
    EXPECT_EQ(manager.udpStatus(), MobileManager::Waiting);
    // Refused because the link is running, now on its replacement port.
    EXPECT_FALSE(manager.setUdpPort(busy.localPort()));
    manager.stopUdp();
    EXPECT_EQ(manager.udpStatus(), MobileManager::Disconnected);
    EXPECT_EQ(status.last().at(0).value<MobileManager::Status>(), MobileManager::Disconnected);
    // The link is stopped by now, so these are refused for their range alone: just below 1 and
    // just above 65535.
    for (int bad : {0, -1, 65536})
        EXPECT_FALSE(manager.setUdpPort(bad)) << bad;
}

TEST(MobileManagerTest, TheBeaconTimerRunsOnlyWhileTheBeaconIsOn)
{
    MobileManager manager;
    QSignalSpy spy(&manager, &MobileManager::udpBeaconEnabledChanged);
    manager.setUdpBeaconEnabled(false);
    EXPECT_EQ(spy.count(), 0);

    manager.setUdpBeaconEnabled(true);
    // Repeating the current state emits nothing, so the four calls in this test leave two signals.
    manager.setUdpBeaconEnabled(true);
    EXPECT_TRUE(manager.udpBeaconEnabled());
    const auto timers = manager.findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 3); // with the two wait timers
    // Children are listed in the order they were added, so the beacon's timer, created on
    // enabling, comes last.
    EXPECT_TRUE(timers.last()->isActive());
    EXPECT_EQ(timers.last()->interval(), 1000);

    manager.setUdpBeaconEnabled(false);
    EXPECT_FALSE(manager.udpBeaconEnabled());
    // The timer is removed by a deferred delete, which no event loop carries out here, so it is
    // delivered by hand before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(manager.findChildren<QTimer*>().size(), 2);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
