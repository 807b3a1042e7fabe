#pragma once
// The reliable-UDP wire layout, written down once for the client transport and the stand-in relay:
// datagram headers, the command header, command types with their lengths, and the connect payload.
// Every integer on the wire is big-endian; times are milliseconds truncated to 32 bits.

#include <cstddef>
#include <cstdint>

namespace Relay::Beam::Internal::EnetLayout
{

inline constexpr unsigned int MTU = 1200;
inline constexpr uint16_t NO_PEER_ID = 0xFFFF;
inline constexpr uint8_t INTERNAL_CHANNEL = 255;

// Datagram header, plain form: peer id, flags, command count, sent time, challenge, then (with the
// CRC flag) the CRC.
namespace Datagram
{
inline constexpr size_t PEER_ID = 0;
inline constexpr size_t FLAGS = 2;
inline constexpr size_t COMMAND_COUNT = 3;
inline constexpr size_t SENT_TIME = 4;
inline constexpr size_t CHALLENGE = 8;
inline constexpr size_t CRC = 12;
inline constexpr size_t HEADER_SIZE = 12;
inline constexpr size_t HEADER_SIZE_WITH_CRC = 16;

inline constexpr uint8_t FLAG_PLAIN = 0x00;
inline constexpr uint8_t FLAG_CRC = 0xCC;
inline constexpr uint8_t FLAG_ENCRYPTED = 0x01;

// Encrypted form: peer id, flag, challenge, then the encryptor's output; the first seven bytes are
// what the encryptor authenticates. Its plaintext is the command count, the sent time, the commands.
inline constexpr size_t ENCRYPTED_CHALLENGE = 3;
inline constexpr size_t ENCRYPTED_HEADER_SIZE = 7;
inline constexpr size_t ENCRYPTED_PLAIN_HEADER_SIZE = 5;
} // namespace Datagram

// Command header.
namespace Command
{
inline constexpr size_t TYPE = 0;
inline constexpr size_t CHANNEL = 1;
inline constexpr size_t FLAGS = 2;
inline constexpr size_t RESERVED = 3;
inline constexpr size_t LENGTH = 4;
inline constexpr size_t RELIABLE_SEQUENCE = 8;
inline constexpr size_t HEADER_SIZE = 12;

// Type fields after the header.
inline constexpr size_t UNRELIABLE_SEQUENCE = 12;
inline constexpr size_t UNRELIABLE_HEADER_SIZE = 16;
inline constexpr size_t FRAGMENT_START_SEQUENCE = 12;
inline constexpr size_t FRAGMENT_COUNT = 16;
inline constexpr size_t FRAGMENT_NUMBER = 20;
inline constexpr size_t FRAGMENT_TOTAL_LENGTH = 24;
inline constexpr size_t FRAGMENT_OFFSET = 28;
inline constexpr size_t FRAGMENT_HEADER_SIZE = 32;
inline constexpr size_t ACK_RELIABLE_SEQUENCE = 12;
inline constexpr size_t ACK_SENT_TIME = 16;
inline constexpr size_t ACK_SIZE = 20;
inline constexpr size_t VERIFY_PEER_ID = 12;
inline constexpr size_t CONNECT_SIZE = 44;
inline constexpr size_t VERIFY_CONNECT_SIZE = 44;

inline constexpr uint8_t FLAG_UNRELIABLE = 0;
inline constexpr uint8_t FLAG_RELIABLE = 1;
inline constexpr uint8_t FLAG_UNCONNECTED = 2;

inline constexpr uint8_t RESERVED_DEFAULT = 4;
inline constexpr uint8_t RESERVED_TIMED_OUT = 2;
} // namespace Command

enum CommandType : uint8_t
{
    CT_NONE = 0,
    CT_ACK = 1,
    CT_CONNECT = 2,
    CT_VERIFYCONNECT = 3,
    CT_DISCONNECT = 4,
    CT_PING = 5,
    CT_SENDRELIABLE = 6,
    CT_SENDUNRELIABLE = 7,
    CT_SENDFRAGMENT = 8,
    CT_SENDUNRELIABLE_UNSEQUENCED = 11,
    CT_SERVERTIME = 12
};

// The name logged for a command type; "CT_UNKNOWN" for any other value.
const char* commandTypeName(uint8_t type);

// The connect payload: everything but the user channel count (byte 11) is fixed.
inline constexpr size_t CONNECT_PAYLOAD_SIZE = 32;
inline constexpr size_t CONNECT_PAYLOAD_CHANNEL_COUNT = 11;
inline constexpr uint8_t CONNECT_PAYLOAD_TEMPLATE[CONNECT_PAYLOAD_SIZE] = {
    0x00, 0x00, 0x04, 0xB0, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00, 0x13};

inline uint32_t readUInt32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline uint16_t readUInt16(const uint8_t* p)
{
    return uint16_t((p[0] << 8) | p[1]);
}
inline void writeUInt32(uint8_t* p, uint32_t value)
{
    p[0] = uint8_t(value >> 24);
    p[1] = uint8_t(value >> 16);
    p[2] = uint8_t(value >> 8);
    p[3] = uint8_t(value);
}
inline void writeUInt16(uint8_t* p, uint16_t value)
{
    p[0] = uint8_t(value >> 8);
    p[1] = uint8_t(value);
}

// The datagram CRC: the reflected 0xEDB88320 table, register from 0xFFFFFFFF and no final
// inversion, so the complement of the common CRC-32. Zero or negative lengths give 0xFFFFFFFF.
uint32_t calculateCRC(const uint8_t* bytes, int length);
// The common CRC-32 continued from `crc` (0 for a fresh start).
uint32_t egcrc32(uint32_t crc, const uint8_t* bytes, size_t length);

} // namespace Relay::Beam::Internal::EnetLayout
