// The room client and its listener without a network: the listener's callbacks are called as the
// client's service step would call them.

#include "collaboration/beam/beam_server.hpp"
#include "collaboration/beam/beam_server_impl.hpp"
#include "collaboration/beam/room_events.hpp"
#include "signal_log.hpp"

#include "relay/common/ObjectConversion.h"

#include <vevo/testsupport/log_capture.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tavrin::Selvo::Beam
{
namespace
{

using Relay::Common::Hashtable;
using Relay::Common::JString;
using Relay::Common::JVector;
using Relay::Common::ValueObject;
using Testing::SignalLog;
using vevo::testsupport::LogCapture;

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
    {
        result << QString::fromLatin1(name);
    }
    return result;
}

template <typename Exception> QString thrown(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const Exception& e)
    {
        return QString::fromLatin1(e.what());
    }
    catch (...)
    {
        return QStringLiteral("another exception");
    }
    return QString();
}

class BeamServerTest : public ::testing::Test
{
protected:
    void TearDown() override { BeamServer::strictRoomName = true; }

    Listener& listener() { return server.internals().listener; }
    // Players of the client's current room, as the room's player list would hold them.
    void addPlayers(int count, bool withShareFlag = true)
    {
        for (int number = 1; number <= count; ++number)
        {
            Hashtable properties;
            if (withShareFlag)
            {
                properties.put(JString(L"shareModel"), number % 2 == 0);
            }
            server.internals().client.getCurrentlyJoinedRoom().addPlayer(number, properties);
        }
    }
    static JVector<int> numbers(int count)
    {
        JVector<int> result;
        for (int number = 1; number <= count; ++number)
        {
            result.addElement(number);
        }
        return result;
    }

    BeamServer server;
};

TEST_F(BeamServerTest, UserAndRoomNamesAreChecked)
{
    EXPECT_TRUE(BeamServer::isValidUserName(QString(100, QLatin1Char('a'))));
    EXPECT_FALSE(BeamServer::isValidUserName(QString()));
    EXPECT_FALSE(BeamServer::isValidUserName(QString(101, QLatin1Char('a'))));

    const struct
    {
        bool strict;
        const char* name;
        bool valid;
    } rooms[] = {
        {true, "aZ09bY18cX27", true},  {true, "aZ09bY18cX2", false}, {true, "aZ09bY18cX271", false},
        {true, "aZ09bY-8cX27", false}, {false, "-", true},           {false, "", false},
    };
    for (const auto& room : rooms)
    {
        BeamServer::strictRoomName = room.strict;
        EXPECT_EQ(BeamServer::isValidRoomName(QString::fromLatin1(room.name)), room.valid) << room.name;
    }
    for (const bool strict : {true, false})
    {
        BeamServer::strictRoomName = strict;
        const QString generated = BeamServer::generateRoomName();
        EXPECT_EQ(generated.size(), strict ? 12 : 16);
        BeamServer::strictRoomName = true;
        EXPECT_TRUE(BeamServer::isValidRoomName(generated.left(12))) << generated.toStdString();
    }
}

TEST_F(BeamServerTest, OperationsCheckTheNameFirstAndThenTheState)
{
    const QString room = QStringLiteral("abcdefghijkl");
    server.setState(BeamServer::Connecting);
    EXPECT_EQ(thrown<std::invalid_argument>([&] { server.connectServer(QString()); }), "Invalid UserName");
    EXPECT_EQ(thrown<std::logic_error>([&] { server.connectServer(QStringLiteral("ann")); }),
              "Invalid State");
    EXPECT_EQ(thrown<std::invalid_argument>([&] { server.createRoom(QStringLiteral("short"), false); }),
              "Invalid RoomName");
    EXPECT_EQ(thrown<std::logic_error>([&] { server.createRoom(room, false); }), "Invalid State");
    EXPECT_EQ(thrown<std::logic_error>([&] { server.leaveRoom(); }), "Invalid State");

    // Left takes a join but no create; the client, never connected, refuses to queue the join.
    server.setState(BeamServer::Left);
    EXPECT_EQ(thrown<std::logic_error>([&] { server.createRoom(room, false); }), "Invalid State");
    EXPECT_EQ(thrown<std::runtime_error>([&] { server.joinRoom(room, true); }),
              "Beam Internal Error(opJoinRoom)");
    EXPECT_EQ(server.state(), BeamServer::Left);

    server.disconnectServer();
    EXPECT_EQ(server.state(), BeamServer::Disconnecting);
}

