/*
 * Blends the values of several inputs into one smoothed set of source parameters for each call of
 * predict. Each Input keeps about a second of timed samples, and Input::get turns them into
 * weighted estimates with a Gaussian kernel around a delayed query time. predict drops silent
 * inputs, adapts the delay of the others, sums their estimates and pulls the sum toward the trend
 * of its last two results. Sources whose range repeats are averaged as vectors on a circle, so
 * that values on both sides of the wrap point do not average to the middle of the range.
 */
#include "framework/pipeline/source_parameters_estimator.hpp"

#include "framework/geometry/angle.hpp"
#include "framework/pipeline/source_attributes.hpp"
#include "saturating.hpp"

#include <QSet>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Attribute = SourceAttributes::Attribute;
using Estimate = SourceParametersEstimator::Estimate;

constexpr double pi = 3.14159265358979323846;
constexpr double twoPi = 2.0 * pi;
// How long an input may stay silent, and how far back its span reaches for a query.
constexpr qint64 silence = 500;
// Twice the silence, so that a query moved 500 ms back from the newest push can still have samples
// on both sides of it.
constexpr qint64 history = 1000;

// The factor in front cancels out wherever the callers divide by the sum of the weights. sigma
// must not be 0, as it divides in both places.
double gauss(double x, double sigma)
{
    return std::exp(-x * x / (2.0 * sigma * sigma)) / std::sqrt(twoPi * sigma * sigma);
}

// The position of a value on the circle of a circular source, in radians from its min.
double theta(double value, const Attribute& a)
{
    // Callers skip sources with max equal to min before they come here, since the range is the
    // divisor.
    return twoPi * (value - a.min) / (a.max - a.min);
}

// From an angle anywhere on the circle back to the source's range.
float fromTheta(float radians, const Attribute& a)
{
    // For a range of -180 to 180, an angle of π/2 is a quarter turn and gives 0.25 * 360 - 180 =
    // -90.
    const float turn = Angle::fromRadians(radians).normalized().radians();
    return turn / static_cast<float>(twoPi) * (a.max - a.min) + a.min;
}

const QString eyeOpenLeft = QStringLiteral("EyeOpenLeft");
const QString eyeOpenRight = QStringLiteral("EyeOpenRight");
const QString browYLeft = QStringLiteral("BrowYLeft");
const QString browYRight = QStringLiteral("BrowYRight");
const QString mouthOpen = QStringLiteral("MouthOpen");
const QString mouthSpread = QStringLiteral("MouthSpread");
const QString lipSyncMouthOpen = QStringLiteral("LipSyncMouthOpen");
const QString lipSyncMouthSpread = QStringLiteral("LipSyncMouthSpread");

struct Vowel
{
    QString id;
    // The angle of the point (spread, open), in radians, at which the vowel peaks: π/2 is an open
    // mouth with no spread.
    float centre;
    float gain; // of L - 0.2
    float gainMax;
};

// In the order the vowels are written.
const std::array<Vowel, 5>& vowels()
{
    static const std::array<Vowel, 5> table = {{
        {QStringLiteral("LipSyncMouthI"), static_cast<float>(pi / 6), 2.0f, 1.0f},
        {QStringLiteral("LipSyncMouthE"), static_cast<float>(pi / 3), 1.0f, 1.25f},
        {QStringLiteral("LipSyncMouthA"), static_cast<float>(pi / 2), 1.5f, 1.0f},
        {QStringLiteral("LipSyncMouthO"), static_cast<float>(3 * pi / 4), 1.0f, 1.25f},
        {QStringLiteral("LipSyncMouthU"), static_cast<float>(pi), 2.0f, 1.0f},
    }};
    return table;
}

