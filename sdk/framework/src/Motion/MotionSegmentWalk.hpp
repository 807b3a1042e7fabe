#pragma once

// The layout of a curve's "Segments" array, walked in one place for both the consistency
// count and the decoding: the first point as (time, value), then per segment its type
// number and its further points, one (time, value) pair or, for a Bezier, three.

#include "Motion/VantorMotionData.hpp"
#include "Motion/VantorMotionJson.hpp"
#include "Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{
namespace Internal
{

/** Points a segment adds after its start point (the start is the previous end). */
inline vtrInt32 FurtherPointCount(VantorMotionSegmentType type)
{
    return type == VantorMotionSegmentType::Bezier ? 3 : 1;
}

/** The segment type of a type number, truncated toward zero; false outside the four types and for NaN. */
inline vtrBool ToSegmentType(vtrFloat32 number, VantorMotionSegmentType* outType)
{
    if (!(number > -1.0f && number < 4.0f))
    {
        return false;
    }
    *outType = static_cast<VantorMotionSegmentType>(static_cast<vtrInt32>(number));
    return true;
}

/**
 * Walks the curve's segments: visitor.FirstPoint(position) once for the curve's first
 * point, then visitor.Segment(type, position) per segment, where position is the index of
 * the type number (its further points follow it). Returns false at a type number it does
 * not know: such a number does not say how far to step, so the walk cannot go on.
 */
template <class Visitor>
vtrBool WalkCurveSegments(const VantorMotionJson& json, vtrInt32 curveIndex, Visitor& visitor)
{
    const vtrInt64 length = json.GetMotionCurveSegmentCount(curveIndex);
    for (vtrInt64 position = 0; position < length;)
    {
        if (position == 0)
        {
            visitor.FirstPoint(0);
            position = 2;
        }
        VantorMotionSegmentType type;
        if (!ToSegmentType(json.GetMotionCurveSegment(curveIndex, static_cast<vtrInt32>(position)), &type))
        {
            return false;
        }
        visitor.Segment(type, static_cast<vtrInt32>(position));
        position += 1 + 2 * FurtherPointCount(type);
    }
    return true;
}

} // namespace Internal
} // namespace Framework
} // namespace Vantor
