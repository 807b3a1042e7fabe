#pragma once
// The connection under the WebSocket transports. The address is built here, without any WebSocket
// library; the client itself is made by createWebSocketConnect, which builds without Qt WebSockets
// (the relay client alone) as a connection that cannot start.

#include "relay/peer/BeamConnect.h"
#include "relay/peer/PeerData.h"

#include "relay/common/JString.h"
#include "relay/common/Logger.h"

#include <cstdint>

namespace Relay::Beam::Internal
{

class WebSocketAddress
{
public:
    // "wss://" (port 19093 when none is given) or "ws://" and plain addresses (9093); the host ends
    // at the first ':' or '/', the path runs from the first '/' on. The query is `extra` when given,
    // else the library version, its identifier and the application name.
    WebSocketAddress(const Common::JString& address, const Common::JString& applicationName,
                     const Common::JString& extra, const VersionInfo& version);

    bool getIsSecure() const { return mSecure; }
    const Common::JString& getHost() const { return mHost; }
    int getPort() const { return mPort; }
    // The path with the query behind it.
    const Common::JString& getPath() const { return mPath; }
    const Common::JString& getUrl() const { return mUrl; }

private:
    bool mSecure = false;
    Common::JString mHost;
    int mPort = 0;
    Common::JString mPath;
    Common::JString mUrl;
};

// A new connection (reference count 1) reporting to `listener` from inside its service().
BeamConnect* createWebSocketConnect(BeamConnectListener& listener, const Common::Logger& logger,
                                    const VersionInfo& version);

} // namespace Relay::Beam::Internal
