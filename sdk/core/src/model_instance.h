// Model instance size and initialisation.
//
// One walk over the instance's arrays (model_size.cpp) both measures an instance and places
// its arrays, so the size that vtrGetSizeofModel reports and the layout that initialisation
// uses cannot disagree.
#pragma once

#include <cstdint>

#include "model_layout.h"
#include "model_moc.h"

namespace vtr
{

// Storage runs that initialisation hands out object by object; not kept in the header.
struct ModelRuns
{
    ParameterBindingRecord** bindingAddressLists;  // per key binding, its list count
    int32_t* keyShapeIndexLists;                   // per key binding, its maximum combinations
    float* weightLists;                            // likewise
    BlendShapeConstraint** constraintAddressLists; // per blend shape key binding
    DrawOrderGroupMemberRecord* groupMembers;      // per group, its member count
    float* parameterKeyStorage;                    // versions 1-3, per parameter
};

// Bytes of an instance of `moc`, or 0 when it does not fit in 32 bits.
uint32_t modelInstanceSize(const MocView& moc);

// Places every array of an instance at `base` (16-byte aligned, zero-filled, at least
// modelInstanceSize bytes) and stores their addresses in the header at `base`; per-warp and
// per-drawable position arrays get their addresses too. With `base` null it only measures.
// Returns the instance size in bytes (64-bit: a hostile image may ask for more than 4 GiB).
uint64_t layOutModel(const MocView& moc, uint8_t* base, ModelRuns* runs);

// Combinations of an object keyed on key binding `keyBinding`: 2 ^ (list count mod 32).
// An index outside the key bindings (possible only in an unchecked image) gives 1.
uint32_t combinationsOf(const MocView& moc, int32_t keyBinding);

// Lays out, fills and evaluates once an instance of `moc` at `address`. Returns the header,
// or null (writing nothing) when `size` is smaller than the instance or the instance would
// not fit in 32 bits.
ModelHeader* initializeModel(const void* moc, void* address, uint32_t size);

} // namespace vtr
