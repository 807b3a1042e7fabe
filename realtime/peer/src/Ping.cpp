/*
 * Measures round trip times on a thread of its own, over a connection separate from the peer's.
 * Ping::run() connects, sends one package per attempt, waits for the answer and hands each time to
 * the peer, which delivers it when it is next serviced. The waits poll the connection and watch
 * the callback counts of a local listener.
 */
#include "relay/peer/Ping.h"

#include "relay/peer/PeerBase.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/JTime.h"
#include "relay/common/MemoryManagement.h"

#include <unistd.h>

namespace Relay::Beam::Internal
{

using Common::JString;
namespace MM = Common::MemoryManagement;

namespace
{
constexpr unsigned char UDP_PING_FILL = 0x7D;
constexpr unsigned int UDP_PING_SIZE = 13;
// A connection that never reports (a host that swallows the connect) is given up like one that
// failed after this long.
constexpr int CONNECT_GIVE_UP_MS = 10000;

// Polls the connection every millisecond until `done` or `limitMs` have passed.
template <typename Done> void serviceUntil(BeamConnect& connection, int start, int limitMs, Done done)
{
    // The limit counts from `start`, not from the call, so successive waits can share one time
    // budget.
    while (!done() && getTimeUnix() - start <= limitMs)
    {
        ::usleep(1000);
        connection.service();
    }
}

// A WebSocket peer pings its server over UDP: the host of the address with the UDP fallback port.
JString udpTarget(const JString& address)
{
    const int colon = address.lastIndexOf(L':');
    const int scheme = address.indexOf(JString(L"://"));
    if (colon < 0 || colon == scheme)
        return address;
    return address.substring(0, unsigned(colon));
}
} // namespace

Common::JVector<unsigned char> Ping::udpPingBytes()
{
    Common::JVector<unsigned char> bytes;
    for (unsigned int i = 0; i + 1 < UDP_PING_SIZE; ++i)
        bytes.addElement(UDP_PING_FILL);
    bytes.addElement(0x00);
    return bytes;
}

// Owns the request and one reference to the peer, and must give up both on every way out.
void Ping::run(void* argument)
{
    PingRequest* request = static_cast<PingRequest*>(argument);
    PeerBase& core = request->getPeerBase();
    const uint32_t attempts = request->getPingAttempts();
    if (!request->getHasAppID())
    {
        for (uint32_t i = 0; i < attempts; ++i)
            core.addPingResult(request->getAddress(), GIVE_UP_MS);
        // This may destroy the peer, so `core` is not used after it.
        core.release();
        MM::deleteObject(request);
        return;
    }

    const bool overUdp = ConnectionProtocol::getIsWebSocket(request->getConnectionProtocol());
    PingListener listener;
    const Common::JVector<unsigned char> bytes = overUdp ? udpPingBytes() : core.generatePingBytes();
    // May be null for a connection the peer can't allocate; each attempt is then reported as
    // GIVE_UP_MS.
    BeamConnect* connection =
        overUdp ? MM::newObject<EnetConnect>(listener) : core.allocateConnection(listener);
    const JString target = overUdp ? udpTarget(request->getAddress()) : request->getAddress();

    if (connection)
    {
        connection->startConnection(target, request->getAppID());
        serviceUntil(*connection, getTimeUnix(), CONNECT_GIVE_UP_MS,
                     [&] { return listener.getCountReceivedConnectCallbacks() > 0; });
    }
    for (uint32_t i = 0; i < attempts; ++i)
    {
        const int start = getTimeUnix();
        int roundTrip = GIVE_UP_MS;
        if (connection && bytes.getSize() && connection->sendPackage(&bytes[0], int(bytes.getSize())) == 0)
        {
            // The counts add up over all attempts, so attempt 0 waits for the first callback and
            // attempt 2 for the third. Both waits share `start`, and a timeout ends at GIVE_UP_MS
            // or later, never below the value of a failed send.
            serviceUntil(*connection, start, GIVE_UP_MS - 1,
                         [&] { return listener.getCountReceivedSendCallbacks() > i; });
            serviceUntil(*connection, start, GIVE_UP_MS - 1,
                         [&] { return listener.getCountReceivedReceiveCallbacks() > i; });
            roundTrip = getTimeUnix() - start;
        }
        // Reported under the address the caller asked for, not the shortened target, so the result
        // can be matched.
        core.addPingResult(request->getAddress(), roundTrip);
    }
    if (connection)
    {
        // The connection reports to the local listener, so it has to be stopped before this
        // function returns.
        connection->stopConnection();
        connection->release();
    }
    core.release();
    MM::deleteObject(request);
}

} // namespace Relay::Beam::Internal
