/*
 * Turns a recording's sampled curves into cubic segments and reads values back from them.
 * approximateBezierCurves sorts and thins each parameter's points, passes them to
 * fitBezierSegments and stores the result at the parameter's own index in the recording;
 * evaluateBezierCurve later looks up a time in one such entry. While the fit runs, its workers
 * read the recording through raw pointers, so nothing else may change the recording until the call
 * returns.
 */
#include "recorder/bezier_fitting.hpp"

#include "recorder/curve_thinning.hpp"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// The fit computes in double and narrows to float only when a segment is stored. A float holds
// whole milliseconds exactly up to 16,777,216, about 4.7 hours.
double timeOf(const Point& point)
{
    return static_cast<double>(point.time.count());
}

float clampedValue(double value, float startValue, float endValue, double neighbour)
{
    const double low = std::min({static_cast<double>(startValue), static_cast<double>(endValue), neighbour});
    const double high = std::max({static_cast<double>(startValue), static_cast<double>(endValue), neighbour});
    return static_cast<float>(std::clamp(value, low, high));
}

} // namespace

QList<BezierSegment> fitBezierSegments(const QList<Point>& points)
{
    const qsizetype k = points.size();
    QList<BezierSegment> segments;
    if (k <= 1)
        return segments;

    // With two points, each control value equals the value of its nearer end, so the value eases
    // out of the first point and into the second: from 0 to 10, a quarter of the way in time gives
    // 1.5625.
    if (k == 2)
    {
        const double t0 = timeOf(points[0]);
        const double d = timeOf(points[1]) - t0;
        BezierSegment line;
        line.startTime = static_cast<float>(t0);
        line.startValue = points[0].value;
        line.controlTime1 = static_cast<float>(t0 + d / 3.0);
        line.controlValue1 = points[0].value;
        line.controlTime2 = static_cast<float>(t0 + 2.0 * d / 3.0);
        line.controlValue2 = points[1].value;
        line.endTime = static_cast<float>(timeOf(points[1]));
        line.endValue = points[1].value;
        segments.append(line);
        return segments;
    }

    segments.reserve(k - 1);
    for (qsizetype j = 0; j + 1 < k; ++j)
    {
        const double tj = timeOf(points[j]);
        const double tj1 = timeOf(points[j + 1]);
        const double vj = points[j].value;
        const double vj1 = points[j + 1].value;
        const double d = tj1 - tj;

        // The ends have no outer neighbour: they take their inner neighbour reflected through them.
        double tPrev = 0.0;
        double vPrev = 0.0;
        if (j > 0)
        {
            tPrev = timeOf(points[j - 1]);
            vPrev = points[j - 1].value;
        }
        else
        {
            tPrev = tj - (tj1 - tj);
            vPrev = vj - (vj1 - vj);
        }
        double tNext = 0.0;
        double vNext = 0.0;
        if (j + 2 < k)
        {
            tNext = timeOf(points[j + 2]);
            vNext = points[j + 2].value;
        }
        else
        {
            tNext = tj1 + (tj1 - tj);
            vNext = vj1 + (vj1 - vj);
        }

        // r1 is this segment's share of the time from the previous point to the segment's end, so
        // (vj1 - vPrev) * r1 is the change over this segment at that average slope, and a third of
        // it places the control. Points (0, 0), (100, 10), (300, 20): the second segment has r1 =
        // 200 / 300 and its first control value is 10 + 20 * 2/3 / 3 = 14.44. The 0.5 avoids
        // dividing by zero when all three times coincide.
        const double dPrev = tj - tPrev;
        const double dNext = tNext - tj1;
        const double r1 = dPrev + d > 0.0 ? d / (dPrev + d) : 0.5;
        const double r2 = d + dNext > 0.0 ? d / (d + dNext) : 0.5;

        BezierSegment segment;
        segment.startTime = static_cast<float>(tj);
        segment.startValue = points[j].value;
        segment.endTime = static_cast<float>(tj1);
        segment.endValue = points[j + 1].value;
        // std::clamp needs its lower bound not to exceed the upper one, so the points must arrive
        // sorted by time.
        segment.controlTime1 =
            std::clamp(static_cast<float>(tj + d / 3.0), segment.startTime, segment.endTime);
        segment.controlTime2 =
            std::clamp(static_cast<float>(tj1 - d / 3.0), segment.startTime, segment.endTime);
        // Evenly spaced values 0, 5, 5 would put the first control of the flat segment at 5.83;
        // the range 0 to 5 brings it back to 5.
        segment.controlValue1 =
            clampedValue(vj + (vj1 - vPrev) * r1 / 3.0, segment.startValue, segment.endValue, vPrev);
        segment.controlValue2 =
            clampedValue(vj1 - (vNext - vj) * r2 / 3.0, segment.startValue, segment.endValue, vNext);
        segments.append(segment);
    }
    return segments;
}

