// Thinning keeps max(2, min(n, int((1 - s)(m - 2) + 2))) points of a curve, the ends always, and
// drops the points that add least to its shape first: a lone spike last, the earlier of two equal
// points first, and points sharing a time with a neighbour before anything else.
#include "recorder/curve_thinning.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

using std::chrono::milliseconds;

QList<Point> evenlySampled(const std::vector<float>& values, int stepMs = 100)
{
    QList<Point> points;
    for (size_t i = 0; i < values.size(); ++i)
        points.append({milliseconds(static_cast<qint64>(i) * stepMs), values[i]});
    return points;
}

QList<Point> wave(int n)
{
    std::vector<float> values;
    for (int i = 0; i < n; ++i)
        values.push_back(std::sin(static_cast<float>(i) * 0.7f) * static_cast<float>(1 + i % 3));
    return evenlySampled(values);
}

std::vector<qint64> timesOf(const QList<Point>& points)
{
    std::vector<qint64> times;
    for (const Point& point : points)
        times.push_back(point.time.count());
    return times;
}

bool sameTimesAndValues(const QList<Point>& a, const QList<Point>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
    {
        if (a[i].time != b[i].time || a[i].value != b[i].value)
            return false;
    }
    return true;
}

TEST(CurveThinning, SortsByTimeOnly)
{
    const QList<Point> points{{milliseconds(300), 3.0f}, {milliseconds(0), 0.0f}, {milliseconds(100), 1.0f}};
    EXPECT_EQ(timesOf(sortedPoints(points)), (std::vector<qint64>{0, 100, 300}));
}

TEST(CurveThinning, KeepsTheCountTheSmoothingAndTheLongestCurveAskFor)
{
    struct Case
    {
        const char* what;
        int n;
        double smoothing;
        int maxPoints;
        int kept;
    };
    const Case cases[] = {
        {"smoothing 0 keeps everything", 30, 0.0, 30, 30},
        {"negative smoothing keeps everything", 30, -0.5, 30, 30},
        {"smoothing 1 keeps the ends", 30, 1.0, 30, 2},
        {"smoothing 0.999 of 102 rounds down to the ends", 102, 0.999, 102, 2},
        {"half of 102", 102, 0.5, 102, 52},
        {"a curve shorter than the target stays whole", 40, 0.5, 102, 40},
        {"a longer one is cut to the target", 60, 0.5, 102, 52},
        {"two points stay two", 2, 0.5, 102, 2},
        {"one point under smoothing 1 stays one", 1, 1.0, 1, 1},
        {"an empty curve stays empty", 0, 0.5, 10, 0},
        {"an empty curve stays empty under smoothing 1", 0, 1.0, 10, 0},
    };
    for (const Case& c : cases)
    {
        const QList<Point> input = wave(c.n);
        const QList<Point> kept = decimatePoints(input, c.smoothing, c.maxPoints);
        EXPECT_EQ(kept.size(), c.kept) << c.what;
        if (c.n >= 2)
        {
            EXPECT_EQ(kept.front().time, input.front().time) << c.what;
            EXPECT_EQ(kept.back().time, input.back().time) << c.what;
        }
        // A subsequence in input order.
        qsizetype at = 0;
        for (const Point& point : kept)
        {
            while (at < input.size() && input[at].time != point.time)
                ++at;
            ASSERT_LT(at, input.size()) << c.what;
            EXPECT_EQ(input[at].value, point.value) << c.what;
        }
        if (c.kept == c.n)
        {
            EXPECT_TRUE(sameTimesAndValues(kept, input)) << c.what;
        }
    }
}

TEST(CurveThinning, DropsTheMiddleOfThreeCollinearPoints)
{
    const QList<Point> kept = decimatePoints(evenlySampled({0.0f, 1.0f, 2.0f}), 0.5, 3);
    EXPECT_EQ(timesOf(kept), (std::vector<qint64>{0, 200}));
}

TEST(CurveThinning, ALoneSpikeIsTheLastInteriorPointToGo)
{
    // Eleven points, flat but for a spike at 500 ms; three are kept.
    std::vector<float> values(11, 0.0f);
    values[5] = 1.0f;
    const QList<Point> kept = decimatePoints(evenlySampled(values), 0.85, 11);
    EXPECT_EQ(timesOf(kept), (std::vector<qint64>{0, 500, 1000}));
}

TEST(CurveThinning, EqualScoresDropTheEarlierPointFirst)
{
    const QList<Point> kept = decimatePoints(evenlySampled({0.0f, 0.0f, 0.0f, 0.0f}), 0.5, 4);
    EXPECT_EQ(timesOf(kept), (std::vector<qint64>{0, 200, 300}));
}

TEST(CurveThinning, PointsSharingATimeGoFirstAndTheResultStaysDefined)
{
    // A repeated sample at 200 ms would score 0/0; it scores 0 and one of the pair goes first,
    // even though its shape (a peak) would otherwise keep it longest.
    const QList<Point> points{{milliseconds(0), 0.0f},   {milliseconds(100), 0.0f},
                              {milliseconds(200), 3.0f}, {milliseconds(200), 3.0f},
                              {milliseconds(300), 0.0f}, {milliseconds(400), 0.0f}};
    const QList<Point> kept = decimatePoints(points, 0.2, 6);
    EXPECT_EQ(timesOf(kept), (std::vector<qint64>{0, 100, 200, 300, 400}));
    EXPECT_EQ(kept[2].value, 3.0f);

    // Every point at one time, and samples that are not numbers: the count still holds.
    QList<Point> same;
    for (int i = 0; i < 20; ++i)
        same.append({milliseconds(50), static_cast<float>(i % 2)});
    EXPECT_EQ(decimatePoints(same, 0.5, 20).size(), 11);
    QList<Point> withNaN = wave(20);
    withNaN[7].value = std::numeric_limits<float>::quiet_NaN();
    withNaN[12].value = std::numeric_limits<float>::infinity();
    EXPECT_EQ(decimatePoints(withNaN, 0.5, 20).size(), 11);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Qml
