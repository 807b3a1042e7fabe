#pragma once
// What the load-balancing client tells the application, all from inside its service step. Every
// callback but the log has an empty default, so an application overrides only what it needs.

#include "relay/loadbalancing/Records.h"

#include "relay/peer/OperationResponse.h"

#include "relay/common/Dictionary.h"
#include "relay/common/JVector.h"
#include "relay/common/Logger.h"
#include "relay/common/SmartPointers.h"

namespace Relay::LoadBalancing
{

class Listener : public virtual Common::BaseListener
{
public:
    ~Listener() override = default;

    // Every log line of the client and its peer.
    void debugReturn(int debugLevel, const Common::JString& text) override = 0;
    // Statuses 1023, 1026 and 1039 to 1043.
    virtual void onConnectionError(int) {}
    // Status 1030 (a send failed).
    virtual void onClientError(int) {}
    // The queue warnings 1027 to 1037.
    virtual void onWarning(int) {}
    // Statuses -1 and -2.
    virtual void onServerError(int) {}
    // A player entered the room, the local one included: its number, all numbers, the player.
    virtual void onPlayerJoined(int, const Common::JVector<int>&, const Player&) {}
    // A player left: its number and whether it only became inactive.
    virtual void onPlayerLeft(int, bool) {}
    // A room event the client does not handle itself: sender, code, content.
    virtual void onCustomEvent(int, uint8_t, const Common::Object&) {}
    // The end of the connection flow: error code (0 success), text, region, cluster.
    virtual void onConnected(int, const Common::JString&, const Common::JString&, const Common::JString&) {}
    virtual void onDisconnected() {}
    // Results of the room operations: local player number, room properties, player properties,
    // error code, error text.
    virtual void onRoomCreated(int, const Common::Hashtable&, const Common::Hashtable&, int,
                               const Common::JString&)
    {
    }
    virtual void onRoomJoinedOrCreated(int, const Common::Hashtable&, const Common::Hashtable&, int,
                                       const Common::JString&)
    {
    }
    virtual void onRandomRoomJoinedOrCreated(int, const Common::Hashtable&, const Common::Hashtable&, int,
                                             const Common::JString&)
    {
    }
    virtual void onRoomJoined(int, const Common::Hashtable&, const Common::Hashtable&, int,
                              const Common::JString&)
    {
    }
    virtual void onRandomRoomJoined(int, const Common::Hashtable&, const Common::Hashtable&, int,
                                    const Common::JString&)
    {
    }
    // Back on the master server after leaving: error code, text.
    virtual void onRoomLeft(int, const Common::JString&) {}
    virtual void onLobbyJoined() {}
    virtual void onLobbyLeft() {}
    virtual void onFriendListReceived() {}
    virtual void onLobbyStatsReceived(const Common::JVector<LobbyStatsResponse>&) {}
    // Error code, text, path, result code, returned data.
    virtual void onWebRpcResult(int, const Common::JString&, const Common::JString&, int,
                                const Common::Dictionary<Common::JString, Common::Object>&)
    {
    }
    virtual void onRoomListUpdated() {}
    virtual void onRoomPropertiesChanged(const Common::Hashtable&) {}
    virtual void onPlayerPropertiesChanged(int, const Common::Hashtable&) {}
    virtual void onAppStatsUpdated() {}
    virtual void onLobbyStatsUpdated(const Common::JVector<LobbyStatsResponse>&) {}
    virtual void onCacheSliceChanged(int) {}
    // The new and the old master client's numbers.
    virtual void onMasterClientChanged(int, int) {}
    virtual void
    onCustomAuthenticationIntermediateStep(const Common::Dictionary<Common::JString, Common::Object>&)
    {
    }
    // Region codes and their servers' addresses; the client then waits for its region choice.
    virtual void onRegionListReceived(const Common::JVector<Common::JString>&,
                                      const Common::JVector<Common::JString>&)
    {
    }
    virtual void onSecretReceived(const Common::JString&) {}
    virtual void onDirectConnectionEstablished(int) {}
    virtual void onDirectConnectionFailedToEstablish(int) {}
    // The message, the sender's number, whether it came through the relay.
    virtual void onDirectMessage(const Common::Object&, int, bool) {}
    // A response whose operation the client does not handle itself.
    virtual void onCustomOperationResponse(const Beam::OperationResponse&) {}
    virtual void onRoomListReceived(const Common::JVector<Common::Helpers::SharedPointer<Room>>&,
                                    const Common::JVector<Common::JString>&)
    {
    }
};

} // namespace Relay::LoadBalancing
