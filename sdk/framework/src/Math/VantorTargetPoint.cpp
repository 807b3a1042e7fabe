#include "Math/VantorTargetPoint.hpp"

#include <cmath>

namespace Vantor
{
namespace Framework
{

namespace
{

const vtrFloat32 FrameRate = 30.0f;
// Top speed in units per frame: 4 units per second.
const vtrFloat32 MaxSpeed = 0.13333334f;
// Frames it takes to accelerate from rest to top speed.
const vtrFloat32 FramesToMaxSpeed = 4.5f;
// Closer than this on both axes counts as arrived.
const vtrFloat32 Epsilon = 0.01f;

} // namespace

VantorTargetPoint::VantorTargetPoint()
    : _faceTargetX(0.0f), _faceTargetY(0.0f), _faceX(0.0f), _faceY(0.0f), _faceVX(0.0f), _faceVY(0.0f),
      _lastTimeSeconds(0.0f), _userTimeSeconds(0.0f)
{
}

VantorTargetPoint::~VantorTargetPoint() = default;

void VantorTargetPoint::Update(vtrFloat32 deltaTimeSeconds)
{
    _userTimeSeconds += deltaTimeSeconds;

    if (_lastTimeSeconds == 0.0f)
    {
        _lastTimeSeconds = _userTimeSeconds;
        return;
    }

    const vtrFloat32 frames = (_userTimeSeconds - _lastTimeSeconds) * FrameRate;
    _lastTimeSeconds = _userTimeSeconds;

    const vtrFloat32 maxA = MaxSpeed * frames / FramesToMaxSpeed;

    const vtrFloat32 dx = _faceTargetX - _faceX;
    const vtrFloat32 dy = _faceTargetY - _faceY;
    if (std::fabs(dx) <= Epsilon && std::fabs(dy) <= Epsilon)
    {
        return;
    }

    const vtrFloat32 d = std::sqrt(dx * dx + dy * dy);

    const vtrFloat32 vx = MaxSpeed * dx / d;
    const vtrFloat32 vy = MaxSpeed * dy / d;
    vtrFloat32 ax = vx - _faceVX;
    vtrFloat32 ay = vy - _faceVY;

    const vtrFloat32 a = std::sqrt(ax * ax + ay * ay);
    if (a < -maxA || a > maxA)
    {
        ax *= maxA / a;
        ay *= maxA / a;
    }
    _faceVX += ax;
    _faceVY += ay;

    // Braking distance: the speed from which a constant deceleration of maxA stops the
    // point right at the target.
    const vtrFloat32 maxV = 0.5f * (std::sqrt(maxA * maxA + 16.0f * maxA * d - 8.0f * maxA * d) - maxA);
    const vtrFloat32 speed = std::sqrt(_faceVX * _faceVX + _faceVY * _faceVY);
    if (speed > maxV)
    {
        _faceVX *= maxV / speed;
        _faceVY *= maxV / speed;
    }

    _faceX += _faceVX;
    _faceY += _faceVY;
}

vtrFloat32 VantorTargetPoint::GetX() const
{
    return _faceX;
}

vtrFloat32 VantorTargetPoint::GetY() const
{
    return _faceY;
}

void VantorTargetPoint::Set(vtrFloat32 x, vtrFloat32 y)
{
    _faceTargetX = x;
    _faceTargetY = y;
}

} // namespace Framework
} // namespace Vantor
