#pragma once
// The relay stand-in for a room test, with the regions the room client asks for, made the room
// client's name server for as long as it runs.

#include "collaboration/beam/beam_server.hpp"

#include "RelayStandin.h"

#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavrin::Selvo::Beam::Testing
{

class RelayRoom
{
public:
    explicit RelayRoom(std::vector<std::string> faults = {})
    {
        faults.insert(faults.begin(), {"--regions", "eu,jp"});
        standin = std::make_unique<PeerTesting::RelayStandin>(faults);
        address = QString::fromStdString(standin->address("udp"));
        Settings::nameServerAddress = address;
    }
    ~RelayRoom() { Settings::nameServerAddress = QStringLiteral("127.0.0.1"); }
    RelayRoom(const RelayRoom&) = delete;
    RelayRoom& operator=(const RelayRoom&) = delete;

    bool ready() const { return standin->ready(); }

    std::unique_ptr<PeerTesting::RelayStandin> standin;
    QString address;
};

// Runs the room client's service steps until the condition holds.
inline bool serviceUntil(BeamServer& server, const std::function<bool()>& done, int timeoutMs = 60000)
{
    return QTest::qWaitFor(
        [&]
        {
            server.updateService();
            return done();
        },
        timeoutMs);
}

} // namespace Tavrin::Selvo::Beam::Testing
