// Clipping contexts, mask layouts and mask matrices, worked out without an OpenGL context.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ModelFixture.h"
#include "Rendering/OpenGL/VantorClippingManager_OpenGLES2.hpp"

using namespace Vantor::Framework;
using Rendering::VantorClippingContext_OpenGLES2;
using Rendering::VantorClippingManager_OpenGLES2;
using Rendering::VantorRenderer;

namespace
{

/** A manager whose contexts and mask texture count a test sets up by hand. */
class LayoutManager : public VantorClippingManager_OpenGLES2
{
public:
    // An empty inUse marks all contexts as used; otherwise it must have an entry for each context,
    // since it is read by the same index.
    LayoutManager(VantorModel& model, int contexts, int textures, std::vector<bool> inUse = {})
    {
        _renderTextureCount = textures;
        // Sized once before the loop, because the contexts are made from pointers to its elements,
        // and growing it later could move them.
        _ids.resize(static_cast<size_t>(contexts));
        for (int i = 0; i < contexts; ++i)
        {
            _ids[static_cast<size_t>(i)] = i;
            VantorClippingContext_OpenGLES2* context =
                NewClippingContext(model, &_ids[static_cast<size_t>(i)], 1);
            context->_isUsing = inUse.empty() ? true : static_cast<bool>(inUse[static_cast<size_t>(i)]);
            _clippingContextListForMask.PushBack(context);
        }
    }
    VantorClippingContext_OpenGLES2* Context(int i) { return _clippingContextListForMask[i]; }

private:
    // Each context gets one mask index of its own, equal to its position.
    std::vector<vtrInt32> _ids;
};

// The place a context should get: mask texture, colour channel, and a rectangle in fractions of
// the texture, from 0 to 1.
struct Tile
{
    int texture;
    int channel;
    float x, y, w, h;
};

// Every context of a channel that holds n tiles gets the tile the layout rule gives tile i.
Tile Expected(int texture, int channel, int n, int i)
{
    // A lone context takes the whole channel, and two split it into a left and a right half.
    if (n == 1)
    {
        return {texture, channel, 0.0f, 0.0f, 1.0f, 1.0f};
    }
    if (n == 2)
    {
        return {texture, channel, i * 0.5f, 0.0f, 0.5f, 1.0f};
    }
    // Three tiles use the same 2 by 2 grid as four and leave one cell empty. Tile 2 of 3 lands at
    // x = (2 % 2) * 0.5 = 0 and y = (2 / 2) * 0.5 = 0.5.
    if (n <= 4)
    {
        return {texture, channel, (i % 2) * 0.5f, (i / 2) * 0.5f, 0.5f, 0.5f};
    }
    // A 3 by 3 grid filled row by row: tile 5 has column 2 and row 1, so it starts at (2/3, 1/3).
    // The size is written as the float nearest to one third because the test compares it exactly,
    // whereas positions may differ by a few rounding steps.
    return {texture, channel, (i % 3) / 3.0f, (i / 3) / 3.0f, 0.33333334f, 0.33333334f};
}

class ClippingMasksTest : public ModelFixture
{
protected:
    // For tests that need some loaded model but not its content. Gives null when loading fails, so
    // callers assert on it first.
    VantorModel* AnyModel()
    {
        VantorModel* model = Load(modeltest::ParameterModel());
        if (model != nullptr)
        {
            model->Update();
        }
        return model;
    }
};

// Transforms (x, y) by the column-major matrix m.
std::pair<float, float> Apply(const VantorMatrix44& m, float x, float y)
{
    // In column-major order the x result takes elements 0, 4 and 12, and y takes 1, 5 and 13. The
    // point counts as z = 0 and w = 1, and there is no division by w, so this suits matrices that
    // only scale and shift.
    const float* a = m.GetArray();
    return {a[0] * x + a[4] * y + a[12], a[1] * x + a[5] * y + a[13]};
}

} // namespace

