#include "relay/peer/Stun.h"

#include "relay/peer/Digests.h"
#include "relay/peer/EnetLayout.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <vector>

namespace Digests = Relay::Beam::Internal::Encryption;
using Relay::Beam::Internal::EnetLayout::egcrc32;

namespace
{
constexpr uint32_t FINGERPRINT_XOR = 0x5354554E;
constexpr size_t MESSAGE_INTEGRITY_SIZE = 20;
constexpr size_t LENGTH_OFFSET = 2;

void put16(uint8_t* at, uint16_t value)
{
    at[0] = uint8_t(value >> 8);
    at[1] = uint8_t(value);
}

uint16_t get16(const uint8_t* at)
{
    return uint16_t((at[0] << 8) | at[1]);
}

void put32(uint8_t* at, uint32_t value)
{
    put16(at, uint16_t(value >> 16));
    put16(at + 2, uint16_t(value));
}

uint32_t get32(const uint8_t* at)
{
    return (uint32_t(get16(at)) << 16) | get16(at + 2);
}

size_t padded(size_t length)
{
    return (length + 3) & ~size_t(3);
}

uint8_t* value(uint8_t* attr)
{
    return attr + 4;
}

const uint8_t* value(const uint8_t* attr)
{
    return attr + 4;
}

// Writes the attribute's header and value, padding the value with `pad`.
void writeAttribute(uint8_t* attr, uint16_t type, const void* data, uint16_t length, uint8_t pad)
{
    egstun_attr_hdr_init(attr, type, length);
    if (length)
        std::memcpy(value(attr), data, length);
    std::memset(value(attr) + length, pad, padded(length) - length);
}

// The message's length field set as if it ended after `size` more attribute bytes from `attr`.
void setLengthThrough(uint8_t* msg, const uint8_t* attr, size_t size)
{
    put16(msg + LENGTH_OFFSET, uint16_t(attr - msg - EGSTUN_HEADER_SIZE + size));
}

void integrity(const uint8_t* bytes, size_t length, const uint8_t* key, size_t keyLength,
               uint8_t digest[MESSAGE_INTEGRITY_SIZE])
{
    Digests::RLHMAC_SHA1_CTX context;
    Digests::RLHMAC_SHA1_Init(&context, key, keyLength);
    Digests::RLHMAC_SHA1_Update(&context, bytes, length);
    Digests::RLHMAC_SHA1_Final(digest, &context);
}
} // namespace

namespace
{
// Writes an attribute at the message's end and counts it in.
template <typename Write> void append(uint8_t* msg, Write write)
{
    uint8_t* attr = egstun_msg_end(msg);
    write(attr);
    egstun_msg_add_attr(msg, attr);
}
} // namespace

void egstun_msg_hdr_init(uint8_t* msg, uint16_t type, const uint8_t* transactionId)
{
    put16(msg, type);
    put16(msg + LENGTH_OFFSET, 0);
    put32(msg + 4, EGSTUN_MAGIC_COOKIE);
    std::memcpy(msg + 8, transactionId, EGSTUN_TRANSACTION_ID_SIZE);
}

size_t egstun_msg_len(const uint8_t* msg)
{
    return EGSTUN_HEADER_SIZE + get16(msg + LENGTH_OFFSET);
}

uint16_t egstun_msg_type(const uint8_t* msg)
{
    return get16(msg);
}

uint8_t* egstun_msg_end(uint8_t* msg)
{
    return msg + egstun_msg_len(msg);
}

const uint8_t* egstun_msg_end(const uint8_t* msg)
{
    return msg + egstun_msg_len(msg);
}

void egstun_attr_hdr_init(uint8_t* attr, uint16_t type, uint16_t length)
{
    put16(attr, type);
    put16(attr + 2, length);
}

uint16_t egstun_attr_len(const uint8_t* attr)
{
    return get16(attr + 2);
}

uint16_t egstun_attr_type(const uint8_t* attr)
{
    return get16(attr);
}

const uint8_t* egstun_attr_end(const uint8_t* attr)
{
    return attr + egstun_attr_block_len(attr);
}

size_t egstun_attr_block_len(const uint8_t* attr)
{
    return 4 + padded(egstun_attr_len(attr));
}

