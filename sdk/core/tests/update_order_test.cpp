// Render orders from draw order groups, and the dynamic flags.

#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "update.h"

namespace vtr
{
namespace
{

using modelkit::DrawOrderMember;
using testing::loadModel;
using testing::quad;

modelkit::Drawable drawableAt(const std::string& id, float drawOrder, int32_t parentPart)
{
    modelkit::Drawable d = quad(id, 0, 0, 1, 1);
    d.shapes[0].drawOrder = drawOrder;
    d.parentPart = parentPart;
    return d;
}

// Root group 0: drawable 0 (500), part 1 (400, its members in group 1) and drawable 1 (500);
// group 1: drawable 2 (500) and drawable 3 (300).
modelkit::ModelDesc nestedGroups()
{
    modelkit::ModelDesc desc;
    modelkit::Part root;
    root.id = "Root";
    modelkit::Part inner;
    inner.id = "Inner";
    inner.parent = 0;
    inner.shapes = {{400.0f}};
    desc.parts = {root, inner};
    desc.drawables = {drawableAt("D0", 500, 0), drawableAt("D1", 500, 0), drawableAt("D2", 500, 1),
                      drawableAt("D3", 300, 1)};
    desc.drawOrderGroups = {
        {{DrawOrderMember::drawable(0), DrawOrderMember::part(1, 1), DrawOrderMember::drawable(1)}, {}, {}},
        {{DrawOrderMember::drawable(2), DrawOrderMember::drawable(3)}, {}, {}},
    };
    return desc;
}

TEST(RenderOrders, NestedGroupTakesItsPositionsAtThePartsDrawOrder)
{
    auto m = loadModel(nestedGroups(), 4);
    const int32_t* orders = vtrGetRenderOrders(m->model);
    // The part (400) comes first: group 1 takes positions 0 and 1, drawable 3 (300) before
    // drawable 2 (500); drawables 0 and 1 tie at 500 and keep member order.
    const int32_t expected[4] = {2, 3, 1, 0};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(orders[i], expected[i]) << "drawable " << i;
    }
}

TEST(RenderOrders, OffscreenPrecedesItsPartsMembers)
{
    modelkit::ModelDesc desc = nestedGroups();
    modelkit::Offscreen offscreen;
    offscreen.ownerPart = 1;
    desc.offscreens = {offscreen};
    auto m = loadModel(desc, 6);
    ASSERT_EQ(vtrGetOffscreenCount(m->model), 1);
    const int32_t* orders = vtrGetRenderOrders(m->model);
    EXPECT_EQ(orders[4], 0); // the offscreen, stored after the drawables
    EXPECT_EQ(orders[3], 1);
    EXPECT_EQ(orders[2], 2);
    EXPECT_EQ(orders[0], 3);
    EXPECT_EQ(orders[1], 4);
}

TEST(RenderOrders, DisabledMembersTakeTheGroupMinimum)
{
    modelkit::ModelDesc desc;
    modelkit::Part root;
    root.id = "Root";
    desc.parts = {root};
    desc.drawables = {drawableAt("A", 300, 0), drawableAt("B", 200, 0), drawableAt("C", 100, 0)};
    desc.drawables[0].enabled = false; // would be last at 300; disabled, it takes the minimum
    desc.drawOrderGroups = {
        {{DrawOrderMember::drawable(1), DrawOrderMember::drawable(0), DrawOrderMember::drawable(2)},
         100,
         300}};
    auto m = loadModel(desc, 3);
    const int32_t* orders = vtrGetRenderOrders(m->model);
    // Buckets: 100 holds A (minimum) then C, in member order (C is the group's third member,
    // A its second); 200 holds B.
    EXPECT_EQ(orders[0], 0);
    EXPECT_EQ(orders[2], 1);
    EXPECT_EQ(orders[1], 2);
}

TEST(RenderOrders, DrawOrdersOutsideTheGroupRangeGoToTheNearestEnd)
{
    modelkit::ModelDesc desc;
    modelkit::Part root;
    root.id = "Root";
    desc.parts = {root};
    desc.drawables = {drawableAt("A", 400, 0), drawableAt("B", 450, 0), drawableAt("C", 500, 0)};
    desc.drawOrderGroups = {
        {{DrawOrderMember::drawable(0), DrawOrderMember::drawable(1), DrawOrderMember::drawable(2)},
         400,
         500}};
    auto m = loadModel(desc, 5);
    ModelHeader& h = m->header();
    // Blend shapes can push draw orders anywhere in [0, 1000]; drive the step directly.
    h.drawableDrawOrders[0] = 1000; // above the range: the top bucket
    h.drawableDrawOrders[2] = 0;    // below: the bottom bucket
    updateRenderOrders(h, MocView(h.moc));
    EXPECT_EQ(h.renderOrders[2], 0);
    EXPECT_EQ(h.renderOrders[1], 1);
    EXPECT_EQ(h.renderOrders[0], 2);
}

TEST(DynamicFlags, FirstUpdateSetsEveryChangeBit)
{
    modelkit::ModelDesc desc = nestedGroups();
    desc.drawables[1].shapes[0].opacity = 0.0f;
    auto m = loadModel(desc, 4);
    const uint8_t* flags = vtrGetDrawableDynamicFlags(m->model);
    EXPECT_EQ(flags[0], 0x7F);
    EXPECT_EQ(flags[1], 0x7E);

    // Without a reset the change bits stay while IsVisible follows the drawable.
    m->partOpacities()[0] = 0.0f;
    m->update();
    EXPECT_EQ(flags[0], 0x7E);
    m->partOpacities()[0] = 1.0f;
    m->update();
    EXPECT_EQ(flags[0], 0x7F);
}

TEST(DynamicFlags, ResetRebuildsFromTheSnapshotAtTheNextUpdate)
{
    modelkit::ModelDesc desc = nestedGroups();
    auto m = loadModel(desc, 4);
    const uint8_t* flags = vtrGetDrawableDynamicFlags(m->model);

    vtrResetDrawableDynamicFlags(m->model);
    EXPECT_EQ(flags[0], 0x7F); // nothing changes until the update
    m->update();
    // Nothing moved: visible, and an enabled drawable always reports its vertices.
    EXPECT_EQ(flags[0], vtrIsVisible | vtrVertexPositionsDidChange);
    EXPECT_EQ(m->header().dynamicFlagResetRequest, 0);

    struct Step
    {
        float rootOpacity;
        uint8_t expected;
    };
    const Step steps[] = {
        {0.5f, vtrIsVisible | vtrOpacityDidChange | vtrVertexPositionsDidChange},
        {0.5f, vtrIsVisible | vtrVertexPositionsDidChange},
        {0.0f, vtrVisibilityDidChange | vtrOpacityDidChange | vtrVertexPositionsDidChange},
        {1.7f, vtrIsVisible | vtrVisibilityDidChange | vtrOpacityDidChange | vtrVertexPositionsDidChange},
    };
    for (const Step& s : steps)
    {
        vtrResetDrawableDynamicFlags(m->model);
        m->partOpacities()[0] = s.rootOpacity;
        m->update();
        EXPECT_EQ(flags[0], s.expected) << s.rootOpacity;
    }
    // 1.7 was clamped to 1 before use, and the drawables stay enabled under an opacity of 0.
    EXPECT_EQ(m->partOpacities()[0], 1.0f);
    EXPECT_EQ(vtrGetDrawableOpacities(m->model)[0], 1.0f);
}

TEST(DynamicFlags, DrawAndRenderOrderChangesAreReported)
{
    // D3 follows the part keyed on a parameter: moving it reorders the inner group.
    modelkit::ModelDesc desc = nestedGroups();
    modelkit::Parameter p;
    p.id = "P";
    p.keys = {0, 1};
    desc.parameters = {p};
    desc.drawables[3].keyedOn = {"P"};
    desc.drawables[3].shapes = {desc.drawables[3].shapes[0], desc.drawables[3].shapes[0]};
    desc.drawables[3].shapes[1].drawOrder = 600;
    auto m = loadModel(desc, 4);
    const uint8_t* flags = vtrGetDrawableDynamicFlags(m->model);
    vtrResetDrawableDynamicFlags(m->model);
    m->parameters()[0] = 1.0f;
    m->update();
    EXPECT_EQ(vtrGetDrawableDrawOrders(m->model)[3], 600);
    EXPECT_EQ(flags[3] & (vtrDrawOrderDidChange | vtrRenderOrderDidChange),
              vtrDrawOrderDidChange | vtrRenderOrderDidChange);
    EXPECT_EQ(flags[2] & (vtrDrawOrderDidChange | vtrRenderOrderDidChange), vtrRenderOrderDidChange);
    EXPECT_EQ(flags[0] & (vtrDrawOrderDidChange | vtrRenderOrderDidChange), 0);
}

} // namespace
} // namespace vtr
