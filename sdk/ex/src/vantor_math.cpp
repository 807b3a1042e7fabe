#include "vantor_math.hpp"

#include <algorithm>
#include <cmath>

namespace Vantor::Framework::Ex
{

namespace
{
constexpr float TwoPi = 6.2831855f;
constexpr float FourPi = 12.566371f;
} // namespace

float lerp(float a, float b, float t)
{
    return (1.0f - t) * a + t * b;
}

float bezier(float p0, float p3, float p1, float p2, float t)
{
    const float q0 = lerp(p0, p1, t);
    const float q1 = lerp(p1, p2, t);
    const float q2 = lerp(p2, p3, t);
    const float r0 = lerp(q0, q1, t);
    const float r1 = lerp(q1, q2, t);
    return lerp(r0, r1, t);
}

float getBezierT(float p0, float p1, float p2, float p3, float x)
{
    const float a = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    const float b = 3.0f * p0 - 6.0f * p1 + 3.0f * p2;
    const float c = -3.0f * p0 + 3.0f * p1;
    const float d = p0 - x;

    float best = -1.0f;
    for (const float s : getRealSolutionsOfCubicEquation(a, b, c, d))
    {
        if (std::abs(static_cast<double>(s) - 0.5) < std::abs(static_cast<double>(best) - 0.5))
            best = s;
    }
    return std::clamp(best, 0.0f, 1.0f);
}

std::vector<float> getRealSolutionsOfCubicEquation(float a, float b, float c, float d)
{
    if (a != 0.0f)
    {
        const float B = b / a;
        const float C = c / a;
        const float D = d / a;
        const float p = C - B * B / 3.0f;
        const float q = 2.0f * B * B * B / 27.0f - B * C / 3.0f + D;
        const float disc = q * q / 4.0f + p * p * p / 27.0f;
        if (disc < 0.0f)
        {
            const float theta = std::atan2(std::sqrt(-disc), -q / 2.0f);
            const float m = 2.0f * std::sqrt(-p / 3.0f);
            return {m * std::cos(theta / 3.0f) - B / 3.0f, m * std::cos((theta + TwoPi) / 3.0f) - B / 3.0f,
                    m * std::cos((theta + FourPi) / 3.0f) - B / 3.0f};
        }
        if (disc == 0.0f)
        {
            // A double root besides the simple one. Ease curves hit this exactly at
            // their ends (x = 0 or 1): with only the simple root we would answer
            // t = 1 for the start of the curve.
            const float u = std::cbrt(-q / 2.0f);
            return {2.0f * u - B / 3.0f, -u - B / 3.0f, -u - B / 3.0f};
        }
        return {std::cbrt(std::sqrt(disc) - q / 2.0f) + std::cbrt(-q / 2.0f - std::sqrt(disc)) - B / 3.0f};
    }
    if (b != 0.0f)
    {
        const float e = c * c - 4.0f * b * d;
        if (!(e >= 0.0f))
            return {};
        return {(std::sqrt(e) - c) / 2.0f / b, (-c - std::sqrt(e)) / 2.0f / b};
    }
    if (c != 0.0f)
        return {-d / c};
    return {};
}

float invLerp(float a, float b, float v)
{
    if (a == b)
        return 0.0f;
    return (v - a) / (b - a);
}

} // namespace Vantor::Framework::Ex