void egstun_msg_add_attr(uint8_t* msg, const uint8_t* attr)
{
    put16(msg + LENGTH_OFFSET, uint16_t(get16(msg + LENGTH_OFFSET) + egstun_attr_block_len(attr)));
}

namespace
{
int writeAddress(uint8_t* attr, uint16_t type, const sockaddr* address, const uint8_t* msg)
{
    uint8_t* out = value(attr);
    if (address->sa_family == AF_INET)
    {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        egstun_attr_hdr_init(attr, type, 8);
        out[0] = 0;
        out[1] = 0x01;
        uint16_t port = ntohs(v4->sin_port);
        uint32_t ip = ntohl(v4->sin_addr.s_addr);
        if (msg)
        {
            port ^= uint16_t(EGSTUN_MAGIC_COOKIE >> 16);
            ip ^= EGSTUN_MAGIC_COOKIE;
        }
        put16(out + 2, port);
        put32(out + 4, ip);
        return 0;
    }
    if (address->sa_family == AF_INET6)
    {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        egstun_attr_hdr_init(attr, type, 20);
        out[0] = 0;
        out[1] = 0x02;
        uint16_t port = ntohs(v6->sin6_port);
        std::memcpy(out + 4, &v6->sin6_addr, 16);
        if (msg)
        {
            port ^= uint16_t(EGSTUN_MAGIC_COOKIE >> 16);
            // The cookie and the transaction id, as they stand in the header.
            for (int i = 0; i < 16; ++i)
                out[4 + i] ^= msg[4 + i];
        }
        put16(out + 2, port);
        return 0;
    }
    return -1;
}

int readAddress(const uint8_t* attr, sockaddr_storage* address, const uint8_t* msg)
{
    const uint8_t* in = value(attr);
    std::memset(address, 0, sizeof *address);
    const uint16_t length = egstun_attr_len(attr);
    uint16_t port = get16(in + 2);
    if (msg)
        port ^= uint16_t(EGSTUN_MAGIC_COOKIE >> 16);
    if (in[1] == 0x01 && length >= 8)
    {
        auto* v4 = reinterpret_cast<sockaddr_in*>(address);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        v4->sin_addr.s_addr = htonl(get32(in + 4) ^ (msg ? EGSTUN_MAGIC_COOKIE : 0));
        return 0;
    }
    if (in[1] == 0x02 && length >= 20)
    {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(address);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        uint8_t bytes[16];
        for (int i = 0; i < 16; ++i)
            bytes[i] = uint8_t(in[4 + i] ^ (msg ? msg[4 + i] : 0));
        std::memcpy(&v6->sin6_addr, bytes, 16);
        return 0;
    }
    return -11;
}
} // namespace

int egstun_attr_sockaddr_init(uint8_t* attr, uint16_t type, const sockaddr* address)
{
    return writeAddress(attr, type, address, nullptr);
}

int egstun_attr_sockaddr_add(uint8_t* msg, uint16_t type, const sockaddr* address)
{
    uint8_t* attr = egstun_msg_end(msg);
    const int result = egstun_attr_sockaddr_init(attr, type, address);
    if (!result)
        egstun_msg_add_attr(msg, attr);
    return result;
}

int egstun_attr_sockaddr_read(const uint8_t* attr, sockaddr_storage* address)
{
    return readAddress(attr, address, nullptr);
}

int egstun_attr_xor_sockaddr_init(uint8_t* attr, uint16_t type, const sockaddr* address, const uint8_t* msg)
{
    return writeAddress(attr, type, address, msg);
}

int egstun_attr_xor_sockaddr_add(uint8_t* msg, uint16_t type, const sockaddr* address)
{
    uint8_t* attr = egstun_msg_end(msg);
    const int result = egstun_attr_xor_sockaddr_init(attr, type, address, msg);
    if (!result)
        egstun_msg_add_attr(msg, attr);
    return result;
}

int egstun_attr_xor_sockaddr_read(const uint8_t* attr, sockaddr_storage* address, const uint8_t* msg)
{
    return readAddress(attr, address, msg);
}

