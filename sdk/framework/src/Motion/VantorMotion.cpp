/*
 * Decodes a motion JSON into flat tables of curves, segments, points and events, and samples them
 * over time to drive a model's parameters. Parse walks the curves twice, first to count and then
 * to fill tables of exactly that size. On each update, DoUpdateParameters turns user time into
 * motion time and takes the curves in the order model, parameter, part opacity, because the model
 * curves supply the eye blink and lip sync values that the parameter curves mix in. EvaluateCurve
 * samples one curve through FindSegment. The segment and parameter index found for a curve stay in
 * _curveLookups, so sampling changes the motion object as well as the model.
 */
#include "Motion/VantorMotion.hpp"

#include <cmath>
#include <cstring>
#include <limits>

#include "Id/VantorIdManager.hpp"
#include "Math/VantorMath.hpp"
#include "Model/VantorModel.hpp"
#include "Motion/MotionSegmentWalk.hpp"
#include "Motion/VantorMotionJson.hpp"
#include "Motion/VantorMotionQueueEntry.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

const vtrChar* const EffectNameEyeBlink = "EyeBlink";
const vtrChar* const EffectNameLipSync = "LipSync";
const vtrChar* const IdNameOpacity = "Opacity";
const vtrChar* const TargetNameModel = "Model";
const vtrChar* const TargetNameParameter = "Parameter";
const vtrChar* const TargetNamePartOpacity = "PartOpacity";

// The effect id lists are matched through one 64-bit mask each.
constexpr vtrInt32 MaxTargetSize = 64;

// Marks an eye blink or lip sync value that no curve has set this frame.
constexpr vtrFloat32 UnsetValue = std::numeric_limits<vtrFloat32>::max();

// ---- Segment evaluation --------------------------------------------------------------------

vtrFloat32 Lerp(vtrFloat32 a, vtrFloat32 b, vtrFloat32 t)
{
    return a + (b - a) * t;
}

// Values of a cubic Bezier by de Casteljau; the times of the lerped points are never used.
vtrFloat32 BezierValue(const VantorMotionPoint* points, vtrFloat32 t)
{
    // points holds the start, two handles and the end, in that order. With values 0, 0, 1, 1 and t
    // = 0.25, the first round gives 0, 0.25, 1, the second 0.0625 and 0.4375, and the last
    // 0.15625.
    const vtrFloat32 q0 = Lerp(points[0].value, points[1].value, t);
    const vtrFloat32 q1 = Lerp(points[1].value, points[2].value, t);
    const vtrFloat32 q2 = Lerp(points[2].value, points[3].value, t);
    const vtrFloat32 r0 = Lerp(q0, q1, t);
    const vtrFloat32 r1 = Lerp(q1, q2, t);
    return Lerp(r0, r1, t);
}

// Only the lower side is clamped, for times before the first key; callers pass a time before
// points[1], so t stays below 1. A segment of no length is reached only by a time before it, where
// the division gives minus infinity and the clamp picks the start value.
vtrFloat32 LinearValue(const VantorMotionPoint* points, vtrFloat32 time)
{
    vtrFloat32 t = (time - points[0].time) / (points[1].time - points[0].time);
    if (t < 0.0f)
    {
        t = 0.0f;
    }
    return points[0].value + (points[1].value - points[0].value) * t;
}

// Takes the segment only to share one signature with the other evaluators, so that
// VantorMotionSegment::evaluate can point to any of them.
vtrFloat32 LinearEvaluate(const VantorMotionSegment& segment, const VantorMotionPoint* points,
                          vtrFloat32 time)
{
    (void)segment;
    return LinearValue(points, time);
}

// The Bezier parameter taken proportional to time, as editors with restricted handles write them.
vtrFloat32 BezierEvaluate(const VantorMotionSegment& segment, const VantorMotionPoint* points,
                          vtrFloat32 time)
{
    (void)segment;
    // The handle times play no part here: t is the plain share of the way from start to end. As in
    // LinearValue, only times before the start need a clamp.
    vtrFloat32 t = (time - points[0].time) / (points[3].time - points[0].time);
    if (t < 0.0f)
    {
        t = 0.0f;
    }
    return BezierValue(points, t);
}

// The time cubic a·s³ + b·s² + c·s + (x1 − time) of a Bezier, without its time part.
VantorMath::BezierCubic TimeCubicOf(const VantorMotionPoint* points)
{
    const vtrFloat32 x1 = points[0].time;
    const vtrFloat32 x2 = points[1].time;
    const vtrFloat32 x3 = points[2].time;
    const vtrFloat32 x4 = points[3].time;

    // The Bezier's time polynomial sorted by powers of s. Times 0, 1, 2, 3 give a = 0, b = 0 and c
    // = 3, so 3s = time: evenly spaced handles make s proportional to time.
    const vtrFloat32 a = x4 - 3.0f * x3 + 3.0f * x2 - x1;
    const vtrFloat32 b = 3.0f * x3 - 6.0f * x2 + 3.0f * x1;
    const vtrFloat32 c = 3.0f * x2 - 3.0f * x1;
    return VantorMath::PrepareBezierCubic(a, b, c);
}

// The Bezier parameter whose curve time equals time, by solving the time cubic, whose
// time-free parts the segment keeps from loading.
vtrFloat32 BezierEvaluateCardanoInterpretation(const VantorMotionSegment& segment,
                                               const VantorMotionPoint* points, vtrFloat32 time)
{
    // This is the only coefficient that depends on time. The others come from timeCubic, which
    // SegmentDecoder::Segment fills just for the segments that use this evaluator.
    const vtrFloat32 d = points[0].time - time;
    return BezierValue(points, VantorMath::SolveBezierCubic(segment.timeCubic, d));
}

// Holds the start value until the segment ends; the jump happens when FindSegment moves on to the
// next segment.
vtrFloat32 SteppedEvaluate(const VantorMotionSegment& segment, const VantorMotionPoint* points,
                           vtrFloat32 time)
{
    (void)segment;
    (void)time;
    return points[0].value;
}

