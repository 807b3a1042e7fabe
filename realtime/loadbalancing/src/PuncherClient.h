#pragma once
// The client's glue to the puncher: the relay client it needs (the local player's number, relay
// data as room event 220) and the punch listener it reports to (forwarded to the application's
// listener, direct data deserialised first). The puncher exists only from `initPuncher` on, which
// the client calls in rooms with a direct mode.

#include "relay/loadbalancing/Listener.h"

#include "relay/peer/Puncher.h"

#include <memory>

namespace Relay::LoadBalancing
{
class Client;

namespace Internal
{

class PuncherClient : private Beam::Punchthrough::RelayClient, private Beam::Punchthrough::PunchListener
{
public:
    PuncherClient(Client& client, Listener& listener, const Common::Logger& logger,
                  uint8_t serializationProtocol);
    ~PuncherClient() override;

    bool initPuncher();
    bool startPunch(int player);
    int sendDirect(const Common::JVector<uint8_t>& data, int player, bool fallbackRelay);
    int sendDirect(const Common::JVector<uint8_t>& data, const Common::JVector<int>& players,
                   bool fallbackRelay);
    void service();
    bool processRelayPackage(const Common::JVector<uint8_t>& data, int player);

private:
    int getLocalID() override;
    bool sendRelay(bool reliable, const Common::JVector<uint8_t>& data,
                   const Common::JVector<int>& players) override;
    void onDirectConnectionEstablished(int player) override;
    void onDirectConnectionFailedToEstablish(int player) override;
    void onReceiveDirect(const Common::JVector<uint8_t>& data, int player, bool relay) override;

    std::unique_ptr<Beam::Punchthrough::Puncher> mpPuncher;
    Client& mClient;
    Listener& mListener;
    const Common::Logger& mLogger;
    uint8_t mSerializationProtocol;
};

} // namespace Internal
} // namespace Relay::LoadBalancing
