// The model entry points and the per-array read-out functions.
//
// Each function checks its handle (and, for the entry points, its other arguments) in the
// documented order, reports the first failing check as "[VTR] [E]<name>: <reason>\n" and
// returns its failure value; otherwise it returns a count or the address of an array that
// lives in the instance or in the moc. Nothing is copied.

#include <cstdint>

#include "model_instance.h"
#include "report.h"
#include "update.h"
#include "vtrCore.h"

namespace
{

using namespace vtr;
using namespace vtr::moc3;

constexpr const char* kInvalidModel = "\"model\" is invalid.";
constexpr const char* kInvalidMoc = "\"moc\" is invalid.";

inline const ModelHeader* header(const vtrModel* model)
{
    return reinterpret_cast<const ModelHeader*>(model);
}

inline ModelHeader* header(vtrModel* model)
{
    return reinterpret_cast<ModelHeader*>(model);
}

// The handle check every read-out starts with.
inline const ModelHeader* checked(const vtrModel* model, const char* function)
{
    if (model == nullptr)
    {
        ReportInvalidArgument(function, kInvalidModel);
    }
    return header(model);
}

// Address of a moc section, handed out as the array the interface promises.
template <class T> T* mocArray(const ModelHeader* h, int32_t section)
{
    return reinterpret_cast<T*>(SectionAddress(h->moc, section));
}

// Offscreen arrays exist from version 6; older models answer null without a message.
template <class T> T* offscreenArray(const vtrModel* model, const char* function, int32_t section)
{
    const ModelHeader* h = checked(model, function);
    if (h == nullptr || Version(h->moc) < 6)
    {
        return nullptr;
    }
    return mocArray<T>(h, section);
}

inline bool isAligned(const void* address, std::uintptr_t alignment)
{
    return reinterpret_cast<std::uintptr_t>(address) % alignment == 0;
}

} // namespace

// ---- Model entry points ----------------------------------------------------------------------

extern "C" uint32_t vtrGetSizeofModel(const vtrMoc* moc)
{
    if (moc == nullptr)
    {
        ReportInvalidArgument("vtrGetSizeofModel", kInvalidMoc);
        return 0;
    }
    const uint32_t size = modelInstanceSize(MocView(moc));
    if (size == 0)
    {
        // The moc's counts describe an instance beyond 4 GiB: no block can hold it.
        ReportInvalidArgument("vtrGetSizeofModel", kInvalidMoc);
    }
    return size;
}

extern "C" vtrModel* vtrInitializeModelInPlace(const vtrMoc* moc, void* address, uint32_t size)
{
    constexpr const char* kName = "vtrInitializeModelInPlace";
    if (moc == nullptr)
    {
        ReportInvalidArgument(kName, kInvalidMoc);
        return nullptr;
    }
    if (address == nullptr)
    {
        ReportInvalidArgument(kName, "\"address\" is null.");
        return nullptr;
    }
    if (!isAligned(address, vtrAlignofModel))
    {
        ReportInvalidArgument(kName, "\"address\" alignment is invalid.");
        return nullptr;
    }
    ModelHeader* h = initializeModel(moc, address, size);
    if (h == nullptr)
    {
        ReportInvalidArgument(kName, "\"size\" is invalid");
        return nullptr;
    }
    return reinterpret_cast<vtrModel*>(h);
}

extern "C" void vtrUpdateModel(vtrModel* model)
{
    if (model == nullptr)
    {
        ReportInvalidArgument("vtrUpdateModel", kInvalidModel);
        return;
    }
    updateModel(*header(model));
}

extern "C" void vtrReadCanvasInfo(const vtrModel* model, vtrVector2* outSizeInPixels,
                                  vtrVector2* outOriginInPixels, float* outPixelsPerUnit)
{
    constexpr const char* kName = "vtrReadCanvasInfo";
    if (model == nullptr)
    {
        ReportInvalidArgument(kName, kInvalidModel);
        return;
    }
    if (outSizeInPixels == nullptr)
    {
        ReportInvalidArgument(kName, "\"outSizeInPixels\" is null.");
        return;
    }
    if (outOriginInPixels == nullptr)
    {
        ReportInvalidArgument(kName, "\"outOriginInPixels\" is null.");
        return;
    }
    if (outPixelsPerUnit == nullptr)
    {
        ReportInvalidArgument(kName, "\"outPixelsPerUnit\" is null.");
        return;
    }
    const uint8_t* canvas = SectionAddress(header(model)->moc, kCanvasInfo);
    outSizeInPixels->x = Load<float>(canvas, kCanvasWidth);
    outSizeInPixels->y = Load<float>(canvas, kCanvasHeight);
    outOriginInPixels->x = Load<float>(canvas, kCanvasOriginX);
    outOriginInPixels->y = Load<float>(canvas, kCanvasOriginY);
    *outPixelsPerUnit = Load<float>(canvas, kCanvasPixelsPerUnit);
}