// Takes the end value for the whole segment, so the jump lies at its start.
vtrFloat32 InverseSteppedEvaluate(const VantorMotionSegment& segment, const VantorMotionPoint* points,
                                  vtrFloat32 time)
{
    (void)segment;
    (void)time;
    return points[1].value;
}

// The restricted flag matters for Bezier segments alone. Any type without a case of its own is
// evaluated as linear.
VantorMotionSegmentEvaluationFunction EvaluationOf(VantorMotionSegmentType type, vtrBool areBeziersRestricted)
{
    switch (type)
    {
    case VantorMotionSegmentType::Bezier:
        return areBeziersRestricted ? &BezierEvaluate : &BezierEvaluateCardanoInterpretation;
    case VantorMotionSegmentType::Stepped:
        return &SteppedEvaluate;
    case VantorMotionSegmentType::InverseStepped:
        return &InverseSteppedEvaluate;
    case VantorMotionSegmentType::Linear:
    default:
        return &LinearEvaluate;
    }
}

// The point a segment ends on: the next segment of the curve starts there.
vtrInt32 EndPointIndex(const VantorMotionSegment& segment)
{
    // With base point 4, a Bezier, which has three further points, ends at point 7, and a linear
    // segment, which has one, at point 5.
    return segment.basePointIndex + Internal::FurtherPointCount(segment.segmentType);
}

// ---- Decoding --------------------------------------------------------------------------------

// Fills the segments and points of one curve from its "Segments" array. The tables were
// sized by the same walk, so the running indices stay inside them.
struct SegmentDecoder
{
    // Stores the point that opens a curve. It belongs to no segment yet, so only pointIndex moves
    // on.
    void FirstPoint(vtrInt32 position)
    {
        data.points[pointIndex] = VantorMotionPoint(json.GetMotionCurveSegment(curveIndex, position),
                                                    json.GetMotionCurveSegment(curveIndex, position + 1));
        ++pointIndex;
    }

    // position is where the segment's type number stands in the array; its coordinates follow from
    // position + 1. The base is the point written last, shared with the segment before, so
    // FirstPoint must have run for this curve. After point 0, a Bezier takes base 0 and writes
    // points 1 to 3, and a linear segment after it takes base 3 and writes point 4.
    void Segment(VantorMotionSegmentType type, vtrInt32 position)
    {
        VantorMotionSegment& segment = data.segments[segmentIndex];
        segment.basePointIndex = pointIndex - 1;
        segment.segmentType = type;
        segment.evaluate = EvaluationOf(type, areBeziersRestricted);
        const vtrInt32 further = Internal::FurtherPointCount(type);
        for (vtrInt32 k = 0; k < further; ++k)
        {
            // Time and value alternate in the array, hence the step of two: k = 2 reads position +
            // 5 and position + 6.
            data.points[pointIndex + k] =
                VantorMotionPoint(json.GetMotionCurveSegment(curveIndex, position + 1 + 2 * k),
                                  json.GetMotionCurveSegment(curveIndex, position + 2 + 2 * k));
        }
        // Has to come after the loop above, since the cubic is built from all four points.
        if (segment.evaluate == &BezierEvaluateCardanoInterpretation)
        {
            segment.timeCubic = TimeCubicOf(&data.points[segment.basePointIndex]);
        }
        pointIndex += further;
        ++segmentIndex;
        ++data.curves[curveIndex].segmentCount;
    }

    const VantorMotionJson& json;
    VantorMotionData& data;
    // Set by Parse before each curve is walked.
    vtrInt32 curveIndex;
    vtrBool areBeziersRestricted;
    // This index and pointIndex run on through all curves without a reset, as the curves share one
    // segment table and one point table.
    vtrInt32 segmentIndex;
    vtrInt32 pointIndex;
};

// Motion fade times: the file's value when present and not negative, else one second.
vtrFloat32 MotionFadeTime(vtrBool isPresent, vtrFloat32 value)
{
    // 0 is kept and means no fade. A negative value, or one that is not a number, fails the
    // comparison and gives 1.
    return (isPresent && value >= 0.0f) ? value : 1.0f;
}

// The loop end of a looping motion is subtracted until the time lies within one loop.
// A loop end that is not positive is not wrapped at all (it would never get there), and a
// time many loops ahead takes one remainder instead of that many subtractions.
vtrFloat32 WrapMotionTime(vtrFloat32 time, vtrFloat32 loopEnd)
{
    // The negated comparisons also hold for NaN, so such a time or loop end comes back unwrapped
    // instead of entering the loop. A time exactly at the loop end is left there.
    if (!(loopEnd > 0.0f) || !(time > loopEnd))
    {
        return time;
    }
    // With a loop end of 2, time 5 goes to 3 and then 1. Time 40 lies beyond 32, so it takes the
    // remainder, which is 0 and becomes 2.
    if (time <= loopEnd * 16.0f)
    {
        while (time > loopEnd)
        {
            time -= loopEnd;
        }
        return time;
    }
    const vtrFloat32 remainder = std::fmod(time, loopEnd);
    // The subtraction stops at the loop end itself, not at 0.
    return remainder == 0.0f ? loopEnd : remainder;
}

// Blends the parameter from its current value towards value. A blend that comes out as
// NaN (only degenerate files or time steps get there) leaves the parameter as it is: the
// model must never hold NaN.
void WriteBlended(VantorModel* model, VantorIdHandle parameterId, vtrFloat32 value, vtrFloat32 weight)
{
    const vtrFloat32 sourceValue = model->GetParameterValue(parameterId);
    const vtrFloat32 result = sourceValue + (value - sourceValue) * weight;
    if (!std::isnan(result))
    {
        // The blend is already worked out above, so it is written at full weight; passing weight
        // here would apply it twice.
        model->SetParameterValue(parameterId, result, 1.0f);
    }
}

} // namespace

