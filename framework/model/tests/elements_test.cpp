// Parameters, parts, drawables and offscreens over one small version 6 model.

#include "elements_fixture.hpp"

#include "blend_vocabulary.hpp"
#include "framework/model/drawable.hpp"
#include "framework/model/offscreen.hpp"
#include "framework/model/parameter.hpp"
#include "framework/model/part.hpp"

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace
{

using namespace Tavrin::Selvo::Framework;
using fwtest::ElementsTest;
using fwtest::LogCapture;

// The values that std::isfinite() rejects, used below as bad input.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

// ---- Parameter ------------------------------------------------------------------------------

TEST_F(ElementsTest, ParameterValuesAreClampedAndNonFiniteOnesBecomeZero)
{
    // Both parameters are made and the second, ParamRange, is taken: -30 to 30 with default 0. The
    // parent QObject owns them, so the list itself can be dropped.
    Parameter* range = make<Parameter>(2)[1];
    EXPECT_EQ(range->id(), "ParamRange");
    EXPECT_EQ(range->objectName(), "ParamRange");
    range->setValue(45.0f);
    EXPECT_EQ(coreValue(1), 30.0f);
    // 30 - 100 is -70, which clamps to -30.
    range->addValue(-100.0f);
    EXPECT_EQ(coreValue(1), -30.0f);

    for (const float bad : {nan, inf, -inf})
    {
        // Starting from -30 makes the 0 below meaningful: it differs from the old value and from
        // both limits, so it shows that the bad value was replaced rather than ignored or clamped.
        range->setValue(-30.0f);
        // Made inside the loop and after the valid write, so each bad value has to produce exactly
        // one warning of its own.
        LogCapture log;
        range->setValue(bad);
        EXPECT_EQ(coreValue(1), 0.0f);
        ASSERT_EQ(log.warnings().size(), 1);
        EXPECT_TRUE(log.warnings()[0].startsWith("Invalid Value!!"));
    }
    range->setValue(12.0f);
    range->reset();
    EXPECT_EQ(coreValue(1), 0.0f);
}

// Follows the three layers through their states: base starts out set to the default, the other two
// start empty and throw when read.
TEST_F(ElementsTest, ParameterLayersClampCompareAndSignal)
{
    Parameter* range = make<Parameter>(2)[1];
    EXPECT_TRUE(range->isBaseValueEnabled());
    EXPECT_EQ(range->baseValue(), range->defaultValue());
    EXPECT_FALSE(range->isPrePhysicsValueEnabled());
    EXPECT_FALSE(range->isOverrideValueEnabled());
    EXPECT_THROW(range->prePhysicsValue(), std::bad_optional_access);
    EXPECT_THROW(range->overrideValue(), std::bad_optional_access);

    QSignalSpy base(range, &Parameter::baseValueChanged);
    range->setBaseValue(45.0f);
    // The second call clamps to the 30 already stored, so it must not signal again.
    range->setBaseValue(45.0f);
    ASSERT_EQ(base.size(), 1);
    EXPECT_EQ(base[0][0].toFloat(), 30.0f);
    // Emptying the layer sends no signal, but makes the next set count as a change even though 30
    // was the last value. That is why the count goes from 1 to 2 and not to 3.
    range->resetBaseValue();
    range->setBaseValue(30.0f);
    EXPECT_EQ(base.size(), 2);

    range->resetBaseValue();
    {
        // Reading the empty base layer warns and yields 0 instead of throwing.
        LogCapture log;
        EXPECT_EQ(range->baseValue(), 0.0f);
        EXPECT_EQ(log.warnings(), QStringList{"Invalid Value!!"});
    }

    QSignalSpy pre(range, &Parameter::prePhysicsValueChanged);
    QSignalSpy over(range, &Parameter::overrideValueChanged);
    // -50 clamps to -30 and NaN turns into 0. Both layers were empty, so each set signals once,
    // even for the replaced value.
    range->setPrePhysicsValue(-50.0f);
    range->setOverrideValue(nan);
    EXPECT_EQ(range->prePhysicsValue(), -30.0f);
    EXPECT_EQ(range->overrideValue(), 0.0f);
    EXPECT_EQ(pre.size(), 1);
    EXPECT_EQ(over.size(), 1);
    // Layers are only stored: the core keeps its value.
    EXPECT_EQ(coreValue(1), 0.0f);
    range->resetOverrideValue();
    EXPECT_FALSE(range->isOverrideValueEnabled());
}

TEST_F(ElementsTest, ParameterKeysAndTypes)
{
    Parameter* range = make<Parameter>(2)[1];
    // One key at each end of the range, so 0 and 1 are the valid key indices.
    ASSERT_EQ(range->keyCount(), 2);
    EXPECT_EQ(range->keyValue(0), -30.0f);
    EXPECT_EQ(range->keyValue(1), 30.0f);
    // The nearest indices outside the range on either side.
    for (const int bad : {-1, 2})
    {
        // Caught by hand because the message is compared as well as the type.
        try
        {
            range->keyValue(bad);
            ADD_FAILURE() << bad;
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_STREQ(e.what(), "Failed to get parameter-key value! (Invalid index)");
        }
    }
    EXPECT_FALSE(range->isBlendShape());
    EXPECT_EQ(range->vantorIdHandle(), userModel->parameterIdHandles[1]);
    EXPECT_FALSE(range->isStandardId());
    // Not below a model: no physics.
    EXPECT_FALSE(range->isPhysicsOutput());
    // The fixture's parent is a plain QObject, so the class check finds no model and the weight
    // reads as 0.
    EXPECT_EQ(range->physicsWeight(), 0.0f);
}

// The element objects are made before the display information exists and are not made again, so
// the later checks also show that names are looked up at each call and not cached.
TEST_F(ElementsTest, DisplayNamesComeFromTheDisplayInformation)
{
    const QList<Parameter*> parameters = make<Parameter>(2);
    const QList<Part*> parts = make<Part>(4);
    // name() stays empty without an entry, while displayName() falls back to the id.
    EXPECT_EQ(parameters[0]->name(), "");
    EXPECT_EQ(parameters[0]->displayName(), "ParamA");
    EXPECT_FALSE(parameters[0]->hasParameterInfo());
    EXPECT_EQ(parts[1]->displayName(), "PartArm");

    // Only ParamA and PartArm get entries; ParamRange and PartRoot are left out to test the
    // fallback with display information present.
    userModel->displayInfo.emplace(R"({
"Version": 3,
"Parameters": [
{"Id": "ParamA", "GroupId": "GroupFace", "Name": "Kopf A"}
],
"ParameterGroups": [],
"Parts": [
{"Id": "PartArm", "Name": "Arm"}
],
"CombinedParameters": [
["ParamA", "ParamRange"]
]
})");
    EXPECT_EQ(parameters[0]->displayName(), "Kopf A");
    EXPECT_EQ(parameters[0]->parameterGroupId(), "GroupFace");
    EXPECT_TRUE(parameters[0]->hasParameterInfo());
    // ParamRange appears in the combined pair, but that does not count as parameter information.
    EXPECT_FALSE(parameters[1]->hasParameterInfo());
    EXPECT_EQ(parameters[1]->displayName(), "ParamRange");
    // The pair is listed once and has to be found from either side.
    EXPECT_EQ(parameters[0]->combinedParameterId(), "ParamRange");
    EXPECT_EQ(parameters[1]->combinedParameterId(), "ParamA");
    EXPECT_EQ(parts[1]->name(), "Arm");
    EXPECT_EQ(parts[0]->name(), "");
    EXPECT_EQ(parts[0]->displayName(), "PartRoot");
}

