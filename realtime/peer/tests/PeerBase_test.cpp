/*
 * Exercises the part of the peer that does not depend on the transport: building init requests,
 * reading and writing message frames, and turning results into listener calls. A TestPeer stands
 * in for the transport, keeping what would be sent and letting a test choose how the connection
 * behaves. Tests work from one of two ends: they hand finished frames or error codes to the peer
 * and read what the RecordingListener collected, or they call connect and opCustom and check the
 * bytes that come out. States are often forced with setState, so that a single check can be
 * reached without a handshake.
 */
#include "TestPeer.h"
#include "relay/peer/PeerBase.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"
#include "relay/common/Protocol18.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using Relay::Common::JString;
using Relay::Common::Object;
using Relay::Common::ValueObject;
namespace MM = Relay::Common::MemoryManagement;
namespace Helpers = Relay::Common::Helpers;
using PeerTesting::StillConnect;
using PeerTesting::TestPeer;

namespace
{
// Passes the length explicitly, so the copy does not depend on a terminator.
std::wstring wide(const JString& text)
{
    return std::wstring(text.cstr(), text.length());
}

// Statuses, codes, values and pings accumulate in order of arrival, so tests can compare whole
// sequences. The raw bytes and the event parameters hold the last call alone.
class RecordingListener : public BeamListener
{
public:
    void debugReturn(int, const JString&) override {}
    void onOperationResponse(const OperationResponse& response) override
    {
        responses.push_back(response.getOperationCode());
        debugMessages.push_back(response.getDebugMessage());
    }
    void onStatusChanged(int statusCode) override { statuses.push_back(statusCode); }
    void onEvent(const EventData& event) override
    {
        events.push_back(event.getCode());
        const Object value = event.getParameterForCode(7);
        eventValues.push_back(ValueObject<int>(&value).getDataCopy());
        eventParameters.clear();
        const Relay::Common::Hashtable& table = event.getParameters().getHashtable();
        // Keys and values are read by the same index and entered in a sorted map, so comparisons
        // do not depend on the order of the hashtable.
        for (unsigned int i = 0; i < table.getSize(); ++i)
        {
            const Object& code = table.getKeys()[i];
            eventParameters[ValueObject<unsigned char>(&code).getDataCopy()] = wide(table[i].toString(true));
        }
    }
    void onRawMessage(const unsigned char* data, int length) override { raw.assign(data, data + length); }
    void onPingResponse(const JString& address, unsigned int roundTripTime) override
    {
        pings.emplace_back(address, roundTripTime);
    }

    std::vector<int> statuses;
    std::vector<int> responses;
    std::vector<JString> debugMessages;
    std::vector<int> events;
    std::vector<int> eventValues;
    // The last event's parameters, each as its typed text.
    std::map<int, std::wstring> eventParameters;
    std::vector<unsigned char> raw;
    std::vector<std::pair<JString, unsigned int>> pings;
};

// Fails each call, which leads the peer down the paths where encryption is set up but a particular
// body cannot be sealed or opened.
class RefusingEncryptor : public PayloadEncryptor
{
public:
    bool encrypt(const unsigned char*, int, Relay::Common::JVector<unsigned char>&) const override
    {
        return false;
    }
    bool decrypt(const unsigned char*, int, Relay::Common::JVector<unsigned char>&) const override
    {
        return false;
    }
};

// The order of the members matters: data is built with the listener's address, and the peer with
// data and logger. Members are built in order of declaration and destroyed in reverse, so the
// listener outlives those that refer to it.
struct Fixture
{
    explicit Fixture(unsigned char protocol = Relay::Common::SerializationProtocol::Protocol18)
        : data(MM::newObject<PeerData>(&listener, protocol, false)), peer(data, logger)
    {
    }
    RecordingListener listener;
    Relay::Common::Logger logger{-1};
    Helpers::SharedPointer<PeerData> data;
    TestPeer peer;
};

// Puts the two header bytes, magic and type, before a serialized body. The body ends at its data
// offset, and the type may include the 0x80 bit that marks the body as encrypted.
std::vector<unsigned char> frame(unsigned char type, const Helpers::SerializerImplementation& body)
{
    std::vector<unsigned char> bytes(size_t(body.getDataOffset()) + 2);
    bytes[0] = 0xF3;
    bytes[1] = type;
    std::copy(body.getData(), body.getData() + body.getDataOffset(), bytes.begin() + 2);
    return bytes;
}
} // namespace

