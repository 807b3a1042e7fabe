// Whole models drawn by the renderer into small targets: masks, offscreen groups, blend kinds,
// culling and hidden drawables probed pixel by pixel, the split draw against the one-call draw,
// and the OpenGL state before and after a draw.

#include <functional>
#include <memory>
#include <unordered_set>

#include "ShaderReference.h"

using namespace gltest;
using Vantor::Framework::Rendering::VantorRenderer;
using Vantor::Framework::Rendering::VantorRenderTarget_OpenGLES2;

namespace
{

using Member = modelkit::DrawOrderMember;

/** A full-height column x0..x1 of clip space sampling texture. */
modelkit::Drawable Column(const std::string& id, float x0, float x1, int32_t texture, int32_t parentPart = 0,
                          uint8_t flags = 0, std::optional<int32_t> blendMode = std::nullopt)
{
    modelkit::Drawable d = FullQuad(id, 0, flags);
    d.blendMode = blendMode;
    d.texture = texture;
    d.parentPart = parentPart;
    d.shapes[0].positions = {{x0, -1.0f}, {x1, -1.0f}, {x0, 1.0f}, {x1, 1.0f}};
    return d;
}

modelkit::Part PartIn(const std::string& id, int32_t parent)
{
    modelkit::Part p;
    p.id = id;
    p.parent = parent;
    return p;
}

modelkit::Offscreen Group(int32_t owner, float opacity)
{
    modelkit::Offscreen o;
    o.ownerPart = owner;
    modelkit::OffscreenKeyShape shape;
    shape.opacity = opacity;
    o.shapes = {shape};
    return o;
}

const Rgba Red{1.0f, 0.0f, 0.0f, 1.0f};
const Rgba Green{0.0f, 1.0f, 0.0f, 1.0f};
const Rgba Blue{0.0f, 0.0f, 1.0f, 1.0f};
const Rgba White{1.0f, 1.0f, 1.0f, 1.0f};
const Rgba Nothing{0.0f, 0.0f, 0.0f, 0.0f};

Rgba Scaled(const Rgba& c, float s)
{
    return {c[0] * s, c[1] * s, c[2] * s, c[3] * s};
}

class ModelDrawTest : public GlSuite
{
protected:
    void TearDown() override
    {
        for (GLuint texture : _textures)
        {
            Gl()->glDeleteTextures(1, &texture);
        }
        _textures.clear();
        GlSuite::TearDown();
    }

    /** A renderer for model with the given texels bound at 0, 1, ... */
    std::unique_ptr<TestRenderer> Renderer(VantorModel* model, int w, int h, const std::vector<Rgba>& texels,
                                           int maskTextures = 1, bool highPrecision = false)
    {
        auto renderer = std::make_unique<TestRenderer>(w, h);
        renderer->UseHighPrecisionMask(highPrecision);
        renderer->Initialize(model, maskTextures);
        for (size_t i = 0; i < texels.size(); ++i)
        {
            _textures.push_back(MakeTexel(texels[i]));
            renderer->BindTexture(static_cast<vtrUint32>(i), _textures.back());
        }
        return renderer;
    }

    /** What draw leaves in a cleared w × h target, bottom row first. */
    static std::vector<Rgba> Frame(int w, int h, const std::function<void()>& draw)
    {
        VantorRenderTarget_OpenGLES2 target;
        target.CreateRenderTarget(static_cast<vtrUint32>(w), static_cast<vtrUint32>(h), 0);
        target.BeginDraw(-1);
        Gl()->glViewport(0, 0, w, h);
        target.Clear(0.0f, 0.0f, 0.0f, 0.0f);
        draw();
        target.EndDraw();
        const std::vector<uint8_t> bytes = ReadPixels(target.GetRenderTexture(), w, h);
        target.DestroyRenderTarget();
        std::vector<Rgba> pixels;
        for (size_t i = 0; i < bytes.size(); i += 4)
        {
            pixels.push_back(
                {bytes[i] / 255.0f, bytes[i + 1] / 255.0f, bytes[i + 2] / 255.0f, bytes[i + 3] / 255.0f});
        }
        return pixels;
    }

