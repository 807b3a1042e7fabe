#include "recorder/curve_thinning.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace Tavrin::Selvo::Vevo::Qml
{

QList<Point> sortedPoints(const QList<Point>& points)
{
    QList<Point> sorted = points;
    std::sort(sorted.begin(), sorted.end(), [](const Point& a, const Point& b) { return a.time < b.time; });
    return sorted;
}

namespace
{

constexpr float unremovable = std::numeric_limits<float>::max();

// A queue entry: the score's bits above the index. Scores are never negative nor NaN, and the
// bits of such floats order as the floats do, so entries order by score, then by index.
std::uint64_t entryOf(float score, int index)
{
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(score)) << 32) |
           static_cast<std::uint32_t>(index);
}

// The points still standing, as a doubly linked list over the indexes: the neighbours that a
// scan of the removed flags would find, without the scan through long removed runs.
class Survivors
{
public:
    explicit Survivors(int n) : m_previous(n), m_next(n), m_removed(n, false)
    {
        for (int i = 0; i < n; ++i)
        {
            m_previous[i] = i - 1;
            m_next[i] = i + 1 < n ? i + 1 : -1;
        }
    }

    bool removed(int i) const { return m_removed[i]; }
    // -1 when there is none.
    int previous(int i) const { return m_previous[i]; }
    int next(int i) const { return m_next[i]; }

    void remove(int i)
    {
        m_removed[i] = true;
        const int p = m_previous[i];
        const int q = m_next[i];
        if (p >= 0)
            m_next[p] = q;
        if (q >= 0)
            m_previous[q] = p;
    }

private:
    std::vector<int> m_previous;
    std::vector<int> m_next;
    std::vector<bool> m_removed;
};

// How much point i adds to the curve between its standing neighbours. Each term is computed in
// double precision and rounded to float before it is added, so the sums (and with them the order
// of removal) are reproducible. A point sharing its time with a neighbour (or out of time order),
// or one whose score is not a number (a NaN sample), scores 0: a NaN in the heap would leave its
// ordering undefined.
float importance(const QList<Point>& points, const Survivors& survivors, int i)
{
    const int n = static_cast<int>(points.size());
    if (i == 0 || i == n - 1)
        return unremovable;
    const int a = survivors.previous(i);
    const int b = survivors.next(i);
    if (a < 0 || b < 0)
        return unremovable;

    const double dtA = static_cast<double>((points[i].time - points[a].time).count());
    const double dtB = static_cast<double>((points[b].time - points[i].time).count());
    if (dtA <= 0.0 || dtB <= 0.0)
        return 0.0f;
    const double span = dtA + dtB;
    const double va = points[a].value;
    const double vi = points[i].value;
    const double vb = points[b].value;

    float score = 0.0f;
    const double interpolated = va + (dtA / span) * (vb - va);
    const double deviation = std::fabs(vi - interpolated);
    score += static_cast<float>(1e7 * deviation);

    const double slopeIn = (vi - va) / (dtA / 1000.0);
    const double slopeOut = (vb - vi) / (dtB / 1000.0);
    score += static_cast<float>(1e7 * std::fabs(std::atan(slopeOut) - std::atan(slopeIn)) / std::numbers::pi);

    if ((vi > va && vi > vb) || (vi < va && vi < vb))
        score += static_cast<float>(2e7 * deviation);

    score += static_cast<float>(span) * 0.001f;
    return std::isnan(score) ? 0.0f : score;
}

} // namespace

QList<Point> decimatePoints(const QList<Point>& points, double smoothing, int maxPoints)
{
    const int n = static_cast<int>(points.size());
    if (n == 0 || smoothing <= 0.0)
        return points;
    if (smoothing >= 1.0)
        return n == 1 ? points : QList<Point>{points.front(), points.back()};
    if (n <= 2)
        return points;

    const int m = std::max(n, maxPoints);
    int target = static_cast<int>((1.0 - smoothing) * (m - 2) + 2.0);
    target = std::max(2, std::min(target, n));
    const int remove = n - target;
    if (remove <= 0)
        return points;

    Survivors survivors(n);
    std::vector<float> scores(n);
    for (int i = 0; i < n; ++i)
        scores[i] = importance(points, survivors, i);

    // Smallest score first, ties to the lower index. Entries made stale by a neighbour's removal
    // are not searched for; they are skipped when they surface.
    std::vector<std::uint64_t> heap;
    heap.reserve(static_cast<size_t>(n) + 2 * static_cast<size_t>(remove));
    for (int j = 1; j < n - 1; ++j)
        heap.push_back(entryOf(scores[j], j));
    std::make_heap(heap.begin(), heap.end(), std::greater<>());
    const auto push = [&heap](float score, int index)
    {
        heap.push_back(entryOf(score, index));
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    };

    int dropped = 0;
    while (dropped < remove && !heap.empty())
    {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const std::uint64_t entry = heap.back();
        heap.pop_back();
        const int index = static_cast<int>(entry & 0xffffffffu);
        const float score = std::bit_cast<float>(static_cast<std::uint32_t>(entry >> 32));
        if (survivors.removed(index))
            continue;
        if (std::fabs(scores[index] - score) > 1e-6f)
            continue;
        const int p = survivors.previous(index);
        const int q = survivors.next(index);
        survivors.remove(index);
        ++dropped;
        if (p >= 0 && p < n - 1)
        {
            scores[p] = importance(points, survivors, p);
            push(scores[p], p);
        }
        if (q > 0 && q < n)
        {
            scores[q] = importance(points, survivors, q);
            push(scores[q], q);
        }
    }

    QList<Point> kept;
    kept.reserve(target);
    for (int i = 0; i < n; ++i)
    {
        if (!survivors.removed(i))
            kept.append(points[i]);
    }
    return kept;
}

} // namespace Tavrin::Selvo::Vevo::Qml