TEST_F(ElementsTest, RelatedDrawablesAndParametersShareOneAnalysis)
{
    const QList<Parameter*> parameters = make<Parameter>(2);
    const QList<Drawable*> drawables = make<Drawable>(3);
    // Making the objects does not start the analysis; the first query does.
    EXPECT_TRUE(userModel->drawableParameterInfos.empty());
    const QList<Drawable*> moved = parameters[0]->relatedDrawables();
    ASSERT_FALSE(userModel->drawableParameterInfos.empty());
    // Kept to compare later: an unchanged buffer after the drawable's query shows that both
    // directions read the same analysis.
    const auto* analysis = userModel->drawableParameterInfos.data();
    // In the analysis's order of drawable ids.
    EXPECT_EQ(moved, (QList<Drawable*>{drawables[1], drawables[0]}));
    // ParamRange moves nothing, and no shape of Dot depends on a parameter, so both queries are
    // empty.
    EXPECT_TRUE(parameters[1]->relatedDrawables().isEmpty());
    EXPECT_EQ(drawables[0]->relatedParameters(), QList<Parameter*>{parameters[0]});
    EXPECT_TRUE(drawables[2]->relatedParameters().isEmpty());
    EXPECT_EQ(userModel->drawableParameterInfos.data(), analysis);

    // A drawable without its object is named and skipped.
    delete drawables[1];
    // Deleting a QObject takes it out of its parent's children, so the lookup by name fails
    // although the analysis still lists the drawable. The quotes in the expected text come from
    // QDebug printing a QString.
    LogCapture log;
    EXPECT_EQ(parameters[0]->relatedDrawables(), QList<Drawable*>{drawables[0]});
    EXPECT_EQ(log.warnings(), QStringList{"Drawable not found!! ID: \"Masked\""});
}

