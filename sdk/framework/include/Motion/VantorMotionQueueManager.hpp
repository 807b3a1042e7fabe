#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorMotionQueueEntry.hpp"

namespace Vantor
{
namespace Framework
{

class AVantorMotion;
class VantorModel;
class VantorMotionQueueManager;

/** Receives each fired event of a queue, in order, during the queue's update. */
typedef void (*VantorMotionEventFunction)(const VantorMotionQueueManager* caller, const vtrString& eventValue,
                                          void* customData);

/**
 * Plays motions: starting one fades out every playback already queued, the update
 * applies the playbacks oldest first (so a newer one lands on top and the two cross-fade),
 * reports fired events and deletes finished playbacks. Owns its entries.
 *
 * The queue's clock, the user time, is the sum of the time steps given to the update.
 */
class VantorMotionQueueManager
{
public:
    VantorMotionQueueManager();

    /** Deletes every entry, and with it each auto-delete motion. */
    virtual ~VantorMotionQueueManager();

    VantorMotionQueueManager(const VantorMotionQueueManager&) = delete;
    VantorMotionQueueManager& operator=(const VantorMotionQueueManager&) = delete;

    /**
     * Queues a playback of motion, first triggering the fade-out of every queued one. With
     * autoDelete the queue deletes the motion with its entry; otherwise the motion must
     * outlive the playback. A null motion gives InvalidMotionQueueEntryHandleValue.
     */
    VantorMotionQueueEntryHandle StartMotion(AVantorMotion* motion, vtrBool autoDelete);

    /** Deprecated: logs a warning and ignores userTimeSeconds. */
    VantorMotionQueueEntryHandle StartMotion(AVantorMotion* motion, vtrBool autoDelete,
                                             vtrFloat32 userTimeSeconds);

    /** Whether no playback with a motion is unfinished (true for an empty queue). */
    vtrBool IsFinished();

    /** Whether the playback is finished; an unknown handle counts as finished. */
    vtrBool IsFinished(VantorMotionQueueEntryHandle motionQueueEntryNumber);

    /**
     * Deletes every playback at once, without a fade: parameters keep what the last update
     * wrote. Called from a handler or event callback during this queue's update, the
     * playbacks are marked finished and deleted at the close of that update instead, so the
     * update never touches a deleted entry; motions started after the call stay queued.
     */
    void StopAllMotions();

    /** The entry of the handle, or null. */
    VantorMotionQueueEntry* GetVantorMotionQueueEntry(VantorMotionQueueEntryHandle motionQueueEntryNumber);

    /** The entries, oldest first. */
    vtrVector<VantorMotionQueueEntry*>* GetVantorMotionQueueEntries() { return &_motions; }

    /** The function that receives fired events (null: events are dropped) and its data. */
    void SetEventCallback(VantorMotionEventFunction callback, void* customData = nullptr);

    /** One update pass at the user time; true when some playback was applied. */
    virtual vtrBool DoUpdateMotion(VantorModel* model, vtrFloat32 userTimeSeconds);

protected:
    vtrFloat32 _userTimeSeconds;

private:
    // Deletes and removes every entry.
    void DeleteAllEntries();

    vtrVector<VantorMotionQueueEntry*> _motions;
    VantorMotionEventFunction _eventCallback;
    void* _eventCustomData;
    vtrBool _isUpdating;         // inside DoUpdateMotion
    vtrBool _stopRequested;      // StopAllMotions was called during the update
    vtrInt32 _stoppedEntryCount; // the entries it stopped: the first ones of the list
};

} // namespace Framework
} // namespace Vantor
