// Blend shape application: adds each target's weighted blend shape key shapes
// to the values the interpolation produced, then clamps them.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "blend_shapes.h"
#include "core_math.h"
#include "moc3_layout.h"
#include "model_layout.h"
#include "report.h"

namespace vtr
{
namespace
{

// One binding resolved to the kind's key shape indices it reads.
struct Term
{
    int32_t count; // 1 or 2
    int32_t first;
    // Stays 0 when count is 1. Index 0 is still a readable key shape then, because first has
    // passed the range check, so code may load both values and let combine ignore the second.
    int32_t second;
    float firstWeight;
    float secondWeight;
    // Scales the sum of both weighted key shapes, so a value of 0 cancels the whole binding.
    float constraintWeight;
};

// Key `key` of a binding, as an index into the kind's key shapes; false when
// the key lies outside the binding's own run or the kind's key shapes.
bool keyShapeIndex(const BlendShapeKeyBinding& b, int32_t key, int32_t keyShapeCount, int32_t* out)
{
    // The sum is taken in 64 bits so that a large begin plus a key cannot overflow before the
    // range test. With keyShapeBegin 10 and a run of 3, key 2 gives 12, while key 3 is refused
    // even if the kind has 20 key shapes, since 13 belongs to another run.
    const int64_t index = static_cast<int64_t>(b.keyShapeBegin) + key;
    if (key < 0 || key >= b.keyShapeCount || index < 0 || index >= keyShapeCount)
        return false;
    *out = static_cast<int32_t>(index);
    return true;
}

// False when the binding adds nothing: combination count 0, a count that
// cannot be (reported), or key shapes outside its run.
bool resolve(const BlendShapeKeyBinding& b, int32_t keyShapeCount, Term* t)
{
    // A count of 0 is an ordinary state, so it is left without a message; other counts outside 1
    // and 2 are reported below.
    if (b.combinationCount == 0)
        return false;
    if (b.combinationCount != 1 && b.combinationCount != 2)
    {
        Report("An error occurred in the interpolation for blend shapes. CombinationCount is %d.",
               b.combinationCount);
        return false;
    }
    t->count = b.combinationCount;
    t->firstWeight = b.firstWeight;
    t->secondWeight = b.secondWeight;
    t->constraintWeight = b.constraintWeight;
    t->second = 0;
    // The indices are checked against the kind's own key shape count, so the caller must pass the
    // count that belongs to the arrays it goes on to read. A binding with one bad key is dropped
    // whole, not applied by half.
    if (!keyShapeIndex(b, b.firstKey, keyShapeCount, &t->first))
        return false;
    if (t->count == 2 && !keyShapeIndex(b, b.secondKey, keyShapeCount, &t->second))
        return false;
    return true;
}

// Weighs a and b by the two keys, then scales by the constraint. With values 0.2 and 0.6, weights
// 0.75 and 0.25 and constraint 0.5, the result is (0.15 + 0.15) * 0.5 = 0.15. With count 1, b has
// no effect.
float combine(const Term& t, float a, float b)
{
    if (t.count == 2)
        return (a * t.firstWeight + b * t.secondWeight) * t.constraintWeight;
    return a * t.firstWeight * t.constraintWeight;
}

// Draw orders are integers in [0, 1000]; a value that is not a number has no
// place among them and becomes 0 rather than an undefined conversion.
int32_t drawOrderOf(float x)
{
    // The cast below truncates, so the small offset keeps a sum that rounding left just under an
    // integer from losing a whole step: 499.9995 becomes 500.0005 and then 500, while 500.5 still
    // gives 500. Clamping first keeps the cast within range.
    const float y = clampTo(x + 0.001f, 0.0f, 1000.0f);
    if (std::isnan(y))
        return 0;
    return static_cast<int32_t>(y);
}

// Returns the sum unclamped; the range differs by field, so each caller applies its own or, for
// rotation origins, none.
float addScalar(float x, const BlendShapeTarget& target, moc3::Array<float> S, int32_t keyShapeCount)
{
    return addBlendShapeValues(x, target.bindings, target.bindingCount, S, keyShapeCount);
}

// First float of key shape `index`'s positions when 2 x vertex count floats
// from there lie inside the moc's position floats; -1 otherwise.
int64_t positionsOf(const BlendShapeKeyShapes& keys, int32_t index, int32_t floatCount)
{
    // The index must already have passed resolve, as it is used here without a further check.
    if (!keys.positions || !keys.positionBegins)
        return -1;
    const int64_t begin = keys.positionBegins[static_cast<std::size_t>(index)];
    // Both sides count floats, not vertices, and the 64-bit sum cannot wrap. For 4 vertices, 8
    // floats are needed: with 32 position floats, begin 24 fits exactly and 25 is refused.
    if (begin < 0 || begin + floatCount > keys.positionFloatCount)
        return -1;
    return begin;
}

void addPositions(float* values, int32_t vertexCount, const BlendShapeTarget& target,
                  const BlendShapeKeyShapes& keys)
{
    // Counts below 1, and those whose double would overflow, become 0, which makes the loop below
    // skip the additions.
    const int32_t floatCount = vertexCount >= 1 && vertexCount <= INT32_MAX / 2 ? 2 * vertexCount : 0;
    for (int32_t n = 0; n < target.bindingCount; ++n)
    {
        Term t;
        // resolve comes first in this condition, so an impossible combination count is reported
        // even when there are no values to change.
        if (!resolve(target.bindings[n], keys.keyShapeCount, &t) || floatCount == 0 || values == nullptr)
            continue;
        const int64_t a = positionsOf(keys, t.first, floatCount);
        // With one key, b repeats a, so the second load in the loop below stays inside the
        // position floats although combine ignores it.
        const int64_t b = t.count == 2 ? positionsOf(keys, t.second, floatCount) : a;
        if (a < 0 || b < 0)
            continue;
        // Adds in place, so the offsets of successive bindings accumulate on the interpolated
        // positions.
        for (int32_t e = 0; e < floatCount; ++e)
        {
            values[e] += combine(t, keys.positions[static_cast<std::size_t>(a + e)],
                                 keys.positions[static_cast<std::size_t>(b + e)]);
        }
    }
}

// Colours are reached in two steps: the key shape selects an entry in indices, and that entry
// selects the row of the colour table. The key shape must already be resolved; the row is checked
// here because it comes from the image.
bool colorIndex(moc3::Array<int32_t> indices, int32_t keyShape, int32_t colorCount, std::size_t* out)
{
    if (!indices)
        return false;
    const int32_t c = indices[static_cast<std::size_t>(keyShape)];
    if (c < 0 || c >= colorCount)
        return false;
    *out = static_cast<std::size_t>(c);
    return true;
}

// Adds one colour (multiply or screen) of each binding per channel, then clamps
// R, G and B to [0, 1]; alpha is not touched.
void addColor(float* color, const BlendShapeTarget& target, const BlendShapeKeyShapes& keys,
              moc3::Array<int32_t> indices, moc3::Array<float> red, moc3::Array<float> green,
              moc3::Array<float> blue)
{
    for (int32_t n = 0; n < target.bindingCount; ++n)
    {
        Term t;
        if (!resolve(target.bindings[n], keys.keyShapeCount, &t))
            continue;
        if (!red || !green || !blue)
            continue;
        std::size_t a = 0;
        // Remains 0 for a single key. That row exists once a has been accepted, so the loads of b
        // below stay in range.
        std::size_t b = 0;
        if (!colorIndex(indices, t.first, keys.colors.count, &a))
            continue;
        if (t.count == 2 && !colorIndex(indices, t.second, keys.colors.count, &b))
            continue;
        color[0] += combine(t, red[a], red[b]);
        color[1] += combine(t, green[a], green[b]);
        color[2] += combine(t, blue[a], blue[b]);
    }
    // The clamp waits until all bindings are added, so that a passing excess is not lost: 0.8 +
    // 0.5 - 0.4 gives 0.9, whereas clamping after each step would give 0.6. It also runs when no
    // binding contributed.
    color[0] = clampTo(color[0], 0.0f, 1.0f);
    color[1] = clampTo(color[1], 0.0f, 1.0f);
    color[2] = clampTo(color[2], 0.0f, 1.0f);
}

// The multiply and screen colours have separate index arrays but share one row count,
// colors.count, as the limit for both.
void addColors(float* multiply, float* screen, const BlendShapeTarget& target,
               const BlendShapeKeyShapes& keys)
{
    const KeyColorTable& c = keys.colors;
    addColor(multiply, target, keys, keys.multiplyColorIndices, c.multiplyRed, c.multiplyGreen,
             c.multiplyBlue);
    addColor(screen, target, keys, keys.screenColorIndices, c.screenRed, c.screenGreen, c.screenBlue);
}

// Guards the target index before it is used on the instance's arrays; with a count of 0 it refuses
// every index.
bool holds(int32_t index, int32_t count)
{
    return index >= 0 && index < count;
}

} // namespace

// Starts from x and adds each binding that resolves, so x comes back unchanged when there are no
// bindings or the value array is absent. The result is not clamped.
float addBlendShapeValues(float x, const BlendShapeKeyBinding* bindings, int32_t count, moc3::Array<float> S,
                          int32_t keyShapeCount)
{
    for (int32_t n = 0; n < count; ++n)
    {
        Term t;
        if (!resolve(bindings[n], keyShapeCount, &t) || !S)
            continue;
        x += combine(t, S[static_cast<std::size_t>(t.first)], S[static_cast<std::size_t>(t.second)]);
    }
    return x;
}

void applyPartBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys)
{
    if (mocVersion < 5)
        return;
    for (int32_t n = 0; n < model.partBlendShapeCount; ++n)
    {
        const BlendShapeTarget& target = model.partBlendShapes[n];
        const int32_t i = target.targetIndex;
        if (!holds(i, model.partCount))
            continue;
        // The order makes a round trip through float. A target that adds nothing leaves 500 at
        // 500, since 500.001 truncates back, but an order outside [0, 1000] is still pulled into
        // that range.
        const float x = addScalar(static_cast<float>(model.partDrawOrders[i]), target, keys.drawOrders,
                                  keys.keyShapeCount);
        model.partDrawOrders[i] = drawOrderOf(x);
    }
}

void applyWarpBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys)
{
    if (mocVersion < 4)
        return;
    for (int32_t n = 0; n < model.warpBlendShapeCount; ++n)
    {
        const BlendShapeTarget& target = model.warpBlendShapes[n];
        const int32_t i = target.targetIndex;
        if (!holds(i, model.warpCount))
            continue;
        // Grid points are pairs of floats like vertices, so the same routine serves both. Version
        // 4 stops after this step; opacity and colours are blended from version 5.
        addPositions(model.warpGridPoints[i], model.warps[i].gridPointCount, target, keys);
        if (mocVersion < 5)
            continue;
        const float opacity = addScalar(model.warpOpacities[i], target, keys.opacities, keys.keyShapeCount);
        model.warpOpacities[i] = clampTo(opacity, 0.0f, 1.0f);
        // Each object has four floats per colour, so object 3 starts at float 12. The fourth is
        // alpha, which addColor leaves alone.
        addColors(model.warpMultiplyColors + 4 * i, model.warpScreenColors + 4 * i, target, keys);
    }
}

void applyRotationBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys)
{
    if (mocVersion < 5)
        return;
    for (int32_t n = 0; n < model.rotationBlendShapeCount; ++n)
    {
        const BlendShapeTarget& target = model.rotationBlendShapes[n];
        const int32_t i = target.targetIndex;
        if (!holds(i, model.rotationCount))
            continue;
        const int32_t k = keys.keyShapeCount;
        // Origins are coordinates and are left unclamped, unlike the opacity, angle and scale
        // below.
        model.rotationOriginsX[i] = addScalar(model.rotationOriginsX[i], target, keys.originsX, k);
        model.rotationOriginsY[i] = addScalar(model.rotationOriginsY[i], target, keys.originsY, k);
        model.rotationOpacities[i] =
            clampTo(addScalar(model.rotationOpacities[i], target, keys.opacities, k), 0.0f, 1.0f);
        addColors(model.rotationMultiplyColors + 4 * i, model.rotationScreenColors + 4 * i, target, keys);
        model.rotationAngles[i] =
            clampTo(addScalar(model.rotationAngles[i], target, keys.angles, k), -3600.0f, 3600.0f);
        // The lower bound is above zero, so a sum of 0 or -0.2 becomes 0.0001 and the rotation
        // neither collapses nor mirrors.
        model.rotationScales[i] =
            clampTo(addScalar(model.rotationScales[i], target, keys.scales, k), 0.0001f, 100.0f);
    }
}

void applyDrawableBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys)
{
    if (mocVersion < 4)
        return;
    for (int32_t n = 0; n < model.drawableBlendShapeCount; ++n)
    {
        const BlendShapeTarget& target = model.drawableBlendShapes[n];
        const int32_t i = target.targetIndex;
        if (!holds(i, model.drawableCount))
            continue;
        // The vertex count comes from the drawable's own record and sets how many floats each key
        // shape must supply; a key shape without that many is skipped.
        addPositions(model.drawableVertexPositions[i], model.drawables[i].vertexCount, target, keys);
        if (mocVersion < 5)
            continue;
        const int32_t k = keys.keyShapeCount;
        // The order is stored as an integer after each target, so if two targets name the same
        // drawable, the second starts from the first's truncated and clamped result.
        model.drawableDrawOrders[i] = drawOrderOf(
            addScalar(static_cast<float>(model.drawableDrawOrders[i]), target, keys.drawOrders, k));
        model.drawableOpacities[i] =
            clampTo(addScalar(model.drawableOpacities[i], target, keys.opacities, k), 0.0f, 1.0f);
        addColors(model.drawableMultiplyColors + 4 * i, model.drawableScreenColors + 4 * i, target, keys);
    }
}

void applySeamBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys)
{
    if (mocVersion < 5)
        return;
    for (int32_t n = 0; n < model.seamBlendShapeCount; ++n)
    {
        const BlendShapeTarget& target = model.seamBlendShapes[n];
        const int32_t i = target.targetIndex;
        if (!holds(i, model.seamCount))
            continue;
        // Intensity is the one value blended for seams, so neither positions nor colours are
        // needed in their key shapes.
        const float x = addScalar(model.seamIntensities[i], target, keys.intensities, keys.keyShapeCount);
        model.seamIntensities[i] = clampTo(x, 0.0f, 1.0f);
    }
}

void applyOffscreenBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys)
{
    // Offscreens need version 6, one later than the other kinds' opacities and colours.
    if (mocVersion < 6)
        return;
    for (int32_t n = 0; n < model.offscreenBlendShapeCount; ++n)
    {
        const BlendShapeTarget& target = model.offscreenBlendShapes[n];
        const int32_t i = target.targetIndex;
        if (!holds(i, model.offscreenCount))
            continue;
        const float x = addScalar(model.offscreenOpacities[i], target, keys.opacities, keys.keyShapeCount);
        model.offscreenOpacities[i] = clampTo(x, 0.0f, 1.0f);
        addColors(model.offscreenMultiplyColors + 4 * i, model.offscreenScreenColors + 4 * i, target, keys);
    }
}

// Builds one view of the image's key shape arrays for each kind and hands it to that kind's
// function. The results are added in place to the values interpolation left in the instance, so a
// second call without fresh interpolation would add the offsets to fields such as positions twice.
void applyBlendShapes(ModelHeader& model)
{
    const int32_t version = modelMocVersion(&model);
    if (version < 4 || model.moc == nullptr)
        return;
    const uint8_t* moc = model.moc;
    using namespace moc3;
    auto f32 = [moc](int32_t section) { return Section<float>(moc, section); };
    auto i32 = [moc](int32_t section) { return Section<int32_t>(moc, section); };

    // Holds what the kinds share: position floats and colour rows. Each kind copies it and fills
    // in its own arrays; those it leaves unset keep their initial state, which the adding
    // functions test before reading.
    BlendShapeKeyShapes common{};
    common.positions = f32(kKeyShapePositions);
    // The limit positionsOf checks against; it covers the position floats of warps and drawables
    // together, as both index the same array.
    common.positionFloatCount = Count(moc, kNumKeyShapePositionFloats);
    common.colors = KeyColorTable{Count(moc, kNumKeyMultiplyColors), f32(kKeyMultiplyColorsRed),
                                  f32(kKeyMultiplyColorsGreen),      f32(kKeyMultiplyColorsBlue),
                                  f32(kKeyScreenColorsRed),          f32(kKeyScreenColorsGreen),
                                  f32(kKeyScreenColorsBlue)};

    BlendShapeKeyShapes parts = common;
    // Must be the count of this same kind, because resolve uses it as the bound for the arrays set
    // next to it. The same holds for each block below.
    parts.keyShapeCount = Count(moc, kNumPartKeyShapes);
    parts.drawOrders = f32(kPartKeyShapeDrawOrders);
    applyPartBlendShapes(model, version, parts);

    BlendShapeKeyShapes warps = common;
    warps.keyShapeCount = Count(moc, kNumWarpKeyShapes);
    warps.opacities = f32(kWarpKeyShapeOpacities);
    // Only warps and drawables set position begins, being the two kinds whose functions call
    // addPositions.
    warps.positionBegins = i32(kWarpKeyShapePositionBegins);
    warps.multiplyColorIndices = i32(kWarpKeyShapeMultiplyColorIndices);
    warps.screenColorIndices = i32(kWarpKeyShapeScreenColorIndices);
    applyWarpBlendShapes(model, version, warps);

    BlendShapeKeyShapes rotations = common;
    rotations.keyShapeCount = Count(moc, kNumRotationKeyShapes);
    rotations.opacities = f32(kRotationKeyShapeOpacities);
    rotations.angles = f32(kRotationKeyShapeAngles);
    rotations.originsX = f32(kRotationKeyShapeOriginsX);
    rotations.originsY = f32(kRotationKeyShapeOriginsY);
    rotations.scales = f32(kRotationKeyShapeScales);
    rotations.multiplyColorIndices = i32(kRotationKeyShapeMultiplyColorIndices);
    rotations.screenColorIndices = i32(kRotationKeyShapeScreenColorIndices);
    applyRotationBlendShapes(model, version, rotations);

    BlendShapeKeyShapes drawables = common;
    drawables.keyShapeCount = Count(moc, kNumDrawableKeyShapes);
    drawables.opacities = f32(kDrawableKeyShapeOpacities);
    drawables.drawOrders = f32(kDrawableKeyShapeDrawOrders);
    drawables.positionBegins = i32(kDrawableKeyShapePositionBegins);
    drawables.multiplyColorIndices = i32(kDrawableKeyShapeMultiplyColorIndices);
    drawables.screenColorIndices = i32(kDrawableKeyShapeScreenColorIndices);
    applyDrawableBlendShapes(model, version, drawables);

    BlendShapeKeyShapes seams = common;
    seams.keyShapeCount = Count(moc, kNumSeamKeyShapes);
    seams.intensities = f32(kSeamKeyShapeIntensities);
    applySeamBlendShapes(model, version, seams);

    BlendShapeKeyShapes offscreens = common;
    offscreens.keyShapeCount = Count(moc, kNumOffscreenKeyShapes);
    offscreens.opacities = f32(kOffscreenKeyShapeOpacities);
    offscreens.multiplyColorIndices = i32(kOffscreenKeyShapeMultiplyColorIndices);
    offscreens.screenColorIndices = i32(kOffscreenKeyShapeScreenColorIndices);
    applyOffscreenBlendShapes(model, version, offscreens);
}

} // namespace vtr
