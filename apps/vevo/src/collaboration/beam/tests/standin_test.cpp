// The room client against the relay stand-in on loopback, in this process and with peer programs.

#include "collab_peer_process.hpp"
#include "signal_log.hpp"

#include "collaboration/beam/beam_server.hpp"

#include "relay_room.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Beam
{
namespace
{

using Testing::CollabPeerProcess;
using Testing::serviceUntil;
using Testing::SignalLog;

// Each test gets a fresh relay, made with the fixture. The name server setting therefore points at
// it before a test body creates its client.
class StandinTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a relay.
    void SetUp() override { ASSERT_TRUE(relay.ready()); }

    // Runs the client until it is connected. The spy is new on each call, so a second connect on
    // the same client waits for its own signal.
    void connect(BeamServer& server)
    {
        QSignalSpy connected(&server, &BeamServer::serverConnected);
        server.connectServer(QStringLiteral("ann"));
        ASSERT_TRUE(serviceUntil(server, [&] { return !connected.isEmpty(); }));
    }
    QStringList peerArguments(std::initializer_list<const char*> more) const
    {
        QStringList arguments{QStringLiteral("--server"), relay.address};
        for (const char* argument : more)
        {
            arguments << QString::fromLatin1(argument);
        }
        return arguments;
    }

    Testing::RelayRoom relay;
};

// Takes one client through connect, a failed join, disconnect and a second connect. A failed join
// must cost only the join, not the connection.
TEST_F(StandinTest, TheConnectSelectsTheStoredRegionAndARoomThatIsMissingFails)
{
    BeamServer server;
    SignalLog log(server);
    connect(server);
    EXPECT_EQ(log.names, (QStringList{QStringLiteral("stateChanged"), QStringLiteral("clusterChanged"),
                                      QStringLiteral("stateChanged"), QStringLiteral("serverConnected")}));
    // The relay offers eu and jp and the test sets neither, so the choice comes from the client's
    // own setting.
    EXPECT_EQ(server.region(), QStringLiteral("jp"));
    EXPECT_EQ(server.cluster(), QStringLiteral("default"));
    EXPECT_EQ(server.state(), BeamServer::Connected);

    QSignalSpy failed(&server, &BeamServer::roomJoiningFailed);
    server.joinRoom(QStringLiteral("nobodyIsHere"), false);
    // The state changes within the call, before any service step has run.
    EXPECT_EQ(server.state(), BeamServer::Joining);
    ASSERT_TRUE(serviceUntil(server, [&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed.at(0).at(0).value<BeamServer::RoomError>(), BeamServer::BeamGameIdDoesNotExist);
    EXPECT_EQ(server.state(), BeamServer::Connected);

    QSignalSpy down(&server, &BeamServer::serverDisconnected);
    server.disconnectServer();
    ASSERT_TRUE(serviceUntil(server, [&] { return !down.isEmpty(); }));
    EXPECT_EQ(server.state(), BeamServer::Disconnected);
    // A new connection starts from there.
    connect(server);
}

// A peer takes the name first, then this client tries to create the same room and must be refused.
TEST_F(StandinTest, ARoomNameTakenByAPeerIsRefusedAndTheClientStaysConnected)
{
    CollabPeerProcess peer(peerArguments({"--name", "bob", "--create", "takenRoom123", "--mode", "none"}));
    ASSERT_FALSE(peer.waitForEvent(QStringLiteral("state"), 60000, 0).isEmpty());
    ASSERT_FALSE(peer.waitFor([](const QJsonObject& line)
                              { return line.value(QLatin1String("state")) == QLatin1String("Joining"); })
                     .isEmpty());

    BeamServer server;
    // Set before the connect, which is where the region is chosen.
    server.setRegion(QStringLiteral("eu"));
    connect(server);
    EXPECT_EQ(server.region(), QStringLiteral("eu"));
    QSignalSpy failed(&server, &BeamServer::roomJoiningFailed);
    server.createRoom(QStringLiteral("takenRoom123"), true);
    ASSERT_TRUE(serviceUntil(server, [&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed.at(0).at(0).value<BeamServer::RoomError>(), BeamServer::BeamGameIdAlreadyExists);
    EXPECT_EQ(server.state(), BeamServer::Connected);
    // Ends the connection without further service steps, unlike the disconnect that is waited for
    // in the test above.
    server.forceDisconnectServer();
}

} // namespace
} // namespace Tavrin::Selvo::Beam

namespace Tavrin::Selvo::Beam
{
namespace
{

// Uses a relay of its own, since this one is told to refuse the sign-in with code 32757, which the
// client must report as BeamMaxCcuError.
TEST(RefusedSignInTest, ARefusedSignInFailsTheConnectByItsCodeBeforeTheDisconnect)
{
    Testing::RelayRoom relay({"--regions", "jp", "--refuse-authentication", "32757"});
    ASSERT_TRUE(relay.ready());
    BeamServer server;
    SignalLog log(server);
    QSignalSpy failed(&server, &BeamServer::serverConnectionFailed);
    QSignalSpy down(&server, &BeamServer::serverDisconnected);
    server.connectServer(QStringLiteral("ann"));
    // Waits for the disconnect and not for the failure, so that both signals are in the log when
    // their order is compared.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            server.updateService();
            return !down.isEmpty();
        },
        60000));
    Settings::nameServerAddress = QStringLiteral("127.0.0.1");
    // Also guards the access to the first entry below.
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).value<BeamServer::ServerConnectionError>(), BeamServer::BeamMaxCcuError);
    const qsizetype failedAt = log.names.indexOf(QStringLiteral("serverConnectionFailed"));
    // indexOf would give -1 for a missing name, but both signals are known to have come by now.
    EXPECT_LT(failedAt, log.names.indexOf(QStringLiteral("serverDisconnected")));
    EXPECT_EQ(server.state(), BeamServer::Disconnected);
}

} // namespace
} // namespace Tavrin::Selvo::Beam