VantorMotion::VantorMotion()
    : _sourceFrameRate(30.0f), _loopDurationSeconds(-1.0f), _motionBehavior(MotionBehavior::Seamless),
      _lastWeight(0.0f), _motionData(nullptr), _modelCurveIdEyeBlink(nullptr), _modelCurveIdLipSync(nullptr),
      _modelCurveIdOpacity(nullptr), _modelOpacity(1.0f), _indexedModel(nullptr)
{
}

VantorMotion::~VantorMotion()
{
    // Only the decoded tables belong to the motion. The id handles come from the id manager and
    // are not freed here.
    VtrDelete(_motionData);
}

// Returns null when memory runs out or the file is refused; otherwise the caller owns the motion.
// The callbacks are stored only once parsing has succeeded.
VantorMotion* VantorMotion::Create(const vtrByte* buffer, vtrUint32 size,
                                   FinishedMotionCallback onFinishedMotionHandler,
                                   BeganMotionCallback onBeganMotionHandler,
                                   vtrBool shouldCheckMotionConsistency)
{
    VantorMotion* motion = VTR_NEW VantorMotion();
    if (motion == nullptr)
    {
        return nullptr;
    }

    motion->Parse(buffer, size, shouldCheckMotionConsistency);
    // Parse returns nothing, and a _motionData that is still null is its sign of failure.
    if (motion->_motionData == nullptr)
    {
        VtrDelete(motion);
        return nullptr;
    }

    motion->_sourceFrameRate = motion->_motionData->fps;
    motion->_loopDurationSeconds = motion->_motionData->duration;
    motion->_onFinishedMotion = onFinishedMotionHandler;
    motion->_onBeganMotion = onBeganMotionHandler;
    return motion;
}

// Checks the file, counts its segments and points, fills new tables and only then replaces the old
// ones. Every early return comes before the first change to a member, so a refused file leaves the
// motion as it was. Each of those returns must free json.
void VantorMotion::Parse(const vtrByte* motionJson, vtrUint32 size, vtrBool shouldCheckMotionConsistency)
{
    VantorMotionJson* json = VTR_NEW VantorMotionJson(motionJson, size);
    if (json == nullptr)
    {
        return;
    }
    if (!json->IsValid())
    {
        VtrDelete(json);
        return;
    }
    if (shouldCheckMotionConsistency && !json->HasConsistency())
    {
        VTR_LOG_ERROR("Inconsistent motion3.json.");
        VtrDelete(json);
        return;
    }

    // The header's counts are claims: the tables are sized by what the curves and events
    // really hold, so that no count can make the tables larger than the file, and no curve
    // can write past them.
    const vtrInt32 claimedCurveCount = json->GetMotionCurveCount();
    // The smaller of the claim and the real list counts, and a negative claim counts as 0: a claim
    // of 5 with 3 curves gives 3, a claim of 2 gives 2.
    vtrInt32 curveCount = json->GetCurveListSize();
    if (claimedCurveCount < curveCount)
    {
        curveCount = claimedCurveCount < 0 ? 0 : claimedCurveCount;
    }
    // VantorMotionData keeps the count as a vtrInt16, so a larger one would not survive the cast
    // below.
    if (curveCount > std::numeric_limits<vtrInt16>::max())
    {
        curveCount = std::numeric_limits<vtrInt16>::max();
    }

    // Summed in 64 bits so that the totals can be compared with the 32-bit limit before they are
    // narrowed for the tables.
    vtrInt64 segmentCount = 0;
    vtrInt64 pointCount = 0;
    for (vtrInt32 curveIndex = 0; curveIndex < curveCount; ++curveIndex)
    {
        vtrInt64 curveSegments = 0;
        vtrInt64 curvePoints = 0;
        // The counting walk also finds unknown segment types, at a point where nothing but json
        // has to be freed.
        if (!json->CountCurveSegments(curveIndex, &curveSegments, &curvePoints))
        {
            VTR_LOG_ERROR("Unknown segment type in curve %d of motion3.json.", curveIndex);
            VtrDelete(json);
            return;
        }
        segmentCount += curveSegments;
        pointCount += curvePoints;
    }
    if (segmentCount > std::numeric_limits<vtrInt32>::max() ||
        pointCount > std::numeric_limits<vtrInt32>::max())
    {
        VTR_LOG_ERROR("Too many segments in motion3.json.");
        VtrDelete(json);
        return;
    }

    const vtrInt32 claimedEventCount = json->GetEventCount();
    vtrInt32 eventCount = json->GetEventListSize();
    if (claimedEventCount < eventCount)
    {
        eventCount = claimedEventCount < 0 ? 0 : claimedEventCount;
    }

    VantorMotionData* data = VTR_NEW VantorMotionData();
    if (data == nullptr)
    {
        VtrDelete(json);
        return;
    }
    data->duration = json->GetMotionDuration();
    // Recorded in the tables only; playback goes by _isLoop, which Parse does not set.
    data->loop = json->IsMotionLoop() ? 1 : 0;
    data->curveCount = static_cast<vtrInt16>(curveCount);
    data->eventCount = eventCount;
    data->fps = json->GetMotionFps();
    const vtrBool areBeziersRestricted =
        json->GetEvaluationOptionFlag(VantorMotionJson::EvaluationOptionFlag_AreBeziersRestricted);

    _fadeInSeconds = MotionFadeTime(json->IsExistMotionFadeInTime(), json->GetMotionFadeInTime());
    _fadeOutSeconds = MotionFadeTime(json->IsExistMotionFadeOutTime(), json->GetMotionFadeOutTime());

    // The tables get their final size before decoding, because the decoder writes by index without
    // growing them.
    data->curves.UpdateSize(curveCount, VantorMotionCurve());
    data->segments.UpdateSize(static_cast<vtrInt32>(segmentCount), VantorMotionSegment());
    data->points.UpdateSize(static_cast<vtrInt32>(pointCount), VantorMotionPoint());
    data->events.UpdateSize(eventCount, VantorMotionEvent());

    // The values follow the order of the struct's members: json, data, curveIndex, the restricted
    // flag, segmentIndex and pointIndex.
    SegmentDecoder decoder{*json, *data, 0, areBeziersRestricted, 0, 0};
    for (vtrInt32 curveIndex = 0; curveIndex < curveCount; ++curveIndex)
    {
        VantorMotionCurve& curve = data->curves[curveIndex];

        const vtrChar* target = json->GetMotionCurveTarget(curveIndex);
        if (std::strcmp(target, TargetNameModel) == 0)
        {
            curve.type = VantorMotionCurveTarget::Model;
        }
        else if (std::strcmp(target, TargetNameParameter) == 0)
        {
            curve.type = VantorMotionCurveTarget::Parameter;
        }
        else if (std::strcmp(target, TargetNamePartOpacity) == 0)
        {
            curve.type = VantorMotionCurveTarget::PartOpacity;
        }
        else
        {
            // The curve keeps the type it was created with and is still decoded below, so the
            // running indices stay in step with the counting walk.
            VTR_LOG_WARNING("Warning : Unable to get segment type from Curve! The number of \"CurveCount\" "
                            "may be incorrect!");
        }

        curve.id = json->GetMotionCurveId(curveIndex);
        // Taken before the walk, which moves segmentIndex past this curve's segments.
        curve.baseSegmentIndex = decoder.segmentIndex;
        // A negative time stands for a curve without a fade of its own, which DoUpdateParameters
        // fades with the motion's times. That differs from 0, which means no fade.
        curve.fadeInTime = json->IsExistMotionCurveFadeInTime(curveIndex)
                               ? json->GetMotionCurveFadeInTime(curveIndex)
                               : -1.0f;
        curve.fadeOutTime = json->IsExistMotionCurveFadeOutTime(curveIndex)
                                ? json->GetMotionCurveFadeOutTime(curveIndex)
                                : -1.0f;

        decoder.curveIndex = curveIndex;
        Internal::WalkCurveSegments(*json, curveIndex, decoder);
    }

    for (vtrInt32 eventIndex = 0; eventIndex < eventCount; ++eventIndex)
    {
        data->events[eventIndex].fireTime = json->GetEventTime(eventIndex);
        data->events[eventIndex].value = json->GetEventValue(eventIndex);
    }

    // The old tables go only now that the new ones are complete.
    VtrDelete(_motionData);
    _motionData = data;
    // Both indices start as unknown, and a window from 0 to 0 contains no time, so the first
    // FindSegment call for a curve cannot be answered from it.
    _curveLookups.UpdateSize(curveCount, CurveLookup{-1, -1, 0.0f, 0.0f});
    for (vtrInt32 curveIndex = 0; curveIndex < curveCount; ++curveIndex)
    {
        const VantorMotionCurve& curve = data->curves[curveIndex];
        // Finds out whether the curve's segments may be searched by end time. Ends of 1, 2, 2, 5
        // qualify, since equal times are allowed; 1, 3, 2 do not, and lastSegment = -1 then makes
        // FindSegment walk the curve each time.
        vtrBool endsRise = true;
        vtrFloat32 previousEnd = -std::numeric_limits<vtrFloat32>::infinity();
        for (vtrInt32 i = curve.baseSegmentIndex; i < curve.baseSegmentIndex + curve.segmentCount; ++i)
        {
            const vtrFloat32 end = data->points[EndPointIndex(data->segments[i])].time;
            // Also false for a NaN time, which no search can order.
            endsRise = endsRise && end >= previousEnd;
            previousEnd = end;
        }
        _curveLookups[curveIndex].lastSegment = endsRise ? curve.baseSegmentIndex : -1;
    }
    // The kept parameter indices were reset above, so the model they belonged to is forgotten as
    // well.
    _indexedModel = nullptr;
    VtrDelete(json);
}