    /** Every pixel against the colour expected in its column. */
    static ::testing::AssertionResult Columns(const std::vector<Rgba>& pixels, int w,
                                              const std::function<Rgba(int)>& expected)
    {
        for (size_t i = 0; i < pixels.size(); ++i)
        {
            const int x = static_cast<int>(i) % w;
            ::testing::AssertionResult near = Near(pixels[i], expected(x));
            if (!near)
            {
                return near << " at x " << x << ", y " << static_cast<int>(i) / w;
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<GLuint> _textures;
};

// Drawable 1 masks the left half and draws nothing itself; 2 (green) is clipped by it, 3
// (red, inverted) by its complement. Drawable 0 has no vertex, so the context of its own mask
// (drawable 1 twice) comes first in the list and is never in use.
modelkit::ModelDesc MaskModel()
{
    modelkit::Drawable empty = Column("Empty", -1.0f, 1.0f, 0);
    empty.uvs.clear();
    empty.indices.clear();
    empty.shapes[0].positions.clear();
    empty.masks = {1, 1, 3};
    modelkit::Drawable mask = Column("Mask", -1.0f, 0.0f, 3);
    mask.shapes[0].opacity = 0.0f;
    modelkit::Drawable inside = Column("Inside", -1.0f, 1.0f, 1);
    inside.masks = {1};
    modelkit::Drawable outside = Column("Outside", -1.0f, 1.0f, 0, 0, modelkit::kFlagInvertedMask);
    outside.masks = {1};
    modelkit::ModelDesc m = ModelOf({empty, mask, inside, outside});
    // The 2 units of the clipped area take the 256 texels of a high-precision mask exactly.
    m.canvas.pixelsPerUnit = 128.0f;
    return m;
}

// Parts 1 G1 (group 0, 0.5) with 2 G2 (group 1, 0.5) inside it, 3 G3 (group 2, 1.0) with 4 G4
// (group 3, 0.5) inside it. Draw order: G1 { A red, G2 { B green } }, C blue at the root,
// G3 { G4 { D white } }, so C closes G1 and G2, and G3 and G4 are left open at the end.
modelkit::ModelDesc GroupModel()
{
    modelkit::ModelDesc m = ModelOf({Column("A", -1.0f, -0.5f, 0, 1), Column("B", -0.5f, 0.0f, 1, 2),
                                     Column("C", 0.0f, 0.5f, 2, 0), Column("D", 0.5f, 1.0f, 3, 4)});
    m.parts.push_back(PartIn("G1", 0));
    m.parts.push_back(PartIn("G2", 1));
    m.parts.push_back(PartIn("G3", 0));
    m.parts.push_back(PartIn("G4", 3));
    m.drawOrderGroups = {{{Member::part(1, 1), Member::drawable(2), Member::part(3, 3)}, {}, {}},
                         {{Member::drawable(0), Member::part(2, 2)}, {}, {}},
                         {{Member::drawable(1)}, {}, {}},
                         {{Member::part(4, 4)}, {}, {}},
                         {{Member::drawable(3)}, {}, {}}};
    m.offscreens = {Group(1, 0.5f), Group(2, 0.5f), Group(3, 1.0f), Group(4, 0.5f)};
    return m;
}

Rgba GroupModelColumn(int x, bool withC)
{
    switch (x / 2)
    {
    case 0:
        return Scaled(Red, 0.5f);
    case 1:
        return Scaled(Green, 0.25f);
    case 2:
        return withC ? Blue : Nothing;
    default:
        return Scaled(White, 0.5f);
    }
}

} // namespace

TEST_F(ModelDrawTest, MasksAndInvertedMasksInEveryMaskMode)
{
    VantorModel* model = Load(MaskModel());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->IsUsingMasking());
    const struct
    {
        bool highPrecision;
        int maskTextures;
        float maskSize;
    } cases[] = {
        {false, 1, 256.0f}, {false, 2, 256.0f}, {true, 1, 256.0f}, {false, 1, 64.0f}, {true, 1, 64.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "high precision " << c.highPrecision << ", " << c.maskTextures
                                        << " mask textures of " << c.maskSize);
        auto renderer = Renderer(model, 8, 4, {Red, Green, Blue, White}, c.maskTextures, c.highPrecision);
        if (c.maskSize != 256.0f)
        {
            renderer->SetDrawableClippingMaskBufferSize(c.maskSize, c.maskSize);
        }
        EXPECT_EQ(renderer->GetDrawableClippingMaskBufferSize().X, c.maskSize);
        EXPECT_EQ(renderer->GetDrawableRenderTextureCount(), c.maskTextures);
        EXPECT_EQ(renderer->GetOffscreenRenderTextureCount(), 0);
        const std::vector<Rgba> pixels = Frame(8, 4, [&] { renderer->DrawModel(); });
        EXPECT_TRUE(Columns(pixels, 8, [](int x) { return x < 4 ? Green : Red; }));
        const auto& contexts = renderer->DrawableClippingManager()->GetClippingContextListForMask();
        ASSERT_EQ(contexts.GetSize(), 2);
        EXPECT_FALSE(contexts[0]->_isUsing);
        EXPECT_TRUE(contexts[1]->_isUsing);
    }
}

TEST_F(ModelDrawTest, OffscreenGroupsNestCloseAndCompositeInnermostFirst)
{
    VantorModel* model = Load(GroupModel());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetOffscreenCount(), 4);
    LogCapture::Lines().clear();
    auto renderer = Renderer(model, 8, 2, {Red, Green, Blue, White});
    // Blend-mode models get the two model targets and high-precision masks.
    EXPECT_EQ(renderer->ModelTargetCount(), 2);
    EXPECT_TRUE(renderer->IsUsingHighPrecisionMask());
    EXPECT_TRUE(
        Logged("[VTR][I]This model uses a high-resolution mask because it operates in blend mode.\n"));
    // No masks anywhere: no clipping manager and no mask texture.
    EXPECT_EQ(renderer->DrawableClippingManager(), nullptr);
    EXPECT_EQ(renderer->GetDrawableRenderTextureCount(), 0);
    EXPECT_EQ(renderer->GetOffscreenRenderTextureCount(), 0);