TEST(PeerBase, BinaryInitRequest)
{
    Fixture f;
    ASSERT_TRUE(f.peer.connect(JString(L"127.0.0.1:5055"), JString(), Object()));
    EXPECT_EQ(f.peer.getPeerState(), PeerState::CONNECTING);
    // The request is built when the connection reports success, not in connect(), so what it says
    // about the connection has to be settled before this call.
    f.peer.onConnect(0);
    const Relay::Common::JVector<unsigned char>& init = f.peer.getInitRequest();
    ASSERT_EQ(init.getSize(), 41u);
    EXPECT_EQ(init[0], 0xF3);
    EXPECT_EQ(init[1], 0x00);
    // These two bytes are the serialization protocol, 1.8, the fixture's default.
    EXPECT_EQ(init[2], 1);
    EXPECT_EQ(init[3], 8);
    EXPECT_EQ(init[5], 0x50);
    // An empty application ID is sent as Lite. The ID fills the last 32 bytes, 9 to 40, and the
    // rest of them are zero.
    EXPECT_EQ(std::memcmp(&init[9], "Lite", 4), 0);
    for (unsigned int i = 13; i < 41; ++i)
        EXPECT_EQ(init[i], 0) << i;

    // Eight characters more than the field holds: the ID is cut to 32, and the request keeps its
    // 41 bytes.
    const std::string longId(40, 'a');
    ASSERT_TRUE(f.peer.connect(JString(L"[::1]:5055"), JString(longId.c_str()), Object()));
    f.peer.connection()->v6 = true;
    f.peer.onConnect(0);
    EXPECT_EQ(f.peer.getInitRequest().getSize(), 41u);
    // For IPv6 the 0x80 bit is added: 0x50 becomes 0xD0.
    EXPECT_EQ(f.peer.getInitRequest()[5], 0xD0);
    EXPECT_EQ(f.peer.getInitRequest()[40], 'a');

    // A connection that cannot even start makes connect() fail at once and takes the peer back to
    // DISCONNECTED, with no status to wait for.
    f.peer.connection()->starts = false;
    EXPECT_FALSE(f.peer.connect(JString(L"127.0.0.1:5055"), JString(L"x"), Object()));
    EXPECT_EQ(f.peer.getPeerState(), PeerState::DISCONNECTED);
}

// With custom data the init request is HTTP text, with the data as its body, in place of the fixed
// 41 bytes.
TEST(PeerBase, TextInitRequestCarriesTheCustomData)
{
    Fixture f;
    ASSERT_TRUE(f.peer.connect(JString(L"relay.test:5055"), JString(L"app1"), ValueObject<int>(5)));
    f.peer.connection()->v6 = true;
    f.peer.onConnect(0);
    const Relay::Common::JVector<unsigned char>& init = f.peer.getInitRequest();
    const std::string text(reinterpret_cast<const char*>(&init[0]), init.getSize());
    const std::string head = "POST /?init=&app=app1&clientversion=5.0.11.0&protocol=GpBinaryV18&sid=";
    // Only the text up to sid= is compared, because what follows it is not fixed by the test.
    EXPECT_EQ(text.compare(0, head.size(), head), 0) << text;
    EXPECT_NE(text.find("&IPv6 HTTP/1.1\r\nHost: relay.test:5055\r\nContent-Length: "), std::string::npos)
        << text;
    const size_t end = text.find("\r\n\r\n");
    ASSERT_NE(end, std::string::npos);
    // The 16 is the length of "Content-Length: ", and stoi stops at the line break behind the
    // digits.
    const int declared = std::stoi(text.substr(text.find("Content-Length: ") + 16));
    // The 4 is the blank line's \r\n\r\n. A length that differs from the body would make the
    // server wait for more or cut the data.
    EXPECT_EQ(int(text.size() - end - 4), declared);
}

