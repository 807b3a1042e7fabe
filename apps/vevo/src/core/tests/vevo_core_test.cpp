/*
 * Tests the hub that owns the application's managers and scenes, from its creation through frames
 * to its deletion. The fixture provides a hub for each test, and tests that need a character add
 * scenes from the sample model. Many checks concern order: managers are created and deleted in one
 * fixed sequence, a scene becomes current before it is announced, and script events surround the
 * scenes within a frame. Removed scenes are deleted later through the event loop, so tests flush
 * those deletions before they look at what is left.
 */
#include "core/vevo_core.hpp"

#include "hub_fixture.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/clipboard.hpp"
#include "core/font_manager.hpp"
#include "core/image_provider.hpp"
#include "core/profiler.hpp"
#include "effects/media_manager.hpp"
#include "input/lip_sync_manager.hpp"
#include "input/mobile_manager.hpp"
#include "input/mocopi_manager.hpp"
#include "online/download_manager.hpp"
#include "online/file_api_manager.hpp"
#include "online/maintenance_tool.hpp"
#include "online/selvo_api_manager.hpp"
#include "online/upload_manager.hpp"
#include "output/spout2_manager.hpp"
#include "output/syphon_manager.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"
#include "script/script_manager.hpp"
#include "settings/settings.hpp"
#include "tracking/native_plugin_manager.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/loading/model_load_manager.hpp>
#include <framework/model/parameter.hpp>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <tuple>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace std::chrono_literals;
using namespace Testing;

// The kind of each hub child, in the order it must have become a child.
const std::vector<std::pair<const char*, const QMetaObject*>> childOrder{
    {"scene manager", &SceneManager::staticMetaObject},
    {"settings", &Settings::staticMetaObject},
    {"clipboard", &Clipboard::staticMetaObject},
    {"font manager", &FontManager::staticMetaObject},
    {"media capture", &MediaManager::staticMetaObject},
    {"plug-in host", &NativePluginManager::staticMetaObject},
    {"collaboration", &CollaborationManager::staticMetaObject},
    {"phone link", &MobileManager::staticMetaObject},
    {"model loader", &Framework::ModelLoadManager::staticMetaObject},
    {"image provider", &ImageProvider::staticMetaObject},
    {"lip sync", &LipSyncManager::staticMetaObject},
    {"plug-in API", &ApiPluginManager::staticMetaObject},
    {"scripts", &ScriptManager::staticMetaObject},
    {"marketplace search", &SelvoApiManager::staticMetaObject},
    {"downloads", &DownloadManager::staticMetaObject},
    {"uploads", &UploadManager::staticMetaObject},
    {"maintenance tool", &MaintenanceTool::staticMetaObject},
    {"hotkeys", &HotkeysManager::staticMetaObject},
    {"motion capture", &MocopiManager::staticMetaObject},
    {"Spout2", &Spout2::Manager::staticMetaObject},
    {"Syphon", &Syphon::Manager::staticMetaObject},
    {"general actions", &GeneralActions::staticMetaObject},
};

// QObject deletes its children in the order they were added, so the order of creation is also the
// order of deletion. A manager that moves in the list is destroyed earlier or later relative to
// the managers it may depend on, and childOrder has to change with it.
TEST_F(HubTest, CreatesEveryManagerInOrderAsItsChildAndDeletesThemInThatOrder)
{
    const QObjectList children = hub->children();
    // Stops the test before children[i] could run past the end. Further children may follow the
    // listed ones.
    ASSERT_GE(children.size(), static_cast<qsizetype>(childOrder.size()));
    for (std::size_t i = 0; i < childOrder.size(); ++i)
    {
        EXPECT_EQ(children[i]->metaObject(), childOrder[i].second)
            << "child " << i << ": " << childOrder[i].first;
    }
    // Ties accessors to positions in the list: index 9 is the image provider and index 21, the
    // last of the 22 entries, the general actions.
    EXPECT_EQ(hub->sceneManager(), children[0]);
    EXPECT_EQ(hub->settings(), children[1]);
    EXPECT_EQ(hub->imageProvider(), children[9]);
    EXPECT_EQ(hub->scriptManager(), children[12]);
    EXPECT_EQ(hub->syphonManager(), children[20]);
    EXPECT_EQ(hub->generalActions(), children[21]);
    for (QObject* manager : std::initializer_list<QObject*>{
             hub->clipboard(), hub->fontManager(), hub->mediaManager(), hub->pluginManager(),
             hub->collaborationManager(), hub->mobileNetworkManager(), hub->lipSyncManager(),
             hub->apiPluginManager(), hub->selvoApiManager(), hub->downloadManager(), hub->uploadManager(),
             hub->maintenanceTool(), hub->hotkeysManager(), hub->mocopiManager(), hub->spout2Manager()})
    {
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->parent(), hub.get());
    }
    EXPECT_EQ(hub->sceneManager()->objectName(), QStringLiteral("Scene Manager"));
    // The file-service client has no parent: it is no child of the hub.
    EXPECT_EQ(hub->findChild<ModelUploader::FileApiManager*>(), nullptr);

    QStringList destroyed;
    for (std::size_t i = 0; i < childOrder.size(); ++i)
    {
        // The name is copied into the lambda, because by the time destroyed() is emitted the
        // object is no longer its own class and could not be identified by its meta object.
        QObject::connect(children[i], &QObject::destroyed,
                         [&destroyed, name = childOrder[i].first]
                         { destroyed.append(QString::fromLatin1(name)); });
    }
    // Becomes null by itself when the settings are deleted, so it can be checked after the hub is
    // gone.
    QPointer<Settings> settings = hub->settings();
    hub.reset();
    EXPECT_TRUE(settings.isNull());
    QStringList expected;
    for (const auto& [name, meta] : childOrder)
    {
        expected.append(QString::fromLatin1(name));
    }
    EXPECT_EQ(destroyed, expected);
}