// ---- Part -----------------------------------------------------------------------------------

TEST_F(ElementsTest, PartOverrideOpacityClampsAndAlwaysEnables)
{
    Part* arm = make<Part>(4)[1];
    EXPECT_FALSE(arm->isOverrideOpacityEnabled());
    // The stored value starts at 0 with the override off, so it has no meaning until enabled.
    EXPECT_EQ(arm->overrideOpacity(), 0.0f);
    // 1.5 is cut to 1, and -2 below to 0.
    arm->setOverrideOpacity(1.5f);
    EXPECT_TRUE(arm->isOverrideOpacityEnabled());
    EXPECT_EQ(arm->overrideOpacity(), 1.0f);
    arm->setOverrideOpacity(-2.0f);
    EXPECT_EQ(arm->overrideOpacity(), 0.0f);
    arm->setOverrideOpacityEnabled(false);
    EXPECT_EQ(arm->overrideOpacity(), 0.0f);
    // Sets the 0 that is already stored: the value does not change, yet the override has to come
    // on again.
    arm->setOverrideOpacity(0.0f);
    EXPECT_TRUE(arm->isOverrideOpacityEnabled());

    // Switched off first, so that the refused NaN can be seen not to enable it.
    arm->setOverrideOpacityEnabled(false);
    LogCapture log;
    arm->setOverrideOpacity(nan);
    EXPECT_FALSE(arm->isOverrideOpacityEnabled());
    EXPECT_EQ(arm->overrideOpacity(), 0.0f);
    EXPECT_EQ(log.warnings().size(), 1);
}

// In contrast to the override opacity, finite values above 1 are kept.
TEST_F(ElementsTest, PartOpacityIsUnclampedButNeverNonFinite)
{
    Part* arm = make<Part>(4)[1];
    EXPECT_EQ(arm->opacity(), 1.0f);
    arm->setOpacity(0.25f);
    EXPECT_EQ(coreOpacity(1), 0.25f);
    arm->setOpacity(1.5f);
    EXPECT_EQ(coreOpacity(1), 1.5f);
    // The 1.5 from before must survive each bad value, with one warning apiece.
    for (const float bad : {nan, inf, -inf})
    {
        LogCapture log;
        arm->setOpacity(bad);
        EXPECT_EQ(coreOpacity(1), 1.5f);
        EXPECT_EQ(log.warnings().size(), 1);
    }
    arm->reset();
    EXPECT_EQ(coreOpacity(1), 1.0f);
}

