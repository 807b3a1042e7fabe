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

const Rgba Multiply = {0.9f, 0.8f, 0.7f, 1.0f};
const Rgba Screen = {0.1f, 0.2f, 0.05f, 1.0f};
const float BlendOpacity = 0.8f;
const Rgba StraightTexel = {0.8f, 0.4f, 0.2f, 0.6f};
const Rgba PremultipliedTexel = {0.48f, 0.24f, 0.12f, 0.6f};
const Rgba MaskTexel = {0.2f, 0.4f, 0.25f, 1.0f}; // read through channel B
const vtrInt32 MaskIndices[] = {0};

constexpr int ColorTypes = 18;
constexpr int AlphaTypes = 5;

// Drawables 0..89 plain, 90..179 with an inverted mask: colour type c, alpha type a at c × 5 + a.
modelkit::ModelDesc BlendModel()
{
    std::vector<modelkit::Drawable> drawables;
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
        ASSERT_EQ(shader->GetShaderSets().GetSize(), VantorShader_OpenGLES2::ShaderCount);
    }

    void TearDown() override
    {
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
              const Rgba& destination)
    {
        target.BeginDraw(-1);
        Gl()->glViewport(0, 0, 1, 1);
        target.Clear(destination[0], destination[1], destination[2], destination[3]);
        Gl()->glEnable(GL_BLEND);
        shader->SetupShaderProgramForDrawable(&renderer, model, index);
        Gl()->glDrawElements(GL_TRIANGLES, model.GetDrawableVertexIndexCount(index), GL_UNSIGNED_SHORT,
                             model.GetDrawableVertexIndices(index));
        Gl()->glUseProgram(0);
        target.EndDraw();
        return Pixel(target.GetRenderTexture());
    }

    static GLint Current(GLenum name) { return Binding(name); }

    GLint ProgramOf(int slot) const { return shader->GetShaderSets()[slot]->ShaderProgram; }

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
    for (int m = 0; m < 6; ++m)
    {
        EXPECT_EQ(sets[8 + m]->ShaderProgram, sets[2 + m]->ShaderProgram);
        EXPECT_EQ(sets[14 + m]->ShaderProgram, sets[2 + m]->ShaderProgram);
    }
    // Blend slots see the destination texture, masked slots the mask; plain slots neither.
    EXPECT_GE(sets[489]->SamplerBlendTextureLocation, 0);
    EXPECT_GE(sets[489]->SamplerTexture1Location, 0);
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
    std::vector<Family> families;
    for (int c = 0; c < ColorTypes; ++c)
    {
        families.push_back({c, 0, c % 3, false});
        families.push_back({c, 0, (c + 1) % 3, true});
    }
    for (int a = 1; a < AlphaTypes; ++a)
    {
        families.push_back({0, a, a % 3, false});
        families.push_back({10, a, (a + 1) % 3, true});
    }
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
    clip._layoutChannelIndex = 2;
    std::unique_ptr<TestRenderer> straight = MakeRenderer(s_blendModel, straightTexture);
    std::unique_ptr<TestRenderer> premultiplied = MakeRenderer(s_blendModel, premultipliedTexture);
    premultiplied->IsPremultipliedAlpha(true);
    ASSERT_EQ(straight->ModelTargetCount(), 2);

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
            k.base = f.premultiplied ? Rgba{BlendOpacity, BlendOpacity, BlendOpacity, BlendOpacity}
                                     : Rgba{1.0f, 1.0f, 1.0f, BlendOpacity};
            k.premultiplied = f.premultiplied;
            k.maskKind = f.maskKind;
            k.mask = 1.0f - Quantize(MaskTexel[2]);
            k.colorType = f.colorType;
            k.alphaType = f.alphaType;
            k.destination = Quantize(destination);
            const Rgba drawn =
                Draw(renderer, *s_blendModel, BlendDrawable(f.colorType, f.alphaType, f.maskKind == 2),
                     renderer.ModelTarget(0), destination);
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
        GLint factors[4];
    };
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
