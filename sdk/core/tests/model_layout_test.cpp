// Instance size and layout: the arrays in their fixed order, each on a 16-byte boundary,
// the size that vtrGetSizeofModel reports, and what initialisation puts into them.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace vtr
{
namespace
{

using testing::loadModel;
using testing::LogCapture;

// Checks that a model instance is one contiguous block whose arrays follow a fixed order, each
// rounded up to 16 bytes, and that its total equals the size the core reports. A walker keeps a
// running offset, and one long function feeds it the arrays in layout order, so the order of those
// calls is itself the expected table. The parameterised tests run this walk and compare instances
// across file versions 1 to 6. The remaining tests check which arrays live in the instance and
// which point into the moc image, and the values that initialisation leaves behind. Models come
// from modelkit and are loaded through the shared fixture, which also owns the memory behind the
// pointers compared here.
uint64_t round16(uint64_t bytes)
{
    // Adding 15 and clearing the low four bits rounds up to a multiple of 16: 0 stays 0, 1 gives
    // 16, 16 stays 16 and 20 gives 32.
    return (bytes + 15u) & ~uint64_t{15};
}

// Walks the instance in the order of the array table and checks that every array starts
// exactly where the rounded array before it ends.
class LayoutWalk
{
public:
    // Offsets are measured from this address, but the 16-byte check uses absolute addresses, so
    // the base must itself stand on a 16-byte boundary. The fixture's alignedBlock allocates with
    // that alignment by default.
    explicit LayoutWalk(const void* base) : base_(reinterpret_cast<uintptr_t>(base)) {}

    // Expects the array at the current offset, then moves past it. An empty array must still hold
    // the current offset as its address, although it takes no space and the next array starts at
    // the same place.
    void array(const void* at, uint64_t bytes, const std::string& name)
    {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(at) - base_, offset_) << name;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % 16u, 0u) << name;
        // The offset advances by the expected size, not from the address found. One missing or
        // extra array therefore makes the later ones fail too, and the first name reported is the
        // place to look.
        offset_ += round16(bytes);
    }
    // An array whose start is not held anywhere once it is empty.
    void run(const void* at, uint64_t bytes, const std::string& name)
    {
        // An empty run has no address to compare, and skipping it leaves the offset right because
        // zero bytes round to zero.
        if (bytes != 0)
        {
            array(at, bytes, name);
        }
    }
    // Taking the pointer table by reference to a fixed-size array makes a table with another
    // number of channels fail to compile. Each channel is an array of its own with its own
    // padding: three floats per channel take 16 bytes each, not 12.
    template <class T>
    void each(T* const (&arrays)[kColorChannelCount], uint64_t count, const std::string& name)
    {
        for (int c = 0; c < kColorChannelCount; ++c)
        {
            array(arrays[c], count * sizeof(T), name + " channel " + std::to_string(c));
        }
    }
    // After the last array this is the expected size of the whole instance, padding of that array
    // included.
    uint64_t offset() const { return offset_; }

private:
    uintptr_t base_;
    uint64_t offset_ = 0;
};

