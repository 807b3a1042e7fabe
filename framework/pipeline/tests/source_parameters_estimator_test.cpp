/*
 * Checks an estimator that merges timed values from several named inputs into one set of source
 * parameters. A push stores samples per id and synchronises eyes and brows; reading an input
 * smooths its samples with a kernel into a weight and a value per id, and fills in mouth ids. A
 * prediction drops silent inputs, blends the rest by weight and pulls small deviations toward the
 * trend of its recent outputs. Sample times are passed in by the caller, while silence, freshness
 * and push rate follow the wall clock, so tests move the two separately. The correction and mouth
 * settings are static and shared by all estimators.
 */
#include "framework/pipeline/source_attributes.hpp"
#include "framework/pipeline/source_parameters_estimator.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;

namespace
{

using Estimator = SourceParametersEstimator;
constexpr qint64 T = 1'700'000'000'000;
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// Every test starts from the default process-wide settings with the clocks at T.
class EstimatorTest : public ::testing::Test
{
protected:
    // The settings are static, so a value left behind by one test would change the numbers of the
    // next.
    void TearDown() override
    {
        Estimator::inputCorrectionLevel = 100;
        Estimator::blinkSync = 0.0f;
        Estimator::mouthToLipSync = false;
    }
    // Moves only the wall clock; times given to push, get and predict are independent of it.
    void at(qint64 time) { clock.setMSecsSinceEpoch(time); }

    ManualTrackingClock clock{T};
};

// Keeps the stored order, so comparing the result also checks that samples stay sorted by time.
QList<float> values(const QList<Estimator::Input::Sample>& samples)
{
    QList<float> result;
    for (const auto& s : samples)
        result.append(s.value);
    return result;
}

// Accepts 180 and -180 alike, because they are the same point on the circle and rounding may land
// on either side of the wrap.
bool isCircularMid(float value)
{
    return std::abs(std::abs(value) - 180.0f) < 1e-3f;
}

} // namespace

TEST_F(EstimatorTest, SettingsDeriveDurationAndDifference)
{
    // The duration is three times the level, so 100 gives 300 ms. A level of 2 would give 6 and is
    // raised to the floor of 10.
    EXPECT_EQ(Estimator::correctionDuration(), 300.0f);
    EXPECT_FLOAT_EQ(Estimator::correctionDifference(), 0.1f);
    Estimator::inputCorrectionLevel = 2;
    EXPECT_EQ(Estimator::correctionDuration(), 10.0f);
    Estimator::inputCorrectionLevel = INT_MAX;
    // Three times INT_MAX is about 6.4e9, which does not fit an int, so the product has to be
    // formed in a wider type.
    EXPECT_GT(Estimator::correctionDuration(), 6e9f);

    Estimator::Input input;
    Estimator::inputCorrectionLevel = 51;
    EXPECT_EQ(input.correctionDuration(), 153.0f);
    // An override replaces the shared setting for this input alone: 40 instead of 3 x 51 = 153.
    input.correctionDurationOverride = 40;
    EXPECT_EQ(input.correctionDuration(), 40.0f);
    // Floored like the global duration: a width of 0 would make every value a NaN.
    for (qint64 override : {qint64(0), qint64(-5), qint64(9)})
    {
        input.correctionDurationOverride = override;
        EXPECT_EQ(input.correctionDuration(), 10.0f) << override;
    }
}

TEST_F(EstimatorTest, BlendsInputsByWeight)
{
    Estimator one;
    one.inputs["camera"].push(T, {{"Yaw", 10}}, 1);
    EXPECT_NEAR(one.predict(T).value("Yaw"), 10.0f, 1e-5f);
    // The newest sample is exactly as old as the predicted time, so no delay is needed.
    EXPECT_EQ(one.inputs["camera"].delay, 0);

    struct Case
    {
        float weightA, weightB, expected;
    };
    // Weights 3 and 1 give (3 x 10 + 20) / 4 = 12.5. A weight of 0 takes an input out of the blend
    // without removing it.
    for (const Case& c : {Case{1, 1, 15}, Case{3, 1, 12.5f}, Case{1, 0, 10}})
    {
        Estimator two;
        two.inputs["a"].push(T, {{"Yaw", 10}}, c.weightA);
        two.inputs["b"].push(T, {{"Yaw", 20}}, c.weightB);
        EXPECT_NEAR(two.predict(T).value("Yaw"), c.expected, 1e-4f) << c.weightA << " " << c.weightB;
    }

    // Circular values blend on the circle: 170 and -170 meet at the wrap, not at 0.
    Estimator hands;
    hands.inputs["a"].push(T, {{"HandLeftAngleX", 170}}, 1);
    hands.inputs["b"].push(T, {{"HandLeftAngleX", -170}}, 1);
    EXPECT_PRED1(isCircularMid, hands.predict(T).value("HandLeftAngleX"));
}

