// Playback on the real hub's sample character: the recorder's own timer ticks while the test
// moves the context's clock, and the played values land as the model's override values.
#include "recorder_fixture.hpp"

#include "recorder/bezier_fitting.hpp"
#include "settings/settings.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using std::chrono::milliseconds;
using Testing::RecorderTest;

// In milliseconds, and only a limit for real waiting; the playback time comes from the clock that
// the tests move by hand.
constexpr int Patience = 30000;

// Two times run side by side: the playback timer ticks in real time, but each tick reads the
// test's clock, so positions can be checked exactly however slow the machine is.
class PlaybackTest : public RecorderTest
{
protected:
    // ParamAngleX ramps by a quarter per 16 ms frame (value = time / 64, from 16 ms to 1008 ms);
    // ParamAngleY holds 5.
    void record(float smoothing)
    {
        context->setSmoothing(smoothing);
        context->start();
        // Frame k is sampled at 16k ms with the value k / 4, so a played value tells the recorded
        // time it came from: 63 frames end at 1008 ms with 15.75.
        for (int k = 1; k <= 63; ++k)
        {
            parameter("ParamAngleX")->setValue(static_cast<float>(k) / 4.0f);
            parameter("ParamAngleY")->setValue(5.0f);
            frame();
        }
        context->stop();
        // Both stay listed for playback whatever the list's checks say.
        ASSERT_EQ(context->data()->curves.value(row("ParamAngleX")).points.back().time, milliseconds(1008));
    }
    // The result serves both as the parameter index and as the list row, which are the same while
    // no parameter is hidden. An unknown id would give 0, the first parameter, and not an error.
    int row(const char* id) const { return context->data()->parameterIndex.value(QLatin1String(id)); }
    // Moves the clock on and waits for the playback timer's next tick.
    void tick(milliseconds step = milliseconds(0))
    {
        // Moving the clock does nothing by itself; the timer can fire only inside the wait, so the
        // spy created after it misses no tick. A step of 0 lets a tick pick up a changed setting
        // at the same time.
        now += step;
        QSignalSpy position(context.get(), &Qml::MotionRecorderContext::playbackPositionMsChanged);
        ASSERT_TRUE(position.wait(Patience));
    }
    // The override is what playback sets, so it is read here in place of the parameter's own
    // value.
    float played(const char* id) const { return parameter(id)->overrideValue(); }
    bool overridden(const char* id) const { return parameter(id)->isOverrideValueEnabled(); }
};

TEST_F(PlaybackTest, NothingToSeekBeforeTheFirstPlayAndTheSpeedIsClamped)
{
    record(0.0f);
    // The duration is set when playback first starts, not by the recording, and until then seeking
    // and stepping are ignored.
    EXPECT_EQ(context->durationMs(), 0);
    QSignalSpy position(context.get(), &Qml::MotionRecorderContext::playbackPositionMsChanged);
    context->seekTo(100);
    context->stepForward();
    EXPECT_EQ(position.count(), 0);
    EXPECT_FALSE(overridden("ParamAngleX"));

    QSignalSpy speed(context.get(), &Qml::MotionRecorderContext::playbackSpeedChanged);
    const struct
    {
        float given;
        float stored;
    } cases[] = {{0.05f, 0.1f}, {0.1f, 0.1f}, {7.0f, 5.0f}, {2.5f, 2.5f}, {1.0f, 1.0f}};
    for (const auto& c : cases)
    {
        context->setPlaybackSpeed(c.given);
        EXPECT_EQ(context->playbackSpeed(), c.stored) << c.given;
    }
    // Four signals for five calls: 0.05 is raised to 0.1, so the 0.1 that follows changes nothing.
    EXPECT_EQ(speed.count(), 4);
}

