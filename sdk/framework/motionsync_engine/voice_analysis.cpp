#include "voice_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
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
// between the two limits of each pair count in part. A speaking voice glides in pitch and its
// periods repeat less closely over the window than a held note's do (a spoken vowel reaches 0.4 to
// 0.6 where a sung one reaches 0.9); noise stays below 0.35.
constexpr float AperiodicBelow = 0.35f;
constexpr float PeriodicAbove = 0.55f;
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

// Sums that run side by side, each adding its terms in the order a loop of its own would (so
// every result is the same to the bit), but without each addition waiting for the one before:
// Lanes sums, two to a vector register.
constexpr size_t Lanes = 8;
using Pair = double __attribute__((vector_size(2 * sizeof(double))));
constexpr size_t Pairs = Lanes / 2;

Pair pairAt(const double* p)
{
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void storePair(double* p, Pair v)
{
    std::memcpy(p, &v, sizeof v);
}

} // namespace

// What the analysis of one block needs besides the samples: the tables that depend only on
// the rate and the window's length, kept while they stay the same, and room for every
// intermediate signal, kept at its largest.
struct AnalysisWorkspace
{
    int32_t tapsFactor = 0;
    std::vector<double> taps;
    double tapsSum = 0.0;
    std::vector<double> hamming; // for a decimated window of hamming.size() samples
    std::vector<double> clean;   // the window, with non-finite samples as 0
    std::vector<double> x;       // the decimated window
    // The last window of a stream and its decimation, for the next window to take up.
    int32_t lastFactor = 0;
    std::vector<float> lastWindow;
    std::vector<double> lastX;
    std::vector<double> emphasised;
    std::vector<double> windowed;
    std::vector<double> coefficients; // of the predictor
    std::vector<double> previousCoefficients;
    std::vector<double> residual;
    std::vector<double> smoothed;
    std::vector<double> energyBefore;
    std::vector<double> similarity;
    // The lag of the last block's voice period, where the next block's search starts; 0: none.
    size_t lastPeriod = 0;
};