void egstun_attr_varsize_init(uint8_t* attr, uint16_t type, const void* data, uint16_t length, uint8_t pad)
{
    writeAttribute(attr, type, data, length, pad);
}

void egstun_attr_varsize_add(uint8_t* msg, uint16_t type, const void* data, uint16_t length, uint8_t pad)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_varsize_init(attr, type, data, length, pad); });
}

const uint8_t* egstun_attr_varsize_read(const uint8_t* attr)
{
    return value(attr);
}

void egstun_attr_uint8_init(uint8_t* attr, uint16_t type, uint8_t number)
{
    const uint8_t bytes[4] = {number, 0, 0, 0};
    writeAttribute(attr, type, bytes, 4, 0);
}

void egstun_attr_uint8_add(uint8_t* msg, uint16_t type, uint8_t number)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_uint8_init(attr, type, number); });
}

uint8_t egstun_attr_uint8_read(const uint8_t* attr)
{
    return value(attr)[0];
}

void egstun_attr_uint8_pad_init(uint8_t* attr, uint16_t type, uint8_t number, uint8_t pad)
{
    writeAttribute(attr, type, &number, 1, pad);
}

void egstun_attr_uint8_pad_add(uint8_t* msg, uint16_t type, uint8_t number, uint8_t pad)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_uint8_pad_init(attr, type, number, pad); });
}

void egstun_attr_uint16_init(uint8_t* attr, uint16_t type, uint16_t number)
{
    uint8_t bytes[4] = {};
    put16(bytes, number);
    writeAttribute(attr, type, bytes, 4, 0);
}

void egstun_attr_uint16_add(uint8_t* msg, uint16_t type, uint16_t number)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_uint16_init(attr, type, number); });
}

uint16_t egstun_attr_uint16_read(const uint8_t* attr)
{
    return get16(value(attr));
}

void egstun_attr_uint16_pad_init(uint8_t* attr, uint16_t type, uint16_t number, uint8_t pad)
{
    uint8_t bytes[2];
    put16(bytes, number);
    writeAttribute(attr, type, bytes, 2, pad);
}

void egstun_attr_uint16_pad_add(uint8_t* msg, uint16_t type, uint16_t number, uint8_t pad)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_uint16_pad_init(attr, type, number, pad); });
}

void egstun_attr_uint32_init(uint8_t* attr, uint16_t type, uint32_t number)
{
    uint8_t bytes[4];
    put32(bytes, number);
    writeAttribute(attr, type, bytes, 4, 0);
}

void egstun_attr_uint32_add(uint8_t* msg, uint16_t type, uint32_t number)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_uint32_init(attr, type, number); });
}

uint32_t egstun_attr_uint32_read(const uint8_t* attr)
{
    return get32(value(attr));
}

void egstun_attr_uint64_init(uint8_t* attr, uint16_t type, uint64_t number)
{
    uint8_t bytes[8];
    put32(bytes, uint32_t(number >> 32));
    put32(bytes + 4, uint32_t(number));
    writeAttribute(attr, type, bytes, 8, 0);
}

void egstun_attr_uint64_add(uint8_t* msg, uint16_t type, uint64_t number)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_uint64_init(attr, type, number); });
}

uint64_t egstun_attr_uint64_read(const uint8_t* attr)
{
    return (uint64_t(get32(value(attr))) << 32) | get32(value(attr) + 4);
}

void egstun_attr_errcode_init(uint8_t* attr, int status, const char* reason, uint8_t pad)
{
    const size_t reasonLength = reason ? std::strlen(reason) : 0;
    std::vector<uint8_t> bytes(4 + reasonLength);
    bytes[2] = uint8_t(status / 100);
    bytes[3] = uint8_t(status % 100);
    if (reasonLength)
        std::memcpy(&bytes[4], reason, reasonLength);
    writeAttribute(attr, EGSTUN_ATTR_ERROR_CODE, bytes.data(), uint16_t(bytes.size()), pad);
}

void egstun_attr_errcode_add(uint8_t* msg, int status, const char* reason, uint8_t pad)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_errcode_init(attr, status, reason, pad); });
}