TEST_F(PlaybackTest, PlayAllFollowsTheClockAndASpeedChangeRescalesTheWholeElapsedTime)
{
    for (const bool bezier : {false, true})
    {
        SCOPED_TRACE(bezier ? "Bezier" : "points");
        // A smoothing of 0 skips the curve fit and playback reads the samples; 0.5 makes it follow
        // the fitted curves.
        record(bezier ? 0.5f : 0.0f);
        ASSERT_EQ(!context->data()->bezierCurves.isEmpty(), bezier);
        // The pass before left the speed at 2.
        context->setPlaybackSpeed(1.0f);
        QSignalSpy playing(context.get(), &Qml::MotionRecorderContext::playingChanged);
        context->playAll();
        EXPECT_TRUE(context->playing());
        EXPECT_EQ(playing.count(), 1);
        EXPECT_EQ(context->playingDisplayIndex(), -1);
        // The duration is the time of the last sample and not the 992 ms between the first and the
        // last.
        EXPECT_EQ(context->durationMs(), 1008);
        // Position 0 plays the first sample (time 16 ms).
        EXPECT_NEAR(played("ParamAngleX"), 0.25f, 0.1f);
        EXPECT_FLOAT_EQ(played("ParamAngleY"), 5.0f);

        tick(milliseconds(400));
        EXPECT_EQ(context->playbackPositionMs(), 400);
        // The played time is the position plus the 16 ms of the first sample: 400 + 16 = 416,
        // which gives 6.5. The tolerance is for the fitted curve, which need not meet the samples
        // exactly.
        EXPECT_NEAR(played("ParamAngleX"), 416.0f / 64.0f, 0.1f);
        // Twice the speed doubles all of the 400 ms run so far at the next tick.
        context->setPlaybackSpeed(2.0f);
        // The clock stands still, so the jump comes from the speed alone: 400 * 2 = 800, and 816 /
        // 64 = 12.75.
        tick();
        EXPECT_EQ(context->playbackPositionMs(), 800);
        EXPECT_NEAR(played("ParamAngleX"), 816.0f / 64.0f, 0.1f);
        context->stopPlayback();
        EXPECT_FALSE(overridden("ParamAngleX"));
        EXPECT_EQ(context->playbackPositionMs(), 800); // kept
        // The next pass expects to begin at position 0 with no overrides, so the kept 800 is taken
        // back here.
        context->seekToStart();
        context->resetAllParameters();
    }
}

TEST_F(PlaybackTest, TheEndLoopsToExactlyZeroOrPausesAtTheStartWithTheOverridesInPlace)
{
    record(0.0f);
    QSignalSpy stopped(context.get(), &Qml::MotionRecorderContext::playbackStopped);
    QSignalSpy position(context.get(), &Qml::MotionRecorderContext::playbackPositionMsChanged);
    context->setLooping(true);
    context->playAll();
    // This is 92 ms past the end. The first signal need not be the return to 0 yet, so the wait
    // below looks for it.
    tick(milliseconds(1100));
    // The time run past the end is dropped: the next run starts at 0 from this tick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return position.count() > 0 && position.last().at(0).toInt() == 0; },
                                Patience));
    EXPECT_TRUE(context->playing());
    EXPECT_EQ(context->playbackPositionMs(), 0);
    // Were the 92 ms carried over, this would give 192 and not 100.
    tick(milliseconds(100));
    EXPECT_EQ(context->playbackPositionMs(), 100);

    context->setLooping(false);
    QSignalSpy playing(context.get(), &Qml::MotionRecorderContext::playingChanged);
    now += milliseconds(5000);
    // Waits for the change of the playing state and not for a position, because the end is what
    // the test needs to see here.
    ASSERT_TRUE(playing.wait(Patience));
    EXPECT_FALSE(context->playing());
    EXPECT_EQ(context->playbackPositionMs(), 0);
    // Reaching the end is a pause, so the stopped signal is not sent and the overrides are not
    // reset.
    EXPECT_EQ(stopped.count(), 0);
    // Paused at the start pose, which stays on the model.
    EXPECT_TRUE(overridden("ParamAngleX"));
    EXPECT_FLOAT_EQ(played("ParamAngleX"), 0.25f);

    // Playing again resumes from the start.
    context->playAll();
    EXPECT_TRUE(context->playing());
    tick(milliseconds(160));
    EXPECT_EQ(context->playbackPositionMs(), 160);
    // From position 0 again: 160 + 16 = 176, which gives 2.75.
    EXPECT_FLOAT_EQ(played("ParamAngleX"), 176.0f / 64.0f);
}

