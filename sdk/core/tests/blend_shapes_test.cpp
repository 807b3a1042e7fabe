// Blend shapes: where a blend shape parameter stands, which key shapes that
// picks, how constraints limit them, and what applying them does to each kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "blend_shapes.h"
#include "model_fixture.h"
#include "model_layout.h"
#include "vtrCore.h"

namespace vtr
{
namespace
{

using testing::LogCapture;

// Wraps the vector's own storage without passing a length. The vector must outlive the view and
// must not reallocate, while edits to its elements show through.
template <class T> moc3::Array<T> view(std::vector<T>& values)
{
    return moc3::Array<T>(reinterpret_cast<uint8_t*>(values.data()));
}

// One blend shape parameter binding with one key binding over its keys.
struct Binding
{
    // The binding structs below point into this vector and at each other, so a Binding has to be
    // used in place; a copy would still point into the original.
    std::vector<float> keys;
    BlendShapeParameterBinding parameter{};
    BlendShapeKeyBinding key{};

    // There is one key shape per key, so a key index can serve as a key shape index. All change
    // flags start raised, as if nothing had been evaluated yet.
    Binding(std::vector<float> k, int32_t base) : keys(std::move(k))
    {
        parameter.keyCount = static_cast<int32_t>(keys.size());
        parameter.keys = keys.data();
        parameter.baseKeyIndex = base;
        parameter.indexChanged = 1;
        parameter.weightChanged = 1;
        key.parameterBinding = &parameter;
        key.keyShapeCount = parameter.keyCount;
        key.indexChanged = 1;
        key.weightChanged = 1;
    }