    const std::vector<Rgba> whole = Frame(8, 2, [&] { renderer->DrawModel(); });
    EXPECT_TRUE(Columns(whole, 8, [](int x) { return GroupModelColumn(x, true); }));

    // The split draw over two ranges gives the same picture; a hidden drawable is left out and
    // does not close the open groups.
    const vtrInt32 depth = model->GetDrawableCount() + model->GetOffscreenCount();
    for (vtrInt32 split = 0; split <= depth; ++split)
    {
        SCOPED_TRACE(testing::Message() << "split at " << split);
        const std::vector<Rgba> parts = Frame(8, 2,
                                              [&]
                                              {
                                                  renderer->PreDrawMeshes();
                                                  renderer->DrawMeshes(0, split, {});
                                                  renderer->DrawMeshes(split, depth, {});
                                                  renderer->PostDrawMeshes();
                                              });
        EXPECT_TRUE(Columns(parts, 8, [](int x) { return GroupModelColumn(x, true); }));
    }
    const std::vector<Rgba> hidden = Frame(8, 2,
                                           [&]
                                           {
                                               renderer->PreDrawMeshes();
                                               renderer->DrawMeshes(0, depth, {2});
                                               renderer->PostDrawMeshes();
                                           });
    EXPECT_TRUE(Columns(hidden, 8, [](int x) { return GroupModelColumn(x, false); }));