// The parts form the chain 0, 1, 2 with 3 standing alone. All parts and drawables are made,
// because the tree is found by searching for these objects.
TEST_F(ElementsTest, PartTreeAndOffscreenOwnership)
{
    const QList<Part*> parts = make<Part>(4);
    const QList<Drawable*> drawables = make<Drawable>(3);
    EXPECT_EQ(parts[0]->parentPart(), nullptr);
    EXPECT_EQ(parts[1]->parentPart(), parts[0]);
    EXPECT_EQ(parts[2]->parentPart(), parts[1]);
    // Direct children only: PartHand is listed under PartArm and not under PartRoot.
    EXPECT_EQ(parts[0]->parts(), QList<Part*>{parts[1]});
    EXPECT_EQ(parts[1]->parts(), QList<Part*>{parts[2]});
    EXPECT_TRUE(parts[3]->parts().isEmpty());
    // No part may list PartRoot as a child, which would happen if a missing parent were mistaken
    // for a real one.
    for (const Part* part : parts)
        EXPECT_FALSE(part->parts().contains(parts[0]));
    EXPECT_EQ(parts[0]->drawables(), QList<Drawable*>{drawables[0]});
    EXPECT_EQ(parts[2]->drawables(), QList<Drawable*>{drawables[1]});
    EXPECT_EQ(drawables[1]->parentPart(), parts[2]);
    // Dot has parent index -1, which means no part at all rather than part 0.
    EXPECT_EQ(drawables[2]->parentPart(), nullptr);

    EXPECT_EQ(parts[0]->offscreenIndex(), -1);
    EXPECT_FALSE(parts[0]->isOffscreenOwner());
    // Index 0 is a real offscreen, so ownership cannot be a test for non-zero.
    EXPECT_EQ(parts[1]->offscreenIndex(), 0);
    EXPECT_TRUE(parts[3]->isOffscreenOwner());
}

TEST_F(ElementsTest, PartColoursTintTheWholeSubtree)
{
    const QList<Part*> parts = make<Part>(4);
    // All components are 0 or 1, which leaves nothing to round between QColor and the model's
    // floats, so == can be used.
    const QColor red = QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f);
    parts[0]->setUserMultiplyColor(red);
    parts[0]->setUserScreenColor(red);
    // Parts 0 to 2 are the whole subtree of PartRoot; PartLoose lies outside it and has to stay
    // untouched.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(parts[i]->userMultiplyColor(), red) << i;
        EXPECT_EQ(parts[i]->userScreenColor(), red) << i;
    }
    EXPECT_FALSE(parts[3]->userMultiplyColor().isValid());
    // An invalid colour clears the multiply override in the same three parts. The screen override
    // has its own flag and must remain red.
    parts[0]->setUserMultiplyColor(QColor());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(parts[i]->userMultiplyColor().isValid()) << i;
        EXPECT_EQ(parts[i]->userScreenColor(), red) << i;
    }
}

// ---- Drawable -------------------------------------------------------------------------------

