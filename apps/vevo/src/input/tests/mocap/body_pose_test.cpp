// The body pose solver on skeletons of the sender stand-in, posed bone by bone: positions at
// rest, hip sway, head yaw against the hips, roll against the chest, the arm down, out and up,
// the wrapped hand angle, and the degenerate skeleton whose reach is not a number.
#include "input/mocopi_body_pose.hpp"
#include "input/mocopi_bone.hpp"
#include "input/mocopi_device.hpp"
#include "sensor_poses.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Tavrin::Selvo::Mocopi
{
namespace
{

using Framework::SourceParameters;
using MocapSender::Pose;

QQuaternion euler(float pitch, float yaw, float roll)
{
    return QQuaternion::fromEulerAngles(pitch, yaw, roll);
}

// The stand-in's skeleton in the given pose, read as the receiver reads it.
SourceParameters solve(const Pose& pose)
{
    Device device(QHostAddress::LocalHost, 12351);
    DeviceApplier applier(&device);
    parseDatagram(MocapSender::skeletonDatagram(), applier);
    parseDatagram(MocapSender::frameDatagram(pose, 0, 0.0f, 0.0), applier);
    return solveBodyPose(device.bones());
}

Pose rest()
{
    return MocapSender::poseAt(QStringLiteral("rest"), 0.0);
}

Pose with(std::initializer_list<std::pair<int, QQuaternion>> rotations)
{
    Pose pose = rest();
    for (const auto& [bone, rotation] : rotations)
    {
        pose.rotations[bone] = rotation;
    }
    return pose;
}

struct PoseCase
{
    const char* name;
    Pose pose;
    std::map<QString, float> expected;
};

TEST(BodyPoseTest, PosesGiveTheirAngles)
{
    const QList<PoseCase> cases{
        {"rest",
         rest(),
         {{"PositionX", 0},
          {"PositionY", 0},
          {"PositionZ", 0},
          {"BodyPositionX", 0},
          {"BodyPositionY", 0},
          {"BodyPositionZ", 0},
          {"HipSway", 0},
          {"Yaw", 0},
          {"UpperArmLeftAngleZ", 90},
          {"ElbowLeftPositionX", 1},
          {"HandLeftFound", 1},
          {"HandLeftPositionX", 1},
          {"UpperArmRightAngleZ", 90},
          {"ElbowRightPositionX", 1},
          {"HandRightFound", 1},
          {"HandRightPositionX", 1},
          {"UpperLegLeftAngleZ", 0},
          {"KneeLeftPositionY", -1},
          {"FootRightPositionY", -1}}},
        {"hips rolled 30 degrees", with({{0, euler(0, 0, 30)}}), {{"HipSway", -10}}},
        {"hips and head turned together", with({{0, euler(0, 40, 0)}}), {{"Yaw", 0}, {"TorsoAngleX", 0}}},
        {"head turned against the hips", with({{0, euler(0, 40, 0)}, {10, euler(0, 20, 0)}}), {{"Yaw", -20}}},
        {"head roll 10 over chest roll 4",
         with({{7, euler(0, 0, 4)}, {10, euler(0, 0, 6)}}),
         {{"Roll", 10},
          {"TorsoAngleZ", 4},
          {"RollRelative", 6},
          {"UpperArmLeftAngleZ", 86},
          {"UpperArmLeftAngleZRelative", 90},
          {"UpperArmRightAngleZ", 94},
          {"UpperArmRightAngleZRelative", 90}}},
        {"left arm down",
         with({{16, euler(0, 0, 90)}}),
         {{"UpperArmLeftAngleY", 0},
          {"UpperArmLeftAngleZ", 0},
          {"ElbowLeftAngle", 0},
          {"ElbowLeftPositionY", -1},
          {"HandLeftFound", 0},
          {"HandLeftPositionX", -1.0f / 3.0f}}},
        {"left arm up", with({{16, euler(0, 0, -90)}}), {{"HandLeftFound", 2}, {"ElbowLeftPositionY", 1}}},
        {"left forearm straight down",
         with({{17, euler(0, 0, 90)}}),
         {{"LowerArmLeftAngleZ", 0},
          {"HandLeftAngleZ", 180},
          {"ElbowLeftAngle", 90},
          {"LowerArmLeftAngleZRelative", -90}}},
        {"left forearm 10 degrees inwards",
         with({{17, euler(0, 0, 100)}}),
         {{"LowerArmLeftAngleZ", -10}, {"HandLeftAngleZ", -170}}},
        {"left forearm 10 degrees outwards",
         with({{17, euler(0, 0, 80)}}),
         {{"LowerArmLeftAngleZ", 10}, {"HandLeftAngleZ", 170}}},
    };
    for (const PoseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SourceParameters result = solve(c.pose);
        int missing = 0;
        // A straight joint may round its cosine past 1 and drop its angle; nothing else is left out.
        for (const QString& id : {"ElbowLeftAngle", "ElbowRightAngle", "KneeLeftAngle", "KneeRightAngle"})
        {
            missing += result.contains(id) ? 0 : 1;
        }
        EXPECT_EQ(result.ids().size() + missing, 76);
        for (const auto& [id, value] : c.expected)
        {
            ASSERT_TRUE(result.contains(id)) << id.toStdString();
            EXPECT_NEAR(result.value(id), value, 1e-3) << id.toStdString();
        }
    }
}

TEST(BodyPoseTest, TheSidesMirrorThroughX)
{
    // The "Right" arm and leg take the pose of the "Left" ones turned the other way.
    const SourceParameters left =
        solve(with({{16, euler(20, 0, 60)}, {17, euler(0, 10, 30)}, {23, euler(-15, 0, -10)}}));
    const SourceParameters right =
        solve(with({{12, euler(20, 0, -60)}, {13, euler(0, -10, -30)}, {19, euler(-15, 0, 10)}}));
    for (const QString& id : left.ids())
    {
        if (id.contains(u"Left"))
        {
            SCOPED_TRACE(id.toStdString());
            const QString mirrored = QString(id).replace(QStringLiteral("Left"), QStringLiteral("Right"));
            EXPECT_NEAR(right.value(mirrored), left.value(id), 1e-3);
        }
    }
}

TEST(BodyPoseTest, ASkeletonWithoutADefinitionDropsTheUndefinedValues)
{
    // Every bone an identity root: each limb sits at one point, and its reach is 0 / 0.
    Device device(QHostAddress::LocalHost, 12351);
    const SourceParameters result = solveBodyPose(device.bones());
    QStringList missing;
    for (const char* side : {"Left", "Right"})
    {
        for (const char* id : {"Hand%1Found", "Hand%1PositionX", "Hand%1PositionY", "Hand%1PositionZ",
                               "Foot%1PositionX", "Foot%1PositionY", "Foot%1PositionZ"})
        {
            missing << QString::fromLatin1(id).arg(QLatin1String(side));
        }
    }
    for (const QString& id : missing)
    {
        EXPECT_FALSE(result.contains(id)) << id.toStdString();
    }
    EXPECT_EQ(result.ids().size(), 76 - missing.size());
    // The angle to a zero vector is 90 degrees.
    EXPECT_FLOAT_EQ(result.value("UpperArmLeftAngleY"), 0.0f);
    EXPECT_FLOAT_EQ(result.value("ElbowLeftAngle"), 90.0f);
}

TEST(BodyPoseTest, HelperAngles)
{
    for (const auto& [in, out] : std::initializer_list<std::pair<float, float>>{
             {180, 180}, {-180, 180}, {190, -170}, {-190, 170}, {540, 180}, {-10, -10}, {359.5f, -0.5f}})
    {
        EXPECT_FLOAT_EQ(wrapDegrees(in), out) << in;
    }
    EXPECT_FLOAT_EQ(planarAngle(QVector2D(0, 0)), -float(M_PI) / 2);
    EXPECT_FLOAT_EQ(planarAngle(QVector2D(-1, 0)), -float(M_PI));
    EXPECT_FLOAT_EQ(planarAngle(QVector2D(0, 2)), float(M_PI) / 2);
    // Signed towards the hint, whatever the third component.
    const QVector3D down(0, -1, 0);
    EXPECT_NEAR(signedPlaneAngle(down, QVector3D(-1, -1, 5), QVector3D(-1, 0, 0)), float(M_PI) / 4, 1e-6);
    EXPECT_NEAR(signedPlaneAngle(down, QVector3D(1, -1, 5), QVector3D(-1, 0, 0)), -float(M_PI) / 4, 1e-6);
    EXPECT_EQ(projectOnto(QVector3D(0, 3, 0), QVector3D(1, 2, 3)), QVector3D(0, 2, 0));
}

} // namespace
} // namespace Tavrin::Selvo::Mocopi
