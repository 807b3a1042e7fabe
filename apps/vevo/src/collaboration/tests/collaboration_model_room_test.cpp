// A model of the sample character bound to a peer in the manager's room: the peer's tracking
// frames reach it under its collaboration input and move it. Backwards, the hub's shared
// character reaches a peer as model frames that decode to its parameters.

#include "collab_peer_process.hpp"
#include "scene_fixture.hpp"

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/model_record.hpp"
#include "collaboration/beam/tracking_data.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/collaboration_receive_source.hpp"
#include "collaboration/network_updater.hpp"
#include "scene/model.hpp"

#include "relay_room.hpp"

#include <framework/model/parameter.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace scenetest
{
namespace
{

using Tavrin::Selvo::Beam::Testing::CollabPeerProcess;

// The updater's interval is static and so shared by the whole process. The tests lower it to 10
// ms, and the teardown puts 33 ms back even after a failed assertion, so that later tests run at
// the usual pace.
class CollaborationModelRoomTest : public SampleModelTest
{
protected:
    void TearDown() override
    {
        Vevo::NetworkUpdater::interval = std::chrono::milliseconds(33);
        SampleModelTest::TearDown();
    }
};

// Runs a real session through a relay with the peer in a process of its own, then follows its
// values through the manager and the receive source into the model.
TEST_F(CollaborationModelRoomTest, APeersTrackingMovesTheModelBoundToIt)
{
    Beam::Testing::RelayRoom relay;
    ASSERT_TRUE(relay.ready());
    const QString address = relay.address;
    // Set before the session starts, because an updater reads the interval only when its timer
    // starts.
    Vevo::NetworkUpdater::interval = std::chrono::milliseconds(10);

    Vevo::CollaborationManager manager(nullptr, nullptr);
    // The spy must exist before the session starts, or the signal could be missed. Its second
    // argument is what the peer is given to join with.
    QSignalSpy started(&manager, &Vevo::CollaborationManager::started);
    manager.startSession();
    manager.startWithModel(QUrl::fromLocalFile(QStringLiteral("/tmp/shared/a.model3.json")), {},
                           QStringLiteral("cat"), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 60000));
    CollabPeerProcess tracker({QStringLiteral("--server"), address, QStringLiteral("--name"),
                               QStringLiteral("ann"), QStringLiteral("--join"),
                               started.at(0).at(1).toString(), QStringLiteral("--mode"),
                               QStringLiteral("tracking"), QStringLiteral("--moving"), QStringLiteral("1")});
    // userNo(0) below needs an entry, so the peer has to be counted first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.otherUserCount() == 1; }, 60000));
    const int peerNo = manager.userNo(0);
    // Binding the model to the peer's number is what gives it the receive source looked up next.
    model->setCollaborationUserNo(peerNo);
    auto* source = model->findChild<Vevo::CollaborationReceiveSource*>();
    ASSERT_NE(source, nullptr);

    // The values appear once the peer's decoder is complete, then keep changing.
    QSignalSpy frames(&manager, &Vevo::CollaborationManager::frameDataReceived);
    Framework::SourceParameters first;
    // Each try runs a scene frame, since that is how received values reach the model, and between
    // tries qWaitFor() runs the event loop, which lets the manager's timer tick. The first values
    // found are kept for comparison.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            runFrames(scene, 1);
            first = model->sourceValues();
            return !first.isEmpty();
        },
        60000));
    // The values the model uses arrive under the tracking record's source ids.
    const Vevo::Collaboration::TrackingData ids;
    // One match is enough, because the model need not use every value of the tracking record.
    int known = 0;
    for (int i = 0; i < ids.size(); ++i)
    {
        known += first.contains(ids.id(i)) ? 1 : 0;
    }
    EXPECT_GT(known, 0);
    // Shows a stream and not a single delivery: with 12 frames seen so far, at least 16 must have
    // arrived and the values must differ from the first ones.
    const int seen = frames.count();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            runFrames(scene, 1);
            return frames.count() > seen + 3 && model->sourceValues().values() != first.values();
        },
        60000));

    // Watches the source, not the manager: ending the session has to reach the bound model's input
    // and switch it off.
    QSignalSpy disabled(source, &Vevo::CollaborationReceiveSource::enabledChanged);
    manager.finish(Vevo::CollaborationManager::UserOperated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !disabled.isEmpty(); }, 60000));
    EXPECT_EQ(disabled.at(0).at(0).toBool(), false);
}

