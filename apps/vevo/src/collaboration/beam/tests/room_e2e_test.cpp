// A room on the relay stand-in: the room client in this process with peer programs beside it.
// Frames go both ways and converge within their refresh windows, the reliable events arrive, the
// ninth member leaves again, and under 10 % loss frames still converge.

#include "collab_peer_process.hpp"
#include "signal_log.hpp"

#include "collaboration/beam/beam_server.hpp"
#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/tracking_data.hpp"

#include "relay_room.hpp"

#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace Tavrin::Selvo::Beam
{
namespace
{

using Testing::CollabPeerProcess;
using Testing::serviceUntil;
using Testing::SignalLog;
using Vevo::Collaboration::FrameDataCreator;
using Vevo::Collaboration::FrameDataLoader;

// Rounds a positive quotient up, because adding d - 1 lifts any remainder past the next multiple
// of d: 78 slots at 8 a frame give (78 + 7) / 8 = 85 / 8 = 10. Zero slots give 0.
int ceilDiv(int n, int d)
{
    return (n + d - 1) / d;
}

// The frames of one sender until its loader first holds every slot.
struct Convergence
{
    FrameDataLoader loader;
    // Goes on counting after the loader is complete, so the figure at completion is kept apart.
    int frames = 0;
    // 0 means not complete yet; the wait in the test polls for a value above 0.
    int framesToComplete = 0;
    // Slot counts as the loader held them at completion, from which the allowed number of frames
    // is worked out.
    int ints = 0;
    int floats = 0;
};

// Starts no relay by itself, since the tests ask for different faults. A test calls start() first;
// peer() hands on the address that start() fills in, and before that it is empty.
class RoomTest : public ::testing::Test
{
protected:
    void start(std::vector<std::string> faults = {})
    {
        relay = std::make_unique<Testing::RelayRoom>(std::move(faults));
        ASSERT_TRUE(relay->ready());
        address = relay->address;
    }

    std::unique_ptr<CollabPeerProcess> peer(const QString& name, QStringList more)
    {
        // The common options go in front of the caller's, so a test lists only what sets its peer
        // apart.
        more = QStringList{QStringLiteral("--server"), address, QStringLiteral("--name"), name} + more;
        return std::make_unique<CollabPeerProcess>(more);
    }
    static bool joined(CollabPeerProcess& process)
    {
        // An empty object stands for an event that did not come in time.
        return !process.waitForEvent(QStringLiteral("joined")).isEmpty();
    }
    static QStringList names(std::initializer_list<const char*> list)
    {
        QStringList result;
        for (const char* name : list)
        {
            result << QString::fromLatin1(name);
        }
        return result;
    }

    std::unique_ptr<Testing::RelayRoom> relay;
    QString address;
    // Shared by the client and the peers, which meet only if they name the same room.
    const QString room = QStringLiteral("studio123456");
};

// Runs one client through a whole session beside two peers, a tracking sender and a model sender.
// The steps build on each other: the player numbers read after the join are used to sort the
// frames and to address the share requests, and the signal log is cleared before the phases whose
// order is checked.
TEST_F(RoomTest, MembersExchangeFramesAndEventsThenLeave)
{
    start();
    auto tracker = peer(QStringLiteral("ann"),
                        {QStringLiteral("--create"), room, QStringLiteral("--mode"),
                         QStringLiteral("tracking"), QStringLiteral("--seed"), QStringLiteral("1")});
    // The room has to exist before bob joins it, as a join does not create it.
    ASSERT_TRUE(joined(*tracker));
    auto modeller = peer(QStringLiteral("bob"),
                         {QStringLiteral("--join"), room, QStringLiteral("--mode"), QStringLiteral("model"),
                          QStringLiteral("--seed"), QStringLiteral("2"), QStringLiteral("--parameters"),
                          QStringLiteral("300"), QStringLiteral("--items"), QStringLiteral("2"),
                          QStringLiteral("--share"), QStringLiteral("--share-url"),
                          QStringLiteral("http://127.0.0.1:1/part0"), QStringLiteral("--share-url"),
                          QStringLiteral("http://127.0.0.1:1/part1")});
    ASSERT_TRUE(joined(*modeller));
    // Each peer reports the size of the record it sends; the sizes the client receives are
    // compared with these further down.
    const QJsonObject modelRecord = modeller->waitForEvent(QStringLiteral("record"));
    const QJsonObject trackingRecord = tracker->waitForEvent(QStringLiteral("record"));

    BeamServer server;
    // Made before the connect, so the first state change is in the log too.
    SignalLog log(server);
    QSignalSpy connected(&server, &BeamServer::serverConnected);
    server.connectServer(QStringLiteral("cat"));
    // The client moves on only through updateService(), which serviceUntil calls on each poll; a
    // plain wait would not get it connected.
    ASSERT_TRUE(serviceUntil(server, [&] { return !connected.isEmpty(); }));
    EXPECT_EQ(log.names, names({"stateChanged", "clusterChanged", "stateChanged", "serverConnected"}));

    // Drops the connect's signals, so the positions below count from the join.
    log.names.clear();
    QSignalSpy roomJoined(&server, &BeamServer::roomJoined);
    server.joinRoom(room, false);
    // Joining does not by itself show that both peers are listed, and the indices 0 and 1 below
    // need both.
    ASSERT_TRUE(serviceUntil(server, [&] { return !roomJoined.isEmpty() && server.otherUserCount() == 2; }));
    EXPECT_EQ(server.currentlyJoinedRoomName(), room);
    // The create or join result and the local player's entry come separately, in either order.
    EXPECT_TRUE(log.names.contains(QStringLiteral("localUserChanged")));
    // The place is looked up because localUserChanged may come before or after these three. With
    // roomJoined at index 3, entries 1 to 3 are compared.
    const qsizetype joinedAt = log.names.indexOf(QStringLiteral("roomJoined"));
    // Covers a missing signal, for which indexOf gives -1, and keeps the start of mid() from going
    // negative.
    ASSERT_GE(joinedAt, 2);
    EXPECT_EQ(log.names.mid(joinedAt - 2, 3),
              names({"stateChanged", "currentlyJoinedRoomNameChanged", "roomJoined"}));
    EXPECT_TRUE(log.names.contains(QStringLiteral("otherUserJoined")));
    // Users are listed by index, but frames and events name their sender by player number, so the
    // numbers are kept from here on.
    const int trackerNo = server.playerNo(0);
    const int modellerNo = server.playerNo(1);
    EXPECT_EQ(server.userName(1), QStringLiteral("bob"));
    // Only bob was started with the share option.
    EXPECT_TRUE(server.shareModel(1));
    EXPECT_FALSE(server.shareModel(0));

    // Frames of both peers converge within their windows, from wherever their runs stood.
    QMap<int, Convergence> senders;
    QObject::connect(&server, &BeamServer::frameDataReceived, &server,
                     [&senders](int playerNo, const FrameData& frame)
                     {
                         // The first frame of a player creates its entry, with an empty loader and
                         // zero counts.
                         Convergence& sender = senders[playerNo];
                         ++sender.frames;
                         // apply() stands first so that it runs for each frame, also once the
                         // record is complete. The second condition then keeps the first
                         // completion from being overwritten by later ones.
                         if (sender.loader.apply(frame) && sender.framesToComplete == 0)
                         {
                             sender.framesToComplete = sender.frames;
                             sender.ints = int(sender.loader.data().intValues.size());
                             sender.floats = int(sender.loader.data().floatValues.size());
                         }
                     });
    FrameDataCreator creator;
    Vevo::Collaboration::TrackingData tracking;
    QTimer sender;
    QObject::connect(&sender, &QTimer::timeout, &server,
                     [&]
                     {
                         // Only slot 0 moves, by half a unit a tick. The other 77 stay at 0 and
                         // must still reach the peers before these can report a complete record.
                         tracking.setValue(0, tracking.value(0) + 0.5f);
                         server.sendFrameData(creator.create(tracking.toCommonData()));
                     });
    // The timer fires inside the event loop that serviceUntil runs, so this side sends while it
    // waits for the peers' frames.
    sender.start(20);
    ASSERT_TRUE(serviceUntil(server,
                             [&] {
                                 // value() gives a default entry for a player not heard yet, whose
                                 // 0 reads as not complete, and adds nothing to the map.
                                 return senders.value(trackerNo).framesToComplete > 0 &&
                                        senders.value(modellerNo).framesToComplete > 0;
                             }));
    for (const int playerNo : {trackerNo, modellerNo})
    {
        const Convergence& c = senders[playerNo];
        // Ints and floats refresh side by side, so the slower of the two sets the limit. At 64
        // ints and 8 floats a frame, 78 floats need 10 frames, and 640 ints would need 10 as well.
        // This holds without loss; the relay was started with no faults.
        EXPECT_LE(c.framesToComplete, std::max(ceilDiv(c.ints, 64), ceilDiv(c.floats, 8))) << playerNo;
    }
    // The number of ints follows from the peer's options, so it is taken from the peer's own
    // report and not written here as a constant.
    EXPECT_EQ(senders[modellerNo].ints, modelRecord.value(QLatin1String("ints")).toInt());
    EXPECT_EQ(senders[trackerNo].floats, 78);
    EXPECT_EQ(qint64(senders[trackerNo].loader.data().floatValues.size()),
              trackingRecord.value(QLatin1String("floats")).toInteger());
    // And the peers hold this side's tracking record.
    for (CollabPeerProcess* process : {tracker.get(), modeller.get()})
    {
        // A peer also completes the record of the other peer, so the sender's number picks out the
        // event that belongs to this client.
        const QJsonObject complete = process->waitFor(
            [&](const QJsonObject& line)
            {
                return line.value(QLatin1String("event")) == QLatin1String("complete") &&
                       line.value(QLatin1String("from")).toInt() == server.localUserPlayerNo();
            });
        ASSERT_FALSE(complete.isEmpty());
        EXPECT_EQ(complete.value(QLatin1String("floats")).toInt(), 78);
        // The same limit seen from the other end: 85 / 8 = 10 frames at most.
        EXPECT_LE(complete.value(QLatin1String("frames")).toInt(), ceilDiv(78, 8));
    }

    // The reliable events.
    QSignalSpy modelUrls(&server, &BeamServer::modelUrlReceived);
    QSignalSpy itemUrls(&server, &BeamServer::itemUrlReceived);
    QSignalSpy changed(&server, &BeamServer::modelChangedNotified);
    // This one goes to the whole room, while the two requests after it name a single player.
    ASSERT_TRUE(server.notifyModelChanged());
    ASSERT_TRUE(server.requestShareModelData(modellerNo));
    ASSERT_TRUE(server.requestShareItemsData(modellerNo));
    // Makes bob announce a change of its own, which is what sets off modelChangedNotified here.
    modeller->send(QStringLiteral("notify"));
    // Waits for all three before any is read, since nothing here fixes the order in which they
    // come.
    ASSERT_TRUE(serviceUntil(server, [&]
                             { return !modelUrls.isEmpty() && !itemUrls.isEmpty() && !changed.isEmpty(); }));
    const QList<QUrl> parts{QUrl(QStringLiteral("http://127.0.0.1:1/part0")),
                            QUrl(QStringLiteral("http://127.0.0.1:1/part1"))};
    EXPECT_EQ(modelUrls.at(0).at(0).toInt(), modellerNo);
    // Tells a model's links from an item's: -1 for the model, 20001 for the item below.
    EXPECT_EQ(modelUrls.at(0).at(1).toInt(), -1);
    EXPECT_EQ(modelUrls.at(0).at(2).value<QList<QUrl>>(), parts);
    // Row 0, column 3, which is the translation along x; an identity matrix would have 0 here.
    EXPECT_EQ(modelUrls.at(0).at(3).value<QMatrix4x4>()(0, 3), 1.0f);
    EXPECT_EQ(itemUrls.at(0).at(1).toInt(), 20001);
    EXPECT_EQ(changed.at(0).at(0).toInt(), modellerNo);
    for (CollabPeerProcess* process : {tracker.get(), modeller.get()})
    {
        EXPECT_FALSE(process->waitForEvent(QStringLiteral("modelChanged")).isEmpty());
    }
    // The share request went to the one player asked.
    EXPECT_TRUE(tracker->events(QStringLiteral("shareRequest")).isEmpty());

    // Leave, then disconnect, each with its signals in order.
    sender.stop();
    log.names.clear();
    QSignalSpy left(&server, &BeamServer::roomLeft);
    server.leaveRoom();
    ASSERT_TRUE(serviceUntil(server, [&] { return !left.isEmpty(); }));
    // Frames of the peers may still arrive until the leave is done, at no fixed place, so they are
    // taken out before the exact comparison.
    log.names.removeAll(QStringLiteral("frameDataReceived"));
    EXPECT_EQ(log.names, names({"stateChanged", "otherUsersChanged", "stateChanged",
                                "currentlyJoinedRoomNameChanged", "roomLeft"}));
    EXPECT_EQ(server.otherUserCount(), 0);
    // The leave also has to show on the other side of the relay, not just in this client's own
    // state.
    EXPECT_FALSE(tracker
                     ->waitFor([&](const QJsonObject& line)
                               { return line.value(QLatin1String("event")) == QLatin1String("userLeft"); })
                     .isEmpty());

    log.names.clear();
    QSignalSpy down(&server, &BeamServer::serverDisconnected);
    server.disconnectServer();
    ASSERT_TRUE(serviceUntil(server, [&] { return !down.isEmpty(); }));
    // The user list and the room name are signalled again here although the client has already
    // left the room.
    EXPECT_EQ(log.names, names({"stateChanged", "clusterChanged", "otherUsersChanged", "stateChanged",
                                "currentlyJoinedRoomNameChanged", "serverDisconnected"}));
}

// Eight peers fill the room and the client comes as the ninth. Its connect succeeds and the
// refusal shows only after the join, as an error followed through to the disconnected state and
// not as a failed join.
TEST_F(RoomTest, TheNinthMemberLeavesAgain)
{
    start();
    std::vector<std::unique_ptr<CollabPeerProcess>> members;
    members.push_back(peer(QStringLiteral("p0"), {QStringLiteral("--create"), room, QStringLiteral("--mode"),
                                                  QStringLiteral("none")}));
    // The others join without creating, so the room must be there before they start.
    ASSERT_TRUE(joined(*members.back()));
    for (int i = 1; i < 8; ++i)
    {
        members.push_back(
            peer(QStringLiteral("p%1").arg(i),
                 {QStringLiteral("--join"), room, QStringLiteral("--mode"), QStringLiteral("none")}));
    }
    // The seven joiners are started together and waited for afterwards, so they may enter in any
    // order.
    for (auto& member : members)
    {
        ASSERT_TRUE(joined(*member));
        // The eighth member is still within the limit, so none of them may have met an error.
        EXPECT_TRUE(member->events(QStringLiteral("error")).isEmpty());
    }

    BeamServer server;
    QSignalSpy connected(&server, &BeamServer::serverConnected);
    QSignalSpy errors(&server, &BeamServer::errorOccurred);
    QSignalSpy down(&server, &BeamServer::serverDisconnected);
    server.connectServer(QStringLiteral("ninth"));
    ASSERT_TRUE(serviceUntil(server, [&] { return !connected.isEmpty(); }));
    server.joinRoom(room, false);
    // Needs both signals, because the state checked below is reached only with the disconnect.
    ASSERT_TRUE(serviceUntil(server, [&] { return !errors.isEmpty() && !down.isEmpty(); }));
    EXPECT_EQ(errors.at(0).at(0).value<BeamServer::UpdateError>(), BeamServer::MaxUserError);
    EXPECT_EQ(server.state(), BeamServer::Disconnected);
    // The eight stay, and see the ninth come and go.
    EXPECT_FALSE(members.front()
                     ->waitFor(
                         [](const QJsonObject& line)
                         {
                             // Counted from p0: nine members less p0 itself and the one that left
                             // makes 7, so the eight peers are all still in.
                             return line.value(QLatin1String("event")) == QLatin1String("userLeft") &&
                                    line.value(QLatin1String("others")).toInt() == 7;
                         })
                     .isEmpty());
}

// Only the relay runs from this process; both ends of the exchange are peer programs, judged by
// the events they print.
TEST_F(RoomTest, UnderLossFramesStillConvergeAndReliableEventsArrive)
{
    start({"--drop", "10", "--seed", "5"});
    auto first =
        peer(QStringLiteral("ann"), {QStringLiteral("--create"), room, QStringLiteral("--mode"),
                                     QStringLiteral("model"), QStringLiteral("--parameters"),
                                     QStringLiteral("400"), QStringLiteral("--moving"), QStringLiteral("5")});
    ASSERT_TRUE(joined(*first));
    auto second = peer(QStringLiteral("bob"),
                       {QStringLiteral("--join"), room, QStringLiteral("--mode"), QStringLiteral("tracking"),
                        QStringLiteral("--moving"), QStringLiteral("2")});
    ASSERT_TRUE(joined(*second));
    const QJsonObject record = first->waitForEvent(QStringLiteral("record"));
    // Lost frames leave slots open until a later refresh, so the wait is longer and no limit on
    // the number of frames is checked.
    const QJsonObject model = second->waitForEvent(QStringLiteral("complete"), 120000);
    ASSERT_FALSE(model.isEmpty());
    EXPECT_EQ(model.value(QLatin1String("ints")), record.value(QLatin1String("ints")));
    // The other direction: ann completes bob's tracking record under the same loss.
    EXPECT_FALSE(first->waitForEvent(QStringLiteral("complete"), 120000).isEmpty());

    for (int i = 0; i < 5; ++i)
    {
        first->send(QStringLiteral("notify"));
    }
    int notices = 0;
    // The condition also does the counting. && raises the count only for modelChanged lines, and
    // the fifth one ends the wait. The result is not needed, as the count below tells how many
    // arrived if the time runs out.
    second->waitFor(
        [&notices](const QJsonObject& line)
        { return line.value(QLatin1String("event")) == QLatin1String("modelChanged") && ++notices == 5; },
        120000);
    EXPECT_EQ(notices, 5);
}

} // namespace
} // namespace Tavrin::Selvo::Beam
