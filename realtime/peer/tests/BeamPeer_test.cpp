// The peer interface: the transport its connection protocol names, replaced only at a connect,
// and the settings it guards.

#include "PeerRecorder.h"
#include "RelayStandin.h"

#include "relay/peer/BeamPeer.h"
#include "relay/peer/EnetPeer.h"
#include "relay/peer/StatusCode.h"
#include "relay/peer/TPeer.h"

#include <gtest/gtest.h>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using PeerTesting::PeerRecorder;
using Relay::Common::JString;

namespace
{
// Inherits the constructors and makes getPeerBase public, so the tests can ask which transport
// object sits behind the interface.
class OpenBeamPeer : public BeamPeer
{
public:
    using BeamPeer::BeamPeer;
    using BeamPeer::getPeerBase;
};
} // namespace

TEST(BeamPeer, TheProtocolChoosesTheTransport)
{
    struct Case
    {
        uint8_t protocol;
        bool stream;
        bool warned;
    };
    // Protocol 3 matches none of the four named ones. The row expects the UDP transport and the
    // log line, yet getConnectionProtocol must still return 3: the fallback picks a transport
    // without rewriting the setting.
    const Case cases[] = {
        {ConnectionProtocol::UDP, false, false},
        {ConnectionProtocol::TCP, true, false},
        {ConnectionProtocol::WS, true, false},
        {ConnectionProtocol::WSS, true, false},
        {3, false, true},
    };
    for (const Case& c : cases)
    {
        // A fresh listener for each row keeps a warning from one row from satisfying or spoiling
        // the next, since the log check compares in both directions.
        PeerRecorder listener;
        OpenBeamPeer peer(listener, c.protocol, 1);
        EXPECT_EQ(dynamic_cast<TPeer*>(&peer.getPeerBase()) != nullptr, c.stream) << int(c.protocol);
        EXPECT_EQ(dynamic_cast<EnetPeer*>(&peer.getPeerBase()) != nullptr, !c.stream) << int(c.protocol);
        EXPECT_EQ(listener.logged("BeamPeer: Unknown ConnectionProtocol: 3. Falling back to UDP."), c.warned);
        EXPECT_EQ(peer.getConnectionProtocol(), c.protocol);
    }
}

TEST(BeamPeer, ANewProtocolTakesEffectAtTheNextConnect)
{
    PeerTesting::RelayStandin standin({});
    ASSERT_TRUE(standin.ready());
    PeerRecorder listener;
    OpenBeamPeer peer(listener, ConnectionProtocol::UDP, 1);
    // Kept for comparing addresses only. The connect below puts another transport in place, so
    // this pointer must not be dereferenced after it.
    const PeerBase* udp = &peer.getPeerBase();
    peer.setConnectionProtocol(ConnectionProtocol::TCP);
    EXPECT_EQ(&peer.getPeerBase(), udp);
    ASSERT_TRUE(peer.connect(JString(standin.address("tcp").c_str()), JString(L"vevo-test")));
    EXPECT_NE(dynamic_cast<TPeer*>(&peer.getPeerBase()), nullptr);

    // While a connection is being made, a second connect and a CRC change are refused.
    EXPECT_FALSE(peer.connect(JString(standin.address("tcp").c_str()), JString(L"vevo-test")));
    EXPECT_TRUE(listener.logged("failed: Peer is already connected!"));
    peer.setCRCEnabled(true);
    EXPECT_FALSE(peer.getCRCEnabled());
    EXPECT_TRUE(listener.logged("CRCEnabled can only be set while disconnected."));

    // connect only starts the attempt; the Connect status is delivered from inside service, so the
    // peer has to be serviced until it shows up.
    ASSERT_TRUE(PeerTesting::serviceUntil([&] { peer.service(); },
                                          [&] { return listener.saw(StatusCode::Connect); }));
    peer.disconnect();
    EXPECT_EQ(peer.getPeerState(), PeerState::DISCONNECTED);
    peer.setCRCEnabled(true);
    EXPECT_TRUE(peer.getCRCEnabled());
    // Too large a value is neither refused nor stored as given: 9 reads back as 4.
    peer.setQuickResendAttempts(9);
    EXPECT_EQ(peer.getQuickResendAttempts(), 4);
}
