#pragma once
// How the client turns the servers' addresses into ones its peer connects to: the default port of
// a protocol and server role, the port added where an address has none, the scheme dropped, the
// alternative ports, and the application id the peer connects with.

#include "relay/common/JString.h"

#include <cstdint>

namespace Relay::LoadBalancing::Internal::ServerAddress
{

// The name server's port for server type 0, the master server's for every other type. Protocols
// 2, 3 and above 5 count as UDP.
uint16_t getDefaultPort(uint8_t connectionProtocol, uint8_t serverType, bool useAlternativePorts);
// An address with a '.' or "localhost" keeps a port it has; any other is an IPv6 literal (a bare
// host name among them) and gets brackets unless it already reads [host]:port.
Common::JString addPort(const Common::JString& address, uint16_t defaultPort);
// Everything up to and including "://" dropped.
Common::JString withoutScheme(const Common::JString& address);
// The game port 5056 becomes 27002 and the master port 5055 becomes 27001.
Common::JString toAlternativeGamePort(const Common::JString& address);
Common::JString toAlternativeMasterPort(const Common::JString& address);
Common::JString withoutDashes(const Common::JString& appID);

} // namespace Relay::LoadBalancing::Internal::ServerAddress
