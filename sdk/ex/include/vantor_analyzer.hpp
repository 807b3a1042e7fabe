#pragma once

// Which parameters move which drawables, found by probing the live model, and
// the barycentric helpers that pin a point to a triangle of a drawable's mesh.

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

namespace Vantor::Framework
{
class VantorModel;
}

namespace Vantor::Framework::Ex
{

// The views point into the model's id texts: valid while the model instance
// lives. Sets are in byte-wise order of the ids.
struct DrawableParameterInfo
{
    std::string_view id;
    std::set<std::string_view> parameterIds;
};

struct ParameterDrawableInfo
{
    std::string_view id;
    std::set<std::string_view> drawableIds;
};

// One entry per drawable, at the drawable's index: the parameters whose key
// values change the drawable's vertex positions, opacity or draw order
// compared with the state where every parameter is at its default. Render
// order, visibility, colours and masks do not count.
//
// The probing writes parameters and updates the model once per key value; on
// return every parameter holds the value it had before the call and the model
// has been updated once more with those values, so its output matches them.
std::vector<DrawableParameterInfo> analyzeDrawable(VantorModel& model);

// The same relation per parameter: one entry per parameter of the model, at
// the parameter's index, naming the drawables whose entries in drawables (what
// analyzeDrawable returned for this model) list it; a parameter that moves
// nothing gets an empty set. An entry that lists parameters but has no id, and
// a parameter without an id, throw std::logic_error.
std::vector<ParameterDrawableInfo>
toParameterDrawableInfo(VantorModel& model, const std::vector<DrawableParameterInfo>& drawables);

// The weights of p relative to the triangle a, b, c: a corner gets weight 1
// for itself and 0 for the others. A degenerate triangle yields the plain
// float division's results (infinities or NaN).
template <class Vector2, class Vector3>
Vector3 weightOnBarycentricCoordinate(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p)
{
    const float d = (b.y() - c.y()) * (a.x() - c.x()) + (c.x() - b.x()) * (a.y() - c.y());
    const float w1 = ((b.y() - c.y()) * (p.x() - c.x()) + (c.x() - b.x()) * (p.y() - c.y())) / d;
    const float w2 = ((c.y() - a.y()) * (p.x() - c.x()) + (a.x() - c.x()) * (p.y() - c.y())) / d;
    const float w3 = 1 - w1 - w2;
    return Vector3(w1, w2, w3);
}

// The point with these weights on the triangle. Weights that do not sum to 1
// within 0.0001 (or are not numbers, as a degenerate triangle gives) have no
// position: the result is then NaN in both coordinates, which the caller can
// test and which nothing downstream mistakes for a real point.
template <class Vector2, class Vector3>
Vector2 positionOnBarycentricCoordinate(const std::array<Vector2, 3>& corners, const Vector3& weight)
{
    if (!(std::abs(1 - (weight.x() + weight.y() + weight.z())) < 0.0001f))
    {
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        return Vector2(nan, nan);
    }
    return Vector2(corners[0].x() * weight.x() + corners[1].x() * weight.y() + corners[2].x() * weight.z(),
                   corners[0].y() * weight.x() + corners[1].y() * weight.y() + corners[2].y() * weight.z());
}

} // namespace Vantor::Framework::Ex