TEST_F(EstimatorTest, SilentInputsGoAfter500Milliseconds)
{
    Estimator estimator;
    estimator.inputs["a"].push(T, {{"Yaw", 10}, {"Pitch", 5}}, 1);
    at(T + 300);
    estimator.inputs["b"].push(T + 300, {{"Yaw", 20}}, 1);
    at(T + 500);
    estimator.predict(T + 500);
    // Exactly 500 ms of silence still counts as alive; one more millisecond removes the input.
    EXPECT_EQ(estimator.inputs.size(), 2);
    at(T + 501);
    const SourceParameters result = estimator.predict(T + 501);
    EXPECT_EQ(estimator.inputs.keys(), QStringList{"b"});
    // "Pitch" came from the removed input alone, so it leaves the result together with it.
    EXPECT_FALSE(result.contains("Pitch"));
    EXPECT_NEAR(result.value("Yaw"), 20.0f, 1e-3f);

    // An input the owner created without pushing goes at once.
    estimator.inputs["idle"];
    estimator.predict(T + 502);
    EXPECT_FALSE(estimator.inputs.contains("idle"));
}

TEST_F(EstimatorTest, EyesAndBrowsSynchronise)
{
    struct Case
    {
        float sync, left, right, expectedLeft, expectedRight;
        const char* leftId;
        const char* rightId;
    };
    const char* eyeL = "EyeOpenLeft";
    const char* eyeR = "EyeOpenRight";
    const char* browL = "BrowYLeft";
    const char* browR = "BrowYRight";
    // Two eyes no further apart than the setting take their mean: 0.5 and 0.6 become 0.55. If one
    // of them is fully closed at 0, both become 0 instead. Brows tolerate a wider gap: at 0.2 a
    // difference of 0.3 is still merged while 0.5 is not. A setting of 0 leaves both values alone.
    for (const Case& c : {
             Case{0.2f, 0.5f, 0.6f, 0.55f, 0.55f, eyeL, eyeR},
             Case{0.2f, 0.05f, 0.0f, 0.0f, 0.0f, eyeL, eyeR},
             Case{0.2f, 0.5f, -0.1f, 0.5f, -0.1f, eyeL, eyeR},
             Case{1.0f, 0.9f, 0.1f, 0.5f, 0.5f, eyeL, eyeR},
             Case{0.0f, 0.5f, 0.6f, 0.5f, 0.6f, eyeL, eyeR},
             Case{0.2f, 0.3f, 0.6f, 0.45f, 0.45f, browL, browR},
             Case{0.2f, 0.3f, 0.8f, 0.3f, 0.8f, browL, browR},
             Case{1.0f, -1.0f, 1.0f, 0.0f, 0.0f, browL, browR},
         })
    {
        // Has to be set before the push, because the values are merged as they are stored and not
        // when they are read.
        Estimator::blinkSync = c.sync;
        Estimator::Input input;
        input.push(T, {{c.leftId, c.left}, {c.rightId, c.right}}, 1);
        EXPECT_FLOAT_EQ(input.samples.value(c.leftId).value(0).value, c.expectedLeft)
            << c.left << " " << c.right;
        EXPECT_FLOAT_EQ(input.samples.value(c.rightId).value(0).value, c.expectedRight)
            << c.left << " " << c.right;
    }
}

