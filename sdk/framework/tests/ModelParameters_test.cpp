/*
 * Checks how a loaded model stores, weights, clamps, wraps, saves and restores parameter values,
 * and what it reports about its parts, drawables, offscreens and canvas. Most tests use a fixture
 * that loads the same small model before each test, so writes in one test do not reach the next.
 * The last two load a model of their own, because they need an extra parameter or a version 6
 * file. A written value passes through the weight and range rules before it can be read back, and
 * it shows up in the drawables once Update has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ModelFixture.h"

using namespace Vantor::Framework;

namespace
{

// Positions of the model's real parameters. The tests use them as indices, so they must follow the
// order in which the parameter model lists its parameters.
constexpr vtrInt32 ParamA = 0;
constexpr vtrInt32 ParamWide = 1;
constexpr vtrInt32 ParamRepeat = 2;

// The base SetUp has to run before Load. A fatal assertion in SetUp makes gtest skip the test
// body, so the tests can use the model pointer without checking it for null.
class ModelParameterTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        model = Load(modeltest::ParameterModel());
        ASSERT_NE(model, nullptr);
    }

    VantorModel* model = nullptr;
};

} // namespace

TEST_F(ModelParameterTest, ReadsTheCoreArrays)
{
    ASSERT_EQ(model->GetParameterCount(), 3);
    EXPECT_EQ(model->GetParameterId(ParamRepeat), Id("ParamRepeat"));
    EXPECT_EQ(model->GetParameterIndex(Id("ParamWide")), ParamWide);
    EXPECT_FLOAT_EQ(model->GetParameterMinimumValue(ParamWide), -10.0f);
    EXPECT_FLOAT_EQ(model->GetParameterMaximumValue(ParamWide), 10.0f);
    EXPECT_FLOAT_EQ(model->GetParameterDefaultValue(ParamWide), 3.0f);
    // The current value starts at the parameter's default of 3, not at 0. Later tests count on
    // this when they expect 3 from a parameter they never wrote.
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 3.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamWide")), 3.0f);
    EXPECT_EQ(model->GetParameterType(ParamA), 0);
    EXPECT_FALSE(model->GetParameterRepeats(ParamWide));
    EXPECT_TRUE(model->GetParameterRepeats(ParamRepeat));

    EXPECT_EQ(model->GetPartCount(), 1);
    EXPECT_EQ(model->GetPartId(0), Id("PartRoot"));
    EXPECT_EQ(model->GetPartIndex(Id("PartRoot")), 0);
    // An index of -1 means "none": the root part has no parent, and below it has no offscreen
    // either.
    EXPECT_EQ(model->GetPartParentPartIndex(0), -1);
    EXPECT_EQ(model->GetPartOffscreenIndices()[0], -1);
}

TEST_F(ModelParameterTest, AbsentIdsGetIndicesOfTheirOwn)
{
    const vtrInt32 count = model->GetParameterCount();
    // The model has 3 real parameters, so the first unknown id gets index 3 and the second gets 4.
    // Asking for the first again gives 3, so an index stays with its id once handed out.
    EXPECT_EQ(model->GetParameterIndex(Id("ParamNotThere")), count);
    EXPECT_EQ(model->GetParameterIndex(Id("ParamAlsoNotThere")), count + 1);
    EXPECT_EQ(model->GetParameterIndex(Id("ParamNotThere")), count);

    EXPECT_FLOAT_EQ(model->GetParameterValue(Id("ParamNotThere")), 0.0f);
    // Outside every real range, and kept: absent ids are neither clamped nor wrapped.
    model->SetParameterValue(Id("ParamNotThere"), 5.0f, 1.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(count), 5.0f);
    // The weight blends the old value with the new one here too: 5 * 0.75 + 1 * 0.25 = 4.
    model->SetParameterValue(count, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(count), 5.0f * 0.75f + 1.0f * 0.25f);
    // This id has not been written yet, so it starts from 0 and the weighted add gives 0 + 40 *
    // 0.5 = 20.
    model->AddParameterValue(Id("ParamAlsoNotThere"), 40.0f, 0.5f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(count + 1), 20.0f);
    EXPECT_FALSE(model->IsRepeat(count));
    EXPECT_FLOAT_EQ(model->GetParameterRepeatValue(count, 99.0f), 99.0f);
    EXPECT_FLOAT_EQ(model->GetParameterClampValue(count, 99.0f), 99.0f);

    // Real parameters are untouched, and saving ignores absent ids.
    model->SaveParameters();
    // The value at the time of the save was 4. Were absent ids saved, the load would bring 4 back
    // instead of leaving -1.
    model->SetParameterValue(count, -1.0f);
    model->LoadParameters();
    EXPECT_FLOAT_EQ(model->GetParameterValue(count), -1.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 3.0f);

    // Parts follow the same scheme with numbering of their own: one real part, so the unknown id
    // gets index 1. Its opacity starts at 0, while the real part starts at 1.
    const vtrInt32 parts = model->GetPartCount();
    EXPECT_EQ(model->GetPartIndex(Id("PartNotThere")), parts);
    EXPECT_FLOAT_EQ(model->GetPartOpacity(Id("PartNotThere")), 0.0f);
    model->SetPartOpacity(Id("PartNotThere"), 0.7f);
    EXPECT_FLOAT_EQ(model->GetPartOpacity(parts), 0.7f);
    EXPECT_FLOAT_EQ(model->GetPartOpacity(0), 1.0f);

    // Drawables never hand out indices.
    EXPECT_EQ(model->GetDrawableIndex(Id("DrawableNotThere")), -1);
    EXPECT_EQ(model->GetDrawableIndex(Id("Masked")), 1);
}

TEST_F(ModelParameterTest, WeightedWritesClampToTheRange)
{
    model->SetParameterValue(ParamWide, 25.0f, 1.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 10.0f);

    model->SetParameterValue(ParamWide, 2.0f);
    // The new value is clamped before it is blended: 30 becomes 10, and 0.75 * 2 + 0.25 * 10 = 4.
    // Blending first would give 0.75 * 2 + 0.25 * 30 = 9, which lies inside the range and would
    // slip past a clamp applied only at the end.
    model->SetParameterValue(ParamWide, 30.0f, 0.25f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 0.75f * 2.0f + 0.25f * 10.0f);

    model->SetParameterValue(ParamWide, 3.0f);
    // The weight scales the added amount: 3 + 2 * 0.5 = 4.
    model->AddParameterValue(ParamWide, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 4.0f);

    model->SetParameterValue(ParamWide, 3.0f);
    // The weight moves the factor away from 1 rather than scaling it directly: 1 + (3 - 1) * 0.5 =
    // 2, and 3 * 2 = 6.
    model->MultiplyParameterValue(ParamWide, 3.0f, 0.5f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 6.0f);

    // Add and multiply results are clamped as well: 6 * 4 = 24 stops at 10, then 10 - 30 = -20
    // stops at -10.
    model->MultiplyParameterValue(Id("ParamWide"), 4.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 10.0f);
    model->AddParameterValue(Id("ParamWide"), -30.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), -10.0f);

    // A NaN weight is "not 1" and blends; the result is NaN as the arithmetic gives it.
    model->SetParameterValue(ParamWide, 1.0f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(model->GetParameterValue(ParamWide)));
}

TEST_F(ModelParameterTest, RepeatWrapsOnlyOnceTheModelStopsOverriding)
{
    // Constructed defaults: the model-level override is on and every repeat flag is off.
    EXPECT_TRUE(model->GetOverrideFlagForModelParameterRepeat());
    EXPECT_FALSE(model->IsRepeat(ParamRepeat));
    // The core marks this parameter as repeating, yet with the model-level override on it is
    // clamped to its upper limit of 30.
    model->SetParameterValue(ParamRepeat, 40.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamRepeat), 30.0f);

    // With the override off, the flag stored in the core decides, which is set for ParamRepeat and
    // not for ParamWide.
    model->SetOverrideFlagForModelParameterRepeat(false);
    EXPECT_TRUE(model->IsRepeat(ParamRepeat));
    EXPECT_FALSE(model->IsRepeat(ParamWide));

    struct Case
    {
        vtrFloat32 written;
        vtrFloat32 wrapped;
    };
    // The range runs from -30 to 30 and is 60 wide, so 40 becomes 40 - 60 = -20 and -100 becomes
    // -100 + 120 = 20. A value exactly on the upper limit stays there, but 150, which overshoots
    // by two full widths, lands on the lower limit.
    for (const Case& c : {Case{40.0f, -20.0f}, Case{-40.0f, 20.0f}, Case{30.0f, 30.0f}, Case{150.0f, -30.0f},
                          Case{-100.0f, 20.0f}})
    {
        model->SetParameterValue(ParamRepeat, c.written);
        EXPECT_FLOAT_EQ(model->GetParameterValue(ParamRepeat), c.wrapped) << c.written;
        // The clamp accessor ignores the repeat setting and limits its argument even while writes
        // wrap.
        EXPECT_FLOAT_EQ(model->GetParameterClampValue(ParamRepeat, c.written),
                        std::fmin(30.0f, std::fmax(-30.0f, c.written)));
    }

    // The parameter's own override decides against the core's flag, in both directions.
    model->SetOverrideFlagForParameterRepeat(ParamRepeat, true);
    EXPECT_TRUE(model->GetOverrideFlagForParameterRepeat(ParamRepeat));
    EXPECT_FALSE(model->IsRepeat(ParamRepeat));
    model->SetOverrideFlagForParameterRepeat(ParamWide, true);
    model->SetRepeatFlagForParameterRepeat(ParamWide, true);
    EXPECT_TRUE(model->GetRepeatFlagForParameterRepeat(ParamWide));
    EXPECT_TRUE(model->IsRepeat(ParamWide));
    // ParamWide is 20 wide, so 12 wraps to 12 - 20 = -8 instead of stopping at 10.
    model->SetParameterValue(ParamWide, 12.0f);
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), -8.0f);
}

TEST_F(ModelParameterTest, SaveAndLoadRestoreValues)
{
    // Nothing saved yet: loading changes nothing.
    model->SetParameterValue(ParamWide, 5.0f);
    model->LoadParameters();
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 5.0f);

    model->SaveParameters();
    model->SetParameterValue(ParamWide, -5.0f);
    model->SetParameterValue(ParamA, 1.0f);
    model->LoadParameters();
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 5.0f);
    // ParamA was not written before the save, yet it returns to 0, so a save covers more than the
    // parameters that were changed.
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamA), 0.0f);

    // A second save overwrites the first.
    model->SetParameterValue(ParamWide, 1.0f);
    model->SaveParameters();
    model->SetParameterValue(ParamWide, 9.0f);
    model->LoadParameters();
    EXPECT_FLOAT_EQ(model->GetParameterValue(ParamWide), 1.0f);
}

TEST_F(ModelParameterTest, UpdateEvaluatesAndRearmsTheChangeFlags)
{
    const vtrInt32 quad = model->GetDrawableIndex(Id("Quad"));
    ASSERT_EQ(quad, 0);
    // Taken before the parameter moves, as the reference for the shift expected after Update.
    const vtrFloat32 x0 = model->GetDrawableVertexPositions(quad)[0].x;

    model->SetParameterValue(ParamA, -1.0f);
    model->Update();
    EXPECT_NEAR(model->GetDrawableVertexPositions(quad)[0].x, x0 - 0.5f, 1e-5f);
    // Both accessors must show the same data, one as plain floats and the other as x, y pairs.
    EXPECT_FLOAT_EQ(model->GetDrawableVertices(quad)[0], model->GetDrawableVertexPositions(quad)[0].x);
    EXPECT_FLOAT_EQ(model->GetDrawableOpacity(quad), 0.5f);
    EXPECT_TRUE(model->GetDrawableDynamicFlagIsVisible(quad));
    EXPECT_TRUE(model->GetDrawableDynamicFlagOpacityDidChange(quad));
    EXPECT_TRUE(model->GetDrawableDynamicFlagVertexPositionsDidChange(quad));

    // Update armed the rebuild, so an update with nothing changed clears the change bits.
    model->Update();
    EXPECT_FALSE(model->GetDrawableDynamicFlagOpacityDidChange(quad));
    EXPECT_FALSE(model->GetDrawableDynamicFlagVisibilityDidChange(quad));
    EXPECT_FALSE(model->GetDrawableDynamicFlagDrawOrderDidChange(quad));
    EXPECT_FALSE(model->GetDrawableDynamicFlagRenderOrderDidChange(quad));
    EXPECT_FALSE(model->GetDrawableDynamicFlagBlendColorDidChange(quad));
    EXPECT_TRUE(model->GetDrawableDynamicFlagIsVisible(quad));

    // The part's opacity reads back at once, but the drawable's visibility is checked only after
    // Update has carried it over.
    model->SetPartOpacity(Id("PartRoot"), 0.0f);
    EXPECT_FLOAT_EQ(model->GetPartOpacity(0), 0.0f);
    model->Update();
    EXPECT_FALSE(model->GetDrawableDynamicFlagIsVisible(quad));
    EXPECT_TRUE(model->GetDrawableDynamicFlagVisibilityDidChange(quad));
}

TEST_F(ModelParameterTest, DrawableAndCanvasReadOuts)
{
    ASSERT_EQ(model->GetDrawableCount(), 2);
    EXPECT_EQ(model->GetDrawableId(1), Id("Masked"));
    EXPECT_EQ(model->GetDrawableTextureIndex(0), 2);
    EXPECT_EQ(model->GetDrawableTextureIndices(0), 2);
    EXPECT_EQ(model->GetDrawableVertexCount(0), 4);
    EXPECT_EQ(model->GetDrawableVertexIndexCount(0), 6);
    EXPECT_NE(model->GetDrawableVertexIndices(0), nullptr);
    EXPECT_NE(model->GetDrawableVertexUvs(0), nullptr);
    EXPECT_EQ(model->GetDrawableParentPartIndex(1), 0);
    EXPECT_FALSE(model->GetDrawableInvertedMask(0));
    EXPECT_TRUE(model->GetDrawableInvertedMask(1));
    EXPECT_EQ(model->GetDrawableMaskCounts()[0], 0);
    // A fatal check, because the next line reads the first entry of this drawable's mask list.
    // Drawable 1 is masked by drawable 0.
    ASSERT_EQ(model->GetDrawableMaskCounts()[1], 1);
    EXPECT_EQ(model->GetDrawableMasks()[1][0], 0);
    EXPECT_TRUE(model->IsUsingMasking());
    EXPECT_NE(model->GetRenderOrders(), nullptr);
    EXPECT_EQ(model->GetDrawableBlendModeType(0).GetColorBlendType(), 0u);
    const vtrVector4 multiply = model->GetDrawableMultiplyColor(0);
    EXPECT_FLOAT_EQ(multiply.x, 1.0f);
    EXPECT_FLOAT_EQ(multiply.w, 1.0f);
    EXPECT_FLOAT_EQ(model->GetDrawableScreenColor(0).x, 0.0f);

    // Before version 6 there are no offscreens; out-of-range opacity reads are 1.
    EXPECT_EQ(model->GetOffscreenCount(), 0);
    EXPECT_FALSE(model->IsUsingMaskingForOffscreen());
    EXPECT_FLOAT_EQ(model->GetOffscreenOpacity(-1), 1.0f);
    EXPECT_FLOAT_EQ(model->GetOffscreenOpacity(0), 1.0f);
    EXPECT_EQ(model->GetOffscreenBlendModeType(0).GetColorBlendType(), 0u);

    EXPECT_FLOAT_EQ(model->GetCanvasWidthPixel(), 1200.0f);
    EXPECT_FLOAT_EQ(model->GetCanvasHeightPixel(), 800.0f);
    EXPECT_FLOAT_EQ(model->GetPixelsPerUnit(), 400.0f);
    // Canvas size in units is pixels divided by pixels per unit: 1200 / 400 = 3 and 800 / 400 = 2.
    EXPECT_FLOAT_EQ(model->GetCanvasWidth(), 3.0f);
    EXPECT_FLOAT_EQ(model->GetCanvasHeight(), 2.0f);

    EXPECT_FLOAT_EQ(model->GetModelOpacity(), 1.0f);
    model->SetModelOpacity(0.25f);
    EXPECT_FLOAT_EQ(model->GetModelOpacity(), 0.25f);
}

TEST_F(ModelFixture, RepeatOfAnEmptyRangeFallsBackToTheLimits)
{
    modelkit::ModelDesc desc = modeltest::ParameterModel();
    // Minimum and maximum are both 5, so the range has no width to wrap by. Added after the three
    // existing parameters, it gets index 3.
    desc.parameters.push_back(modeltest::Param("ParamFlat", 5.0f, 5.0f, 5.0f, {5.0f}, true));
    VantorModel* model = Load(desc);
    ASSERT_NE(model, nullptr);
    model->SetOverrideFlagForModelParameterRepeat(false);
    ASSERT_TRUE(model->IsRepeat(3));
    // A value above the range falls back to the maximum and one below it to the minimum, and both
    // are 5 here. The logged message shows that the modulo by a zero width was reached.
    EXPECT_FLOAT_EQ(model->GetParameterRepeatValue(3, 6.0f), 5.0f);
    EXPECT_FLOAT_EQ(model->GetParameterRepeatValue(3, 4.0f), 5.0f);
    EXPECT_TRUE(Logged("ModF() returns 'NaN'.")) << LogCapture::Joined();
}

TEST_F(ModelFixture, OffscreenReadOutsOfAVersion6Model)
{
    VantorModel* model = Load(modeltest::HierarchyModel(), 6);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetOffscreenCount(), 1);
    EXPECT_FLOAT_EQ(model->GetOffscreenOpacity(0), 1.0f);
    // Index 1 is one past the only offscreen and reads as fully opaque instead of failing.
    EXPECT_FLOAT_EQ(model->GetOffscreenOpacity(1), 1.0f);
    const vtrBlendMode blend = model->GetOffscreenBlendModeType(0);
    EXPECT_EQ(blend.GetColorBlendType(), 3u);
    EXPECT_EQ(blend.GetAlphaBlendType(), 1u);
    EXPECT_TRUE(model->GetOffscreenInvertedMask(0));
    // The link between offscreen and part is checked both ways: offscreen 0 belongs to part 1, and
    // part 1 points back to offscreen 0.
    EXPECT_EQ(model->GetOffscreenOwnerIndices()[0], 1);
    EXPECT_EQ(model->GetOffscreenOwnerId(0), Id("PartB"));
    EXPECT_EQ(model->GetPartOffscreenIndices()[1], 0);
    ASSERT_EQ(model->GetOffscreenMaskCounts()[0], 1);
    EXPECT_EQ(model->GetOffscreenMasks()[0][0], 0);
    EXPECT_TRUE(model->IsUsingMaskingForOffscreen());
    EXPECT_FLOAT_EQ(model->GetOffscreenMultiplyColor(0).y, 1.0f);
    EXPECT_FLOAT_EQ(model->GetOffscreenScreenColor(0).y, 0.0f);
}
