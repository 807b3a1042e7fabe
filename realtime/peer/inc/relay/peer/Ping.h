#pragma once
// Server pings: each pingServer call of a peer core runs on a detached thread of its own, over a
// connection of its own, and hands every measured round trip to the core, which delivers it to the
// listener in its next service.

#include "relay/peer/BeamConnect.h"

#include "relay/common/JString.h"
#include "relay/common/JVector.h"

#include <cstdint>

namespace Relay::Beam::Internal
{

class PeerBase;

// What the ping thread gets; it owns the request and frees it when it ends.
class PingRequest
{
public:
    // The application id and the protocol are taken when the ping is asked for, so that the thread
    // never reads the core's connection state while the core connects again. Without an application
    // id (no connect yet) every attempt reports the give-up time and nothing is sent.
    PingRequest(PeerBase& peerBase, const Common::JString& address, uint32_t pingAttempts,
                const Common::JString& appID, bool hasAppID, unsigned char connectionProtocol)
        : mPeerBase(peerBase), mAddress(address), mPingAttempts(pingAttempts), mAppID(appID),
          mHasAppID(hasAppID), mConnectionProtocol(connectionProtocol)
    {
    }
    PeerBase& getPeerBase() const { return mPeerBase; }
    const Common::JString& getAddress() const { return mAddress; }
    uint32_t getPingAttempts() const { return mPingAttempts; }
    const Common::JString& getAppID() const { return mAppID; }
    bool getHasAppID() const { return mHasAppID; }
    unsigned char getConnectionProtocol() const { return mConnectionProtocol; }

private:
    PeerBase& mPeerBase;
    Common::JString mAddress;
    uint32_t mPingAttempts;
    Common::JString mAppID;
    bool mHasAppID;
    unsigned char mConnectionProtocol;
};

// Counts what the ping's connection reports; errors count like successes.
class PingListener : public BeamConnectListener
{
public:
    void onConnect(int) override { ++mConnects; }
    void onReceiveData(const unsigned char*, int, int) override { ++mReceives; }
    void onSendCommands(int) override { ++mSends; }
    uint32_t getCountReceivedConnectCallbacks() const { return mConnects; }
    uint32_t getCountReceivedReceiveCallbacks() const { return mReceives; }
    uint32_t getCountReceivedSendCallbacks() const { return mSends; }

private:
    uint32_t mConnects = 0;
    uint32_t mReceives = 0;
    uint32_t mSends = 0;
};

namespace Ping
{
// A reply that has not come by then ends the attempt.
inline constexpr int GIVE_UP_MS = 800;
// The UDP peer's ping packet: twelve 0x7D and a 0x00.
Common::JVector<unsigned char> udpPingBytes();
// The thread's body; `request` is a PingRequest.
void run(void* request);
} // namespace Ping

} // namespace Relay::Beam::Internal