// The peer's lines are read while this process's event loop runs the manager's service steps.
QJsonObject eventOf(CollabPeerProcess& peer, const std::function<bool(const QJsonObject&)>& match)
{
    // Stays empty when no line matches within the minute, so callers assert on the result instead
    // of getting an error here.
    QJsonObject found;
    QTest::qWaitFor(
        [&]
        {
            // A timeout of 0 only looks at what has arrived. Blocking here would stop the event
            // loop, and with it the service steps that make the peer's lines come.
            found = peer.waitFor(match, 0);
            return !found.isEmpty();
        },
        60000);
    return found;
}

// The peer only collects slots and hands them back as JSON; they are decoded here and compared
// with the model that was shared. One manager runs both sessions, first without loss and then with
// it.
TEST_F(CollaborationModelRoomTest, APeerDecodesTheSharedCharactersParametersAlsoUnderLoss)
{
    Vevo::Scene* shown = newTrackerScene();
    Vevo::Model* shared = shown->addModel(sampleUrl()).value();
    ASSERT_NE(shared, nullptr);
    Vevo::CollaborationManager& manager = *trackerCore->collaborationManager();
    Vevo::NetworkUpdater::interval = std::chrono::milliseconds(10);
    const std::vector<std::vector<std::string>> relays = {{}, {"--drop", "10", "--seed", "5"}};
    for (const std::vector<std::string>& faults : relays)
    {
        SCOPED_TRACE(faults.empty() ? "no loss" : "10 % loss");
        Beam::Testing::RelayRoom relay(faults);
        ASSERT_TRUE(relay.ready());
        // New spies for each pass, so that entry 0 belongs to this session and not to the one
        // before.
        QSignalSpy started(&manager, &Vevo::CollaborationManager::started);
        QSignalSpy finished(&manager, &Vevo::CollaborationManager::finished);
        manager.startSession();
        manager.startWithModel(sampleUrl(), {}, QStringLiteral("cat"), QString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 60000));
        // The record is read after these updates and stays as they left it.
        runFrames(shown, 5);
        CollabPeerProcess peer({QStringLiteral("--server"), relay.address, QStringLiteral("--name"),
                                QStringLiteral("ann"), QStringLiteral("--join"),
                                started.at(0).at(1).toString(), QStringLiteral("--mode"),
                                QStringLiteral("none")});
        // The peer's events name their sender, and only a record completed from this user's frames
        // counts.
        const int self = manager.localUserNo();
        const QJsonObject complete = eventOf(peer,
                                             [&](const QJsonObject& line) {
                                                 return line.value("event") == QLatin1String("complete") &&
                                                        line.value("from").toInt() == self;
                                             });
        ASSERT_FALSE(complete.isEmpty());
        EXPECT_EQ(complete.value("type").toInt(), int(Beam::FrameData::Model));

        peer.send(QStringLiteral("slots %1").arg(self));
        const QJsonObject record = eventOf(peer, [](const QJsonObject& line)
                                           { return line.value("event") == QLatin1String("slots"); });
        ASSERT_TRUE(record.value("complete").toBool()) << QJsonDocument(record).toJson().toStdString();
        // The peer's slots are put back into the form that the decoder takes, with the integers
        // narrowed to the 16 bits they have in a record.
        Vevo::Collaboration::CommonData data;
        data.type = Beam::FrameData::Model;
        for (const QJsonValue& value : record.value("ints").toArray())
        {
            data.intValues.push_back(int16_t(value.toInt()));
        }
        for (const QJsonValue& value : record.value("floats").toArray())
        {
            data.floatValues.push_back(float(value.toDouble()));
        }
        Vevo::Collaboration::ModelRecord decoded;
        ASSERT_TRUE(Vevo::Collaboration::modelRecordFromCommonData(data, decoded));
        const QList<Framework::Parameter*> parameters = shared->parameters();
        // An assertion and not an expectation, because the loop below indexes the decoded values
        // by the model's parameter count.
        ASSERT_EQ(decoded.modelData.parameterValues.size(), size_t(parameters.size()));
        for (qsizetype i = 0; i < parameters.size(); ++i)
        {
            const Framework::Parameter* p = parameters.at(i);
            // The width of one step when the range is spread over 16 bits: for -30 to 30 it is 60
            // / 65535, about 0.0009. A decoded value may be off by one step, with 1 % on top for
            // float rounding.
            const float step = (p->max() - p->min()) / 65535.0f;
            EXPECT_NEAR(Vevo::Collaboration::toFloat(decoded.modelData.parameterValues[size_t(i)], p->min(),
                                                     p->max()),
                        p->value(), step * 1.01f)
                << p->id().toStdString();
        }
        // This constructor reads 16 floats row by row, the same order in which copyDataTo() writes
        // them, so the matrix is not transposed.
        const QMatrix4x4 placed(decoded.modelData.matrix.data());
        EXPECT_TRUE(qFuzzyCompare(placed, shared->localMatrix()));

        manager.finish(Vevo::CollaborationManager::UserOperated);
        // The next pass starts a session on the same manager, so this one has to be over first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    }
}