// While the hub deletes its children, their destroyed() handlers may still call the hub. Its
// accessors must then answer null or an empty list rather than hand out managers that are gone or
// about to go.
TEST_F(HubTest, AccessorsAnswerNullWhileTheChildrenAreDeleted)
{
    QList<bool> seen;
    // The clipboard is the third child: when it goes, the settings are already deleted and the
    // script manager still exists, yet both must read as null. The raw hub pointer is taken
    // beforehand, because the lambda runs inside hub.reset().
    QObject::connect(hub->clipboard(), &QObject::destroyed,
                     [&, core = hub.get()]
                     {
                         seen = {core->settings() == nullptr, core->clipboard() == nullptr,
                                 core->scriptManager() == nullptr, core->scenes().isEmpty(),
                                 core->currentScene() == nullptr};
                     });
    hub.reset();
    // If the handler never ran, the list would be empty and the comparison would fail.
    EXPECT_EQ(seen, QList<bool>({true, true, true, true, true}));
}

TEST_F(HubTest, AnalyserLookUpsAreEmptyOutsideTheHostsLists)
{
    // The count is the first index past the end, so it is tested along with -1. Bad indexes give
    // an expired weak pointer.
    const int faces = hub->pluginManager()->faceAnalyzerCount();
    EXPECT_TRUE(hub->faceAnalyzer(-1).expired());
    EXPECT_TRUE(hub->faceAnalyzer(faces).expired());
    EXPECT_TRUE(hub->handsAnalyzer(hub->pluginManager()->handsAnalyzerCount()).expired());
    // How many analysers exist depends on the plug-ins found, so the test holds with none as well
    // as with some. When there are some, the first is the current one.
    EXPECT_EQ(hub->currentHandsAnalyzer().expired(), hub->pluginManager()->handsAnalyzerCount() == 0);
    if (hub->pluginManager()->handsAnalyzerCount() > 0)
    {
        EXPECT_EQ(hub->currentHandsAnalyzer().lock(), hub->pluginManager()->handsAnalyzer(0));
    }
}

TEST_F(HubTest, AnEmptySceneBecomesCurrentBeforeItIsAnnounced)
{
    QStringList order;
    QObject::connect(hub.get(), &VevoCore::currentSceneChanged,
                     [&](Scene* scene)
                     {
                         order.append(QStringLiteral("currentSceneChanged"));
                         // Listeners get the scene itself; a null here would mean the change was
                         // signalled before the hub could find the scene.
                         EXPECT_NE(scene, nullptr);
                     });
    QObject::connect(hub.get(), &VevoCore::currentModelChanged,
                     [&] { order.append(QStringLiteral("currentModelChanged")); });
    QObject::connect(hub.get(), &VevoCore::sceneAdded, [&] { order.append(QStringLiteral("sceneAdded")); });

    Scene* scene = hub->addScene();
    EXPECT_EQ(order, QStringList({"currentSceneChanged", "currentModelChanged", "sceneAdded"}));
    // Scenes belong to the scene manager and not directly to the hub, whose own child list keeps
    // its fixed order.
    EXPECT_EQ(scene->parent(), hub->sceneManager());
    EXPECT_EQ(hub->scenes(), QList<Scene*>{scene});
    EXPECT_EQ(hub->currentScene(), scene);
    EXPECT_EQ(hub->scene(scene->id()), scene);
    EXPECT_EQ(hub->currentModel(), nullptr);

    order.clear();
    // Choosing the scene that is already current must send no signals, neither for the scene nor
    // for its model.
    hub->setCurrentSceneId(scene->id());
    EXPECT_TRUE(order.isEmpty());
}

