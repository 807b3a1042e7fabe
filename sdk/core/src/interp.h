// Key shape interpolation: the weighted sums that turn an object's gathered key shape values
// into its values for this frame, and the packing of interpolated colour channels.
//
// The update reaches the kernels through process-wide routine slots (interpKernels()) that
// the first revive fills; until then they already hold the routines below, so a model is
// never evaluated through an empty slot.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model_layout.h"

namespace vtr
{

// Element counts of the vector kernel, read from a field of each object's record:
// counts[i] lives at base + i * stride bytes.
struct ElementCounts
{
    const unsigned char* base;
    std::size_t stride;

    int32_t operator[](int32_t i) const;
};

// Sums over the active combinations of each object of `block`. `enabled` may be null (every
// object); an object whose flag is 0 keeps its output. The scalar and integer kernels first
// rewrite the block's whole weighted-value scratch, then sum; the integer kernel adds 0.001
// and truncates toward zero, saturating at the int32 limits (a NaN sum gives 0).
using ScalarKernel = void (*)(const InterpBlock& block, const float* staged, float* out,
                              const int32_t* enabled);
using IntegerKernel = void (*)(const InterpBlock& block, const float* staged, int32_t* out,
                               const int32_t* enabled);
// Writes components x count floats of out[i] for every enabled object: the sum of the
// staged vectors of its active combinations. A null staged vector contributes nothing.
using VectorKernel = void (*)(const InterpBlock& block, const float* const* staged, float* const* out,
                              ElementCounts counts, int32_t components, const int32_t* enabled);
// Negates y of every vertex of every enabled drawable.
using VertexFlipRoutine = void (*)(ModelHeader& model);

struct UpdateKernels
{
    ScalarKernel scalar;
    IntegerKernel integer;
    VectorKernel vector;
    VertexFlipRoutine flipVertices;
};

// The process-wide slots.
UpdateKernels& updateKernels();

void interpolateScalar(const InterpBlock& block, const float* staged, float* out, const int32_t* enabled);
// The scalar kernel for `channels` staged arrays that share one block, leaving the outputs and
// the weighted-value scratch as `channels` calls of interpolateScalar in channel order would.
void interpolateScalarChannels(const InterpBlock& block, const float* const* staged, float* const* out,
                               int32_t channels, const int32_t* enabled);
void interpolateInteger(const InterpBlock& block, const float* staged, int32_t* out, const int32_t* enabled);
void interpolateVector(const InterpBlock& block, const float* const* staged, float* const* out,
                       ElementCounts counts, int32_t components, const int32_t* enabled);
void flipDrawableVertices(ModelHeader& model);

// Float to int32 by truncation, saturating at the limits; NaN gives 0.
int32_t truncateToInt32(float value);

// Copies the interpolated channels of all `count` objects (enabled or not) into their
// multiply and screen colours (four floats each); alpha is left as it is.
void packColors(int32_t count, float* const channels[kColorChannelCount], float* multiply, float* screen);

} // namespace vtr
