/*
 * Encrypts payloads and datagrams with OpenSSL. PayloadEncryptor does a Diffie-Hellman exchange,
 * or takes a ready key, and then runs AES-256-CBC on whole messages. DatagramEncryptor uses
 * AES-256-GCM, which also authenticates a header, and sends its IV along with the packet. Both
 * keep one cipher context that the methods reuse, so calls on one object must not overlap. A
 * missing context marks an object whose setup failed, and its encrypt and decrypt then deliver
 * nothing.
 */
#include "relay/peer/Encryption.h"

#include "relay/common/MemoryManagement.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace Relay::Beam::Internal::Encryption
{

using Common::JVector;
namespace MM = Common::MemoryManagement;

namespace
{
const wchar_t* const SOURCE = L"Beam-cpp/src/Internal/Encryption";
constexpr int PRIVATE_VALUE_BITS = 160;
constexpr unsigned char ZERO_IV[16] = {};

// A failing library call: its error queue goes to standard error and the caller fails.
bool failed()
{
    ERR_print_errors_fp(stderr);
    return false;
}

// Owns the numbers of one calculation together with their scratch context. Callers may return at
// any point, and the destructor wipes and frees everything, so a number obtained here must not be
// freed by hand.
struct BigNumbers
{
    BigNumbers() : context(BN_CTX_new()) {}
    ~BigNumbers()
    {
        for (BIGNUM* n : numbers)
            BN_clear_free(n);
        BN_CTX_free(context);
    }
    BIGNUM* make()
    {
        BIGNUM* n = BN_new();
        // A failed allocation is stored as well, which does no harm because BN_clear_free accepts
        // null.
        numbers.push_back(n);
        return n;
    }
    BIGNUM* from(const unsigned char* bytes, int length)
    {
        BIGNUM* n = make();
        // Null stands for a failed allocation or a failed conversion, so callers can create
        // several numbers and test them together. After a failed conversion the list still frees
        // the number.
        return n && BN_bin2bn(bytes, length, n) ? n : nullptr;
    }
    BN_CTX* context;
    std::vector<BIGNUM*> numbers;
};

// Returns the big-endian bytes without leading zeros, so length can be smaller than the size of
// the input. The array belongs to the caller, who has to return it through MM::deleteArray.
unsigned char* toCountedArray(const BIGNUM* n, int& length)
{
    length = BN_num_bytes(n);
    unsigned char* bytes = MM::newArray<unsigned char>(size_t(length));
    BN_bn2bin(n, bytes);
    return bytes;
}

} // namespace

// Read as one big-endian number. Both ends must use this same prime and the same generator, or
// they arrive at different shared secrets.
const unsigned char PayloadEncryptor::M_OAKLEY_PRIME_768[PUBLIC_VALUE_SIZE] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xC9, 0x0F, 0xDA, 0xA2, 0x21, 0x68, 0xC2, 0x34,
    0xC4, 0xC6, 0x62, 0x8B, 0x80, 0xDC, 0x1C, 0xD1, 0x29, 0x02, 0x4E, 0x08, 0x8A, 0x67, 0xCC, 0x74,
    0x02, 0x0B, 0xBE, 0xA6, 0x3B, 0x13, 0x9B, 0x22, 0x51, 0x4A, 0x08, 0x79, 0x8E, 0x34, 0x04, 0xDD,
    0xEF, 0x95, 0x19, 0xB3, 0xCD, 0x3A, 0x43, 0x1B, 0x30, 0x2B, 0x0A, 0x6D, 0xF2, 0x5F, 0x14, 0x37,
    0x4F, 0xE1, 0x35, 0x6D, 0x6D, 0x51, 0xC2, 0x45, 0xE4, 0x85, 0xB5, 0x76, 0x62, 0x5E, 0x7E, 0xC6,
    0xF4, 0x4C, 0x42, 0xE9, 0xA6, 0x3A, 0x36, 0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Draws a random private value and computes the public one as generator^secret mod prime. On
// success the caller owns both arrays. The lengths vary: if the first of the 20 random bytes is 0
// and the second is not, privateLength is 19.
bool PayloadEncryptor::generateClientKeys(unsigned char*& privateKey, int& privateLength,
                                          unsigned char*& publicKey, int& publicLength)
{
    // Set before anything can fail, so after a false result there is nothing to free.
    privateKey = publicKey = nullptr;
    privateLength = publicLength = 0;
    unsigned char random[PRIVATE_VALUE_BITS / 8];
    if (RAND_bytes(random, sizeof random) != 1)
        return failed();
    BigNumbers bn;
    BIGNUM* secret = bn.from(random, sizeof random);
    // The number now holds the secret, so the copy on the stack is wiped at once, before the
    // checks that may return early.
    OPENSSL_cleanse(random, sizeof random);
    BIGNUM* prime = bn.from(M_OAKLEY_PRIME_768, sizeof M_OAKLEY_PRIME_768);
    BIGNUM* generator = bn.make();
    BIGNUM* value = bn.make();
    if (!bn.context || !secret || !prime || !generator || !value || BN_set_word(generator, GENERATOR) != 1 ||
        BN_mod_exp(value, generator, secret, prime, bn.context) != 1)
        return failed();
    privateKey = toCountedArray(secret, privateLength);
    publicKey = toCountedArray(value, publicLength);
    return true;
}

// Accepts values from 2 to prime - 2. The others, 0, 1 and prime - 1, would force the shared
// secret to 0, 1 or prime - 1 whatever the private value is. With a prime of 23, limit is 22 and 2
// to 21 pass.
bool PayloadEncryptor::isValidPublicValue(const unsigned char* value, int length)
{
    if (!value || length <= 0)
        return false;
    BigNumbers bn;
    BIGNUM* y = bn.from(value, length);
    BIGNUM* limit = bn.from(M_OAKLEY_PRIME_768, sizeof M_OAKLEY_PRIME_768);
    if (!y || !limit || BN_sub_word(limit, 1) != 1)
        return false;
    return !BN_is_zero(y) && !BN_is_one(y) && BN_cmp(y, limit) < 0;
}

void PayloadEncryptor::calculateSHA256Hash(const unsigned char* data, int length, unsigned char out[32])
{
    // A negative length counts as 0 and gives the hash of empty input.
    SHA256(data, size_t(length > 0 ? length : 0), out);
}

// Raises the server's public value to the private one and takes the SHA-256 of the result as key.
// Unusable input returns before init, so no cipher context is made.
PayloadEncryptor::PayloadEncryptor(const unsigned char* privateKey, int privateLength,
                                   const unsigned char* serverPublic, int serverPublicLength)
{
    if (!isValidPublicValue(serverPublic, serverPublicLength) || !privateKey || privateLength <= 0)
        return;
    BigNumbers bn;
    BIGNUM* secret = bn.from(privateKey, privateLength);
    BIGNUM* y = bn.from(serverPublic, serverPublicLength);
    BIGNUM* prime = bn.from(M_OAKLEY_PRIME_768, sizeof M_OAKLEY_PRIME_768);
    BIGNUM* shared = bn.make();
    if (!bn.context || !secret || !y || !prime || !shared ||
        BN_mod_exp(shared, y, secret, prime, bn.context) != 1)
    {
        failed();
        return;
    }
    int length = 0;
    // The hash covers the shared number without leading zeros, so the other end must hash that
    // same short form to get the same key.
    unsigned char* bytes = toCountedArray(shared, length);
    unsigned char key[KEY_SIZE];
    calculateSHA256Hash(bytes, length, key);
    OPENSSL_cleanse(bytes, size_t(length));
    MM::deleteArray(bytes);
    init(key);
    OPENSSL_cleanse(key, sizeof key);
}

// Takes the key as it is, without hashing. No length is passed, so secret must point to at least
// KEY_SIZE bytes; null leaves the object without a context.
PayloadEncryptor::PayloadEncryptor(const unsigned char* secret)
{
    if (secret)
        init(secret);
}

PayloadEncryptor::~PayloadEncryptor()
{
    EVP_CIPHER_CTX_free(mpContext);
    OPENSSL_cleanse(mKey, sizeof mKey);
}

void PayloadEncryptor::init(const unsigned char* key)
{
    std::memcpy(mKey, key, KEY_SIZE);
    mpContext = EVP_CIPHER_CTX_new();
    if (!mpContext)
        failed();
}

// Replaces out with the padded ciphertext and leaves it empty on failure. Because out is cleared
// first, data must not point into it. Both directions use ZERO_IV, so the result carries no IV.
bool PayloadEncryptor::encrypt(const unsigned char* data, int length, JVector<unsigned char>& out) const
{
    out.removeAllElements();
    if (!mpContext || length < 0 || (length && !data))
        return false;
    // Padding adds 1 to 16 bytes, so a full last block gets another one: 5 bytes become 16, and 16
    // become 32.
    const int capacity = (length / 16 + 1) * 16;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size_t(capacity)]());
    int part = 0;
    int last = 0;
    if (EVP_CIPHER_CTX_reset(mpContext) != 1 ||
        EVP_EncryptInit_ex(mpContext, EVP_aes_256_cbc(), nullptr, mKey, ZERO_IV) != 1 ||
        EVP_EncryptUpdate(mpContext, buffer.get(), &part, data, length) != 1 ||
        EVP_EncryptFinal_ex(mpContext, buffer.get() + part, &last) != 1)
        return failed();
    out.addElements(buffer.get(), unsigned(part + last));
    return true;
}