// The version must be the one the image was written in, because it decides which arrays the walk
// expects inside the instance. An array added to the instance needs a call here at the same
// position, or the checks after it fail.
void expectTableLayout(testing::LoadedModel& m, int version)
{
    const ModelHeader& h = m.header();
    // The base is the model pointer itself, and header() reads the same address, so the header has
    // to be found at offset 0.
    LayoutWalk w(m.model);
    const uint64_t F = sizeof(float);
    const uint64_t I = sizeof(int32_t);
    const uint64_t A = sizeof(void*);

    w.array(&h, sizeof(ModelHeader), "header");
    w.array(h.parts, h.partCount * sizeof(PartRecord), "part records");
    w.array(h.partEnabled, h.partCount * I, "part enabled");
    w.array(h.partDrawOrders, h.partCount * I, "part draw orders");
    w.array(h.partEffectiveOpacities, h.partCount * F, "part effective opacities");
    w.array(h.partOpacities, h.partCount * F, "part opacities");
    // From version 6 on, this array is not part of the instance; its getter returns an address in
    // the moc image instead, as the blend mode test below checks.
    if (version < 6)
    {
        w.array(h.partOffscreenIndices, h.partCount * I, "part offscreen indices");
    }
    // Two counts size the interpolation arrays: the maximum and active counts have one entry per
    // part, the weights and gathered values one per combination. With 3 parts and 7 combinations
    // that is 12 bytes rounded to 16 against 28 rounded to 32.
    const uint64_t P = static_cast<uint64_t>(h.partInterp.totalCombinations);
    w.array(h.partInterp.maxCombinations, h.partCount * I, "part max combinations");
    w.array(h.partInterp.weightedValues, P * F, "part weighted values");
    w.array(h.partInterp.activeCombinations, h.partCount * I, "part active combinations");
    w.array(h.partInterp.combinationWeights, P * F, "part weights");
    w.array(h.partGatheredDrawOrders, P * F, "part gathered draw orders");

    const uint64_t C1 = static_cast<uint64_t>(h.deformerCount);
    w.array(h.deformers, C1 * sizeof(DeformerRecord), "deformer records");
    w.array(h.deformerEnabled, C1 * I, "deformer enabled");
    w.array(h.deformerEffectiveOpacities, C1 * F, "deformer effective opacities");
    w.array(h.deformerEffectiveScales, C1 * F, "deformer effective scales");
    w.array(h.deformerEffectiveMultiplyColors, C1 * 4 * F, "deformer effective multiply");
    w.array(h.deformerEffectiveScreenColors, C1 * 4 * F, "deformer effective screen");

    const uint64_t C2 = static_cast<uint64_t>(h.warpCount);
    const uint64_t W = static_cast<uint64_t>(h.warpInterp.totalCombinations);
    w.array(h.warps, C2 * sizeof(WarpDeformerRecord), "warp records");
    w.array(h.warpEnabled, C2 * I, "warp enabled");
    w.array(h.warpOpacities, C2 * F, "warp opacities");
    // The table of grid addresses comes first and the grids follow it, so the loop below can take
    // each grid's address from the table just checked.
    w.array(h.warpGridPoints, C2 * A, "warp grid addresses");
    for (uint64_t i = 0; i < C2; ++i)
    {
        // A grid point is two floats, and each grid is padded separately: 9 points take 72 bytes
        // and the next grid starts 80 bytes on.
        w.array(h.warpGridPoints[i], 2u * h.warps[i].gridPointCount * F, "warp grid " + std::to_string(i));
    }
    w.array(h.warpMultiplyColors, C2 * 4 * F, "warp multiply");
    w.array(h.warpScreenColors, C2 * 4 * F, "warp screen");
    w.array(h.warpInterp.maxCombinations, C2 * I, "warp max combinations");
    w.array(h.warpInterp.weightedValues, W * F, "warp weighted");
    w.array(h.warpInterp.activeCombinations, C2 * I, "warp active");
    w.array(h.warpInterp.combinationWeights, W * F, "warp weights");
    w.array(h.warpGatheredOpacities, W * F, "warp gathered opacities");
    // Positions are gathered as one address per combination, so this array is sized by pointers
    // where the gathered opacities before it are sized by floats.
    w.array(h.warpGatheredPositions, W * A, "warp gathered positions");
    w.each(h.warpGatheredColors, W, "warp gathered colours");
    w.each(h.warpInterpolatedColors, C2, "warp interpolated colours");

    const uint64_t C3 = static_cast<uint64_t>(h.rotationCount);
    const uint64_t R = static_cast<uint64_t>(h.rotationInterp.totalCombinations);
    w.array(h.rotations, C3 * sizeof(RotationDeformerRecord), "rotation records");
    // The order of this list is the layout order, so it can't be regrouped or sorted. Untyped
    // pointers let arrays of different four-byte elements share one loop.
    const void* rotationArrays[8] = {h.rotationEnabled,  h.rotationOpacities, h.rotationScales,
                                     h.rotationOriginsX, h.rotationOriginsY,  h.rotationAngles,
                                     h.rotationReflectX, h.rotationReflectY};
    for (const void* a : rotationArrays)
    {
        w.array(a, C3 * 4, "rotation per-object array");
    }
    w.array(h.rotationMultiplyColors, C3 * 4 * F, "rotation multiply");
    w.array(h.rotationScreenColors, C3 * 4 * F, "rotation screen");
    w.array(h.rotationInterp.maxCombinations, C3 * I, "rotation max");
    w.array(h.rotationInterp.weightedValues, R * F, "rotation weighted");
    w.array(h.rotationInterp.activeCombinations, C3 * I, "rotation active");
    // The combination weights belong to the interpolation block but lead this list, because they
    // come straight after the active counts and have the same size as the gathered arrays that
    // follow.
    const void* rotationGathered[6] = {
        h.rotationInterp.combinationWeights, h.rotationGatheredOpacities, h.rotationGatheredAngles,
        h.rotationGatheredOriginsX,          h.rotationGatheredOriginsY,  h.rotationGatheredScales};
    for (const void* a : rotationGathered)
    {
        w.array(a, R * F, "rotation gathered");
    }
    w.each(h.rotationGatheredColors, R, "rotation gathered colours");
    w.each(h.rotationInterpolatedColors, C3, "rotation interpolated colours");

    const uint64_t C4 = static_cast<uint64_t>(h.drawableCount);
    const uint64_t D = static_cast<uint64_t>(h.drawableInterp.totalCombinations);
    w.array(h.drawables, C4 * sizeof(DrawableRecord), "drawable records");
    w.array(h.drawableEnabled, C4 * I, "drawable enabled");
    // One byte per drawable, unlike the four-byte arrays around it: 5 drawables use 5 bytes and
    // are padded to 16.
    w.array(h.drawableDynamicFlags, C4, "dynamic flags");
    if (version < 6)
    {
        w.array(h.drawableBlendModes, C4 * I, "blend modes");
    }
    w.array(h.drawableDrawOrders, C4 * I, "draw orders");
    w.array(h.drawableVertexPositions, C4 * A, "vertex position addresses");
    for (uint64_t i = 0; i < C4; ++i)
    {
        // Two floats per vertex, padded drawable by drawable: a triangle takes 24 bytes and the
        // next vertex array starts after 32.
        w.array(h.drawableVertexPositions[i], 2u * h.drawables[i].vertexCount * F,
                "vertices " + std::to_string(i));
    }
    w.array(h.drawableOpacities, C4 * F, "opacities");
    w.array(h.drawableMultiplyColors, C4 * 4 * F, "multiply");
    w.array(h.drawableScreenColors, C4 * 4 * F, "screen");
    w.array(h.previousRenderOrders, C4 * I, "previous render orders");
    w.array(h.previousDrawOrders, C4 * I, "previous draw orders");
    w.array(h.previousOpacities, C4 * F, "previous opacities");
    w.array(h.previousMultiplyColors, C4 * 4 * F, "previous multiply");
    w.array(h.previousScreenColors, C4 * 4 * F, "previous screen");
    w.array(h.drawableInterp.maxCombinations, C4 * I, "drawable max");
    w.array(h.drawableInterp.weightedValues, D * F, "drawable weighted");
    w.array(h.drawableInterp.activeCombinations, C4 * I, "drawable active");
    w.array(h.drawableInterp.combinationWeights, D * F, "drawable weights");
    w.array(h.drawableGatheredOpacities, D * F, "drawable gathered opacities");
    w.array(h.drawableGatheredDrawOrders, D * F, "drawable gathered draw orders");
    w.array(h.drawableGatheredPositions, D * A, "drawable gathered positions");
    w.each(h.drawableGatheredColors, D, "drawable gathered colours");
    w.each(h.drawableInterpolatedColors, C4, "drawable interpolated colours");

    const uint64_t C5 = static_cast<uint64_t>(h.parameterCount);
    w.array(h.parameters, C5 * sizeof(ParameterState), "parameter states");
    if (version < 4)
    {
        w.array(h.parameterTypes, C5 * I, "parameter types");
    }
    w.array(h.parameterValues, C5 * F, "parameter values");
    w.array(h.parameterBindings, h.parameterBindingCount * sizeof(ParameterBindingRecord),
            "parameter bindings");
    w.array(h.keyBindings, h.keyBindingCount * sizeof(KeyBindingRecord), "key bindings");
    // The key binding records point into three runs that are packed across all records and padded
    // only once, at the end of each run. Records with bindingCount 0 and 2 and maxCombinations 1
    // and 4 give 2 list entries and 5 combinations, so the index run takes 20 bytes, rounded to
    // 32.
    uint64_t listEntries = 0;
    uint64_t K = 0;
    const void* firstList = nullptr;
    for (int32_t k = 0; k < h.keyBindingCount; ++k)
    {
        // The run starts where the first record that has entries points; the address in a record
        // without entries is not relied on.
        if (firstList == nullptr && h.keyBindings[k].bindingCount > 0)
        {
            firstList = h.keyBindings[k].bindings;
        }
        listEntries += h.keyBindings[k].bindingCount;
        K += h.keyBindings[k].maxCombinations;
    }
    w.run(firstList, listEntries * A, "binding address lists");
    // Record 0 marks the start of this run and of the weights. The null is passed only when there
    // are no key bindings, and then the run is empty and skipped.
    w.run(h.keyBindingCount > 0 ? h.keyBindings[0].keyShapeOffsets : nullptr, K * I, "key shape index lists");
    w.run(h.keyBindingCount > 0 ? h.keyBindings[0].weights : nullptr, K * F, "weight lists");

    // The blend shape arrays are walked in every version. A model without blend shapes must still
    // give each of them the current offset as its address.
    w.array(h.blendShapeConstraints, h.blendShapeConstraintCount * sizeof(BlendShapeConstraint),
            "constraints");
    w.array(h.blendShapeParameterBindings,
            h.blendShapeParameterBindingCount * sizeof(BlendShapeParameterBinding), "bs parameter bindings");
    w.array(h.blendShapeKeyBindings, h.blendShapeKeyBindingCount * sizeof(BlendShapeKeyBinding),
            "bs key bindings");
    uint64_t constraintEntries = 0;
    const void* firstConstraintList = nullptr;
    for (int32_t b = 0; b < h.blendShapeKeyBindingCount; ++b)
    {
        // As with the binding lists, the first record that has constraints gives the start of the
        // packed run.
        if (firstConstraintList == nullptr && h.blendShapeKeyBindings[b].constraintCount > 0)
        {
            firstConstraintList = h.blendShapeKeyBindings[b].constraints;
        }
        constraintEntries += h.blendShapeKeyBindings[b].constraintCount;
    }
    w.run(firstConstraintList, constraintEntries * A, "constraint address lists");
    w.array(h.partBlendShapes, h.partBlendShapeCount * sizeof(BlendShapeTarget), "part blend shapes");
    w.array(h.warpBlendShapes, h.warpBlendShapeCount * sizeof(BlendShapeTarget), "warp blend shapes");
    w.array(h.rotationBlendShapes, h.rotationBlendShapeCount * sizeof(BlendShapeTarget),
            "rotation blend shapes");
    w.array(h.drawableBlendShapes, h.drawableBlendShapeCount * sizeof(BlendShapeTarget),
            "drawable blend shapes");
    w.array(h.seamBlendShapes, h.seamBlendShapeCount * sizeof(BlendShapeTarget), "seam blend shapes");
    w.array(h.offscreenBlendShapes, h.offscreenBlendShapeCount * sizeof(BlendShapeTarget),
            "offscreen blend shapes");

    w.array(h.drawOrderGroups, h.drawOrderGroupCount * sizeof(DrawOrderGroupRecord), "groups");
    // Member records are counted over all groups, but the bucket arrays are sized for the largest
    // group alone. The two maxima may come from different groups: ranges 10 and 4 with 3 and 5
    // members give 8 member records, 10 heads, 5 links and 10 tails.
    uint64_t members = 0;
    int64_t largestRange = 0;
    int64_t largestMembers = 0;
    for (int32_t g = 0; g < h.drawOrderGroupCount; ++g)
    {
        members += h.drawOrderGroups[g].memberCount;
        largestRange = std::max<int64_t>(largestRange, h.drawOrderGroups[g].range);
        largestMembers = std::max<int64_t>(largestMembers, h.drawOrderGroups[g].memberCount);
    }
    w.run(h.drawOrderGroupCount > 0 ? h.drawOrderGroups[0].members : nullptr,
          members * sizeof(DrawOrderGroupMemberRecord), "group members");
    w.array(h.bucketHeads, largestRange * I, "bucket heads");
    w.array(h.nextLinks, largestMembers * I, "next links");
    w.array(h.bucketTails, largestRange * I, "bucket tails");

    const uint64_t C20 = static_cast<uint64_t>(h.seamCount);
    const uint64_t S = static_cast<uint64_t>(h.seamInterp.totalCombinations);
    w.array(h.seams, C20 * sizeof(SeamRecord), "seams");
    w.array(h.seamIntensities, C20 * F, "seam intensities");
    w.array(h.seamInterp.maxCombinations, C20 * I, "seam max");
    w.array(h.seamInterp.weightedValues, S * F, "seam weighted");
    w.array(h.seamInterp.activeCombinations, C20 * I, "seam active");
    w.array(h.seamInterp.combinationWeights, S * F, "seam weights");
    w.array(h.seamGatheredIntensities, S * F, "seam gathered");

    const uint64_t C35 = static_cast<uint64_t>(h.offscreenCount);
    const uint64_t O = static_cast<uint64_t>(h.offscreenInterp.totalCombinations);
    w.array(h.offscreens, C35 * sizeof(OffscreenRecord), "offscreens");
    w.array(h.offscreenVisible, C35 * I, "offscreen visible");
    w.array(h.offscreenOpacities, C35 * F, "offscreen opacities");
    w.array(h.offscreenMultiplyColors, C35 * 4 * F, "offscreen multiply");
    w.array(h.offscreenScreenColors, C35 * 4 * F, "offscreen screen");
    w.array(h.offscreenInterp.maxCombinations, C35 * I, "offscreen max");
    w.array(h.offscreenInterp.weightedValues, O * F, "offscreen weighted");
    w.array(h.offscreenInterp.activeCombinations, C35 * I, "offscreen active");
    w.array(h.offscreenInterp.combinationWeights, O * F, "offscreen weights");
    w.array(h.offscreenGatheredOpacities, O * F, "offscreen gathered opacities");
    w.each(h.offscreenGatheredColors, O, "offscreen gathered colours");
    w.each(h.offscreenInterpolatedColors, C35, "offscreen interpolated colours");

    // Below version 4 the instance holds the key lists itself, after all the other arrays but the
    // render orders. From version 4 on the getters point into the moc image, so there is nothing
    // here to walk.
    if (version < 4)
    {
        w.array(h.parameterKeyValues, C5 * A, "parameter key addresses");
        w.array(h.parameterKeyCounts, C5 * I, "parameter key counts");
        uint64_t storage = 0;
        const void* firstStorage = nullptr;
        for (int32_t q = 0; q < h.parameterCount; ++q)
        {
            for (int32_t b = 0; b < h.parameters[q].bindingCount; ++b)
            {
                // Space is reserved for the keys of every binding before duplicates are dropped.
                // Bindings with keys (0, 1) and (0.5, 1) reserve four floats, although only three
                // distinct keys end up in the list.
                storage += h.parameters[q].bindings[b].keyCount;
            }
            // Keeps the first address that is not null, so parameters whose entry is null are
            // passed over.
            if (firstStorage == nullptr)
            {
                firstStorage = h.parameterKeyValues[q];
            }
        }
        w.run(firstStorage, storage * F, "parameter key storage");
    }
    // Drawables and offscreens share this one array, which is why its count is the sum of both.
    w.array(h.renderOrders, (C4 + C35) * I, "render orders");
    // The walk must end exactly at the size vtrGetSizeofModel reported when the model was loaded.
    // This catches surplus space after the last array, which no address check would notice.
    EXPECT_EQ(w.offset(), m.size);
}

