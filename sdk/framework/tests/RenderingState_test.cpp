// What the OpenGL renderer's pieces answer without an OpenGL context: the program slots of every
// blend mode, the renderer's settings and texture table, and the clipping records.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ModelFixture.h"
#include "Rendering/OpenGL/VantorClippingManager_OpenGLES2.hpp"
#include "Rendering/OpenGL/VantorOffscreenManager_OpenGLES2.hpp"
#include "Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp"
#include "Rendering/OpenGL/VantorShader_OpenGLES2.hpp"

using namespace Vantor::Framework;
using Rendering::VantorRenderer;
using Rendering::VantorRenderer_OpenGLES2;
using Rendering::VantorShader_OpenGLES2;

namespace
{

// Packs the two types into the one number SetBlendMode takes, colour in the low byte and alpha in
// the next: Mode(6, 5) passes 6 + 5 * 256 = 1286.
vtrBlendMode Mode(vtrUint32 colorType, vtrUint32 alphaType)
{
    vtrBlendMode mode;
    mode.SetBlendMode(static_cast<vtrInt32>(colorType | (alphaType << 8)));
    return mode;
}

class RenderingStateTest : public ModelFixture
{
};

} // namespace

// Blocks hold six slots. Normal starts at 2 with Over and at 20, 26, 32 and 38 with alpha types 1
// to 4; colour types 1 and 2 stay at 8 and 14 whatever the alpha type. From colour type 3 on, each
// takes 30 slots, five alpha types of six: Mode(4, 2) starts at 44 + 30 + 12 = 86.
TEST(ShaderSlotTest, FirstSlotOfEveryBlendMode)
{
    for (vtrUint32 a = 0; a <= 4; ++a)
    {
        EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(0, a)),
                  a == 0 ? 2 : 20 + 6 * (vtrInt32(a) - 1));
        EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(1, a)), 8);
        EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(2, a)), 14);
        for (vtrUint32 t = 3; t <= 17; ++t)
        {
            EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(t, a)),
                      44 + 30 * (vtrInt32(t) - 3) + 6 * vtrInt32(a));
        }
    }
}

TEST(ShaderSlotTest, BlockStartsTileTheTableWithoutGaps)
{
    // Every block of six from slot 20 on starts right after the one before it and the last
    // ends at the end of the table.
    std::vector<vtrInt32> starts;
    for (vtrUint32 t = 0; t <= 17; ++t)
    {
        for (vtrUint32 a = 0; a <= 4; ++a)
        {
            const vtrInt32 begin = VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(t, a));
            // Leaves out the blocks at 2, 8 and 14; the last two come up once for every alpha type
            // and would count as duplicates.
            if (begin >= 20)
            {
                starts.push_back(begin);
            }
        }
    }
    std::sort(starts.begin(), starts.end());
    // Normal with alpha types 1 to 4 gives 4 blocks and colour types 3 to 17 give 15 * 5 = 75,
    // together 79. The table therefore ends at 20 + 6 * 79 = 494.
    ASSERT_EQ(starts.size(), 79u);
    for (size_t i = 0; i < starts.size(); ++i)
    {
        EXPECT_EQ(starts[i], 20 + 6 * static_cast<vtrInt32>(i));
    }
    EXPECT_EQ(starts.back() + 6, VantorShader_OpenGLES2::ShaderCount);
}

TEST(ShaderSlotTest, EdgeCaseSlots)
{
    // A mask type is added to the start of a block to get the slot: masked is 1, and the inverted
    // premultiplied type is 5, the last of the six.
    const VantorShader_OpenGLES2::MaskType masked = VantorShader_OpenGLES2::MaskType_Masked;
    const VantorShader_OpenGLES2::MaskType inverted =
        VantorShader_OpenGLES2::MaskType_MaskedInverted_PremultipliedAlpha;
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(0, 0)), 2);
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(0, 0)) + inverted, 7);
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(0, 1)) + masked, 21);
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(17, 4)) + masked, 489);
    // An offscreen group is always premultiplied: Normal, Over, unmasked is slot 5.
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(0, 0)) +
                  VantorShader_OpenGLES2::MaskType_None_PremultipliedAlpha,
              5);
    // Types past the tables count as Normal and Over.
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(18, 0)), 2);
    // The two halves fall back separately. Colour 255 becomes Normal while alpha 3 stays, which
    // gives 32; on the next line alpha 5 becomes Over while colour 6 stays, which gives 134.
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(255, 3)), 20 + 6 * 2);
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(6, 5)), 44 + 30 * 3);
    EXPECT_EQ(VantorShader_OpenGLES2::GetShaderNamesBegin(Mode(0, 200)), 2);
}

TEST(ShaderSlotTest, NothingWithoutACurrentContext)
{
    EXPECT_EQ(VantorShader_OpenGLES2::GetInstance(), nullptr);
    // Releasing must simply return when no instance was ever made.
    VantorShader_OpenGLES2::DeleteInstance();
    EXPECT_EQ(Rendering::VantorOffscreenManager_OpenGLES2::GetInstance(), nullptr);
    Rendering::VantorOffscreenManager_OpenGLES2::ReleaseInstance();
    VantorRenderer::StaticRelease();
}