// A mouth point (spread, open) within 0.2 of the origin is no vowel; beyond, the vowels share a
// Gaussian over its angle (10° wide), each scaled by a gain of its distance.
void synthesiseVowels(Estimate& result)
{
    // Both ids must be present. fillMouthFamilies checks this before the call, and the vowels get
    // the mean of the two weights.
    const auto [wO, open] = result.value(mouthOpen);
    const auto [wS, spread] = result.value(mouthSpread);
    const float w = (wO + wS) / 2.0f;
    const double x = std::clamp(spread, -1.0f, 1.0f);
    const double y = std::clamp(open, 0.0f, 1.0f);
    const double length = std::sqrt(x * x + y * y);
    double phi = x == 0.0 && y == 0.0 ? 0.0 : std::atan2(y, x);
    // open is clamped to at least 0, so atan2 goes below 0 only for a negative zero: with a spread
    // of -1 it gives -π, which becomes π here, the centre of the last vowel.
    if (phi < 0.0)
    {
        phi += twoPi;
    }
    std::array<double, 5> g{};
    double sum = 0.0;
    for (std::size_t i = 0; i < g.size(); ++i)
    {
        g[i] = gauss(phi - vowels()[i].centre, 0.17453292);
        sum += g[i];
    }
    for (std::size_t i = 0; i < g.size(); ++i)
    {
        const Vowel& vowel = vowels()[i];
        // A mouth point of (0, 1) has length 1 and angle π/2. For LipSyncMouthA the gain is 0.8 *
        // 1.5 = 1.2, capped at 1, and its share of the Gaussians is about 0.99, so the result is
        // about 0.99. Within 0.2 of the origin the difference is negative and clamps to 0.
        const double gain = std::clamp((length - 0.2) * vowel.gain, 0.0, static_cast<double>(vowel.gainMax));
        result.insert(vowel.id, {w, static_cast<float>(g[i] / sum * gain)});
    }
}

// The camera and the lip-sync mouth families fill in for each other.
void fillMouthFamilies(Estimate& result)
{
    // The flags are taken before anything is inserted, so a value copied from one family is not
    // taken for an original of the other. With lip-sync values alone, mo and ms stay false and no
    // vowels are made from the copies.
    const bool mo = result.contains(mouthOpen);
    const bool ms = result.contains(mouthSpread);
    const bool lo = result.contains(lipSyncMouthOpen);
    const bool ls = result.contains(lipSyncMouthSpread);
    const bool anyVowel = std::any_of(vowels().cbegin(), vowels().cend(),
                                      [&](const Vowel& vowel) { return result.contains(vowel.id); });
    if (lo && !mo)
    {
        result.insert(mouthOpen, result.value(lipSyncMouthOpen));
    }
    if (ls && !ms)
    {
        result.insert(mouthSpread, result.value(lipSyncMouthSpread));
    }
    if (!SourceParametersEstimator::mouthToLipSync)
    {
        return;
    }
    if (mo && !lo)
    {
        result.insert(lipSyncMouthOpen, result.value(mouthOpen));
    }
    if (ms && !ls)
    {
        result.insert(lipSyncMouthSpread, result.value(mouthSpread));
    }
    if (mo && ms && !anyVowel)
    {
        synthesiseVowels(result);
    }
}

bool synchronised(float left, float right, float threshold)
{
    // A blinkSync of exactly 1 joins the two sides however far apart they are; otherwise they may
    // differ by at most the threshold.
    const float blinkSync = SourceParametersEstimator::blinkSync;
    return blinkSync == 1.0f || std::abs(left - right) <= threshold;
}

} // namespace

float SourceParametersEstimator::correctionDuration()
{
    // In milliseconds: a level of 20 gives 60, and levels up to 3 stay at the floor of 10.
    return std::max(10.0f, 3.0f * static_cast<float>(inputCorrectionLevel));
}

float SourceParametersEstimator::correctionDifference()
{
    // A level of 20 gives 0.02. predict compares it with deviations expressed as a fraction of a
    // source's range.
    return static_cast<float>(inputCorrectionLevel) / 1000.0f;
}