void approximateBezierCurves(Data& data, double smoothing)
{
    data.bezierCurves.clear();
    if (data.curves.isEmpty())
        return;
    // An entry whose parameter has no usable curve keeps its id and an empty segment list. Without
    // any curves the table stays empty instead.
    data.bezierCurves.resize(data.parameters.size());

    qsizetype longest = 0;
    for (const Curve& curve : data.curves)
        longest = std::max(longest, curve.points.size());
    // The longest curve sets one thinning target for all of them. At smoothing 0.5 and a longest
    // curve of 100 points the target is 51, so a curve of 40 points keeps all 40.
    const int maxPoints = static_cast<int>(std::min<qsizetype>(longest, std::numeric_limits<int>::max()));

    // The curves are fitted independently of each other, on a few threads: a long recording takes
    // seconds on one. The workers only read the samples and each writes its own entries, through
    // pointers taken here, after the table was detached by the resize.
    const qsizetype count = data.parameters.size();
    const Parameter* parameters = data.parameters.constData();
    const Curve* curves = data.curves.constData();
    const qsizetype curveCount = data.curves.size();
    BezierCurve* fitted = data.bezierCurves.data();
    std::atomic<qsizetype> next{0};
    const auto work = [&]
    {
        // The atomic counter gives each index to exactly one thread, so no two threads write the
        // same entry.
        for (qsizetype i = next++; i < count; i = next++)
        {
            fitted[i].id = parameters[i].id;
            // Curves are matched by position and then checked by id: a curve stored at another
            // index than its parameter is not searched for.
            if (i >= curveCount || curves[i].id != fitted[i].id || curves[i].points.isEmpty())
                continue;
            fitted[i].segments =
                fitBezierSegments(decimatePoints(sortedPoints(curves[i].points), smoothing, maxPoints));
        }
    };
    constexpr qsizetype pointsWorthAThread = 20000;
    qsizetype total = 0;
    for (const Curve& curve : data.curves)
        total += curve.points.size();
    // The calling thread works too, hence the two subtractions of one. With 8 ideal threads, 100
    // parameters and 3,600,000 points this is min(7, 99, 180) = 7 helpers; below 20,000 points it
    // is 0 and the caller does everything.
    const int helpers = static_cast<int>(std::min<qsizetype>(
        {static_cast<qsizetype>(QThread::idealThreadCount()) - 1, count - 1, total / pointsWorthAThread}));
    if (helpers <= 0)
    {
        work();
        return;
    }
    QThreadPool pool;
    pool.setMaxThreadCount(helpers);
    for (int h = 0; h < helpers; ++h)
        pool.start(work);
    work();
    // The workers use this function's locals by reference, so it must not return before they
    // finish.
    pool.waitForDone();
}

std::optional<float> evaluateBezierCurve(const BezierCurve& curve, double timeMs)
{
    for (const BezierSegment& segment : curve.segments)
    {
        // Written as a negation so that a NaN time matches no segment and ends in no value.
        if (!(segment.startTime <= timeMs && timeMs <= segment.endTime))
            continue;
        const float length = segment.endTime - segment.startTime;
        double u = (timeMs - segment.startTime) / length;
        // A segment of zero length divides 0 by 0; taking u as 1 then returns its end value.
        u = std::isnan(u) ? 1.0 : std::clamp(u, 0.0, 1.0);
        const double w = 1.0 - u;
        return static_cast<float>(w * w * w * segment.startValue + 3.0 * w * w * u * segment.controlValue1 +
                                  3.0 * w * u * u * segment.controlValue2 + u * u * u * segment.endValue);
    }
    return std::nullopt;
}

} // namespace Tavrin::Selvo::Vevo::Qml