TEST_F(PlaybackTest, OneParameterPlaysWhileTheOthersHoldTheirDefaultsUntilStopped)
{
    record(0.0f);
    const Qml::Data* data = context->data();
    // The recording holds this parameter at 5, so finding its default during playback shows that
    // its curve is not played.
    const float yDefault = data->parameters[row("ParamAngleY")].defaultValue;
    QSignalSpy display(context.get(), &Qml::MotionRecorderContext::playingDisplayIndexChanged);
    QSignalSpy stopped(context.get(), &Qml::MotionRecorderContext::playbackStopped);
    QSignalSpy reset(context.get(), &Qml::MotionRecorderContext::allParametersResetted);

    context->play(row("ParamAngleX"));
    EXPECT_EQ(context->playingDisplayIndex(), row("ParamAngleX"));
    ASSERT_FALSE(display.isEmpty());
    EXPECT_EQ(display.last().at(0).toInt(), row("ParamAngleX"));
    tick(milliseconds(320));
    // The recorded time is 320 + 16 = 336 ms, which gives 5.25.
    EXPECT_FLOAT_EQ(played("ParamAngleX"), 336.0f / 64.0f);
    EXPECT_FLOAT_EQ(played("ParamAngleY"), yDefault);

    context->play(-3);
    EXPECT_TRUE(context->playing()); // a bad row changes nothing

    context->stopPlayback();
    EXPECT_FALSE(context->playing());
    // One stop sends each signal once and frees the parameter that played as well as those held at
    // their defaults, while the position stays for a later start.
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(context->playingDisplayIndex(), -1);
    EXPECT_EQ(context->playbackPositionMs(), 320);
    EXPECT_FALSE(overridden("ParamAngleX"));
    EXPECT_FALSE(overridden("ParamAngleY"));
    // Stopping a stopped playback does nothing.
    context->stopPlayback();
    EXPECT_EQ(stopped.count(), 1);
}

TEST_F(PlaybackTest, SeekingWhilePlayingGoesOnFromThereAndWhilePausedShowsThePose)
{
    record(0.0f);
    const int frameMs = static_cast<int>(hub->settings()->animationFrameTime().count());
    context->playAll();
    tick(milliseconds(200));
    // Seeking during playback also moves the start of the run, so the next 100 ms count from 600
    // and give 700, not 300.
    context->seekTo(600);
    EXPECT_TRUE(context->playing());
    EXPECT_EQ(context->playbackPositionMs(), 600);
    tick(milliseconds(100));
    EXPECT_EQ(context->playbackPositionMs(), 700);

    context->pause();
    EXPECT_FALSE(context->playing());
    QSignalSpy position(context.get(), &Qml::MotionRecorderContext::playbackPositionMsChanged);
    // The cases run in order and each starts where the one before ended: the step back begins at 0
    // and stays there, the step forward then goes one frame of the set rate, and at 1008 a further
    // step is held at the end.
    const struct
    {
        std::function<void()> act;
        int position;
    } cases[] = {
        {[&] { context->seekTo(304); }, 304},    {[&] { context->seekTo(-5); }, 0},
        {[&] { context->stepBackward(); }, 0},   {[&] { context->stepForward(); }, frameMs},
        {[&] { context->seekTo(99999); }, 1008}, {[&] { context->stepForward(); }, 1008},
        {[&] { context->seekToStart(); }, 0},    {[&] { context->seekToEnd(); }, 1008},
    };
    for (const auto& c : cases)
    {
        position.clear();
        c.act();
        EXPECT_EQ(context->playbackPositionMs(), c.position);
        // One signal comes for each call, even when the position stays the same, as from 0 to 0.
        ASSERT_EQ(position.count(), 1);
        EXPECT_EQ(position.last().at(0).toInt(), c.position);
        EXPECT_FALSE(context->playing());
    }
    // The pose at 304 ms: the sample at 320 ms interpolated with the one before.
    context->seekTo(304);
    // Position 304 is the recorded time 320, so the value is 320 / 64 = 5.
    EXPECT_FLOAT_EQ(played("ParamAngleX"), 320.0f / 64.0f);
}

TEST_F(PlaybackTest, SelectingAModelStopsThePlaybackAndRecordingResetsItsOverrides)
{
    record(0.0f);
    context->playAll();
    tick(milliseconds(100));
    QSignalSpy stopped(context.get(), &Qml::MotionRecorderContext::playbackStopped);
    // Recording starts while the playback is still running. It has to stop it and release the
    // overrides first, or the model would be held at played values while it is sampled.
    context->start();
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(overridden("ParamAngleX"));
    context->stop();
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
