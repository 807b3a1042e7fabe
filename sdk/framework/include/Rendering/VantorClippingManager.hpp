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

class VantorModel;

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

    /**
     * One context per distinct mask set of the objects of kind (offscreen groups for
     * DrawableObjectType_Offscreen, drawables for anything else), with count mask textures.
     */
    void Initialize(VantorModel& model, vtrInt32 renderTextureCount, VantorRenderer::DrawableObjectType kind);

    /**
     * The context whose mask set equals the given indices as a set (order and repeats do not
     * matter), or null.
     */
    ClippingContextType* FindSameClip(const vtrInt32* drawableMasks, vtrInt32 drawableMaskCount) const;

    /** The model-space bounds of everything the context clips; sets whether it is in use. */
    void CalcClippedTotalBounds(VantorModel& model, ClippingContextType* clippingContext,
                                VantorRenderer::DrawableObjectType kind);

    /**
     * Hands tiles of the mask textures to the usingClipCount contexts in use, in list order;
     * contexts not in use keep their layout. 0 puts every context on the whole of channel R
     * of texture 0; more than the textures hold logs an error and does the same.
     */
    void SetupLayoutBounds(vtrInt32 usingClipCount);

    /**
     * The mask and draw matrices of a mask placed at layoutBounds, over the scratch bounds,
     * into the result matrices.
     */
    void CreateMatrixForMask(vtrBool isRightHanded, const vtrRectF* layoutBounds, vtrFloat32 scaleX,
                             vtrFloat32 scaleY);

    /**
     * Every context in use on the whole of channel R of texture 0 at one texel per model
     * pixel where it fits; for offscreen groups the draw matrix first undoes mvp. Draws
     * nothing.
     */
    void SetupMatrixForHighPrecision(VantorModel& model, vtrBool isRightHanded,
                                     VantorRenderer::DrawableObjectType kind, const VantorMatrix44& mvp);

    /** The drawables beneath the owner part of an offscreen group, nested groups included. */
    void CollectOffscreenChildDrawableIndexList(VantorModel& model, vtrInt32 offscreenIndex,
                                                vtrVector<vtrInt32>& list);
    /** The drawables beneath a part, nested groups included. */
    void CollectPartChildDrawableIndexList(VantorModel& model, vtrInt32 partIndex, vtrVector<vtrInt32>& list);

    const vtrVector<ClippingContextType*>& GetClippingContextListForMask() const
    {
        return _clippingContextListForMask;
    }
    const VantorMatrix44& GetMatrixForMaskResult() const { return _tmpMatrixForMask; }
    const VantorMatrix44& GetMatrixForDrawResult() const { return _tmpMatrixForDraw; }

protected:
    /** A new context of the back end's type over the model's own mask list. */
    virtual ClippingContextType* NewClippingContext(VantorModel& model, const vtrInt32* drawableMasks,
                                                    vtrInt32 drawableMaskCount) = 0;

    /** Counts the contexts in use after measuring every one. */
    vtrInt32 CalcAllClippedTotalBounds(VantorModel& model, VantorRenderer::DrawableObjectType kind);
    /** One false flag per mask texture. */
    void ResetClearedFlags();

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