// Returns the first segment of the curve that ends after time, as an index into the shared segment
// table, or one past the curve's last segment when none does. With first = 10 and ends at 1, 2 and
// 5, time 1 gives 11, because a key's own time belongs to the segment that follows, and time 5
// gives 13.
vtrInt32 VantorMotion::FindSegment(vtrInt32 curveIndex, vtrFloat32 time)
{
    const VantorMotionCurve& curve = _motionData->curves[curveIndex];
    const VantorMotionSegment* segments = _motionData->segments.GetPtr();
    const VantorMotionPoint* points = _motionData->points.GetPtr();
    const vtrInt32 first = curve.baseSegmentIndex;
    const vtrInt32 end = first + curve.segmentCount;
    auto endsAfter = [&](vtrInt32 i) { return points[EndPointIndex(segments[i])].time > time; };

    CurveLookup& lookup = _curveLookups[curveIndex];
    // Most frames stay in the segment of the frame before: its window answers without reading
    // the segment tables. A time that is not a number fails the test and takes the walk below.
    if (lookup.windowEnd > time && !(lookup.windowStart > time))
    {
        return lookup.lastSegment;
    }
    // End times that do not rise allow no search. This path leaves the window empty, so each call
    // for such a curve comes here again.
    if (lookup.lastSegment < 0)
    {
        vtrInt32 i = first;
        while (i < end && !endsAfter(i))
        {
            ++i;
        }
        return i;
    }

    // With rising end times the segments that end after time are a tail of the curve; frames
    // move forward a little at a time, so the tail mostly starts where it did last frame or at
    // the segment after it.
    auto startsTail = [&](vtrInt32 i)
    { return (i == end || endsAfter(i)) && (i == first || !endsAfter(i - 1)); };
    // The kept value may be end itself. startsTail tests i == end and i == first before it reads a
    // segment, so neither side of the curve is overrun.
    vtrInt32 found = lookup.lastSegment;
    if (!startsTail(found))
    {
        if (found < end && startsTail(found + 1))
        {
            ++found;
        }
        else
        {
            // Reached by larger jumps, such as a loop starting over. With first = 0, ends at 1, 2,
            // 5, 9 and time 3, the middle 2 ends later, so high = 2; the middle 1 does not, so low
            // = 2, which is the answer.
            vtrInt32 low = first;
            vtrInt32 high = end;
            while (low < high)
            {
                const vtrInt32 middle = low + (high - low) / 2;
                if (endsAfter(middle))
                {
                    high = middle;
                }
                else
                {
                    low = middle + 1;
                }
            }
            found = low;
        }
    }
    // Segment and window are stored together, because the shortcut at the top returns lastSegment
    // on the word of the window alone.
    lookup.lastSegment = found;
    // The window in which found starts the tail: from the end of the segment before it (none
    // before the first) to its own end (none past the last segment).
    lookup.windowStart = found == first ? -std::numeric_limits<vtrFloat32>::infinity()
                                        : points[EndPointIndex(segments[found - 1])].time;
    lookup.windowEnd = found == end ? std::numeric_limits<vtrFloat32>::infinity()
                                    : points[EndPointIndex(segments[found])].time;
    return found;
}

