/*
 * Gathers the arrays of a core model into one table of pointers and counts and gives index-checked
 * access to them. The constructor asks the core for every array once; later reads go through the
 * stored pointers and so see the model's state at the time of the call. Parameter values and part
 * opacities are written straight into the model's arrays, but nothing here updates the model, so
 * their effect on drawables waits for the owner's update. The handle classes pair a pointer to the
 * table with an index and forward to it. Neither owns anything: the model must outlive the table,
 * and the table its handles.
 */
#include "vantor_core.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vantor_assert.hpp"

namespace Vantor::Framework::Ex
{

namespace
{

constexpr const char* kHeader = "vantor_core";

// Stands in for a type value that the code does not recognise; parameter types, colour blending
// and alpha blending share it.
constexpr std::uint32_t kUnknownType = 100;

// The core answers -1 for a model it refuses; as an unsigned count that would
// open every index check over null arrays.
std::uint64_t countOf(std::int32_t coreCount)
{
    // Both -1 and 0 give 0, and then no index passes a check of the form index < count.
    return coreCount > 0 ? static_cast<std::uint64_t>(coreCount) : 0;
}

// Cuts the colour bits out of a combined blend mode. A value above the last known type becomes
// kUnknownType, so callers need to handle that answer besides the core's own types.
std::uint32_t colorTypeOf(std::int32_t blendMode)
{
    const std::uint32_t type = static_cast<std::uint32_t>(blendMode) & vtrBlendModeColorMask;
    return type <= vtrColorBlendTypeMax ? type : kUnknownType;
}

// Like colorTypeOf for the alpha bits, which lie higher up: they are masked first and then shifted
// down, so that the result can be compared with the type numbers.
std::uint32_t alphaTypeOf(std::int32_t blendMode)
{
    const std::uint32_t type =
        (static_cast<std::uint32_t>(blendMode) & vtrBlendModeAlphaMask) >> vtrBlendModeAlphaShift;
    return type <= vtrAlphaBlendTypeMax ? type : kUnknownType;
}

// True only if all bits of the second argument are set: flags 0b0101 with bit 0b0110 leave 0b0100,
// which is not equal to 0b0110, so the answer is false.
bool bitSet(std::uint8_t flags, std::uint8_t bit)
{
    return static_cast<std::uint8_t>(flags & bit) == bit;
}

} // namespace

// ---- VantorCoreEx -------------------------------------------------------------------------

VantorCoreEx::VantorCoreEx(vtrModel* model)
{
    // Pointers are stored here, not copies, which is what lets one table follow the model through
    // its updates. Only the counts are fixed at this moment.
    parameters.ids = vtrGetParameterIds(model);
    parameters.count = countOf(vtrGetParameterCount(model));
    parameters.values = vtrGetParameterValues(model);
    parameters.defaultValues = vtrGetParameterDefaultValues(model);
    parameters.minimumValues = vtrGetParameterMinimumValues(model);
    parameters.maximumValues = vtrGetParameterMaximumValues(model);
    parameters.types = vtrGetParameterTypes(model);
    parameters.keyCounts = vtrGetParameterKeyCounts(model);
    parameters.keyValues = vtrGetParameterKeyValues(model);

    parts.ids = vtrGetPartIds(model);
    parts.count = countOf(vtrGetPartCount(model));
    parts.opacities = vtrGetPartOpacities(model);
    parts.parentPartIndices = vtrGetPartParentPartIndices(model);
    parts.offscreenIndices = vtrGetPartOffscreenIndices(model);

    drawables.ids = vtrGetDrawableIds(model);
    drawables.count = countOf(vtrGetDrawableCount(model));
    drawables.vertexCounts = vtrGetDrawableVertexCounts(model);
    drawables.indexCounts = vtrGetDrawableIndexCounts(model);
    // One core array serves two kinds of element: the drawables' render orders come first and the
    // offscreens' follow.
    drawables.renderOrders = vtrGetRenderOrders(model);
    drawables.drawOrders = vtrGetDrawableDrawOrders(model);
    drawables.vertexPositions = vtrGetDrawableVertexPositions(model);
    drawables.vertexUvs = vtrGetDrawableVertexUvs(model);
    drawables.indices = vtrGetDrawableIndices(model);
    drawables.textureIndices = vtrGetDrawableTextureIndices(model);
    drawables.opacities = vtrGetDrawableOpacities(model);
    drawables.constantFlags = vtrGetDrawableConstantFlags(model);
    drawables.dynamicFlags = vtrGetDrawableDynamicFlags(model);
    drawables.maskCounts = vtrGetDrawableMaskCounts(model);
    drawables.masks = vtrGetDrawableMasks(model);
    drawables.parentPartIndices = vtrGetDrawableParentPartIndices(model);
    drawables.multiplyColors = vtrGetDrawableMultiplyColors(model);
    drawables.screenColors = vtrGetDrawableScreenColors(model);
    // May be null; the blend type methods test for that before they index it.
    drawables.blendModes = vtrGetDrawableBlendModes(model);

    // Must come after the drawables, whose count and render orders are used next. With 5 drawables
    // and 2 offscreens the shared array has 7 entries, and offscreen 0 reads entry 5.
    offscreen.count = countOf(vtrGetOffscreenCount(model));
    // Offsetting a null array would already be undefined; without render
    // orders there are no offscreens to index either.
    offscreen.renderOrders =
        drawables.renderOrders != nullptr ? drawables.renderOrders + drawables.count : nullptr;
    offscreen.blendModes = vtrGetOffscreenBlendModes(model);
    offscreen.opacities = vtrGetOffscreenOpacities(model);
    offscreen.ownerIndices = vtrGetOffscreenOwnerIndices(model);
    offscreen.multiplyColors = vtrGetOffscreenMultiplyColors(model);
    offscreen.screenColors = vtrGetOffscreenScreenColors(model);
    offscreen.maskCounts = vtrGetOffscreenMaskCounts(model);
    offscreen.masks = vtrGetOffscreenMasks(model);
    offscreen.constantFlags = vtrGetOffscreenConstantFlags(model);

    // Unlike the arrays, the canvas values are copied into members, so later reads do not go back
    // to the model.
    if (model != nullptr)
        vtrReadCanvasInfo(model, &sizeInPixels, &originInPixels, &pixelsPerUnit);
}

// Converts the canvas from pixels to model units: 2000 by 3000 pixels at 1000 pixels per unit give
// 2 by 3. A scale of zero stops the program instead of yielding infinities.
vtrVector2 VantorCoreEx::size() const
{
    VTR_EX_ASSERT(pixelsPerUnit != 0, kHeader);
    return {sizeInPixels.x / pixelsPerUnit, sizeInPixels.y / pixelsPerUnit};
}

// Asks the core library itself, so the answer does not depend on any model.
MocVersion VantorCoreEx::latestMocVersion()
{
    return vtrGetLatestMocVersion();
}

// ---- Parameters -----------------------------------------------------------------------------

std::string_view VantorCoreEx::Parameters::id(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    // The view refers to the core's own string and must not be kept longer than the model.
    return ids[index];
}

// Reads the value as it stands now, including one set since the last update that the drawables do
// not show yet.
float VantorCoreEx::Parameters::value(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return values[index];
}

float VantorCoreEx::Parameters::defaultValue(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return defaultValues[index];
}

float VantorCoreEx::Parameters::minValue(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return minimumValues[index];
}

float VantorCoreEx::Parameters::maxValue(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return maximumValues[index];
}

// Returns false and keeps the old value for a NaN or an infinity; a value that had to be clamped
// still counts as set. In a range of -30 to 30, 45 is stored as 30 and the answer is true. The
// method can be const because it writes through a stored pointer and leaves the table itself
// unchanged.
bool VantorCoreEx::Parameters::setValue(std::uint64_t index, float value) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    // The clamp below would not stop a NaN: each comparison with it is false, so std::max and
    // std::min would both hand it through into the model.
    if (!std::isfinite(value))
        return false;
    // Not std::clamp: a damaged range (minimum above maximum) must not be
    // undefined behaviour; it yields the maximum.
    values[index] = std::min(std::max(value, minimumValues[index]), maximumValues[index]);
    return true;
}

