/*
 * Converts a recording into the motion structure of the Vantor framework, and separately shortens
 * the numbers in finished JSON text. convertToMotionData sorts and thins the curves, selects the
 * parameters to export, then appends each one's keys to point and segment arrays shared by all
 * curves, which refer to each other by index. A parameter uses its fitted segments if Bezier
 * output is on and they exist, otherwise straight lines between its thinned samples. The fit is
 * not made here: the recording must already hold it.
 */
#include "recorder/motion_export.hpp"

#include "recorder/curve_thinning.hpp"

#include <Id/VantorIdManager.hpp>
#include <Motion/VantorMotionData.hpp>
#include <VantorFramework.hpp>

#include <QDebug>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tavrin::Selvo::Vevo::Qml
{

using Vantor::Framework::VantorMotionCurve;
using Vantor::Framework::VantorMotionCurveTarget;
using Vantor::Framework::VantorMotionData;
using Vantor::Framework::VantorMotionPoint;
using Vantor::Framework::VantorMotionSegment;
using Vantor::Framework::VantorMotionSegmentType;

namespace
{

struct KeptCurve
{
    QString id;
    QList<Point> points;
};

float seconds(double ms)
{
    return round3(static_cast<float>(ms / 1000.0));
}

// A number of the file text, rounded to three decimals and written in its shortest form.
QString shortened(QStringView number)
{
    const double value = number.toDouble();
    QString text = QString::number(std::round(value * 1000.0) / 1000.0, 'f', 3);
    // The three fixed decimals guarantee a point, where the stripping of zeros stops: 10.00004
    // becomes "10.000", then "10." and finally "10", not "1".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.size() > 1 && text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString shortenedOutsideStrings(QStringView text)
{
    // Only numbers with four or more decimals match, so 0.125 and 1.500 stay as they are. An
    // exponent lies outside the match and is kept: 1.23456e-05 becomes 1.235e-05.
    static const QRegularExpression number(QStringLiteral("-?\\d+\\.\\d{4,}"));
    QString out;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = number.globalMatch(text.toString());
    while (it.hasNext())
    {
        const QRegularExpressionMatch match = it.next();
        out += text.mid(from, match.capturedStart() - from);
        out += shortened(match.capturedView());
        from = match.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

} // namespace

float round3(float x)
{
    return std::round(x * 1000.0f) / 1000.0f;
}

// Returns null, after a warning, when there are no curves, no points or no parameter left to
// export.
std::unique_ptr<VantorMotionData> convertToMotionData(const Data& data, const MotionExportOptions& options)
{
    if (data.curves.isEmpty())
    {
        qWarning() << "No curves to export";
        return nullptr;
    }
    const bool bezierMode = options.useBezierCurves && options.smoothing > 0.0;
    int maxPoints = 0;
    for (const Curve& curve : data.curves)
        maxPoints = std::max(maxPoints, static_cast<int>(curve.points.size()));

    std::vector<KeptCurve> kept;
    qint64 tStart = 0;
    qint64 tEnd = 0;
    for (const Curve& curve : data.curves)
    {
        if (curve.points.isEmpty())
            continue;
        QList<Point> points = sortedPoints(curve.points);
        const qint64 first = points.front().time.count();
        const qint64 last = points.back().time.count();
        // The first curve with points sets both bounds, so the initial zeros never count; this
        // must run before the curve is added to kept. Curves that are not exported count too, so
        // the duration does not depend on the selection.
        tStart = kept.empty() ? first : std::min(tStart, first);
        tEnd = kept.empty() ? last : std::max(tEnd, last);
        if (options.smoothing > 0.0)
            points = decimatePoints(points, options.smoothing, maxPoints);
        kept.push_back({curve.id, std::move(points)});
    }
    if (kept.empty())
    {
        qWarning() << "No curves with points to export";
        return nullptr;
    }
    const float duration = round3(static_cast<float>(tEnd - tStart) / 1000.0f);

    const auto exportable = [&](const QString& id)
    {
        if (options.exportPhysicsParameters)
            return true;
        const auto index = data.parameterIndex.constFind(id);
        // An id missing from the parameter index passes here, but is dropped below, where the list
        // is built from the parameters.
        return index == data.parameterIndex.cend() || !data.parameters[*index].isPhysicsOutput;
    };
    // Points into kept, which must not grow from here on. If two curves share an id, the later one
    // wins.
    QHash<QString, const KeptCurve*> collected;
    for (const KeptCurve& curve : kept)
    {
        if (exportable(curve.id) && options.checkedIds.contains(curve.id) && !curve.points.isEmpty())
            collected.insert(curve.id, &curve);
    }
    // Going through the parameters gives the curves of the motion the parameters' order.
    QStringList exported;
    for (const Parameter& parameter : data.parameters)
    {
        if ((options.exportPhysicsParameters || !parameter.isPhysicsOutput) &&
            collected.contains(parameter.id))
            exported << parameter.id;
    }
    if (exported.isEmpty())
    {
        qWarning() << "No parameters with changing values";
        return nullptr;
    }

    // Stays empty outside Bezier mode, so bezierOf then returns null and each curve takes a branch
    // without fitted segments.
    QHash<QString, const BezierCurve*> fitted;
    if (bezierMode)
    {
        for (const BezierCurve& curve : data.bezierCurves)
            fitted.insert(curve.id, &curve);
    }
    const auto bezierOf = [&](const QString& id) -> const BezierCurve*
    {
        const BezierCurve* curve = fitted.value(id);
        return curve && !curve->segments.isEmpty() ? curve : nullptr;
    };

    auto motion = std::make_unique<VantorMotionData>();
    motion->duration = duration;
    motion->loop = 0;
    // Holds because the loop below adds exactly one curve per exported id, even one without
    // segments.
    motion->curveCount = static_cast<decltype(motion->curveCount)>(exported.size());
    motion->eventCount = 0;
    motion->fps = round3(static_cast<float>(options.fps));

    // Shifts times so that the earliest sample of the recording is 0: with tStart 1000, a key at
    // 1500 ms lands at 0.5 s.
    const auto point = [&](double ms, float value)
    { motion->points.PushBack(VantorMotionPoint(seconds(ms - static_cast<double>(tStart)), round3(value))); };
    const auto segment = [&](int base, VantorMotionSegmentType type)
    {
        VantorMotionSegment s;
        s.basePointIndex = base;
        s.segmentType = type;
        s.evaluate = nullptr;
        motion->segments.PushBack(s);
    };

    for (const QString& id : exported)
    {
        VantorMotionCurve curve;
        curve.type = VantorMotionCurveTarget::Parameter;
        curve.id = Vantor::Framework::VantorFramework::GetIdManager()->GetId(id.toUtf8().constData());
        // Must be read before this curve's segments are added, as it is the index the first of
        // them will get.
        curve.baseSegmentIndex = motion->segments.GetSize();
        curve.fadeInTime = 0.0f;
        curve.fadeOutTime = 0.0f;
        if (const BezierCurve* bezier = bezierOf(id))
        {
            const QList<BezierSegment>& segments = bezier->segments;
            // The first key is set at 0 and the last at the full duration, whatever the curve's
            // own times. In a recording from 1000 to 3500 ms, a curve sampled from 1200 to 3000 ms
            // gets its end keys at 0 and 2.5 s.
            motion->points.PushBack(VantorMotionPoint(0.0f, round3(segments.front().startValue)));
            for (qsizetype m = 0; m < segments.size(); ++m)
            {
                const BezierSegment& s = segments[m];
                // The segment starts at the point added last, which is the end of the one before.
                // Each segment adds three points, so two segments in an empty motion have bases 0
                // and 3 and use seven points.
                segment(motion->points.GetSize() - 1, VantorMotionSegmentType::Bezier);
                point(s.controlTime1, s.controlValue1);
                point(s.controlTime2, s.controlValue2);
                if (m + 1 == segments.size())
                    motion->points.PushBack(VantorMotionPoint(duration, round3(s.endValue)));
                else
                    point(s.endTime, s.endValue);
            }
            curve.segmentCount = static_cast<decltype(curve.segmentCount)>(segments.size());
        }
        else if (const QList<Point>& points = collected.value(id)->points; points.size() >= 2)
        {
            for (qsizetype i = 0; i < points.size(); ++i)
            {
                const float value = round3(points[i].value);
                // Here the segment is added before its starting point, so the current size is the
                // index that point is about to take. The last point starts no segment: three
                // points give two.
                if (i + 1 < points.size())
                    segment(motion->points.GetSize(), VantorMotionSegmentType::Linear);
                if (i == 0)
                    motion->points.PushBack(VantorMotionPoint(0.0f, value));
                else if (i + 1 == points.size())
                    motion->points.PushBack(VantorMotionPoint(duration, value));
                else
                    point(static_cast<double>(points[i].time.count()), points[i].value);
            }
            curve.segmentCount = static_cast<decltype(curve.segmentCount)>(points.size() - 1);
        }
        else
        {
            // A single sample makes no segment; the curve is listed without keys.
            curve.segmentCount = 0;
        }
        motion->curves.PushBack(curve);
    }
    return motion;
}

QString shortenNumbers(const QString& json)
{
    // Only the stretches outside strings are rewritten, so an id such as "Param1.23456" stays.
    QString out;
    out.reserve(json.size());
    qsizetype plainStart = 0;
    qsizetype i = 0;
    while (i < json.size())
    {
        if (json[i] != QLatin1Char('"'))
        {
            ++i;
            continue;
        }
        out += shortenedOutsideStrings(QStringView(json).mid(plainStart, i - plainStart));
        const qsizetype open = i++;
        // A backslash skips the character after it as well, so an escaped quote does not end the
        // string.
        while (i < json.size() && json[i] != QLatin1Char('"'))
            i += json[i] == QLatin1Char('\\') ? 2 : 1;
        // Steps past the closing quote. In an unterminated string i may already be at or beyond
        // the end, and the minimum keeps it within the text.
        i = std::min(i + 1, json.size());
        out += QStringView(json).mid(open, i - open);
        plainStart = i;
    }
    // The text after the last string, or all of it when there are no strings.
    out += shortenedOutsideStrings(QStringView(json).mid(plainStart));
    return out;
}

} // namespace Tavrin::Selvo::Vevo::Qml