// Gives the curve's value at a motion time. Inside the segments the segment's own evaluator
// answers; past the last key the last value holds, unless isCorrection asks for the way back to
// the first key, which is reached at endTime.
vtrFloat32 VantorMotion::EvaluateCurve(vtrInt32 curveIndex, vtrFloat32 time, vtrBool isCorrection,
                                       vtrFloat32 endTime)
{
    const VantorMotionCurve& curve = _motionData->curves[curveIndex];
    if (curve.segmentCount <= 0)
    {
        // Tells the caller to leave the parameter alone. An ordinary number such as 0 would be
        // taken for a real key value.
        return std::numeric_limits<vtrFloat32>::quiet_NaN();
    }

    const VantorMotionSegment* segments = _motionData->segments.GetPtr();
    const VantorMotionPoint* points = _motionData->points.GetPtr();
    const vtrInt32 endSegment = curve.baseSegmentIndex + curve.segmentCount;

    const vtrInt32 target = FindSegment(curveIndex, time);
    if (target < endSegment)
    {
        // The pointer is moved to the segment's base point, so each evaluator finds its start at
        // points[0].
        return segments[target].evaluate(segments[target], points + segments[target].basePointIndex, time);
    }
    const vtrInt32 pointPosition = EndPointIndex(segments[endSegment - 1]);

    // At or past the last key: the last point, or, during the extra frame of a seamless
    // loop, the way from the last key back to the first.
    const VantorMotionPoint& last = points[pointPosition];
    if (isCorrection && time < endTime)
    {
        const VantorMotionPoint& first = points[segments[curve.baseSegmentIndex].basePointIndex];
        switch (segments[endSegment - 1].segmentType)
        {
        case VantorMotionSegmentType::Stepped:
            return last.value;
        case VantorMotionSegmentType::InverseStepped:
            return first.value;
        default:
        {
            // A last key at 2.0 with value 1, a first value of 0 and endTime 2.1 give 0.5 at time
            // 2.05, so the loop closes without a jump.
            const VantorMotionPoint span[2] = {last, VantorMotionPoint(endTime, first.value)};
            return LinearValue(span, time);
        }
        }
    }
    return last.value;
}

// Returns the model's index for the curve's id and remembers it when it lies below parameterCount.
// Callers skip the curve when the result is -1.
vtrInt32 VantorMotion::CurveParameterIndex(VantorModel* model, vtrInt32 parameterCount, vtrInt32 curveIndex)
{
    // A model's index of an id never changes, so the search runs once per curve and model. The
    // check of the id at the kept index catches a new model that took the address of a deleted one.
    VantorIdHandle id = _motionData->curves[curveIndex].id;
    vtrInt32& kept = _curveLookups[curveIndex].parameterIndex;
    if (kept >= 0 && model == _indexedModel && kept < parameterCount &&
        model->GetParameterId(static_cast<vtrUint32>(kept)) == id)
    {
        return kept;
    }
    // _indexedModel is shared by all curves, so a change of model has to clear every kept index;
    // otherwise the other curves would seem to hold indices of the new model.
    if (model != _indexedModel)
    {
        for (vtrInt32 i = 0; i < _curveLookups.GetSize(); ++i)
        {
            _curveLookups[i].parameterIndex = -1;
        }
        _indexedModel = model;
    }
    const vtrInt32 index = model->GetParameterIndex(id);
    // An index outside the range is returned but not kept, so the model is asked again on the next
    // call.
    kept = (index >= 0 && index < parameterCount) ? index : -1;
    return index;
}

