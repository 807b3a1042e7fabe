/*
 * Draws one-pixel quads through the shader table and compares the pixels with formulas evaluated
 * on the CPU, or reads the chosen program, blend factors and uniforms back from OpenGL. The suite
 * loads one blend model and generates the shaders once; the tests then make their own renderers,
 * textures and clipping contexts. Most draws go through Draw, which clears a target, lets the
 * shader set up its state, issues the draw call and reads the pixel. A renderer's premultiplied
 * flag, clipping context and current offscreen have to be set before that, because the set-up
 * reads them.
 */
#include "GlFixture.h"
#include "ShaderReference.h"

using namespace gltest;
using namespace Vantor::Framework;
using Rendering::VantorClippingContext_OpenGLES2;
using Rendering::VantorClippingManager_OpenGLES2;
using Rendering::VantorRenderTarget_OpenGLES2;
using Rendering::VantorShader_OpenGLES2;

namespace
{

// The colour channels avoid 0 and 1, so leaving out the multiply or the screen step changes the
// expected pixel.
const Rgba Multiply = {0.9f, 0.8f, 0.7f, 1.0f};
const Rgba Screen = {0.1f, 0.2f, 0.05f, 1.0f};
const float BlendOpacity = 0.8f;
const Rgba StraightTexel = {0.8f, 0.4f, 0.2f, 0.6f};
// StraightTexel with its colour multiplied by alpha 0.6, for instance 0.8 * 0.6 = 0.48. The two
// have to be changed together.
const Rgba PremultipliedTexel = {0.48f, 0.24f, 0.12f, 0.6f};
const Rgba MaskTexel = {0.2f, 0.4f, 0.25f, 1.0f}; // read through channel B
// The clipping contexts in these tests name drawable 0 as their only mask.
const vtrInt32 MaskIndices[] = {0};

constexpr int ColorTypes = 18;
constexpr int AlphaTypes = 5;

// Drawables 0..89 plain, 90..179 with an inverted mask: colour type c, alpha type a at c × 5 + a.
modelkit::ModelDesc BlendModel()
{
    std::vector<modelkit::Drawable> drawables;
    // The nesting order of these loops defines the drawable indices, and BlendDrawable repeats the
    // same arithmetic. Change both together.
    for (int inverted = 0; inverted < 2; ++inverted)
    {
        for (int c = 0; c < ColorTypes; ++c)
        {
            for (int a = 0; a < AlphaTypes; ++a)
            {
                modelkit::Drawable d = FullQuad(
                    "D" + std::to_string(inverted) + "_" + std::to_string(c) + "_" + std::to_string(a),
                    modelkit::blendMode(c, a), inverted ? modelkit::kFlagInvertedMask : 0, BlendOpacity);
                d.shapes[0].multiply = {Multiply[0], Multiply[1], Multiply[2]};
                d.shapes[0].screen = {Screen[0], Screen[1], Screen[2]};
                drawables.push_back(d);
            }
        }
    }
    return ModelOf(drawables);
}

// Finds the drawable that BlendModel made for a combination. Type 17 with alpha type 4 and an
// inverted mask is 90 + 17 * 5 + 4 = 179, the last one.
int BlendDrawable(int c, int a, bool inverted)
{
    return (inverted ? ColorTypes * AlphaTypes : 0) + c * AlphaTypes + a;
}

/** The program table and everything a set-up reads, for one model. */
class ShaderSetTest : public GlSuite
{
protected:
    static void SetUpTestSuite()
    {
        GlSuite::SetUpTestSuite();
        // Loading and shader generation need the context; without one s_blendModel stays null.
        if (s_gl->created)
        {
            s_blendModel = Load(BlendModel());
            VantorShader_OpenGLES2::GetInstance()->GenerateShaders();
        }
    }

    void SetUp() override
    {
        GlSuite::SetUp();
        ASSERT_NE(s_blendModel, nullptr);
        shader = VantorShader_OpenGLES2::GetInstance();
        ASSERT_NE(shader, nullptr);
        // The tests index the table with fixed slot numbers up to 493, so a table that is not full
        // has to stop them here.
        ASSERT_EQ(shader->GetShaderSets().GetSize(), VantorShader_OpenGLES2::ShaderCount);
    }

    void TearDown() override
    {
        // The context is shared between tests, so vertex arrays, program and active texture unit
        // are put back to their defaults before the next one runs.
        for (GLuint i = 0; i < 4; ++i)
        {
            Gl()->glDisableVertexAttribArray(i);
        }
        Gl()->glUseProgram(0);
        Gl()->glActiveTexture(GL_TEXTURE0);
        GlSuite::TearDown();
    }

