#pragma once

// The clocks of the tracking pipeline. Value buffers stamp system-clock time points with
// microsecond resolution, the estimator and the blinker count milliseconds since the epoch, and
// ages are measured on a monotonic clock. All three are read here, so that a test can fix them
// with ManualTrackingClock while the product reads the real ones. GUI thread only.

#include <QtGlobal>

#include <chrono>

namespace Tavrin::Selvo::Framework
{

namespace TrackingClock
{

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

TimePoint now();
// now() in whole milliseconds, truncated toward zero.
qint64 currentMSecsSinceEpoch();
// Milliseconds on a clock that never goes back (except when a test sets it back).
qint64 monotonicMSecs();

} // namespace TrackingClock

// QElapsedTimer's shape over TrackingClock's monotonic clock.
class ElapsedTimer
{
public:
    void start();
    // The milliseconds elapsed before the restart.
    qint64 restart();
    void invalidate();
    bool isValid() const { return m_valid; }
    // Milliseconds since the last start; 0 for a timer that was never started.
    qint64 elapsed() const;

private:
    qint64 m_start = 0;
    bool m_valid = false;
};

// While one is alive, every clock of TrackingClock reads the time set here: the system clock the
// time point itself, the monotonic clock its milliseconds. Not nested.
class ManualTrackingClock
{
public:
    explicit ManualTrackingClock(TrackingClock::TimePoint start);
    explicit ManualTrackingClock(qint64 msecsSinceEpoch);
    ~ManualTrackingClock();
    ManualTrackingClock(const ManualTrackingClock&) = delete;
    ManualTrackingClock& operator=(const ManualTrackingClock&) = delete;

    void set(TrackingClock::TimePoint time);
    void setMSecsSinceEpoch(qint64 msecs);
    void advance(std::chrono::microseconds step);
    TrackingClock::TimePoint time() const;
};

} // namespace Tavrin::Selvo::Framework