namespace
{

// Every factor-th sample, ending with the window's last one, after a low-pass filter that
// keeps what would fold over (a Hamming-windowed sinc, delayed by half its length); into
// workspace.x. When the window is the last one moved on by shift samples, the outputs it had
// already are taken from the last one's.
void decimate(AnalysisWorkspace& workspace, const float* window, uint32_t count, int32_t factor,
              uint32_t shift)
{
    std::vector<double>& out = workspace.x;
    out.resize(count / static_cast<uint32_t>(factor));
    if (factor == 1)
    {
        for (uint32_t n = 0; n < count; ++n)
        {
            out[n] = finiteOrZero(window[n]);
        }
        return;
    }
    const int32_t length = 8 * factor + 1;
    const double cutoff = 0.45 / factor; // of the input rate
    std::vector<double>& taps = workspace.taps;
    if (workspace.tapsFactor != factor)
    {
        taps.resize(static_cast<size_t>(length));
        double sum = 0.0;
        for (int32_t k = 0; k < length; ++k)
        {
            const double x = 2.0 * cutoff * (k - length / 2);
            const double sinc = x == 0.0 ? 1.0 : std::sin(Pi * x) / (Pi * x);
            taps[static_cast<size_t>(k)] = sinc * (0.54 - 0.46 * std::cos(2.0 * Pi * k / (length - 1)));
            sum += taps[static_cast<size_t>(k)];
        }
        workspace.tapsSum = sum;
        workspace.tapsFactor = factor;
    }
    const double sum = workspace.tapsSum;
    std::vector<double>& clean = workspace.clean;
    clean.resize(count);
    const auto cleanUp = [&](int64_t from, int64_t to)
    {
        for (int64_t n = std::max<int64_t>(from, 0); n < to; ++n)
        {
            clean[static_cast<size_t>(n)] = finiteOrZero(window[n]);
        }
    };
    const int64_t m = static_cast<int64_t>(out.size());
    const auto centreOf = [&](int64_t j) { return static_cast<int64_t>(count) - 1 - (m - 1 - j) * factor; };
    const auto single = [&](int64_t j)
    {
        const int64_t centre = centreOf(j);
        double y = 0.0;
        for (int32_t k = 0; k < length && centre - k >= 0; ++k)
        {
            y += taps[static_cast<size_t>(k)] * clean[static_cast<size_t>(centre - k)];
        }
        out[static_cast<size_t>(j)] = y / sum;
    };
    // The first outputs' filters reach back before the window: shorter sums.
    int64_t full = 0;
    while (full < m && centreOf(full) < length - 1)
    {
        ++full;
    }
    const bool moved =
        shift > 0 && shift < count && shift % static_cast<uint32_t>(factor) == 0 &&
        workspace.lastFactor == factor && workspace.lastWindow.size() == count &&
        std::memcmp(window, workspace.lastWindow.data() + shift, (count - shift) * sizeof(float)) == 0;
    const int64_t offset = moved ? shift / static_cast<uint32_t>(factor) : 0;
    const int64_t fresh = moved ? std::max(full, m - offset) : full; // the first output computed in full
    // Only the samples that the computed outputs reach.
    cleanUp(0, full > 0 ? centreOf(full - 1) + 1 : 0);
    cleanUp(fresh < m ? centreOf(fresh) - (length - 1) : count, count);
    int64_t j = 0;
    for (; j < full; ++j)
    {
        single(j);
    }
    for (; j < fresh; ++j)
    {
        out[static_cast<size_t>(j)] = workspace.lastX[static_cast<size_t>(j + offset)];
    }
    const size_t stride = static_cast<size_t>(factor);
    for (; j + static_cast<int64_t>(Lanes) <= m; j += static_cast<int64_t>(Lanes))
    {
        const double* newest = clean.data() + centreOf(j);
        Pair y[Pairs] = {};
        for (int32_t k = 0; k < length; ++k)
        {
            const double tap = taps[static_cast<size_t>(k)];
            const double* s = newest - k;
#pragma GCC unroll 8
            for (size_t p = 0; p < Pairs; ++p)
            {
                y[p] += tap * Pair{s[2 * p * stride], s[(2 * p + 1) * stride]};
            }
        }
        for (size_t p = 0; p < Pairs; ++p)
        {
            storePair(out.data() + j + 2 * p, y[p] / sum);
        }
    }
    for (; j < m; ++j)
    {
        single(j);
    }
    if (shift > 0)
    {
        workspace.lastFactor = factor;
        workspace.lastWindow.assign(window, window + count);
        workspace.lastX = out;
    }
}

// A second-order Butterworth section (the audio cookbook's form), run sample by sample from
// rest.
struct Butterworth
{
    static Butterworth lowPass(double hz, double rate) { return Butterworth(hz, rate, false); }
    static Butterworth highPass(double hz, double rate) { return Butterworth(hz, rate, true); }

    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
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
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

// The share of the power of x above VoiceBandHz, over the window after the filter has
// settled; with it, when residual is given, the residual smoothed to ResidualSmoothingHz into
// workspace.smoothed and the energy of its first n samples into workspace.energyBefore[n]. The
// filters and the running sum share one pass, so that each one's wait for its last output
// overlaps the others'.
float voiceBandShare(const std::vector<double>& x, double rate, const std::vector<double>* residual,
                     AnalysisWorkspace& workspace)
{
    Butterworth high = Butterworth::highPass(VoiceBandHz, rate);
    Butterworth low = Butterworth::lowPass(ResidualSmoothingHz, rate);
    const size_t smoothedCount = residual != nullptr ? residual->size() : 0;
    std::vector<double>& smoothed = workspace.smoothed;
    std::vector<double>& energyBefore = workspace.energyBefore;
    smoothed.resize(smoothedCount);
    energyBefore.resize(smoothedCount + 1);
    energyBefore[0] = 0.0;
    const auto smooth = [&](size_t n)
    {
        const double e = low((*residual)[n]);
        smoothed[n] = e;
        energyBefore[n + 1] = energyBefore[n] + e * e;
    };
    const size_t settled = static_cast<size_t>(rate / 100.0);
    double above = 0.0;
    double total = 0.0;
    for (size_t n = 0; n < x.size(); ++n)
    {
        const double h = high(x[n]);
        if (n < smoothedCount)
        {
            smooth(n);
        }
        if (n >= settled)
        {
            above += h * h;
            total += x[n] * x[n];
        }
    }
    for (size_t n = x.size(); n < smoothedCount; ++n)
    {
        smooth(n);
    }
    return total > 0.0 ? clamp01(static_cast<float>(above / total)) : 0.0f;
}

// r[k] = the sum over n of w[n] w[n - k], for k below lags (at most size).
void autocorrelation(const std::vector<double>& w, size_t lags, double* r)
{
    const size_t size = w.size();
    // Lanes lags at a time; a last group that would be short starts earlier instead and repeats
    // a few lags.
    for (size_t group = 0; group < lags; group += Lanes)
    {
        const size_t k0 = lags >= Lanes ? std::min(group, lags - Lanes) : group;
        const size_t width = std::min(Lanes, lags - k0);
        if (width < Lanes)
        {
            for (size_t k = k0; k < lags; ++k)
            {
                r[k] = 0.0;
                for (size_t n = k; n < size; ++n)
                {
                    r[k] += w[n] * w[n - k];
                }
            }
            break;
        }
        // Lane l holds lag k0 + Lanes - 1 - l, which starts at n = k0 + Lanes - 1 - l.
        double head[Lanes] = {};
        for (size_t n = k0; n < k0 + Lanes - 1; ++n)
        {
            for (size_t l = Lanes - 1 - (n - k0); l < Lanes; ++l)
            {
                head[l] += w[n] * w[n - (k0 + Lanes - 1 - l)];
            }
        }
        Pair acc[Pairs];
        for (size_t p = 0; p < Pairs; ++p)
        {
            acc[p] = pairAt(head + 2 * p);
        }
        for (size_t n = k0 + Lanes - 1; n < size; ++n)
        {
            const double* before = w.data() + n - (k0 + Lanes - 1);
#pragma GCC unroll 8
            for (size_t p = 0; p < Pairs; ++p)
            {
                acc[p] += w[n] * pairAt(before + 2 * p);
            }
        }
        for (size_t p = 0; p < Pairs; ++p)
        {
            storePair(head + 2 * p, acc[p]);
        }
        for (size_t l = 0; l < Lanes; ++l)
        {
            r[k0 + Lanes - 1 - l] = head[l];
        }
    }
}

// Linear prediction coefficients a[1..order] (a[0] = 1) of the autocorrelation r, by
// Levinson and Durbin; false when the signal has no power.
bool predictor(const double* r, int32_t order, std::vector<double>& a, std::vector<double>& previous)
{
    if (!(r[0] > 0.0))
    {
        return false;
    }
    a.assign(static_cast<size_t>(order) + 1, 0.0);
    previous.resize(a.size());
    a[0] = 1.0;
    double error = r[0];
    for (int32_t i = 1; i <= order; ++i)
    {
        double acc = r[i];
        for (int32_t j = 1; j < i; ++j)
        {
            acc += a[static_cast<size_t>(j)] * r[i - j];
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
    return true;
}

constexpr size_t MostRoots = 24; // the highest predictor order

// Whether std::abs(step) >= limit; the square root only where the answer is close.
bool atLeast(const std::complex<double>& step, double limit)
{
    const double re = std::fabs(step.real());
    const double im = std::fabs(step.imag());
    if (std::isfinite(re) && std::isfinite(im))
    {
        const double larger = std::max(re, im);
        // The magnitude lies between the larger part and √2 times it.
        if (larger > 1.000001 * limit)
        {
            return true;
        }
        if (1.5 * larger < limit)
        {
            return false;
        }
    }
    return std::abs(step) >= limit; // NaN is not a step
}

// value[i] = z[i]^n + a[1] z[i]^(n-1) + ... + a[n] for every i below n, by Horner's rule, as
// std::complex computes it. A root's value needs only its own place, which the steps of the
// roots before it leave as it is, so every value is taken at once, two roots to a vector:
// std::complex's product is the plain formula unless both its parts come out NaN, which
// leaves a NaN in the value, and a root whose value has one is done again the slow way.
void hornerAll(const std::vector<double>& a, const std::complex<double>* z, size_t n,
               std::complex<double>* value)
{
    // Three pairs at a time stay in registers.
    constexpr size_t Group = 3;
    const size_t pairs = n / 2;
    for (size_t p0 = 0; p0 < pairs; p0 += Group)
    {
        const size_t count = std::min(Group, pairs - p0);
        Pair zr[Group], zi[Group], vr[Group], vi[Group];
        for (size_t p = 0; p < Group; ++p)
        {
            const size_t r = 2 * (p0 + std::min(p, count - 1));
            zr[p] = Pair{z[r].real(), z[r + 1].real()};
            zi[p] = Pair{z[r].imag(), z[r + 1].imag()};
            vr[p] = Pair{1.0, 1.0};
            vi[p] = Pair{0.0, 0.0};
        }
        for (size_t k = 1; k <= n; ++k)
        {
#pragma GCC unroll 3
            for (size_t p = 0; p < Group; ++p)
            {
                const Pair re = vr[p] * zr[p] - vi[p] * zi[p];
                vi[p] = vr[p] * zi[p] + vi[p] * zr[p];
                vr[p] = re + a[k];
            }
        }
        for (size_t p = 0; p < count; ++p)
        {
            value[2 * (p0 + p)] = {vr[p][0], vi[p][0]};
            value[2 * (p0 + p) + 1] = {vr[p][1], vi[p][1]};
        }
    }
    const size_t i = 2 * pairs;
    for (size_t r = 0; r < n; ++r)
    {
        if (r >= i || std::isnan(value[r].real()) || std::isnan(value[r].imag()))
        {
            value[r] = std::complex<double>(1.0, 0.0);
            for (size_t k = 1; k <= n; ++k)
            {
                value[r] = value[r] * z[r] + a[k];
            }
        }
    }
}

// The roots of z^n + a[1] z^(n-1) + ... + a[n], by simultaneous Newton steps (Durand and
// Kerner); n = a.size() - 1, at most MostRoots.
void roots(const std::vector<double>& a, std::complex<double>* z)
{
    const size_t n = a.size() - 1;
    const std::complex<double> seed(0.4, 0.9);
    std::complex<double> power(1.0, 0.0);
    for (size_t i = 0; i < n; ++i)
    {
        z[i] = power;
        power *= seed;
    }
    std::complex<double> value[MostRoots];
    for (int iteration = 0; iteration < 500; ++iteration)
    {
        hornerAll(a, z, n, value);
        // Each root's product runs over the others in order, those before it already moved: a
        // root takes in each factor as soon as that root has moved, so that only the factors of
        // the roots after it wait for its own turn. The partial products and the roots are kept
        // apart into real and imaginary parts, so that two roots take in a factor in one vector;
        // a product that comes out NaN in both parts is taken again by std::complex, which
        // recovers the infinities in it.
        double productRe[MostRoots], productIm[MostRoots], zRe[MostRoots], zIm[MostRoots];
        for (size_t i = 0; i < n; ++i)
        {
            productRe[i] = 1.0;
            productIm[i] = 0.0;
            zRe[i] = z[i].real();
            zIm[i] = z[i].imag();
        }
        const auto takeIn = [&](size_t q, size_t moved)
        {
            std::complex<double> product(productRe[q], productIm[q]);
            product *= z[q] - z[moved];
            productRe[q] = product.real();
            productIm[q] = product.imag();
        };
        bool settled = true;
        for (size_t i = 0; i < n; ++i)
        {
            if (i > 0)
            {
                const double movedRe = zRe[i - 1];
                const double movedIm = zIm[i - 1];
                size_t q = i;
                for (; q + 2 <= n; q += 2)
                {
                    const Pair ar = pairAt(productRe + q);
                    const Pair ai = pairAt(productIm + q);
                    const Pair dr = pairAt(zRe + q) - movedRe;
                    const Pair di = pairAt(zIm + q) - movedIm;
                    const Pair re = ar * dr - ai * di;
                    const Pair im = ar * di + ai * dr;
                    if ((std::isnan(re[0]) && std::isnan(im[0])) || (std::isnan(re[1]) && std::isnan(im[1])))
                    {
                        takeIn(q, i - 1);
                        takeIn(q + 1, i - 1);
                        continue;
                    }
                    storePair(productRe + q, re);
                    storePair(productIm + q, im);
                }
                for (; q < n; ++q)
                {
                    takeIn(q, i - 1);
                }
            }
            std::complex<double> own(productRe[i], productIm[i]);
            for (size_t j = i + 1; j < n; ++j)
            {
                own *= z[i] - z[j];
            }
            if (own.real() == 0.0 && own.imag() == 0.0)
            {
                own = 1e-12;
            }
            const std::complex<double> step = value[i] / own;
            z[i] -= step;
            zRe[i] = z[i].real();
            zIm[i] = z[i].imag();
            settled = settled && !atLeast(step, 1e-10);
        }
        if (settled)
        {
            break;
        }
    }
}

// The two lowest sharp resonances of the predictor, in Hz; 0 where there is none.
void formants(const std::vector<double>& a, double rate, float& first, float& second)
{
    std::complex<double> z[MostRoots];
    roots(a, z);
    double found[MostRoots];
    size_t count = 0;
    for (size_t i = 0; i + 1 < a.size(); ++i)
    {
        if (!(z[i].imag() > 0.0) || !std::isfinite(z[i].real()) || !std::isfinite(z[i].imag()))
        {
            continue;
        }
        const double hz = std::arg(z[i]) * rate / (2.0 * Pi);
        const double bandwidth = -std::log(std::abs(z[i])) * rate / Pi;
        if (hz > LowestFormantHz && hz < rate / 2.0 - LowestFormantHz && bandwidth < WidestFormantHz)
        {
            found[count++] = hz;
        }
    }
    std::sort(found, found + count);
    first = count > 0 ? static_cast<float>(found[0]) : 0.0f;
    second = count > 1 ? static_cast<float>(found[1]) : 0.0f;
}

// How far the voice's period may move from one block to the next and still be found where the
// last one was, in lags at the analysis rate.
constexpr size_t PeriodDrift = 4;

// How closely the smoothed prediction residual (the source once the formants are filtered
// out; workspace.smoothed, with its energies) repeats itself at some lag within the voice's
// pitch range: 1 for an exact repeat. With
// stopWhenPeriodic the lags around the last block's period come first, and the first
// repeat there that counts as fully periodic ends the search (the answer is then that
// repeat's, at least PeriodicAbove, not necessarily the best).
float periodicity(AnalysisWorkspace& workspace, double rate, bool stopWhenPeriodic)
{
    const std::vector<double>& e = workspace.smoothed;
    const size_t shortest = std::max<size_t>(static_cast<size_t>(rate / HighestPitchHz), 2);
    const size_t longest = std::min(static_cast<size_t>(rate / LowestPitchHz), e.size() / 2);
    if (longest < shortest + 2)
    {
        return 0.0f;
    }
    // Against the mean power of both stretches, so that a burst in one of them alone does
    // not count as a repeat.
    const std::vector<double>& energyBefore = workspace.energyBefore; // of e[0 .. n)
    std::vector<double>& similarity = workspace.similarity;
    similarity.assign(longest + 2, 0.0);
    // similarity[lag] for every lag of [from, to].
    const auto measure = [&](size_t from, size_t to)
    {
        const size_t size = e.size();
        const auto store = [&](size_t lag, double cross)
        {
            const size_t overlap = size - lag;
            const double power = energyBefore[overlap] + (energyBefore[size] - energyBefore[lag]);
            similarity[lag] = power > 0.0 ? 2.0 * cross / power : 0.0;
        };
        // Lanes lags at a time; a last group that would be short starts earlier instead and
        // repeats a few lags.
        for (size_t group = from; group <= to; group += Lanes)
        {
            const size_t lag0 = to + 1 - from >= Lanes ? std::min(group, to + 1 - Lanes) : group;
            if (to + 1 - lag0 < Lanes)
            {
                for (size_t lag = lag0; lag <= to; ++lag)
                {
                    double cross = 0.0;
                    for (size_t n = 0; n < size - lag; ++n)
                    {
                        cross += e[n] * e[n + lag];
                    }
                    store(lag, cross);
                }
                break;
            }
            Pair cross[Pairs] = {};
            const size_t common = size - (lag0 + Lanes - 1); // the overlap of the longest lag
            for (size_t n = 0; n < common; ++n)
            {
                const double* later = e.data() + n + lag0;
#pragma GCC unroll 8
                for (size_t p = 0; p < Pairs; ++p)
                {
                    cross[p] += e[n] * pairAt(later + 2 * p);
                }
            }
            double sums[Lanes];
            for (size_t p = 0; p < Pairs; ++p)
            {
                storePair(sums + 2 * p, cross[p]);
            }
            for (size_t n = common; n < size - lag0; ++n)
            {
                for (size_t l = 0; l < Lanes && n + lag0 + l < size; ++l)
                {
                    sums[l] += e[n] * e[n + lag0 + l];
                }
            }
            for (size_t l = 0; l < Lanes; ++l)
            {
                store(lag0 + l, sums[l]);
            }
        }
    };
    // A period rarely is a whole number of samples: the peak between the lags is read off the
    // parabola through the three around it.
    const auto bestPeak = [&](size_t from, size_t to, size_t& bestLag)
    {
        double best = 0.0;
        for (size_t lag = from; lag <= to; ++lag)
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
            if (peak > best)
            {
                bestLag = lag;
            }
            best = std::max(best, peak);
        }
        return clamp01(static_cast<float>(best));
    };
    const size_t last = workspace.lastPeriod;
    if (stopWhenPeriodic && last != 0)
    {
        const size_t from = std::max(shortest, last > PeriodDrift ? last - PeriodDrift : 0);
        const size_t to = std::min(longest, last + PeriodDrift);
        if (from <= to)
        {
            measure(from - 1, to + 1);
            size_t lag = 0;
            const float found = bestPeak(from, to, lag);
            if (found >= PeriodicAbove)
            {
                workspace.lastPeriod = lag;
                return found;
            }
        }
    }
    measure(shortest - 1, longest + 1);
    size_t lag = 0;
    const float found = bestPeak(shortest, longest, lag);
    workspace.lastPeriod = lag;
    return found;
}

// measureBlock's features of the block, in the workspace. A stream's block (streaming) takes
// up what the last block left, and its periodicity may be any value from PeriodicAbove up
// once the source repeats that closely (shapeWeights cannot tell it from the best).
BlockFeatures measureInto(AnalysisWorkspace& workspace, const float* window, uint32_t count,
                          uint32_t blockCount, int32_t sampleRate, bool streaming)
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
        workspace.lastPeriod = 0;
        return features;
    }

