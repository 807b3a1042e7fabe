// The collaboration windows' context and its two lists over a real hub: the rows of the room's
// users and of the send sources (stand-in cameras, the phone tracker stand-in), the start checks
// and their message boxes, the results of the current session only, and the unknown-room guard on
// a clock of the test's.

#include "context_fixture.hpp"
#include "phone_standin.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "collaboration/network_updater.hpp"
#include "core/vevo_core.hpp"
#include "input/mobile_manager.hpp"
#include "qml/collaboration/collaboration_context.hpp"
#include "qml/collaboration/collaboration_lists.hpp"
#include "qml/main/main_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "tracking/camera.hpp"

#include "relay_room.hpp"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <type_traits>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Qml::CollaborationContext;
using Qml::CollaborationSourceList;
using Qml::CollaborationUserList;

// Runs the collaboration context and its two lists against the fixture's hub, mostly without a
// server. A test emits the manager's signals or sets its users directly, then reads what the
// context passed on through signal spies, list rows or message boxes. Session numbers from
// startSession tie results to a start, so tests that send results take theirs first. The last test
// goes another way: it opens a relay room and lets the manager start, share, switch models and
// finish there.
class CollaborationContextTest : public HubTest
{
protected:
    CollaborationManager& manager() { return *hub->collaborationManager(); }
};

TEST_F(CollaborationContextTest, TheSourceListShowsCamerasThenPhones)
{
    CollaborationContext context(hub.get(), nullptr);
    QAbstractListModel* sources = context.sourceList();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->objectName(), QStringLiteral("Collaboration Source List"));
    // Attached before any row exists, so it sees each later change of the list; in Fatal mode an
    // inconsistent row count or signal ends the test run at once.
    QAbstractItemModelTester tester(sources, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* list = qobject_cast<CollaborationSourceList*>(sources);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 0);
    // With no rows, row 0 is already out of range. The map still carries both keys, sorted because
    // QVariantMap is ordered by key, and only the value behind the name is invalid.
    const QVariantMap none = list->get(0);
    EXPECT_EQ(none.keys(), (QStringList{QStringLiteral("isMobile"), QStringLiteral("name")}));
    EXPECT_FALSE(none.value(QStringLiteral("name")).isValid());

    // Two stand-in cameras: listed once the device list is read again.
    QDir().mkpath(userCameraDir());
    for (const char* name : {"a.mp4", "b.mp4"})
    {
        // The file is closed and so flushed at the end of each pass. Its bytes need not decode,
        // because the list is checked for file names only.
        QFile video(userCameraDir() + u'/' + QLatin1String(name));
        ASSERT_TRUE(video.open(QIODevice::WriteOnly));
        video.write("not really a video");
    }
    // Nothing here asks for a new read; qWaitFor runs the event loop so that the list can pick up
    // the files by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount() == 2; }, 30000));

    // A phone that connects resets the list and is listed after the cameras by its id.
    Vevo::MobileManager* phones = hub->mobileNetworkManager();
    // Binding to port 0 lets the system choose a free UDP port. The number goes into the settings
    // and the probe is closed before the phone connection is enabled, so the port can be bound
    // again.
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    hub->settings()->setPort(probe.localPort());
    probe.close();
    hub->settings()->setWifiMobileEnabled(true);
    // Made only after both camera rows have arrived, so the resets they caused are not counted as
    // the phone's.
    QSignalSpy resets(list, &QAbstractItemModel::modelReset);
    StandIn phone(
        QStringLiteral(VEVO_PHONE_TRACKER_STANDIN),
        {"--udp", QString::number(phones->udpPort()), "--interval", "30", "--version", "1.1", "--name", ""});
    ASSERT_TRUE(phone.started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount() == 3; }, 30000));
    EXPECT_FALSE(resets.isEmpty());
    const QString ids[] = {QStringLiteral("a.mp4"), QStringLiteral("b.mp4"),
                           QStringLiteral("Mobile 127.0.0.1")};
    // Both ways of reading a row, get and the display role, must give the same id. Only row 2,
    // after the two cameras, counts as mobile.
    for (int row = 0; row < 3; ++row)
    {
        const QVariantMap entry = list->get(row);
        EXPECT_EQ(entry.value(QStringLiteral("name")).toString(), ids[row]) << row;
        EXPECT_EQ(list->data(list->index(row), Qt::DisplayRole).toString(), ids[row]) << row;
        EXPECT_EQ(entry.value(QStringLiteral("isMobile")).toBool(), row == 2) << row;
    }
    EXPECT_FALSE(list->data(list->index(0), Qt::UserRole + 7).isValid());
}