TEST_F(EstimatorTest, PushKeepsOneSecondAndReplacesNewerSamples)
{
    Estimator::Input input;
    for (int i = 0; i <= 20; ++i)
    {
        // The last push is at T + 2000, so samples from T + 1000 on stay, the one exactly a second
        // old included: 11 in all.
        input.push(T + i * 100, {{"Yaw", float(i)}}, 1);
    }
    // None older than a second before the latest push.
    EXPECT_EQ(values(input.samples.value("Yaw")), (QList<float>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));

    // Same time: replaced; earlier: every newer sample of the pushed ids goes.
    input.push(T + 2000, {{"Yaw", 42}, {"Pitch", 1}}, 1);
    EXPECT_EQ(values(input.samples.value("Yaw")).last(), 42.0f);
    EXPECT_EQ(input.samples.value("Yaw").size(), 11);
    // Removes the samples from T + 1600 to T + 2000 and appends the 7 after 15.
    input.push(T + 1550, {{"Yaw", 7}}, 1);
    EXPECT_EQ(values(input.samples.value("Yaw")), (QList<float>{10, 11, 12, 13, 14, 15, 7}));
    // "Pitch" was not part of that push, so its sample at T + 2000 stays although it is newer.
    EXPECT_EQ(input.samples.value("Pitch").size(), 1);
    // The last time follows the latest push, even backwards.
    EXPECT_EQ(input.lastTime, T + 1550);

    // An empty push drops old samples but leaves the last time and the timer.
    at(T + 100);
    // The limit moves to T + 1100, which drops the 10 stored at T + 1000 and keeps the 11 that is
    // exactly a second old.
    input.push(T + 2100, {}, 1);
    EXPECT_EQ(values(input.samples.value("Yaw")), (QList<float>{11, 12, 13, 14, 15, 7}));
    EXPECT_EQ(input.lastTime, T + 1550);
    // The timer still runs from the last push that carried values; had the empty push restarted
    // it, this would read 0.
    EXPECT_EQ(input.timer.elapsed(), 100);
    // Values that are all non-finite are an empty push.
    input.push(T + 2200, {{"Yaw", inf}, {"Roll", -inf}}, 1);
    EXPECT_EQ(input.lastTime, T + 1550);
    EXPECT_FALSE(input.samples.contains("Roll"));
}

TEST_F(EstimatorTest, RateCountsPushesPerWallClockSecond)
{
    Estimator::Input input;
    for (int i = 0; i < 30; ++i)
    {
        at(T + i * 33);
        // The last of these 30 pushes is at T + 957, still inside the first window of one second.
        input.push(T + i * 33, {{"Yaw", 1}}, 1);
        input.push(T + i * 33, {{"Yaw", 2}}, 1); // same time: not counted again
    }
    at(T + 1000);
    input.push(T + 1000, {{"Yaw", 1}}, 1);
    // The push at T + 1000 closes the window and opens the next one, in which it is itself the
    // first to be counted.
    EXPECT_EQ(input.rate, 30);
    EXPECT_EQ(input.counter, 1);
    EXPECT_EQ(input.windowStart, T + 1000);

    // A rate of 30 reads the input one 33 ms period behind its newest sample.
    Estimator estimator;
    estimator.inputs["a"] = input;
    estimator.inputs["a"].delay = 0;
    estimator.predict(T + 1000);
    // A fiftieth of 33 is 0.66, which truncates to 0, so a delay that starts at 0 does not grow
    // here. The factor is widened from float to reproduce the same rounding.
    EXPECT_EQ(estimator.inputs["a"].delay, qint64(std::trunc(std::lerp(0.0, 33.0, double(0.02f)))));
    // From 100 a fiftieth of the way toward the lag of 33; the query stays inside the span.
    estimator.inputs["a"].delay = 100;
    estimator.predict(T + 1000);
    // 100 + (33 - 100) x 0.02 = 98.66, truncated to 98.
    EXPECT_EQ(estimator.inputs["a"].delay, 98);
}

TEST_F(EstimatorTest, GetKeepsTheQueryInsideThePushedSpan)
{
    Estimator::Input input;
    // With nothing pushed there is no span to query, so the estimate is empty.
    EXPECT_TRUE(input.get(T).isEmpty());
    // A push at time 0 is a push.
    input.push(0, {{"Yaw", 3}}, 1);
    EXPECT_TRUE(input.hasPushed());
    EXPECT_FLOAT_EQ(input.get(0).value("Yaw").second, 3.0f);

    Estimator::Input lagging;
    lagging.push(T, {{"Yaw", 3}}, 1);
    lagging.get(T + 50);
    // The query may not pass the newest sample, so a read 50 ms after it raises the delay to 50.
    EXPECT_EQ(lagging.delay, 50);
    lagging.get(T - 700);
    // Reaching the only sample from T - 700 would take a delay of -700, but the delay stops at
    // -150. The next read, 200 ms too early, meets the same limit.
    EXPECT_EQ(lagging.delay, -150);
    lagging.get(T - 200);
    EXPECT_EQ(lagging.delay, -150);
}

