#pragma once
// Receives every callback of the realtime client and turns it into state changes, user-list
// changes and signals of the room client. It keeps nothing of its own: it uses only the facade's
// public operations. Called only from inside the client's service step, on the GUI thread.

#include "relay/loadbalancing/Listener.h"

#include <QPointer>

namespace Tavrin::Selvo::Beam
{

class BeamServer;

class Listener : public Relay::LoadBalancing::Listener
{
public:
    // `server` is the facade, whose private part owns the listener.
    explicit Listener(QObject* server);

    void debugReturn(int debugLevel, const Relay::Common::JString& text) override;
    void onConnectionError(int errorCode) override;
    void onClientError(int errorCode) override;
    void onWarning(int warningCode) override;
    void onServerError(int errorCode) override;
    void onPlayerJoined(int playerNo, const Relay::Common::JVector<int>& playerNumbers,
                        const Relay::LoadBalancing::Player& player) override;
    void onPlayerLeft(int playerNo, bool isInactive) override;
    void onCustomEvent(int playerNo, uint8_t eventCode, const Relay::Common::Object& content) override;
    void onConnected(int errorCode, const Relay::Common::JString& errorString,
                     const Relay::Common::JString& region, const Relay::Common::JString& cluster) override;
    void onDisconnected() override;
    void onRoomCreated(int localPlayerNo, const Relay::Common::Hashtable& roomProperties,
                       const Relay::Common::Hashtable& playerProperties, int errorCode,
                       const Relay::Common::JString& errorString) override;
    void onRoomJoinedOrCreated(int localPlayerNo, const Relay::Common::Hashtable& roomProperties,
                               const Relay::Common::Hashtable& playerProperties, int errorCode,
                               const Relay::Common::JString& errorString) override;
    void onRoomJoined(int localPlayerNo, const Relay::Common::Hashtable& roomProperties,
                      const Relay::Common::Hashtable& playerProperties, int errorCode,
                      const Relay::Common::JString& errorString) override;
    void onRandomRoomJoined(int localPlayerNo, const Relay::Common::Hashtable& roomProperties,
                            const Relay::Common::Hashtable& playerProperties, int errorCode,
                            const Relay::Common::JString& errorString) override;
    void onRoomLeft(int errorCode, const Relay::Common::JString& errorString) override;
    void onRegionListReceived(
        const Relay::Common::JVector<Relay::Common::JString>& availableRegions,
        const Relay::Common::JVector<Relay::Common::JString>& availableRegionServers) override;

private:
    // What the create and join results share.
    void roomReturnCommon(int errorCode);

    QPointer<BeamServer> server;
};

} // namespace Tavrin::Selvo::Beam
