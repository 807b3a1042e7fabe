#pragma once
// Small builders of sensor datagrams for the parser and receiver tests: each returns one box (or
// one datagram) in the wire layout, with room for extra child boxes where a test spoils one.

#include "input/mocap_wire/sensor_boxes.hpp"

#include <QByteArray>
#include <QQuaternion>
#include <QVector3D>

#include <cstdint>
#include <optional>

namespace MocapFixtures
{

namespace Mocopi = Tavrin::Selvo::Mocopi;
namespace Tag = Tavrin::Selvo::Mocopi::Tag;

// Fewer than 8 bytes where a box should start: a box cut short.
inline const QByteArray cutBox("cut");

inline QByteArray head(const QByteArray& format = Mocopi::FormatName, std::optional<std::uint8_t> version = 1,
                       const QByteArray& extra = {})
{
    QByteArray payload = Mocopi::box(Tag::FormatType, format);
    if (version)
    {
        payload += Mocopi::valueBox<std::uint8_t>(Tag::Version, *version);
    }
    return Mocopi::box(Tag::Head, payload + extra);
}

inline QByteArray sender(const QByteArray& extra = {})
{
    return Mocopi::box(Tag::SenderDefinition, Mocopi::valueBox<std::uint64_t>(Tag::IpAddress, 0x0100007f) +
                                                  Mocopi::valueBox<std::uint16_t>(Tag::ReceivePort, 12351) +
                                                  extra);
}

inline QByteArray tran(const QVector3D& translation, const QQuaternion& rotation = {})
{
    return Mocopi::box(Tag::Transform, Mocopi::transformPayload(rotation, translation));
}

inline QByteArray boneId(int id)
{
    return Mocopi::valueBox<std::int16_t>(Tag::BoneId, static_cast<std::int16_t>(id));
}

// A bone definition: id, parent and a translation by (id, 0, 0) unless given.
inline QByteArray bndt(int id, int parent, const QByteArray& extra = {})
{
    return Mocopi::box(Tag::BoneData,
                       boneId(id) + Mocopi::valueBox<std::int16_t>(Tag::ParentBoneId, std::int16_t(parent)) +
                           tran(QVector3D(float(id), 0, 0)) + extra);
}

inline QByteArray skdf(const QByteArray& bones, const QByteArray& extra = {})
{
    return Mocopi::box(Tag::SkeletonDefinition, Mocopi::box(Tag::Bones, bones) + extra);
}

inline QByteArray btdt(int id, const QVector3D& translation, const QQuaternion& rotation = {})
{
    return Mocopi::box(Tag::BoneTransformData, boneId(id) + tran(translation, rotation));
}

inline QByteArray fram(const QByteArray& transforms, const QByteArray& values = {})
{
    return Mocopi::box(Tag::FrameData, values + Mocopi::box(Tag::BoneTransforms, transforms));
}

inline QByteArray datagram(const QByteArray& body)
{
    return head() + sender() + body;
}

} // namespace MocapFixtures
