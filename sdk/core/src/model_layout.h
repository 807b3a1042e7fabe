// Model instance layout: the one description of the memory block behind a vtrModel.
//
// A model instance is a single caller-provided block, 16-byte aligned. It starts with
// ModelHeader; every array follows in a fixed order (see model_size.cpp), each starting
// on a 16-byte boundary from the start of the block. The header holds the address of
// every array, so code that runs during an update reaches everything through the header:
//
//     ModelHeader* m = modelHeader(model);
//     float* gridPoints = m->warpGridPoints[w];        // 2 x grid point count floats
//     float opacity = m->deformerEffectiveOpacities[d];
//
// Arrays that live in the moc image rather than in the instance (part offscreen indices
// and drawable blend modes of version 6, parameter types and key lists of versions 4-6)
// are reached through the same header fields; those fields then point into the image.
// The image's sections need not be aligned: read anything that points into it (those
// fields, and the moc runs that records keep: keys, weights, seam entries, key shape
// positions) with moc3::Load (loadAt in model_moc.h), never through the typed pointer.
//
// Per-object state arrays (one element per object, in object index order):
//   parts       partEnabled, partDrawOrders, partEffectiveOpacities, partOpacities
//               (caller-written), partOffscreenIndices
//   deformers   deformerEnabled, deformerEffectiveOpacities, deformerEffectiveScales,
//               deformerEffectiveMultiplyColors, deformerEffectiveScreenColors
//   warps       warpEnabled, warpOpacities, warpGridPoints, warpMultiplyColors,
//               warpScreenColors
//   rotations   rotationEnabled, rotationOpacities, rotationScales, rotationOriginsX,
//               rotationOriginsY, rotationAngles, rotationReflectX, rotationReflectY,
//               rotationMultiplyColors, rotationScreenColors
//   drawables   drawableEnabled, drawableDynamicFlags, drawableBlendModes,
//               drawableDrawOrders, drawableVertexPositions, drawableOpacities,
//               drawableMultiplyColors, drawableScreenColors
//   seams       seamIntensities
//   offscreens  offscreenVisible, offscreenOpacities, offscreenMultiplyColors,
//               offscreenScreenColors
//   parameters  parameters (state records), parameterTypes, parameterValues
//               (caller-written)
//
// What the update has computed when the deformer and blend-shape steps run:
//   - key binding results: keyBindings[k].activeCombinations, .keyShapeOffsets,
//     .weights and the index/weight changed and excluded flags of this update;
//   - interpolated values of every enabled object in the per-object arrays above
//     (grid points, rotation origin/angle/scale/opacity/reflect, drawable vertex
//     positions, opacities, draw orders, colours, seam intensities, offscreen values);
//   - parameters[p].lastValue (normalised value) and .changed; firstUpdate is still 1
//     during the update that initialisation runs and is cleared as the last step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "blend_shapes.h"
#include "deformers.h"

