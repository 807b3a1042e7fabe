// Keyframe motions: reading motion3.json, the four segment kinds, the per-frame order of
// writes, loops, ends, events, and files that lie about their size or hold nonsense.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Math/VantorMath.hpp"
#include "Motion/VantorMotionJson.hpp"
#include "Motion/VantorMotionManager.hpp"
#include "Motion/VantorMotionQueueEntry.hpp"
#include "MotionFixture.h"

using namespace Vantor::Framework;

namespace
{

struct Curve
{
    std::string target;
    std::string id;
    std::string segments;
    std::string extra = ""; // further keys of the curve, with a leading comma
};

// A motion file with the curves in order. Fades are 0 unless meta says otherwise, so a
// playing curve writes its value exactly.
std::string
MotionText(const std::vector<Curve>& curves,
           const std::string& meta = R"("Duration": 10, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0)",
           const std::string& userData = "")
{
    std::string text = R"({"Version": 3, "Meta": {)" + meta + R"(, "CurveCount": )" +
                       std::to_string(curves.size()) + R"(, "UserDataCount": 16}, "Curves": [)";
    for (size_t i = 0; i < curves.size(); ++i)
    {
        text += (i > 0 ? ", " : "");
        text += R"({"Target": ")" + curves[i].target + R"(", "Id": ")" + curves[i].id +
                R"(", "Segments": [)" + curves[i].segments + "]" + curves[i].extra + "}";
    }
    text += "]";
    if (!userData.empty())
    {
        text += R"(, "UserData": [)" + userData + "]";
    }
    return text + "}";
}

// The value of the Bezier with control times 0, 0.5, 1, 1 and values 0, 0, 1, 1 at the
// parameter whose time is t: bisection in double precision.
double BezierByTime(double t)
{
    auto x = [](double s) { return 3 * (1 - s) * (1 - s) * s * 0.5 + 3 * (1 - s) * s * s + s * s * s; };
    double lo = 0.0;
    double hi = 1.0;
    for (int i = 0; i < 60; ++i)
    {
        const double mid = (lo + hi) / 2;
        (x(mid) < t ? lo : hi) = mid;
    }
    const double s = lo;
    return 3 * (1 - s) * s * s + s * s * s;
}

class MotionKeyframeTest : public MotionFixture
{
protected:
    /** Plays motion from user time 0 and returns the queue after the update at time. */
    void PlayTo(VantorMotionManager& manager, VantorMotion* motion, float time)
    {
        manager.StartMotion(motion, false);
        manager.UpdateMotion(_model, 0.0f);
        manager.UpdateMotion(_model, time);
    }

    /** ParamA after playing a one-curve motion to time. */
    float ParamAAt(const std::string& segments, float time, bool restricted = false)
    {
        const std::string meta =
            std::string(R"("Duration": 10, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0, )") +
            R"("AreBeziersRestricted": )" + (restricted ? "true" : "false");
        VantorMotion* motion = Motion(MotionText({{"Parameter", "ParamA", segments}}, meta));
        EXPECT_NE(motion, nullptr) << segments;
        if (motion == nullptr)
        {
            return NAN;
        }
        SetValue("ParamA", 0.0f);
        VantorMotionManager manager;
        PlayTo(manager, motion, time);
        return Value("ParamA");
    }

    static int s_finished;
    static void CountFinished(AVantorMotion*) { ++s_finished; }
};

int MotionKeyframeTest::s_finished = 0;

TEST_F(MotionKeyframeTest, SegmentKindsEvaluate)
{
    const struct
    {
        const char* segments;
        bool restricted;
        float time;
        float expected;
    } cases[] = {
        {"0, 0, 0, 1, 1", false, 0.25f, 0.25f},
        {"0, 0, 0, 1, 1", false, 1.5f, 1.0f}, // past the last key, no loop: the last value
        {"0, 0, 1, 0.33, 0, 0.67, 1, 1, 1", true, 0.5f, 0.5f},
        {"0, 0, 1, 0.5, 0, 1, 1, 1, 1", true, 0.5f, 0.5f}, // restricted: parameter proportional to time
        {"0, 0, 1, 0.5, 0, 1, 1, 1, 1", false, 0.5f, static_cast<float>(BezierByTime(0.5))},
        {"0, 0, 1, 0.5, 0, 1, 1, 1, 1", false, 0.8f, static_cast<float>(BezierByTime(0.8))},
        {"0, 5, 2, 1, 7", false, 0.999f, 5.0f}, // stepped: the start value up to the end time
        {"0, 5, 2, 1, 7", false, 1.0f, 7.0f},
        {"0, 5, 3, 1, 7", false, 0.0f, 7.0f}, // inverse stepped: the end value from the start
        {"0, 0, 0, 1, 2, 2, 2, 5, 0, 3, 8", false, 1.5f, 2.0f},
        {"0, 0, 0, 1, 2, 2, 2, 5, 0, 3, 8", false, 2.5f, 6.5f},
        {"0, 1, -0.5, 1, 3", false, 0.5f, 2.0f}, // type numbers are truncated toward zero
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(ParamAAt(c.segments, c.time, c.restricted), c.expected, 1e-5f)
            << c.segments << " @ " << c.time;
    }
    EXPECT_NE(BezierByTime(0.5), 0.5); // the two Bezier readings differ on this curve
}

TEST_F(MotionKeyframeTest, ReadsFadesFromHeaderAndCurves)
{
    const struct
    {
        const char* meta;
        float fadeIn;
        float fadeOut;
    } cases[] = {
        {R"("Duration": 1, "FadeInTime": -2, "FadeOutTime": 0.5)", 1.0f, 0.5f},
        {R"("Duration": 1)", 1.0f, 1.0f},
        {R"("Duration": 1, "FadeInTime": null, "FadeOutTime": 0)", 1.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        VantorMotion* motion = Motion(MotionText({{"Parameter", "ParamA", "0, 0, 0, 1, 1"}}, c.meta));
        ASSERT_NE(motion, nullptr);
        EXPECT_EQ(motion->GetFadeInTime(), c.fadeIn) << c.meta;
        EXPECT_EQ(motion->GetFadeOutTime(), c.fadeOut) << c.meta;
    }

    VantorMotion* motion = Motion(
        MotionText({{"Parameter", "ParamA", "0, 0, 0, 1, 1"},
                    {"Parameter", "ParamB", "0, 0, 0, 1, 1", R"(, "FadeInTime": -3, "FadeOutTime": 0.25)"},
                    {"Parameter", "ParamB", "0, 0, 0, 1, 1", R"(, "FadeInTime": 7)"}}));
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->GetParameterFadeInTime(Id("ParamA")), -1.0f);
    EXPECT_EQ(motion->GetParameterFadeInTime(Id("ParamB")), -3.0f); // the first curve with the id
    EXPECT_EQ(motion->GetParameterFadeOutTime(Id("ParamB")), 0.25f);
    EXPECT_EQ(motion->GetParameterFadeInTime(Id("Mouth")), -1.0f);
    motion->SetParameterFadeInTime(Id("ParamB"), 2.0f);
    EXPECT_EQ(motion->GetMotionData()->curves[1].fadeInTime, 2.0f);
    EXPECT_EQ(motion->GetMotionData()->curves[2].fadeInTime, 7.0f);
}

