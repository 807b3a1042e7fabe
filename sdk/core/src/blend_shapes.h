// Blend shapes (moc version 4 on): weighted key shape offsets added on top of
// the ordinary interpolation, driven by blend shape parameters and limited by
// constraints.
//
// Three layers: the pipeline steps take the ModelHeader (the records below, key
// shapes read from the moc); beneath them the same work on the records alone
// and on plain views of one kind's key shape arrays, so that each rule can be
// driven without a model instance.
#pragma once

#include <cstdint>

#include "moc3_layout.h"

namespace vtr
{

struct ModelHeader;

// ---- Run-time records ----------------------------------------------------------------------
// The instance holds one array of each (model_layout.h); initialisation fills them.

// One per moc blend shape parameter binding.
struct BlendShapeParameterBinding
{
    int32_t keyCount;
    const float* keys;    // ascending, in the moc's key value table
    int32_t baseKeyIndex; // the neutral key
    int32_t index;
    float weight;
    int32_t indexChanged; // 1 initially
    int32_t weightChanged;
};

// One per moc blend shape constraint. The driving parameter is reached through
// the addresses of its state's last (normalised) value and changed flag; both
// null for a constraint without parameter (file index -1).
struct BlendShapeConstraint
{
    const float* parameterValue;
    const int32_t* parameterChanged;
    const float* keys;    // ascending parameter values, in the moc
    const float* weights; // in the moc
    int32_t count;
    float cachedWeight;
};

// One per moc blend shape key binding.
struct BlendShapeKeyBinding
{
    BlendShapeParameterBinding* parameterBinding;
    int32_t keyShapeBegin; // first key shape in the target kind's key shape arrays
    int32_t keyShapeCount; // key shapes of the binding; keys at or beyond it contribute nothing
    int32_t combinationCount;
    int32_t firstKey;
    int32_t secondKey;
    float firstWeight;
    float secondWeight;
    int32_t indexChanged; // 1 initially
    int32_t weightChanged;
    int32_t constraintCount;
    BlendShapeConstraint* const* constraints;
    float constraintWeight;
};

// One per moc blend shape of a kind: the target's consecutive key bindings.
struct BlendShapeTarget
{
    int32_t targetIndex;
    int32_t bindingCount;
    BlendShapeKeyBinding* bindings;
};

// ---- Pipeline steps ------------------------------------------------------------------------

// Places every blend shape parameter (type 1) among the keys of its blend shape
// parameter bindings, on the first update or when the parameter changed;
// otherwise clears the bindings' changed flags. Runs after the parameters are
// normalised. Nothing before moc version 4.
void evaluateBlendShapeParameters(ModelHeader& model);

// Chooses each blend shape key binding's key shapes, weights and constraint
// weight from its parameter binding and constraints. Runs after
// evaluateBlendShapeParameters. Nothing before moc version 4.
void evaluateBlendShapeKeyBindings(ModelHeader& model);

// Adds the blend shapes of every kind to the interpolated values, in the order
// parts, warp deformers, rotation deformers, drawables, seams, offscreens, each
// gated by the moc version that brings it. Runs after all interpolation and
// before the deformer update. Nothing before moc version 4.
void applyBlendShapes(ModelHeader& model);

// ---- Record level --------------------------------------------------------------------------

// Places `value` among the keys of `count` bindings when `evaluate` is true,
// setting index, weight and the changed flags; otherwise only clears the flags.
void placeBlendShapeParameter(BlendShapeParameterBinding* bindings, int32_t count, float value,
                              bool evaluate);

// Chooses key shapes and weights for `count` key bindings and their constraint
// weights. `firstUpdate` forces every choice and every constraint to be
// recomputed. A key binding without parameter binding record gets combination
// count 0.
void chooseBlendShapeKeys(BlendShapeKeyBinding* bindings, int32_t count, bool firstUpdate);

// The weight of one constraint at parameter value `value` (not cached). Keys
// and weights (like a parameter binding's keys) point into the moc and are read
// without assuming their alignment.
float blendShapeConstraintWeight(const BlendShapeConstraint& constraint, float value);

// x plus the weighted key shape values of `count` key bindings, S indexed by
// the kind's key shape index, `keyShapeCount` of them. A combination count
// other than 0, 1 or 2 is reported as "An error occurred in the interpolation
// for blend shapes. CombinationCount is %d." and the binding skipped; a binding
// whose key shapes lie outside the kind's key shapes is skipped silently.
float addBlendShapeValues(float x, const BlendShapeKeyBinding* bindings, int32_t count, moc3::Array<float> S,
                          int32_t keyShapeCount);

// ---- Kind level ----------------------------------------------------------------------------

// The moc's key colour tables (moc version 4 on), `count` entries each. Views
// of the moc read element by element, whatever the sections' alignment.
struct KeyColorTable
{
    int32_t count;
    moc3::Array<float> multiplyRed;
    moc3::Array<float> multiplyGreen;
    moc3::Array<float> multiplyBlue;
    moc3::Array<float> screenRed;
    moc3::Array<float> screenGreen;
    moc3::Array<float> screenBlue;
};

// One kind's key shapes as blend shapes read them. `keyShapeCount` bounds every
// key shape index; arrays the kind or the version lacks are empty views.
struct BlendShapeKeyShapes
{
    int32_t keyShapeCount;
    moc3::Array<float> drawOrders;
    moc3::Array<float> opacities;
    moc3::Array<float> originsX;
    moc3::Array<float> originsY;
    moc3::Array<float> angles;
    moc3::Array<float> scales;
    moc3::Array<float> intensities;
    moc3::Array<int32_t> positionBegins; // first float of each key shape's positions
    moc3::Array<float> positions;        // the moc's key shape position floats
    int32_t positionFloatCount;
    moc3::Array<int32_t> multiplyColorIndices; // into `colors`
    moc3::Array<int32_t> screenColorIndices;
    KeyColorTable colors;
};

// Applies `count` blend shapes of one kind to the instance's values of that
// kind: every listed target, enabled or not, gated by `mocVersion`. Parts (5+):
// draw order. Warps: grid positions (4+), opacity and colours (5+). Rotations
// (5+): origin, opacity, colours, angle, scale. Drawables: vertex positions
// (4+), draw order, opacity, colours (5+). Seams (5+): intensity. Offscreens
// (6): opacity, colours. Draw orders come out as trunc(x + 0.001) clamped to
// [0, 1000] (not a number gives 0), opacities, intensities and colour channels
// clamped to [0, 1], angles to [-3600, 3600], scales to [0.0001, 100].
// Targets whose index the instance does not hold are skipped.
void applyPartBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys);
void applyWarpBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys);
void applyRotationBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys);
void applyDrawableBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys);
void applySeamBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys);
void applyOffscreenBlendShapes(ModelHeader& model, int32_t mocVersion, const BlendShapeKeyShapes& keys);

} // namespace vtr
