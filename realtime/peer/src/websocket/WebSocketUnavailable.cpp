// The relay client built alone has no WebSocket library: its WebSocket connections never start.

#include "relay/peer/WebSocketConnect.h"

#include "relay/common/MemoryManagement.h"

namespace Relay::Beam::Internal
{

namespace
{
// A BeamConnect without a socket or event queue, so its owner can use the usual calls and learns
// of the failure from their return values.
class WebSocketUnavailable : public BeamConnect
{
public:
    WebSocketUnavailable(BeamConnectListener& listener, const Common::Logger& logger)
        : BeamConnect(listener), mLogger(logger)
    {
    }
    using BeamConnect::startConnection;
    bool startConnection(const Common::JString&, const Common::JString&, const Common::JString&) override
    {
        RELAY_COMMON_LOG(mLogger, Common::DebugLevel::ERRORS, L"Beam-cpp/src/Internal/WebSocketConnect",
                         L"startConnection", __LINE__, L"this build has no WebSocket client");
        // The state stays as it was and the listener is not called, so this result is the sole
        // sign of failure besides the log entry.
        return false;
    }
    void service() override {}
    int stopConnection() override { return 0; }
    int sendPackage(const unsigned char*, int) override { return ConnectResult::CONNECTION_LOST; }
    int getBytesOut() const override { return 0; }
    int getBytesIn() const override { return 0; }
    bool getUsingIPv6() const override { return false; }

private:
    // Held by reference, so the logger must outlive the connection.
    const Common::Logger& mLogger;
};
} // namespace

// WebSocketConnect.cpp defines the same function, so a program links one of the two sources; both
// would clash as duplicate definitions.
BeamConnect* createWebSocketConnect(BeamConnectListener& listener, const Common::Logger& logger,
                                    const VersionInfo&)
{
    return Common::MemoryManagement::newObject<WebSocketUnavailable>(listener, logger);
}

} // namespace Relay::Beam::Internal
