#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "AVantorMotion.hpp"
#include "VantorMotionData.hpp"

namespace Vantor
{
namespace Framework
{

class VantorMotionJson;

/**
 * A keyframe motion read from a motion3.json file: curves over time that drive
 * parameters, part-selection parameters and the model-wide eye blink, lip sync and
 * opacity, with per-motion and per-curve fades, looping and timed events.
 *
 * Curves are applied grouped by target, Model first, then Parameter, then PartOpacity;
 * a curve out of that order ends the frame's walk.
 */
class VantorMotion : public AVantorMotion
{
public:
    /** How a looping motion restarts. */
    enum class MotionBehavior : vtrInt32
    {
        /** Restarts at the current time; no handler. */
        Restart = 0,
        /**
         * Adds one source frame (1 / fps) to the loop, blends from the last key back to the
         * first during it, keeps the overshoot when wrapping and calls the finished handler
         * at every restart.
         */
        Seamless = 1,
    };

    /**
     * Reads a motion from the bytes; null when they do not parse, when the consistency
     * check is asked for and fails, or when a curve cannot be decoded. Either handler may
     * be null.
     */
    static VantorMotion* Create(const vtrByte* buffer, vtrUint32 size,
                                FinishedMotionCallback onFinishedMotionHandler = nullptr,
                                BeganMotionCallback onBeganMotionHandler = nullptr,
                                vtrBool shouldCheckMotionConsistency = false);

    /** Fade times of the first curve with this id; the getters give -1 when there is none. */
    void SetParameterFadeInTime(VantorIdHandle parameterId, vtrFloat32 value);
    void SetParameterFadeOutTime(VantorIdHandle parameterId, vtrFloat32 value);
    vtrFloat32 GetParameterFadeInTime(VantorIdHandle parameterId) const;
    vtrFloat32 GetParameterFadeOutTime(VantorIdHandle parameterId) const;

    void SetMotionBehavior(MotionBehavior motionBehavior) { _motionBehavior = motionBehavior; }
    MotionBehavior GetMotionBehavior() const { return _motionBehavior; }

    /**
     * The parameters that the "EyeBlink" and "LipSync" curves drive (copied). At most the
     * first 64 of each list take part.
     */
    void SetEffectIds(const vtrVector<VantorIdHandle>& eyeBlinkParameterIds,
                      const vtrVector<VantorIdHandle>& lipSyncParameterIds);

    // Deprecated forms of SetLoop/GetLoop/SetLoopFadeIn/GetLoopFadeIn: each logs a warning.
    void IsLoop(vtrBool loop);
    vtrBool IsLoop();
    void IsLoopFadeIn(vtrBool loopFadeIn);
    vtrBool IsLoopFadeIn();

    /** The curves, segments, points and events as read. */
    const VantorMotionData* GetMotionData() const { return _motionData; }

    /** The fade weight of the last frame. */
    vtrFloat32 GetLastWeight() const { return _lastWeight; }

    /** -1 while looping (no end), else the loop duration. */
    vtrFloat32 GetDuration() override;
    vtrFloat32 GetLoopDuration() override;
    const vtrVector<const vtrString*>& GetFiredEvent(vtrFloat32 beforeCheckTimeSeconds,
                                                     vtrFloat32 motionTimeSeconds) override;
    vtrBool IsExistModelOpacity() const override;
    vtrInt32 GetModelOpacityIndex() const override;
    const VantorId* GetModelOpacityId(vtrInt32 index) override;
    ~VantorMotion() override;
    vtrFloat32 GetModelOpacityValue() const override;
    void DoUpdateParameters(VantorModel* model, vtrFloat32 userTimeSeconds, vtrFloat32 fadeWeight,
                            VantorMotionQueueEntry* motionQueueEntry) override;

    /** Starts the next loop once the playback has reached the loop end (motionTimeSeconds is the wrapped
     * time). */
    void UpdateForNextLoop(VantorMotionQueueEntry* motionQueueEntry, vtrFloat32 userTimeSeconds,
                           vtrFloat32 motionTimeSeconds);

private:
    VantorMotion();

    // Reads the file into new motion data; leaves the data null on any failure.
    void Parse(const vtrByte* motionJson, vtrUint32 size, vtrBool shouldCheckMotionConsistency);

    // The value of curve curveIndex at motion time; NaN for a curve without keys.
    vtrFloat32 EvaluateCurve(vtrInt32 curveIndex, vtrFloat32 time, vtrBool isCorrection, vtrFloat32 endTime);

    // The first segment of the curve whose end lies after time, or the curve's end.
    vtrInt32 FindSegment(vtrInt32 curveIndex, vtrFloat32 time);

    vtrBool IsModelOpacityCurve(vtrInt32 curveIndex) const;

    // The model's parameter index for the id of curve curveIndex, as GetParameterIndex gives it;
    // parameterCount is the model's GetParameterCount, which a frame takes once.
    vtrInt32 CurveParameterIndex(VantorModel* model, vtrInt32 parameterCount, vtrInt32 curveIndex);

    vtrFloat32 _sourceFrameRate;
    vtrFloat32 _loopDurationSeconds;
    MotionBehavior _motionBehavior;
    vtrFloat32 _lastWeight;
    VantorMotionData* _motionData;
    vtrVector<VantorIdHandle> _eyeBlinkParameterIds;
    vtrVector<VantorIdHandle> _lipSyncParameterIds;
    VantorIdHandle _modelCurveIdEyeBlink;
    VantorIdHandle _modelCurveIdLipSync;
    VantorIdHandle _modelCurveIdOpacity;
    vtrFloat32 _modelOpacity;
    // What the frames learn about a curve, so that the next frame need not search again.
    struct CurveLookup
    {
        // What _indexedModel answered for the curve's id, -1 where it has not been asked yet.
        // Only indices of the model's own parameters are kept: an absent id is asked each
        // frame, as the model keeps those indices itself.
        vtrInt32 parameterIndex;
        // The segment found last time; -1 when the segments' end times do not rise, so that
        // only the walk from the first segment finds the segment the file means.
        vtrInt32 lastSegment;
        // The times for which lastSegment still starts the tail, from windowStart (included) to
        // windowEnd (excluded); an empty window until a frame has found the segment.
        vtrFloat32 windowStart;
        vtrFloat32 windowEnd;
    };
    vtrVector<CurveLookup> _curveLookups;
    const VantorModel* _indexedModel;
};

} // namespace Framework
} // namespace Vantor
