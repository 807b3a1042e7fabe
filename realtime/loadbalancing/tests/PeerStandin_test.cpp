// The operation requests through the real peer and transport: the relay stand-in answers each
// request with its own parameters, so what it received can be held against what the tables ask.

#include "RecordingClient.h"
#include "RecordingPeer.h"
#include "RelayStandin.h"

#include "relay/peer/StatusCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

using namespace LbTesting;
namespace Status = Relay::Beam::StatusCode;

namespace
{
class Answers : public LogListener
{
public:
    void onOperationResponse(const Relay::Beam::OperationResponse& response) override
    {
        responses.push_back(describe(response.getOperationCode(), response.getParameters().getHashtable()));
    }
    void onStatusChanged(int status) override { statuses.push_back(status); }
    bool saw(int status) const { return std::count(statuses.begin(), statuses.end(), status) > 0; }
    std::vector<std::string> responses;
    std::vector<int> statuses;
};

bool serviceUntil(Peer& peer, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        peer.service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace

TEST(PeerStandin, TheServerGetsWhatTheTablesAsk)
{
    PeerTesting::RelayStandin standin({});
    ASSERT_TRUE(standin.ready());
    Answers answers;
    Peer peer(answers, 0, 1);
    ASSERT_TRUE(peer.connect(JString(standin.address("udp").c_str()), L"app"));
    ASSERT_TRUE(
        serviceUntil(peer, [&] { return answers.saw(Status::Connect) || answers.saw(Status::Disconnect); }));
    ASSERT_TRUE(answers.saw(Status::Connect));
    ASSERT_TRUE(peer.establishEncryption());
    ASSERT_TRUE(serviceUntil(peer, [&] { return answers.saw(Status::EncryptionEstablished); }));

    // The same calls on the recording peer give the requests the table test holds against the
    // protocol's tables.
    JVector<JString> plugins;
    plugins.addElement(L"p");
    Hashtable custom;
    custom.put(JString(L"map"), 3);
    const RoomOptions options(false, true, 8, custom, JVector<JString>(), L"lob", 2, -1, 5, true, &plugins,
                              true, 1);
    AuthenticationValues values;
    values.setType(0).setParameters(L"token=t").setUserID(L"u1");
    AuthenticationValues withSecret;
    Internal::AuthenticationValuesSecretSetter::setSecret(withSecret, L"s3");
    const int targets[] = {2, 3};
    const std::function<bool(Peer&)> calls[] = {
        [&](Peer& p) { return p.opCreateRoom(L"r", options, Hashtable(), JVector<JString>()); },
        [&](Peer& p) { return p.opAuthenticateOnce(L"app", L"1.0", 0, 13, values, true, L"eu"); },
        [&](Peer& p) { return p.opAuthenticate(L"app", L"1.0", false, withSecret); },
        [&](Peer& p)
        {
            return p.opRaiseEvent(true, Relay::Common::ValueObject<JString>(L"hi"), 7,
                                  RaiseEventOptions(0, 0, targets, 2));
        },
        [&](Peer& p) { return p.opJoinRoom(L"r", RoomOptions(), Hashtable(), false, true, 4); },
    };
    LogListener quiet;
    RecordingPeer expected(quiet);
    for (const auto& call : calls)
    {
        ASSERT_TRUE(call(expected));
        ASSERT_TRUE(call(peer));
    }
    ASSERT_TRUE(serviceUntil(peer, [&] { return answers.responses.size() >= std::size(calls); }));
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(answers.responses[i], expected.sent[i].request);
    peer.disconnect();
    ASSERT_TRUE(serviceUntil(peer, [&] { return answers.saw(Status::Disconnect); }));
}
