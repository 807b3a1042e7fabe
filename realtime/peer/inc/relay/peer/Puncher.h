#pragma once
// Direct messages between two players of a room by UDP hole punching: each side learns its
// public endpoint from a STUN server, the two exchange their internal and external endpoints as
// offer and answer through the game server's relay, then ping each other's endpoints until a ping
// or its pong gets through. Direct data then goes straight to the peer; the relay stays the
// signalling channel and the fallback. Everything runs from `service` on the owner's thread; only
// the STUN server's name resolution runs on a thread of its own.

#include "relay/common/JString.h"
#include "relay/common/JVector.h"
#include "relay/common/Logger.h"

#include <netinet/in.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Relay::Beam
{

namespace Internal::Punchthrough
{

// Connection states of one peer.
namespace PunchConnState
{
enum : int
{
    NEW = 0,
    OFFER_SENT = 1,
    PUNCHING = 2,
    CONNECTED = 3,
    FAILED = 4,
    SIGNALLING_FAILED = 5
};
} // namespace PunchConnState

// What the puncher knows of one peer's connection.
class PunchConn
{
public:
    static constexpr int M_INTERN_ADDR_TRIES = 5;
    static constexpr int M_EXTERN_ADDR_TRIES = 5;
    static constexpr int M_INTERN_ADDR_CONN_TIMEOUT_MS = 50;
    static constexpr int M_EXTERN_ADDR_CONN_TIMEOUT_MS = 1000;

    PunchConn(int player, int now) : mPlayer(player), mLastTryTime(now) {}

    // The final address once known, else the external one when pings go there, else the internal.
    const std::optional<sockaddr_in>& remoteAddress() const;
    bool readyForTry(int now) const;
    void countTry(int now);

    int mState = PunchConnState::NEW;
    int mPlayer;
    bool mUseExternalAddress = false;
    std::optional<sockaddr_in> mFinalAddress;
    std::optional<sockaddr_in> mInternalAddress;
    std::optional<sockaddr_in> mExternalAddress;
    int mLastPingTime = 0;
    int mLastTryTime;
    int mTriesMade = 0;
    int mTryLimit = M_INTERN_ADDR_TRIES + M_EXTERN_ADDR_TRIES;
    int mInternalAddressTries = M_INTERN_ADDR_TRIES;
    bool mOfferPending = false;
    bool mAnswerPending = false;
};

// The STUN servers, shared by every puncher of the process: the host list (a setting, "host" with
// the usual port or "host:port"), the resolved address of the one in use and its resolution.
class StunServers
{
public:
    enum DNSResolutionState : int
    {
        NOT_STARTED = 0,
        RESOLVING = 1,
        RESOLVED = 2,
        FAILED = 3
    };
    static constexpr int COUNT_ADDRESSES = 6;

    // Replaces the host list and the address used before any resolution; resets the resolution.
    static void configure(const std::vector<std::string>& hosts, const std::string& defaultAddress);
    static sockaddr_in getAddress();
    static int getState();
    // Starts a resolution on a thread of its own, beginning after the entry used last.
    static void resolveDNS();
    static bool getAddrInfo(const std::string& host, uint16_t port, sockaddr_in& address);
};

// The non-blocking UDP socket of the punches, bound to the interface that leads to the STUN server.
class SocketImplementation
{
public:
    explicit SocketImplementation(const Common::Logger& logger);
    virtual ~SocketImplementation();
    virtual bool create();
    virtual bool getIsValid() const { return mDescriptor != -1; }
    virtual const std::optional<sockaddr_in>& getLocalAddr() const { return mLocal; }
    virtual bool send(const sockaddr_in& address, const uint8_t* bytes, size_t length);
    // One waiting datagram and its sender; empty when none waits.
    virtual std::vector<uint8_t> recv(sockaddr_in& sender);

private:
    int mDescriptor = -1;
    std::optional<sockaddr_in> mLocal;
    const Common::Logger& mLogger;
    std::vector<uint8_t> mBuffer;
};

} // namespace Internal::Punchthrough

namespace Punchthrough
{

class RelayClient
{
public:
    virtual ~RelayClient() = default;
    virtual int getLocalID() = 0;
    // Sends the bytes to those players through the game server; whether it was handed on.
    virtual bool sendRelay(bool reliable, const Common::JVector<uint8_t>& data,
                           const Common::JVector<int>& players) = 0;
};

class PunchListener
{
public:
    virtual ~PunchListener() = default;
    virtual void onDirectConnectionEstablished(int player) = 0;
    virtual void onDirectConnectionFailedToEstablish(int player) = 0;
    // A user-data payload (without its first byte) from that player, direct or relayed.
    virtual void onReceiveDirect(const Common::JVector<uint8_t>& data, int player, bool relay) = 0;
};

class Puncher
{
public:
    static constexpr uint8_t mUserMsgByte0 = 3;

    Puncher(RelayClient& relayClient, const Common::Logger& logger);
    virtual ~Puncher();

    bool init(PunchListener& listener);
    bool startPunch(int player);
    bool sendDirect(const Common::JVector<uint8_t>& data, int player, bool fallbackRelay);
    int sendDirect(const Common::JVector<uint8_t>& data, const Common::JVector<int>& players,
                   bool fallbackRelay);
    void service();
    bool processRelayPackage(const Common::JVector<uint8_t>& data, int player);

    void clear() { mConnections.clear(); }
    bool hasConnection(int player) const { return findConnection(player) != nullptr; }
    bool removeConnection(int player);
    const Internal::Punchthrough::PunchConn* findConnection(int player) const;
    // The peer's address while its connection is up, else none.
    std::optional<sockaddr_in> getEndpoint(int player) const;
    std::optional<sockaddr_in> getLocalEndpoint() const;
    static bool getIsPunch(const uint8_t* bytes, size_t length);
    std::vector<uint8_t> buildMsgBindingRequest() const;
    static Common::JString addrToStr(const sockaddr_in& address);

private:
    Internal::Punchthrough::PunchConn* connection(int player);
    Internal::Punchthrough::PunchConn& insertConnection(int player);
    void setState(Internal::Punchthrough::PunchConn& connection, int state);
    void acquireExternalEndpoint();
    void verifyNetwork(Internal::Punchthrough::PunchConn& connection);
    std::vector<uint8_t> build(int type, const uint8_t* transactionId) const;
    bool sendToRelay(int player, int type, const uint8_t* transactionId);
    bool sendTo(const sockaddr_in& address, int type, const uint8_t* transactionId);
    bool processPackage(const uint8_t* bytes, size_t length, bool relay, const sockaddr_in& sender,
                        int player);
    void processPunchPackage(const uint8_t* bytes, size_t length, const sockaddr_in& sender, bool relay,
                             int relayedPlayer);
    void established(Internal::Punchthrough::PunchConn& connection, const sockaddr_in& address);

    std::unique_ptr<Internal::Punchthrough::SocketImplementation> mpSocket;
    RelayClient& mRelayClient;
    PunchListener* mpListener = nullptr;
    const Common::Logger& mLogger;
    std::optional<sockaddr_in> mExternalEndpoint;
    bool mExternalEndpointReceived = false;
    std::vector<Internal::Punchthrough::PunchConn> mConnections;
    // Random for every puncher, so that an answer cannot be forged from a known id.
    uint8_t mMsgBindingID[12];
    uint8_t mMsgRequestID[12];
    uint8_t mMsgResponseID[12];
    // The STUN server the last binding request went to: only its answer counts.
    std::optional<sockaddr_in> mBindingAskedOf;
    int mLastBindingRequest = 0;
    bool mBindingRequested = false;
    bool mResolveNext = false;
};

} // namespace Punchthrough

} // namespace Relay::Beam