TEST_F(MotionKeyframeTest, ReaderKeepsHeaderFieldsAndLoopFlagDoesNotSetLoop)
{
    VantorMotion* motion = Motion(MotionText(
        {{"Parameter", "ParamA", "0, 0, 1, 0.3, 0.1, 0.6, 0.9, 1, 1, 2, 2, 3"}, {"Model", "Opacity", "0, 1"}},
        R"("Duration": 2.5, "Fps": 60, "Loop": true)",
        R"({"Time": 0.5, "Value": "a"}, {"Time": 1, "Value": "b"})"));
    ASSERT_NE(motion, nullptr);
    const VantorMotionData* data = motion->GetMotionData();
    EXPECT_EQ(data->duration, 2.5f);
    EXPECT_EQ(data->fps, 60.0f);
    EXPECT_EQ(data->loop, 1);
    EXPECT_FALSE(motion->GetLoop());
    EXPECT_EQ(motion->GetDuration(), 2.5f);
    EXPECT_EQ(data->curveCount, 2);
    EXPECT_EQ(data->eventCount, 2); // "UserDataCount" claims 16
    ASSERT_EQ(data->segments.GetSize(), 3);
    ASSERT_EQ(data->points.GetSize(), 7); // the Opacity curve's lone point is followed by a zero one
    EXPECT_EQ(data->segments[0].segmentType, VantorMotionSegmentType::Bezier);
    EXPECT_EQ(data->segments[1].segmentType, VantorMotionSegmentType::Stepped);
    EXPECT_EQ(data->segments[1].basePointIndex, 3); // shares the Bezier's end point
    EXPECT_EQ(data->curves[1].baseSegmentIndex, 2);
    EXPECT_EQ(data->segments[2].basePointIndex, 5);
    EXPECT_EQ(data->events[1].value, "b");

    motion->SetLoop(true);
    EXPECT_EQ(motion->GetDuration(), -1.0f);
    EXPECT_EQ(motion->GetLoopDuration(), 2.5f);
}

TEST_F(MotionKeyframeTest, FrameWritesModelThenParametersThenPartSelectors)
{
    VantorMotion* motion =
        Motion(MotionText({{"Model", "Opacity", "0, 0.25, 0, 10, 0.25"},
                           {"Parameter", "ParamA", "0, 3, 0, 10, 3"},
                           {"PartOpacity", "PartArm", "0, 1, 0, 10, 1"}},
                          R"("Duration": 10, "Fps": 30, "FadeInTime": 1, "FadeOutTime": 1)"));
    ASSERT_NE(motion, nullptr);
    EXPECT_TRUE(motion->IsExistModelOpacity());
    EXPECT_EQ(motion->GetModelOpacityIndex(), 0);
    EXPECT_EQ(motion->GetModelOpacityId(0), Id("Opacity"));
    EXPECT_EQ(motion->GetModelOpacityId(1), nullptr);
    EXPECT_EQ(motion->GetModelOpacityId(-1), nullptr);
    EXPECT_EQ(motion->GetModelOpacityId(99), nullptr);

    VantorMotionManager manager;
    PlayTo(manager, motion, 0.5f); // half way through the one-second fade-in
    EXPECT_NEAR(Value("ParamA"), 1.5f, 1e-5f);
    EXPECT_EQ(Value("PartArm"), 1.0f); // part selectors are written without fades
    EXPECT_EQ(_model->GetModelOpacity(), 0.25f);
    EXPECT_EQ(motion->GetModelOpacityValue(), 0.25f);
    EXPECT_NEAR(motion->GetLastWeight(), 0.5f, 1e-6f);
}

TEST_F(MotionKeyframeTest, CurveOutOfTargetOrderEndsTheWalk)
{
    VantorMotion* motion = Motion(MotionText({{"Parameter", "ParamA", "0, 2, 0, 10, 2"},
                                              {"Model", "Opacity", "0, 0.5, 0, 10, 0.5"},
                                              {"Parameter", "ParamB", "0, 2, 0, 10, 2"}}));
    ASSERT_NE(motion, nullptr);
    VantorMotionManager manager;
    PlayTo(manager, motion, 0.5f);
    EXPECT_EQ(Value("ParamA"), 2.0f);
    EXPECT_EQ(_model->GetModelOpacity(), 1.0f);
    EXPECT_EQ(Value("ParamB"), 0.0f);
}

TEST_F(MotionKeyframeTest, CurveFadesOverrideTheMotionFadesAndRepeatWraps)
{
    VantorMotion* motion =
        Motion(MotionText({{"Parameter", "ParamA", "0, 4, 0, 10, 4", R"(, "FadeInTime": 0)"},
                           {"Parameter", "ParamB", "0, 4, 0, 10, 4", R"(, "FadeInTime": 2)"},
                           {"Parameter", "ParamRepeat", "0, 200, 0, 10, 200", R"(, "FadeInTime": 0)"}},
                          R"("Duration": 10, "Fps": 30, "FadeInTime": 1, "FadeOutTime": 1)"));
    ASSERT_NE(motion, nullptr);
    _model->SetOverrideFlagForModelParameterRepeat(false); // the moc's repeat flags decide
    VantorMotionManager manager;
    PlayTo(manager, motion, 0.5f);
    EXPECT_NEAR(Value("ParamA"), 4.0f, 1e-5f);               // fade-in 0: full at once
    EXPECT_NEAR(Value("ParamB"), 4.0f * 0.14644662f, 1e-5f); // eased 0.25 of its own 2 s
    EXPECT_NEAR(Value("ParamRepeat"), -160.0f, 1e-4f);       // 200 wrapped into [-180, 180]
}

