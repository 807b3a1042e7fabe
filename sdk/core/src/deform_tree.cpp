// The deformer tree: dispatch by type, effective colours from the parent, and
// the two pipeline steps that update deformers and map drawables through them.
#include <cstdint>

#include "deformers.h"
#include "model_layout.h"

namespace vtr
{

// A type that is neither warp nor rotation gives a null pointer, so a caller has to test the
// result before calling through it.
DeformerUpdateRoutine deformerUpdateRoutine(int32_t type)
{
    switch (type)
    {
    case kDeformerTypeWarp:
        return &warpDeformerUpdate;
    case kDeformerTypeRotation:
        return &rotationDeformerUpdate;
    default:
        return nullptr;
    }
}

DeformerTransformRoutine deformerTransformRoutine(int32_t type)
{
    switch (type)
    {
    case kDeformerTypeWarp:
        return &warpDeformerTransform;
    case kDeformerTypeRotation:
        return &rotationDeformerTransform;
    default:
        return nullptr;
    }
}

// An index outside the tree or an unknown type leaves `out` unwritten, not copied from `in`. With
// both pointing at one buffer, as transformDrawables passes them, the points then simply stay
// where they are.
void transformThroughDeformer(ModelHeader& model, int32_t deformerIndex, const float* in, float* out,
                              int32_t pointCount)
{
    if (deformerIndex < 0 || deformerIndex >= model.deformerCount)
        return;
    switch (model.deformers[deformerIndex].type)
    {
    case kDeformerTypeWarp:
        warpDeformerTransform(&model, deformerIndex, in, out, pointCount);
        break;
    case kDeformerTypeRotation:
        rotationDeformerTransform(&model, deformerIndex, in, out, pointCount);
        break;
    default:
        break;
    }
}

void composeEffectiveColors(ModelHeader& model, int32_t deformerIndex, int32_t parentIndex,
                            const float* multiply, const float* screen)
{
    float* m = model.deformerEffectiveMultiplyColors + 4 * deformerIndex;
    float* s = model.deformerEffectiveScreenColors + 4 * deformerIndex;
    if (parentIndex < 0)
    {
        for (int c = 0; c < 3; ++c)
        {
            m[c] = multiply[c];
            s[c] = screen[c];
        }
    }
    else
    {
        // The parent's colours are read from the same arrays this function fills, so the parent
        // has to be composed before its children.
        const float* pm = model.deformerEffectiveMultiplyColors + 4 * parentIndex;
        const float* ps = model.deformerEffectiveScreenColors + 4 * parentIndex;
        for (int c = 0; c < 3; ++c)
        {
            m[c] = multiply[c] * pm[c];
            // Screen blending: 0.5 over a parent of 0.5 gives 0.5 + 0.5 - 0.25 = 0.75, and a value
            // of 0 leaves the other unchanged.
            s[c] = screen[c] + ps[c] - screen[c] * ps[c];
        }
    }
    m[3] = 1.0f;
    s[3] = 1.0f;
}

// Runs in index order, and a child reads its parent's finished values, so parents have to stand
// before their children in the array.
void updateDeformers(ModelHeader& model, bool colors)
{
    for (int32_t d = 0; d < model.deformerCount; ++d)
    {
        if (model.deformerEnabled[d] == 0)
            continue;
        switch (model.deformers[d].type)
        {
        case kDeformerTypeWarp:
            updateWarpDeformer(model, d, colors);
            break;
        case kDeformerTypeRotation:
            updateRotationDeformer(model, d, colors);
            break;
        default:
            break; // no routines: the consistency check refuses such images
        }
    }
}

// Needs updateDeformers to have run first. Opacities and positions are changed in place, so a
// second call without fresh values would apply the deformers twice.
void transformDrawables(ModelHeader& model)
{
    for (int32_t i = 0; i < model.drawableCount; ++i)
    {
        if (model.drawableEnabled[i] == 0)
            continue;
        const DrawableRecord& r = model.drawables[i];
        const int32_t d = r.parentDeformerIndex;
        // A drawable without a parent deformer keeps its own opacity and positions.
        if (d < 0 || d >= model.deformerCount)
            continue;
        model.drawableOpacities[i] *= model.deformerEffectiveOpacities[d];
        float* positions = model.drawableVertexPositions[i];
        transformThroughDeformer(model, d, positions, positions, r.vertexCount);
    }
}

} // namespace vtr