    /** A renderer of 1 × 1 pixel for model, with texture 0 bound and, when masked, a mask buffer of
     * MaskTexel. */
    std::unique_ptr<TestRenderer> MakeRenderer(VantorModel* model, GLuint texture)
    {
        auto renderer = std::make_unique<TestRenderer>(1, 1);
        renderer->Initialize(model);
        renderer->BindTexture(0, texture);
        // Made for unmasked use as well, since tests switch clipping on and off on the same
        // renderer. It is not destroyed here because the renderer goes on using its framebuffer
        // and texture.
        VantorRenderTarget_OpenGLES2 mask;
        mask.CreateRenderTarget(1, 1, 0);
        mask.BeginDraw(-1);
        Gl()->glViewport(0, 0, 1, 1);
        mask.Clear(MaskTexel[0], MaskTexel[1], MaskTexel[2], MaskTexel[3]);
        mask.EndDraw();
        renderer->AddDrawableMaskBuffer(mask);
        return renderer;
    }

    /** Clears target to destination, sets drawable index up and draws it; the pixel drawn. */
    Rgba Draw(TestRenderer& renderer, VantorModel& model, int index, VantorRenderTarget_OpenGLES2& target,
              const Rgba& destination, bool asMask = false)
    {
        // The destination has to be in the target before the set-up. Shader-blended types read it
        // from a texture, and nothing else runs between the set-up and the draw call that could
        // fetch it.
        target.BeginDraw(-1);
        Gl()->glViewport(0, 0, 1, 1);
        target.Clear(destination[0], destination[1], destination[2], destination[3]);
        // The factors chosen by the set-up have an effect only while blending is enabled.
        Gl()->glEnable(GL_BLEND);
        if (asMask)
        {
            shader->SetupShaderProgramForMask(&renderer, model, index);
        }
        else
        {
            shader->SetupShaderProgramForDrawable(&renderer, model, index);
        }
        // The indices are 16-bit values read straight from the model's memory, which requires that
        // no element array buffer is bound.
        Gl()->glDrawElements(GL_TRIANGLES, model.GetDrawableVertexIndexCount(index), GL_UNSIGNED_SHORT,
                             model.GetDrawableVertexIndices(index));
        Gl()->glUseProgram(0);
        target.EndDraw();
        return Pixel(target.GetRenderTexture());
    }

    static GLint Current(GLenum name) { return Binding(name); }

    // Slots that share a program return the same name, so a match with slot 8 would also hold for
    // slots 2 and 14. The blend factors tell those apart.
    GLint ProgramOf(int slot) const { return shader->GetShaderSets()[slot]->ShaderProgram; }

    // Shared by the tests of the suite and loaded once.
    static inline VantorModel* s_blendModel = nullptr;
    VantorShader_OpenGLES2* shader = nullptr;
};

} // namespace

TEST_F(ShaderSetTest, EveryProgramIsBuiltAndTheCompatibleBlocksShareTheirs)
{
    const vtrVector<VantorShader_OpenGLES2::VantorShaderSet*>& sets = shader->GetShaderSets();
    for (int slot = 0; slot < VantorShader_OpenGLES2::ShaderCount; ++slot)
    {
        EXPECT_NE(sets[slot]->ShaderProgram, 0) << "slot " << slot;
    }
    // Slots 2 to 7, 8 to 13 and 14 to 19 hold the six variants of the three fixed-function blocks.
    // They run the same programs and differ in the blend factors that the set-up selects.
    for (int m = 0; m < 6; ++m)
    {
        EXPECT_EQ(sets[8 + m]->ShaderProgram, sets[2 + m]->ShaderProgram);
        EXPECT_EQ(sets[14 + m]->ShaderProgram, sets[2 + m]->ShaderProgram);
    }
    // Blend slots see the destination texture, masked slots the mask; plain slots neither.
    EXPECT_GE(sets[489]->SamplerBlendTextureLocation, 0);
    EXPECT_GE(sets[489]->SamplerTexture1Location, 0);
    // A slot whose program lacks the sampler is expected to hold 0 here, not the -1 that OpenGL
    // reports for an unknown uniform.
    EXPECT_EQ(sets[2]->SamplerBlendTextureLocation, 0);
    EXPECT_EQ(sets[2]->SamplerTexture1Location, 0);
    EXPECT_FALSE(Logged("[VTR][E]")) << LogCapture::Joined();
}

