/*
 * Groups clipped objects by the set of masks they use, packs those masks as tiles into the four
 * channels of shared render textures, and gives each group in use one matrix for drawing its mask
 * and one for sampling it. Initialize builds the groups once; after that SetupClippingContext
 * measures bounds, assigns tiles, computes matrices and draws the masks, in that order.
 * SetupMatrixForHighPrecision is the other route, which computes matrices for whole-texture masks
 * and draws nothing. Both routes depend on the _isUsing flags set by the bounds pass, and share
 * the scratch rectangle and matrices that CreateMatrixForMask reads and writes.
 */
#include "Rendering/OpenGL/VantorClippingManager_OpenGLES2.hpp"

#include "Model/VantorModel.hpp"
#include "Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"
#include "VantorContextRegistry.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

// The mask index list and its count go to the base class. Buffer 0 is a starting value that
// SetupLayoutBounds replaces, and model is accepted but not read.
VantorClippingContext_OpenGLES2::VantorClippingContext_OpenGLES2(VantorClippingManager_OpenGLES2* manager,
                                                                 VantorModel& model,
                                                                 const vtrInt32* clippingDrawableIndices,
                                                                 vtrInt32 clipCount)
    : VantorClippingContext(clippingDrawableIndices, clipCount), _bufferIndex(0), _owner(manager)
{
    (void)model;
}

// Does nothing with _owner: the context merely points back to its manager and does not delete it.
VantorClippingContext_OpenGLES2::~VantorClippingContext_OpenGLES2() {}

// ---- Manager algorithms ---------------------------------------------------------------------

namespace
{

// Largest finite 32-bit float. The bounds code starts from it and later compares for equality with
// it to learn that no vertex was seen.
const vtrFloat32 LargestFloat = 3.4028235e38f;
const vtrFloat32 OneThird = 0.33333334f;

vtrBool Contains(const vtrInt32* list, vtrInt32 count, vtrInt32 value)
{
    for (vtrInt32 i = 0; i < count; ++i)
    {
        if (list[i] == value)
        {
            return true;
        }
    }
    return false;
}

// Drawables beneath a part (the hierarchy already lists nested ones) and, through the groups
// beneath it, those of every nested group. A group met again is not walked twice, so a
// malformed hierarchy cannot recurse without end.
void CollectBeneath(const vtrVector<VantorModel::VantorModelPartInfo>& hierarchy, const vtrInt32* owners,
                    vtrInt32 offscreenCount, vtrInt32 partIndex, vtrVector<vtrInt32>& list,
                    vtrVector<vtrBool>& visited)
{
    // Also ends the recursion for an owner index that names no part, such as -1, which then adds
    // nothing.
    if (partIndex < 0 || partIndex >= hierarchy.GetSize())
    {
        return;
    }
    const VantorModel::PartChildDrawObjects& beneath = hierarchy[partIndex].childDrawObjects;
    for (vtrInt32 i = 0; i < beneath.drawableIndices.GetSize(); ++i)
    {
        // Repeats are kept. For the bounds this list feeds, a drawable listed twice is just
        // measured twice with the same result.
        list.PushBack(static_cast<vtrInt32>(beneath.drawableIndices[i]));
    }
    for (vtrInt32 i = 0; i < beneath.offscreenIndices.GetSize(); ++i)
    {
        const vtrInt32 offscreen = static_cast<vtrInt32>(beneath.offscreenIndices[i]);
        // The range test has to come first, because visited has exactly offscreenCount entries.
        if (offscreen < 0 || offscreen >= offscreenCount || visited[offscreen])
        {
            continue;
        }
        // Marked before descending rather than after, so a group that leads back to itself is
        // already known when it is met further down.
        visited[offscreen] = true;
        CollectBeneath(hierarchy, owners, offscreenCount, owners[offscreen], list, visited);
    }
}

} // namespace

