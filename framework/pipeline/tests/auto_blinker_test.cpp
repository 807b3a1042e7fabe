#include "framework/pipeline/auto_blinker.hpp"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <limits>

using namespace Tavrin::Selvo::Framework;

namespace
{

constexpr qint64 T = 1'700'000'000'000;

// The draws a fresh cycle makes from a generator seeded like the blinkers' one.
struct Draw
{
    qint64 interval;
    bool doubleBlink;
};

Draw replay(quint32 seed, float frequency)
{
    QRandomGenerator random(seed);
    const auto r = static_cast<float>(random.bounded(1000, 3000));
    const bool drawnDouble = random.bounded(50) == 0;
    return {static_cast<qint64>(std::min(10000.0f, r / frequency)), drawnDouble};
}

// A seed whose first cycle draws a double blink.
quint32 doubleSeed()
{
    quint32 seed = 1;
    while (!replay(seed, 0.5f).doubleBlink)
        ++seed;
    return seed;
}

class AutoBlinkerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        AutoBlinker::frequency = 0.5f;
        AutoBlinker::enableIfNoTracking = false;
    }

    // Eyes after one update; both always equal.
    float eyes(AutoBlinker& blinker, qint64 time, SourceParameters values = {})
    {
        blinker.update(values, time);
        EXPECT_EQ(values.value("EyeOpenLeft"), values.value("EyeOpenRight"));
        EXPECT_TRUE(values.contains("EyeOpenLeft"));
        return values.value("EyeOpenLeft");
    }

    // Waiting with a known interval, as if the cycle had started at T.
    AutoBlinker waiting(qint64 interval)
    {
        AutoBlinker blinker;
        blinker.cycleStart = T;
        blinker.interval = interval;
        return blinker;
    }
};

} // namespace

TEST_F(AutoBlinkerTest, FirstUpdateStartsACycleWithARandomInterval)
{
    for (quint32 seed : {1u, 7u, 12345u, doubleSeed()})
    {
        AutoBlinker::random().seed(seed);
        AutoBlinker blinker;
        EXPECT_EQ(eyes(blinker, T), 1.0f);
        const Draw expected = replay(seed, 0.5f);
        EXPECT_EQ(blinker.cycleStart, T);
        EXPECT_EQ(blinker.interval, expected.interval) << seed;
        EXPECT_EQ(blinker.doubleBlink, expected.doubleBlink) << seed;
    }
    // At frequency 0.5 every interval lies in 2000..5998 ms; at 0.1 the cap of 10 s holds.
    AutoBlinker::random().seed(99);
    for (float frequency : {0.5f, 0.1f})
    {
        AutoBlinker::frequency = frequency;
        for (int i = 0; i < 200; ++i)
        {
            AutoBlinker blinker;
            blinker.update(*std::make_unique<SourceParameters>(), T);
            EXPECT_GE(blinker.interval, frequency == 0.5f ? 2000 : 10000);
            EXPECT_LE(blinker.interval, frequency == 0.5f ? 5998 : 10000);
        }
    }
}

TEST_F(AutoBlinkerTest, SingleBlinkFollowsTheClock)
{
    AutoBlinker::random().seed(5);
    AutoBlinker blinker = waiting(2000);
    for (qint64 t = 0; t < 2000; t += 10)
    {
        ASSERT_EQ(eyes(blinker, T + t), 1.0f) << t;
    }
    struct Case
    {
        qint64 at;
        float expected;
    };
    for (const Case& c : {Case{2000, 1}, Case{2050, 0.5556f}, Case{2100, 0.1111f}, Case{2120, 0},
                          Case{2150, 0}, Case{2180, 0}, Case{2250, 0.5556f}, Case{2290, 0.9111f}})
    {
        EXPECT_NEAR(eyes(blinker, T + c.at), c.expected, 1e-3f) << c.at;
    }
    EXPECT_EQ(eyes(blinker, T + 2300), 1.0f);
    EXPECT_EQ(blinker.cycleStart, T + 2300);
    EXPECT_EQ(blinker.interval, replay(5, 0.5f).interval);
}

TEST_F(AutoBlinkerTest, DoubleBlinkShapeAndNeverTwoInARow)
{
    AutoBlinker blinker = waiting(2000);
    blinker.doubleBlink = true;
    struct Case
    {
        qint64 at; // from the blink start
        float expected;
    };
    for (const Case& c : {Case{0, 1}, Case{112, 0.0044f}, Case{130, 0}, Case{187, 0.5f}, Case{225, 1},
                          Case{262, 0.5f}, Case{320, 0}, Case{393, 0.5f}, Case{449, 0.9911f}})
    {
        EXPECT_NEAR(eyes(blinker, T + 2000 + c.at), c.expected, 0.01f) << c.at;
    }
    // The draw would make the next one double too; it stays single.
    const quint32 seed = doubleSeed();
    AutoBlinker::random().seed(seed);
    EXPECT_EQ(eyes(blinker, T + 2450), 1.0f);
    EXPECT_EQ(blinker.interval, replay(seed, 0.5f).interval);
    EXPECT_FALSE(blinker.doubleBlink);
    // After a single blink the same draw gives a double one.
    AutoBlinker single = waiting(2000);
    eyes(single, T + 2000);
    AutoBlinker::random().seed(seed);
    eyes(single, T + 2300);
    EXPECT_TRUE(single.doubleBlink);
}