// The motion's own fade factors, which curves with fade times of their own fall back on,
// treat a fade time of 0 or less as none; the playback's fade weight, which curves without
// fade times use, treats only 0 so. A curve fade-out runs against the playback's end time.
TEST_F(MotionKeyframeTest, CurveFadesFallBackOnTheMotionFadesByTheirOwnTest)
{
    VantorMotion* motion =
        Motion(MotionText({{"Parameter", "ParamA", "0, 4, 0, 10, 4"},
                           {"Parameter", "ParamB", "0, 4, 0, 10, 4", R"(, "FadeOutTime": 0.5)"},
                           {"Parameter", "Mouth", "0, 1, 0, 10, 1", R"(, "FadeOutTime": 0)"}},
                          R"("Duration": 10, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 1)"));
    ASSERT_NE(motion, nullptr);

    // An end time given before the first update is kept by the set-up.
    VantorMotionManager ending;
    const VantorMotionQueueEntryHandle handle = ending.StartMotion(motion, false);
    ending.GetVantorMotionQueueEntry(handle)->SetEndTime(2.0f);
    ending.UpdateMotion(_model, 0.0f);
    for (const char* id : {"ParamA", "ParamB", "Mouth"})
    {
        SetValue(id, 0.0f); // each write blends from the current value
    }
    ending.UpdateMotion(_model, 1.75f);
    EXPECT_NEAR(Value("ParamA"), 4.0f * 0.14644662f, 1e-5f); // the motion's 1 s fade-out, 0.25 s left
    EXPECT_NEAR(Value("ParamB"), 2.0f, 1e-5f);               // its own 0.5 s fade-out
    EXPECT_NEAR(Value("Mouth"), 1.0f, 1e-6f);                // fade-out 0: none
    ending.UpdateMotion(_model, 0.5f);
    EXPECT_TRUE(ending.IsFinished(handle));

    // A negative fade-in: the fade weight is 0, the motion's own fade-in factor 1.
    motion->SetFadeInTime(-1.0f);
    for (const char* id : {"ParamA", "ParamB", "Mouth"})
    {
        SetValue(id, 0.0f);
    }
    VantorMotionManager manager;
    PlayTo(manager, motion, 0.5f);
    EXPECT_EQ(Value("ParamA"), 0.0f);
    EXPECT_NEAR(Value("ParamB"), 4.0f, 1e-6f);
    EXPECT_NEAR(Value("Mouth"), 1.0f, 1e-6f);
}

TEST_F(MotionKeyframeTest, EyeBlinkAndLipSyncDriveTheirParameters)
{
    VantorMotion* motion = Motion(MotionText({{"Model", "EyeBlink", "0, 0.5, 0, 10, 0.5"},
                                              {"Model", "LipSync", "0, 0.25, 0, 10, 0.25"},
                                              {"Parameter", "EyeL", "0, 0.8, 0, 10, 0.8"},
                                              {"Parameter", "Mouth", "0, 0.5, 0, 10, 0.5"}}));
    ASSERT_NE(motion, nullptr);
    vtrVector<VantorIdHandle> eyes;
    eyes.PushBack(Id("EyeL"));
    eyes.PushBack(Id("EyeR"));
    vtrVector<VantorIdHandle> lips;
    lips.PushBack(Id("Mouth"));
    lips.PushBack(Id("ParamB"));
    motion->SetEffectIds(eyes, lips);

    VantorMotionManager manager;
    PlayTo(manager, motion, 0.5f);
    EXPECT_NEAR(Value("EyeL"), 0.4f, 1e-6f);   // its curve times the eye blink value
    EXPECT_NEAR(Value("EyeR"), 0.5f, 1e-6f);   // no curve: follows the eye blink value
    EXPECT_NEAR(Value("Mouth"), 0.75f, 1e-6f); // its curve plus the lip sync value
    EXPECT_NEAR(Value("ParamB"), 0.25f, 1e-6f);

    vtrVector<VantorIdHandle> many;
    for (int i = 0; i < 65; ++i)
    {
        many.PushBack(Id(("Eye" + std::to_string(i)).c_str()));
    }
    motion->SetEffectIds(many, lips);
    manager.UpdateMotion(_model, 0.1f);
    EXPECT_TRUE(Logged("[VTR][D]too many eye blink targets : 65\n"));
    EXPECT_NEAR(_model->GetParameterValue(Id("Eye63")), 0.5f, 1e-6f);
    EXPECT_EQ(_model->GetParameterValue(Id("Eye64")), 0.0f); // past the 64th: ignored
}

TEST_F(MotionKeyframeTest, EndOfAPlainMotionCallsTheHandlerAndFinishes)
{
    const std::string text =
        motiontest::Dialect(MotionText({{"Parameter", "ParamA", "0, 0, 0, 1, 1"}},
                                       R"("Duration": 1, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0)"));
    s_finished = 0;
    VantorMotion* motion = Keep(VantorMotion::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                                     static_cast<vtrUint32>(text.size()), &CountFinished));
    ASSERT_NE(motion, nullptr);
    VantorMotionManager manager;
    const VantorMotionQueueEntryHandle handle = manager.StartMotion(motion, false);
    manager.UpdateMotion(_model, 0.0f);
    manager.UpdateMotion(_model, 0.5f);
    EXPECT_EQ(s_finished, 0);
    manager.UpdateMotion(_model, 0.5f);
    EXPECT_EQ(s_finished, 1);
    EXPECT_TRUE(manager.IsFinished(handle));
    EXPECT_EQ(manager.GetVantorMotionQueueEntries()->GetSize(), 0);
    EXPECT_EQ(Value("ParamA"), 1.0f);
}