// The parameter is the moc file version. The fixture holds no state; each test loads its own
// models.
class LayoutByVersion : public ::testing::TestWithParam<int>
{
};

TEST_P(LayoutByVersion, ArraysFollowTheTableOnSixteenByteBoundaries)
{
    const int version = GetParam();
    for (const std::string& preset : modelkit::presetNames())
    {
        SCOPED_TRACE(preset);
        auto m = loadModel(modelkit::preset(preset, version), version);
        // The walk reads the header through this pointer, so a model that failed to load has to
        // end the test here.
        ASSERT_NE(m->model, nullptr);
        expectTableLayout(*m, version);
    }
}

TEST_P(LayoutByVersion, SizeAndInitialisationAgree)
{
    const int version = GetParam();
    auto m = loadModel(modelkit::featureModel(version), version);
    ASSERT_NE(m->model, nullptr);
    EXPECT_EQ(vtrGetSizeofModel(m->moc), m->size);

    // The capture has to exist before the refused call so that the call's message lands in it.
    LogCapture log;
    // The block has the full size and only the size argument is one byte short, so the refusal can
    // come from nothing but that argument.
    auto tooSmall = testing::alignedBlock(m->size);
    EXPECT_EQ(vtrInitializeModelInPlace(m->moc, tooSmall.get(), m->size - 1), nullptr);
    EXPECT_EQ(log.joined(), "[VTR] [E]vtrInitializeModelInPlace: \"size\" is invalid\n");
    // Nothing was written into the refused block... which we cannot see, but a second
    // instance at exactly the size succeeds and evaluates like the first.
    auto exact = testing::alignedBlock(m->size);
    // This makes a second instance from a moc that already serves one, so the first initialisation
    // must have left the moc usable.
    vtrModel* second = vtrInitializeModelInPlace(m->moc, exact.get(), m->size);
    ASSERT_NE(second, nullptr);
    const int32_t drawables = vtrGetDrawableCount(second);
    // No update is called first: initialisation already evaluates the model once, at the default
    // parameter values, so both instances hold comparable positions.
    for (int32_t d = 0; d < drawables; ++d)
    {
        const int32_t n = vtrGetDrawableVertexCounts(second)[d];
        for (int32_t k = 0; k < n; ++k)
        {
            EXPECT_EQ(vtrGetDrawableVertexPositions(second)[d][k].x,
                      vtrGetDrawableVertexPositions(m->model)[d][k].x);
            EXPECT_EQ(vtrGetDrawableVertexPositions(second)[d][k].y,
                      vtrGetDrawableVertexPositions(m->model)[d][k].y);
        }
    }
}

