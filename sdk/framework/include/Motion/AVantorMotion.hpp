#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;
class VantorMotionQueueEntry;
class AVantorMotion;

/** Called with the motion when a playback starts (began) or ends or loops (finished). */
typedef void (*BeganMotionCallback)(AVantorMotion* self);
typedef void (*FinishedMotionCallback)(AVantorMotion* self);

/**
 * Base of everything that is played through a motion queue: fades, weight, loop flags,
 * the fired events of the last check and the began and finished handlers. The motion is
 * shared data of its playbacks; what changes per playback lives in the queue entry.
 *
 * Created by a static Create of the concrete class and destroyed only through Delete.
 */
class AVantorMotion
{
public:
    /** Runs the virtual destructor and gives the memory back; null is ignored. */
    static void Delete(AVantorMotion* motion);

    /**
     * One frame of one playback at the queue's user time: sets the playback up on its
     * first frame, computes the fade weight, writes the parameters and marks the playback
     * finished once the user time has passed its end time.
     */
    void UpdateParameters(VantorModel* model, VantorMotionQueueEntry* motionQueueEntry,
                          vtrFloat32 userTimeSeconds);

    // Plain fields: no clamping, no side effects. Fade times are seconds; -1 means not set
    // (which the fade weight reads as a factor of 0).
    void SetFadeInTime(vtrFloat32 fadeInSeconds) { _fadeInSeconds = fadeInSeconds; }
    vtrFloat32 GetFadeInTime() const { return _fadeInSeconds; }
    void SetFadeOutTime(vtrFloat32 fadeOutSeconds) { _fadeOutSeconds = fadeOutSeconds; }
    vtrFloat32 GetFadeOutTime() const { return _fadeOutSeconds; }
    void SetWeight(vtrFloat32 weight) { _weight = weight; }
    vtrFloat32 GetWeight() const { return _weight; }
    /** How far into the motion a playback starts, in seconds. */
    void SetOffsetTime(vtrFloat32 offsetSeconds) { _offsetSeconds = offsetSeconds; }
    void SetLoop(vtrBool loop) { _isLoop = loop; }
    vtrBool GetLoop() const { return _isLoop; }
    /** Whether each loop restart fades in again. */
    void SetLoopFadeIn(vtrBool loopFadeIn) { _isLoopFadeIn = loopFadeIn; }
    vtrBool GetLoopFadeIn() const { return _isLoopFadeIn; }

    // The custom data is kept for the handlers to read back; the motion never uses it.
    void SetBeganMotionHandler(BeganMotionCallback onBeganMotionHandler)
    {
        _onBeganMotion = onBeganMotionHandler;
    }
    BeganMotionCallback GetBeganMotionHandler() const { return _onBeganMotion; }
    void SetBeganMotionCustomData(void* onBeganMotionCustomData)
    {
        _onBeganMotionCustomData = onBeganMotionCustomData;
    }
    void* GetBeganMotionCustomData() const { return _onBeganMotionCustomData; }
    void SetBeganMotionHandlerAndMotionCustomData(BeganMotionCallback onBeganMotionHandler,
                                                  void* onBeganMotionCustomData)
    {
        _onBeganMotion = onBeganMotionHandler;
        _onBeganMotionCustomData = onBeganMotionCustomData;
    }

    void SetFinishedMotionHandler(FinishedMotionCallback onFinishedMotionHandler)
    {
        _onFinishedMotion = onFinishedMotionHandler;
    }
    FinishedMotionCallback GetFinishedMotionHandler() const { return _onFinishedMotion; }
    void SetFinishedMotionCustomData(void* onFinishedMotionCustomData)
    {
        _onFinishedMotionCustomData = onFinishedMotionCustomData;
    }
    void* GetFinishedMotionCustomData() const { return _onFinishedMotionCustomData; }
    void SetFinishedMotionHandlerAndMotionCustomData(FinishedMotionCallback onFinishedMotionHandler,
                                                     void* onFinishedMotionCustomData)
    {
        _onFinishedMotion = onFinishedMotionHandler;
        _onFinishedMotionCustomData = onFinishedMotionCustomData;
    }

    /** Length of one playback in seconds; -1: no end. */
    virtual vtrFloat32 GetDuration();

    /** Length of one loop in seconds; -1: none. */
    virtual vtrFloat32 GetLoopDuration();

    /**
     * The events whose fire time lies in (beforeCheckTimeSeconds, motionTimeSeconds],
     * both measured from the playback's start. The list is rebuilt by each call and
     * points at texts of the motion's own data.
     */
    virtual const vtrVector<const vtrString*>& GetFiredEvent(vtrFloat32 beforeCheckTimeSeconds,
                                                             vtrFloat32 motionTimeSeconds);

    /** Whether the motion drives the model opacity. */
    virtual vtrBool IsExistModelOpacity() const;
    /** Index of the curve that drives the model opacity; -1 when none. */
    virtual vtrInt32 GetModelOpacityIndex() const;
    /** The id of the model-opacity curve at that index; null when there is none. */
    virtual const VantorId* GetModelOpacityId(vtrInt32 index);

    virtual ~AVantorMotion();

    /** The model opacity of the last frame. */
    virtual vtrFloat32 GetModelOpacityValue() const;

    // The steps of UpdateParameters, for the concrete motions.

    /** On the first frame of a playback: start times, end time, began handler. */
    void SetupMotionQueueEntry(VantorMotionQueueEntry* motionQueueEntry, vtrFloat32 userTimeSeconds);

    /** weight × eased fade-in × eased fade-out, also stored as the entry's state; -1 for a null entry. */
    vtrFloat32 UpdateFadeWeight(VantorMotionQueueEntry* motionQueueEntry, vtrFloat32 userTimeSeconds);

    /** End time = start time + GetDuration when that is positive, else open-ended (-1). */
    void AdjustEndTime(VantorMotionQueueEntry* motionQueueEntry);

    /** Writes the motion's values into the model, blended by fadeWeight. */
    virtual void DoUpdateParameters(VantorModel* model, vtrFloat32 userTimeSeconds, vtrFloat32 fadeWeight,
                                    VantorMotionQueueEntry* motionQueueEntry) = 0;

protected:
    AVantorMotion();
    AVantorMotion(const AVantorMotion&) = delete;
    AVantorMotion& operator=(const AVantorMotion&) = delete;

    vtrFloat32 _fadeInSeconds;
    vtrFloat32 _fadeOutSeconds;
    vtrFloat32 _weight;
    vtrFloat32 _offsetSeconds;
    vtrBool _isLoop;
    vtrBool _isLoopFadeIn;
    vtrBool _previousLoopState; // the loop flag as the last frame saw it
    vtrVector<const vtrString*> _firedEventValues;
    BeganMotionCallback _onBeganMotion;
    void* _onBeganMotionCustomData;
    FinishedMotionCallback _onFinishedMotion;
    void* _onFinishedMotionCustomData;
};

} // namespace Framework
} // namespace Vantor
