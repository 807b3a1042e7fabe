/*
 * Computes the protocol's 32-bit checksums and gives command types a name for the log. Both
 * checksum functions run the same table-driven CRC-32 register and differ in how they start and
 * end it: calculateCRC() returns the raw register, while egcrc32() inverts it on entry and exit.
 * The tables are shared and do not change once they are built.
 */
#include "relay/peer/EnetLayout.h"

#include <array>

namespace Relay::Beam::Internal::EnetLayout
{

namespace
{
// Eight tables, built once on first use (a function-local static is safe from any thread): table 0
// is the byte-wise one, table k advances a byte through k more zero bytes, so that eight bytes are
// folded in per step.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

const CrcTables& crcTables()
{
    static const CrcTables tables = []
    {
        CrcTables t{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t value = i;
            // This is the reflected CRC-32, lowest bit first: 128 is shifted seven times down to
            // 1, and the eighth step then gives 0xEDB88320.
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
            t[0][i] = value;
        }
        for (size_t k = 1; k < 8; ++k)
            for (uint32_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
        return t;
    }();
    return tables;
}

uint32_t crcUpdate(uint32_t reg, const uint8_t* bytes, size_t length)
{
    const CrcTables& t = crcTables();
    size_t i = 0;
    for (; i + 8 <= length; i += 8)
    {
        // The bytes are joined low byte first whatever the byte order of the host. The first of
        // the eight has seven more behind it and so uses table 7, the last uses table 0. 20 bytes
        // take two such steps and four single ones.
        const uint32_t low = reg ^ (uint32_t(bytes[i]) | (uint32_t(bytes[i + 1]) << 8) |
                                    (uint32_t(bytes[i + 2]) << 16) | (uint32_t(bytes[i + 3]) << 24));
        reg = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][bytes[i + 4]] ^ t[2][bytes[i + 5]] ^ t[1][bytes[i + 6]] ^ t[0][bytes[i + 7]];
    }
    for (; i < length; ++i)
        reg = (reg >> 8) ^ t[0][(reg ^ bytes[i]) & 0xFF];
    return reg;
}
} // namespace

const char* commandTypeName(uint8_t type)
{
    switch (type)
    {
    case CT_ACK:
        return "CT_ACK";
    case CT_CONNECT:
        return "CT_CONNECT";
    case CT_VERIFYCONNECT:
        return "CT_VERIFYCONNECT";
    case CT_DISCONNECT:
        return "CT_DISCONNECT";
    case CT_PING:
        return "CT_PING";
    case CT_SENDRELIABLE:
        return "CT_SENDRELIABLE";
    case CT_SENDUNRELIABLE:
        return "CT_SENDUNRELIABLE";
    case CT_SENDFRAGMENT:
        return "CT_SENDFRAGMENT";
    case CT_SENDUNRELIABLE_UNSEQUENCED:
        return "CT_SENDUNRELIABLE_UNSEQUENCED";
    case CT_SERVERTIME:
        return "CT_SERVERTIME";
    default:
        return "CT_UNKNOWN";
    }
}

// There is no final inversion: the ASCII digits 123456789 give 0x340BC6D9, where the usual CRC-32
// is 0xCBF43926. Empty input returns the start value.
uint32_t calculateCRC(const uint8_t* bytes, int length)
{
    if (length <= 0 || !bytes)
        return 0xFFFFFFFFu;
    return crcUpdate(0xFFFFFFFFu, bytes, size_t(length));
}

// Start with crc 0. Passing an earlier result continues it over the next bytes, because the
// inversion on entry undoes the one on exit.
uint32_t egcrc32(uint32_t crc, const uint8_t* bytes, size_t length)
{
    if (!bytes)
        return crc;
    return ~crcUpdate(~crc, bytes, length);
}

} // namespace Relay::Beam::Internal::EnetLayout