float SourceParametersEstimator::Input::correctionDuration() const
{
    // An override of 0 would make the kernel a spike of zero width and every value a NaN.
    if (correctionDurationOverride)
    {
        return static_cast<float>(std::max<qint64>(10, *correctionDurationOverride));
    }
    return std::trunc(SourceParametersEstimator::correctionDuration());
}

void SourceParametersEstimator::Input::push(qint64 time, const SourceParameters& values, float weight)
{
    // Pushes that repeat the last time count once, so rate is the number of counted pushes in the
    // last window closed. predict derives the expected push period from it.
    if (!hasPushed() || time != lastTime)
    {
        const qint64 wall = TrackingClock::currentMSecsSinceEpoch();
        if (windowStart == 0)
        {
            windowStart = wall;
        }
        if (wall >= saturatingAdd(windowStart, 1000))
        {
            windowStart = saturatingAdd(windowStart, 1000);
            rate = counter;
            counter = 0;
        }
        counter = counter < INT_MAX ? counter + 1 : counter;
    }

    // Every id is trimmed, including those this push does not carry, so an id that an input stops
    // sending disappears once its samples are more than 1000 ms older than the pushed time.
    const qint64 oldest = saturatingSub(time, history);
    for (auto it = samples.begin(); it != samples.end();)
    {
        QList<Sample>& list = *it;
        const auto firstKept =
            std::find_if(list.cbegin(), list.cend(), [oldest](const Sample& s) { return s.time >= oldest; });
        list.remove(0, firstKept - list.cbegin());
        it = list.isEmpty() ? samples.erase(it) : std::next(it);
    }

    // Read in place: the values are shared with the caller, and a copy that drops the values
    // which are not finite would be a new table at every push.
    const QHash<QString, float> pushed = values.values();
    const auto finite = [&pushed](const QString& id) -> std::optional<float>
    {
        const auto found = pushed.constFind(id);
        return found != pushed.cend() && std::isfinite(found.value()) ? std::optional(found.value())
                                                                      : std::nullopt;
    };
    // A push without a finite value leaves lastTime and the timer alone, so the input goes on
    // ageing and predict removes it as silent.
    if (std::none_of(pushed.cbegin(), pushed.cend(), [](float value) { return std::isfinite(value); }))
    {
        return;
    }
    lastTime = time;
    timer.start();
    // The negated comparison also catches NaN. Samples of weight 0 are still stored: they shape
    // the value in get but lower the weight of the estimate.
    if (!(weight >= 0.0f) || !std::isfinite(weight))
    {
        weight = 0.0f;
    }

    std::optional<float> eyes;
    if (const auto l = finite(eyeOpenLeft), r = finite(eyeOpenRight);
        l && r && synchronised(*l, *r, blinkSync))
    {
        // One closed eye closes both instead of being averaged away: 0 and 0.2 give 0, not 0.1.
        eyes = *l <= 0.0f || *r <= 0.0f ? 0.0f : (*l + *r) / 2.0f;
    }
    std::optional<float> brows;
    if (const auto l = finite(browYLeft), r = finite(browYRight);
        l && r && synchronised(*l, *r, 2.0f * blinkSync))
    {
        brows = (*l + *r) / 2.0f;
    }

    for (auto it = pushed.cbegin(); it != pushed.cend(); ++it)
    {
        if (!std::isfinite(it.value()))
        {
            continue;
        }
        float value = it.value();
        if (eyes && (it.key() == eyeOpenLeft || it.key() == eyeOpenRight))
        {
            value = *eyes;
        }
        else if (brows && (it.key() == browYLeft || it.key() == browYRight))
        {
            value = *brows;
        }
        QList<Sample>& list = samples[it.key()];
        // The latest push wins: samples at or after its time go, which keeps the list strictly
        // ascending. When time jumps back, this rewinds the history of the ids in this push and no
        // others.
        while (!list.isEmpty() && list.last().time >= time)
        {
            list.removeLast();
        }
        list.append({time, weight, value});
    }
}