TEST_F(MotionKeyframeTest, SeamlessLoopBlendsBackToTheFirstKeyAndKeepsTheOvershoot)
{
    const std::string text =
        motiontest::Dialect(MotionText({{"Parameter", "ParamA", "0, 0, 0, 1, 1"}},
                                       R"("Duration": 1, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0)"));
    s_finished = 0;
    VantorMotion* motion = Keep(VantorMotion::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                                     static_cast<vtrUint32>(text.size()), &CountFinished));
    ASSERT_NE(motion, nullptr);
    motion->SetLoop(true);
    VantorMotionManager manager;
    const VantorMotionQueueEntryHandle handle = manager.StartMotion(motion, false);
    manager.UpdateMotion(_model, 0.0f);
    EXPECT_EQ(manager.GetVantorMotionQueueEntry(handle)->GetEndTime(), -1.0f); // open-ended while looping

    const float frame = 1.0f / 30.0f;
    manager.UpdateMotion(_model, 1.0f + frame / 2); // inside the extra frame
    EXPECT_NEAR(Value("ParamA"), 0.5f, 1e-4f);
    EXPECT_EQ(s_finished, 0);

    manager.UpdateMotion(_model, frame); // 1.5 frames past the end: wrapped by 1 + 1/30
    EXPECT_NEAR(Value("ParamA"), frame / 2, 1e-4f);
    EXPECT_EQ(s_finished, 1);
    VantorMotionQueueEntry* entry = manager.GetVantorMotionQueueEntry(handle);
    ASSERT_NE(entry, nullptr);
    EXPECT_NEAR(entry->GetStartTime(), 1.0f + frame, 1e-5f);
    EXPECT_FALSE(entry->IsFinished());

    // Turning the loop off gives the playback its end again.
    motion->SetLoop(false);
    manager.UpdateMotion(_model, 0.25f);
    EXPECT_NEAR(entry->GetEndTime(), 2.0f + frame, 1e-5f);
}

// In the extra frame of a seamless loop the way back to the first key follows the type of
// the curve's last segment.
TEST_F(MotionKeyframeTest, SeamlessWayBackFollowsTheLastSegmentType)
{
    const struct
    {
        const char* segments;
        float expected;
    } cases[] = {
        {"0, 0, 0, 1, 1", 0.5f},                     // linear: half way back
        {"0, 0, 1, 0.3, 0.3, 0.6, 0.6, 1, 1", 0.5f}, // Bezier: linear too
        {"0, 0, 2, 1, 1", 1.0f},                     // stepped: holds the last key
        {"0, 0, 3, 1, 1", 0.0f},                     // inverse stepped: the first key at once
    };
    for (const auto& c : cases)
    {
        VantorMotion* motion =
            Motion(MotionText({{"Parameter", "ParamA", c.segments}},
                              R"("Duration": 1, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0)"));
        ASSERT_NE(motion, nullptr);
        motion->SetLoop(true);
        SetValue("ParamA", 0.0f);
        VantorMotionManager manager;
        PlayTo(manager, motion, 1.0f + 1.0f / 60.0f);
        EXPECT_NEAR(Value("ParamA"), c.expected, 1e-4f) << c.segments;
    }
}

// Each loop restart fades in again only with loop fade-in set; a seamless restart carries
// the overshoot into the new start and calls the finished handler, a plain restart does not.
TEST_F(MotionKeyframeTest, LoopRestartFadesInAgainOnlyWithLoopFadeIn)
{
    const float loopEnd = 1.0f + 1.0f / 30.0f;
    const struct
    {
        VantorMotion::MotionBehavior behavior;
        bool loopFadeIn;
        float start; // after the restart at user time 1.1
        float fadeInStart;
        int finished;
    } cases[] = {
        {VantorMotion::MotionBehavior::Seamless, true, loopEnd, loopEnd, 1},
        {VantorMotion::MotionBehavior::Seamless, false, loopEnd, 0.0f, 1},
        {VantorMotion::MotionBehavior::Restart, true, 1.1f, 1.1f, 0},
        {VantorMotion::MotionBehavior::Restart, false, 1.1f, 0.0f, 0},
    };
    const std::string text =
        motiontest::Dialect(MotionText({{"Parameter", "ParamA", "0, 4, 0, 1, 4"}},
                                       R"("Duration": 1, "Fps": 30, "FadeInTime": 0.5, "FadeOutTime": 0)"));
    for (const auto& c : cases)
    {
        s_finished = 0;
        VantorMotion* motion =
            Keep(VantorMotion::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                      static_cast<vtrUint32>(text.size()), &CountFinished));
        ASSERT_NE(motion, nullptr);
        motion->SetLoop(true);
        motion->SetLoopFadeIn(c.loopFadeIn);
        motion->SetMotionBehavior(c.behavior);
        VantorMotionManager manager;
        const VantorMotionQueueEntryHandle handle = manager.StartMotion(motion, false);
        manager.UpdateMotion(_model, 0.0f);
        manager.UpdateMotion(_model, 0.5f);
        EXPECT_NEAR(motion->GetLastWeight(), 1.0f, 1e-6f);
        manager.UpdateMotion(_model, 0.6f); // t = 1.1: past the loop end
        VantorMotionQueueEntry* entry = manager.GetVantorMotionQueueEntry(handle);
        ASSERT_NE(entry, nullptr);
        EXPECT_NEAR(entry->GetStartTime(), c.start, 1e-5f);
        EXPECT_NEAR(entry->GetFadeInStartTime(), c.fadeInStart, 1e-5f);
        EXPECT_EQ(s_finished, c.finished);

        SetValue("ParamA", 0.0f);
        manager.UpdateMotion(_model, 0.1f); // t = 1.2
        const float expectedWeight = VantorMath::GetEasingSine((1.2f - c.fadeInStart) / 0.5f);
        EXPECT_NEAR(motion->GetLastWeight(), expectedWeight, 1e-5f);
        EXPECT_NEAR(Value("ParamA"), 4.0f * expectedWeight, 1e-4f);
    }
}

// A looping motion fires its events once per loop, measured from each loop's start.
TEST_F(MotionKeyframeTest, LoopingMotionFiresItsEventsEveryLoop)
{
    VantorMotion* motion =
        Motion(MotionText({{"Parameter", "ParamA", "0, 0, 0, 1, 1"}},
                          R"("Duration": 1, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0)",
                          R"({"Time": 0, "Value": "start"}, {"Time": 0.5, "Value": "mid"})"));
    ASSERT_NE(motion, nullptr);
    motion->SetLoop(true);
    std::vector<std::string> received;
    VantorMotionManager manager;
    manager.SetEventCallback(
        [](const VantorMotionQueueManager*, const vtrString& value, void* data)
        { static_cast<std::vector<std::string>*>(data)->emplace_back(value.GetRawString()); },
        &received);
    manager.StartMotion(motion, false);
    manager.UpdateMotion(_model, 0.0f);
    for (int i = 0; i < 12; ++i) // to user time 3: loops restart at about 1.25 and 2.25
    {
        manager.UpdateMotion(_model, 0.25f);
    }
    EXPECT_EQ(received, (std::vector<std::string>{"mid", "start", "mid", "start", "mid"}));
}

