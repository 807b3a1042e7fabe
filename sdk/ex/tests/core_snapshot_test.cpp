/*
 * Checks the array views of VantorCoreEx and the per-element wrappers over them in two ways. The
 * CoreSnapshotTest tests load the model that snapshotModel describes, wrap its core pointer and
 * compare what the views return with the numbers in that description. The CoreSnapshotViews tests
 * start no framework: they point a view's raw pointers at local arrays and so choose the flag
 * bits, blend words and shapes directly. Index numbers in the fixture's tests follow the order in
 * which snapshotModel lists parameters, parts and drawables, so reordering those lists means
 * changing the assertions too.
 */
#include "vantor_core.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ex_model_fixture.hpp"

using namespace Vantor::Framework::Ex;

namespace
{

// Parameters 0 ParamAngleX [-30, 30] (moves Left along x), 1 ParamWide [-10, 10] at 3 with
// two keys; parts 0 PartRoot, 1 PartChild in PartRoot; drawables 0 Left (texture 1, keyed on
// ParamAngleX), 1 Right (double-sided, masked by Left, additive).
modelkit::ModelDesc snapshotModel()
{
    modelkit::ModelDesc m;
    // The size in units is pixels over pixelsPerUnit, so this canvas measures 1200 / 400 = 3 by
    // 800 / 400 = 2.
    m.canvas.width = 1200.0f;
    m.canvas.height = 800.0f;
    m.canvas.pixelsPerUnit = 400.0f;
    m.parameters = {extest::parameter("ParamAngleX", -30.0f, 30.0f, 0.0f, {-30.0f, 0.0f, 30.0f}),
                    extest::parameter("ParamWide", -10.0f, 10.0f, 3.0f, {-10.0f, 10.0f})};
    modelkit::Part root;
    root.id = "PartRoot";
    modelkit::Part child;
    child.id = "PartChild";
    child.parent = 0;
    m.parts = {root, child};

    modelkit::Drawable left = extest::triangle("Left", -1.0f, 0.0f);
    left.texture = 1;
    left.keyedOn = {"ParamAngleX"};
    // Copied by value, because the clear that follows destroys the element it is read from.
    const modelkit::DrawableKeyShape base = left.shapes[0];
    left.shapes.clear();
    // One shape per key of ParamAngleX, in key order: -30 shifts the triangle by -0.5, 0 leaves it
    // in place and 30 shifts it by 0.5. Its left edge is then at -1.5, -1.0 or -0.5.
    for (const float dx : {-0.5f, 0.0f, 0.5f})
    {
        modelkit::DrawableKeyShape shape = base;
        for (modelkit::Vec2& p : shape.positions)
            p.x += dx;
        left.shapes.push_back(shape);
    }
    modelkit::Drawable right = extest::triangle("Right", 0.5f, 0.25f);
    // Replaces the part 0 that triangle() sets, so the two drawables have different parents.
    right.parentPart = 1;
    right.flags = modelkit::kFlagDoubleSided | modelkit::kFlagAdditive;
    right.masks = {0};
    m.drawables = {left, right};
    // Has to come after the drawables are assigned, since it adds one member for each drawable the
    // description already holds.
    extest::flatDrawOrder(m);
    return m;
}

// Views over arrays of our own, for states a written model cannot take.
using Shapes = std::vector<std::vector<vtrVector2>>;

// Owns the arrays that view points into, so view is usable only while this object lives. Tests may
// change elements in place, but growing one of the vectors can move its storage and leave the view
// with a stale pointer.
struct HandmadeDrawables
{
    std::vector<std::int32_t> vertexCounts;
    std::vector<std::vector<vtrVector2>> points;
    std::vector<const vtrVector2*> pointers;
    std::vector<std::uint8_t> constantFlags;
    std::vector<std::uint8_t> dynamicFlags;
    std::vector<std::int32_t> blendModes;
    VantorCoreEx::Drawables view;

