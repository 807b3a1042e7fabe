#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModelFixture.h"

using namespace Vantor::Framework;

namespace
{

typedef Rendering::VantorRenderer::VantorTextureColor Color;

// Parts and drawables of modeltest::HierarchyModel.
constexpr vtrInt32 PartA = 0;
constexpr vtrInt32 PartB = 1;
constexpr vtrInt32 PartC = 2;
constexpr vtrInt32 D0 = 0;
constexpr vtrInt32 D1 = 1;
constexpr vtrInt32 D2 = 2;
constexpr vtrInt32 D3 = 3;

::testing::AssertionResult SameColor(const Color& actual, const Color& expected)
{
    if (actual.R == expected.R && actual.G == expected.G && actual.B == expected.B && actual.A == expected.A)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.R << ", " << actual.G << ", " << actual.B << ", " << actual.A << ") != ("
           << expected.R << ", " << expected.G << ", " << expected.B << ", " << expected.A << ")";
}

std::vector<vtrUint32> ToStd(const vtrVector<vtrUint32>& v)
{
    std::vector<vtrUint32> out;
    for (vtrInt32 i = 0; i < v.GetSize(); ++i)
    {
        out.push_back(v[i]);
    }
    return out;
}

const Color White(1.0f, 1.0f, 1.0f, 1.0f);
const Color Black(0.0f, 0.0f, 0.0f, 1.0f);
const Color Tint(0.25f, 0.5f, 0.75f, 0.5f);
const Color Other(0.1f, 0.2f, 0.3f, 0.4f);

class ModelColorTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        model = Load(modeltest::HierarchyModel(), 6);
        ASSERT_NE(model, nullptr);
    }

    VantorModel* model = nullptr;
};

} // namespace

TEST_F(ModelColorTest, DrawableColorsApplyOnlyWhileOverridden)
{
    // The core's own colours of a neutral model.
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D0), White));
    EXPECT_TRUE(SameColor(model->GetScreenColor(D0), Color(0.0f, 0.0f, 0.0f, 1.0f)));

    model->SetMultiplyColor(D0, Tint);
    model->SetScreenColor(D0, 0.5f, 0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D0), White));
    EXPECT_FALSE(model->GetOverrideFlagForDrawableMultiplyColors(D0));

    model->SetOverrideFlagForDrawableMultiplyColors(D0, true);
    EXPECT_TRUE(model->GetOverrideFlagForDrawableMultiplyColors(D0));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D0), Tint));
    EXPECT_TRUE(SameColor(model->GetScreenColor(D0), Black));
    model->SetOverrideFlagForDrawableScreenColors(D0, true);
    EXPECT_TRUE(SameColor(model->GetScreenColor(D0), Color(0.5f, 0.0f, 0.0f, 1.0f)));

    // The model-level flag makes every drawable use its stored colour.
    model->SetOverrideFlagForDrawableMultiplyColors(D0, false);
    model->SetOverrideFlagForModelMultiplyColors(true);
    EXPECT_TRUE(model->GetOverrideFlagForModelMultiplyColors());
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D0), Tint));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D1), White));
    model->SetOverrideFlagForModelScreenColors(true);
    EXPECT_TRUE(SameColor(model->GetScreenColor(D2), Black));
}

TEST_F(ModelColorTest, OffscreenColorsApplyOnlyWhileOverridden)
{
    model->SetMultiplyColorOffscreen(0, Tint);
    model->SetScreenColorOffscreen(0, Other);
    EXPECT_TRUE(SameColor(model->GetMultiplyColorOffscreen(0), White));
    EXPECT_TRUE(SameColor(model->GetScreenColorOffscreen(0), Black));

    model->SetOverrideFlagForOffscreenMultiplyColors(0, true);
    EXPECT_TRUE(model->GetOverrideFlagForOffscreenMultiplyColors(0));
    EXPECT_TRUE(SameColor(model->GetMultiplyColorOffscreen(0), Tint));
    EXPECT_TRUE(SameColor(model->GetScreenColorOffscreen(0), Black));

    model->SetOverrideFlagForModelScreenColors(true);
    EXPECT_FALSE(model->GetOverrideFlagForOffscreenScreenColors(0));
    EXPECT_TRUE(SameColor(model->GetScreenColorOffscreen(0), Other));
    model->SetOverrideFlagForModelScreenColors(false);
    model->SetOverrideFlagForOffscreenScreenColors(0, true);
    EXPECT_TRUE(SameColor(model->GetScreenColorOffscreen(0), Other));
}