TEST_F(MotionKeyframeTest, RestartLoopWrapsAtTheDurationAndRestartsAtTheUpdate)
{
    const std::string text =
        motiontest::Dialect(MotionText({{"Parameter", "ParamA", "0, 0, 0, 1, 1"}},
                                       R"("Duration": 1, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0)"));
    s_finished = 0;
    VantorMotion* motion = Keep(VantorMotion::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                                     static_cast<vtrUint32>(text.size()), &CountFinished));
    ASSERT_NE(motion, nullptr);
    motion->SetLoop(true);
    motion->SetMotionBehavior(VantorMotion::MotionBehavior::Restart);
    VantorMotionManager manager;
    const VantorMotionQueueEntryHandle handle = manager.StartMotion(motion, false);
    manager.UpdateMotion(_model, 0.0f);
    manager.UpdateMotion(_model, 1.0f + 1.0f / 60.0f); // past 1 s: no extra frame here
    EXPECT_NEAR(Value("ParamA"), 1.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(manager.GetVantorMotionQueueEntry(handle)->GetStartTime(), 1.0f + 1.0f / 60.0f, 1e-6f);
    manager.UpdateMotion(_model, 0.25f);
    EXPECT_NEAR(Value("ParamA"), 0.25f, 1e-5f);
    EXPECT_EQ(s_finished, 0);
}

TEST_F(MotionKeyframeTest, EventsFireOncePerCrossingInFileOrder)
{
    struct Received
    {
        std::vector<std::string> values;
        const VantorMotionQueueManager* caller = nullptr;
    };
    auto collect = [](const VantorMotionQueueManager* caller, const vtrString& value, void* data)
    {
        Received* received = static_cast<Received*>(data);
        received->values.emplace_back(value.GetRawString());
        received->caller = caller;
    };
    VantorMotion* motion = Motion(MotionText({{"Parameter", "ParamA", "0, 0, 0, 2, 1"}},
                                             R"("Duration": 2, "Fps": 30, "FadeInTime": 0, "FadeOutTime": 0)",
                                             R"({"Time": 0, "Value": "zero"}, {"Time": 0.5, "Value": "half"},
                                                {"Time": 0.5, "Value": "half too"}, {"Time": 1, "Value": "one"})"));
    ASSERT_NE(motion, nullptr);

    Received received;
    VantorMotionManager manager;
    manager.SetEventCallback(collect, &received);
    manager.StartMotion(motion, false);
    manager.UpdateMotion(_model, 0.25f); // first update after a positive user time: 0 fires
    EXPECT_EQ(received.values, (std::vector<std::string>{"zero"}));
    EXPECT_EQ(received.caller, &manager);
    manager.UpdateMotion(_model, 0.25f); // elapsed 0.25
    manager.UpdateMotion(_model, 0.25f); // elapsed 0.5: exactly at the fire time
    manager.UpdateMotion(_model, 0.5f);  // from 0.5 (not again) to 1.0
    EXPECT_EQ(received.values, (std::vector<std::string>{"zero", "half", "half too", "one"}));

    // Started at user time 0 the first check is (0, 0]: an event at 0 never fires.
    Received early;
    VantorMotionManager fromZero;
    fromZero.SetEventCallback(collect, &early);
    fromZero.StartMotion(motion, false);
    fromZero.UpdateMotion(_model, 0.0f);
    fromZero.UpdateMotion(_model, 0.6f);
    EXPECT_EQ(early.values, (std::vector<std::string>{"half", "half too"}));

    // Without a callback the events are dropped.
    VantorMotionManager silent;
    silent.StartMotion(motion, false);
    silent.UpdateMotion(_model, 0.25f);
    silent.UpdateMotion(_model, 1.0f);
    EXPECT_EQ(motion->GetFiredEvent(-1.0f, 0.0f).GetSize(), 1);
}

TEST_F(MotionKeyframeTest, PlayingAllocatesNothingPerFrame)
{
    VantorMotion* motion =
        Motion(MotionText({{"Model", "EyeBlink", "0, 0.5, 0, 10, 0.5"},
                           {"Parameter", "ParamA", "0, 0, 1, 0.3, 1, 0.6, 2, 1, 3, 0, 2, 1"},
                           {"PartOpacity", "PartArm", "0, 1, 2, 1, 0"}},
                          R"("Duration": 1, "Fps": 30, "FadeInTime": 0.5, "FadeOutTime": 0.5)",
                          R"({"Time": 0.5, "Value": "tick"})"));
    ASSERT_NE(motion, nullptr);
    motion->SetLoop(true);
    VantorMotionManager manager;
    manager.SetEventCallback([](const VantorMotionQueueManager*, const vtrString&, void*) {}, nullptr);
    manager.StartMotion(motion, false);
    for (int i = 0; i < 40; ++i) // warm-up: the curve ids are interned, the event list grows once
    {
        manager.UpdateMotion(_model, 1.0f / 30.0f);
    }
    const size_t before = _allocator.Allocations();
    for (int i = 0; i < 200; ++i)
    {
        manager.UpdateMotion(_model, 1.0f / 30.0f);
    }
    EXPECT_EQ(_allocator.Allocations(), before);
}

TEST_F(MotionKeyframeTest, OneMotionOnSeveralModelsFindsEachModelsOwnParameters)
{
    using modeltest::Param;
    // The same ids at other indices, and one id neither model has.
    modelkit::ModelDesc other;
    other.parameters = {Param("ParamExtra", -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f}),
                        Param("ParamB", -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f}),
                        Param("PartArm", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f}),
                        Param("ParamA", -10.0f, 10.0f, 0.0f, {-10.0f, 10.0f})};
    other.parts = {modeltest::Part("PartArm")};
    other.drawables = {modeltest::Quad("Quad", 0)};
    modeltest::FlatDrawOrder(other);
    VantorModel* second = Load(other);
    ASSERT_NE(second, nullptr);

    VantorMotion* motion = Motion(MotionText({{"Parameter", "ParamA", "0, 0, 0, 10, 10"},
                                              {"Parameter", "ParamMissing", "0, 0, 0, 10, -10"},
                                              {"Parameter", "ParamB", "0, 5, 0, 10, -5"},
                                              {"PartOpacity", "PartArm", "0, 0, 0, 10, 1"}}));
    ASSERT_NE(motion, nullptr);
    // The motion from its start to time on model, through a manager of its own.
    auto playOn = [&](VantorModel* model, float time)
    {
        VantorMotionManager manager;
        manager.StartMotion(motion, false);
        manager.UpdateMotion(model, 0.0f);
        manager.UpdateMotion(model, time);
    };
    const vtrInt32 secondMissing = second->GetParameterIndex(Id("ParamMissing"));
    for (int frame = 1; frame <= 6; ++frame)
    {
        const float time = 1.5f * static_cast<float>(frame);
        for (VantorModel* model : {_model, second, _model, second})
        {
            playOn(model, time);
            EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamA")), time) << frame;
            EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamB")), 5.0f - time) << frame;
            EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamMissing")), -time) << frame;
            EXPECT_FLOAT_EQ(model->GetParameterValue(Id("PartArm")), time / 10.0f) << frame;
        }
    }
    // The absent id keeps the one index the model handed out, and the model's own
    // parameters are untouched by the other model's layout.
    EXPECT_EQ(second->GetParameterIndex(Id("ParamMissing")), secondMissing);
    EXPECT_EQ(second->GetParameterValue(Id("ParamExtra")), 0.0f);
    EXPECT_EQ(Value("EyeL"), 1.0f);

    // A model made after another was deleted may sit at the same address with another layout.
    const std::vector<uint8_t> image = modeltest::Write(motiontest::MotionModel(), 4);
    VantorMoc* moc = VantorMoc::Create(image.data(), static_cast<vtrUint32>(image.size()), true);
    ASSERT_NE(moc, nullptr);
    const std::vector<uint8_t> otherImage = modeltest::Write(other, 4);
    VantorMoc* otherMoc =
        VantorMoc::Create(otherImage.data(), static_cast<vtrUint32>(otherImage.size()), true);
    ASSERT_NE(otherMoc, nullptr);
    VantorModel* first = moc->CreateModel();
    ASSERT_NE(first, nullptr);
    playOn(first, 2.0f);
    moc->DeleteModel(first);
    VantorModel* successor = otherMoc->CreateModel();
    ASSERT_NE(successor, nullptr);
    playOn(successor, 3.0f);
    EXPECT_FLOAT_EQ(successor->GetParameterValue(Id("ParamA")), 3.0f);
    EXPECT_FLOAT_EQ(successor->GetParameterValue(Id("ParamB")), 2.0f);
    EXPECT_EQ(successor->GetParameterValue(Id("ParamExtra")), 0.0f);
    otherMoc->DeleteModel(successor);
    VantorMoc::Delete(otherMoc);
    VantorMoc::Delete(moc);
}

