#pragma once

// Curve helpers of the application: interpolation, one-coordinate cubic
// Bézier curves and the real roots behind them. Pure functions on floats.

#include <vector>

namespace Vantor::Framework::Ex
{

// (1 - t)·a + t·b.
float lerp(float a, float b, float t);

// Value at t of the curve from p0 to p3 with controls p1 and p2.
// Mind the order: start, end, first control, second control.
float bezier(float p0, float p3, float p1, float p2, float t);

// The parameter in [0, 1] at which the curve p0, p1, p2, p3 (in curve order)
// takes the value x: of all solutions in [0, 1], the one nearest 0.5. When the
// curve does not reach x there, the parameter where it comes nearest (the
// earliest of equals); 0 when an argument is not finite.
float getBezierT(float p0, float p1, float p2, float p3, float x);

// Real solutions of a·x³ + b·x² + c·x + d = 0, each as often as its
// multiplicity. A genuine cubic with three distinct real roots lists them in
// trigonometric order (largest first), one with a double root lists the simple
// root first; a quadratic lists (√e − c)/2b before (−c − √e)/2b.
std::vector<float> getRealSolutionsOfCubicEquation(float a, float b, float c, float d);

// (v - a) / (b - a), or 0 for an empty range.
float invLerp(float a, float b, float v);

} // namespace Vantor::Framework::Ex