namespace
{

struct Family
{
    int colorType;
    int alphaType;
    int maskKind; // 0 none, 1 masked, 2 inverted
    bool premultiplied;
};

/**
 * One draw per program family: every colour type with Over (each straight and premultiplied,
 * the mask kinds taking turns), every alpha type with Normal and with Screen, and all six
 * variants of the fixed-function blocks and of one shader-blended block. Every program drawn
 * is compiled to machine code by the software rasteriser on first use, so the whole table is
 * not drawn.
 */
std::vector<Family> Families()
{
    // Yields 36 + 8 + 24 = 68 entries. A few combinations occur twice, such as type 0 with Over,
    // unmasked and straight, which does no harm.
    std::vector<Family> families;
    for (int c = 0; c < ColorTypes; ++c)
    {
        // The remainder rotates the mask kind with the colour type, and the premultiplied entry is
        // one step ahead. Type 7 is therefore drawn masked when straight and inverted when
        // premultiplied.
        families.push_back({c, 0, c % 3, false});
        families.push_back({c, 0, (c + 1) % 3, true});
    }
    for (int a = 1; a < AlphaTypes; ++a)
    {
        families.push_back({0, a, a % 3, false});
        families.push_back({10, a, (a + 1) % 3, true});
    }
    // Types 0 to 2 are the fixed-function blocks with Over; type 6 stands for the shader-blended
    // ones.
    for (int c : {0, 1, 2, 6})
    {
        for (int maskKind = 0; maskKind < 3; ++maskKind)
        {
            for (bool premultiplied : {false, true})
            {
                families.push_back({c, 0, maskKind, premultiplied});
            }
        }
    }
    return families;
}

} // namespace

// Straight and premultiplied, unmasked, masked and with an inverted mask, every colour and alpha
// blend type, over a destination and over nothing, against the formulas evaluated here.
TEST_F(ShaderSetTest, EveryFamilyDrawsWhatTheFormulasGive)
{
    const GLuint straightTexture = MakeTexel(StraightTexel);
    const GLuint premultipliedTexture = MakeTexel(PremultipliedTexel);
    VantorClippingManager_OpenGLES2 manager;
    VantorClippingContext_OpenGLES2 clip(&manager, *s_blendModel, MaskIndices, 1);
    // Channel 2 is B, the channel of MaskTexel that k.mask is taken from below.
    clip._layoutChannelIndex = 2;
    std::unique_ptr<TestRenderer> straight = MakeRenderer(s_blendModel, straightTexture);
    std::unique_ptr<TestRenderer> premultiplied = MakeRenderer(s_blendModel, premultipliedTexture);
    premultiplied->IsPremultipliedAlpha(true);
    // Drawing goes into target 0, and target 1 receives the copy that shader-blended types read.
    ASSERT_EQ(straight->ModelTargetCount(), 2);

    // The second destination has alpha 0, which takes the branch of ToStraight that avoids the
    // division.
    const Rgba destinations[] = {{0.2f, 0.35f, 0.15f, 0.7f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    for (const Family& f : Families())
    {
        TestRenderer& renderer = f.premultiplied ? *premultiplied : *straight;
        renderer.SetClippingContextBufferForDrawable(f.maskKind == 0 ? nullptr : &clip);
        for (const Rgba& destination : destinations)
        {
            DrawCase k;
            k.texel = Quantize(f.premultiplied ? PremultipliedTexel : StraightTexel);
            k.multiply = Multiply;
            k.screen = Screen;
            // Premultiplied colours carry the opacity in all four channels, straight ones in alpha
            // only.
            k.base = f.premultiplied ? Rgba{BlendOpacity, BlendOpacity, BlendOpacity, BlendOpacity}
                                     : Rgba{1.0f, 1.0f, 1.0f, BlendOpacity};
            k.premultiplied = f.premultiplied;
            k.maskKind = f.maskKind;
            // The mask buffer holds the inverse of the coverage: 0.25 in channel B lets about 0.75
            // of the drawable through.
            k.mask = 1.0f - Quantize(MaskTexel[2]);
            k.colorType = f.colorType;
            k.alphaType = f.alphaType;
            k.destination = Quantize(destination);
            const Rgba drawn =
                Draw(renderer, *s_blendModel, BlendDrawable(f.colorType, f.alphaType, f.maskKind == 2),
                     renderer.ModelTarget(0), destination);
            // For the first family over the first destination, red is 0.8 * 0.9 = 0.72, then 0.748
            // after screen. Alpha is 0.6 * 0.8 = 0.48, so the pixel gets 0.748 * 0.48 + 0.2 *
            // 0.52, about 0.463.
            EXPECT_TRUE(Near(drawn, Expected(k)))
                << "colour " << f.colorType << " alpha " << f.alphaType << " mask " << f.maskKind
                << " premultiplied " << f.premultiplied << " destination alpha " << destination[3];
        }
        renderer.SetClippingContextBufferForDrawable(nullptr);
    }
    Gl()->glDeleteTextures(1, &straightTexture);
    Gl()->glDeleteTextures(1, &premultipliedTexture);
}

TEST_F(ShaderSetTest, SlotsAndBlendFactorsOfTheEdgeCases)
{
    const GLuint texture = MakeTexel(StraightTexel);
    std::unique_ptr<TestRenderer> renderer = MakeRenderer(s_blendModel, texture);
    VantorClippingManager_OpenGLES2 manager;
    VantorClippingContext_OpenGLES2 clip(&manager, *s_blendModel, MaskIndices, 1);

    struct Case
    {
        int colorType;
        int alphaType;
        int maskKind;
        bool premultiplied;
        int slot;
        // In the order source RGB, destination RGB, source alpha, destination alpha.
        GLint factors[4];
    };
    // Blocks start at slot 2 and hold six slots: the mask kind, plus 3 when premultiplied. Type 1,
    // masked and premultiplied, is 8 + 1 + 3 = 12. Types 1 and 2 ignore the alpha type and keep
    // the destination alpha. Shader-blended slots start at 20 and use ONE and ZERO, because the
    // program has already mixed in the destination.
    const Case cases[] = {
        {0, 0, 0, false, 2, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA}},
        {0, 0, 2, true, 7, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA}},
        {0, 1, 1, false, 21, {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO}},
        {1, 3, 0, false, 8, {GL_ONE, GL_ONE, GL_ZERO, GL_ONE}},
        {1, 0, 1, true, 12, {GL_ONE, GL_ONE, GL_ZERO, GL_ONE}},
        {2, 4, 2, false, 16, {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE}},
        {17, 4, 1, false, 489, {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO}},
        {17, 4, 2, true, 493, {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO}},
    };
    for (const Case& k : cases)
    {
        renderer->IsPremultipliedAlpha(k.premultiplied);
        renderer->SetClippingContextBufferForDrawable(k.maskKind == 0 ? nullptr : &clip);
        renderer->ModelTarget(0).BeginDraw(-1);
        // Nothing is drawn in this test. The set-up leaves its program and factors in the context,
        // where the checks below read them.
        shader->SetupShaderProgramForDrawable(renderer.get(), *s_blendModel,
                                              BlendDrawable(k.colorType, k.alphaType, k.maskKind == 2));
        renderer->ModelTarget(0).EndDraw();
        EXPECT_EQ(Current(GL_CURRENT_PROGRAM), ProgramOf(k.slot)) << "slot " << k.slot;
        EXPECT_EQ(Current(GL_BLEND_SRC_RGB), k.factors[0]) << "slot " << k.slot;
        EXPECT_EQ(Current(GL_BLEND_DST_RGB), k.factors[1]) << "slot " << k.slot;
        EXPECT_EQ(Current(GL_BLEND_SRC_ALPHA), k.factors[2]) << "slot " << k.slot;
        EXPECT_EQ(Current(GL_BLEND_DST_ALPHA), k.factors[3]) << "slot " << k.slot;
    }
    renderer->SetClippingContextBufferForDrawable(nullptr);
    Gl()->glDeleteTextures(1, &texture);
}