TEST_F(MotionKeyframeTest, SmallStepsAndJumpsFindTheSegmentTheWalkFromTheFirstFinds)
{
    // Rising keys (0, 0), (1, 1), (2, 4) ... (8, 64) on the wide ParamRepeat, and on ParamB keys
    // whose times fall back, (0, 0), (1, 9), (1.5, 0), (3, 3), (0.5, -6), (4, 8), (5, 0), where
    // only the first segment that ends after the time is the one the file means.
    VantorMotion* motion = Motion(MotionText(
        {{"Parameter", "ParamRepeat",
          "0, 0, 0, 1, 1, 0, 2, 4, 0, 3, 9, 0, 4, 16, 0, 5, 25, 0, 6, 36, 0, 7, 49, 0, 8, 64"},
         {"Parameter", "ParamB", "0, 0, 0, 1, 9, 0, 1.5, 0, 0, 3, 3, 0, 0.5, -6, 0, 4, 8, 0, 5, 0"}}));
    ASSERT_NE(motion, nullptr);
    auto risingAt = [](float t)
    {
        if (t >= 8.0f)
        {
            return 64.0f;
        }
        const float k = std::floor(t);
        return k * k + ((k + 1) * (k + 1) - k * k) * (t - k);
    };

    // Frame by frame: the segment mostly stays or moves on by one.
    VantorMotionManager manager;
    manager.StartMotion(motion, false);
    manager.UpdateMotion(_model, 0.0f);
    float time = 0.0f;
    for (int frame = 0; frame < 280; ++frame)
    {
        const float step = frame % 50 == 49 ? 0.7f : 1.0f / 30.0f;
        manager.UpdateMotion(_model, step);
        time += step;
        EXPECT_NEAR(Value("ParamRepeat"), risingAt(time), 1e-3f) << time;
    }

    // Jumps from the start to anywhere.
    const float times[] = {7.9f, 0.1f, 4.5f, 3.99f, 4.0f, 2.5f, 1.5f, 9.0f, 0.5f, 5.0f, 5.01f, 6.2f};
    for (const float t : times)
    {
        VantorMotionManager jump;
        PlayTo(jump, motion, t);
        EXPECT_FLOAT_EQ(Value("ParamRepeat"), risingAt(t)) << t;
    }
    const struct
    {
        float time;
        float expected;
    } fallingBack[] = {
        {0.5f, 4.5f}, // the first segment
        {1.2f, 5.4f}, // (1, 9) to (1.5, 0)
        {2.0f, 1.0f}, // (1.5, 0) to (3, 3): the segment to (4, 8) ends after 2 as well, but later in the file
        {3.5f, 6.0f}, // (0.5, -6) to (4, 8)
        {4.5f, 4.0f}, // (4, 8) to (5, 0)
        {6.0f, 0.0f}}; // past the last key
    for (const auto& c : fallingBack)
    {
        VantorMotionManager jump;
        PlayTo(jump, motion, c.time);
        EXPECT_FLOAT_EQ(Value("ParamB"), c.expected) << c.time;
    }
}

TEST_F(MotionKeyframeTest, ConsistencyCheckComparesTheHeaderWithTheCurves)
{
    const std::string text =
        R"({"Meta": {"Duration": 1, "CurveCount": 2, "TotalSegmentCount": 5, "TotalPointCount": 9},
        "Curves": [{"Target": "Parameter", "Id": "ParamA", "Segments": [0, 0, 1, 0.2, 0.2, 0.8, 0.8, 1, 1, 0, 2, 0]}]})";
    EXPECT_EQ(Motion(text, true), nullptr);
    EXPECT_TRUE(Logged("[VTR][W]The number of curves does not match the metadata.\n"));
    EXPECT_TRUE(Logged("[VTR][W]The number of segment does not match the metadata.\n"));
    EXPECT_TRUE(Logged("[VTR][W]The number of point does not match the metadata.\n"));
    EXPECT_TRUE(Logged("[VTR][E]Inconsistent motion3.json.\n"));

    const std::string consistent =
        R"({"Meta": {"Duration": 1, "CurveCount": 1, "TotalSegmentCount": 2, "TotalPointCount": 5},
        "Curves": [{"Target": "Parameter", "Id": "ParamA", "Segments": [0, 0, 1, 0.2, 0.2, 0.8, 0.8, 1, 1, 0, 2, 0]}]})";
    LogCapture::Lines().clear();
    EXPECT_NE(Motion(consistent, true), nullptr);
    EXPECT_EQ(LogCapture::Joined(), "");

    // Without the check the claims are not trusted: the tables follow the content.
    VantorMotion* motion = Motion(text);
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->GetMotionData()->curveCount, 1);
    EXPECT_EQ(motion->GetMotionData()->segments.GetSize(), 2);
    EXPECT_EQ(motion->GetMotionData()->points.GetSize(), 5);
}