// Passes on 0 and 1 and turns every other core value into kUnknownType, so callers have three
// answers to handle.
std::int32_t VantorCoreEx::Parameters::type(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    const std::int32_t coreType = types[index];
    return coreType == 0 || coreType == 1 ? coreType : static_cast<std::int32_t>(kUnknownType);
}

// The count is handed on signed, as the core gives it. keyValue and keyValues treat a negative one
// as no keys, and other callers must do the same before they convert it to an unsigned size.
std::int32_t VantorCoreEx::Parameters::keyCount(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return keyCounts[index];
}

float VantorCoreEx::Parameters::keyValue(std::uint64_t paramIndex, std::uint64_t keyIndex) const
{
    VTR_EX_ASSERT(paramIndex < count, kHeader);
    // A key index of 4294967297 becomes 1 when cut to a 32-bit int and would pass here for a
    // parameter with 3 keys; the next check compares all 64 bits and stops it.
    VTR_EX_ASSERT(static_cast<int>(keyIndex) < keyCount(paramIndex), kHeader);
    // The signed comparison above lets negative and truncated key indices through.
    VTR_EX_ASSERT(keyIndex < static_cast<std::uint64_t>(std::max(keyCount(paramIndex), 0)), kHeader);
    return keyValues[paramIndex][keyIndex];
}

