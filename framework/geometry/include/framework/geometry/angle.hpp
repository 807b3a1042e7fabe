#pragma once

// An angle kept in radians as one float. Nothing normalises implicitly: 0 and 2π are different
// angles; a NaN marks an invalid one.

#include <QVector2D>

#include <compare>

namespace Tavrin::Selvo::Framework
{

class Angle
{
public:
    constexpr Angle() = default;

    static constexpr Angle fromRadians(float radians) { return Angle(radians); }
    static constexpr Angle fromDegrees(float degrees) { return Angle(degrees * 0.017453292f); }
    // atan2 of the vector's y and x.
    static Angle fromVector(const QVector2D& v);
    static Angle invalidAngle();

    bool isValid() const { return value_ == value_; }
    constexpr float radians() const { return value_; }
    constexpr float degrees() const { return value_ * 57.29578f; }
    // The same angle in [0, 2π).
    Angle normalized() const;
    // The same angle in [-π, π).
    Angle zeroNormalized() const;

    Angle& operator+=(Angle other)
    {
        value_ += other.value_;
        return *this;
    }
    Angle& operator-=(Angle other)
    {
        value_ -= other.value_;
        return *this;
    }
    Angle& operator*=(float f)
    {
        value_ *= f;
        return *this;
    }
    Angle& operator/=(float f)
    {
        value_ /= f;
        return *this;
    }

    friend constexpr Angle operator+(Angle a, Angle b) { return Angle(a.value_ + b.value_); }
    friend constexpr Angle operator-(Angle a, Angle b) { return Angle(a.value_ - b.value_); }
    friend constexpr Angle operator*(Angle a, float f) { return Angle(a.value_ * f); }
    // By the raw radians: unordered when either side is NaN, and 360° is greater than 0°.
    friend constexpr std::partial_ordering operator<=>(Angle a, Angle b) { return a.value_ <=> b.value_; }
    friend constexpr bool operator==(Angle a, Angle b) { return a.value_ == b.value_; }

private:
    constexpr explicit Angle(float radians) : value_(radians) {}

    float value_ = 0.0f;
};

// The radians interpolated as values, without wrap-around.
Angle lerp(Angle a, Angle b, float t);
// Along the shorter arc; the inputs are normalised first.
Angle circularLerp(Angle a, Angle b, float t);

} // namespace Tavrin::Selvo::Framework
