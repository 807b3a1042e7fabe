#pragma once
// The two ways a connection protects what it carries: AES-256-CBC bodies keyed by a Diffie-Hellman
// exchange (or a secret from the server), and AES-256-GCM datagrams keyed by a server secret.
// Every cipher failure fails the call: nothing half-encrypted or unverified is passed on.

#include "relay/peer/PeerData.h"

#include "relay/common/JVector.h"
#include "relay/common/Logger.h"

#include <cstdint>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace Relay::Beam::Internal::Encryption
{

inline constexpr unsigned int KEY_SIZE = 32;
inline constexpr unsigned int IV_SIZE = 12;
inline constexpr unsigned int TAG_SIZE = 16;
inline constexpr unsigned int PUBLIC_VALUE_SIZE = 96;

class PayloadEncryptor : public Internal::PayloadEncryptor
{
public:
    // The 768-bit prime of the First Oakley Group, big-endian; the generator is 22.
    static const unsigned char M_OAKLEY_PRIME_768[PUBLIC_VALUE_SIZE];
    static constexpr unsigned long GENERATOR = 22;

    // A new key pair: 160 random bits and 22 to their power; both big-endian without leading
    // zeros, counted arrays the caller frees. False when the arithmetic fails.
    static bool generateClientKeys(unsigned char*& privateKey, int& privateLength, unsigned char*& publicKey,
                                   int& publicLength);
    // Whether a public value lies in 1 < y < p - 1 (anything else would force a known secret).
    static bool isValidPublicValue(const unsigned char* value, int length);
    static void calculateSHA256Hash(const unsigned char* data, int length, unsigned char out[32]);

    // The shared key SHA-256(serverPublic ^ private mod p); isValid() tells whether it was derived.
    PayloadEncryptor(const unsigned char* privateKey, int privateLength, const unsigned char* serverPublic,
                     int serverPublicLength);
    // The 32 bytes are the key.
    explicit PayloadEncryptor(const unsigned char* secret);
    ~PayloadEncryptor() override;
    PayloadEncryptor(const PayloadEncryptor&) = delete;
    PayloadEncryptor& operator=(const PayloadEncryptor&) = delete;

    bool isValid() const { return mpContext != nullptr; }
    // AES-256-CBC with a zero IV and PKCS#7 padding: 0, 15 and 16 bytes become 16, 16 and 32.
    bool encrypt(const unsigned char* data, int length, Common::JVector<unsigned char>& out) const override;
    // False on bad padding or a length that is not a whole number of blocks.
    bool decrypt(const unsigned char* data, int length, Common::JVector<unsigned char>& out) const override;

private:
    void init(const unsigned char* key);
    EVP_CIPHER_CTX* mpContext = nullptr;
    unsigned char mKey[KEY_SIZE] = {};
};

class DatagramEncryptor : public Internal::DatagramEncryptor
{
public:
    enum ChainingMode : unsigned char
    {
        GCM = 1
    };

    // A secret under 32 bytes leaves the encryptor invalid: it then refuses every datagram.
    DatagramEncryptor(const Common::Logger& logger, const Common::JVector<unsigned char>& secret,
                      unsigned char chainingMode, int mtu);
    ~DatagramEncryptor() override;
    DatagramEncryptor(const DatagramEncryptor&) = delete;
    DatagramEncryptor& operator=(const DatagramEncryptor&) = delete;

    bool isValid() const { return mpContext != nullptr; }
    // IV + ciphertext + tag (data length + 28); the IV then steps on. Empty when the cipher fails.
    Common::JVector<unsigned char> encrypt(const Common::JVector<unsigned char>& data,
                                           const Common::JVector<unsigned char>& header);
    // The plaintext, or empty (logged) when the datagram is short or does not verify.
    Common::JVector<unsigned char> decrypt(const Common::JVector<unsigned char>& data,
                                           const Common::JVector<unsigned char>& header) const;

    static int calculateEncryptedSize(int length) { return length + int(IV_SIZE + TAG_SIZE); }
    int calculateFragmentLength() const { return mMTU - 72; }
    int getFragmentLength() const { return mFragmentLength; }
    int calculateMaxUnfragmentedLength(unsigned char commandType) const
    {
        return commandType == 7 ? mMTU - 56 : mMTU - 52;
    }
    int getMaxUnfragmentedLength(unsigned char commandType) const
    {
        return commandType == 7 ? mMaxUnfragmentedLengthUnreliable : mMaxUnfragmentedLength;
    }
    // Adds one to the 12 bytes read as a big-endian number; a carry out of the top is dropped.
    static void ctr96Inc(unsigned char* counter);
    const Common::JVector<unsigned char>& getIV() const { return mIV; }
    // Replaces the next IV (12 bytes); known vectors need a known IV.
    void setIV(const unsigned char* iv);

private:
    const Common::Logger& mLogger;
    EVP_CIPHER_CTX* mpContext = nullptr;
    // Decryption resets the shared context, which then needs the key again.
    mutable bool mKeyedForEncryption = false;
    Common::JVector<unsigned char> mKey;
    Common::JVector<unsigned char> mIV;
    int mMTU;
    int mFragmentLength;
    int mMaxUnfragmentedLength;
    int mMaxUnfragmentedLengthUnreliable;
};

} // namespace Relay::Beam::Internal::Encryption
