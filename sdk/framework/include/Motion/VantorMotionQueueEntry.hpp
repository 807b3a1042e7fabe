#pragma once

#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

class AVantorMotion;

/** What the queue gives out for a started playback: the address of its entry. */
typedef void* VantorMotionQueueEntryHandle;

/** The handle that means that nothing was queued (all bits set). */
inline const VantorMotionQueueEntryHandle InvalidMotionQueueEntryHandleValue =
    reinterpret_cast<VantorMotionQueueEntryHandle>(~static_cast<vtrSizeType>(0));

/**
 * One playback of one motion: its state on the queue's clock. The queue creates and
 * deletes the entries of its playbacks. All times are user times of the queue, in seconds.
 */
class VantorMotionQueueEntry
{
public:
    VantorMotionQueueEntry();

    /** With auto-delete set, deletes the motion too; otherwise the caller owns it. */
    virtual ~VantorMotionQueueEntry();

    VantorMotionQueueEntry(const VantorMotionQueueEntry&) = delete;
    VantorMotionQueueEntry& operator=(const VantorMotionQueueEntry&) = delete;

    /** Arms the fade-out with this time; the end time is set by the queue's next update. */
    void SetFadeout(vtrFloat32 fadeOutSeconds);

    /** Arms the fade-out and brings the end time forward to userTime + fadeOutSeconds (never back). */
    void StartFadeout(vtrFloat32 fadeOutSeconds, vtrFloat32 userTimeSeconds);

    vtrBool IsFinished() const { return _finished; }
    void IsFinished(vtrBool f) { _finished = f; }
    vtrBool IsStarted() const { return _started; }
    void IsStarted(vtrBool f) { _started = f; }
    vtrBool IsAvailable() const { return _available; }
    void IsAvailable(vtrBool v) { _available = v; }

    vtrFloat32 GetStartTime() const { return _startTimeSeconds; }
    void SetStartTime(vtrFloat32 startTime) { _startTimeSeconds = startTime; }
    vtrFloat32 GetFadeInStartTime() const { return _fadeInStartTimeSeconds; }
    void SetFadeInStartTime(vtrFloat32 startTime) { _fadeInStartTimeSeconds = startTime; }
    /** Negative: open-ended. */
    vtrFloat32 GetEndTime() const { return _endTimeSeconds; }
    void SetEndTime(vtrFloat32 endTime) { _endTimeSeconds = endTime; }

    /** The time and fade weight of the last frame. */
    void SetState(vtrFloat32 timeSeconds, vtrFloat32 weight)
    {
        _stateTimeSeconds = timeSeconds;
        _stateWeight = weight;
    }
    vtrFloat32 GetStateTime() const { return _stateTimeSeconds; }
    vtrFloat32 GetStateWeight() const { return _stateWeight; }

    vtrFloat32 GetLastCheckEventTime() const { return _lastEventCheckSeconds; }
    void SetLastCheckEventTime(vtrFloat32 checkTime) { _lastEventCheckSeconds = checkTime; }

    vtrBool IsTriggeredFadeOut() const { return _isTriggeredFadeOut; }
    vtrFloat32 GetFadeOutSeconds() const { return _fadeOutSeconds; }

    AVantorMotion* GetVantorMotion() const { return _motion; }

private:
    friend class VantorMotionQueueManager;

    vtrBool _autoDelete;
    AVantorMotion* _motion;
    vtrBool _available;
    vtrBool _finished;
    vtrBool _started;
    vtrFloat32 _startTimeSeconds;
    vtrFloat32 _fadeInStartTimeSeconds;
    vtrFloat32 _endTimeSeconds;
    vtrFloat32 _stateTimeSeconds;
    vtrFloat32 _stateWeight;
    vtrFloat32 _lastEventCheckSeconds;
    vtrFloat32 _fadeOutSeconds;
    vtrBool _isTriggeredFadeOut;
    VantorMotionQueueEntryHandle _motionQueueEntryHandle;
};

} // namespace Framework
} // namespace Vantor
