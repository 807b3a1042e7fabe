/*
 * Pins the values and rules that the rest of the peer code builds on: status numbers, ports,
 * version mapping, the defaults of PeerData and its init header, and who deletes a payload
 * encryptor. No connection is opened; the tests construct objects and read them back through
 * getters. Two things are shared by the whole process, the client library identifier and the peer
 * count, so the tests either rely on the first call or compare with a count taken beforehand.
 */
#include "relay/peer/PeerData.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/MemoryManagement.h"

#include <gtest/gtest.h>

using namespace Relay::Beam;
using Relay::Beam::Internal::PeerData;
using Relay::Beam::Internal::VersionInfo;

namespace
{
// Overrides just the four callbacks that it has to and leaves the others to the base class. The
// last status is kept so that a test can tell that a later callback did not disturb it.
class SilentListener : public BeamListener
{
public:
    void debugReturn(int, const Relay::Common::JString&) override {}
    void onOperationResponse(const OperationResponse&) override {}
    void onStatusChanged(int statusCode) override { last = statusCode; }
    void onEvent(const EventData&) override {}
    int last = 0;
};

// Reports its own destruction through a counter that belongs to the test, because the object
// itself can't be asked once it is deleted.
class CountedEncryptor : public Internal::PayloadEncryptor
{
public:
    explicit CountedEncryptor(int& gone) : mGone(gone) {}
    ~CountedEncryptor() override { ++mGone; }

private:
    int& mGone;
};
} // namespace

TEST(PeerVocabulary, StatusCodesProtocolsAndPorts)
{
    EXPECT_EQ(StatusCode::ExceptionOnConnect, 1023);
    EXPECT_EQ(StatusCode::QueueSentWarning, 1037);
    EXPECT_EQ(StatusCode::DisconnectByServerLogic, 1043);
    EXPECT_EQ(StatusCode::EncryptionFailedToEstablish, 1049);

    EXPECT_TRUE(ConnectionProtocol::getIsUDP(0));
    EXPECT_TRUE(ConnectionProtocol::getIsTCP(1));
    // Codes 4 and 5 are both WebSocket and 5 alone is secure, so the loop also proves that 0 to 3,
    // 6 and 7 are neither.
    for (uint8_t code = 0; code < 8; ++code)
    {
        EXPECT_EQ(ConnectionProtocol::getIsWebSocket(code), code == 4 || code == 5) << int(code);
        EXPECT_EQ(ConnectionProtocol::getIsSecure(code), code == 5) << int(code);
    }

    // Each row holds its ports as a plain Protocol, so the getters have to give the right numbers
    // without knowing the specific type. The WSS ports are the WS ones plus 10000, as in 9090 and
    // 19090.
    const struct
    {
        NetworkPort::Protocol ports;
        uint16_t master, game, name;
    } table[] = {
        {NetworkPort::UDP(), 5055, 5056, 5058},    {NetworkPort::UDPAlternative(), 27001, 27002, 27000},
        {NetworkPort::TCP(), 4530, 4531, 4533},    {NetworkPort::WS(), 9090, 9091, 9093},
        {NetworkPort::WSS(), 19090, 19091, 19093},
    };
    for (const auto& row : table)
    {
        EXPECT_EQ(row.ports.getMaster(), row.master);
        EXPECT_EQ(row.ports.getGame(), row.game);
        EXPECT_EQ(row.ports.getName(), row.name);
    }
    EXPECT_EQ(NetworkPort::WSS::NAME, 19093);
    EXPECT_EQ(NetworkPort::UDP::MASTER, 5055);

    SilentListener listener;
    BeamListener& peerListener = listener;
    peerListener.onStatusChanged(StatusCode::Connect);
    // These three are not overridden in SilentListener: the calls show that the base class has
    // bodies for them that accept an empty object, a null message of length 0 and a ping result.
    // The status stays 1024 from the Connect before.
    peerListener.onMessage(Relay::Common::Object());
    peerListener.onRawMessage(nullptr, 0);
    peerListener.onPingResponse(Relay::Common::JString(L"host"), 5);
    EXPECT_EQ(listener.last, 1024);
}

TEST(PeerVocabulary, VersionInformation)
{
    // The second argument selects the serialization protocol. 1 gives version 1.8; 2 is not known
    // and falls back to protocol 0, which is version 1.6.
    const VersionInfo v18(7, 1);
    EXPECT_EQ(v18.getProtocolVersionMajor(), 1);
    EXPECT_EQ(v18.getProtocolVersionMinor(), 8);
    EXPECT_TRUE(v18.getProtocolName() == Relay::Common::JString(L"GpBinaryV18"));
    const VersionInfo v16(7, 2);
    EXPECT_EQ(v16.getProtocolVersionMinor(), 6);
    EXPECT_EQ(v16.getSerializationProtocol(), 0);
    EXPECT_TRUE(v16.getProtocolName() == Relay::Common::JString(L"GpBinaryV16"));
    // An unknown name is kept as given but gets the fallback, version 1.6 with protocol 0. A known
    // name selects its protocol, so GpBinaryV18 gives 1.
    const VersionInfo named(9, Relay::Common::JString(L"Custom"));
    EXPECT_EQ(named.getProtocolVersionMinor(), 6);
    EXPECT_EQ(named.getSerializationProtocol(), 0);
    EXPECT_TRUE(named.getProtocolName() == Relay::Common::JString(L"Custom"));
    EXPECT_EQ(VersionInfo(9, Relay::Common::JString(L"GpBinaryV18")).getSerializationProtocol(), 1);
    EXPECT_EQ(std::wstring(VersionInfo::M_CLIENT_VERSION), L"5.0.11.0");
}

