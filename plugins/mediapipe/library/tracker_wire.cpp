/*
 * Turns requests and replies into little-endian bytes and back, for both ends of the tracker
 * connection. The encoders append fields through Writer and the parsers take them through Reader
 * in the same order, so a change on one side needs its match on the other. A parser gives a value
 * only once its checks have passed, and nullopt otherwise. The bytes don't say whether an Ok reply
 * is about hands or a face, so both ends must pass the same hands flag.
 */
#include "library/tracker_wire.hpp"

#include <QtEndian>

#include <cstring>

namespace mediapipe::wire
{

namespace
{

class Writer
{
public:
    void u8(quint8 v) { bytes.append(char(v)); }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    void f32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
    void landmarks(const std::vector<Landmark>& list)
    {
        u32(quint32(list.size()));
        for (const Landmark& l : list)
        {
            f32(l.x);
            f32(l.y);
            f32(l.z);
        }
    }
    QByteArray bytes;
};

// Reads from the front; any read beyond the end marks the whole read as failed.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : bytes(bytes) {}

    quint8 u8() { return take(1) ? quint8(bytes[at - 1]) : 0; }
    quint32 u32() { return take(4) ? qFromLittleEndian<quint32>(bytes.constData() + at - 4) : 0; }
    float f32()
    {
        const quint32 bits = u32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    bool landmarks(std::vector<Landmark>& list)
    {
        const quint32 count = u32();
        // The count is checked against the bytes left before the resize, so a wrong count can't
        // cause a large allocation. A landmark takes 12 bytes: 478 of them need 5736.
        if (!ok || count > quint32(MaxLandmarks) || qsizetype(count) * 12 > bytes.size() - at)
        {
            return false;
        }
        list.resize(count);
        for (Landmark& l : list)
        {
            // Braced initialisers are evaluated left to right, so x, y and z are read in wire
            // order; function arguments would carry no such guarantee.
            l = {f32(), f32(), f32()};
        }
        return ok;
    }
    bool ok = true;
    bool atEnd() const { return at == bytes.size(); }

private:
    // After the first failed read ok stays false, at stops moving and the readers give zeros, so a
    // parser may read several fields and test ok once.
    bool take(qsizetype n)
    {
        if (!ok || bytes.size() - at < n)
        {
            ok = false;
            return false;
        }
        at += n;
        return true;
    }
    // Held by reference: the buffer must outlive the Reader.
    const QByteArray& bytes;
    qsizetype at = 0;
};

} // namespace

QByteArray encode(const Request& request)
{
    return encodeHeader(request) + request.pixels;
}

QByteArray encodeHeader(const Request& request)
{
    Writer w;
    w.u32(RequestMagic);
    w.u8(quint8(request.kind));
    w.u32(request.tracker);
    w.u32(request.width);
    w.u32(request.height);
    // Taken from pixels, so they must be set before the header is encoded. The fields add up to 4
    // + 1 + 4 * 4 = 21 bytes, the RequestHeaderSize that parseRequestHeader insists on.
    w.u32(quint32(request.pixels.size()));
    return w.bytes;
}

QByteArray encode(const Reply& reply, bool hands)
{
    Writer w;
    w.u32(ReplyMagic);
    w.u8(quint8(reply.status));
    w.u32(reply.tracker);
    if (reply.status == Status::Unavailable || reply.status == Status::Failed)
    {
        // The cut counts UTF-8 bytes, not characters, because parseReply refuses a length above
        // MaxText.
        const QByteArray text = reply.text.toUtf8().left(MaxText);
        w.u32(quint32(text.size()));
        w.bytes.append(text);
    }
    else if (reply.status == Status::Ok)
    {
        w.u8(quint8(hands ? reply.hands.size() : 0));
        if (!hands)
        {
            w.landmarks(reply.face);
        }
        for (const Hand& hand : hands ? reply.hands : std::vector<Hand>{})
        {
            w.u8(hand.right ? 1 : 0);
            for (float v : {hand.rect.x, hand.rect.y, hand.rect.width, hand.rect.height, hand.rect.angle})
            {
                w.f32(v);
            }
            w.landmarks(hand.landmarks);
        }
    }
    return w.bytes;
}

std::optional<Request> parseRequestHeader(const QByteArray& header)
{
    if (header.size() != RequestHeaderSize)
    {
        return std::nullopt;
    }
    Reader r(header);
    if (r.u32() != RequestMagic)
    {
        return std::nullopt;
    }
    Request request;
    const quint8 kind = r.u8();
    if (kind < quint8(Kind::CreateFaceMesh) || kind > quint8(Kind::Close))
    {
        return std::nullopt;
    }
    request.kind = Kind(kind);
    request.tracker = r.u32();
    request.width = r.u32();
    request.height = r.u32();
    const quint32 size = r.u32();
    const bool framed = request.kind == Kind::Process;
    // A 640 x 480 frame must announce exactly 921600 bytes, three for each pixel.
    if (framed &&
        (request.width == 0 || request.height == 0 || request.width > quint32(MaxSide) ||
         request.height > quint32(MaxSide) || quint64(size) != quint64(request.width) * request.height * 3))
    {
        return std::nullopt;
    }
    if (!framed && size != 0)
    {
        return std::nullopt;
    }
    // Only sizes the buffer: the new bytes are uninitialised until the caller fills them with the
    // pixels.
    request.pixels.resize(qsizetype(size));
    return request;
}

std::optional<Reply> parseReply(const QByteArray& bytes, bool hands)
{
    Reader r(bytes);
    if (r.u32() != ReplyMagic)
    {
        return std::nullopt;
    }
    Reply reply;
    const quint8 status = r.u8();
    if (status > quint8(Status::Failed))
    {
        return std::nullopt;
    }
    reply.status = Status(status);
    reply.tracker = r.u32();
    if (reply.status == Status::Unavailable || reply.status == Status::Failed)
    {
        const quint32 length = r.u32();
        if (!r.ok || length > quint32(MaxText))
        {
            return std::nullopt;
        }
        QByteArray text;
        for (quint32 i = 0; i < length && r.ok; ++i)
        {
            text.append(char(r.u8()));
        }
        reply.text = QString::fromUtf8(text);
    }
    else if (reply.status == Status::Ok)
    {
        const quint8 count = r.u8();
        // A face reply must carry a zero here and then its landmark list, even an empty one, so
        // the shortest Ok reply is 14 bytes for a face and 10 for hands.
        if (hands ? count > MaxHands : count != 0)
        {
            return std::nullopt;
        }
        if (!hands && !r.landmarks(reply.face))
        {
            return std::nullopt;
        }
        for (quint8 i = 0; hands && i < count; ++i)
        {
            Hand hand;
            const quint8 side = r.u8();
            if (side > 1)
            {
                return std::nullopt;
            }
            hand.right = side == 1;
            hand.rect = {r.f32(), r.f32(), r.f32(), r.f32(), r.f32()};
            if (!r.landmarks(hand.landmarks))
            {
                return std::nullopt;
            }
            reply.hands.push_back(std::move(hand));
        }
    }
    // Leftover bytes are refused as well as missing ones. This also catches failed reads that
    // aren't tested on their own, such as the tracker id.
    if (!r.ok || !r.atEnd())
    {
        return std::nullopt;
    }
    return reply;
}

} // namespace mediapipe::wire
