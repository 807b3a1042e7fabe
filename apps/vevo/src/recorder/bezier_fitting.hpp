#pragma once
// Cubic segments through thinned points, and their evaluation at a time. The control points
// follow the neighbouring points (a tangent weighted by the time spacing, the ends taking the
// reflection of their inner neighbour) and are clamped to the range spanned by the segment's ends
// and that neighbour, so a flat run stays flat. Control times sit at one and two thirds of each
// segment, so time is linear in the curve parameter and only the values bend. Stateless.

#include "recorder/recording_data.hpp"

#include <QList>

#include <optional>

namespace Tavrin::Selvo::Vevo::Qml
{

// One segment per pair of consecutive points (time-sorted and thinned); none for fewer than two.
QList<BezierSegment> fitBezierSegments(const QList<Point>& points);

// Rebuilds the recording's fitted curves from its samples: one entry per parameter with its id,
// whose segments fit the parameter's curve sorted and thinned with the smoothing (against the
// longest curve of the recording). A parameter without a matching curve or points gets none.
void approximateBezierCurves(Data& data, double smoothing);

// The value at timeMs of the first segment that holds it (a time on a boundary belongs to the
// earlier segment); no value before the first start or after the last end.
std::optional<float> evaluateBezierCurve(const BezierCurve& curve, double timeMs);

} // namespace Tavrin::Selvo::Vevo::Qml
