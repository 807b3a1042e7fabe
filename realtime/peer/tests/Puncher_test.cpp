// Punch-through on loopback against the stand-in's STUN responder: two punchers signal through a
// relay that hands each one's packets to the other, punch and exchange direct messages; a punch
// without answers gives up after its pings; only the server asked tells the external endpoint,
// the relay names the sender, and only a ping or a pong completes a punch.

#include "PeerRecorder.h"
#include "RelayStandin.h"

#include "relay/peer/EnetCommand.h"
#include "relay/peer/Puncher.h"
#include "relay/peer/Stun.h"

#include "relay/common/BaseCharString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal::Punchthrough;
using Relay::Common::JString;
using Relay::Common::JVector;

namespace
{
// One message as onReceiveDirect reports it; relay tells whether it came through the relay or
// straight from the other player's socket.
struct Received
{
    std::vector<uint8_t> data;
    int player;
    bool relay;
};

// One player: its relay hands packets to the other side, its listener records what it hears.
class Side : public Punchthrough::RelayClient,
             public Punchthrough::PunchListener,
             public Relay::Common::BaseListener
{
public:
    // Members are initialised in the order of their declaration, so id and logger have to stay
    // declared before puncher, which is given the logger. The listener is attached in the body,
    // when the log vector it writes to exists.
    explicit Side(int id) : id(id), logger(Relay::Common::DebugLevel::INFO), puncher(*this, logger)
    {
        logger.setListener(*this);
    }
    int getLocalID() override { return id; }
    // Only queues the packet; it reaches the other side when that one calls deliverFrom(). The
    // list of target players is ignored, so whatever is sent here goes to whichever side collects
    // it. Returning true makes the relay look as if it took the packet.
    bool sendRelay(bool, const JVector<uint8_t>& data, const JVector<int>&) override
    {
        relayed.emplace_back(&data[0], &data[0] + data.getSize());
        return true;
    }
    void onDirectConnectionEstablished(int player) override { established.push_back(player); }
    void onDirectConnectionFailedToEstablish(int player) override { failed.push_back(player); }
    void onReceiveDirect(const JVector<uint8_t>& data, int player, bool relay) override
    {
        // An empty message has no element 0 to take the address of, so it is recorded as an empty
        // vector.
        received.push_back({data.getSize() ? std::vector<uint8_t>(&data[0], &data[0] + data.getSize())
                                           : std::vector<uint8_t>(),
                            player, relay});
    }
    void debugReturn(int, const JString& line) override
    {
        log.push_back(Relay::Common::UTF8String(line).cstr());
    }
    // Counts lines that contain the text, not occurrences: a line holding it twice counts once.
    int count(const std::string& text) const
    {
        int found = 0;
        for (const std::string& line : log)
            found += line.find(text) != std::string::npos;
        return found;
    }
    // Packets the other side sent through the relay.
    void deliverFrom(Side& other)
    {
        std::vector<std::vector<uint8_t>> packets;
        // Takes the whole queue at once and leaves it empty, so that each packet is delivered a
        // single time.
        packets.swap(other.relayed);
        for (const auto& packet : packets)
        {
            JVector<uint8_t> data;
            data.addElements(packet.data(), unsigned(packet.size()));
            // The sender is named by the side that queued the packet, as a relay would do it, and
            // not by anything in the packet.
            puncher.processRelayPackage(data, other.id);
        }
    }
    // Gives -1 when the puncher holds no connection for this player, which lets a test tell
    // "unknown" from the states.
    int state(int player) const
    {
        const PunchConn* found = puncher.findConnection(player);
        return found ? found->mState : -1;
    }

    int id;
    Relay::Common::Logger logger;
    Punchthrough::Puncher puncher;
    std::vector<std::vector<uint8_t>> relayed;
    std::vector<int> established;
    std::vector<int> failed;
    std::vector<Received> received;
    std::vector<std::string> log;
};

// Takes the port in host order. Port 0 leaves the choice of a free port to the system when the
// address is bound.
sockaddr_in loopback(uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A UDP socket of the test's own on loopback.
struct Socket
{
    Socket()
    {
        descriptor = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address = loopback(0);
        ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        // The socket was bound to port 0, so the port really assigned has to be read back before
        // others can send to it.
        socklen_t length = sizeof address;
        ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Limits a receive to 10 seconds, so that a datagram that never comes yields an empty
        // result and not a test that hangs.
        timeval wait{10, 0};
        ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~Socket() { ::close(descriptor); }
    void sendTo(const sockaddr_in& to, const std::vector<uint8_t>& bytes) const
    {
        ::sendto(descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                 sizeof to);
    }
    std::vector<uint8_t> receive(sockaddr_in& from) const
    {
        std::vector<uint8_t> bytes(1500);
        socklen_t length = sizeof from;
        const ssize_t got = ::recvfrom(descriptor, bytes.data(), bytes.size(), 0,
                                       reinterpret_cast<sockaddr*>(&from), &length);
        // A timeout or error returns -1 from recvfrom; both end as an empty vector, which callers
        // test for.
        bytes.resize(got > 0 ? size_t(got) : 0);
        return bytes;
    }
    int descriptor;
    uint16_t port;
};

// A punch message of the peer's as the relay carries it: its endpoints and the number it claims.
std::vector<uint8_t> punchMessage(uint16_t type, int player, const sockaddr_in& internal,
                                  const sockaddr_in& external)
{
    // Builds in a buffer larger than needed and cuts it to the length in the message header at the
    // end. With both IPv4 endpoints that is 20 bytes of header, 12 for each endpoint and 8 for the
    // player number, 52 in all; a ping has no endpoints and takes 28.
    std::vector<uint8_t> bytes(128);
    const uint8_t id[12] = {};
    egstun_msg_hdr_init(bytes.data(), type, id);
    if (type == 0x000A || type == 0x010A)
    {
        egstun_attr_sockaddr_add(bytes.data(), 0x802C, reinterpret_cast<const sockaddr*>(&internal));
        egstun_attr_sockaddr_add(bytes.data(), 0x0001, reinterpret_cast<const sockaddr*>(&external));
    }
    egstun_attr_uint32_add(bytes.data(), 0x002A, uint32_t(player));
    bytes.resize(egstun_msg_len(bytes.data()));
    return bytes;
}

JVector<uint8_t> bytes(const std::vector<uint8_t>& data)
{
    JVector<uint8_t> out;
    out.addElements(data.data(), unsigned(data.size()));
    return out;
}

// Reads attribute 0x0001, where punchMessage() also puts the external endpoint. Without that
// attribute the result is all zero, so a caller's comparison with an expected address fails.
sockaddr_in mappedAddress(const std::vector<uint8_t>& offer)
{
    sockaddr_storage address{};
    const uint8_t* attr = egstun_msg_find_attr(offer.data(), 0x0001);
    if (attr)
        egstun_attr_sockaddr_read(attr, &address);
    return *reinterpret_cast<const sockaddr_in*>(&address);
}

class Punch : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standin.ready());
        const std::string stun = standin.address("stun");
        StunServers::configure({stun}, stun);
    }

