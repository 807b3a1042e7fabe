#include "Math/VantorMath.hpp"

#include <cmath>
#include <limits>

#include "Utils/VantorDebug.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

const vtrFloat32 Epsilon = 0.00001f;
const vtrFloat32 FourPi = 12.566371f;

// A cubic root counts as a Bézier parameter when it lies in [0, 1] give or take 0.01.
vtrBool IsNearBezierRange(vtrFloat32 root)
{
    return VantorMath::AbsF(root - 0.5f) < 0.51f;
}

template <class T> T ClampValue(T value, T min, T max)
{
    if (value < min)
    {
        return min;
    }
    if (value > max)
    {
        return max;
    }
    return value;
}

// Whether every t1·cosine − ba3 with the cosine in [low, high] fails IsNearBezierRange. Rounded
// products and differences never reverse an order, so the candidates lie between the ones the
// two bounds give, and root − 0.5 too.
vtrBool RejectsEveryCandidate(vtrFloat32 t1, vtrFloat32 ba3, vtrFloat32 low, vtrFloat32 high)
{
    if (!std::isfinite(t1) || !std::isfinite(ba3) || t1 < 0.0f)
    {
        return false;
    }
    const vtrFloat32 lowest = t1 * low - ba3;
    const vtrFloat32 highest = t1 * high - ba3;
    return highest - 0.5f <= -0.51f || lowest - 0.5f >= 0.51f;
}

// Bounds of the cosines of the first two candidates for phi in [0, π] (phi / 3 and
// (phi + 2π) / 3), with room for the rounding of phi near π / 3 and of the cosine.
const vtrFloat32 FirstCosineLow = 0.4999f;
const vtrFloat32 FirstCosineHigh = 1.0f;
const vtrFloat32 SecondCosineLow = -1.0f;
const vtrFloat32 SecondCosineHigh = -0.4999f;

} // namespace

vtrInt32 VantorMath::Clamp(vtrInt32 value, vtrInt32 min, vtrInt32 max)
{
    return ClampValue(value, min, max);
}

vtrFloat32 VantorMath::RangeF(vtrFloat32 value, vtrFloat32 min, vtrFloat32 max)
{
    return ClampF(value, min, max);
}

vtrFloat32 VantorMath::Max(vtrFloat32 a, vtrFloat32 b)
{
    return a > b ? a : b;
}

vtrFloat32 VantorMath::Min(vtrFloat32 a, vtrFloat32 b)
{
    return a > b ? b : a;
}

vtrFloat32 VantorMath::GetEasingSine(vtrFloat32 value)
{
    if (value < 0.0f)
    {
        return 0.0f;
    }
    if (value > 1.0f)
    {
        return 1.0f;
    }
    return 0.5f - 0.5f * CosF(Pi * value);
}

vtrFloat32 VantorMath::DegreesToRadian(vtrFloat32 degrees)
{
    return (degrees / 180.0f) * Pi;
}

vtrFloat32 VantorMath::RadianToDegrees(vtrFloat32 radians)
{
    return (180.0f * radians) / Pi;
}

vtrFloat32 VantorMath::DirectionToRadian(VantorVector2 from, VantorVector2 to)
{
    vtrFloat32 angle = std::atan2(to.Y, to.X) - std::atan2(from.Y, from.X);
    // The difference of two angles in [-π, π] needs at most one turn either way.
    while (angle < -Pi)
    {
        angle += TwoPi;
    }
    while (angle > Pi)
    {
        angle -= TwoPi;
    }
    return angle;
}

vtrFloat32 VantorMath::DirectionToDegrees(VantorVector2 from, VantorVector2 to)
{
    vtrFloat32 degrees = RadianToDegrees(DirectionToRadian(from, to));
    if (to.X - from.X > 0.0f)
    {
        degrees = -degrees;
    }
    return degrees;
}

VantorVector2 VantorMath::RadianToDirection(vtrFloat32 angle)
{
    return VantorVector2(std::sin(angle), std::cos(angle));
}

vtrFloat32 VantorMath::SinF(vtrFloat32 x)
{
    return std::sin(x);
}

vtrFloat32 VantorMath::CosF(vtrFloat32 x)
{
    return std::cos(x);
}

vtrFloat32 VantorMath::SqrtF(vtrFloat32 x)
{
    return std::sqrt(x);
}

vtrFloat32 VantorMath::AbsF(vtrFloat32 x)
{
    return std::fabs(x);
}

vtrFloat32 VantorMath::QuadraticEquation(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c)
{
    if (AbsF(a) < Epsilon)
    {
        if (AbsF(b) < Epsilon)
        {
            return -c;
        }
        return -c / b;
    }
    return -(b + SqrtF(b * b - 4.0f * a * c)) / (2.0f * a);
}

vtrFloat32 VantorMath::CardanoAlgorithmForBezier(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c, vtrFloat32 d)
{
    return SolveBezierCubic(PrepareBezierCubic(a, b, c), d);
}

