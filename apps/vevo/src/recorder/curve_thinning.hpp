#pragma once
// Sorting and thinning of recorded curves before they are fitted, played or exported: the points
// that add least to a curve's shape go first, while peaks, valleys and sharp turns stay. Stateless.

#include "recorder/recording_data.hpp"

#include <QList>

namespace Tavrin::Selvo::Vevo::Qml
{

// A copy sorted by time, ascending; points with equal times end in no particular order.
QList<Point> sortedPoints(const QList<Point>& points);

// A subsequence of the time-sorted points, in their order, that keeps
// max(2, min(n, int((1 - smoothing)(m - 2) + 2))) of them, where m is the larger of n and
// maxPoints (the point count of the longest curve of the recording, the same for every curve);
// the first and the last point always stay. smoothing 0 or less keeps everything, 1 or more only
// the two ends. Points that share a time with a neighbour score 0, so such duplicates go first.
QList<Point> decimatePoints(const QList<Point>& points, double smoothing, int maxPoints);

} // namespace Tavrin::Selvo::Vevo::Qml
