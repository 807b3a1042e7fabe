#pragma once
// The wire layout of the collaboration room events, written once: every event is one code byte and
// a hashtable keyed by single bytes.
//
// Event 0, frame data (unreliable, all other players):
//   0 int64 time, 1 byte type, 2 byte revision,
//   3 int16 int slot count, 4 byte array of the int change bits, 5 int16 array of the int values
//   (left out when empty), 6 int16 float slot count, 7 byte array of the float change bits,
//   8 float array of the float values (left out when empty).
//   Bit i of a mask lies in byte i / 8 at bit i % 8 from the least significant bit.
// Event 1, model changed (reliable, all other players): 0 byte, always 1.
// Event 2, share request (reliable, the one player asked): 0 byte, the ShareKind.
// Event 3, download links (reliable): 0 text, the links joined with "<>"; 1 int16 link count;
//   2 byte kind; 3 int16 link id; 4 16 floats, the row-major matrix; 5 int16 order.
// Event 99, test (received only): 0 int64, only logged.
//
// Readers never read past an array: an array shorter than its count, a negative count or a value
// of another type counts as a missing key and is reported as one.

#include "collaboration/beam/frame_data.hpp"

#include "relay/common/Hashtable.h"

#include <vector>

namespace Relay::LoadBalancing
{
class Client;
}

namespace Tavrin::Selvo::Beam
{

// The join of download links in event 3.
inline constexpr char urlSeparator[] = "<>";

Relay::Common::Hashtable frameDataTable(const FrameData& frame);
Relay::Common::Hashtable downloadUrlsTable(const DownloadUrlsData& data);

// Each returns whether the client queued the event.
bool raiseFrameData(Relay::LoadBalancing::Client& client, const FrameData& frame);
bool raiseModelChanged(Relay::LoadBalancing::Client& client, unsigned char value);
bool raiseShareRequest(Relay::LoadBalancing::Client& client, int playerNo, unsigned char kind);
// Kind 1 goes to the players given; kind 2 to them, or to all other players when none are given;
// another kind raises nothing and gives false.
bool raiseDownloadUrls(const DownloadUrlsData& data, Relay::LoadBalancing::Client& client,
                       const std::vector<int>& players);

FrameData readFrameData(const Relay::Common::Hashtable& table);
void readDownloadUrls(DownloadUrlsData& data, const Relay::Common::Hashtable& table);
// The byte of key 0, 0 when it is missing.
unsigned char readShareRequest(const Relay::Common::Hashtable& table);
unsigned char readModelChanged(const Relay::Common::Hashtable& table);

} // namespace Tavrin::Selvo::Beam
