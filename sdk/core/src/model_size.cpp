// The instance's array table, in order. Every array starts on a 16-byte boundary: its byte
// size is rounded up to 16 before the next one begins, and an empty array takes no room.

#include <algorithm>
#include <limits>

#include "model_instance.h"

namespace vtr
{

namespace
{

using namespace moc3;

class Placer
{
public:
    explicit Placer(uint8_t* base) : base_(base) {}

    template <class T> T* take(uint64_t count)
    {
        T* at = base_ != nullptr ? reinterpret_cast<T*>(base_ + offset_) : nullptr;
        const uint64_t bytes = count * sizeof(T);
        offset_ += (bytes + 15u) & ~uint64_t{15};
        return at;
    }

    bool placing() const { return base_ != nullptr; }
    uint64_t end() const { return offset_; }

private:
    uint8_t* base_;
    uint64_t offset_ = 0;
};

// Sum of the combinations of `count` objects whose key binding indices are section
// `keyBindingSection`.
uint64_t combinationSum(const MocView& moc, int32_t keyBindingSection, int32_t count)
{
    uint64_t sum = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        sum += combinationsOf(moc, moc.i32(keyBindingSection, i));
    }
    return sum;
}

// The interpolation block's four arrays up to the weighted values and active counts; the
// weights and gathered arrays follow in the caller's order.
void placeBlockHead(Placer& p, InterpBlock& block, int32_t count, uint64_t total)
{
    int32_t* max = p.take<int32_t>(static_cast<uint64_t>(count));
    float* weighted = p.take<float>(total);
    int32_t* active = p.take<int32_t>(static_cast<uint64_t>(count));
    if (p.placing())
    {
        block.count = count;
        block.maxCombinations = max;
        block.weightedValues = weighted;
        block.activeCombinations = active;
    }
}

// The table of `count` objects' point lists, then each object's list of 2 x points floats,
// its point count read from section `pointCountSection`.
float** placePointLists(Placer& p, const MocView& moc, int32_t pointCountSection, int32_t count)
{
    float** lists = p.take<float*>(static_cast<uint64_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t points = std::max(0, moc.i32(pointCountSection, i));
        float* list = p.take<float>(2u * static_cast<uint64_t>(points));
        if (p.placing())
        {
            lists[i] = list;
        }
    }
    return lists;
}

template <class T> void placeEach(Placer& p, T* (&arrays)[kColorChannelCount], uint64_t count)
{
    for (T*& a : arrays)
    {
        a = p.take<T>(count);
    }
}

} // namespace

uint32_t combinationsOf(const MocView& moc, int32_t keyBinding)
{
    if (keyBinding < 0 || keyBinding >= moc.count(kNumKeyBindings))
    {
        return 1;
    }
    const int32_t listCount = moc.i32(kKeyBindingListCounts, keyBinding);
    return uint32_t{1} << (static_cast<uint32_t>(listCount) & 31u);
}