    PeerTesting::RelayStandin standin{{}};
};

// Offers from `side` to player 2 until it waits for the answer.
void offerToTwo(Side& side)
{
    // init() comes first, as it hands the puncher its relay client. The offer then goes out from
    // service(), not from startPunch(), because it carries the external endpoint that the STUN
    // server has to tell first.
    ASSERT_TRUE(side.puncher.init(side));
    ASSERT_TRUE(side.puncher.startPunch(2));
    ASSERT_TRUE(PeerTesting::serviceUntil([&] { side.puncher.service(); },
                                          [&] { return side.state(2) == PunchConnState::OFFER_SENT; }));
    ASSERT_EQ(side.relayed.size(), 1u);
}
} // namespace

TEST_F(Punch, TwoPlayersPunchThroughOnLoopbackAndExchangeDirectMessages)
{
    Side one(1), two(2);
    ASSERT_TRUE(one.puncher.init(one));
    ASSERT_TRUE(two.puncher.init(two));
    ASSERT_TRUE(one.puncher.startPunch(2));
    // Runs both players on one thread. Packets queued by service() in one round are delivered at
    // the start of the next, so neither side is called from within the other's processing.
    const auto step = [&]
    {
        two.deliverFrom(one);
        one.deliverFrom(two);
        one.puncher.service();
        two.puncher.service();
    };
    ASSERT_TRUE(PeerTesting::serviceUntil(step, [&]
                                          { return !one.established.empty() && !two.established.empty(); }));
    EXPECT_EQ(one.established, std::vector<int>{2});
    EXPECT_EQ(two.established, std::vector<int>{1});
    EXPECT_EQ(one.state(2), PunchConnState::CONNECTED);
    ASSERT_TRUE(one.puncher.getEndpoint(2));
    // On loopback no address translation changes the port, so the endpoint that one has learnt for
    // player 2 must be the very socket that two has bound.
    EXPECT_EQ(one.puncher.getEndpoint(2)->sin_port, two.puncher.getLocalEndpoint()->sin_port);
    // A punch to a player already connected is refused.
    EXPECT_EQ(one.puncher.startPunch(2), false);

    // Direct messages both ways, the largest that fits and one too large.
    const unsigned mtu = Internal::EnetCommand::getMTUSize();
    EXPECT_TRUE(one.puncher.sendDirect(bytes({'h', 'i'}), 2, false));
    // The overload for several players returns how many it sent to. An empty list means nobody,
    // not everybody, and gives 0.
    EXPECT_EQ(two.puncher.sendDirect(bytes(std::vector<uint8_t>(mtu - 1, 7)), JVector<int>(), false), 0);
    JVector<int> toOne;
    toOne.addElement(1);
    // The largest payload is one byte below the MTU, since a user datagram starts with a marker
    // byte: mtu - 1 is sent, while mtu itself is refused and counts 0.
    EXPECT_EQ(two.puncher.sendDirect(bytes(std::vector<uint8_t>(mtu - 1, 7)), toOne, false), 1);
    EXPECT_EQ(two.puncher.sendDirect(bytes(std::vector<uint8_t>(mtu, 7)), toOne, false), 0);
    // A player without a connection is reached through the relay only with the fallback.
    EXPECT_EQ(one.puncher.sendDirect(bytes({'r'}), 9, false), false);
    // Player 9 doesn't exist, but Side ignores the targets of a relayed packet, so this message
    // ends up at two. That is why two is expected to receive two messages below.
    EXPECT_EQ(one.puncher.sendDirect(bytes({'r'}), 9, true), true);
    ASSERT_TRUE(
        PeerTesting::serviceUntil(step, [&] { return two.received.size() == 2 && !one.received.empty(); }));
    // The relayed one may come first.
    if (two.received[0].relay)
        std::swap(two.received[0], two.received[1]);
    EXPECT_EQ(two.received[0].data, (std::vector<uint8_t>{'h', 'i'}));
    EXPECT_EQ(two.received[0].player, 1);
    EXPECT_FALSE(two.received[0].relay);
    EXPECT_EQ(two.received[1].data, std::vector<uint8_t>{'r'});
    EXPECT_TRUE(two.received[1].relay);
    EXPECT_EQ(one.received[0].data.size(), mtu - 1);
    EXPECT_EQ(one.received[0].player, 2);
}