// Builds one context per distinct mask set and a lookup list with one entry per object. The lists
// are only appended to, so they are expected to be empty on entry. With masks {5, 7} on object 0,
// none on object 1 and {7, 5} on object 2, the lookup becomes {A, null, A} while the mask list
// holds A once.
template <class C, class R>
void VantorClippingManager<C, R>::Initialize(VantorModel& model, vtrInt32 renderTextureCount,
                                             VantorRenderer::DrawableObjectType kind)
{
    _renderTextureCount = renderTextureCount;
    for (vtrInt32 i = 0; i < renderTextureCount; ++i)
    {
        _clearedMaskBufferFlags.PushBack(false);
    }

    // From here on one loop serves both kinds; the flag just selects the model's tables and the
    // lookup list to fill.
    const vtrBool offscreens = kind == VantorRenderer::DrawableObjectType_Offscreen;
    const vtrInt32 count = offscreens ? model.GetOffscreenCount() : model.GetDrawableCount();
    const vtrInt32* maskCounts = offscreens ? model.GetOffscreenMaskCounts() : model.GetDrawableMaskCounts();
    const vtrInt32** masks = offscreens ? model.GetOffscreenMasks() : model.GetDrawableMasks();
    vtrVector<C*>& perObject = offscreens ? _clippingContextListForOffscreen : _clippingContextListForDraw;

    for (vtrInt32 i = 0; i < count; ++i)
    {
        if (maskCounts == nullptr || masks == nullptr || maskCounts[i] <= 0)
        {
            // The null entry keeps the list aligned, so an object's index is also its position in
            // the lookup list.
            perObject.PushBack(nullptr);
            continue;
        }
        C* context = FindSameClip(masks[i], maskCounts[i]);
        if (context == nullptr)
        {
            context = NewClippingContext(model, masks[i], maskCounts[i]);
            // Reached for new contexts alone, so a shared context appears once here and its mask
            // is measured and laid out once.
            _clippingContextListForMask.PushBack(context);
        }
        // The context also records whom it clips; CalcClippedTotalBounds later reads the list that
        // matches the kind.
        if (offscreens)
        {
            context->AddClippedOffscreen(i);
        }
        else
        {
            context->AddClippedDrawable(i);
        }
        perObject.PushBack(context);
    }
}

// Compares the index lists as sets, so order and repeats do not matter, and returns the first
// match or null when a new context is needed.
template <class C, class R>
C* VantorClippingManager<C, R>::FindSameClip(const vtrInt32* drawableMasks, vtrInt32 drawableMaskCount) const
{
    // Both ways: with repeated indices a one-way check would let {1, 1} take the context of
    // {1, 2} and the other clipped object would lose part of its mask.
    for (vtrInt32 i = 0; i < _clippingContextListForMask.GetSize(); ++i)
    {
        C* context = _clippingContextListForMask[i];
        vtrBool same = true;
        // Testing same in the loop condition ends the comparison at the first index that is not
        // found.
        for (vtrInt32 j = 0; same && j < context->_clippingIdCount; ++j)
        {
            same = Contains(drawableMasks, drawableMaskCount, context->_clippingIdList[j]);
        }
        for (vtrInt32 j = 0; same && j < drawableMaskCount; ++j)
        {
            same = Contains(context->_clippingIdList, context->_clippingIdCount, drawableMasks[j]);
        }
        if (same)
        {
            return context;
        }
    }
    return nullptr;
}

// Appends to list without clearing it, which lets a caller gather several groups into one list.
// The visited flags are new for each call, so they guard against cycles within one walk but not
// against repeats between calls.
template <class C, class R>
void VantorClippingManager<C, R>::CollectPartChildDrawableIndexList(VantorModel& model, vtrInt32 partIndex,
                                                                    vtrVector<vtrInt32>& list)
{
    const vtrInt32 offscreenCount = model.GetOffscreenCount();
    vtrVector<vtrBool> visited;
    visited.Resize(offscreenCount, false);
    CollectBeneath(model.GetPartsHierarchy(), model.GetOffscreenOwnerIndices(), offscreenCount, partIndex,
                   list, visited);
}

template <class C, class R>
void VantorClippingManager<C, R>::CollectOffscreenChildDrawableIndexList(VantorModel& model,
                                                                         vtrInt32 offscreenIndex,
                                                                         vtrVector<vtrInt32>& list)
{
    // An offscreen object has no drawables of its own in this lookup; its owner index leads to the
    // part whose subtree holds them.
    const vtrInt32* owners = model.GetOffscreenOwnerIndices();
    if (owners == nullptr || offscreenIndex < 0 || offscreenIndex >= model.GetOffscreenCount())
    {
        return;
    }
    CollectPartChildDrawableIndexList(model, owners[offscreenIndex], list);
}

