/*
 * Runs one playback of a motion on a queue entry. Each update starts the entry if needed, turns
 * the fades into a weight, hands that weight to DoUpdateParameters and finally checks the end
 * time. Start, fade and end times live on the entry, while fade lengths, weight and offset belong
 * to the motion. A negative end time means the playback has no end.
 */
#include "Motion/AVantorMotion.hpp"

#include "Math/VantorMath.hpp"
#include "Motion/VantorMotionQueueEntry.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{

AVantorMotion::AVantorMotion()
    : _fadeInSeconds(-1.0f), _fadeOutSeconds(-1.0f), _weight(1.0f), _offsetSeconds(0.0f), _isLoop(false),
      _isLoopFadeIn(true), _previousLoopState(false), _onBeganMotion(nullptr),
      _onBeganMotionCustomData(nullptr), _onFinishedMotion(nullptr), _onFinishedMotionCustomData(nullptr)
{
}

AVantorMotion::~AVantorMotion() {}

void AVantorMotion::Delete(AVantorMotion* motion)
{
    VtrDelete(motion);
}

void AVantorMotion::UpdateParameters(VantorModel* model, VantorMotionQueueEntry* motionQueueEntry,
                                     vtrFloat32 userTimeSeconds)
{
    if (motionQueueEntry == nullptr || !motionQueueEntry->IsAvailable() || motionQueueEntry->IsFinished())
    {
        return;
    }

    // Must come first: it sets the fade-in start and end times that UpdateFadeWeight reads.
    SetupMotionQueueEntry(motionQueueEntry, userTimeSeconds);
    const vtrFloat32 fadeWeight = UpdateFadeWeight(motionQueueEntry, userTimeSeconds);
    DoUpdateParameters(model, userTimeSeconds, fadeWeight, motionQueueEntry);

    // An end time of exactly 0 never ends a playback here.
    if (motionQueueEntry->GetEndTime() > 0.0f && motionQueueEntry->GetEndTime() < userTimeSeconds)
    {
        // Checked after the parameters are applied, so the frame that passes the end still takes
        // effect. With an end time of 2.0, an update at exactly 2.0 does not finish the entry.
        motionQueueEntry->IsFinished(true);
    }
}

void AVantorMotion::SetupMotionQueueEntry(VantorMotionQueueEntry* motionQueueEntry,
                                          vtrFloat32 userTimeSeconds)
{
    if (motionQueueEntry == nullptr || !motionQueueEntry->IsAvailable() || motionQueueEntry->IsFinished() ||
        motionQueueEntry->IsStarted())
    {
        return;
    }

    motionQueueEntry->IsStarted(true);
    // An offset moves the start back: at time 10 with offset 0.5 the start is 9.5, so playback
    // begins half a second in, while the fade-in still counts from 10.
    motionQueueEntry->SetStartTime(userTimeSeconds - _offsetSeconds);
    motionQueueEntry->SetFadeInStartTime(userTimeSeconds);

    // An end time set by the caller before the first frame stays.
    if (motionQueueEntry->GetEndTime() < 0.0f)
    {
        // Needs the start time set above, because the end is counted from it.
        AdjustEndTime(motionQueueEntry);
    }

    // Reached once per entry, since a started entry returns early above.
    if (_onBeganMotion != nullptr)
    {
        _onBeganMotion(this);
    }
}

vtrFloat32 AVantorMotion::UpdateFadeWeight(VantorMotionQueueEntry* motionQueueEntry,
                                           vtrFloat32 userTimeSeconds)
{
    if (motionQueueEntry == nullptr)
    {
        VTR_LOG_ERROR("motionQueueEntry is null.");
        return -1.0f;
    }

    // Equality with 0, not "0 or less": an unset fade time (-1) eases a negative ratio to 0.
    const vtrFloat32 fadeIn =
        _fadeInSeconds == 0.0f
            ? 1.0f
            : VantorMath::GetEasingSine((userTimeSeconds - motionQueueEntry->GetFadeInStartTime()) /
                                        _fadeInSeconds);
    // With end time 10 and a fade of 2 seconds, time 9 gives the ratio 0.5 and so half weight.
    const vtrFloat32 fadeOut =
        (_fadeOutSeconds == 0.0f || motionQueueEntry->GetEndTime() < 0.0f)
            ? 1.0f
            : VantorMath::GetEasingSine((motionQueueEntry->GetEndTime() - userTimeSeconds) / _fadeOutSeconds);

    const vtrFloat32 fadeWeight = _weight * fadeIn * fadeOut;
    motionQueueEntry->SetState(userTimeSeconds, fadeWeight);
    return fadeWeight;
}

void AVantorMotion::AdjustEndTime(VantorMotionQueueEntry* motionQueueEntry)
{
    if (motionQueueEntry == nullptr)
    {
        return;
    }
    const vtrFloat32 duration = GetDuration();
    // A start of 9.5 and a duration of 3 end at 12.5; a duration of 0 or less gives -1, no end.
    const vtrFloat32 endTime = duration > 0.0f ? motionQueueEntry->GetStartTime() + duration : -1.0f;
    motionQueueEntry->SetEndTime(endTime);
}

vtrFloat32 AVantorMotion::GetDuration()
{
    return -1.0f;
}

vtrFloat32 AVantorMotion::GetLoopDuration()
{
    return -1.0f;
}

const vtrVector<const vtrString*>& AVantorMotion::GetFiredEvent(vtrFloat32 beforeCheckTimeSeconds,
                                                                vtrFloat32 motionTimeSeconds)
{
    (void)beforeCheckTimeSeconds;
    (void)motionTimeSeconds;
    return _firedEventValues;
}

vtrBool AVantorMotion::IsExistModelOpacity() const
{
    return false;
}

vtrInt32 AVantorMotion::GetModelOpacityIndex() const
{
    return -1;
}

const VantorId* AVantorMotion::GetModelOpacityId(vtrInt32 index)
{
    (void)index;
    return nullptr;
}

vtrFloat32 AVantorMotion::GetModelOpacityValue() const
{
    return 1.0f;
}

} // namespace Framework
} // namespace Vantor
