// The manager on the relay stand-in with peer programs: a room created and joined, the peer's
// frames reaching the receive sources, the README's second performer in both directions, and the
// failures that end an attempt, each with its one finished signal.

#include "collab_peer_process.hpp"

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_receive_source.hpp"
#include "collaboration/network_updater.hpp"

#include "relay_room.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Beam::Testing::CollabPeerProcess;
using Failure = CollaborationManager::StartError;
using Reason = CollaborationManager::FinishReason;

// Each test calls start() itself, so that it can pass its own arguments to the relay. The managers
// are locals of the test bodies and are destroyed before TearDown takes the relay away.
class CollaborationRoomTest : public ::testing::Test
{
protected:
    // Returns void because ASSERT_TRUE needs a function without a return value.
    void start(std::vector<std::string> faults = {})
    {
        relay = std::make_unique<Beam::Testing::RelayRoom>(std::move(faults));
        ASSERT_TRUE(relay->ready());
        address = relay->address;
        standin = relay->standin.get();
        // The interval is static and shared by every manager in the process. It is shortened here,
        // before a test builds its manager, so that service steps come every 10 ms instead of
        // every 33 ms.
        NetworkUpdater::interval = std::chrono::milliseconds(10);
    }
    // GoogleTest runs this after a failed ASSERT too, so the static values go back to normal
    // however a test ended. startTimeout is changed by one test only, but is restored here for the
    // same reason.
    void TearDown() override
    {
        relay.reset();
        NetworkUpdater::interval = std::chrono::milliseconds(33);
        CollaborationManager::startTimeout = std::chrono::milliseconds(30000);
    }
    std::unique_ptr<CollabPeerProcess> peer(const QString& name, QStringList more)
    {
        // The server and the name come first, then the caller's own arguments.
        more = QStringList{QStringLiteral("--server"), address, QStringLiteral("--name"), name} + more;
        return std::make_unique<CollabPeerProcess>(more);
    }
    // The manager's own timer drives the client; the spies fill from its service steps.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000)
    {
        // qWaitFor runs the event loop between its checks of the condition; a plain sleep would
        // stop the manager's timer and nothing would ever arrive. The time-out is only an upper
        // limit, as the wait ends as soon as the condition holds.
        return QTest::qWaitFor(done, timeoutMs);
    }
    // Used only as the address of the model to share; the tests here put no file at that path.
    static QUrl modelUrl() { return QUrl::fromLocalFile(QStringLiteral("/tmp/shared/a.model3.json")); }

    std::unique_ptr<Beam::Testing::RelayRoom> relay;
    // Not owned: it points into the relay and is valid only until the relay is reset.
    PeerTesting::RelayStandin* standin = nullptr;
    QString address;
    // For tests that choose the room name themselves. The others take the name from the started
    // signal or from the peer's joined line.
    const QString room = QStringLiteral("studioabcdef");
};