    // The shapes are moved in first and their addresses taken from the member, not from the
    // argument, which is gone after the call. An empty shape gives a vertex count of 0 and a
    // pointer that may be null.
    explicit HandmadeDrawables(Shapes shapes) : points(std::move(shapes))
    {
        for (const auto& shape : points)
        {
            vertexCounts.push_back(static_cast<std::int32_t>(shape.size()));
            pointers.push_back(shape.data());
        }
        // With zero in each array a drawable is single-sided, not visible and of blend type 0
        // until a test sets something else.
        constantFlags.assign(points.size(), 0);
        dynamicFlags.assign(points.size(), 0);
        blendModes.assign(points.size(), 0);
        // The view is filled last, when the vectors have reached their final size; the push_back
        // calls above may still have moved their storage.
        view.count = points.size();
        view.vertexCounts = vertexCounts.data();
        view.vertexPositions = pointers.data();
        view.constantFlags = constantFlags.data();
        view.dynamicFlags = dynamicFlags.data();
        view.blendModes = blendModes.data();
    }
    // A copied view would keep pointing into the source object's vectors, so copying is ruled out.
    HandmadeDrawables(const HandmadeDrawables&) = delete;
};

// Loads snapshotModel before each test and keeps a view of it. The base class deletes the model in
// TearDown, so m_model is borrowed and m_core must not be read after that.
class CoreSnapshotTest : public extest::ModelTest
{
protected:
    void SetUp() override
    {
        // The base class starts the framework, which load() needs.
        extest::ModelTest::SetUp();
        m_model = load(snapshotModel());
        // A fatal failure leaves SetUp here, before the null pointer is used, and makes GoogleTest
        // skip the test body.
        ASSERT_NE(m_model, nullptr);
        m_core = VantorCoreEx(m_model->GetModel());
    }

    VantorModel* m_model = nullptr;
    VantorCoreEx m_core;
};

} // namespace

TEST_F(CoreSnapshotTest, ViewsShowTheModelsArrays)
{
    EXPECT_FLOAT_EQ(m_core.sizeInPixels.x, 1200.0f);
    EXPECT_FLOAT_EQ(m_core.pixelsPerUnit, 400.0f);
    EXPECT_FLOAT_EQ(m_core.size().x, 3.0f);
    EXPECT_FLOAT_EQ(m_core.size().y, 2.0f);

    const VantorCoreEx::Parameters& parameters = m_core.parameters;
    ASSERT_EQ(parameters.count, 2u);
    EXPECT_EQ(parameters.id(0), "ParamAngleX");
    EXPECT_EQ(parameters.id(1), "ParamWide");
    EXPECT_FLOAT_EQ(parameters.minValue(1), -10.0f);
    EXPECT_FLOAT_EQ(parameters.maxValue(1), 10.0f);
    // The default of 3 is neither zero nor an end of the range, so reading the wrong array would
    // show.
    EXPECT_FLOAT_EQ(parameters.defaultValue(1), 3.0f);
    EXPECT_FLOAT_EQ(parameters.value(1), 3.0f);
    EXPECT_EQ(parameters.type(0), 0);
    EXPECT_EQ(VantorCoreParameter(&m_core, 0).keyValues(), (std::vector<float>{-30.0f, 0.0f, 30.0f}));
    EXPECT_FLOAT_EQ(parameters.keyValue(1, 1), 10.0f);

    ASSERT_EQ(m_core.parts.count, 2u);
    EXPECT_EQ(m_core.parts.id(1), "PartChild");
    // -1 stands for no parent, as it stands for no offscreen in the check below.
    EXPECT_EQ(m_core.parts.parentPartIndex(0), -1);
    EXPECT_EQ(m_core.parts.parentPartIndex(1), 0);
    EXPECT_EQ(m_core.parts.offscreenIndex(1), -1);

    const VantorCoreEx::Drawables& drawables = m_core.drawables;
    ASSERT_EQ(drawables.count, 2u);
    EXPECT_EQ(drawables.id(1), "Right");
    EXPECT_EQ(drawables.vertexCount(0), 3);
    // Without an index the count is the sum over the drawables: 3 + 3 = 6.
    EXPECT_EQ(drawables.vertexCount(), 6u);
    EXPECT_EQ(drawables.indexCount(1), 3);
    EXPECT_EQ(drawables.textureIndex(0), 1);
    EXPECT_EQ(drawables.parentPartIndex(1), 1);
    EXPECT_EQ(drawables.maskCount(1), 1);
    EXPECT_EQ(VantorCoreDrawable(&m_core, 1).masksPtr()[0], 0);
    EXPECT_TRUE(drawables.isVisible(0));
    EXPECT_FLOAT_EQ(drawables.opacity(0), 1.0f);
    EXPECT_FLOAT_EQ(drawables.multiplyColor(0).x, 1.0f);
    EXPECT_FLOAT_EQ(drawables.screenColor(0).x, 0.0f);
    EXPECT_EQ(drawables.colorBlendType(1), 1u);
    EXPECT_TRUE(drawables.isCulling(0));
    EXPECT_FALSE(drawables.isCulling(1)); // double-sided
    EXPECT_FLOAT_EQ(drawables.positionsPtr(1)[0].x, 0.5f);

    const VantorCoreDrawable left(&m_core, 0);
    EXPECT_EQ(left.uvsPtr()[1].x, 1.0f);
    // Comparing the sum 0 + 1 + 2 accepts the three indices in any order.
    EXPECT_EQ(left.indicesPtr()[0] + left.indicesPtr()[1] + left.indicesPtr()[2], 3);

    EXPECT_EQ(m_core.offscreen.count, 0u); // version 4
    EXPECT_EQ(VantorCoreEx::latestMocVersion(), vtrGetLatestMocVersion());
}