TEST_F(CollaborationContextTest, TheUserListReadsTheManagerAndWritesOnlyTheTransformLock)
{
    CollaborationContext context(hub.get(), nullptr);
    auto* users = qobject_cast<CollaborationUserList*>(context.userList());
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->objectName(), QStringLiteral("Collaboration User List"));
    QAbstractItemModelTester tester(users, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(users, &QAbstractItemModel::modelReset);
    // The user numbers 2 and 5 differ from the rows 0 and 1 on purpose, so mixing up a number with
    // a row shows in the checks below.
    manager().setUsers({{2, QStringLiteral("ann"), true}, {5, QStringLiteral("bob"), false}});
    EXPECT_EQ(resets.count(), 1) << "users coming reset the list";
    ASSERT_EQ(users->rowCount(), 2);
    EXPECT_EQ(users->roleNames().value(Qt::UserRole), QByteArray("no"));
    EXPECT_EQ(users->roleNames().value(CollaborationUserList::TransformLockRole),
              QByteArray("transformLock"));

    const QModelIndex bob = users->index(1);
    EXPECT_EQ(users->data(bob, Qt::DisplayRole).toString(), QStringLiteral("bob"));
    EXPECT_EQ(users->data(bob, Qt::UserRole).toInt(), 5);
    EXPECT_EQ(users->data(users->index(0), CollaborationUserList::ShareModelRole).toBool(), true);
    EXPECT_EQ(users->data(bob, CollaborationUserList::ShareModelRole).toBool(), false);
    EXPECT_FALSE(users->data(bob, CollaborationUserList::BusyRole).toBool());
    EXPECT_FLOAT_EQ(users->data(bob, CollaborationUserList::ProgressRole).toFloat(), 0.0f);
    EXPECT_FALSE(users->data(bob, Qt::UserRole + 7).isValid());

    // The value and role are given to setData: answer is what it must return, and locked is
    // whether row 1 holds the transform lock afterwards.
    struct Case
    {
        const char* name;
        QModelIndex index;
        int role;
        QVariant value;
        bool answer;
        bool locked;
    };
    // The order matters: the lock starts off and only the last case turns it on, so locked also
    // serves as the expected number of lock signals. For the name case setData answers true and
    // one dataChanged comes, though nothing is stored; for the lock two come, one from setData and
    // one from the manager's signal (1 + 1).
    const Case cases[] = {
        {"the lock's current value", bob, CollaborationUserList::TransformLockRole, false, false, false},
        {"an invalid value", bob, CollaborationUserList::TransformLockRole, QVariant(), false, false},
        {"a row outside the list", users->index(5), CollaborationUserList::TransformLockRole, true, false,
         false},
        {"another role stores nothing", bob, CollaborationUserList::NameRole, QStringLiteral("eve"), true,
         false},
        {"the lock", bob, CollaborationUserList::TransformLockRole, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // New spies in each pass start from zero, so one case's signals cannot count towards the
        // next.
        QSignalSpy changed(users, &QAbstractItemModel::dataChanged);
        QSignalSpy locks(&manager(), &CollaborationManager::transformLockChanged);
        EXPECT_EQ(users->setData(c.index, c.value, c.role), c.answer);
        EXPECT_EQ(manager().transformLock(1), c.locked);
        EXPECT_EQ(locks.count(), c.locked ? 1 : 0);
        // The manager's own notice refreshes the row too.
        EXPECT_EQ(changed.count(), (c.answer ? 1 : 0) + (c.locked ? 1 : 0));
        for (const QList<QVariant>& args : changed)
        {
            EXPECT_EQ(args.at(0).toModelIndex(), bob);
        }
    }
    // The write to the name role was answered with true, yet the manager's name must still be
    // there.
    EXPECT_EQ(users->data(bob, CollaborationUserList::NameRole).toString(), QStringLiteral("bob"));

    // A model request and showing a model read the rows again; hiding only resets the list.
    resets.clear();
    // The 2 is ann's user number, whose row is 0. The reset counts from here on add up: one for
    // hiding, then a second for the request.
    context.displayCollaborationModel(2, false, false);
    EXPECT_EQ(resets.count(), 1);
    manager().requestShareModelData(2);
    EXPECT_EQ(resets.count(), 2);
    EXPECT_TRUE(users->data(users->index(0), CollaborationUserList::BusyRole).toBool());
    EXPECT_TRUE(users->data(users->index(0), CollaborationUserList::ModelVisibleRole).toBool());
}

TEST_F(CollaborationContextTest, InvalidStartsShowTheirMessageAndLeaveTheSettings)
{
    CollaborationContext context(hub.get(), nullptr);
    Settings* settings = hub->settings();
    // Values that no case passes in, so a setting overwritten by a rejected start can be told from
    // one left alone.
    settings->setDefaultUserName(QStringLiteral("before"));
    settings->setSendSourceIndex(3);
    struct Case
    {
        const char* room;
        const char* user;
        int source;
        int model;
        const char* message;
    };
    // Each case is stopped by a different check or a different side of one. A user name fails both
    // when empty and at 17 characters; a room id of five characters fails too. The last id has 12
    // characters between spaces and gets past the room check, so that start fails only for want of
    // a source.
    const Case cases[] = {
        {"", "cat", -1, -1, "[C901] "},
        {"", "", -1, 0, "[C902] "},
        {"", "seventeen_letters", -1, 0, "[C902] "},
        {"short", "cat", -1, 0, "[C903] "},
        // A model asked for by id and not found falls through to a start with no source.
        {"  abcdefABCDEF  ", "cat", -1, 12345, "[C900] "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        // One watcher for each case, so the single text it must hold belongs to this start.
        MessageBoxes boxes;
        EXPECT_FALSE(context.startCollaboration(QString::fromUtf8(c.room), QString::fromUtf8(c.user),
                                                c.source, c.model));
        // The false result comes back at once, but the box is only read once the event loop runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 10000));
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts.at(0).startsWith(QStringLiteral("Error: ") + QLatin1String(c.message)))
            << boxes.texts.at(0).toStdString();
        // The C900 start gets through the name and room checks before it fails, so the settings
        // are not held to their old values there.
        if (QLatin1String(c.message) != QLatin1String("[C900] "))
        {
            EXPECT_EQ(settings->defaultUserName(), QStringLiteral("before"));
            EXPECT_EQ(settings->sendSourceIndex(), 3);
        }
    }
    EXPECT_FALSE(manager().isCollaborating());
    EXPECT_TRUE(context.canStart());
}

TEST_F(CollaborationContextTest, OnlyTheCurrentSessionsResultsReachTheWindows)
{
    CollaborationContext context(hub.get(), nullptr);
    // A second startSession makes the first number stale, which gives one old and one current
    // session to send results for.
    const int old = context.startSession();
    const int current = context.startSession();
    EXPECT_EQ(current, old + 1);
    QSignalSpy started(&context, &CollaborationContext::started);
    QSignalSpy roomIds(&context, &CollaborationContext::roomIdChanged);
    QSignalSpy joinFailed(&context, &CollaborationContext::startFailedToJoin);
    QSignalSpy noServer(&context, &CollaborationContext::startFailedToNoServer);
    QSignalSpy unexpected(&context, &CollaborationContext::disconnectedUnexpectedly);
    QSignalSpy left(&context, &CollaborationContext::disconnected);

    // The signals are emitted on the manager in the test's own thread, so the context has handled
    // each one when Q_EMIT returns and the spies can be read without waiting.
    Q_EMIT manager().started(old, QStringLiteral("abcdefABCDEF"));
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(roomIds.count(), 1) << "the room id is announced for any session";
    Q_EMIT manager().started(current, QStringLiteral("abcdefABCDEF"));
    EXPECT_EQ(started.count(), 1);

    // The two failures have different reasons, and each reason has its own signal. A stale result
    // that slipped through would show up in joinFailed, apart from the current one in noServer.
    Q_EMIT manager().startFailed(old, CollaborationManager::BeamStartJoinRoomError);
    Q_EMIT manager().startFailed(current, CollaborationManager::ServerConnectionError);
    EXPECT_TRUE(joinFailed.isEmpty());
    EXPECT_EQ(noServer.count(), 1);

    // The same pairing for the end of a session: the stale automatic finish must stay silent,
    // while the current one with an unknown reason counts as an unexpected disconnect.
    Q_EMIT manager().finished(old, CollaborationManager::AutoFinishForMaxUser);
    EXPECT_TRUE(unexpected.isEmpty());
    Q_EMIT manager().finished(current, CollaborationManager::UnknownFinishReason);
    EXPECT_EQ(unexpected.count(), 1);
    Q_EMIT manager().finished(old, CollaborationManager::UserOperated);
    EXPECT_EQ(left.count(), 1) << "a user's own leave is passed on whatever the session";

    MessageBoxes boxes;
    // Sent with the stale number on purpose: a failed update shows its message box even so.
    Q_EMIT manager().updateFailed(old, CollaborationManager::BeamTimeOutError);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, 10000));
    EXPECT_TRUE(boxes.texts.at(0).startsWith(QStringLiteral("Error: [C300] ")));
}