TEST_F(CollaborationRoomTest, ARoomIsCreatedJoinedFedAndLeft)
{
    start();
    // With neither a network nor a file service, the manager is tested here for the room and its
    // frames alone.
    CollaborationManager manager(nullptr, nullptr);
    QSignalSpy started(&manager, &CollaborationManager::started);
    QSignalSpy finished(&manager, &CollaborationManager::finished);
    QSignalSpy failed(&manager, &CollaborationManager::startFailed);
    QSignalSpy collaborating(&manager, &CollaborationManager::collaboratingChanged);
    QSignalSpy frames(&manager, &CollaborationManager::frameDataReceived);
    // The session number comes back as the first argument of started, startFailed and finished,
    // which ties each signal to its attempt.
    const int session = manager.startSession();
    QMatrix4x4 matrix;
    matrix.translate(1, 0, 0);
    // An empty room name asks for a new room, whose name arrives with the started signal; a name
    // that is given is joined.
    manager.startWithModel(modelUrl(), matrix, QStringLiteral("cat"), QString());
    EXPECT_TRUE(manager.isUsedParameter());
    EXPECT_TRUE(manager.shareModel());
    // Checked before the event loop has run: the manager refuses a second start from the call on,
    // not only once it is in the room.
    EXPECT_FALSE(manager.canStart());
    ASSERT_TRUE(waitFor([&] { return !started.isEmpty(); }));
    EXPECT_EQ(started.at(0).at(0).toInt(), session);
    const QString roomName = started.at(0).at(1).toString();
    EXPECT_EQ(roomName, manager.roomId());
    EXPECT_TRUE(CollaborationManager::isValidRoomName(roomName));
    EXPECT_TRUE(manager.isCollaborating());
    EXPECT_EQ(collaborating.at(0).at(0).toBool(), true);

    auto tracker = peer(QStringLiteral("ann"),
                        {QStringLiteral("--join"), roomName, QStringLiteral("--mode"),
                         QStringLiteral("tracking"), QStringLiteral("--moving"), QStringLiteral("2")});
    const QJsonObject joined = tracker->waitForEvent(QStringLiteral("joined"));
    ASSERT_FALSE(joined.isEmpty());
    ASSERT_TRUE(waitFor([&] { return manager.otherUserCount() == 1; }));
    // userNo() and userName() take a place in the list of other users, while the number identifies
    // the user. userIndex() leads from the number back to the place.
    const int peerNo = manager.userNo(0);
    EXPECT_NE(peerNo, manager.localUserNo());
    EXPECT_EQ(manager.userName(manager.userIndex(peerNo)), QStringLiteral("ann"));
    EXPECT_FALSE(tracker->waitForEvent(QStringLiteral("userJoined")).isEmpty());

    // The follower is tied to the peer by number alone; no call here connects it to the manager.
    CollaborationReceiveSource follower(nullptr, peerNo);
    // The spy is set up after the construction, so it counts only later changes. The single change
    // expected by the end of the test is the switch to disabled when the room is left.
    QSignalSpy disabled(&follower, &CollaborationReceiveSource::enabledChanged);
    ASSERT_TRUE(waitFor([&] { return frames.count() >= 3; }));
    EXPECT_EQ(frames.at(0).at(0).toInt(), peerNo);

    // Frames leave while in the room.
    QSignalSpy sent(&manager, &CollaborationManager::frameDataSent);
    Beam::FrameData frame;
    frame.type = Beam::FrameData::Tracking;
    manager.sendFrameData(frame);
    // No event is processed between the call and this check, so frameDataSent is emitted within
    // sendFrameData() itself.
    EXPECT_EQ(sent.count(), 1);

    manager.finish(CollaborationManager::UserOperated);
    // The send source is gone as soon as finish() returns, whereas the finished signal is waited
    // for with the event loop running.
    EXPECT_EQ(manager.sendSource(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.at(0), (QVariantList{session, QVariant::fromValue(Reason::UserOperated)}));
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_FALSE(manager.isCollaborating());
    EXPECT_TRUE(manager.canStart());
    // Leaving empties the list of users, so the number that was found before now gives -1.
    EXPECT_EQ(manager.userIndex(peerNo), -1);
    ASSERT_EQ(disabled.count(), 1);
    EXPECT_FALSE(follower.isEnabled());
    // Leaves time for a second finished signal to show itself; without the pause the count below
    // would prove little.
    QTest::qWait(200);
    EXPECT_EQ(finished.count(), 1);

    // Not in a room: nothing is sent.
    manager.sendFrameData(frame);
    EXPECT_EQ(sent.count(), 1);
}

// The second performer exactly as the README starts it, beside the relay stand-in as scripts/run.sh
// starts it (regions jp, us and eu): a background job, so its standard input is the null device.
// Its "joined" line names the room that the program joins; with --join it enters the program's
// room. Each side receives the other's frames, and SIGTERM takes the performer out of the room.
TEST_F(CollaborationRoomTest, TheReadmesSecondPerformerSharesARoomWithTheProgram)
{
    start({"--regions", "jp,us,eu"});
    const QStringList readme{QStringLiteral("--server"), address,
                             QStringLiteral("--name"),   QStringLiteral("ann"),
                             QStringLiteral("--moving"), QStringLiteral("8")};
    // Both rounds use the same relay, but each has a new manager, new spies and a new performer.
    for (const bool programCreates : {false, true})
    {
        SCOPED_TRACE(programCreates ? "the program creates, the peer joins"
                                    : "the peer creates, the program joins");
        CollaborationManager manager(nullptr, nullptr);
        QSignalSpy started(&manager, &CollaborationManager::started);
        QSignalSpy frames(&manager, &CollaborationManager::frameDataReceived);
        std::unique_ptr<CollabPeerProcess> performer;
        QString roomName;
        manager.startSession();
        if (programCreates)
        {
            manager.startWithModel(modelUrl(), {}, QStringLiteral("cat"), QString());
            ASSERT_TRUE(waitFor([&] { return !started.isEmpty(); }));
            roomName = started.at(0).at(1).toString();
            performer = std::make_unique<CollabPeerProcess>(
                readme + QStringList{QStringLiteral("--join"), roomName}, CollabPeerProcess::NoInput);
            ASSERT_FALSE(performer->waitForEvent(QStringLiteral("joined")).isEmpty());
        }
        else
        {
            // The performer has to be in its room before the program starts, because the program
            // can only join a room that exists.
            performer = std::make_unique<CollabPeerProcess>(readme, CollabPeerProcess::NoInput);
            const QJsonObject joined = performer->waitForEvent(QStringLiteral("joined"));
            // If the performer has printed nothing, the index is -1 and value() returns an empty
            // object instead of reading outside the list.
            ASSERT_FALSE(joined.isEmpty())
                << "the peer's last line: "
                << QJsonDocument(performer->lines().value(performer->lines().size() - 1))
                       .toJson(QJsonDocument::Compact)
                       .toStdString();
            roomName = joined.value(QLatin1String("room")).toString();
            manager.startWithModel(modelUrl(), {}, QStringLiteral("cat"), roomName);
            ASSERT_TRUE(waitFor([&] { return !started.isEmpty(); }));
        }
        EXPECT_EQ(manager.roomId(), roomName);
        ASSERT_TRUE(waitFor([&] { return manager.otherUserCount() == 1; }));
        const int peerNo = manager.userNo(0);
        EXPECT_EQ(manager.userName(0), QStringLiteral("ann"));
        // A performer who sends tracking, not a model: the device menu lists her.
        EXPECT_FALSE(manager.userShareModel(0));
        // The performer's frames reach the program.
        ASSERT_TRUE(waitFor([&] { return frames.count() >= 3; }));
        EXPECT_EQ(frames.at(0).at(0).toInt(), peerNo);
        // The program's frames reach the performer, until it holds the whole record.
        Collaboration::CommonData record;
        record.type = Beam::FrameData::Tracking;
        // The count is what the performer must report back: its complete line has to name 78
        // floats.
        record.floatValues.assign(78, 0.25f);
        Collaboration::FrameDataCreator creator;
        const int localNo = manager.localUserNo();
        auto completeFromProgram = [&]
        {
            // Lines about other senders are passed over. The first complete line for the program's
            // own number decides, so a different count there keeps the wait from succeeding.
            for (const QJsonObject& line : performer->lines())
            {
                if (line.value(QLatin1String("event")) == QLatin1String("complete") &&
                    line.value(QLatin1String("from")).toInt() == localNo)
                {
                    return line.value(QLatin1String("floats")).toInt() == 78;
                }
            }
            return false;
        };
        // The condition does the sending itself: each check sends one more frame with a fresh
        // time, because a single frame need not carry the whole record. The inner wait of 20 ms
        // lets the client's timer run before the performer's lines are read again.
        ASSERT_TRUE(waitFor(
            [&]
            {
                record.time = Collaboration::currentFrameTime();
                manager.sendFrameData(creator.create(record));
                QTest::qWait(20);
                return completeFromProgram();
            }));
        EXPECT_TRUE(performer->running());
        // SIGTERM (or Ctrl+C) ends the performer, who leaves the room on the way out.
        performer.reset();
        EXPECT_TRUE(waitFor([&] { return manager.otherUserCount() == 0; }, 30000));
        manager.finish(CollaborationManager::UserOperated);
        // The manager is destroyed at the end of the round, so the round first waits until it has
        // left the room and could start again.
        ASSERT_TRUE(waitFor([&] { return manager.canStart(); }));
    }
}

// Fills a room with eight peers, p0 as its creator and p1 to p7 as guests, so that the manager
// would be the ninth user.
TEST_F(CollaborationRoomTest, FailedStartsEndOnceWithTheirReason)
{
    start();
    std::vector<std::unique_ptr<CollabPeerProcess>> members;
    members.push_back(peer(QStringLiteral("p0"), {QStringLiteral("--create"), room, QStringLiteral("--mode"),
                                                  QStringLiteral("none")}));
    // The creator must be in before the others start, as joining does not create a room.
    ASSERT_FALSE(members.back()->waitForEvent(QStringLiteral("joined")).isEmpty());
    // The seven guests are started together and waited for afterwards, so that their start-up
    // times overlap.
    for (int i = 1; i < 8; ++i)
    {
        members.push_back(
            peer(QStringLiteral("p%1").arg(i),
                 {QStringLiteral("--join"), room, QStringLiteral("--mode"), QStringLiteral("none")}));
    }
    // All eight must be in before the manager tries; with one still on its way a place would be
    // free and the start could succeed.
    for (auto& member : members)
    {
        ASSERT_FALSE(member->waitForEvent(QStringLiteral("joined")).isEmpty());
    }

    // The room name to try, the error expected from startFailed and the reason expected from
    // finished.
    struct Case
    {
        QString roomId;
        Failure failure;
        Reason reason;
    };
    const Case cases[] = {
        {QStringLiteral("nosuchroomxx"), Failure::RoomIdDoesNotExistError, Reason::ResetForInvalidState},
        {room, Failure::MaxRoomUserError, Reason::AutoFinishForMaxUser},
    };
    // One manager serves both cases, so the second also shows that a failed start leaves it ready
    // for another.
    CollaborationManager manager(nullptr, nullptr);
    for (const Case& c : cases)
    {
        QSignalSpy failed(&manager, &CollaborationManager::startFailed);
        QSignalSpy finished(&manager, &CollaborationManager::finished);
        // Two separate spies cannot tell which signal came first. This shared list can, and
        // comparing it whole also proves that each signal came exactly once.
        QStringList order;
        const auto a =
            QObject::connect(&manager, &CollaborationManager::startFailed, [&] { order << "startFailed"; });
        const auto b =
            QObject::connect(&manager, &CollaborationManager::finished, [&] { order << "finished"; });
        const int session = manager.startSession();
        manager.startWithModel(modelUrl(), {}, QStringLiteral("ninth"), c.roomId);
        ASSERT_TRUE(waitFor([&] { return !finished.isEmpty() && !failed.isEmpty(); }))
            << c.roomId.toStdString();
        QTest::qWait(200);
        EXPECT_EQ(order, (QStringList{"startFailed", "finished"})) << c.roomId.toStdString();
        EXPECT_EQ(failed.at(0), (QVariantList{session, QVariant::fromValue(c.failure)}));
        EXPECT_EQ(finished.at(0), (QVariantList{session, QVariant::fromValue(c.reason)}));
        EXPECT_TRUE(manager.canStart());
        // The handlers write to a list that ends with this round while the manager lives on, so
        // they are disconnected before the next case.
        QObject::disconnect(a);
        QObject::disconnect(b);
    }
}

TEST_F(CollaborationRoomTest, AStartThatNeverJoinsIsResetAfterItsTimeout)
{
    start();
    // Paused before the manager starts, the relay never answers, and only the start time-out can
    // end the attempt.
    standin->pause();
    // Has to be set before the start. With 1.5 s instead of 30 s the attempt ends well within the
    // 60 s that waitFor allows.
    CollaborationManager::startTimeout = std::chrono::milliseconds(1500);
    CollaborationManager manager(nullptr, nullptr);
    QSignalSpy failed(&manager, &CollaborationManager::startFailed);
    QSignalSpy finished(&manager, &CollaborationManager::finished);
    const int session = manager.startSession();
    manager.startWithModel(modelUrl(), {}, QStringLiteral("cat"), room);
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty() && !finished.isEmpty(); }));
    EXPECT_EQ(failed.at(0), (QVariantList{session, QVariant::fromValue(Failure::ServerConnectionError)}));
    EXPECT_EQ(finished.at(0), (QVariantList{session, QVariant::fromValue(Reason::ResetForInvalidState)}));
    QTest::qWait(500);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(manager.canStart());
}