TEST_F(EstimatorTest, WeightFollowsFreshnessAndSpan)
{
    Estimator::Input input;
    input.push(T, {{"Yaw", 3}}, 2);
    struct Case
    {
        qint64 elapsed;
        float weight; // push weight x freshness x span factor 0.1
    };
    // Freshness is 1 up to the correction duration of 300 ms and then falls in a straight line to
    // 0 at 500 ms. At 400 ms that gives 2 x 0.5 x 0.1 = 0.1. A single sample has no span, hence
    // the constant 0.1.
    for (const Case& c : {Case{0, 0.2f}, Case{300, 0.2f}, Case{400, 0.1f}, Case{450, 0.05f}, Case{500, 0.0f}})
    {
        at(T + c.elapsed);
        EXPECT_NEAR(input.get(T).value("Yaw").first, c.weight, 1e-6f) << c.elapsed;
    }
    Estimator::inputCorrectionLevel = 200; // a duration of 600 ms keeps every input fresh
    // The clock still stands at 500 ms of silence, where the weight was 0 a moment ago; only the
    // setting has changed.
    EXPECT_NEAR(input.get(T).value("Yaw").first, 0.2f, 1e-6f);

    // The span factor 0.1 + span / 500 reaches 1 at 450 ms of history.
    Estimator::Input history;
    history.push(T, {{"Yaw", 3}}, 1);
    history.push(T + 200, {{"Yaw", 3}}, 1);
    // A span of 200 ms gives 0.1 + 200 / 500 = 0.5. The timer restarted with the push, so
    // freshness is 1 again.
    EXPECT_NEAR(history.get(T + 200).value("Yaw").first, 0.5f, 1e-6f);
    history.push(T + 450, {{"Yaw", 3}}, 1);
    EXPECT_NEAR(history.get(T + 450).value("Yaw").first, 1.0f, 1e-6f);
}

TEST_F(EstimatorTest, KernelMeansCircularValuesAndPinsRangeEnds)
{
    Estimator::Input hand;
    hand.push(T, {{"HandLeftAngleX", 170}}, 1);
    hand.push(T + 20, {{"HandLeftAngleX", -170}}, 1);
    // The query is equally far from both samples, so they weigh the same. A plain mean would give
    // 0, the opposite side of the circle.
    EXPECT_PRED1(isCircularMid, hand.get(T + 10).value("HandLeftAngleX").second);

    // "MouthOpen" rests at its min 0 for two thirds of the kernel: pinned there.
    Estimator::Input mouth;
    // "Yaw" carries the same numbers as a control: 0 is not an end of its range, so its blend must
    // survive.
    mouth.push(T, {{"MouthOpen", 0}, {"Yaw", 0}}, 1);
    mouth.push(T + 10, {{"MouthOpen", 0}, {"Yaw", 0}}, 1);
    mouth.push(T + 20, {{"MouthOpen", 0.9f}, {"Yaw", 0.9f}}, 1);
    const Estimator::Estimate estimate = mouth.get(T + 10);
    // Compared exactly, because a pinned value is the range end itself and not a blend close to
    // it.
    EXPECT_EQ(estimate.value("MouthOpen").second, 0.0f);
    EXPECT_GT(estimate.value("Yaw").second, 0.2f); // not at an end of -30..30
    // At min for less than a quarter: the blend stays.
    Estimator::Input open;
    open.push(T, {{"MouthOpen", 0}}, 1);
    open.push(T + 10, {{"MouthOpen", 0.5f}}, 1);
    open.push(T + 20, {{"MouthOpen", 0.5f}}, 1);
    open.push(T + 30, {{"MouthOpen", 0.5f}}, 1);
    EXPECT_GT(open.get(T + 20).value("MouthOpen").second, 0.3f);
    // Pinned to max when it rests there.
    Estimator::Input wide;
    wide.push(T, {{"MouthOpen", 1}}, 1);
    // 1.2 lies beyond the max and counts as resting there, so two of three samples hold the end
    // against the 0.1. A plain mean would be about 0.77.
    wide.push(T + 10, {{"MouthOpen", 1.2f}}, 1);
    wide.push(T + 20, {{"MouthOpen", 0.1f}}, 1);
    EXPECT_EQ(wide.get(T + 10).value("MouthOpen").second, 1.0f);
}

