/*
 * Wraps one core model and gives access to its canvas, parameters, parts, drawables and offscreens
 * by index or by id. Initialize() has to run before the rest, because it caches the core's value
 * arrays and fills lists that run parallel to the core's own indices. Parameter and part ids that
 * the moc lacks get indices past the real ones and keep their values in separate maps, so an index
 * from a lookup is not always valid for the core's arrays. User colors and cullings are also kept
 * here, apart from the values the core supplies.
 */
#include "Model/VantorModel.hpp"

#include <cmath>

#include "Id/VantorIdManager.hpp"
#include "Math/VantorMath.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

// Multiplying by one and screening with black both leave a color as it is, so entries that start
// with these values change nothing.
const Rendering::VantorRenderer::VantorTextureColor MultiplyNeutral(1.0f, 1.0f, 1.0f, 1.0f);
const Rendering::VantorRenderer::VantorTextureColor ScreenNeutral(0.0f, 0.0f, 0.0f, 1.0f);

} // namespace

// ---- Life cycle -----------------------------------------------------------------------------

VantorModel::VantorModel(vtrModel* coreModel)
    : model(coreModel), parameterValues(nullptr), parameterMaximumValues(nullptr),
      parameterMinimumValues(nullptr), partOpacities(nullptr), modelOpacity(1.0f),
      overrideFlagForModelParameterRepeat(true), overrideFlagForModelMultiplyColors(false),
      overrideFlagForModelScreenColors(false), overrideFlagForModelCullings(false), blendModeEnabled(false)
{
}

// The wrapper owns the memory block that VantorMoc::CreateModel() allocated and the core model was
// built in, so model must be the start of that block. Delete the model before its moc, because the
// core model still reads the moc's image.
VantorModel::~VantorModel()
{
    VantorFramework::DeallocateAligned(model);
}

// Runs once, right after construction. A second run would append every id and user entry again,
// and the lists would no longer line up with the core's indices. The id manager must exist by now;
// VantorMoc::CreateModel() checks that before it builds the wrapper.
void VantorModel::Initialize()
{
    // These pointers are kept for the life of the wrapper, so that later reads and writes go
    // straight to the core's arrays.
    parameterValues = vtrGetParameterValues(model);
    partOpacities = vtrGetPartOpacities(model);
    parameterMaximumValues = vtrGetParameterMaximumValues(model);
    parameterMinimumValues = vtrGetParameterMinimumValues(model);

    VantorIdManager* idManager = VantorFramework::GetIdManager();

    {
        const vtrChar** ids = vtrGetParameterIds(model);
        const vtrInt32 count = vtrGetParameterCount(model);
        parameterIds.PrepareCapacity(count);
        parameterRepeatData.PrepareCapacity(count);
        for (vtrInt32 i = 0; i < count; ++i)
        {
            parameterIds.PushBack(idManager->GetId(ids[i]));
            parameterRepeatData.PushBack(ParameterRepeatData(false, false));
        }
    }

    {
        const vtrChar** ids = vtrGetPartIds(model);
        const vtrInt32 count = vtrGetPartCount(model);
        partIds.PrepareCapacity(count);
        userPartMultiplyColors.PrepareCapacity(count);
        userPartScreenColors.PrepareCapacity(count);
        partChildDrawables.PrepareCapacity(count);
        for (vtrInt32 i = 0; i < count; ++i)
        {
            partIds.PushBack(idManager->GetId(ids[i]));
            userPartMultiplyColors.PushBack(ColorData(false, MultiplyNeutral));
            userPartScreenColors.PushBack(ColorData(false, ScreenNeutral));
            // Each part gets a list, even if it stays empty, so that the drawable loop below can
            // index by part. The parts therefore have to be handled before the drawables.
            partChildDrawables.PushBack(vtrVector<vtrUint32>());
        }
    }

    {
        const vtrChar** ids = vtrGetDrawableIds(model);
        const vtrInt32* parentPartIndices = vtrGetDrawableParentPartIndices(model);
        const vtrInt32 count = vtrGetDrawableCount(model);
        const vtrInt32 partCount = partChildDrawables.GetSize();
        drawableIds.PrepareCapacity(count);
        userDrawableMultiplyColors.PrepareCapacity(count);
        userDrawableScreenColors.PrepareCapacity(count);
        userDrawableCullings.PrepareCapacity(count);
        for (vtrInt32 i = 0; i < count; ++i)
        {
            drawableIds.PushBack(idManager->GetId(ids[i]));
            userDrawableMultiplyColors.PushBack(ColorData(false, MultiplyNeutral));
            userDrawableScreenColors.PushBack(ColorData(false, ScreenNeutral));
            userDrawableCullings.PushBack(CullingData(false, 0));

            // A moc created without the consistency check may name a parent past the parts.
            const vtrInt32 parent = parentPartIndices[i];
            // A drawable with a negative parent belongs to no part and is entered in no child
            // list.
            if (parent >= 0 && parent < partCount)
            {
                partChildDrawables[parent].PushBack(static_cast<vtrUint32>(i));
            }
        }
    }

    // The order matters: the hierarchy is set up only if InitializeBlendMode() has turned
    // blendModeEnabled on, and it comes last, when the child lists and the offscreen entries are
    // filled.
    InitializeBlendMode();
    InitializeOffscreen();
    if (blendModeEnabled)
    {
        SetupPartsHierarchy();
    }
}

