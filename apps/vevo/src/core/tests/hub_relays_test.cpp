/*
 * Checks what the hub passes on from its scenes and which name it leads to for a model. Signals of
 * a scene that is not the current one must still arrive at the hub, with that scene's objects or
 * ids. The display name comes from the room's user list for a participant's model, and from the
 * model itself or its file for a local one.
 */
#include "hub_fixture.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/qml_functions.hpp"

#include <QSignalSpy>

#include <vevo/testsupport/zip_folder.hpp>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;

TEST_F(HubTest, EveryScenesModelAndItemEventsReappearAtTheHub)
{
    const auto [background, model] = hub->addScene(sampleUrl());
    Scene* front = hub->addScene();
    ASSERT_EQ(hub->currentScene(), front);
    // The spies start after both scenes exist, so the model that came with the first scene is not
    // counted.
    QSignalSpy added(hub.get(), &VevoCore::modelAdded);
    QSignalSpy removed(hub.get(), &VevoCore::modelRemoved);
    QSignalSpy itemAdded(hub.get(), &VevoCore::itemAdded);
    QSignalSpy itemRemoved(hub.get(), &VevoCore::itemRemoved);
    QSignalSpy current(hub.get(), &VevoCore::currentModelChanged);

    const auto second = background->addModel(sampleUrl());
    ASSERT_TRUE(second.has_value());
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added[0][0].value<Model*>(), second.value());

    // A background scene's selection is relayed too, with that scene's model.
    current.clear();
    // The spy was cleared just before, so a selection change caused by adding the second model
    // cannot pass for this one.
    background->setCurrentModel(model);
    ASSERT_GE(current.count(), 1);
    EXPECT_EQ(current.last()[0].value<Model*>(), model);

    const auto item = background->restoreItem(sampleUrl(), {}, 7);
    ASSERT_TRUE(item.has_value());
    ASSERT_EQ(itemAdded.count(), 1);
    EXPECT_EQ(itemAdded[0][0].value<Item*>(), item.value());
    // The id is read before the removal, because the signal carries the id and the item may no
    // longer exist afterwards. The second model below is handled the same way.
    const Framework::SceneObjectId itemId = item.value()->id();
    ASSERT_TRUE(background->removeItem(item.value()));
    ASSERT_EQ(itemRemoved.count(), 1);
    EXPECT_EQ(itemRemoved[0][0].value<Framework::SceneObjectId>(), itemId);

    const Framework::ModelId secondId = second.value()->id();
    ASSERT_TRUE(background->removeModel(second.value()));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].value<Framework::ModelId>(), secondId);
}

TEST_F(HubTest, AParticipantsSceneShowsItsModelUnderTheParticipantsName)
{
    QSignalSpy sceneAdded(hub.get(), &VevoCore::sceneAdded);
    QMatrix4x4 placement;
    placement.translate(0.25f, 0.f);
    const auto [scene, model] = hub->addCollaborationScene(
        vevo::testsupport::zipFolder(QStringLiteral(VEVO_SAMPLE_MODEL_DIR)), 7, placement);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(sceneAdded.count(), 1);
    EXPECT_EQ(hub->currentScene(), scene);
    EXPECT_EQ(scene->findCollaborationModels(7), QList<Model*>{model});

    // Not in the room: the model's own name.
    const QString own = model->name();
    // The user list has no entry for 7 yet, so the model's name is shown, or its file name if that
    // is empty.
    EXPECT_EQ(Qml::getDisplayName(model, hub.get()), own.isEmpty() ? model->modelJsonUrl().fileName() : own);
    // Two users are listed so that the match must go by number: 7 gives Mina, while the first
    // entry would give the wrong name.
    hub->collaborationManager()->setUsers({{3, QStringLiteral("someone")}, {7, QStringLiteral("Mina")}});
    EXPECT_EQ(Qml::getDisplayName(model, hub.get()), QStringLiteral("Mina"));
    EXPECT_EQ(Qml::getDisplayName(nullptr, hub.get()), QString());
}

TEST_F(HubTest, ALocalModelIsShownUnderItsNameWhateverTheRoomSays)
{
    const auto [scene, model] = hub->addScene(sampleUrl());
    // The room gets a user under the very number the local model reports, so a lookup by number
    // alone would wrongly show Mina.
    hub->collaborationManager()->setUsers({{model->collaborationUserNo(), QStringLiteral("Mina")}});
    const QString shown = Qml::getDisplayName(model, hub.get());
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, QStringLiteral("Mina"));
    EXPECT_EQ(shown, model->name().isEmpty() ? QStringLiteral("vevo_sample.model3.json") : model->name());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
