#include "vantor_math.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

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

namespace
{

// The curve's own form, in double: no division by a leading coefficient that may be nearly zero
// (a curve close to a straight line), which is what made the cubic formula answer far off.
struct BezierX
{
    double p0, p1, p2, p3, x;

    double operator()(double t) const
    {
        const double u = 1.0 - t;
        return u * u * u * p0 + 3.0 * u * u * t * p1 + 3.0 * u * t * t * p2 + t * t * t * p3 - x;
    }

    double slope(double t) const
    {
        const double u = 1.0 - t;
        return 3.0 * (u * u * (p1 - p0) + 2.0 * u * t * (p2 - p1) + t * t * (p3 - p2));
    }

    // Where the curve turns inside (0, 1), ascending: the roots of its derivative
    // a·t² + b·t + c with d0, d1, d2 the differences of neighbouring points.
    int turns(double (&at)[2]) const
    {
        const double d0 = p1 - p0, d1 = p2 - p1, d2 = p3 - p2;
        const double a = d0 - 2.0 * d1 + d2, b = 2.0 * (d1 - d0), c = d0;
        double roots[2];
        int n = 0;
        if (a == 0.0)
        {
            if (b != 0.0)
                roots[n++] = -c / b;
        }
        else
        {
            const double disc = b * b - 4.0 * a * c;
            if (disc >= 0.0)
            {
                const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
                roots[n++] = q / a;
                if (q != 0.0)
                    roots[n++] = c / q;
            }
        }
        int kept = 0;
        for (int i = 0; i < n; ++i)
        {
            if (roots[i] > 0.0 && roots[i] < 1.0)
                at[kept++] = roots[i];
        }
        if (kept == 2 && at[0] > at[1])
            std::swap(at[0], at[1]);
        return kept;
    }
};

// The root of f in [lo, hi], where f(lo) and f(hi) have opposite signs and f is monotonic:
// Newton steps while they stay inside the bracket, halving where they would leave it.
double solveBetween(const BezierX& f, double lo, double hi, double flo)
{
    double t = lo + (hi - lo) * 0.5;
    for (int i = 0; i < 100 && hi - lo > 1e-12; ++i)
    {
        const double ft = f(t);
        if (ft == 0.0)
            return t;
        if ((ft < 0.0) == (flo < 0.0))
        {
            lo = t;
            flo = ft;
        }
        else
        {
            hi = t;
        }
        const double slope = f.slope(t);
        const double next = slope != 0.0 ? t - ft / slope : lo;
        if (std::abs(next - t) < 1e-14)
            return next;
        t = next > lo && next < hi ? next : lo + (hi - lo) * 0.5;
    }
    return t;
}

} // namespace

float getBezierT(float p0, float p1, float p2, float p3, float x)
{
    for (const float v : {p0, p1, p2, p3, x})
    {
        if (!std::isfinite(v))
            return 0.0f;
    }
    const BezierX f{p0, p1, p2, p3, x};

    // Between the turns the curve is monotonic, so each piece holds at most one solution, found
    // to full precision.
    double cuts[4] = {0.0};
    double turns[2];
    const int n = f.turns(turns);
    for (int i = 0; i < n; ++i)
        cuts[1 + i] = turns[i];
    cuts[1 + n] = 1.0;

    double best = -1.0;
    const auto keep = [&](double t)
    {
        if (std::abs(t - 0.5) < std::abs(best - 0.5))
            best = t;
    };
    for (int i = 0; i <= n; ++i)
    {
        const double lo = cuts[i], hi = cuts[i + 1];
        const double flo = f(lo), fhi = f(hi);
        if (flo == 0.0)
            keep(lo);
        if (fhi == 0.0)
            keep(hi);
        if ((flo < 0.0 && fhi > 0.0) || (flo > 0.0 && fhi < 0.0))
            keep(solveBetween(f, lo, hi, flo));
    }
    if (best < 0.0)
    {
        // The curve never reaches x on [0, 1]: the parameter where it comes nearest.
        best = 0.0;
        for (int i = 1; i <= n + 1; ++i)
        {
            if (std::abs(f(cuts[i])) < std::abs(f(best)))
                best = cuts[i];
        }
    }
    return std::clamp(static_cast<float>(best), 0.0f, 1.0f);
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