TEST_F(HubTest, AModelSceneIsAnnouncedAfterItsModelAndListenersSeeTheModelFirst)
{
    QStringList order;
    QObject::connect(hub.get(), &VevoCore::modelAdded, [&] { order.append(QStringLiteral("modelAdded")); });
    QObject::connect(hub.get(), &VevoCore::currentSceneChanged,
                     [&] { order.append(QStringLiteral("currentSceneChanged")); });
    QObject::connect(hub.get(), &VevoCore::currentModelChanged,
                     [&] { order.append(QStringLiteral("currentModelChanged")); });
    QObject::connect(hub.get(), &VevoCore::sceneAdded, [&] { order.append(QStringLiteral("sceneAdded")); });

    const auto [scene, model] = hub->addScene(sampleUrl());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(model, nullptr);
    // Only the last three signals are compared, since loading the model sends others before them.
    EXPECT_EQ(order.mid(order.size() - 3),
              QStringList({"currentSceneChanged", "currentModelChanged", "sceneAdded"}));
    // A scene can be found by the id of a model in it as well as by its own id.
    EXPECT_EQ(hub->scene(model->id()), scene);
    EXPECT_EQ(hub->model(model->id()), model);

    // A model added to a scene that is not the current one still reaches the hub's listeners.
    Scene* other = hub->addScene();
    // Adding a scene makes it current, which leaves the first scene in the background for the next
    // step.
    ASSERT_EQ(hub->currentScene(), other);
    order.clear();
    const auto second = scene->addModel(sampleUrl());
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(order.contains(QStringLiteral("modelAdded")));
    EXPECT_EQ(hub->model(second.value()->id()), second.value());
    EXPECT_EQ(hub->scene(second.value()->id()), scene);
}

// Items carry a model of their own inside the scene. The hub finds an item by its id through
// item(), while model() covers only the scene's proper models, so callers that look for a
// character never receive an item.
TEST_F(HubTest, LookUpsFindTheFirstMatchAndLeaveItemsToTheItemLookUp)
{
    const auto [first, model] = hub->addScene(sampleUrl());
    const auto [second, other] = hub->addScene(sampleUrl());
    const auto item = second->restoreItem(sampleUrl(), {}, 5);
    ASSERT_TRUE(item.has_value());
    const Framework::SceneObjectId itemId = item.value()->id();
    EXPECT_EQ(hub->item(itemId), item.value());
    EXPECT_EQ(hub->scene(other->id()), second);
    EXPECT_EQ(hub->model(model->id()), model);
    for (Model* itemModel : second->modelsIncludeItem())
    {
        // A model in the including list but not in the excluding one belongs to an item.
        if (!second->modelsExcludeItem().contains(itemModel))
        {
            EXPECT_EQ(hub->model(itemModel->id()), nullptr)
                << "an item's model is not one of the scene's models";
        }
    }
    // Default-made ids match nothing and give null.
    EXPECT_EQ(hub->item(Framework::SceneObjectId()), nullptr);
    EXPECT_EQ(hub->model(Framework::ModelId()), nullptr);
    EXPECT_EQ(hub->scene(Framework::SceneId()), nullptr);
}

