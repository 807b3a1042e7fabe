#include "relay/peer/EnetLayout.h"

#include <array>

namespace Relay::Beam::Internal::EnetLayout
{

namespace
{
// Built on first use; a function-local static makes that safe from any thread.
const std::array<uint32_t, 256>& crcTable()
{
    static const std::array<uint32_t, 256> table = []
    {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
            t[i] = value;
        }
        return t;
    }();
    return table;
}

uint32_t crcUpdate(uint32_t reg, const uint8_t* bytes, size_t length)
{
    const std::array<uint32_t, 256>& table = crcTable();
    for (size_t i = 0; i < length; ++i)
        reg = (reg >> 8) ^ table[(reg ^ bytes[i]) & 0xFF];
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

uint32_t calculateCRC(const uint8_t* bytes, int length)
{
    if (length <= 0 || !bytes)
        return 0xFFFFFFFFu;
    return crcUpdate(0xFFFFFFFFu, bytes, size_t(length));
}

uint32_t egcrc32(uint32_t crc, const uint8_t* bytes, size_t length)
{
    if (!bytes)
        return crc;
    return ~crcUpdate(~crc, bytes, length);
}

} // namespace Relay::Beam::Internal::EnetLayout
