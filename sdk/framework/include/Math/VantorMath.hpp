#pragma once

#include "../Type/vtrType.hpp"
#include "VantorVector2.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Numeric helpers of the SDK, all in single precision and free of state.
 */
class VantorMath
{
public:
    static constexpr vtrFloat32 Pi = 3.1415927f;
    static constexpr vtrFloat32 TwoPi = 6.2831855f;

    /** min if value < min, else max if value > max, else value (the minimum test comes first). */
    static vtrInt32 Clamp(vtrInt32 value, vtrInt32 min, vtrInt32 max);
    // Inline: a motion frame clamps every parameter it writes. NaN comes back unchanged.
    static vtrFloat32 ClampF(vtrFloat32 value, vtrFloat32 min, vtrFloat32 max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    /** The same as ClampF. */
    static vtrFloat32 RangeF(vtrFloat32 value, vtrFloat32 min, vtrFloat32 max);

    /** a when a > b, else b (so b when either is NaN). */
    static vtrFloat32 Max(vtrFloat32 a, vtrFloat32 b);
    /** b when a > b, else a (so a when either is NaN). */
    static vtrFloat32 Min(vtrFloat32 a, vtrFloat32 b);

    /**
     * The sine ease of every motion fade: 0 below 0, 1 above 1, 0.5 - 0.5 cos(πx) between
     * (so 0 and 1 themselves go through the formula).
     */
    static vtrFloat32 GetEasingSine(vtrFloat32 value);

    static vtrFloat32 DegreesToRadian(vtrFloat32 degrees);
    static vtrFloat32 RadianToDegrees(vtrFloat32 radians);

    /** Angle from the direction of from to that of to, in (-π, π]. */
    static vtrFloat32 DirectionToRadian(VantorVector2 from, VantorVector2 to);
    /** DirectionToRadian in degrees, negated when to lies right of from (to.X - from.X > 0). */
    static vtrFloat32 DirectionToDegrees(VantorVector2 from, VantorVector2 to);
    /** (sin angle, cos angle): the angle is measured from the Y axis. */
    static VantorVector2 RadianToDirection(vtrFloat32 angle);

    static vtrFloat32 SinF(vtrFloat32 x);
    static vtrFloat32 CosF(vtrFloat32 x);
    static vtrFloat32 SqrtF(vtrFloat32 x);
    static vtrFloat32 AbsF(vtrFloat32 x);

    /**
     * One solution x of a·x² + b·x + c = 0: -(b + √(b² - 4ac)) / 2a, or the linear
     * answer -c / b when a is nearly 0 (-c when b is nearly 0 too).
     */
    static vtrFloat32 QuadraticEquation(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c);

    /**
     * A root of a·t³ + b·t² + c·t + d = 0 for a Bézier parameter: the first candidate
     * that lies within [-0.01, 1.01), clamped into [0, 1].
     */
    static vtrFloat32 CardanoAlgorithmForBezier(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c, vtrFloat32 d);

    /**
     * The part of CardanoAlgorithmForBezier that depends on a, b and c alone. A keyframe
     * curve solves the same cubic with a new d every frame, so it keeps this per segment.
     */
    struct BezierCubic
    {
        vtrBool quadratic;  // |a| below the solver's epsilon: b·t² + c·t + d is solved
        vtrFloat32 a;       // the divisor of d
        vtrFloat32 b;       // quadratic: its leading coefficient
        vtrFloat32 c;       // quadratic: its linear coefficient
        vtrFloat32 cc;      // quadratic: c·c
        vtrFloat32 fourB;   // quadratic: 4·b
        vtrFloat32 twoB;    // quadratic: 2·b
        vtrFloat32 ba3;     // (b / a) / 3
        vtrFloat32 qBase;   // 2·(b/a)³ − 9·(b/a)·(c/a), the part of 27·q without d
        vtrFloat32 p3Cubed; // (p / 3)³
        vtrFloat32 twoR;    // 2·√((−p/3)³)
        vtrFloat32 t1;      // 2·∛√((−p/3)³)
        // Three real roots: the first or second candidate lies outside the Bézier range
        // whatever d is, so its cosine need not be taken.
        vtrBool firstCandidateRejected;
        vtrBool secondCandidateRejected;
    };

    static BezierCubic PrepareBezierCubic(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c);

    /** CardanoAlgorithmForBezier(a, b, c, d) for the a, b, c the cubic was prepared from, bit for bit. */
    static vtrFloat32 SolveBezierCubic(const BezierCubic& cubic, vtrFloat32 d);

    /**
     * Floating remainder with the sign of the dividend. A non-finite dividend or a zero
     * or NaN divisor prints a warning and gives NaN.
     */
    static vtrFloat32 ModF(vtrFloat32 dividend, vtrFloat32 divisor);

    VantorMath() = delete;
};

} // namespace Framework
} // namespace Vantor