// Remembers Gaussian weights by whole milliseconds of distance, so that an exponential is computed
// once for each distance. The table is reset when sigma changes; -1 marks an entry not yet
// computed, as a Gaussian is never negative.
double* SourceParametersEstimator::Input::kernel(double sigma)
{
    if (sigma != m_kernelSigma || m_kernel.empty())
    {
        m_kernelSigma = sigma;
        m_kernel.assign(rememberedDistances, -1.0);
    }
    return m_kernel.data();
}

SourceParametersEstimator::Estimate SourceParametersEstimator::Input::get(qint64 time)
{
    if (!hasPushed())
    {
        return {};
    }
    // The query is held within the last 500 ms of pushes, and delay moves by the same amount so
    // that it matches the time really used. With lastTime 1000 and delay 20, a query for 1030
    // reads at 1000 and delay becomes 50.
    const qint64 earliest = saturatingSub(lastTime, silence);
    if (time > lastTime)
    {
        delay = saturatingAdd(delay, saturatingSub(time, lastTime));
        time = lastTime;
    }
    else if (time < earliest)
    {
        delay = saturatingSub(delay, saturatingSub(earliest, time));
        time = earliest;
    }

    // Full weight until the global correction duration after the last push, none at 500 ms.
    double freshness = 1.0;
    // With a duration of 60, an input silent for 280 ms gets 1 - 220 / 440 = 0.5. From 500 up
    // there is no room for a fade and the divisor would be 0 or negative, so the weight stays
    // full.
    const double globalDuration = SourceParametersEstimator::correctionDuration();
    if (globalDuration < static_cast<double>(silence))
    {
        const double e = static_cast<double>(timer.elapsed());
        freshness = std::clamp(1.0 - (e - globalDuration) / (static_cast<double>(silence) - globalDuration),
                               0.0, 1.0);
    }
    // Half the correction duration lies π sigmas from the centre: a duration of 60 gives a sigma
    // of about 9.55, and a sample 30 ms away keeps about 0.7% of the peak weight.
    const double sigma = static_cast<double>(correctionDuration()) / 2.0 / pi;
    double* const remembered = kernel(sigma);
    const auto weightAt = [remembered, sigma](qint64 distance)
    {
        // Negating as unsigned also covers the lowest qint64, whose signed negation would
        // overflow.
        const quint64 magnitude =
            distance < 0 ? 0 - static_cast<quint64>(distance) : static_cast<quint64>(distance);
        if (magnitude >= rememberedDistances) [[unlikely]]
        {
            return gauss(static_cast<double>(distance), sigma);
        }
        double& g = remembered[magnitude];
        if (g < 0.0) [[unlikely]]
        {
            g = gauss(static_cast<double>(magnitude), sigma);
        }
        return g;
    };

    Estimate result;
    for (auto it = samples.cbegin(); it != samples.cend(); ++it)
    {
        const QList<Sample>& list = *it;
        if (list.isEmpty())
        {
            continue;
        }
        const Attribute a = SourceAttributes::attribute(it.key());
        // An empty repeating range has no circle, and theta would divide by zero.
        if (a.repeat && a.max == a.min)
        {
            continue;
        }
        const double span = static_cast<double>(saturatingSub(list.last().time, list.first().time));
        // A source that has just appeared fades in: one sample alone has a span of 0 and a factor
        // of 0.1, and the full factor comes at a span of 450 ms.
        const double spanFactor = std::clamp(0.1 + span / 500.0, 0.0, 1.0);

        double sumG = 0.0;
        double sumWeight = 0.0;
        double sumValue = 0.0;
        double x = 0.0;
        double y = 0.0;
        double below = 0.0;
        double above = 0.0;
        if (a.repeat)
        {
            for (const Sample& s : list)
            {
                const double g = weightAt(saturatingSub(time, s.time));
                const double angle = theta(s.value, a);
                sumG += g;
                sumWeight += g * s.weight;
                x += g * std::cos(angle);
                y += g * std::sin(angle);
            }
        }
        else
        {
            const double min = a.min;
            const double max = a.max;
            for (const Sample& s : list)
            {
                const double g = weightAt(saturatingSub(time, s.time));
                sumG += g;
                sumWeight += g * s.weight;
                sumValue += g * s.value;
                // Samples outside the range count as resting at its end. In a range of 0 to 1,
                // equally weighted samples 0, 0.3 and 0.3 put a third of the weight at the
                // minimum, so the result is 0 instead of 0.2. When both ends hold more than a
                // quarter, the average stands.
                below += s.value <= min ? g : 0.0;
                above += s.value >= max ? g : 0.0;
            }
        }
        // Samples far from the query can all have weights that underflow to 0; the id is then left
        // out instead of dividing by zero.
        if (!(sumG > 0.0))
        {
            continue;
        }
        const auto weight = static_cast<float>(sumWeight / sumG * freshness * spanFactor);
        float value = 0.0f;
        if (a.repeat)
        {
            value = fromTheta(static_cast<float>(std::atan2(y, x)), a);
        }
        else
        {
            value = static_cast<float>(sumValue / sumG);
            // A value that rests at an end of its range for more than a quarter of the kernel
            // weight is pinned there.
            if (below / sumG > 0.25 && above / sumG <= 0.25 && value > a.min)
            {
                value = a.min;
            }
            else if (above / sumG > 0.25 && below / sumG <= 0.25 && value < a.max)
            {
                value = a.max;
            }
        }
        if (std::isfinite(weight) && std::isfinite(value))
        {
            result.insert(it.key(), {weight, value});
        }
    }
    fillMouthFamilies(result);
    return result;
}