// ---- Parts ------------------------------------------------------------------------------

std::string_view VantorCoreEx::Parts::id(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return ids[index];
}

float VantorCoreEx::Parts::opacity(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return opacities[index];
}

// Refuses non-finite values like the parameter setter, but does not clamp: 1.5 is stored as 1.5,
// so a caller that wants a limit has to apply it first.
bool VantorCoreEx::Parts::setOpacity(std::uint64_t index, float value) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    if (!std::isfinite(value))
        return false;
    opacities[index] = value;
    return true;
}

// Handed on signed and without a range check. A negative answer turns into a huge number when used
// as an unsigned index and then fails the next index check, so test it first.
std::int32_t VantorCoreEx::Parts::parentPartIndex(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return parentPartIndices[index];
}

// Signed and unfiltered like parentPartIndex; test for a negative answer before making an
// offscreen handle from it.
std::int32_t VantorCoreEx::Parts::offscreenIndex(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return offscreenIndices[index];
}

// ---- Drawables --------------------------------------------------------------------------

bool VantorCoreEx::Drawables::isBitSet(std::uint8_t flags, std::uint8_t bit)
{
    return bitSet(flags, bit);
}

std::string_view VantorCoreEx::Drawables::id(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return ids[index];
}

std::int32_t VantorCoreEx::Drawables::vertexCount(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return vertexCounts[index];
}

// Adds up the vertices of all drawables, so counts of 4, 10 and 6 give 20. The overload with an
// index answers for one drawable.
std::uint32_t VantorCoreEx::Drawables::vertexCount() const
{
    std::uint32_t total = 0;
    for (std::uint64_t i = 0; i < count; ++i)
        total += static_cast<std::uint32_t>(vertexCounts[i]);
    return total;
}

std::int32_t VantorCoreEx::Drawables::indexCount(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return indexCounts[index];
}

// Comes from the array that also holds the offscreens' orders; an offscreen's own order is read
// through Offscreen::renderOrder, with an index that starts at 0 again.
std::int32_t VantorCoreEx::Drawables::renderOrder(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return renderOrders[index];
}

std::int32_t VantorCoreEx::Drawables::drawOrder(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return drawOrders[index];
}

std::int32_t VantorCoreEx::Drawables::textureIndex(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return textureIndices[index];
}

std::int32_t VantorCoreEx::Drawables::maskCount(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return maskCounts[index];
}

std::int32_t VantorCoreEx::Drawables::parentPartIndex(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return parentPartIndices[index];
}

// The array has vertexCount(index) elements and belongs to the model. Its contents change with the
// model's updates, so copy them to compare two states.
const vtrVector2* VantorCoreEx::Drawables::positionsPtr(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return vertexPositions[index];
}

float VantorCoreEx::Drawables::opacity(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return opacities[index];
}

