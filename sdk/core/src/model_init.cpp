// Model instance initialisation: fills the arrays that layOutModel placed from the moc and
// evaluates the model once.

#include <cmath>
#include <cstring>
#include <limits>

#include "model_instance.h"
#include "report.h"
#include "update.h"

namespace vtr
{

namespace
{

using namespace moc3;

// The run `begin`, `count` of an array in the instance or the moc; null for an empty run,
// whose begin is not examined.
template <class T> T* runAt(T* array, int32_t begin, int32_t count)
{
    // A negative count is treated like zero. Callers still store the raw count beside the null
    // pointer, so code that walks a run must test index < count rather than count != 0.
    return count > 0 ? addressAt(array, begin) : nullptr;
}

// Sets neutral RGBA values, four floats per object: multiplying by 1 and screening with 0 leave a
// colour as it is. The zero fill alone would not do, since a multiply colour of 0 is black.
void setColors(float* multiply, float* screen, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        float* m = multiply + 4 * i;
        float* s = screen + 4 * i;
        m[0] = m[1] = m[2] = m[3] = 1.0f;
        s[0] = s[1] = s[2] = 0.0f;
        s[3] = 1.0f;
    }
}

// Number of integers from minimum to maximum, both ends included, clamped to int32: 1000 and 200
// give 801. A maximum below the minimum is passed through as zero or a negative number, so 200 and
// 500 give -299.
int32_t saturatedRange(int32_t maximum, int32_t minimum)
{
    // Widened to 64 bits before subtracting, because the int32 difference could overflow, which is
    // undefined. With maximum 2147483647 and minimum 0 the sum is 2147483648 and the clamp below
    // returns 2147483647.
    const int64_t range = static_cast<int64_t>(maximum) - minimum + 1;
    if (range > std::numeric_limits<int32_t>::max())
    {
        return std::numeric_limits<int32_t>::max();
    }
    return range < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                       : static_cast<int32_t>(range);
}

// Fills the parameter states, then the binding records they point at. The pointers can be taken
// before the records are filled because layOutModel has already fixed where the array sits.
// collectParameterKeys reads both, so it has to run after this.
void initParameters(ModelHeader& h, const MocView& moc)
{
    const bool v4 = moc.version >= 4;
    for (int32_t q = 0; q < h.parameterCount; ++q)
    {
        ParameterState& s = h.parameters[q];
        s.type = v4 ? moc.i32(kParameterTypes, q) : 0;
        s.minimum = moc.f32(kParameterMinimumValues, q);
        s.maximum = moc.f32(kParameterMaximumValues, q);
        s.range = s.maximum - s.minimum;
        s.repeat = moc.i32(kParameterRepeats, q);
        // The tolerance is one unit of the last decimal place: 2 places give 0.1 ^ 2 = 0.01, and
        // tolerance15 is then 0.015. With 0 places they are 1 and 1.5.
        s.tolerance = std::pow(0.1f, static_cast<float>(moc.i32(kParameterDecimalPlaces, q)));
        s.tolerance15 = 1.5f * s.tolerance;
        s.bindingCount = moc.i32(kParameterBindingCounts, q);
        s.bindings = runAt(h.parameterBindings, moc.i32(kParameterBindingBegins, q), s.bindingCount);
        // Before version 4 these fields are not written and keep the zero fill: a count of 0 and
        // no bindings.
        if (v4)
        {
            s.blendShapeBindingCount = moc.i32(kParameterBlendShapeBindingCounts, q);
            s.blendShapeBindings =
                runAt(h.blendShapeParameterBindings, moc.i32(kParameterBlendShapeBindingBegins, q),
                      s.blendShapeBindingCount);
        }
        // lastValue and the public value start out equal, so comparing them would show no change.
        // The changed flag is therefore set by hand, so that the first evaluation treats the
        // parameter as new.
        s.lastValue = moc.f32(kParameterDefaultValues, q);
        s.changed = 1;
        h.parameterValues[q] = s.lastValue;
    }

    // Keys are not copied: r.keys points into the moc's own key values. The moc image must
    // therefore stay in place for as long as the instance is used.
    const float* keyValues = moc.address<const float>(kKeyValues);
    for (int32_t b = 0; b < h.parameterBindingCount; ++b)
    {
        ParameterBindingRecord& r = h.parameterBindings[b];
        r.keyCount = moc.i32(kParameterBindingKeyCounts, b);
        r.keys = runAt(keyValues, moc.i32(kParameterBindingKeyBegins, b), r.keyCount);
        r.indexChanged = 1;
        r.weightChanged = 1;
    }
}

// Hands out three storage runs with cursors that move on by what each key binding needs. List
// counts 2, 0 and 1 give maximum combinations 4, 1 and 2, so their offset and weight runs start at
// 0, 4 and 5, and their address lists at 0, none and 2. The step sizes must agree with what
// layOutModel reserved. This has to run before the object initialisers, whose initBlock calls read
// maxCombinations.
void initKeyBindings(ModelHeader& h, const MocView& moc, const ModelRuns& runs)
{
    ParameterBindingRecord** addresses = runs.bindingAddressLists;
    int32_t* offsets = runs.keyShapeIndexLists;
    float* weights = runs.weightLists;
    for (int32_t k = 0; k < h.keyBindingCount; ++k)
    {
        KeyBindingRecord& r = h.keyBindings[k];
        const int32_t begin = moc.i32(kKeyBindingListBegins, k);
        const int32_t count = moc.i32(kKeyBindingListCounts, k);
        r.bindingCount = count;
        r.bindings = count > 0 ? addresses : nullptr;
        for (int32_t j = 0; j < count; ++j)
        {
            // Stores the address of the shared record, not a copy, so key bindings that list the
            // same parameter binding see the same index, weight and change flags.
            r.bindings[j] = &h.parameterBindings[moc.i32(kParameterBindingIndices, begin + j)];
        }
        // A negative count must not move the cursor back into lists already handed out.
        addresses += count > 0 ? count : 0;
        // An empty list still gives 2 ^ 0 = 1 combination, so such a key binding owns one offset
        // and one weight.
        r.maxCombinations = static_cast<int32_t>(combinationsOf(moc, k));
        r.keyShapeOffsets = offsets;
        r.weights = weights;
        offsets += r.maxCombinations;
        weights += r.maxCombinations;
        r.indexChanged = 1;
        r.weightChanged = 1;
    }
}

// Sets the block's per-object maximum combinations from each object's key binding and the
// block's total.
template <class Record> void initBlock(InterpBlock& block, const Record* records)
{
    // Reads through records[i].keyBinding, so the caller must have set that pointer for the whole
    // block first, and initKeyBindings must have run. Per-object maximums of 4, 1 and 2 give a
    // total of 7.
    int32_t total = 0;
    for (int32_t i = 0; i < block.count; ++i)
    {
        block.maxCombinations[i] = records[i].keyBinding->maxCombinations;
        total += block.maxCombinations[i];
    }
    block.totalCombinations = total;
}

void initParts(ModelHeader& h, const MocView& moc)
{
    // Before version 6 the parts are given -1 for no offscreen. The zero left by the fill would
    // read as offscreen 0.
    if (moc.version < 6)
    {
        for (int32_t i = 0; i < h.partCount; ++i)
        {
            h.partOffscreenIndices[i] = -1;
        }
    }
    for (int32_t i = 0; i < h.partCount; ++i)
    {
        PartRecord& r = h.parts[i];
        r.keyBinding = &h.keyBindings[moc.i32(kPartKeyBindingIndices, i)];
        r.parentPartIndex = moc.i32(kPartParentPartIndices, i);
        r.enabledInMoc = moc.i32(kPartEnabledFlags, i);
        // The moc stores visibility as a flag while the instance exposes an opacity, so a visible
        // part starts at 1 and a hidden one at 0.
        h.partOpacities[i] = moc.i32(kPartVisibleFlags, i) != 0 ? 1.0f : 0.0f;
    }
    initBlock(h.partInterp, h.parts);
}

// Works in two stages: the common deformer records first, then the warp and rotation records,
// which hold the data particular to their type. The two are linked both ways, by indexInType in
// the common record and deformerIndex in the specific one.
void initDeformers(ModelHeader& h, const MocView& moc)
{
    // The walk runs from last to first, which matters when two deformers name the same type and
    // specific index: the lower deformer index is written last and stays. If deformers 3 and 7
    // both name warp 0, warp 0 ends up with deformerIndex 3.
    for (int32_t d = h.deformerCount - 1; d >= 0; --d)
    {
        DeformerRecord& r = h.deformers[d];
        r.keyBinding = &h.keyBindings[moc.i32(kDeformerKeyBindingIndices, d)];
        r.parentPartIndex = moc.i32(kDeformerParentPartIndices, d);
        r.parentDeformerIndex = moc.i32(kDeformerParentDeformerIndices, d);
        r.type = moc.i32(kDeformerTypes, d);
        r.indexInType = moc.i32(kDeformerSpecificIndices, d);
        r.enabledInMoc = moc.i32(kDeformerEnabledFlags, d);
        // The specific index comes from the moc and is about to address an array for writing, so
        // it is checked at both ends against the count of its own type.
        if (r.type == kDeformerTypeRotation && r.indexInType >= 0 && r.indexInType < h.rotationCount)
        {
            h.rotations[r.indexInType].deformerIndex = d;
        }
        else if (r.type == kDeformerTypeWarp && r.indexInType >= 0 && r.indexInType < h.warpCount)
        {
            h.warps[r.indexInType].deformerIndex = d;
        }
        else if (r.type != kDeformerTypeRotation && r.type != kDeformerTypeWarp)
        {
            Report("[VTR] [E]InitializeDeformers(): Unknown Deformer Type.\n");
            // An unknown type is reported but does not stop initialisation. The record keeps its
            // zero-filled update and transform pointers.
            continue;
        }
        // The routines are picked once by type and kept in the record, so a new deformer type
        // needs a case in both lookup functions as well as in the chain above.
        r.update = deformerUpdateRoutine(r.type);
        r.transform = deformerTransformRoutine(r.type);
    }

    const bool hasQuad = moc.version >= 2;
    for (int32_t w = 0; w < h.warpCount; ++w)
    {
        WarpDeformerRecord& r = h.warps[w];
        r.keyBinding = &h.keyBindings[moc.i32(kWarpKeyBindingIndices, w)];
        r.rows = moc.i32(kWarpRows, w);
        r.columns = moc.i32(kWarpColumns, w);
        // The quad flags are read from version 2 on. Version 1 images get 0 without touching that
        // section.
        r.quad = hasQuad ? moc.i32(kWarpQuadFlags, w) : 0;
        r.gridPointCount = moc.i32(kWarpGridPointCounts, w);
    }
    initBlock(h.warpInterp, h.warps);
    setColors(h.warpMultiplyColors, h.warpScreenColors, h.warpCount);

    for (int32_t i = 0; i < h.rotationCount; ++i)
    {
        RotationDeformerRecord& r = h.rotations[i];
        r.keyBinding = &h.keyBindings[moc.i32(kRotationKeyBindingIndices, i)];
        r.baseAngle = moc.f32(kRotationBaseAngles, i);
    }
    initBlock(h.rotationInterp, h.rotations);
    setColors(h.rotationMultiplyColors, h.rotationScreenColors, h.rotationCount);
    // The effective colours are indexed by deformer rather than by warp or rotation, so they are
    // sized by deformerCount and reset separately from the two per-type sets above.
    setColors(h.deformerEffectiveMultiplyColors, h.deformerEffectiveScreenColors, h.deformerCount);
}

void initDrawables(ModelHeader& h, const MocView& moc)
{
    // Before version 6 the blend mode is derived here from the constant flags byte.
    if (moc.version < 6)
    {
        for (int32_t i = 0; i < h.drawableCount; ++i)
        {
            const uint8_t flags = moc.array<uint8_t>(kDrawableConstantFlags)[static_cast<std::size_t>(i)];
            // Bit 0 is tested first and wins when both bits are set: flags 1 and 3 give additive,
            // 2 gives multiplicative, and 4 gives normal because higher bits are ignored.
            h.drawableBlendModes[i] = (flags & 0x01u) != 0   ? vtrBlendModeAdditive
                                      : (flags & 0x02u) != 0 ? vtrBlendModeMultiplicative
                                                             : vtrBlendModeNormal;
        }
    }
    for (int32_t i = 0; i < h.drawableCount; ++i)
    {
        DrawableRecord& r = h.drawables[i];
        r.keyBinding = &h.keyBindings[moc.i32(kDrawableKeyBindingIndices, i)];
        r.parentPartIndex = moc.i32(kDrawableParentPartIndices, i);
        r.parentDeformerIndex = moc.i32(kDrawableParentDeformerIndices, i);
        r.enabledInMoc = moc.i32(kDrawableEnabledFlags, i);
        r.vertexCount = moc.i32(kDrawableVertexCounts, i);
    }
    initBlock(h.drawableInterp, h.drawables);
    setColors(h.drawableMultiplyColors, h.drawableScreenColors, h.drawableCount);
}

void initGroups(ModelHeader& h, const MocView& moc, const ModelRuns& runs)
{
    // Members are copied as one array in moc order, whichever group they belong to. The groups
    // then point into it by their begin index, so this order must not change.
    const int32_t memberTotal = moc.count(kNumDrawOrderGroupMembers);
    for (int32_t m = 0; m < memberTotal; ++m)
    {
        DrawOrderGroupMemberRecord& r = runs.groupMembers[m];
        r.kind = moc.i32(kDrawOrderGroupMemberKinds, m);
        r.index = moc.i32(kDrawOrderGroupMemberIndices, m);
        r.groupIndex = moc.i32(kDrawOrderGroupMemberGroupIndices, m);
    }
    for (int32_t g = 0; g < h.drawOrderGroupCount; ++g)
    {
        DrawOrderGroupRecord& r = h.drawOrderGroups[g];
        r.renderPositions = moc.i32(kDrawOrderGroupRenderPositions, g);
        r.memberCount = moc.i32(kDrawOrderGroupMemberCounts, g);
        // A group's records sit where its members sit in the moc. For groups whose member runs
        // follow one another (every file the writer produces) that is the consecutive layout;
        // runs that overlap share records instead of overrunning the array.
        r.members = runAt(runs.groupMembers, moc.i32(kDrawOrderGroupMemberBegins, g), r.memberCount);
        r.maximumDrawOrder = moc.i32(kDrawOrderGroupMaximumDrawOrders, g);
        r.minimumDrawOrder = moc.i32(kDrawOrderGroupMinimumDrawOrders, g);
        r.range = saturatedRange(r.maximumDrawOrder, r.minimumDrawOrder);
    }
}

// Seams need no parent lookup: they name their two drawables by index. Weights and vertex indices
// are parallel arrays in the moc, sharing one begin and one count, so entry i of one belongs with
// entry i of the other.
void initSeams(ModelHeader& h, const MocView& moc)
{
    for (int32_t i = 0; i < h.seamCount; ++i)
    {
        SeamRecord& r = h.seams[i];
        r.keyBinding = &h.keyBindings[moc.i32(kSeamKeyBindingIndices, i)];
        r.firstDrawableIndex = moc.i32(kSeamFirstDrawableIndices, i);
        r.secondDrawableIndex = moc.i32(kSeamSecondDrawableIndices, i);
        r.vertexEntryCount = moc.i32(kSeamVertexEntryCounts, i);
        const int32_t begin = moc.i32(kSeamVertexEntryBegins, i);
        r.weights = runAt(moc.address<const float>(kSeamVertexEntryWeights), begin, r.vertexEntryCount);
        r.vertexIndices =
            runAt(moc.address<const uint16_t>(kSeamVertexEntryVertexIndices), begin, r.vertexEntryCount);
    }
    initBlock(h.seamInterp, h.seams);
}

// Versions 1-3 keep no per-parameter key list: collect the distinct keys of each parameter's
// bindings, ascending.
void collectParameterKeys(ModelHeader& h, const ModelRuns& runs)
{
    // Cursor into storage shared by the parameters. Suppose a parameter has two bindings with keys
    // 0, 1 and -1, 0: the run is 4, the distinct keys are 0, 1, -1, they sort to -1, 0, 1, and the
    // count is 3. The next parameter starts 4 floats on, not 3.
    float* storage = runs.parameterKeyStorage;
    for (int32_t q = 0; q < h.parameterCount; ++q)
    {
        const ParameterState& s = h.parameters[q];
        int32_t run = 0;
        for (int32_t b = 0; b < s.bindingCount; ++b)
        {
            // Sums key counts before duplicates are removed, which is an upper bound on the keys
            // kept, so the collecting loop below cannot write past this parameter's run.
            run += s.bindings[b].keyCount > 0 ? s.bindings[b].keyCount : 0;
        }
        if (run == 0)
        {
            // A parameter without keys takes no storage and is published as a null list with count
            // 0.
            h.parameterKeyValues[q] = nullptr;
            h.parameterKeyCounts[q] = 0;
            continue;
        }
        float* keys = storage;
        storage += run;
        int32_t n = 0;
        for (int32_t b = 0; b < s.bindingCount; ++b)
        {
            const ParameterBindingRecord& binding = s.bindings[b];
            for (int32_t k = 0; k < binding.keyCount; ++k)
            {
                const float key = loadAt(binding.keys, k);
                bool seen = false;
                for (int32_t j = 0; j < n && !seen; ++j)
                {
                    // Compared by value with no tolerance, so keys that differ in the last bit
                    // both stay. 0 and -0 count as equal and the first one met is kept, while a
                    // NaN equals nothing, itself included, and is added each time it occurs.
                    seen = keys[j] == key;
                }
                if (!seen)
                {
                    keys[n++] = key;
                }
            }
        }
        // Insertion sort: stable and well defined even for keys that do not compare (NaN).
        for (int32_t i = 1; i < n; ++i)
        {
            const float key = keys[i];
            int32_t j = i;
            // Strictly less than, so the shifting stops at an equal key, and also at a NaN, for
            // which the comparison is false. The j > 0 test comes first to keep keys[j - 1] inside
            // the run.
            for (; j > 0 && key < keys[j - 1]; --j)
            {
                keys[j] = keys[j - 1];
            }
            keys[j] = key;
        }
        h.parameterKeyValues[q] = keys;
        h.parameterKeyCounts[q] = n;
    }
}

// Shared by the six kinds of blend shape target: warp, drawable, part, rotation, seam and
// offscreen. Callers pass the target index section, and the begin and count sections are found at
// +1 and +2, so the section numbering of a kind must keep that order. It takes addresses of key
// bindings without reading them.
void initBlendShapeTargets(BlendShapeTarget* targets, int32_t count, const MocView& moc,
                           int32_t targetSection, BlendShapeKeyBinding* keyBindings)
{
    // The three sections of a kind (target, binding begin, binding count) are consecutive.
    for (int32_t i = 0; i < count; ++i)
    {
        BlendShapeTarget& t = targets[i];
        t.targetIndex = moc.i32(targetSection, i);
        t.bindingCount = moc.i32(targetSection + 2, i);
        t.bindings = runAt(keyBindings, moc.i32(targetSection + 1, i), t.bindingCount);
    }
}

// Builds a chain of pointers: a target points at its run of key bindings, a key binding at one
// parameter binding and a list of constraints, and a constraint at the state of a parameter.
// Sections read here belong to version 4 and later, which is why the caller branches on the
// version first.
void initBlendShapes(ModelHeader& h, const MocView& moc, const ModelRuns& runs)
{
    const float* constraintKeys = moc.address<const float>(kBlendShapeConstraintKeys);
    const float* constraintWeights = moc.address<const float>(kBlendShapeConstraintWeights);
    for (int32_t c = 0; c < h.blendShapeConstraintCount; ++c)
    {
        BlendShapeConstraint& r = h.blendShapeConstraints[c];
        const int32_t parameter = moc.i32(kBlendShapeConstraintParameterIndices, c);
        // A constraint whose parameter index is out of range stays zero-filled: null parameter
        // pointers and a count of 0.
        if (parameter >= 0 && parameter < h.parameterCount)
        {
            // Points at the live fields of the parameter state, so the constraint follows later
            // changes without looking the parameter up again. It reads lastValue, not the entry in
            // parameterValues that callers set.
            r.parameterValue = &h.parameters[parameter].lastValue;
            r.parameterChanged = &h.parameters[parameter].changed;
            const int32_t begin = moc.i32(kBlendShapeConstraintValueBegins, c);
            r.count = moc.i32(kBlendShapeConstraintValueCounts, c);
            r.keys = runAt(constraintKeys, begin, r.count);
            r.weights = runAt(constraintWeights, begin, r.count);
        }
    }

    const float* keyValues = moc.address<const float>(kKeyValues);
    for (int32_t b = 0; b < h.blendShapeParameterBindingCount; ++b)
    {
        BlendShapeParameterBinding& r = h.blendShapeParameterBindings[b];
        r.keyCount = moc.i32(kBlendShapeParameterBindingKeyCounts, b);
        r.keys = runAt(keyValues, moc.i32(kBlendShapeParameterBindingKeyBegins, b), r.keyCount);
        r.baseKeyIndex = moc.i32(kBlendShapeParameterBindingBaseKeyIndices, b);
        r.indexChanged = 1;
        r.weightChanged = 1;
    }

    // Cursor over one shared array of constraint addresses. Key bindings with 2, 0 and 1
    // constraints use slots 0 and 1, none, and slot 2; the one without constraints keeps a null
    // list and leaves the cursor where it was.
    BlendShapeConstraint** list = runs.constraintAddressLists;
    for (int32_t b = 0; b < h.blendShapeKeyBindingCount; ++b)
    {
        BlendShapeKeyBinding& r = h.blendShapeKeyBindings[b];
        r.parameterBinding =
            &h.blendShapeParameterBindings[moc.i32(kBlendShapeKeyBindingParameterBindingIndices, b)];
        r.keyShapeBegin = moc.i32(kBlendShapeKeyBindingKeyShapeBegins, b);
        r.keyShapeCount = moc.i32(kBlendShapeKeyBindingKeyShapeCounts, b);
        r.indexChanged = 1;
        r.weightChanged = 1;
        r.constraintCount = moc.i32(kBlendShapeKeyBindingConstraintCounts, b);
        if (r.constraintCount > 0)
        {
            const int32_t begin = moc.i32(kBlendShapeKeyBindingConstraintBegins, b);
            for (int32_t j = 0; j < r.constraintCount; ++j)
            {
                // The moc is indirect here: begin + j picks an entry in the constraint index list,
                // and that entry picks the constraint, so several key bindings can share one.
                list[j] = &h.blendShapeConstraints[moc.i32(kBlendShapeConstraintIndices, begin + j)];
            }
            r.constraints = list;
            list += r.constraintCount;
        }
    }

    initBlendShapeTargets(h.warpBlendShapes, h.warpBlendShapeCount, moc, kWarpBlendShapeTargetIndices,
                          h.blendShapeKeyBindings);
    initBlendShapeTargets(h.drawableBlendShapes, h.drawableBlendShapeCount, moc,
                          kDrawableBlendShapeTargetIndices, h.blendShapeKeyBindings);

    // The moc's own per-parameter key lists: every instance writes the same addresses.
    const moc3::Array<const float*> slots = moc.array<const float*>(kParameterKeyValueAddresses);
    for (int32_t q = 0; q < h.parameterCount; ++q)
    {
        // This stores into the moc image itself, although the moc arrives as a const pointer, so
        // the image has to be in writable memory. The begin index is used without looking at the
        // key count.
        slots.set(static_cast<std::size_t>(q), addressAt(keyValues, moc.i32(kParameterKeyBegins, q)));
    }
}

// An offscreen has no key binding of its own: it borrows that of the part that owns it, and so has
// the same maximum combinations as that part.
void initOffscreens(ModelHeader& h, const MocView& moc)
{
    const int32_t* offscreenKeyShapes = moc.address<const int32_t>(kPartKeyShapeOffscreenKeyShapeIndices);
    for (int32_t o = 0; o < h.offscreenCount; ++o)
    {
        OffscreenRecord& r = h.offscreens[o];
        const int32_t owner = moc.i32(kOffscreenOwnerIndices, o);
        r.keyBinding = &h.keyBindings[moc.i32(kPartKeyBindingIndices, owner)];
        // Kept as a pointer rather than a copy, so the offscreen sees the owner's enabled state as
        // it stands at each evaluation.
        r.ownerEnabled = &h.partEnabled[owner];
        r.ownerOffscreenKeyShapes = runAt(offscreenKeyShapes, moc.i32(kPartKeyShapeBegins, owner),
                                          moc.i32(kPartKeyShapeCounts, owner));
    }
    initBlock(h.offscreenInterp, h.offscreens);
    setColors(h.offscreenMultiplyColors, h.offscreenScreenColors, h.offscreenCount);
}

} // namespace

