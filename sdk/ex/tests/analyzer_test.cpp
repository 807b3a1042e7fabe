/*
 * Builds a small model in which each parameter has one known effect, runs analyzeDrawable and
 * toParameterDrawableInfo on it, and compares the relation they report with the one built in. The
 * fixture loads a new copy before each of its tests, and the tests address parameters and
 * drawables by their position in relationModel. Further tests check that the analysis leaves the
 * caller's values and output alone, and that a malformed list is refused. The barycentric tests at
 * the end need no model: they turn points into weights and back using two minimal vector types.
 */
#include "vantor_analyzer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ex_model_fixture.hpp"
#include "vantor_core.hpp"

using namespace Vantor::Framework::Ex;

namespace
{

using Ids = std::set<std::string>;

// Copies the views into owning strings, so that a result can be compared with a set written as
// literals.
Ids toIds(const std::set<std::string_view>& views)
{
    return Ids(views.begin(), views.end());
}

// All shapes start as copies of one triangle, so the parameter has no effect until the caller
// edits a shape. The shape count has to match the parameter's key count: 3 for ParamMove, 2 for
// ParamFade, 1 for ParamIdle.
modelkit::Drawable keyedTriangle(const std::string& id, const std::string& parameter, int shapes)
{
    modelkit::Drawable d = extest::triangle(id);
    d.keyedOn = {modelkit::KeyAxis(parameter)};
    d.shapes.assign(static_cast<std::size_t>(shapes), d.shapes[0]);
    return d;
}

// One drawable per way of being moved, and some that nothing moves.
//   ParamMove [-30, 30], keys -30 0 30: moves Zeta (x) and Alpha (y)
//   ParamFade [0, 1]: Fade's opacity only
//   ParamOrder [0, 1]: the draw order of PartOrdered, so only the render orders of Sorted and Fixed
//   ParamIdle [0, 10] at 5, its only key at 5: Idle is keyed on it
//   ParamDepth [0, 1]: Depth's own draw order
//   ParamNudge [0, 1]: one coordinate of Nudge by the smallest float step
modelkit::ModelDesc relationModel()
{
    modelkit::ModelDesc m;
    // The order matters: tests use these positions as indices, for example setValue(2) for
    // ParamOrder.
    m.parameters = {extest::parameter("ParamMove", -30.0f, 30.0f, 0.0f, {-30.0f, 0.0f, 30.0f}),
                    extest::parameter("ParamFade", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f}),
                    extest::parameter("ParamOrder", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f}),
                    extest::parameter("ParamIdle", 0.0f, 10.0f, 5.0f, {5.0f}),
                    extest::parameter("ParamDepth", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f}),
                    extest::parameter("ParamNudge", 0.0f, 1.0f, 0.0f, {0.0f, 1.0f})};
    modelkit::Part root;
    root.id = "PartRoot";
    modelkit::Part ordered;
    ordered.id = "PartOrdered";
    ordered.parent = 0;
    ordered.keyedOn = {"ParamOrder"};
    // The part goes from 400 to 600, either side of the 500 that the first test reads as Sorted's
    // own draw order. That lets its group change places with other drawables while Sorted's draw
    // order stays put.
    ordered.shapes = {modelkit::PartKeyShape{400.0f}, modelkit::PartKeyShape{600.0f}};
    m.parts = {root, ordered};

    modelkit::Drawable zeta = keyedTriangle("Zeta", "ParamMove", 3);
    modelkit::Drawable alpha = keyedTriangle("Alpha", "ParamMove", 3);
    // k - 1 gives offsets of -0.25, 0 and +0.25 for the keys -30, 0 and 30, so the middle shape
    // stays the plain triangle.
    for (int k = 0; k < 3; ++k)
    {
        for (modelkit::Vec2& p : zeta.shapes[k].positions)
            p.x += 0.25f * static_cast<float>(k - 1);
        for (modelkit::Vec2& p : alpha.shapes[k].positions)
            p.y += 0.25f * static_cast<float>(k - 1);
    }
    modelkit::Drawable fade = keyedTriangle("Fade", "ParamFade", 2);
    fade.shapes[1].opacity = 0.25f;
    modelkit::Drawable sorted = extest::triangle("Sorted");
    // Sorted has no key axis of its own; ParamOrder can reach it only through this parent part.
    sorted.parentPart = 1;
    modelkit::Drawable depth = keyedTriangle("Depth", "ParamDepth", 2);
    depth.shapes[1].drawOrder = 600.0f;
    modelkit::Drawable nudge = keyedTriangle("Nudge", "ParamNudge", 2);
    // A comparison with any tolerance would miss this step. nextafter returns its input unchanged
    // when both arguments are equal, so the coordinate must not already be 1.
    nudge.shapes[1].positions[1].x = std::nextafter(nudge.shapes[1].positions[1].x, 1.0f);
    modelkit::Drawable idle = keyedTriangle("Idle", "ParamIdle", 1);
    // With a single key there is no second shape to blend towards, so Idle looks the same at every
    // value. It separates being keyed on a parameter from being moved by it.
    idle.shapes[0].positions[0].y = 0.5f;
    modelkit::Drawable fixed = extest::triangle("Fixed");
    // This order fixes the drawable indices, 0 for Zeta to 7 for Fixed, which the groups below and
    // the tests rely on.
    m.drawables = {zeta, alpha, fade, sorted, depth, nudge, idle, fixed};

    modelkit::DrawOrderGroup top;
    // Index 3, Sorted, is left out because it belongs to the group of PartOrdered.
    for (const int i : {0, 1, 2, 4, 5, 6, 7})
        top.members.push_back(modelkit::DrawOrderMember::drawable(i));
    top.members.push_back(modelkit::DrawOrderMember::part(1, 1));
    modelkit::DrawOrderGroup inOrdered;
    inOrdered.members = {modelkit::DrawOrderMember::drawable(3)};
    m.drawOrderGroups = {top, inOrdered};
    return m;
}