std::uint8_t VantorCoreEx::Drawables::constantFlag(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return constantFlags[index];
}

std::uint8_t VantorCoreEx::Drawables::dynamicFlag(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return dynamicFlags[index];
}

vtrVector4 VantorCoreEx::Drawables::multiplyColor(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return multiplyColors[index];
}

vtrVector4 VantorCoreEx::Drawables::screenColor(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return screenColors[index];
}

// With a blend mode array the type is cut out of the drawable's entry. Without one it is derived
// from the two blend bits of the constant flags, so callers get an answer either way.
std::uint32_t VantorCoreEx::Drawables::colorBlendType(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    if (blendModes == nullptr)
    {
        // Additive is asked first and therefore wins if both bits are set; with neither bit the
        // drawable blends normally.
        if (blendAdditive(index))
            return vtrBlendModeAdditive;
        if (blendMultiplicative(index))
            return vtrBlendModeMultiplicative;
        return vtrBlendModeNormal;
    }
    return colorTypeOf(blendModes[index]);
}

// The constant flags are not consulted for alpha blending, so without a blend mode array the
// answer is 0 for every drawable.
std::uint32_t VantorCoreEx::Drawables::alphaBlendType(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return blendModes == nullptr ? 0 : alphaTypeOf(blendModes[index]);
}

bool VantorCoreEx::Drawables::blendAdditive(std::uint64_t index) const
{
    return bitSet(constantFlag(index), vtrBlendAdditive);
}

bool VantorCoreEx::Drawables::blendMultiplicative(std::uint64_t index) const
{
    return bitSet(constantFlag(index), vtrBlendMultiplicative);
}

// The core flag says the opposite, double-sided, hence the negation: a drawable without that bit
// is culled.
bool VantorCoreEx::Drawables::isCulling(std::uint64_t index) const
{
    return !bitSet(constantFlag(index), vtrIsDoubleSided);
}

bool VantorCoreEx::Drawables::isInvertedMask(std::uint64_t index) const
{
    return bitSet(constantFlag(index), vtrIsInvertedMask);
}

// Taken from the dynamic flags, unlike blending, culling and mask inversion, so ask again after an
// update instead of keeping the answer.
bool VantorCoreEx::Drawables::isVisible(std::uint64_t index) const
{
    return bitSet(dynamicFlag(index), vtrIsVisible);
}

bool VantorCoreEx::Drawables::visibilityDidChange(std::uint64_t index) const
{
    return bitSet(dynamicFlag(index), vtrVisibilityDidChange);
}

bool VantorCoreEx::Drawables::opacityDidChange(std::uint64_t index) const
{
    return bitSet(dynamicFlag(index), vtrOpacityDidChange);
}

bool VantorCoreEx::Drawables::blendColorDidChange(std::uint64_t index) const
{
    return bitSet(dynamicFlag(index), vtrBlendColorDidChange);
}

// The box around one drawable's current vertices: (1, 2) and (-1, 5) give minX -1, minY 2, maxX 1
// and maxY 5. A drawable without vertices gives a default-made rectangle. The index is checked by
// the vertexCount call, which therefore has to stay ahead of the direct array access.
BoundingRect VantorCoreEx::Drawables::boundingRect(std::uint64_t index) const
{
    const std::int32_t points = vertexCount(index);
    if (points <= 0)
        return {};
    const vtrVector2* positions = vertexPositions[index];
    // Starting from the first vertex instead of zeros keeps the origin out of the box when the
    // drawable lies away from it.
    BoundingRect rect{positions[0].x, positions[0].y, positions[0].x, positions[0].y};
    for (std::int32_t i = 1; i < points; ++i)
    {
        // With the running bound as first argument, a NaN in a later vertex is passed over, since
        // comparing with it is false.
        rect.minX = std::min(rect.minX, positions[i].x);
        rect.minY = std::min(rect.minY, positions[i].y);
        rect.maxX = std::max(rect.maxX, positions[i].x);
        rect.maxY = std::max(rect.maxY, positions[i].y);
    }
    return rect;
}

