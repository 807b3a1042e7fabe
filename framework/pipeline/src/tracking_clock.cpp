/*
 * Supplies the time, either from the system's clocks or from one settable moment that a
 * ManualTrackingClock installs while it lives. That moment is shared by the whole process, so now,
 * the millisecond readings and every ElapsedTimer follow it together.
 */
#include "framework/pipeline/tracking_clock.hpp"

#include <optional>

namespace Tavrin::Selvo::Framework
{

namespace
{
std::optional<TrackingClock::TimePoint> manualTime;
} // namespace

TrackingClock::TimePoint TrackingClock::now()
{
    if (manualTime)
    {
        return *manualTime;
    }
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

qint64 TrackingClock::currentMSecsSinceEpoch()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

qint64 TrackingClock::monotonicMSecs()
{
    // Without this branch timers would run on in real time while the manual clock stands still.
    // The two sources count from different origins, so an elapsed time has meaning only if start
    // and reading used the same one.
    if (manualTime)
    {
        return currentMSecsSinceEpoch();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ElapsedTimer::start()
{
    m_start = TrackingClock::monotonicMSecs();
    m_valid = true;
}

qint64 ElapsedTimer::restart()
{
    const qint64 before = elapsed();
    start();
    return before;
}

void ElapsedTimer::invalidate()
{
    m_valid = false;
}

qint64 ElapsedTimer::elapsed() const
{
    // An invalid timer reads 0, like one just started; isValid tells them apart.
    return m_valid ? TrackingClock::monotonicMSecs() - m_start : 0;
}

ManualTrackingClock::ManualTrackingClock(TrackingClock::TimePoint start)
{
    // One manual clock at a time: the destructor clears the shared time and does not bring back an
    // earlier one.
    Q_ASSERT(!manualTime);
    manualTime = start;
}

ManualTrackingClock::ManualTrackingClock(qint64 msecsSinceEpoch)
    : ManualTrackingClock(TrackingClock::TimePoint(std::chrono::milliseconds(msecsSinceEpoch)))
{
}

ManualTrackingClock::~ManualTrackingClock()
{
    manualTime.reset();
}

void ManualTrackingClock::set(TrackingClock::TimePoint time)
{
    manualTime = time;
}

void ManualTrackingClock::setMSecsSinceEpoch(qint64 msecs)
{
    set(TrackingClock::TimePoint(std::chrono::milliseconds(msecs)));
}

void ManualTrackingClock::advance(std::chrono::microseconds step)
{
    *manualTime += step;
}

TrackingClock::TimePoint ManualTrackingClock::time() const
{
    return *manualTime;
}

} // namespace Tavrin::Selvo::Framework
