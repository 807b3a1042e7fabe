#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Effect/VantorBreath.hpp"
#include "Effect/VantorEyeBlink.hpp"
#include "Math/VantorMath.hpp"
#include "ModelFixture.h"
#include "VantorModelSettingJson.hpp"

using namespace Vantor::Framework;

namespace
{

// The parameter model plus two eye parameters [0, 1] that start open.
modelkit::ModelDesc EyeModel()
{
    modelkit::ModelDesc desc = modeltest::ParameterModel();
    desc.parameters.push_back(modeltest::Param("ParamEyeLOpen", 0.0f, 1.0f, 1.0f, {0.0f, 1.0f}));
    desc.parameters.push_back(modeltest::Param("ParamEyeROpen", 0.0f, 1.0f, 1.0f, {0.0f, 1.0f}));
    return desc;
}

class EffectTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        model = Load(EyeModel());
        ASSERT_NE(model, nullptr);
    }

    void TearDown() override
    {
        VantorBreath::Delete(breath);
        VantorEyeBlink::Delete(eyeBlink);
        ModelFixture::TearDown();
    }

    vtrFloat32 Eye() { return model->GetParameterValue(Id("ParamEyeLOpen")); }

    VantorModel* model = nullptr;
    VantorBreath* breath = nullptr;
    VantorEyeBlink* eyeBlink = nullptr;
};

} // namespace

TEST_F(EffectTest, BreathAddsASineOfTheAccumulatedTime)
{
    breath = VantorBreath::Create();
    ASSERT_NE(breath, nullptr);
    EXPECT_EQ(breath->GetParameters().GetSize(), 0);

    vtrVector<VantorBreath::BreathParameterData> list;
    list.PushBack(VantorBreath::BreathParameterData(Id("ParamWide"), 0.0f, 1.0f, 4.0f, 1.0f));
    breath->SetParameters(list);
    breath->SetParameters(breath->GetParameters()); // assigning the list to itself keeps it
    ASSERT_EQ(breath->GetParameters().GetSize(), 1);
    EXPECT_EQ(breath->GetParameters()[0].parameterId, Id("ParamWide"));

    // Step 0.5 s: sin(π/4), then at 1 s sin(π/2) = 1 on top.
    model->SetParameterValue(1, 0.0f);
    breath->UpdateParameters(model, 0.5f);
    const vtrFloat32 first = VantorMath::SinF((2.0f * 0.5f) * VantorMath::Pi / 4.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(1), first);
    breath->UpdateParameters(model, 0.5f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(1), first + 1.0f);

    // At 2 s the wave passes zero (sin π in single precision).
    model->SetParameterValue(1, 0.0f);
    breath->UpdateParameters(model, 1.0f);
    EXPECT_NEAR(model->GetParameterValue(1), 0.0f, 1e-6f);
}

