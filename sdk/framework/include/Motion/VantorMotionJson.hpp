#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrType.hpp"
#include "../Utils/VantorJson.hpp"
#include "../Utils/VantorJsonHolder.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Reader of a motion3.json file. A key that is absent or holds another kind of value
 * reads as 0, false or the empty text; "present" means that the key exists
 * and is not null. Curve and event indices are not checked: one past the file's lists
 * reads like an absent key.
 *
 * The header's counts are the file's claims; GetCurveListSize, GetEventListSize and
 * CountCurveSegments tell what the file really holds.
 */
class VantorMotionJson : public VantorJsonHolder
{
public:
    /** Flags of GetEvaluationOptionFlag. */
    enum EvaluationOptionFlag : vtrInt32
    {
        EvaluationOptionFlag_AreBeziersRestricted = 0,
    };

    VantorMotionJson(const vtrByte* buffer, vtrUint32 size);
    ~VantorMotionJson() override;

    // "Meta"
    vtrFloat32 GetMotionDuration() const;
    vtrBool IsMotionLoop() const;
    vtrFloat32 GetMotionFps() const;
    vtrInt32 GetMotionCurveCount() const;
    vtrInt32 GetMotionTotalSegmentCount() const;
    vtrInt32 GetMotionTotalPointCount() const;
    vtrInt32 GetEventCount() const;
    /** Offered, not used when reading. */
    vtrInt32 GetTotalEventValueSize() const;
    /** Flag 0: "AreBeziersRestricted"; any other flag is false. */
    vtrBool GetEvaluationOptionFlag(vtrInt32 flagType) const;
    vtrBool IsExistMotionFadeInTime() const;
    vtrBool IsExistMotionFadeOutTime() const;
    vtrFloat32 GetMotionFadeInTime() const;
    vtrFloat32 GetMotionFadeOutTime() const;

    // "Curves"
    /** "Target" text of the curve. */
    const vtrChar* GetMotionCurveTarget(vtrInt32 curveIndex) const;
    /** "Id" of the curve, interned. */
    VantorIdHandle GetMotionCurveId(vtrInt32 curveIndex) const;
    vtrBool IsExistMotionCurveFadeInTime(vtrInt32 curveIndex) const;
    vtrBool IsExistMotionCurveFadeOutTime(vtrInt32 curveIndex) const;
    vtrFloat32 GetMotionCurveFadeInTime(vtrInt32 curveIndex) const;
    vtrFloat32 GetMotionCurveFadeOutTime(vtrInt32 curveIndex) const;
    /** Length of the curve's "Segments" array (0 when it is no array). */
    vtrInt32 GetMotionCurveSegmentCount(vtrInt32 curveIndex) const;
    /** The number at that position of "Segments"; 0 past the end. */
    vtrFloat32 GetMotionCurveSegment(vtrInt32 curveIndex, vtrInt32 segmentIndex) const;

    // "UserData"
    vtrFloat32 GetEventTime(vtrInt32 userDataIndex) const;
    const vtrChar* GetEventValue(vtrInt32 userDataIndex) const;

    /**
     * Whether "CurveCount", "TotalSegmentCount" and "TotalPointCount" match what the
     * curves hold; logs a warning for each mismatch. False when the bytes did not parse or
     * a curve holds a segment type the reader does not know.
     */
    vtrBool HasConsistency() const;

    // What the file really holds, for sizing tables by content rather than by the header.

    /** Number of elements of "Curves"; 0 when it is no array. */
    vtrInt32 GetCurveListSize() const;
    /** Number of elements of "UserData"; 0 when it is no array. */
    vtrInt32 GetEventListSize() const;

    /**
     * Counts the segments and points that the curve's "Segments" array decodes into.
     * False, with the counts so far, when the array holds a segment type outside 0 to 3
     * (such a curve cannot be decoded).
     */
    vtrBool CountCurveSegments(vtrInt32 curveIndex, vtrInt64* outSegmentCount, vtrInt64* outPointCount) const;

private:
    // The root of the document; the shared null value when the bytes did not parse.
    Utils::Value& GetRoot() const;
    Utils::Value& GetCurve(vtrInt32 curveIndex) const;
    Utils::Value& GetMeta() const;
};

} // namespace Framework
} // namespace Vantor