TEST_F(EstimatorTest, MouthFamiliesFillInForEachOther)
{
    Estimator::Input lipSync;
    lipSync.push(T, {{"LipSyncMouthOpen", 0.4f}, {"LipSyncMouthSpread", -0.2f}}, 1);
    Estimator::Estimate estimate = lipSync.get(T);
    // Compares whole pairs, so the copied id must carry the weight of its origin as well as its
    // value.
    EXPECT_EQ(estimate.value("MouthOpen"), estimate.value("LipSyncMouthOpen"));
    EXPECT_EQ(estimate.value("MouthSpread"), estimate.value("LipSyncMouthSpread"));
    EXPECT_FLOAT_EQ(estimate.value("MouthOpen").second, 0.4f);

    Estimator::Input camera;
    camera.push(T, {{"MouthOpen", 1}}, 1);
    // Filling in from the camera ids to the lip-sync ids happens only when the setting is on,
    // while the other direction above needs no setting.
    EXPECT_FALSE(camera.get(T).contains("LipSyncMouthOpen"));
    Estimator::mouthToLipSync = true;
    // The same input gives a different estimate without a new push, because mouth ids are filled
    // in while reading.
    estimate = camera.get(T);
    EXPECT_EQ(estimate.value("LipSyncMouthOpen"), estimate.value("MouthOpen"));
    EXPECT_FALSE(estimate.contains("LipSyncMouthA")); // no spread, no vowels
}

TEST_F(EstimatorTest, VowelsFromMouthOpeningAndSpread)
{
    Estimator::mouthToLipSync = true;
    Estimator::Input wide;
    wide.push(T, {{"MouthOpen", 1}, {"MouthSpread", 0}}, 2);
    const Estimator::Estimate estimate = wide.get(T);
    // The synthesised vowels must carry exactly this weight, so that they blend with other inputs
    // as the mouth itself does.
    const float w = estimate.value("MouthOpen").first;
    EXPECT_NEAR(estimate.value("LipSyncMouthA").second, 0.989f, 5e-4f);
    EXPECT_NEAR(estimate.value("LipSyncMouthE").second, 0.0088f, 5e-5f);
    for (const char* id : {"LipSyncMouthI", "LipSyncMouthO", "LipSyncMouthU"})
    {
        // For a wide open mouth without spread A dominates, E keeps a small share and the other
        // three all but vanish.
        EXPECT_LT(estimate.value(id).second, 1e-4f) << id;
    }
    for (const char* id :
         {"LipSyncMouthA", "LipSyncMouthI", "LipSyncMouthU", "LipSyncMouthE", "LipSyncMouthO"})
    {
        EXPECT_EQ(estimate.value(id).first, w) << id;
    }
    EXPECT_EQ(estimate.value("LipSyncMouthSpread"), estimate.value("MouthSpread"));

    // A narrowed mouth reads as U; a nearly closed one as nothing.
    Estimator::Input narrow;
    narrow.push(T, {{"MouthOpen", 0}, {"MouthSpread", -1}}, 1);
    EXPECT_GT(narrow.get(T).value("LipSyncMouthU").second, 0.99f);
    Estimator::Input closed;
    closed.push(T, {{"MouthOpen", 0.1f}, {"MouthSpread", 0}}, 1);
    for (const char* id :
         {"LipSyncMouthA", "LipSyncMouthI", "LipSyncMouthU", "LipSyncMouthE", "LipSyncMouthO"})
    {
        // Exactly 0 and not merely small: an opening of 0.1 produces no vowel at all.
        EXPECT_EQ(closed.get(T).value(id).second, 0.0f) << id;
    }

    // Vowels already there are not synthesised again.
    Estimator::Input voiced;
    voiced.push(T, {{"MouthOpen", 1}, {"MouthSpread", 0}, {"LipSyncMouthO", 0.3f}}, 1);
    const Estimator::Estimate kept = voiced.get(T);
    // A single vowel in the input is enough to suppress the synthesis of all the others.
    EXPECT_FALSE(kept.contains("LipSyncMouthA"));
    EXPECT_FLOAT_EQ(kept.value("LipSyncMouthO").second, 0.3f);
}

