#include "voice_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

namespace motionsync_engine
{

namespace
{

constexpr double Pi = 3.14159265358979323846;

// Below this a block counts as silence, above the second as loud enough to be voice.
constexpr float SilenceDb = -50.0f;
constexpr float VoicedDb = -30.0f;
// The loudness scale that the audio level effect follows.
constexpr float QuietDb = -50.0f;
constexpr float LoudDb = -6.0f;

// The analysis runs at this rate or a little above (the input's, when that is lower): the
// formants that tell the vowels apart lie below 4 kHz, and the pulses of the source need a
// finer grid than that to line up from one period to the next.
constexpr int32_t AnalysisRateHz = 16000;
// Four periods of the lowest pitch below.
constexpr double WindowSeconds = 0.04;
// Pitches of speaking and singing voices.
constexpr double LowestPitchHz = 70.0;
constexpr double HighestPitchHz = 400.0;
// Vowels have their formants above this; mains hum and rumble stay below it.
constexpr double VoiceBandHz = 250.0;

// What a voice shows. The source of a vowel, once the formants are filtered out of it, is a
// pulse train, which repeats; noise, clicks and the decay of a struck object do not. Values
// between the two limits of each pair count in part.
constexpr float AperiodicBelow = 0.45f;
constexpr float PeriodicAbove = 0.65f;
constexpr float HumShareBelow = 0.1f;
constexpr float VoiceShareAbove = 0.25f;

constexpr double ResidualSmoothingHz = 1500.0;

// Formant candidates: resonances sharper than this, and not at the ends of the band.
constexpr double WidestFormantHz = 500.0;
constexpr double LowestFormantHz = 150.0;

struct Vowel
{
    float firstHz;
    float secondHz;
};

// Typical formants of the five vowels as Japanese is spoken (between men's and women's
// voices), in the order of Shape.
constexpr Vowel Vowels[] = {
    {800.0f, 1300.0f}, // A
    {300.0f, 2300.0f}, // I
    {350.0f, 1350.0f}, // U
    {500.0f, 1900.0f}, // E
    {500.0f, 900.0f},  // O
};
constexpr int32_t VowelCount = 5;
// How far speakers' formants stray from the typical ones, as the standard deviation of the
// natural logarithm of the ratio.
constexpr float FirstFormantSpread = 0.25f;
constexpr float SecondFormantSpread = 0.2f;

float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

float ramp(float value, float low, float high)
{
    return clamp01((value - low) / (high - low));
}

float finiteOrZero(float sample)
{
    return std::isfinite(sample) ? sample : 0.0f;
}

int32_t decimationOf(int32_t sampleRate)
{
    return std::max<int32_t>(1, sampleRate / AnalysisRateHz);
}

// Every factor-th sample, ending with the window's last one, after a low-pass filter that
// keeps what would fold over (a Hamming-windowed sinc, delayed by half its length).
std::vector<double> decimate(const float* window, uint32_t count, int32_t factor)
{
    std::vector<double> out(count / static_cast<uint32_t>(factor));
    if (factor == 1)
    {
        for (uint32_t n = 0; n < count; ++n)
        {
            out[n] = finiteOrZero(window[n]);
        }
        return out;
    }
    const int32_t length = 8 * factor + 1;
    const double cutoff = 0.45 / factor; // of the input rate
    std::vector<double> taps(static_cast<size_t>(length));
    double sum = 0.0;
    for (int32_t k = 0; k < length; ++k)
    {
        const double x = 2.0 * cutoff * (k - length / 2);
        const double sinc = x == 0.0 ? 1.0 : std::sin(Pi * x) / (Pi * x);
        taps[static_cast<size_t>(k)] = sinc * (0.54 - 0.46 * std::cos(2.0 * Pi * k / (length - 1)));
        sum += taps[static_cast<size_t>(k)];
    }
    const int64_t m = static_cast<int64_t>(out.size());
    for (int64_t j = 0; j < m; ++j)
    {
        const int64_t centre = static_cast<int64_t>(count) - 1 - (m - 1 - j) * factor;
        double y = 0.0;
        for (int32_t k = 0; k < length && centre - k >= 0; ++k)
        {
            y += taps[static_cast<size_t>(k)] * finiteOrZero(window[centre - k]);
        }
        out[static_cast<size_t>(j)] = y / sum;
    }
    return out;
}

// A second-order Butterworth section (the audio cookbook's form), run over a whole signal
// from rest.
struct Butterworth
{
    static Butterworth lowPass(double hz, double rate) { return Butterworth(hz, rate, false); }
    static Butterworth highPass(double hz, double rate) { return Butterworth(hz, rate, true); }