namespace
{

// Version 4, so no drawable uses a blend mode and the renderer's model colour applies: 0 plain
// at opacity 0.5, 1 with a white screen colour.
modelkit::ModelDesc PlainModel()
{
    modelkit::Drawable plain = FullQuad("Plain", 0, 0, 0.5f);
    // Without a blend mode the drawable fits the older model version that this model is loaded
    // with.
    plain.blendMode.reset();
    modelkit::Drawable screen = FullQuad("ScreenWhite", 0, 0, 1.0f);
    screen.blendMode.reset();
    screen.shapes[0].screen = {1.0f, 1.0f, 1.0f};
    return ModelOf({plain, screen});
}

// Version 6 with one offscreen group (part 1, Normal and Over, opacity 0.5) over drawable 0 (Out,
// opaque) and drawable 1 (Multiply, Over).
modelkit::ModelDesc OffscreenModel()
{
    modelkit::ModelDesc m = ModelOf(
        {FullQuad("Out", modelkit::blendMode(0, 2)), FullQuad("Multiply", modelkit::blendMode(6, 0))});
    modelkit::Part group;
    group.id = "PartGroup";
    group.parent = 0;
    m.parts.push_back(group);
    // Both drawables move from the root into the new part, so that they belong to the offscreen
    // group.
    m.drawables[0].parentPart = 1;
    m.drawables[1].parentPart = 1;
    using Member = modelkit::DrawOrderMember;
    // The first group draws part 1 in the root; the second lists the two drawables inside that
    // part.
    m.drawOrderGroups = {{{Member::part(1, 1)}, {}, {}},
                         {{Member::drawable(0), Member::drawable(1)}, {}, {}}};
    modelkit::Offscreen offscreen;
    offscreen.ownerPart = 1;
    offscreen.blendMode = modelkit::blendMode(0, 0);
    modelkit::OffscreenKeyShape shape;
    shape.opacity = 0.5f;
    offscreen.shapes = {shape};
    m.offscreens = {offscreen};
    return m;
}

} // namespace

