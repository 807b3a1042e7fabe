/*
 * Smooths out uneven arrival of parameter samples by reading them a little behind the clock. push
 * keeps the samples in time order and bounded in number; get and getNearest share read, which
 * differs only in how it treats a moment between two samples. Reading also updates the running
 * delay, so the results depend on how often the buffer is read.
 */
#include "framework/pipeline/parameters_buffer.hpp"

#include "saturating.hpp"

#include <vantor_math.hpp>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Framework
{

bool ParametersBuffer::push(const QList<float>& values, TimePoint t)
{
    // Only a strictly older time is refused; a sample with the same time as the newest is
    // accepted. This order is what read's search relies on.
    if (!m_samples.empty() && m_samples.back().time > t)
    {
        return false;
    }
    // One NaN or infinity rejects the whole sample.
    if (!std::all_of(values.cbegin(), values.cend(), [](float v) { return std::isfinite(v); }))
    {
        return false;
    }
    m_samples.push_back({t, values});
    if (m_samples.size() > maxSamples)
    {
        m_samples.pop_front();
    }
    return true;
}

QList<float> ParametersBuffer::get()
{
    return read(Between::Interpolate);
}

QList<float> ParametersBuffer::getNearest()
{
    return read(Between::Nearest);
}

// Lists of different length cannot be paired up and give an empty list.
QList<float> ParametersBuffer::lerp(const QList<float>& a, const QList<float>& b, float t)
{
    if (a.size() != b.size())
    {
        return {};
    }
    QList<float> result(a.size());
    for (qsizetype i = 0; i < a.size(); ++i)
    {
        result[i] = Vantor::Framework::Ex::lerp(a[i], b[i], t);
    }
    return result;
}

QList<float> ParametersBuffer::read(Between between)
{
    if (m_samples.empty())
    {
        return {};
    }
    if (m_samples.size() == 1)
    {
        return m_samples.front().values;
    }

    // The sender's clock may stand anywhere against ours: the differences saturate. Whole
    // milliseconds of saturated microseconds stay far enough inside the range for the rest.
    const TimePoint now = TrackingClock::now();
    const qint64 offFront = microsecondsBetween(now, m_samples.front().time) / 1000;
    const qint64 offBack = microsecondsBetween(now, m_samples.back().time) / 1000;
    // Offsets into the past are negative. The delay moves a tenth of the way to their mean: from
    // 0, offsets of -100 and 0 ms give -5 ms.
    m_delay = std::chrono::milliseconds((9 * m_delay.count() + (offFront + offBack) / 2) / 10);
    const TimePoint target(
        std::chrono::microseconds(saturatingAdd(now.time_since_epoch().count(), m_delay.count() * 1000)));

    if (m_samples.front().time > target)
    {
        m_current = m_samples.front().values;
    }
    else if (m_samples.back().time < target)
    {
        m_current = m_samples.back().values;
    }
    else
    {
        // The front is not after the target here, so the search can start at the second sample and
        // next - 1 always exists. It also makes span positive, as prev is at or before the target
        // and next after it.
        const auto next = std::find_if(m_samples.cbegin() + 1, m_samples.cend(),
                                       [&](const Sample& s) { return s.time > target; });
        if (next == m_samples.cend())
        {
            // The target sits on the newest sample.
            m_current = m_samples.back().values;
        }
        else
        {
            const Sample& prev = *(next - 1);
            const qint64 span = microsecondsBetween(prev.time, next->time);
            const qint64 into = microsecondsBetween(prev.time, target);
            if (between == Between::Interpolate)
            {
                const float frac =
                    std::clamp(static_cast<float>(into) / static_cast<float>(span), 0.0f, 1.0f);
                m_current = lerp(prev.values, next->values, frac);
            }
            else
            {
                // A tie goes to the later sample: with a span of 10, 4 picks prev and 5 picks
                // next.
                m_current = into < span - into ? prev.values : next->values;
            }
        }
    }
    return m_current;
}

} // namespace Tavrin::Selvo::Framework