// Finds the rectangle around everything the context clips and decides whether the context is in
// use. The layout and matrix steps rely on both results, so this must run before them.
template <class C, class R>
void VantorClippingManager<C, R>::CalcClippedTotalBounds(VantorModel& model, C* clippingContext,
                                                         VantorRenderer::DrawableObjectType kind)
{
    vtrVector<vtrInt32> gathered;
    const vtrVector<vtrInt32>* drawables = clippingContext->_clippedDrawableIndexList;
    if (kind == VantorRenderer::DrawableObjectType_Offscreen)
    {
        const vtrVector<vtrInt32>& groups = *clippingContext->_clippedOffscreenIndexList;
        for (vtrInt32 i = 0; i < groups.GetSize(); ++i)
        {
            CollectOffscreenChildDrawableIndexList(model, groups[i], gathered);
        }
        // Points at a local list, which is fine because drawables is not used after this method
        // returns.
        drawables = &gathered;
    }

    // The limits start inside out, so the first vertex replaces both: x = 3 is below the largest
    // float and above its negative.
    vtrFloat32 minX = LargestFloat;
    vtrFloat32 minY = LargestFloat;
    vtrFloat32 maxX = -LargestFloat;
    vtrFloat32 maxY = -LargestFloat;
    const vtrInt32 drawableCount = model.GetDrawableCount();
    for (vtrInt32 i = 0; i < drawables->GetSize(); ++i)
    {
        const vtrInt32 drawable = (*drawables)[i];
        if (drawable < 0 || drawable >= drawableCount)
        {
            continue;
        }
        const vtrInt32 vertexCount = model.GetDrawableVertexCount(drawable);
        const vtrFloat32* vertices = model.GetDrawableVertices(drawable);
        if (vertices == nullptr)
        {
            continue;
        }
        vtrFloat32 ownMinX = LargestFloat;
        vtrFloat32 ownMinY = LargestFloat;
        vtrFloat32 ownMaxX = -LargestFloat;
        vtrFloat32 ownMaxY = -LargestFloat;
        for (vtrInt32 v = 0; v < vertexCount; ++v)
        {
            // Vertices are stored as x, y pairs, so vertex 2 occupies elements 4 and 5.
            const vtrFloat32 x = vertices[2 * v];
            const vtrFloat32 y = vertices[2 * v + 1];
            ownMinX = x < ownMinX ? x : ownMinX;
            ownMaxX = x > ownMaxX ? x : ownMaxX;
            ownMinY = y < ownMinY ? y : ownMinY;
            ownMaxY = y > ownMaxY ? y : ownMaxY;
        }
        // Still at the start value, so no vertex was read; merging is skipped for this drawable.
        if (ownMinX == LargestFloat)
        {
            continue;
        }
        minX = ownMinX < minX ? ownMinX : minX;
        minY = ownMinY < minY ? ownMinY : minY;
        maxX = ownMaxX > maxX ? ownMaxX : maxX;
        maxY = ownMaxY > maxY ? ownMaxY : maxY;
    }

    vtrRectF* bounds = clippingContext->_allClippedDrawRect;
    // Nothing measurable was found. The zero rectangle must not reach the scale divisions, which
    // is why the matrix loops skip contexts whose _isUsing is false.
    if (minX == LargestFloat)
    {
        clippingContext->_isUsing = false;
        bounds->X = bounds->Y = bounds->Width = bounds->Height = 0.0f;
        return;
    }
    clippingContext->_isUsing = true;
    bounds->X = minX;
    bounds->Y = minY;
    // Stored as origin and size: x values from -0.5 to 1.5 give X = -0.5 and Width = 2.0.
    bounds->Width = maxX - minX;
    bounds->Height = maxY - minY;
}

// Refreshes every context, not just enough to know that one is in use, and the count returned
// becomes the number of tiles to lay out.
template <class C, class R>
vtrInt32 VantorClippingManager<C, R>::CalcAllClippedTotalBounds(VantorModel& model,
                                                                VantorRenderer::DrawableObjectType kind)
{
    vtrInt32 inUse = 0;
    for (vtrInt32 i = 0; i < _clippingContextListForMask.GetSize(); ++i)
    {
        CalcClippedTotalBounds(model, _clippingContextListForMask[i], kind);
        if (_clippingContextListForMask[i]->_isUsing)
        {
            ++inUse;
        }
    }
    return inUse;
}