TEST_F(ClippingMasksTest, LayoutsOfEveryContextCount)
{
    VantorModel* model = AnyModel();
    ASSERT_NE(model, nullptr);
    // Tiles per channel, texture by texture.
    const struct
    {
        // Contexts are spread evenly and the remainder goes to the first channels. Five on one
        // texture give 2, 1, 1, 1; five on two textures give 3 to the first and 2 to the second.
        // At 36, all four channels hold the full 9 tiles.
        int contexts;
        int textures;
        std::vector<std::vector<int>> perChannel;
    } cases[] = {
        {1, 1, {{1, 0, 0, 0}}},  {4, 1, {{1, 1, 1, 1}}},
        {5, 1, {{2, 1, 1, 1}}},  {8, 1, {{2, 2, 2, 2}}},
        {9, 1, {{3, 2, 2, 2}}},  {13, 1, {{4, 3, 3, 3}}},
        {36, 1, {{9, 9, 9, 9}}}, {5, 2, {{1, 1, 1, 0}, {1, 1, 0, 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.contexts << " contexts on " << c.textures << " textures");
        LayoutManager manager(*model, c.contexts, c.textures);
        manager.SetupLayoutBounds(c.contexts);
        // Runs through the contexts in the order the tiles are handed out: texture, then channel,
        // then tile.
        int next = 0;
        for (int t = 0; t < c.textures; ++t)
        {
            for (int ch = 0; ch < 4; ++ch)
            {
                const int n = c.perChannel[static_cast<size_t>(t)][static_cast<size_t>(ch)];
                for (int i = 0; i < n; ++i, ++next)
                {
                    const Tile e = Expected(t, ch, n, i);
                    VantorClippingContext_OpenGLES2* context = manager.Context(next);
                    EXPECT_EQ(context->_bufferIndex, e.texture) << "context " << next;
                    EXPECT_EQ(context->_layoutChannelIndex, e.channel) << "context " << next;
                    EXPECT_FLOAT_EQ(context->_layoutBounds->X, e.x) << "context " << next;
                    EXPECT_FLOAT_EQ(context->_layoutBounds->Y, e.y) << "context " << next;
                    EXPECT_EQ(context->_layoutBounds->Width, e.w) << "context " << next;
                    EXPECT_EQ(context->_layoutBounds->Height, e.h) << "context " << next;
                }
            }
        }
        // Guards the table itself: the tiles of a row have to add up to its number of contexts, or
        // some would go untested.
        EXPECT_EQ(next, c.contexts);
    }
    // No case may fall into the overflow branch, which reports an error.
    EXPECT_FALSE(Logged("[VTR][E]"));
}

TEST_F(ClippingMasksTest, PastTheLimitEveryContextSharesChannelROfTheFirstTexture)
{
    VantorModel* model = AnyModel();
    ASSERT_NE(model, nullptr);
    // With one texture the limit is 4 channels of 9 tiles, 36 in all, so 37 is the first count
    // that does not fit.
    const struct
    {
        int contexts;
        int textures;
        const char* text;
    } cases[] = {
        {37, 1,
         "[VTR][E]not supported mask count : 1\n[Details] render texture count: 1\n, mask count : 37\n"},
        {66, 2,
         "[VTR][E]not supported mask count : 2\n[Details] render texture count: 2\n, mask count : 66\n"},
    };
    for (const auto& c : cases)
    {
        // Messages from the previous case are removed, so they cannot satisfy this one.
        LogCapture::Lines().clear();
        LayoutManager manager(*model, c.contexts, c.textures);
        manager.SetupLayoutBounds(c.contexts);
        EXPECT_TRUE(Logged(c.text)) << LogCapture::Joined();
        // The fallback gives every context the whole of the same channel, so the bounds are full
        // size and overlap.
        for (int i = 0; i < c.contexts; ++i)
        {
            VantorClippingContext_OpenGLES2* context = manager.Context(i);
            EXPECT_EQ(context->_bufferIndex, 0);
            EXPECT_EQ(context->_layoutChannelIndex, 0);
            EXPECT_EQ(context->_layoutBounds->Width, 1.0f);
            EXPECT_EQ(context->_layoutBounds->Height, 1.0f);
        }
    }
}

TEST_F(ClippingMasksTest, TilesGoOnlyToContextsInUse)
{
    VantorModel* model = AnyModel();
    ASSERT_NE(model, nullptr);
    // Two in use, behind one that is not: the two take R and G whole; the unused one keeps
    // the empty rectangle it was made with.
    LayoutManager manager(*model, 3, 1, {false, true, true});
    // The argument is the number of contexts in use, 2, and not the 3 that exist.
    manager.SetupLayoutBounds(2);
    EXPECT_EQ(manager.Context(0)->_layoutBounds->Width, 0.0f);
    EXPECT_EQ(manager.Context(1)->_layoutChannelIndex, 0);
    EXPECT_EQ(manager.Context(1)->_layoutBounds->Width, 1.0f);
    EXPECT_EQ(manager.Context(2)->_layoutChannelIndex, 1);
    EXPECT_EQ(manager.Context(2)->_layoutBounds->Width, 1.0f);
}

TEST_F(ClippingMasksTest, OneContextPerMaskSetWhateverTheOrderOrRepeats)
{
    modelkit::ModelDesc m;
    m.parameters = {modeltest::Param("ParamA", -1.0f, 1.0f, 0.0f, {-1.0f, 1.0f})};
    m.parts = {modeltest::Part("PartRoot")};
    for (int i = 0; i < 3; ++i)
    {
        m.drawables.push_back(modeltest::Quad("Mask" + std::to_string(i), 0));
    }
    // Entry i becomes the masks of drawable 3 + i, because the three mask drawables come first.
    // Four different sets remain once order and repeats are ignored: {0,1}, {0,1,2}, {1} and
    // {1,2}.
    const std::vector<std::vector<int32_t>> sets = {{0, 1}, {1, 0}, {0, 1, 2}, {1, 1}, {1, 2}, {1}, {2, 1}};
    for (size_t i = 0; i < sets.size(); ++i)
    {
        modelkit::Drawable d = modeltest::Quad("Clipped" + std::to_string(i), 0);
        d.masks = sets[i];
        m.drawables.push_back(d);
    }
    // Called after the last drawable has been added, so that the draw order can cover them all.
    modeltest::FlatDrawOrder(m);
    VantorModel* model = Load(m);
    ASSERT_NE(model, nullptr);

    VantorClippingManager_OpenGLES2 manager;
    manager.Initialize(*model, 1, VantorRenderer::DrawableObjectType_Drawable);
    const auto& perDrawable = *manager.GetClippingContextListForDraw();
    // An assertion that stops the test, because the lines below read the entries up to index 9.
    ASSERT_EQ(perDrawable.GetSize(), 10);
    for (int i = 0; i < 3; ++i)
    {
        // The mask drawables are not clipped themselves, so they have no context.
        EXPECT_EQ(perDrawable[i], nullptr);
    }
    // {0,1} = {1,0}; {0,1,2} has its own; {1,1} = {1} but not {1,2}; {1,2} = {2,1}.
    EXPECT_EQ(perDrawable[3], perDrawable[4]);
    EXPECT_NE(perDrawable[5], perDrawable[3]);
    EXPECT_NE(perDrawable[6], perDrawable[7]);
    EXPECT_EQ(perDrawable[6], perDrawable[8]);
    EXPECT_EQ(perDrawable[7], perDrawable[9]);
    EXPECT_NE(perDrawable[7], perDrawable[3]);
    EXPECT_EQ(manager.GetClippingContextListForMask().GetSize(), 4);
    // Sharing a context also collects the drawables: {0,1} serves 3 and 4, while {1} serves 6 and
    // 8, which puts 8 second in its list.
    EXPECT_EQ(perDrawable[3]->_clippedDrawableIndexList->GetSize(), 2);
    EXPECT_EQ(perDrawable[6]->_clippedDrawableIndexList->At(1), 8);
}

TEST_F(ClippingMasksTest, HighPrecisionMapsOneTexelPerPixelOrFitsWithAMarginOnTheOverflowingAxis)
{
    // 100 pixels per unit on a 256 texel mask: the small drawable (0.1 units) fits on both
    // axes; the wide one (4 × 0.1 units) overflows on X only.
    modelkit::ModelDesc m;
    m.canvas.pixelsPerUnit = 100.0f;
    m.parameters = {modeltest::Param("ParamA", -1.0f, 1.0f, 0.0f, {-1.0f, 1.0f})};
    m.parts = {modeltest::Part("PartRoot")};
    modelkit::Drawable mask = modeltest::Quad("Mask", 0);
    modelkit::Drawable small = modeltest::Quad("Small", 0, 0, 0.2f, 0.3f);
    small.masks = {0};
    modelkit::Drawable wide = modeltest::Quad("Wide", 0, 0, -1.0f, 0.5f);
    for (modelkit::Vec2& p : wide.shapes[0].positions)
    {
        // Corners on the left edge stay at -1 and the others move to 3, which makes the drawable 3
        // - (-1) = 4 units wide and leaves its height alone.
        p.x = p.x > -1.0f ? 3.0f : -1.0f;
    }
    // Masked by Small instead of Mask, so that the two mask sets differ; with the same set both
    // drawables would share one context and one bounding rectangle.
    wide.masks = {1};
    m.drawables = {mask, small, wide};
    modeltest::FlatDrawOrder(m);
    VantorModel* model = Load(m);
    ASSERT_NE(model, nullptr);
    model->Update();

    VantorClippingManager_OpenGLES2 manager;
    manager.Initialize(*model, 1, VantorRenderer::DrawableObjectType_Drawable);
    // The matrix passed last is left at its default, so the expectations below work directly in
    // model units.
    manager.SetupMatrixForHighPrecision(*model, false, VantorRenderer::DrawableObjectType_Drawable,
                                        VantorMatrix44());
    ASSERT_EQ(manager.GetClippingContextListForMask().GetSize(), 2);
    VantorClippingContext_OpenGLES2* fits = (*manager.GetClippingContextListForDraw())[1];
    VantorClippingContext_OpenGLES2* overflows = (*manager.GetClippingContextListForDraw())[2];
    // In high precision the contexts are not tiled: both get the whole of channel R in texture 0.
    for (VantorClippingContext_OpenGLES2* c : {fits, overflows})
    {
        EXPECT_TRUE(c->_isUsing);
        EXPECT_EQ(c->_bufferIndex, 0);
        EXPECT_EQ(c->_layoutChannelIndex, 0);
        EXPECT_EQ(c->_layoutBounds->Width, 1.0f);
    }
    const vtrRectF fitBounds = *fits->_allClippedDrawRect;
    EXPECT_FLOAT_EQ(fitBounds.X, 0.2f);
    EXPECT_FLOAT_EQ(fitBounds.Width, 0.1f);
    EXPECT_FLOAT_EQ(fitBounds.Height, 0.1f);
    // One texel per model pixel: 2.56 units span the texture from the bounds' corner.
    auto [u0, v0] = Apply(fits->_matrixForDraw, fitBounds.X, fitBounds.Y);
    // At 100 pixels per unit, 256 texels cover 256 / 100 = 2.56 units, so the far corner of the
    // texture lies that far from the corner of the bounds, although the drawable fills just 0.1
    // units of it.
    auto [u1, v1] = Apply(fits->_matrixForDraw, fitBounds.X + 2.56f, fitBounds.Y + 2.56f);
    EXPECT_NEAR(u0, 0.0f, 1e-5f);
    EXPECT_NEAR(v0, 0.0f, 1e-5f);
    EXPECT_NEAR(u1, 1.0f, 1e-5f);
    EXPECT_NEAR(v1, 1.0f, 1e-5f);
    // The draw matrix leads to texture coordinates from 0 to 1, the mask matrix to clip space from
    // -1 to 1. Half the span, 1.28 units, is therefore 0 on X, and the lower edge is -1 on Y.
    auto [mx, my] = Apply(fits->_matrixForMask, fitBounds.X + 1.28f, fitBounds.Y);
    EXPECT_NEAR(mx, 0.0f, 1e-5f);
    EXPECT_NEAR(my, -1.0f, 1e-5f);

    // 400 pixels wide: the 4 units plus 5 % on each side fill X; Y stays one texel a pixel.
    const vtrRectF wideBounds = *overflows->_allClippedDrawRect;
    EXPECT_FLOAT_EQ(wideBounds.Width, 4.0f);
    // Five per cent of 4 units is 0.2, so X runs from 0.2 before the bounds to 4.2 after their
    // start, 4.4 units in all. Y starts at the bounds with no margin and again spans 2.56 units.
    auto [l, b] = Apply(overflows->_matrixForDraw, wideBounds.X - 0.2f, wideBounds.Y);
    auto [r, t] = Apply(overflows->_matrixForDraw, wideBounds.X + 4.2f, wideBounds.Y + 2.56f);
    EXPECT_NEAR(l, 0.0f, 1e-5f);
    EXPECT_NEAR(b, 0.0f, 1e-5f);
    EXPECT_NEAR(r, 1.0f, 1e-5f);
    EXPECT_NEAR(t, 1.0f, 1e-5f);
}

TEST_F(ClippingMasksTest, OffscreenDrawMatrixTakesClipSpaceBackToTheModel)
{
    // Offscreen 0 (part PartB) is masked and holds drawables; offscreen 1 (part PartE) holds
    // none, so its context is not in use and keeps finite matrices.
    modelkit::ModelDesc m;
    m.canvas.pixelsPerUnit = 100.0f;
    m.parameters = {modeltest::Param("ParamA", -1.0f, 1.0f, 0.0f, {-1.0f, 1.0f})};
    // Parts 1 and 2 are children of part 0. Part 2 gets no drawables, which is what leaves the
    // second offscreen empty.
    m.parts = {modeltest::Part("PartA"), modeltest::Part("PartB", 0), modeltest::Part("PartE", 0)};
    m.drawables = {modeltest::Quad("Mask", 0), modeltest::Quad("In", 1, 0, 0.3f, 0.1f),
                   modeltest::Quad("Other", 0, 0, 0.6f)};
    using Member = modelkit::DrawOrderMember;
    // The second number of Member::part is the index of the group with that part's members: part 0
    // leads to group 1, part 1 to group 2 and part 2 to the empty group 3.
    m.drawOrderGroups = {
        {{Member::part(0, 1)}, {}, {}},
        {{Member::drawable(0), Member::part(1, 2), Member::part(2, 3), Member::drawable(2)}, {}, {}},
        {{Member::drawable(1)}, {}, {}},
        {{}, {}, {}}};
    modelkit::Offscreen used;
    used.ownerPart = 1;
    used.masks = {0};
    modelkit::Offscreen empty;
    empty.ownerPart = 2;
    // A different mask from the first offscreen, so the empty one gets its own context and its
    // unused state can be seen separately.
    empty.masks = {2};
    m.offscreens = {used, empty};
    VantorModel* model = Load(m, 6);
    ASSERT_NE(model, nullptr);
    model->Update();

    VantorMatrix44 mvp;
    // Unequal scales and a shift, so that a missing or incomplete inverse would show on at least
    // one axis.
    mvp.ScaleRelative(0.5f, 2.0f);
    mvp.TranslateRelative(-0.2f, 0.1f);
    // Two managers are set up on the same model and differ only in the matrix passed. The plain
    // one serves as the reference and takes model coordinates directly.
    VantorClippingManager_OpenGLES2 plain;
    plain.Initialize(*model, 1, VantorRenderer::DrawableObjectType_Offscreen);
    plain.SetupMatrixForHighPrecision(*model, false, VantorRenderer::DrawableObjectType_Offscreen,
                                      VantorMatrix44());
    VantorClippingManager_OpenGLES2 viewed;
    viewed.Initialize(*model, 1, VantorRenderer::DrawableObjectType_Offscreen);
    viewed.SetupMatrixForHighPrecision(*model, false, VantorRenderer::DrawableObjectType_Offscreen, mvp);

    ASSERT_EQ(viewed.GetClippingContextListForMask().GetSize(), 2);
    VantorClippingContext_OpenGLES2* context = (*viewed.GetClippingContextListForOffscreen())[0];
    VantorClippingContext_OpenGLES2* reference = (*plain.GetClippingContextListForOffscreen())[0];
    ASSERT_TRUE(context->_isUsing);
    EXPECT_FLOAT_EQ(context->_allClippedDrawRect->X, 0.3f);
    // Each point goes two ways: through mvp and then the viewed draw matrix, or straight through
    // the reference. Equal results mean that the draw matrix undoes mvp first. The last point lies
    // far outside the drawable, so the match is not limited to the bounds.
    for (auto [x, y] : {std::pair{0.3f, 0.1f}, std::pair{0.4f, 0.2f}, std::pair{-1.0f, 2.0f}})
    {
        auto [cx, cy] = Apply(mvp, x, y);
        auto [u, v] = Apply(context->_matrixForDraw, cx, cy);
        auto [ru, rv] = Apply(reference->_matrixForDraw, x, y);
        EXPECT_NEAR(u, ru, 1e-5f);
        EXPECT_NEAR(v, rv, 1e-5f);
    }

    VantorClippingContext_OpenGLES2* unused = (*viewed.GetClippingContextListForOffscreen())[1];
    EXPECT_FALSE(unused->_isUsing);
    // The rectangle has no width, so a scale computed by dividing by it would be infinite or not a
    // number. The loop checks all 16 elements of both matrices for that.
    EXPECT_EQ(unused->_allClippedDrawRect->Width, 0.0f);
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_TRUE(std::isfinite(unused->_matrixForDraw.GetArray()[i]));
        EXPECT_TRUE(std::isfinite(unused->_matrixForMask.GetArray()[i]));
    }
}