    std::vector<double> operator()(const std::vector<double>& x) const
    {
        std::vector<double> y(x.size());
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
        for (size_t n = 0; n < x.size(); ++n)
        {
            y[n] = b0 * x[n] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x[n];
            y2 = y1;
            y1 = y[n];
        }
        return y;
    }

private:
    Butterworth(double hz, double rate, bool high)
    {
        const double w = 2.0 * Pi * hz / rate;
        const double alpha = std::sin(w) / std::sqrt(2.0);
        const double cosw = std::cos(w);
        const double a0 = 1.0 + alpha;
        b0 = (high ? 1.0 + cosw : 1.0 - cosw) / 2.0 / a0;
        b1 = (high ? -(1.0 + cosw) : 1.0 - cosw) / a0;
        b2 = b0;
        a1 = -2.0 * cosw / a0;
        a2 = (1.0 - alpha) / a0;
    }

    double b0, b1, b2, a1, a2;
};

// The share of the power above VoiceBandHz, over the window after the filter has settled.
float voiceBandShare(const std::vector<double>& x, double rate)
{
    const std::vector<double> high = Butterworth::highPass(VoiceBandHz, rate)(x);
    double above = 0.0;
    double total = 0.0;
    for (size_t n = static_cast<size_t>(rate / 100.0); n < x.size(); ++n)
    {
        above += high[n] * high[n];
        total += x[n] * x[n];
    }
    return total > 0.0 ? clamp01(static_cast<float>(above / total)) : 0.0f;
}

// Linear prediction coefficients a[1..order] (a[0] = 1) of the autocorrelation r, by
// Levinson and Durbin; empty when the signal has no power.
std::vector<double> predictor(const std::vector<double>& r, int32_t order)
{
    if (!(r[0] > 0.0))
    {
        return {};
    }
    std::vector<double> a(static_cast<size_t>(order) + 1, 0.0);
    std::vector<double> previous(a.size());
    a[0] = 1.0;
    double error = r[0];
    for (int32_t i = 1; i <= order; ++i)
    {
        double acc = r[static_cast<size_t>(i)];
        for (int32_t j = 1; j < i; ++j)
        {
            acc += a[static_cast<size_t>(j)] * r[static_cast<size_t>(i - j)];
        }
        const double k = -acc / error;
        previous = a;
        for (int32_t j = 1; j < i; ++j)
        {
            a[static_cast<size_t>(j)] =
                previous[static_cast<size_t>(j)] + k * previous[static_cast<size_t>(i - j)];
        }
        a[static_cast<size_t>(i)] = k;
        error *= 1.0 - k * k;
        if (!(error > 0.0))
        {
            break;
        }
    }
    return a;
}

// The roots of z^n + a[1] z^(n-1) + ... + a[n], by simultaneous Newton steps (Durand and
// Kerner).
std::vector<std::complex<double>> roots(const std::vector<double>& a)
{
    const size_t n = a.size() - 1;
    std::vector<std::complex<double>> z(n);
    const std::complex<double> seed(0.4, 0.9);
    std::complex<double> power(1.0, 0.0);
    for (size_t i = 0; i < n; ++i)
    {
        z[i] = power;
        power *= seed;
    }
    for (int iteration = 0; iteration < 500; ++iteration)
    {
        double largestStep = 0.0;
        for (size_t i = 0; i < n; ++i)
        {
            std::complex<double> value(1.0, 0.0);
            for (size_t k = 1; k <= n; ++k)
            {
                value = value * z[i] + a[k];
            }
            std::complex<double> product(1.0, 0.0);
            for (size_t j = 0; j < n; ++j)
            {
                if (j != i)
                {
                    product *= z[i] - z[j];
                }
            }
            if (std::abs(product) == 0.0)
            {
                product = 1e-12;
            }
            const std::complex<double> step = value / product;
            z[i] -= step;
            largestStep = std::max(largestStep, std::abs(step));
        }
        if (largestStep < 1e-10)
        {
            break;
        }
    }
    return z;
}

// The two lowest sharp resonances of the predictor, in Hz; 0 where there is none.
void formants(const std::vector<double>& a, double rate, float& first, float& second)
{
    std::vector<double> found;
    for (const std::complex<double>& z : roots(a))
    {
        if (!(z.imag() > 0.0) || !std::isfinite(z.real()) || !std::isfinite(z.imag()))
        {
            continue;
        }
        const double hz = std::arg(z) * rate / (2.0 * Pi);
        const double bandwidth = -std::log(std::abs(z)) * rate / Pi;
        if (hz > LowestFormantHz && hz < rate / 2.0 - LowestFormantHz && bandwidth < WidestFormantHz)
        {
            found.push_back(hz);
        }
    }
    std::sort(found.begin(), found.end());
    first = found.size() > 0 ? static_cast<float>(found[0]) : 0.0f;
    second = found.size() > 1 ? static_cast<float>(found[1]) : 0.0f;
}

// How closely the prediction residual e (the source once the formants are filtered out)
// repeats itself at some lag within the voice's pitch range: 1 for an exact repeat.
float periodicity(const std::vector<double>& e, double rate)
{
    const size_t shortest = std::max<size_t>(static_cast<size_t>(rate / HighestPitchHz), 2);
    const size_t longest = std::min(static_cast<size_t>(rate / LowestPitchHz), e.size() / 2);
    if (longest < shortest + 2)
    {
        return 0.0f;
    }
    // Against the mean power of both stretches, so that a burst in one of them alone does
    // not count as a repeat.
    std::vector<double> energyBefore(e.size() + 1, 0.0); // of e[0 .. n)
    for (size_t n = 0; n < e.size(); ++n)
    {
        energyBefore[n + 1] = energyBefore[n] + e[n] * e[n];
    }
    std::vector<double> similarity(longest + 2, 0.0);
    for (size_t lag = shortest - 1; lag <= longest + 1; ++lag)
    {
        const size_t overlap = e.size() - lag;
        double cross = 0.0;
        for (size_t n = 0; n < overlap; ++n)
        {
            cross += e[n] * e[n + lag];
        }
        const double power = energyBefore[overlap] + (energyBefore[e.size()] - energyBefore[lag]);
        similarity[lag] = power > 0.0 ? 2.0 * cross / power : 0.0;
    }
    // A period rarely is a whole number of samples: the peak between the lags is read off the
    // parabola through the three around it.
    double best = 0.0;
    for (size_t lag = shortest; lag <= longest; ++lag)
    {
        const double before = similarity[lag - 1];
        const double at = similarity[lag];
        const double after = similarity[lag + 1];
        if (at < before || at < after)
        {
            continue;
        }
        const double curvature = before - 2.0 * at + after;
        const double peak =
            curvature < 0.0 ? at - 0.125 * (before - after) * (before - after) / curvature : at;
        best = std::max(best, peak);
    }
    return clamp01(static_cast<float>(best));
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

uint32_t analysisWindowSamples(int32_t sampleRate)
{
    return sampleRate > 0 ? static_cast<uint32_t>(std::ceil(WindowSeconds * sampleRate)) : 0;
}

BlockFeatures measureBlock(const float* window, uint32_t count, uint32_t blockCount, int32_t sampleRate)
{
    BlockFeatures features;
    if (window == nullptr || count == 0 || sampleRate <= 0)
    {
        return features;
    }
    blockCount = std::min(std::max<uint32_t>(blockCount, 1), count);
    double energy = 0.0;
    for (uint32_t n = count - blockCount; n < count; ++n)
    {
        // A non-finite sample is a broken feed, not a loud one.
        const double s = finiteOrZero(window[n]);
        energy += s * s;
    }
    const double rms = std::sqrt(energy / blockCount);
    features.levelDb = static_cast<float>(20.0 * std::log10(rms + 1e-6));
    if (features.levelDb < SilenceDb || !std::isfinite(energy))
    {
        return features;
    }

    const int32_t factor = decimationOf(sampleRate);
    const double rate = static_cast<double>(sampleRate) / factor;
    const std::vector<double> x = decimate(window, count, factor);
    const int32_t order = std::clamp(static_cast<int32_t>(rate / 1000.0) + 2, 8, 24);
    if (x.size() < static_cast<size_t>(4 * order))
    {
        return features;
    }
    features.voiceBandShare = voiceBandShare(x, rate);

    // The predictor is fitted to the pre-emphasised (the voice's falling spectrum levelled)
    // and windowed signal.
    std::vector<double> emphasised(x.size());
    emphasised[0] = x[0];
    for (size_t n = 1; n < x.size(); ++n)
    {
        emphasised[n] = x[n] - 0.94 * x[n - 1];
    }
    std::vector<double> r(static_cast<size_t>(order) + 1, 0.0);
    {
        std::vector<double> windowed(x.size());
        for (size_t n = 0; n < x.size(); ++n)
        {
            windowed[n] = emphasised[n] * (0.54 - 0.46 * std::cos(2.0 * Pi * n / (x.size() - 1)));
        }
        for (size_t k = 0; k < r.size(); ++k)
        {
            for (size_t n = k; n < windowed.size(); ++n)
            {
                r[k] += windowed[n] * windowed[n - k];
            }
        }
    }
    // A floor 30 dB below the signal keeps the fit from deepening the valleys of the spectrum
    // (and pure tones from making it singular): the residual stays the voice's source.
    r[0] *= 1.001;
    const std::vector<double> a = predictor(r, order);
    if (a.empty())
    {
        return features;
    }
    formants(a, rate, features.firstFormantHz, features.secondFormantHz);

    // The first emphasised sample has no predecessor: the residual starts after it.
    const size_t first = static_cast<size_t>(order) + 1;
    std::vector<double> residual(x.size() - first);
    for (size_t n = first; n < x.size(); ++n)
    {
        double e = emphasised[n];
        for (int32_t k = 1; k <= order; ++k)
        {
            e += a[static_cast<size_t>(k)] * emphasised[n - static_cast<size_t>(k)];
        }
        residual[n - first] = e;
    }
    // The residual of a voice is a train of sharp pulses that fall between samples; smoothed to
    // about a millisecond they line up again from one period to the next.
    features.periodicity = periodicity(Butterworth::lowPass(ResidualSmoothingHz, rate)(residual), rate);
    return features;
}

std::array<float, ShapeCount> shapeWeights(const BlockFeatures& features, const ShapeOptions& options)
{
    std::array<float, ShapeCount> weights{};

    // How likely each vowel is: a Gaussian around its typical formants, in ratios.
    float posterior[VowelCount];
    float total = 0.0f;
    for (int32_t k = 0; k < VowelCount; ++k)
    {
        posterior[k] = 0.0f;
        if (features.firstFormantHz > 0.0f && features.secondFormantHz > 0.0f)
        {
            const float d1 = std::log(features.firstFormantHz / Vowels[k].firstHz) / FirstFormantSpread;
            const float d2 = std::log(features.secondFormantHz / Vowels[k].secondHz) / SecondFormantSpread;
            posterior[k] = std::exp(-0.5f * (d1 * d1 + d2 * d2));
        }
        total += posterior[k];
    }
    const float blend = clamp01(options.blendRatio);
    for (int32_t k = 0; k < VowelCount; ++k)
    {
        const float p = total > 0.0f ? posterior[k] / total : 1.0f / VowelCount;
        posterior[k] = (1.0f - blend) * p + blend / VowelCount;
    }

    const float voicing = ramp(features.levelDb, SilenceDb, VoicedDb) *
                          ramp(features.periodicity, AperiodicBelow, PeriodicAbove) *
                          ramp(features.voiceBandShare, HumShareBelow, VoiceShareAbove);
    const float loudness = ramp(features.levelDb, QuietDb, LoudDb);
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
