#pragma once

// Source values that arrive at their own pace (plug-ins, scripts, the collaboration phone
// source), kept per id with their time and read back at the frame tick as the latest values or
// interpolated at a time. Circular sources interpolate along the shorter arc. GUI thread only.

#include "framework/pipeline/source_parameters.hpp"
#include "framework/pipeline/tracking_clock.hpp"

#include <QHash>
#include <QList>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class SourceParametersBuffer
{
public:
    using TimePoint = TrackingClock::TimePoint;
    struct Sample
    {
        TimePoint time;
        float value = 0.0f;
    };

    SourceParametersBuffer() = default;
    SourceParametersBuffer(int capacity, int expiry) : capacity(capacity), expiry(expiry) {}

    // Per id: appended unless the id's last sample is at or after t; the oldest samples go beyond
    // the capacity. Non-finite values are left out like absent ones.
    void push(const SourceParameters& values, TimePoint t);
    // The newest value of every id, after expiry at the current time.
    SourceParameters get();
    // The values at t, interpolated between the samples around it, after expiry at t.
    SourceParameters get(TimePoint t);
    // Drops samples more than expiry whole milliseconds older than now (none when expiry <= 0).
    void removeExpired(TimePoint now);

    // Samples kept per id; 0 or less keeps none.
    int capacity = 1;
    // Milliseconds; 0 or less keeps samples forever.
    int expiry = 0;
    // Per id, in strictly increasing time.
    QHash<QString, QList<Sample>> samples;
};

} // namespace Tavrin::Selvo::Framework