extern "C" const int32_t* vtrGetRenderOrders(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetRenderOrders");
    return h != nullptr ? h->renderOrders : nullptr;
}

// ---- Parameters ------------------------------------------------------------------------------

extern "C" int32_t vtrGetParameterCount(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterCount");
    return h != nullptr ? h->parameterCount : -1;
}

extern "C" const char** vtrGetParameterIds(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterIds");
    return h != nullptr ? mocArray<const char*>(h, kParameterIdAddresses) : nullptr;
}

extern "C" const int32_t* vtrGetParameterTypes(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterTypes");
    return h != nullptr ? h->parameterTypes : nullptr;
}

extern "C" const float* vtrGetParameterMinimumValues(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterMinimumValues");
    return h != nullptr ? mocArray<const float>(h, kParameterMinimumValues) : nullptr;
}

extern "C" const float* vtrGetParameterMaximumValues(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterMaximumValues");
    return h != nullptr ? mocArray<const float>(h, kParameterMaximumValues) : nullptr;
}

extern "C" const float* vtrGetParameterDefaultValues(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterDefaultValues");
    return h != nullptr ? mocArray<const float>(h, kParameterDefaultValues) : nullptr;
}

extern "C" float* vtrGetParameterValues(vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterValues");
    return h != nullptr ? h->parameterValues : nullptr;
}

extern "C" const int32_t* vtrGetParameterRepeats(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterRepeats");
    return h != nullptr ? mocArray<const int32_t>(h, kParameterRepeats) : nullptr;
}

extern "C" const int32_t* vtrGetParameterKeyCounts(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterKeyCounts");
    return h != nullptr ? h->parameterKeyCounts : nullptr;
}

extern "C" const float** vtrGetParameterKeyValues(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetParameterKeyValues");
    return h != nullptr ? h->parameterKeyValues : nullptr;
}

// ---- Parts -----------------------------------------------------------------------------------

extern "C" int32_t vtrGetPartCount(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetPartCount");
    return h != nullptr ? h->partCount : -1;
}

extern "C" const char** vtrGetPartIds(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetPartIds");
    return h != nullptr ? mocArray<const char*>(h, kPartIdAddresses) : nullptr;
}

extern "C" float* vtrGetPartOpacities(vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetPartOpacities");
    return h != nullptr ? h->partOpacities : nullptr;
}

extern "C" const int32_t* vtrGetPartParentPartIndices(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetPartParentPartIndices");
    return h != nullptr ? mocArray<const int32_t>(h, kPartParentPartIndices) : nullptr;
}

extern "C" const int32_t* vtrGetPartOffscreenIndices(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetPartOffscreenIndices");
    return h != nullptr ? h->partOffscreenIndices : nullptr;
}

// ---- Drawables -------------------------------------------------------------------------------

extern "C" int32_t vtrGetDrawableCount(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableCount");
    return h != nullptr ? h->drawableCount : -1;
}

extern "C" const char** vtrGetDrawableIds(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableIds");
    return h != nullptr ? mocArray<const char*>(h, kDrawableIdAddresses) : nullptr;
}

extern "C" const uint8_t* vtrGetDrawableConstantFlags(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableConstantFlags");
    return h != nullptr ? mocArray<const uint8_t>(h, kDrawableConstantFlags) : nullptr;
}

extern "C" const uint8_t* vtrGetDrawableDynamicFlags(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableDynamicFlags");
    return h != nullptr ? h->drawableDynamicFlags : nullptr;
}

extern "C" const int32_t* vtrGetDrawableBlendModes(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableBlendModes");
    return h != nullptr ? h->drawableBlendModes : nullptr;
}

extern "C" const int32_t* vtrGetDrawableTextureIndices(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableTextureIndices");
    return h != nullptr ? mocArray<const int32_t>(h, kDrawableTextureIndices) : nullptr;
}

extern "C" const int32_t* vtrGetDrawableDrawOrders(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableDrawOrders");
    return h != nullptr ? h->drawableDrawOrders : nullptr;
}

extern "C" const float* vtrGetDrawableOpacities(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableOpacities");
    return h != nullptr ? h->drawableOpacities : nullptr;
}

extern "C" const int32_t* vtrGetDrawableMaskCounts(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableMaskCounts");
    return h != nullptr ? mocArray<const int32_t>(h, kDrawableMaskCounts) : nullptr;
}