// Marks each mask texture as not yet cleared. The list is rebuilt when its length no longer
// matches the texture count; otherwise it is reused in place.
template <class C, class R> void VantorClippingManager<C, R>::ResetClearedFlags()
{
    if (_clearedMaskBufferFlags.GetSize() == _renderTextureCount)
    {
        for (vtrInt32 i = 0; i < _renderTextureCount; ++i)
        {
            _clearedMaskBufferFlags[i] = false;
        }
        return;
    }
    _clearedMaskBufferFlags.Clear();
    for (vtrInt32 i = 0; i < _renderTextureCount; ++i)
    {
        _clearedMaskBufferFlags.PushBack(false);
    }
}

// Spreads the contexts in use over textures, then channels, then tiles within a channel. The
// texture count must be at least 1 when there are tiles to hand out, since it is used as a
// divisor.
template <class C, class R> void VantorClippingManager<C, R>::SetupLayoutBounds(vtrInt32 usingClipCount)
{
    const vtrInt32 textureCount = _renderTextureCount;
    // One texture allows 4 channels of 9 tiles, 36 in all. With more textures the limit is 32
    // each, or 8 per channel, so two textures take 64.
    const vtrInt32 maximum = textureCount <= 1 ? 36 : 32 * textureCount;

    // A count of 0 is how SetupMatrixForHighPrecision asks for the whole-texture layout. Too high
    // a count takes the same branch after logging the excess: 40 masks on one texture report 4.
    if (usingClipCount <= 0 || usingClipCount > maximum)
    {
        if (usingClipCount > maximum)
        {
            Utils::VantorDebug::Print(
                VantorFramework::Option::LogLevel_Error,
                "[VTR][E]not supported mask count : %d\n[Details] render texture count: "
                "%d\n, mask count : %d\n",
                usingClipCount - maximum, textureCount, usingClipCount);
        }
        for (vtrInt32 i = 0; i < _clippingContextListForMask.GetSize(); ++i)
        {
            C* context = _clippingContextListForMask[i];
            context->_layoutChannelIndex = 0;
            context->_layoutBounds->X = 0.0f;
            context->_layoutBounds->Y = 0.0f;
            context->_layoutBounds->Width = 1.0f;
            context->_layoutBounds->Height = 1.0f;
            context->_bufferIndex = 0;
        }
        return;
    }

    // Rounded up, so the first short_ textures hold perTexture tiles and the rest one fewer;
    // short_ is 0 when the division is even. For 7 contexts on 2 textures, perTexture is 4, short_
    // is 1, perChannel is 1 and extra is 0.
    const vtrInt32 perTexture = (usingClipCount + textureCount - 1) / textureCount;
    const vtrInt32 short_ = usingClipCount % textureCount;
    const vtrInt32 perChannel = perTexture / 4;
    const vtrInt32 extra = perTexture % 4;

    // Tiles go only to contexts in use: counting the contexts in use but handing tiles to the
    // first ones of the list would leave a context in use further down with a stale or empty
    // rectangle.
    vtrInt32 next = 0;
    const vtrInt32 contextCount = _clippingContextListForMask.GetSize();
    // The position is captured by reference and carries on across channels and textures, so no
    // context gets two tiles.
    auto nextInUse = [&]() -> C*
    {
        while (next < contextCount)
        {
            C* context = _clippingContextListForMask[next++];
            if (context->_isUsing)
            {
                return context;
            }
        }
        return nullptr;
    };

    for (vtrInt32 texture = 0; texture < textureCount; ++texture)
    {
        for (vtrInt32 channel = 0; channel < 4; ++channel)
        {
            vtrInt32 n = perChannel + (channel < extra ? 1 : 0);
            // Picks the channel that gives up a tile in the less filled textures. With 7 contexts
            // on 2 textures it is channel 0, so texture 1 holds 0, 1, 1, 1. With 5 contexts
            // perChannel is 0 and extra is 3; channel 3 is empty already, so channel 2 gives up
            // its tile and the textures hold 3 and 2.
            const vtrInt32 shortChannel = perChannel < 1 ? extra - 1 : extra;
            if (channel == shortChannel && short_ > 0 && texture >= short_)
            {
                --n;
            }
            for (vtrInt32 i = 0; i < n; ++i)
            {
                C* context = nextInUse();
                if (context == nullptr)
                {
                    return;
                }
                vtrRectF* bounds = context->_layoutBounds;
                // The tile shape follows from how many share the channel: the whole area, two
                // halves, a 2 by 2 grid for 3 or 4, and a 3 by 3 grid for 5 to 9. In the last case
                // i = 4 lands in the middle, at X = 1/3 and Y = 1/3, because i / 3 is an integer
                // division.
                if (n == 1)
                {
                    *bounds = vtrRectF(0.0f, 0.0f, 1.0f, 1.0f);
                }
                else if (n == 2)
                {
                    *bounds = vtrRectF(i * 0.5f, 0.0f, 0.5f, 1.0f);
                }
                else if (n <= 4)
                {
                    *bounds = vtrRectF((i % 2) * 0.5f, (i / 2) * 0.5f, 0.5f, 0.5f);
                }
                else
                {
                    *bounds = vtrRectF((i % 3) / 3.0f, (i / 3) / 3.0f, OneThird, OneThird);
                }
                context->_layoutChannelIndex = channel;
                context->_bufferIndex = texture;
            }
        }
    }
}

