/*
 * Keeps the timing and fade state of one queued playback, and deletes its motion at the end if it
 * was given ownership.
 */
#include "Motion/VantorMotionQueueEntry.hpp"

#include "Motion/AVantorMotion.hpp"

namespace Vantor
{
namespace Framework
{

// A negative end time means that no end is set yet. The handle is the entry's own address, so it
// identifies the entry only while that entry exists.
VantorMotionQueueEntry::VantorMotionQueueEntry()
    : _autoDelete(false), _motion(nullptr), _available(true), _finished(false), _started(false),
      _startTimeSeconds(-1.0f), _fadeInStartTimeSeconds(0.0f), _endTimeSeconds(-1.0f),
      _stateTimeSeconds(0.0f), _stateWeight(0.0f), _lastEventCheckSeconds(0.0f), _fadeOutSeconds(0.0f),
      _isTriggeredFadeOut(false), _motionQueueEntryHandle(this)
{
}

VantorMotionQueueEntry::~VantorMotionQueueEntry()
{
    if (_autoDelete && _motion != nullptr)
    {
        AVantorMotion::Delete(_motion);
    }
}

// Only records the request; the queue's next update passes the stored length to StartFadeout.
void VantorMotionQueueEntry::SetFadeout(vtrFloat32 fadeOutSeconds)
{
    _fadeOutSeconds = fadeOutSeconds;
    _isTriggeredFadeOut = true;
}

void VantorMotionQueueEntry::StartFadeout(vtrFloat32 fadeOutSeconds, vtrFloat32 userTimeSeconds)
{
    // At 10 s a fade of 2 s ends at 12 s: an unset end or one at 15 s becomes 12 s, while one at
    // 11 s stays.
    const vtrFloat32 newEndTimeSeconds = userTimeSeconds + fadeOutSeconds;
    _isTriggeredFadeOut = true;

    // A fade-out may bring the end forward, never push it back.
    if (_endTimeSeconds < 0.0f || newEndTimeSeconds < _endTimeSeconds)
    {
        _endTimeSeconds = newEndTimeSeconds;
    }
}

} // namespace Framework
} // namespace Vantor
