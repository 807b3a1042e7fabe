// The program's players ended by its teardown rule, and the video-file cameras' own pipeline
// ended while its streaming thread is held up, in a process whose allocator poisons what is freed
// (set by CMakeLists.txt), so that a read of a player's destroyed state crashes at once instead of
// once in many runs.
#include "../media/media_clips.hpp"
#include "develop/media_teardown.hpp"
#include "develop/video_pipeline.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QTemporaryDir>
#include <QTest>

#include <vevo/gststall/gst_stall.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

using Tavrin::Selvo::QtEx::MediaTeardown;
using Tavrin::Selvo::QtEx::VideoPipeline;

namespace
{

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

// Players let go from inside their own reports, as a user drops a file at its end or at its
// failure: each ends from the event loop, after the report has returned, and the pipeline's
// streaming threads find their state until they have stopped.
TEST(MediaTeardown, PlayersLetGoFromInsideTheirOwnReportsEndFromTheEventLoop)
{
    ASSERT_TRUE(poisonedAndStrict());
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.webm");
    ASSERT_TRUE(media_clips::makeClip(path, 0.5));
    for (int round = 0; round < rounds(); ++round)
    {
        int ended = 0;
        for (const QString& file : {path, folder.filePath("missing.webm")})
        {
            auto* player =
                new VideoPipeline(file, VideoPipeline::Sound::Played, VideoPipeline::AtTheEnd::Stop);
            player->setFramesTold(true);
            const auto letGo = [player, &ended]
            {
                ++ended;
                MediaTeardown::retire(std::unique_ptr<QObject>(player));
            };
            QObject::connect(player, &VideoPipeline::endOfMedia, player, letGo);
            QObject::connect(player, &VideoPipeline::errorOccurred, player, letGo);
            player->play();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 2; }, 30000))
            << "round " << round << ": the clip ended and the missing file failed";
        ASSERT_TRUE(QTest::qWaitFor([] { return MediaTeardown::pending() == 0; }, 10000))
            << "round " << round << ": both players ended";
    }
}

// A pipeline whose streaming thread is stuck inside its sink (a frame's hand-over held up for
// longer than the pipeline may take to stop) goes from the GUI thread while the thread is still
// held: the GUI thread does not wait for it. The held thread, let go later, still finds the state
// it writes into, and the pipeline then goes down. How long the GUI thread waits is a figure of
// media_helpers_bench.
TEST(MediaTeardown,
     APipelineWhoseStreamingThreadIsHeldUpGoesBeforeItsThreadAndTheThreadFindsItsStateAfterwards)
{
    ASSERT_TRUE(poisonedAndStrict());
    QTemporaryDir folder;
    const QString path = folder.filePath("clip.avi");
    ASSERT_TRUE(media_clips::makeClip(path));
    // Held until the test lets go of it, however long the pipeline's end takes.
    vevo::gststall::holdPulledSample(std::chrono::hours(1));
    auto pipeline = std::make_unique<VideoPipeline>(path);
    ASSERT_TRUE(QTest::qWaitFor([] { return vevo::gststall::pullHolds() == 1; }, 20000));

    const int ended = vevo::gststall::nullStateChangesDone();
    vevo::testsupport::LogCapture log;
    pipeline.reset();
    // Gone while its thread is still held, and its change down to NULL has not returned.
    EXPECT_EQ(vevo::gststall::pullHoldsDone(), 0) << "the GUI thread waited for the held streaming thread";
    EXPECT_EQ(vevo::gststall::nullStateChangesDone(), ended);
    EXPECT_TRUE(log.hasWarning("The video pipeline did not stop in time"));

    // Let go, the thread hands its frame over and the pipeline goes down after all.
    vevo::gststall::release();
    ASSERT_TRUE(QTest::qWaitFor([] { return vevo::gststall::pullHoldsDone() == 1; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vevo::gststall::nullStateChangesDone() > ended; }, 20000));

    // A pipeline of the same file afterwards shows its frames as ever.
    VideoPipeline again(path);
    again.play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !again.newest().isNull(); }, 20000));
}
