/*
 * Turns the world matrices of a 27-bone skeleton into named pose parameters. solveBodyPose reads
 * head and body offsets against the rest pose, then builds a body frame from the hips' heading, in
 * which torso, head and limbs are measured. solveArm and solveLeg do each limb from its joint
 * positions, with an Arm or Leg giving the bone indexes, the output ids and the sign that mirrors
 * left and right. Results gather in one SourceParameters, which later steps also read back, so the
 * order of the inserts matters.
 */
#include "input/mocopi_body_pose.hpp"

#include "framework/geometry/transform.hpp"
#include "input/mocopi_bone.hpp"

#include <QMatrix4x4>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Mocopi
{
namespace
{

using Framework::SourceParameters;
using Framework::Transform3D;

// Indexes into the bone list; the limbs' indexes are in the four functions below. The highest in
// use is 26, the left toe, so the list must hold at least 27 bones, none of them null.
enum BoneRole : int
{
    Hips = 0,
    Chest = 7,
    Head = 10,
};

// The ids of one side, made once: the solver runs for every frame of every sender.
struct ArmIds
{
    explicit ArmIds(const QString& side)
    {
        // "Hand%1Found" with "Left" gives "HandLeftFound". The names must match those in
        // mocopiParameterIds letter for letter.
        const auto id = [&](const char* pattern) { return QString::fromLatin1(pattern).arg(side); };
        upperY = id("UpperArm%1AngleY");
        upperZ = id("UpperArm%1AngleZ");
        upperZRelative = id("UpperArm%1AngleZRelative");
        elbowX = id("Elbow%1PositionX");
        elbowY = id("Elbow%1PositionY");
        elbowZ = id("Elbow%1PositionZ");
        elbowAngle = id("Elbow%1Angle");
        lowerX = id("LowerArm%1AngleX");
        lowerY = id("LowerArm%1AngleY");
        lowerZ = id("LowerArm%1AngleZ");
        lowerZRelative = id("LowerArm%1AngleZRelative");
        handFound = id("Hand%1Found");
        handX = id("Hand%1PositionX");
        handY = id("Hand%1PositionY");
        handZ = id("Hand%1PositionZ");
        handAngleX = id("Hand%1AngleX");
        handAngleY = id("Hand%1AngleY");
        handAngleZ = id("Hand%1AngleZ");
    }
    QString upperY, upperZ, upperZRelative, elbowX, elbowY, elbowZ, elbowAngle, lowerX, lowerY, lowerZ,
        lowerZRelative, handFound, handX, handY, handZ, handAngleX, handAngleY, handAngleZ;
};

// The foot has positions only; its direction shows in the lower leg's X angle.
struct LegIds
{
    explicit LegIds(const QString& side)
    {
        const auto id = [&](const char* pattern) { return QString::fromLatin1(pattern).arg(side); };
        upperY = id("UpperLeg%1AngleY");
        upperZ = id("UpperLeg%1AngleZ");
        kneeX = id("Knee%1PositionX");
        kneeY = id("Knee%1PositionY");
        kneeZ = id("Knee%1PositionZ");
        kneeAngle = id("Knee%1Angle");
        lowerX = id("LowerLeg%1AngleX");
        lowerY = id("LowerLeg%1AngleY");
        lowerZ = id("LowerLeg%1AngleZ");
        lowerZRelative = id("LowerLeg%1AngleZRelative");
        footX = id("Foot%1PositionX");
        footY = id("Foot%1PositionY");
        footZ = id("Foot%1PositionZ");
    }
    QString upperY, upperZ, kneeX, kneeY, kneeZ, kneeAngle, lowerX, lowerY, lowerZ, lowerZRelative, footX,
        footY, footZ;
};

// One side's chain. `x` is the sign of the side's X axis: -1 for the "Left" ids, whose arm held
// out points along -X, +1 for the "Right" ids. Every X-valued output and side axis takes it.
struct Arm
{
    ArmIds ids;
    int upper, lower, hand;
    float x;
};

struct Leg
{
    LegIds ids;
    int upper, lower, foot, toe;
    float x;
};

const Arm& leftArm()
{
    // Upper, lower and hand bone in that order, then the side's sign. Built on first use and kept,
    // so the returned reference stays valid.
    static const Arm arm{ArmIds(QStringLiteral("Left")), 16, 17, 18, -1.0f};
    return arm;
}
const Arm& rightArm()
{
    static const Arm arm{ArmIds(QStringLiteral("Right")), 12, 13, 14, 1.0f};
    return arm;
}
const Leg& leftLeg()
{
    // Four bones here: the toe is needed to tell which way the foot points.
    static const Leg leg{LegIds(QStringLiteral("Left")), 23, 24, 25, 26, -1.0f};
    return leg;
}
const Leg& rightLeg()
{
    static const Leg leg{LegIds(QStringLiteral("Right")), 19, 20, 21, 22, 1.0f};
    return leg;
}

// Component by component: a limb folded into one point divides 0 by 0 and gives not a number,
// which leaves its values out (QVector3D's operator/ asserts on a zero divisor).
QVector3D divided(const QVector3D& v, float divisor)
{
    return QVector3D(v.x() / divisor, v.y() / divisor, v.z() / divisor);
}

float degrees(float radians)
{
    return qRadiansToDegrees(radians);
}

QMatrix4x4 restRelative(const Bone* bone)
{
    // How far the bone has moved from its rest pose, in the axes of that pose; a bone at rest
    // gives the identity. Column 3 of the result is the shift.
    return bone->defaultWorldMatrix().inverted() * bone->worldMatrix();
}

// The placement of a bone in the body frame.
Transform3D inBody(const QMatrix4x4& body, const Bone* bone)
{
    return Transform3D::fromMatrix(body * bone->worldMatrix());
}

// Qt's lookAt from the origin towards `forward` with +Z up, applied to v: v's components along
// the side (forward × Z) and the up (side × forward) axes come out first and second.
QVector2D twistPlane(const QVector3D& forward, const QVector3D& v)
{
    // For a limb hanging straight down the up axis comes out as +Z. A v pointing to the front then
    // gives (1, 0), and planarAngle reads that as no twist.
    QMatrix4x4 look;
    look.lookAt(QVector3D(), forward, QVector3D(0.0f, 0.0f, 1.0f));
    const QVector3D q = look.map(v);
    // Up goes first so that planarAngle measures from the up axis.
    return QVector2D(q.y(), q.x());
}

void solveArm(const Arm& arm, const QList<Bone*>& bones, const QMatrix4x4& body, SourceParameters& out)
{
    const ArmIds& id = arm.ids;
    // Shoulder, elbow and hand positions in the body frame, so turning the whole body leaves the
    // arm's values alone.
    const QVector3D pu = inBody(body, bones[arm.upper]).translation;
    const QVector3D pl = inBody(body, bones[arm.lower]).translation;
    const Transform3D hand = inBody(body, bones[arm.hand]);
    const QVector3D ph = hand.translation;

    QVector3D a = pl - pu;
    QVector3D b = ph - pl;
    QVector3D r = ph - pu;
    // The hand's own -Y axis (with its Y scale) in the body frame.
    const QVector3D d = hand.matrix().map(QVector3D(0.0f, -1.0f, 0.0f)) - ph;
    // Has to come before the two normalize calls, which would make both lengths 1. The reach is
    // then a share of the arm's length, 1 for a straight arm, whatever the size of the person.
    r = divided(r, a.length() + b.length());
    a.normalize();
    b.normalize();

    const QVector3D down(0.0f, -1.0f, 0.0f);
    const QVector3D front(0.0f, 0.0f, 1.0f);
    const QVector3D side(arm.x, 0.0f, 0.0f);

    // 90 with the upper arm pointing to the front, 0 hanging down or held out sideways, -90 to the
    // back.
    out.insert(id.upperY, 90.0f - degrees(angleBetween(front, a)));
    // 0 hanging down, 90 held out to the side, 180 straight up, and negative when it crosses the
    // body. The side axis is mirrored, so both arms read alike.
    out.insert(id.upperZ, degrees(signedPlaneAngle(down, a, side)));
    // Reads back two values, so upperZ above and TorsoAngleZ in solveBodyPose must be in already.
    // With the torso at 10, an arm at 40 gives 30 on the right and 50 on the left.
    out.insert(id.upperZRelative, out.value(id.upperZ) - arm.x * out.value(QStringLiteral("TorsoAngleZ")));
    out.insert(id.elbowX, arm.x * a.x());
    out.insert(id.elbowY, a.y());
    out.insert(id.elbowZ, a.z());
    // 0 when the forearm carries on in line with the upper arm, 90 for a right-angled elbow.
    out.insert(id.elbowAngle, degrees(angleBetween(a, b)));
    out.insert(id.lowerX, -arm.x * degrees(planarAngle(twistPlane(b, d))));
    out.insert(id.lowerY, 90.0f - degrees(angleBetween(front, b)));
    out.insert(id.lowerZ, degrees(signedPlaneAngle(down, b, side)));
    out.insert(id.lowerZRelative, out.value(id.lowerZ) - out.value(id.upperZ));
    // The reach along the side axis; a reach across the body raises the found value, and
    // std::max takes a NaN as 0.
    const float outward = arm.x * r.x();
    // A straight arm hanging down has r.y() = -1 and gives 0; a hand level with the shoulder gives
    // 1, or more if it reaches across.
    out.insert(id.handFound, (r.y() + 1.0f) + std::max(0.0f, -outward));
    // Maps an outward reach of -0.5 to 1 onto -1 to 1: -0.5 gives -1, 0.25 gives 0 and 1 gives 1.
    out.insert(id.handX, 2.0f * (0.5f + outward) / 1.5f - 1.0f);
    out.insert(id.handY, r.y());
    out.insert(id.handZ, r.z());
    out.insert(id.handAngleX, out.value(id.lowerX));
    out.insert(id.handAngleY, out.value(id.lowerY));
    // A forearm at -90 gives 270, which wraps to -90.
    out.insert(id.handAngleZ, wrapDegrees(180.0f - out.value(id.lowerZ)));
}

void solveLeg(const Leg& leg, const QList<Bone*>& bones, const QMatrix4x4& body, SourceParameters& out)
{
    const LegIds& id = leg.ids;
    const QVector3D pu = inBody(body, bones[leg.upper]).translation;
    const QVector3D pl = inBody(body, bones[leg.lower]).translation;
    const QVector3D pf = inBody(body, bones[leg.foot]).translation;
    const QVector3D pt = inBody(body, bones[leg.toe]).translation;

    QVector3D a = pl - pu;
    QVector3D b = pf - pl;
    QVector3D r = pf - pu;
    // From foot to toe; takes the part that the hand's own axis plays for the arm's twist.
    const QVector3D e = pt - pf;
    r = divided(r, a.length() + b.length());
    a.normalize();
    b.normalize();

    const QVector3D front(0.0f, 0.0f, 1.0f);
    const QVector3D side(leg.x, 0.0f, 0.0f);

    out.insert(id.upperY, 90.0f - degrees(angleBetween(front, a)));
    // The lift towards the side, 0 hanging down and 90 straight out. Unlike the arm's Z angle it
    // cannot leave ±90.
    out.insert(id.upperZ, 90.0f - degrees(angleBetween(side, a)));
    out.insert(id.kneeX, leg.x * a.x());
    out.insert(id.kneeY, a.y());
    out.insert(id.kneeZ, a.z());
    out.insert(id.kneeAngle, degrees(angleBetween(a, b)));
    out.insert(id.lowerX, -leg.x * degrees(planarAngle(twistPlane(b, e))));
    out.insert(id.lowerY, 90.0f - degrees(angleBetween(front, b)));
    out.insert(id.lowerZ, 90.0f - degrees(angleBetween(side, b)));
    // The side axis tilted along with the upper leg, so a straight leg without forward lean gives
    // 0. With the upper leg at 20 and the lower leg hanging down, the angle is 110 and the result
    // -20.
    const float theta = qDegreesToRadians(out.value(id.upperZ));
    const QVector3D upperLegSide(leg.x * std::cos(theta), std::sin(theta), 0.0f);
    out.insert(id.lowerZRelative, 90.0f - degrees(angleBetween(upperLegSide, b)));
    out.insert(id.footX, leg.x * r.x());
    out.insert(id.footY, r.y());
    out.insert(id.footZ, r.z());
}

} // namespace

float angleBetween(const QVector3D& a, const QVector3D& b)
{
    // In radians, 0 to π. A zero vector stays zero when normalised, so the dot product is 0 and
    // the result a quarter turn.
    return qAcos(QVector3D::dotProduct(a.normalized(), b.normalized()));
}

// The part of v along a; the length of a does not matter. With a = (0, 2, 0) and v = (3, 4, 0) it
// gives (0, 4, 0).
QVector3D projectOnto(const QVector3D& a, const QVector3D& v)
{
    const QVector3D n = a.normalized();
    return n * QVector3D::dotProduct(v, n);
}

float signedPlaneAngle(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    // The part of c at right angles to a. It sets the positive direction, and together with a it
    // spans the plane of measurement.
    const QVector3D hint = c - projectOnto(a, c);
    const QVector3D normal = QVector3D::crossProduct(a, hint);
    // Drops the part of b that sticks out of that plane, so an arm swung forward still gets its
    // sideways angle.
    const QVector3D inPlane = b - projectOnto(normal, b);
    const float sign = QVector3D::dotProduct(inPlane, hint) < 0.0f ? -1.0f : 1.0f;
    return sign * angleBetween(a, inPlane);
}

float planarAngle(const QVector2D& v)
{
    const float alpha = qAcos(QVector2D::dotProduct(QVector2D(1.0f, 0.0f), v.normalized()));
    // Positive on the +Y side. A vector along -X has y = 0 and gives -π, not π.
    return v.y() > 0.0f ? alpha : -alpha;
}

float wrapDegrees(float degrees)
{
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough. The
    // result lies above -180 and up to 180: 270 gives -90, and -180 gives 180.
    const float a = static_cast<float>(std::fmod(static_cast<double>(degrees), 360.0));
    if (a > 180.0f)
    {
        return a - 360.0f;
    }
    if (a <= -180.0f)
    {
        return a + 360.0f;
    }
    return a;
}

SourceParameters solveBodyPose(const QList<Bone*>& bones)
{
    SourceParameters out;

    const QMatrix4x4 head = restRelative(bones[Head]);
    out.insert(QStringLiteral("PositionX"), -head(0, 3));
    out.insert(QStringLiteral("PositionY"), head(1, 3));
    out.insert(QStringLiteral("PositionZ"), head(2, 3));

    const QMatrix4x4 hips = restRelative(bones[Hips]);
    const float rightUpperLegY = restRelative(bones[rightLeg().upper])(1, 3);
    const float leftUpperLegY = restRelative(bones[leftLeg().upper])(1, 3);
    out.insert(QStringLiteral("BodyPositionX"), -hips(0, 3));
    // Takes the lower of the two upper legs, so lifting one side alone does not raise the body.
    // Shifts of -0.05 and 0 give -0.2.
    out.insert(QStringLiteral("BodyPositionY"), 4.0f * qMin(leftUpperLegY, rightUpperLegY));
    out.insert(QStringLiteral("BodyPositionZ"), hips(2, 3));

    Transform3D hipPlacement = Transform3D::fromMatrix(bones[Hips]->worldMatrix());
    // Must be read before rotationZ is cleared below. A hip roll of 15 gives -5.
    out.insert(QStringLiteral("HipSway"), hipPlacement.rotationZ.degrees() / -3.0f);
    // Only the heading comes out of the body frame.
    hipPlacement.rotationX = Framework::Angle();
    hipPlacement.rotationZ = Framework::Angle();
    // Inverted, so that multiplying a world matrix by it moves the bone into the body frame.
    const QMatrix4x4 body = hipPlacement.matrix().inverted();

    const Transform3D chest = inBody(body, bones[Chest]);
    out.insert(QStringLiteral("TorsoAngleX"), -chest.rotationY.degrees());
    out.insert(QStringLiteral("TorsoAngleY"), -chest.rotationX.degrees());
    out.insert(QStringLiteral("TorsoAngleZ"), chest.rotationZ.degrees());

    const Transform3D headPlacement = inBody(body, bones[Head]);
    out.insert(QStringLiteral("Yaw"), -headPlacement.rotationY.degrees());
    out.insert(QStringLiteral("Pitch"), -headPlacement.rotationX.degrees());
    out.insert(QStringLiteral("Roll"), headPlacement.rotationZ.degrees());
    // Head roll without the chest's share: 25 on a chest at 10 gives 15.
    out.insert(QStringLiteral("RollRelative"), headPlacement.rotationZ.degrees() - chest.rotationZ.degrees());

    // The limbs come last because the arms read TorsoAngleZ back from `out`.
    solveArm(leftArm(), bones, body, out);
    solveArm(rightArm(), bones, body, out);
    solveLeg(leftLeg(), bones, body, out);
    solveLeg(rightLeg(), bones, body, out);
    return out;
}

} // namespace Tavrin::Selvo::Mocopi
