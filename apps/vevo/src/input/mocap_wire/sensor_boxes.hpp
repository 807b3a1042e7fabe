#pragma once
// The box layer of the motion-capture sensors' datagrams: every box is a 32-bit little-endian
// payload length (the 8 header bytes not counted), a four-byte tag and the payload, which holds
// either child boxes back to back or one little-endian value. The readers work on views into the
// datagram's buffer and copy nothing but texts; the writers build the same layout for the sender
// stand-in, the tests and the benchmark.

#include <QByteArray>
#include <QByteArrayView>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include <cstdint>
#include <optional>

namespace Tavrin::Selvo::Mocopi
{

namespace Tag
{
inline constexpr char Head[] = "head";
inline constexpr char FormatType[] = "ftyp";
inline constexpr char Version[] = "vrsn";
inline constexpr char SenderDefinition[] = "sndf";
inline constexpr char IpAddress[] = "ipad";
inline constexpr char ReceivePort[] = "rcvp";
inline constexpr char SkeletonDefinition[] = "skdf";
inline constexpr char Bones[] = "bons";
inline constexpr char BoneData[] = "bndt";
inline constexpr char BoneId[] = "bnid";
inline constexpr char ParentBoneId[] = "pbid";
inline constexpr char Transform[] = "tran";
inline constexpr char FrameData[] = "fram";
inline constexpr char FrameNumber[] = "fnum";
inline constexpr char Time[] = "time";
inline constexpr char UtcTime[] = "uttm";
inline constexpr char BoneTransforms[] = "btrs";
inline constexpr char BoneTransformData[] = "btdt";
inline constexpr char TimeCode[] = "tmcd";
} // namespace Tag

inline constexpr qsizetype BoxHeaderSize = 8;
// Rotation quaternion x, y, z, w, then translation x, y, z: seven 32-bit floats.
inline constexpr qsizetype TransformSize = 28;
inline constexpr char FormatName[] = "sony motion format";
inline constexpr std::uint8_t FormatVersion = 1;
inline constexpr int BoneCount = 27;

struct Box
{
    QString type;        // the tag decoded as UTF-8; empty for the empty box
    QByteArrayView data; // the payload, inside the datagram's buffer

    // The empty box stands for a box that was cut short (or nothing left to read).
    bool isEmpty() const { return type.isEmpty() && data.isEmpty(); }
};

// The box at the front of `bytes`, which then starts after it. A box that is cut short (fewer than
// 8 bytes, or a length running past the end) gives the empty box and leaves `bytes` as it was.
Box readBox(QByteArrayView& bytes);

// A value of type T read little-endian from the first bytes of a payload; nothing when the payload
// is shorter than T. Defined for std::uint8_t, std::int16_t, std::uint16_t, std::uint32_t,
// std::uint64_t, float and double.
template <typename T> std::optional<T> readValue(QByteArrayView payload);

// The whole payload as UTF-8 (a terminating zero byte stays part of the text).
QString readString(QByteArrayView payload);

// translate(t) × rotate(q) of the seven floats, the quaternion taken as sent (not normalised);
// the identity for a payload shorter than TransformSize.
QMatrix4x4 readTransform(QByteArrayView payload);

// Writers, for building datagrams.
QByteArray box(const char* tag, const QByteArray& payload);
template <typename T> QByteArray valueBox(const char* tag, T value);
QByteArray transformPayload(const QQuaternion& rotation, const QVector3D& translation);

} // namespace Tavrin::Selvo::Mocopi