TEST_F(RenderingStateTest, SettingsClampAndPremultiplyTheModelColor)
{
    VantorRenderer* renderer = VantorRenderer::Create(640, 480);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetRenderTargetWidth(), 640u);
    EXPECT_EQ(renderer->GetModel(), nullptr);
    EXPECT_FALSE(renderer->IsPremultipliedAlpha());
    EXPECT_FALSE(renderer->IsCulling());
    EXPECT_FALSE(renderer->IsUsingHighPrecisionMask());
    EXPECT_EQ(renderer->GetAnisotropy(), 0.0f);

    // Red and green lie outside 0 to 1 and are clamped to the nearer end; blue and alpha pass
    // unchanged.
    renderer->SetModelColor(1.5f, -0.25f, 0.5f, 0.8f);
    VantorRenderer::VantorTextureColor color = renderer->GetModelColor();
    EXPECT_EQ(color.R, 1.0f);
    EXPECT_EQ(color.G, 0.0f);
    EXPECT_EQ(color.B, 0.5f);
    EXPECT_EQ(color.A, 0.8f);

    color = renderer->GetModelColorWithOpacity(0.5f);
    EXPECT_FLOAT_EQ(color.A, 0.4f);
    EXPECT_EQ(color.B, 0.5f);
    // From here on the colour channels are multiplied by the final alpha as well: alpha is 0.8 *
    // 0.5 = 0.4, so red becomes 1 * 0.4 and blue 0.5 * 0.4 = 0.2.
    renderer->IsPremultipliedAlpha(true);
    color = renderer->GetModelColorWithOpacity(0.5f);
    EXPECT_FLOAT_EQ(color.R, 0.4f);
    EXPECT_FLOAT_EQ(color.B, 0.2f);
    EXPECT_FLOAT_EQ(color.A, 0.4f);

    VantorMatrix44 matrix;
    matrix.Scale(2.0f, 3.0f);
    renderer->SetMvpMatrix(&matrix);
    // Scaling the caller's matrix after the call must not reach the renderer, which holds a copy.
    // Elements 0 and 5 are the x and y scale on the diagonal.
    matrix.Scale(5.0f, 5.0f);
    EXPECT_EQ(renderer->GetMvpMatrix().GetArray()[0], 2.0f);
    EXPECT_EQ(renderer->GetMvpMatrix().GetArray()[5], 3.0f);

    renderer->SetRenderTargetSize(32, 16);
    EXPECT_EQ(renderer->GetRenderTargetHeight(), 16u);
    VantorRenderer::Delete(renderer);
    VantorRenderer::Delete(nullptr);
}

TEST_F(RenderingStateTest, TextureTableAnswersAllBitsForAnIndexNeverBound)
{
    auto* renderer = static_cast<VantorRenderer_OpenGLES2*>(VantorRenderer::Create(1, 1));
    renderer->BindTexture(2, 77);
    EXPECT_EQ(renderer->GetBindedTextureId(2), 77u);
    EXPECT_EQ(renderer->GetBindedTextureId(5), 0xFFFFFFFFu);
    // The look-up added the index with the name 0.
    const vtrMap<vtrInt32, vtrUint32>& table = renderer->GetBindedTextures();
    EXPECT_EQ(table.GetSize(), 2);
    EXPECT_TRUE(table.IsExist(5));
    // Binding the name 0 explicitly gives the same all-bits answer as an index never bound, so a
    // caller can't tell the two apart by the id.
    renderer->BindTexture(5, 0);
    EXPECT_EQ(renderer->GetBindedTextureId(5), 0xFFFFFFFFu);
    EXPECT_FALSE(VantorRenderer_OpenGLES2::CanUseTextureBarrier());
    EXPECT_FALSE(renderer->IsGeneratingMask());
    EXPECT_EQ(renderer->GetCurrentOffscreen(), nullptr);
    EXPECT_EQ(renderer->CopyOffscreenRenderTarget(), nullptr);
    VantorRenderer::Delete(renderer);
}

TEST_F(RenderingStateTest, ClippingRecordsStartEmptyAndAreFreedByTheirManager)
{
    auto* manager = VTR_NEW Rendering::VantorClippingManager_OpenGLES2();
    EXPECT_EQ(manager->GetClippingMaskBufferSize().X, 256.0f);
    EXPECT_EQ(manager->GetClippingMaskBufferSize().Y, 256.0f);
    // Channel 2 must set blue alone, and channel 3 alpha.
    const VantorRenderer::VantorTextureColor* blue = manager->GetChannelFlagAsColor(2);
    EXPECT_EQ(blue->R + blue->G + blue->A, 0.0f);
    EXPECT_EQ(blue->B, 1.0f);
    EXPECT_EQ(manager->GetChannelFlagAsColor(3)->A, 1.0f);

    VantorModel* model = Load(modeltest::ParameterModel());
    ASSERT_NE(model, nullptr);
    // The context keeps this pointer and does not copy the ids, so the array has to outlive it.
    const vtrInt32 masks[] = {3, 1};
    Rendering::VantorClippingContext_OpenGLES2 stack(manager, *model, masks, 2);
    EXPECT_EQ(stack.GetClippingManager(), manager);
    EXPECT_EQ(stack._clippingIdList, masks);
    EXPECT_EQ(stack._layoutChannelIndex, 0);
    EXPECT_EQ(stack._bufferIndex, 0);
    EXPECT_EQ(stack._layoutBounds->Width, 0.0f);
    stack.AddClippedDrawable(4);
    stack.AddClippedOffscreen(1);
    EXPECT_EQ(stack._clippedDrawableIndexList->GetSize(), 1);
    EXPECT_EQ(stack._clippedOffscreenIndexList->At(0), 1);
    VtrDelete(manager);
}