uint64_t layOutModel(const MocView& moc, uint8_t* base, ModelRuns* runs)
{
    const uint32_t v = moc.version;
    Placer p(base);
    ModelHeader scratch{};
    ModelHeader& h = base != nullptr ? *reinterpret_cast<ModelHeader*>(base) : scratch;
    ModelRuns localRuns{};
    ModelRuns& r = runs != nullptr ? *runs : localRuns;

    const int32_t parts = moc.count(kNumParts);
    const int32_t deformers = moc.count(kNumDeformers);
    const int32_t warps = moc.count(kNumWarpDeformers);
    const int32_t rotations = moc.count(kNumRotationDeformers);
    const int32_t drawables = moc.count(kNumDrawables);
    const int32_t parameters = moc.count(kNumParameters);
    const int32_t keyBindings = moc.count(kNumKeyBindings);
    const int32_t parameterBindings = moc.count(kNumParameterBindings);
    const int32_t groups = moc.count(kNumDrawOrderGroups);
    const int32_t members = moc.count(kNumDrawOrderGroupMembers);
    const int32_t seams = moc.count(kNumSeams);
    const int32_t offscreens = v >= 6 ? moc.count(kNumOffscreens) : 0;

    const uint64_t P = combinationSum(moc, kPartKeyBindingIndices, parts);
    const uint64_t W = combinationSum(moc, kWarpKeyBindingIndices, warps);
    const uint64_t R = combinationSum(moc, kRotationKeyBindingIndices, rotations);
    const uint64_t D = combinationSum(moc, kDrawableKeyBindingIndices, drawables);
    const uint64_t S = combinationSum(moc, kSeamKeyBindingIndices, seams);
    uint64_t O = 0;
    for (int32_t o = 0; o < offscreens; ++o)
    {
        const int32_t owner = moc.i32(kOffscreenOwnerIndices, o);
        O += owner >= 0 && owner < parts ? combinationsOf(moc, moc.i32(kPartKeyBindingIndices, owner)) : 1;
    }
    uint64_t K = 0;
    uint64_t bindingListEntries = 0;
    for (int32_t k = 0; k < keyBindings; ++k)
    {
        K += combinationsOf(moc, k);
        bindingListEntries += static_cast<uint64_t>(std::max(0, moc.i32(kKeyBindingListCounts, k)));
    }

    // 1-12: header and parts.
    p.take<ModelHeader>(1);
    h.parts = p.take<PartRecord>(parts);
    h.partEnabled = p.take<int32_t>(parts);
    h.partDrawOrders = p.take<int32_t>(parts);
    h.partEffectiveOpacities = p.take<float>(parts);
    h.partOpacities = p.take<float>(parts);
    h.partOffscreenIndices = v >= 6 ? moc.address<int32_t>(kPartOffscreenIndices) : p.take<int32_t>(parts);
    placeBlockHead(p, h.partInterp, parts, P);
    h.partInterp.combinationWeights = p.take<float>(P);
    h.partGatheredDrawOrders = p.take<float>(P);

    // 13-18: deformers.
    h.deformers = p.take<DeformerRecord>(deformers);
    h.deformerEnabled = p.take<int32_t>(deformers);
    h.deformerEffectiveOpacities = p.take<float>(deformers);
    h.deformerEffectiveScales = p.take<float>(deformers);
    h.deformerEffectiveMultiplyColors = p.take<float>(4u * deformers);
    h.deformerEffectiveScreenColors = p.take<float>(4u * deformers);

    // 19-33: warp deformers.
    h.warps = p.take<WarpDeformerRecord>(warps);
    h.warpEnabled = p.take<int32_t>(warps);
    h.warpOpacities = p.take<float>(warps);
    h.warpGridPoints = placePointLists(p, moc, kWarpGridPointCounts, warps);
    h.warpMultiplyColors = p.take<float>(4u * warps);
    h.warpScreenColors = p.take<float>(4u * warps);
    placeBlockHead(p, h.warpInterp, warps, W);
    h.warpInterp.combinationWeights = p.take<float>(W);
    h.warpGatheredOpacities = p.take<float>(W);
    h.warpGatheredPositions = p.take<const float*>(W);
    placeEach(p, h.warpGatheredColors, W);
    placeEach(p, h.warpInterpolatedColors, warps);

    // 34-42: rotation deformers.
    h.rotations = p.take<RotationDeformerRecord>(rotations);
    h.rotationEnabled = p.take<int32_t>(rotations);
    h.rotationOpacities = p.take<float>(rotations);
    h.rotationScales = p.take<float>(rotations);
    h.rotationOriginsX = p.take<float>(rotations);
    h.rotationOriginsY = p.take<float>(rotations);
    h.rotationAngles = p.take<float>(rotations);
    h.rotationReflectX = p.take<int32_t>(rotations);
    h.rotationReflectY = p.take<int32_t>(rotations);
    h.rotationMultiplyColors = p.take<float>(4u * rotations);
    h.rotationScreenColors = p.take<float>(4u * rotations);
    placeBlockHead(p, h.rotationInterp, rotations, R);
    h.rotationInterp.combinationWeights = p.take<float>(R);
    h.rotationGatheredOpacities = p.take<float>(R);
    h.rotationGatheredAngles = p.take<float>(R);
    h.rotationGatheredOriginsX = p.take<float>(R);
    h.rotationGatheredOriginsY = p.take<float>(R);
    h.rotationGatheredScales = p.take<float>(R);
    placeEach(p, h.rotationGatheredColors, R);
    placeEach(p, h.rotationInterpolatedColors, rotations);

    // 43-61: drawables.
    h.drawables = p.take<DrawableRecord>(drawables);
    h.drawableEnabled = p.take<int32_t>(drawables);
    h.drawableDynamicFlags = p.take<uint8_t>(drawables);
    h.drawableBlendModes = v >= 6 ? moc.address<int32_t>(kDrawableBlendModes) : p.take<int32_t>(drawables);
    h.drawableDrawOrders = p.take<int32_t>(drawables);
    h.drawableVertexPositions = placePointLists(p, moc, kDrawableVertexCounts, drawables);
    h.drawableOpacities = p.take<float>(drawables);
    h.drawableMultiplyColors = p.take<float>(4u * drawables);
    h.drawableScreenColors = p.take<float>(4u * drawables);
    h.previousRenderOrders = p.take<int32_t>(drawables);
    h.previousDrawOrders = p.take<int32_t>(drawables);
    h.previousOpacities = p.take<float>(drawables);
    h.previousMultiplyColors = p.take<float>(4u * drawables);
    h.previousScreenColors = p.take<float>(4u * drawables);
    placeBlockHead(p, h.drawableInterp, drawables, D);
    h.drawableInterp.combinationWeights = p.take<float>(D);
    h.drawableGatheredOpacities = p.take<float>(D);
    h.drawableGatheredDrawOrders = p.take<float>(D);
    h.drawableGatheredPositions = p.take<const float*>(D);
    placeEach(p, h.drawableGatheredColors, D);
    placeEach(p, h.drawableInterpolatedColors, drawables);

    // 62-69: parameters and bindings.
    h.parameters = p.take<ParameterState>(parameters);
    h.parameterTypes = v >= 4 ? moc.address<int32_t>(kParameterTypes) : p.take<int32_t>(parameters);
    h.parameterValues = p.take<float>(parameters);
    h.parameterBindings = p.take<ParameterBindingRecord>(parameterBindings);
    h.keyBindings = p.take<KeyBindingRecord>(keyBindings);
    r.bindingAddressLists = p.take<ParameterBindingRecord*>(bindingListEntries);
    r.keyShapeIndexLists = p.take<int32_t>(K);
    r.weightLists = p.take<float>(K);

    // 70-79: blend shapes (versions 4-6).
    const bool v4 = v >= 4;
    const bool v5 = v >= 5;
    const bool v6 = v >= 6;
    const int32_t constraints = v4 ? moc.count(kNumBlendShapeConstraints) : 0;
    const int32_t bsKeyBindings = v4 ? moc.count(kNumBlendShapeKeyBindings) : 0;
    uint64_t constraintListEntries = 0;
    for (int32_t b = 0; b < bsKeyBindings; ++b)
    {
        constraintListEntries +=
            static_cast<uint64_t>(std::max(0, moc.i32(kBlendShapeKeyBindingConstraintCounts, b)));
    }
    h.blendShapeConstraints = p.take<BlendShapeConstraint>(constraints);
    h.blendShapeParameterBindings =
        p.take<BlendShapeParameterBinding>(v4 ? moc.count(kNumBlendShapeParameterBindings) : 0);
    h.blendShapeKeyBindings = p.take<BlendShapeKeyBinding>(bsKeyBindings);
    r.constraintAddressLists = p.take<BlendShapeConstraint*>(constraintListEntries);
    h.partBlendShapes = p.take<BlendShapeTarget>(v5 ? moc.count(kNumPartBlendShapes) : 0);
    h.warpBlendShapes = p.take<BlendShapeTarget>(v4 ? moc.count(kNumWarpBlendShapes) : 0);
    h.rotationBlendShapes = p.take<BlendShapeTarget>(v5 ? moc.count(kNumRotationBlendShapes) : 0);
    h.drawableBlendShapes = p.take<BlendShapeTarget>(v4 ? moc.count(kNumDrawableBlendShapes) : 0);
    h.seamBlendShapes = p.take<BlendShapeTarget>(v5 ? moc.count(kNumSeamBlendShapes) : 0);
    h.offscreenBlendShapes = p.take<BlendShapeTarget>(v6 ? moc.count(kNumOffscreenBlendShapes) : 0);

    // 80-84: draw order groups and the sort's scratch.
    int64_t largestRange = 0;
    int32_t largestMemberCount = 0;
    for (int32_t g = 0; g < groups; ++g)
    {
        const int64_t range = static_cast<int64_t>(moc.i32(kDrawOrderGroupMaximumDrawOrders, g)) -
                              moc.i32(kDrawOrderGroupMinimumDrawOrders, g) + 1;
        largestRange = std::max(largestRange, range);
        largestMemberCount = std::max(largestMemberCount, moc.i32(kDrawOrderGroupMemberCounts, g));
    }
    h.drawOrderGroups = p.take<DrawOrderGroupRecord>(groups);
    r.groupMembers = p.take<DrawOrderGroupMemberRecord>(members);
    h.bucketHeads = p.take<int32_t>(static_cast<uint64_t>(largestRange));
    h.nextLinks = p.take<int32_t>(static_cast<uint64_t>(largestMemberCount));
    h.bucketTails = p.take<int32_t>(static_cast<uint64_t>(largestRange));

    // 85-90: seams.
    h.seams = p.take<SeamRecord>(seams);
    h.seamIntensities = p.take<float>(seams);
    placeBlockHead(p, h.seamInterp, seams, S);
    h.seamInterp.combinationWeights = p.take<float>(S);
    h.seamGatheredIntensities = p.take<float>(S);

    // 91-98: offscreens (version 6).
    h.offscreens = p.take<OffscreenRecord>(offscreens);
    h.offscreenVisible = p.take<int32_t>(offscreens);
    h.offscreenOpacities = p.take<float>(offscreens);
    h.offscreenMultiplyColors = p.take<float>(4u * offscreens);
    h.offscreenScreenColors = p.take<float>(4u * offscreens);
    placeBlockHead(p, h.offscreenInterp, offscreens, O);
    h.offscreenInterp.combinationWeights = p.take<float>(O);
    h.offscreenGatheredOpacities = p.take<float>(O);
    placeEach(p, h.offscreenGatheredColors, O);
    placeEach(p, h.offscreenInterpolatedColors, offscreens);

    // 99-102: parameter keys (versions 1-3 collect them here) and render orders.
    if (v4)
    {
        h.parameterKeyValues = moc.address<const float*>(kParameterKeyValueAddresses);
        h.parameterKeyCounts = moc.address<int32_t>(kParameterKeyCounts);
        r.parameterKeyStorage = nullptr;
    }
    else
    {
        uint64_t keyStorage = 0;
        for (int32_t q = 0; q < parameters; ++q)
        {
            const int32_t begin = moc.i32(kParameterBindingBegins, q);
            const int32_t count = moc.i32(kParameterBindingCounts, q);
            for (int32_t b = begin; count > 0 && b < begin + count; ++b)
            {
                if (b >= 0 && b < parameterBindings)
                {
                    keyStorage += static_cast<uint64_t>(std::max(0, moc.i32(kParameterBindingKeyCounts, b)));
                }
            }
        }
        h.parameterKeyValues = const_cast<const float**>(p.take<float*>(parameters));
        h.parameterKeyCounts = p.take<int32_t>(parameters);
        r.parameterKeyStorage = p.take<float>(keyStorage);
    }
    h.renderOrders = p.take<int32_t>(static_cast<uint64_t>(drawables) + offscreens);

    return p.end();
}

uint32_t modelInstanceSize(const MocView& moc)
{
    const uint64_t size = layOutModel(moc, nullptr, nullptr);
    return size > std::numeric_limits<uint32_t>::max() ? 0u : static_cast<uint32_t>(size);
}

} // namespace vtr