    const int32_t factor = decimationOf(sampleRate);
    const double rate = static_cast<double>(sampleRate) / factor;
    decimate(workspace, window, count, factor, streaming ? blockCount : 0);
    const std::vector<double>& x = workspace.x;
    const int32_t order = std::clamp(static_cast<int32_t>(rate / 1000.0) + 2, 8, 24);
    if (x.size() < static_cast<size_t>(4 * order))
    {
        return features;
    }

    // The predictor is fitted to the pre-emphasised (the voice's falling spectrum levelled)
    // and windowed signal.
    std::vector<double>& emphasised = workspace.emphasised;
    emphasised.resize(x.size());
    emphasised[0] = x[0];
    for (size_t n = 1; n < x.size(); ++n)
    {
        emphasised[n] = x[n] - 0.94 * x[n - 1];
    }
    std::vector<double>& hamming = workspace.hamming;
    if (hamming.size() != x.size())
    {
        hamming.resize(x.size());
        for (size_t n = 0; n < x.size(); ++n)
        {
            hamming[n] = 0.54 - 0.46 * std::cos(2.0 * Pi * n / (x.size() - 1));
        }
    }
    std::vector<double>& windowed = workspace.windowed;
    windowed.resize(x.size());
    for (size_t n = 0; n < x.size(); ++n)
    {
        windowed[n] = emphasised[n] * hamming[n];
    }
    double r[MostRoots + 1];
    autocorrelation(windowed, static_cast<size_t>(order) + 1, r);
    // A floor 30 dB below the signal keeps the fit from deepening the valleys of the spectrum
    // (and pure tones from making it singular): the residual stays the voice's source.
    r[0] *= 1.001;
    std::vector<double>& a = workspace.coefficients;
    if (!predictor(r, order, a, workspace.previousCoefficients))
    {
        features.voiceBandShare = voiceBandShare(x, rate, nullptr, workspace);
        return features;
    }
    formants(a, rate, features.firstFormantHz, features.secondFormantHz);

