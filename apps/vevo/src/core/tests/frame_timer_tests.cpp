/*
 * Checks the arithmetic of the frame clock with made-up times, then the real timer on an event
 * loop. The clock keeps a grid of frame times: a tick runs a frame once it lies past the next grid
 * point, and the stored last frame is that grid point and not the tick's own time. Lateness
 * therefore does not add up from frame to frame.
 */
#include "core/frame_timer.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace std::chrono;
using Tavrin::Selvo::Vevo::FrameClock;
using Tavrin::Selvo::Vevo::frameTimeOf;

namespace
{

const FrameClock::TimePoint origin{seconds(1000)};

} // namespace

TEST(FrameTimer, FrameTimeIsOneSecondDividedByTheRateTruncated)
{
    struct Case
    {
        int fps;
        nanoseconds expected;
    };
    for (const auto& c : {Case{30, nanoseconds(33'333'333)}, Case{60, nanoseconds(16'666'666)},
                          Case{200, nanoseconds(5'000'000)}, Case{7, nanoseconds(142'857'142)},
                          Case{1, nanoseconds(1'000'000'000)}})
        EXPECT_EQ(frameTimeOf(c.fps), c.expected) << c.fps;
    // Seven truncated frame times fall 6 ns short of a second, because the fraction is dropped and
    // not rounded.
    EXPECT_EQ(7 * frameTimeOf(7), nanoseconds(999'999'994));
    // A rate of settings never loaded counts as 1 instead of dividing by zero.
    EXPECT_EQ(frameTimeOf(0), nanoseconds(1'000'000'000));
}

TEST(FrameTimer, AFrameRunsOnlyOnceMoreThanOneFrameTimeHasPassed)
{
    const auto frame = frameTimeOf(30);
    FrameClock clock(origin);
    EXPECT_FALSE(clock.tick(origin + milliseconds(1), frame));
    EXPECT_FALSE(clock.tick(origin + frame, frame)); // exactly one frame time: not yet
    EXPECT_EQ(clock.lastFrame(), origin);
    EXPECT_TRUE(clock.tick(origin + frame + nanoseconds(1), frame));
    // The tick came 1 ns past the grid point, and that nanosecond stays in hand for the next
    // frame.
    EXPECT_EQ(clock.lastFrame(), origin + frame);
}

TEST(FrameTimer, AStallRunsOneFrameAndKeepsTheGridWithoutMakingUpMissedFrames)
{
    const auto frame = frameTimeOf(30);
    FrameClock clock(origin);
    // 100,000,000 ns hold three frame times of 33,333,333 ns with 1 ns over: the grid moves on by
    // three, yet tick reports a single frame.
    EXPECT_TRUE(clock.tick(origin + nanoseconds(100'000'000), frame));
    EXPECT_EQ(clock.lastFrame(), origin + nanoseconds(99'999'999));
    // The left-over nanosecond counts toward the next frame.
    EXPECT_FALSE(clock.tick(origin + nanoseconds(99'999'999) + frame, frame));
    EXPECT_TRUE(clock.tick(origin + nanoseconds(100'000'000) + frame, frame));
    EXPECT_EQ(clock.lastFrame(), origin + nanoseconds(99'999'999) + frame);
}

TEST(FrameTimer, ARateChangeKeepsThePhaseAndStepsWithTheNewFrameTime)
{
    FrameClock clock(origin);
    // The tick at 40 ms passes the grid point at 33,333,333 ns. The new rate counts from that
    // point, so its next frame is due just after 49,999,999 ns, and not 16,666,666 ns after the
    // tick.
    ASSERT_TRUE(clock.tick(origin + nanoseconds(40'000'000), frameTimeOf(30)));
    const auto grid = clock.lastFrame();
    EXPECT_EQ(grid, origin + frameTimeOf(30));
    EXPECT_FALSE(clock.tick(grid + frameTimeOf(60), frameTimeOf(60)));
    EXPECT_TRUE(clock.tick(grid + frameTimeOf(60) + nanoseconds(1), frameTimeOf(60)));
    EXPECT_EQ(clock.lastFrame(), grid + frameTimeOf(60));
}

TEST(FrameTimer, MillisecondTicksAtThirtyFramesPerSecondRunAtTheFirstTickPastEachGridPoint)
{
    const auto frame = frameTimeOf(30);
    FrameClock clock(origin);
    std::vector<FrameClock::TimePoint> frames;
    // The first frame runs at 34 ms, as 33 ms is still 333,333 ns short of the first grid point.
    // The last runs at 1000 ms, 10 ns past the thirtieth.
    for (int ms = 1; ms <= 1000; ++ms)
    {
        const auto now = origin + milliseconds(ms);
        if (clock.tick(now, frame))
            frames.push_back(now);
    }
    ASSERT_EQ(frames.size(), 30u); // the 30th grid point lies at 999,999,990 ns
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        const auto grid = origin + static_cast<int>(i + 1) * frame;
        EXPECT_GT(frames[i], grid);
        // With ticks 1 ms apart, a frame can be late by one tick at most, and this holds for the
        // thirtieth as for the first.
        EXPECT_LE(frames[i] - grid, milliseconds(1));
    }
}

TEST(FrameTimer, TheTimerTicksEveryMillisecondAndHandsTheFrameTheTickTime)
{
    QTimer timer;
    const auto start = steady_clock::now();
    FrameClock clock(start);
    QObject context;
    int asked = 0;
    std::vector<FrameClock::TimePoint> frames;
    Tavrin::Selvo::Vevo::startFrameTimer(
        timer, clock, &context,
        [&]
        {
            ++asked;
            return frameTimeOf(200);
        },
        [&](FrameClock::TimePoint now) { frames.push_back(now); });
    EXPECT_EQ(timer.interval(), 1);
    EXPECT_FALSE(timer.isSingleShot());
    QElapsedTimer wait;
    wait.start();
    while (frames.size() < 3 && wait.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_GE(asked, 3);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_GT(frames[i] - frames[i - 1], nanoseconds(0));
    // The stored grid point is at or before the last frame's tick and less than one frame time,
    // here 5 ms, behind it.
    EXPECT_LE(clock.lastFrame(), frames.back());
    EXPECT_GT(clock.lastFrame() + frameTimeOf(200), frames.back());
}