// Decides whether the model needs the newer blend handling. Any offscreen is enough by itself;
// otherwise the first drawable with a blend that is not ordinary settles it. If neither is found,
// the flag keeps the false from the constructor.
void VantorModel::InitializeBlendMode()
{
    if (GetOffscreenCount() > 0)
    {
        blendModeEnabled = true;
        return;
    }
    const vtrInt32* blendModes = vtrGetDrawableBlendModes(model);
    const vtrInt32 count = GetDrawableCount();
    for (vtrInt32 i = 0; i < count; ++i)
    {
        vtrBlendMode blendMode;
        blendMode.SetBlendMode(blendModes[i]);
        const vtrInt32 colorType = static_cast<vtrInt32>(blendMode.GetColorBlendType());
        const vtrInt32 alphaType = static_cast<vtrInt32>(blendMode.GetAlphaBlendType());
        // Normal over, and the two older modes whatever their alpha, draw without offscreens.
        const vtrBool ordinary = (colorType == 0 && alphaType == 0) || colorType == 1 || colorType == 2;
        // Color type 0 with alpha type 0 passes, and so does color type 1 with alpha type 3. Color
        // type 0 with alpha type 1, or color type 3 with any alpha type, switches the flag on.
        if (!ordinary)
        {
            blendModeEnabled = true;
            return;
        }
    }
}

// Gives each offscreen neutral user colors and a culling entry that is not overridden. Without
// offscreens the three lists stay empty, so they must not be indexed then.
void VantorModel::InitializeOffscreen()
{
    const vtrInt32 count = GetOffscreenCount();
    if (count <= 0)
    {
        return;
    }
    userOffscreenMultiplyColors.PrepareCapacity(count);
    userOffscreenScreenColors.PrepareCapacity(count);
    userOffscreenCullings.PrepareCapacity(count);
    for (vtrInt32 i = 0; i < count; ++i)
    {
        userOffscreenMultiplyColors.PushBack(ColorData(false, MultiplyNeutral));
        userOffscreenScreenColors.PushBack(ColorData(false, ScreenNeutral));
        userOffscreenCullings.PushBack(CullingData(false, 0));
    }
}

void VantorModel::Update()
{
    vtrUpdateModel(model);
    vtrResetDrawableDynamicFlags(model);
}

// ---- Canvas ---------------------------------------------------------------------------------

namespace
{

// Holds the three values that the core hands out in a single call. They start at zero so that no
// getter reads an uninitialized number.
struct CanvasInfo
{
    vtrVector2 size{0.0f, 0.0f};
    vtrVector2 origin{0.0f, 0.0f};
    vtrFloat32 pixelsPerUnit = 0.0f;
};

CanvasInfo ReadCanvas(const vtrModel* model)
{
    CanvasInfo info;
    vtrReadCanvasInfo(model, &info.size, &info.origin, &info.pixelsPerUnit);
    return info;
}

} // namespace

vtrFloat32 VantorModel::GetCanvasWidthPixel() const
{
    return model == nullptr ? 0.0f : ReadCanvas(model).size.x;
}

vtrFloat32 VantorModel::GetCanvasHeightPixel() const
{
    return model == nullptr ? 0.0f : ReadCanvas(model).size.y;
}