TEST_F(ElementsTest, BlendVocabularyMapsEveryCode)
{
    using Color = Drawable::ColorBlendType;
    // One blend code with the results expected of each step: the colour blend type, the coarser
    // blend mode derived from it, and the type's name.
    struct Row
    {
        std::uint32_t code;
        Color color;
        Drawable::BlendMode mode;
        const char* name;
    };
    // Several types share one mode: codes 1 and 3 both give Add, 2 and 6 both give Multi. Screen
    // and Color fall back to Normal, and so do unknown codes such as 18, which directly follows
    // the last known one in the table.
    const Row rows[] = {
        {0, Color::Normal, Drawable::Normal, "Normal"},
        {1, Color::AddCompatible, Drawable::Add, "AddCompatible"},
        {2, Color::MultiplyCompatible, Drawable::Multi, "MultiplyCompatible"},
        {3, Color::Add, Drawable::Add, "Add"},
        {6, Color::Multiply, Drawable::Multi, "Multiply"},
        {10, Color::Screen, Drawable::Normal, "Screen"},
        {17, Color::Color, Drawable::Normal, "Color"},
        {18, Color::Unknown, Drawable::Normal, "Unknown"},
        {100, Color::Unknown, Drawable::Normal, "Unknown"},
    };
    for (const Row& row : rows)
    {
        const Color color = colorBlendTypeOf<Color>(row.code);
        EXPECT_EQ(color, row.color) << row.code;
        EXPECT_EQ(blendModeOf<Drawable>(color), row.mode) << row.code;
        EXPECT_EQ(keyName(color), row.name) << row.code;
        // The same templates serve Offscreen's separate enumerations, so each row is run through
        // both.
        const auto offscreen = colorBlendTypeOf<Offscreen::ColorBlendType>(row.code);
        EXPECT_EQ(keyName(offscreen), row.name) << row.code;
        // Compared as integers because the two modes are different enumeration types.
        EXPECT_EQ(static_cast<int>(blendModeOf<Offscreen>(offscreen)), static_cast<int>(row.mode))
            << row.code;
    }
    EXPECT_EQ(alphaBlendTypeOf<Drawable::AlphaBlendType>(3), Drawable::AlphaBlendType::ConjointOver);
    EXPECT_EQ(alphaBlendTypeOf<Drawable::AlphaBlendType>(5), Drawable::AlphaBlendType::Unknown);
    EXPECT_EQ(keyName(Drawable::Multi), "Multi");

    // The same mapping on real drawables: Masked was given colour code 1 and alpha code 0, hence
    // AddCompatible and Over.
    const QList<Drawable*> drawables = make<Drawable>(3);
    EXPECT_EQ(drawables[0]->colorBlendType(), Color::Normal);
    EXPECT_EQ(drawables[1]->colorBlendType(), Color::AddCompatible);
    EXPECT_EQ(drawables[1]->blendModeName(), "Add");
    EXPECT_EQ(drawables[1]->alphaBlendTypeName(), "Over");
    EXPECT_TRUE(drawables[0]->isCulling());
    // Dot is flagged double-sided, which switches culling off.
    EXPECT_FALSE(drawables[2]->isCulling());
    EXPECT_TRUE(drawables[2]->isInvertedMask());
}

TEST_F(ElementsTest, DrawableOwnColourAgainstTheModelWideFlag)
{
    Drawable* quad = make<Drawable>(3)[0];
    // The colour that applies without an override, kept so that the buffer can be checked to
    // return to it.
    const QColor core = quad->multiplyColor();
    EXPECT_FALSE(quad->userMultiplyColor().has_value());
    EXPECT_EQ(quad->multiplyColorBuffer(),
              QVector4D(core.redF(), core.greenF(), core.blueF(), core.alphaF()));

    const QColor green = QColor::fromRgbF(0.0f, 1.0f, 0.0f, 1.0f);
    quad->setUserMultiplyColor(green);
    ASSERT_TRUE(quad->userMultiplyColor().has_value());
    EXPECT_EQ(*quad->userMultiplyColor(), green);
    EXPECT_EQ(quad->multiplyColorBuffer(), QVector4D(0.0f, 1.0f, 0.0f, 1.0f));

    // Clears the drawable's own override, after which the buffer shows the core colour again.
    quad->setUserMultiplyColor(QColor());
    EXPECT_FALSE(quad->userMultiplyColor().has_value());
    EXPECT_EQ(quad->multiplyColorBuffer(),
              QVector4D(core.redF(), core.greenF(), core.blueF(), core.alphaF()));

    // The model-wide flag shows the stored colour to the renderer, not as the drawable's own.
    userModel->model->SetOverrideFlagForModelMultiplyColors(true);
    EXPECT_FALSE(quad->userMultiplyColor().has_value());
    // Green appears although the override was cleared, so clearing must have left the stored
    // colour in place.
    EXPECT_EQ(quad->multiplyColorBuffer(), QVector4D(0.0f, 1.0f, 0.0f, 1.0f));

    // The explicit clear function has the same effect as passing an invalid colour.
    quad->setUserScreenColor(green);
    quad->clearUserScreenColor();
    EXPECT_FALSE(quad->userScreenColor().has_value());
}

