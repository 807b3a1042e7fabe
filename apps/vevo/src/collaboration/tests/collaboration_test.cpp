#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_receive_source.hpp"
#include "collaboration/collaboration_send_source.hpp"
#include "collaboration/network_updater.hpp"
#include "online/deployment.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using vevo::testsupport::LogCapture;

std::string thrown(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    return {};
}

class NetworkUpdaterTest : public ::testing::Test
{
protected:
    void TearDown() override { NetworkUpdater::interval = std::chrono::milliseconds(33); }
};

TEST_F(NetworkUpdaterTest, OnlyTheNewestCoarseTimerTicks)
{
    EXPECT_EQ(NetworkUpdater::interval, std::chrono::milliseconds(33));
    int calls = 0;
    NetworkUpdater updater([&calls] { ++calls; });
    NetworkUpdater::interval = std::chrono::milliseconds(5);
    updater.start();
    const int first = updater.timerId();
    ASSERT_NE(first, 0);

    QStringList warnings;
    {
        LogCapture log;
        updater.start();
        warnings = log.lines(QtWarningMsg);
    }
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Invalid timer start.")});
    EXPECT_NE(updater.timerId(), 0);

    // A tick of a timer the updater no longer keeps reaches nothing.
    QTimerEvent stale(first == updater.timerId() ? first + 1 : first);
    QCoreApplication::sendEvent(&updater, &stale);
    EXPECT_EQ(calls, 0);

    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls >= 2; }, 10000));
    QStringList debug;
    {
        LogCapture log;
        updater.stop();
        updater.stop();
        debug = log.lines(QtDebugMsg);
    }
    EXPECT_EQ(debug, QStringList{QStringLiteral("Stop collaboration network timer")});
    EXPECT_FALSE(updater.isRunning());
}

TEST(CollaborationManagerTest, MisusedStartsThrowAndLeaveTheSourceAlone)
{
    CollaborationManager manager(nullptr, nullptr);
    const QString name = QStringLiteral("cat");
    const QUrl model = QUrl::fromLocalFile(QStringLiteral("/tmp/a.model3.json"));
    const QUrl resource(QStringLiteral("file::/models/a.model3.json"));
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { manager.startWithWebCamera(-1, name, {}, model); }, "Collaboration camera not selected"},
        {[&] { manager.startWithWebCamera(0, name, {}, resource); }, "Invalid local file url!"},
        {[&] { manager.startWithMobileCamera(-1, name, {}, model); }, "Collaboration camera not selected"},
        {[&] { manager.startWithModel({}, {}, name, {}); }, "Collaboration model not selected"},
        {[&] { manager.startWithModel(resource, {}, name, {}); }, "Invalid local file url!"},
        {[&] { manager.changeModel({}); }, "Collaboration model not selected"},
        {[&] { manager.changeModel(model); }, "invalid state"},
    };
    for (const auto& [call, message] : cases)
    {
        EXPECT_EQ(thrown(call), message);
        EXPECT_EQ(manager.sendSource(), nullptr) << message;
        EXPECT_TRUE(manager.canStart()) << message;
    }
    EXPECT_FALSE(manager.isUsedCameraDevice() || manager.isUsedMobile() || manager.isUsedParameter());
    EXPECT_FALSE(manager.sourceModelId().isValid());

    const std::pair<QString, bool> names[] = {
        {QString(), false}, {QString(16, 'a'), true}, {QString(17, 'a'), false}, {QStringLiteral("x"), true}};
    for (const auto& [userName, valid] : names)
    {
        EXPECT_EQ(CollaborationManager::isValidUserName(userName), valid) << userName.size();
    }
}

TEST(CollaborationManagerTest, SessionIdsCountAcrossManagers)
{
    CollaborationManager first(nullptr, nullptr);
    CollaborationManager second(nullptr, nullptr);
    EXPECT_EQ(first.currentSessionId(), -1);
    const int a = first.startSession();
    const int b = second.startSession();
    const int c = first.startSession();
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
    EXPECT_EQ(first.currentSessionId(), c);
    EXPECT_EQ(second.currentSessionId(), b);
}