vtrFloat32 VantorModel::GetPixelsPerUnit() const
{
    return model == nullptr ? 0.0f : ReadCanvas(model).pixelsPerUnit;
}

// Converts the width from pixels to model units: 2000 pixels at 1000 pixels per unit give 2.0. A
// null model gives 0 before the core is asked.
vtrFloat32 VantorModel::GetCanvasWidth() const
{
    if (model == nullptr)
    {
        return 0.0f;
    }
    const CanvasInfo info = ReadCanvas(model);
    return info.size.x / info.pixelsPerUnit;
}

vtrFloat32 VantorModel::GetCanvasHeight() const
{
    if (model == nullptr)
    {
        return 0.0f;
    }
    const CanvasInfo info = ReadCanvas(model);
    return info.size.y / info.pixelsPerUnit;
}

// ---- Parameters -------------------------------------------------------------------------------

namespace
{

// The index of id among the moc's first count ids. An id the moc lacks is handed the next index
// past them and past those handed out before (kept in absentIds), with the value 0 in
// absentValues, so that it can be driven like the others.
vtrInt32 IndexOrAbsentIndex(const vtrVector<VantorIdHandle>& ids, vtrInt32 count, VantorIdHandle id,
                            vtrMap<VantorIdHandle, vtrInt32>& absentIds,
                            vtrMap<vtrInt32, vtrFloat32>& absentValues)
{
    // Handles are compared directly, not by their text, so id must come from the same id manager
    // that filled the list. The search is linear; code that uses an id often can look up the index
    // once and keep it.
    for (vtrInt32 i = 0; i < count; ++i)
    {
        if (ids[i] == id)
        {
            return i;
        }
    }
    // With 10 ids in the moc, the first unknown id gets 10 and the second gets 11. Asking for the
    // first again finds it here and returns 10, so an index stays the same once it is handed out.
    if (absentIds.IsExist(id))
    {
        return absentIds[id];
    }
    // The index is computed before the insertion, because adding the id makes absentIds larger and
    // would shift the result by one.
    const vtrInt32 index = count + absentIds.GetSize();
    absentIds[id] = index;
    absentValues[index] = 0.0f;
    return index;
}

} // namespace

vtrInt32 VantorModel::GetParameterCount() const
{
    return vtrGetParameterCount(model);
}

// Not const, because looking up an unknown id registers it. The result is never negative, so it
// can't be used to test whether the moc has the parameter; compare it with GetParameterCount() for
// that.
vtrInt32 VantorModel::GetParameterIndex(VantorIdHandle parameterId)
{
    return IndexOrAbsentIndex(parameterIds, GetParameterCount(), parameterId, absentParameterIds,
                              absentParameterValues);
}

// This getter and the four below it index the core's arrays directly. They accept indices below
// GetParameterCount() only, not the ones GetParameterIndex() hands out for unknown ids.
vtrInt32 VantorModel::GetParameterType(vtrUint32 parameterIndex) const
{
    return vtrGetParameterTypes(model)[parameterIndex];
}

vtrFloat32 VantorModel::GetParameterDefaultValue(vtrUint32 parameterIndex) const
{
    return vtrGetParameterDefaultValues(model)[parameterIndex];
}

vtrFloat32 VantorModel::GetParameterMaximumValue(vtrUint32 parameterIndex) const
{
    return vtrGetParameterMaximumValues(model)[parameterIndex];
}

vtrFloat32 VantorModel::GetParameterMinimumValue(vtrUint32 parameterIndex) const
{
    return vtrGetParameterMinimumValues(model)[parameterIndex];
}

vtrBool VantorModel::GetParameterRepeats(vtrUint32 parameterIndex) const
{
    return vtrGetParameterRepeats(model)[parameterIndex] != 0;
}

// Reading by an id the moc lacks registers that id as a side effect of the lookup.
vtrFloat32 VantorModel::GetParameterValue(VantorIdHandle parameterId)
{
    return GetParameterValue(GetParameterIndex(parameterId));
}

void VantorModel::SetParameterValue(VantorIdHandle parameterId, vtrFloat32 value, vtrFloat32 weight)
{
    SetParameterValue(GetParameterIndex(parameterId), value, weight);
}

void VantorModel::AddParameterValue(VantorIdHandle parameterId, vtrFloat32 value, vtrFloat32 weight)
{
    AddParameterValue(GetParameterIndex(parameterId), value, weight);
}

