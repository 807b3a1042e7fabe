/*
 * Computes SHA-1, HMAC-SHA1 and MD5 over data that may arrive in pieces. Each algorithm is used in
 * the order Init, any number of Updates, Final, with all state in the caller's context. Update
 * gathers bytes in a 64-byte buffer and runs the block function whenever it is full; Final pads by
 * calling Update itself and then writes out the state. HMAC is built from two SHA-1 runs that
 * share one inner context. SHA-1 reads and writes its words big-endian, MD5 little-endian.
 */
#include "relay/peer/Digests.h"

#include <cstring>

namespace Relay::Beam::Internal::Encryption
{

namespace
{
// Rotates left, so rotl(0x80000001, 1) is 3. bits must lie between 1 and 31, because 0 would shift
// right by 32, which is undefined for a 32-bit value.
uint32_t rotl(uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

// The bytes 12 34 56 78 (hex) give 0x12345678 here and 0x78563412 in loadLittleEndian. Each byte
// is widened before the shift so that a high bit does not run into the sign of an int.
uint32_t loadBigEndian(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint32_t loadLittleEndian(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Mixes one full block into state. The caller makes sure that 64 bytes are there; padding is
// RLSHA1_Final's work.
void sha1Block(uint32_t state[5], const unsigned char block[64])
{
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = loadBigEndian(block + 4 * i);
    // Stretches the 16 message words to 80. Each new word needs the one 16 places back, so they
    // must be filled in ascending order.
    for (int i = 16; i < 80; ++i)
        w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i)
    {
        uint32_t f, k;
        if (i < 20)
            f = (b & c) | (~b & d), k = 0x5A827999u;
        else if (i < 40)
            f = b ^ c ^ d, k = 0x6ED9EBA1u;
        else if (i < 60)
            f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDCu;
        else
            f = b ^ c ^ d, k = 0xCA62C1D6u;
        // t is taken from the old five values before they move down one place, so it must be
        // computed first and stored in a last.
        const uint32_t t = rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = t;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

// The length is counted in bits, with the high word in count[0]. After 2^29 bytes, which is 2^32
// bits, count[0] is 1 and count[1] is 0.
uint64_t sha1Length(const RLSHA1_CTX* context)
{
    return (uint64_t(context->count[0]) << 32) | context->count[1];
}

const uint32_t MD5_K[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
const int MD5_S[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                       14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                       4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

void md5Block(uint32_t state[4], const unsigned char block[64])
{
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = loadLittleEndian(block + 4 * i);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i)
    {
        // f is the mixing function of the round and g the message word it uses. Round 17 takes
        // word (5 * 17 + 1) % 16 = 6, round 49 takes word (7 * 49) % 16 = 7, so each group of 16
        // rounds reads the words in another order.
        uint32_t f;
        int g;
        if (i < 16)
            f = (b & c) | (~b & d), g = i;
        else if (i < 32)
            f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
        else if (i < 48)
            f = b ^ c ^ d, g = (3 * i + 5) % 16;
        else
            f = c ^ (b | ~d), g = (7 * i) % 16;
        // The old d is kept because it becomes a at the end; a itself may be overwritten only
        // after the new b has used it.
        const uint32_t t = d;
        d = c;
        c = b;
        b = b + rotl(a + f + MD5_K[i] + m[g], MD5_S[i]);
        a = t;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

// The length is counted in bytes, unlike SHA-1: count[0] holds the low 29 bits and count[1] the
// rest. 2^29 bytes are stored as count[0] = 0 and count[1] = 1.
uint64_t md5Length(const RLMD5_CTX* context)
{
    return (uint64_t(context->count[1]) << 29) | context->count[0];
}
} // namespace

void RLSHA1_Init(RLSHA1_CTX* context)
{
    context->state[0] = 0x67452301u;
    context->state[1] = 0xEFCDAB89u;
    context->state[2] = 0x98BADCFEu;
    context->state[3] = 0x10325476u;
    context->state[4] = 0xC3D2E1F0u;
    context->count[0] = context->count[1] = 0;
    std::memset(context->buffer, 0, sizeof context->buffer);
}

void RLSHA1_Update(RLSHA1_CTX* context, const unsigned char* data, size_t length)
{
    uint64_t bits = sha1Length(context);
    // The fill level is derived from the length, not stored. A count of 560 bits is 70 bytes, so
    // one block is done and 6 bytes wait in the buffer.
    size_t used = size_t((bits / 8) % 64);
    for (size_t i = 0; i < length; ++i)
    {
        context->buffer[used++] = data[i];
        if (used == 64)
        {
            sha1Block(context->state, context->buffer);
            used = 0;
        }
    }
    bits += uint64_t(length) * 8;
    context->count[0] = uint32_t(bits >> 32);
    context->count[1] = uint32_t(bits);
}

void RLSHA1_Final(unsigned char digest[20], RLSHA1_CTX* context)
{
    // Read before padding starts, because the padding goes through RLSHA1_Update and raises the
    // count.
    const uint64_t bits = sha1Length(context);
    unsigned char tail[8];
    for (int i = 0; i < 8; ++i)
        tail[i] = (unsigned char)(bits >> (56 - 8 * i));
    const unsigned char one = 0x80, zero = 0;
    RLSHA1_Update(context, &one, 1);
    // Fills up to 56 so that the 8 length bytes end the block. A 3-byte message gets 0x80 and 52
    // zeros; a 60-byte one needs 59 zeros, since it runs over into a second block.
    while ((sha1Length(context) / 8) % 64 != 56)
        RLSHA1_Update(context, &zero, 1);
    // These 8 bytes complete the block, which makes Update hash it; the state is final only after
    // this call.
    RLSHA1_Update(context, tail, 8);
    for (int i = 0; i < 20; ++i)
        digest[i] = (unsigned char)(context->state[i / 4] >> (24 - 8 * (i % 4)));
}

void RLHMAC_SHA1_Init(RLHMAC_SHA1_CTX* context, const unsigned char* key, size_t keyLength)
{
    unsigned char block[64] = {};
    // A key longer than 64 bytes is replaced by its 20-byte digest, and a shorter one is filled up
    // with zeros. The context's own SHA-1 state is borrowed for that, so it is initialised again
    // below. An empty key skips the copy and may be null.
    if (keyLength > 64)
    {
        RLSHA1_Init(&context->sha);
        RLSHA1_Update(&context->sha, key, keyLength);
        RLSHA1_Final(block, &context->sha);
    }
    else if (keyLength)
        std::memcpy(block, key, keyLength);
    for (int i = 0; i < 64; ++i)
    {
        // Both pads are made now so that RLHMAC_SHA1_Final can do the outer hash without the key.
        context->innerPad[i] = block[i] ^ 0x36;
        context->outerPad[i] = block[i] ^ 0x5C;
    }
    RLSHA1_Init(&context->sha);
    RLSHA1_Update(&context->sha, context->innerPad, 64);
}

void RLHMAC_SHA1_Update(RLHMAC_SHA1_CTX* context, const unsigned char* data, size_t length)
{
    RLSHA1_Update(&context->sha, data, length);
}

void RLHMAC_SHA1_Final(unsigned char digest[20], RLHMAC_SHA1_CTX* context)
{
    unsigned char inner[20];
    // The inner digest must be out before the same SHA-1 state is restarted for the outer hash
    // over the outer pad and that digest. A further message needs RLHMAC_SHA1_Init again.
    RLSHA1_Final(inner, &context->sha);
    RLSHA1_Init(&context->sha);
    RLSHA1_Update(&context->sha, context->outerPad, 64);
    RLSHA1_Update(&context->sha, inner, 20);
    RLSHA1_Final(digest, &context->sha);
}

void RLMD5_Init(RLMD5_CTX* context)
{
    context->count[0] = context->count[1] = 0;
    context->state[0] = 0x67452301u;
    context->state[1] = 0xEFCDAB89u;
    context->state[2] = 0x98BADCFEu;
    context->state[3] = 0x10325476u;
    std::memset(context->buffer, 0, sizeof context->buffer);
}

void RLMD5_Update(RLMD5_CTX* context, const unsigned char* data, size_t length)
{
    uint64_t bytes = md5Length(context);
    size_t used = size_t(bytes % 64);
    for (size_t i = 0; i < length; ++i)
    {
        context->buffer[used++] = data[i];
        if (used == 64)
        {
            md5Block(context->state, context->buffer);
            used = 0;
        }
    }
    bytes += length;
    // Splits the count at bit 29, just as md5Length puts it together.
    context->count[0] = uint32_t(bytes & 0x1FFFFFFFu);
    context->count[1] = uint32_t(bytes >> 29);
}

void RLMD5_Final(unsigned char digest[16], RLMD5_CTX* context)
{
    // Taken before the padding changes the count, and turned from bytes into bits, which is what
    // the tail must hold.
    const uint64_t bits = md5Length(context) * 8;
    unsigned char tail[8];
    for (int i = 0; i < 8; ++i)
        tail[i] = (unsigned char)(bits >> (8 * i));
    const unsigned char one = 0x80, zero = 0;
    RLMD5_Update(context, &one, 1);
    while (md5Length(context) % 64 != 56)
        RLMD5_Update(context, &zero, 1);
    RLMD5_Update(context, tail, 8);
    // Each word goes out low byte first: digest[5] is state[1] shifted right by 8.
    for (int i = 0; i < 16; ++i)
        digest[i] = (unsigned char)(context->state[i / 4] >> (8 * (i % 4)));
    // Wipes what is left of the message and the state, so the context needs RLMD5_Init before it
    // is used again.
    std::memset(context, 0, sizeof *context);
}

} // namespace Relay::Beam::Internal::Encryption