namespace vtr
{

struct ModelHeader;

// Colour arrays (the ...MultiplyColors and ...ScreenColors fields) hold four floats per object, red, green,
// blue, alpha; the read-outs hand them out as vtrVector4. The gathered and interpolated
// colour channels are six separate float arrays, always in this order:
enum ColorChannel : int
{
    kMultiplyRed = 0,
    kMultiplyGreen,
    kMultiplyBlue,
    kScreenRed,
    kScreenGreen,
    kScreenBlue,
    kColorChannelCount
};

// One per keyed object kind. The combinations of object i occupy the run that starts at
// the sum of maxCombinations[0..i-1]; the first activeCombinations[i] are in use.
struct InterpBlock
{
    int32_t count;
    int32_t* maxCombinations;
    int32_t totalCombinations;
    float* weightedValues; // scratch of the scalar and integer kernels
    int32_t* activeCombinations;
    float* combinationWeights;
};

struct ParameterBindingRecord
{
    int32_t keyCount;
    const float* keys; // in the moc, ascending
    int32_t index;
    float weight;
    int32_t outOfRange;
    int32_t indexChanged;
    int32_t weightChanged;
};

struct KeyBindingRecord
{
    ParameterBindingRecord** bindings; // bindingCount entries, moc order
    int32_t bindingCount;
    int32_t maxCombinations;    // 2 ^ bindingCount
    int32_t activeCombinations; // entries of keyShapeOffsets/weights in use
    int32_t* keyShapeOffsets;   // relative to the owning object's first key shape
    float* weights;
    int32_t indexChanged;
    int32_t weightChanged;
    int32_t excluded; // a binding is out of range: the objects keyed on it are disabled
};

struct ParameterState
{
    int32_t type; // 0 normal, 1 blend shape
    float minimum;
    float maximum;
    float range;
    int32_t repeat;
    float tolerance;
    float tolerance15; // 1.5 x tolerance
    ParameterBindingRecord* bindings;
    int32_t bindingCount;
    BlendShapeParameterBinding* blendShapeBindings;
    int32_t blendShapeBindingCount;
    float lastValue; // normalised value of the last update
    int32_t changed;
};

struct PartRecord
{
    KeyBindingRecord* keyBinding;
    int32_t parentPartIndex;
    int32_t enabledInMoc;
};

struct WarpDeformerRecord
{
    KeyBindingRecord* keyBinding;
    int32_t rows;
    int32_t columns;
    int32_t quad;
    int32_t gridPointCount;
    int32_t deformerIndex;
};

struct RotationDeformerRecord
{
    KeyBindingRecord* keyBinding;
    float baseAngle;
    int32_t deformerIndex;
};

struct DeformerRecord
{
    KeyBindingRecord* keyBinding;
    int32_t parentPartIndex;
    int32_t parentDeformerIndex;
    int32_t type;                       // 0 warp, 1 rotation
    int32_t indexInType;                // into the warp or rotation arrays
    DeformerUpdateRoutine update;       // null for an unknown type
    DeformerTransformRoutine transform; // null for an unknown type
    int32_t enabledInMoc;
};

struct DrawableRecord
{
    KeyBindingRecord* keyBinding;
    int32_t parentPartIndex;
    int32_t parentDeformerIndex;
    int32_t enabledInMoc;
    int32_t vertexCount;
};

struct DrawOrderGroupMemberRecord
{
    int32_t kind; // 0 drawable, 1 part
    int32_t index;
    int32_t groupIndex; // group of a part member's own members, -1 none
    int32_t currentDrawOrder;
};

struct DrawOrderGroupRecord
{
    int32_t renderPositions;
    int32_t memberCount;
    int32_t startRenderOrder;
    DrawOrderGroupMemberRecord* members;
    int32_t maximumDrawOrder;
    int32_t minimumDrawOrder;
    int32_t range; // maximum - minimum + 1
};

struct SeamRecord
{
    KeyBindingRecord* keyBinding;
    int32_t firstDrawableIndex;
    int32_t secondDrawableIndex;
    int32_t vertexEntryCount;
    const float* weights;          // in the moc
    const uint16_t* vertexIndices; // in the moc; even entries first drawable, odd second
};

struct OffscreenRecord
{
    KeyBindingRecord* keyBinding;           // the owner part's
    const int32_t* ownerEnabled;            // entry of partEnabled
    const int32_t* ownerOffscreenKeyShapes; // in the moc, at the owner's key shape begin
};

// The first record of every instance; fields in the order the instance description
// gives them.
struct ModelHeader
{
    uint8_t* moc; // the revived image the instance was made from

    // Parts.
    int32_t partCount;
    PartRecord* parts;
    InterpBlock partInterp;
    float* partGatheredDrawOrders;
    int32_t* partEnabled;
    int32_t* partDrawOrders;
    float* partEffectiveOpacities;
    float* partOpacities; // written by the caller
    int32_t* partOffscreenIndices;

    // Warp deformers.
    int32_t warpCount;
    WarpDeformerRecord* warps;
    InterpBlock warpInterp;
    float* warpGatheredOpacities;
    const float** warpGatheredPositions;
    float* warpGatheredColors[kColorChannelCount];
    float* warpInterpolatedColors[kColorChannelCount];
    int32_t* warpEnabled;
    float* warpOpacities;
    float** warpGridPoints;
    float* warpMultiplyColors;
    float* warpScreenColors;

    // Rotation deformers.
    int32_t rotationCount;
    RotationDeformerRecord* rotations;
    InterpBlock rotationInterp;
    float* rotationGatheredOpacities;
    float* rotationGatheredAngles;
    float* rotationGatheredOriginsX;
    float* rotationGatheredOriginsY;
    float* rotationGatheredScales;
    float* rotationGatheredColors[kColorChannelCount];
    float* rotationInterpolatedColors[kColorChannelCount];
    int32_t* rotationEnabled;
    float* rotationOpacities;
    float* rotationScales;
    float* rotationOriginsX;
    float* rotationOriginsY;
    float* rotationAngles;
    int32_t* rotationReflectX;
    int32_t* rotationReflectY;
    float* rotationMultiplyColors;
    float* rotationScreenColors;