TEST_P(LayoutByVersion, ByteOrderAndSectionAlignmentDoNotChangeResults)
{
    const int version = GetParam();
    // The little-endian image with 64-byte section alignment is the reference for both big-endian
    // variants.
    auto little = loadModel(modelkit::featureModel(version), version, false);
    for (const bool packed : {false, true})
    {
        SCOPED_TRACE(packed ? "big-endian, packed sections" : "big-endian");
        auto big = loadModel(modelkit::featureModel(version), version, true, packed ? 1 : 64);
        // The instance layout must not depend on how the file was stored. A difference in size
        // ends the test before arrays of different shape are compared.
        ASSERT_EQ(little->size, big->size);
        const int32_t drawables = vtrGetDrawableCount(little->model);
        for (int32_t d = 0; d < drawables; ++d)
        {
            EXPECT_EQ(vtrGetDrawableOpacities(little->model)[d], vtrGetDrawableOpacities(big->model)[d]);
            EXPECT_EQ(vtrGetRenderOrders(little->model)[d], vtrGetRenderOrders(big->model)[d]);
            const int32_t n = vtrGetDrawableVertexCounts(little->model)[d];
            // vertices() returns plain floats, x and y in turn, hence two per vertex. They are
            // compared exactly, since both models should run the same arithmetic on the same
            // values.
            for (int32_t k = 0; k < 2 * n; ++k)
            {
                EXPECT_EQ(little->vertices(d)[k], big->vertices(d)[k]);
            }
        }
    }
}

