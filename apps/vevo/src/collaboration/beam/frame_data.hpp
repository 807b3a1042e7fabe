#pragma once
// What collaboration exchanges inside a room as custom room events: the event codes, one
// delta-coded frame and the download links of a shared file. The wire layout of every event is in
// room_events.hpp.

#include <QBitArray>
#include <QList>
#include <QMetaType>
#include <QUrl>

#include <array>
#include <cstdint>
#include <vector>

namespace Tavrin::Selvo::Beam
{

enum class EventCode : uint8_t
{
    FrameData = 0,
    ModelChanged = 1,
    ShareRequest = 2,
    DownloadUrls = 3,
    Test = 99,
};

// What a share request asks for and what a download event carries.
enum ShareKind : uint8_t
{
    Model = 1,
    Items = 2,
};

// One delta-coded frame: a set bit of a change mask means that slot's value is in the value list,
// in ascending slot order, so each value list is as long as its mask has set bits.
struct FrameData
{
    enum Type : int
    {
        Model = 0,
        Tracking = 1,
        None = 2,
    };

    int64_t time = 0;
    Type type = None;
    uint8_t revision = 0;
    QBitArray intChanges;
    std::vector<int16_t> intValues;
    QBitArray floatChanges;
    std::vector<float> floatValues;
};

using Matrix = std::array<float, 16>;
constexpr Matrix identityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct DownloadUrlsData
{
    QList<QUrl> urls;
    uint8_t kind = ShareKind::Model;
    // Row-major, as QMatrix4x4::copyDataTo writes it.
    Matrix matrix = identityMatrix;
    // Always sent as 0; the received value is not used.
    int order = 0;
    // -1 for a model; the sender's scene object id of an item.
    int linkId = -1;
};

} // namespace Tavrin::Selvo::Beam

Q_DECLARE_METATYPE(Tavrin::Selvo::Beam::FrameData)
