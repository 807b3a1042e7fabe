// Enabled states, gathering of key shape values and the per-kind interpolation steps.
//
// Gathering copies, for every object whose key binding changed, the values of the key shapes
// of its active combinations into the object's run of its kind's interpolation block; the
// kernels then sum them every update.

#include <cstddef>

#include "core_math.h"
#include "interp.h"
#include "report.h"
#include "update.h"

namespace vtr
{

namespace
{

using namespace moc3;

// Enabled flag of a parent, or 1 when there is none. An index outside the array (only in an
// unchecked image) counts as none rather than being read.
inline bool parentEnabled(const int32_t* enabled, int32_t parent, int32_t count)
{
    return parent < 0 || parent >= count || enabled[parent] != 0;
}

template <class Record> ElementCounts countsOf(const Record* records, std::size_t fieldOffset)
{
    return {reinterpret_cast<const unsigned char*>(records) + fieldOffset, sizeof(Record)};
}

// Gathers one kind. `keyBindingOf(i)` gives object i's key binding; `read(j, i, c, offset, ks)`
// stores the values of slot j (combination c) of object i from key shape ks (the object's
// first key shape + offset), or defaults when ks is -1: an offset at or beyond the object's
// key shape count would name another object's key shape or lie past the section.
template <class KeyBindingOf, class Read>
void gather(InterpBlock& block, KeyBindingOf keyBindingOf, moc3::Array<int32_t> keyShapeBegins,
            moc3::Array<int32_t> keyShapeCounts, Read read)
{
    int32_t base = 0;
    for (int32_t i = 0; i < block.count; ++i)
    {
        const KeyBindingRecord& kb = *keyBindingOf(i);
        const int32_t runBase = base;
        base += block.maxCombinations[i];
        if (kb.indexChanged == 0 && kb.weightChanged == 0)
        {
            continue;
        }
        int32_t active = kb.activeCombinations;
        active = active < 0 ? 0 : (active > block.maxCombinations[i] ? block.maxCombinations[i] : active);
        block.activeCombinations[i] = active;
        if (kb.indexChanged != 0)
        {
            const int32_t begin = keyShapeBegins ? keyShapeBegins[static_cast<std::size_t>(i)] : 0;
            const uint32_t count =
                keyShapeCounts ? static_cast<uint32_t>(keyShapeCounts[static_cast<std::size_t>(i)]) : 0u;
            for (int32_t c = 0; c < active; ++c)
            {
                const uint32_t offset = static_cast<uint32_t>(kb.keyShapeOffsets[c]);
                read(runBase + c, i, c, static_cast<int32_t>(offset),
                     offset < count ? begin + static_cast<int32_t>(offset) : -1);
            }
        }
        if (kb.weightChanged != 0)
        {
            for (int32_t c = 0; c < active; ++c)
            {
                block.combinationWeights[runBase + c] = kb.weights[c];
            }
        }
    }
}

// Key colours of version 4 on, six channel tables.
struct KeyColors
{
    moc3::Array<float> channel[kColorChannelCount];

    explicit KeyColors(const MocView& moc)
    {
        const int32_t sections[kColorChannelCount] = {kKeyMultiplyColorsRed,  kKeyMultiplyColorsGreen,
                                                      kKeyMultiplyColorsBlue, kKeyScreenColorsRed,
                                                      kKeyScreenColorsGreen,  kKeyScreenColorsBlue};
        for (int c = 0; c < kColorChannelCount; ++c)
        {
            channel[c] = moc.array<float>(sections[c]);
        }
    }