TEST(CollaborationManagerTest, RecordsOutliveTheRoomListAndLocksSignalOnce)
{
    CollaborationManager manager(nullptr, nullptr);
    QSignalSpy changed(&manager, &CollaborationManager::otherUsersChanged);
    QSignalSpy locks(&manager, &CollaborationManager::transformLockChanged);
    Beam::BeamServer* room = manager.beamLibForDeveloper();
    room->addOtherUser(7, QStringLiteral("Ann"), false);
    room->addOtherUser(3, QStringLiteral("Bo"), true);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(manager.otherUserCount(), 2);
    EXPECT_EQ(manager.userIndex(3), 1);
    EXPECT_EQ(manager.userIndex(5), -1);
    EXPECT_EQ(manager.userName(1), QStringLiteral("Bo"));
    EXPECT_EQ(manager.userName(2), QString());
    EXPECT_EQ(thrown([&] { manager.userName(-1); }), "Invalid Index");
    EXPECT_EQ(manager.userNo(2), -1);
    EXPECT_TRUE(manager.userShareModel(1));
    EXPECT_FALSE(manager.userShareModel(2));
    EXPECT_EQ(manager.progress(0), 0.0f);

    manager.setTransformLock(1, true);
    manager.setTransformLock(1, true);
    ASSERT_EQ(locks.count(), 1);
    EXPECT_EQ(locks.at(0), (QVariantList{1, true}));

    // Bo leaves: the list no longer shows him, his record stays until the collaboration ends.
    room->removeOtherUser(3);
    room->addOtherUser(3, QStringLiteral("Bo"), true);
    EXPECT_TRUE(manager.transformLock(1));
    room->removeOtherUser(3);
    EXPECT_EQ(manager.userIndex(3), -1);
    {
        LogCapture log;
        EXPECT_FALSE(manager.isBusy(1));
        EXPECT_EQ(log.lines(QtWarningMsg), QStringList{QStringLiteral("No User Info!!! -1")});
    }
    EXPECT_EQ(manager.modelMatrix(3), QMatrix4x4());
    EXPECT_TRUE(manager.itemDataList(3).isEmpty());
}

TEST(CollaborationManagerTest, TheRelayServiceComesFromTheDeployment)
{
    const QString builtInAddress = Beam::Settings::nameServerAddress;
    const QString builtInId = Beam::Settings::applicationId;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("deployment.ini"));
    const auto write = [&ini](const QByteArray& text)
    {
        QFile file(ini);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };

    // The shipped file names the built-in relay, so a tree without the keys behaves the same.
    const Online::Deployment shipped =
        Online::Deployment::read(QStringLiteral(VEVO_SHIPPED_DEPLOYMENT_INI), {});
    EXPECT_EQ(shipped.relayAddress, builtInAddress);
    EXPECT_EQ(shipped.relayApplicationId, builtInId);

    ASSERT_TRUE(write("onlineServiceUrl=http://127.0.0.1:5000\nrelayAddress= relay.example:5058 \n"
                      "relayApplicationId=0a1b2c3d-0000-4000-8000-00000000abcd\n"));
    CollaborationManager::useRelayService(Online::Deployment::read(ini, {}));
    EXPECT_EQ(Beam::Settings::nameServerAddress, QStringLiteral("relay.example:5058"));
    EXPECT_EQ(Beam::Settings::applicationId, QStringLiteral("0a1b2c3d-0000-4000-8000-00000000abcd"));

    // Keys left out keep what the room client has.
    Beam::Settings::nameServerAddress = builtInAddress;
    Beam::Settings::applicationId = builtInId;
    ASSERT_TRUE(write("onlineServiceUrl=http://127.0.0.1:5000\n"));
    CollaborationManager::useRelayService(Online::Deployment::read(ini, {}));
    EXPECT_EQ(Beam::Settings::nameServerAddress, builtInAddress);
    EXPECT_EQ(Beam::Settings::applicationId, builtInId);
}

TEST(CollaborationUserInfoTest, ProgressWaitsForTheAddressesThenCountsParts)
{
    struct Case
    {
        float upload;
        qint64 received;
        qint64 total;
        float progress;
    };
    const Case cases[] = {{0, 0, 0, 0},     {1, 0, 0, 0.5f}, {1, 0, 4, 0.5f},
                          {1, 2, 4, 0.75f}, {1, 4, 4, 1.0f}, {1, 9, 4, 1.0f}};
    for (const Case& c : cases)
    {
        UserInfo::ModelDownloader downloader;
        downloader.uploadProgress = c.upload;
        downloader.received = c.received;
        downloader.total = c.total;
        EXPECT_FLOAT_EQ(downloader.progress(), c.progress) << c.received << '/' << c.total;
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