    // The parameter has to be placed first, because the key choice is made from its index, weight
    // and change flags. The last argument reports the parameter as changed, even when the value is
    // the same as before.
    void set(float value, bool firstUpdate = false)
    {
        placeBlendShapeParameter(&parameter, 1, value, true);
        chooseBlendShapeKeys(&key, 1, firstUpdate);
    }
};

TEST(BlendShapeKeys, ChoiceAroundTheBaseKey)
{
    // The first group of expected values describes the parameter's place among its keys, the rest
    // the key shapes chosen from it.
    struct Case
    {
        std::vector<float> keys;
        int32_t base;
        float value;
        int32_t index;
        float weight;
        // Says how many of the two slots act: 0 at the base key, 1 for the first slot alone, 2 for
        // both. The unused slots are compared as well, so a second key past the end, such as 2
        // with two keys, is expected there.
        int32_t combinations;
        int32_t firstKey;
        float firstWeight;
        int32_t secondKey;
        float secondWeight;
    };
    // The weight is the fraction of the way from key index to the next. For keys -1, 0, 1 the
    // value -0.4 lies 0.6 into span 0; key 1 is the base and adds nothing, so key 0 acts alone
    // with 0.4. For keys -1, 0, 1, 2 the value 1.5 lies between keys 2 and 3, neither of them the
    // base, so both act with 0.5.
    const Case cases[] = {
        // Above the base key only the next key acts, stored as 1 - (1 - w).
        {{0, 1}, 0, 0.3f, 0, 0.3f, 1, 1, 1.0f - (1.0f - 0.3f), 2, 1.0f - 0.3f},
        {{0, 1}, 0, 0.0f, 0, 0.0f, 0, 0, 1, 1, 0},
        // Just below the base key only the lower neighbour acts.
        {{-1, 0, 1}, 1, -0.4f, 0, 0.6f, 1, 0, 1.0f - 0.6f, 1, 0.6f},
        {{-1, 0, 1, 2}, 1, 1.5f, 2, 0.5f, 2, 2, 0.5f, 3, 0.5f},
        {{0, 1, 2}, 0, 1.5f, 1, 0.5f, 2, 1, 0.5f, 2, 0.5f},
        // At or beyond the last key: index n - 1, weight 0.
        {{-1, 0, 1}, 1, 5.0f, 2, 0.0f, 1, 2, 1, 3, 0},
        {{-1, 0, 1}, 2, 1.0f, 2, 0.0f, 0, 2, 1, 3, 0},
        // Below the first key: index 0, weight 0.
        {{-1, 0, 1}, 1, -3.0f, 0, 0.0f, 1, 0, 1, 1, 0},
        // One key has no span.
        {{0}, 0, 0.5f, 0, 0.0f, 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        // A fresh binding per row keeps change flags and earlier choices from leaking into the
        // next case.
        Binding b(c.keys, c.base);
        b.set(c.value, true);
        const std::string where = "value " + std::to_string(c.value) + " base " + std::to_string(c.base);
        EXPECT_EQ(b.parameter.index, c.index) << where;
        EXPECT_FLOAT_EQ(b.parameter.weight, c.weight) << where;
        EXPECT_EQ(b.key.combinationCount, c.combinations) << where;
        EXPECT_EQ(b.key.firstKey, c.firstKey) << where;
        EXPECT_FLOAT_EQ(b.key.firstWeight, c.firstWeight) << where;
        EXPECT_EQ(b.key.secondKey, c.secondKey) << where;
        EXPECT_FLOAT_EQ(b.key.secondWeight, c.secondWeight) << where;
        // With no constraints attached the limit stays neutral.
        EXPECT_EQ(b.key.constraintWeight, 1.0f) << where;
    }
}

TEST(BlendShapeKeys, ChangeFlagsFollowIndexAndWeight)
{
    // The base key is index 1, so 1.5 falls in the span between keys 2 and 3, away from the base,
    // where both keys act.
    Binding b({-1, 0, 1, 2}, 1);
    b.set(1.5f, true);
    EXPECT_EQ(b.key.secondKey, 3);

    // Unchanged parameter: both flags drop, the choice stays.
    placeBlendShapeParameter(&b.parameter, 1, 1.5f, false);
    // The two steps are called directly here because set() would report the parameter as changed.
    chooseBlendShapeKeys(&b.key, 1, false);
    EXPECT_EQ(b.parameter.indexChanged, 0);
    EXPECT_EQ(b.key.weightChanged, 0);
    EXPECT_EQ(b.key.combinationCount, 2);

    // Weight only: the keys stay, the weights follow.
    b.set(1.75f);
    EXPECT_EQ(b.key.indexChanged, 0);
    EXPECT_EQ(b.key.weightChanged, 1);
    EXPECT_EQ(b.key.firstKey, 2);
    // 1.75 lies 0.75 into the same span, so key 2 keeps 1 - 0.75 and key 3 takes 0.75.
    EXPECT_FLOAT_EQ(b.key.firstWeight, 0.25f);
    EXPECT_FLOAT_EQ(b.key.secondWeight, 0.75f);

    // Landing exactly on a key makes the weight 0, which counts as an index change.
    b.set(1.0f);
    // The index is still 2, as before the move; only the weight falling to 0 raises the flag and
    // cuts the choice down to one key.
    EXPECT_EQ(b.parameter.index, 2);
    EXPECT_EQ(b.key.indexChanged, 1);
    EXPECT_EQ(b.key.combinationCount, 1);
    EXPECT_EQ(b.key.firstKey, 2);

    // Between the base key and the next one both flags are forced on.
    b.set(0.5f);
    // The first call enters the base key's upper span, so that the second moves within it. The
    // parameter's own index flag is then 0, which shows that the key binding's flag was forced.
    b.set(0.25f);
    EXPECT_EQ(b.parameter.indexChanged, 0);
    EXPECT_EQ(b.key.indexChanged, 1);
    EXPECT_EQ(b.key.weightChanged, 1);
    EXPECT_EQ(b.key.firstKey, 2);
    // In this span the first slot belongs to the upper key and holds w itself, not 1 - w as in the
    // other spans.
    EXPECT_FLOAT_EQ(b.key.firstWeight, 0.25f);
}

// Leaving the base key's upper span (weights held as w, 1 - w) for another span at the very same
// weight changes the index only: the new keys must still be weighed 1 - w, w.
TEST(BlendShapeKeys, LeavingTheBaseSpanAtTheSameWeightReweighsTheNewKeys)
{
    // Each row moves from one value to another whose weight within its span is the same.
    struct Case
    {
        std::vector<float> keys;
        int32_t base;
        float from, to;
        int32_t combinations, firstKey;
        float firstWeight, secondWeight;
    };
    // From 0.25 the weight is 0.25 in the base span; -0.75 is also 0.25 above key -1, and 1.25 is
    // 0.25 above key 1. Quarters are exact in binary floating point, so the weights compare as
    // equal.
    const Case cases[] = {
        {{-1, 0, 1}, 1, 0.25f, -0.75f, 1, 0, 0.75f, 0.25f}, // to just below the base key
        {{0, 1, 2}, 0, 0.25f, 1.25f, 2, 1, 0.75f, 0.25f},   // to the span above the next key
    };
    for (const Case& c : cases)
    {
        Binding b(c.keys, c.base);
        b.set(c.from, true);
        // This call must not count as a first update, or the change flags would not decide what is
        // recomputed.
        b.set(c.to);
        const std::string where = std::to_string(c.from) + " -> " + std::to_string(c.to);
        // Checks the premise of the test: without an unchanged weight the stale order of the
        // weights could not show.
        EXPECT_EQ(b.parameter.weightChanged, 0) << where;
        EXPECT_EQ(b.key.combinationCount, c.combinations) << where;
        EXPECT_EQ(b.key.firstKey, c.firstKey) << where;
        EXPECT_FLOAT_EQ(b.key.firstWeight, c.firstWeight) << where;
        EXPECT_FLOAT_EQ(b.key.secondWeight, c.secondWeight) << where;
    }
}

TEST(BlendShapeConstraints, SmallestWeightLimitsTheBindingAndIsCached)
{
    // Keys and weights are equal, so the curve returns the parameter value itself within 0 to 1.
    std::vector<float> keys = {0, 1};
    std::vector<float> weights = {0, 1};
    float valueA = 0.25f, valueB = 0.1f;
    // The constraints read these flags through pointers, so the test decides when a constraint
    // counts as changed.
    int32_t changedA = 1, changedB = 1;
    BlendShapeConstraint a{&valueA, &changedA, keys.data(), weights.data(), 2, 0};
    BlendShapeConstraint b{&valueB, &changedB, keys.data(), weights.data(), 2, 0};
    // A constraint without keys gives weight 1 and so never lowers the minimum. Its null pointers
    // must not be followed.
    BlendShapeConstraint free{nullptr, nullptr, nullptr, nullptr, 0, 0};
    Binding binding({0, 1}, 0);

    BlendShapeConstraint* one[] = {&a, &free};
    binding.key.constraints = one;
    binding.key.constraintCount = 2;
    binding.set(0.5f, true);
    EXPECT_FLOAT_EQ(binding.key.constraintWeight, 0.25f);
    EXPECT_FLOAT_EQ(free.cachedWeight, 1.0f);

    BlendShapeConstraint* two[] = {&a, &b};
    binding.key.constraints = two;
    binding.set(0.5f);
    // The smaller of 0.25 and 0.1 wins; the weights are not multiplied.
    EXPECT_FLOAT_EQ(binding.key.constraintWeight, 0.1f);

    // An unchanged parameter keeps its cached weight, even if its value moved.
    changedA = 0;
    changedB = 0;
    valueB = 0.9f;
    binding.set(0.5f);
    EXPECT_FLOAT_EQ(binding.key.constraintWeight, 0.1f);
    changedB = 1;
    binding.set(0.5f);
    // Now 0.9 is read for the second constraint, so the cached 0.25 of the first becomes the
    // smallest.
    EXPECT_FLOAT_EQ(binding.key.constraintWeight, 0.25f);
}

TEST(BlendShapeConstraints, WeightCurve)
{
    std::vector<float> keys = {0, 1, 3};
    std::vector<float> weights = {0.5f, 1, 0};
    // The curve function takes the value as an argument, so the value and flag pointers can stay
    // null.
    const BlendShapeConstraint c{nullptr, nullptr, keys.data(), weights.data(), 3, 0};
    EXPECT_FLOAT_EQ(blendShapeConstraintWeight(c, -1), 0.5f);
    // Halfway from key 0 to key 1 the weight is halfway from 0.5 to 1. Likewise 2 is halfway from
    // key 1 to key 3 and gives 0.5, while values outside the keys take the end weights.
    EXPECT_FLOAT_EQ(blendShapeConstraintWeight(c, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(blendShapeConstraintWeight(c, 2), 0.5f);
    EXPECT_FLOAT_EQ(blendShapeConstraintWeight(c, 7), 0.0f);
    const BlendShapeConstraint single{nullptr, nullptr, keys.data(), weights.data(), 1, 0};
    // A single key has no span to interpolate over, so its weight holds for any value.
    EXPECT_FLOAT_EQ(blendShapeConstraintWeight(single, 2), 0.5f);
    const BlendShapeConstraint none{nullptr, nullptr, keys.data(), weights.data(), 0, 0};
    EXPECT_FLOAT_EQ(blendShapeConstraintWeight(none, 2), 1.0f);
}

// Builds a finished key choice by hand, so the apply steps can be tested without placing a
// parameter. By default the second slot is empty and the constraint does not limit anything.
BlendShapeKeyBinding fixedBinding(int32_t begin, int32_t count, int32_t combinations, int32_t k1, float w1,
                                  int32_t k2 = 0, float w2 = 0, float c = 1)
{
    BlendShapeKeyBinding b{};
    b.keyShapeBegin = begin;
    b.keyShapeCount = count;
    b.combinationCount = combinations;
    b.firstKey = k1;
    b.firstWeight = w1;
    b.secondKey = k2;
    b.secondWeight = w2;
    b.constraintWeight = c;
    return b;
}

TEST(BlendShapeValues, SumsWeightedKeyShapesAndSkipsWhatItCannotUse)
{
    LogCapture log;
    std::vector<float> s = {10, 20, 30, 40};
    // Key shape indices count from keyShapeBegin: with begin 1, keys 0 and 1 read 20 and 30. The
    // fifth binding would reach a real element, s[3], but its run holds one key shape; the sixth
    // stays within its run of 4 but reaches index 5 of 4 values.
    const BlendShapeKeyBinding bindings[] = {
        fixedBinding(1, 3, 2, 0, 0.25f, 1, 0.75f, 0.5f), // (20 x 0.25 + 30 x 0.75) x 0.5
        fixedBinding(0, 2, 1, 1, 0.5f),                  // 20 x 0.5
        fixedBinding(0, 2, 0, 1, 1),                     // nothing
        fixedBinding(0, 2, 3, 1, 1),                     // impossible count: reported, skipped
        fixedBinding(2, 1, 1, 1, 1),                     // key beyond the binding's run
        fixedBinding(3, 4, 1, 2, 1),                     // key beyond the kind's key shapes
    };
    // The start value is kept: 1 + (5 + 22.5) x 0.5 + 10 gives 24.75.
    EXPECT_FLOAT_EQ(addBlendShapeValues(1.0f, bindings, 6, view(s), 4), 1.0f + 13.75f + 10.0f);
    // Only the impossible count is logged; keys out of range are skipped silently. The assertion
    // stops the test before an empty list is indexed.
    ASSERT_EQ(LogCapture::messages().size(), 1u);
    EXPECT_EQ(LogCapture::messages()[0],
              "An error occurred in the interpolation for blend shapes. CombinationCount is 3.");
}

// A header with one object of every kind, and the key shapes blend shapes read.
class BlendRig
{
public:
    // The header points at the rig's own members, so the tests read results straight from them,
    // and a rig must not be copied. The members declared below are already initialised when this
    // body runs, so the views see filled vectors.
    BlendRig()
    {
        h = ModelHeader{};
        h.partCount = 1;
        h.partDrawOrders = &partDrawOrder;
        h.warpCount = 1;
        // Each point has two floats, so two points cover the four floats of the grid. The
        // drawable's vertices are laid out the same way.
        warp.gridPointCount = 2;
        h.warps = &warp;
        // The header expects an array of pointers, one per warp; with one warp, the address of a
        // single pointer is enough.
        h.warpGridPoints = &gridAddress;
        h.warpOpacities = &warpOpacity;
        h.warpMultiplyColors = warpMultiply;
        h.warpScreenColors = warpScreen;
        h.rotationCount = 1;
        h.rotationOriginsX = &originX;
        h.rotationOriginsY = &originY;
        h.rotationOpacities = &rotationOpacity;
        h.rotationAngles = &angle;
        h.rotationScales = &scale;
        h.rotationMultiplyColors = rotationMultiply;
        h.rotationScreenColors = rotationScreen;
        h.drawableCount = 1;
        drawable.vertexCount = 2;
        h.drawables = &drawable;
        h.drawableVertexPositions = &vertexAddress;
        h.drawableDrawOrders = &drawableDrawOrder;
        h.drawableOpacities = &drawableOpacity;
        h.drawableMultiplyColors = drawableMultiply;
        h.drawableScreenColors = drawableScreen;
        h.seamCount = 1;
        h.seamIntensities = &intensity;
        h.offscreenCount = 1;
        h.offscreenOpacities = &offscreenOpacity;
        h.offscreenMultiplyColors = offscreenMultiply;
        h.offscreenScreenColors = offscreenScreen;

        // Key shape 0 holds one set of values, key shape 1 another; colours index the tables.
        keys.keyShapeCount = 2;
        keys.drawOrders = view(keyDrawOrders);
        keys.opacities = view(keyOpacities);
        keys.originsX = view(keyOriginsX);
        keys.originsY = view(keyOriginsY);
        keys.angles = view(keyAngles);
        keys.scales = view(keyScales);
        keys.intensities = view(keyIntensities);
        keys.positions = view(positions);
        keys.positionFloatCount = static_cast<int32_t>(positions.size());
        keys.positionBegins = view(positionBegins);
        keys.multiplyColorIndices = view(multiplyIndices);
        keys.screenColorIndices = view(screenIndices);
        // Multiply and screen colours share the same channel vectors. Their index vectors run in
        // opposite order, so key shape 0 takes multiply entry 0 but screen entry 1, and a mix-up
        // of the two would show.
        keys.colors =
            KeyColorTable{2, view(red), view(green), view(blue), view(red), view(green), view(blue)};
    }

    // Every kind gets the one target `binding`.
    void target(const BlendShapeKeyBinding& b)
    {
        // The copy gives the target a lasting address, since callers pass temporaries.
        binding = b;
        shape = BlendShapeTarget{0, 1, &binding};
        h.partBlendShapeCount = h.warpBlendShapeCount = h.rotationBlendShapeCount = 1;
        h.drawableBlendShapeCount = h.seamBlendShapeCount = h.offscreenBlendShapeCount = 1;
        h.partBlendShapes = h.warpBlendShapes = h.rotationBlendShapes = &shape;
        h.drawableBlendShapes = h.seamBlendShapes = h.offscreenBlendShapes = &shape;
    }

    // Adds to whatever the members hold now and resets nothing, so repeated calls on one rig
    // accumulate.
    void applyAll(int32_t version)
    {
        applyPartBlendShapes(h, version, keys);
        applyWarpBlendShapes(h, version, keys);
        applyRotationBlendShapes(h, version, keys);
        applyDrawableBlendShapes(h, version, keys);
        applySeamBlendShapes(h, version, keys);
        applyOffscreenBlendShapes(h, version, keys);
    }

    ModelHeader h;
    BlendShapeKeyShapes keys{};
    BlendShapeKeyBinding binding{};
    BlendShapeTarget shape{};

    int32_t partDrawOrder = 500;
    WarpDeformerRecord warp{};
    float grid[4] = {1, 2, 3, 4};
    float* gridAddress = grid;
    float warpOpacity = 0.5f;
    // The alpha differs from 1, so a test can tell an untouched alpha from one that was
    // overwritten or clamped.
    float warpMultiply[4] = {0.5f, 0.5f, 0.5f, 0.25f};
    float warpScreen[4] = {0, 0, 0, 1};
    float originX = 1, originY = 2, rotationOpacity = 0.5f, angle = 10, scale = 1;
    float rotationMultiply[4] = {1, 1, 1, 1};
    float rotationScreen[4] = {0, 0, 0, 1};
    DrawableRecord drawable{};
    float vertices[4] = {0, 0, 0, 0};
    float* vertexAddress = vertices;
    int32_t drawableDrawOrder = 500;
    float drawableOpacity = 1;
    float drawableMultiply[4] = {1, 1, 1, 1};
    float drawableScreen[4] = {0, 0, 0, 1};
    float intensity = 0.5f;
    float offscreenOpacity = 0.5f;
    float offscreenMultiply[4] = {1, 1, 1, 1};
    float offscreenScreen[4] = {0, 0, 0, 1};

    // Most of these amounts are large enough to push the start values past a limit: entry 0 drives
    // draw orders and the angle over the top, entry 1 drives draw orders, opacities and intensity
    // below zero.
    std::vector<float> keyDrawOrders = {600, -700};
    std::vector<float> keyOpacities = {0.25f, -2};
    std::vector<float> keyOriginsX = {10, 0};
    std::vector<float> keyOriginsY = {-1, 0};
    std::vector<float> keyAngles = {5000, 0};
    std::vector<float> keyScales = {-1, -5};
    std::vector<float> keyIntensities = {0.25f, -1};
    // Four floats per key shape, starting at the offsets in positionBegins.
    std::vector<float> positions = {1, 1, 1, 1, 10, 20, 30, 40};
    std::vector<int32_t> positionBegins = {0, 4};
    std::vector<int32_t> multiplyIndices = {0, 1};
    std::vector<int32_t> screenIndices = {1, 0};
    std::vector<float> red = {-0.25f, 0.75f};
    std::vector<float> green = {0.25f, 0.75f};
    std::vector<float> blue = {0.0f, 2.0f};
};

TEST(BlendShapeApply, AddsToEveryKindAndClampsTheResults)
{
    BlendRig rig;
    rig.target(fixedBinding(0, 2, 1, 0, 1)); // key shape 0 at full weight
    rig.applyAll(6);
    EXPECT_EQ(rig.partDrawOrder, 1000); // 500 + 600
    EXPECT_EQ(rig.drawableDrawOrder, 1000);
    EXPECT_EQ(rig.grid[0], 2.0f);
    EXPECT_EQ(rig.grid[3], 5.0f);
    EXPECT_EQ(rig.vertices[1], 1.0f);
    // 0.5 + 0.25 stays inside the limits, whereas the angle below would be 5010 and is cut to
    // 3600.
    EXPECT_FLOAT_EQ(rig.warpOpacity, 0.75f);
    EXPECT_FLOAT_EQ(rig.originX, 11.0f);
    EXPECT_FLOAT_EQ(rig.originY, 1.0f);
    EXPECT_FLOAT_EQ(rig.angle, 3600.0f);
    // 1 - 1 would give 0; the scale is held at a small positive minimum instead.
    EXPECT_FLOAT_EQ(rig.scale, 0.0001f);
    EXPECT_FLOAT_EQ(rig.intensity, 0.75f);
    EXPECT_FLOAT_EQ(rig.offscreenOpacity, 0.75f);
    // Multiply: table entry 0 added per channel and clamped; alpha untouched.
    EXPECT_FLOAT_EQ(rig.warpMultiply[0], 0.25f);
    // The channels are 0.5 - 0.25, 0.5 + 0.25 and 0.5 + 0.
    EXPECT_FLOAT_EQ(rig.warpMultiply[1], 0.75f);
    EXPECT_FLOAT_EQ(rig.warpMultiply[2], 0.5f);
    EXPECT_FLOAT_EQ(rig.warpMultiply[3], 0.25f);
    // Screen through its own index (entry 1), clamped to 1.
    EXPECT_FLOAT_EQ(rig.drawableScreen[0], 0.75f);
    // Blue would be 0 + 2 and is cut to 1.
    EXPECT_FLOAT_EQ(rig.drawableScreen[2], 1.0f);
    EXPECT_FLOAT_EQ(rig.drawableScreen[3], 1.0f);
}

TEST(BlendShapeApply, LowerBoundsAndTwoKeyShapes)
{
    BlendRig rig;
    rig.target(fixedBinding(0, 2, 2, 0, 0.5f, 1, 0.5f)); // halfway between both key shapes
    rig.applyAll(6);
    EXPECT_EQ(rig.partDrawOrder, 450); // 500 + (600 - 700) / 2
    // The grid moves by the mean of both key shapes: (1 + 10) / 2 for the first float and (1 + 40)
    // / 2 for the last.
    EXPECT_FLOAT_EQ(rig.grid[0], 1.0f + 5.5f);
    EXPECT_FLOAT_EQ(rig.grid[3], 4.0f + 20.5f);
    // The same rig is used again, so key shape 1 is added to the results of the first round.
    rig.target(fixedBinding(0, 2, 1, 1, 1));
    rig.applyAll(6);
    EXPECT_EQ(rig.partDrawOrder, 0); // 450 - 700
    EXPECT_FLOAT_EQ(rig.warpOpacity, 0.0f);
    EXPECT_FLOAT_EQ(rig.scale, 0.0001f);
    EXPECT_FLOAT_EQ(rig.intensity, 0.0f);
}

// Version 4 adds positions, version 5 draw orders, opacities and rotation values, and version 6
// offscreens.
TEST(BlendShapeApply, VersionGatesEachValue)
{
    struct Case
    {
        int32_t version;
        bool positions, partsAndOpacities, offscreens;
    };
    const Case cases[] = {
        {3, false, false, false}, {4, true, false, false}, {5, true, true, false}, {6, true, true, true}};
    for (const Case& c : cases)
    {
        // Each version needs its own rig, because the checks compare with the untouched start
        // values.
        BlendRig rig;
        rig.target(fixedBinding(0, 2, 1, 0, 1));
        rig.applyAll(c.version);
        EXPECT_EQ(rig.grid[0] != 1.0f, c.positions) << c.version;
        EXPECT_EQ(rig.vertices[0] != 0.0f, c.positions) << c.version;
        EXPECT_EQ(rig.partDrawOrder != 500, c.partsAndOpacities) << c.version;
        EXPECT_EQ(rig.warpOpacity != 0.5f, c.partsAndOpacities) << c.version;
        EXPECT_EQ(rig.drawableDrawOrder != 500, c.partsAndOpacities) << c.version;
        EXPECT_EQ(rig.angle != 10.0f, c.partsAndOpacities) << c.version;
        EXPECT_EQ(rig.offscreenOpacity != 0.5f, c.offscreens) << c.version;
    }
}

TEST(BlendShapeApply, GuardsIndicesTheImageDoesNotProve)
{
    LogCapture log;
    BlendRig rig;
    // The views read the vectors in place, so these edits take effect although the rig is already
    // built.
    rig.positionBegins[1] = 6;  // 4 floats from 6 run past the 8 position floats
    rig.multiplyIndices[1] = 2; // past the colour table
    rig.target(fixedBinding(0, 2, 1, 1, 1));
    rig.applyAll(6);
    EXPECT_EQ(rig.grid[0], 1.0f);
    EXPECT_FLOAT_EQ(rig.warpMultiply[0], 0.5f);
    EXPECT_EQ(rig.partDrawOrder, 0); // the scalar values of the same key shape still apply
    // A target index the instance does not hold is skipped.
    rig.partDrawOrder = 500;
    // Set after target(), which would put the index back to 0. Each kind holds one object, so 1 is
    // the first index out of range.
    rig.shape.targetIndex = 1;
    rig.applyAll(6);
    EXPECT_EQ(rig.partDrawOrder, 500);
    // A vertex count of 0 adds no positions, but the binding is still checked.
    rig.shape.targetIndex = 0;
    rig.drawable.vertexCount = 0;
    rig.warp.gridPointCount = 0;
    rig.target(fixedBinding(0, 2, 5, 0, 1));
    rig.applyAll(4);
    // At version 4 the position steps of the warp and the drawable report the count of 5, one
    // message each. The skipped indices above logged nothing.
    EXPECT_EQ(LogCapture::messages().size(), 2u);
}

} // namespace
} // namespace vtr
