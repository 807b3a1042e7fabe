/*
 * Turns motion data in memory back into the JSON object of a motion file. toJsonObject checks the
 * array sizes, fills the metadata, has segmentsOf flatten the points of each curve, and adds the
 * events if there are any. Inconsistent counts, segment indexes or curve targets end in a
 * runtime_error, so the caller gets no half-written object.
 */
#include "framework/model/motion_writer.hpp"

#include <Motion/VantorMotionData.hpp>
#include <vantor_motion.hpp>
#include <vantor_pointer.hpp>

#include <QJsonArray>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Vantor::Framework::VantorMotionData;
using Vantor::Framework::VantorMotionPoint;
using Vantor::Framework::VantorMotionSegmentType;

[[noreturn]] void invalidPoint()
{
    throw std::runtime_error("Invalid motion point!");
}

// Checked access for the indexes stored in a segment, which come from the data and need not fit
// the point array.
const VantorMotionPoint& pointAt(const VantorMotionData& data, vtrInt32 index)
{
    if (index < 0 || index >= data.points.GetSize())
        invalidPoint();
    return data.points[index];
}

void appendPoint(QJsonArray& segments, const VantorMotionPoint& point)
{
    segments.append(static_cast<double>(point.time));
    segments.append(static_cast<double>(point.value));
}

// The usual flat encoding: the first point, then per segment its type code, its control
// points when it is a Bezier, and its end point (the next segment's first point).
QJsonArray segmentsOf(const VantorMotionData& data, const Vantor::Framework::VantorMotionCurve& curve)
{
    // Take a Bezier segment at point 0 followed by another type at point 3. The result is point 0,
    // code, points 1 and 2, then point 3, code, point 4, where each point is a time and a value.
    // The shared point 3 is written once, as the start of the second segment.
    QJsonArray segments;
    vtrInt32 last = -1;
    for (vtrInt32 j = 0; j < curve.segmentCount; ++j)
    {
        // Added in 64 bits, so a large base index cannot overflow before the range check.
        const vtrInt64 index = static_cast<vtrInt64>(curve.baseSegmentIndex) + j;
        if (index < 0 || index >= data.segments.GetSize())
            invalidPoint();
        const auto& segment = data.segments[static_cast<vtrInt32>(index)];
        const vtrInt32 p = segment.basePointIndex;
        appendPoint(segments, pointAt(data, p));
        segments.append(static_cast<int>(segment.segmentType));
        if (segment.segmentType == VantorMotionSegmentType::Bezier)
        {
            appendPoint(segments, pointAt(data, p + 1));
            appendPoint(segments, pointAt(data, p + 2));
            last = p + 3;
        }
        else
        {
            last = p + 1;
        }
    }
    // The loop writes only starts and control points, so the end of the last segment is still due.
    // A curve without segments has no such point and gives an empty array.
    if (curve.segmentCount > 0 && last >= 0 && last < data.points.GetSize())
        appendPoint(segments, data.points[last]);
    return segments;
}

QString textOf(const Vantor::Framework::vtrString& text)
{
    // The length is passed along, so the text is not cut at an embedded null character.
    return QString::fromUtf8(text.GetRawString(), text.GetLength());
}

} // namespace

QJsonObject toJsonObject(const VantorMotionData& data, float fadeIn, float fadeOut,
                         const QString& description)
{
    // A negative count is treated as no curves, which makes the loop below run zero times.
    const vtrInt32 curveCount = data.curveCount > 0 ? data.curveCount : 0;
    if (curveCount > 0 && data.points.GetSize() == 0)
        invalidPoint();
    // Checked once here, so the loop can index the curves directly.
    if (curveCount > data.curves.GetSize())
        invalidPoint();

    QJsonObject meta;
    meta.insert(QStringLiteral("Duration"), static_cast<double>(data.duration));
    meta.insert(QStringLiteral("Fps"), static_cast<double>(data.fps));
    meta.insert(QStringLiteral("Loop"), data.loop != 0);
    meta.insert(QStringLiteral("CurveCount"), static_cast<int>(data.curveCount));
    meta.insert(QStringLiteral("TotalSegmentCount"), data.segments.GetSize());
    meta.insert(QStringLiteral("TotalPointCount"), data.points.GetSize());
    meta.insert(QStringLiteral("TotalUserDataSize"), data.eventCount);
    // A fade of exactly 1 second is left out, while 0.5 is written as "FadeInTime": 0.5.
    if (fadeIn != 1.0f)
        meta.insert(QStringLiteral("FadeInTime"), static_cast<double>(fadeIn));
    if (fadeOut != 1.0f)
        meta.insert(QStringLiteral("FadeOutTime"), static_cast<double>(fadeOut));

    QJsonArray curves;
    for (vtrInt32 i = 0; i < curveCount; ++i)
    {
        const auto& curve = data.curves[i];
        const auto target = static_cast<vtrInt32>(curve.type);
        // Only the targets 0 to 2 can be written; the check comes before the value is turned into
        // its name.
        if (target < 0 || target > 2)
            throw std::runtime_error("Invalid motion curve target!");
        QJsonObject object;
        object.insert(QStringLiteral("Target"),
                      QString::fromStdString(Vantor::Framework::Ex::toJsonFormatString(curve.type)));
        // A curve without an id still gets the member, with an empty string.
        object.insert(QStringLiteral("Id"), curve.id != nullptr ? textOf(curve.id->GetString()) : QString());
        object.insert(QStringLiteral("Segments"), segmentsOf(data, curve));
        curves.append(object);
    }

    QJsonObject root;
    // The reader takes the events from these two members only; without them a recorded
    // motion would lose its events.
    if (data.events.GetSize() > 0)
    {
        QJsonArray events;
        for (vtrInt32 e = 0; e < data.events.GetSize(); ++e)
        {
            QJsonObject event;
            event.insert(QStringLiteral("Time"), static_cast<double>(data.events[e].fireTime));
            event.insert(QStringLiteral("Value"), textOf(data.events[e].value));
            events.append(event);
        }
        // Has to happen before meta is put into root, because insert stores the value as it is
        // then and later changes to meta would not reach it.
        meta.insert(QStringLiteral("UserDataCount"), data.events.GetSize());
        root.insert(QStringLiteral("UserData"), events);
    }
    root.insert(QStringLiteral("Version"), 3);
    root.insert(QStringLiteral("Meta"), meta);
    root.insert(QStringLiteral("Curves"), curves);
    if (!description.isEmpty())
        root.insert(QStringLiteral("Description"), description);
    return root;
}

} // namespace Tavrin::Selvo::Framework