// False means that the frame was refused: too short, wrong magic, or encrypted (0x83 is type 3
// with the 0x80 bit) without keys. A type the peer has no use for still returns true and is
// ignored.
TEST(PeerBase, FramesAreCheckedAndDispatchedByType)
{
    Fixture f;
    const unsigned char one[] = {0xF3};
    EXPECT_FALSE(f.peer.deserializeOperation(one, 1));
    const unsigned char wrongMagic[] = {0xF2, 0x04, 0x01};
    EXPECT_FALSE(f.peer.deserializeOperation(wrongMagic, 3));
    const unsigned char encrypted[] = {0xF3, 0x83, 0x01, 0x02};
    EXPECT_FALSE(f.peer.deserializeOperation(encrypted, 4));
    for (unsigned char type : {0, 2, 5, 6, 10, 127})
    {
        const unsigned char ignored[] = {0xF3, type, 0x00};
        EXPECT_TRUE(f.peer.deserializeOperation(ignored, 3)) << int(type);
    }

    // The body is written in reading order: event code 9, one parameter, its code 7 and its value.
    // Only the value is pushed with true, which writes its type in front; the codes and the count
    // have fixed types.
    Helpers::SerializerImplementationProtocol18 event;
    event.push((unsigned char)9, false);
    event.push((unsigned char)1, false);
    event.push((unsigned char)7, false);
    event.push(ValueObject<int>(1234), true);
    const std::vector<unsigned char> eventFrame = frame(4, event);
    EXPECT_TRUE(f.peer.deserializeOperation(eventFrame.data(), int(eventFrame.size())));
    EXPECT_EQ(f.listener.events, std::vector<int>{9});
    EXPECT_EQ(f.listener.eventValues, std::vector<int>{1234});

    Helpers::SerializerImplementationProtocol18 response;
    response.push((unsigned char)226, false);
    // The return code is a short between the operation code and the debug message; the closing 0
    // says that no parameters follow.
    response.push((short)0, false);
    response.push(ValueObject<JString>(JString(L"fine")), true);
    response.push((unsigned char)0, false);
    const std::vector<unsigned char> responseFrame = frame(3, response);
    EXPECT_TRUE(f.peer.deserializeOperation(responseFrame.data(), int(responseFrame.size())));
    EXPECT_EQ(f.listener.responses, std::vector<int>{226});
    EXPECT_EQ(f.listener.debugMessages[0], JString(L"fine"));

    const unsigned char raw[] = {0xF3, 0x09, 0xAA, 0xBB};
    EXPECT_TRUE(f.peer.deserializeOperation(raw, 4));
    EXPECT_EQ(f.listener.raw, (std::vector<unsigned char>{0xAA, 0xBB}));

    const unsigned char init[] = {0xF3, 0x01};
    EXPECT_TRUE(f.peer.deserializeOperation(init, 2));
    // An exact comparison, so it also proves that none of the frames before this one, refused or
    // ignored, reported a status.
    EXPECT_EQ(f.listener.statuses, std::vector<int>{StatusCode::Connect});
}

