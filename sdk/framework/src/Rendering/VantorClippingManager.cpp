/*
 * Records which drawables and offscreens are drawn through one set of clipping drawables; both
 * lists start empty and grow in call order, duplicates included.
 */
#include "Rendering/VantorClippingManager.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

// The destructor frees the four objects allocated here but not clippingDrawableIndices, so that
// array stays with the caller and must outlive its use through this context.
VantorClippingContext::VantorClippingContext(const vtrInt32* clippingDrawableIndices, vtrInt32 clipCount)
    : _isUsing(false), _clippingIdList(clippingDrawableIndices), _clippingIdCount(clipCount),
      _layoutChannelIndex(0), _layoutBounds(VTR_NEW vtrRectF()), _allClippedDrawRect(VTR_NEW vtrRectF()),
      _clippedDrawableIndexList(VTR_NEW vtrVector<vtrInt32>()),
      _clippedOffscreenIndexList(VTR_NEW vtrVector<vtrInt32>())
{
}

VantorClippingContext::~VantorClippingContext()
{
    VtrDelete(_layoutBounds);
    VtrDelete(_allClippedDrawRect);
    VtrDelete(_clippedDrawableIndexList);
    VtrDelete(_clippedOffscreenIndexList);
}

void VantorClippingContext::AddClippedDrawable(vtrInt32 drawableIndex)
{
    _clippedDrawableIndexList->PushBack(drawableIndex);
}

void VantorClippingContext::AddClippedOffscreen(vtrInt32 offscreenIndex)
{
    _clippedOffscreenIndexList->PushBack(offscreenIndex);
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
