#pragma once
// SHA-1, HMAC-SHA1 and MD5 as small C-style routines with caller-owned contexts, for the message
// integrity and long-term credentials of the punch-through codec.

#include <cstddef>
#include <cstdint>

namespace Relay::Beam::Internal::Encryption
{

struct RLSHA1_CTX
{
    uint32_t state[5];
    uint32_t count[2]; // message length in bits: high word, low word
    unsigned char buffer[64];
};

struct RLHMAC_SHA1_CTX
{
    RLSHA1_CTX sha;
    unsigned char innerPad[64];
    unsigned char outerPad[64];
};

struct RLMD5_CTX
{
    uint32_t count[2]; // message length in bytes: low 29 bits, high part
    uint32_t state[4];
    unsigned char buffer[64];
};

void RLSHA1_Init(RLSHA1_CTX* context);
void RLSHA1_Update(RLSHA1_CTX* context, const unsigned char* data, size_t length);
void RLSHA1_Final(unsigned char digest[20], RLSHA1_CTX* context);

// A key longer than the 64-byte block is replaced by its SHA-1 digest first.
void RLHMAC_SHA1_Init(RLHMAC_SHA1_CTX* context, const unsigned char* key, size_t keyLength);
void RLHMAC_SHA1_Update(RLHMAC_SHA1_CTX* context, const unsigned char* data, size_t length);
void RLHMAC_SHA1_Final(unsigned char digest[20], RLHMAC_SHA1_CTX* context);

void RLMD5_Init(RLMD5_CTX* context);
void RLMD5_Update(RLMD5_CTX* context, const unsigned char* data, size_t length);
// Writes the digest and clears the whole context.
void RLMD5_Final(unsigned char digest[16], RLMD5_CTX* context);

} // namespace Relay::Beam::Internal::Encryption
