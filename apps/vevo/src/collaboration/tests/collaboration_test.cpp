#include "collaboration/collaboration_manager.hpp"
#include "collaboration/network_updater.hpp"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using vevo::testsupport::LogCapture;

TEST(CollaborationManagerTest, ParticipantsAreLookedUpByNumberAndPosition)
{
    CollaborationManager manager(nullptr, nullptr);
    manager.setUsers({{7, QStringLiteral("Ann")}, {3, QStringLiteral("Bo")}});
    const std::pair<int, int> indices[] = {{7, 0}, {3, 1}, {5, -1}, {0, -1}};
    for (const auto& [userNo, index] : indices)
    {
        EXPECT_EQ(manager.userIndex(userNo), index) << userNo;
    }
    EXPECT_EQ(manager.userName(1), QStringLiteral("Bo"));
    EXPECT_EQ(manager.userName(-1), QString());
    EXPECT_EQ(manager.userName(2), QString());
}

TEST(CollaborationManagerTest, ReceivedArchivesAreAnnouncedWithTheirParticipant)
{
    CollaborationManager manager(nullptr, nullptr);
    QSignalSpy models(&manager, &CollaborationManager::tavrinModelReceived);
    QSignalSpy items(&manager, &CollaborationManager::itemReceived);
    QMatrix4x4 matrix;
    matrix.translate(1, 2, 3);
    manager.receiveModel(4, "zip", matrix);
    manager.receiveItem(4, 9, "item", matrix);
    ASSERT_EQ(models.count(), 1);
    EXPECT_EQ(models.at(0).at(0).toInt(), 4);
    EXPECT_EQ(models.at(0).at(1).toByteArray(), QByteArray("zip"));
    EXPECT_EQ(models.at(0).at(2).value<QMatrix4x4>(), matrix);
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.at(0).at(1).toInt(), 9);
    EXPECT_EQ(items.at(0).at(2).toByteArray(), QByteArray("item"));
}

class NetworkUpdaterTest : public ::testing::Test
{
protected:
    void TearDown() override { NetworkUpdater::interval = std::chrono::milliseconds(33); }
};

TEST_F(NetworkUpdaterTest, TheTimerIsPreciseAtTheIntervalAndStartsOnce)
{
    EXPECT_EQ(NetworkUpdater::interval, std::chrono::milliseconds(33));
    int calls = 0;
    NetworkUpdater updater([&calls] { ++calls; });
    NetworkUpdater::interval = std::chrono::milliseconds(5);
    updater.start();
    ASSERT_TRUE(updater.isRunning());
    const auto* timer = updater.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timer->intervalAsDuration(), std::chrono::milliseconds(5));

    QStringList warnings;
    {
        LogCapture log;
        NetworkUpdater::interval = std::chrono::milliseconds(50);
        updater.start();
        warnings = log.lines(QtWarningMsg);
    }
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Invalid timer start.")});
    EXPECT_EQ(timer->intervalAsDuration(), std::chrono::milliseconds(5));

    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls >= 2; }, 2000));
    updater.stop();
    EXPECT_FALSE(updater.isRunning());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
