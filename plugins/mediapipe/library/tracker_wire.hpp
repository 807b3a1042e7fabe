#pragma once
// The wire between the tracker library and the tracker process selvo-vevo-mediapipe, written
// down once for both ends. Every exchange is one connection to the process's local server: one
// request, one reply, little-endian.
//
// Request:  u32 magic "SVMQ", u8 kind, u32 tracker id, u32 width, u32 height, u32 pixel bytes,
//           then the pixels (packed RGB888 rows; only for Process).
// Reply:    u32 magic "SVMA", u8 status, u32 tracker id, then by status:
//           Ok: u8 hand count h (0 for a face tracker), then (empty after Create and Close)
//             face tracker: u32 n, n × (f32 x, f32 y, f32 z)
//             hands tracker: h × (u8 side 0 left / 1 right, f32 x, f32 y, f32 w, f32 h, f32 angle,
//                                 u32 n, n × (f32 x, f32 y, f32 z))
//           Unavailable, Failed: u32 length, UTF-8 text
//           UnknownTracker: nothing (the process was restarted; the caller creates again)

#include "library/mediapipe.hpp"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace mediapipe::wire
{

constexpr quint32 RequestMagic = 0x514d5653; // "SVMQ"
constexpr quint32 ReplyMagic = 0x414d5653;   // "SVMA"
constexpr int RequestHeaderSize = 21;
constexpr int MaxSide = 8192;
constexpr int MaxLandmarks = 1024;
constexpr int MaxHands = 4;
constexpr int MaxText = 4096;

enum class Kind : quint8
{
    CreateFaceMesh = 1,
    CreateHands = 2,
    Process = 3,
    Close = 4,
};

enum class Status : quint8
{
    Ok = 0,
    UnknownTracker = 1,
    Unavailable = 2,
    Failed = 3,
};

struct Request
{
    Kind kind = Kind::Process;
    quint32 tracker = 0;
    quint32 width = 0;
    quint32 height = 0;
    QByteArray pixels;
};

struct Hand
{
    bool right = false;
    Rect rect{};
    std::vector<Landmark> landmarks;
};

struct Reply
{
    Status status = Status::Ok;
    quint32 tracker = 0;
    std::vector<Landmark> face;
    std::vector<Hand> hands;
    QString text;
};

QByteArray encode(const Request& request);
// The request without its pixels, which the sender writes after it.
QByteArray encodeHeader(const Request& request);
QByteArray encode(const Reply& reply, bool hands);

// The request header alone: how many pixel bytes follow, or none when the header is malformed.
std::optional<Request> parseRequestHeader(const QByteArray& header);
// A whole reply; none when it is cut, malformed or beyond the limits.
std::optional<Reply> parseReply(const QByteArray& bytes, bool hands);

} // namespace mediapipe::wire