// Gives each test a newly loaded relationModel. The pointer is a plain one that this class never
// deletes.
class AnalyzerTest : public extest::ModelTest
{
protected:
    void SetUp() override
    {
        extest::ModelTest::SetUp();
        m_model = load(relationModel());
        // A fatal failure in SetUp keeps the test body from running, so tests may dereference
        // m_model unchecked.
        ASSERT_NE(m_model, nullptr);
    }

    VantorModel* m_model = nullptr;
};

} // namespace

TEST_F(AnalyzerTest, FindsWhatMovesEachDrawable)
{
    // The model must really reorder Sorted under ParamOrder for the render-order case to mean anything.
    VantorCoreEx core(m_model->GetModel());
    const std::int32_t sortedBefore = core.drawables.renderOrder(3);
    core.parameters.setValue(2, 1.0f);
    m_model->Update();
    ASSERT_NE(core.drawables.renderOrder(3), sortedBefore);
    ASSERT_EQ(core.drawables.drawOrder(3), 500);
    // No Update follows, so the analysis starts with the value back at 0 while the output is still
    // the one computed for 1.
    core.parameters.setValue(2, 0.0f);

    const std::vector<DrawableParameterInfo> infos = analyzeDrawable(*m_model);
    const std::map<std::string, Ids> expected = {
        {"Zeta", {"ParamMove"}},
        {"Alpha", {"ParamMove"}},
        {"Fade", {"ParamFade"}},
        {"Sorted", {}},
        {"Depth", {"ParamDepth"}},
        {"Nudge", {"ParamNudge"}},
        {"Idle", {}},
        {"Fixed", {}},
    };
    ASSERT_EQ(infos.size(), 8u);
    for (std::size_t i = 0; i < infos.size(); ++i)
    {
        EXPECT_EQ(infos[i].id, core.drawables.id(i)) << "entries stand at their drawable's index";
        // at() throws for an id missing from the table, so an unexpected drawable fails the test
        // too.
        EXPECT_EQ(toIds(infos[i].parameterIds), expected.at(std::string(infos[i].id))) << infos[i].id;
    }
}