// These values put versions on both sides of the layout changes at 4 and 6, so each branch of the
// walk is taken both ways.
INSTANTIATE_TEST_SUITE_P(Versions, LayoutByVersion, ::testing::Values(1, 2, 3, 4, 5, 6));

TEST(ModelInitialisation, EmptyMocGivesAHeaderOnlyInstance)
{
    modelkit::ModelDesc empty;
    auto m = loadModel(empty, 4);
    ASSERT_NE(m->model, nullptr);
    // Only a lower bound: the padded header has to fit, whatever else the size may include.
    EXPECT_GE(m->size, round16(sizeof(ModelHeader)));
    EXPECT_EQ(vtrGetDrawableCount(m->model), 0);
    // There is no result to compare; the update just has to run through with no parts, parameters
    // or drawables.
    m->update();
}

TEST(ModelInitialisation, VersionOneCollectsSortedDistinctKeys)
{
    modelkit::ModelDesc desc;
    modelkit::Parameter p;
    p.id = "P";
    p.minimum = 0;
    p.maximum = 1;
    // The parameter itself lists only 0 and 1. The 0.5 expected below comes from the second
    // drawable's axis, which shows that the keys are collected from the bindings.
    p.keys = {0, 1};
    desc.parameters = {p};
    modelkit::Part part;
    part.id = "Root";
    desc.parts = {part};
    // Two drawables keyed on P with keys (0, 1) and (0.5, 1).
    for (const auto& keys : {std::vector<float>{0.0f, 1.0f}, std::vector<float>{0.5f, 1.0f}})
    {
        modelkit::Drawable d = testing::quad("D" + std::to_string(desc.drawables.size()), 0, 0, 1, 1);
        d.parentPart = 0;
        d.keyedOn = {modelkit::KeyAxis("P", keys)};
        // An axis with two keys needs two key shapes. The same quad serves for both, as the
        // geometry plays no part in this test.
        d.shapes = {d.shapes[0], d.shapes[0]};
        desc.drawables.push_back(d);
    }
    desc.drawOrderGroups = {
        {{modelkit::DrawOrderMember::drawable(0), modelkit::DrawOrderMember::drawable(1)}, {}, {}}};
    auto m = loadModel(desc, 1);
    ASSERT_NE(m->model, nullptr);
    // Keys (0, 1) and (0.5, 1) share the 1, which is kept once, so four collected keys become
    // three in ascending order.
    ASSERT_EQ(vtrGetParameterKeyCounts(m->model)[0], 3);
    const float* keys = vtrGetParameterKeyValues(m->model)[0];
    EXPECT_EQ(keys[0], 0.0f);
    EXPECT_EQ(keys[1], 0.5f);
    EXPECT_EQ(keys[2], 1.0f);
    EXPECT_EQ(vtrGetParameterTypes(m->model)[0], 0);
}