int egstun_attr_errcode_status(const uint8_t* attr)
{
    return (value(attr)[2] & 0x7) * 100 + value(attr)[3];
}

const char* egstun_attr_errcode_reason(const uint8_t* attr)
{
    return reinterpret_cast<const char*>(value(attr) + 4);
}

int egstun_attr_errcode_reason_len(const uint8_t* attr)
{
    return egstun_attr_len(attr) < 4 ? 0 : int(egstun_attr_len(attr)) - 4;
}

void egstun_attr_unknown_init(uint8_t* attr, const uint16_t* types, size_t count, uint8_t pad)
{
    std::vector<uint8_t> bytes(2 * count);
    for (size_t i = 0; i < count; ++i)
        put16(&bytes[2 * i], types[i]);
    writeAttribute(attr, EGSTUN_ATTR_UNKNOWN_ATTRIBUTES, bytes.data(), uint16_t(bytes.size()), pad);
}

void egstun_attr_unknown_add(uint8_t* msg, const uint16_t* types, size_t count, uint8_t pad)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_unknown_init(attr, types, count, pad); });
}

size_t egstun_attr_unknown_count(const uint8_t* attr)
{
    return egstun_attr_len(attr) / 2;
}

uint16_t egstun_attr_unknown_get(const uint8_t* attr, size_t index)
{
    return index < egstun_attr_unknown_count(attr) ? get16(value(attr) + 2 * index) : 0;
}

const uint8_t* stun_attr_unknown_next(const uint8_t* attr, const uint8_t* entry)
{
    const uint8_t* next = entry ? entry + 2 : value(attr);
    return next + 2 <= value(attr) + egstun_attr_len(attr) ? next : nullptr;
}

void egstun_attr_empty_add(uint8_t* msg, uint16_t type)
{
    append(msg, [&](uint8_t* attr) { egstun_attr_hdr_init(attr, type, 0); });
}

void egstun_attr_msgint_init(uint8_t* attr, uint8_t* msg, const uint8_t* key, size_t keyLength)
{
    setLengthThrough(msg, attr, 4 + MESSAGE_INTEGRITY_SIZE);
    uint8_t digest[MESSAGE_INTEGRITY_SIZE];
    integrity(msg, size_t(attr - msg), key, keyLength, digest);
    writeAttribute(attr, EGSTUN_ATTR_MESSAGE_INTEGRITY, digest, MESSAGE_INTEGRITY_SIZE, 0);
}

void egstun_attr_msgint_add(uint8_t* msg, const uint8_t* key, size_t keyLength)
{
    // The length then already counts the attribute.
    egstun_attr_msgint_init(egstun_msg_end(msg), msg, key, keyLength);
}

bool egstun_attr_msgint_check(const uint8_t* msg, const uint8_t* key, size_t keyLength)
{
    const uint8_t* attr = egstun_msg_find_attr(msg, EGSTUN_ATTR_MESSAGE_INTEGRITY);
    if (!attr || egstun_attr_len(attr) != MESSAGE_INTEGRITY_SIZE)
        return false;
    std::vector<uint8_t> head(msg, attr);
    setLengthThrough(head.data(), head.data() + head.size(), 4 + MESSAGE_INTEGRITY_SIZE);
    uint8_t digest[MESSAGE_INTEGRITY_SIZE];
    integrity(head.data(), head.size(), key, keyLength, digest);
    return std::memcmp(digest, value(attr), MESSAGE_INTEGRITY_SIZE) == 0;
}

void egstun_attr_fingerprint_init(uint8_t* attr, uint8_t* msg)
{
    setLengthThrough(msg, attr, 8);
    egstun_attr_uint32_init(attr, EGSTUN_ATTR_FINGERPRINT,
                            egcrc32(0, msg, size_t(attr - msg)) ^ FINGERPRINT_XOR);
}

void egstun_attr_fingerprint_add(uint8_t* msg)
{
    egstun_attr_fingerprint_init(egstun_msg_end(msg), msg);
}