TEST_F(BeamServerTest, SettersEmitOnlyOnAChange)
{
    SignalLog log(server);
    server.setState(BeamServer::Initialized);
    server.setRegion(QStringLiteral("jp"));
    server.setCluster(QString());
    EXPECT_TRUE(log.names.isEmpty());
    server.setRegion(QStringLiteral("eu"));
    server.setState(BeamServer::Connected);
    EXPECT_EQ(log.names, names({"regionChanged", "stateChanged"}));
    EXPECT_EQ(server.stateText(), QStringLiteral("Connected"));
    EXPECT_TRUE(server.isConnectedServer());
    EXPECT_FALSE(server.isJoinedRoom());
}

TEST_F(BeamServerTest, TheOtherUserListKeepsOneEntryPerNumber)
{
    QSignalSpy changes(&server, &BeamServer::otherUsersChanged);
    EXPECT_TRUE(server.addOtherUser(3, QStringLiteral("ann"), true));
    EXPECT_FALSE(server.addOtherUser(3, QStringLiteral("bob"), false));
    EXPECT_FALSE(server.removeOtherUser(9));
    EXPECT_EQ(changes.count(), 1);
    {
        LogCapture log;
        EXPECT_TRUE(server.addOtherUser(4, QString(101, QLatin1Char('x')), false));
        EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("Invalid user! Too long name. length:101")});
    }
    EXPECT_EQ(server.userCount(), 3);
    EXPECT_EQ(server.findIndex(4), 1);
    EXPECT_EQ(server.findIndex(5), -1);
    EXPECT_EQ(server.userName(0), QStringLiteral("ann"));
    EXPECT_EQ(server.userName(-1), QString());
    EXPECT_EQ(server.userName(2), QString());
    EXPECT_EQ(server.playerNo(2), -1);
    EXPECT_TRUE(server.shareModel(0));
    EXPECT_FALSE(server.shareModel(5));
    server.clearOtherUserList();
    server.clearOtherUserList();
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(BeamServerTest, ConnectionErrorsMapByStateAndCode)
{
    const struct
    {
        BeamServer::State before;
        int code;
        BeamServer::State after;
        std::initializer_list<const char*> emitted;
        int error;
    } cases[] = {
        {BeamServer::Connecting,
         1023,
         BeamServer::Disconnected,
         {"stateChanged", "serverConnectionFailed"},
         BeamServer::BeamConnectionError},
        {BeamServer::Connecting,
         32757,
         BeamServer::Disconnected,
         {"stateChanged", "serverConnectionFailed"},
         BeamServer::BeamMaxCcuError},
        {BeamServer::Connecting,
         1041,
         BeamServer::Disconnected,
         {"stateChanged", "serverConnectionFailed"},
         BeamServer::BeamUnknownConnectionError},
        {BeamServer::Joined,
         1040,
         BeamServer::Disconnected,
         {"stateChanged", "errorOccurred"},
         BeamServer::BeamTimeoutError},
        {BeamServer::Joined, 1041, BeamServer::Disconnected, {"stateChanged"}, -1},
        {BeamServer::Connected, 1040, BeamServer::Connected, {}, -1},
    };
    for (const auto& c : cases)
    {
        BeamServer facade;
        facade.setState(c.before);
        SignalLog log(facade);
        QSignalSpy failed(&facade, &BeamServer::serverConnectionFailed);
        QSignalSpy errors(&facade, &BeamServer::errorOccurred);
        LogCapture lines;
        facade.internals().listener.onConnectionError(c.code);
        EXPECT_EQ(facade.state(), c.after) << c.code;
        EXPECT_EQ(log.names, names(c.emitted)) << c.code;
        if (!failed.isEmpty())
        {
            EXPECT_EQ(failed.at(0).at(0).toInt(), c.error);
        }
        if (!errors.isEmpty())
        {
            EXPECT_EQ(errors.at(0).at(0).toInt(), c.error);
        }
        EXPECT_EQ(lines.hasWarning(QStringLiteral("Unknown Timing Error")), c.after == c.before) << c.code;
    }
}

