#pragma once

// The in-memory form of a keyframe motion. Filled once when a motion file is read (or
// built directly by a recorder) and read-only while the motion plays.

#include "../Id/VantorId.hpp"
#include "../Math/VantorMath.hpp"
#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{

/** What a curve drives. The file texts are "Model", "Parameter" and "PartOpacity". */
enum class VantorMotionCurveTarget : vtrInt32
{
    Model = 0,       ///< a model-wide effect: "EyeBlink", "LipSync", "Opacity"
    Parameter = 1,   ///< a model parameter
    PartOpacity = 2, ///< the parameter that selects a part (the pose reads it)
};

/** How a segment runs from its start point to its end point. */
enum class VantorMotionSegmentType : vtrInt32
{
    Linear = 0,
    Bezier = 1,         ///< two control points between start and end
    Stepped = 2,        ///< the start value until the end time
    InverseStepped = 3, ///< the end value from the start time
};

/** A key: time in seconds, value. */
struct VantorMotionPoint
{
    VantorMotionPoint() : time(0.0f), value(0.0f) {}
    VantorMotionPoint(vtrFloat32 t, vtrFloat32 v) : time(t), value(v) {}

    vtrFloat32 time;
    vtrFloat32 value;
};

struct VantorMotionSegment;

/** The value of a segment at time, given the segment and its first point (the others follow it). */
typedef vtrFloat32 (*VantorMotionSegmentEvaluationFunction)(const VantorMotionSegment& segment,
                                                            const VantorMotionPoint* points, vtrFloat32 time);

/**
 * One stretch of a curve. A Bezier segment uses four consecutive points, the others two;
 * the end point of a segment is the start point of the next.
 */
struct VantorMotionSegment
{
    VantorMotionSegment()
        : evaluate(nullptr), basePointIndex(0), segmentType(VantorMotionSegmentType::Linear), timeCubic()
    {
    }

    VantorMotionSegmentEvaluationFunction evaluate;
    vtrInt32 basePointIndex; // the segment's first point in VantorMotionData::points
    VantorMotionSegmentType segmentType;
    // A Bezier solved for its parameter: the time cubic's parts that no frame changes.
    VantorMath::BezierCubic timeCubic;
};

/** The keys of one target, as segments of the shared tables. */
struct VantorMotionCurve
{
    VantorMotionCurve()
        : type(VantorMotionCurveTarget::Model), id(nullptr), segmentCount(0), baseSegmentIndex(0),
          fadeInTime(-1.0f), fadeOutTime(-1.0f)
    {
    }

    VantorMotionCurveTarget type;
    VantorIdHandle id;
    vtrInt32 segmentCount;
    vtrInt32 baseSegmentIndex; // the curve's first segment in VantorMotionData::segments
    vtrFloat32 fadeInTime;     // seconds; negative: the motion's fade-in applies
    vtrFloat32 fadeOutTime;    // seconds; negative: the motion's fade-out applies
};

/** A text fired when playback passes fireTime (seconds from the motion's start). */
struct VantorMotionEvent
{
    VantorMotionEvent() : fireTime(0.0f) {}

    vtrFloat32 fireTime;
    vtrString value;
};

/** All curves of one motion in flat tables, curve after curve. */
struct VantorMotionData
{
    VantorMotionData() : duration(0.0f), loop(0), curveCount(0), eventCount(0), fps(0.0f) {}

    vtrFloat32 duration; // seconds
    vtrInt16 loop;       // the file's loop flag (0 or 1); playing loops by AVantorMotion::SetLoop
    vtrInt16 curveCount;
    vtrInt32 eventCount;
    vtrFloat32 fps; // frames per second of the source
    vtrVector<VantorMotionCurve> curves;
    vtrVector<VantorMotionSegment> segments;
    vtrVector<VantorMotionPoint> points;
    vtrVector<VantorMotionEvent> events;
};

} // namespace Framework
} // namespace Vantor
