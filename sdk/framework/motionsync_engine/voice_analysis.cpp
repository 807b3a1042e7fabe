#include "voice_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace motionsync_engine
{

namespace
{

constexpr float Pi = 3.14159265f;

// Below this a block counts as silence, above the second as fully voiced.
constexpr float SilenceDb = -50.0f;
constexpr float VoicedDb = -30.0f;
// The loudness scale that the audio level effect follows.
constexpr float QuietDb = -50.0f;
constexpr float LoudDb = -6.0f;

// Formant bands, and the spacing of the probe frequencies inside them.
constexpr float FirstFormantLowHz = 250.0f;
constexpr float FirstFormantHighHz = 1000.0f;
constexpr float SecondFormantHighHz = 3000.0f;
constexpr float ProbeSpacingHz = 50.0f;

struct Vowel
{
    float firstHz;
    float secondHz;
};

// Typical formants of the five vowels, in the order of Shape.
constexpr Vowel Vowels[] = {
    {800.0f, 1300.0f}, // A
    {300.0f, 2300.0f}, // I
    {350.0f, 1100.0f}, // U
    {500.0f, 1900.0f}, // E
    {500.0f, 1000.0f}, // O
};
constexpr int32_t VowelCount = 5;

float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Power of the block at frequency hz (Goertzel).
float powerAt(const std::vector<float>& block, int32_t sampleRate, float hz)
{
    const float coefficient = 2.0f * std::cos(2.0f * Pi * hz / static_cast<float>(sampleRate));
    float s1 = 0.0f;
    float s2 = 0.0f;
    for (const float sample : block)
    {
        const float s0 = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::max(0.0f, s1 * s1 + s2 * s2 - coefficient * s1 * s2);
}

// Power-weighted mean frequency of the probes in [lowHz, highHz); fallback when silent.
float centroid(const std::vector<float>& block, int32_t sampleRate, float lowHz, float highHz, float fallback)
{
    float weighted = 0.0f;
    float total = 0.0f;
    for (float hz = lowHz; hz < highHz && hz < 0.5f * static_cast<float>(sampleRate); hz += ProbeSpacingHz)
    {
        const float power = powerAt(block, sampleRate, hz);
        weighted += power * hz;
        total += power;
    }
    return total > 0.0f ? weighted / total : fallback;
}

} // namespace

int32_t shapeOfId(const char* id)
{
    if (id == nullptr)
    {
        return -1;
    }
    static const char* const Ids[ShapeCount] = {"A", "I", "U", "E", "O", "Silence"};
    for (int32_t k = 0; k < ShapeCount; ++k)
    {
        if (std::strcmp(id, Ids[k]) == 0)
        {
            return k;
        }
    }
    return -1;
}

BlockFeatures measureBlock(const float* samples, uint32_t count, int32_t sampleRate)
{
    BlockFeatures features;
    if (samples == nullptr || count == 0 || sampleRate <= 0)
    {
        return features;
    }
    double energy = 0.0;
    for (uint32_t n = 0; n < count; ++n)
    {
        // A non-finite sample is a broken feed, not a loud one.
        const float s = std::isfinite(samples[n]) ? samples[n] : 0.0f;
        energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / count);
    features.levelDb = static_cast<float>(20.0 * std::log10(rms + 1e-6));
    if (features.levelDb < SilenceDb || !std::isfinite(energy))
    {
        return features;
    }
    // A Hann window keeps the block's edges from smearing power across the probes.
    std::vector<float> block(count);
    const float step = count > 1 ? 2.0f * Pi / static_cast<float>(count - 1) : 0.0f;
    for (uint32_t n = 0; n < count; ++n)
    {
        const float s = std::isfinite(samples[n]) ? samples[n] : 0.0f;
        block[n] = s * (0.5f - 0.5f * std::cos(step * static_cast<float>(n)));
    }
    features.firstFormantHz = centroid(block, sampleRate, FirstFormantLowHz, FirstFormantHighHz, 0.0f);
    features.secondFormantHz = centroid(block, sampleRate, FirstFormantHighHz, SecondFormantHighHz, 0.0f);
    return features;
}

std::array<float, ShapeCount> shapeWeights(const BlockFeatures& features, const ShapeOptions& options)
{
    std::array<float, ShapeCount> weights{};

    // How likely each vowel is: a Gaussian in formant space around its typical formants.
    float posterior[VowelCount];
    float total = 0.0f;
    for (int32_t k = 0; k < VowelCount; ++k)
    {
        const float d1 = (features.firstFormantHz - Vowels[k].firstHz) / 250.0f;
        const float d2 = (features.secondFormantHz - Vowels[k].secondHz) / 500.0f;
        posterior[k] = std::exp(-0.5f * (d1 * d1 + d2 * d2));
        total += posterior[k];
    }
    const float blend = clamp01(options.blendRatio);
    for (int32_t k = 0; k < VowelCount; ++k)
    {
        const float p = total > 0.0f ? posterior[k] / total : 1.0f / VowelCount;
        posterior[k] = (1.0f - blend) * p + blend / VowelCount;
    }

    const float voicing = clamp01((features.levelDb - SilenceDb) / (VoicedDb - SilenceDb));
    const float loudness = clamp01((features.levelDb - QuietDb) / (LoudDb - QuietDb));
    const float levelEffect = clamp01(options.audioLevelEffectRatio);
    const float voiced = voicing * ((1.0f - levelEffect) + levelEffect * loudness);

    for (int32_t k = 0; k < VowelCount; ++k)
    {
        weights[k] = voiced * posterior[k];
    }
    weights[ShapeSilence] = 1.0f - voiced;
    return weights;
}

} // namespace motionsync_engine