TEST_F(BeamServerTest, TheConnectResultConnectsOrFailsTheConnect)
{
    server.setState(BeamServer::Connecting);
    SignalLog log(server);
    listener().onConnected(0, JString(), JString(L"eu"), JString(L"default"));
    EXPECT_EQ(log.names, names({"clusterChanged", "regionChanged", "stateChanged", "serverConnected"}));
    EXPECT_EQ(server.cluster(), QStringLiteral("default"));
    EXPECT_EQ(server.region(), QStringLiteral("eu"));

    // A refused sign-in while connecting fails the connect by its code; elsewhere it only ends it.
    const std::pair<int, int> refusals[] = {{32757, BeamServer::BeamMaxCcuError},
                                            {1023, BeamServer::BeamConnectionError},
                                            {32756, BeamServer::BeamUnknownConnectionError}};
    for (const auto& [code, error] : refusals)
    {
        BeamServer facade;
        facade.setState(BeamServer::Connecting);
        SignalLog refused(facade);
        QSignalSpy failed(&facade, &BeamServer::serverConnectionFailed);
        facade.internals().listener.onConnected(code, JString(L"refused"), JString(), JString());
        EXPECT_EQ(refused.names, names({"stateChanged", "serverConnectionFailed"})) << code;
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(0).toInt(), error);
        EXPECT_EQ(facade.state(), BeamServer::Disconnected);
    }
    BeamServer joined;
    joined.setState(BeamServer::Joined);
    SignalLog late(joined);
    joined.internals().listener.onConnected(32756, JString(L"refused"), JString(), JString());
    EXPECT_EQ(late.names, names({"stateChanged"}));

    SignalLog down(server);
    listener().onDisconnected();
    EXPECT_EQ(down.names, names({"clusterChanged", "otherUsersChanged", "stateChanged",
                                 "currentlyJoinedRoomNameChanged", "serverDisconnected"}));
}

TEST_F(BeamServerTest, RoomResultsMapTheirCodes)
{
    const struct
    {
        bool create;
        int code;
        BeamServer::State after;
        int error;
    } cases[] = {
        {true, 0, BeamServer::Joined, -1},
        {true, 32766, BeamServer::Connected, BeamServer::BeamGameIdAlreadyExists},
        {false, 32758, BeamServer::Connected, BeamServer::BeamGameIdDoesNotExist},
        {false, 32765, BeamServer::Connected, BeamServer::BeamRoomError},
    };
    for (const auto& c : cases)
    {
        BeamServer facade;
        facade.setState(BeamServer::Joining);
        SignalLog log(facade);
        QSignalSpy failed(&facade, &BeamServer::roomJoiningFailed);
        if (c.create)
        {
            facade.internals().listener.onRoomCreated(1, Hashtable(), Hashtable(), c.code, JString(L"no"));
        }
        else
        {
            facade.internals().listener.onRoomJoined(1, Hashtable(), Hashtable(), c.code, JString(L"no"));
        }
        EXPECT_EQ(facade.state(), c.after) << c.code;
        if (c.code == 0)
        {
            EXPECT_EQ(log.names, names({"stateChanged", "currentlyJoinedRoomNameChanged", "roomJoined"}));
        }
        else
        {
            EXPECT_EQ(log.names, names({"stateChanged", "roomJoiningFailed"})) << c.code;
            EXPECT_EQ(failed.at(0).at(0).toInt(), c.error) << c.code;
        }
    }

    server.setState(BeamServer::Leaving);
    SignalLog log(server);
    listener().onRoomLeft(1, JString(L"no"));
    EXPECT_EQ(server.state(), BeamServer::Disconnecting);
    EXPECT_EQ(log.names, names({"stateChanged", "roomLeavingFailed"}));
    server.setState(BeamServer::Leaving);
    log.names.clear();
    listener().onRoomLeft(0, JString());
    EXPECT_EQ(log.names,
              names({"otherUsersChanged", "stateChanged", "currentlyJoinedRoomNameChanged", "roomLeft"}));
}

TEST_F(BeamServerTest, TheNinthUserToEnterLeavesAgain)
{
    for (const int players : {8, 9})
    {
        BeamServer facade;
        facade.setState(BeamServer::Joining);
        for (int number = 1; number < players; ++number)
        {
            Hashtable properties;
            properties.put(JString(L"shareModel"), number % 2 == 0);
            facade.internals().client.getCurrentlyJoinedRoom().addPlayer(number, properties);
        }
        QSignalSpy joined(&facade, &BeamServer::otherUserJoined);
        QSignalSpy errors(&facade, &BeamServer::errorOccurred);
        LogCapture lines;
        // The local player is number -1 in a client that never entered a room.
        JVector<int> all = numbers(players - 1);
        all.addElement(-1);
        facade.internals().listener.onPlayerJoined(-1, all, facade.internals().client.getLocalPlayer());
        EXPECT_EQ(facade.otherUserCount(), players - 1);
        EXPECT_TRUE(facade.shareModel(1));
        ASSERT_EQ(joined.count(), 1);
        EXPECT_EQ(joined.at(0).at(0).toInt(), -1);
        if (players == 9)
        {
            EXPECT_TRUE(lines.all().contains(QStringLiteral("Max User!!!")));
            EXPECT_EQ(facade.state(), BeamServer::Disconnecting);
            ASSERT_EQ(errors.count(), 1);
            EXPECT_EQ(errors.at(0).at(0).toInt(), BeamServer::MaxUserError);
        }
        else
        {
            EXPECT_EQ(facade.state(), BeamServer::Joining);
            EXPECT_TRUE(errors.isEmpty());
        }
    }
}

