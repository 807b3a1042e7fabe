// The fit joins consecutive points with cubic segments whose control values follow the
// neighbours (the ends reflect their inner neighbour) and stay within the range of the segment's
// ends and that neighbour; evaluation finds the first segment holding the time.
#include "recorder/bezier_fitting.hpp"
#include "recorder/curve_thinning.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

using std::chrono::milliseconds;

// The fields stand in BezierSegment's order, so a table row reads as start, first control, second
// control and end, each a time followed by its value.
struct Expected
{
    float startTime, startValue, controlTime1, controlValue1, controlTime2, controlValue2, endTime, endValue;
};

void expectSegment(const BezierSegment& s, const Expected& e, const char* what)
{
    // Wide enough for the rounded thirds in the tables: 33.333 is about 0.00033 short of 100/3.
    constexpr float tolerance = 1e-3f;
    EXPECT_NEAR(s.startTime, e.startTime, tolerance) << what;
    EXPECT_NEAR(s.startValue, e.startValue, tolerance) << what;
    EXPECT_NEAR(s.controlTime1, e.controlTime1, tolerance) << what;
    EXPECT_NEAR(s.controlValue1, e.controlValue1, tolerance) << what;
    EXPECT_NEAR(s.controlTime2, e.controlTime2, tolerance) << what;
    EXPECT_NEAR(s.controlValue2, e.controlValue2, tolerance) << what;
    EXPECT_NEAR(s.endTime, e.endTime, tolerance) << what;
    EXPECT_NEAR(s.endValue, e.endValue, tolerance) << what;
}

// Keeps the samples in the order given, without sorting, so a test can pass them out of time
// order.
QList<Point> points(std::initializer_list<std::pair<qint64, float>> samples)
{
    QList<Point> list;
    for (const auto& [time, value] : samples)
        list.append({milliseconds(time), value});
    return list;
}

TEST(BezierFitting, SegmentsFollowTheNeighboursWithinTheirClamps)
{
    struct Case
    {
        const char* what;
        QList<Point> input;
        std::vector<Expected> segments;
    };
    // Control times lie at thirds of a segment. An inner point's slope is taken between its two
    // neighbours: in the step case the one at 100 ms is (1 - 0) / 200 = 0.005, so the next control
    // is 33.333 * 0.005 = 1/6, while the one before would be -1/6 and is clamped to 0. With
    // unequal spacing the slope at 100 ms is 1/400, giving 1 - 33.333/400 = 0.91667 before the
    // point and, after it, 1 + 100/400 = 1.25, clamped to 1.
    const Case cases[] = {
        {"two points make a straight line",
         points({{0, 0.0f}, {300, 1.0f}}),
         {{0, 0, 100, 0, 200, 1, 300, 1}}},
        {"the ends reflect their inner neighbour",
         points({{0, 0.0f}, {100, 1.0f}, {200, 0.0f}}),
         {{0, 0, 33.333f, 0.3333f, 66.667f, 1, 100, 1}, {100, 1, 133.333f, 1, 166.667f, 0.3333f, 200, 0}}},
        {"a step's flat runs stay flat",
         points({{0, 0.0f}, {100, 0.0f}, {200, 1.0f}, {300, 1.0f}}),
         {{0, 0, 33.333f, 0, 66.667f, 0, 100, 0},
          {100, 0, 133.333f, 1.0f / 6.0f, 166.667f, 5.0f / 6.0f, 200, 1},
          {200, 1, 233.333f, 1, 266.667f, 1, 300, 1}}},
        {"unequal spacing weighs the tangent by the time steps",
         points({{0, 0.0f}, {100, 1.0f}, {400, 1.0f}}),
         {{0, 0, 33.333f, 0.3333f, 66.667f, 0.91667f, 100, 1}, {100, 1, 200, 1, 300, 1, 400, 1}}},
    };
    for (const Case& c : cases)
    {
        const QList<BezierSegment> segments = fitBezierSegments(c.input);
        // Fatal, because the loop below indexes segments by the expected count.
        ASSERT_EQ(segments.size(), static_cast<qsizetype>(c.segments.size())) << c.what;
        for (size_t i = 0; i < c.segments.size(); ++i)
            expectSegment(segments[static_cast<qsizetype>(i)], c.segments[i], c.what);
    }
    // Fewer than two points leave nothing to join, so the result is empty.
    EXPECT_TRUE(fitBezierSegments({}).isEmpty());
    EXPECT_TRUE(fitBezierSegments(points({{50, 2.0f}})).isEmpty());
}

