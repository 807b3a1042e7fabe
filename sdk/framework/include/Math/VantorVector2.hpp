#pragma once

#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/** A two-component float vector, X then Y; (0, 0) when default-constructed. */
struct VantorVector2
{
    VantorVector2() : X(0.0f), Y(0.0f) {}
    VantorVector2(vtrFloat32 x, vtrFloat32 y) : X(x), Y(y) {}

    VantorVector2& operator+=(const VantorVector2& other);
    VantorVector2& operator-=(const VantorVector2& other);
    VantorVector2& operator*=(const VantorVector2& other);
    VantorVector2& operator/=(const VantorVector2& other);
    VantorVector2& operator*=(vtrFloat32 scalar);
    VantorVector2& operator/=(vtrFloat32 scalar);

    vtrBool operator==(const VantorVector2& other) const;
    vtrBool operator!=(const VantorVector2& other) const;

    vtrFloat32 GetLength() const;
    vtrFloat32 GetDistanceWith(const VantorVector2& other) const;
    vtrFloat32 Dot(const VantorVector2& other) const;

    /** Scales to length 1 in place. The zero vector is not guarded: it turns into NaNs. */
    void Normalize();

    vtrFloat32 X;
    vtrFloat32 Y;
};

VantorVector2 operator+(const VantorVector2& a, const VantorVector2& b);
VantorVector2 operator-(const VantorVector2& a, const VantorVector2& b);
VantorVector2 operator*(const VantorVector2& vector, vtrFloat32 scalar);
VantorVector2 operator*(vtrFloat32 scalar, const VantorVector2& vector);
VantorVector2 operator/(const VantorVector2& vector, vtrFloat32 scalar);

} // namespace Framework
} // namespace Vantor