TEST_F(CollaborationRoomTest, ARelayGoneQuietInTheRoomEndsTheCollaboration)
{
    start();
    CollaborationManager manager(nullptr, nullptr);
    QSignalSpy started(&manager, &CollaborationManager::started);
    QSignalSpy updates(&manager, &CollaborationManager::updateFailed);
    QSignalSpy finished(&manager, &CollaborationManager::finished);
    const int session = manager.startSession();
    manager.startWithModel(modelUrl(), {}, QStringLiteral("cat"), QString());
    ASSERT_TRUE(waitFor([&] { return !started.isEmpty(); }));
    // Paused only after the started signal, so the silence meets a running collaboration and is
    // reported by updateFailed instead of startFailed.
    standin->pause();
    // Nothing shortens the client's own time-out here, so the wait is twice the usual one. On
    // failure the relay's fate is printed.
    ASSERT_TRUE(waitFor([&] { return !updates.isEmpty() && !finished.isEmpty(); }, 120000))
        << standin->fate();
    EXPECT_EQ(updates.at(0),
              (QVariantList{session, QVariant::fromValue(CollaborationManager::BeamTimeOutError)}));
    EXPECT_EQ(finished.count(), 1);
    // Only the session is compared; the finish reason is left open.
    EXPECT_EQ(finished.at(0).at(0).toInt(), session);
    EXPECT_FALSE(manager.isCollaborating());
}

// A relay that goes away refuses the client: the connection ends as a failed receive, which is no
// time-out, and the collaboration ends all the same, its one finished signal closing the room.
TEST_F(CollaborationRoomTest, ARelayGoneAwayInTheRoomEndsTheCollaboration)
{
    start();
    CollaborationManager manager(nullptr, nullptr);
    QSignalSpy started(&manager, &CollaborationManager::started);
    QSignalSpy finished(&manager, &CollaborationManager::finished);
    const int session = manager.startSession();
    manager.startWithModel(modelUrl(), {}, QStringLiteral("cat"), QString());
    ASSERT_TRUE(waitFor([&] { return !started.isEmpty(); }));
    // Unlike pause(), which leaves the relay silent, this ends it, and the collaboration finishes
    // with a different reason.
    standin->end();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.at(0), (QVariantList{session, QVariant::fromValue(Reason::UnknownFinishReason)}));
    EXPECT_FALSE(manager.isCollaborating());
    EXPECT_TRUE(manager.canStart());
    QTest::qWait(200);
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