TEST_F(AnalyzerTest, InvertsTheRelationPerParameterInByteOrder)
{
    // The analysed list is a temporary that is gone after this statement. The result holds string
    // views, so they must point at text that outlives the list.
    const std::vector<ParameterDrawableInfo> parameters =
        toParameterDrawableInfo(*m_model, analyzeDrawable(*m_model));
    ASSERT_EQ(parameters.size(), 6u);
    const std::vector<std::string> order = {"ParamMove", "ParamFade",  "ParamOrder",
                                            "ParamIdle", "ParamDepth", "ParamNudge"};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(parameters[i].id, order[i]);

    // Zeta comes before Alpha by index, after it by bytes.
    EXPECT_EQ(
        std::vector<std::string_view>(parameters[0].drawableIds.begin(), parameters[0].drawableIds.end()),
        (std::vector<std::string_view>{"Alpha", "Zeta"}));
    EXPECT_EQ(toIds(parameters[1].drawableIds), Ids{"Fade"});
    // Parameters that move nothing keep their entry, with an empty set, so an index here is still
    // the parameter's index.
    EXPECT_TRUE(parameters[2].drawableIds.empty());
    EXPECT_TRUE(parameters[3].drawableIds.empty());
    EXPECT_EQ(toIds(parameters[4].drawableIds), Ids{"Depth"});
}

TEST_F(AnalyzerTest, LeavesTheCallersPoseAndOutputAsTheyWere)
{
    // The values are moved off their defaults, so an analysis that restored defaults instead of
    // the caller's values would be caught.
    m_model->SetParameterValue(0, 12.0f);
    m_model->SetParameterValue(1, 0.5f);
    m_model->SetParameterValue(3, 7.0f);
    m_model->Update();
    VantorCoreEx core(m_model->GetModel());
    // A copy is needed because core.parameters.values points at the live values.
    const std::vector<float> values(core.parameters.values, core.parameters.values + core.parameters.count);
    const vtrVector2 zetaBefore = core.drawables.positionsPtr(0)[0];
    const float fadeBefore = core.drawables.opacity(2);

    analyzeDrawable(*m_model);

    EXPECT_EQ(std::vector<float>(core.parameters.values, core.parameters.values + core.parameters.count),
              values);
    // Update is not called in between, so analyzeDrawable itself has to bring the output back, and
    // exactly, since no tolerance is allowed.
    EXPECT_EQ(core.drawables.positionsPtr(0)[0].x, zetaBefore.x);
    EXPECT_EQ(core.drawables.opacity(2), fadeBefore);
}

TEST_F(AnalyzerTest, EntriesNameTheirDrawablesWhenNothingMoves)
{
    modelkit::ModelDesc still;
    still.parameters = {extest::parameter("ParamSame", -1.0f, 1.0f, 0.0f, {0.0f})};
    modelkit::Part root;
    root.id = "PartRoot";
    still.parts = {root};
    // B stands before A to show that entries follow the drawable index and not the name.
    still.drawables = {extest::triangle("B"), extest::triangle("A")};
    extest::flatDrawOrder(still);
    VantorModel* model = load(still);
    ASSERT_NE(model, nullptr);

    const std::vector<DrawableParameterInfo> infos = analyzeDrawable(*model);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].id, "B");
    EXPECT_EQ(infos[1].id, "A");
    EXPECT_TRUE(infos[0].parameterIds.empty());
    // The list mentions no parameter at all, so the entry for ParamSame can only come from the
    // model.
    const std::vector<ParameterDrawableInfo> parameters = toParameterDrawableInfo(*model, infos);
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].id, "ParamSame");
    EXPECT_TRUE(parameters[0].drawableIds.empty());
}

TEST_F(AnalyzerTest, RefusesAListEntryWithParametersButNoId)
{
    std::vector<DrawableParameterInfo> list(2);
    list[0].id = "Zeta";
    list[0].parameterIds = {"ParamMove"};
    EXPECT_NO_THROW(toParameterDrawableInfo(*m_model, list)); // entry 1 has no id but names nothing
    list[1].parameterIds = {"ParamFade"};
    // Entry 0 is still valid, so the exception is due to entry 1. EXPECT_THROW also accepts
    // classes derived from std::logic_error.
    EXPECT_THROW(toParameterDrawableInfo(*m_model, list), std::logic_error);
}