TEST_F(Punch, APunchThatHearsNothingSendsElevenPingsAndFails)
{
    Side one(1);
    offerToTwo(one);
    // Bound but never read, so the pings go to an open port that stays quiet.
    const Socket silent;
    const sockaddr_in nowhere = loopback(silent.port);
    // Plays the answer of player 2 to the offer, with the quiet socket as both its internal and
    // its external endpoint. This moves the connection from OFFER_SENT to PUNCHING.
    one.puncher.processRelayPackage(bytes(punchMessage(0x010A, 2, nowhere, nowhere)), 2);
    EXPECT_EQ(one.state(2), PunchConnState::PUNCHING);
    ASSERT_TRUE(
        PeerTesting::serviceUntil([&] { one.puncher.service(); }, [&] { return !one.failed.empty(); }));
    EXPECT_EQ(one.failed, std::vector<int>{2});
    EXPECT_EQ(one.state(2), PunchConnState::FAILED);
    // The pings are counted in the log, so this depends on the wording of that line and on the
    // logger of Side letting it through.
    EXPECT_EQ(one.count("Sending PING to player 2"), 11);
    EXPECT_TRUE(one.established.empty());
    // A failed punch starts again on request, keeping its used-up tries.
    EXPECT_TRUE(one.puncher.startPunch(2));
    EXPECT_EQ(one.state(2), PunchConnState::NEW);
}