// Reads its model rectangle from _tmpBoundsOnModel, so the caller must set that first; results are
// left in _tmpMatrixForMask and _tmpMatrixForDraw.
template <class C, class R>
void VantorClippingManager<C, R>::CreateMatrixForMask(vtrBool isRightHanded, const vtrRectF* layoutBounds,
                                                      vtrFloat32 scaleX, vtrFloat32 scaleY)
{
    // The steps apply to a vertex from last to first: move the bounds to the origin, scale, move
    // to the tile, then stretch 0..1 to -1..1. With bounds starting at -1, scale 0.25 and a tile
    // at 0.5, x = 1 becomes 0.5, then 1.0, and ends at 1.0 on the right edge.
    _tmpMatrix.LoadIdentity();
    _tmpMatrix.TranslateRelative(-1.0f, -1.0f);
    _tmpMatrix.ScaleRelative(2.0f, 2.0f);
    _tmpMatrix.TranslateRelative(layoutBounds->X, layoutBounds->Y);
    _tmpMatrix.ScaleRelative(scaleX, scaleY);
    _tmpMatrix.TranslateRelative(-_tmpBoundsOnModel.X, -_tmpBoundsOnModel.Y);
    _tmpMatrixForMask.SetMatrix(_tmpMatrix.GetArray());

    // Negates both the tile offset and the y scale, so the whole y result changes sign. This
    // matrix omits the stretch to -1..1, because it yields texture coordinates in 0..1.
    const vtrFloat32 flip = isRightHanded ? -1.0f : 1.0f;
    _tmpMatrix.LoadIdentity();
    _tmpMatrix.TranslateRelative(layoutBounds->X, layoutBounds->Y * flip);
    _tmpMatrix.ScaleRelative(scaleX, scaleY * flip);
    _tmpMatrix.TranslateRelative(-_tmpBoundsOnModel.X, -_tmpBoundsOnModel.Y);
    _tmpMatrixForDraw.SetMatrix(_tmpMatrix.GetArray());
}

