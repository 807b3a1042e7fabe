#include "core/frame_timer.hpp"

namespace Tavrin::Selvo::Vevo
{

std::chrono::nanoseconds frameTimeOf(int fps)
{
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / fps;
}

void startFrameTimer(QTimer& timer, FrameClock& clock, const QObject* context,
                     std::function<std::chrono::nanoseconds()> frameTime,
                     std::function<void(FrameClock::TimePoint)> frame)
{
    QObject::connect(&timer, &QTimer::timeout, context,
                     [&clock, frameTime = std::move(frameTime), frame = std::move(frame)]
                     {
                         const auto now = std::chrono::steady_clock::now();
                         if (clock.tick(now, frameTime()))
                             frame(now);
                     });
    timer.start(std::chrono::milliseconds(1));
}

} // namespace Tavrin::Selvo::Vevo