// A scene whose model fails to load must vanish completely: no entry in the hub, no child left
// under the scene manager, no signal to listeners and no current scene. The failure reaches the
// caller as an exception with a fixed text.
TEST_F(HubTest, FailedModelScenesLeaveNoSceneAndNoSignal)
{
    QTemporaryDir folder;
    // Works on a copy, so the damage done below never touches the sample that other tests load.
    AppEnvironment::copyTree(QStringLiteral(VEVO_SAMPLE_MODEL_DIR), folder.path());
    {
        // A moc3 cut short after its header.
        QFile moc(folder.filePath(QStringLiteral("vevo_sample.moc3")));
        // ReadWrite keeps the existing content, whereas WriteOnly alone would empty the file
        // before resize() cuts it to its first 64 bytes. The block closes the file before the
        // model is loaded.
        ASSERT_TRUE(moc.open(QIODevice::ReadWrite));
        ASSERT_TRUE(moc.resize(64));
    }
    const QUrl corrupt = QUrl::fromLocalFile(folder.filePath(QStringLiteral("vevo_sample.model3.json")));

    QSignalSpy added(hub.get(), &VevoCore::sceneAdded);
    QSignalSpy current(hub.get(), &VevoCore::currentSceneChanged);
    QSignalSpy models(hub.get(), &VevoCore::modelAdded);
    struct Case
    {
        const char* name;
        QUrl url;
        const char* text;
    };
    for (const Case& c :
         {Case{"empty", QUrl(), "Invalid URL!!"},
          Case{"missing", QUrl::fromLocalFile(folder.filePath(QStringLiteral("none.model3.json"))),
               "File not found!!"},
          Case{"corrupt moc3", corrupt, "Failed to load model!"}})
    {
        EXPECT_EQ(thrownText([&] { hub->addScene(c.url); }), c.text) << c.name;
        // The hub's list is already empty before the flush; the scene object itself may last until
        // its deferred deletion runs, so the scene manager's children are checked after it.
        EXPECT_TRUE(hub->scenes().isEmpty()) << c.name;
        flushDeletes();
        EXPECT_TRUE(hub->sceneManager()->children().isEmpty()) << c.name;
    }
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(models.count(), 0);
    EXPECT_EQ(hub->currentScene(), nullptr);

    // Scenes from collaboration data follow the same rule when the data cannot be read.
    EXPECT_EQ(thrownText([&] { hub->addCollaborationScene("not an archive", 3, {}); }),
              "Failed to load model!");
    EXPECT_TRUE(hub->scenes().isEmpty());
    EXPECT_EQ(added.count(), 0);
}

// The stored scene information is what remains of the last scene to close. Removing a scene while
// another is open must leave the settings alone, even if the removed one held the only model.
TEST_F(HubTest, OnlyTheLastSceneLeavesItsSnapshot)
{
    const auto [first, model] = hub->addScene(sampleUrl());
    Scene* second = hub->addScene();
    QSignalSpy removed(hub.get(), &VevoCore::sceneRemoved);
    QSignalSpy effects(hub->settings(), &Settings::lastEffectChanged);

    // The signal carries only the id, so it is noted before the scene is removed.
    const Framework::SceneId firstId = first->id();
    const QList<Ini::Model> stored = hub->settings()->sceneDisplayInfo().models;
    EXPECT_TRUE(hub->removeScene(first));
    EXPECT_EQ(hub->scenes(), QList<Scene*>{second});
    EXPECT_EQ(hub->settings()->sceneDisplayInfo().models.size(), stored.size());
    EXPECT_EQ(effects.count(), 0);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].value<Framework::SceneId>(), firstId);
    // A second removal of the same scene is refused. It comes before flushDeletes(), as the
    // pointer must still refer to an existing object.
    EXPECT_FALSE(hub->removeScene(first));
    flushDeletes();

    EXPECT_EQ(hub->currentScene(), second);
    EXPECT_TRUE(hub->removeScene(second));
    EXPECT_TRUE(hub->scenes().isEmpty());
    // The current id stays: the current scene is simply gone.
    EXPECT_EQ(hub->currentScene(), nullptr);
    EXPECT_EQ(removed.count(), 2);

    // An empty last scene leaves an empty snapshot; the one with the model did not count.
    EXPECT_TRUE(hub->settings()->sceneDisplayInfo().models.isEmpty());

    // The opposite case: now the scene with the model is the last one, so its model is stored with
    // its path.
    const auto [last, lastModel] = hub->addScene(sampleUrl());
    EXPECT_TRUE(hub->removeScene(last));
    const Settings::SceneDisplayInfo snapshot = hub->settings()->sceneDisplayInfo();
    ASSERT_EQ(snapshot.models.size(), 1);
    EXPECT_EQ(QUrl::fromLocalFile(snapshot.models[0].path), sampleUrl());
}

// The main window closed at the end of a run removes its scene in the last turn of the event loop,
// whose deletion of it never comes: the hub deletes it as it goes, with its model (and the model's
// pictures and motion-sync buffers).
TEST_F(HubTest, ASceneRemovedInTheLastTurnOfTheEventLoopGoesWithTheHubAndItsModelWithIt)
{
    const std::tuple<Scene*, Model*> added = hub->addScene(sampleUrl());
    // Both pointers turn null when their objects are deleted, so they can be read after the hub is
    // gone.
    const QPointer<Scene> removed = std::get<0>(added);
    const QPointer<Model> itsModel = std::get<1>(added);
    ASSERT_TRUE(itsModel);
    ASSERT_TRUE(hub->removeScene(removed));
    // No events are processed between the removal and this line, so the deferred deletion has had
    // no chance to run.
    hub.reset();
    EXPECT_TRUE(removed.isNull());
    EXPECT_TRUE(itsModel.isNull());
}