TEST_F(CoreSnapshotTest, ReadsFollowTheLatestUpdate)
{
    const VantorCoreParameter angle(&m_core, 0);
    const VantorCoreDrawable left(&m_core, 0);
    EXPECT_FLOAT_EQ(left.boundingRect().minX, -1.0f);

    ASSERT_TRUE(angle.setValue(30.0f));
    m_model->Update();
    // At the key 30 the shape shifted by 0.5 applies, so the left edge is -1.0 + 0.5 = -0.5 and
    // the right edge -0.9 + 0.5 = -0.4. The wrapper was made before the update and is not rebuilt,
    // so it reads the arrays at the time of the call.
    EXPECT_FLOAT_EQ(left.boundingRect().minX, -0.5f);
    EXPECT_FLOAT_EQ(left.boundingRect().maxX, -0.4f);
    EXPECT_FLOAT_EQ(m_model->GetParameterValue(0), 30.0f); // the wrapper sees the same array
}

TEST_F(CoreSnapshotTest, ParameterWritesAreClampedIntoTheRange)
{
    struct Case
    {
        float written;
        float stored;
    };
    // The order matters: 2.5 has to come right before infinity, because the refused write is
    // checked against the value left by the case before it. The first two cases are cut to the
    // ends of ParamWide, so 45 is stored as 10.
    for (const Case c : {Case{45.0f, 10.0f}, Case{-45.0f, -10.0f}, Case{2.5f, 2.5f},
                         Case{std::numeric_limits<float>::infinity(), 10.0f}})
    {
        // Infinity is not finite: refused, so the previous value (2.5) must stay.
        const bool finite = std::isfinite(c.written);
        EXPECT_EQ(m_core.parameters.setValue(1, c.written), finite) << c.written;
        EXPECT_FLOAT_EQ(m_core.parameters.value(1), finite ? c.stored : 2.5f) << c.written;
    }
    EXPECT_FALSE(m_core.parameters.setValue(1, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FLOAT_EQ(m_core.parameters.value(1), 2.5f);
}

// Unlike a parameter value, an opacity outside 0 to 1 is stored as given. NaN is still refused and
// leaves the earlier value in place.
TEST_F(CoreSnapshotTest, PartOpacityIsStoredUnclamped)
{
    const VantorCorePart part(&m_core, 1);
    EXPECT_TRUE(part.setOpacity(1.5f));
    EXPECT_FLOAT_EQ(part.opacity(), 1.5f);
    EXPECT_TRUE(part.setOpacity(-0.25f));
    // Written through the part wrapper and read through the view, which shows that both use one
    // array.
    EXPECT_FLOAT_EQ(m_core.parts.opacity(1), -0.25f);
    EXPECT_FALSE(part.setOpacity(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FLOAT_EQ(part.opacity(), -0.25f);
}

TEST_F(CoreSnapshotTest, ContainersVisitEveryElementInIndexOrder)
{
    std::vector<std::string> ids;
    for (const VantorCoreDrawable drawable : CoreContainer<VantorCoreDrawable>(&m_core))
        ids.emplace_back(drawable.id());
    EXPECT_EQ(ids, (std::vector<std::string>{"Left", "Right"}));

    const CoreContainer<VantorCoreParameter> parameters(&m_core);
    EXPECT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[1].id(), "ParamWide");
    // With two parameters, two steps from begin() must land exactly on end().
    auto it = parameters.begin();
    ++it;
    ++it;
    EXPECT_TRUE(it == parameters.end());
}

// EXPECT_DEATH runs each statement in a child process and matches the pattern against its error
// output. The patterns quote assertion texts, so the build must have assert enabled, and rewording
// a condition means changing its pattern.
TEST_F(CoreSnapshotTest, ABrokenIndexStopsTheProgram)
{
    // The model has two drawables, so 2 is the first index past the end.
    EXPECT_DEATH(m_core.drawables.opacity(2), "vantor_core.*index < count");
    EXPECT_DEATH(VantorCoreParameter(&m_core, 2), "index < core->parameters.count");
    EXPECT_DEATH(VantorCoreDrawable(nullptr, 0), "Assertion `core'");
    // ParamWide has the keys -10 and 10 at indices 0 and 1, so key index 2 is one too many.
    EXPECT_DEATH(m_core.parameters.keyValue(1, 2), "keyIndex");
    // Taken as a signed number, this key index would be -1 and pass the count check.
    EXPECT_DEATH(m_core.parameters.keyValue(0, 0xFFFFFFFFu), "keyIndex");
    // This model has no offscreens, so even index 0 is out of range.
    EXPECT_DEATH(VantorCoreOffscreen(&m_core, 0), "index < core->offscreen.count");
    // Without a model pixelsPerUnit is 0, and size() must stop before dividing by it.
    VantorCoreEx noCanvas;
    EXPECT_DEATH(noCanvas.size(), "pixelsPerUnit != 0");
}

// With the counts at zero, loops over the views do nothing and the vertex sum is 0, so callers can
// walk a view of no model without a special case.
TEST_F(CoreSnapshotTest, ANullModelGivesEmptyViews)
{
    const VantorCoreEx none(nullptr);
    EXPECT_EQ(none.parameters.count, 0u);
    EXPECT_EQ(none.parts.count, 0u);
    EXPECT_EQ(none.drawables.count, 0u);
    EXPECT_EQ(none.offscreen.count, 0u);
    EXPECT_EQ(none.drawables.vertexCount(), 0u);
}

TEST(CoreSnapshotViews, ParameterTypesBeyondTheKnownTwoAre100)
{
    // The types 0 and 1 are returned as stored; 2 and the negative -1 both come back as 100.
    const std::int32_t types[] = {0, 1, 2, -1};
    VantorCoreEx::Parameters view;
    view.count = 4;
    view.types = types;
    EXPECT_EQ(view.type(0), 0);
    EXPECT_EQ(view.type(1), 1);
    EXPECT_EQ(view.type(2), 100);
    EXPECT_EQ(view.type(3), 100);
}

TEST(CoreSnapshotViews, SimpleNormalizedValuesSpanTheRange)
{
    const float minimum = -30.0f;
    const float maximum = 30.0f;
    // Only the fields the conversion needs are set. The count must be 1, because the wrapper's
    // constructor checks its index against it.
    VantorCoreEx core;
    core.parameters.count = 1;
    core.parameters.minimumValues = &minimum;
    core.parameters.maximumValues = &maximum;
    const VantorCoreParameter parameter(&core, 0);
    EXPECT_FLOAT_EQ(parameter.convertFromSimpleNormalized(0.0f), -30.0f);
    // The conversion is minimum + t * (maximum - minimum), here -30 + 0.5 * 60 = 0. It does not
    // clamp: 2.0 gives -30 + 120 = 90, beyond the maximum.
    EXPECT_FLOAT_EQ(parameter.convertFromSimpleNormalized(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(parameter.convertFromSimpleNormalized(2.0f), 90.0f);
}

TEST(CoreSnapshotViews, BlendTypesDecodeTheWordOrFallBackToTheFlags)
{
    // The low byte of word is the colour type and the next byte the alpha type, so 17 | (4 << 8)
    // reads as 17 and 4. Colour 18 and alpha 5 are out of range and read as 100, each without
    // affecting the other.
    struct Case
    {
        std::uint8_t flags;
        bool withArray;
        std::int32_t word;
        std::uint32_t drawableColor;
        std::uint32_t drawableAlpha;
        // Separate from drawableColor because an offscreen does not fall back to the flags: with
        // the additive flag and no array a drawable reads 1 and an offscreen 0.
        std::uint32_t offscreenColor;
    };
    const Case cases[] = {
        {0, false, 0, 0, 0, 0},
        {vtrBlendAdditive, false, 0, 1, 0, 0},
        {vtrBlendMultiplicative, false, 0, 2, 0, 0},
        {vtrBlendAdditive | vtrBlendMultiplicative, false, 0, 1, 0, 0}, // additive wins
        {vtrBlendAdditive, true, 0, 0, 0, 0},                           // the word decides
        {0, true, 17 | (4 << 8), 17, 4, 17},
        {0, true, 18, 100, 0, 100},
        {0, true, 3 | (5 << 8), 3, 100, 3},
        {0, true, static_cast<std::int32_t>(0x7F000203), 3, 2, 3}, // bits above 15 unused
    };
    for (const Case& c : cases)
    {
        // One drawable without vertices is enough, as only its flags and blend word are read.
        HandmadeDrawables drawables(Shapes(1));
        drawables.constantFlags[0] = c.flags;
        drawables.blendModes[0] = c.word;
        if (!c.withArray)
            drawables.view.blendModes = nullptr;
        // The flags are printed as int, since a std::uint8_t would go to the stream as a
        // character.
        EXPECT_EQ(drawables.view.colorBlendType(0), c.drawableColor) << int(c.flags) << " " << c.word;
        EXPECT_EQ(drawables.view.alphaBlendType(0), c.drawableAlpha) << int(c.flags) << " " << c.word;

        VantorCoreEx::Offscreen offscreen;
        offscreen.count = 1;
        offscreen.constantFlags = &c.flags;
        offscreen.blendModes = c.withArray ? &c.word : nullptr;
        EXPECT_EQ(offscreen.colorBlendType(0), c.offscreenColor) << int(c.flags) << " " << c.word;
        // The alpha type has one expected value for both kinds: without the array it is 0 for
        // drawables and offscreens alike.
        EXPECT_EQ(offscreen.alphaBlendType(0), c.drawableAlpha) << int(c.flags) << " " << c.word;
    }
}

TEST(CoreSnapshotViews, FlagBitsDecodeOneByOne)
{
    HandmadeDrawables drawables(Shapes(2));
    // Each list is as long as the vector it replaces, so it fits the storage that view already
    // points to.
    drawables.constantFlags = {vtrIsDoubleSided | vtrIsInvertedMask, vtrBlendMultiplicative};
    drawables.dynamicFlags = {vtrIsVisible | vtrOpacityDidChange,
                              vtrVisibilityDidChange | vtrBlendColorDidChange};
    const VantorCoreEx::Drawables& view = drawables.view;

    EXPECT_FALSE(view.isCulling(0));
    EXPECT_TRUE(view.isInvertedMask(0));
    EXPECT_FALSE(view.blendAdditive(0));
    EXPECT_TRUE(view.isCulling(1));
    EXPECT_TRUE(view.blendMultiplicative(1));
    EXPECT_FALSE(view.isInvertedMask(1));

    EXPECT_TRUE(view.isVisible(0));
    EXPECT_TRUE(view.opacityDidChange(0));
    EXPECT_FALSE(view.visibilityDidChange(0));
    // Drawable 1 has the bit for changed visibility but not the one for being visible, so the two
    // must be read apart.
    EXPECT_FALSE(view.isVisible(1));
    EXPECT_TRUE(view.visibilityDidChange(1));
    EXPECT_TRUE(view.blendColorDidChange(1));
    EXPECT_FALSE(view.opacityDidChange(1));

    EXPECT_TRUE(VantorCoreEx::Drawables::isBitSet(0x0C, 0x04));
    // 0x04 & 0x0C is 0x04, not the full mask, so one matching bit out of two is not enough.
    EXPECT_FALSE(VantorCoreEx::Drawables::isBitSet(0x04, 0x0C)); // every bit of the mask
    const std::uint8_t offscreenFlags = vtrIsDoubleSided;
    VantorCoreEx::Offscreen offscreen;
    offscreen.count = 1;
    offscreen.constantFlags = &offscreenFlags;
    EXPECT_FALSE(offscreen.isCulling(0));
    EXPECT_FALSE(offscreen.isInvertedMask(0));
}

TEST(CoreSnapshotViews, BoundingRectangles)
{
    // 0: no vertices, 1: wholly at negative x, 2: one point.
    HandmadeDrawables drawables(Shapes{{}, {{-3.0f, 1.0f}, {-2.0f, -1.0f}, {-2.5f, 4.0f}}, {{5.0f, 6.0f}}});
    // A drawable without vertices gives a rectangle of zeros, not the inverted one that an empty
    // view gives at the end of this test.
    const BoundingRect empty = drawables.view.boundingRect(0);
    EXPECT_EQ(empty.minX, 0.0f);
    EXPECT_EQ(empty.maxY, 0.0f);

    const BoundingRect negative = drawables.view.boundingRect(1);
    EXPECT_FLOAT_EQ(negative.minX, -3.0f);
    // A maximum that started from 0 would stay at 0 here, since no vertex has a positive x.
    EXPECT_FLOAT_EQ(negative.maxX, -2.0f);
    EXPECT_FLOAT_EQ(negative.minY, -1.0f);
    EXPECT_FLOAT_EQ(negative.maxY, 4.0f);
    EXPECT_FLOAT_EQ(negative.width(), 1.0f);
    EXPECT_FLOAT_EQ(negative.height(), 5.0f);

    // Only the negative drawable: the union keeps a negative right edge.
    HandmadeDrawables only(Shapes{{{-3.0f, 1.0f}, {-2.0f, -1.0f}}});
    EXPECT_FLOAT_EQ(only.view.boundingRect().maxX, -2.0f);

    // The empty drawable pulls the union over the origin.
    drawables.view.count = 2;
    // The lowered count limits the union to drawables 0 and 1. The zero rectangle of drawable 0
    // takes part like any other: max(0, -2) = 0 and min(0, -3) = -3.
    const BoundingRect withEmpty = drawables.view.boundingRect();
    EXPECT_FLOAT_EQ(withEmpty.maxX, 0.0f);
    EXPECT_FLOAT_EQ(withEmpty.minX, -3.0f);

    drawables.view.count = 3;
    const BoundingRect all = drawables.view.boundingRect();
    EXPECT_FLOAT_EQ(all.maxX, 5.0f);
    EXPECT_FLOAT_EQ(all.maxY, 6.0f);

    HandmadeDrawables none{Shapes{}};
    // With no drawables nothing replaces the starting values, so the minimum stays above the
    // maximum. Callers have to check the count before using the width or height.
    const BoundingRect inverted = none.view.boundingRect();
    EXPECT_EQ(inverted.minX, std::numeric_limits<float>::max());
    EXPECT_EQ(inverted.maxX, -std::numeric_limits<float>::max());
}

TEST_F(CoreSnapshotTest, OffscreensFollowTheDrawablesInTheRenderOrderArray)
{
    modelkit::ModelDesc desc = snapshotModel();
    modelkit::Offscreen os;
    os.ownerPart = 1;
    os.flags = modelkit::kFlagInvertedMask;
    os.blendMode = modelkit::blendMode(3, 1);
    os.masks = {0};
    desc.offscreens = {os};
    // An offscreen renders its owner's draw order group: the part needs one.
    modelkit::DrawOrderGroup top;
    top.members = {modelkit::DrawOrderMember::drawable(0), modelkit::DrawOrderMember::part(1, 1)};
    modelkit::DrawOrderGroup inChild;
    inChild.members = {modelkit::DrawOrderMember::drawable(1)};
    // Replaces the flat order from snapshotModel: Left stays in the top group, while Right moves
    // to the group for PartChild, which owns the offscreen.
    desc.drawOrderGroups = {top, inChild};
    // Written as version 6, because a model of the default version 4 has no offscreens. TearDown
    // deletes this model along with the one from SetUp.
    VantorModel* model = load(desc, 6);
    ASSERT_NE(model, nullptr);
    VantorCoreEx core(model->GetModel());

    ASSERT_EQ(core.offscreen.count, 1u);
    EXPECT_EQ(core.parts.offscreenIndex(1), 0);
    const VantorCoreOffscreen offscreen(&core, 0);
    EXPECT_EQ(offscreen.ownerIndex(), 1);
    // The array holds the two drawables first, so offscreen 0 is found at 2 + 0.
    EXPECT_EQ(offscreen.renderOrder(), vtrGetRenderOrders(model->GetModel())[2]);
    EXPECT_EQ(offscreen.colorBlendType(), 3u);
    EXPECT_EQ(offscreen.alphaBlendType(), 1u);
    // Only the inverted mask flag is set; without the double-sided flag the offscreen is culled.
    EXPECT_TRUE(offscreen.isCulling());
    EXPECT_TRUE(offscreen.isInvertedMask());
    EXPECT_EQ(offscreen.maskCount(), 1);
    EXPECT_EQ(offscreen.masksPtr()[0], 0);
    EXPECT_FLOAT_EQ(offscreen.opacity(), 1.0f);
    EXPECT_FLOAT_EQ(offscreen.multiplyColor().y, 1.0f);
    EXPECT_FLOAT_EQ(offscreen.screenColor().y, 0.0f);
}
