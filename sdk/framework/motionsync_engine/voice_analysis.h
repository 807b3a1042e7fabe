#pragma once

// The signal analysis of the motion-sync engine: one block of mono samples in, how
// strongly each mouth shape is present out. Pure functions, no state.

#include <array>
#include <cstdint>

namespace motionsync_engine
{

// The audio parameters the engine knows, by the ids settings files use for them.
enum Shape : int32_t
{
    ShapeA = 0,
    ShapeI,
    ShapeU,
    ShapeE,
    ShapeO,
    ShapeSilence,
    ShapeCount
};

// The shape of an audio parameter id ("A", "I", "U", "E", "O", "Silence"), or -1.
int32_t shapeOfId(const char* id);

struct BlockFeatures
{
    float levelDb = -120.0f; // RMS level, dB relative to full scale
    float firstFormantHz = 0.0f;
    float secondFormantHz = 0.0f;
};

// Level and formant estimates of count samples at sampleRate Hz.
BlockFeatures measureBlock(const float* samples, uint32_t count, int32_t sampleRate);

struct ShapeOptions
{
    float blendRatio = 0.0f;            // 0: the classified vowel; 1: an even mix of the vowels
    float audioLevelEffectRatio = 0.0f; // 0: voiced blocks open fully; 1: the opening follows loudness
};

// How present each shape is in a block, each in [0, 1], summing to 1.
std::array<float, ShapeCount> shapeWeights(const BlockFeatures& features, const ShapeOptions& options);

} // namespace motionsync_engine