// Frames made here the way a peer makes them, straight into the receive sources.
TEST_F(CollaborationModelRoomTest, BadFramesAreDroppedAndASkewedClockStillMovesTheModel)
{
    const int userNo = 42;
    model->setCollaborationUserNo(userNo);
    Vevo::Collaboration::FrameDataCreator creator;
    // Gives every float of a tracking record the same value, so the test need not know beforehand
    // which of them the model uses. All frames come from one creator.
    const auto frameOf = [&](float value, std::int64_t time)
    {
        Vevo::Collaboration::TrackingData record;
        Vevo::Collaboration::CommonData data = record.toCommonData();
        std::fill(data.floatValues.begin(), data.floatValues.end(), value);
        data.time = time;
        return creator.create(data);
    };
    const Vevo::Collaboration::TrackingData ids;
    // Filled in after the warm-up. sendAndRead() captures it by reference, so the results of the
    // calls before that mean nothing and are ignored.
    QString id;
    // The sender's clock runs an hour behind ours.
    const std::int64_t skew = -3600 * 1000;
    const auto sendAndRead = [&](float value)
    {
        const std::int64_t now = Vevo::Collaboration::currentFrameTime() + skew;
        Vevo::CollaborationReceiveSource::broadcastFrameData(userNo, frameOf(value, now), false);
        // The samples are timed by the wall clock: let it move on as the frames do.
        QTest::qWait(35);
        runFrames(scene, 1);
        return model->sourceValues().value(id);
    };
    // Twenty rounds of at least 35 ms give the source some 700 ms of steady input before anything
    // is checked.
    for (int i = 0; i < 20; ++i)
    {
        sendAndRead(0.25f);
    }
    // One of the record's values that the sample character uses.
    for (int i = 0; i < ids.size() && id.isEmpty(); ++i)
    {
        if (model->sourceValues().contains(ids.id(i)))
        {
            id = ids.id(i);
        }
    }
    // Without an id the reads below would find no value, and the test would fail far from the
    // cause.
    ASSERT_FALSE(id.isEmpty());
    EXPECT_NEAR(sendAndRead(0.25f), 0.25f, 0.05f);
    // An hour's skew neither freezes the model nor rushes it past the sent value.
    float moved = 0;
    for (int i = 0; i < 20; ++i)
    {
        moved = sendAndRead(0.75f);
    }
    // The lower bound shows that the model left 0.25, the upper one that it did not overshoot
    // 0.75. The exact value is left open, as it depends on how far playback has come.
    EXPECT_GT(moved, 0.3f);
    EXPECT_LE(moved, 0.75f + 0.01f);

    // A frame carrying a value that is not finite never reaches the model.
    {
        LogCapture log;
        // Infinity and NaN are tried separately, because a check that catches one can let the
        // other through.
        for (const float bad :
             {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        {
            const float read = sendAndRead(bad);
            // The model has to go on showing a finite value no higher than the last good one sent,
            // and the log has to say why the frame was dropped.
            EXPECT_TRUE(std::isfinite(read));
            EXPECT_LE(read, 0.75f + 0.01f);
        }
        EXPECT_TRUE(log.all().join('\n').contains(QStringLiteral("non-finite")));
    }
    Vevo::CollaborationReceiveSource::leftUser(userNo);
}

} // namespace
} // namespace scenetest