// Every value is formed by the operations, in the order, that the solve would use on it, so a
// prepared cubic answers bit for bit as the solve from scratch. Values that the cubic's case
// never reads are computed all the same (as NaN at worst) and left unused.
VantorMath::BezierCubic VantorMath::PrepareBezierCubic(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c)
{
    BezierCubic cubic;
    cubic.quadratic = AbsF(a) < Epsilon;
    cubic.a = a;
    cubic.b = b;
    cubic.c = c;
    // The quadratic b·t² + c·t + d, as QuadraticEquation(b, c, d) forms it.
    cubic.cc = c * c;
    cubic.fourB = 4.0f * b;
    cubic.twoB = 2.0f * b;

    const vtrFloat32 ba = b / a;
    const vtrFloat32 ca = c / a;
    const vtrFloat32 p = (3.0f * ca - ba * ba) / 3.0f;
    const vtrFloat32 p3 = p / 3.0f;
    cubic.ba3 = ba / 3.0f;
    cubic.qBase = 2.0f * ba * ba * ba - 9.0f * ba * ca;
    cubic.p3Cubed = p3 * p3 * p3;

    const vtrFloat32 mp3 = -p / 3.0f;
    const vtrFloat32 mp33 = mp3 * mp3 * mp3;
    const vtrFloat32 r = SqrtF(mp33);
    cubic.twoR = 2.0f * r;
    cubic.t1 = 2.0f * std::cbrt(r);
    cubic.firstCandidateRejected =
        RejectsEveryCandidate(cubic.t1, cubic.ba3, FirstCosineLow, FirstCosineHigh);
    cubic.secondCandidateRejected =
        RejectsEveryCandidate(cubic.t1, cubic.ba3, SecondCosineLow, SecondCosineHigh);
    return cubic;
}

vtrFloat32 VantorMath::SolveBezierCubic(const BezierCubic& cubic, vtrFloat32 d)
{
    if (cubic.quadratic)
    {
        // QuadraticEquation(b, c, d) with its d-free parts taken from the cubic.
        vtrFloat32 root;
        if (AbsF(cubic.b) < Epsilon)
        {
            root = AbsF(cubic.c) < Epsilon ? -d : -d / cubic.c;
        }
        else
        {
            root = -(cubic.c + SqrtF(cubic.cc - cubic.fourB * d)) / cubic.twoB;
        }
        return RangeF(root, 0.0f, 1.0f);
    }

    const vtrFloat32 da = d / cubic.a;
    const vtrFloat32 q = (cubic.qBase + 27.0f * da) / 27.0f;
    const vtrFloat32 q2 = q / 2.0f;
    const vtrFloat32 discriminant = q2 * q2 + cubic.p3Cubed;

    if (discriminant < 0.0f)
    {
        // Three real roots: the trigonometric form.
        const vtrFloat32 phi = std::acos(RangeF(-q / cubic.twoR, -1.0f, 1.0f));
        const vtrFloat32 t1 = cubic.t1;

        if (!cubic.firstCandidateRejected)
        {
            const vtrFloat32 root1 = t1 * CosF(phi / 3.0f) - cubic.ba3;
            if (IsNearBezierRange(root1))
            {
                return RangeF(root1, 0.0f, 1.0f);
            }
        }
        if (!cubic.secondCandidateRejected)
        {
            const vtrFloat32 root2 = t1 * CosF((phi + TwoPi) / 3.0f) - cubic.ba3;
            if (IsNearBezierRange(root2))
            {
                return RangeF(root2, 0.0f, 1.0f);
            }
        }
        const vtrFloat32 root3 = t1 * CosF((phi + FourPi) / 3.0f) - cubic.ba3;
        return RangeF(root3, 0.0f, 1.0f);
    }

    if (discriminant == 0.0f)
    {
        const vtrFloat32 u = (q2 < 0.0f) ? std::cbrt(-q2) : -std::cbrt(q2);
        const vtrFloat32 root1 = 2.0f * u - cubic.ba3;
        if (IsNearBezierRange(root1))
        {
            return RangeF(root1, 0.0f, 1.0f);
        }
        const vtrFloat32 root2 = -u - cubic.ba3;
        return RangeF(root2, 0.0f, 1.0f);
    }

    const vtrFloat32 sd = SqrtF(discriminant);
    const vtrFloat32 root = std::cbrt(sd - q2) - std::cbrt(sd + q2) - cubic.ba3;
    return RangeF(root, 0.0f, 1.0f);
}

vtrFloat32 VantorMath::ModF(vtrFloat32 dividend, vtrFloat32 divisor)
{
    if (!std::isfinite(dividend) || divisor == 0.0f || std::isnan(dividend) || std::isnan(divisor))
    {
        VTR_LOG_WARNING("dividend: %f, divisor: %f ModF() returns 'NaN'.", dividend, divisor);
        return std::numeric_limits<vtrFloat32>::quiet_NaN();
    }

    const vtrFloat32 absDividend = AbsF(dividend);
    const vtrFloat32 absDivisor = AbsF(divisor);
    // An infinite divisor leaves every finite dividend whole; the formula below would
    // multiply 0 by infinity and answer NaN.
    if (std::isinf(absDivisor))
    {
        return dividend;
    }
    const vtrFloat32 remainder = absDividend - std::floor(absDividend / absDivisor) * absDivisor;
    return std::copysign(remainder, dividend);
}

} // namespace Framework
} // namespace Vantor
