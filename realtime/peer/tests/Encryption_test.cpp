/*
 * Checks the two ciphers and the key exchange built on them. PayloadEncryptor pads and encrypts
 * operations in CBC mode, with a key that is either given or derived from a private value and the
 * other side's public value; DatagramEncryptor seals whole datagrams in GCM mode with a counter as
 * IV. The last test drives a TestPeer through the exchange by hand: it reads the request from the
 * sent frames, plays the server with a second key pair, and feeds built responses back. Only after
 * a valid response does the peer accept an operation marked for encryption.
 */
#include "TestPeer.h"
#include "relay/peer/Encryption.h"
#include "relay/peer/PeerBase.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"
#include "relay/common/Protocol18.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using Relay::Common::JString;
using Relay::Common::JVector;
using Relay::Common::Object;
using Relay::Common::ValueObject;
namespace MM = Relay::Common::MemoryManagement;
namespace Helpers = Relay::Common::Helpers;

namespace
{
// Reads two digits a step, so "f3ee" gives F3 EE. A lone last digit is dropped, because i + 1 must
// stay inside the text.
std::vector<unsigned char> hex(const std::string& text)
{
    std::vector<unsigned char> out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back((unsigned char)std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

JVector<unsigned char> vec(const std::vector<unsigned char>& bytes)
{
    JVector<unsigned char> out;
    if (!bytes.empty())
        out.addElements(bytes.data(), unsigned(bytes.size()));
    return out;
}

// The size test comes first because &bytes[0] on an empty vector would index an element that does
// not exist.
std::vector<unsigned char> std_of(const JVector<unsigned char>& bytes)
{
    return bytes.getSize() ? std::vector<unsigned char>(&bytes[0], &bytes[0] + bytes.getSize())
                           : std::vector<unsigned char>();
}

const Relay::Common::Logger quiet{-1};
} // namespace

TEST(Encryption, PayloadCbcKnownVectorAndSizes)
{
    // With a zero IV the first CBC block is the block cipher of the first plaintext block.
    const std::vector<unsigned char> key =
        hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::vector<unsigned char> plain = hex("6bc1bee22e409f96e93d7e117393172a");
    // Only a pointer is passed, so the array must hold the whole key: 64 hex digits give the 32
    // bytes.
    Encryption::PayloadEncryptor encryptor(key.data());
    JVector<unsigned char> out;
    ASSERT_TRUE(encryptor.encrypt(plain.data(), 16, out));
    // Sixteen bytes of input fill a block exactly, so the padding takes another whole block: 16 +
    // 16 = 32. Without it, decrypt could not tell padding from data.
    ASSERT_EQ(out.getSize(), 32u);
    EXPECT_EQ(std::vector<unsigned char>(&out[0], &out[0] + 16), hex("f3eed1bdb5d2a03c064b5a7e3db181f8"));
    JVector<unsigned char> back;
    ASSERT_TRUE(encryptor.decrypt(&out[0], 32, back));
    EXPECT_EQ(std_of(back), plain);

    // The padding is 1 to 16 bytes long: 0 grows to 16, 15 to 16, and 16 to 32. For length 0 the
    // vector's data pointer may be null, so encrypt must not read through it.
    for (auto [length, expected] : {std::pair{0, 16u}, {15, 16u}, {16, 32u}})
    {
        const std::vector<unsigned char> data(size_t(length), 0x41);
        ASSERT_TRUE(encryptor.encrypt(data.data(), length, out)) << length;
        EXPECT_EQ(out.getSize(), expected) << length;
    }

    // An altered last block breaks the padding; a ragged length is no ciphertext at all.
    ASSERT_TRUE(encryptor.encrypt(plain.data(), 16, out));
    // One flipped ciphertext bit scrambles the whole last block on decryption, and that block is
    // pure padding here. The failed call must also empty `back`, which still holds 16 bytes from
    // the earlier success.
    out[31] ^= 0x01;
    EXPECT_FALSE(encryptor.decrypt(&out[0], 32, back));
    EXPECT_EQ(back.getSize(), 0u);
    EXPECT_FALSE(encryptor.decrypt(&out[0], 31, back));
}

TEST(Encryption, Sha256KnownVector)
{
    unsigned char digest[32];
    Encryption::PayloadEncryptor::calculateSHA256Hash(reinterpret_cast<const unsigned char*>("abc"), 3,
                                                      digest);
    EXPECT_EQ(std::vector<unsigned char>(digest, digest + 32),
              hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

TEST(Encryption, DatagramGcmKnownVectorRoundTripAndTampering)
{
    const JVector<unsigned char> zeroKey = vec(std::vector<unsigned char>(32, 0));
    Encryption::DatagramEncryptor encryptor(quiet, zeroKey, Encryption::DatagramEncryptor::GCM, 1200);
    ASSERT_TRUE(encryptor.isValid());
    const unsigned char zeroIV[12] = {};
    // Fixing the start IV makes the sealed bytes repeatable, so that they can be compared with a
    // known vector.
    encryptor.setIV(zeroIV);
    const JVector<unsigned char> header = vec({0x00, 0x05, 0x01, 0x11, 0x22, 0x33, 0x44});
    const JVector<unsigned char> sealed = encryptor.encrypt(vec(std::vector<unsigned char>(16, 0)), header);
    // 44 bytes are the 12-byte IV, 16 bytes of ciphertext and the 16-byte tag. The header is
    // authenticated but not copied into the result.
    ASSERT_EQ(sealed.getSize(), 44u);
    // The counter-mode part of the known zero-key, zero-IV vector; the tag covers our header too.
    EXPECT_EQ(std::vector<unsigned char>(&sealed[12], &sealed[12] + 16),
              hex("cea7403d4d606b6e074ec5d3baf39d18"));
    // The IV steps by one after an encryption, because GCM must not use the same IV twice under
    // one key. Decrypting still works after the step, so it cannot depend on the encryptor's
    // current IV.
    EXPECT_EQ(encryptor.getIV()[11], 1);
    EXPECT_EQ(std_of(encryptor.decrypt(sealed, header)), std::vector<unsigned char>(16, 0));

    const JVector<unsigned char> abc = encryptor.encrypt(vec({'a', 'b', 'c'}), header);
    // Counter mode needs no padding: 12 + 3 + 16 = 31, where CBC would round the three bytes up to
    // a block.
    EXPECT_EQ(abc.getSize(), 31u);
    EXPECT_EQ(std_of(encryptor.decrypt(abc, header)), (std::vector<unsigned char>{'a', 'b', 'c'}));

    JVector<unsigned char> badTag = abc;
    // Index 30 is the last of the 31 bytes and so lies in the tag. The ciphertext is untouched,
    // yet nothing may be returned.
    badTag[30] ^= 0x80;
    EXPECT_EQ(encryptor.decrypt(badTag, header).getSize(), 0u);
    JVector<unsigned char> otherHeader = header;
    // The same sealed bytes under a header that differs in one byte must fail too, since the tag
    // covers both.
    otherHeader[1] = 0x06;
    EXPECT_EQ(encryptor.decrypt(abc, otherHeader).getSize(), 0u);
    // 27 bytes are one short of the 28 that the IV and tag need even with an empty message.
    EXPECT_EQ(encryptor.decrypt(vec(std::vector<unsigned char>(27, 0)), header).getSize(), 0u);

    // A 31-byte secret leaves the object constructed but invalid. Its encrypt then returns an
    // empty vector, so callers have to check isValid or the size of the result.
    Encryption::DatagramEncryptor shortSecret(quiet, vec(std::vector<unsigned char>(31, 1)),
                                              Encryption::DatagramEncryptor::GCM, 1200);
    EXPECT_FALSE(shortSecret.isValid());
    EXPECT_EQ(shortSecret.encrypt(vec({1}), header).getSize(), 0u);
    EXPECT_EQ(encryptor.getFragmentLength(), 1128);
    // Room is not lost byte for byte: raising the argument from 6 to 7 lowers the result by 4,
    // from 1148 to 1144.
    EXPECT_EQ(encryptor.getMaxUnfragmentedLength(7), 1144);
    EXPECT_EQ(encryptor.getMaxUnfragmentedLength(6), 1148);
}

TEST(Encryption, CounterStep)
{
    // The 12 bytes form one big-endian number, so the last byte counts first: 00 FF becomes 01 00.
    // With every byte at FF the carry runs off the front and the counter wraps to zero.
    unsigned char a[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF};
    Encryption::DatagramEncryptor::ctr96Inc(a);
    EXPECT_EQ(a[10], 1);
    EXPECT_EQ(a[11], 0);
    unsigned char b[12];
    std::fill(b, b + 12, 0xFF);
    Encryption::DatagramEncryptor::ctr96Inc(b);
    for (unsigned char byte : b)
        EXPECT_EQ(byte, 0);
}

TEST(Encryption, KeyPairsAgreeAndPublicValuesAreRangeChecked)
{
    // generateClientKeys allocates both arrays and hands them over through the references. They
    // stay with the caller even after encryptors are built from them, hence the deleteArray loop
    // at the end.
    unsigned char *clientPrivate, *clientPublic, *serverPrivate, *serverPublic;
    int cpl, cpub, spl, spub;
    ASSERT_TRUE(Encryption::PayloadEncryptor::generateClientKeys(clientPrivate, cpl, clientPublic, cpub));
    ASSERT_TRUE(Encryption::PayloadEncryptor::generateClientKeys(serverPrivate, spl, serverPublic, spub));
    EXPECT_LE(cpl, 20);
    EXPECT_LE(cpub, 96);
    // Each side combines its own private value with the other's public value. Both reach the same
    // shared secret, which is why the server can open what the client sealed.
    Encryption::PayloadEncryptor client(clientPrivate, cpl, serverPublic, spub);
    Encryption::PayloadEncryptor server(serverPrivate, spl, clientPublic, cpub);
    ASSERT_TRUE(client.isValid());
    JVector<unsigned char> sealed, opened;
    ASSERT_TRUE(client.encrypt(reinterpret_cast<const unsigned char*>("hello"), 5, sealed));
    ASSERT_TRUE(server.decrypt(&sealed[0], int(sealed.getSize()), opened));
    EXPECT_EQ(std_of(opened), (std::vector<unsigned char>{'h', 'e', 'l', 'l', 'o'}));

    std::vector<unsigned char> pMinusOne(Encryption::PayloadEncryptor::M_OAKLEY_PRIME_768,
                                         Encryption::PayloadEncryptor::M_OAKLEY_PRIME_768 + 96);
    // The prime is stored big-endian and is odd, so taking one from its last byte never borrows
    // and gives exactly p - 1.
    pMinusOne[95] -= 1;
    const unsigned char zero = 0, one = 1, two = 2;
    // Accepted values run from 2 to p - 2. With 0, 1 or p - 1 the shared secret could only be 0, 1
    // or p - 1, whatever the private value is.
    EXPECT_FALSE(Encryption::PayloadEncryptor::isValidPublicValue(&zero, 1));
    EXPECT_FALSE(Encryption::PayloadEncryptor::isValidPublicValue(&one, 1));
    EXPECT_TRUE(Encryption::PayloadEncryptor::isValidPublicValue(&two, 1));
    EXPECT_FALSE(Encryption::PayloadEncryptor::isValidPublicValue(pMinusOne.data(), 96));
    EXPECT_FALSE(Encryption::PayloadEncryptor::isValidPublicValue(
        Encryption::PayloadEncryptor::M_OAKLEY_PRIME_768, 96));
    // The constructor applies the same range check to the other side's value and reports it
    // through isValid.
    EXPECT_FALSE(Encryption::PayloadEncryptor(clientPrivate, cpl, &one, 1).isValid());
    for (unsigned char* p : {clientPrivate, clientPublic, serverPrivate, serverPublic})
        MM::deleteArray(p);
}

namespace
{
// Keeps status codes in the order they arrive, so a test can compare the whole list and notice an
// extra or repeated report.
class StatusListener : public BeamListener
{
public:
    void debugReturn(int, const JString&) override {}
    void onOperationResponse(const OperationResponse&) override {}
    void onStatusChanged(int statusCode) override { statuses.push_back(statusCode); }
    void onEvent(const EventData&) override {}
    std::vector<int> statuses;
};

// An internal response frame carrying `value` under parameter 1 (none when empty).
std::vector<unsigned char> exchangeResponse(short returnCode, const std::vector<unsigned char>& value)
{
    // The fields go out by position: code 0, the return code, an empty Object, the parameter
    // count, then key and value if there are any. The count has to agree with what follows, so an
    // empty value writes 0 and stops there.
    Helpers::SerializerImplementationProtocol18 body;
    body.push((unsigned char)0, false);
    body.push(returnCode, false);
    body.push(Object(), true);
    body.push((unsigned char)(value.empty() ? 0 : 1), false);
    if (!value.empty())
    {
        body.push((unsigned char)1, false);
        body.push(ValueObject<unsigned char*>(value.data(), int(value.size())), true);
    }
    // Two more bytes make room for the frame head, 0xF3 and the message type; the serialized body
    // starts at index 2.
    std::vector<unsigned char> frame(size_t(body.getDataOffset()) + 2);
    frame[0] = 0xF3;
    frame[1] = 0x07;
    std::copy(body.getData(), body.getData() + body.getDataOffset(), frame.begin() + 2);
    return frame;
}
} // namespace

TEST(Encryption, KeyExchangeThroughThePeer)
{
    StatusListener listener;
    Helpers::SharedPointer<PeerData> data(MM::newObject<PeerData>(&listener, 1, false));
    PeerTesting::TestPeer peer(data, quiet);
    // No connect takes place in this test, so the state is set by hand.
    peer.setState(PeerState::CONNECTED);

    ASSERT_TRUE(peer.establishEncryption());
    ASSERT_EQ(peer.sent.size(), 1u);
    EXPECT_EQ(peer.sent[0][1], 0x06);
    // A second exchange is refused while the first is waiting for its answer, and the refusal is
    // also reported as a status. The first exchange stays pending and is completed below.
    EXPECT_FALSE(peer.opExchangeKeysForEncryption());
    EXPECT_EQ(listener.statuses, std::vector<int>{StatusCode::EncryptionFailedToEstablish});

    // The server's half: its own pair, and the client's value read back from the request.
    Helpers::DeserializerImplementationProtocol18 reader(peer.sent[0].data() + 2,
                                                         uint32_t(peer.sent[0].size() - 2));
    // These three reads check code 0, one parameter and key 1, and also move the reader up to the
    // value that pop takes next.
    EXPECT_EQ(reader.readByte(), 0);
    EXPECT_EQ(reader.readByte(), 1);
    EXPECT_EQ(reader.readByte(), 1);
    Object clientValue;
    ASSERT_TRUE(reader.pop(clientValue));
    // getDataCopy returns an array that the test has to free. Its length is kept by the memory
    // manager, so getArrayCount can supply it below.
    unsigned char* clientPublic = ValueObject<unsigned char*>(&clientValue).getDataCopy();
    unsigned char *serverPrivate, *serverPublic;
    int spl, spub;
    ASSERT_TRUE(Encryption::PayloadEncryptor::generateClientKeys(serverPrivate, spl, serverPublic, spub));
    Encryption::PayloadEncryptor server(serverPrivate, spl, clientPublic,
                                        int(MM::getArrayCount(clientPublic)));

    listener.statuses.clear();
    // A public value of 1 is out of range, and the next response has no value at all. Both report
    // a failure, but neither may discard the peer's private value, because the good response
    // further down still has to complete the same exchange.
    const std::vector<unsigned char> one = {1};
    const std::vector<unsigned char> outOfRange = exchangeResponse(0, one);
    peer.deserializeOperation(outOfRange.data(), int(outOfRange.size()));
    const std::vector<unsigned char> missing = exchangeResponse(0, {});
    peer.deserializeOperation(missing.data(), int(missing.size()));
    EXPECT_EQ(listener.statuses, (std::vector<int>{StatusCode::EncryptionFailedToEstablish,
                                                   StatusCode::EncryptionFailedToEstablish}));

    listener.statuses.clear();
    const std::vector<unsigned char> good =
        exchangeResponse(0, std::vector<unsigned char>(serverPublic, serverPublic + spub));
    peer.deserializeOperation(good.data(), int(good.size()));
    EXPECT_EQ(listener.statuses, std::vector<int>{StatusCode::EncryptionEstablished});
    ASSERT_TRUE(data->getIsPayloadEncryptionAvailable());

    // An encrypted operation the server can open.
    OperationRequest request(42);
    ASSERT_TRUE(peer.opCustom(&request, true, 0, true));
    const std::vector<unsigned char>& sealed = peer.sent.back();
    EXPECT_EQ(sealed[1], 0x82);
    JVector<unsigned char> opened;
    // The two head bytes stay readable and only the rest is encrypted. The first decrypted byte is
    // the operation code, 42.
    ASSERT_TRUE(server.decrypt(sealed.data() + 2, int(sealed.size() - 2), opened));
    EXPECT_EQ(opened[0], 42);

    // Secrets of 31 and 16 bytes are turned down. The 32-byte one is accepted, and a datagram
    // encryptor is then present in the peer data.
    EXPECT_FALSE(peer.initUserDataEncryption(vec(std::vector<unsigned char>(31, 7))));
    EXPECT_FALSE(peer.initUDPEncryption(vec(std::vector<unsigned char>(16, 7))));
    EXPECT_TRUE(peer.initUDPEncryption(vec(std::vector<unsigned char>(32, 7))));
    EXPECT_NE(data->getDatagramEncryptor(), nullptr);
    for (unsigned char* p : {clientPublic, serverPrivate, serverPublic})
        MM::deleteArray(p);
}
