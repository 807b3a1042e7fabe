/*
 * Puts priorities on top of the motion queue: ReserveMotion claims one, StartMotionPriority makes
 * it current, and UpdateMotion resets it once everything has finished.
 */
#include "Motion/VantorMotionManager.hpp"

namespace Vantor
{
namespace Framework
{

VantorMotionManager::VantorMotionManager() : _currentPriority(0), _reservePriority(0) {}

VantorMotionManager::~VantorMotionManager() {}

VantorMotionQueueEntryHandle VantorMotionManager::StartMotionPriority(AVantorMotion* motion,
                                                                      vtrBool autoDelete, vtrInt32 priority)
{
    // Starting with the reserved priority uses up the reservation; any other priority leaves it
    // standing.
    if (priority == _reservePriority)
    {
        _reservePriority = 0;
    }
    _currentPriority = priority;
    return StartMotion(motion, autoDelete);
}

vtrBool VantorMotionManager::UpdateMotion(VantorModel* model, vtrFloat32 deltaTimeSeconds)
{
    _userTimeSeconds += deltaTimeSeconds;
    const vtrBool updated = DoUpdateMotion(model, _userTimeSeconds);
    if (IsFinished())
    {
        _currentPriority = 0;
    }
    return updated;
}

vtrBool VantorMotionManager::ReserveMotion(vtrInt32 priority)
{
    // Ties lose: with a current priority of 2 and nothing reserved, 2 is refused and 3 is
    // accepted.
    if (priority <= _reservePriority || priority <= _currentPriority)
    {
        return false;
    }
    _reservePriority = priority;
    return true;
}

} // namespace Framework
} // namespace Vantor