// Gives each context in use a matrix pair for a mask that fills a whole texture. If nothing is in
// use it returns early and leaves earlier layouts and matrices untouched.
template <class C, class R>
void VantorClippingManager<C, R>::SetupMatrixForHighPrecision(VantorModel& model, vtrBool isRightHanded,
                                                              VantorRenderer::DrawableObjectType kind,
                                                              const VantorMatrix44& mvp)
{
    if (CalcAllClippedTotalBounds(model, kind) <= 0)
    {
        return;
    }
    // Must precede the loop, which reads the layout rectangles; 0 gives each context the full
    // area, channel 0 and buffer 0.
    SetupLayoutBounds(0);
    ResetClearedFlags();

    const vtrBool offscreens = kind == VantorRenderer::DrawableObjectType_Offscreen;
    const VantorMatrix44 inverse = offscreens ? mvp.GetInvert() : VantorMatrix44();
    for (vtrInt32 i = 0; i < _clippingContextListForMask.GetSize(); ++i)
    {
        C* context = _clippingContextListForMask[i];
        if (!context->_isUsing)
        {
            // Zero bounds would divide by zero below; such a context is never drawn.
            continue;
        }
        const vtrFloat32 pixelsPerUnit = model.GetPixelsPerUnit();
        const vtrRectF* layout = context->_layoutBounds;
        const vtrFloat32 maskPixelWidth = _clippingMaskBufferSize.X * layout->Width;
        const vtrFloat32 maskPixelHeight = _clippingMaskBufferSize.Y * layout->Height;
        const vtrRectF* all = context->_allClippedDrawRect;
        _tmpBoundsOnModel.SetRect(all);

        vtrFloat32 scaleX;
        // Bounds larger in pixels than the mask are shrunk to fit, with a margin; smaller ones
        // keep one mask pixel per model pixel. At 1000 pixels per unit and a 256 pixel mask, a
        // width of 0.2 is 200 pixels, so scaleX is 1000 / 256 = 3.90625 and the object covers
        // 0.78125 of the texture.
        if (_tmpBoundsOnModel.Width * pixelsPerUnit > maskPixelWidth)
        {
            _tmpBoundsOnModel.Expand(all->Width * 0.05f, 0.0f);
            scaleX = layout->Width / _tmpBoundsOnModel.Width;
        }
        else
        {
            scaleX = pixelsPerUnit / maskPixelWidth;
        }
        vtrFloat32 scaleY;
        // Height is decided separately from width, so one axis may be shrunk while the other keeps
        // its pixel scale.
        if (_tmpBoundsOnModel.Height * pixelsPerUnit > maskPixelHeight)
        {
            _tmpBoundsOnModel.Expand(0.0f, all->Height * 0.05f);
            scaleY = layout->Height / _tmpBoundsOnModel.Height;
        }
        else
        {
            scaleY = pixelsPerUnit / maskPixelHeight;
        }

        CreateMatrixForMask(isRightHanded, layout, scaleX, scaleY);
        context->_matrixForMask.SetMatrix(_tmpMatrixForMask.GetArray());
        context->_matrixForDraw.SetMatrix(_tmpMatrixForDraw.GetArray());
        if (offscreens)
        {
            context->_matrixForDraw.MultiplyByMatrix(&inverse);
        }
    }
}

// The template bodies live in this source file, so other sources can link against them only for
// the pair instantiated here.
template class VantorClippingManager<VantorClippingContext_OpenGLES2, VantorRenderTarget_OpenGLES2>;

VantorClippingManager_OpenGLES2::VantorClippingManager_OpenGLES2()
{
    ResolveForCurrentContext(*this);
}

// ---- Shared mask textures -------------------------------------------------------------------

VantorClippingContext_OpenGLES2*
VantorClippingManager_OpenGLES2::NewClippingContext(VantorModel& model, const vtrInt32* drawableMasks,
                                                    vtrInt32 drawableMaskCount)
{
    // Called from the shared Initialize, which keeps the result in its mask list; this becomes the
    // context's owner pointer.
    return VTR_NEW VantorClippingContext_OpenGLES2(this, model, drawableMasks, drawableMaskCount);
}