// Undoes encrypt. Its output is a whole number of blocks and never empty, so any other length is
// refused before the library is asked.
bool PayloadEncryptor::decrypt(const unsigned char* data, int length, JVector<unsigned char>& out) const
{
    out.removeAllElements();
    if (!mpContext || length <= 0 || length % 16 || !data)
        return false;
    // The extra 16 bytes are the room that EVP_DecryptUpdate may use beyond the input length.
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size_t(length) + 16]());
    int part = 0;
    int last = 0;
    if (EVP_CIPHER_CTX_reset(mpContext) != 1 ||
        EVP_DecryptInit_ex(mpContext, EVP_aes_256_cbc(), nullptr, mKey, ZERO_IV) != 1 ||
        EVP_DecryptUpdate(mpContext, buffer.get(), &part, data, length) != 1)
        return failed();
    // Bad padding: expected from a wrong key or an altered body, so it is no library fault to print.
    if (EVP_DecryptFinal_ex(mpContext, buffer.get() + part, &last) != 1)
    {
        ERR_clear_error();
        return false;
    }
    // The last block is held back until its padding is checked. For 32 bytes of input, part is 16
    // and last is 0 to 15.
    out.addElements(buffer.get(), unsigned(part + last));
    return true;
}

// The payload limits follow from mtu: 1200 gives a fragment length of 1128 and unfragmented limits
// of 1148 and 1144 for unreliable data.
DatagramEncryptor::DatagramEncryptor(const Common::Logger& logger, const JVector<unsigned char>& secret,
                                     unsigned char chainingMode, int mtu)
    : mLogger(logger), mKey(secret), mMTU(mtu), mFragmentLength(mtu - 72), mMaxUnfragmentedLength(mtu - 52),
      mMaxUnfragmentedLengthUnreliable(mtu - 56)
{
    // Another mode is only reported; construction goes on and GCM is used.
    if (chainingMode != GCM)
        RELAY_COMMON_LOG(
            mLogger, Common::DebugLevel::ERRORS, SOURCE, L"DatagramEncryptor", __LINE__,
            L"An unsupported chaining mode has been specified - overriding the specified mode with "
            L"ChainingMode::GCM.");
    // A longer secret is accepted, but AES-256 reads just the first 32 bytes of it.
    if (secret.getSize() < KEY_SIZE)
    {
        RELAY_COMMON_LOG(mLogger, Common::DebugLevel::ERRORS, SOURCE, L"DatagramEncryptor", __LINE__,
                         L"the secret of %d bytes is shorter than the 32-byte key; datagrams are refused",
                         int(secret.getSize()));
        return;
    }
    unsigned char iv[IV_SIZE];
    if (RAND_bytes(iv, sizeof iv) != 1)
    {
        failed();
        return;
    }
    mIV.addElements(iv, IV_SIZE);
    RELAY_COMMON_LOG(mLogger, Common::DebugLevel::INFO, SOURCE, L"DatagramEncryptor", __LINE__,
                     L"Encryptor initialized");
    // Made last, so a context means that the key is long enough and mIV is filled. encrypt and
    // decrypt rely on this when they test mpContext alone.
    mpContext = EVP_CIPHER_CTX_new();
    if (!mpContext)
        failed();
}