// The weight scales the addend and is then used up, which is why the sum is set with weight 1. A
// current value of 3 with value 4 and weight 0.5 sets 3 + 4 * 0.5 = 5.
void VantorModel::AddParameterValue(vtrInt32 parameterIndex, vtrFloat32 value, vtrFloat32 weight)
{
    SetParameterValue(parameterIndex, GetParameterValue(parameterIndex) + value * weight, 1.0f);
}

void VantorModel::MultiplyParameterValue(VantorIdHandle parameterId, vtrFloat32 value, vtrFloat32 weight)
{
    MultiplyParameterValue(GetParameterIndex(parameterId), value, weight);
}

// The weight blends the factor between 1 and value. For value 3, weight 0 gives factor 1 and
// changes nothing, weight 0.5 gives 2 and weight 1 gives the full 3.
void VantorModel::MultiplyParameterValue(vtrInt32 parameterIndex, vtrFloat32 value, vtrFloat32 weight)
{
    SetParameterValue(parameterIndex, GetParameterValue(parameterIndex) * (1.0f + (value - 1.0f) * weight),
                      1.0f);
}

// Wraps a value that has left the parameter's range round to the opposite end. In a range from -30
// to 30, 35 is 5 over the maximum and becomes -25, while -40 is 10 under the minimum and becomes
// 20. Values inside the range, including both bounds, come back unchanged.
vtrFloat32 VantorModel::GetParameterRepeatValue(vtrInt32 parameterIndex, vtrFloat32 value) const
{
    // The cached minimum and maximum arrays hold the moc's own parameters only, so an absent index
    // must leave before they are read.
    if (IsAbsentParameterIndex(parameterIndex))
    {
        return value;
    }
    const vtrFloat32 maxValue = parameterMaximumValues[parameterIndex];
    const vtrFloat32 minValue = parameterMinimumValues[parameterIndex];
    const vtrFloat32 valueSize = maxValue - minValue;

    if (maxValue < value)
    {
        const vtrFloat32 overValue = VantorMath::ModF(value - maxValue, valueSize);
        // If the remainder is not a number, as for a range of size zero, the value stops at the
        // bound it crossed. The NaN would otherwise be returned as the parameter's value.
        value = std::isnan(overValue) ? maxValue : minValue + overValue;
    }
    if (value < minValue)
    {
        const vtrFloat32 overValue = VantorMath::ModF(minValue - value, valueSize);
        value = std::isnan(overValue) ? minValue : maxValue - overValue;
    }
    return value;
}

// Restores what SaveParameters() stored last. The count is cut to the number of saved values, so
// nothing changes if nothing has been saved yet.
void VantorModel::LoadParameters()
{
    vtrInt32 count = GetParameterCount();
    if (savedParameters.GetSize() < count)
    {
        count = savedParameters.GetSize();
    }
    for (vtrInt32 i = 0; i < count; ++i)
    {
        parameterValues[i] = savedParameters[i];
    }
}

// Stores the moc's own parameters; values of absent ids are not included. The first call fills the
// list and later calls overwrite it, so it does not grow with each save.
void VantorModel::SaveParameters()
{
    const vtrInt32 count = GetParameterCount();
    for (vtrInt32 i = 0; i < count; ++i)
    {
        if (i < savedParameters.GetSize())
        {
            savedParameters[i] = parameterValues[i];
        }
        else
        {
            savedParameters.PushBack(parameterValues[i]);
        }
    }
}

vtrBool VantorModel::GetOverrideFlagForParameterRepeat(vtrInt32 parameterIndex) const
{
    return parameterRepeatData[parameterIndex].overrideFlag;
}

// Repeat settings exist for the moc's own parameters only, so the index must be below
// GetParameterCount(). The same holds for the other three repeat accessors here.
void VantorModel::SetOverrideFlagForParameterRepeat(vtrInt32 parameterIndex, vtrBool value)
{
    parameterRepeatData[parameterIndex].overrideFlag = value;
}

vtrBool VantorModel::GetRepeatFlagForParameterRepeat(vtrInt32 parameterIndex) const
{
    return parameterRepeatData[parameterIndex].repeatFlag;
}

void VantorModel::SetRepeatFlagForParameterRepeat(vtrInt32 parameterIndex, vtrBool value)
{
    parameterRepeatData[parameterIndex].repeatFlag = value;
}