TEST_F(MotionKeyframeTest, HeaderClaimsNeverSizeTablesBeyondTheContent)
{
    const size_t before = _allocator.LiveBytes();
    VantorMotion* motion =
        Motion(R"({"Meta": {"Duration": 1, "CurveCount": 30000, "TotalSegmentCount": 2000000000,
        "TotalPointCount": 2000000000, "UserDataCount": 1000000000, "FadeInTime": 0, "FadeOutTime": 0},
        "Curves": [{"Target": "Parameter", "Id": "ParamA", "Segments": [0, 0, 0, 1, 1]}]})");
    ASSERT_NE(motion, nullptr);
    EXPECT_LT(_allocator.LiveBytes() - before, 16u * 1024u);
    EXPECT_EQ(motion->GetMotionData()->eventCount, 0);

    // A header that claims less than the curves hold: every segment still plays.
    VantorMotion* understated = Motion(R"({"Meta": {"Duration": 3, "CurveCount": 1, "TotalSegmentCount": 1,
        "TotalPointCount": 1, "FadeInTime": 0, "FadeOutTime": 0},
        "Curves": [{"Target": "Parameter", "Id": "ParamA", "Segments": [0, 0, 0, 1, 1, 0, 2, 2, 1, 2.5, 3, 1, 2.75, 4, 3, 3, 9]}]})");
    ASSERT_NE(understated, nullptr);
    VantorMotionManager manager;
    PlayTo(manager, understated, 2.875f); // in the fourth segment (a Bezier from 2 to 3)
    EXPECT_GT(Value("ParamA"), 2.0f);
    EXPECT_LE(Value("ParamA"), 10.0f);

    // A CurveCount below the curves reads only that many.
    VantorMotion* fewer = Motion(R"({"Meta": {"Duration": 1, "CurveCount": 1},
        "Curves": [{"Target": "Parameter", "Id": "ParamA", "Segments": [0, 1]},
                   {"Target": "Parameter", "Id": "ParamB", "Segments": [0, 1]}]})");
    ASSERT_NE(fewer, nullptr);
    EXPECT_EQ(fewer->GetMotionData()->curves.GetSize(), 1);
}

TEST_F(MotionKeyframeTest, UnknownSegmentTypesAreRejectedNotLoopedOn)
{
    const char* const segmentLists[] = {"0, 0, 4, 1, 1", "0, 0, -1, 1, 1", "0, 0, 0, 1, 1, 7.5, 2, 2",
                                        "0, 0, 100000000000000000000000000000000000000000000000000, 1, 1"};
    for (const char* segments : segmentLists)
    {
        LogCapture::Lines().clear();
        EXPECT_EQ(Motion(MotionText({{"Parameter", "ParamA", segments}})), nullptr) << segments;
        EXPECT_TRUE(Logged("[VTR][E]Unknown segment type in curve 0 of motion3.json.\n")) << segments;

        const std::string text = motiontest::Dialect(MotionText({{"Parameter", "ParamA", segments}}));
        VantorMotionJson json(reinterpret_cast<const vtrByte*>(text.data()),
                              static_cast<vtrUint32>(text.size()));
        EXPECT_FALSE(json.HasConsistency()) << segments;
    }
}

// A raw NUL inside a curve id does not cut it short: two ids that share their start stay two.
TEST_F(MotionKeyframeTest, CurveIdsWithARawNulStayApart)
{
    using namespace std::string_literals;
    const std::string text = motiontest::Dialect(MotionText(
        {{"Parameter", "ParamA\0x"s, "0, 0, 0, 1, 1"}, {"Parameter", "ParamA\0y"s, "0, 0, 0, 1, 1"}}));
    VantorMotionJson json(reinterpret_cast<const vtrByte*>(text.data()), static_cast<vtrUint32>(text.size()));
    ASSERT_EQ(json.GetMotionCurveCount(), 2);
    EXPECT_NE(json.GetMotionCurveId(0), json.GetMotionCurveId(1));
    EXPECT_EQ(json.GetMotionCurveId(0)->GetString().GetLength(), 8);
}

TEST_F(MotionKeyframeTest, UnknownTargetIsAModelCurveWithAWarning)
{
    VantorMotion* motion = Motion(MotionText({{"Nothing", "ParamA", "0, 5, 0, 1, 5"}}));
    ASSERT_NE(motion, nullptr);
    EXPECT_TRUE(Logged("[VTR][W]Warning : Unable to get segment type from Curve! The number of "
                       "\"CurveCount\" may be incorrect!\n"));
    EXPECT_EQ(motion->GetMotionData()->curves[0].type, VantorMotionCurveTarget::Model);
    VantorMotionManager manager;
    PlayTo(manager, motion, 0.5f);
    EXPECT_EQ(Value("ParamA"), 0.0f);
}

// Texts that are absent or are no texts read as empty, whatever the JSON reader's shared
// sentinels happen to hold after earlier failed look-ups.
TEST_F(MotionKeyframeTest, MissingTextsReadAsEmpty)
{
    VantorMotion* motion = Motion(R"({"Meta": {"Duration": 1, "Fps": 30, "CurveCount": 2, "UserDataCount": 3},
        "Curves": [{"Target": "Parameter", "Segments": [0, 1, 0, 1, 2]},
                   {"Target": 7, "Id": null, "Segments": [0, 1]}],
        "UserData": [{"Time": 0.5}, {"Time": 0.6, "Value": 3}, {"Time": 0.7, "Value": null}]})");
    ASSERT_NE(motion, nullptr);
    const VantorMotionData* data = motion->GetMotionData();
    EXPECT_EQ(data->curves[0].id, Id(""));
    EXPECT_EQ(data->curves[1].id, Id(""));
    EXPECT_EQ(data->curves[1].type, VantorMotionCurveTarget::Model);
    ASSERT_EQ(data->events.GetSize(), 3);
    for (vtrInt32 i = 0; i < 3; ++i)
    {
        EXPECT_EQ(data->events[i].value, "") << i;
    }
}