TEST_F(ModelColorTest, PartColorsReachOnlyTheDirectChildDrawables)
{
    // Without the part flag only the part's own record changes.
    model->SetPartMultiplyColor(PartB, Tint);
    EXPECT_TRUE(SameColor(model->GetPartMultiplyColor(PartB), Tint));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D1), White));
    EXPECT_FALSE(model->GetOverrideFlagForDrawableMultiplyColors(D1));

    // Setting the flag copies the stored colour into PartB's drawables, 1 and 2.
    model->SetOverrideColorForPartMultiplyColors(PartB, true);
    EXPECT_TRUE(model->GetOverrideColorForPartMultiplyColors(PartB));
    EXPECT_TRUE(model->GetOverrideFlagForDrawableMultiplyColors(D1));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D1), Tint));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D2), Tint));

    model->SetPartMultiplyColor(PartB, Other.R, Other.G, Other.B, Other.A);
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D1), Other));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D2), Other));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D0), White));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D3), White));

    // PartA's flag reaches its own drawable 3, not those of the nested PartB.
    model->SetOverrideColorForPartMultiplyColors(PartA, true);
    model->SetPartMultiplyColor(PartA, Tint);
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D3), Tint));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D1), Other));

    // Clearing a part flag clears its drawables' flags, even one set on its own.
    model->SetOverrideFlagForDrawableMultiplyColors(D2, true);
    model->SetOverrideColorForPartMultiplyColors(PartB, false);
    EXPECT_FALSE(model->GetOverrideFlagForDrawableMultiplyColors(D1));
    EXPECT_FALSE(model->GetOverrideFlagForDrawableMultiplyColors(D2));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D2), White));

    // The screen colours follow the same rules through their own records.
    model->SetOverrideColorForPartScreenColors(PartC, true);
    model->SetPartScreenColor(PartC, Tint);
    EXPECT_TRUE(model->GetOverrideColorForPartScreenColors(PartC));
    EXPECT_TRUE(SameColor(model->GetPartScreenColor(PartC), Tint));
    EXPECT_TRUE(SameColor(model->GetScreenColor(D0), Tint));
    EXPECT_TRUE(SameColor(model->GetMultiplyColor(D0), White));
}

TEST_F(ModelColorTest, CullingFollowsDoubleSidednessUntilOverridden)
{
    EXPECT_EQ(model->GetDrawableCulling(D0), 1);
    EXPECT_EQ(model->GetDrawableCulling(D3), 0);
    EXPECT_EQ(model->GetOffscreenCulling(0), 0);

    model->SetDrawableCulling(D0, 0);
    EXPECT_EQ(model->GetDrawableCulling(D0), 1);
    model->SetOverrideFlagForDrawableCullings(D0, true);
    EXPECT_TRUE(model->GetOverrideFlagForDrawableCullings(D0));
    EXPECT_EQ(model->GetDrawableCulling(D0), 0);

    // Model level: every drawable and offscreen takes its stored value (0 unless set).
    model->SetDrawableCulling(D3, 1);
    model->SetOverrideFlagForModelCullings(true);
    EXPECT_TRUE(model->GetOverrideFlagForModelCullings());
    EXPECT_EQ(model->GetDrawableCulling(D1), 0);
    EXPECT_EQ(model->GetDrawableCulling(D3), 1);
    EXPECT_EQ(model->GetOffscreenCulling(0), 0);
    model->SetOverrideFlagForModelCullings(false);

    model->SetOffscreenCulling(0, 1);
    EXPECT_EQ(model->GetOffscreenCulling(0), 0);
    model->SetOverrideFlagForOffscreenCullings(0, true);
    EXPECT_TRUE(model->GetOverrideFlagForOffscreenCullings(0));
    EXPECT_EQ(model->GetOffscreenCulling(0), 1);
}

