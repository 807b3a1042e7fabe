// Media players ended by the program's teardown rule, and the video-file cameras' own pipeline
// ended while its streaming thread is held up, in a process whose allocator poisons what is freed
// (set by CMakeLists.txt), so that a read of a player's destroyed state crashes at once instead of
// once in many runs.
#include "../media/media_clips.hpp"
#include "develop/media_teardown.hpp"
#include "develop/video_pipeline.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <vevo/gststall/gst_stall.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

using Tavrin::Selvo::QtEx::MediaTeardown;

namespace
{

// A player that reads its file through a device, and shows frames into a sink it owns.
struct DevicePlayer
{
    explicit DevicePlayer(const QString& path) : file(path)
    {
        player->setVideoSink(new QVideoSink(player.get()));
        QObject::connect(player->videoSink(), &QVideoSink::videoFrameChanged, player.get(),
                         [this](const QVideoFrame& frame) { frames += frame.isValid() ? 1 : 0; });
        if (file.open(QIODevice::ReadOnly))
        {
            player->setSourceDevice(&file, QUrl::fromLocalFile(path));
            player->play();
        }
    }

    // Declared first: the device outlives the player that reads it.
    QFile file;
    std::unique_ptr<QMediaPlayer> player = std::make_unique<QMediaPlayer>();
    int frames = 0;
};

// The process poisons what it frees, and a GLib critical ends it where it is told.
::testing::AssertionResult poisonedAndStrict()
{
    if (!vevo::gststall::freedMemoryPoisoned())
        return ::testing::AssertionFailure() << "run through CTest, which poisons what the allocator frees";
    if (!vevo::gststall::failOnCriticals())
        return ::testing::AssertionFailure() << "GLib is not loaded";
    return ::testing::AssertionSuccess();
}

int rounds()
{
    const char* set = std::getenv("VEVO_MEDIA_TEARDOWN_ROUNDS");
    return set ? std::max(1, std::atoi(set)) : 3;
}

} // namespace

// Two players shown from a device at once, as a scene switch once tore two stand-in cameras down:
// Qt 6.4's player keeps its decoder's pad-removed handler connected, and its pipeline outlives the
// player's own state; the decoder it builds for a device still has a pad when the pipeline goes.
TEST(MediaTeardown, PlayersReadThroughADeviceEndWithoutTheirDecoderReachingThemOnceGone)
{
    ASSERT_TRUE(poisonedAndStrict());
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.webm");
    ASSERT_TRUE(media_clips::makeClip(path));
    for (int round = 0; round < rounds(); ++round)
    {
        std::vector<std::unique_ptr<DevicePlayer>> players;
        players.push_back(std::make_unique<DevicePlayer>(path));
        players.push_back(std::make_unique<DevicePlayer>(path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return players[0]->frames > 0 && players[1]->frames > 0; }, 20000))
            << "round " << round << ": both players show the clip";
        for (auto& shown : players)
        {
            MediaTeardown::retire(std::move(shown->player));
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return MediaTeardown::pending() == 0; }, 10000))
            << "round " << round << ": both players ended";
    }
}

// A pipeline whose streaming thread is stuck inside its sink (a frame's hand-over held up for
// longer than the pipeline may take to stop) goes from the GUI thread within its bound; the held
// thread, let go later, still finds the state it writes into, and the pipeline then goes down.
TEST(MediaTeardown, APipelineWhoseStreamingThreadIsHeldUpEndsInTimeAndItsThreadFindsItsStateAfterwards)
{
    ASSERT_TRUE(poisonedAndStrict());
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.avi");
    ASSERT_TRUE(media_clips::makeClip(path));
    vevo::gststall::holdPulledSample(std::chrono::milliseconds(6000));
    auto pipeline = std::make_unique<Tavrin::Selvo::QtEx::VideoPipeline>(path);
    ASSERT_TRUE(QTest::qWaitFor([] { return vevo::gststall::pullHolds() == 1; }, 20000));

    const int ended = vevo::gststall::nullStateChangesDone();
    vevo::testsupport::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    pipeline.reset();
    EXPECT_LT(clock.elapsed(), 4500) << "the GUI thread waited for the held streaming thread";
    EXPECT_TRUE(log.hasWarning("The video pipeline did not stop in time"));

    // Let go, the thread hands its frame over and the pipeline goes down after all.
    ASSERT_TRUE(QTest::qWaitFor([] { return vevo::gststall::pullHoldsDone() == 1; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vevo::gststall::nullStateChangesDone() > ended; }, 20000));
    vevo::gststall::release();

    // A pipeline of the same file afterwards shows its frames as ever.
    Tavrin::Selvo::QtEx::VideoPipeline again(path);
    again.play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !again.newest().isNull(); }, 20000));
}
