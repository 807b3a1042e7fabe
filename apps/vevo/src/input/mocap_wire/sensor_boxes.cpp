/*
 * Splits a datagram's bytes into tagged boxes and builds such bytes. readBox cuts one box off the
 * front of a view and moves the view past it, so a caller walks siblings by calling it again and
 * goes down a level by passing on the box's data. readValue, readString and readTransform turn a
 * leaf payload into a value; box, valueBox and transformPayload write the same layout.
 */
#include "input/mocap_wire/sensor_boxes.hpp"

#include <QtEndian>

#include <cstring>

namespace Tavrin::Selvo::Mocopi
{

Box readBox(QByteArrayView& bytes)
{
    if (bytes.size() < BoxHeaderSize)
    {
        return {};
    }
    const std::uint32_t length = qFromLittleEndian<std::uint32_t>(bytes.data());
    // In 64 bits, so that a length near 2^32 can never wrap round into a short one.
    if (static_cast<std::uint64_t>(length) + BoxHeaderSize > static_cast<std::uint64_t>(bytes.size()))
    {
        // With 10 bytes left and a length of 3, 3 + 8 = 11 is more than 10, so the box counts as
        // cut short.
        return {};
    }
    Box result{QString::fromUtf8(bytes.data() + 4, 4), bytes.sliced(BoxHeaderSize, length)};
    bytes = bytes.sliced(BoxHeaderSize + length);
    return result;
}

template <typename T> std::optional<T> readValue(QByteArrayView payload)
{
    if (payload.size() < static_cast<qsizetype>(sizeof(T)))
    {
        return std::nullopt;
    }
    return qFromLittleEndian<T>(payload.data());
}

// The template bodies live in this file, so a type used elsewhere needs a line here or its call
// will not link.
template std::optional<std::uint8_t> readValue(QByteArrayView);
template std::optional<std::int16_t> readValue(QByteArrayView);
template std::optional<std::uint16_t> readValue(QByteArrayView);
template std::optional<std::uint32_t> readValue(QByteArrayView);
template std::optional<std::uint64_t> readValue(QByteArrayView);
template std::optional<float> readValue(QByteArrayView);
template std::optional<double> readValue(QByteArrayView);

QString readString(QByteArrayView payload)
{
    return QString::fromUtf8(payload);
}

QMatrix4x4 readTransform(QByteArrayView payload)
{
    QMatrix4x4 matrix;
    if (payload.size() < TransformSize)
    {
        return matrix;
    }
    // The scalar arrives fourth but QQuaternion takes it first, hence v[3] ahead of v[0] to v[2]
    // below.
    float v[7];
    for (int i = 0; i < 7; ++i)
    {
        v[i] = qFromLittleEndian<float>(payload.data() + 4 * i);
    }
    matrix.translate(v[4], v[5], v[6]);
    // QMatrix4x4::rotate builds the rotation from the components as they are.
    matrix.rotate(QQuaternion(v[3], v[0], v[1], v[2]));
    return matrix;
}

QByteArray box(const char* tag, const QByteArray& payload)
{
    QByteArray bytes(BoxHeaderSize, Qt::Uninitialized);
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(payload.size()), bytes.data());
    // Copies exactly four characters without the terminating zero, so a tag must have at least
    // four.
    std::memcpy(bytes.data() + 4, tag, 4);
    bytes.append(payload);
    return bytes;
}

template <typename T> QByteArray valueBox(const char* tag, T value)
{
    QByteArray payload(sizeof(T), Qt::Uninitialized);
    qToLittleEndian<T>(value, payload.data());
    return box(tag, payload);
}

template QByteArray valueBox(const char*, std::uint8_t);
template QByteArray valueBox(const char*, std::int16_t);
template QByteArray valueBox(const char*, std::uint16_t);
template QByteArray valueBox(const char*, std::uint32_t);
template QByteArray valueBox(const char*, std::uint64_t);
template QByteArray valueBox(const char*, float);
template QByteArray valueBox(const char*, double);

QByteArray transformPayload(const QQuaternion& rotation, const QVector3D& translation)
{
    // Must keep the order in which readTransform picks the seven floats apart.
    const float v[7] = {rotation.x(),    rotation.y(),    rotation.z(),   rotation.scalar(),
                        translation.x(), translation.y(), translation.z()};
    QByteArray payload(TransformSize, Qt::Uninitialized);
    for (int i = 0; i < 7; ++i)
    {
        qToLittleEndian<float>(v[i], payload.data() + 4 * i);
    }
    return payload;
}

} // namespace Tavrin::Selvo::Mocopi
