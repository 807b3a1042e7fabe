// The STUN codec: messages and attributes as RFC 5389 lays them out, the verification that tells
// punch messages from other datagrams, the integrity and fingerprint attributes and the texts.

#include "relay/peer/Stun.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <vector>

namespace
{
// The transaction ID, which fills the last 12 bytes of the 20-byte header.
const uint8_t ID[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The buffer has 512 bytes so that attributes can be added in place. Its size is not the message's
// size; that comes from egstun_msg_len(), which starts at 20.
std::vector<uint8_t> message(uint16_t type = EGSTUN_BINDING_REQUEST)
{
    std::vector<uint8_t> bytes(512);
    egstun_msg_hdr_init(bytes.data(), type, ID);
    return bytes;
}

// Port and address are stored in network byte order. The rest is zeroed, which matters where whole
// structures are compared with memcmp.
sockaddr_in v4(const char* ip, uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, ip, &address.sin_addr);
    return address;
}
} // namespace

TEST(Stun, TheHeaderAndAttributesAreLaidOutBigEndianAndPadded)
{
    std::vector<uint8_t> bytes = message(0x010C);
    // Type, then a length of 0 because the header is not counted, then the magic cookie
    // 0x2112A442.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0x01, 0x0C, 0, 0, 0x21, 0x12, 0xA4, 0x42}));
    egstun_attr_uint32_add(bytes.data(), 0x002A, 0x01020304);
    // Five value bytes are padded to eight with 0xEE; with the 4-byte attribute header the block
    // takes 12.
    egstun_attr_varsize_add(bytes.data(), 0x0006, "abcde", 5, 0xEE);
    egstun_attr_uint8_pad_add(bytes.data(), 0x0007, 9, 0xFF);
    EXPECT_EQ(egstun_msg_len(bytes.data()), 20u + 8 + 12 + 8);
    const uint8_t* attr = egstun_msg_find_attr(bytes.data(), 0x002A);
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(egstun_attr_uint32_read(attr), 0x01020304u);
    attr = egstun_msg_find_attr(bytes.data(), 0x0006);
    ASSERT_NE(attr, nullptr);
    // The stored length leaves the padding out (5), while the block length includes header and
    // padding (12).
    EXPECT_EQ(egstun_attr_len(attr), 5);
    EXPECT_EQ(egstun_attr_block_len(attr), 12u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(egstun_attr_varsize_read(attr)), 8),
              std::string("abcde\xEE\xEE\xEE"));
    attr = egstun_msg_find_attr(bytes.data(), 0x0007);
    ASSERT_NE(attr, nullptr);
    // The length field says 1 although four bytes follow: the value 9 and three bytes of padding.
    EXPECT_EQ(std::vector<uint8_t>(attr, attr + 8), (std::vector<uint8_t>{0, 7, 0, 1, 9, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(egstun_msg_find_attr(bytes.data(), 0x0099), nullptr);
    EXPECT_TRUE(egstun_msg_verify(bytes.data(), egstun_msg_len(bytes.data())));

    // Attributes can still be added after a verification, and each becomes findable at once.
    egstun_attr_uint64_add(bytes.data(), 0x0010, 0x0102030405060708ull);
    egstun_attr_uint16_add(bytes.data(), 0x0011, 0xBEEF);
    EXPECT_EQ(egstun_attr_uint64_read(egstun_msg_find_attr(bytes.data(), 0x0010)), 0x0102030405060708ull);
    EXPECT_EQ(egstun_attr_uint16_read(egstun_msg_find_attr(bytes.data(), 0x0011)), 0xBEEF);
}

TEST(Stun, AddressesRoundTripPlainAndXoredForBothFamilies)
{
    std::vector<uint8_t> bytes = message();
    const sockaddr_in four = v4("192.0.2.7", 40000);
    sockaddr_in6 six{};
    six.sin6_family = AF_INET6;
    six.sin6_port = htons(5000);
    inet_pton(AF_INET6, "2001:db8::42", &six.sin6_addr);
    ASSERT_EQ(egstun_attr_sockaddr_add(bytes.data(), 0x0001, reinterpret_cast<const sockaddr*>(&four)), 0);
    ASSERT_EQ(egstun_attr_xor_sockaddr_add(bytes.data(), 0x0020, reinterpret_cast<const sockaddr*>(&four)),
              0);
    ASSERT_EQ(egstun_attr_xor_sockaddr_add(bytes.data(), 0x0021, reinterpret_cast<const sockaddr*>(&six)), 0);
    sockaddr unix_{};
    unix_.sa_family = AF_UNIX;
    // A family other than IPv4 and IPv6 is refused with -1.
    EXPECT_EQ(egstun_attr_sockaddr_add(bytes.data(), 0x0001, &unix_), -1);

    const uint8_t* xored = egstun_msg_find_attr(bytes.data(), 0x0020);
    // The port XOR 0x2112 and the address XOR the cookie, as they travel.
    EXPECT_EQ(
        std::vector<uint8_t>(xored + 4, xored + 12),
        (std::vector<uint8_t>{0, 1, 0x9C ^ 0x21, 0x40 ^ 0x12, 192 ^ 0x21, 0 ^ 0x12, 2 ^ 0xA4, 7 ^ 0x42}));
    sockaddr_storage out{};
    ASSERT_EQ(egstun_attr_sockaddr_read(egstun_msg_find_attr(bytes.data(), 0x0001), &out), 0);
    EXPECT_EQ(std::memcmp(&out, &four, sizeof four), 0);
    ASSERT_EQ(egstun_attr_xor_sockaddr_read(xored, &out, bytes.data()), 0);
    EXPECT_EQ(std::memcmp(&out, &four, sizeof four), 0);
    // The message is passed as well because an IPv6 address is masked with 16 bytes: the cookie
    // followed by the transaction ID.
    ASSERT_EQ(egstun_attr_xor_sockaddr_read(egstun_msg_find_attr(bytes.data(), 0x0021), &out, bytes.data()),
              0);
    const auto* back = reinterpret_cast<const sockaddr_in6*>(&out);
    EXPECT_EQ(back->sin6_port, six.sin6_port);
    EXPECT_EQ(std::memcmp(&back->sin6_addr, &six.sin6_addr, 16), 0);

    // A handmade attribute with a valid length of 8 but family 3, so only the family can cause the
    // error.
    uint8_t family3[12] = {0, 1, 0, 8, 0, 3, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(egstun_attr_sockaddr_read(family3, &out), -11);
}

TEST(Stun, VerificationTellsMessagesFromOtherBytes)
{
    std::vector<uint8_t> good = message();
    egstun_attr_uint32_add(good.data(), 0x002A, 7);
    const size_t size = egstun_msg_len(good.data());
    EXPECT_TRUE(egstun_msg_verify(good.data(), size));
    // Any cookie is accepted.
    std::vector<uint8_t> cookie = good;
    cookie[4] = 0;
    EXPECT_TRUE(egstun_msg_verify(cookie.data(), size));

    // One broken message: the byte at offset is replaced by value, and size is what the
    // verification is told.
    struct Case
    {
        const char* name;
        size_t offset;
        uint8_t value;
        size_t size;
    };
    // The sound message has 28 bytes and a length field of 8. Byte 3 is the low byte of that
    // length: 12 would need 32 bytes. Byte 23 is the low byte of the attribute's length: 12 runs
    // past the end, while 0 turns the value 00 00 00 07 into a second attribute header that claims
    // 7 missing bytes. In the last case byte 0 is already 0, so only the size of 19 is at fault.
    const Case cases[] = {
        {"first byte 2", 0, 2, size},
        {"length not a multiple of 4", 3, 10, size},
        {"length beyond the buffer", 3, 12, size},
        {"attribute overruns the length", 23, 12, size},
        {"attribute underruns the length", 23, 0, size},
        {"buffer shorter than a header", 0, 0, 19},
    };
    for (const Case& c : cases)
    {
        // A fresh copy for each case, so that one broken byte does not carry over into the next.
        std::vector<uint8_t> bad = good;
        bad[c.offset] = c.value;
        EXPECT_FALSE(egstun_msg_verify(bad.data(), c.size)) << c.name;
    }
    // A bare header without attributes is a valid message.
    EXPECT_TRUE(egstun_msg_verify(message().data(), 20));
}

TEST(Stun, IntegrityAndFingerprintAreCheckedAndAWrongOneRefused)
{
    std::vector<uint8_t> bytes = message();
    egstun_attr_uint32_add(bytes.data(), 0x002A, 7);
    uint8_t key[16];
    egstun_genkey("user", "realm", "pass", key);
    // The order matters: the fingerprint covers everything before it, the integrity attribute
    // included, so it has to be added last.
    egstun_attr_msgint_add(bytes.data(), key, sizeof key);
    egstun_attr_fingerprint_add(bytes.data());
    const size_t size = egstun_msg_len(bytes.data());
    // Header 20, the uint32 attribute 8, integrity 4 + 20 for its SHA-1 HMAC, and fingerprint 4 +
    // 4, making 60.
    EXPECT_EQ(size, 20u + 8 + 24 + 8);
    EXPECT_TRUE(egstun_msg_verify(bytes.data(), size));
    EXPECT_TRUE(egstun_attr_fingerprint_check(bytes.data()));
    EXPECT_TRUE(egstun_attr_msgint_check(bytes.data(), key, sizeof key));
    uint8_t other[16];
    egstun_genkey("user", "realm", "wrong", other);
    // The message is unchanged here; a key made from another password is enough to fail the check.
    EXPECT_FALSE(egstun_attr_msgint_check(bytes.data(), other, sizeof other));
    // Byte 27 is the last byte of the first attribute's value, which turns from 7 into 6. The
    // layout stays valid, so the verification fails on the fingerprint, and the integrity check
    // fails even with the right key.
    bytes[27] ^= 1;
    EXPECT_FALSE(egstun_msg_verify(bytes.data(), size));
    EXPECT_FALSE(egstun_attr_msgint_check(bytes.data(), key, sizeof key));
}

TEST(Stun, ErrorCodesUnknownAttributesAndTexts)
{
    std::vector<uint8_t> bytes = message(0x0111);
    egstun_attr_errcode_add(bytes.data(), 420, "Unknown Attribute", 0x20);
    const uint16_t types[] = {0x0101, 0x0202, 0x0303};
    egstun_attr_unknown_add(bytes.data(), types, 3, 0x20);
    const uint8_t* error = egstun_msg_find_attr(bytes.data(), EGSTUN_ATTR_ERROR_CODE);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(egstun_attr_errcode_status(error), 420);
    // The reason is read with its length because padding follows it: 17 characters are filled up
    // to 20 with 0x20.
    EXPECT_EQ(std::string(egstun_attr_errcode_reason(error), size_t(egstun_attr_errcode_reason_len(error))),
              "Unknown Attribute");
    const uint8_t* unknown = egstun_msg_find_attr(bytes.data(), EGSTUN_ATTR_UNKNOWN_ATTRIBUTES);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(egstun_attr_unknown_count(unknown), 3u);
    EXPECT_EQ(egstun_attr_unknown_get(unknown, 2), 0x0303);
    // An index past the last entry gives 0 instead of reading the padding.
    EXPECT_EQ(egstun_attr_unknown_get(unknown, 3), 0);
    // Three 2-byte types take 6 bytes, padded to 8, plus the 4-byte header.
    EXPECT_EQ(egstun_attr_block_len(unknown), 12u);
    int walked = 0;
    // Passing null starts the walk and a null result ends it. The padding must not show up as a
    // fourth entry.
    for (const uint8_t* entry = stun_attr_unknown_next(unknown, nullptr); entry;
         entry = stun_attr_unknown_next(unknown, entry))
        ++walked;
    EXPECT_EQ(walked, 3);
    EXPECT_TRUE(egstun_msg_verify(bytes.data(), egstun_msg_len(bytes.data())));

    // A type mixes method and class bits. The class sits in 0x0110, so 0x0111 is method 1 as an
    // error response, 0x0101 a success response and 0x0011 an indication.
    EXPECT_STREQ(egstun_method_name(0x0111), "Binding");
    EXPECT_STREQ(egstun_method_name(5), "???");
    EXPECT_STREQ(egstun_method_name(0x000C), "ConnectionAttempt");
    EXPECT_STREQ(egstun_class_name(0x0111), "Error Response");
    EXPECT_STREQ(egstun_class_name(0x0101), "Success Response");
    EXPECT_STREQ(egstun_class_name(0x0011), "Indication");
    EXPECT_STREQ(egstun_err_reason(438), "Stale Nonce");
    // An unlisted code gives the same placeholder text as an unknown method, not a null pointer.
    EXPECT_STREQ(egstun_err_reason(499), "???");
}