// Runs one frame in a fixed order: motion time, model curves, parameter curves, effect parameters
// without a curve, part opacity curves, and last the end of the loop or motion. The values of the
// final frame are therefore written before any finish callback runs.
void VantorMotion::DoUpdateParameters(VantorModel* model, vtrFloat32 userTimeSeconds, vtrFloat32 fadeWeight,
                                      VantorMotionQueueEntry* motionQueueEntry)
{
    if (model == nullptr || motionQueueEntry == nullptr || _motionData == nullptr)
    {
        return;
    }

    // The three handles are looked up once and kept, so that the curve loop below can compare
    // handles instead of strings.
    if (_modelCurveIdEyeBlink == nullptr)
    {
        _modelCurveIdEyeBlink = VantorFramework::GetIdManager()->GetId(EffectNameEyeBlink);
    }
    if (_modelCurveIdLipSync == nullptr)
    {
        _modelCurveIdLipSync = VantorFramework::GetIdManager()->GetId(EffectNameLipSync);
    }
    if (_modelCurveIdOpacity == nullptr)
    {
        _modelCurveIdOpacity = VantorFramework::GetIdManager()->GetId(IdNameOpacity);
    }

    // A changed loop flag changes the end: open-ended while looping, the duration otherwise.
    if (_motionBehavior == MotionBehavior::Seamless && _previousLoopState != _isLoop)
    {
        AdjustEndTime(motionQueueEntry);
        // Remembered so that the end time is adjusted once per change of the flag, not on every
        // frame.
        _previousLoopState = _isLoop;
    }

    vtrFloat32 timeOffsetSeconds = userTimeSeconds - motionQueueEntry->GetStartTime();
    // The entry's start time can lie ahead of the user time; the motion then stays at its first
    // instant.
    if (timeOffsetSeconds < 0.0f)
    {
        timeOffsetSeconds = 0.0f;
    }

    vtrFloat32 eyeBlinkValue = UnsetValue;
    vtrFloat32 lipSyncValue = UnsetValue;

    vtrInt32 eyeBlinkCount = _eyeBlinkParameterIds.GetSize();
    // Each target owns one bit of a 64-bit mask, and shifting by 64 or more is undefined in C++,
    // so ids past the limit are left out here and in the later pass.
    if (eyeBlinkCount > MaxTargetSize)
    {
        VTR_LOG_DEBUG("too many eye blink targets : %d", eyeBlinkCount);
        eyeBlinkCount = MaxTargetSize;
    }
    vtrInt32 lipSyncCount = _lipSyncParameterIds.GetSize();
    if (lipSyncCount > MaxTargetSize)
    {
        VTR_LOG_DEBUG("too many lip sync targets : %d", lipSyncCount);
        lipSyncCount = MaxTargetSize;
    }
    vtrUint64 eyeBlinkFlags = 0;
    vtrUint64 lipSyncFlags = 0;

    // Unlike the base fade weight, these treat any fade time of 0 or less as none.
    const vtrFloat32 fadeIn =
        _fadeInSeconds <= 0.0f
            ? 1.0f
            : VantorMath::GetEasingSine((userTimeSeconds - motionQueueEntry->GetFadeInStartTime()) /
                                        _fadeInSeconds);
    // A negative end time stands for an open end, so there is nothing to fade out towards.
    const vtrFloat32 fadeOut =
        (_fadeOutSeconds <= 0.0f || motionQueueEntry->GetEndTime() < 0.0f)
            ? 1.0f
            : VantorMath::GetEasingSine((motionQueueEntry->GetEndTime() - userTimeSeconds) / _fadeOutSeconds);

    vtrFloat32 time = timeOffsetSeconds;
    vtrFloat32 loopEnd = _motionData->duration;
    const vtrBool isCorrection = _motionBehavior == MotionBehavior::Seamless && _isLoop;
    if (_isLoop)
    {
        if (_motionBehavior == MotionBehavior::Seamless)
        {
            // The extra frame gives EvaluateCurve room to lead the last key back to the first. A
            // duration of 2 at 30 frames a second loops at about 2.033.
            loopEnd += 1.0f / _motionData->fps;
        }
        // Only time is wrapped. timeOffsetSeconds keeps the full distance from the start, which
        // the end test at the bottom needs.
        time = WrapMotionTime(time, loopEnd);
    }

    const VantorMotionCurve* curves = _motionData->curves.GetPtr();
    const vtrInt32 curveCount = _motionData->curveCount;
    const vtrInt32 parameterCount = model->GetParameterCount();
    // One index runs through the three curve loops and never goes back, so the tables must hold
    // the curves grouped as model, parameter, part opacity. A curve outside its group ends the
    // loop early and is not sampled.
    vtrInt32 c = 0;

    // Model curves. A curve without keys, or one whose keys give NaN, sets nothing; the
    // same holds for the curves below.
    for (; c < curveCount && curves[c].type == VantorMotionCurveTarget::Model; ++c)
    {
        const vtrFloat32 value = EvaluateCurve(c, time, isCorrection, loopEnd);
        if (std::isnan(value))
        {
            continue;
        }
        if (curves[c].id == _modelCurveIdEyeBlink)
        {
            eyeBlinkValue = value;
        }
        else if (curves[c].id == _modelCurveIdLipSync)
        {
            lipSyncValue = value;
        }
        else if (curves[c].id == _modelCurveIdOpacity)
        {
            _modelOpacity = value;
            model->SetModelOpacity(GetModelOpacityValue());
        }
    }

    // Parameter curves.
    for (; c < curveCount && curves[c].type == VantorMotionCurveTarget::Parameter; ++c)
    {
        const VantorMotionCurve& curve = curves[c];
        const vtrInt32 parameterIndex = CurveParameterIndex(model, parameterCount, c);
        if (parameterIndex == -1)
        {
            continue;
        }
        vtrFloat32 value = EvaluateCurve(c, time, isCorrection, loopEnd);
        if (std::isnan(value))
        {
            continue;
        }
        // Read before this curve writes, as the starting point of the blend further down.
        const vtrFloat32 sourceValue = model->GetParameterValue(parameterIndex);

        // Eye blink scales the curve and lip sync, below, is added to it: a curve value of 0.8
        // with eye blink 0.5 gives 0.4, and 0.3 with lip sync 0.2 gives 0.5.
        if (eyeBlinkValue != UnsetValue)
        {
            vtrBool matched = false;
            // Goes on after a match, because an id listed twice needs both bits set; otherwise the
            // later pass would write the parameter again.
            for (vtrInt32 i = 0; i < eyeBlinkCount; ++i)
            {
                if (_eyeBlinkParameterIds[i] == curve.id)
                {
                    matched = true;
                    eyeBlinkFlags |= 1ULL << i;
                }
            }
            if (matched)
            {
                value *= eyeBlinkValue;
            }
        }
        if (lipSyncValue != UnsetValue)
        {
            vtrBool matched = false;
            for (vtrInt32 i = 0; i < lipSyncCount; ++i)
            {
                if (_lipSyncParameterIds[i] == curve.id)
                {
                    matched = true;
                    lipSyncFlags |= 1ULL << i;
                }
            }
            if (matched)
            {
                value += lipSyncValue;
            }
        }

        // Comes after the effects, so that the combined value is the one brought into the
        // repeating range, and before the blend.
        if (model->IsRepeat(parameterIndex))
        {
            value = model->GetParameterRepeatValue(parameterIndex, value);
        }

        vtrFloat32 result;
        // Without fades of its own the curve takes the motion's fadeWeight. A single own fade is
        // enough for the other branch, where a missing side falls back to the motion's fadeIn or
        // fadeOut.
        if (curve.fadeInTime < 0.0f && curve.fadeOutTime < 0.0f)
        {
            result = sourceValue + (value - sourceValue) * fadeWeight;
        }
        else
        {
            vtrFloat32 curveFadeIn;
            if (curve.fadeInTime < 0.0f)
            {
                curveFadeIn = fadeIn;
            }
            else if (curve.fadeInTime == 0.0f)
            {
                // Full strength at once; the division below would have no meaning for a fade time
                // of 0.
                curveFadeIn = 1.0f;
            }
            else
            {
                curveFadeIn = VantorMath::GetEasingSine(
                    (userTimeSeconds - motionQueueEntry->GetFadeInStartTime()) / curve.fadeInTime);
            }

            vtrFloat32 curveFadeOut;
            if (curve.fadeOutTime < 0.0f)
            {
                curveFadeOut = fadeOut;
            }
            else if (curve.fadeOutTime == 0.0f || motionQueueEntry->GetEndTime() < 0.0f)
            {
                curveFadeOut = 1.0f;
            }
            else
            {
                curveFadeOut = VantorMath::GetEasingSine((motionQueueEntry->GetEndTime() - userTimeSeconds) /
                                                         curve.fadeOutTime);
            }

            // Rebuilt from _weight, because fadeWeight already contains the motion's own fades.
            // From 0 towards 1 with _weight 1, a fade in of 0.5 and a fade out of 1, the result is
            // 0.5.
            result = sourceValue + (value - sourceValue) * (_weight * curveFadeIn * curveFadeOut);
        }
        // The same rule as in WriteBlended: a NaN must not reach the model.
        if (std::isnan(result))
        {
            continue;
        }
        model->SetParameterValue(parameterIndex, result, 1.0f);
    }

    // Effect parameters that no curve of their own has written follow the effect value.
    if (eyeBlinkValue != UnsetValue)
    {
        for (vtrInt32 i = 0; i < eyeBlinkCount; ++i)
        {
            if ((eyeBlinkFlags >> i) & 1ULL)
            {
                continue;
            }
            // These parameters have no curve index at hand, so they are written by id, and with
            // the motion's fadeWeight, since no curve gives them fades of their own.
            WriteBlended(model, _eyeBlinkParameterIds[i], eyeBlinkValue, fadeWeight);
        }
    }
    if (lipSyncValue != UnsetValue)
    {
        for (vtrInt32 i = 0; i < lipSyncCount; ++i)
        {
            if ((lipSyncFlags >> i) & 1ULL)
            {
                continue;
            }
            WriteBlended(model, _lipSyncParameterIds[i], lipSyncValue, fadeWeight);
        }
    }

    // Part opacity curves drive the parameter named after the part, which the pose reads;
    // they are written at full weight, without fades.
    for (; c < curveCount && curves[c].type == VantorMotionCurveTarget::PartOpacity; ++c)
    {
        const vtrInt32 parameterIndex = CurveParameterIndex(model, parameterCount, c);
        if (parameterIndex == -1)
        {
            continue;
        }
        const vtrFloat32 value = EvaluateCurve(c, time, isCorrection, loopEnd);
        if (std::isnan(value))
        {
            continue;
        }
        model->SetParameterValue(parameterIndex, value, 1.0f);
    }

    // Compares the unwrapped offset, because the wrapped time never passes loopEnd while looping.
    if (timeOffsetSeconds >= loopEnd)
    {
        if (_isLoop)
        {
            UpdateForNextLoop(motionQueueEntry, userTimeSeconds, time);
        }
        else
        {
            // The callback runs before the entry is marked as finished.
            if (_onFinishedMotion != nullptr)
            {
                _onFinishedMotion(this);
            }
            motionQueueEntry->IsFinished(true);
        }
    }

    _lastWeight = fadeWeight;
}

