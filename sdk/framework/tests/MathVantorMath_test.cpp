#include "Math/VantorMath.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FrameworkFixture.h"

using Vantor::Framework::VantorMath;
using Vantor::Framework::VantorVector2;

namespace
{

const vtrFloat32 Pi = 3.1415927f;

TEST(VantorMathClamp, MinimumTestComesFirst)
{
    EXPECT_EQ(VantorMath::ClampF(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(VantorMath::ClampF(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(VantorMath::ClampF(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(VantorMath::Clamp(3, 5, 1), 5);
    EXPECT_EQ(VantorMath::Clamp(7, 5, 1), 1);
    EXPECT_EQ(VantorMath::Clamp(0, -2, 2), 0);
    EXPECT_EQ(VantorMath::RangeF(2.0f, -1.0f, 1.0f), 1.0f);
}

// Which argument wins matters where they tie or one is NaN: the physics ranges rely on it.
TEST(VantorMathMaxMin, GreaterTestPicksTheArgument)
{
    const vtrFloat32 nan = std::numeric_limits<vtrFloat32>::quiet_NaN();
    EXPECT_EQ(VantorMath::Max(2.0f, 1.0f), 2.0f);
    EXPECT_EQ(VantorMath::Max(1.0f, 2.0f), 2.0f);
    EXPECT_EQ(VantorMath::Min(2.0f, 1.0f), 1.0f);
    EXPECT_EQ(VantorMath::Min(1.0f, 2.0f), 1.0f);
    EXPECT_TRUE(std::signbit(VantorMath::Max(0.0f, -0.0f)));  // a tie gives b
    EXPECT_FALSE(std::signbit(VantorMath::Min(0.0f, -0.0f))); // and a
    EXPECT_EQ(VantorMath::Max(nan, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(VantorMath::Max(1.0f, nan)));
    EXPECT_TRUE(std::isnan(VantorMath::Min(nan, 1.0f)));
    EXPECT_EQ(VantorMath::Min(1.0f, nan), 1.0f);
}

TEST(VantorMathEasing, SineEaseHitsItsEndsExactly)
{
    EXPECT_EQ(VantorMath::GetEasingSine(-0.0001f), 0.0f);
    EXPECT_EQ(VantorMath::GetEasingSine(0.0f), 0.0f);
    EXPECT_EQ(VantorMath::GetEasingSine(1.0f), 1.0f); // through the formula: cos(Pi) rounds to -1
    EXPECT_EQ(VantorMath::GetEasingSine(1.0001f), 1.0f);
    EXPECT_TRUE(std::isnan(VantorMath::GetEasingSine(std::numeric_limits<vtrFloat32>::quiet_NaN())));
}

TEST(VantorMathAngles, ConversionsAndDirections)
{
    EXPECT_EQ(VantorMath::DegreesToRadian(180.0f), Pi);
    EXPECT_EQ(VantorMath::RadianToDegrees(Pi), 180.0f);

    EXPECT_FLOAT_EQ(VantorMath::DirectionToRadian({1, 0}, {0, 1}), Pi / 2);
    EXPECT_FLOAT_EQ(VantorMath::DirectionToRadian({0, 1}, {1, 0}), -Pi / 2);
    // Across the negative X axis the difference wraps into (-π, π].
    const vtrFloat32 across = 2 * std::atan(0.1f);
    EXPECT_NEAR(VantorMath::DirectionToRadian({-1, 0.1f}, {-1, -0.1f}), across, 1e-5f);
    EXPECT_NEAR(VantorMath::DirectionToRadian({-1, -0.1f}, {-1, 0.1f}), -across, 1e-5f);

    EXPECT_FLOAT_EQ(VantorMath::DirectionToDegrees({0, 0}, {1, 1}), -45.0f);
    EXPECT_FLOAT_EQ(VantorMath::DirectionToDegrees({0, 0}, {-1, 1}), 135.0f);

    const VantorVector2 up = VantorMath::RadianToDirection(0.0f);
    EXPECT_EQ(up.X, 0.0f);
    EXPECT_EQ(up.Y, 1.0f);
    const VantorVector2 right = VantorMath::RadianToDirection(Pi / 2);
    EXPECT_FLOAT_EQ(right.X, 1.0f);
    EXPECT_NEAR(right.Y, 0.0f, 1e-6f);
}

TEST(VantorMathSolvers, QuadraticEquation)
{
    EXPECT_EQ(VantorMath::QuadraticEquation(0, 0, 3), -3.0f);
    EXPECT_EQ(VantorMath::QuadraticEquation(0, 2, 4), -2.0f);
    EXPECT_EQ(VantorMath::QuadraticEquation(1, 0, -4), -2.0f); // only -(b + √…)/2a
    EXPECT_EQ(VantorMath::QuadraticEquation(0.000001f, 2, 4), -2.0f);
}

// a·t³ + b·t² + c·t + d with the given roots and a = 1.
vtrFloat32 Cardano(vtrFloat32 r1, vtrFloat32 r2, vtrFloat32 r3)
{
    return VantorMath::CardanoAlgorithmForBezier(1.0f, -(r1 + r2 + r3), r1 * r2 + r1 * r3 + r2 * r3,
                                                 -(r1 * r2 * r3));
}

TEST(VantorMathSolvers, CardanoPicksTheRootInTheBezierRange)
{
    EXPECT_FLOAT_EQ(VantorMath::CardanoAlgorithmForBezier(1, 0, 0, -0.125f), 0.5f); // one real root
    EXPECT_NEAR(Cardano(0.2f, 2.0f, 3.0f), 0.2f, 1e-4f);   // first candidate 3 rejected
    EXPECT_NEAR(Cardano(-1.0f, -2.0f, 0.7f), 0.7f, 1e-4f); // the largest root comes first
    EXPECT_NEAR(Cardano(-2.0f, 0.4f, 3.0f), 0.4f, 1e-4f);  // the third candidate, taken untested
    EXPECT_EQ(Cardano(-1.0f, -0.5f, 1.005f), 1.0f);        // accepted near the end, then clamped
    EXPECT_EQ(Cardano(-2.0f, -1.0f, 1.02f), 0.0f);         // none accepted: the last is clamped

    // Nearly quadratic: falls back to the quadratic solver, clamped.
    EXPECT_FLOAT_EQ(VantorMath::CardanoAlgorithmForBezier(0, 1, 0, -0.25f), 0.0f);
    EXPECT_FLOAT_EQ(VantorMath::CardanoAlgorithmForBezier(0, 0, 2, -1), 0.5f);

    // A straight Bézier x(t) = t solved for x = 0.3, as the keyframe motions do.
    const vtrFloat32 x = 0.3f;
    const vtrFloat32 p1 = 1.0f / 3, p2 = 2.0f / 3;
    EXPECT_NEAR(VantorMath::CardanoAlgorithmForBezier(3 * p1 - 3 * p2 + 1, 3 * p2 - 6 * p1, 3 * p1, -x), x,
                1e-5f);
}

// The warning goes through the framework's log, so the framework is started for it.
using VantorMathModF = FrameworkFixture;

TEST_F(VantorMathModF, RemainderTakesTheDividendsSign)
{
    EXPECT_EQ(VantorMath::ModF(5.5f, 2.0f), 1.5f);
    EXPECT_EQ(VantorMath::ModF(-5.5f, 2.0f), -1.5f);
    EXPECT_EQ(VantorMath::ModF(5.5f, -2.0f), 1.5f);
    EXPECT_EQ(VantorMath::ModF(-5.5f, -2.0f), -1.5f);
    EXPECT_EQ(VantorMath::ModF(6.0f, 2.0f), 0.0f);
    EXPECT_TRUE(std::signbit(VantorMath::ModF(-6.0f, 2.0f)));
    EXPECT_EQ(VantorMath::ModF(0.5f, 2.0f), 0.5f);
    EXPECT_EQ(LogCapture::Joined(), "");
}

TEST_F(VantorMathModF, InfiniteDivisorKeepsTheDividend)
{
    const vtrFloat32 inf = std::numeric_limits<vtrFloat32>::infinity();
    EXPECT_EQ(VantorMath::ModF(5.5f, inf), 5.5f);
    EXPECT_EQ(VantorMath::ModF(-5.5f, -inf), -5.5f);
    EXPECT_EQ(LogCapture::Joined(), "");
}

TEST_F(VantorMathModF, UndefinedCasesWarnAndGiveNaN)
{
    const vtrFloat32 inf = std::numeric_limits<vtrFloat32>::infinity();
    const vtrFloat32 nan = std::numeric_limits<vtrFloat32>::quiet_NaN();

    EXPECT_TRUE(std::isnan(VantorMath::ModF(1.0f, 0.0f)));
    EXPECT_EQ(LogCapture::Joined(), "[VTR][W]dividend: 1.000000, divisor: 0.000000 ModF() returns 'NaN'.\n");

    const vtrFloat32 bad[][2] = {{inf, 2.0f}, {-inf, 2.0f}, {nan, 2.0f}, {2.0f, nan}, {1.0f, -0.0f}};
    for (const auto& args : bad)
    {
        LogCapture::Lines().clear();
        EXPECT_TRUE(std::isnan(VantorMath::ModF(args[0], args[1]))) << args[0] << " " << args[1];
        EXPECT_NE(LogCapture::Joined().find("ModF() returns 'NaN'.\n"), std::string::npos)
            << args[0] << " " << args[1];
    }
}

TEST(VantorVector2Operators, ArithmeticAndComparison)
{
    VantorVector2 v(3.0f, 4.0f);
    EXPECT_EQ(VantorVector2().X, 0.0f);
    EXPECT_EQ(VantorVector2().Y, 0.0f);
    EXPECT_EQ(v + VantorVector2(1, 2), VantorVector2(4, 6));
    EXPECT_EQ(v - VantorVector2(1, 2), VantorVector2(2, 2));
    EXPECT_EQ(v * 2.0f, VantorVector2(6, 8));
    EXPECT_EQ(2.0f * v, VantorVector2(6, 8));
    EXPECT_EQ(v / 2.0f, VantorVector2(1.5f, 2));
    EXPECT_NE(v, VantorVector2(3, 5));

    VantorVector2 w = v;
    w += VantorVector2(1, 1);
    w -= VantorVector2(2, 3);
    w *= VantorVector2(2, 4);
    EXPECT_EQ(w, VantorVector2(4, 8));
    w /= VantorVector2(2, 8);
    EXPECT_EQ(w, VantorVector2(2, 1));
    w *= 3.0f;
    w /= 2.0f;
    EXPECT_EQ(w, VantorVector2(3, 1.5f));

    EXPECT_EQ(v.GetLength(), 5.0f);
    EXPECT_EQ(v.GetDistanceWith(VantorVector2(0, 8)), 5.0f);
    EXPECT_EQ(v.Dot(VantorVector2(2, -1)), 2.0f);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.X, 0.6f);
    EXPECT_FLOAT_EQ(v.Y, 0.8f);

    const vtrFloat32 nan = std::numeric_limits<vtrFloat32>::quiet_NaN();
    EXPECT_NE(VantorVector2(nan, 0), VantorVector2(nan, 0));
}

} // namespace
