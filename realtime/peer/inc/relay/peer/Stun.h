#pragma once
// The STUN message codec of the punch-through (the message and attribute layouts of RFC 5389) over
// raw byte buffers: a message is a 20-byte header (type, attribute length, the magic cookie, a
// 12-byte transaction id) followed by attributes (type, value length, the value padded to 4 bytes),
// all big-endian. "add" functions append an attribute after the message and count it into the
// message's length; "init" functions write one attribute at a given place; "read" functions decode
// one. The caller owns the buffers and makes them large enough.

#include <cstddef>
#include <cstdint>

struct sockaddr;
struct sockaddr_storage;

inline constexpr uint32_t EGSTUN_MAGIC_COOKIE = 0x2112A442;
inline constexpr size_t EGSTUN_HEADER_SIZE = 20;
inline constexpr size_t EGSTUN_TRANSACTION_ID_SIZE = 12;

enum : uint16_t
{
    EGSTUN_BINDING_REQUEST = 0x0001,
    EGSTUN_BINDING_RESPONSE = 0x0101,
    EGSTUN_ATTR_MAPPED_ADDRESS = 0x0001,
    EGSTUN_ATTR_MESSAGE_INTEGRITY = 0x0008,
    EGSTUN_ATTR_ERROR_CODE = 0x0009,
    EGSTUN_ATTR_UNKNOWN_ATTRIBUTES = 0x000A,
    EGSTUN_ATTR_XOR_MAPPED_ADDRESS = 0x0020,
    EGSTUN_ATTR_FINGERPRINT = 0x8028
};

// The header with a type, length 0, the cookie and the transaction id.
void egstun_msg_hdr_init(uint8_t* msg, uint16_t type, const uint8_t* transactionId);
// 20 + the length field.
size_t egstun_msg_len(const uint8_t* msg);
uint16_t egstun_msg_type(const uint8_t* msg);
// Where the next attribute goes.
uint8_t* egstun_msg_end(uint8_t* msg);
const uint8_t* egstun_msg_end(const uint8_t* msg);

void egstun_attr_hdr_init(uint8_t* attr, uint16_t type, uint16_t length);
uint16_t egstun_attr_len(const uint8_t* attr);
uint16_t egstun_attr_type(const uint8_t* attr);
// The end and the size (header included) of the padded attribute.
const uint8_t* egstun_attr_end(const uint8_t* attr);
size_t egstun_attr_block_len(const uint8_t* attr);
// Counts the attribute written at the message's end into its length.
void egstun_msg_add_attr(uint8_t* msg, const uint8_t* attr);

// Address attributes: family 0x01 with 8 value bytes (IPv4) or 0x02 with 20 (IPv6). Init and add
// give -1 for another socket family; read gives -11 for another attribute family, else 0.
int egstun_attr_sockaddr_init(uint8_t* attr, uint16_t type, const sockaddr* address);
int egstun_attr_sockaddr_add(uint8_t* msg, uint16_t type, const sockaddr* address);
int egstun_attr_sockaddr_read(const uint8_t* attr, sockaddr_storage* address);
// The same with the port XOR 0x2112 and the address XOR the cookie (and the transaction id for
// IPv6), which needs the message the attribute belongs to.
int egstun_attr_xor_sockaddr_init(uint8_t* attr, uint16_t type, const sockaddr* address, const uint8_t* msg);
int egstun_attr_xor_sockaddr_add(uint8_t* msg, uint16_t type, const sockaddr* address);
int egstun_attr_xor_sockaddr_read(const uint8_t* attr, sockaddr_storage* address, const uint8_t* msg);

// A value of any length padded with `pad`; the reader gives the value's start.
void egstun_attr_varsize_init(uint8_t* attr, uint16_t type, const void* data, uint16_t length, uint8_t pad);
void egstun_attr_varsize_add(uint8_t* msg, uint16_t type, const void* data, uint16_t length, uint8_t pad);
const uint8_t* egstun_attr_varsize_read(const uint8_t* attr);