    // The first emphasised sample has no predecessor: the residual starts after it.
    const size_t first = static_cast<size_t>(order) + 1;
    std::vector<double>& residual = workspace.residual;
    residual.resize(x.size() - first);
    size_t n0 = first;
    for (; n0 + Lanes <= x.size(); n0 += Lanes)
    {
        Pair e[Pairs];
        for (size_t p = 0; p < Pairs; ++p)
        {
            e[p] = pairAt(emphasised.data() + n0 + 2 * p);
        }
        for (int32_t k = 1; k <= order; ++k)
        {
            const double c = a[static_cast<size_t>(k)];
            const double* before = emphasised.data() + n0 - static_cast<size_t>(k);
#pragma GCC unroll 8
            for (size_t p = 0; p < Pairs; ++p)
            {
                e[p] += c * pairAt(before + 2 * p);
            }
        }
        for (size_t p = 0; p < Pairs; ++p)
        {
            storePair(residual.data() + (n0 - first) + 2 * p, e[p]);
        }
    }
    for (size_t n = n0; n < x.size(); ++n)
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
    features.voiceBandShare = voiceBandShare(x, rate, &residual, workspace);
    features.periodicity = periodicity(workspace, rate, streaming);
    return features;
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
    AnalysisWorkspace workspace;
    return measureInto(workspace, window, count, blockCount, sampleRate, false);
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

VoiceAnalyser::VoiceAnalyser() : workspace(std::make_unique<AnalysisWorkspace>()) {}

VoiceAnalyser::~VoiceAnalyser() = default;

std::array<float, ShapeCount> VoiceAnalyser::shapeWeights(const float* window, uint32_t count,
                                                          uint32_t blockCount, int32_t sampleRate,
                                                          const ShapeOptions& options)
{
    return motionsync_engine::shapeWeights(
        measureInto(*workspace, window, count, blockCount, sampleRate, true), options);
}

} // namespace motionsync_engine
