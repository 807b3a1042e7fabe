/*
 * Keeps the list of motion playbacks, advances them and reports their events. StartMotion appends
 * an entry and asks the older ones to fade out; DoUpdateMotion then walks the list, applies each
 * motion, fires its events and deletes what has finished. The manager owns the entries, and
 * callers refer to them by handle. Handlers and event callbacks may call back into the manager
 * during the walk, so while _isUpdating is set a stop is only noted, and the entries are deleted
 * when the walk is over.
 */
#include "Motion/VantorMotionQueueManager.hpp"

#include "Motion/AVantorMotion.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{

VantorMotionQueueManager::VantorMotionQueueManager()
    : _userTimeSeconds(0.0f), _eventCallback(nullptr), _eventCustomData(nullptr), _isUpdating(false),
      _stopRequested(false), _stoppedEntryCount(0)
{
}

VantorMotionQueueManager::~VantorMotionQueueManager()
{
    // Motions queued with autoDelete are deleted along with their entries; the others remain the
    // caller's to free.
    DeleteAllEntries();
}

VantorMotionQueueEntryHandle VantorMotionQueueManager::StartMotion(AVantorMotion* motion, vtrBool autoDelete,
                                                                   vtrFloat32 userTimeSeconds)
{
    (void)userTimeSeconds;
    VTR_LOG_WARNING(
        "StartMotion(AVantorMotion* motion, vtrBool autoDelete, vtrFloat32 userTimeSeconds) is a "
        "deprecated function. Please use StartMotion(AVantorMotion* motion, vtrBool autoDelete).");
    return StartMotion(motion, autoDelete);
}

// Ownership under autoDelete passes to the queue only when a valid handle comes back. On either
// failure path the motion is neither stored nor deleted.
VantorMotionQueueEntryHandle VantorMotionQueueManager::StartMotion(AVantorMotion* motion, vtrBool autoDelete)
{
    if (motion == nullptr)
    {
        return InvalidMotionQueueEntryHandleValue;
    }

    // Allocated before anything else changes, so a failure here leaves the motions already playing
    // without a fade-out.
    VantorMotionQueueEntry* entry = VTR_NEW VantorMotionQueueEntry();
    if (entry == nullptr)
    {
        VTR_LOG_ERROR("Failed to allocate a motion queue entry.");
        return InvalidMotionQueueEntryHandleValue;
    }

    // Every playback already queued fades out, each with its own motion's fade-out time.
    for (vtrInt32 i = 0; i < _motions.GetSize(); ++i)
    {
        VantorMotionQueueEntry* queued = _motions[i];
        if (queued == nullptr || queued->_motion == nullptr)
        {
            continue;
        }
        queued->SetFadeout(queued->_motion->GetFadeOutTime());
    }

    entry->_autoDelete = autoDelete;
    entry->_motion = motion;
    // Appended after the fade-out loop, so the new playback does not fade itself.
    _motions.PushBack(entry, false);
    return entry->_motionQueueEntryHandle;
}

// Besides answering, this drops entries that have no motion. Finished entries that still have one
// count as finished but stay in the list until DoUpdateMotion deletes them.
vtrBool VantorMotionQueueManager::IsFinished()
{
    for (vtrInt32 i = 0; i < _motions.GetSize();)
    {
        VantorMotionQueueEntry* entry = _motions[i];
        // During an update the list is being walked by index: remove nothing then.
        if (entry == nullptr || entry->_motion == nullptr)
        {
            if (!_isUpdating)
            {
                VtrDelete(entry);
                // The next entry moves into slot i, so the index is not advanced.
                _motions.Remove(i);
                continue;
            }
            ++i;
            continue;
        }
        if (!entry->IsFinished())
        {
            return false;
        }
        ++i;
    }
    return true;
}

// A handle that matches no entry counts as finished, because a finished playback is deleted and
// can no longer be found.
vtrBool VantorMotionQueueManager::IsFinished(VantorMotionQueueEntryHandle motionQueueEntryNumber)
{
    for (vtrInt32 i = 0; i < _motions.GetSize(); ++i)
    {
        VantorMotionQueueEntry* entry = _motions[i];
        if (entry != nullptr && entry->_motionQueueEntryHandle == motionQueueEntryNumber &&
            !entry->IsFinished())
        {
            return false;
        }
    }
    return true;
}