TEST_F(MotionKeyframeTest, BrokenJsonGivesNoMotion)
{
    EXPECT_EQ(Motion(R"({"Meta": {"Duration": 1}, "Curves": [)"), nullptr);
    EXPECT_TRUE(Logged("[VTR][E][VantorJsonHolder] Invalid Json document.\n"));
}

// Durations and frame rates that would make the wrap loop spin, and numbers that overflow
// to infinity: the frame ends, and the model gets no NaN.
TEST_F(MotionKeyframeTest, DegenerateTimesAndHugeNumbersEndEveryFrame)
{
    const std::string huge = "1" + std::string(50, '0');
    const struct
    {
        const char* name;
        std::string meta;
        std::string segments;
        bool loop;
        VantorMotion::MotionBehavior behavior;
        float step;
    } cases[] = {
        {"restart, duration 0", R"("Duration": 0, "Fps": 30)", "0, 1, 0, 1, 2", true,
         VantorMotion::MotionBehavior::Restart, 0.1f},
        {"restart, duration -1", R"("Duration": -1, "Fps": 30)", "0, 1, 0, 1, 2", true,
         VantorMotion::MotionBehavior::Restart, 0.1f},
        {"seamless, fps 0", R"("Duration": 0, "Fps": 0)", "0, 1, 0, 1, 2", true,
         VantorMotion::MotionBehavior::Seamless, 0.1f},
        {"seamless, fps -30", R"("Duration": 0, "Fps": -30)", "0, 1, 0, 1, 2", true,
         VantorMotion::MotionBehavior::Seamless, 0.1f},
        {"tiny duration",
         R"("Duration": 0.00000000000000000000000000001, "Fps": 100000000000000000000000000000000000000)",
         "0, 1, 0, 1, 2", true, VantorMotion::MotionBehavior::Seamless, 1000.0f},
        {"tiny duration, restart", R"("Duration": 0.00000000000000000000000000001, "Fps": 30)",
         "0, 1, 0, 1, 2", true, VantorMotion::MotionBehavior::Restart, 1.0e30f},
        {"huge step", R"("Duration": 1, "Fps": 30)", "0, 1, 0, 1, 2", true,
         VantorMotion::MotionBehavior::Seamless, 3.0e38f},
        {"infinite key time", R"("Duration": 1, "Fps": 30)", "0, 1, 0, " + huge + ", 2", false,
         VantorMotion::MotionBehavior::Seamless, 0.1f},
        {"infinite keys", R"("Duration": 1, "Fps": 30)",
         huge + ", 1, 0, " + huge + ", 2, 1, " + huge + ", 1, " + huge + ", 1, " + huge + ", 3", true,
         VantorMotion::MotionBehavior::Seamless, 0.1f},
        {"infinite value", R"("Duration": 1, "Fps": 30)", "0, -" + huge + ", 0, 1, " + huge, false,
         VantorMotion::MotionBehavior::Seamless, 0.1f},
        {"infinite fades",
         R"("Duration": 1, "Fps": 30, "FadeInTime": )" + huge + R"(, "FadeOutTime": )" + huge,
         "0, 1, 0, 1, 2", false, VantorMotion::MotionBehavior::Seamless, 0.1f},
        {"empty segments", R"("Duration": 1, "Fps": 30)", "", true, VantorMotion::MotionBehavior::Seamless,
         0.1f},
        {"lonely point", R"("Duration": 1, "Fps": 30)", "0.5, 3", false,
         VantorMotion::MotionBehavior::Seamless, 0.1f},
        {"truncated bezier", R"("Duration": 1, "Fps": 30)", "0, 1, 1, 0.5", false,
         VantorMotion::MotionBehavior::Seamless, 0.1f},
    };
    for (const auto& c : cases)
    {
        SetValue("ParamA", 0.5f);
        VantorMotion* motion = Motion(
            MotionText({{"Parameter", "ParamA", c.segments}, {"Model", "Opacity", c.segments}}, c.meta));
        ASSERT_NE(motion, nullptr) << c.name;
        motion->SetLoop(c.loop);
        motion->SetMotionBehavior(c.behavior);
        VantorMotionManager manager;
        manager.StartMotion(motion, false);
        for (int i = 0; i < 20; ++i)
        {
            manager.UpdateMotion(_model, c.step);
            EXPECT_FALSE(std::isnan(Value("ParamA"))) << c.name;
            EXPECT_FALSE(std::isnan(_model->GetModelOpacity())) << c.name;
        }
        _model->SetModelOpacity(1.0f);
    }
}

TEST_F(MotionKeyframeTest, NonLoopingMotionWithoutLengthEndsAtOnce)
{
    for (const char* meta : {R"("Duration": 0, "Fps": 30)", R"("Duration": -1, "Fps": 30)"})
    {
        VantorMotion* motion = Motion(MotionText({{"Parameter", "ParamA", "0, 1, 0, 1, 2"}}, meta));
        ASSERT_NE(motion, nullptr);
        VantorMotionManager manager;
        const VantorMotionQueueEntryHandle handle = manager.StartMotion(motion, false);
        manager.UpdateMotion(_model, 0.1f);
        EXPECT_TRUE(manager.IsFinished(handle)) << meta;
    }
}

TEST_F(MotionKeyframeTest, DeprecatedLoopAccessorsWarn)
{
    VantorMotion* motion = Motion(MotionText({{"Parameter", "ParamA", "0, 0, 0, 1, 1"}}));
    ASSERT_NE(motion, nullptr);
    motion->IsLoop(true);
    EXPECT_TRUE(motion->IsLoop());
    motion->IsLoopFadeIn(false);
    EXPECT_FALSE(motion->IsLoopFadeIn());
    EXPECT_TRUE(
        Logged("[VTR][W]IsLoop(vtrBool loop) is a deprecated function. Please use SetLoop(vtrBool loop).\n"));
    EXPECT_TRUE(Logged("[VTR][W]IsLoop() is a deprecated function. Please use GetLoop().\n"));
    EXPECT_TRUE(Logged("[VTR][W]IsLoopFadeIn(vtrBool loopFadeIn) is a deprecated function. Please use "
                       "SetLoopFadeIn(vtrBool loopFadeIn).\n"));
    EXPECT_TRUE(Logged("[VTR][W]IsLoopFadeIn() is a deprecated function. Please use GetLoopFadeIn().\n"));
}

} // namespace