// Joins the boxes of all drawables: (0, 0) to (1, 1) and (2, -1) to (3, 0) give (0, -1) to (3, 1).
// Every call walks every vertex of the model, so keep the result if it is needed repeatedly within
// one update.
BoundingRect VantorCoreEx::Drawables::boundingRect() const
{
    constexpr float largest = std::numeric_limits<float>::max();
    // Starts inside out, so that the first box replaces all four bounds. Without drawables it is
    // returned like this, with minX above maxX, and a caller can recognise the empty case by that.
    BoundingRect all{largest, largest, -largest, -largest};
    for (std::uint64_t i = 0; i < count; ++i)
    {
        const BoundingRect one = boundingRect(i);
        all.minX = std::min(all.minX, one.minX);
        all.minY = std::min(all.minY, one.minY);
        all.maxX = std::max(all.maxX, one.maxX);
        all.maxY = std::max(all.maxY, one.maxY);
    }
    return all;
}

// ---- Offscreen --------------------------------------------------------------------------

bool VantorCoreEx::Offscreen::isBitSet(std::uint8_t flags, std::uint8_t bit)
{
    return bitSet(flags, bit);
}

// The stored pointer already skips the drawables' entries, so the offscreen's own index is used
// without an offset.
std::int32_t VantorCoreEx::Offscreen::renderOrder(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return renderOrders[index];
}

// The index of the part that owns the offscreen, to be used with the parts table and not with the
// drawables.
std::int32_t VantorCoreEx::Offscreen::ownerIndex(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return ownerIndices[index];
}

std::int32_t VantorCoreEx::Offscreen::maskCount(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return maskCounts[index];
}

float VantorCoreEx::Offscreen::opacity(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return opacities[index];
}

vtrVector4 VantorCoreEx::Offscreen::multiplyColor(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return multiplyColors[index];
}

vtrVector4 VantorCoreEx::Offscreen::screenColor(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return screenColors[index];
}

std::uint8_t VantorCoreEx::Offscreen::constantFlag(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return constantFlags[index];
}

// Points at maskCount(index) entries in the model's memory; read the count first, as the array
// carries no length.
const std::int32_t* VantorCoreEx::Offscreen::masksPtr(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return masks[index];
}

// Unlike the drawables' method it does not fall back on the constant flags: without a blend mode
// array the answer is 0.
std::uint32_t VantorCoreEx::Offscreen::colorBlendType(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return blendModes == nullptr ? 0 : colorTypeOf(blendModes[index]);
}

std::uint32_t VantorCoreEx::Offscreen::alphaBlendType(std::uint64_t index) const
{
    VTR_EX_ASSERT(index < count, kHeader);
    return blendModes == nullptr ? 0 : alphaTypeOf(blendModes[index]);
}

// Negated for the same reason as for drawables: the flag marks what is double-sided.
bool VantorCoreEx::Offscreen::isCulling(std::uint64_t index) const
{
    return !bitSet(constantFlag(index), vtrIsDoubleSided);
}

bool VantorCoreEx::Offscreen::isInvertedMask(std::uint64_t index) const
{
    return bitSet(constantFlag(index), vtrIsInvertedMask);
}

// ---- Handles ------------------------------------------------------------------------------

VantorCoreParameter::VantorCoreParameter(VantorCoreEx* core, std::uint64_t index) : index(index), core(core)
{
    // The member initialisers only copy the pointer and the index, so the table is first
    // dereferenced on the next line, after this check.
    VTR_EX_ASSERT(core, kHeader);
    VTR_EX_ASSERT(index < core->parameters.count, kHeader);
}

// Takes the table as an argument, so the count can be asked without a handle; for a count of 0 no
// handle could be made.
std::uint64_t VantorCoreParameter::count(const VantorCoreEx* core)
{
    VTR_EX_ASSERT(core, kHeader);
    return core->parameters.count;
}

