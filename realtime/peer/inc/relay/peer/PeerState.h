#pragma once
// The peer's internal connection state. INITIALIZING_APPLICATION is only ever reported (the state is
// CONNECTED until the init response arrives); ZOMBIE is reported as DISCONNECTING.

namespace Relay::Beam
{

namespace PeerState
{
enum PeerState
{
    DISCONNECTED = 0,
    CONNECTING = 1,
    INITIALIZING_APPLICATION = 2,
    CONNECTED = 3,
    DISCONNECTING = 4,
    ZOMBIE = 6
};
} // namespace PeerState

} // namespace Relay::Beam
