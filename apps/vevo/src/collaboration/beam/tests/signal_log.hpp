/*
 * Hooks a handler onto the client's signals at construction and gathers their names in a single
 * list, which shows the order across different signals where a QSignalSpy follows just one. The
 * arguments are dropped, so a test that needs them uses a spy beside the log. Tests clear or
 * filter the list between steps while recording goes on.
 */
#pragma once
// Records the room client's signals by name, in the order they come, for the tests that check
// the order of a callback's signals.

#include "collaboration/beam/beam_server.hpp"

#include <QObject>
#include <QStringList>

namespace Tavrin::Selvo::Beam::Testing
{

class SignalLog
{
public:
    // A signal without a line here leaves no trace in the log, so order checks cannot notice it.
    // The text has to match what the tests compare with.
    explicit SignalLog(BeamServer& server)
    {
        record(server, &BeamServer::stateChanged, "stateChanged");
        record(server, &BeamServer::regionChanged, "regionChanged");
        record(server, &BeamServer::clusterChanged, "clusterChanged");
        record(server, &BeamServer::currentlyJoinedRoomNameChanged, "currentlyJoinedRoomNameChanged");
        record(server, &BeamServer::otherUsersChanged, "otherUsersChanged");
        record(server, &BeamServer::localUserChanged, "localUserChanged");
        record(server, &BeamServer::serverConnected, "serverConnected");
        record(server, &BeamServer::serverConnectionFailed, "serverConnectionFailed");
        record(server, &BeamServer::roomJoined, "roomJoined");
        record(server, &BeamServer::roomJoiningFailed, "roomJoiningFailed");
        record(server, &BeamServer::roomLeft, "roomLeft");
        record(server, &BeamServer::roomLeavingFailed, "roomLeavingFailed");
        record(server, &BeamServer::serverDisconnected, "serverDisconnected");
        record(server, &BeamServer::errorOccurred, "errorOccurred");
        record(server, &BeamServer::otherUserJoined, "otherUserJoined");
        record(server, &BeamServer::otherUserLeft, "otherUserLeft");
        record(server, &BeamServer::frameDataReceived, "frameDataReceived");
        record(server, &BeamServer::modelUrlReceived, "modelUrlReceived");
        record(server, &BeamServer::itemUrlReceived, "itemUrlReceived");
        record(server, &BeamServer::shareModelUrlRequested, "shareModelUrlRequested");
        record(server, &BeamServer::shareItemUrlsRequested, "shareItemUrlsRequested");
        record(server, &BeamServer::modelChangedNotified, "modelChangedNotified");
    }

    QStringList names;

private:
    // Goes with the log, and its connections with it, also when the server outlives it.
    QObject m_context;

    // A template because each signal has its own member pointer type. The handler takes no
    // arguments, which Qt accepts for a signal with any parameters.
    template <typename Signal> void record(BeamServer& server, Signal signal, const char* name)
    {
        // The context is declared after the list and so destroyed before it, which ends the
        // connections while the list still exists.
        QObject::connect(&server, signal, &m_context, [this, name] { names << QString::fromLatin1(name); });
    }
};

} // namespace Tavrin::Selvo::Beam::Testing
