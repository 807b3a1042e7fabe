// Deformers and blend shapes inside whole models: images written by modelkit,
// evaluated through the public interface.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "modelkit/modelkit.h"
#include "vtrCore.h"

namespace
{

using modelkit::Deformer;
using modelkit::DeformerType;
using modelkit::Drawable;
using modelkit::ModelDesc;

// A revived image and one instance of it.
class LiveModel
{
public:
    LiveModel(const ModelDesc& desc, int version, int sectionAlignment = 64)
        : image_(modelkit::writeMoc3(desc, {version, false, sectionAlignment}))
    {
        EXPECT_EQ(vtrHasMocConsistency(image_.data(), static_cast<uint32_t>(image_.size())), 1);
        moc_ = vtrReviveMocInPlace(image_.data(), static_cast<uint32_t>(image_.size()));
        if (moc_ == nullptr)
            return;
        const uint32_t size = vtrGetSizeofModel(moc_);
        block_.reset(static_cast<uint8_t*>(std::aligned_alloc(16, (size + 15u) / 16u * 16u)));
        model_ = vtrInitializeModelInPlace(moc_, block_.get(), size);
    }

    vtrModel* get() const { return model_; }
    const vtrVector2* vertices(int drawable) const { return vtrGetDrawableVertexPositions(model_)[drawable]; }
    void setParameter(int index, float value)
    {
        vtrGetParameterValues(model_)[index] = value;
        vtrUpdateModel(model_);
    }

private:
    struct Free
    {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    modelkit::AlignedBuffer image_;
    vtrMoc* moc_ = nullptr;
    std::unique_ptr<uint8_t, Free> block_;
    vtrModel* model_ = nullptr;
};

ModelDesc emptyModel()
{
    ModelDesc d;
    d.canvas.flags = modelkit::kCanvasNoFlip; // vertex y as computed
    d.parts.push_back({});
    d.parts[0].id = "Root";
    return d;
}

Drawable pointDrawable(int32_t parentDeformer, std::vector<modelkit::Vec2> points)
{
    Drawable d;
    d.id = "Points";
    d.parentPart = 0;
    d.parentDeformer = parentDeformer;
    d.uvs.assign(points.size(), {});
    modelkit::DrawableKeyShape shape;
    shape.positions = std::move(points);
    d.shapes.push_back(shape);
    return d;
}

// warp (turned by 90 degrees, opacity 0.5, multiply red 0.5) -> rotation
// (origin in the warp's unit square, scale 2, opacity 0.5, multiply green 0.5)
// -> drawable: the rotation lands at (-5, 5) turned by 90 degrees more.
TEST(DeformerChain, WarpRotationDrawable)
{
    ModelDesc d = emptyModel();
    Deformer warp;
    warp.id = "Warp";
    warp.type = DeformerType::Warp;
    warp.parentPart = 0;
    modelkit::WarpKeyShape grid;
    grid.points = {{0, 0}, {0, 10}, {-10, 0}, {-10, 10}};
    grid.opacity = 0.5f;
    grid.multiply = {0.5f, 1, 1};
    warp.warpShapes.push_back(grid);
    d.deformers.push_back(warp);

    Deformer rotation;
    rotation.id = "Rotation";
    rotation.type = DeformerType::Rotation;
    rotation.parentPart = 0;
    rotation.parentDeformer = 0;
    modelkit::RotationKeyShape pose;
    pose.origin = {0.5f, 0.5f};
    pose.scale = 2;
    pose.opacity = 0.5f;
    pose.multiply = {1, 0.5f, 1};
    rotation.rotationShapes.push_back(pose);
    d.deformers.push_back(rotation);

    d.drawables.push_back(pointDrawable(1, {{1, 0}, {0, 1}}));
    d.drawOrderGroups.push_back({{modelkit::DrawOrderMember::drawable(0)}, {}, {}});

    LiveModel m(d, 4);
    ASSERT_NE(m.get(), nullptr);
    const vtrVector2* v = m.vertices(0);
    EXPECT_NEAR(v[0].x, -5.0f, 1e-4f);
    EXPECT_NEAR(v[0].y, 7.0f, 1e-4f);
    EXPECT_NEAR(v[1].x, -7.0f, 1e-4f);
    EXPECT_NEAR(v[1].y, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(vtrGetDrawableOpacities(m.get())[0], 0.25f);
    const vtrVector4 multiply = vtrGetDrawableMultiplyColors(m.get())[0];
    EXPECT_FLOAT_EQ(multiply.x, 0.5f);
    EXPECT_FLOAT_EQ(multiply.y, 0.5f);
    EXPECT_FLOAT_EQ(multiply.z, 1.0f);
    EXPECT_FLOAT_EQ(multiply.w, 1.0f);

    // A second update starts again from the interpolated values: nothing is applied twice.
    vtrUpdateModel(m.get());
    EXPECT_NEAR(m.vertices(0)[0].x, -5.0f, 1e-4f);
    EXPECT_NEAR(m.vertices(0)[0].y, 7.0f, 1e-4f);
}

// The quad flag exists from version 2; a version 1 warp cuts its cells into triangles.
TEST(DeformerChain, QuadFlagByVersion)
{
    for (const int version : {1, 2})
    {
        ModelDesc d = emptyModel();
        Deformer warp;
        warp.id = "Warp";
        warp.parentPart = 0;
        warp.quad = version >= 2;
        modelkit::WarpKeyShape grid;
        grid.points = {{0, 0}, {1, 0}, {0, 1}, {2, 2}};
        warp.warpShapes.push_back(grid);
        d.deformers.push_back(warp);
        d.drawables.push_back(pointDrawable(0, {{0.75f, 0.75f}, {2.0f, 0.5f}}));
        d.drawOrderGroups.push_back({{modelkit::DrawOrderMember::drawable(0)}, {}, {}});

        LiveModel m(d, version);
        ASSERT_NE(m.get(), nullptr);
        const float inside = version >= 2 ? 1.3125f : 1.25f;
        EXPECT_FLOAT_EQ(m.vertices(0)[0].x, inside) << version;
        EXPECT_FLOAT_EQ(m.vertices(0)[0].y, inside) << version;
    }
}

// A version 5 drawable blend shape limited by a constraint on another parameter.
TEST(BlendShapeModel, DrawableOffsetsFollowTheParameterAndTheConstraint)
{
    ModelDesc d = emptyModel();
    modelkit::Parameter shape;
    shape.id = "Shape";
    shape.keys = {0, 1};
    shape.type = modelkit::ParameterType::BlendShape;
    modelkit::Parameter limit;
    limit.id = "Limit";
    limit.keys = {0, 1};
    limit.defaultValue = 0.5f;
    d.parameters = {shape, limit};

    Drawable drawable = pointDrawable(-1, {{1, 1}});
    modelkit::BlendShape<modelkit::DrawableOffset> blend;
    blend.parameter = "Shape";
    blend.baseKey = 0;
    modelkit::DrawableOffset offset;
    offset.positions = {{2, 4}};
    offset.opacity = -0.5f;
    offset.drawOrder = 600;
    blend.shapes = {modelkit::DrawableOffset{}, offset};
    blend.constraints.push_back({"Limit", {0, 1}, {0, 1}});
    drawable.blendShapes.push_back(blend);
    d.drawables.push_back(drawable);
    d.drawOrderGroups.push_back({{modelkit::DrawOrderMember::drawable(0)}, {}, {}});

    // Packed sections too: key shapes and constraint keys are read wherever they lie.
    for (const int alignment : {64, 1})
    {
        SCOPED_TRACE(alignment);
        LiveModel m(d, 5, alignment);
        ASSERT_NE(m.get(), nullptr);
        EXPECT_FLOAT_EQ(m.vertices(0)[0].x, 1.0f); // at the base key nothing is added

        m.setParameter(0, 1.0f); // full shape, limited to half by the constraint
        EXPECT_FLOAT_EQ(m.vertices(0)[0].x, 2.0f);
        EXPECT_FLOAT_EQ(m.vertices(0)[0].y, 3.0f);
        EXPECT_FLOAT_EQ(vtrGetDrawableOpacities(m.get())[0], 0.75f);
        EXPECT_EQ(vtrGetDrawableDrawOrders(m.get())[0], 800);

        m.setParameter(1, 1.0f); // constraint lifted
        EXPECT_FLOAT_EQ(m.vertices(0)[0].x, 3.0f);
        EXPECT_FLOAT_EQ(vtrGetDrawableOpacities(m.get())[0], 0.5f);
        EXPECT_EQ(vtrGetDrawableDrawOrders(m.get())[0], 1000); // 500 + 600, clamped
    }
}

} // namespace