TEST_F(EffectTest, BreathAddsWithWeightClampsAndReachesAbsentIds)
{
    breath = VantorBreath::Create();
    vtrVector<VantorBreath::BreathParameterData> list;
    list.PushBack(VantorBreath::BreathParameterData(Id("ParamWide"), 20.0f, 0.0f, 3.0f, 0.5f));
    list.PushBack(VantorBreath::BreathParameterData(Id("ParamBreathNotThere"), 2.0f, 0.0f, 3.0f, 1.0f));
    breath->SetParameters(list);

    breath->UpdateParameters(model, 0.1f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(1), 10.0f); // 3 + 20 × 0.5, clamped
    EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamBreathNotThere")), 2.0f);
    breath->UpdateParameters(model, 0.1f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamBreathNotThere")), 4.0f);
}

TEST_F(EffectTest, EyeBlinkRunsItsPhasesWithTheDefaultTiming)
{
    eyeBlink = VantorEyeBlink::Create();
    ASSERT_NE(eyeBlink, nullptr);
    vtrVector<VantorIdHandle> ids;
    ids.PushBack(Id("ParamEyeLOpen"));
    ids.PushBack(Id("ParamEyeROpen"));
    eyeBlink->SetParameterIds(ids);
    ASSERT_EQ(eyeBlink->GetParameterIds().GetSize(), 2);
    // Interval 0.5 puts the next blink at the current time: no random wait.
    eyeBlink->SetBlinkingInterval(0.5f);

    struct Step
    {
        vtrFloat32 dt;
        vtrInt32 stateAfter;
        vtrFloat32 value;
    };
    // Transitions are stepped past with a margin; the exact boundary is shown below with
    // durations that are exact in binary.
    const Step steps[] = {
        {0.25f, VantorEyeBlink::EyeState_Waiting, 1.0f},  // schedules the blink at 0.25
        {0.025f, VantorEyeBlink::EyeState_Closing, 1.0f}, // 0.275 > 0.25: closing starts
        {0.05f, VantorEyeBlink::EyeState_Closing, 0.5f},  // half of 0.1 s
        {0.06f, VantorEyeBlink::EyeState_Closed, 0.0f},   // closing ends, writes its end value
        {0.025f, VantorEyeBlink::EyeState_Closed, 0.0f},  // half of 0.05 s
        {0.03f, VantorEyeBlink::EyeState_Opening, 0.0f},  // closed ends
        {0.075f, VantorEyeBlink::EyeState_Opening, 0.5f}, // half of 0.15 s
        {0.1f, VantorEyeBlink::EyeState_Waiting, 1.0f},   // past the end: t is held at 1
    };
    for (const Step& s : steps)
    {
        eyeBlink->UpdateParameters(model, s.dt);
        EXPECT_EQ(eyeBlink->GetBlinkingState(), s.stateAfter) << s.dt;
        EXPECT_NEAR(Eye(), s.value, 1e-5f) << s.dt;
        EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamEyeROpen")), Eye());
    }
}

TEST_F(EffectTest, EyeBlinkWaitsARandomTimeDrawnFromRand)
{
    eyeBlink = VantorEyeBlink::Create();
    // The process-wide generator: seeding it makes the draw reproducible.
    std::srand(12345);
    const vtrFloat32 r = static_cast<vtrFloat32>(std::rand()) / 2147483648.0f;
    std::srand(12345);
    eyeBlink->UpdateParameters(model, 1.0f);
    EXPECT_EQ(eyeBlink->GetBlinkingState(), VantorEyeBlink::EyeState_Waiting);

    std::srand(12345);
    EXPECT_FLOAT_EQ(eyeBlink->DetermineNextBlinkingTiming(), 1.0f + r * 7.0f);
    eyeBlink->SetBlinkingInterval(2.0f);
    std::srand(12345);
    EXPECT_FLOAT_EQ(eyeBlink->DetermineNextBlinkingTiming(), 1.0f + r * 3.0f);

    // The blink scheduled by the first update starts once its drawn time has passed.
    const vtrFloat32 wait = r * 7.0f;
    if (wait > 0.01f)
    {
        eyeBlink->UpdateParameters(model, wait - 0.005f);
        EXPECT_EQ(eyeBlink->GetBlinkingState(), VantorEyeBlink::EyeState_Waiting);
    }
    eyeBlink->UpdateParameters(model, 0.01f);
    EXPECT_EQ(eyeBlink->GetBlinkingState(), VantorEyeBlink::EyeState_Closing);

    // An interval below 0.5 puts the next blink at or before now: it starts on the next step.
    VantorEyeBlink* quick = VantorEyeBlink::Create();
    quick->SetBlinkingInterval(0.25f);
    quick->UpdateParameters(model, 0.0f);
    quick->UpdateParameters(model, 0.001f);
    EXPECT_EQ(quick->GetBlinkingState(), VantorEyeBlink::EyeState_Closing);
    VantorEyeBlink::Delete(quick);
}

TEST_F(EffectTest, EyeBlinkTakesItsIdsFromTheModelSettings)
{
    const char json[] = R"({"Version": 3, "FileReferences": {"Moc": "m.moc3"},
        "Groups": [{"Target": "Parameter", "Name": "EyeBlink", "Ids": ["ParamEyeLOpen", "ParamEyeROpen"]}]})";
    VantorModelSettingJson* setting = VTR_NEW VantorModelSettingJson(
        reinterpret_cast<const vtrByte*>(json), static_cast<vtrUint32>(std::strlen(json)));
    ASSERT_NE(setting, nullptr);
    eyeBlink = VantorEyeBlink::Create(setting);
    VtrDelete(setting);
    ASSERT_EQ(eyeBlink->GetParameterIds().GetSize(), 2);
    EXPECT_EQ(eyeBlink->GetParameterIds()[0], Id("ParamEyeLOpen"));
    EXPECT_EQ(eyeBlink->GetParameterIds()[1], Id("ParamEyeROpen"));

    eyeBlink->SetBlinkingInterval(0.5f);
    eyeBlink->SetBlinkingSettings(0.25f, 0.125f, 0.5f);
    eyeBlink->UpdateParameters(model, 0.5f);
    eyeBlink->UpdateParameters(model, 0.125f);
    eyeBlink->UpdateParameters(model, 0.0625f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamEyeROpen")), 0.75f);
    // The update at which the elapsed time reaches the duration ends the phase.
    eyeBlink->UpdateParameters(model, 0.1875f);
    EXPECT_EQ(eyeBlink->GetBlinkingState(), VantorEyeBlink::EyeState_Closed);
    EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamEyeLOpen")), 0.0f);
    eyeBlink->UpdateParameters(model, 0.125f);
    EXPECT_EQ(eyeBlink->GetBlinkingState(), VantorEyeBlink::EyeState_Opening);
    eyeBlink->UpdateParameters(model, 0.5f);
    EXPECT_EQ(eyeBlink->GetBlinkingState(), VantorEyeBlink::EyeState_Waiting);
    EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamEyeLOpen")), 1.0f);
}

TEST_F(EffectTest, EyeBlinkWithoutIdsWritesNothingButRuns)
{
    eyeBlink = VantorEyeBlink::Create(nullptr);
    eyeBlink->SetBlinkingInterval(0.5f);
    model->SetParameterValue(Id("ParamEyeLOpen"), 0.3f);
    eyeBlink->UpdateParameters(model, 0.5f);
    eyeBlink->UpdateParameters(model, 0.01f);
    EXPECT_EQ(eyeBlink->GetBlinkingState(), VantorEyeBlink::EyeState_Closing);
    EXPECT_FLOAT_EQ(Eye(), 0.3f);

    // A zero duration with no time elapsed gives NaN, which keeps the state.
    VantorEyeBlink* stuck = VantorEyeBlink::Create();
    stuck->SetBlinkingInterval(0.5f);
    stuck->SetBlinkingSettings(0.0f, 0.1f, 0.1f);
    stuck->UpdateParameters(model, 0.5f);
    stuck->UpdateParameters(model, 0.1f);
    ASSERT_EQ(stuck->GetBlinkingState(), VantorEyeBlink::EyeState_Closing);
    stuck->UpdateParameters(model, 0.0f);
    EXPECT_EQ(stuck->GetBlinkingState(), VantorEyeBlink::EyeState_Closing);
    stuck->UpdateParameters(model, 0.01f); // inf >= 1 ends the phase
    EXPECT_EQ(stuck->GetBlinkingState(), VantorEyeBlink::EyeState_Closed);
    VantorEyeBlink::Delete(stuck);
}