TEST_F(ShaderSetTest, ModelColorAndScreenEdgeCases)
{
    VantorModel* model = Load(PlainModel(), 4);
    ASSERT_NE(model, nullptr);
    // The model colour checks below apply only to a model without blend modes.
    ASSERT_FALSE(model->IsBlendModeEnabled());
    const GLuint red = MakeTexel({1.0f, 0.0f, 0.0f, 1.0f});
    std::unique_ptr<TestRenderer> renderer = MakeRenderer(model, red);
    VantorRenderTarget_OpenGLES2 target;
    target.CreateRenderTarget(1, 1, 0);
    const Rgba nothing = {0.0f, 0.0f, 0.0f, 0.0f};

    // White multiply, black screen, base (1, 1, 1, 0.5) over an opaque red texel.
    EXPECT_TRUE(Near(Draw(*renderer, *model, 0, target, nothing), {0.5f, 0.0f, 0.0f, 0.5f}));

    // The model colour is clamped, takes the opacity and, premultiplied, its alpha.
    renderer->SetModelColor(0.5f, 0.5f, 0.25f, 1.6f);
    // Alpha 1.6 is clamped to 1 and multiplied by the opacity 0.5. Red is then 0.5 * 0.5 = 0.25.
    // Without the clamp alpha would be 0.8.
    EXPECT_TRUE(Near(Draw(*renderer, *model, 0, target, nothing), {0.5f * 0.5f, 0.0f, 0.0f, 0.5f}));
    // The red texel is opaque, so its straight and premultiplied forms are equal and both modes
    // must give the same pixel.
    renderer->IsPremultipliedAlpha(true);
    EXPECT_TRUE(Near(Draw(*renderer, *model, 0, target, nothing), {0.5f * 0.5f, 0.0f, 0.0f, 0.5f}));
    // Back to white, so that the following checks see the screen colour and the mask alone.
    renderer->SetModelColor(1.0f, 1.0f, 1.0f, 1.0f);

    // A white screen colour turns the texel white; premultiplied it gives (a, a, a).
    const GLuint texel = MakeTexel({0.2f, 0.4f, 0.1f, 0.5f});
    renderer->BindTexture(0, texel);
    const float a = Quantize(0.5f);
    // Premultiplied, the screen step gives t + a - t = a for any texel colour.
    EXPECT_TRUE(Near(Draw(*renderer, *model, 1, target, nothing), {a, a, a, a}));
    renderer->IsPremultipliedAlpha(false);
    // Straight, the colour becomes 1 and is multiplied by alpha afterwards, which ends at the same
    // pixel.
    EXPECT_TRUE(Near(Draw(*renderer, *model, 1, target, nothing), {a, a, a, a}));

    // m = 0.75 through channel B: three quarters of the colour masked, one quarter inverted.
    VantorClippingManager_OpenGLES2 manager;
    VantorClippingContext_OpenGLES2 clip(&manager, *model, MaskIndices, 1);
    clip._layoutChannelIndex = 2;
    renderer->SetClippingContextBufferForDrawable(&clip);
    // The texel with alpha 0.5 is replaced by the opaque red one, so the expected value is the
    // first result of this test scaled by m, about 0.375.
    renderer->BindTexture(0, red);
    const float m = 1.0f - Quantize(0.25f);
    EXPECT_TRUE(Near(Draw(*renderer, *model, 0, target, nothing), {0.5f * m, 0.0f, 0.0f, 0.5f * m}));
    renderer->SetClippingContextBufferForDrawable(nullptr);

    target.DestroyRenderTarget();
    Gl()->glDeleteTextures(1, &red);
    Gl()->glDeleteTextures(1, &texel);
}