    // Ranges past the draw order read nothing beyond it.
    const std::vector<Rgba> wide = Frame(8, 2,
                                         [&]
                                         {
                                             renderer->PreDrawMeshes();
                                             renderer->DrawMeshes(-5, depth + 100, {});
                                             renderer->DrawMeshes(depth + 3, depth + 9, {});
                                             renderer->PostDrawMeshes();
                                         });
    EXPECT_TRUE(Columns(wide, 8, [](int x) { return GroupModelColumn(x, true); }));
    EXPECT_EQ(
        Vantor::Framework::Rendering::VantorOffscreenManager_OpenGLES2::GetInstance()->GetRenderTargetCount(),
        2)
        << "at most two groups are open at once";
}

TEST_F(ModelDrawTest, AGroupWhoseParentGroupIsClosedGoesToTheModelRoot)
{
    // Part Q (group 1) lies in part P (group 0), but the draw order reaches Q only after C at
    // the root has closed P: Q goes straight to the model's root target.
    modelkit::ModelDesc m = ModelOf(
        {Column("A", -1.0f, -0.5f, 0, 1), Column("C", -0.5f, 0.0f, 2, 0), Column("B", 0.0f, 0.5f, 1, 2)});
    m.parts.push_back(PartIn("P", 0));
    m.parts.push_back(PartIn("Q", 1));
    m.drawOrderGroups = {{{Member::part(1, 1), Member::drawable(1), Member::part(2, 2)}, {}, {}},
                         {{Member::drawable(0)}, {}, {}},
                         {{Member::drawable(2)}, {}, {}}};
    m.offscreens = {Group(1, 0.5f), Group(2, 1.0f)};
    VantorModel* model = Load(m);
    ASSERT_NE(model, nullptr);
    auto renderer = Renderer(model, 8, 2, {Red, Green, Blue});
    const std::vector<Rgba> pixels = Frame(8, 2, [&] { renderer->DrawModel(); });
    EXPECT_TRUE(Columns(pixels, 8,
                        [](int x)
                        {
                            const Rgba columns[] = {Scaled(Red, 0.5f), Blue, Green, Nothing};
                            return columns[x / 2];
                        }));
}

TEST_F(ModelDrawTest, EveryBlendKindOverWhatIsBeneath)
{
    // A background column under one column per blend kind: the 18 colour types over Over, then
    // Normal over the four other alpha types.
    std::vector<std::pair<int, int>> kinds;
    for (int t = 0; t <= 17; ++t)
    {
        kinds.emplace_back(t, 0);
    }
    for (int a = 1; a <= 4; ++a)
    {
        kinds.emplace_back(0, a);
    }
    const int n = static_cast<int>(kinds.size());
    std::vector<modelkit::Drawable> drawables = {Column("Back", -1.0f, 1.0f, 0)};
    for (int i = 0; i < n; ++i)
    {
        const float x0 = -1.0f + 2.0f * i / n;
        const float x1 = -1.0f + 2.0f * (i + 1) / n;
        drawables.push_back(Column(
            "K" + std::to_string(i), x0, x1, 1, 0, 0,
            modelkit::blendMode(kinds[static_cast<size_t>(i)].first, kinds[static_cast<size_t>(i)].second)));
    }
    VantorModel* model = Load(ModelOf(drawables));
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->IsBlendModeEnabled());
    const Rgba back = Quantize(Rgba{0.5f, 0.25f, 0.75f, 1.0f});
    const Rgba texel = Quantize(Rgba{0.8f, 0.3f, 0.5f, 0.6f});
    auto renderer = Renderer(model, n, 1, {back, texel});
    const std::vector<Rgba> pixels = Frame(n, 1, [&] { renderer->DrawModel(); });
    for (int i = 0; i < n; ++i)
    {
        DrawCase k{};
        k.texel = texel;
        k.multiply = {1.0f, 1.0f, 1.0f, 1.0f};
        k.screen = {0.0f, 0.0f, 0.0f, 1.0f};
        k.base = {1.0f, 1.0f, 1.0f, 1.0f};
        k.colorType = kinds[static_cast<size_t>(i)].first;
        k.alphaType = kinds[static_cast<size_t>(i)].second;
        k.destination = back;
        EXPECT_TRUE(Near(pixels[static_cast<size_t>(i)], Expected(k)))
            << "colour type " << k.colorType << ", alpha type " << k.alphaType;
    }
}

TEST_F(ModelDrawTest, CullingUnboundTexturesHiddenAndInvisibleDrawables)
{
    // Columns: 0 front-facing; 1 back-facing; 2 back-facing and double-sided; 3 samples a
    // texture never bound; 4 hidden by the caller; 5 invisible.
    std::vector<modelkit::Drawable> d = {
        Column("Front", -1.0f, -2.0f / 3.0f, 0),
        Column("Back", -2.0f / 3.0f, -1.0f / 3.0f, 0),
        Column("BackBoth", -1.0f / 3.0f, 0.0f, 0, 0, modelkit::kFlagDoubleSided),
        Column("Unbound", 0.0f, 1.0f / 3.0f, 7),
        Column("Hidden", 1.0f / 3.0f, 2.0f / 3.0f, 0),
        Column("Invisible", 2.0f / 3.0f, 1.0f, 0)};
    for (int i : {1, 2})
    {
        d[static_cast<size_t>(i)].indices = {0, 2, 1, 2, 3, 1};
    }
    d[5].visible = false;
    d[5].enabled = false;
    VantorModel* model = Load(ModelOf(d));
    ASSERT_NE(model, nullptr);
    auto renderer = Renderer(model, 12, 2, {Red});
    const vtrInt32 depth = model->GetDrawableCount();
    const std::vector<Rgba> pixels = Frame(12, 2,
                                           [&]
                                           {
                                               renderer->PreDrawMeshes();
                                               renderer->DrawMeshes(0, depth, {4});
                                               renderer->PostDrawMeshes();
                                           });
    EXPECT_TRUE(Columns(pixels, 12, [](int x) { return x / 2 == 0 || x / 2 == 2 ? Red : Nothing; }));
    EXPECT_EQ(renderer->GetBindedTextureId(0), static_cast<vtrUint32>(_textures[0]));

    // The anisotropy reaches the bound textures only from 1 up.
    auto anisotropy = [&]
    {
        GLfloat value = 0.0f;
        Gl()->glBindTexture(GL_TEXTURE_2D, _textures[0]);
        Gl()->glGetTexParameterfv(GL_TEXTURE_2D, 0x84FE, &value);
        Gl()->glBindTexture(GL_TEXTURE_2D, 0);
        return value;
    };
    // Below 1 the value of the draw before stays.
    for (auto [setting, expected] : {std::pair{0.5f, 1.0f}, std::pair{4.0f, 4.0f}, std::pair{0.0f, 4.0f}})
    {
        renderer->SetAnisotropy(setting);
        Frame(12, 2, [&] { renderer->DrawModel(); });
        EXPECT_EQ(anisotropy(), expected) << "anisotropy " << setting;
    }
}

