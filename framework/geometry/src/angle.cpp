/*
 * Wraps angles by whole turns and interpolates them, as plain values or, once wrapped, along the
 * shorter arc.
 */
#include "framework/geometry/angle.hpp"

#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Framework
{

namespace
{
constexpr float fullTurn = 6.2831855f;
constexpr float halfTurn = 3.1415927f;
} // namespace

Angle Angle::fromVector(const QVector2D& v)
{
    return Angle(std::atan2(v.y(), v.x()));
}

Angle Angle::invalidAngle()
{
    return Angle(std::numeric_limits<float>::quiet_NaN());
}

Angle Angle::normalized() const
{
    // Rounding down also covers negative angles: -90° gives -1, so one turn is added and 270°
    // results.
    return Angle(value_ + -std::floor(value_ / fullTurn) * fullTurn);
}

Angle Angle::zeroNormalized() const
{
    // The half-turn shift moves the cut: 270° gives 1 and becomes -90°.
    return Angle(value_ + -std::floor((halfTurn + value_) / fullTurn) * fullTurn);
}

// The scalar interpolation everywhere is the standard library's, which is exact at both ends and
// monotonic in t.
Angle lerp(Angle a, Angle b, float t)
{
    return Angle::fromRadians(std::lerp(a.radians(), b.radians(), t));
}

Angle circularLerp(Angle a, Angle b, float t)
{
    const Angle na = a.normalized();
    const Angle nb = b.normalized();
    if (std::abs((nb - na).degrees()) <= 180.0f)
    {
        return lerp(na, nb, t);
    }
    // Raising the smaller angle by a turn leads across zero: 350° to 10° runs to 370°, and the
    // halfway 360° wraps to 0°.
    if (na < nb)
    {
        return lerp(na + Angle::fromDegrees(360.0f), nb, t).normalized();
    }
    return lerp(na, nb + Angle::fromDegrees(360.0f), t).normalized();
}

} // namespace Tavrin::Selvo::Framework
