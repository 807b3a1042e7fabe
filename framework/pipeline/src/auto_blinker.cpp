#include "framework/pipeline/auto_blinker.hpp"

#include "framework/pipeline/source_attributes.hpp"
#include "saturating.hpp"

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Framework
{

namespace
{

// Yaw units per second from which a head turn starts a blink.
constexpr float turnSpeed = 90.0f;
constexpr qint64 openStart = 300;

const QString yaw = QStringLiteral("Yaw");
const QString eyeLookX = QStringLiteral("EyeLookX");
const QString eyeLookY = QStringLiteral("EyeLookY");

void setEyes(SourceParameters& values, float v)
{
    values.insert(QLatin1String(SourceAttributes::EyeOpenLeft), v);
    values.insert(QLatin1String(SourceAttributes::EyeOpenRight), v);
}

// Phase in units of 150 ms since the blink began.
float singleBlink(float f)
{
    return f < 1.0f ? (f - 0.75f) / (0.0f - 0.75f) : (f - 1.25f) / (2.0f - 1.25f);
}

float doubleBlinkShape(float f)
{
    if (f < 1.0f)
        return (f - 0.75f) / (0.0f - 0.75f);
    if (f < 1.5f)
        return (f - 1.0f) / (1.5f - 1.0f);
    if (f < 2.0f)
        return (f - 2.0f) / (1.5f - 2.0f);
    return (f - 2.25f) / (3.0f - 2.25f);
}

} // namespace

QRandomGenerator& AutoBlinker::random()
{
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

void AutoBlinker::update(SourceParameters& values, qint64 time)
{
    bool turning = false;
    // A non-finite yaw is no position to measure a turn from.
    if (values.contains(yaw) && std::isfinite(values.value(yaw)))
    {
        const float y = values.value(yaw);
        const qint64 dt = saturatingSub(time, lastYawTime);
        if (lastYawTime != 0 && dt > 0)
        {
            turning = std::abs(y - lastYaw) * 1000.0f / static_cast<float>(dt) >= turnSpeed;
        }
        lastYaw = y;
        lastYawTime = time;
    }

    // A NaN would become an undefined interval, +inf an interval of 0 that blinks without pause.
    if (!(frequency > 0.0f) || !std::isfinite(frequency))
    {
        cycleStart = 0;
        return;
    }
    const QLatin1String left(SourceAttributes::EyeOpenLeft);
    const QLatin1String right(SourceAttributes::EyeOpenRight);
    if (enableIfNoTracking && (values.contains(left) || values.contains(right)))
    {
        cycleStart = 0;
        return;
    }
    // Gaze values of closing eyes are not trusted.
    if (values.value(left) < 0.8f && values.value(right) < 0.8f)
    {
        values.remove(eyeLookX);
        values.remove(eyeLookY);
    }

    qint64 e = saturatingSub(time, cycleStart);
    if (e < 0)
    {
        cycleStart = time;
    }
    if (e < openStart)
    {
        setEyes(values, 1.0f);
        return;
    }
    if (e < interval)
    {
        if (!turning)
        {
            setEyes(values, 1.0f);
            return;
        }
        e = interval;
        cycleStart = saturatingSub(time, interval);
        doubleBlink = false;
    }

    const float f = static_cast<float>(e - interval) / 150.0f;
    if (!doubleBlink && f < 2.0f)
    {
        setEyes(values, std::clamp(singleBlink(f), 0.0f, 1.0f));
        return;
    }
    if (doubleBlink && f < 3.0f)
    {
        setEyes(values, std::clamp(doubleBlinkShape(f), 0.0f, 1.0f));
        return;
    }

    // The blink is over, or the blinker starts fresh.
    cycleStart = time;
    const auto r = static_cast<float>(random().bounded(1000, 3000));
    interval = static_cast<qint64>(std::min(10000.0f, r / frequency));
    const bool drawnDouble = random().bounded(50) == 0;
    doubleBlink = drawnDouble && !doubleBlink;
    setEyes(values, 1.0f);
}

} // namespace Tavrin::Selvo::Framework