// Length 4: the byte, then three zero bytes; length 1: the byte, then three fill bytes.
void egstun_attr_uint8_init(uint8_t* attr, uint16_t type, uint8_t value);
void egstun_attr_uint8_add(uint8_t* msg, uint16_t type, uint8_t value);
uint8_t egstun_attr_uint8_read(const uint8_t* attr);
void egstun_attr_uint8_pad_init(uint8_t* attr, uint16_t type, uint8_t value, uint8_t pad);
void egstun_attr_uint8_pad_add(uint8_t* msg, uint16_t type, uint8_t value, uint8_t pad);
// Length 4: the value, then two zero bytes; length 2: the value, then two fill bytes.
void egstun_attr_uint16_init(uint8_t* attr, uint16_t type, uint16_t value);
void egstun_attr_uint16_add(uint8_t* msg, uint16_t type, uint16_t value);
uint16_t egstun_attr_uint16_read(const uint8_t* attr);
void egstun_attr_uint16_pad_init(uint8_t* attr, uint16_t type, uint16_t value, uint8_t pad);
void egstun_attr_uint16_pad_add(uint8_t* msg, uint16_t type, uint16_t value, uint8_t pad);
void egstun_attr_uint32_init(uint8_t* attr, uint16_t type, uint32_t value);
void egstun_attr_uint32_add(uint8_t* msg, uint16_t type, uint32_t value);
uint32_t egstun_attr_uint32_read(const uint8_t* attr);
void egstun_attr_uint64_init(uint8_t* attr, uint16_t type, uint64_t value);
void egstun_attr_uint64_add(uint8_t* msg, uint16_t type, uint64_t value);
uint64_t egstun_attr_uint64_read(const uint8_t* attr);

// ERROR-CODE: two zero bytes, the class (status / 100), the number (status % 100), the reason.
void egstun_attr_errcode_init(uint8_t* attr, int status, const char* reason, uint8_t pad);
void egstun_attr_errcode_add(uint8_t* msg, int status, const char* reason, uint8_t pad);
int egstun_attr_errcode_status(const uint8_t* attr);
const char* egstun_attr_errcode_reason(const uint8_t* attr);
int egstun_attr_errcode_reason_len(const uint8_t* attr);

// UNKNOWN-ATTRIBUTES: 16-bit types, two fill bytes when the count is odd.
void egstun_attr_unknown_init(uint8_t* attr, const uint16_t* types, size_t count, uint8_t pad);
void egstun_attr_unknown_add(uint8_t* msg, const uint16_t* types, size_t count, uint8_t pad);
size_t egstun_attr_unknown_count(const uint8_t* attr);
// 0 past the end.
uint16_t egstun_attr_unknown_get(const uint8_t* attr, size_t index);
// The entry after `entry` (the first for null); null past the end.
const uint8_t* stun_attr_unknown_next(const uint8_t* attr, const uint8_t* entry);

void egstun_attr_empty_add(uint8_t* msg, uint16_t type);

// MESSAGE-INTEGRITY: HMAC-SHA1 with the key over the message before the attribute, the length
// field counting up to and including it. The check finds the attribute and, when a FINGERPRINT
// follows it, counts the length without that.
void egstun_attr_msgint_init(uint8_t* attr, uint8_t* msg, const uint8_t* key, size_t keyLength);
void egstun_attr_msgint_add(uint8_t* msg, const uint8_t* key, size_t keyLength);
bool egstun_attr_msgint_check(const uint8_t* msg, const uint8_t* key, size_t keyLength);
// FINGERPRINT: CRC-32 of the message before the attribute (the length counting it) XOR 0x5354554E.
void egstun_attr_fingerprint_init(uint8_t* attr, uint8_t* msg);
void egstun_attr_fingerprint_add(uint8_t* msg);
bool egstun_attr_fingerprint_check(const uint8_t* msg);

// Whether the buffer holds one valid message: first byte 0 or 1, a length that is a multiple of 4
// within the buffer, attributes that fill it exactly and a right FINGERPRINT when the last one is
// one. The cookie and a MESSAGE-INTEGRITY are not checked.
bool egstun_msg_verify(const uint8_t* buffer, size_t size);
// The attribute after `attr` (the first for null); null past the end.
const uint8_t* egstun_msg_next_attr(const uint8_t* msg, const uint8_t* attr);
const uint8_t* egstun_msg_find_attr(const uint8_t* msg, uint16_t type);

// The long-term credential key: MD5 of "user:realm:password".
void egstun_genkey(const char* user, const char* realm, const char* password, uint8_t key[16]);

const char* egstun_err_reason(int status);
const char* egstun_method_name(uint16_t type);
const char* egstun_class_name(uint16_t type);
