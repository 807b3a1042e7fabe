/*
 * Keeps a timed history of values for each source id and answers what the sources were at a given
 * moment. push appends finite samples; both forms of get first drop expired ones and then read
 * what is left, so reading changes the buffer. Each list in samples is strictly ascending in time,
 * which the binary search in the timed get depends on.
 */
#include "framework/pipeline/source_parameters_buffer.hpp"

#include "framework/pipeline/source_attributes.hpp"
#include "saturating.hpp"

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Framework
{

namespace
{

// Along the shorter arc for a source whose range wraps.
float interpolate(const SourceAttributes::Attribute& attribute, float prev, float next, float frac)
{
    if (!attribute.repeat)
    {
        return std::lerp(prev, next, frac);
    }
    // With a range of -180 to 180, going from 170 to -170 differs by 340, more than half the
    // range, so next counts as 190. A frac of 0.75 then gives 185, which folds back to -175.
    const float range = attribute.max - attribute.min;
    if (range * 0.5f >= std::abs(prev - next))
    {
        return std::lerp(prev, next, frac);
    }
    const float value =
        prev < next ? std::lerp(prev + range, next, frac) : std::lerp(prev, next + range, frac);
    return value > attribute.max ? value - range : value;
}

} // namespace

void SourceParametersBuffer::push(const SourceParameters& values, TimePoint t)
{
    const qsizetype keep = std::max(0, capacity);
    const QHash<QString, float> pushed = values.values();
    for (auto it = pushed.cbegin(); it != pushed.cend(); ++it)
    {
        if (!std::isfinite(it.value()))
        {
            continue;
        }
        QList<Sample>& list = samples[it.key()];
        // A late or repeated time is dropped. Equal neighbouring times would make the timed get
        // divide by a gap of zero.
        if (!list.isEmpty() && list.last().time >= t)
        {
            continue;
        }
        list.append({t, it.value()});
        // Without room for a sample the id still stays, with an empty list.
        if (list.size() > keep)
        {
            list.remove(0, list.size() - keep);
        }
    }
}

SourceParameters SourceParametersBuffer::get()
{
    removeExpired(TrackingClock::now());
    SourceParameters result;
    for (auto it = samples.cbegin(); it != samples.cend(); ++it)
    {
        if (!it->isEmpty())
        {
            result.insert(it.key(), it->last().value);
        }
    }
    return result;
}

SourceParameters SourceParametersBuffer::get(TimePoint t)
{
    removeExpired(t);
    SourceParameters result;
    for (auto it = samples.cbegin(); it != samples.cend(); ++it)
    {
        const QList<Sample>& list = *it;
        if (list.isEmpty())
        {
            continue;
        }
        const auto next = std::lower_bound(list.cbegin(), list.cend(), t,
                                           [](const Sample& s, TimePoint time) { return s.time < time; });
        // Outside the recorded span the nearest sample is held; nothing is extrapolated.
        if (next == list.cbegin())
        {
            result.insert(it.key(), list.first().value);
        }
        else if (next == list.cend())
        {
            result.insert(it.key(), list.last().value);
        }
        else if (next->time == t)
        {
            result.insert(it.key(), next->value);
        }
        else
        {
            const Sample& prev = *(next - 1);
            const float frac = static_cast<float>(microsecondsBetween(prev.time, t)) /
                               static_cast<float>(microsecondsBetween(prev.time, next->time));
            result.insert(it.key(),
                          interpolate(SourceAttributes::attribute(it.key()), prev.value, next->value, frac));
        }
    }
    return result;
}

// The timed get passes its query time here, so asking about a late moment discards samples that a
// following query for an earlier one would have used.
void SourceParametersBuffer::removeExpired(TimePoint now)
{
    if (expiry <= 0)
    {
        return;
    }
    // Whole milliseconds, truncated toward zero: a sample exactly expiry old stays.
    const auto expired = [&](const Sample& s) { return microsecondsBetween(s.time, now) / 1000 > expiry; };
    for (auto it = samples.begin(); it != samples.end();)
    {
        QList<Sample>& list = *it;
        // Times ascend, so an expired last sample means the whole list has expired. Otherwise the
        // search below is sure to find a sample to keep.
        if (list.isEmpty() || expired(list.last()))
        {
            it = samples.erase(it);
            continue;
        }
        const auto firstKept = std::find_if_not(list.cbegin(), list.cend(), expired);
        list.remove(0, firstKept - list.cbegin());
        ++it;
    }
}

} // namespace Tavrin::Selvo::Framework