void VantorMotion::UpdateForNextLoop(VantorMotionQueueEntry* motionQueueEntry, vtrFloat32 userTimeSeconds,
                                     vtrFloat32 motionTimeSeconds)
{
    if (motionQueueEntry == nullptr)
    {
        return;
    }
    if (_motionBehavior == MotionBehavior::Restart)
    {
        motionQueueEntry->SetStartTime(userTimeSeconds);
        // Without this flag the fade-in start stays where it was, and later loops do not fade in
        // again.
        if (_isLoopFadeIn)
        {
            motionQueueEntry->SetFadeInStartTime(userTimeSeconds);
        }
        return;
    }

    // Seamless: the time past the loop end carries into the next loop.
    motionQueueEntry->SetStartTime(userTimeSeconds - motionTimeSeconds);
    if (_isLoopFadeIn)
    {
        motionQueueEntry->SetFadeInStartTime(userTimeSeconds - motionTimeSeconds);
    }
    if (_onFinishedMotion != nullptr)
    {
        _onFinishedMotion(this);
    }
}

// -1 stands for no fixed end while looping; GetLoopDuration gives the length of one pass in either
// case.
vtrFloat32 VantorMotion::GetDuration()
{
    return _isLoop ? -1.0f : _loopDurationSeconds;
}

vtrFloat32 VantorMotion::GetLoopDuration()
{
    return _loopDurationSeconds;
}

