#pragma once
// What the sensors' sender app would send, built by our own code: a 27-bone skeleton standing in
// a T-pose (the arm of the "Left" ids along -X, the other along +X), named poses over it (some
// still, some moving with the frame's time), and the datagrams of a skeleton definition and of
// one frame, with the faults the receiver must survive. Shared by the sender stand-in, the tests
// and the benchmark.

#include <QByteArray>
#include <QList>
#include <QQuaternion>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <cstdint>

namespace Tavrin::Selvo::MocapSender
{

struct BoneRest
{
    int parent;       // -1 for the hips
    QVector3D offset; // from the parent, in the parent's space
};

// The 27 bones, index = bone id.
const QList<BoneRest>& skeleton();

// Each bone's rotation against its parent and the hips' position: one frame's content.
struct Pose
{
    QList<QQuaternion> rotations = QList<QQuaternion>(27);
    QVector3D hips;
};

// The names poseAt knows: still poses ("rest", "hips-roll" 30° about Z, "head-yaw" 20° about Y
// against the hips, "left-arm-down", "left-arm-up") and moving ones ("wave", "walk").
QStringList poseNames();
bool isPose(const QString& name);
// The pose `name` at `seconds` since the start of the stream.
Pose poseAt(const QString& name, double seconds);

// One datagram each: the skeleton definition (with `parentOverride` as the parent of bone
// `overriddenBone` when that is 0 to 26), and one frame with every bone's transform.
QByteArray skeletonDatagram(int overriddenBone = -1, int parentOverride = -1);
QByteArray frameDatagram(const Pose& pose, std::uint32_t frameNumber, float timestamp, double utcSeconds);

// A frame made unreadable in the way `kind` names; an empty array for an unknown kind.
QStringList corruptionKinds();
QByteArray corruptedFrame(const QString& kind, const Pose& pose, std::uint32_t frameNumber);

} // namespace Tavrin::Selvo::MocapSender
