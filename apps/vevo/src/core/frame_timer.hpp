#pragma once
// The frame tick of the whole application: a 1 ms timer on the GUI thread that runs one frame of
// the hub whenever more than one frame time has passed since the last grid point. Frames stay on a
// grid of whole frame times; a stall skips the frames it missed instead of making them up.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace Tavrin::Selvo::Vevo
{

// One second divided by the rate, truncated (30 fps: 33,333,333 ns); a rate below 1 counts as 1.
std::chrono::nanoseconds frameTimeOf(int fps);

// The grid of frame times; driven with explicit times, so tests and benchmarks set the clock.
class FrameClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit FrameClock(TimePoint start) : m_last(start) {}

    // True when more than one frame time lies between the last grid point and now (an elapsed
    // time of exactly one frame time is not yet a frame); the grid then moves on by the whole
    // number of frame times that passed. Allocates nothing.
    bool tick(TimePoint now, std::chrono::nanoseconds frameTime)
    {
        const auto elapsed = now - m_last;
        if (elapsed <= frameTime)
            return false;
        m_last += (elapsed / frameTime) * frameTime;
        return true;
    }

    TimePoint lastFrame() const { return m_last; }

private:
    TimePoint m_last;
};

// Connects the timer's timeout to the tick (ending with `context`) and starts it with 1 ms. The
// frame time is asked anew at every tick, so a change of the rate takes effect at the next one;
// `frame` gets the tick's own time, not the grid time.
void startFrameTimer(QTimer& timer, FrameClock& clock, const QObject* context,
                     std::function<std::chrono::nanoseconds()> frameTime,
                     std::function<void(FrameClock::TimePoint)> frame);

} // namespace Tavrin::Selvo::Vevo