TEST_F(AutoBlinkerTest, FastHeadTurnStartsABlink)
{
    // 10 yaw units in 100 ms is 100 per second.
    AutoBlinker blinker = waiting(5000);
    blinker.doubleBlink = true;
    EXPECT_EQ(eyes(blinker, T + 400, {{"Yaw", 0}}), 1.0f);
    EXPECT_EQ(eyes(blinker, T + 500, {{"Yaw", 10}}), 1.0f);
    EXPECT_EQ(blinker.cycleStart, T + 500 - 5000);
    EXPECT_FALSE(blinker.doubleBlink);
    EXPECT_NEAR(eyes(blinker, T + 600, {{"Yaw", 10}}), 0.1111f, 1e-3f);

    // Slower than 90 per second, or within the open start of a cycle, it does nothing.
    AutoBlinker slow = waiting(5000);
    eyes(slow, T + 400, {{"Yaw", 0}});
    EXPECT_EQ(eyes(slow, T + 500, {{"Yaw", 8}}), 1.0f);
    EXPECT_EQ(slow.cycleStart, T);
    AutoBlinker early = waiting(5000);
    eyes(early, T + 100, {{"Yaw", 0}});
    EXPECT_EQ(eyes(early, T + 200, {{"Yaw", 10}}), 1.0f);
    EXPECT_EQ(eyes(early, T + 400, {{"Yaw", 10}}), 1.0f);
    EXPECT_EQ(early.cycleStart, T);
    // A non-finite yaw measures nothing and is not remembered.
    AutoBlinker broken = waiting(5000);
    eyes(broken, T + 400, {{"Yaw", 0}});
    eyes(broken, T + 500, {{"Yaw", std::numeric_limits<float>::infinity()}});
    EXPECT_EQ(broken.lastYaw, 0.0f);
    EXPECT_EQ(broken.cycleStart, T);
}

TEST_F(AutoBlinkerTest, SwitchedOffLeavesValuesAlone)
{
    const SourceParameters tracked{{"EyeOpenRight", 0.3f}, {"EyeLookX", 0.2f}, {"Yaw", 4}};
    for (float frequency :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        AutoBlinker::frequency = frequency;
        AutoBlinker blinker = waiting(2000);
        SourceParameters values = tracked;
        blinker.update(values, T + 2100);
        EXPECT_EQ(values.values(), tracked.values()) << frequency;
        EXPECT_EQ(blinker.cycleStart, 0) << frequency;
        EXPECT_EQ(blinker.lastYaw, 4.0f);
    }
    AutoBlinker::frequency = 0.5f;
    AutoBlinker::enableIfNoTracking = true;
    AutoBlinker blinker = waiting(2000);
    SourceParameters values = tracked;
    blinker.update(values, T + 2100);
    EXPECT_EQ(values.values(), tracked.values());
    EXPECT_EQ(blinker.cycleStart, 0);
    // Without eye values it blinks; the next active update starts afresh.
    EXPECT_EQ(eyes(blinker, T + 2200, {{"Yaw", 4}}), 1.0f);
    EXPECT_EQ(blinker.cycleStart, T + 2200);
}

TEST_F(AutoBlinkerTest, GazeOfClosingEyesIsDropped)
{
    struct Case
    {
        float left, right;
        bool gazeKept;
    };
    for (const Case& c : {Case{0.5f, 0.7f, false}, Case{0.9f, 0.5f, true}, Case{0.5f, 0.8f, true}})
    {
        AutoBlinker blinker = waiting(2000);
        SourceParameters values{
            {"EyeOpenLeft", c.left}, {"EyeOpenRight", c.right}, {"EyeLookX", 0.3f}, {"EyeLookY", -0.3f}};
        blinker.update(values, T + 1000);
        EXPECT_EQ(values.contains("EyeLookX"), c.gazeKept) << c.left << " " << c.right;
        EXPECT_EQ(values.contains("EyeLookY"), c.gazeKept) << c.left << " " << c.right;
        EXPECT_EQ(values.value("EyeOpenLeft"), 1.0f);
    }
    // Without eye values both read 0: the gaze goes.
    AutoBlinker blinker = waiting(2000);
    SourceParameters values{{"EyeLookX", 0.3f}};
    blinker.update(values, T + 1000);
    EXPECT_FALSE(values.contains("EyeLookX"));
}

TEST_F(AutoBlinkerTest, ClockGoingBackRestartsTheCycle)
{
    AutoBlinker blinker = waiting(2000);
    EXPECT_EQ(eyes(blinker, T - 100), 1.0f);
    EXPECT_EQ(blinker.cycleStart, T - 100);
    EXPECT_EQ(eyes(blinker, T + 1800), 1.0f);
    EXPECT_NEAR(eyes(blinker, T + 1950), 0.5556f, 1e-3f);
    // Times at the ends of the range neither overflow nor leave the eyes undefined.
    for (qint64 time : {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), qint64(0)})
    {
        const float v = eyes(blinker, time);
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << time;
    }
}
