/*
 * Names the motion-capture parameters and registers those that are this input's own, with group
 * and range. registerMocopiAttributes feeds the shared registry through the local append, and
 * appendArm and appendLeg expand per-side name patterns with sided. mocopiParameterIds builds the
 * full list separately, so a new id has to be added in both places, and in the pose solver that
 * fills in its value under the same spelling.
 */
#include "input/mocopi_attributes.hpp"

#include "framework/pipeline/source_attributes.hpp"

#include <QStringList>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Attribute = Framework::SourceAttributes::Attribute;

// The maximum comes first, so {90, -90} reads as from 90 down to -90; swapped numbers would
// compile without complaint.
struct Range
{
    float max;
    float min;
};

void append(const QString& group, const QStringList& ids, Range range)
{
    for (const QString& id : ids)
    {
        // Exactly the half-turn ranges wrap round.
        const bool circular = range.max == 180.0f && range.min == -180.0f;
        // An upper arm's Z angle with {180, -180} is registered as circular; the elbow angle with
        // {180, 0} is not, although its maximum is the same.
        Framework::SourceAttributes::append(
            Attribute{id, QStringLiteral("mocopi"), group, range.max, range.min, 0.0f, circular});
    }
}

QStringList sided(const QStringList& patterns, const QString& side)
{
    QStringList ids;
    for (const QString& pattern : patterns)
    {
        // "UpperArm%1AngleY" with "Left" becomes "UpperArmLeftAngleY".
        ids.append(pattern.arg(side));
    }
    return ids;
}

void appendArm(const QString& side)
{
    const QString group = QStringLiteral("Arm") + side;
    // Eleven ids a side, appended in the order of armPatterns below. The two ±90 ids have separate
    // calls because joining them would change that order.
    append(group, sided({"UpperArm%1AngleY"}, side), {90, -90});
    append(group, sided({"UpperArm%1AngleZ", "UpperArm%1AngleZRelative", "LowerArm%1AngleX"}, side),
           {180, -180});
    append(group, sided({"LowerArm%1AngleY"}, side), {90, -90});
    append(group, sided({"LowerArm%1AngleZ", "LowerArm%1AngleZRelative"}, side), {180, -180});
    // An angle between two directions has no sign, so it runs from 0 for a straight arm to 180 for
    // one folded back on itself.
    append(group, sided({"Elbow%1Angle"}, side), {180, 0});
    append(group, sided({"Elbow%1PositionX", "Elbow%1PositionY", "Elbow%1PositionZ"}, side), {1, -1});
}

void appendLeg(const QString& side)
{
    const QString group = QStringLiteral("Leg") + side;
    // Ten ids a side. The six leg angles share one narrow range of ±30, where the arms have ±90
    // and ±180.
    append(group,
           sided({"UpperLeg%1AngleY", "UpperLeg%1AngleZ", "LowerLeg%1AngleX", "LowerLeg%1AngleY",
                  "LowerLeg%1AngleZ", "LowerLeg%1AngleZRelative"},
                 side),
           {30, -30});
    append(group, sided({"Knee%1Angle"}, side), {180, 0});
    append(group, sided({"Knee%1PositionX", "Knee%1PositionY", "Knee%1PositionZ"}, side), {1, -1});
}

} // namespace

QStringList mocopiParameterIds()
{
    // Built on the first call and kept; later calls return a QStringList that shares its data
    // until someone changes it.
    static const QStringList ids = []
    {
        const QStringList armPatterns = {
            "UpperArm%1AngleY", "UpperArm%1AngleZ", "UpperArm%1AngleZRelative", "LowerArm%1AngleX",
            "LowerArm%1AngleY", "LowerArm%1AngleZ", "LowerArm%1AngleZRelative", "Elbow%1Angle",
            "Elbow%1PositionX", "Elbow%1PositionY", "Elbow%1PositionZ"};
        const QStringList handPatterns = {"Hand%1Found",    "Hand%1AngleX",    "Hand%1AngleY",
                                          "Hand%1AngleZ",   "Hand%1PositionX", "Hand%1PositionY",
                                          "Hand%1PositionZ"};
        const QStringList legPatterns = {"UpperLeg%1AngleY", "UpperLeg%1AngleZ", "LowerLeg%1AngleX",
                                         "LowerLeg%1AngleY", "LowerLeg%1AngleZ", "LowerLeg%1AngleZRelative",
                                         "Knee%1Angle",      "Knee%1PositionX",  "Knee%1PositionY",
                                         "Knee%1PositionZ"};
        const QString left = QStringLiteral("Left");
        const QString right = QStringLiteral("Right");
        // 14 ids here, then 2 × 11 for the arms, 2 × 7 for the hands, 2 × 10 for the legs and 6
        // for the feet make 76.
        QStringList all = {"Yaw",         "Pitch",         "Roll",          "RollRelative", "PositionX",
                           "PositionY",   "PositionZ",     "HipSway",       "TorsoAngleX",  "TorsoAngleY",
                           "TorsoAngleZ", "BodyPositionX", "BodyPositionY", "BodyPositionZ"};
        all += sided(armPatterns, left) + sided(armPatterns, right);
        // The hand ids are listed here but not registered below. These 14, with Yaw, Pitch, Roll
        // and the three head positions, are the 20 by which the list exceeds the 56.
        all += sided(handPatterns, left) + sided(handPatterns, right);
        all += sided(legPatterns, left) + sided(legPatterns, right);
        all += QStringList{"FootLeftPositionX",  "FootLeftPositionY",  "FootLeftPositionZ",
                           "FootRightPositionX", "FootRightPositionY", "FootRightPositionZ"};
        return all;
    }();
    return ids;
}

void registerMocopiAttributes()
{
    // A plain flag: registration happens on the GUI thread.
    static bool registered = false;
    if (registered)
    {
        return;
    }
    // Set before the appends, so a second call adds nothing twice.
    registered = true;

    append(QStringLiteral("Face"), {QStringLiteral("RollRelative")}, {30, -30});
    // The Body group is filled by three calls because a call carries a single range.
    append(QStringLiteral("Body"), {QStringLiteral("HipSway")}, {10, -10});
    append(QStringLiteral("Body"), {"TorsoAngleX", "TorsoAngleY", "TorsoAngleZ"}, {30, -30});
    append(QStringLiteral("Body"), {"BodyPositionX", "BodyPositionY", "BodyPositionZ"}, {1, -1});
    appendArm(QStringLiteral("Left"));
    appendArm(QStringLiteral("Right"));
    appendLeg(QStringLiteral("Left"));
    appendLeg(QStringLiteral("Right"));
    append(QStringLiteral("FootLeft"), {"FootLeftPositionX", "FootLeftPositionY", "FootLeftPositionZ"},
           {1, -1});
    append(QStringLiteral("FootRight"), {"FootRightPositionX", "FootRightPositionY", "FootRightPositionZ"},
           {1, -1});
}

} // namespace Tavrin::Selvo::Vevo