extern "C" const int32_t** vtrGetDrawableMasks(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableMasks");
    return h != nullptr ? mocArray<const int32_t*>(h, kDrawableMaskAddresses) : nullptr;
}

extern "C" const int32_t* vtrGetDrawableVertexCounts(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableVertexCounts");
    return h != nullptr ? mocArray<const int32_t>(h, kDrawableVertexCounts) : nullptr;
}

extern "C" const vtrVector2** vtrGetDrawableVertexPositions(const vtrModel* model)
{
    // Each drawable's array holds x, y float pairs, the layout of vtrVector2.
    const ModelHeader* h = checked(model, "vtrGetDrawableVertexPositions");
    return h != nullptr
               ? const_cast<const vtrVector2**>(reinterpret_cast<vtrVector2**>(h->drawableVertexPositions))
               : nullptr;
}

extern "C" const vtrVector2** vtrGetDrawableVertexUvs(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableVertexUvs");
    return h != nullptr ? mocArray<const vtrVector2*>(h, kDrawableUvAddresses) : nullptr;
}

extern "C" const int32_t* vtrGetDrawableIndexCounts(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableIndexCounts");
    return h != nullptr ? mocArray<const int32_t>(h, kDrawableVertexIndexCounts) : nullptr;
}

extern "C" const uint16_t** vtrGetDrawableIndices(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableIndices");
    return h != nullptr ? mocArray<const uint16_t*>(h, kDrawableVertexIndexAddresses) : nullptr;
}

extern "C" const vtrVector4* vtrGetDrawableMultiplyColors(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableMultiplyColors");
    return h != nullptr ? reinterpret_cast<const vtrVector4*>(h->drawableMultiplyColors) : nullptr;
}

extern "C" const vtrVector4* vtrGetDrawableScreenColors(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableScreenColors");
    return h != nullptr ? reinterpret_cast<const vtrVector4*>(h->drawableScreenColors) : nullptr;
}

extern "C" const int32_t* vtrGetDrawableParentPartIndices(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetDrawableParentPartIndices");
    return h != nullptr ? mocArray<const int32_t>(h, kDrawableParentPartIndices) : nullptr;
}

extern "C" void vtrResetDrawableDynamicFlags(vtrModel* model)
{
    if (model == nullptr)
    {
        ReportInvalidArgument("vtrResetDrawableDynamicFlags", kInvalidModel);
        return;
    }
    header(model)->dynamicFlagResetRequest = 1;
}

// ---- Offscreens (version 6) --------------------------------------------------------------

extern "C" int32_t vtrGetOffscreenCount(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetOffscreenCount");
    return h != nullptr ? h->offscreenCount : -1;
}

extern "C" const int32_t* vtrGetOffscreenBlendModes(const vtrModel* model)
{
    return offscreenArray<const int32_t>(model, "vtrGetOffscreenBlendModes", kOffscreenBlendModes);
}

extern "C" const float* vtrGetOffscreenOpacities(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetOffscreenOpacities");
    return h != nullptr && Version(h->moc) >= 6 ? h->offscreenOpacities : nullptr;
}

extern "C" const int32_t* vtrGetOffscreenOwnerIndices(const vtrModel* model)
{
    return offscreenArray<const int32_t>(model, "vtrGetOffscreenOwnerIndices", kOffscreenOwnerIndices);
}

extern "C" const vtrVector4* vtrGetOffscreenMultiplyColors(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetOffscreenMultiplyColors");
    return h != nullptr && Version(h->moc) >= 6
               ? reinterpret_cast<const vtrVector4*>(h->offscreenMultiplyColors)
               : nullptr;
}

extern "C" const vtrVector4* vtrGetOffscreenScreenColors(const vtrModel* model)
{
    const ModelHeader* h = checked(model, "vtrGetOffscreenScreenColors");
    return h != nullptr && Version(h->moc) >= 6
               ? reinterpret_cast<const vtrVector4*>(h->offscreenScreenColors)
               : nullptr;
}

extern "C" const int32_t* vtrGetOffscreenMaskCounts(const vtrModel* model)
{
    return offscreenArray<const int32_t>(model, "vtrGetOffscreenMaskCounts", kOffscreenMaskCounts);
}

extern "C" const int32_t** vtrGetOffscreenMasks(const vtrModel* model)
{
    return offscreenArray<const int32_t*>(model, "vtrGetOffscreenMasks", kOffscreenMaskAddresses);
}

extern "C" const uint8_t* vtrGetOffscreenConstantFlags(const vtrModel* model)
{
    return offscreenArray<const uint8_t>(model, "vtrGetOffscreenConstantFlags", kOffscreenConstantFlags);
}