TEST_F(ShaderSetTest, MaskProgramFillsOneChannelInsideItsTileEdgesIncluded)
{
    const GLuint texture = MakeTexel({0.3f, 0.3f, 0.3f, 0.6f});
    std::unique_ptr<TestRenderer> renderer = MakeRenderer(s_blendModel, texture);
    VantorClippingManager_OpenGLES2 manager;
    VantorClippingContext_OpenGLES2 clip(&manager, *s_blendModel, MaskIndices, 1);
    // Selects G, so the checks below expect R, B and A to keep the value they were cleared to.
    clip._layoutChannelIndex = 1;
    // Marks the renderer as generating a mask. It has to be set before the mask set-up, which
    // takes the channel and the tile from this context.
    renderer->SetClippingContextBufferForMask(&clip);
    EXPECT_TRUE(renderer->IsGeneratingMask());
    VantorRenderTarget_OpenGLES2& mask = *renderer->GetDrawableMaskBuffer(0);

    struct Case
    {
        vtrRectF bounds;
        bool inside;
    };
    // The pixel's centre is (0, 0) in the buffer's clip space: on the right and top edge of the
    // second tile.
    const Case cases[] = {{{0.0f, 0.0f, 1.0f, 1.0f}, true},
                          {{0.0f, 0.0f, 0.5f, 0.5f}, true},
                          {{0.0f, 0.0f, 0.49f, 0.49f}, false},
                          {{0.5f, 0.5f, 0.5f, 0.5f}, true},
                          {{0.51f, 0.0f, 0.4f, 1.0f}, false}};
    for (const Case& k : cases)
    {
        clip._layoutBounds->SetRect(&k.bounds);
        // The coverage is the texel's alpha alone. Drawable 0 also has an opacity of 0.8 and its
        // own multiply and screen colours, and none of them may change the mask.
        const float coverage = k.inside ? Quantize(0.6f) : 0.0f;
        // The buffer starts at 1 and drawing lowers it, so G ends at about 1 - 0.6 = 0.4 inside
        // the tile and stays 1 outside.
        EXPECT_TRUE(Near(Draw(*renderer, *s_blendModel, 0, mask, {1.0f, 1.0f, 1.0f, 1.0f}, true),
                         {1.0f, 1.0f - coverage, 1.0f, 1.0f}))
            << k.bounds.X << ", " << k.bounds.Y << ", " << k.bounds.Width << ", " << k.bounds.Height;
    }

    // The tile reaches the program in the buffer's clip space as (left, bottom, right, top).
    const vtrRectF half(0.5f, 0.0f, 0.5f, 0.5f);
    clip._layoutBounds->SetRect(&half);
    // Only the set-up is needed: the uniform values stay in the program object, from which they
    // are read back.
    shader->SetupShaderProgramForMask(renderer.get(), *s_blendModel, 0);
    GLfloat base[4] = {};
    // Slot 1 is the mask program, which receives the tile bounds through its base colour uniform.
    // X 0.5 with width 0.5 becomes 0 to 1, and Y 0 with height 0.5 becomes -1 to 0.
    Gl()->glGetUniformfv(static_cast<GLuint>(ProgramOf(1)),
                         shader->GetShaderSets()[1]->UniformBaseColorLocation, base);
    EXPECT_TRUE(Near({base[0], base[1], base[2], base[3]}, {0.0f, -1.0f, 1.0f, 0.0f}, 0.0f) ||
                (base[0] == 0.0f && base[1] == -1.0f && base[2] == 1.0f && base[3] == 0.0f))
        << base[0] << ", " << base[1] << ", " << base[2] << ", " << base[3];
    // The destination is multiplied by one minus the source, so a channel for which the program
    // writes 0 keeps its value, and overlapping masks multiply.
    EXPECT_EQ(Current(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_COLOR);
    EXPECT_EQ(Current(GL_BLEND_DST_ALPHA), GL_ONE_MINUS_SRC_ALPHA);
    renderer->SetClippingContextBufferForMask(nullptr);
    Gl()->glDeleteTextures(1, &texture);
}

TEST_F(ShaderSetTest, OffscreenGroupsCompositeAndDrawablesReadTheOpenGroup)
{
    VantorModel* model = Load(OffscreenModel());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetOffscreenCount(), 1);
    const GLuint opaque = MakeTexel({0.5f, 0.5f, 0.5f, 1.0f});
    std::unique_ptr<TestRenderer> renderer = MakeRenderer(model, opaque);
    ASSERT_EQ(renderer->ModelTargetCount(), 2);
    TestRenderer::Offscreen& group = renderer->OffscreenRecord(0);
    EXPECT_EQ(group.GetOffscreenIndex(), 0);
    EXPECT_EQ(group.GetParentPartOffscreen(), nullptr);
    // Gives the group a 1 x 1 target to draw into; StopUsingRenderTexture at the end hands it
    // back.
    group.SetOffscreenRenderTarget(1, 1);
    VantorRenderTarget_OpenGLES2& groupTarget = *group.GetRenderTarget();
    // Quantised because the formulas must start from the values the target can actually store.
    const Rgba underneath = Quantize(Rgba{0.2f, 0.35f, 0.15f, 0.7f});

    // Out: an opaque source leaves nothing, a transparent one keeps the destination.
    renderer->SetCurrentOffscreen(&group);
    // Out keeps ad * (1 - as) of the destination, which is 0 for an opaque source.
    EXPECT_TRUE(Near(Draw(*renderer, *model, 0, groupTarget, underneath), {0.0f, 0.0f, 0.0f, 0.0f}));
    const GLuint clear = MakeTexel({0.0f, 0.0f, 0.0f, 0.0f});
    renderer->BindTexture(0, clear);
    EXPECT_TRUE(Near(Draw(*renderer, *model, 0, groupTarget, underneath), underneath));

    // Multiply reads the open group's own texture, not the model's target.
    renderer->BindTexture(0, opaque);
    // White in the model's target makes a read from the wrong texture visible. From the group, red
    // is 0.143 * 0.7 + 0.5 * 0.3 = 0.25; from the white target it would be 0.5.
    renderer->ModelTarget(0).BeginDraw(-1);
    renderer->ModelTarget(0).Clear(1.0f, 1.0f, 1.0f, 1.0f);
    renderer->ModelTarget(0).EndDraw();
    // Value-initialised, so the fields not set below mean straight, unmasked and alpha type 0.
    DrawCase k{};
    k.texel = Quantize(Rgba{0.5f, 0.5f, 0.5f, 1.0f});
    k.multiply = {1.0f, 1.0f, 1.0f, 1.0f};
    k.screen = {0.0f, 0.0f, 0.0f, 1.0f};
    k.base = {1.0f, 1.0f, 1.0f, 1.0f};
    k.colorType = 6;
    k.destination = underneath;
    EXPECT_TRUE(Near(Draw(*renderer, *model, 1, groupTarget, underneath), Expected(k)));
    // Closes the group before it is itself composited onto the model's target.
    renderer->SetCurrentOffscreen(nullptr);

    // The group (Normal, Over, unmasked: slot 5) goes over the model's target at its opacity.
    groupTarget.BeginDraw(-1);
    groupTarget.Clear(0.4f, 0.2f, 0.1f, 0.5f);
    groupTarget.EndDraw();
    VantorRenderTarget_OpenGLES2& modelTarget = renderer->ModelTarget(0);
    modelTarget.BeginDraw(-1);
    modelTarget.Clear(underneath[0], underneath[1], underneath[2], underneath[3]);
    // The group's contents are premultiplied, which is why slot 5, the unmasked premultiplied
    // variant, is expected although the renderer's own flag is not set.
    shader->SetupShaderProgramForOffscreen(renderer.get(), *model, &group);
    EXPECT_EQ(Current(GL_CURRENT_PROGRAM), ProgramOf(5));
    // Two triangles over four vertices, sharing the edge between vertices 1 and 2.
    static const GLushort quad[] = {0, 1, 2, 2, 1, 3};
    Gl()->glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, quad);
    Gl()->glUseProgram(0);
    modelTarget.EndDraw();
    const Rgba source = Quantize(Rgba{0.4f, 0.2f, 0.1f, 0.5f});
    Rgba expected;
    for (int i = 0; i < 4; ++i)
    {
        // The opacity 0.5 scales all four source channels. Red is 0.4 * 0.5 + 0.2 * (1 - 0.25) =
        // 0.35, and alpha 0.25 + 0.7 * 0.75 = 0.775.
        expected[i] = source[i] * 0.5f + underneath[i] * (1.0f - source[3] * 0.5f);
    }
    EXPECT_TRUE(Near(Pixel(modelTarget.GetRenderTexture()), expected));

    // The model's target goes onto the framebuffer underneath through slot 0 with the model colour.
    renderer->SetModelColor(1.0f, 1.0f, 1.0f, 0.5f);
    VantorRenderTarget_OpenGLES2 screen;
    screen.CreateRenderTarget(1, 1, 0);
    screen.BeginDraw(-1);
    screen.Clear(0.0f, 0.0f, 0.0f, 0.0f);
    // Called while screen is bound, so that the model's target is drawn onto it.
    shader->SetupShaderProgramForOffscreenRenderTarget(renderer.get());
    EXPECT_EQ(Current(GL_CURRENT_PROGRAM), ProgramOf(0));
    Gl()->glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, quad);
    Gl()->glUseProgram(0);
    screen.EndDraw();
    // The first composite was rounded when it was stored in the model's target, so the second step
    // has to start from the rounded values.
    const Rgba composite = Quantize(expected);
    // The target underneath is empty, so only the scaling by the model colour's alpha remains: red
    // is about 0.35 * 0.5 = 0.175.
    EXPECT_TRUE(Near(Pixel(screen.GetRenderTexture()),
                     {composite[0] * 0.5f, composite[1] * 0.5f, composite[2] * 0.5f, composite[3] * 0.5f}));
    screen.DestroyRenderTarget();
    group.StopUsingRenderTexture();
    Gl()->glDeleteTextures(1, &opaque);
    Gl()->glDeleteTextures(1, &clear);
}

