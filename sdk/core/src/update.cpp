// The update's step order. Objects are always visited in index order; a step may read what
// an earlier step of the same update wrote.

#include "update.h"

#include "interp.h"

namespace vtr
{

// Each step works in place on the model, and the moc is only read through one view whose version
// selects the blend shape and offscreen steps.
void updateModel(ModelHeader& m)
{
    const MocView moc(m.moc);
    const bool v4 = moc.version >= 4;
    const bool v6 = moc.version >= 6;

    if (m.dynamicFlagResetRequest != 0)
    {
        snapshotDrawables(m, moc);
    }

    normalizeParameters(m);
    evaluateParameterBindings(m);
    if (v4)
    {
        evaluateBlendShapeParameters(m);
    }
    // Merges the change flags, indices and weights that the binding steps above left; the
    // resulting flags decide what each gather below copies.
    combineKeyBindings(m);
    if (v4)
    {
        evaluateBlendShapeKeyBindings(m);
    }

    clampPartOpacities(m);
    updatePartEnabled(m);
    gatherParts(m, moc);
    interpolateParts(m);

    // Reads the part flags written above, and the drawable step later reads both part and deformer
    // flags.
    updateDeformerEnabled(m);
    gatherWarps(m, moc);
    gatherRotations(m, moc);
    interpolateWarps(m, moc);
    interpolateRotations(m, moc);

    updateDrawableEnabled(m);
    gatherDrawables(m, moc);
    interpolateDrawables(m, moc);

    gatherSeams(m, moc);
    interpolateSeams(m);

    if (v6)
    {
        updateOffscreenVisible(m);
        gatherOffscreens(m, moc);
        interpolateOffscreens(m);
    }

    if (v4)
    {
        applyBlendShapes(m);
    }

    updateDeformers(m, v4);
    transformDrawables(m);

    composePartOpacities(m);
    composeDrawables(m, moc);
    applySeams(m);

    if (m.noFlip == 0)
    {
        updateKernels().flipVertices(m);
    }

    updateRenderOrders(m, moc);
    updateDynamicFlags(m, moc);
    if (v6)
    {
        hideInvisibleOffscreens(m);
    }
    // Cleared last, because the binding steps above read it to force evaluation on a first update.
    m.firstUpdate = 0;
}

} // namespace vtr