TEST_F(ModelDrawTest, MoreMasksThanTheTextureHoldsShareOneChannel)
{
    // 37 clipped columns, each masked by a mask of its own.
    const int n = 37;
    std::vector<modelkit::Drawable> drawables;
    for (int i = 0; i < n; ++i)
    {
        modelkit::Drawable mask =
            Column("M" + std::to_string(i), -1.0f + 2.0f * i / n, -1.0f + 2.0f * (i + 1) / n, 0);
        mask.shapes[0].opacity = 0.0f;
        drawables.push_back(mask);
    }
    for (int i = 0; i < n; ++i)
    {
        modelkit::Drawable clipped = Column("C" + std::to_string(i), -1.0f, 1.0f, 0);
        clipped.masks = {i};
        drawables.push_back(clipped);
    }
    VantorModel* model = Load(ModelOf(drawables));
    ASSERT_NE(model, nullptr);
    LogCapture::Lines().clear();
    auto renderer = Renderer(model, n, 1, {Green});
    const std::vector<Rgba> pixels = Frame(n, 1, [&] { renderer->DrawModel(); });
    EXPECT_TRUE(Logged(
        "[VTR][E]not supported mask count : 1\n[Details] render texture count: 1\n, mask count : 37\n"));
    // All masks accumulate in one channel, so every clipped column shows over the union.
    EXPECT_TRUE(Columns(pixels, n, [](int) { return Green; }));
}

namespace
{

/** The OpenGL state a draw must leave as it found it (the viewport apart). */
struct State
{
    GLint program, arrayBuffer, elementBuffer, activeTexture, texture0, texture1;
    GLint attribs[4];
    GLboolean scissor, stencil, depth, cull, blend;
    GLint frontFace;
    GLboolean colorMask[4];
    GLint blending[4];
    GLint framebuffer;
    GLint viewport[4];
    GLint scissorBox[4];

    static State Read()
    {
        QOpenGLExtraFunctions* gl = Gl();
        State s{};
        s.program = Binding(GL_CURRENT_PROGRAM);
        s.arrayBuffer = Binding(GL_ARRAY_BUFFER_BINDING);
        s.elementBuffer = Binding(GL_ELEMENT_ARRAY_BUFFER_BINDING);
        s.activeTexture = Binding(GL_ACTIVE_TEXTURE);
        gl->glActiveTexture(GL_TEXTURE1);
        s.texture1 = Binding(GL_TEXTURE_BINDING_2D);
        gl->glActiveTexture(GL_TEXTURE0);
        s.texture0 = Binding(GL_TEXTURE_BINDING_2D);
        gl->glActiveTexture(static_cast<GLenum>(s.activeTexture));
        for (GLuint i = 0; i < 4; ++i)
        {
            gl->glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &s.attribs[i]);
        }
        s.scissor = gl->glIsEnabled(GL_SCISSOR_TEST);
        s.stencil = gl->glIsEnabled(GL_STENCIL_TEST);
        s.depth = gl->glIsEnabled(GL_DEPTH_TEST);
        s.cull = gl->glIsEnabled(GL_CULL_FACE);
        s.blend = gl->glIsEnabled(GL_BLEND);
        s.frontFace = Binding(GL_FRONT_FACE);
        gl->glGetBooleanv(GL_COLOR_WRITEMASK, s.colorMask);
        s.blending[0] = Binding(GL_BLEND_SRC_RGB);
        s.blending[1] = Binding(GL_BLEND_DST_RGB);
        s.blending[2] = Binding(GL_BLEND_SRC_ALPHA);
        s.blending[3] = Binding(GL_BLEND_DST_ALPHA);
        s.framebuffer = Binding(GL_FRAMEBUFFER_BINDING);
        gl->glGetIntegerv(GL_VIEWPORT, s.viewport);
        gl->glGetIntegerv(GL_SCISSOR_BOX, s.scissorBox);
        return s;
    }
};

