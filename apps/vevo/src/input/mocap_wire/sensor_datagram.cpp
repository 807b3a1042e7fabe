/*
 * Walks a datagram's three top-level boxes in fixed order and passes the content of the third to a
 * DatagramHandler. parseDatagram checks the head and the sender before the handler is called at
 * all, then picks readSkeleton or readFrame by the third box's tag. Those ask the handler whether
 * it wants the data, hand over one bone at a time through readBones or readTransforms, and finish
 * with the matching end call. Errors leave as exceptions from whichever depth finds them, so an
 * end call is made only after a body that read through without one.
 */
#include "input/mocap_wire/sensor_datagram.hpp"

#include "input/mocap_wire/sensor_boxes.hpp"

#include <QDebug>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Tavrin::Selvo::Mocopi
{
namespace
{

[[noreturn]] void fail(const char* message)
{
    throw std::runtime_error(message);
}

// Each child of `payload` in turn; a box cut short is the error `invalid`.
template <typename Visit> void forEachChild(QByteArrayView payload, const char* invalid, Visit&& visit)
{
    // Ends for certain: a box that was read takes at least its 8 header bytes off the view, and
    // one that was not throws. Leftover bytes too few for a header, say 5 after the last child,
    // are therefore an error too. The view is a copy, so the caller's box is unchanged.
    while (!payload.isEmpty())
    {
        const Box child = readBox(payload);
        if (child.isEmpty())
        {
            fail(invalid);
        }
        visit(child);
    }
}

// The level names the container being read: 1 head, 2 sender, 3 one bone's definition, 4 skeleton,
// 5 one bone's transform, 6 frame. It is separate from the number of exclamation marks in the
// error texts: a bone definition is level 3 but has four marks.
void unexpected(int level, const QString& type)
{
    qDebug() << qPrintable(QStringLiteral("Unexpected box type %1:").arg(level)) << type;
}

QMatrix4x4 transformOf(const Box& box)
{
    // Stricter than readTransform, which would turn a short payload into the identity and so into
    // a believable pose. Bytes past the 28th are ignored.
    if (box.data.size() < TransformSize)
    {
        fail("Invalid transform data");
    }
    return readTransform(box.data);
}

// What a bndt or btdt ended with: a usable id, or a skip for an id past the skeleton.
bool usableBoneId(int boneId)
{
    // Callers start from -1, so a bone without an id box, or with one shorter than two bytes, ends
    // here as an error. An id of 27 or more only loses that bone, and reading goes on with the
    // next entry.
    if (boneId < 0)
    {
        fail("Invalid bone ID");
    }
    if (boneId >= BoneCount)
    {
        qDebug() << "Bone ID is out of range:" << boneId;
        return false;
    }
    return true;
}

void readHead(const Box& head)
{
    QString format;
    // Stays 0 when the version box is absent or empty, which fails the check against FormatVersion
    // below.
    std::uint8_t version = 0;
    forEachChild(head.data, "Invalid box!",
                 [&](const Box& child)
                 {
                     if (child.type == QLatin1StringView(Tag::FormatType))
                     {
                         format = readString(child.data);
                     }
                     else if (child.type == QLatin1StringView(Tag::Version))
                     {
                         version = readValue<std::uint8_t>(child.data).value_or(0);
                     }
                     else
                     {
                         unexpected(1, child.type);
                     }
                 });
    // Checked after the loop, so the two children may come in either order; if one is repeated,
    // the last counts. The comparison is exact, so a text sent with a trailing zero byte does not
    // match.
    if (format != QLatin1StringView(FormatName))
    {
        fail("Unsupported format");
    }
    if (version != FormatVersion)
    {
        fail("Unsupported version");
    }
}

void readSender(const Box& sender)
{
    // The address and port are decoded and dropped, so a payload too short for its value is no
    // error here; only a child box cut short is.
    forEachChild(sender.data, "Invalid box!!",
                 [](const Box& child)
                 {
                     if (child.type == QLatin1StringView(Tag::IpAddress))
                     {
                         (void)readValue<std::uint64_t>(child.data);
                     }
                     else if (child.type == QLatin1StringView(Tag::ReceivePort))
                     {
                         (void)readValue<std::uint16_t>(child.data);
                     }
                     else
                     {
                         unexpected(2, child.type);
                     }
                 });
}

void readBones(const Box& bones, DatagramHandler& handler)
{
    QByteArrayView payload = bones.data;
    while (!payload.isEmpty())
    {
        const Box entry = readBox(payload);
        // Also catches an entry that was cut short, because the empty box has an empty type.
        if (entry.type != QLatin1StringView(Tag::BoneData))
        {
            fail("Box type is not BoneData");
        }
        // Declared inside the loop so that nothing carries over from the previous bone. A missing
        // parent box leaves -1, which the handler takes as no parent, and a missing transform box
        // leaves the identity.
        int boneId = -1;
        int parentId = -1;
        QMatrix4x4 matrix;
        forEachChild(entry.data, "Invalid box!!!!",
                     [&](const Box& child)
                     {
                         if (child.type == QLatin1StringView(Tag::BoneId))
                         {
                             boneId = readValue<std::int16_t>(child.data).value_or(-1);
                         }
                         else if (child.type == QLatin1StringView(Tag::ParentBoneId))
                         {
                             parentId = readValue<std::int16_t>(child.data).value_or(-1);
                         }
                         else if (child.type == QLatin1StringView(Tag::Transform))
                         {
                             matrix = transformOf(child);
                         }
                         else
                         {
                             unexpected(3, child.type);
                         }
                     });
        // Reported only after the bone's children have been read, since the id may come after the
        // transform.
        if (usableBoneId(boneId))
        {
            handler.boneDefinition(boneId, parentId, matrix);
        }
    }
}

void readSkeleton(const Box& skeleton, DatagramHandler& handler)
{
    // Asked before anything inside is read, so a refused skeleton is not checked for format errors
    // either.
    if (!handler.beginSkeleton())
    {
        return;
    }
    forEachChild(skeleton.data, "Invalid box!!!",
                 [&](const Box& child)
                 {
                     if (child.type == QLatin1StringView(Tag::Bones))
                     {
                         readBones(child, handler);
                     }
                     else
                     {
                         unexpected(4, child.type);
                     }
                 });
    // Skipped when a child throws: the handler has then seen beginSkeleton and perhaps some bones,
    // but no end, and must cope with a new begin after that.
    handler.endSkeleton();
}

void readTransforms(const Box& transforms, DatagramHandler& handler)
{
    QByteArrayView payload = transforms.data;
    while (!payload.isEmpty())
    {
        // Same scheme as readBones, without a parent: one entry per bone, and a tag other than
        // btdt is an error.
        const Box entry = readBox(payload);
        if (entry.type != QLatin1StringView(Tag::BoneTransformData))
        {
            fail("Box type is not BoneTransformData");
        }
        int boneId = -1;
        QMatrix4x4 matrix;
        forEachChild(entry.data, "Invalid box!!!!!!",
                     [&](const Box& child)
                     {
                         if (child.type == QLatin1StringView(Tag::BoneId))
                         {
                             boneId = readValue<std::int16_t>(child.data).value_or(-1);
                         }
                         else if (child.type == QLatin1StringView(Tag::Transform))
                         {
                             matrix = transformOf(child);
                         }
                         else
                         {
                             unexpected(5, child.type);
                         }
                     });
        if (usableBoneId(boneId))
        {
            handler.boneTransform(boneId, matrix);
        }
    }
}

void readFrame(const Box& frame, DatagramHandler& handler)
{
    if (!handler.beginFrame())
    {
        return;
    }
    // Collected here and delivered with endFrame, so these boxes may stand before or after the
    // bone transforms. The handler therefore gets the bones before it knows the frame's number or
    // time. A missing or short value stays 0.
    std::uint32_t frameNumber = 0;
    float timestamp = 0.0f;
    double utcSeconds = 0.0;
    forEachChild(frame.data, "Invalid box!!!!!",
                 [&](const Box& child)
                 {
                     if (child.type == QLatin1StringView(Tag::FrameNumber))
                     {
                         frameNumber = readValue<std::uint32_t>(child.data).value_or(0);
                     }
                     else if (child.type == QLatin1StringView(Tag::Time))
                     {
                         timestamp = readValue<float>(child.data).value_or(0.0f);
                     }
                     else if (child.type == QLatin1StringView(Tag::UtcTime))
                     {
                         utcSeconds = readValue<double>(child.data).value_or(0.0);
                     }
                     else if (child.type == QLatin1StringView(Tag::BoneTransforms))
                     {
                         // Calls the handler straight from within the walk; bones already passed
                         // on are not taken back if a later box throws.
                         readTransforms(child, handler);
                     }
                     else if (child.type != QLatin1StringView(Tag::TimeCode))
                     {
                         unexpected(6, child.type);
                     }
                 });
    // The same 32 bits, read as signed.
    handler.endFrame(static_cast<std::int32_t>(frameNumber), timestamp, utcTimeFromSeconds(utcSeconds));
}

} // namespace

// 0.0625 s is 62.5 ms and gives 63 ms after the epoch; -0.0625 s gives 63 ms before it.
QDateTime utcTimeFromSeconds(double seconds)
{
    // std::round takes halves away from zero; a value past the range of a date-time (or not a
    // number) gives the epoch rather than an undefined conversion.
    const double milliseconds = std::round(seconds * 1000.0);
    constexpr double limit = 8.64e15; // 10^8 days, far inside both qint64 and QDateTime
    const qint64 msecs = std::isfinite(milliseconds) && std::abs(milliseconds) <= limit
                             ? static_cast<qint64>(milliseconds)
                             : 0;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

void parseDatagram(QByteArrayView datagram, DatagramHandler& handler)
{
    // Each readBox moves `datagram` on, so the order of these calls is the order on the wire. An
    // empty datagram gives the empty box, whose type is not head, and fails at the first check.
    const Box head = readBox(datagram);
    if (head.type != QLatin1StringView(Tag::Head))
    {
        fail("Box type is not Head");
    }
    readHead(head);

    const Box sender = readBox(datagram);
    if (sender.type != QLatin1StringView(Tag::SenderDefinition))
    {
        fail("Box type is not SenderDefinition");
    }
    readSender(sender);

    // Whatever follows the third box is not read.
    const Box body = readBox(datagram);
    if (body.type == QLatin1StringView(Tag::SkeletonDefinition))
    {
        readSkeleton(body, handler);
    }
    else if (body.type == QLatin1StringView(Tag::FrameData))
    {
        readFrame(body, handler);
    }
    else
    {
        fail("Box type is not SkeletonDefinition or FrameData");
    }
}

} // namespace Tavrin::Selvo::Mocopi