TEST_F(Punch, OnlyTheServerAskedTellsTheExternalEndpointAndTheIdsAreRandom)
{
    Side one(1), other(3);
    // The two requests differ in their ids, while one puncher builds the same request again each
    // time; the comparison with the received request below relies on that.
    EXPECT_NE(one.puncher.buildMsgBindingRequest(), other.puncher.buildMsgBindingRequest());
    // The STUN server is the test's socket: it answers the request from another socket first.
    const Socket server, impostor;
    StunServers::configure({"127.0.0.1:" + std::to_string(server.port)},
                           "127.0.0.1:" + std::to_string(server.port));
    ASSERT_TRUE(one.puncher.init(one));
    ASSERT_TRUE(one.puncher.startPunch(2));
    std::vector<uint8_t> request;
    sockaddr_in from{};
    // receive() blocks, so it waits on a thread of its own while this one keeps servicing the
    // puncher. request and from may be read only after the join.
    std::thread serve([&] { request = server.receive(from); });
    ASSERT_TRUE(PeerTesting::serviceUntil([&] { one.puncher.service(); },
                                          [&] { return one.count("External endpoint requested") > 0; }));
    serve.join();
    ASSERT_EQ(request, one.puncher.buildMsgBindingRequest());
    const auto answer = [&](const char* ip)
    {
        std::vector<uint8_t> response(64);
        // Copies the 12-byte transaction id that starts at byte 8 of the request. Both answers
        // therefore match the request, and the address they come from is all that tells them
        // apart.
        egstun_msg_hdr_init(response.data(), EGSTUN_BINDING_RESPONSE, request.data() + 8);
        sockaddr_in mapped = loopback(4242);
        inet_pton(AF_INET, ip, &mapped.sin_addr);
        egstun_attr_xor_sockaddr_add(response.data(), EGSTUN_ATTR_XOR_MAPPED_ADDRESS,
                                     reinterpret_cast<const sockaddr*>(&mapped));
        response.resize(egstun_msg_len(response.data()));
        return response;
    };
    // The wrong answer is sent first on purpose: if the puncher took any matching answer, the
    // offer would carry 203.0.113.66.
    impostor.sendTo(from, answer("203.0.113.66"));
    server.sendTo(from, answer("198.51.100.7"));
    ASSERT_TRUE(
        PeerTesting::serviceUntil([&] { one.puncher.service(); }, [&] { return !one.relayed.empty(); }));
    // The offer is relayed only once the external endpoint is known, so its content shows which of
    // the two answers was believed.
    const sockaddr_in external = mappedAddress(one.relayed[0]);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &external.sin_addr, text, sizeof text);
    EXPECT_STREQ(text, "198.51.100.7");
    EXPECT_EQ(ntohs(external.sin_port), 4242);
}

TEST_F(Punch, TheRelayNamesTheSenderAndOnlyAPingOrPongCompletesThePunch)
{
    Side one(1);
    ASSERT_TRUE(one.puncher.init(one));
    const Socket peer;
    const sockaddr_in at = loopback(peer.port);
    // An offer relayed from player 2 that claims to come from player 7 belongs to player 2.
    ASSERT_TRUE(one.puncher.processRelayPackage(bytes(punchMessage(0x000A, 7, at, at)), 2));
    // The number 7 inside the message must not create a connection; the one made belongs to player
    // 2, whom the relay named.
    EXPECT_EQ(one.state(7), -1);
    EXPECT_EQ(one.state(2), PunchConnState::NEW);
    ASSERT_TRUE(PeerTesting::serviceUntil([&] { one.puncher.service(); },
                                          [&] { return one.state(2) == PunchConnState::PUNCHING; }));

    // User data from the peer's endpoint is delivered but proves nothing; its ping does.
    const sockaddr_in local = *one.puncher.getLocalEndpoint();
    // The datagram holds no player number. The puncher finds player 2 by the endpoint it came
    // from, which the offer had announced.
    peer.sendTo(local, {Punchthrough::Puncher::mUserMsgByte0, 'x'});
    ASSERT_TRUE(
        PeerTesting::serviceUntil([&] { one.puncher.service(); }, [&] { return !one.received.empty(); }));
    EXPECT_EQ(one.received[0].player, 2);
    EXPECT_EQ(one.state(2), PunchConnState::PUNCHING);
    EXPECT_TRUE(one.established.empty());
    // This ping claims player 7 as well, yet it has to complete the punch with player 2, whose
    // endpoint sent it.
    peer.sendTo(local, punchMessage(0x000C, 7, at, at));
    ASSERT_TRUE(
        PeerTesting::serviceUntil([&] { one.puncher.service(); }, [&] { return !one.established.empty(); }));
    EXPECT_EQ(one.established, std::vector<int>{2});
    EXPECT_EQ(one.state(7), -1);
    // The pong goes back to the endpoint the ping came from.
    sockaddr_in from{};
    std::vector<uint8_t> pong;
    // While punching, the puncher sent pings of its own to this socket, and they may be queued
    // ahead of the pong. They are skipped; an empty result after the timeout ends the loop and
    // fails the check below.
    do
        pong = peer.receive(from);
    while (!pong.empty() && egstun_msg_type(pong.data()) != 0x010C);
    ASSERT_FALSE(pong.empty());
    // Both ports are in network order, so they compare without conversion.
    EXPECT_EQ(from.sin_port, local.sin_port);
}