// ---- Parts ----------------------------------------------------------------------------------

vtrInt32 VantorModel::GetPartCount() const
{
    return vtrGetPartCount(model);
}

// The list holds the moc's own parts only. An index that GetPartIndex() made up for an unknown id
// lies past its end and must not be passed here.
VantorIdHandle VantorModel::GetPartId(vtrUint32 partIndex) const
{
    return partIds[static_cast<vtrInt32>(partIndex)];
}

// Follows the same scheme as GetParameterIndex(): an unknown part id is registered with opacity 0
// and gets an index past the real parts.
vtrInt32 VantorModel::GetPartIndex(VantorIdHandle partId)
{
    return IndexOrAbsentIndex(partIds, GetPartCount(), partId, absentPartIds, absentPartOpacities);
}

void VantorModel::SetPartOpacity(VantorIdHandle partId, vtrFloat32 opacity)
{
    const vtrInt32 index = GetPartIndex(partId);
    if (index < 0)
    {
        return;
    }
    SetPartOpacity(index, opacity);
}

void VantorModel::SetPartOpacity(vtrInt32 partIndex, vtrFloat32 opacity)
{
    // Absent parts have to be sorted out first, since the core's opacity array has no element at
    // their index.
    if (absentPartOpacities.IsExist(partIndex))
    {
        absentPartOpacities[partIndex] = opacity;
        return;
    }
    partOpacities[partIndex] = opacity;
}

// A part the moc lacks reads as 0 until an opacity is set for it, because the lookup registers it
// with that value.
vtrFloat32 VantorModel::GetPartOpacity(VantorIdHandle partId)
{
    const vtrInt32 index = GetPartIndex(partId);
    if (index < 0)
    {
        return 0.0f;
    }
    return GetPartOpacity(index);
}

vtrFloat32 VantorModel::GetPartOpacity(vtrInt32 partIndex)
{
    if (absentPartOpacities.IsExist(partIndex))
    {
        return absentPartOpacities[partIndex];
    }
    return partOpacities[partIndex];
}

vtrInt32 VantorModel::GetPartParentPartIndex(vtrUint32 partIndex) const
{
    return vtrGetPartParentPartIndices(model)[partIndex];
}

const vtrInt32* VantorModel::GetPartParentPartIndices() const
{
    return vtrGetPartParentPartIndices(model);
}

const vtrInt32* VantorModel::GetPartOffscreenIndices() const
{
    return vtrGetPartOffscreenIndices(model);
}

// ---- Drawables ------------------------------------------------------------------------------

vtrInt32 VantorModel::GetDrawableCount() const
{
    return vtrGetDrawableCount(model);
}

VantorIdHandle VantorModel::GetDrawableId(vtrInt32 drawableIndex) const
{
    return drawableIds[drawableIndex];
}

// Unlike the lookups for parameters and parts, this one registers nothing and returns -1 for an
// unknown id. Callers have to test for that before using the result as an index.
vtrInt32 VantorModel::GetDrawableIndex(VantorIdHandle drawableId) const
{
    const vtrInt32 count = drawableIds.GetSize();
    for (vtrInt32 i = 0; i < count; ++i)
    {
        if (drawableIds[i] == drawableId)
        {
            return i;
        }
    }
    return -1;
}

vtrInt32 VantorModel::GetDrawableTextureIndex(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableTextureIndices(model)[drawableIndex];
}

vtrInt32 VantorModel::GetDrawableVertexCount(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableVertexCounts(model)[drawableIndex];
}

vtrInt32 VantorModel::GetDrawableVertexIndexCount(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableIndexCounts(model)[drawableIndex];
}

const vtrUint16* VantorModel::GetDrawableVertexIndices(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableIndices(model)[drawableIndex];
}

const vtrVector2* VantorModel::GetDrawableVertexPositions(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableVertexPositions(model)[drawableIndex];
}

// Shows the positions as a flat run of floats, x before y: vertex 3 is at elements 6 and 7. The
// run is twice as long as GetDrawableVertexCount(), and the cast relies on vtrVector2 being
// exactly two packed floats.
const vtrFloat32* VantorModel::GetDrawableVertices(vtrInt32 drawableIndex) const
{
    return reinterpret_cast<const vtrFloat32*>(GetDrawableVertexPositions(drawableIndex));
}

