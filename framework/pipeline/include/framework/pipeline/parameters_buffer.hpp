#pragma once

// The jitter buffer for the value vectors a collaboration peer sends (parameter values, part
// opacities, a transform), stamped with the sender's clock. Reading plays them back behind a
// delay that follows the middle of the buffered span, interpolating between the two samples
// around the playback time. GUI thread only.

#include "framework/pipeline/tracking_clock.hpp"

#include <QList>

#include <chrono>
#include <deque>

namespace Tavrin::Selvo::Framework
{

class ParametersBuffer
{
public:
    using TimePoint = TrackingClock::TimePoint;
    struct Sample
    {
        TimePoint time;
        QList<float> values;
    };

    static constexpr std::size_t maxSamples = 5;

    // Refused when t is before the newest sample (an equal time is taken) or a value is not
    // finite; beyond five samples the oldest goes.
    bool push(const QList<float>& values, TimePoint t);
    // The vector at the playback time, interpolated.
    QList<float> get();
    // The vector at the playback time, the nearer of the two samples around it.
    QList<float> getNearest();

    // Element by element; empty when the lengths differ.
    static QList<float> lerp(const QList<float>& a, const QList<float>& b, float t);

    const std::deque<Sample>& samples() const { return m_samples; }
    std::chrono::milliseconds delay() const { return m_delay; }

private:
    enum class Between
    {
        Interpolate,
        Nearest
    };
    QList<float> read(Between between);

    std::deque<Sample> m_samples;
    QList<float> m_current;
    std::chrono::milliseconds m_delay{0};
};

} // namespace Tavrin::Selvo::Framework
