/*
 * Builds the datagrams of a motion-capture sender as nested boxes: a head, the sender's
 * definition, then either the skeleton or one frame. The skeleton table is the common ground,
 * since an index into it is the bone's id in the definition, in a pose's rotations and in a frame.
 * A pose is computed from a name and a time, then serialised with a frame number. Spoilt frames
 * pass through the same builder as good ones, with faults put in while building or bytes damaged
 * afterwards. Nothing is remembered between calls, so the same arguments give the same bytes.
 */
#include "sensor_poses.hpp"

#include "input/mocap_wire/sensor_boxes.hpp"

#include <QtEndian>
#include <QtMath>

#include <random>

namespace Tavrin::Selvo::MocapSender
{
namespace
{

namespace Tag = Mocopi::Tag;
using Mocopi::box;
using Mocopi::valueBox;

// Both the root's offset in the skeleton and the start of each pose, so definition and rest frames
// agree.
const QVector3D hipsRest(0.0f, 0.95f, 0.0f);

// Degrees about X, Y and Z; Qt applies the roll first, then the pitch, then the yaw.
QQuaternion euler(float pitch, float yaw, float roll)
{
    return QQuaternion::fromEulerAngles(pitch, yaw, roll);
}

// How a frame's boxes may be spoilt.
struct Faults
{
    // The defaults describe a good frame; -1 matches no bone, as ids start at 0.
    QByteArray format = Mocopi::FormatName;
    std::uint8_t version = Mocopi::FormatVersion;
    int shortTransformBone = -1; // this bone's tran is cut to 20 bytes
    int unnamedBone = -1;        // this bone's btdt has no bnid
};

QByteArray head(const Faults& faults)
{
    return box(Tag::Head,
               box(Tag::FormatType, faults.format) + valueBox<std::uint8_t>(Tag::Version, faults.version));
}

QByteArray sender()
{
    return box(Tag::SenderDefinition, valueBox<std::uint64_t>(Tag::IpAddress, 0x0100007f) +
                                          valueBox<std::uint16_t>(Tag::ReceivePort, 12351));
}

QByteArray frame(const Pose& pose, std::uint32_t frameNumber, float timestamp, double utcSeconds,
                 const Faults& faults)
{
    // The pose must hold a rotation for each bone of this table.
    const QList<BoneRest>& bones = skeleton();
    QByteArray transforms;
    for (int id = 0; id < bones.size(); ++id)
    {
        // Only the hips take their position from the pose; the other bones repeat their fixed
        // offsets, so limbs keep their length.
        QByteArray tran =
            Mocopi::transformPayload(pose.rotations[id], id == 0 ? pose.hips : bones[id].offset);
        if (id == faults.shortTransformBone)
        {
            // Cut before it is boxed, so the box is made around the short payload.
            tran.truncate(20);
        }
        const QByteArray boneId =
            id == faults.unnamedBone ? QByteArray() : valueBox<std::int16_t>(Tag::BoneId, std::int16_t(id));
        transforms += box(Tag::BoneTransformData, boneId + box(Tag::Transform, tran));
    }
    // The sender's time code is not read; it is there as the real sender puts it.
    const QByteArray body = valueBox<std::uint32_t>(Tag::FrameNumber, frameNumber) +
                            valueBox<float>(Tag::Time, timestamp) +
                            valueBox<double>(Tag::UtcTime, utcSeconds) +
                            box(Tag::TimeCode, QByteArray(4, '\0')) + box(Tag::BoneTransforms, transforms);
    return head(faults) + sender() + box(Tag::FrameData, body);
}

} // namespace

const QList<BoneRest>& skeleton()
{
    // The position in the list is the bone id, so reordering breaks the ids used by the poses.
    // Offsets are from the parent: the +X hand rests at x = 0.08 + 0.10 + 0.28 + 0.25 = 0.71.
    static const QList<BoneRest> bones{
        {-1, hipsRest},           // 0 hips
        {0, {0.0f, 0.05f, 0.0f}}, // 1 to 7: the spine up to the chest
        {1, {0.0f, 0.05f, 0.0f}},
        {2, {0.0f, 0.05f, 0.0f}},
        {3, {0.0f, 0.05f, 0.0f}},
        {4, {0.0f, 0.05f, 0.0f}},
        {5, {0.0f, 0.05f, 0.0f}},
        {6, {0.0f, 0.05f, 0.0f}},
        {7, {0.0f, 0.08f, 0.0f}}, // 8, 9 neck
        {8, {0.0f, 0.05f, 0.0f}},
        {9, {0.0f, 0.08f, 0.0f}},  // 10 head
        {7, {0.08f, 0.05f, 0.0f}}, // 11 shoulder of the +X arm
        {11, {0.10f, 0.0f, 0.0f}}, // 12 to 14 upper arm, lower arm, hand
        {12, {0.28f, 0.0f, 0.0f}},
        {13, {0.25f, 0.0f, 0.0f}},
        {7, {-0.08f, 0.05f, 0.0f}}, // 15 shoulder of the -X arm
        {15, {-0.10f, 0.0f, 0.0f}}, // 16 to 18
        {16, {-0.28f, 0.0f, 0.0f}},
        {17, {-0.25f, 0.0f, 0.0f}},
        {0, {0.09f, -0.05f, 0.0f}}, // 19 to 22 the +X leg: upper, lower, foot, toes
        {19, {0.0f, -0.42f, 0.0f}},
        {20, {0.0f, -0.42f, 0.0f}},
        {21, {0.0f, -0.05f, 0.12f}},
        {0, {-0.09f, -0.05f, 0.0f}}, // 23 to 26 the -X leg
        {23, {0.0f, -0.42f, 0.0f}},
        {24, {0.0f, -0.42f, 0.0f}},
        {25, {0.0f, -0.05f, 0.12f}},
    };
    return bones;
}

QStringList poseNames()
{
    return {QStringLiteral("rest"),          QStringLiteral("hips-roll"),   QStringLiteral("head-yaw"),
            QStringLiteral("left-arm-down"), QStringLiteral("left-arm-up"), QStringLiteral("wave"),
            QStringLiteral("walk")};
}

bool isPose(const QString& name)
{
    return poseNames().contains(name);
}

Pose poseAt(const QString& name, double seconds)
{
    // "rest" has no branch below; it and an unknown name return the pose with only the hips set.
    Pose pose;
    pose.hips = hipsRest;
    const float phase = static_cast<float>(2.0 * M_PI * seconds);
    if (name == u"hips-roll")
    {
        pose.rotations[0] = euler(0, 0, 30);
    }
    else if (name == u"head-yaw")
    {
        pose.rotations[10] = euler(0, 20, 0);
    }
    else if (name == u"left-arm-down")
    {
        // The next joint's offset (-0.28, 0, 0) turned by +90 about Z becomes (0, -0.28, 0), which
        // points down.
        pose.rotations[16] = euler(0, 0, 90);
    }
    else if (name == u"left-arm-up")
    {
        pose.rotations[16] = euler(0, 0, -90);
    }
    else if (name == u"wave")
    {
        // The +X arm raised, its forearm swinging one and a half times a second.
        pose.rotations[12] = euler(0, 0, 60);
        // Swings between 10 and 70 degrees.
        pose.rotations[13] = euler(0, 0, 40 + 30 * std::sin(1.5f * phase));
        pose.rotations[16] = euler(0, 0, 90);
    }
    else if (name == u"walk")
    {
        // One stride a second, forward along +Z, arms swinging against the legs.
        const float s = std::sin(phase);
        // The hips bob twice a stride and move on without limit: z is 1.2 after two seconds.
        pose.hips = hipsRest + QVector3D(0.0f, 0.02f * std::cos(2 * phase), 0.6f * float(seconds));
        pose.rotations[0] = euler(0, 5 * s, 0);
        pose.rotations[19] = euler(25 * s, 0, 0);
        // Stays between -20 and 0; the other leg's lower bone does the same half a stride later.
        pose.rotations[20] = euler(-20 * (1 - std::cos(phase)) / 2, 0, 0);
        pose.rotations[23] = euler(-25 * s, 0, 0);
        pose.rotations[24] = euler(-20 * (1 + std::cos(phase)) / 2, 0, 0);
        // The right factor acts first: the arm is lowered, then swung about X. In the other order
        // the swing would only twist the arm about its own length.
        pose.rotations[12] = euler(-20 * s, 0, 0) * euler(0, 0, -90);
        pose.rotations[16] = euler(20 * s, 0, 0) * euler(0, 0, 90);
    }
    return pose;
}

// An id outside the table overrides nothing. With (0, 10) the hips hang from the head, whose chain
// of parents leads back to the hips.
QByteArray skeletonDatagram(int overriddenBone, int parentOverride)
{
    const QList<BoneRest>& bones = skeleton();
    QByteArray definitions;
    for (int id = 0; id < bones.size(); ++id)
    {
        const int parent = id == overriddenBone ? parentOverride : bones[id].parent;
        definitions +=
            box(Tag::BoneData, valueBox<std::int16_t>(Tag::BoneId, std::int16_t(id)) +
                                   valueBox<std::int16_t>(Tag::ParentBoneId, std::int16_t(parent)) +
                                   box(Tag::Transform, Mocopi::transformPayload({}, bones[id].offset)));
    }
    return head({}) + sender() + box(Tag::SkeletonDefinition, box(Tag::Bones, definitions));
}

QByteArray frameDatagram(const Pose& pose, std::uint32_t frameNumber, float timestamp, double utcSeconds)
{
    return frame(pose, frameNumber, timestamp, utcSeconds, {});
}

QStringList corruptionKinds()
{
    return {QStringLiteral("truncated"), QStringLiteral("oversized"), QStringLiteral("format"),
            QStringLiteral("version"),   QStringLiteral("transform"), QStringLiteral("bone-id"),
            QStringLiteral("garbage")};
}

QByteArray corruptedFrame(const QString& kind, const Pose& pose, std::uint32_t frameNumber)
{
    Faults faults;
    if (kind == u"format")
    {
        // Differs from the good name only by a trailing zero byte, which a comparison as C strings
        // would miss.
        faults.format.append('\0');
    }
    else if (kind == u"version")
    {
        faults.version = 2;
    }
    else if (kind == u"transform")
    {
        faults.shortTransformBone = 2;
    }
    else if (kind == u"bone-id")
    {
        faults.unnamedBone = 5;
    }
    QByteArray bytes = frame(pose, frameNumber, 0.0f, 0.0, faults);
    if (kind == u"truncated")
    {
        bytes.truncate(bytes.size() / 2);
    }
    else if (kind == u"oversized")
    {
        // Overwrites the first four bytes and leaves the datagram's length alone. The value is so
        // near the 32-bit limit that adding 8 to it wraps to 0.
        qToLittleEndian<std::uint32_t>(0xfffffff8u, bytes.data());
    }
    else if (kind == u"garbage")
    {
        // Seeded with the frame number, so a given frame yields the same garbage in each run, at
        // the good frame's length.
        std::mt19937 random(frameNumber);
        for (char& byte : bytes)
        {
            byte = static_cast<char>(random());
        }
    }
    else if (!corruptionKinds().contains(kind))
    {
        // Kinds spoilt while building also reach this check and pass; an unknown kind would
        // otherwise return a good frame.
        return {};
    }
    return bytes;
}

} // namespace Tavrin::Selvo::MocapSender
