/*
 * Checks the curve arithmetic from the bottom up: interpolation, evaluating a cubic Bezier,
 * solving a cubic equation, and finding the parameter t at which a curve reaches a given x. The
 * last step inverts the evaluation, so the final test feeds each t from getBezierT back into
 * bezier and compares the result with x.
 */
#include "vantor_math.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Vantor::Framework::Ex;

namespace
{

// Compares position by position, so the order of the roots matters. The size check must be an
// ASSERT: it leaves this helper before the loop could read past the shorter vector.
void expectRoots(const std::vector<float>& actual, const std::vector<float>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " root " << i;
}

} // namespace

TEST(CurveMath, LerpAndInverse)
{
    // lerp does not clamp: 1.5 runs past the end, 2 + (6 - 2) * 1.5 = 8.
    EXPECT_FLOAT_EQ(lerp(2.0f, 6.0f, 0.25f), 3.0f);
    EXPECT_FLOAT_EQ(lerp(2.0f, 6.0f, 1.5f), 8.0f);
    EXPECT_FLOAT_EQ(invLerp(0.0f, 4.0f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(invLerp(2.0f, 2.0f, 5.0f), 0.0f); // empty range: no division
    // A reversed range works as well: (1 - 4) / (0 - 4) = 0.75.
    EXPECT_FLOAT_EQ(invLerp(4.0f, 0.0f, 1.0f), 0.75f);
}

TEST(CurveMath, BezierTakesEndBeforeControls)
{
    // Controls at one and two thirds of the way make the curve a straight line, hence 3t in the
    // loop below. Passing the arguments in curve order would bend it and fail.
    EXPECT_FLOAT_EQ(bezier(0.0f, 1.0f, 0.0f, 1.0f, 0.5f), 0.5f);
    for (const float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(bezier(0.0f, 3.0f, 1.0f, 2.0f, t), 3.0f * t, 1e-6f) << t;
    // Ends are hit exactly whatever the controls.
    EXPECT_FLOAT_EQ(bezier(-2.0f, 5.0f, 9.0f, -7.0f, 0.0f), -2.0f);
    EXPECT_FLOAT_EQ(bezier(-2.0f, 5.0f, 9.0f, -7.0f, 1.0f), 5.0f);
}

TEST(CurveMath, CubicSolutionsInTheirOrder)
{
    // Coefficients run from the cube down to the constant, so this is x² - 4 = 0. Leading zeros
    // lower the degree.
    expectRoots(getRealSolutionsOfCubicEquation(0, 1, 0, -4), {2, -2}, "quadratic");
    expectRoots(getRealSolutionsOfCubicEquation(0, 1, -2, 1), {1, 1}, "double root kept twice");
    expectRoots(getRealSolutionsOfCubicEquation(0, 1, 0, 4), {}, "no real root");
    expectRoots(getRealSolutionsOfCubicEquation(0, 0, 2, -1), {0.5f}, "linear");
    expectRoots(getRealSolutionsOfCubicEquation(0, 0, 0, 1), {}, "constant");
    // (x - 1)(x - 2)(x - 3) gives 3, 1, 2: the roots come unsorted, and that order is pinned.
    expectRoots(getRealSolutionsOfCubicEquation(1, -6, 11, -6), {3, 1, 2}, "three real roots");
    expectRoots(getRealSolutionsOfCubicEquation(2, -12, 22, -12), {3, 1, 2}, "scaled");
    expectRoots(getRealSolutionsOfCubicEquation(1, 0, 0, -8), {2}, "one real root");
    expectRoots(getRealSolutionsOfCubicEquation(-2, 3, 0, 0), {1.5f, 0, 0}, "double root at 0");
    expectRoots(getRealSolutionsOfCubicEquation(1, -3, 3, -1), {1, 1, 1}, "triple root");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(getRealSolutionsOfCubicEquation(0, 1, nan, 0).size(), 0u);
}

TEST(CurveMath, BezierParameterNearestTheMiddle)
{
    struct Case
    {
        // The points are in curve order here, unlike in bezier, which takes the end second. A
        // negative t marks a row without a fixed answer, checked by evaluating the curve instead.
        float p0, p1, p2, p3, x, t;
    };
    // For the ease curve at 0.5 the equation is 3t² - 2t³ = 0.5, with roots near -0.366, 0.5 and
    // 1.366. At x = 0 the roots are 0, 0 and 1.5, and 0 is nearer the middle.
    const Case cases[] = {
        {0, 1.0f / 3, 2.0f / 3, 1, 0.25f, 0.25f}, // straight line: the linear branch
        {0, 0, 1, 1, 0.5f, 0.5f},                 // ease in-out: 0.5 beats the roots outside [0, 1]
        {0, 0, 1, 1, 0.0f, 0.0f},                 // ends of an ease curve are double roots
        {0, 0, 1, 1, 1.0f, 1.0f},
        {0, 0.2f, 0.6f, 1, 0.6f, -1},           // checked against bezier below
        {1, 1, 1, 1, 0.5f, 0.0f},               // degenerate curve: no solution, falls back to 0
        {0, 1.0f / 3, 2.0f / 3, 1, 1.5f, 1.0f}, // beyond the curve: the end that comes nearest
        {0, 1.0f / 3, 2.0f / 3, 1, 5.0f, 1.0f}, // however far beyond
        {0, 1.0f / 3, 2.0f / 3, 1, -5.0f, 0.0f},
        {0, 0.5f, 0.5f, 1, std::numeric_limits<float>::quiet_NaN(), 0.0f}, // not finite: 0
    };
    for (const auto& c : cases)
    {
        const float t = getBezierT(c.p0, c.p1, c.p2, c.p3, c.x);
        if (c.t >= 0)
        {
            EXPECT_NEAR(t, c.t, 1e-5f) << c.x;
        }
        else
        {
            EXPECT_NEAR(bezier(c.p0, c.p3, c.p1, c.p2, t), c.x, 1e-5f);
        }
    }
}

// Sections of a response curve: ends a and b, controls at fractions f1 and f2 of the section.
// Controls near a third make the cubic's leading coefficient nearly vanish, where dividing by it
// lost the answer (errors of a third of the section).
TEST(CurveMath, BezierParameterMatchesTheInputAcrossSections)
{
    struct Section
    {
        float a, b;
    };
    const Section sections[] = {{0, 1},
                                {0, 0.3f},
                                {0.3f, 0.7f},
                                {0.5f, 0.5001f},
                                {0.9f, 1},
                                {0.25f, 0.75f},
                                {0.107508823f, 0.943454683f}};
    // The leading coefficient is (b - a)(1 + 3(f1 - f2)): for 0.333 and 0.667 that is -0.002 of
    // the section. Fractions within 0 to 1 keep x from running backwards, so a t exists for each
    // sampled x.
    const float fractions[][2] = {{0.3f, 0.7f},     {1.0f / 3, 2.0f / 3},
                                  {0.333f, 0.667f}, {0.3333f, 0.6666f},
                                  {0.34f, 0.66f},   {0.32f, 0.68f},
                                  {0.3f, 0.3f},     {0.7f, 0.7f},
                                  {0, 1},           {1, 0},
                                  {0, 0},           {1, 1},
                                  {0.5f, 0.5f},     {0.1f, 0.9f},
                                  {0.9f, 0.1f},     {0.33f, 0.6667f}};
    float worst = 0.0f;
    for (const Section& s : sections)
    {
        for (const auto& f : fractions)
        {
            const float p1 = lerp(s.a, s.b, f[0]);
            const float p2 = lerp(s.a, s.b, f[1]);
            for (int i = 0; i <= 100; ++i)
            {
                const float x = lerp(s.a, s.b, static_cast<float>(i) / 100.0f);
                const float t = getBezierT(s.a, p1, p2, s.b, x);
                ASSERT_GE(t, 0.0f);
                ASSERT_LE(t, 1.0f);
                // The error is measured in x, not t, because where the curve is flat a tiny change
                // of x moves t a lot.
                const float error = std::abs(bezier(s.a, s.b, p1, p2, t) - x);
                worst = std::max(worst, error);
                EXPECT_LE(error, 1e-4f)
                    << s.a << ".." << s.b << " controls " << f[0] << ", " << f[1] << " x " << x;
            }
        }
    }
    // Puts the largest error into the test report; it decides nothing about passing.
    RecordProperty("worst", std::to_string(worst));
}