TEST_F(CollaborationContextTest, TenUnknownRoomsLockTheStartForThreeMinutesFromTheTenth)
{
    // The lock counts on a monotonic clock, which a change of the system's time does not move.
    static_assert(std::is_same_v<std::invoke_result_t<CollaborationContext::Clock>,
                                 std::chrono::steady_clock::time_point>);
    CollaborationContext context(hub.get(), nullptr);
    auto now = std::chrono::steady_clock::time_point(std::chrono::hours(1000));
    // The clock reads now by reference, so adding to now moves the context's time without any
    // waiting.
    context.setClock([&now] { return now; });
    const int session = context.startSession();
    QSignalSpy notFound(&context, &CollaborationContext::startFailedToRoomIdNotExists);
    // Carries the current session's number, because a start failure from an older session is not
    // passed on.
    auto fail = [&] { Q_EMIT manager().startFailed(session, CollaborationManager::RoomIdDoesNotExistError); };

    // Within a step the clock moves first, then the failures are sent, then the lock is read.
    struct Step
    {
        std::chrono::seconds advance;
        int failures;
        bool locked;
    };
    // In seconds from the start: nine failures at 0, the tenth at 20, still locked at 199 and at
    // 200, open at 201. The end is therefore inclusive and counted from the tenth failure; counted
    // from the first, the lock would have opened by 199.
    const Step steps[] = {
        {std::chrono::seconds(0), 9, false},  // nine within the span stay open
        {std::chrono::seconds(20), 1, true},  // the tenth locks at once
        {std::chrono::seconds(179), 0, true}, // still locked just before three minutes
        {std::chrono::seconds(1), 0, true},   // exactly three minutes after the tenth
        {std::chrono::seconds(1), 0, false},  // then open again
        {std::chrono::seconds(0), 9, false},  // the count starts afresh
    };
    int expected = 0;
    for (const Step& step : steps)
    {
        now += step.advance;
        for (int i = 0; i < step.failures; ++i)
        {
            fail();
        }
        expected += step.failures;
        EXPECT_EQ(context.tooManyTrials(), step.locked) << step.advance.count() << " " << step.failures;
    }
    // Every failure is still announced, the locking one included: 9 + 1 + 9 = 19.
    EXPECT_EQ(notFound.count(), expected);

    // Old failures drop out of the span; a successful start empties it.
    now += std::chrono::minutes(4);
    EXPECT_FALSE(context.tooManyTrials());
    // The nine failures from the last step are four minutes old by now. Had they still counted,
    // the first of these would have been a tenth and locked the start.
    for (int i = 0; i < 9; ++i)
    {
        fail();
    }
    // The success belongs to an older session and still clears the count, so the failure after it
    // is the first of a new run and not the tenth.
    Q_EMIT manager().started(session - 1, QStringLiteral("abcdefABCDEF"));
    fail();
    EXPECT_FALSE(context.tooManyTrials());
}