TEST_F(EstimatorTest, TrendCorrectionPullsSmallDeviations)
{
    // Two results of 10 make 10 the trend. "Yaw" spans 60: a blend of 11 deviates by 1/60,
    // inside 2 x 0.1, so the trend joins with the capped weight 100.
    Estimator estimator;
    estimator.inputs["a"].push(T, {{"Yaw", 10}}, 1);
    // Each prediction adds its result to the recent outputs; the trend needs two of them.
    estimator.predict(T);
    estimator.predict(T);
    estimator.inputs["a"].push(T + 1, {{"Yaw", 11}}, 1);
    // Drops the 10 so that the kernel sees 11 alone. Otherwise smoothing within the input would
    // already pull the value down and hide the effect of the trend.
    estimator.inputs["a"].samples["Yaw"].removeFirst();
    at(T + 1);
    const SourceParameters result = estimator.predict(T + 1);
    const float weight = 0.1f; // freshness 1, span factor 0.1
    // The trend weight (2 x 0.1 x 60 - 1)^2 = 121 exceeds the cap of 100. The result is (1.1 +
    // 1000) / 100.1, about 10.001.
    EXPECT_NEAR(result.value("Yaw"), (weight * 11 + 100 * 10) / (weight + 100), 1e-4f);

    // A large movement passes untouched: 10, 10, then 25 deviates by 1/4 of the range.
    estimator.inputs["a"].push(T + 2, {{"Yaw", 25}}, 1);
    // Leaves the newest sample only, for the same reason as above; the span factor falls back to
    // 0.1.
    estimator.inputs["a"].samples["Yaw"].remove(0, estimator.inputs["a"].samples["Yaw"].size() - 1);
    // Overwrites the history, since the prediction above has added its own result and would change
    // the trend.
    estimator.recentOutputs = {SourceParameters{{"Yaw", 10}}, SourceParameters{{"Yaw", 10}}};
    EXPECT_NEAR(estimator.predict(T + 2).value("Yaw"), 25.0f, 1e-4f);

    // Within the band the weight is (2 cd / D - 1)^2: D = 0.1 gives 1, an even blend.
    estimator.inputs["a"].push(T + 3, {{"Yaw", 16}}, 1);
    estimator.inputs["a"].samples["Yaw"].remove(0, estimator.inputs["a"].samples["Yaw"].size() - 1);
    estimator.recentOutputs = {SourceParameters{{"Yaw", 10}}, SourceParameters{{"Yaw", 10}}};
    // 16 deviates by 6 / 60 = 0.1. The input itself weighs just 0.1 against the trend's 1, so the
    // result is about 10.55, close to the trend.
    EXPECT_NEAR(estimator.predict(T + 3).value("Yaw"), (0.1f * 16 + 1 * 10) / 1.1f, 1e-3f);
}

TEST_F(EstimatorTest, CircularTrendCorrectionAndExpiry)
{
    // The trend extrapolates along the shorter arc: 170 then -170 points on to -160.
    Estimator estimator;
    estimator.inputs["a"].push(T, {{"HandLeftAngleX", -161}}, 1);
    // The step from 170 to -170 is +20 across the wrap, not -340, and the trend goes 10 further to
    // -160. The deviation of 1 in 360 earns the capped weight, so -161 is pulled almost all the
    // way.
    estimator.recentOutputs = {SourceParameters{{"HandLeftAngleX", 170}},
                               SourceParameters{{"HandLeftAngleX", -170}}};
    const float corrected = estimator.predict(T).value("HandLeftAngleX");
    EXPECT_GT(corrected, -161.0f);
    EXPECT_NEAR(corrected, -160.0f, 0.01f);

    // An id at the wrap point that no input carries goes with its input, trend or not.
    Estimator wrap;
    wrap.inputs["a"].push(T, {{"HandLeftAngleX", -180}, {"Yaw", 0}}, 1);
    wrap.predict(T);
    // The second prediction completes a trend for both ids, so the history could supply values
    // once the input is gone.
    wrap.predict(T);
    at(T + 501);
    EXPECT_TRUE(wrap.predict(T + 501).isEmpty());
    // Repeated because the emptied result is now part of the history and must not bring the ids
    // back either.
    EXPECT_TRUE(wrap.predict(T + 502).isEmpty());
}

