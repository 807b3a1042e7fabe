/*
 * Gives typed access to the JSON of one motion and checks that its curve data agrees with its own
 * metadata. The constructor hands the buffer to CreateVantorJson, and the getters then look their
 * value up in the tree on every call, so no result is cached here. Look-ups start at GetRoot and
 * go on through GetMeta for values of the whole motion or GetCurve for a single curve. Counts
 * exist in two forms: those declared in the metadata and those measured on the lists.
 * HasConsistency is where the two are compared, so a caller that mixes them depends on it having
 * returned true.
 */
#include "Motion/VantorMotionJson.hpp"

#include "Id/VantorIdManager.hpp"
#include "Motion/MotionSegmentWalk.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

// Member names exactly as they are spelled in the JSON. FadeInTime and FadeOutTime are looked up
// both in the metadata and in single curves, so a change to either affects both places.
const vtrChar* const Meta = "Meta";
const vtrChar* const Duration = "Duration";
const vtrChar* const Loop = "Loop";
const vtrChar* const AreBeziersRestricted = "AreBeziersRestricted";
const vtrChar* const CurveCount = "CurveCount";
const vtrChar* const Fps = "Fps";
const vtrChar* const TotalSegmentCount = "TotalSegmentCount";
const vtrChar* const TotalPointCount = "TotalPointCount";
const vtrChar* const Curves = "Curves";
const vtrChar* const Target = "Target";
const vtrChar* const Id = "Id";
const vtrChar* const FadeInTime = "FadeInTime";
const vtrChar* const FadeOutTime = "FadeOutTime";
const vtrChar* const Segments = "Segments";
const vtrChar* const UserData = "UserData";
const vtrChar* const UserDataCount = "UserDataCount";
const vtrChar* const TotalUserDataSize = "TotalUserDataSize";
const vtrChar* const Time = "Time";
const vtrChar* const Value = "Value";

// Present: the key exists and is not JSON null.
vtrBool IsPresent(Utils::Value& value)
{
    return !value.IsNull() && !value.IsError();
}

// A text member that is absent or holds no text reads as the empty text. The reader's
// own sentinels carry texts ("NullValue", or the message of the last failed look-up)
// that would otherwise become event values and curve ids.
const vtrChar* TextOf(Utils::Value& value)
{
    return (value.IsString() && !value.IsError()) ? value.GetRawString() : "";
}

vtrInt32 ListSize(Utils::Value& value)
{
    // Anything other than an array counts as empty, so a loop bounded by this size does not run
    // for a missing or mistyped member.
    return value.IsArray() ? value.GetSize() : 0;
}

// Visitor for Internal::WalkCurveSegments that tallies one curve. The first point belongs to no
// segment and is counted by itself; each segment then adds only its further points. If two
// segments have 1 and 3 further points, the result is 2 segments and 1 + 1 + 3 = 5 points.
struct SegmentCounter
{
    void FirstPoint(vtrInt32) { ++points; }
    void Segment(VantorMotionSegmentType type, vtrInt32)
    {
        ++segments;
        points += Internal::FurtherPointCount(type);
    }

    // Wider than the 32-bit counts in the metadata, as are the totals these are added to in
    // HasConsistency.
    vtrInt64 segments = 0;
    vtrInt64 points = 0;
};

} // namespace

VantorMotionJson::VantorMotionJson(const vtrByte* buffer, vtrUint32 size)
{
    CreateVantorJson(buffer, size);
}

VantorMotionJson::~VantorMotionJson()
{
    DeleteVantorJson();
}

Utils::Value& VantorMotionJson::GetRoot() const
{
    // With no document the shared null value stands in, so the getters can chain look-ups without
    // testing _json themselves.
    return _json != nullptr ? _json->GetRoot() : *Utils::Value::NullValue;
}

Utils::Value& VantorMotionJson::GetMeta() const
{
    return GetRoot()[Meta];
}

Utils::Value& VantorMotionJson::GetCurve(vtrInt32 curveIndex) const
{
    // The index is passed on without a range check here. GetCurveListSize gives the real length of
    // this list; GetMotionCurveCount only gives the declared one.
    return GetRoot()[Curves][curveIndex];
}

vtrFloat32 VantorMotionJson::GetMotionDuration() const
{
    return GetMeta()[Duration].ToFloat();
}

vtrBool VantorMotionJson::IsMotionLoop() const
{
    return GetMeta()[Loop].ToBoolean();
}

vtrFloat32 VantorMotionJson::GetMotionFps() const
{
    return GetMeta()[Fps].ToFloat();
}

vtrInt32 VantorMotionJson::GetMotionCurveCount() const
{
    // The declared number, which can differ from the length of the Curves list until
    // HasConsistency has confirmed it.
    return GetMeta()[CurveCount].ToInt();
}

vtrInt32 VantorMotionJson::GetMotionTotalSegmentCount() const
{
    return GetMeta()[TotalSegmentCount].ToInt();
}

vtrInt32 VantorMotionJson::GetMotionTotalPointCount() const
{
    return GetMeta()[TotalPointCount].ToInt();
}

vtrInt32 VantorMotionJson::GetEventCount() const
{
    return GetMeta()[UserDataCount].ToInt();
}

vtrInt32 VantorMotionJson::GetTotalEventValueSize() const
{
    return GetMeta()[TotalUserDataSize].ToInt();
}

// Only the restricted-Beziers flag is backed by the metadata; every other flagType reads as false.
vtrBool VantorMotionJson::GetEvaluationOptionFlag(vtrInt32 flagType) const
{
    if (flagType == EvaluationOptionFlag_AreBeziersRestricted)
    {
        return GetMeta()[AreBeziersRestricted].ToBoolean();
    }
    return false;
}