// Reads the version from the image through the header, so the model's moc must still be there when
// this is called.
int32_t modelMocVersion(const ModelHeader* model)
{
    return static_cast<int32_t>(moc3::Version(model->moc));
}

// Runs layOutModel twice: once with a null base to learn the size, then for real once the block is
// known to be large enough. Between the two the block is cleared, and afterwards counts, records
// and a first evaluation follow.
ModelHeader* initializeModel(const void* mocAddress, void* address, uint32_t size)
{
    const MocView moc(mocAddress);
    const uint64_t need = layOutModel(moc, nullptr, nullptr);
    if (need > std::numeric_limits<uint32_t>::max() || size < need)
    {
        return nullptr;
    }
    uint8_t* base = static_cast<uint8_t*>(address);
    // The clearing has to come before the second layOutModel call, which stores array addresses in
    // the header; the other way round would wipe them. Later steps also rely on it, since fields
    // that a version lacks are left unwritten and must read as 0 or null.
    std::memset(base, 0, static_cast<std::size_t>(need));
    ModelRuns runs{};
    layOutModel(moc, base, &runs);
    ModelHeader& h = *reinterpret_cast<ModelHeader*>(base);

    const uint32_t v = moc.version;
    h.moc = moc.image;
    h.firstUpdate = 1;
    h.noFlip = (CanvasFlags(moc.image) & kCanvasFlagNoFlip) != 0 ? 1 : 0;

    h.partCount = moc.count(kNumParts);
    h.warpCount = moc.count(kNumWarpDeformers);
    h.rotationCount = moc.count(kNumRotationDeformers);
    h.deformerCount = moc.count(kNumDeformers);
    h.drawableCount = moc.count(kNumDrawables);
    h.drawOrderGroupCount = moc.count(kNumDrawOrderGroups);
    h.seamCount = moc.count(kNumSeams);
    // The count is read only if the version has it. A count of 0 makes the loops over that kind do
    // nothing, so older images need no special case there.
    h.offscreenCount = v >= 6 ? moc.count(kNumOffscreens) : 0;
    h.parameterCount = moc.count(kNumParameters);
    h.parameterBindingCount = moc.count(kNumParameterBindings);
    h.keyBindingCount = moc.count(kNumKeyBindings);
    if (v >= 4)
    {
        h.blendShapeConstraintCount = moc.count(kNumBlendShapeConstraints);
        h.blendShapeParameterBindingCount = moc.count(kNumBlendShapeParameterBindings);
        h.blendShapeKeyBindingCount = moc.count(kNumBlendShapeKeyBindings);
        h.warpBlendShapeCount = moc.count(kNumWarpBlendShapes);
        h.drawableBlendShapeCount = moc.count(kNumDrawableBlendShapes);
    }
    if (v >= 5)
    {
        h.partBlendShapeCount = moc.count(kNumPartBlendShapes);
        h.rotationBlendShapeCount = moc.count(kNumRotationBlendShapes);
        h.seamBlendShapeCount = moc.count(kNumSeamBlendShapes);
    }
    if (v >= 6)
    {
        h.offscreenBlendShapeCount = moc.count(kNumOffscreenBlendShapes);
    }

    // Order matters from here: key bindings must be complete before parts, deformers, drawables,
    // seams and offscreens, because their initBlock calls read maxCombinations through the key
    // binding pointer.
    initParameters(h, moc);
    initKeyBindings(h, moc, runs);
    initParts(h, moc);
    initDeformers(h, moc);
    initDrawables(h, moc);
    initGroups(h, moc, runs);
    initSeams(h, moc);
    // The two branches exclude each other: versions 1 to 3 build their key lists in instance
    // storage, while later ones point at lists already in the moc.
    if (v < 4)
    {
        collectParameterKeys(h, runs);
    }
    else
    {
        initBlendShapes(h, moc, runs);
    }
    if (v >= 5)
    {
        initBlendShapeTargets(h.partBlendShapes, h.partBlendShapeCount, moc, kPartBlendShapeTargetIndices,
                              h.blendShapeKeyBindings);
        initBlendShapeTargets(h.rotationBlendShapes, h.rotationBlendShapeCount, moc,
                              kRotationBlendShapeTargetIndices, h.blendShapeKeyBindings);
        initBlendShapeTargets(h.seamBlendShapes, h.seamBlendShapeCount, moc, kSeamBlendShapeTargetIndices,
                              h.blendShapeKeyBindings);
    }
    if (v >= 6)
    {
        initOffscreens(h, moc);
        initBlendShapeTargets(h.offscreenBlendShapes, h.offscreenBlendShapeCount, moc,
                              kOffscreenBlendShapeTargetIndices, h.blendShapeKeyBindings);
    }

    // Comes last because it evaluates the whole model from the records filled above. The change
    // flags and firstUpdate set during initialisation mark the state as new for this first pass.
    updateModel(h);
    return &h;
}

} // namespace vtr
