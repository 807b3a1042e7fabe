/*
 * Turns a rate into a frame time and lets a fast timer poll the frame clock.
 */
#include "core/frame_timer.hpp"

#include <algorithm>

namespace Tavrin::Selvo::Vevo
{

// For example, 60 fps gives 16,666,666 ns, and 0 gives a whole second.
std::chrono::nanoseconds frameTimeOf(int fps)
{
    // Settings that were never loaded hold no rate; a tick must not divide by it.
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(fps, 1);
}

void startFrameTimer(QTimer& timer, FrameClock& clock, const QObject* context,
                     std::function<std::chrono::nanoseconds()> frameTime,
                     std::function<void(FrameClock::TimePoint)> frame)
{
    // The clock is held by reference and must outlive the connection; both functions are moved
    // into the lambda.
    QObject::connect(&timer, &QTimer::timeout, context,
                     [&clock, frameTime = std::move(frameTime), frame = std::move(frame)]
                     {
                         // Read once, so that the tick and the frame agree on the time.
                         const auto now = std::chrono::steady_clock::now();
                         if (clock.tick(now, frameTime()))
                             frame(now);
                     });
    timer.start(std::chrono::milliseconds(1));
}

} // namespace Tavrin::Selvo::Vevo