TEST(ModelInitialisation, VersionFourOnPointsAtTheMocsKeyLists)
{
    auto m = loadModel(modelkit::simpleModel(), 4);
    const uint8_t* image = m->image.data();
    // The range is half open: the address just past the image does not count as inside.
    const auto inImage = [&](const void* p) { return p >= image && p < image + m->image.size(); };
    // The address table, the counts and the key list itself are all expected in the image, so the
    // image must outlive any use of these getters.
    EXPECT_TRUE(inImage(vtrGetParameterKeyValues(m->model)));
    EXPECT_TRUE(inImage(vtrGetParameterKeyCounts(m->model)));
    EXPECT_TRUE(inImage(vtrGetParameterKeyValues(m->model)[0]));
    EXPECT_EQ(vtrGetParameterKeyCounts(m->model)[0], 3);
    EXPECT_EQ(vtrGetParameterKeyValues(m->model)[0][2], 1.0f);
}

TEST(ModelInitialisation, BlendModesAndOffscreenIndicesByVersion)
{
    modelkit::ModelDesc desc = modelkit::simpleModel();
    // The first drawable sets both flags and the second only the multiplicative one. The modes 1
    // and 2 expected below show that additive wins when both are set.
    desc.drawables[0].flags = modelkit::kFlagAdditive | modelkit::kFlagMultiplicative;
    modelkit::Drawable second = desc.drawables[0];
    second.id = "Second";
    second.flags = modelkit::kFlagMultiplicative;
    desc.drawables.push_back(second);
    desc.drawOrderGroups[0].members.push_back(modelkit::DrawOrderMember::drawable(1));

    auto v5 = loadModel(desc, 5);
    EXPECT_EQ(vtrGetDrawableBlendModes(v5->model)[0], 1);
    EXPECT_EQ(vtrGetDrawableBlendModes(v5->model)[1], 2);
    EXPECT_EQ(vtrGetPartOffscreenIndices(v5->model)[0], -1);

    auto v6 = loadModel(desc, 6);
    const uint8_t* image = v6->image.data();
    const auto inImage = [&](const void* p) { return p >= image && p < image + v6->image.size(); };
    // At version 6 the same getters return arrays of the image, which matches the walk above
    // leaving both arrays out of the instance from that version on.
    EXPECT_TRUE(inImage(vtrGetDrawableBlendModes(v6->model)));
    EXPECT_TRUE(inImage(vtrGetPartOffscreenIndices(v6->model)));
}

TEST(ModelInitialisation, InvisiblePartStartsTransparentAndVersionOneWarpsAreTriangles)
{
    modelkit::ModelDesc desc = modelkit::featureModel(1);
    desc.parts[0].visible = false;
    auto m = loadModel(desc, 1);
    // The opacity is read straight after loading, with no update called by the test, so the 0 is
    // the starting value given to a part marked invisible.
    EXPECT_EQ(vtrGetPartOpacities(m->model)[0], 0.0f);
    const ModelHeader& h = m->header();
    for (int32_t w = 0; w < h.warpCount; ++w)
    {
        EXPECT_EQ(h.warps[w].quad, 0);
    }
}

} // namespace
} // namespace vtr