TEST_F(ElementsTest, FindTriangleTakesTheFirstInIndexOrder)
{
    const QList<Drawable*> drawables = make<Drawable>(3);
    Drawable* quad = drawables[0];
    ASSERT_EQ(quad->vertexCount(), 4);
    ASSERT_EQ(quad->triangleCount(), 2);
    EXPECT_TRUE(quad->isValid());
    const QList<unsigned short> indices = quad->indices();
    // Entries 0 to 2 of the index list are the first triangle, entries 3 to 5 the second.
    const std::array<int, 3> first{indices[0], indices[1], indices[2]};
    const std::array<int, 3> second{indices[3], indices[4], indices[5]};
    // The point halfway along the edge both triangles share.
    QList<int> shared;
    for (const int i : first)
    {
        if (std::find(second.begin(), second.end(), i) != second.end())
            shared.append(i);
    }
    // Two triangles over four vertices have exactly one edge, that is two vertices, in common.
    ASSERT_EQ(shared.size(), 2);
    // This point belongs to both triangles, so the result depends on the search order alone and
    // has to be the first one.
    const QVector2D onEdge = (quad->vertex(shared[0]) + quad->vertex(shared[1])) / 2.0f;
    EXPECT_EQ(quad->findTriangle(onEdge), first);
    EXPECT_TRUE(quad->contains(onEdge));
    // Far outside the patch: no triangle is found, and contains() agrees.
    EXPECT_FALSE(quad->findTriangle(QVector2D(5.0f, 5.0f)).has_value());
    EXPECT_FALSE(quad->contains(QVector2D(5.0f, 5.0f)));

    // A collapsed triangle contains every point, and its weights are not finite.
    Drawable* dot = drawables[2];
    const QList<unsigned short> dotIndices = dot->indices();
    const std::array<int, 3> collapsed{dotIndices[0], dotIndices[1], dotIndices[2]};
    EXPECT_EQ(dot->findTriangle(QVector2D(-3.0f, 2.0f)), collapsed);
    // All three corners lie at (0.6, 0.6), so the triangle has no area to divide by.
    const QVector3D w = dot->calcWeight(collapsed, QVector2D(0.0f, 0.0f));
    EXPECT_FALSE(std::isfinite(w.x()) && std::isfinite(w.y()) && std::isfinite(w.z()));
    // Weights that are not finite are refused here, so they cannot turn into a position.
    EXPECT_THROW(dot->calcPosition(collapsed, w), std::invalid_argument);
}