std::string_view VantorCoreParameter::id() const
{
    return core->parameters.id(index);
}
float VantorCoreParameter::value() const
{
    return core->parameters.value(index);
}
float VantorCoreParameter::defaultValue() const
{
    return core->parameters.defaultValue(index);
}
float VantorCoreParameter::min() const
{
    return core->parameters.minValue(index);
}
float VantorCoreParameter::max() const
{
    return core->parameters.maxValue(index);
}
std::int32_t VantorCoreParameter::type() const
{
    return core->parameters.type(index);
}
std::int32_t VantorCoreParameter::keyCount() const
{
    return core->parameters.keyCount(index);
}
float VantorCoreParameter::keyValue(std::uint64_t keyIndex) const
{
    return core->parameters.keyValue(index, keyIndex);
}
// Const because the handle itself does not change, only the model behind it. This lets loops over
// const handles set values, as the drawable analysis does.
bool VantorCoreParameter::setValue(float value) const
{
    return core->parameters.setValue(index, value);
}

// Copies the keys into a vector of the caller's own, in the core's order. A count of zero or below
// gives an empty vector, because the loop counter is signed like the count.
std::vector<float> VantorCoreParameter::keyValues() const
{
    const std::int32_t keys = keyCount();
    std::vector<float> result;
    // A negative count converted straight to std::size_t would become enormous and make reserve
    // throw.
    result.reserve(static_cast<std::size_t>(std::max(keys, 0)));
    for (std::int32_t k = 0; k < keys; ++k)
        result.push_back(keyValue(static_cast<std::uint64_t>(k)));
    return result;
}

// Maps 0 to the minimum and 1 to the maximum: in a range of -30 to 30, 0.75 gives 0.75 * 60 - 30 =
// 15. Input outside 0 to 1 is not limited here, so 1.5 gives 60, which setValue would then clamp
// to 30.
float VantorCoreParameter::convertFromSimpleNormalized(float normalized) const
{
    return normalized * (max() - min()) + min();
}

VantorCorePart::VantorCorePart(VantorCoreEx* core, std::uint64_t index) : index(index), core(core)
{
    VTR_EX_ASSERT(core, kHeader);
    VTR_EX_ASSERT(index < core->parts.count, kHeader);
}

std::uint64_t VantorCorePart::count(const VantorCoreEx* core)
{
    VTR_EX_ASSERT(core, kHeader);
    return core->parts.count;
}

std::string_view VantorCorePart::id() const
{
    return core->parts.id(index);
}
float VantorCorePart::opacity() const
{
    return core->parts.opacity(index);
}
// False means the value was not finite and the part kept its opacity.
bool VantorCorePart::setOpacity(float value) const
{
    return core->parts.setOpacity(index, value);
}
std::int32_t VantorCorePart::parentPartIndex() const
{
    return core->parts.parentPartIndex(index);
}
std::int32_t VantorCorePart::offscreenIndex() const
{
    return core->parts.offscreenIndex(index);
}

// An index past the end stops the program here already, where the mistake is made, and not at some
// later read.
VantorCoreDrawable::VantorCoreDrawable(VantorCoreEx* core, std::uint64_t index) : index(index), core(core)
{
    VTR_EX_ASSERT(core, kHeader);
    VTR_EX_ASSERT(index < core->drawables.count, kHeader);
}

std::uint64_t VantorCoreDrawable::count(const VantorCoreEx* core)
{
    VTR_EX_ASSERT(core, kHeader);
    return core->drawables.count;
}

