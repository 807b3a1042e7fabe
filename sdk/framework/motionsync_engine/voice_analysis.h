#pragma once

// The signal analysis of the motion-sync engine: the newest block of mono samples, with what
// came just before it, in; how strongly each mouth shape is present out. Pure functions, no
// state: the engine keeps the recent samples.

#include <array>
#include <cstdint>
#include <memory>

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
    float levelDb = -120.0f;     // RMS level of the newest block, dB relative to full scale
    float periodicity = 0.0f;    // how exactly the source of the sound repeats at a voice's pitch, 0 to 1
    float voiceBandShare = 0.0f; // the part of the power above the lowest voice harmonics, 0 to 1
    float firstFormantHz = 0.0f; // 0 when none was found
    float secondFormantHz = 0.0f;
};

// How many samples the analysis of a block looks at at sampleRate Hz, the block included: a
// few periods of the lowest voice.
uint32_t analysisWindowSamples(int32_t sampleRate);

// Features of the newest blockCount samples of window (count samples at sampleRate Hz,
// oldest first); the samples before the block serve the pitch and formant estimates.
BlockFeatures measureBlock(const float* window, uint32_t count, uint32_t blockCount, int32_t sampleRate);

struct ShapeOptions
{
    float blendRatio = 0.0f;            // 0: the classified vowel; 1: an even mix of the vowels
    float audioLevelEffectRatio = 0.0f; // 0: voiced blocks open fully; 1: the opening follows loudness
};

// How present each shape is in a block, each in [0, 1], summing to 1.
std::array<float, ShapeCount> shapeWeights(const BlockFeatures& features, const ShapeOptions& options);

struct AnalysisWorkspace;

// shapeWeights(measureBlock(...)) to the bit, block after block of one stream: the tables that
// depend only on the rate and room for every intermediate signal stay from one block to the
// next (no allocation once the window's length is steady), and the search for the voice's
// period starts where the last block's was, ending as soon as the source repeats closely
// enough to count as fully voiced. One thread at a time.
class VoiceAnalyser
{
public:
    VoiceAnalyser();
    ~VoiceAnalyser();
    VoiceAnalyser(const VoiceAnalyser&) = delete;
    VoiceAnalyser& operator=(const VoiceAnalyser&) = delete;

    std::array<float, ShapeCount> shapeWeights(const float* window, uint32_t count, uint32_t blockCount,
                                               int32_t sampleRate, const ShapeOptions& options);

private:
    std::unique_ptr<AnalysisWorkspace> workspace;
};

} // namespace motionsync_engine