TEST(PeerVocabulary, PeerDataDefaultsAndCount)
{
    // The first call fixes the identifier for the whole process.
    EXPECT_EQ(PeerData::getClientLibIdentifier(false), 7);
    EXPECT_EQ(PeerData::getClientLibIdentifier(true), 7);

    // Compared relatively, since other tests in the same process create peers too.
    const uint16_t before = PeerData::getPeerCount();
    SilentListener listener;
    PeerData* first = Relay::Common::MemoryManagement::newObject<PeerData>(&listener, 1, true);
    PeerData second(&listener, 0, false);
    PeerData third(&listener, 1, false);
    Relay::Common::MemoryManagement::deleteObject(first);
    // The count is of peers ever created, not of those alive: three were constructed and one is
    // already deleted, yet it has risen by 3.
    EXPECT_EQ(PeerData::getPeerCount(), before + 3);

    EXPECT_EQ(third.getListener(), &listener);
    EXPECT_EQ(third.getChannelCountUserChannels(), 20);
    EXPECT_EQ(third.getDisconnectTimeout(), 10000);
    EXPECT_EQ(third.getSentCountAllowance(), 5);
    EXPECT_EQ(third.getTimePingInterval(), 2000);
    EXPECT_FALSE(third.getCRCEnabled());
    EXPECT_EQ(third.getLimitOfUnreliableCommands(), 0);
    EXPECT_EQ(third.getQuickResendAttempts(), 0);
    for (unsigned int q = 0; q < PeerData::QUEUE_WARNING_SIZES; ++q)
        EXPECT_EQ(third.getQueueWarningSize(static_cast<PeerData::QueueWarning>(q)), 100);
    EXPECT_FALSE(third.getIsPayloadEncryptionAvailable());
    EXPECT_FALSE(third.getTrafficStatsEnabled());
    EXPECT_EQ(third.getTrafficStatsEnabledTime(), 0);

    // Bytes 2 and 3 are the major and minor protocol version, the sole difference between the two
    // headers: 1, 8 for protocol 1 and 1, 6 for protocol 0. Byte 4 is the client library
    // identifier 7. From index 9 on the header has to be zero.
    const unsigned char head18[] = {0xF3, 0x00, 1, 8, 7, 0x50, 11, 0, 0};
    const unsigned char head16[] = {0xF3, 0x00, 1, 6, 7, 0x50, 11, 0, 0};
    for (unsigned int i = 0; i < PeerData::INIT_HEADER_SIZE; ++i)
    {
        EXPECT_EQ(third.getInitHeader()[i], i < 9 ? head18[i] : 0) << i;
        EXPECT_EQ(second.getInitHeader()[i], i < 9 ? head16[i] : 0) << i;
    }
    EXPECT_EQ(second.getVersionInfo().getSerializationProtocol(), 0);
    // The setter limits the value instead of refusing it: 9 is stored as 4.
    third.setQuickResendAttempts(9);
    EXPECT_EQ(third.getQuickResendAttempts(), 4);
}

TEST(PeerVocabulary, TrafficStatisticsTimeAndEncryptorOwnership)
{
    SilentListener listener;
    PeerData data(&listener, 1, false);
    data.setTrafficStatsEnabled(false); // already off: nothing is counted
    EXPECT_EQ(data.getTrafficStatsEnabledTime(), 0);
    data.setTrafficStatsEnabled(true);
    EXPECT_TRUE(data.getTrafficStatsEnabled());
    EXPECT_GE(data.getTrafficStatsEnabledTime(), 0);
    data.setTrafficStatsEnabled(false);
    EXPECT_FALSE(data.getTrafficStatsEnabled());
    const int counted = data.getTrafficStatsEnabledTime();
    EXPECT_GE(counted, 0);
    // Once switched off, the time stands still, so a second read gives the same number.
    EXPECT_EQ(data.getTrafficStatsEnabledTime(), counted);

    int gone = 0;
    // The flag decides whether cleanup() deletes the encryptor. With true it is gone after cleanup
    // (gone is 1); with false, as in the next call, it survives and stays available.
    data.setPayloadEncryptor(Relay::Common::MemoryManagement::newObject<CountedEncryptor>(gone), true);
    EXPECT_TRUE(data.getIsPayloadEncryptionAvailable());
    data.cleanup();
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(data.getIsPayloadEncryptionAvailable());
    data.setPayloadEncryptor(Relay::Common::MemoryManagement::newObject<CountedEncryptor>(gone), false);
    data.cleanup();
    EXPECT_TRUE(data.getIsPayloadEncryptionAvailable());
    // Setting another encryptor deletes the one held before, even though that one was set to
    // survive cleanup(). This raises gone from 1 to 2.
    data.setPayloadEncryptor(Relay::Common::MemoryManagement::newObject<CountedEncryptor>(gone), false);
    EXPECT_EQ(gone, 2);
}
