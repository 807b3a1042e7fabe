// Which colour of the key colour tables each reader takes. From version 5 every warp, rotation
// and drawable key shape also names its own multiply and screen colour; the ordinary gather
// still runs on from the object's colour begin, and only blend shapes follow the own indices.
// modelkit writes own index = colour begin + k with equal multiply and screen indices, so the
// images are patched here until every way of reading gives a different colour.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moc3_layout.h"
#include "model_fixture.h"

namespace vtr
{
namespace
{

using modelkit::Rgb;
using testing::loadImage;
using testing::quad;

// Key shape 0 and 1 of the coloured object (at P = 0 and P = 1), and the offset its blend
// shape adds at B = 1. Every sum below stays inside [0, 1], so no clamp hides a wrong pick.
constexpr Rgb kMultiply0{0.5f, 0.4f, 0.3f};
constexpr Rgb kScreen0{0.1f, 0.2f, 0.05f};
constexpr Rgb kMultiply1{0.2f, 0.1f, 0.3f};
constexpr Rgb kScreen1{0.3f, 0.25f, 0.2f};
constexpr Rgb kMultiplyOffset{0.1f, 0.2f, 0.3f};
constexpr Rgb kScreenOffset{0.05f, 0.1f, 0.15f};

Rgb plus(Rgb a, Rgb b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

enum class Kind
{
    Warp,
    Rotation,
    Drawable
};

// One drawable "Q" under the root part; the object of `kind` (Q itself, or Q's parent
// deformer) is keyed on P with the two coloured key shapes and has one blend shape on B. Q's own
// colours are neutral when a deformer carries them, so Q reports the deformer's colours as they
// are.
modelkit::ModelDesc colouredModel(Kind kind)
{
    modelkit::ModelDesc desc;
    modelkit::Parameter p;
    p.id = "P";
    p.keys = {0.0f, 1.0f};
    modelkit::Parameter b;
    b.id = "B";
    b.keys = {0.0f, 1.0f};
    b.type = modelkit::ParameterType::BlendShape;
    desc.parameters = {p, b};
    modelkit::Part root;
    root.id = "Root";
    desc.parts = {root};
    desc.drawables = {quad("Q", 0.25f, 0.25f, 0.75f, 0.75f)};
    modelkit::Drawable& q = desc.drawables[0];
    q.parentPart = 0;
    desc.drawOrderGroups = {{{modelkit::DrawOrderMember::drawable(0)}, {}, {}}};

    const Rgb multiply[2] = {kMultiply0, kMultiply1};
    const Rgb screen[2] = {kScreen0, kScreen1};
    switch (kind)
    {
    case Kind::Drawable:
    {
        q.keyedOn = {"P"};
        const modelkit::DrawableKeyShape corners = q.shapes[0];
        q.shapes = {corners, corners};
        modelkit::BlendShape<modelkit::DrawableOffset> blend;
        blend.parameter = "B";
        blend.shapes.resize(2);
        for (int k = 0; k < 2; ++k)
        {
            q.shapes[k].multiply = multiply[k];
            q.shapes[k].screen = screen[k];
        }
        blend.shapes[1].multiply = kMultiplyOffset;
        blend.shapes[1].screen = kScreenOffset;
        q.blendShapes = {blend};
        break;
    }
    case Kind::Warp:
    {
        modelkit::Deformer w;
        w.id = "W";
        w.parentPart = 0;
        w.keyedOn = {"P"};
        w.warpShapes.resize(2);
        modelkit::BlendShape<modelkit::WarpOffset> blend;
        blend.parameter = "B";
        blend.shapes.resize(2);
        for (int k = 0; k < 2; ++k)
        {
            w.warpShapes[k].points = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
            w.warpShapes[k].multiply = multiply[k];
            w.warpShapes[k].screen = screen[k];
        }
        blend.shapes[1].multiply = kMultiplyOffset;
        blend.shapes[1].screen = kScreenOffset;
        w.warpBlendShapes = {blend};
        desc.deformers = {w};
        q.parentDeformer = 0;
        break;
    }
    case Kind::Rotation:
    {
        modelkit::Deformer r;
        r.id = "R";
        r.type = modelkit::DeformerType::Rotation;
        r.parentPart = 0;
        r.keyedOn = {"P"};
        r.rotationShapes.resize(2);
        modelkit::BlendShape<modelkit::RotationOffset> blend;
        blend.parameter = "B";
        blend.shapes.resize(2);
        for (int k = 0; k < 2; ++k)
        {
            r.rotationShapes[k].multiply = multiply[k];
            r.rotationShapes[k].screen = screen[k];
        }
        blend.shapes[1].multiply = kMultiplyOffset;
        blend.shapes[1].screen = kScreenOffset;
        r.rotationBlendShapes = {blend};
        desc.deformers = {r};
        q.parentDeformer = 0;
        break;
    }
    }
    return desc;
}

// Where a kind keeps its key shapes and their own colour indices in the image.
struct KindSections
{
    Kind kind;
    const char* name;
    int keyShapeBegins;
    int multiplyIndices;
    int screenIndices;
};

constexpr KindSections kKinds[] = {
    {Kind::Warp, "warp", moc3::kWarpKeyShapeBegins, moc3::kWarpKeyShapeMultiplyColorIndices,
     moc3::kWarpKeyShapeScreenColorIndices},
    {Kind::Rotation, "rotation", moc3::kRotationKeyShapeBegins, moc3::kRotationKeyShapeMultiplyColorIndices,
     moc3::kRotationKeyShapeScreenColorIndices},
    {Kind::Drawable, "drawable", moc3::kDrawableKeyShapeBegins, moc3::kDrawableKeyShapeMultiplyColorIndices,
     moc3::kDrawableKeyShapeScreenColorIndices},
};

// The coloured object's key shapes, and the colour each names as written (multiply and screen
// alike): k0 and k1 are the ordinary ones, b1 the blend shape's key at B = 1.
struct Shapes
{
    int32_t k0, k1, b1;
    int32_t colourK0, colourK1, colourB1;
};

enum class Table
{
    Multiply,
    Screen
};

// Points one own colour index of a key shape at another colour.
struct Patch
{
    int32_t Shapes::*keyShape;
    Table table;
    int32_t Shapes::*colour;
};

struct Probe
{
    float p;
    float b;
    Rgb multiply;
    Rgb screen;
};

struct Case
{
    const char* what;
    std::vector<Patch> patches;
    std::vector<Probe> probes;
};

TEST(KeyColourIndices, OrdinaryKeyShapesRunOnFromTheColourBeginAndBlendShapesFollowTheirOwnIndices)
{
    using S = Shapes;
    const Case cases[] = {
        {"as written", {}, {{0.0f, 1.0f, plus(kMultiply0, kMultiplyOffset), plus(kScreen0, kScreenOffset)}}},
        {"ordinary key shapes point elsewhere",
         {{&S::k0, Table::Multiply, &S::colourB1},
          {&S::k0, Table::Screen, &S::colourK1},
          {&S::k1, Table::Multiply, &S::colourK0},
          {&S::k1, Table::Screen, &S::colourB1}},
         {{0.0f, 0.0f, kMultiply0, kScreen0},
          {1.0f, 0.0f, kMultiply1, kScreen1},
          {1.0f, 1.0f, plus(kMultiply1, kMultiplyOffset), plus(kScreen1, kScreenOffset)}}},
        {"blend key shape names different multiply and screen colours",
         {{&S::b1, Table::Multiply, &S::colourK1}, {&S::b1, Table::Screen, &S::colourK0}},
         {{0.0f, 1.0f, plus(kMultiply0, kMultiply1), plus(kScreen0, kScreen0)}}},
        {"only the blend key shape's screen index moves",
         {{&S::b1, Table::Screen, &S::colourK1}},
         {{0.0f, 1.0f, plus(kMultiply0, kMultiplyOffset), plus(kScreen0, kScreen1)}}},
    };

    for (const KindSections& kind : kKinds)
    {
        modelkit::WriteOptions options;
        options.version = 5;
        const std::vector<uint8_t> written = modelkit::writeMoc3(colouredModel(kind.kind), options);
        // The coloured object is the only one of its kind and owns the only blend shape binding.
        const int32_t first = modelkit::int32At(written, kind.keyShapeBegins, 0);
        const int32_t blendFirst = modelkit::int32At(written, moc3::kBlendShapeKeyBindingKeyShapeBegins, 0);
        const auto colourOf = [&](int32_t keyShape)
        { return modelkit::int32At(written, kind.multiplyIndices, static_cast<std::size_t>(keyShape)); };
        Shapes shapes{first, first + 1, blendFirst + 1, 0, 0, 0};
        shapes.colourK0 = colourOf(shapes.k0);
        shapes.colourK1 = colourOf(shapes.k1);
        shapes.colourB1 = colourOf(shapes.b1);

        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
            std::vector<uint8_t> image = written;
            for (const Patch& patch : c.patches)
            {
                modelkit::setInt32(image,
                                   patch.table == Table::Multiply ? kind.multiplyIndices : kind.screenIndices,
                                   static_cast<std::size_t>(shapes.*patch.keyShape), shapes.*patch.colour);
            }
            auto m = loadImage(image);
            ASSERT_NE(m->model, nullptr);
            for (const Probe& probe : c.probes)
            {
                m->parameters()[0] = probe.p;
                m->parameters()[1] = probe.b;
                m->update();
                const vtrVector4 multiply = vtrGetDrawableMultiplyColors(m->model)[0];
                const vtrVector4 screen = vtrGetDrawableScreenColors(m->model)[0];
                SCOPED_TRACE(::testing::Message() << "P " << probe.p << ", B " << probe.b);
                EXPECT_FLOAT_EQ(multiply.x, probe.multiply.r);
                EXPECT_FLOAT_EQ(multiply.y, probe.multiply.g);
                EXPECT_FLOAT_EQ(multiply.z, probe.multiply.b);
                EXPECT_FLOAT_EQ(screen.x, probe.screen.r);
                EXPECT_FLOAT_EQ(screen.y, probe.screen.g);
                EXPECT_FLOAT_EQ(screen.z, probe.screen.b);
            }
        }
    }
}

} // namespace
} // namespace vtr