SourceParameters SourceParametersEstimator::predict(qint64 time)
{
    for (auto it = inputs.begin(); it != inputs.end();)
    {
        // A timer at exactly 500 ms still counts. Freshness has faded to 0 by then when the global
        // correction duration is below 500, so removing the input causes no jump.
        const bool silent = !it->timer.isValid() || it->timer.elapsed() > silence;
        it = silent ? inputs.erase(it) : std::next(it);
    }

    QList<Estimate> estimates;
    estimates.reserve(inputs.size());
    for (Input& input : inputs)
    {
        // A rate of 30 gives 33 ms and rates above 100 stay at 10 ms. Until a first window has
        // closed the rate is 0 and 20 ms is assumed.
        const qint64 period = input.rate != 0 ? std::max(10, 1000 / input.rate) : 20;
        const qint64 lag = saturatingAdd(saturatingSub(time, input.lastTime), period);
        // The delay moves 2% of the way to the lag at each call, so jitter in arrival times hardly
        // shifts the query. A delay of 20 and a lag of 180 give 23.2, stored as 23. get may
        // correct delay further, so it has to be set before that call.
        input.delay = truncatedToInt64(std::lerp(static_cast<double>(input.delay), static_cast<double>(lag),
                                                 static_cast<double>(0.02f)));
        estimates.append(input.get(saturatingSub(time, input.delay)));
    }

    QSet<QString> ids;
    if (!recentOutputs.isEmpty())
    {
        for (const QString& id : recentOutputs.last().ids())
        {
            ids.insert(id);
        }
    }
    for (const Estimate& estimate : estimates)
    {
        for (auto it = estimate.cbegin(); it != estimate.cend(); ++it)
        {
            ids.insert(it.key());
        }
    }

    const float difference = correctionDifference();
    const SourceParameters* h0 =
        recentOutputs.size() >= 2 ? &recentOutputs.at(recentOutputs.size() - 2) : nullptr;
    const SourceParameters* h1 = recentOutputs.isEmpty() ? nullptr : &recentOutputs.last();
    // The weight of the trend: 1 at a deviation of cd, growing to the cap as it shrinks.
    const auto trendWeight = [difference](float deviation) -> std::optional<float>
    {
        // Written as a negation so that a NaN deviation also gives no trend.
        if (!(2.0f * difference > deviation))
        {
            return std::nullopt;
        }
        // With a difference of 0.02, a deviation of 0.01 gives 0.04 / 0.01 - 1 = 3 and a weight of
        // 9. A deviation of 0 gives infinity, which the cap turns into 100.
        const float w = 2.0f * difference / deviation - 1.0f;
        return std::min(100.0f, w * w);
    };

    SourceParameters result;
    for (const QString& id : ids)
    {
        const Attribute a = SourceAttributes::attribute(id);
        // h1 exists whenever h0 does, so it needs no check of its own.
        const bool trend = h0 && h0->contains(id) && h1->contains(id);
        float sumWeight = 0.0f;
        for (const Estimate& estimate : estimates)
        {
            // An input without this id yields a zero weight and value, and so adds nothing here or
            // in the blends below.
            sumWeight += estimate.value(id).first;
        }
        if (a.repeat)
        {
            // An id no input carries goes, as the others do, even when the trend alone would
            // keep it: near the wrap point its extrapolation matches the empty blend.
            if (a.max == a.min || sumWeight == 0.0f)
            {
                continue;
            }
            float x = 0.0f;
            float y = 0.0f;
            for (const Estimate& estimate : estimates)
            {
                const auto [w, v] = estimate.value(id);
                const auto angle = static_cast<float>(theta(v, a));
                // The vectors are summed without dividing by the weights, because only the
                // direction of the sum is read.
                x += w * std::cos(angle);
                y += w * std::sin(angle);
            }
            if (trend)
            {
                const Angle ex =
                    circularLerp(Angle::fromRadians(static_cast<float>(theta(h0->value(id), a))),
                                 Angle::fromRadians(static_cast<float>(theta(h1->value(id), a))), 1.5f);
                const float current = x == 0.0f && y == 0.0f ? 0.0f : std::atan2(y, x);
                // Dividing by a full turn makes this a fraction of the range, so trendWeight
                // applies the same scale as for sources that do not repeat.
                const float deviation =
                    std::abs((ex - Angle::fromRadians(current)).zeroNormalized().radians()) /
                    static_cast<float>(twoPi);
                if (const auto wc = trendWeight(deviation))
                {
                    x += *wc * std::cos(ex.radians());
                    y += *wc * std::sin(ex.radians());
                }
            }
            // Vectors that cancel out exactly have no direction, so the id is left out of the
            // result.
            if (x != 0.0f || y != 0.0f)
            {
                result.insert(id, fromTheta(std::atan2(y, x), a));
            }
        }
        else
        {
            float sumValue = 0.0f;
            for (const Estimate& estimate : estimates)
            {
                const auto [w, v] = estimate.value(id);
                sumValue += w * v;
            }
            if (trend && a.max != a.min)
            {
                // A factor of 1.5 reaches half a step beyond the last result: 1.0 followed by 1.2
                // predicts 1.3.
                const float ex = std::lerp(h0->value(id), h1->value(id), 1.5f);
                // With no input weight this is 0 / 0, a NaN that trendWeight refuses. sumWeight
                // then stays 0 and the id is dropped, so the trend alone never keeps a source
                // alive.
                const float deviation = std::abs((ex - sumValue / sumWeight) / (a.max - a.min));
                if (const auto wc = trendWeight(deviation))
                {
                    sumWeight += *wc;
                    sumValue += *wc * ex;
                }
            }
            if (sumWeight != 0.0f)
            {
                result.insert(id, sumValue / sumWeight);
            }
        }
    }

    // Empty results are recorded too: an id missing from one result has no trend until two results
    // in a row contain it again.
    recentOutputs.append(result);
    while (recentOutputs.size() > 2)
    {
        recentOutputs.removeFirst();
    }
    return result;
}

} // namespace Tavrin::Selvo::Framework
