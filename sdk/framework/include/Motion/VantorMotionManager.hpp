#pragma once

#include "../Type/vtrType.hpp"
#include "VantorMotionQueueManager.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * A motion queue with priorities: the priority of what plays now and of a motion that is
 * reserved (being loaded) to play next. 0 means none; larger numbers are stronger.
 * Starting does not compare priorities: callers use ReserveMotion or GetCurrentPriority.
 */
class VantorMotionManager : public VantorMotionQueueManager
{
public:
    VantorMotionManager();
    ~VantorMotionManager() override;

    vtrInt32 GetCurrentPriority() const { return _currentPriority; }
    vtrInt32 GetReservePriority() const { return _reservePriority; }
    void SetReservePriority(vtrInt32 val) { _reservePriority = val; }

    /**
     * Starts motion at priority: clears the reservation when it is for this priority and
     * makes priority current (also for a null motion), then StartMotion.
     */
    VantorMotionQueueEntryHandle StartMotionPriority(AVantorMotion* motion, vtrBool autoDelete,
                                                     vtrInt32 priority);

    /** Advances the user time by deltaTimeSeconds and updates; an emptied queue drops its priority. */
    vtrBool UpdateMotion(VantorModel* model, vtrFloat32 deltaTimeSeconds);

    /** Reserves priority when it is above both the reserved and the current one. */
    vtrBool ReserveMotion(vtrInt32 priority);

private:
    vtrInt32 _currentPriority;
    vtrInt32 _reservePriority;
};

} // namespace Framework
} // namespace Vantor