// Renders the masks of the contexts in use into the shared textures. The caller passes the
// framebuffer and viewport that were active before, since both change during the pass.
void VantorClippingManager_OpenGLES2::SetupClippingContext(VantorModel& model,
                                                           VantorRenderer_OpenGLES2* renderer,
                                                           vtrInt32 lastFbo, vtrInt32 lastViewport[4],
                                                           VantorRenderer::DrawableObjectType kind)
{
    ResolveForCurrentContext(*this);
    const vtrInt32 inUse = CalcAllClippedTotalBounds(model, kind);
    // Returns before the viewport or a framebuffer is changed, so there is nothing to restore on
    // this path.
    if (inUse <= 0)
    {
        return;
    }
    const vtrBool offscreens = kind == VantorRenderer::DrawableObjectType_Offscreen;

    glViewport(0, 0, static_cast<GLsizei>(_clippingMaskBufferSize.X),
               static_cast<GLsizei>(_clippingMaskBufferSize.Y));
    _currentMaskBuffer =
        offscreens ? renderer->GetOffscreenMaskBuffer(0) : renderer->GetDrawableMaskBuffer(0);
    _currentMaskBuffer->BeginDraw(lastFbo);
    renderer->PreDraw();

    // Needs the _isUsing flags from the bounds pass above and must run before the loop reads tiles
    // and buffer indices.
    SetupLayoutBounds(inUse);
    ResetClearedFlags();

    const VantorMatrix44 inverse = offscreens ? renderer->GetMvpMatrix().GetInvert() : VantorMatrix44();
    for (vtrInt32 i = 0; i < _clippingContextListForMask.GetSize(); ++i)
    {
        VantorClippingContext_OpenGLES2* context = _clippingContextListForMask[i];
        if (!context->_isUsing)
        {
            // No tile was handed out and its bounds are empty.
            continue;
        }
        VantorRenderTarget_OpenGLES2* buffer = offscreens
                                                   ? renderer->GetOffscreenMaskBuffer(context->_bufferIndex)
                                                   : renderer->GetDrawableMaskBuffer(context->_bufferIndex);
        // Tiles are handed out in list order with rising texture numbers, so this loop moves
        // through the buffers without returning to an earlier one. The open buffer is ended before
        // the next begins, and PreDraw is repeated after each BeginDraw.
        if (buffer != _currentMaskBuffer)
        {
            _currentMaskBuffer->EndDraw();
            _currentMaskBuffer = buffer;
            _currentMaskBuffer->BeginDraw(lastFbo);
            renderer->PreDraw();
        }

        const vtrRectF* all = context->_allClippedDrawRect;
        const vtrRectF* layout = context->_layoutBounds;
        _tmpBoundsOnModel.SetRect(all);
        // The margin is 5% of the original size, so a width of 2.0 passes 0.1. Expanding before
        // the scale is computed makes the enlarged rectangle, not the bare bounds, fill the tile.
        _tmpBoundsOnModel.Expand(all->Width * 0.05f, all->Height * 0.05f);
        const vtrFloat32 scaleX = layout->Width / _tmpBoundsOnModel.Width;
        const vtrFloat32 scaleY = layout->Height / _tmpBoundsOnModel.Height;
        CreateMatrixForMask(false, layout, scaleX, scaleY);
        context->_matrixForMask.SetMatrix(_tmpMatrixForMask.GetArray());
        context->_matrixForDraw.SetMatrix(_tmpMatrixForDraw.GetArray());
        if (offscreens)
        {
            context->_matrixForDraw.MultiplyByMatrix(&inverse);
        }

        for (vtrInt32 m = 0; m < context->_clippingIdCount; ++m)
        {
            const vtrInt32 maskDrawable = context->_clippingIdList[m];
            // The range test runs first, so the flag is never queried for a bad index. A mask
            // drawable whose vertex positions are not flagged as changed is not drawn in this
            // pass.
            if (maskDrawable < 0 || maskDrawable >= model.GetDrawableCount() ||
                !model.GetDrawableDynamicFlagVertexPositionsDidChange(maskDrawable))
            {
                continue;
            }
            renderer->IsCulling(model.GetDrawableCulling(maskDrawable) != 0);
            // Clearing waits for the first mask drawn into a texture and happens once per pass,
            // because a second clear would wipe tiles that other contexts have already drawn
            // there.
            if (!_clearedMaskBufferFlags[context->_bufferIndex])
            {
                glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT);
                _clearedMaskBufferFlags[context->_bufferIndex] = true;
            }
            // Set before the draw call so that the renderer knows which context's mask it is
            // drawing.
            renderer->SetClippingContextBufferForMask(context);
            renderer->DrawMeshOpenGL(model, maskDrawable);
        }
    }

    _currentMaskBuffer->EndDraw();
    // Drops the reference to the last context, so later draws are not taken for mask drawing.
    renderer->SetClippingContextBufferForMask(nullptr);
    glViewport(lastViewport[0], lastViewport[1], lastViewport[2], lastViewport[3]);
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
