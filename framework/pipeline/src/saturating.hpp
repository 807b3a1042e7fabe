#pragma once

// Times of the tracking pipeline come from trackers, phones and peers as well as from our own
// clock; a hostile stamp must not overflow the arithmetic on it.

#include "framework/pipeline/tracking_clock.hpp"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Framework
{

inline qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
    {
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return sum;
}

inline qint64 saturatingSub(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
    {
        return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return difference;
}

// Truncated toward zero and held inside the 64-bit range (0 for a NaN).
inline qint64 truncatedToInt64(double value)
{
    if (!(value == value))
    {
        return 0;
    }
    if (value >= 9.2233720368547758e18)
    {
        return std::numeric_limits<qint64>::max();
    }
    if (value <= -9.2233720368547758e18)
    {
        return std::numeric_limits<qint64>::min();
    }
    return static_cast<qint64>(std::trunc(value));
}

inline qint64 microsecondsBetween(TrackingClock::TimePoint from, TrackingClock::TimePoint to)
{
    return saturatingSub(to.time_since_epoch().count(), from.time_since_epoch().count());
}

} // namespace Tavrin::Selvo::Framework