DatagramEncryptor::~DatagramEncryptor()
{
    EVP_CIPHER_CTX_free(mpContext);
    // The size is tested because an empty vector has no element 0 to point at.
    if (mKey.getSize())
        OPENSSL_cleanse(&mKey[0], mKey.getSize());
}

// Sets the IV that the next encrypt uses, reading IV_SIZE bytes. GCM needs a fresh IV for each
// message under one key, so a value already used with this key must not be set again.
void DatagramEncryptor::setIV(const unsigned char* iv)
{
    mIV.removeAllElements();
    mIV.addElements(iv, IV_SIZE);
}

// Adds one to a big-endian counter, stopping at the first byte that does not wrap: an ending of 00
// FF becomes 01 00. If all bytes are FF, it starts again from zero.
void DatagramEncryptor::ctr96Inc(unsigned char* counter)
{
    for (int i = int(IV_SIZE) - 1; i >= 0; --i)
        if (++counter[i] != 0)
            return;
}

// Builds IV, ciphertext and tag in that order. GCM does not pad, so the result is longer than data
// by exactly IV_SIZE + TAG_SIZE. The header is authenticated but not copied, so the receiver must
// have the same bytes from elsewhere.
JVector<unsigned char> DatagramEncryptor::encrypt(const JVector<unsigned char>& data,
                                                  const JVector<unsigned char>& header)
{
    JVector<unsigned char> out;
    if (!mpContext)
        return out;
    const int length = int(data.getSize());
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size_t(length) + IV_SIZE + TAG_SIZE]());
    std::memcpy(buffer.get(), &mIV[0], IV_SIZE);
    int part = 0;
    int last = 0;
    // The key schedule is made once; every datagram only sets its IV.
    if (!mKeyedForEncryption)
    {
        if (EVP_CIPHER_CTX_reset(mpContext) != 1 ||
            EVP_EncryptInit_ex(mpContext, EVP_aes_256_gcm(), nullptr, &mKey[0], nullptr) != 1)
        {
            failed();
            return out;
        }
        mKeyedForEncryption = true;
    }
    // The null cipher and key keep the key schedule and change the IV only. Header and then IV go
    // in as authenticated data, an order decrypt has to repeat. Those calls write part too, so
    // with no payload it holds a leftover count, and the final call uses 0 instead.
    if (EVP_EncryptInit_ex(mpContext, nullptr, nullptr, nullptr, &mIV[0]) != 1 ||
        (header.getSize() &&
         EVP_EncryptUpdate(mpContext, nullptr, &part, &header[0], int(header.getSize())) != 1) ||
        EVP_EncryptUpdate(mpContext, nullptr, &part, &mIV[0], int(IV_SIZE)) != 1 ||
        (length && EVP_EncryptUpdate(mpContext, buffer.get() + IV_SIZE, &part, &data[0], length) != 1) ||
        EVP_EncryptFinal_ex(mpContext, buffer.get() + IV_SIZE + (length ? part : 0), &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(mpContext, EVP_CTRL_GCM_GET_TAG, int(TAG_SIZE),
                            buffer.get() + IV_SIZE + length) != 1)
    {
        failed();
        return out;
    }
    out.addElements(buffer.get(), unsigned(length) + IV_SIZE + TAG_SIZE);
    // Advanced only after success, so each packet handed out had its own IV; a failed call has
    // released nothing under the current one.
    ctr96Inc(&mIV[0]);
    return out;
}