void VantorMotionQueueManager::StopAllMotions()
{
    if (_isUpdating)
    {
        // The update still holds the entry it is working on; it deletes these entries when
        // done. Motions started after this call (by the same handler) are kept.
        _stopRequested = true;
        // Marks where the stopped entries end. If 3 are queued now and the handler then starts
        // another, the list holds 4 but only the first 3 are deleted. A second stop in the same
        // update raises the count to cover the newcomer too.
        _stoppedEntryCount = _motions.GetSize();
        for (vtrInt32 i = 0; i < _motions.GetSize(); ++i)
        {
            if (_motions[i] != nullptr)
            {
                // Makes IsFinished report these playbacks as done for the rest of the update,
                // although they still exist.
                _motions[i]->IsFinished(true);
            }
        }
        return;
    }
    DeleteAllEntries();
}

void VantorMotionQueueManager::DeleteAllEntries()
{
    for (vtrInt32 i = 0; i < _motions.GetSize(); ++i)
    {
        VtrDelete(_motions[i]);
    }
    _motions.Clear();
}

// The returned pointer still belongs to the queue and dangles once an update or a stop deletes the
// entry; null means the handle is not in the list.
VantorMotionQueueEntry*
VantorMotionQueueManager::GetVantorMotionQueueEntry(VantorMotionQueueEntryHandle motionQueueEntryNumber)
{
    for (vtrInt32 i = 0; i < _motions.GetSize(); ++i)
    {
        VantorMotionQueueEntry* entry = _motions[i];
        if (entry != nullptr && entry->_motionQueueEntryHandle == motionQueueEntryNumber)
        {
            return entry;
        }
    }
    return nullptr;
}

void VantorMotionQueueManager::SetEventCallback(VantorMotionEventFunction callback, void* customData)
{
    _eventCallback = callback;
    _eventCustomData = customData;
}

// Returns true if at least one motion was applied to the model, even when a stop request then cut
// the walk short.
vtrBool VantorMotionQueueManager::DoUpdateMotion(VantorModel* model, vtrFloat32 userTimeSeconds)
{
    // An update started from a handler or event callback of this queue would remove
    // entries under the running walk.
    if (_isUpdating)
    {
        return false;
    }
    vtrBool updated = false;
    _isUpdating = true;

    // Walked by index: handlers and event callbacks may start motions, which appends.
    for (vtrInt32 i = 0; i < _motions.GetSize() && !_stopRequested;)
    {
        VantorMotionQueueEntry* entry = _motions[i];
        if (entry == nullptr)
        {
            _motions.Remove(i);
            continue;
        }

        AVantorMotion* motion = entry->_motion;
        if (motion == nullptr)
        {
            VtrDelete(entry);
            _motions.Remove(i);
            continue;
        }

        motion->UpdateParameters(model, entry, userTimeSeconds);
        updated = true;
        // A handler run by the motion may have called StopAllMotions, in which case this playback
        // fires no further events.
        if (_stopRequested)
        {
            break;
        }

        // Event times are measured from the playback's start.
        const vtrVector<const vtrString*>& firedList = motion->GetFiredEvent(
            entry->GetLastCheckEventTime() - entry->GetStartTime(), userTimeSeconds - entry->GetStartTime());
        if (_eventCallback != nullptr)
        {
            for (vtrInt32 e = 0; e < firedList.GetSize() && !_stopRequested; ++e)
            {
                _eventCallback(this, *firedList[e], _eventCustomData);
            }
        }
        if (_stopRequested)
        {
            break;
        }
        // Set only after firing, so the next window begins where this one ended. For a playback
        // started at 0.5 s, updates at 1.0 s and 1.5 s make the second one ask for events from 0.5
        // to 1.0.
        entry->SetLastCheckEventTime(userTimeSeconds);

        // Tested after the events, so those of the final stretch are still reported before the
        // entry goes.
        if (entry->IsFinished())
        {
            VtrDelete(entry);
            _motions.Remove(i);
            continue;
        }
        // Runs on each update while the flag is set. Later calls compute later ends, which
        // StartFadeout ignores, so the first fade keeps its end time.
        if (entry->IsTriggeredFadeOut())
        {
            entry->StartFadeout(entry->GetFadeOutSeconds(), userTimeSeconds);
        }
        ++i;
    }

    _isUpdating = false;
    if (_stopRequested)
    {
        // The walk stopped at the request, so the stopped entries are still the first ones.
        for (vtrInt32 i = 0; i < _stoppedEntryCount; ++i)
        {
            // Always index 0, because each removal moves the next stopped entry to the front.
            VtrDelete(_motions[0]);
            _motions.Remove(0);
        }
        _stopRequested = false;
        _stoppedEntryCount = 0;
    }
    return updated;
}

} // namespace Framework
} // namespace Vantor
