/*
 * Checks two time-stamped buffers against a clock the tests move by hand. One keeps a bounded,
 * expiring list of samples for each source id and interpolates between them, along the shorter arc
 * for circular ids. The other keeps whole lists of floats and plays them back at a delay that
 * drifts toward the mean offset of its samples. The buffers are not handed the clock, yet reads
 * without a time follow it, so it has to be created before them and set before each read that
 * depends on it.
 */
#include "framework/pipeline/parameters_buffer.hpp"
#include "framework/pipeline/source_parameters_buffer.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;

namespace
{

using TimePoint = TrackingClock::TimePoint;
// Every stamp is written relative to this one, so ages can be read straight from the offsets.
const TimePoint T0 = TimePoint(1'700'000'000'000'000us);
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

} // namespace

TEST(SourceParametersBufferTest, LatestValueUntilExpiryInWholeMilliseconds)
{
    ManualTrackingClock clock(T0);
    // Room for one sample per id, and an expiry of 500 ms.
    SourceParametersBuffer buffer(1, 500);
    buffer.push({{"Yaw", 3.0f}, {"Pitch", 4.0f}}, T0);
    // Neither an equal nor an earlier time replaces the sample.
    buffer.push({{"Yaw", 5.0f}}, T0);
    buffer.push({{"Yaw", 6.0f}}, T0 - 1ms);
    EXPECT_EQ(buffer.get().values(), SourceParameters({{"Yaw", 3.0f}, {"Pitch", 4.0f}}).values());

    // 500.999 ms is 500 whole milliseconds and stays.
    clock.set(T0 + 500ms + 999us);
    EXPECT_EQ(buffer.get().value("Yaw"), 3.0f);
    // Ids age separately: at T0 + 501 ms "Yaw" is 501 ms old and goes, while this "Pitch" sample
    // is only 101 ms old. With a capacity of 1 it has also displaced the earlier 4.
    buffer.push({{"Pitch", 7.0f}}, T0 + 400ms);
    clock.set(T0 + 501ms);
    EXPECT_EQ(buffer.get().values(), SourceParameters({{"Pitch", 7.0f}}).values());
    EXPECT_FALSE(buffer.samples.contains("Yaw"));

    // Without expiry nothing ever goes; the capacity keeps the newest.
    SourceParametersBuffer keepAll(2, 0);
    for (int i = 0; i < 5; ++i)
    {
        keepAll.push({{"Roll", float(i)}}, T0 + i * 1ms);
    }
    clock.set(T0 + 1000h);
    EXPECT_EQ(keepAll.get().value("Roll"), 4.0f);
    ASSERT_EQ(keepAll.samples.value("Roll").size(), 2);
    // Of the values 0 to 4 the last two remain, oldest first: 3, then 4.
    EXPECT_EQ(keepAll.samples.value("Roll").first().value, 3.0f);
}

TEST(SourceParametersBufferTest, InterpolatesAtATime)
{
    SourceParametersBuffer buffer(4, 0);
    buffer.push({{"Yaw", 10.0f}, {"Unregistered", 0.0f}}, T0);
    buffer.push({{"Yaw", 20.0f}, {"Unregistered", -8.0f}}, T0 + 100ms);
    struct Case
    {
        std::chrono::microseconds at;
        float yaw;
    };
    // Between the samples the value is linear, so 25 ms gives 10 + 0.25 x 10 = 12.5. Outside them
    // the nearest end is held and nothing is extrapolated.
    for (const Case& c : {Case{25ms, 12.5f}, Case{-1ms, 10.0f}, Case{0ms, 10.0f}, Case{100ms, 20.0f},
                          Case{1s, 20.0f}, Case{50ms, 15.0f}})
    {
        EXPECT_FLOAT_EQ(buffer.get(T0 + c.at).value("Yaw"), c.yaw) << c.at.count();
    }
    EXPECT_FLOAT_EQ(buffer.get(T0 + 75ms).value("Unregistered"), -6.0f);
}

TEST(SourceParametersBufferTest, CircularSourcesTakeTheShorterArc)
{
    // Hand angles wrap from 180 to -180.
    struct Case
    {
        float first, second;
        std::chrono::microseconds at;
        float expected;
    };
    // From 170 to -170 is a step of +20, so 15 ms of 20 gives 185, which wraps to -175. The exact
    // middle must read 180 rather than -180 in both directions. At half a turn, -90 to 90, the
    // path runs through 0.
    for (const Case& c : {Case{170, -170, 10ms, 180}, Case{-170, 170, 10ms, 180}, Case{170, -170, 15ms, -175},
                          Case{-170, 170, 5ms, -175}, Case{10, 50, 5ms, 20}, Case{-90, 90, 10ms, 0}})
    {
        SourceParametersBuffer buffer(2, 0);
        buffer.push({{"HandLeftAngleX", c.first}}, T0);
        buffer.push({{"HandLeftAngleX", c.second}}, T0 + 20ms);
        EXPECT_FLOAT_EQ(buffer.get(T0 + c.at).value("HandLeftAngleX"), c.expected)
            << c.first << " " << c.second;
    }
}

TEST(SourceParametersBufferTest, HostileValuesAndSettings)
{
    ManualTrackingClock clock(T0);
    // Without room for a sample the id is kept with an empty list, which reads as nothing and
    // goes at the next expiry.
    for (const int capacity : {0, -3})
    {
        SourceParametersBuffer none(capacity, 500);
        none.push({{"Yaw", 1.0f}}, T0);
        none.push({{"Yaw", 2.0f}}, T0 + 1ms);
        ASSERT_EQ(none.samples.keys(), QList<QString>{"Yaw"}) << capacity;
        EXPECT_TRUE(none.samples.value("Yaw").isEmpty()) << capacity;
        // This read performs the expiry that removes the empty list, which is why the id is still
        // looked for before it and is gone after it.
        EXPECT_TRUE(none.get(T0).isEmpty()) << capacity;
        EXPECT_TRUE(none.samples.isEmpty()) << capacity;
    }

    SourceParametersBuffer buffer(3, 500);
    // Infinite values are dropped one by one: "Yaw" gets no sample, while "Pitch" from the same
    // push is kept.
    buffer.push({{"Yaw", inf}, {"Pitch", 2.0f}}, T0);
    buffer.push({{"Yaw", -inf}, {"Pitch", 3.0f}}, T0 + 10ms);
    EXPECT_EQ(buffer.get().values(), SourceParameters({{"Pitch", 3.0f}}).values());
    for (int i = 0; i < 100; ++i)
    {
        // The clock still stands at T0, so the bound of 3 has to come from the capacity and not
        // from expiry.
        buffer.push({{"Pitch", float(i)}}, T0 + 20ms + i * 1ms);
    }
    EXPECT_EQ(buffer.samples.value("Pitch").size(), 3);

    // Stamps at the ends of the clock's range neither overflow nor expire what is current.
    SourceParametersBuffer extremes(2, 500);
    extremes.push({{"Yaw", 1.0f}}, TimePoint::min());
    extremes.push({{"Yaw", 2.0f}}, TimePoint::max());
    // The first sample is far older than 500 ms and expires, leaving the second to be read. A
    // blend of the two would lie below 2.
    EXPECT_EQ(extremes.get(TimePoint(0us)).value("Yaw"), 2.0f);
    EXPECT_FALSE(std::isnan(extremes.get(TimePoint::max()).value("Yaw")));
}

TEST(ParametersBufferTest, PushOrderAndBound)
{
    ParametersBuffer buffer;
    EXPECT_TRUE(buffer.get().isEmpty());
    // Here an equal time is accepted and only an earlier one is refused, unlike in the per-id
    // buffer, where an equal time is ignored as well.
    EXPECT_TRUE(buffer.push({1.0f}, T0));
    EXPECT_FALSE(buffer.push({2.0f}, T0 - 1us));
    EXPECT_TRUE(buffer.push({3.0f}, T0));
    EXPECT_FALSE(buffer.push({notANumber}, T0 + 1ms));
    // One non-finite element rejects the whole list, so no partial list is stored.
    EXPECT_FALSE(buffer.push({1.0f, inf}, T0 + 1ms));
    for (int i = 1; i <= 4; ++i)
    {
        EXPECT_TRUE(buffer.push({float(10 + i)}, T0 + i * 1ms));
    }
    ASSERT_EQ(buffer.samples().size(), ParametersBuffer::maxSamples);
    // The lists 3, 11, 12, 13 and 14 remain; the 1 from the first push is gone.
    EXPECT_EQ(buffer.samples().front().values, QList<float>{3.0f});
    EXPECT_EQ(buffer.samples().back().values, QList<float>{14.0f});

    EXPECT_EQ(ParametersBuffer::lerp({0.0f, 10.0f}, {10.0f, 30.0f}, 0.25f), (QList<float>{2.5f, 15.0f}));
    // Lists of different lengths have no element-wise blend, so the result is empty.
    EXPECT_TRUE(ParametersBuffer::lerp({0.0f}, {1.0f, 2.0f}, 0.5f).isEmpty());
}

TEST(ParametersBufferTest, PlaysBackBehindTheMiddleOfTheSpan)
{
    ManualTrackingClock clock(T0);
    ParametersBuffer one;
    one.push({1.0f, 2.0f}, T0 - 300ms);
    EXPECT_EQ(one.get(), (QList<float>{1.0f, 2.0f}));
    EXPECT_EQ(one.delay(), 0ms);

    // Offsets -100 and +100 around now: the delay stays 0 and the target now is the middle.
    ParametersBuffer around;
    around.push({0.0f, 10.0f}, T0 - 100ms);
    around.push({20.0f, 30.0f}, T0 + 100ms);
    // Both samples are 100 ms away, and the tie goes to the later one. At T0 - 60 ms the distances
    // are 40 and 160, so the earlier one wins.
    EXPECT_EQ(around.getNearest(), (QList<float>{20.0f, 30.0f}));
    EXPECT_EQ(around.get(), (QList<float>{10.0f, 20.0f}));
    EXPECT_EQ(around.delay(), 0ms);
    clock.set(T0 - 60ms);
    EXPECT_EQ(around.getNearest(), (QList<float>{0.0f, 10.0f}));

    // Offsets -100 and -20: a tenth of the way toward their mean of -60 on every read.
    clock.set(T0);
    ParametersBuffer behind;
    behind.push({0.0f}, T0 - 100ms);
    behind.push({80.0f}, T0 - 20ms);
    std::chrono::milliseconds expected{0};
    for (int read = 0; read < 30; ++read)
    {
        behind.get();
        // The division truncates toward zero just as the buffer does: 0, -6, -11, -15 and so on.
        // It settles at -51, since (9 x -51 - 60) / 10 = -51.9 truncates to -51 again, so the mean
        // of -60 is not reached.
        expected = std::chrono::milliseconds((9 * expected.count() - 60) / 10);
        EXPECT_EQ(behind.delay(), expected) << read;
    }
    EXPECT_LE(behind.delay(), -50ms);
    // At a delay of -51 the target lies 49 ms into the 80 ms span, which reads 49 and stays inside
    // the tolerance.
    EXPECT_NEAR(behind.get().value(0), 40.0f, 10.0f);

    ParametersBuffer mismatched;
    mismatched.push({0.0f}, T0 - 100ms);
    mismatched.push({1.0f, 2.0f}, T0 + 100ms);
    // The target lies between two lists of different lengths, which cannot be blended.
    EXPECT_TRUE(mismatched.get().isEmpty());
}

TEST(ParametersBufferTest, TargetOnTheNewestSampleReadsIt)
{
    // Offsets -10 and 0 move the delay by -5 / 10, which truncates to 0: the target is the newest
    // sample's own time.
    ManualTrackingClock clock(T0);
    ParametersBuffer buffer;
    buffer.push({1.0f}, T0 - 10ms);
    buffer.push({2.0f}, T0);
    EXPECT_EQ(buffer.get(), QList<float>{2.0f});
    EXPECT_EQ(buffer.delay(), 0ms);
    EXPECT_EQ(buffer.getNearest(), QList<float>{2.0f});
}

TEST(ParametersBufferTest, SenderClockAtTheEndsOfTheRange)
{
    ManualTrackingClock clock(T0);
    ParametersBuffer buffer;
    buffer.push({1.0f}, TimePoint::min());
    buffer.push({2.0f}, TimePoint::max());
    for (int read = 0; read < 50; ++read)
    {
        // Reads alternate because get() moves the delay, so each nearest lookup meets a changed
        // state.
        const QList<float> values = read % 2 ? buffer.get() : buffer.getNearest();
        // Must stop the test on failure, as the next line indexes the first element.
        ASSERT_EQ(values.size(), 1);
        EXPECT_TRUE(values[0] >= 1.0f && values[0] <= 2.0f) << values[0];
    }
}