namespace
{

// Parts 0 root, 1 A (in root), 2 B (in A), 3 C (in root); offscreens 0 of B, 1 of A, 2 of C, and
// one drawable in each of B and C.
modelkit::ModelDesc NestedModel()
{
    modelkit::ModelDesc m = ModelOf({FullQuad("InB"), FullQuad("InC")});
    m.drawables[0].parentPart = 2;
    m.drawables[1].parentPart = 3;
    modelkit::Part a;
    a.id = "PartA";
    a.parent = 0;
    modelkit::Part b;
    b.id = "PartB";
    b.parent = 1;
    modelkit::Part c;
    c.id = "PartC";
    c.parent = 0;
    m.parts.push_back(a);
    m.parts.push_back(b);
    m.parts.push_back(c);
    using Member = modelkit::DrawOrderMember;
    // One group per part, in the order of the part numbers, so A leads on to B and B to its
    // drawable.
    m.drawOrderGroups = {{{Member::part(1, 1), Member::part(3, 3)}, {}, {}},
                         {{Member::part(2, 2)}, {}, {}},
                         {{Member::drawable(0)}, {}, {}},
                         {{Member::drawable(1)}, {}, {}}};
    // The child B gets its offscreen before its parent A, so a parent record can have a higher
    // index than its child. Finding parents must not depend on the order.
    for (int32_t owner : {2, 1, 3})
    {
        modelkit::Offscreen offscreen;
        offscreen.ownerPart = owner;
        m.offscreens.push_back(offscreen);
    }
    return m;
}

} // namespace