std::string_view VantorCoreDrawable::id() const
{
    return core->drawables.id(index);
}
std::int32_t VantorCoreDrawable::vertexCount() const
{
    return core->drawables.vertexCount(index);
}
std::int32_t VantorCoreDrawable::indexCount() const
{
    return core->drawables.indexCount(index);
}
float VantorCoreDrawable::opacity() const
{
    return core->drawables.opacity(index);
}
std::int32_t VantorCoreDrawable::drawOrder() const
{
    return core->drawables.drawOrder(index);
}
std::int32_t VantorCoreDrawable::renderOrder() const
{
    return core->drawables.renderOrder(index);
}
std::int32_t VantorCoreDrawable::textureIndex() const
{
    return core->drawables.textureIndex(index);
}
std::int32_t VantorCoreDrawable::maskCount() const
{
    return core->drawables.maskCount(index);
}
std::int32_t VantorCoreDrawable::parentPartIndex() const
{
    return core->drawables.parentPartIndex(index);
}
vtrVector4 VantorCoreDrawable::multiplyColor() const
{
    return core->drawables.multiplyColor(index);
}
vtrVector4 VantorCoreDrawable::screenColor() const
{
    return core->drawables.screenColor(index);
}
std::uint32_t VantorCoreDrawable::colorBlendType() const
{
    return core->drawables.colorBlendType(index);
}
std::uint32_t VantorCoreDrawable::alphaBlendType() const
{
    return core->drawables.alphaBlendType(index);
}
bool VantorCoreDrawable::isCulling() const
{
    return core->drawables.isCulling(index);
}
bool VantorCoreDrawable::isVisible() const
{
    return core->drawables.isVisible(index);
}
bool VantorCoreDrawable::isInvertedMask() const
{
    return core->drawables.isInvertedMask(index);
}
bool VantorCoreDrawable::opacityDidChange() const
{
    return core->drawables.opacityDidChange(index);
}
bool VantorCoreDrawable::visibilityDidChange() const
{
    return core->drawables.visibilityDidChange(index);
}
BoundingRect VantorCoreDrawable::boundingRect() const
{
    return core->drawables.boundingRect(index);
}

// This and the next three methods index the arrays directly and rely on the check made in the
// constructor. The array has vertexCount() elements.
const vtrVector2* VantorCoreDrawable::positionsPtr() const
{
    return core->drawables.vertexPositions[index];
}
// Runs parallel to the positions: entry i belongs to vertex i, with vertexCount() entries.
const vtrVector2* VantorCoreDrawable::uvsPtr() const
{
    return core->drawables.vertexUvs[index];
}
// Has indexCount() entries, not vertexCount().
const std::uint16_t* VantorCoreDrawable::indicesPtr() const
{
    return core->drawables.indices[index];
}
// Has maskCount() entries; with a count of 0 there is nothing to read behind the pointer.
const std::int32_t* VantorCoreDrawable::masksPtr() const
{
    return core->drawables.masks[index];
}

// The index counts offscreens only, from 0, although their render orders lie behind the drawables'
// in the core.
VantorCoreOffscreen::VantorCoreOffscreen(VantorCoreEx* core, std::uint64_t index) : index(index), core(core)
{
    VTR_EX_ASSERT(core, kHeader);
    VTR_EX_ASSERT(index < core->offscreen.count, kHeader);
}

std::uint64_t VantorCoreOffscreen::count(const VantorCoreEx* core)
{
    VTR_EX_ASSERT(core, kHeader);
    return core->offscreen.count;
}

std::int32_t VantorCoreOffscreen::renderOrder() const
{
    return core->offscreen.renderOrder(index);
}
float VantorCoreOffscreen::opacity() const
{
    return core->offscreen.opacity(index);
}
std::uint32_t VantorCoreOffscreen::colorBlendType() const
{
    return core->offscreen.colorBlendType(index);
}
std::uint32_t VantorCoreOffscreen::alphaBlendType() const
{
    return core->offscreen.alphaBlendType(index);
}
bool VantorCoreOffscreen::isCulling() const
{
    return core->offscreen.isCulling(index);
}
// Leads from the offscreen to its part; the way back is offscreenIndex of the part handle.
std::int32_t VantorCoreOffscreen::ownerIndex() const
{
    return core->offscreen.ownerIndex(index);
}
std::int32_t VantorCoreOffscreen::maskCount() const
{
    return core->offscreen.maskCount(index);
}
bool VantorCoreOffscreen::isInvertedMask() const
{
    return core->offscreen.isInvertedMask(index);
}
// Goes through the table's checked method, whereas the drawable handle reads its mask array
// directly.
const std::int32_t* VantorCoreOffscreen::masksPtr() const
{
    return core->offscreen.masksPtr(index);
}
vtrVector4 VantorCoreOffscreen::multiplyColor() const
{
    return core->offscreen.multiplyColor(index);
}
vtrVector4 VantorCoreOffscreen::screenColor() const
{
    return core->offscreen.screenColor(index);
}

} // namespace Vantor::Framework::Ex
