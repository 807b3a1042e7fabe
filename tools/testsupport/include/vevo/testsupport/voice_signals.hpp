#pragma once

// Synthetic voice for the tests of motion sync: a glottal pulse train (Rosenberg's pulse, with
// the lips' radiation) through a cascade of formant resonators, as formant synthesisers make
// vowels. Every call with the same vowel, pitch and rate continues the same signal, so that a
// test can feed it in pieces.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vevo::testsupport
{

struct VowelFormants
{
    double first;
    double second;
    double third;
};

// Vowels as Japanese is spoken by a man's voice (Hz).
inline constexpr VowelFormants VowelA{780.0, 1250.0, 2600.0};
inline constexpr VowelFormants VowelI{290.0, 2250.0, 3000.0};
inline constexpr VowelFormants VowelU{340.0, 1350.0, 2400.0};
inline constexpr VowelFormants VowelE{480.0, 1880.0, 2600.0};
inline constexpr VowelFormants VowelO{480.0, 870.0, 2500.0};

namespace detail
{

// start + count samples of the vowel from its first pulse on, unscaled.
inline std::vector<double> RawVowel(const VowelFormants& vowel, double pitchHz, int rate, std::size_t total)
{
    const double pi = 3.14159265358979323846;
    const double formants[4] = {vowel.first, vowel.second, vowel.third, 3600.0};
    const double bandwidths[4] = {70.0, 90.0, 140.0, 200.0};
    double a[4], b[4], c[4], y1[4] = {}, y2[4] = {};
    for (int k = 0; k < 4; ++k)
    {
        const double r = std::exp(-pi * bandwidths[k] / rate);
        c[k] = -r * r;
        b[k] = 2.0 * r * std::cos(2.0 * pi * formants[k] / rate);
        a[k] = 1.0 - b[k] - c[k];
    }
    std::vector<double> out(total);
    double previousPulse = 0.0;
    for (std::size_t n = 0; n < total; ++n)
    {
        // Rosenberg's pulse: opening over 40 % of the period, closing over 16 %, then closed.
        const double phase = std::fmod(static_cast<double>(n) * pitchHz / rate, 1.0);
        double pulse = 0.0;
        if (phase < 0.4)
        {
            pulse = 0.5 * (1.0 - std::cos(pi * phase / 0.4));
        }
        else if (phase < 0.56)
        {
            pulse = std::cos(pi * (phase - 0.4) / 0.32);
        }
        double v = pulse - previousPulse; // radiation at the lips
        previousPulse = pulse;
        for (int k = 0; k < 4 && rate > 2.0 * formants[k]; ++k)
        {
            const double y = a[k] * v + b[k] * y1[k] + c[k] * y2[k];
            y2[k] = y1[k];
            y1[k] = y;
            v = y;
        }
        out[n] = v;
    }
    return out;
}

} // namespace detail

// Samples start to start + count of the vowel sung at pitchHz, at rate Hz, peaking near
// amplitude.
inline std::vector<float> VowelSamples(const VowelFormants& vowel, double pitchHz, std::size_t count,
                                       int rate, float amplitude = 0.5f, std::size_t start = 0)
{
    // The scale comes from a fixed stretch, so that pieces of the same signal match.
    const std::vector<double> reference =
        detail::RawVowel(vowel, pitchHz, rate, static_cast<std::size_t>(rate) / 5);
    double peak = 0.0;
    for (std::size_t n = static_cast<std::size_t>(rate) / 20; n < reference.size(); ++n)
    {
        peak = std::max(peak, std::fabs(reference[n]));
    }
    const std::vector<double> raw = detail::RawVowel(vowel, pitchHz, rate, start + count);
    std::vector<float> samples(count);
    for (std::size_t n = 0; n < count; ++n)
    {
        samples[n] = static_cast<float>(peak > 0.0 ? amplitude * raw[start + n] / peak : 0.0);
    }
    return samples;
}

// The open vowel most tests speak: "A" at a man's pitch.
inline std::vector<float> VoicedSamples(std::size_t count, int rate, float amplitude = 0.5f,
                                        std::size_t start = 0)
{
    return VowelSamples(VowelA, 140.0, count, rate, amplitude, start);
}

} // namespace vevo::testsupport
