// A scene saved while a peer's model is shown, applied again while that peer is in the room of the
// relay stand-in (its model's parts on the file service stand-in): the copy comes back, whether
// the model was fetched in this session already or the peer has come back since and its model is
// still to be fetched.

#include "context_fixture.hpp"
#include "standin_fixture.hpp"

#include "collab_peer_process.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "collaboration/network_updater.hpp"
#include "online/file_api_manager.hpp"
#include "online/split_uploader.hpp"
#include "qml/scene/scene_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"

#include "relay_room.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/zip_folder.hpp>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Beam::Testing::CollabPeerProcess;

// Plays one peer's shared model through saving and applying a scene. The model's parts are
// uploaded first, and their addresses go to a peer process that joins the room the manager has
// opened. Showing that peer's model adds a copy to the scene, which is then exported and applied
// twice: with the same peer still there, and after a new process has taken its place. Each later
// step relies on the wait before it, as users and copies arrive through the event loop.
constexpr int Patience = 60000;

class CollaborationSceneApplyTest : public HubTest
{
protected:
    // The interval is static and outlives a test; the destructor puts it back even when an ASSERT
    // leaves the test early.
    CollaborationSceneApplyTest() { NetworkUpdater::interval = std::chrono::milliseconds(10); }
    ~CollaborationSceneApplyTest() override { NetworkUpdater::interval = std::chrono::milliseconds(33); }

    CollaborationManager& manager() { return *hub->collaborationManager(); }

    // Reads the scene anew on each call. Call it again after a peer has left or a scene was
    // applied, since the models returned before may be gone.
    QList<Model*> copies(const Scene& scene) const
    {
        QList<Model*> found;
        for (Model* model : scene.modelsExcludeItem())
        {
            if (model->isOtherUserModel())
                found.append(model);
        }
        return found;
    }
};

TEST_F(CollaborationSceneApplyTest, APeersCopyComesBackWhenTheSceneIsAppliedWhileThePeerIsThere)
{
    Selvo::Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    Beam::Testing::RelayRoom relay;
    ASSERT_TRUE(relay.ready());

    // The peer's model, stored on the file service as its split upload leaves it.
    ModelUploader::FileApiManager fileApi;
    ModelUploader::SplitUploader uploader(&network, &fileApi);
    QSignalSpy uploaded(&uploader, &ModelUploader::SplitUploader::uploaded);
    // This room name and number only label the upload. The room joined later has another id, and
    // the peer gets nothing from here but the part addresses.
    ASSERT_TRUE(uploader.upload(QStringLiteral("peer-room"), 9,
                                vevo::testsupport::zipFolder(QStringLiteral(VEVO_SAMPLE_MODEL_DIR)),
                                QStringLiteral("model1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !uploaded.isEmpty(); }, Patience));
    const QList<QUrl> parts = uploaded.at(0).at(0).value<QList<QUrl>>();
    ASSERT_FALSE(parts.isEmpty());

    Scene* scene = hub->addScene();
    ASSERT_TRUE(scene->addModel(sampleUrl()).has_value());
    QSignalSpy started(&manager(), &CollaborationManager::started);
    manager().startSession();
    manager().startWithModel(sampleUrl(), {}, QStringLiteral("cat"), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, Patience));
    // The room id is the second argument of the started signal. The list is kept for the second
    // peer process, which must join the same room with the same parts.
    QStringList arguments{QStringLiteral("--server"), relay.address,
                          QStringLiteral("--name"),   QStringLiteral("ann"),
                          QStringLiteral("--join"),   started.at(0).at(1).toString(),
                          QStringLiteral("--mode"),   QStringLiteral("none"),
                          QStringLiteral("--share")};
    for (const QUrl& url : parts)
        arguments << QStringLiteral("--share-url") << url.toString();
    auto peer = std::make_unique<CollabPeerProcess>(arguments);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().otherUserCount() == 1; }, Patience));

    // userNo turns row 0 into the peer's number, which is why the user count had to reach 1 first.
    manager().displayOtherModel(manager().userNo(0), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return copies(*scene).size() == 1; }, Patience));
    // Kept as a number, because this copy does not last through the rest of the test.
    const int order = copies(*scene).first()->drawOrder();
    Qml::SceneContext scenes(hub.get(), scene->id(), nullptr);
    // Exported only now that the copy is in the scene, so that the saved scene includes it.
    scenes.exportScene(QStringLiteral("room"));
    const QString path = userSceneDir() + QStringLiteral("/room.scene.json");
    ASSERT_TRUE(QFile::exists(path));

    // Applying may end at once or go on in the background, so it waits for the next busyChanged
    // only while busy is still set. An ASSERT in here leaves the lambda, not the test.
    const auto apply = [&]
    {
        QSignalSpy busy(&scenes, &Qml::SceneContext::busyChanged);
        scenes.applyScene(path);
        if (scenes.busy())
            ASSERT_TRUE(busy.wait(10000));
        ASSERT_FALSE(scenes.busy());
    };
    enum When
    {
        Fetched,
        CameBack,
    };
    // The order counts: the first pass uses the peer and the model fetched above, the second
    // replaces that peer.
    for (const When when : {Fetched, CameBack})
    {
        SCOPED_TRACE(when == Fetched ? "model fetched in this session" : "peer came back since");
        if (when == CameBack)
        {
            // Both the user and its copy must be gone before the new peer starts; a copy left over
            // would satisfy the wait for one copy further down.
            peer.reset();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return manager().otherUserCount() == 0 && copies(*scene).isEmpty(); }, Patience));
            peer = std::make_unique<CollabPeerProcess>(arguments);
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager().otherUserCount() == 1; }, Patience));
            // Makes sure that this pass really has a model still to fetch. The number is read
            // again, as the new process is a new user.
            ASSERT_FALSE(manager().isModelDownloaded(manager().userNo(0)));
        }
        vevo::testsupport::LogCapture log;
        apply();
        // The copy may arrive after busy has cleared, since its model may have to be fetched
        // first. The log taken during this pass is printed if it never comes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return copies(*scene).size() == 1; }, Patience))
            << log.all().join('\n').toStdString();
        Model* copy = copies(*scene).first();
        EXPECT_EQ(copy->collaborationUserName(), QStringLiteral("ann"));
        EXPECT_EQ(copy->drawOrder(), order);
        // The user's own model and the one copy: applying must neither drop the first nor double
        // the second.
        EXPECT_EQ(scene->modelsExcludeItem().size(), 2);
        EXPECT_TRUE(manager().transformLock(0));
    }
    // Ends the session while the peer, the relay and the file service are still running.
    QSignalSpy finished(&manager(), &CollaborationManager::finished);
    manager().finish(CollaborationManager::UserOperated);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, Patience));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