// A weight triple says how much each corner contributes, so it stays usable while the mesh
// deforms. calcWeight() and calcPosition() have to undo each other.
TEST_F(ElementsTest, WeightsAndPositionsFollowTheMesh)
{
    Drawable* quad = make<Drawable>(3)[0];
    const QList<unsigned short> list = quad->indices();
    const std::array<int, 3> t{list[0], list[1], list[2]};
    const std::array<QVector2D, 3> corners = quad->triangle(t);
    // At the second corner that corner alone counts, giving (0, 1, 0).
    const QVector3D atCorner = quad->calcWeight(t, corners[1]);
    EXPECT_NEAR(atCorner.x(), 0.0f, 1e-6f);
    EXPECT_NEAR(atCorner.y(), 1.0f, 1e-6f);
    EXPECT_NEAR(atCorner.z(), 0.0f, 1e-6f);
    // The centroid weighs all three corners equally, at one third each.
    const QVector2D centroid = (corners[0] + corners[1] + corners[2]) / 3.0f;
    const QVector3D third = quad->calcWeight(t, centroid);
    EXPECT_NEAR(third.x(), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(third.y(), 1.0f / 3.0f, 1e-5f);
    const QVector2D back = quad->calcPosition(t, third);
    EXPECT_NEAR(back.x(), centroid.x(), 1e-5f);
    EXPECT_NEAR(back.y(), centroid.y(), 1e-5f);

    // ParamA moves the quad along x: the attach point moves with it.
    userModel->core->parameters.values[0] = 1.0f;
    // Writing the core's array alone moves no vertices; Update() recomputes them.
    userModel->model->Update();
    const std::array<QVector2D, 3> moved = quad->triangle(t);
    // Asserted first, because the checks below would pass without proving anything if the quad had
    // not moved.
    ASSERT_NE(moved[0], corners[0]);
    // Uses the weights from before the move, which have to give the centroid of the moved
    // triangle.
    const QVector2D followed = quad->calcPosition(t, third);
    const QVector2D expected = (moved[0] + moved[1] + moved[2]) / 3.0f;
    EXPECT_NEAR(followed.x(), expected.x(), 1e-5f);
    EXPECT_NEAR(followed.y(), expected.y(), 1e-5f);
}

TEST_F(ElementsTest, BadIndicesAndWeightsAreRefused)
{
    Drawable* quad = make<Drawable>(3)[0];
    // Runs a call and returns the exception's text, or "no exception" if it went through. Other
    // exception types are not caught here and fail the test.
    const auto message = [](auto call)
    {
        try
        {
            call();
        }
        catch (const std::invalid_argument& e)
        {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    const std::string vertex = "Sfw::Drawable::vertex() invalid index!";
    const std::string triangle = "Sfw::Drawable::triangle() invalid indices!";
    EXPECT_EQ(message([&] { quad->vertex(-1); }), vertex);
    // The quad has 4 vertices, so 4 is the first index past the end.
    EXPECT_EQ(message([&] { quad->vertex(4); }), vertex);
    EXPECT_EQ(message([&] { quad->triangle({0, -1, 2}); }), triangle);
    EXPECT_EQ(message([&] { quad->triangle({0, 1, 4}); }), triangle);
    // Too large for the 16-bit index list, and refused with the same message as a small bad index.
    EXPECT_EQ(message([&] { quad->calcWeight({0, 1, 70000}, QVector2D()); }), triangle);
    const std::string weights = "Sfw::Drawable::calcPosition() invalid weights!";
    // These weights add up to 2, but they have to add up to 1.
    EXPECT_EQ(message([&] { quad->calcPosition({0, 1, 2}, QVector3D(1.0f, 1.0f, 0.0f)); }), weights);
    EXPECT_EQ(message([&] { quad->calcPosition({0, 1, 2}, QVector3D(nan, 0.0f, 1.0f)); }), weights);
    // Infinity minus infinity is NaN, so the sum is no usable number either.
    EXPECT_EQ(message([&] { quad->calcPosition({0, 1, 2}, QVector3D(inf, -inf, 1.0f)); }), weights);
    // The counterpart that has to pass: 0.5 + 0.25 + 0.25 is exactly 1 in binary floating point.
    EXPECT_EQ(message([&] { quad->calcPosition({0, 1, 2}, QVector3D(0.5f, 0.25f, 0.25f)); }), "no exception");
}

TEST_F(ElementsTest, OutlinesRectanglesAndMasks)
{
    QList<Drawable*> drawables = make<Drawable>(3);
    Drawable* quad = drawables[0];
    ASSERT_EQ(quad->outerIndices().size(), 1);
    // The outline visits the four corners once; the edge shared by the two triangles lies inside
    // and is no part of it.
    EXPECT_EQ(quad->outerIndices()[0].size(), 4);
    const QList<QPolygonF> outline = quad->polygon();
    ASSERT_EQ(outline.size(), 1);
    EXPECT_EQ(outline[0].size(), 4);
    // The polygon starts at the same vertex as the index outline.
    EXPECT_EQ(outline[0][0], quad->vertex(quad->outerIndices()[0][0]).toPointF());
    const QRectF box = quad->boundingRect();
    EXPECT_NEAR(box.width(), 0.5, 1e-5);
    EXPECT_NEAR(box.height(), 0.5, 1e-5);
    // All of Dot's vertices coincide, so its rectangle has no size.
    EXPECT_EQ(drawables[2]->boundingRect().size(), QSizeF(0.0, 0.0));
    EXPECT_FALSE(quad->uvBoundingRect().isNull());

    EXPECT_EQ(drawables[1]->maskCount(), 2);
    // In the order of the mask list, which is {0, 2}.
    EXPECT_EQ(drawables[1]->masks(), (QList<Drawable*>{drawables[0], drawables[2]}));
    // From here on drawables[0] is a dangling pointer and must not be used. The mask that refers
    // to it is skipped with a warning, and the others are kept.
    delete drawables[0];
    LogCapture log;
    EXPECT_EQ(drawables[1]->masks(), QList<Drawable*>{drawables[2]});
    EXPECT_EQ(log.warnings(), QStringList{"Mask mesh not found!"});

    drawables[1]->setUserVisible(false);
    drawables[1]->setItemAttachEnabled(false);
    EXPECT_FALSE(drawables[1]->isUserVisible());
    EXPECT_FALSE(drawables[1]->itemAttachEnabled());
    // Visibility belongs to each drawable, so hiding Masked leaves Dot visible.
    EXPECT_TRUE(drawables[2]->isUserVisible());
}

// ---- Offscreen ------------------------------------------------------------------------------

TEST_F(ElementsTest, OffscreensAreNamedAfterTheirOwnerPart)
{
    // The parts are needed because ownerPart() is expected to return one of these objects.
    const QList<Part*> parts = make<Part>(4);
    const QList<Offscreen*> offscreens = make<Offscreen>(2);
    // The number is the owner part's index, not the offscreen's: offscreen 0 belongs to part 1 and
    // offscreen 1 to part 3.
    EXPECT_EQ(offscreens[0]->id(), "offscreen_part_1");
    EXPECT_EQ(offscreens[0]->objectName(), "offscreen_part_1");
    EXPECT_EQ(offscreens[1]->objectName(), "offscreen_part_3");
    EXPECT_EQ(offscreens[1]->ownerPart(), parts[3]);
    // An offscreen shares the id handle of its owner part.
    EXPECT_EQ(offscreens[0]->vantorIdHandle(), parts[1]->vantorIdHandle());
    EXPECT_TRUE(offscreens[1]->isValid());
    EXPECT_FALSE(offscreens[0]->opacityDidChange());
    EXPECT_FALSE(offscreens[0]->userMultiplyColor().isValid());
}

// The first offscreen has blend codes 1 and 3, is double-sided and has an inverted mask; the
// second keeps the defaults, so each property is seen in both states.
TEST_F(ElementsTest, OffscreenBlendFlagsAndMasks)
{
    const QList<Offscreen*> offscreens = make<Offscreen>(2);
    EXPECT_EQ(offscreens[0]->colorBlendType(), Offscreen::ColorBlendType::AddCompatible);
    EXPECT_EQ(offscreens[0]->blendMode(), Offscreen::Add);
    EXPECT_EQ(offscreens[0]->blendModeName(), "Add");
    EXPECT_EQ(offscreens[0]->alphaBlendTypeName(), "ConjointOver");
    EXPECT_FALSE(offscreens[0]->isCulling());
    EXPECT_TRUE(offscreens[0]->isInvertedMask());
    EXPECT_EQ(offscreens[1]->colorBlendTypeName(), "Normal");
    EXPECT_TRUE(offscreens[1]->isCulling());
    EXPECT_FALSE(offscreens[1]->isInvertedMask());
    EXPECT_FALSE(offscreens[1]->hasMask());
    EXPECT_EQ(offscreens[0]->multiplyColorBuffer(), QVector4D(1.0f, 1.0f, 1.0f, 1.0f));

    // Without drawable objects the mask is left out, silently.
    ASSERT_EQ(offscreens[0]->maskCount(), 1);
    {
        LogCapture log;
        EXPECT_TRUE(offscreens[0]->masks().isEmpty());
        EXPECT_TRUE(log.warnings().isEmpty());
    }
    // The same call finds Quad as soon as its object exists, so masks are looked up on each call.
    const QList<Drawable*> drawables = make<Drawable>(3);
    EXPECT_EQ(offscreens[0]->masks(), QList<Drawable*>{drawables[0]});

    QSignalSpy enabled(offscreens[0], &Offscreen::enabledChanged);
    // Offscreens start enabled, so this changes nothing and must not signal.
    offscreens[0]->setEnabled(true);
    EXPECT_TRUE(enabled.isEmpty());
    offscreens[0]->setEnabled(false);
    // The repeated call is no change either, which leaves one signal in all, carrying false.
    offscreens[0]->setEnabled(false);
    ASSERT_EQ(enabled.size(), 1);
    EXPECT_FALSE(enabled[0][0].toBool());
}

} // namespace
