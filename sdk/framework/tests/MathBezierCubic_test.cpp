// The motions keep each Bezier's time cubic prepared from loading and solve it anew every
// frame; the answer must be the one the solve from scratch gives, bit for bit, so that a
// motion plays exactly as before. The reference below is that solve as it stood before the
// split, kept word for word.

#include "Math/VantorMath.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using Vantor::Framework::VantorMath;

namespace
{

namespace reference
{

const vtrFloat32 Epsilon = 0.00001f;
const vtrFloat32 FourPi = 12.566371f;

vtrBool IsNearBezierRange(vtrFloat32 root)
{
    return VantorMath::AbsF(root - 0.5f) < 0.51f;
}

vtrFloat32 QuadraticEquation(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c)
{
    if (VantorMath::AbsF(a) < Epsilon)
    {
        if (VantorMath::AbsF(b) < Epsilon)
        {
            return -c;
        }
        return -c / b;
    }
    return -(b + VantorMath::SqrtF(b * b - 4.0f * a * c)) / (2.0f * a);
}

vtrFloat32 Cardano(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c, vtrFloat32 d)
{
    if (VantorMath::AbsF(a) < Epsilon)
    {
        return VantorMath::RangeF(QuadraticEquation(b, c, d), 0.0f, 1.0f);
    }

    const vtrFloat32 ba = b / a;
    const vtrFloat32 ca = c / a;
    const vtrFloat32 da = d / a;

    const vtrFloat32 p = (3.0f * ca - ba * ba) / 3.0f;
    const vtrFloat32 p3 = p / 3.0f;
    const vtrFloat32 q = (2.0f * ba * ba * ba - 9.0f * ba * ca + 27.0f * da) / 27.0f;
    const vtrFloat32 q2 = q / 2.0f;
    const vtrFloat32 discriminant = q2 * q2 + p3 * p3 * p3;

    if (discriminant < 0.0f)
    {
        const vtrFloat32 mp3 = -p / 3.0f;
        const vtrFloat32 mp33 = mp3 * mp3 * mp3;
        const vtrFloat32 r = VantorMath::SqrtF(mp33);
        const vtrFloat32 phi = std::acos(VantorMath::RangeF(-q / (2.0f * r), -1.0f, 1.0f));
        const vtrFloat32 t1 = 2.0f * std::cbrt(r);

        const vtrFloat32 root1 = t1 * VantorMath::CosF(phi / 3.0f) - ba / 3.0f;
        if (IsNearBezierRange(root1))
        {
            return VantorMath::RangeF(root1, 0.0f, 1.0f);
        }
        const vtrFloat32 root2 = t1 * VantorMath::CosF((phi + VantorMath::TwoPi) / 3.0f) - ba / 3.0f;
        if (IsNearBezierRange(root2))
        {
            return VantorMath::RangeF(root2, 0.0f, 1.0f);
        }
        const vtrFloat32 root3 = t1 * VantorMath::CosF((phi + FourPi) / 3.0f) - ba / 3.0f;
        return VantorMath::RangeF(root3, 0.0f, 1.0f);
    }

    if (discriminant == 0.0f)
    {
        const vtrFloat32 u = (q2 < 0.0f) ? std::cbrt(-q2) : -std::cbrt(q2);
        const vtrFloat32 root1 = 2.0f * u - ba / 3.0f;
        if (IsNearBezierRange(root1))
        {
            return VantorMath::RangeF(root1, 0.0f, 1.0f);
        }
        const vtrFloat32 root2 = -u - ba / 3.0f;
        return VantorMath::RangeF(root2, 0.0f, 1.0f);
    }

    const vtrFloat32 sd = VantorMath::SqrtF(discriminant);
    const vtrFloat32 root = std::cbrt(sd - q2) - std::cbrt(sd + q2) - ba / 3.0f;
    return VantorMath::RangeF(root, 0.0f, 1.0f);
}

} // namespace reference

std::uint32_t Bits(vtrFloat32 value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Solves one prepared cubic for every d, as a segment does over its frames, and counts the
// answers that differ from the solve from scratch in any bit, zeros' signs included (the
// first few are reported).
class Comparison
{
public:
    void Cubic(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c, const std::vector<vtrFloat32>& ds)
    {
        const VantorMath::BezierCubic cubic = VantorMath::PrepareBezierCubic(a, b, c);
        for (const vtrFloat32 d : ds)
        {
            const vtrFloat32 expected = reference::Cardano(a, b, c, d);
            Check(a, b, c, d, expected, VantorMath::SolveBezierCubic(cubic, d));
            Check(a, b, c, d, expected, VantorMath::CardanoAlgorithmForBezier(a, b, c, d));
        }
    }

    // The time cubic of a Bezier with the key times x1..x4, solved for each time.
    void Segment(vtrFloat32 x1, vtrFloat32 x2, vtrFloat32 x3, vtrFloat32 x4,
                 const std::vector<vtrFloat32>& times)
    {
        std::vector<vtrFloat32> ds;
        for (const vtrFloat32 time : times)
        {
            ds.push_back(x1 - time);
        }
        Cubic(x4 - 3.0f * x3 + 3.0f * x2 - x1, 3.0f * x3 - 6.0f * x2 + 3.0f * x1, 3.0f * x2 - 3.0f * x1, ds);
    }

    int compared = 0;
    int differing = 0;

private:
    void Check(vtrFloat32 a, vtrFloat32 b, vtrFloat32 c, vtrFloat32 d, vtrFloat32 expected, vtrFloat32 actual)
    {
        ++compared;
        // Every NaN counts as the same answer: which NaN an operation with two NaN operands (or
        // an invalid one) gives follows the operand order the compiler picks for commutative
        // operations, which the source does not fix, so it is no property of the solve.
        const bool same = Bits(expected) == Bits(actual) || (std::isnan(expected) && std::isnan(actual));
        if (!same && ++differing <= 5)
        {
            ADD_FAILURE() << "a " << a << " b " << b << " c " << c << " d " << d << ": " << actual
                          << " (bits " << std::hex << Bits(actual) << ") instead of " << expected << " (bits "
                          << Bits(expected) << ")";
        }
    }
};

TEST(VantorMathBezierCubic, PreparedSolveAnswersBitForBitOnEdgeValues)
{
    const vtrFloat32 nan = std::numeric_limits<vtrFloat32>::quiet_NaN();
    const vtrFloat32 inf = std::numeric_limits<vtrFloat32>::infinity();
    // Around the quadratic fallback's epsilon, zeros of both signs, subnormals, overflow.
    const std::vector<vtrFloat32> edges = {0.0f,
                                           -0.0f,
                                           1.0f,
                                           -1.0f,
                                           0.5f,
                                           1e-5f,
                                           -1e-5f,
                                           9.99e-6f,
                                           1.001e-5f,
                                           1e-30f,
                                           std::numeric_limits<vtrFloat32>::denorm_min(),
                                           std::numeric_limits<vtrFloat32>::max(),
                                           -std::numeric_limits<vtrFloat32>::max(),
                                           inf,
                                           -inf,
                                           nan,
                                           3.0f,
                                           -27.0f,
                                           1.0f / 3,
                                           1e20f};
    Comparison comparison;
    for (const vtrFloat32 a : edges)
    {
        for (const vtrFloat32 b : edges)
        {
            for (const vtrFloat32 c : edges)
            {
                comparison.Cubic(a, b, c, edges);
            }
        }
    }

    // Double and triple roots, where the discriminant comes out exactly 0: (t - 1)³,
    // (t - 0.5)²(t - 2), (t + 1)²(t - 0.25), and a flat Bezier whose handles sit on its start.
    const std::vector<vtrFloat32> ds = {-1.0f, -0.5f, 0.25f, 0.0f, 1.0f, -0.125f};
    comparison.Cubic(1.0f, -3.0f, 3.0f, ds);
    comparison.Cubic(1.0f, -3.0f, 2.25f, ds);
    comparison.Cubic(1.0f, 1.75f, 0.5f, ds);
    comparison.Cubic(2.0f, -6.0f, 6.0f, ds);
    comparison.Segment(0.0f, 0.0f, 0.0f, 1.0f, {0.0f, 0.125f, 0.5f, 1.0f});
    EXPECT_EQ(comparison.differing, 0) << "of " << comparison.compared;
}

TEST(VantorMathBezierCubic, PreparedSolveAnswersBitForBitOnRandomSegments)
{
    std::mt19937 random(20261219);
    std::uniform_real_distribution<vtrFloat32> unit(0.0f, 1.0f);
    std::uniform_real_distribution<vtrFloat32> handle(-0.5f, 1.5f);
    std::uniform_int_distribution<int> start(0, 600);
    Comparison comparison;
    for (int segment = 0; segment < 4000; ++segment)
    {
        // Segments of a motion up to 10 minutes long and from 1 ms to 10 s in length, with
        // handles inside the segment, outside it (x not monotone) and on the ends.
        const vtrFloat32 x1 = static_cast<vtrFloat32>(start(random)) + unit(random);
        const vtrFloat32 length = segment % 4 == 0 ? 0.001f : 10.0f * unit(random);
        vtrFloat32 h1 = segment % 3 == 0 ? handle(random) : unit(random);
        vtrFloat32 h2 = segment % 3 == 0 ? handle(random) : unit(random);
        if (segment % 5 == 0)
        {
            h1 = 1.0f / 3;
            h2 = 2.0f / 3; // the straight time line: a near 0, the quadratic fallback
        }
        else if (segment % 7 == 0)
        {
            h1 = 0.0f;
            h2 = 1.0f;
        }
        const vtrFloat32 x4 = x1 + length;
        std::vector<vtrFloat32> times = {x1, x4, x1 - 1.0f, x4 + 1.0f};
        for (int frame = 0; frame < 24; ++frame)
        {
            times.push_back(x1 + length * unit(random));
        }
        comparison.Segment(x1, x1 + length * h1, x1 + length * h2, x4, times);
    }
    EXPECT_EQ(comparison.differing, 0) << "of " << comparison.compared;
}

} // namespace