JVector<unsigned char> DatagramEncryptor::decrypt(const JVector<unsigned char>& data,
                                                  const JVector<unsigned char>& header) const
{
    JVector<unsigned char> out;
    if (!mpContext)
        return out;
    // A packet of exactly this size passes and stands for an empty payload. The check also keeps
    // the subtraction for length below from wrapping around.
    if (data.getSize() < IV_SIZE + TAG_SIZE)
    {
        RELAY_COMMON_LOG(mLogger, Common::DebugLevel::WARNINGS, SOURCE, L"decrypt", __LINE__,
                         L"decrypt: Ignored package of %d bytes, shorter than its IV and tag",
                         int(data.getSize()));
        return out;
    }
    const unsigned char* iv = &data[0];
    const int length = int(data.getSize() - IV_SIZE - TAG_SIZE);
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size_t(length) + 16]());
    unsigned char tag[TAG_SIZE];
    std::memcpy(tag, iv + IV_SIZE + length, TAG_SIZE);
    int part = 0;
    int last = 0;
    // The reset below wipes the key schedule that encrypt left in the shared context, so encrypt
    // must be told to set its key again.
    mKeyedForEncryption = false;
    // The order matters: the cipher must be chosen before the IV length can be set, and the length
    // must be set before the IV is given. The expected tag has to be in place before the final
    // call compares it.
    if (EVP_CIPHER_CTX_reset(mpContext) != 1 ||
        EVP_DecryptInit_ex(mpContext, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(mpContext, EVP_CTRL_GCM_SET_IVLEN, int(IV_SIZE), nullptr) != 1 ||
        EVP_DecryptInit_ex(mpContext, nullptr, nullptr, &mKey[0], iv) != 1 ||
        (header.getSize() &&
         EVP_DecryptUpdate(mpContext, nullptr, &part, &header[0], int(header.getSize())) != 1) ||
        EVP_DecryptUpdate(mpContext, nullptr, &part, iv, int(IV_SIZE)) != 1 ||
        (length && EVP_DecryptUpdate(mpContext, buffer.get(), &part, iv + IV_SIZE, length) != 1) ||
        EVP_CIPHER_CTX_ctrl(mpContext, EVP_CTRL_GCM_SET_TAG, int(TAG_SIZE), tag) != 1)
    {
        failed();
        return out;
    }
    // Here the tag is compared. A mismatch can come from the network, so it is logged as a
    // warning, and the error queue is emptied so that a later failure does not print it.
    if (EVP_DecryptFinal_ex(mpContext, buffer.get() + (length ? part : 0), &last) != 1)
    {
        ERR_clear_error();
        RELAY_COMMON_LOG(mLogger, Common::DebugLevel::WARNINGS, SOURCE, L"decrypt", __LINE__,
                         L"decrypt: Ignored package due to verify failed");
        return out;
    }
    // The plaintext leaves the local buffer only now, after the tag has matched.
    out.addElements(buffer.get(), unsigned(length));
    return out;
}

} // namespace Relay::Beam::Internal::Encryption