    // Stores colour `index` into slot j of `out`, or neutral colours for index -1.
    void read(float* const out[kColorChannelCount], int32_t j, int32_t index) const
    {
        for (int c = 0; c < kColorChannelCount; ++c)
        {
            out[c][j] =
                index >= 0 ? channel[c][static_cast<std::size_t>(index)] : (c < kScreenRed ? 1.0f : 0.0f);
        }
    }
};

// Whether the slots hold the built-in kernels. Then a kind's scalar fields and colours go in one
// walk (interpolateFieldsInOneWalk) after its integer and vector fields, which read neither the
// scalar outputs nor the weighted-value scratch; otherwise each kind keeps its order of calls.
bool builtInKernels()
{
    const UpdateKernels& k = updateKernels();
    return k.scalar == &interpolateScalar && k.integer == &interpolateInteger &&
           k.vector == &interpolateVector;
}

// The built-in scalar kernel on `fields` staged arrays of one block and then, when `colored`, on
// the six colour channels, which are packed after: all of them in one walk over the objects,
// with the outputs and the weighted-value scratch that the calls in that order give.
void interpolateFieldsInOneWalk(const InterpBlock& block, const float* const* staged, float* const* out,
                                int32_t fields, bool colored, float* const gathered[kColorChannelCount],
                                float* const interpolated[kColorChannelCount], int32_t count, float* multiply,
                                float* screen, const int32_t* enabled)
{
    constexpr int32_t kMostFields = 5;
    const float* allStaged[kMostFields + kColorChannelCount];
    float* allOut[kMostFields + kColorChannelCount];
    int32_t channels = 0;
    for (; channels < fields && channels < kMostFields; ++channels)
    {
        allStaged[channels] = staged[channels];
        allOut[channels] = out[channels];
    }
    if (colored)
    {
        for (int c = 0; c < kColorChannelCount; ++c, ++channels)
        {
            allStaged[channels] = gathered[c];
            allOut[channels] = interpolated[c];
        }
    }
    interpolateScalarChannels(block, allStaged, allOut, channels, enabled);
    if (colored)
    {
        packColors(count, interpolated, multiply, screen);
    }
}

void interpolateColors(const InterpBlock& block, float* const gathered[kColorChannelCount],
                       float* const interpolated[kColorChannelCount], const int32_t* enabled, int32_t count,
                       float* multiply, float* screen)
{
    // The built-in scalar kernel does the six channels in one walk over the objects.
    if (updateKernels().scalar == &interpolateScalar)
    {
        interpolateScalarChannels(block, gathered, interpolated, kColorChannelCount, enabled);
    }
    else
    {
        for (int c = 0; c < kColorChannelCount; ++c)
        {
            updateKernels().scalar(block, gathered[c], interpolated[c], enabled);
        }
    }
    packColors(count, interpolated, multiply, screen);
}

} // namespace

void clampPartOpacities(ModelHeader& m)
{
    for (int32_t i = 0; i < m.partCount; ++i)
    {
        m.partOpacities[i] = clampTo(m.partOpacities[i], 0.0f, 1.0f);
    }
}

void updatePartEnabled(ModelHeader& m)
{
    for (int32_t i = 0; i < m.partCount; ++i)
    {
        const PartRecord& r = m.parts[i];
        m.partEnabled[i] = r.enabledInMoc != 0 &&
                                   parentEnabled(m.partEnabled, r.parentPartIndex, m.partCount) &&
                                   r.keyBinding->excluded == 0
                               ? 1
                               : 0;
    }
}

void gatherParts(ModelHeader& m, const MocView& moc)
{
    const moc3::Array<float> drawOrders = moc.array<float>(kPartKeyShapeDrawOrders);
    gather(
        m.partInterp, [&](int32_t i) { return m.parts[i].keyBinding; },
        moc.array<int32_t>(kPartKeyShapeBegins), moc.array<int32_t>(kPartKeyShapeCounts),
        [&](int32_t j, int32_t, int32_t, int32_t, int32_t ks)
        { m.partGatheredDrawOrders[j] = ks >= 0 ? drawOrders[ks] : 0.0f; });
}

void interpolateParts(ModelHeader& m)
{
    updateKernels().integer(m.partInterp, m.partGatheredDrawOrders, m.partDrawOrders, m.partEnabled);
}

void updateDeformerEnabled(ModelHeader& m)
{
    for (int32_t d = 0; d < m.deformerCount; ++d)
    {
        const DeformerRecord& r = m.deformers[d];
        const int32_t enabled =
            r.enabledInMoc != 0 && parentEnabled(m.partEnabled, r.parentPartIndex, m.partCount) &&
                    parentEnabled(m.deformerEnabled, r.parentDeformerIndex, m.deformerCount) &&
                    r.keyBinding->excluded == 0
                ? 1
                : 0;
        m.deformerEnabled[d] = enabled;
        if (r.type == kDeformerTypeWarp)
        {
            if (r.indexInType >= 0 && r.indexInType < m.warpCount)
            {
                m.warpEnabled[r.indexInType] = enabled;
            }
        }
        else if (r.type == kDeformerTypeRotation)
        {
            if (r.indexInType >= 0 && r.indexInType < m.rotationCount)
            {
                m.rotationEnabled[r.indexInType] = enabled;
            }
        }
        else
        {
            Report("[VTR] [E]UpdateDeformerHierarchy(): Unknown Deformer Type.\n");
        }
    }
}

void gatherWarps(ModelHeader& m, const MocView& moc)
{
    const moc3::Array<float> opacities = moc.array<float>(kWarpKeyShapeOpacities);
    const moc3::Array<int32_t> positionBegins = moc.array<int32_t>(kWarpKeyShapePositionBegins);
    const moc3::Array<float> positions = moc.array<float>(kKeyShapePositions);
    const bool colored = moc.version >= 4;
    const KeyColors colors(moc);
    const moc3::Array<int32_t> colorBegins = moc.array<int32_t>(kWarpKeyColorBegins);
    gather(
        m.warpInterp, [&](int32_t i) { return m.warps[i].keyBinding; },
        moc.array<int32_t>(kWarpKeyShapeBegins), moc.array<int32_t>(kWarpKeyShapeCounts),
        [&](int32_t j, int32_t i, int32_t, int32_t offset, int32_t ks)
        {
            m.warpGatheredOpacities[j] = ks >= 0 ? opacities[ks] : 0.0f;
            m.warpGatheredPositions[j] = ks >= 0 ? reinterpret_cast<const float*>(positions.at(
                                                       static_cast<std::size_t>(positionBegins[ks])))
                                                 : nullptr;
            if (colored)
            {
                colors.read(m.warpGatheredColors, j, ks >= 0 ? colorBegins[i] + offset : -1);
            }
        });
}

void gatherRotations(ModelHeader& m, const MocView& moc)
{
    const moc3::Array<float> opacities = moc.array<float>(kRotationKeyShapeOpacities);
    const moc3::Array<float> angles = moc.array<float>(kRotationKeyShapeAngles);
    const moc3::Array<float> originsX = moc.array<float>(kRotationKeyShapeOriginsX);
    const moc3::Array<float> originsY = moc.array<float>(kRotationKeyShapeOriginsY);
    const moc3::Array<float> scales = moc.array<float>(kRotationKeyShapeScales);
    const moc3::Array<int32_t> reflectX = moc.array<int32_t>(kRotationKeyShapeReflectX);
    const moc3::Array<int32_t> reflectY = moc.array<int32_t>(kRotationKeyShapeReflectY);
    const bool colored = moc.version >= 4;
    const KeyColors colors(moc);
    const moc3::Array<int32_t> colorBegins = moc.array<int32_t>(kRotationKeyColorBegins);
    gather(
        m.rotationInterp, [&](int32_t i) { return m.rotations[i].keyBinding; },
        moc.array<int32_t>(kRotationKeyShapeBegins), moc.array<int32_t>(kRotationKeyShapeCounts),
        [&](int32_t j, int32_t i, int32_t c, int32_t offset, int32_t ks)
        {
            const bool valid = ks >= 0;
            m.rotationGatheredOpacities[j] = valid ? opacities[ks] : 0.0f;
            m.rotationGatheredAngles[j] = valid ? angles[ks] : 0.0f;
            m.rotationGatheredOriginsX[j] = valid ? originsX[ks] : 0.0f;
            m.rotationGatheredOriginsY[j] = valid ? originsY[ks] : 0.0f;
            m.rotationGatheredScales[j] = valid ? scales[ks] : 0.0f;
            // Reflection is not interpolated: combination 0 decides it.
            if (c == 0)
            {
                m.rotationReflectX[i] = valid ? reflectX[ks] : 0;
                m.rotationReflectY[i] = valid ? reflectY[ks] : 0;
            }
            if (colored)
            {
                colors.read(m.rotationGatheredColors, j, valid ? colorBegins[i] + offset : -1);
            }
        });
}

void interpolateWarps(ModelHeader& m, const MocView& moc)
{
    const UpdateKernels& k = updateKernels();
    if (builtInKernels())
    {
        // The grid points first: the opacities then go with the colours in one walk.
        const float* const staged[1] = {m.warpGatheredOpacities};
        float* const out[1] = {m.warpOpacities};
        k.vector(m.warpInterp, m.warpGatheredPositions, m.warpGridPoints,
                 countsOf(m.warps, offsetof(WarpDeformerRecord, gridPointCount)), 2, m.warpEnabled);
        interpolateFieldsInOneWalk(m.warpInterp, staged, out, 1, moc.version >= 4, m.warpGatheredColors,
                                   m.warpInterpolatedColors, m.warpCount, m.warpMultiplyColors,
                                   m.warpScreenColors, m.warpEnabled);
        return;
    }
    k.scalar(m.warpInterp, m.warpGatheredOpacities, m.warpOpacities, m.warpEnabled);
    k.vector(m.warpInterp, m.warpGatheredPositions, m.warpGridPoints,
             countsOf(m.warps, offsetof(WarpDeformerRecord, gridPointCount)), 2, m.warpEnabled);
    if (moc.version >= 4)
    {
        interpolateColors(m.warpInterp, m.warpGatheredColors, m.warpInterpolatedColors, m.warpEnabled,
                          m.warpCount, m.warpMultiplyColors, m.warpScreenColors);
    }
}

void interpolateRotations(ModelHeader& m, const MocView& moc)
{
    if (builtInKernels())
    {
        const float* const staged[5] = {m.rotationGatheredOpacities, m.rotationGatheredAngles,
                                        m.rotationGatheredOriginsX, m.rotationGatheredOriginsY,
                                        m.rotationGatheredScales};
        float* const out[5] = {m.rotationOpacities, m.rotationAngles, m.rotationOriginsX, m.rotationOriginsY,
                               m.rotationScales};
        interpolateFieldsInOneWalk(m.rotationInterp, staged, out, 5, moc.version >= 4,
                                   m.rotationGatheredColors, m.rotationInterpolatedColors, m.rotationCount,
                                   m.rotationMultiplyColors, m.rotationScreenColors, m.rotationEnabled);
        return;
    }
    const UpdateKernels& k = updateKernels();
    k.scalar(m.rotationInterp, m.rotationGatheredOpacities, m.rotationOpacities, m.rotationEnabled);
    k.scalar(m.rotationInterp, m.rotationGatheredAngles, m.rotationAngles, m.rotationEnabled);
    k.scalar(m.rotationInterp, m.rotationGatheredOriginsX, m.rotationOriginsX, m.rotationEnabled);
    k.scalar(m.rotationInterp, m.rotationGatheredOriginsY, m.rotationOriginsY, m.rotationEnabled);
    k.scalar(m.rotationInterp, m.rotationGatheredScales, m.rotationScales, m.rotationEnabled);
    if (moc.version >= 4)
    {
        interpolateColors(m.rotationInterp, m.rotationGatheredColors, m.rotationInterpolatedColors,
                          m.rotationEnabled, m.rotationCount, m.rotationMultiplyColors,
                          m.rotationScreenColors);
    }
}

void updateDrawableEnabled(ModelHeader& m)
{
    for (int32_t i = 0; i < m.drawableCount; ++i)
    {
        const DrawableRecord& r = m.drawables[i];
        m.drawableEnabled[i] =
            r.enabledInMoc != 0 && parentEnabled(m.partEnabled, r.parentPartIndex, m.partCount) &&
                    parentEnabled(m.deformerEnabled, r.parentDeformerIndex, m.deformerCount) &&
                    r.keyBinding->excluded == 0
                ? 1
                : 0;
    }
}

void gatherDrawables(ModelHeader& m, const MocView& moc)
{
    const moc3::Array<float> opacities = moc.array<float>(kDrawableKeyShapeOpacities);
    const moc3::Array<float> drawOrders = moc.array<float>(kDrawableKeyShapeDrawOrders);
    const moc3::Array<int32_t> positionBegins = moc.array<int32_t>(kDrawableKeyShapePositionBegins);
    const moc3::Array<float> positions = moc.array<float>(kKeyShapePositions);
    const bool colored = moc.version >= 4;
    const KeyColors colors(moc);
    const moc3::Array<int32_t> colorBegins = moc.array<int32_t>(kDrawableKeyColorBegins);
    gather(
        m.drawableInterp, [&](int32_t i) { return m.drawables[i].keyBinding; },
        moc.array<int32_t>(kDrawableKeyShapeBegins), moc.array<int32_t>(kDrawableKeyShapeCounts),
        [&](int32_t j, int32_t i, int32_t, int32_t offset, int32_t ks)
        {
            const bool valid = ks >= 0;
            m.drawableGatheredOpacities[j] = valid ? opacities[ks] : 0.0f;
            m.drawableGatheredDrawOrders[j] = valid ? drawOrders[ks] : 0.0f;
            m.drawableGatheredPositions[j] = valid ? reinterpret_cast<const float*>(positions.at(
                                                         static_cast<std::size_t>(positionBegins[ks])))
                                                   : nullptr;
            if (colored)
            {
                colors.read(m.drawableGatheredColors, j, valid ? colorBegins[i] + offset : -1);
            }
        });
}

void interpolateDrawables(ModelHeader& m, const MocView& moc)
{
    const UpdateKernels& k = updateKernels();
    if (moc.version >= 4 && builtInKernels())
    {
        // The opacities go with the colours in one walk, after the draw orders and positions,
        // which read neither (the colours leave the scratch as they did).
        const float* const staged[1] = {m.drawableGatheredOpacities};
        float* const out[1] = {m.drawableOpacities};
        k.integer(m.drawableInterp, m.drawableGatheredDrawOrders, m.drawableDrawOrders, m.drawableEnabled);
        k.vector(m.drawableInterp, m.drawableGatheredPositions, m.drawableVertexPositions,
                 countsOf(m.drawables, offsetof(DrawableRecord, vertexCount)), 2, m.drawableEnabled);
        interpolateFieldsInOneWalk(m.drawableInterp, staged, out, 1, true, m.drawableGatheredColors,
                                   m.drawableInterpolatedColors, m.drawableCount, m.drawableMultiplyColors,
                                   m.drawableScreenColors, m.drawableEnabled);
        return;
    }
    k.scalar(m.drawableInterp, m.drawableGatheredOpacities, m.drawableOpacities, m.drawableEnabled);
    k.integer(m.drawableInterp, m.drawableGatheredDrawOrders, m.drawableDrawOrders, m.drawableEnabled);
    k.vector(m.drawableInterp, m.drawableGatheredPositions, m.drawableVertexPositions,
             countsOf(m.drawables, offsetof(DrawableRecord, vertexCount)), 2, m.drawableEnabled);
    if (moc.version >= 4)
    {
        interpolateColors(m.drawableInterp, m.drawableGatheredColors, m.drawableInterpolatedColors,
                          m.drawableEnabled, m.drawableCount, m.drawableMultiplyColors,
                          m.drawableScreenColors);
    }
}

void gatherSeams(ModelHeader& m, const MocView& moc)
{
    const moc3::Array<float> intensities = moc.array<float>(kSeamKeyShapeIntensities);
    gather(
        m.seamInterp, [&](int32_t i) { return m.seams[i].keyBinding; },
        moc.array<int32_t>(kSeamKeyShapeBegins), moc.array<int32_t>(kSeamKeyShapeCounts),
        [&](int32_t j, int32_t, int32_t, int32_t, int32_t ks)
        { m.seamGatheredIntensities[j] = ks >= 0 ? intensities[ks] : 0.0f; });
}

void interpolateSeams(ModelHeader& m)
{
    updateKernels().scalar(m.seamInterp, m.seamGatheredIntensities, m.seamIntensities, nullptr);
}

void updateOffscreenVisible(ModelHeader& m)
{
    for (int32_t o = 0; o < m.offscreenCount; ++o)
    {
        const int32_t* owner = m.offscreens[o].ownerEnabled;
        m.offscreenVisible[o] = owner != nullptr && *owner != 0 ? 1 : 0;
    }
}

void gatherOffscreens(ModelHeader& m, const MocView& moc)
{
    // An offscreen is keyed like its owner part; its key shapes start at the offscreen key
    // shape that the owner's first key shape names (e), and none is read when e is -1. Its
    // colours, like a warp's from its key colour begin, run on from the multiply colour index
    // of key shape e, in both colour tables.
    const int32_t keyShapeTotal = moc.count(kNumOffscreenKeyShapes);
    const int32_t colorTotal = moc.count(kNumKeyMultiplyColors);
    const moc3::Array<float> opacities = moc.array<float>(kOffscreenKeyShapeOpacities);
    const moc3::Array<int32_t> multiplyIndices = moc.array<int32_t>(kOffscreenKeyShapeMultiplyColorIndices);
    const KeyColors colors(moc);
    gather(
        m.offscreenInterp, [&](int32_t o) { return m.offscreens[o].keyBinding; }, {}, {},
        [](int32_t, int32_t, int32_t, int32_t, int32_t) {});
    // The generic gather above copied active counts and weights; the values need the offscreen
    // key shape base, so they are read here for the same slots.
    int32_t base = 0;
    for (int32_t o = 0; o < m.offscreenCount; ++o)
    {
        const OffscreenRecord& r = m.offscreens[o];
        const KeyBindingRecord& kb = *r.keyBinding;
        const int32_t runBase = base;
        base += m.offscreenInterp.maxCombinations[o];
        if (kb.indexChanged == 0 || r.ownerOffscreenKeyShapes == nullptr)
        {
            continue;
        }
        const int32_t e = loadAt(r.ownerOffscreenKeyShapes, 0);
        if (e == -1)
        {
            continue;
        }
        // The check proves each colour index but not the run that follows the first one.
        const int64_t colorBegin =
            e >= 0 && e < keyShapeTotal ? multiplyIndices[static_cast<std::size_t>(e)] : -1;
        const int32_t active = m.offscreenInterp.activeCombinations[o];
        for (int32_t c = 0; c < active; ++c)
        {
            const int64_t ks = static_cast<int64_t>(e) + kb.keyShapeOffsets[c];
            const int64_t color = colorBegin + kb.keyShapeOffsets[c];
            const int32_t j = runBase + c;
            const bool valid = ks >= 0 && ks < keyShapeTotal;
            m.offscreenGatheredOpacities[j] = valid ? opacities[static_cast<std::size_t>(ks)] : 0.0f;
            const bool colorValid = valid && colorBegin >= 0 && color >= 0 && color < colorTotal;
            colors.read(m.offscreenGatheredColors, j, colorValid ? static_cast<int32_t>(color) : -1);
        }
    }
}

void interpolateOffscreens(ModelHeader& m)
{
    updateKernels().scalar(m.offscreenInterp, m.offscreenGatheredOpacities, m.offscreenOpacities,
                           m.offscreenVisible);
    interpolateColors(m.offscreenInterp, m.offscreenGatheredColors, m.offscreenInterpolatedColors,
                      m.offscreenVisible, m.offscreenCount, m.offscreenMultiplyColors,
                      m.offscreenScreenColors);
}

} // namespace vtr
