// The model update pipeline: one evaluation of an instance from its parameter values and
// part opacities. updateModel runs the steps in their fixed order; the steps are declared
// here so that tests can drive a single one on a laid-out instance.
#pragma once

#include <cstdint>

#include "blend_shapes.h"
#include "deformers.h"
#include "model_layout.h"
#include "model_moc.h"

namespace vtr
{

void updateModel(ModelHeader& model);

// Parameters and key bindings (update_bindings.cpp).
void normalizeParameters(ModelHeader& model);
void evaluateParameterBindings(ModelHeader& model);
void combineKeyBindings(ModelHeader& model);
// One parameter binding against value v with its parameter's tolerances.
void evaluateParameterBinding(ParameterBindingRecord& binding, float v, float tolerance, float tolerance15);
// One key binding; `first` forces both change flags.
void combineKeyBinding(KeyBindingRecord& keyBinding, bool first);

// Enabled states, gathering and interpolation (update_objects.cpp).
void clampPartOpacities(ModelHeader& model);
void updatePartEnabled(ModelHeader& model);
void gatherParts(ModelHeader& model, const MocView& moc);
void interpolateParts(ModelHeader& model);
void updateDeformerEnabled(ModelHeader& model);
void gatherWarps(ModelHeader& model, const MocView& moc);
void gatherRotations(ModelHeader& model, const MocView& moc);
void interpolateWarps(ModelHeader& model, const MocView& moc);
void interpolateRotations(ModelHeader& model, const MocView& moc);
void updateDrawableEnabled(ModelHeader& model);
void gatherDrawables(ModelHeader& model, const MocView& moc);
void interpolateDrawables(ModelHeader& model, const MocView& moc);
void gatherSeams(ModelHeader& model, const MocView& moc);
void interpolateSeams(ModelHeader& model);
void updateOffscreenVisible(ModelHeader& model);
void gatherOffscreens(ModelHeader& model, const MocView& moc);
void interpolateOffscreens(ModelHeader& model);

// Composition (update_compose.cpp).
void composePartOpacities(ModelHeader& model);
void composeDrawables(ModelHeader& model, const MocView& moc);
void applySeams(ModelHeader& model);

// Orders and change tracking (update_order.cpp).
void snapshotDrawables(ModelHeader& model, const MocView& moc);
void updateRenderOrders(ModelHeader& model, const MocView& moc);
void updateDynamicFlags(ModelHeader& model, const MocView& moc);
void hideInvisibleOffscreens(ModelHeader& model);

} // namespace vtr