TEST_F(BeamServerTest, PlayersWithoutTheShareFlagAreListedAsNotSharing)
{
    addPlayers(2, false);
    LogCapture lines;
    server.updateOtherUserList();
    EXPECT_EQ(server.otherUserCount(), 2);
    EXPECT_FALSE(server.shareModel(0));
    EXPECT_EQ(lines.countWarnings(QStringLiteral("Invalid property:shared model")), 2);

    SignalLog log(server);
    listener().onPlayerLeft(7, false);
    EXPECT_EQ(log.names, names({"otherUserLeft"}));
    listener().onPlayerLeft(2, false);
    EXPECT_EQ(log.names, names({"otherUserLeft", "otherUsersChanged", "otherUserLeft"}));
}

TEST_F(BeamServerTest, ReceivedEventsLeadToTheirSignals)
{
    SignalLog log(server);
    QSignalSpy urls(&server, &BeamServer::modelUrlReceived);
    QSignalSpy frames(&server, &BeamServer::frameDataReceived);
    auto event = [&](uint8_t code, const Hashtable& table)
    { listener().onCustomEvent(5, code, ValueObject<Hashtable>(table)); };
    Hashtable one;
    one.put(uint8_t(0), uint8_t(1));
    Hashtable two;
    two.put(uint8_t(0), uint8_t(2));
    Hashtable three;
    three.put(uint8_t(0), uint8_t(3));
    event(1, one);
    event(1, two);
    event(2, one);
    event(2, two);
    event(2, three);
    event(4, one);
    DownloadUrlsData model;
    model.urls = {QUrl(QStringLiteral("http://127.0.0.1/a"))};
    event(3, downloadUrlsTable(model));
    FrameData frame;
    frame.type = FrameData::Tracking;
    frame.floatChanges = QBitArray(3, true);
    frame.floatValues = {1, 2, 3};
    event(0, frameDataTable(frame));
    Hashtable test;
    test.put(uint8_t(0), static_cast<long long>(77));
    event(99, test);
    // Content that is no hashtable reads as an empty one.
    listener().onCustomEvent(5, 1, ValueObject<int>(1));
    EXPECT_EQ(log.names, names({"modelChangedNotified", "shareModelUrlRequested", "shareItemUrlsRequested",
                                "modelUrlReceived", "frameDataReceived"}));
    ASSERT_EQ(urls.count(), 1);
    EXPECT_EQ(urls.at(0).at(0).toInt(), 5);
    EXPECT_EQ(urls.at(0).at(1).toInt(), -1);
    ASSERT_EQ(frames.count(), 1);
    EXPECT_EQ(frames.at(0).at(1).value<FrameData>().floatValues, frame.floatValues);
}

TEST_F(BeamServerTest, TheRegionListSelectsTheStoredRegionOrJp)
{
    server.setRegion(QString());
    listener().onRegionListReceived(JVector<JString>(), JVector<JString>());
    EXPECT_EQ(server.region(), QStringLiteral("jp"));
    server.setRegion(QStringLiteral("eu"));
    listener().onRegionListReceived(JVector<JString>(), JVector<JString>());
    EXPECT_EQ(server.region(), QStringLiteral("eu"));
}

TEST_F(BeamServerTest, AForcedDisconnectOfAClientThatIsDownFinishesAtOnce)
{
    SignalLog log(server);
    LogCapture lines;
    server.forceDisconnectServer();
    EXPECT_EQ(server.state(), BeamServer::Disconnected);
    EXPECT_EQ(log.names, names({"otherUsersChanged", "stateChanged", "currentlyJoinedRoomNameChanged",
                                "serverDisconnected"}));
    EXPECT_TRUE(lines.hasWarning(QStringLiteral("Already disconnected!!")));
}

TEST_F(BeamServerTest, EventsAreSentOnlyWhenJoinedAndNotAlone)
{
    FrameData frame;
    EXPECT_FALSE(server.sendFrameData(frame));
    EXPECT_FALSE(server.notifyModelChanged());
    EXPECT_FALSE(server.requestShareModelData(2));
    server.setState(BeamServer::Joined);
    EXPECT_FALSE(server.sendFrameData(frame));
    EXPECT_FALSE(server.sendItemDownloadUrls(20001, {}, QMatrix4x4()));
    server.addOtherUser(2, QStringLiteral("bob"), false);
    EXPECT_FALSE(server.sendModelDownloadUrls(-1, {}, {}, QMatrix4x4()));
    server.setState(BeamServer::Initialized);
}

} // namespace
} // namespace Tavrin::Selvo::Beam