TEST(PeerBase, AnUnsupportedParameterValueIsNullAndTheNextOnesAreRead)
{
    using Relay::Common::SerializationProtocol::Protocol16;
    using Relay::Common::SerializationProtocol::Protocol18;
    // Null is an entry with this text, not an absent key. The comparison of whole maps below thus
    // tells a parameter read as null from one that was never reached.
    const std::wstring null = L"(NULL)NULL";
    const std::wstring seven = L"(int)7";
    struct Case
    {
        const char* bytes;
        unsigned char protocol;
        std::map<int, std::wstring> parameters;
    };
    const Case cases[] = {
        // Type code 1 is unknown to protocol 1.8, 0x61 to 1.6: the parameter is null, the next follows.
        {"F3 04 05 02 01 01 02 0B 07", Protocol18, {{1, null}, {2, seven}}},
        {"F3 04 05 00 02 01 61 02 69 00 00 00 07", Protocol16, {{1, null}, {2, seven}}},
        {"F3 04 05 02 02 0B 07 01 01", Protocol18, {{1, null}, {2, seven}}},
        // A cut value ends the parameters; those before it stay.
        {"F3 04 05 03 01 01 02 0B 07 03 09 FF", Protocol18, {{1, null}, {2, seven}}},
        {"F3 04 05 03 02 0B 07 03 07 05 61", Protocol18, {{2, seven}}},
        {"F3 04 05 00 02 02 69 00 00 00 07 03 69 00", Protocol16, {{2, seven}}},
        // So does the end of the body, and a malformed value.
        {"F3 04 05 03 02 0B 07", Protocol18, {{2, seven}}},
        {"F3 04 05 02 02 0B 07 03 17 7F", Protocol18, {{2, seven}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        Fixture f(c.protocol);
        std::vector<unsigned char> bytes;
        // Each byte is two digits and a space, so the step is 3. After the last pair c.bytes[i +
        // 2] is the terminator, and a step of 2 lands on it and ends the loop.
        for (std::size_t i = 0; c.bytes[i]; i += c.bytes[i + 2] ? 3 : 2)
            bytes.push_back((unsigned char)std::stoi(std::string(c.bytes + i, 2), nullptr, 16));
        // True in each case: damage among the parameters costs parameters, not the event, which is
        // still dispatched once with its code.
        EXPECT_TRUE(f.peer.deserializeOperation(bytes.data(), int(bytes.size())));
        EXPECT_EQ(f.listener.events, std::vector<int>{5});
        EXPECT_EQ(f.listener.eventParameters, c.parameters);
    }
}

// Unlike an encrypted frame that comes without keys, which returns false, a body that fails to
// decrypt is consumed: the call returns true and the listener hears nothing.
TEST(PeerBase, BodyThatDoesNotDecryptIsDropped)
{
    Fixture f;
    f.data->setPayloadEncryptor(MM::newObject<RefusingEncryptor>(), false);
    Helpers::SerializerImplementationProtocol18 event;
    event.push((unsigned char)9, false);
    event.push((unsigned char)0, false);
    const std::vector<unsigned char> eventFrame = frame(0x84, event);
    EXPECT_TRUE(f.peer.deserializeOperation(eventFrame.data(), int(eventFrame.size())));
    EXPECT_TRUE(f.listener.events.empty());

    // Nor is an operation sent when its body cannot be encrypted.
    f.peer.setState(PeerState::CONNECTED);
    OperationRequest request(5);
    // The state is CONNECTED and the channel valid, so the encryptor's refusal is what stops the
    // operation. Nothing may go out instead, least of all the unencrypted body.
    EXPECT_FALSE(f.peer.opCustom(&request, true, 0, true));
    EXPECT_TRUE(f.peer.sent.empty());
}

// The three refusals each lack one thing: a connection, then keys for an encrypted operation, then
// a valid channel. Channels run from 0 to 19, so 20 is the first one refused and 19 the last one
// taken.
TEST(PeerBase, OperationsNeedAConnectionAChannelAndKeys)
{
    Fixture f;
    OperationRequest request(5);
    const Object seven = ValueObject<int>(7);
    request.getParameters().getHashtable().put((unsigned char)1, seven);
    EXPECT_FALSE(f.peer.opCustom(&request, true, 0, false));
    f.peer.setState(PeerState::CONNECTED);
    EXPECT_FALSE(f.peer.opCustom(&request, true, 0, true));
    EXPECT_FALSE(f.peer.opCustom(&request, true, 20, false));
    ASSERT_TRUE(f.peer.opCustom(&request, false, 19, false));
    // The one message is the accepted one: the refused calls left nothing behind.
    ASSERT_EQ(f.peer.sent.size(), 1u);
    EXPECT_EQ(f.peer.sentTypes[0], 7);
    EXPECT_EQ(f.peer.sentChannels[0], 19);
    const std::vector<unsigned char>& message = f.peer.sent[0];
    ASSERT_GE(message.size(), 5u);
    EXPECT_EQ(message[0], 0xF3);
    // Type 2 marks an operation request; behind it come the operation code 5, the parameter count
    // 1 and the first parameter's code 1.
    EXPECT_EQ(message[1], 0x02);
    EXPECT_EQ(message[2], 5);
    EXPECT_EQ(message[3], 1);
    EXPECT_EQ(message[4], 1);
    // The state set above was CONNECTED, but no init response has come in this test, so the peer
    // reports that the application is still being initialized.
    EXPECT_EQ(f.peer.getPeerState(), PeerState::INITIALIZING_APPLICATION);
}

TEST(PeerBase, RoundTripSmoothingAndStatusReports)
{
    Fixture f;
    f.peer.reset();
    EXPECT_EQ(f.peer.getRoundTripTime(), 300);
    f.peer.updateRoundTripTimeAndVariance(100);
    // The mean moves by an eighth of the difference: 300 - 200 / 8 = 275. The variance of 43
    // matches a quarter of the 175 that then remain, rounded down.
    EXPECT_EQ(f.peer.getRoundTripTime(), 275);
    EXPECT_EQ(f.peer.getRoundTripTimeVariance(), 43);
    // A negative sample, as a clock that steps back would give, is ignored and does not pull the
    // mean down.
    f.peer.updateRoundTripTimeAndVariance(-5);
    EXPECT_EQ(f.peer.getRoundTripTime(), 275);

    ASSERT_TRUE(f.peer.connect(JString(L"127.0.0.1:5055"), JString(L"a"), Object()));
    f.peer.onConnect(-1);
    // The cause comes before Disconnect, so a listener that acts on Disconnect already knows why.
    EXPECT_EQ(f.listener.statuses,
              (std::vector<int>{StatusCode::ExceptionOnConnect, StatusCode::Disconnect}));
    EXPECT_EQ(f.peer.getPeerState(), PeerState::DISCONNECTED);

    f.listener.statuses.clear();
    f.peer.setState(PeerState::CONNECTING);
    f.peer.onSendCommands(7);
    EXPECT_EQ(f.peer.getPeerState(), PeerState::DISCONNECTING);
    // The first failure has already put the peer into DISCONNECTING. This second one still adds a
    // status but must not start another disconnect, hence the count of 1 below.
    f.peer.onSendCommands(ConnectResult::CONNECTION_LOST);
    EXPECT_EQ(f.listener.statuses, (std::vector<int>{StatusCode::SendError, StatusCode::Exception}));
    EXPECT_EQ(f.peer.disconnects, 1);
    EXPECT_EQ(f.peer.getTrafficStatsGameLevel().getTotalMessageCount(), 0);
}

TEST(PeerBase, PingResultsReachTheListenerFromService)
{
    Fixture f;
    f.peer.service();
    EXPECT_TRUE(f.listener.pings.empty());
    // Ping threads hand their results over; the servicing thread delivers them in that order.
    std::thread first([&] { f.peer.addPingResult(L"a:1", 12); });
    // Each thread is joined before the next one starts. Running side by side, they could hand over
    // in either order, and the checks below expect a:1 first.
    first.join();
    std::thread second([&] { f.peer.addPingResult(L"b:2", 34); });
    second.join();
    f.peer.service();
    ASSERT_EQ(f.listener.pings.size(), 2u);
    EXPECT_EQ(f.listener.pings[0].first, JString(L"a:1"));
    EXPECT_EQ(f.listener.pings[0].second, 12u);
    EXPECT_EQ(f.listener.pings[1].first, JString(L"b:2"));
    // Delivery empties the queue, so a further service() must not report the same pings again.
    f.peer.service();
    EXPECT_EQ(f.listener.pings.size(), 2u);
    // A session's end drops results not yet delivered.
    f.peer.addPingResult(L"c:3", 56);
    // The result for c:3 is still waiting at this point, and the service() after it finds nothing
    // to deliver.
    f.peer.cleanup();
    f.peer.service();
    EXPECT_EQ(f.listener.pings.size(), 2u);
}