// The frame time is passed in as an argument, so the test makes up its frames without waiting. A
// frame without scenes still emits updated() but sends no script events; a blocked frame does
// nothing at all.
TEST_F(HubTest, FramesRunOnlyWhileUnblockedAndAlwaysSayUpdated)
{
    QSignalSpy updated(hub.get(), &VevoCore::updated);
    QSignalSpy scriptUpdates(hub->scriptManager(), &Framework::ScriptManager::applicationUpdateEventOccurred);
    QSignalSpy scriptPaints(hub->scriptManager(), &Framework::ScriptManager::paintEventOccurred);
    const auto start = std::chrono::steady_clock::now();

    hub->update(start);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(scriptUpdates.count(), 0);
    EXPECT_EQ(scriptPaints.count(), 0);

    const auto [scene, model] = hub->addScene(sampleUrl());
    hub->blockUpdate(true);
    hub->update(start + 16ms);
    hub->update(start + 32ms);
    EXPECT_EQ(updated.count(), 1);
    hub->blockUpdate(false);
    hub->update(start + 48ms);
    EXPECT_EQ(updated.count(), 2);
    // Whether scripts are enabled comes from outside this test, so both cases are accepted. The
    // expected count is 1 because the earlier frame had no scene and the two blocked ones were
    // skipped.
    EXPECT_EQ(scriptUpdates.count(), hub->scriptManager()->enabled() ? 1 : 0);
    EXPECT_EQ(scriptPaints.count(), hub->scriptManager()->enabled() ? 1 : 0);
}

// The update event comes before the scenes are advanced, the paint event after them, and updated()
// closes the frame. There are two scenes but one event of each kind, so the events belong to the
// frame and not to a scene.
TEST_F(HubTest, AFrameSendsTheScriptEventsAroundTheScenesAndMeasuresItself)
{
    hub->scriptManager()->setEnabled(true);
    hub->addScene(sampleUrl());
    hub->addScene();
    QStringList order;
    QObject::connect(hub->scriptManager(), &Framework::ScriptManager::applicationUpdateEventOccurred,
                     [&] { order.append(QStringLiteral("update")); });
    QObject::connect(hub->scriptManager(), &Framework::ScriptManager::paintEventOccurred,
                     [&] { order.append(QStringLiteral("paint")); });
    QObject::connect(hub.get(), &VevoCore::updated, [&] { order.append(QStringLiteral("updated")); });
    QSignalSpy samples(Framework::ProfileQueue::instance(), &Framework::ProfileQueue::pop);

    Framework::PerformanceOption::enabled = true;
    const auto start = std::chrono::steady_clock::now();
    hub->update(start);
    // The blocked frame is there to show that it leaves no sample either: one is expected, from
    // the frame before.
    hub->blockUpdate(true);
    hub->update(start + 16ms);
    // Samples are pushed during the frame but delivered by processEvents(), so measuring can be
    // switched off before they arrive.
    Framework::PerformanceOption::enabled = false;
    QCoreApplication::processEvents();

    EXPECT_EQ(order, QStringList({"update", "paint", "updated"}));
    ASSERT_EQ(samples.count(), 1);
    EXPECT_EQ(samples[0][0].value<Framework::ProfileQueue::Category>(), Framework::ProfileQueue::Main);
    EXPECT_GT(samples[0][1].value<Framework::PerformanceTime>().duration, 0);
}

TEST_F(HubTest, TheSampleCharacterAnimatesOverFrames)
{
    const auto [scene, model] = hub->addScene(sampleUrl());
    ASSERT_NE(model, nullptr);
    // Copies the current values, so that one frame can be compared with the next after the model
    // has moved on.
    const auto values = [&]
    {
        QList<float> list;
        for (const Framework::Parameter* parameter : model->parameters())
        {
            list.append(parameter->value());
        }
        return list;
    };
    const auto start = std::chrono::steady_clock::now();
    hub->update(start);
    const QList<float> first = values();
    ASSERT_FALSE(first.isEmpty());
    int changedFrames = 0;
    QList<float> previous = first;
    // 90 frames of 33 ms make up almost three seconds of animation time, computed rather than
    // waited for. More than 30 frames must differ from the one before, so a single jump at the
    // start is not enough, while pauses in the motion are allowed.
    for (int frame = 1; frame <= 90; ++frame)
    {
        hub->update(start + frame * 33ms);
        const QList<float> now = values();
        changedFrames += now != previous ? 1 : 0;
        previous = now;
    }
    EXPECT_GT(changedFrames, 30);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