// Collects the events after beforeCheckTimeSeconds up to and including motionTimeSeconds, so calls
// with adjoining spans report each event once: from 1.0 to 1.5, an event at 1.0 is left out and
// one at 1.5 is reported. The result is a member that the next call refills, and its pointers lead
// into _motionData, so neither should be kept for long.
const vtrVector<const vtrString*>& VantorMotion::GetFiredEvent(vtrFloat32 beforeCheckTimeSeconds,
                                                               vtrFloat32 motionTimeSeconds)
{
    // Shrinking keeps the storage, so firing events allocates only the first time.
    _firedEventValues.UpdateSize(0);
    for (vtrInt32 i = 0; i < _motionData->events.GetSize(); ++i)
    {
        const VantorMotionEvent& event = _motionData->events[i];
        if (event.fireTime > beforeCheckTimeSeconds && event.fireTime <= motionTimeSeconds)
        {
            _firedEventValues.PushBack(&event.value);
        }
    }
    return _firedEventValues;
}

// Compares the id's text, so it works before _modelCurveIdOpacity has been looked up. The index is
// not checked here; callers keep it within the curve table.
vtrBool VantorMotion::IsModelOpacityCurve(vtrInt32 curveIndex) const
{
    const VantorMotionCurve& curve = _motionData->curves[curveIndex];
    return curve.type == VantorMotionCurveTarget::Model && curve.id != nullptr &&
           curve.id->GetString() == IdNameOpacity;
}

vtrBool VantorMotion::IsExistModelOpacity() const
{
    return GetModelOpacityIndex() != -1;
}

// Returns the first opacity curve when there are several, and -1 when there is none.
vtrInt32 VantorMotion::GetModelOpacityIndex() const
{
    for (vtrInt32 i = 0; i < _motionData->curveCount; ++i)
    {
        if (IsModelOpacityCurve(i))
        {
            return i;
        }
    }
    return -1;
}

// Gives null for an index out of range or a curve that is not the model's opacity. The handle is
// looked up here if no update has done so yet, which is why the method is not const.
const VantorId* VantorMotion::GetModelOpacityId(vtrInt32 index)
{
    if (index < 0 || index >= _motionData->curveCount || !IsModelOpacityCurve(index))
    {
        return nullptr;
    }
    if (_modelCurveIdOpacity == nullptr)
    {
        _modelCurveIdOpacity = VantorFramework::GetIdManager()->GetId(IdNameOpacity);
    }
    return _modelCurveIdOpacity;
}

// The value the opacity curve gave in the latest update, or 1 as long as none has set it.
vtrFloat32 VantorMotion::GetModelOpacityValue() const
{
    return _modelOpacity;
}

// Changes the first curve with this id, whatever its target, and does nothing for an unknown id. A
// negative value returns the curve to the motion's fade in, and 0 switches its fade in off. It
// takes effect with the next update.
void VantorMotion::SetParameterFadeInTime(VantorIdHandle parameterId, vtrFloat32 value)
{
    for (vtrInt32 i = 0; i < _motionData->curves.GetSize(); ++i)
    {
        if (_motionData->curves[i].id == parameterId)
        {
            _motionData->curves[i].fadeInTime = value;
            return;
        }
    }
}

// Follows the same rules as SetParameterFadeInTime. Once either time is 0 or more,
// DoUpdateParameters stops using fadeWeight for the curve and multiplies the separate fades
// instead.
void VantorMotion::SetParameterFadeOutTime(VantorIdHandle parameterId, vtrFloat32 value)
{
    for (vtrInt32 i = 0; i < _motionData->curves.GetSize(); ++i)
    {
        if (_motionData->curves[i].id == parameterId)
        {
            _motionData->curves[i].fadeOutTime = value;
            return;
        }
    }
}

// -1 can mean two things: no curve has this id, or the curve has no fade in of its own.
vtrFloat32 VantorMotion::GetParameterFadeInTime(VantorIdHandle parameterId) const
{
    for (vtrInt32 i = 0; i < _motionData->curves.GetSize(); ++i)
    {
        if (_motionData->curves[i].id == parameterId)
        {
            return _motionData->curves[i].fadeInTime;
        }
    }
    return -1.0f;
}

// As with the fade in, -1 does not tell an unknown id from a curve without its own fade out.
vtrFloat32 VantorMotion::GetParameterFadeOutTime(VantorIdHandle parameterId) const
{
    for (vtrInt32 i = 0; i < _motionData->curves.GetSize(); ++i)
    {
        if (_motionData->curves[i].id == parameterId)
        {
            return _motionData->curves[i].fadeOutTime;
        }
    }
    return -1.0f;
}

// An id's position in its list is also its bit in the masks of DoUpdateParameters, so only the
// first 64 of each list are driven. The lists have an effect only while the motion has a model
// curve for that effect.
void VantorMotion::SetEffectIds(const vtrVector<VantorIdHandle>& eyeBlinkParameterIds,
                                const vtrVector<VantorIdHandle>& lipSyncParameterIds)
{
    _eyeBlinkParameterIds = eyeBlinkParameterIds;
    _lipSyncParameterIds = lipSyncParameterIds;
}

// Logs on every call and then forwards, as do the three methods below.
void VantorMotion::IsLoop(vtrBool loop)
{
    VTR_LOG_WARNING("IsLoop(vtrBool loop) is a deprecated function. Please use SetLoop(vtrBool loop).");
    SetLoop(loop);
}

vtrBool VantorMotion::IsLoop()
{
    VTR_LOG_WARNING("IsLoop() is a deprecated function. Please use GetLoop().");
    return GetLoop();
}

void VantorMotion::IsLoopFadeIn(vtrBool loopFadeIn)
{
    VTR_LOG_WARNING("IsLoopFadeIn(vtrBool loopFadeIn) is a deprecated function. Please use "
                    "SetLoopFadeIn(vtrBool loopFadeIn).");
    SetLoopFadeIn(loopFadeIn);
}

vtrBool VantorMotion::IsLoopFadeIn()
{
    VTR_LOG_WARNING("IsLoopFadeIn() is a deprecated function. Please use GetLoopFadeIn().");
    return GetLoopFadeIn();
}

} // namespace Framework
} // namespace Vantor
