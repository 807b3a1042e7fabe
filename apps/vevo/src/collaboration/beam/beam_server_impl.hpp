#pragma once
// The room client's private part: the listener first, then the client bound to it, so that the
// client goes first and every callback finds its listener.

#include "collaboration/beam/beam_listener.hpp"
#include "collaboration/beam/beam_server.hpp"

#include "relay/loadbalancing/Client.h"

namespace Tavrin::Selvo::Beam
{

struct BeamServer::Impl
{
    explicit Impl(BeamServer* facade);

    // Sets the "version" and "shareModel" properties of the local player before a create or join.
    void setupUserProperty(bool shareModel);
    // A copy of the currently joined room's players, the local one included.
    Relay::Common::JVector<Relay::LoadBalancing::Player*> getPlayersInRoom();

    Listener listener;
    Relay::LoadBalancing::Client client;
    State state = Initialized;
    QList<RoomUser> otherUsers;
    RoomUser localUser;
    // Kept across a disconnect.
    RoomUser lastLocalUser;
    QString cluster;
    QString region = QStringLiteral("jp");
};

} // namespace Tavrin::Selvo::Beam