TEST_F(ModelColorTest, HierarchyListsEverythingBeneathEachPart)
{
    ASSERT_TRUE(model->IsBlendModeEnabled());
    vtrVector<VantorModel::VantorModelPartInfo> hierarchy = model->GetPartsHierarchy();
    ASSERT_EQ(hierarchy.GetSize(), 3);

    // Direct children: child parts first, then drawables.
    ASSERT_EQ(hierarchy[PartA].GetChildObjectCount(), 2u);
    EXPECT_EQ(hierarchy[PartA].objects[0].objectType, VantorModel::VantorModelObjectInfo::ObjectType_Parts);
    EXPECT_EQ(hierarchy[PartA].objects[0].objectIndex, PartB);
    EXPECT_EQ(hierarchy[PartA].objects[1].objectType,
              VantorModel::VantorModelObjectInfo::ObjectType_Drawable);
    EXPECT_EQ(hierarchy[PartA].objects[1].objectIndex, D3);

    EXPECT_EQ(ToStd(hierarchy[PartA].childDrawObjects.drawableIndices), (std::vector<vtrUint32>{1, 2, 3}));
    EXPECT_EQ(ToStd(hierarchy[PartA].childDrawObjects.offscreenIndices), (std::vector<vtrUint32>{0}));
    // A part's own offscreen is not in its own lists.
    EXPECT_EQ(ToStd(hierarchy[PartB].childDrawObjects.drawableIndices), (std::vector<vtrUint32>{1, 2}));
    EXPECT_TRUE(hierarchy[PartB].childDrawObjects.offscreenIndices.GetSize() == 0);
    EXPECT_EQ(ToStd(hierarchy[PartC].childDrawObjects.drawableIndices), (std::vector<vtrUint32>{0}));

    // The lists are built once: asking again adds nothing, and the copy handed out is deep.
    model->GetPartChildDrawObjects(PartA);
    hierarchy[PartA].childDrawObjects.drawableIndices.Clear();
    EXPECT_EQ(ToStd(model->GetPartsHierarchy()[PartA].childDrawObjects.drawableIndices),
              (std::vector<vtrUint32>{1, 2, 3}));
}

TEST_F(ModelFixture, HierarchyOfAPartLoopEndsWithAWarning)
{
    std::vector<uint8_t> image = modeltest::Write(modeltest::HierarchyModel(), 6);
    // PartA and PartB become each other's parent; PartC its own.
    modelkit::setInt32(image, 9, 0, 1);
    modelkit::setInt32(image, 9, 2, 2);

    VantorModel* model = Load(image, false);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(Logged("[VTR][W]The parts hierarchy loops")) << LogCapture::Joined();

    const vtrVector<VantorModel::VantorModelPartInfo> hierarchy = model->GetPartsHierarchy();
    ASSERT_EQ(hierarchy.GetSize(), 3);
    EXPECT_EQ(ToStd(hierarchy[PartA].childDrawObjects.drawableIndices), (std::vector<vtrUint32>{1, 2, 3}));
    EXPECT_EQ(ToStd(hierarchy[PartA].childDrawObjects.offscreenIndices), (std::vector<vtrUint32>{0}));
    EXPECT_EQ(ToStd(hierarchy[PartB].childDrawObjects.drawableIndices), (std::vector<vtrUint32>{1, 2}));
    EXPECT_EQ(ToStd(hierarchy[PartC].childDrawObjects.drawableIndices), (std::vector<vtrUint32>{0}));

    // Asking for a part of the loop again ends as well.
    LogCapture::Lines().clear();
    model->GetPartChildDrawObjects(PartB);
    model->GetPartChildDrawObjects(PartC);
    EXPECT_EQ(ToStd(model->GetPartsHierarchy()[PartB].childDrawObjects.drawableIndices),
              (std::vector<vtrUint32>{1, 2}));
}