TEST_F(ShaderSetTest, InitializeMakesModelTargetsAndGroupRecordsWithTheirParents)
{
    VantorModel* model = Load(NestedModel());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetOffscreenCount(), 3);
    TestRenderer renderer(3, 2);
    // Drops earlier messages, so that the log checks below can match only what Initialize writes.
    LogCapture::Lines().clear();
    // Asks for 0 mask buffers, which is expected to give a warning and be raised to 1 instead of
    // failing.
    renderer.Initialize(model, 0);
    EXPECT_TRUE(
        Logged("[VTR][W]The number of render textures must be an integer greater than or equal to 1. Set "
               "the number of render textures to 1.\n"));
    EXPECT_TRUE(
        Logged("[VTR][I]This model uses a high-resolution mask because it operates in blend mode.\n"));
    EXPECT_TRUE(renderer.IsUsingHighPrecisionMask());
    EXPECT_EQ(renderer.GetModel(), model);

    ASSERT_EQ(renderer.ModelTargetCount(), 2);
    EXPECT_EQ(renderer.ModelTarget(0).GetBufferWidth(), 3u);
    EXPECT_EQ(renderer.ModelTarget(1).GetBufferHeight(), 2u);
    // Separate textures are needed because a program must not sample the texture it is drawing
    // into.
    EXPECT_NE(renderer.ModelTarget(0).GetColorBuffer(), renderer.ModelTarget(1).GetColorBuffer());

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(renderer.OffscreenRecord(i).GetOffscreenIndex(), i);
        // Records start without a target; they get one only when SetOffscreenRenderTarget is
        // called.
        EXPECT_EQ(renderer.OffscreenRecord(i).GetRenderTarget(), nullptr);
    }
    // Offscreen 0 belongs to part B, which lies in part A, and A owns offscreen 1. A and C lie
    // directly in the root, which has no offscreen, so their records have no parent.
    EXPECT_EQ(renderer.OffscreenRecord(0).GetParentPartOffscreen(), &renderer.OffscreenRecord(1));
    EXPECT_EQ(renderer.OffscreenRecord(1).GetParentPartOffscreen(), nullptr);
    EXPECT_EQ(renderer.OffscreenRecord(2).GetParentPartOffscreen(), nullptr);

    // The copy for blend modes goes into the second target.
    renderer.ModelTarget(0).BeginDraw(-1);
    Gl()->glViewport(0, 0, 3, 2);
    renderer.ModelTarget(0).Clear(0.0f, 1.0f, 0.0f, 1.0f);
    renderer.ModelTarget(0).EndDraw();
    TestRenderer::Target* copy = renderer.CopyOffscreenRenderTarget();
    ASSERT_EQ(copy, &renderer.ModelTarget(1));
    // Reads the pixel at (2, 1), the far corner of the 3 x 2 target, so a copy that covers only
    // part of the size fails.
    EXPECT_TRUE(Near(Pixel(copy->GetRenderTexture(), 2, 1, 3, 2), {0.0f, 1.0f, 0.0f, 1.0f}));
}