void ExpectSame(const State& a, const State& b, bool viewportToo)
{
    EXPECT_EQ(a.program, b.program);
    EXPECT_EQ(a.arrayBuffer, b.arrayBuffer);
    EXPECT_EQ(a.elementBuffer, b.elementBuffer);
    EXPECT_EQ(a.activeTexture, b.activeTexture);
    EXPECT_EQ(a.texture0, b.texture0);
    EXPECT_EQ(a.texture1, b.texture1);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(a.attribs[i], b.attribs[i]) << "attribute " << i;
        EXPECT_EQ(a.colorMask[i], b.colorMask[i]) << "colour mask " << i;
        EXPECT_EQ(a.blending[i], b.blending[i]) << "blend factor " << i;
        // The draw limits its own passes with the scissor box.
        EXPECT_EQ(a.scissorBox[i], b.scissorBox[i]) << "scissor box " << i;
        if (viewportToo)
        {
            EXPECT_EQ(a.viewport[i], b.viewport[i]) << "viewport " << i;
        }
    }
    EXPECT_EQ(a.scissor, b.scissor);
    EXPECT_EQ(a.stencil, b.stencil);
    EXPECT_EQ(a.depth, b.depth);
    EXPECT_EQ(a.cull, b.cull);
    EXPECT_EQ(a.blend, b.blend);
    EXPECT_EQ(a.frontFace, b.frontFace);
    EXPECT_EQ(a.framebuffer, b.framebuffer);
}

} // namespace

TEST_F(ModelDrawTest, ProfileFramebufferAndViewportAroundADraw)
{
    VantorModel* plain = Load(MaskModel());
    VantorModel* grouped = Load(GroupModel());
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(grouped, nullptr);
    QOpenGLExtraFunctions* gl = Gl();

    // A state unlike the renderer's own: a program, buffers, two texture units, attribute
    // arrays, every switch flipped, clockwise front faces, a partial colour mask, odd factors.
    GLuint buffers[2];
    gl->glGenBuffers(2, buffers);
    // A program of the shader set: one of those its first draw builds.
    {
        auto warmUp = Renderer(plain, 8, 4, {Red, Green, Blue, White});
        Frame(8, 4, [&] { warmUp->DrawModel(); });
    }
    const auto& sets = Shader::GetInstance()->GetShaderSets();
    GLuint program = 0;
    for (int slot = 0; slot < sets.GetSize() && program == 0; ++slot)
    {
        program = static_cast<GLuint>(sets[slot]->ShaderProgram);
    }
    ASSERT_NE(program, 0u);
    const GLuint t0 = MakeTexel(Red);
    const GLuint t1 = MakeTexel(Blue);
    VantorRenderTarget_OpenGLES2 target;
    target.CreateRenderTarget(8, 4, 0);
    auto setState = [&]
    {
        gl->glUseProgram(program);
        gl->glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gl->glActiveTexture(GL_TEXTURE1);
        gl->glBindTexture(GL_TEXTURE_2D, t1);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindTexture(GL_TEXTURE_2D, t0);
        gl->glActiveTexture(GL_TEXTURE3);
        gl->glEnableVertexAttribArray(1);
        gl->glEnableVertexAttribArray(3);
        gl->glEnable(GL_SCISSOR_TEST);
        gl->glEnable(GL_STENCIL_TEST);
        gl->glEnable(GL_DEPTH_TEST);
        gl->glEnable(GL_CULL_FACE);
        gl->glDisable(GL_BLEND);
        gl->glFrontFace(GL_CW);
        gl->glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
        gl->glBlendFuncSeparate(GL_SRC_COLOR, GL_DST_ALPHA, GL_ONE, GL_ZERO);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, target.GetRenderTexture());
        gl->glViewport(1, 1, 5, 2);
        gl->glScissor(1, 2, 3, 1);
    };
    auto resetState = [&]
    {
        gl->glDisableVertexAttribArray(1);
        gl->glDisableVertexAttribArray(3);
        gl->glDisable(GL_SCISSOR_TEST);
        gl->glDisable(GL_STENCIL_TEST);
        gl->glDisable(GL_DEPTH_TEST);
        gl->glDisable(GL_CULL_FACE);
        gl->glFrontFace(GL_CCW);
        gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl->glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ZERO);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        gl->glActiveTexture(GL_TEXTURE1);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
        gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    };

    const struct
    {
        const char* name;
        VantorModel* model;
        bool split;
        bool viewportKept;
    } cases[] = {
        {"no model", nullptr, false, true}, {"no model, split", nullptr, true, true},
        {"masks", plain, false, true},      {"masks, split", plain, true, true},
        {"groups", grouped, false, false},  {"groups, split", grouped, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto renderer = std::make_unique<TestRenderer>(8, 4);
        if (c.model != nullptr)
        {
            renderer->Initialize(c.model);
            renderer->BindTexture(0, t0);
            renderer->BindTexture(1, t1);
            renderer->BindTexture(2, t0);
            renderer->BindTexture(3, t1);
        }
        setState();
        const State before = State::Read();
        if (c.split)
        {
            renderer->PreDrawMeshes();
            renderer->DrawMeshes(0, 100, {});
            renderer->PostDrawMeshes();
        }
        else
        {
            renderer->DrawModel();
        }
        const State after = State::Read();
        ExpectSame(before, after, c.viewportKept);
        if (!c.viewportKept)
        {
            EXPECT_EQ(after.viewport[0], 0);
            EXPECT_EQ(after.viewport[1], 0);
            EXPECT_EQ(after.viewport[2], 8);
            EXPECT_EQ(after.viewport[3], 4);
        }
        resetState();
    }
    gl->glUseProgram(0);
    gl->glDeleteBuffers(2, buffers);
    gl->glDeleteTextures(1, &t0);
    gl->glDeleteTextures(1, &t1);
    target.DestroyRenderTarget();
}