namespace
{

// Offers just a constructor from coordinates and accessor functions, unlike modelkit::Vec2, whose
// x is a plain field.
struct Vec2
{
    Vec2(float x, float y) : m_x(x), m_y(y) {}
    float x() const { return m_x; }
    float y() const { return m_y; }
    float m_x;
    float m_y;
};

// Carries the three weights: x belongs to the first corner, y to the second and z to the third.
struct Vec3
{
    Vec3(float x, float y, float z) : m_x(x), m_y(y), m_z(z) {}
    float x() const { return m_x; }
    float y() const { return m_y; }
    float z() const { return m_z; }
    float m_x;
    float m_y;
    float m_z;
};

} // namespace

TEST(Barycentric, CornersGetTheirWholeWeightAndBack)
{
    const std::array<Vec2, 3> corners = {Vec2(1.0f, 1.0f), Vec2(4.0f, 2.0f), Vec2(2.0f, 5.0f)};
    for (int c = 0; c < 3; ++c)
    {
        const Vec3 w =
            weightOnBarycentricCoordinate<Vec2, Vec3>(corners[0], corners[1], corners[2], corners[c]);
        EXPECT_FLOAT_EQ(w.x(), c == 0 ? 1.0f : 0.0f) << c;
        EXPECT_FLOAT_EQ(w.y(), c == 1 ? 1.0f : 0.0f) << c;
        // EXPECT_FLOAT_EQ allows only 4 units in the last place, which near 0 is almost nothing,
        // so a tiny rounding residue in z needs an absolute tolerance.
        EXPECT_NEAR(w.z(), c == 2 ? 1.0f : 0.0f, 1e-6f) << c;
        const Vec2 back = positionOnBarycentricCoordinate(corners, w);
        EXPECT_FLOAT_EQ(back.x(), corners[c].x()) << c;
        EXPECT_FLOAT_EQ(back.y(), corners[c].y()) << c;
    }

    const Vec2 inside(2.5f, 2.5f);
    // Worked out by hand, the weights are 3.5/11, 4.5/11 and 3/11, and x comes back as (3.5 * 1 +
    // 4.5 * 4 + 3 * 2) / 11 = 2.5.
    const Vec3 w = weightOnBarycentricCoordinate<Vec2, Vec3>(corners[0], corners[1], corners[2], inside);
    const Vec2 back = positionOnBarycentricCoordinate(corners, w);
    EXPECT_NEAR(back.x(), 2.5f, 1e-5f);
    EXPECT_NEAR(back.y(), 2.5f, 1e-5f);
}

TEST(Barycentric, WeightsThatDoNotSumToOneHaveNoPosition)
{
    const std::array<Vec2, 3> corners = {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f)};
    // These weights sum to 1.01, which is refused by returning NaN coordinates.
    EXPECT_TRUE(std::isnan(positionOnBarycentricCoordinate(corners, Vec3(0.5f, 0.5f, 0.01f)).x()));

    // A degenerate triangle gives NaN weights, which must not pass as a point either.
    const Vec2 p(0.5f, 0.0f);
    // All three corners lie on the x axis, so the area to divide by is 0. Comparisons with NaN are
    // false, so a check that only looks for too large a deviation from 1 would let these weights
    // through.
    const Vec3 w = weightOnBarycentricCoordinate<Vec2, Vec3>(corners[0], corners[1], Vec2(2.0f, 0.0f), p);
    const Vec2 none =
        positionOnBarycentricCoordinate(std::array<Vec2, 3>{corners[0], corners[1], Vec2(2.0f, 0.0f)}, w);
    EXPECT_TRUE(std::isnan(none.x()));
    EXPECT_TRUE(std::isnan(none.y()));

    // The sum is 1.00005, a rounding-sized error that must be accepted. The tolerance therefore
    // lies between this and the 0.01 refused above.
    const Vec2 nearlyOne = positionOnBarycentricCoordinate(corners, Vec3(0.5f, 0.25f, 0.25005f));
    EXPECT_FALSE(std::isnan(nearlyOne.x()));
}