TEST(BezierFitting, EvaluationFindsTheFirstSegmentHoldingTheTime)
{
    const BezierCurve curve{"ParamAngleX", fitBezierSegments(points({{0, 0.0f}, {100, 1.0f}, {200, 0.0f}}))};
    // Half a millisecond outside either end gives no value, while the end times 0 and 200
    // themselves do.
    EXPECT_FALSE(evaluateBezierCurve(curve, -0.5).has_value());
    EXPECT_FALSE(evaluateBezierCurve(curve, 200.5).has_value());
    EXPECT_FALSE(evaluateBezierCurve(BezierCurve{}, 0.0).has_value());
    EXPECT_FLOAT_EQ(*evaluateBezierCurve(curve, 0.0), 0.0f);
    EXPECT_FLOAT_EQ(*evaluateBezierCurve(curve, 100.0), 1.0f);
    EXPECT_FLOAT_EQ(*evaluateBezierCurve(curve, 200.0), 0.0f);

    // On a boundary the earlier segment answers with its end value, also where the later one
    // starts elsewhere.
    BezierCurve jump;
    // The second segment starts at 5 where the first ends at 1, so the result shows which of them
    // answered.
    jump.segments = {{0, 0, 0, 0, 0, 0, 100, 1}, {100, 5, 100, 5, 100, 5, 200, 5}};
    EXPECT_FLOAT_EQ(*evaluateBezierCurve(jump, 100.0), 1.0f);
    // A segment of zero length gives its end value.
    BezierCurve instant;
    // Start and end time are equal, so the share of the way through the segment would be 0/0; 7
    // rather than 2 shows that the end is taken.
    instant.segments = {{50, 2, 50, 2, 50, 2, 50, 7}};
    EXPECT_FLOAT_EQ(*evaluateBezierCurve(instant, 50.0), 7.0f);

    const BezierCurve line{"ParamAngleY", fitBezierSegments(points({{0, 0.0f}, {300, 1.0f}}))};
    // The controls hold 0 and 1, so half-way the cubic gives (0 + 3 * 0 + 3 * 1 + 1) / 8 = 0.5.
    EXPECT_FLOAT_EQ(*evaluateBezierCurve(line, 150.0), 0.5f);
}

TEST(BezierFitting, ARecordingIsFittedPerParameterAgainstItsLongestCurve)
{
    // Against the five points of the other curve, smoothing 0.5 keeps all three of the first.
    Data data;
    for (const char* id : {"A", "B", "C", "D"})
        data.parameters.append(Parameter{id, {}, 0.0f, 1.0f, 0.0f, false});
    // The first curve is out of time order on purpose: the segments expected below exist only if
    // the fit sorts it. The longest curve has five points, so the target is int(0.5 * 3 + 2) = 3
    // points for all of them.
    data.curves = {{"A", points({{200, 0.0f}, {0, 0.0f}, {100, 1.0f}})},
                   {"B", points({{0, 0.0f}, {100, 1.0f}, {200, 0.0f}, {300, 1.0f}, {400, 0.0f}})},
                   {"X", points({{0, 1.0f}, {100, 2.0f}})},
                   {"D", points({{0, 1.0f}})}};
    // A leftover entry, to show that a fit replaces the old result instead of adding to it.
    data.bezierCurves = {{"old", {}}};
    approximateBezierCurves(data, 0.5);
    ASSERT_EQ(data.bezierCurves.size(), 4);
    EXPECT_EQ(data.bezierCurves[0].id, "A");
    ASSERT_EQ(data.bezierCurves[0].segments.size(), 2);
    expectSegment(data.bezierCurves[0].segments[0], {0, 0, 33.333f, 0.3333f, 66.667f, 1, 100, 1}, "first");
    expectSegment(data.bezierCurves[0].segments[1], {100, 1, 133.333f, 1, 166.667f, 0.3333f, 200, 0},
                  "second");
    EXPECT_EQ(data.bezierCurves[1].segments.size(), 2); // five points thinned to three
    // A curve of another id, or of one point, gives the parameter an entry without segments.
    EXPECT_EQ(data.bezierCurves[2].id, "C");
    EXPECT_TRUE(data.bezierCurves[2].segments.isEmpty());
    EXPECT_EQ(data.bezierCurves[3].id, "D");
    EXPECT_TRUE(data.bezierCurves[3].segments.isEmpty());

    // With no curves the earlier fit is cleared altogether, although the four parameters remain;
    // they get no empty entries.
    data.curves.clear();
    approximateBezierCurves(data, 0.5);
    EXPECT_TRUE(data.bezierCurves.isEmpty());
}

TEST(BezierFitting, ALongRecordingFitsAsEachCurveAlone)
{
    // Long enough to be fitted on several threads; each curve must come out as fitted by itself.
    Data data;
    for (int p = 0; p < 12; ++p)
    {
        const QString id = QStringLiteral("P%1").arg(p);
        data.parameters.append(Parameter{id, {}, -1.0f, 1.0f, 0.0f, false});
        Curve curve{id, {}};
        // Lengths run from 4000 to 5100 points and the frequency differs per curve, so a result
        // stored under the wrong parameter would show.
        for (int f = 0; f < 4000 + 100 * p; ++f)
            curve.points.append(
                {milliseconds(f * 16), std::sin(static_cast<float>(f) * (0.01f + 0.003f * p))});
        data.curves.append(curve);
    }
    approximateBezierCurves(data, 0.7);
    ASSERT_EQ(data.bezierCurves.size(), 12);
    for (int p = 0; p < 12; ++p)
    {
        // 5100 is the longest curve, 4000 + 100 * 11, and must follow the loop above if that
        // changes. The target is int(0.3 * 5098 + 2) = 1531 points, fewer than any curve has, so
        // all twelve are really thinned.
        const QList<BezierSegment> alone =
            fitBezierSegments(decimatePoints(sortedPoints(data.curves[p].points), 0.7, 5100));
        const QList<BezierSegment>& fitted = data.bezierCurves[p].segments;
        ASSERT_EQ(fitted.size(), alone.size()) << p;
        for (qsizetype i = 0; i < alone.size(); ++i)
        {
            // Compared exactly, without a tolerance: fitting the curves together must not change
            // the arithmetic of any one.
            EXPECT_EQ(fitted[i].startTime, alone[i].startTime);
            EXPECT_EQ(fitted[i].controlValue1, alone[i].controlValue1);
            EXPECT_EQ(fitted[i].controlValue2, alone[i].controlValue2);
            EXPECT_EQ(fitted[i].endValue, alone[i].endValue);
        }
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Qml
