/*
 * Does arithmetic on a two-component float vector. The compound operators change the left side and
 * return it for chaining, while the free operators build a new vector. Divisors must be non-zero,
 * since the division is plain float division.
 */
#include "Math/VantorVector2.hpp"

#include <cmath>

namespace Vantor
{
namespace Framework
{

VantorVector2& VantorVector2::operator+=(const VantorVector2& other)
{
    X += other.X;
    Y += other.Y;
    return *this;
}

VantorVector2& VantorVector2::operator-=(const VantorVector2& other)
{
    X -= other.X;
    Y -= other.Y;
    return *this;
}

// Scales each axis by its own factor; Dot() gives the scalar product.
VantorVector2& VantorVector2::operator*=(const VantorVector2& other)
{
    X *= other.X;
    Y *= other.Y;
    return *this;
}

VantorVector2& VantorVector2::operator/=(const VantorVector2& other)
{
    X /= other.X;
    Y /= other.Y;
    return *this;
}

VantorVector2& VantorVector2::operator*=(vtrFloat32 scalar)
{
    X *= scalar;
    Y *= scalar;
    return *this;
}

// The divisor is a copy, so v /= v.X still divides Y by the original X.
VantorVector2& VantorVector2::operator/=(vtrFloat32 scalar)
{
    X /= scalar;
    Y /= scalar;
    return *this;
}

// Exact comparison without a tolerance; a vector with a NaN component does not even equal itself.
vtrBool VantorVector2::operator==(const VantorVector2& other) const
{
    return X == other.X && Y == other.Y;
}

vtrBool VantorVector2::operator!=(const VantorVector2& other) const
{
    return !(*this == other);
}

vtrFloat32 VantorVector2::GetLength() const
{
    return std::sqrt(X * X + Y * Y);
}

vtrFloat32 VantorVector2::GetDistanceWith(const VantorVector2& other) const
{
    return std::sqrt((X - other.X) * (X - other.X) + (Y - other.Y) * (Y - other.Y));
}

vtrFloat32 VantorVector2::Dot(const VantorVector2& other) const
{
    return X * other.X + Y * other.Y;
}

// The length is taken before either component changes, as both need the same divisor: (3, 4) has
// length 5 and becomes (0.6, 0.8). The vector must not have zero length.
void VantorVector2::Normalize()
{
    const vtrFloat32 length = std::pow(X * X + Y * Y, 0.5f);
    X /= length;
    Y /= length;
}

VantorVector2 operator+(const VantorVector2& a, const VantorVector2& b)
{
    return VantorVector2(a.X + b.X, a.Y + b.Y);
}

VantorVector2 operator-(const VantorVector2& a, const VantorVector2& b)
{
    return VantorVector2(a.X - b.X, a.Y - b.Y);
}

VantorVector2 operator*(const VantorVector2& vector, vtrFloat32 scalar)
{
    return VantorVector2(vector.X * scalar, vector.Y * scalar);
}

VantorVector2 operator*(vtrFloat32 scalar, const VantorVector2& vector)
{
    return VantorVector2(vector.X * scalar, vector.Y * scalar);
}

VantorVector2 operator/(const VantorVector2& vector, vtrFloat32 scalar)
{
    return VantorVector2(vector.X / scalar, vector.Y / scalar);
}

} // namespace Framework
} // namespace Vantor