TEST_F(ModelFixture, AModelWithoutHierarchyIgnoresChildDrawObjectRequests)
{
    VantorModel* model = Load(modeltest::ParameterModel());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->IsBlendModeEnabled());
    EXPECT_EQ(model->GetPartsHierarchy().GetSize(), 0);
    model->GetPartChildDrawObjects(0);
    EXPECT_TRUE(Logged("[VTR][W]GetPartChildDrawObjects(): part 0 is not in the parts hierarchy.\n"))
        << LogCapture::Joined();
}

namespace
{

struct BlendCase
{
    int colorType;
    int alphaType;
    bool enabled;
};

class BlendModeDetectionTest : public ModelFixture, public ::testing::WithParamInterface<BlendCase>
{
};

} // namespace

TEST_P(BlendModeDetectionTest, OnlyExtendedBlendModesEnableTheHierarchy)
{
    modelkit::ModelDesc desc = modeltest::HierarchyModel();
    desc.offscreens.clear();
    desc.drawables[2].blendMode = modelkit::blendMode(GetParam().colorType, GetParam().alphaType);
    VantorModel* model = Load(desc, 6);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->IsBlendModeEnabled(), GetParam().enabled);
    EXPECT_EQ(model->GetPartsHierarchy().GetSize(), GetParam().enabled ? 3 : 0);
    EXPECT_EQ(model->GetDrawableBlendModeType(2).GetColorBlendType(),
              static_cast<vtrUint32>(GetParam().colorType));
    EXPECT_EQ(model->GetDrawableBlendModeType(2).GetAlphaBlendType(),
              static_cast<vtrUint32>(GetParam().alphaType));
}

INSTANTIATE_TEST_SUITE_P(Types, BlendModeDetectionTest,
                         ::testing::Values(BlendCase{0, 0, false}, BlendCase{1, 0, false},
                                           BlendCase{1, 3, false}, BlendCase{2, 4, false},
                                           BlendCase{0, 1, true}, BlendCase{3, 0, true},
                                           BlendCase{17, 2, true}));

TEST_F(ModelFixture, OlderMocsDeriveBlendModesFromTheFlags)
{
    VantorModel* model = Load(modelkit::featureModel(5), 5);
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->IsBlendModeEnabled());
    // Arm is multiplicative, Glow additive (and inverted-mask) in the feature model.
    const vtrInt32 arm = model->GetDrawableIndex(Id("Arm"));
    const vtrInt32 glow = model->GetDrawableIndex(Id("Glow"));
    EXPECT_EQ(model->GetDrawableBlendModeType(arm).GetColorBlendType(), 2u);
    EXPECT_EQ(model->GetDrawableBlendModeType(glow).GetColorBlendType(), 1u);
    EXPECT_EQ(model->GetDrawableBlendMode(glow), 1);
    EXPECT_EQ(model->GetDrawableBlendMode(arm), 2);
    EXPECT_EQ(model->GetDrawableBlendMode(model->GetDrawableIndex(Id("Face"))), 0);
    EXPECT_TRUE(Logged(
        "[VTR][W]GetDrawableBlendMode() is a deprecated function. Please use GetDrawableBlendModeType().\n"));
}