TEST_F(EstimatorTest, ZeroCorrectionDurationOverrideKeepsValues)
{
    Estimator estimator;
    // Naming the input creates it, so the override is in place before the first push.
    estimator.inputs["phone"].correctionDurationOverride = 0;
    estimator.inputs["phone"].push(T, {{"Yaw", 10}, {"HandLeftAngleX", 30}}, 1);
    // The floor of 10 ms keeps the kernel width above 0, so a lone sample is returned as it was
    // pushed.
    const SourceParameters result = estimator.predict(T);
    EXPECT_NEAR(result.value("Yaw"), 10.0f, 1e-4f);
    EXPECT_NEAR(result.value("HandLeftAngleX"), 30.0f, 1e-3f);
}

TEST_F(EstimatorTest, HostileInputNeverYieldsNaNOrUnboundedHistory)
{
    SourceAttributes::Attribute flat;
    flat.id = "EstimatorFlat";
    // A range of zero width turns every division by it into one by 0. The second attribute adds
    // wrapping, where the period is 0 as well.
    flat.max = flat.min = 2;
    SourceAttributes::Attribute flatCircle = flat;
    flatCircle.id = "EstimatorFlatCircle";
    flatCircle.repeat = true;
    ASSERT_TRUE(SourceAttributes::append(flat));
    ASSERT_TRUE(SourceAttributes::append(flatCircle));

    Estimator estimator;
    // Mixes ordinary values with an infinity, an unregistered id and an angle near the largest
    // float.
    const SourceParameters pushed{{"Yaw", 3},
                                  {"Pitch", inf},
                                  {"EstimatorFlat", 2},
                                  {"EstimatorFlatCircle", 2},
                                  {"NobodyRegisteredThis", 7},
                                  {"HandLeftAngleZ", 3e38f}};
    // Pairs with the weights by index, so both arrays need the same length. The times jump
    // backwards, hit both ends of the integer range and repeat, and further rounds return from the
    // late ones to T.
    const qint64 extremes[] = {T, T - 5000, 0, LLONG_MIN, LLONG_MAX, T + 3, T + 3};
    const float weights[] = {1, notANumber, inf, -1, 1e30f, 1, 0};
    for (int round = 0; round < 3; ++round)
    {
        for (std::size_t i = 0; i < std::size(extremes); ++i)
        {
            estimator.inputs["a"].push(extremes[i], pushed, weights[i]);
            // The angle has the opposite sign to the one in "a": their difference of 6e38 does not
            // fit a float and would become infinite if it were formed before wrapping.
            estimator.inputs["b"].push(T + qint64(i), {{"Yaw", 5}, {"HandLeftAngleZ", -3e38f}}, 1e30f);
            for (qint64 time : {T, LLONG_MIN, LLONG_MAX})
            {
                // The input is read directly as well, since the blend in predict could hide a bad
                // weight or value. Here both must be finite, while the prediction below is only
                // held to contain no NaN.
                const Estimator::Estimate estimate = estimator.inputs["a"].get(time);
                for (auto it = estimate.cbegin(); it != estimate.cend(); ++it)
                {
                    EXPECT_TRUE(std::isfinite(it->first) && std::isfinite(it->second))
                        << it.key().toStdString();
                }
                const SourceParameters result = estimator.predict(time);
                for (const QString& id : result.ids())
                {
                    EXPECT_FALSE(std::isnan(result.value(id))) << id.toStdString();
                }
            }
        }
    }
    // "Pitch" was infinite in every push and so has no sample to predict from.
    EXPECT_FALSE(estimator.recentOutputs.last().contains("Pitch"));
    // A circle of zero width has no positions to average, so the id is left out of the result, not
    // given a made-up value.
    EXPECT_FALSE(estimator.recentOutputs.last().contains("EstimatorFlatCircle"));

    // At one push per millisecond an id holds at most one second of samples.
    Estimator::Input input;
    for (int i = 0; i < 3000; ++i)
    {
        input.push(T + i, {{"Yaw", float(i % 7)}}, 1);
    }
    // One second at one sample per millisecond is 1001 samples, as both ends are included.
    EXPECT_LE(input.samples.value("Yaw").size(), 1001);

    // Both entries go into the shared registry and have to be taken out again for the tests that
    // follow.
    SourceAttributes::remove(flat.id);
    SourceAttributes::remove(flatCircle.id);
}