bool egstun_attr_fingerprint_check(const uint8_t* msg)
{
    const uint8_t* attr = egstun_msg_find_attr(msg, EGSTUN_ATTR_FINGERPRINT);
    if (!attr || egstun_attr_len(attr) != 4)
        return false;
    std::vector<uint8_t> head(msg, attr);
    setLengthThrough(head.data(), head.data() + head.size(), 8);
    return (egcrc32(0, head.data(), head.size()) ^ FINGERPRINT_XOR) == egstun_attr_uint32_read(attr);
}

bool egstun_msg_verify(const uint8_t* buffer, size_t size)
{
    if (size < EGSTUN_HEADER_SIZE || buffer[0] > 1)
        return false;
    const size_t length = get16(buffer + LENGTH_OFFSET);
    if (length % 4 || EGSTUN_HEADER_SIZE + length > size)
        return false;
    const uint8_t* end = buffer + EGSTUN_HEADER_SIZE + length;
    const uint8_t* last = nullptr;
    for (const uint8_t* attr = buffer + EGSTUN_HEADER_SIZE; attr < end;)
    {
        if (end - attr < 4 || size_t(end - attr) < egstun_attr_block_len(attr))
            return false;
        last = attr;
        attr += egstun_attr_block_len(attr);
    }
    return !last || egstun_attr_type(last) != EGSTUN_ATTR_FINGERPRINT ||
           egstun_attr_fingerprint_check(buffer);
}

const uint8_t* egstun_msg_next_attr(const uint8_t* msg, const uint8_t* attr)
{
    const uint8_t* next = attr ? egstun_attr_end(attr) : msg + EGSTUN_HEADER_SIZE;
    const uint8_t* end = egstun_msg_end(msg);
    if (end - next < 4 || egstun_attr_end(next) > end)
        return nullptr;
    return next;
}

const uint8_t* egstun_msg_find_attr(const uint8_t* msg, uint16_t type)
{
    for (const uint8_t* attr = egstun_msg_next_attr(msg, nullptr); attr;
         attr = egstun_msg_next_attr(msg, attr))
        if (egstun_attr_type(attr) == type)
            return attr;
    return nullptr;
}

void egstun_genkey(const char* user, const char* realm, const char* password, uint8_t key[16])
{
    Digests::RLMD5_CTX context;
    Digests::RLMD5_Init(&context);
    const auto add = [&](const char* text)
    { Digests::RLMD5_Update(&context, reinterpret_cast<const unsigned char*>(text), std::strlen(text)); };
    add(user);
    add(":");
    add(realm);
    add(":");
    add(password);
    Digests::RLMD5_Final(key, &context);
}

const char* egstun_err_reason(int status)
{
    static const struct
    {
        int status;
        const char* text;
    } reasons[] = {{300, "Try Alternate"},
                   {400, "Bad Request"},
                   {401, "Unauthorized"},
                   {403, "Forbidden"},
                   {420, "Unknown Attribute"},
                   {437, "Allocation Mismatch"},
                   {438, "Stale Nonce"},
                   {440, "Address Family Not Supported"},
                   {441, "Wrong Credentials"},
                   {442, "Unsupported Transport Protocol"},
                   {443, "Peer Address Family Mismatch"},
                   {446, "Connection Already Exists"},
                   {447, "Connection Failure"},
                   {486, "Allocation Quota Reached"},
                   {487, "Role Conflict"},
                   {500, "Server Error"},
                   {508, "Insufficient Capacity"}};
    for (const auto& reason : reasons)
        if (reason.status == status)
            return reason.text;
    return "???";
}

const char* egstun_method_name(uint16_t type)
{
    static const char* const names[] = {"???",
                                        "Binding",
                                        "SharedSecret",
                                        "Allocate",
                                        "Refresh",
                                        "???",
                                        "Send",
                                        "Data",
                                        "CreatePermission",
                                        "ChannelBind",
                                        "Connect",
                                        "ConnectionBind",
                                        "ConnectionAttempt"};
    const uint16_t method = type & uint16_t(~0x0110);
    return method < sizeof names / sizeof *names ? names[method] : "???";
}

const char* egstun_class_name(uint16_t type)
{
    switch (type & 0x0110)
    {
    case 0x0000:
        return "Request";
    case 0x0010:
        return "Indication";
    case 0x0100:
        return "Success Response";
    default:
        return "Error Response";
    }
}