vtrBool VantorMotionJson::IsExistMotionFadeInTime() const
{
    // Separates a stored time, including 0, from a missing or null one, which the plain float of
    // GetMotionFadeInTime cannot express.
    return IsPresent(GetMeta()[FadeInTime]);
}

vtrBool VantorMotionJson::IsExistMotionFadeOutTime() const
{
    return IsPresent(GetMeta()[FadeOutTime]);
}

vtrFloat32 VantorMotionJson::GetMotionFadeInTime() const
{
    return GetMeta()[FadeInTime].ToFloat();
}

vtrFloat32 VantorMotionJson::GetMotionFadeOutTime() const
{
    return GetMeta()[FadeOutTime].ToFloat();
}

const vtrChar* VantorMotionJson::GetMotionCurveTarget(vtrInt32 curveIndex) const
{
    return TextOf(GetCurve(curveIndex)[Target]);
}

VantorIdHandle VantorMotionJson::GetMotionCurveId(vtrInt32 curveIndex) const
{
    Utils::Value& id = GetCurve(curveIndex)[Id];
    VantorIdManager* ids = VantorFramework::GetIdManager();
    // A missing or non-text id becomes the id of the empty text, so a sentinel's own text never
    // reaches the id manager.
    return (id.IsString() && !id.IsError()) ? ids->GetId(id) : ids->GetId("");
}

vtrBool VantorMotionJson::IsExistMotionCurveFadeInTime(vtrInt32 curveIndex) const
{
    return IsPresent(GetCurve(curveIndex)[FadeInTime]);
}

vtrBool VantorMotionJson::IsExistMotionCurveFadeOutTime(vtrInt32 curveIndex) const
{
    return IsPresent(GetCurve(curveIndex)[FadeOutTime]);
}

vtrFloat32 VantorMotionJson::GetMotionCurveFadeInTime(vtrInt32 curveIndex) const
{
    return GetCurve(curveIndex)[FadeInTime].ToFloat();
}

vtrFloat32 VantorMotionJson::GetMotionCurveFadeOutTime(vtrInt32 curveIndex) const
{
    return GetCurve(curveIndex)[FadeOutTime].ToFloat();
}

// Length of the flat Segments array, whose elements GetMotionCurveSegment reads as single floats.
// It is not the number of decoded segments; CountCurveSegments yields that.
vtrInt32 VantorMotionJson::GetMotionCurveSegmentCount(vtrInt32 curveIndex) const
{
    return ListSize(GetCurve(curveIndex)[Segments]);
}

vtrFloat32 VantorMotionJson::GetMotionCurveSegment(vtrInt32 curveIndex, vtrInt32 segmentIndex) const
{
    return GetCurve(curveIndex)[Segments][segmentIndex].ToFloat();
}

vtrFloat32 VantorMotionJson::GetEventTime(vtrInt32 userDataIndex) const
{
    return GetRoot()[UserData][userDataIndex][Time].ToFloat();
}

const vtrChar* VantorMotionJson::GetEventValue(vtrInt32 userDataIndex) const
{
    return TextOf(GetRoot()[UserData][userDataIndex][Value]);
}

vtrInt32 VantorMotionJson::GetCurveListSize() const
{
    // HasConsistency loops up to this measured size and not the declared count, so it never asks
    // for a curve past the end of the list.
    return ListSize(GetRoot()[Curves]);
}

vtrInt32 VantorMotionJson::GetEventListSize() const
{
    return ListSize(GetRoot()[UserData]);
}

vtrBool VantorMotionJson::CountCurveSegments(vtrInt32 curveIndex, vtrInt64* outSegmentCount,
                                             vtrInt64* outPointCount) const
{
    SegmentCounter counter;
    // Both outputs are written even when the walk fails, and then hold whatever had been tallied.
    // Use them only when the result is true.
    const vtrBool decodable = Internal::WalkCurveSegments(*this, curveIndex, counter);
    *outSegmentCount = counter.segments;
    *outPointCount = counter.points;
    return decodable;
}

// Measures every curve, then compares the sums with the metadata. Curves of 2 and 3 segments add
// up to 5, so a declared TotalSegmentCount of 4 logs a warning and gives false.
vtrBool VantorMotionJson::HasConsistency() const
{
    if (!IsValid())
    {
        return false;
    }

    const vtrInt32 curveCount = GetCurveListSize();
    vtrInt64 totalSegmentCount = 0;
    vtrInt64 totalPointCount = 0;
    for (vtrInt32 curveIndex = 0; curveIndex < curveCount; ++curveIndex)
    {
        vtrInt64 segmentCount = 0;
        vtrInt64 pointCount = 0;
        if (!CountCurveSegments(curveIndex, &segmentCount, &pointCount))
        {
            VTR_LOG_WARNING("Unknown segment type in curve %d of motion3.json.", curveIndex);
            // One undecodable curve makes both totals meaningless, so the comparisons below are
            // skipped.
            return false;
        }
        totalSegmentCount += segmentCount;
        totalPointCount += pointCount;
    }

    // Mismatches do not return early: all three comparisons run, so one call logs every count that
    // is off.
    vtrBool result = true;
    if (curveCount != GetMotionCurveCount())
    {
        VTR_LOG_WARNING("The number of curves does not match the metadata.");
        result = false;
    }
    if (totalSegmentCount != GetMotionTotalSegmentCount())
    {
        VTR_LOG_WARNING("The number of segment does not match the metadata.");
        result = false;
    }
    if (totalPointCount != GetMotionTotalPointCount())
    {
        VTR_LOG_WARNING("The number of point does not match the metadata.");
        result = false;
    }
    return result;
}

} // namespace Framework
} // namespace Vantor