const vtrVector2* VantorModel::GetDrawableVertexUvs(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableVertexUvs(model)[drawableIndex];
}

vtrFloat32 VantorModel::GetDrawableOpacity(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableOpacities(model)[drawableIndex];
}

// This is the color held by the core. A user color from userDrawableMultiplyColors is not applied
// here, and the screen color getter below works the same way.
vtrVector4 VantorModel::GetDrawableMultiplyColor(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableMultiplyColors(model)[drawableIndex];
}

vtrVector4 VantorModel::GetDrawableScreenColor(vtrInt32 drawableIndex) const
{
    return vtrGetDrawableScreenColors(model)[drawableIndex];
}

vtrInt32 VantorModel::GetDrawableParentPartIndex(vtrUint32 drawableIndex) const
{
    return vtrGetDrawableParentPartIndices(model)[drawableIndex];
}

vtrBool VantorModel::GetDrawableInvertedMask(vtrInt32 drawableIndex) const
{
    return (vtrGetDrawableConstantFlags(model)[drawableIndex] & vtrIsInvertedMask) != 0;
}

// Unpacks the core's single integer into an object that gives the color and alpha blend types
// separately, the same way InitializeBlendMode() reads them.
vtrBlendMode VantorModel::GetDrawableBlendModeType(vtrInt32 drawableIndex) const
{
    vtrBlendMode blendMode;
    blendMode.SetBlendMode(vtrGetDrawableBlendModes(model)[drawableIndex]);
    return blendMode;
}

// Prints its warning on every call, so calling it per drawable and per frame floods the log. It
// looks at the constant flags, not at the blend mode array, and reports 0 for a drawable with
// neither flag.
vtrInt32 VantorModel::GetDrawableBlendMode(vtrInt32 drawableIndex) const
{
    Utils::VantorDebug::Print(
        VantorFramework::Option::LogLevel_Warning,
        "[VTR][W]GetDrawableBlendMode() is a deprecated function. Please use GetDrawableBlendModeType().\n");
    const vtrByte flags = vtrGetDrawableConstantFlags(model)[drawableIndex];
    // Additive is tested first, so it wins if both bits are set.
    if ((flags & vtrBlendAdditive) != 0)
    {
        return 1;
    }
    if ((flags & vtrBlendMultiplicative) != 0)
    {
        return 2;
    }
    return 0;
}

const vtrInt32** VantorModel::GetDrawableMasks() const
{
    return vtrGetDrawableMasks(model);
}

const vtrInt32* VantorModel::GetDrawableMaskCounts() const
{
    return vtrGetDrawableMaskCounts(model);
}

const vtrInt32* VantorModel::GetRenderOrders() const
{
    return vtrGetRenderOrders(model);
}

namespace
{

// Stops at the first drawable or offscreen that has a mask. With a count of 0 it returns false
// without touching maskCounts.
vtrBool AnyMask(const vtrInt32* maskCounts, vtrInt32 count)
{
    for (vtrInt32 i = 0; i < count; ++i)
    {
        if (maskCounts[i] > 0)
        {
            return true;
        }
    }
    return false;
}

} // namespace

vtrBool VantorModel::IsUsingMasking() const
{
    const vtrInt32* maskCounts = vtrGetDrawableMaskCounts(model);
    return AnyMask(maskCounts, GetDrawableCount());
}

namespace
{

// The core keeps all dynamic flags of a drawable together in one element, so the getters below
// differ only in the bit they ask for. The index is not limited here and must be below
// GetDrawableCount().
vtrBool HasDynamicFlag(const vtrModel* model, vtrInt32 drawableIndex, vtrUint32 bit)
{
    return (vtrGetDrawableDynamicFlags(model)[drawableIndex] & bit) != 0;
}

} // namespace

vtrBool VantorModel::GetDrawableDynamicFlagIsVisible(vtrInt32 drawableIndex) const
{
    return HasDynamicFlag(model, drawableIndex, vtrIsVisible);
}

vtrBool VantorModel::GetDrawableDynamicFlagVisibilityDidChange(vtrInt32 drawableIndex) const
{
    return HasDynamicFlag(model, drawableIndex, vtrVisibilityDidChange);
}

