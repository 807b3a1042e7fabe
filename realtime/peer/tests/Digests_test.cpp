/*
 * Checks the MD5, SHA-1 and HMAC-SHA1 contexts against published digests. Small helpers run Init,
 * Update and Final in that order on a local context and turn the raw digest into lowercase hex, so
 * that a failure prints readable text. The SHA-1 test drives the context directly, because it
 * splits the input and then uses the same context again.
 */
#include "relay/peer/Digests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Relay::Beam::Internal::Encryption;

namespace
{
// The buffer holds two digits and the terminating null. The %02x format keeps leading zeros, so
// byte 0x0b becomes "0b" and a digest of n bytes always gives 2n characters.
std::string hexOf(const unsigned char* bytes, size_t count)
{
    std::string out;
    char two[3];
    for (size_t i = 0; i < count; ++i)
    {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        out += two;
    }
    return out;
}

const unsigned char* bytesOf(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string md5(const std::string& text)
{
    RLMD5_CTX context;
    RLMD5_Init(&context);
    RLMD5_Update(&context, bytesOf(text), text.size());
    unsigned char digest[16];
    RLMD5_Final(digest, &context);
    return hexOf(digest, 16);
}

// The key is passed with its length rather than as a string, so zero bytes or bytes above 0x7f in
// it count like any others.
std::string hmac(const std::vector<unsigned char>& key, const std::string& data)
{
    RLHMAC_SHA1_CTX context;
    RLHMAC_SHA1_Init(&context, key.data(), key.size());
    RLHMAC_SHA1_Update(&context, bytesOf(data), data.size());
    unsigned char digest[20];
    RLHMAC_SHA1_Final(digest, &context);
    return hexOf(digest, 20);
}
} // namespace

TEST(Digests, Md5TestSuite)
{
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(md5("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
    // These 80 bytes exceed MD5's 64-byte block, so one full block is processed before the
    // remaining 16 bytes are padded.
    EXPECT_EQ(md5("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
    RLMD5_CTX context;
    RLMD5_Init(&context);
    unsigned char digest[16];
    RLMD5_Final(digest, &context);
    // Final clears the state once the digest is written out, so a finished context needs a new
    // Init before it can hash again.
    EXPECT_EQ(context.state[0], 0u);
}

TEST(Digests, Sha1InPiecesMatchesOnePass)
{
    // At 56 bytes the text leaves no room in its 64-byte block for the padding byte and the 8-byte
    // length (56 + 1 + 8 = 65), so Final has to process a second block.
    const std::string text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    RLSHA1_CTX context;
    RLSHA1_Init(&context);
    RLSHA1_Update(&context, bytesOf(text), 10);
    RLSHA1_Update(&context, bytesOf(text) + 10, text.size() - 10);
    unsigned char digest[20];
    RLSHA1_Final(digest, &context);
    EXPECT_EQ(hexOf(digest, 20), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // Init on a used context must reset the state, the bit count and any buffered bytes, or the
    // digest of "abc" would depend on the earlier text.
    RLSHA1_Init(&context);
    RLSHA1_Update(&context, bytesOf("abc"), 3);
    RLSHA1_Final(digest, &context);
    EXPECT_EQ(hexOf(digest, 20), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Digests, HmacSha1Rfc2202)
{
    EXPECT_EQ(hmac(std::vector<unsigned char>(20, 0x0b), "Hi There"),
              "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(hmac({'J', 'e', 'f', 'e'}, "what do ya want for nothing?"),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(hmac(std::vector<unsigned char>(20, 0xaa), std::string(50, '\xdd')),
              "125d7342b9ac11cd91a39af48aa17b4f63f175d3");
    // An 80-byte key is longer than the block and is hashed first.
    EXPECT_EQ(
        hmac(std::vector<unsigned char>(80, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First"),
        "aa4ae5e15272d00e95705637ce8a3b55ed402112");
    // Here the message is also longer than one block, so the hashed key and an inner hash over
    // several blocks are checked together.
    EXPECT_EQ(hmac(std::vector<unsigned char>(80, 0xaa),
                   "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
              "e8e99d0f45237d786d6bbaa7965c7808bbff1a91");
}
