// The whole update on models written by modelkit: interpolation, deformer chains, opacity
// and colour composition, offscreens, seams and the vertex flip.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace vtr
{
namespace
{

using modelkit::DrawOrderMember;
using testing::loadModel;
using testing::quad;

// One root part with the given drawables in one group.
modelkit::ModelDesc withDrawables(std::vector<modelkit::Drawable> drawables)
{
    modelkit::ModelDesc desc;
    modelkit::Part root;
    root.id = "Root";
    desc.parts = {root};
    modelkit::DrawOrderGroup group;
    for (std::size_t i = 0; i < drawables.size(); ++i)
    {
        drawables[i].parentPart = 0;
        group.members.push_back(DrawOrderMember::drawable(static_cast<int32_t>(i)));
    }
    desc.drawables = std::move(drawables);
    desc.drawOrderGroups = {group};
    return desc;
}

modelkit::Deformer rotation(const std::string& id, float angle, modelkit::Vec2 origin, int32_t parent = -1)
{
    modelkit::Deformer d;
    d.id = id;
    d.type = modelkit::DeformerType::Rotation;
    d.parentPart = 0;
    d.parentDeformer = parent;
    modelkit::RotationKeyShape s;
    s.angle = angle;
    s.origin = origin;
    d.rotationShapes = {s};
    return d;
}

modelkit::Deformer warp(const std::string& id, float x0, float y0, float x1, float y1, int32_t parent = -1)
{
    modelkit::Deformer d;
    d.id = id;
    d.type = modelkit::DeformerType::Warp;
    d.parentPart = 0;
    d.parentDeformer = parent;
    modelkit::WarpKeyShape s;
    s.points = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    d.warpShapes = {s};
    return d;
}

TEST(UpdateModel, InterpolatesKeyShapesAndFlipsY)
{
    // The quad's three shapes move it along x by -0.25, 0, 0.25 at ParamA -1, 0, 1.
    auto m = loadModel(modelkit::simpleModel(), 4);
    m->parameters()[0] = 0.5f;
    m->update();
    const float* v = m->vertices(0);
    // Vertex 0 sits at (-0.25, -0.25) in the middle shape; y is reported negated.
    EXPECT_FLOAT_EQ(v[0], -0.25f + 0.125f);
    EXPECT_FLOAT_EQ(v[1], 0.25f);

    modelkit::ModelDesc noFlip = modelkit::simpleModel();
    noFlip.canvas.flags = modelkit::kCanvasNoFlip;
    auto n = loadModel(noFlip, 4);
    EXPECT_FLOAT_EQ(n->vertices(0)[1], -0.25f);
}

TEST(UpdateModel, DrawablesFollowTheirDeformerChain)
{
    // A warp scaling the unit square by 10, a rotation of 90 degrees under it whose origin
    // (0.5, 0.5) maps to (5, 5), and a drawable under the rotation.
    modelkit::ModelDesc desc = withDrawables({quad("Q", 0, 0, 1, 1)});
    desc.canvas.flags = modelkit::kCanvasNoFlip;
    desc.deformers = {warp("W", 0, 0, 10, 10), rotation("R", 90, {0.5f, 0.5f}, 0)};
    desc.drawables[0].parentDeformer = 1;
    auto m = loadModel(desc, 4);
    const float* v = m->vertices(0);
    // (1, 0) rotated by 90 degrees counter-clockwise is (0, 1), then moved to the origin.
    EXPECT_NEAR(v[2], 5.0f, 1e-5f);
    EXPECT_NEAR(v[3], 6.0f, 1e-5f);

    // Disabling the top of the chain disables everything under it.
    modelkit::ModelDesc off = desc;
    off.deformers[0].enabled = false;
    auto d = loadModel(off, 4);
    EXPECT_EQ(d->header().deformerEnabled[1], 0);
    EXPECT_EQ(vtrGetDrawableDynamicFlags(d->model)[0] & vtrIsVisible, 0);
}

TEST(UpdateModel, OpacityMultipliesDownDeformersAndParts)
{
    modelkit::ModelDesc desc = withDrawables({quad("Q", 0, 0, 1, 1)});
    desc.deformers = {warp("W", 0, 0, 1, 1), warp("W2", 0, 0, 1, 1, 0)};
    desc.deformers[0].warpShapes[0].opacity = 0.5f;
    desc.deformers[1].warpShapes[0].opacity = 0.5f;
    desc.drawables[0].parentDeformer = 1;
    desc.drawables[0].shapes[0].opacity = 0.8f;
    modelkit::Part child;
    child.id = "Child";
    child.parent = 0;
    desc.parts.push_back(child);
    desc.drawables[0].parentPart = 1;
    auto m = loadModel(desc, 4);
    m->partOpacities()[0] = 0.5f;
    m->update();
    EXPECT_FLOAT_EQ(vtrGetDrawableOpacities(m->model)[0], 0.8f * 0.25f * 0.5f);
}

TEST(UpdateModel, ColoursComposeThroughTheParentDeformer)
{
    modelkit::ModelDesc desc = withDrawables({quad("Q", 0, 0, 1, 1)});
    desc.deformers = {warp("W", 0, 0, 1, 1)};
    desc.deformers[0].warpShapes[0].multiply = {0.5f, 2.0f, 1.0f};
    desc.deformers[0].warpShapes[0].screen = {0.5f, 0.0f, 0.0f};
    desc.drawables[0].parentDeformer = 0;
    desc.drawables[0].shapes[0].multiply = {1.0f, 0.8f, 1.0f};
    desc.drawables[0].shapes[0].screen = {0.5f, 0.25f, 0.0f};
    auto m = loadModel(desc, 4);
    const vtrVector4 multiply = vtrGetDrawableMultiplyColors(m->model)[0];
    const vtrVector4 screen = vtrGetDrawableScreenColors(m->model)[0];
    EXPECT_FLOAT_EQ(multiply.x, 0.5f);
    EXPECT_FLOAT_EQ(multiply.y, 1.0f); // 0.8 x 2 clamped
    EXPECT_FLOAT_EQ(multiply.z, 1.0f);
    EXPECT_FLOAT_EQ(multiply.w, 1.0f);
    EXPECT_FLOAT_EQ(screen.x, 0.75f); // 0.5 + 0.5 - 0.25
    EXPECT_FLOAT_EQ(screen.y, 0.25f);
    EXPECT_FLOAT_EQ(screen.w, 1.0f);

    // Before version 4 colours stay at their initial values.
    modelkit::ModelDesc plain = withDrawables({quad("Q", 0, 0, 1, 1)});
    auto v3 = loadModel(plain, 3);
    EXPECT_EQ(vtrGetDrawableMultiplyColors(v3->model)[0].x, 1.0f);
    EXPECT_EQ(vtrGetDrawableScreenColors(v3->model)[0].x, 0.0f);
    EXPECT_EQ(vtrGetDrawableScreenColors(v3->model)[0].w, 1.0f);
}

TEST(UpdateModel, OffscreenCarriesItsPartsOpacity)
{
    // Root > Group (offscreen) > Leaf; the drawable sits under Leaf.
    modelkit::ModelDesc desc = withDrawables({quad("Q", 0, 0, 1, 1)});
    modelkit::Part group;
    group.id = "Group";
    group.parent = 0;
    modelkit::Part leaf;
    leaf.id = "Leaf";
    leaf.parent = 1;
    desc.parts.push_back(group);
    desc.parts.push_back(leaf);
    desc.drawables[0].parentPart = 2;
    modelkit::Offscreen offscreen;
    offscreen.ownerPart = 1;
    modelkit::OffscreenKeyShape shape;
    shape.opacity = 0.8f;
    shape.multiply = {0.5f, 0.5f, 0.5f};
    offscreen.shapes = {shape};
    desc.offscreens = {offscreen};
    // Every drawable and offscreen takes a render position: Group holds the drawable's group.
    desc.drawOrderGroups = {{{DrawOrderMember::part(1, 1)}, {}, {}},
                            {{DrawOrderMember::drawable(0)}, {}, {}}};
    auto m = loadModel(desc, 6);
    m->partOpacities()[0] = 0.5f;
    m->partOpacities()[1] = 0.5f;
    m->partOpacities()[2] = 0.5f;
    m->update();
    // The offscreen takes Group's effective opacity (0.5 x 0.5); Leaf does not inherit it.
    EXPECT_FLOAT_EQ(vtrGetOffscreenOpacities(m->model)[0], 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(vtrGetDrawableOpacities(m->model)[0], 0.5f);
    EXPECT_FLOAT_EQ(vtrGetOffscreenMultiplyColors(m->model)[0].x, 0.5f);
    EXPECT_FLOAT_EQ(vtrGetOffscreenMultiplyColors(m->model)[0].w, 1.0f);

    // A disabled owner hides its offscreen.
    modelkit::ModelDesc hidden = desc;
    hidden.parts[1].enabled = false;
    auto h = loadModel(hidden, 6);
    EXPECT_EQ(vtrGetOffscreenOpacities(h->model)[0], 0.0f);
}

TEST(UpdateModel, OffscreenColoursRunOnFromTheFirstKeyShapesMultiplyIndex)
{
    // Group is keyed on P (keys 0, 1) and owns an offscreen with one shape per key.
    modelkit::ModelDesc desc = withDrawables({quad("Q", 0, 0, 1, 1)});
    modelkit::Parameter p;
    p.id = "P";
    p.keys = {0.0f, 1.0f};
    desc.parameters = {p};
    modelkit::Part group;
    group.id = "Group";
    group.parent = 0;
    group.keyedOn = {"P"};
    desc.parts.push_back(group);
    desc.drawables[0].parentPart = 1;
    modelkit::Offscreen offscreen;
    offscreen.ownerPart = 1;
    offscreen.shapes.resize(2);
    offscreen.shapes[0].multiply = {0.2f, 0.3f, 0.4f};
    offscreen.shapes[0].screen = {0.1f, 0.1f, 0.1f};
    offscreen.shapes[1].multiply = {0.6f, 0.7f, 0.8f};
    offscreen.shapes[1].screen = {0.5f, 0.5f, 0.5f};
    desc.offscreens = {offscreen};
    desc.drawOrderGroups = {{{DrawOrderMember::part(1, 1)}, {}, {}},
                            {{DrawOrderMember::drawable(0)}, {}, {}}};
    auto m = loadModel(desc, 6);

    // Only key shape e's multiply index counts: the other key shapes' indices and every screen
    // index are pointed elsewhere, and the colours must not move.
    const int32_t groupKeyShapes = moc3::Section<int32_t>(m->moc, moc3::kPartKeyShapeBegins)[1];
    const int32_t e = moc3::Section<int32_t>(
        m->moc, moc3::kPartKeyShapeOffscreenKeyShapeIndices)[static_cast<std::size_t>(groupKeyShapes)];
    const auto multiplyIndices = moc3::Section<int32_t>(m->moc, moc3::kOffscreenKeyShapeMultiplyColorIndices);
    const auto screenIndices = moc3::Section<int32_t>(m->moc, moc3::kOffscreenKeyShapeScreenColorIndices);
    const int32_t begin = multiplyIndices[static_cast<std::size_t>(e)];
    multiplyIndices.set(static_cast<std::size_t>(e) + 1, begin);
    screenIndices.set(static_cast<std::size_t>(e), begin + 1);
    screenIndices.set(static_cast<std::size_t>(e) + 1, begin);

    struct Case
    {
        float p;
        modelkit::Rgb multiply;
        modelkit::Rgb screen;
    };
    for (const Case& c : {Case{1.0f, {0.6f, 0.7f, 0.8f}, {0.5f, 0.5f, 0.5f}},
                          Case{0.0f, {0.2f, 0.3f, 0.4f}, {0.1f, 0.1f, 0.1f}}})
    {
        m->parameters()[0] = c.p;
        m->update();
        const vtrVector4 multiply = vtrGetOffscreenMultiplyColors(m->model)[0];
        const vtrVector4 screen = vtrGetOffscreenScreenColors(m->model)[0];
        EXPECT_FLOAT_EQ(multiply.x, c.multiply.r) << c.p;
        EXPECT_FLOAT_EQ(multiply.y, c.multiply.g) << c.p;
        EXPECT_FLOAT_EQ(multiply.z, c.multiply.b) << c.p;
        EXPECT_FLOAT_EQ(screen.x, c.screen.r) << c.p;
        EXPECT_FLOAT_EQ(screen.z, c.screen.b) << c.p;
    }

    // A run that would go past the colour tables gathers neutral colours instead.
    const int32_t colorCount = moc3::Count(m->moc, moc3::kNumKeyMultiplyColors);
    multiplyIndices.set(static_cast<std::size_t>(e), colorCount - 1);
    m->parameters()[0] = 1.0f;
    m->update();
    EXPECT_EQ(vtrGetOffscreenMultiplyColors(m->model)[0].x, 1.0f);
    EXPECT_EQ(vtrGetOffscreenScreenColors(m->model)[0].x, 0.0f);
}

TEST(UpdateModel, SeamsPullPairedVerticesTogether)
{
    modelkit::ModelDesc desc = withDrawables({quad("A", 0, 0, 1, 1), quad("B", 2, 0, 3, 1)});
    desc.canvas.flags = modelkit::kCanvasNoFlip;
    modelkit::Seam seam;
    seam.id = "S";
    seam.first = 0;
    seam.second = 1;
    // A's vertex 1 (1, 0) and B's vertex 0 (2, 0) meet halfway.
    seam.pairs = {{1, 0.5f, 0, 0.5f}};
    desc.seams = {seam};
    auto m = loadModel(desc, 4);
    EXPECT_FLOAT_EQ(m->vertices(0)[2], 1.5f);
    EXPECT_FLOAT_EQ(m->vertices(1)[0], 1.5f);
    // Untouched vertices stay.
    EXPECT_FLOAT_EQ(m->vertices(0)[0], 0.0f);
    EXPECT_FLOAT_EQ(m->vertices(1)[2], 3.0f);
}

TEST(UpdateModel, RepeatedUpdatesAreReproducible)
{
    // Same inputs give bit-identical outputs, whether or not the bindings were re-evaluated.
    for (int version : {3, 6})
    {
        auto a = loadModel(modelkit::featureModel(version), version);
        auto b = loadModel(modelkit::featureModel(version), version);
        const std::vector<float> values = {12.5f, 0.3f, 400.0f, 0.7f, -0.4f};
        const int32_t count = vtrGetParameterCount(a->model);
        for (int32_t q = 0; q < count; ++q)
        {
            a->parameters()[q] = values[static_cast<std::size_t>(q)];
            b->parameters()[q] = values[static_cast<std::size_t>(q)];
        }
        a->update();
        a->update(); // nothing changed: no binding or gather is redone
        b->update();
        for (int32_t d = 0; d < vtrGetDrawableCount(a->model); ++d)
        {
            const int32_t n = vtrGetDrawableVertexCounts(a->model)[d];
            for (int32_t k = 0; k < 2 * n; ++k)
            {
                EXPECT_EQ(a->vertices(d)[k], b->vertices(d)[k]) << "version " << version << " drawable " << d;
            }
            EXPECT_EQ(vtrGetDrawableOpacities(a->model)[d], vtrGetDrawableOpacities(b->model)[d]);
        }
    }
}

TEST(UpdateModel, InstancesOfOneMocAreIndependent)
{
    auto m = loadModel(modelkit::simpleModel(), 4);
    auto second = testing::alignedBlock(m->size);
    vtrModel* other = vtrInitializeModelInPlace(m->moc, second.get(), m->size);
    ASSERT_NE(other, nullptr);
    m->parameters()[0] = 1.0f;
    m->update();
    vtrUpdateModel(other);
    EXPECT_NE(m->vertices(0)[0], reinterpret_cast<const float*>(vtrGetDrawableVertexPositions(other)[0])[0]);
    EXPECT_EQ(vtrGetParameterValues(other)[0], 0.0f);
}

TEST(UpdateModel, FeatureModelsStayFiniteAcrossParameterSweeps)
{
    // Every kind the version has (blend shapes, constraints, offscreens, seams, nested groups)
    // runs under the sweep; the sanitizer build checks every access.
    for (int version = 1; version <= 6; ++version)
    {
        auto m = loadModel(modelkit::featureModel(version), version);
        const int32_t count = vtrGetParameterCount(m->model);
        const float* minimum = vtrGetParameterMinimumValues(m->model);
        const float* maximum = vtrGetParameterMaximumValues(m->model);
        for (int step = 0; step <= 8; ++step)
        {
            for (int32_t q = 0; q < count; ++q)
            {
                m->parameters()[q] = minimum[q] + (maximum[q] - minimum[q]) * static_cast<float>(step) / 8.0f;
            }
            vtrResetDrawableDynamicFlags(m->model);
            m->update();
            for (int32_t d = 0; d < vtrGetDrawableCount(m->model); ++d)
            {
                if ((vtrGetDrawableDynamicFlags(m->model)[d] & vtrIsVisible) == 0)
                {
                    continue;
                }
                const int32_t n = vtrGetDrawableVertexCounts(m->model)[d];
                for (int32_t k = 0; k < 2 * n; ++k)
                {
                    EXPECT_TRUE(std::isfinite(m->vertices(d)[k]))
                        << "version " << version << " step " << step;
                }
            }
        }
    }
}

} // namespace
} // namespace vtr
