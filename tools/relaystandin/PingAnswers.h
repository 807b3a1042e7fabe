#pragma once
// The stand-in's answers to pings outside the reliable-UDP commands: the TCP keep-alive ping (0xF0
// and the client's clock), the WebSocket ping (internal operation 1) and the region ping packet
// (twelve 0x7D and a 0x00) that server pings send over UDP and TCP.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace RelayStandin
{

struct Packet;

// Echoes a region ping datagram to its sender; false when `datagram` is none.
bool answerRegionPing(int socket, const Packet& datagram);

// The stand-in's clock as the 32-bit server time.
uint32_t answerTime();

bool isRegionPing(const uint8_t* bytes, size_t length);
inline constexpr size_t REGION_PING_SIZE = 13;

// 0xF0, the server time and the echoed client time (big-endian), 9 bytes.
std::vector<uint8_t> tcpPingAnswer(uint32_t clientTime);

// When `message` is a WebSocket ping (an internal operation request 1), its answer: an internal
// operation response 1 with the echoed client time (1) and the server time (2).
bool webSocketPingAnswer(unsigned char serializationProtocol, const uint8_t* message, size_t length,
                         std::vector<uint8_t>& answer);

} // namespace RelayStandin
