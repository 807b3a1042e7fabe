#pragma once

#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * Follows a drag target (the face direction, for example) with limited speed and
 * acceleration, so that the point eases in and out instead of jumping. Works in frames
 * of 1/30 s whatever the real frame rate.
 */
class VantorTargetPoint
{
public:
    VantorTargetPoint();
    virtual ~VantorTargetPoint();

    /**
     * Advances the point by deltaTimeSeconds. The first call only records the time; the
     * point moves from the second call on.
     */
    void Update(vtrFloat32 deltaTimeSeconds);

    vtrFloat32 GetX() const;
    vtrFloat32 GetY() const;

    /** The target the point moves towards. */
    void Set(vtrFloat32 x, vtrFloat32 y);

private:
    vtrFloat32 _faceTargetX;
    vtrFloat32 _faceTargetY;
    vtrFloat32 _faceX;
    vtrFloat32 _faceY;
    vtrFloat32 _faceVX;
    vtrFloat32 _faceVY;
    vtrFloat32 _lastTimeSeconds;
    vtrFloat32 _userTimeSeconds;
};

} // namespace Framework
} // namespace Vantor
