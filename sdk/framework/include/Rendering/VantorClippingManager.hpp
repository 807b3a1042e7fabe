#pragma once

// Clipping masks: a context per distinct mask set of a model, and the manager that holds them
// with the mask textures' size and channel selectors. The per-frame layout and matrices are
// recomputed by the manager's algorithms; these are the records they work on.

#include "../Math/VantorMatrix44.hpp"
#include "../Math/VantorVector2.hpp"
#include "../Type/vtrRectF.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "../VantorAllocation.hpp"
#include "VantorRenderer.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

/** One distinct mask set and the objects it clips. */
class VantorClippingContext
{
public:
    /** Over the model's own list of maskCount indices, which is not copied. */
    VantorClippingContext(const vtrInt32* clippingDrawableIndices, vtrInt32 clipCount);
    virtual ~VantorClippingContext();

    void AddClippedDrawable(vtrInt32 drawableIndex);
    void AddClippedOffscreen(vtrInt32 offscreenIndex);

    /** Some object clipped by this context has a vertex; recomputed every frame. */
    vtrBool _isUsing;
    const vtrInt32* _clippingIdList;
    vtrInt32 _clippingIdCount;
    /** Channel of the mask texture that holds the mask: 0 R, 1 G, 2 B, 3 A. */
    vtrInt32 _layoutChannelIndex;
    /** The mask's rectangle in the mask texture, in texture units (0..1). */
    vtrRectF* _layoutBounds;
    /** Model-space rectangle around everything clipped by this context. */
    vtrRectF* _allClippedDrawRect;
    /** Model coordinates to the mask's place in the mask texture, in its clip space. */
    VantorMatrix44 _matrixForMask;
    /** Clipped positions to texture coordinates of the mask texture. */
    VantorMatrix44 _matrixForDraw;
    vtrVector<vtrInt32>* _clippedDrawableIndexList;
    vtrVector<vtrInt32>* _clippedOffscreenIndexList;

private:
    VantorClippingContext(const VantorClippingContext&) = delete;
    VantorClippingContext& operator=(const VantorClippingContext&) = delete;
};

/** The contexts of one model and kind of object, with the mask textures they are drawn into. */
template <class ClippingContextType, class RenderTargetType> class VantorClippingManager
{
public:
    VantorClippingManager()
        : _currentMaskBuffer(nullptr), _clippingMaskBufferSize(256.0f, 256.0f), _renderTextureCount(0)
    {
        _channelColors.PushBack(VTR_NEW VantorRenderer::VantorTextureColor(1.0f, 0.0f, 0.0f, 0.0f));
        _channelColors.PushBack(VTR_NEW VantorRenderer::VantorTextureColor(0.0f, 1.0f, 0.0f, 0.0f));
        _channelColors.PushBack(VTR_NEW VantorRenderer::VantorTextureColor(0.0f, 0.0f, 1.0f, 0.0f));
        _channelColors.PushBack(VTR_NEW VantorRenderer::VantorTextureColor(0.0f, 0.0f, 0.0f, 1.0f));
    }

    /** Deletes every context of the mask list and the channel colours. */
    virtual ~VantorClippingManager()
    {
        for (vtrInt32 i = 0; i < _clippingContextListForMask.GetSize(); ++i)
        {
            VtrDelete(_clippingContextListForMask[i]);
        }
        _clippingContextListForMask.Clear();
        _clippingContextListForDraw.Clear();
        _clippingContextListForOffscreen.Clear();
        for (vtrInt32 i = 0; i < _channelColors.GetSize(); ++i)
        {
            VtrDelete(_channelColors[i]);
        }
        _channelColors.Clear();
    }

    /** The one-hot colour of channel 0..3. */
    VantorRenderer::VantorTextureColor* GetChannelFlagAsColor(vtrInt32 channelIndex)
    {
        return _channelColors[channelIndex];
    }

    void SetClippingMaskBufferSize(vtrFloat32 width, vtrFloat32 height)
    {
        _clippingMaskBufferSize = VantorVector2(width, height);
    }
    VantorVector2 GetClippingMaskBufferSize() const { return _clippingMaskBufferSize; }
    vtrInt32 GetRenderTextureCount() const { return _renderTextureCount; }

    vtrVector<ClippingContextType*>* GetClippingContextListForDraw() { return &_clippingContextListForDraw; }
    vtrVector<ClippingContextType*>* GetClippingContextListForOffscreen()
    {
        return &_clippingContextListForOffscreen;
    }

protected:
    RenderTargetType* _currentMaskBuffer;
    vtrVector<vtrBool> _clearedMaskBufferFlags;
    vtrVector<VantorRenderer::VantorTextureColor*> _channelColors;
    vtrVector<ClippingContextType*> _clippingContextListForMask;
    vtrVector<ClippingContextType*> _clippingContextListForDraw;
    vtrVector<ClippingContextType*> _clippingContextListForOffscreen;
    VantorVector2 _clippingMaskBufferSize;
    vtrInt32 _renderTextureCount;
    VantorMatrix44 _tmpMatrix;
    VantorMatrix44 _tmpMatrixForMask;
    VantorMatrix44 _tmpMatrixForDraw;
    vtrRectF _tmpBoundsOnModel;

private:
    VantorClippingManager(const VantorClippingManager&) = delete;
    VantorClippingManager& operator=(const VantorClippingManager&) = delete;
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