TEST_F(ModelColorTest, DeprecatedNamesWarnEachTimeAndForward)
{
    struct Case
    {
        const char* name;
        std::function<void(VantorModel&)> call;
    };
    const Case cases[] = {
        {"SetOverwriteFlagForModelMultiplyColors",
         [](VantorModel& m) { m.SetOverwriteFlagForModelMultiplyColors(true); }},
        {"GetOverwriteFlagForModelMultiplyColors",
         [](VantorModel& m) { EXPECT_TRUE(m.GetOverwriteFlagForModelMultiplyColors()); }},
        {"SetOverwriteFlagForModelScreenColors",
         [](VantorModel& m) { m.SetOverwriteFlagForModelScreenColors(true); }},
        {"GetOverwriteFlagForModelScreenColors",
         [](VantorModel& m) { EXPECT_TRUE(m.GetOverwriteFlagForModelScreenColors()); }},
        {"SetOverwriteFlagForDrawableMultiplyColors",
         [](VantorModel& m) { m.SetOverwriteFlagForDrawableMultiplyColors(D1, true); }},
        {"GetOverwriteFlagForDrawableMultiplyColors",
         [](VantorModel& m) { EXPECT_TRUE(m.GetOverwriteFlagForDrawableMultiplyColors(D1)); }},
        {"SetOverwriteFlagForDrawableScreenColors",
         [](VantorModel& m) { m.SetOverwriteFlagForDrawableScreenColors(D1, true); }},
        {"GetOverwriteFlagForDrawableScreenColors",
         [](VantorModel& m) { EXPECT_TRUE(m.GetOverwriteFlagForDrawableScreenColors(D1)); }},
        {"SetOverwriteColorForPartMultiplyColors",
         [](VantorModel& m) { m.SetOverwriteColorForPartMultiplyColors(PartB, true); }},
        {"GetOverwriteColorForPartMultiplyColors",
         [](VantorModel& m) { EXPECT_TRUE(m.GetOverwriteColorForPartMultiplyColors(PartB)); }},
        {"SetOverwriteColorForPartScreenColors",
         [](VantorModel& m) { m.SetOverwriteColorForPartScreenColors(PartB, true); }},
        {"GetOverwriteColorForPartScreenColors",
         [](VantorModel& m) { EXPECT_TRUE(m.GetOverwriteColorForPartScreenColors(PartB)); }},
        {"SetOverwriteFlagForModelCullings",
         [](VantorModel& m) { m.SetOverwriteFlagForModelCullings(true); }},
        {"GetOverwriteFlagForModelCullings",
         [](VantorModel& m) { EXPECT_TRUE(m.GetOverwriteFlagForModelCullings()); }},
        {"SetOverwriteFlagForDrawableCullings",
         [](VantorModel& m) { m.SetOverwriteFlagForDrawableCullings(D2, true); }},
        {"GetOverwriteFlagForDrawableCullings",
         [](VantorModel& m) { EXPECT_TRUE(m.GetOverwriteFlagForDrawableCullings(D2)); }},
    };
    for (const Case& c : cases)
    {
        for (int time = 0; time < 2; ++time)
        {
            LogCapture::Lines().clear();
            c.call(*model);
            ASSERT_EQ(LogCapture::Lines().size(), 1u) << c.name;
            const std::string& line = LogCapture::Lines()[0];
            EXPECT_EQ(line.rfind(std::string("[VTR][W]") + c.name + "(", 0), 0u) << line;
            EXPECT_NE(line.find(" is a deprecated function. Please use "), std::string::npos) << line;
            EXPECT_EQ(line.back(), '\n');
        }
    }
    // What the setters did, read through the current names.
    EXPECT_TRUE(model->GetOverrideFlagForModelMultiplyColors());
    EXPECT_TRUE(model->GetOverrideFlagForModelScreenColors());
    EXPECT_TRUE(model->GetOverrideFlagForDrawableScreenColors(D1));
    EXPECT_TRUE(model->GetOverrideColorForPartMultiplyColors(PartB));
    EXPECT_TRUE(model->GetOverrideFlagForDrawableMultiplyColors(D2));
    EXPECT_TRUE(model->GetOverrideFlagForModelCullings());
    EXPECT_TRUE(model->GetOverrideFlagForDrawableCullings(D2));
}