vtrBool VantorModel::GetDrawableDynamicFlagOpacityDidChange(vtrInt32 drawableIndex) const
{
    return HasDynamicFlag(model, drawableIndex, vtrOpacityDidChange);
}

vtrBool VantorModel::GetDrawableDynamicFlagDrawOrderDidChange(vtrInt32 drawableIndex) const
{
    return HasDynamicFlag(model, drawableIndex, vtrDrawOrderDidChange);
}

vtrBool VantorModel::GetDrawableDynamicFlagRenderOrderDidChange(vtrInt32 drawableIndex) const
{
    return HasDynamicFlag(model, drawableIndex, vtrRenderOrderDidChange);
}

vtrBool VantorModel::GetDrawableDynamicFlagVertexPositionsDidChange(vtrInt32 drawableIndex) const
{
    return HasDynamicFlag(model, drawableIndex, vtrVertexPositionsDidChange);
}

vtrBool VantorModel::GetDrawableDynamicFlagBlendColorDidChange(vtrInt32 drawableIndex) const
{
    return HasDynamicFlag(model, drawableIndex, vtrBlendColorDidChange);
}

// ---- Offscreens -----------------------------------------------------------------------------

vtrInt32 VantorModel::GetOffscreenCount() const
{
    return vtrGetOffscreenCount(model);
}

// An index outside the range, such as -1 for no offscreen, gives full opacity, so a caller can
// multiply by the result without a test of its own. The other offscreen getters need a valid
// index.
vtrFloat32 VantorModel::GetOffscreenOpacity(vtrInt32 offscreenIndex) const
{
    if (offscreenIndex < 0 || offscreenIndex >= GetOffscreenCount())
    {
        return 1.0f;
    }
    return vtrGetOffscreenOpacities(model)[offscreenIndex];
}

vtrVector4 VantorModel::GetOffscreenMultiplyColor(vtrInt32 offscreenIndex) const
{
    return vtrGetOffscreenMultiplyColors(model)[offscreenIndex];
}

vtrVector4 VantorModel::GetOffscreenScreenColor(vtrInt32 offscreenIndex) const
{
    return vtrGetOffscreenScreenColors(model)[offscreenIndex];
}

vtrBlendMode VantorModel::GetOffscreenBlendModeType(vtrInt32 offscreenIndex) const
{
    vtrBlendMode blendMode;
    const vtrInt32* blendModes = vtrGetOffscreenBlendModes(model);
    // If the core supplies no blend mode array, the caller gets a default-constructed
    // vtrBlendMode.
    if (blendModes != nullptr)
    {
        blendMode.SetBlendMode(blendModes[offscreenIndex]);
    }
    return blendMode;
}

vtrBool VantorModel::GetOffscreenInvertedMask(vtrInt32 offscreenIndex) const
{
    return (vtrGetOffscreenConstantFlags(model)[offscreenIndex] & vtrIsInvertedMask) != 0;
}

const vtrInt32** VantorModel::GetOffscreenMasks() const
{
    return vtrGetOffscreenMasks(model);
}

const vtrInt32* VantorModel::GetOffscreenMaskCounts() const
{
    return vtrGetOffscreenMaskCounts(model);
}

const vtrInt32* VantorModel::GetOffscreenOwnerIndices() const
{
    return vtrGetOffscreenOwnerIndices(model);
}

// Returns null if the owner is not one of the model's parts, so callers must check the handle. The
// offscreen index itself has to be valid.
VantorIdHandle VantorModel::GetOffscreenOwnerId(vtrUint32 offscreenIndex) const
{
    const vtrInt32 owner = vtrGetOffscreenOwnerIndices(model)[offscreenIndex];
    // The owner comes from the file; a moc created without the check may name anything.
    if (owner < 0 || owner >= partIds.GetSize())
    {
        return nullptr;
    }
    // This is the same string that Initialize() registered for the part, so the handle can be
    // compared with those from GetPartId(). The id manager must still exist at this point.
    return VantorFramework::GetIdManager()->GetId(vtrGetPartIds(model)[owner]);
}

// In a model without offscreens the count is 0, so the answer is false and the mask count array is
// never read.
vtrBool VantorModel::IsUsingMaskingForOffscreen() const
{
    const vtrInt32 count = GetOffscreenCount();
    return AnyMask(vtrGetOffscreenMaskCounts(model), count);
}

} // namespace Framework
} // namespace Vantor