TEST_F(ModelDrawTest, MaskedAndInverselyMaskedGroups)
{
    for (bool inverted : {false, true})
    {
        SCOPED_TRACE(inverted ? "inverted" : "masked");
        modelkit::Drawable mask = Column("Mask", -1.0f, 0.0f, 0, 0);
        mask.shapes[0].opacity = 0.0f;
        modelkit::ModelDesc m = ModelOf({mask, Column("Inside", -1.0f, 1.0f, 0, 1)});
        m.canvas.pixelsPerUnit = 128.0f;
        m.parts.push_back(PartIn("G", 0));
        m.drawOrderGroups = {{{Member::drawable(0), Member::part(1, 1)}, {}, {}},
                             {{Member::drawable(1)}, {}, {}}};
        modelkit::Offscreen group = Group(1, 1.0f);
        group.masks = {0};
        group.flags = inverted ? modelkit::kFlagInvertedMask : 0;
        m.offscreens = {group};
        VantorModel* model = Load(m);
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->IsUsingMaskingForOffscreen());
        auto renderer = Renderer(model, 8, 2, {Red});
        EXPECT_EQ(renderer->GetOffscreenRenderTextureCount(), 1);
        EXPECT_EQ(renderer->GetOffscreenClippingMaskBufferSize().X, 256.0f);
        const std::vector<Rgba> pixels = Frame(8, 2, [&] { renderer->DrawModel(); });
        EXPECT_TRUE(Columns(pixels, 8, [&](int x) { return (x < 4) != inverted ? Red : Nothing; }));
    }
}

TEST_F(ModelDrawTest, AGroupWithoutOwnerPartIsClosedAtTheEnd)
{
    // The writer wants an owner; the image then says the group has none.
    modelkit::ModelDesc m = ModelOf({Column("A", -1.0f, 0.0f, 0, 0)});
    m.parts.push_back(PartIn("G", 0));
    m.drawOrderGroups = {{{Member::part(1, 1), Member::drawable(0)}, {}, {}}, {{}, {}, {}}};
    m.offscreens = {Group(1, 0.5f)};
    modelkit::WriteOptions options;
    options.version = 6;
    std::vector<uint8_t> image = modelkit::writeMoc3(m, options);
    modelkit::setInt32(image, 155, 0, -1);
    // The consistency check refuses such an image; the core without it takes it as it is.
    VantorModel* model = Load(image, false);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetOffscreenOwnerIndices()[0], -1);
    // The group opens first and, owning no part, keeps everything after it.
    ASSERT_LT(model->GetRenderOrders()[1], model->GetRenderOrders()[0]);
    // The core gives a group without owner the opacity 0, so A, drawn into it, does not show.
    ASSERT_EQ(model->GetOffscreenOpacity(0), 0.0f);
    ASSERT_TRUE(model->GetDrawableDynamicFlagIsVisible(0));
    auto renderer = Renderer(model, 8, 2, {Red});
    for (bool split : {false, true})
    {
        const std::vector<Rgba> pixels = Frame(8, 2,
                                               [&]
                                               {
                                                   if (split)
                                                   {
                                                       renderer->PreDrawMeshes();
                                                       renderer->DrawMeshes(0, 2, {});
                                                       renderer->PostDrawMeshes();
                                                   }
                                                   else
                                                   {
                                                       renderer->DrawModel();
                                                   }
                                               });
        EXPECT_TRUE(Columns(pixels, 8, [](int) { return Nothing; }));
    }
}