    // Deformers (both kinds, in deformer index order).
    int32_t deformerCount;
    DeformerRecord* deformers;
    int32_t* deformerEnabled;
    float* deformerEffectiveOpacities;
    float* deformerEffectiveScales;
    float* deformerEffectiveMultiplyColors;
    float* deformerEffectiveScreenColors;

    // Drawables.
    int32_t drawableCount;
    DrawableRecord* drawables;
    InterpBlock drawableInterp;
    float* drawableGatheredOpacities;
    float* drawableGatheredDrawOrders;
    const float** drawableGatheredPositions;
    float* drawableGatheredColors[kColorChannelCount];
    float* drawableInterpolatedColors[kColorChannelCount];
    int32_t* drawableEnabled;
    int32_t dynamicFlagResetRequest;
    uint8_t* drawableDynamicFlags;
    int32_t* drawableBlendModes;
    int32_t* drawableDrawOrders;
    float** drawableVertexPositions; // 2 x vertex count floats each
    float* drawableOpacities;
    float* drawableMultiplyColors;
    float* drawableScreenColors;
    int32_t* previousRenderOrders;
    int32_t* previousDrawOrders;
    float* previousOpacities;
    float* previousMultiplyColors;
    float* previousScreenColors;

    // Draw order groups and the render-order sort's scratch.
    int32_t drawOrderGroupCount;
    DrawOrderGroupRecord* drawOrderGroups;
    int32_t* bucketHeads;
    int32_t* nextLinks;
    int32_t* bucketTails;

    // Seams.
    int32_t seamCount;
    SeamRecord* seams;
    InterpBlock seamInterp;
    float* seamGatheredIntensities;
    float* seamIntensities;

    // Offscreens (version 6).
    int32_t offscreenCount;
    OffscreenRecord* offscreens;
    InterpBlock offscreenInterp;
    float* offscreenGatheredOpacities;
    float* offscreenGatheredColors[kColorChannelCount];
    float* offscreenInterpolatedColors[kColorChannelCount];
    int32_t* offscreenVisible;
    float* offscreenOpacities;
    float* offscreenMultiplyColors;
    float* offscreenScreenColors;

    // Parameters.
    int32_t parameterCount;
    ParameterState* parameters;
    int32_t* parameterTypes;
    float* parameterValues; // written by the caller

    // Bindings.
    int32_t parameterBindingCount;
    ParameterBindingRecord* parameterBindings;
    int32_t keyBindingCount;
    KeyBindingRecord* keyBindings;
    int32_t blendShapeConstraintCount;
    BlendShapeConstraint* blendShapeConstraints;
    int32_t blendShapeParameterBindingCount;
    BlendShapeParameterBinding* blendShapeParameterBindings;
    int32_t blendShapeKeyBindingCount;
    BlendShapeKeyBinding* blendShapeKeyBindings;

    // Blend shapes per target kind.
    int32_t partBlendShapeCount;
    BlendShapeTarget* partBlendShapes;
    int32_t warpBlendShapeCount;
    BlendShapeTarget* warpBlendShapes;
    int32_t rotationBlendShapeCount;
    BlendShapeTarget* rotationBlendShapes;
    int32_t drawableBlendShapeCount;
    BlendShapeTarget* drawableBlendShapes;
    int32_t seamBlendShapeCount;
    BlendShapeTarget* seamBlendShapes;
    int32_t offscreenBlendShapeCount;
    BlendShapeTarget* offscreenBlendShapes;

    // Parameter keys (the moc's own lists from version 4) and render orders.
    const float** parameterKeyValues;
    int32_t* parameterKeyCounts;
    int32_t* renderOrders; // drawables, then offscreens (version 6)

    int32_t firstUpdate; // 1 until the end of the first update
    int32_t noFlip;      // canvas flag bit 0: leave vertex y as computed
};

// The instance block starts with its header.
inline ModelHeader* modelHeader(void* model)
{
    return static_cast<ModelHeader*>(model);
}
inline const ModelHeader* modelHeader(const void* model)
{
    return static_cast<const ModelHeader*>(model);
}

// Moc version the instance was laid out for (version 0 images are treated as version 1).
int32_t modelMocVersion(const ModelHeader* model);

} // namespace vtr