// In a room of the relay stand-in, the model the user shares is replaced from the model list
// (the main context's change): the manager shares the new model from then on, not the removed one.
TEST_F(CollaborationContextTest, ChangingTheSharedModelInARoomSharesTheNewOne)
{
    Beam::Testing::RelayRoom relay;
    ASSERT_TRUE(relay.ready());
    NetworkUpdater::interval = std::chrono::milliseconds(10);
    // A second folder with the same sample model, so the change below loads from another path.
    const QString copy = QDir::home().filePath(QStringLiteral("other"));
    ASSERT_TRUE(copySampleModel(copy));
    Scene* scene = hub->addScene();
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_NE(model, nullptr);
    Qml::MainContext main(hub.get(), scene->id(), nullptr, nullptr);

    QSignalSpy started(&manager(), &CollaborationManager::started);
    manager().startSession();
    manager().startWithModel(sampleUrl(), {}, QStringLiteral("cat"), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 60000));
    // The started signal does not yet mean that a model is being shared, so the source id is
    // awaited separately. It must become that of the model already in the scene.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().sourceModelId() == model->id(); }, 60000));

    main.changeModel(QUrl::fromLocalFile(copy + QStringLiteral("/vevo_sample.model3.json")));
    Model* replacement = scene->currentModel();
    ASSERT_NE(replacement, nullptr);
    ASSERT_NE(replacement->id(), model->id());
    EXPECT_TRUE(manager().isUsedParameter());
    // Polled, because the manager need not have taken over the new id when changeModel returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager().sourceModelId() == replacement->id(); }, 60000));

    // The spy exists before finish is called, and the wait lets the session end while the relay is
    // still running; the relay goes away with the test's locals.
    QSignalSpy finished(&manager(), &CollaborationManager::finished);
    manager().finish(CollaborationManager::UserOperated);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
    NetworkUpdater::interval = std::chrono::milliseconds(33);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