namespace
{

/** The slots of the current context's table that hold a program. */
std::vector<int> SlotsWithPrograms()
{
    std::vector<int> found;
    const auto& sets = Vantor::Framework::Rendering::VantorShader_OpenGLES2::GetInstance()->GetShaderSets();
    for (int slot = 0; slot < sets.GetSize(); ++slot)
    {
        if (sets[slot]->ShaderProgram != 0)
        {
            found.push_back(slot);
        }
    }
    return found;
}

} // namespace

// A context builds each program when a draw first asks for it: a plain model compiles only its
// own programs, and a masked and a shader-blended model drawn later in the same context get
// theirs then and draw as they do from a table built whole.
TEST_F(ModelDrawTest, AContextBuildsEachProgramWhenADrawFirstNeedsIt)
{
    VantorModel* plain = Load(ModelOf({Column("Plain", -1.0f, 1.0f, 0)}));
    VantorModel* masked = Load(MaskModel());
    VantorModel* blended =
        Load(ModelOf({Column("Back", -1.0f, 1.0f, 0),
                      Column("Multiply", -1.0f, 1.0f, 1, 0, 0, modelkit::blendMode(6, 0))}));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(masked, nullptr);
    ASSERT_NE(blended, nullptr);
    const std::vector<Rgba> texels = {Red, Green, Quantize(Rgba{0.8f, 0.3f, 0.5f, 0.6f}), White};

    // Every model drawn in a fresh context with textures of its own; the frames in draw order.
    const auto drawIn = [&](const std::function<void()>& between)
    {
        std::vector<std::vector<Rgba>> frames;
        for (VantorModel* model : {plain, masked, blended})
        {
            TestRenderer renderer(8, 4);
            renderer.Initialize(model, 1);
            std::vector<GLuint> textures;
            for (size_t i = 0; i < texels.size(); ++i)
            {
                textures.push_back(MakeTexel(texels[i]));
                renderer.BindTexture(static_cast<vtrUint32>(i), textures.back());
            }
            frames.push_back(Frame(8, 4, [&] { renderer.DrawModel(); }));
            Gl()->glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
            between();
        }
        return frames;
    };

    std::vector<std::vector<Rgba>> whole;
    {
        GlContext context;
        ASSERT_TRUE(context.created);
        Shader::GetInstance()->GenerateShaders();
        ASSERT_EQ(Shader::GetInstance()->GetBuiltProgramCount(), 482);
        whole = drawIn([] {});
        Shader::DeleteInstance();
    }

    GlContext context;
    ASSERT_TRUE(context.created);
    // Slot 2 draws Normal; 1 the masks, 3 and 4 the masked and inverted drawables; 134 Multiply
    // from a copy of what lies beneath, which the model draws into a target of its own that
    // slot 0 then copies out.
    const std::vector<std::vector<int>> built = {{2}, {1, 2, 3, 4}, {0, 1, 2, 3, 4, 134}};
    size_t step = 0;
    const std::vector<std::vector<Rgba>> lazy = drawIn(
        [&]
        {
            EXPECT_EQ(SlotsWithPrograms(), built[step]) << "after model " << step;
            EXPECT_EQ(Shader::GetInstance()->GetBuiltProgramCount(), static_cast<int>(built[step].size()));
            ++step;
        });
    ASSERT_EQ(lazy.size(), whole.size());
    for (size_t i = 0; i < lazy.size(); ++i)
    {
        EXPECT_EQ(lazy[i], whole[i]) << "model " << i;
    }
    EXPECT_TRUE(Columns(lazy[1], 8, [](int x) { return x < 4 ? Green : Red; }));
    // The rest of the table is built on demand as well, once.
    Shader::GetInstance()->GenerateShaders();
    EXPECT_EQ(Shader::GetInstance()->GetBuiltProgramCount(), 482);
    EXPECT_EQ(context.Errors(), "");
    Shader::DeleteInstance();
    EXPECT_TRUE(s_gl->MakeCurrent());
}
