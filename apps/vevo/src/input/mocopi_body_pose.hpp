#pragma once
// The body pose of one motion-capture skeleton as named source values: head position and
// rotation, torso, body position and hip sway, and for each arm and leg its segment angles (in
// degrees), joint and end positions. Limb vectors are taken in the body frame: the hips' position
// and heading taken out, their pitch and roll kept. "Left" and "Right" ids mirror each other
// through X. A value that comes out not a number is left out of the result. Pure functions.

#include "framework/pipeline/source_parameters.hpp"

#include <QList>
#include <QVector2D>
#include <QVector3D>

namespace Tavrin::Selvo::Mocopi
{

class Bone;

// `bones` holds the 27 bones of a device, index = bone id.
Framework::SourceParameters solveBodyPose(const QList<Bone*>& bones);

// Radians between a and b; not clamped, so a rounding past 1 gives not a number.
float angleBetween(const QVector3D& a, const QVector3D& b);
// The part of v along a.
QVector3D projectOnto(const QVector3D& a, const QVector3D& v);
// The angle from a to b within the plane of a and the hint c (c made perpendicular to a), signed
// positive towards c; radians.
float signedPlaneAngle(const QVector3D& a, const QVector3D& b, const QVector3D& c);
// The angle of v from the first axis, positive where its second component is; radians.
float planarAngle(const QVector2D& v);
// Degrees into (-180, 180].
float wrapDegrees(float degrees);

} // namespace Tavrin::Selvo::Mocopi
