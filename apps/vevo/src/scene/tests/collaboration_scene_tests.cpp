// Peers' models in a scene: where a peer's model stands, that it comes beside a full scene, that
// a replacement keeps its place, and the items a peer withdraws.

#include "scene_fixture.hpp"

#include "collaboration/collaboration_manager.hpp"

#include <framework/geometry/transform.hpp>

#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::Model;
using Vevo::Scene;

// Passes zipped models and pictures straight to Scene, with the user and link numbers a peer would
// bring supplied by the tests. One test adds a peer's model to an empty scene and then to a full
// one. The other runs under a tracker core whose collaboration manager knows user 7, and takes one
// peer model with three items through a replacement and a withdrawal. Items are held in QPointer,
// so a deleted one reads as null once the deferred deletes are flushed.
class CollaborationSceneTest : public SceneTest
{
protected:
    // The name picks the folder under the test's home, so each item's archive holds its own
    // picture and not those of earlier calls.
    QByteArray pictureZip(const QString& name)
    {
        const QString folder = home.filePath(name);
        writePicture(folder + QStringLiteral("/p.png"), {4, 4}, Qt::blue);
        return zipFolder(folder);
    }
};

TEST_F(CollaborationSceneTest, APeerInAnEmptySceneStandsAloneAndBesideAFullOne)
{
    const QByteArray zip = zipFolder(sampleDir());
    Scene* scene = newScene();
    QSignalSpy changed(scene, &Scene::modelChanged);
    Model* peer = scene->addCollaborationModel(zip, 4, QMatrix4x4()).value();
    EXPECT_EQ(peer->drawOrder(), 0);
    EXPECT_EQ(scene->currentModel(), peer);
    EXPECT_EQ(scene->selectedModelIds(), QList<Framework::ModelId>{peer->id()});
    // The count is asserted, not just expected, because first() on an empty spy must not be
    // reached.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first(),
              (QVariantList{QVariant::fromValue(peer->id()), QVariant::fromValue(peer->id())}));

    Scene* full = newScene();
    for (int i = 0; i < Scene::maxModelCount; ++i)
        ASSERT_TRUE(full->addModel(sampleUrl()).has_value()) << i;
    const Scene::ModelResult beside = full->addCollaborationModel(zip, 5, QMatrix4x4());
    ASSERT_TRUE(beside.has_value()) << beside.error().errorString();
    // The peer's model comes on top of the limit that the loop has filled, hence the one extra.
    EXPECT_EQ(full->modelsExcludeItem().size(), Scene::maxModelCount + 1);
}

TEST_F(CollaborationSceneTest, AReplacementKeepsPlaceAndItemsAndWithdrawnItemsGo)
{
    Scene* scene = newTrackerScene();
    Vevo::CollaborationManager* collaboration = trackerCore->collaborationManager();
    collaboration->setUsers({{7, QStringLiteral("guest")}});
    const QByteArray zip = zipFolder(sampleDir());
    Model* own = scene->addModel(sampleUrl()).value();
    Model* peer = scene->addCollaborationModel(zip, 7, QMatrix4x4()).value();
    // A shifted transform and a drawing order of 3 differ from a fresh peer's state, so the checks
    // below can tell kept values from defaults.
    Framework::Transform2D moved = peer->userControlTransform().get();
    moved.translation += QVector2D(0.3f, -0.2f);
    peer->userControlTransform().set(moved, 0.0f, QEasingCurve::Linear);
    peer->setDrawOrder(3);
    own->setDrawOrder(0);
    QList<QPointer<Vevo::Item>> shared;
    for (int link : {11, 12, 13})
        shared.append(scene->addCollaborationItem(pictureZip(QString::number(link)), link, peer).value());

    // The peer's tracking ends (its user number is then -1); the replacement still is user 7's.
    peer->clearTrackingSource();
    Model* again = scene->changeCollaborationModel(peer->id(), zip, QMatrix4x4()).value();
    EXPECT_EQ(again->collaborationUserNo(), 7);
    EXPECT_EQ(again->drawOrder(), 3);
    EXPECT_EQ(again->userControlTransform().get().matrix(), moved.matrix());
    for (const QPointer<Vevo::Item>& item : shared)
        EXPECT_EQ(item->collaborationParentModelId(), again->id());
    runFrames(scene, 1);
    // The item's order is compared after a frame has run: with the model at 3, the first item
    // stands at 4.
    EXPECT_EQ(shared[0]->drawOrder(), again->drawOrder() + 1);

    // One withdrawn item was already deleted: only the live one goes.
    ASSERT_TRUE(scene->removeItem(shared[0]));
    flushDeletes();
    ASSERT_TRUE(shared[0].isNull());
    LogCapture log;
    // The list names a null entry and the live shared[1]. shared[2] is not named, so it is the one
    // item left in the scene.
    Q_EMIT again->requestRemoveCollaborationItems(7, {shared[0], shared[1]});
    flushDeletes();
    EXPECT_TRUE(shared[1].isNull());
    EXPECT_FALSE(shared[2].isNull());
    EXPECT_EQ(scene->items().size(), 1);
    EXPECT_TRUE(log.all().join('\n').contains(QStringLiteral("Remove collaboration item:")));
}

} // namespace
} // namespace scenetest
