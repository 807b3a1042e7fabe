#pragma once
// The hub's private part, shared by the files that implement the hub. It owns nothing: every
// object it names is a child of the hub (the file-service client of nobody), and a pointer goes
// null as soon as its object is destroyed.

#include "core/vevo_core.hpp"
// The model header hands out its scene inline: every file of the hub sees the whole scene.
#include "scene/scene.hpp"

#include <framework/base/id.hpp>

#include <QList>
#include <QPointer>

#include <memory>
#include <string>

class QNetworkAccessManager;

namespace Tavrin::Selvo::Framework
{
class ModelLoadManager;
}
namespace Tavrin::Selvo::ModelUploader
{
class FileApiManager;
}

namespace Tavrin::Selvo::Vevo
{

// A scene made together with its first model stays only when that model loads: otherwise it
// leaves its parent at once and goes with the next pass of the event loop, also while an
// exception passes.
class SceneRollback
{
public:
    explicit SceneRollback(Scene* scene) : scene(scene) {}
    ~SceneRollback()
    {
        if (armed && scene)
        {
            scene->setParent(nullptr);
            scene->deleteLater();
        }
    }
    SceneRollback(const SceneRollback&) = delete;
    SceneRollback& operator=(const SceneRollback&) = delete;

    void disarm() { armed = false; }

private:
    QPointer<Scene> scene;
    bool armed = true;
};

// The model a load gave, or std::runtime_error("Failed to load model!").
Model* loadedModel(const Scene::ModelResult& result);
// The message of whichever load error an item load gave.
std::string errorText(const Scene::ItemError& error);

struct VevoCore::Impl
{
    // Creates the managers in their fixed order, runs the wiring, then the general actions.
    Impl(VevoCore& hub, QNetworkAccessManager* network, std::unique_ptr<SecretStore> secrets,
         const QString& pluginRoot);

    // The settings pushed into the managers and the tuning values, the plug-ins activated,
    // settings.ini read and the change signals connected; runs once, between the creation of
    // the managers and of the general actions.
    void wire(VevoCore& hub);

    QPointer<SceneManager> sceneManager;
    Framework::SceneId currentSceneId;
    QPointer<ModelUploader::FileApiManager> fileApiManager;
    QPointer<Settings> settings;
    QPointer<Clipboard> clipboard;
    QPointer<FontManager> fontManager;
    QPointer<MediaManager> mediaManager;
    QPointer<NativePluginManager> pluginManager;
    QPointer<CollaborationManager> collaborationManager;
    QPointer<MobileManager> mobileManager;
    QPointer<Framework::ModelLoadManager> modelLoadManager;
    QPointer<ImageProvider> imageProvider;
    QPointer<LipSyncManager> lipSyncManager;
    QPointer<ApiPluginManager> apiPluginManager;
    QPointer<ScriptManager> scriptManager;
    QPointer<SelvoApiManager> selvoApiManager;
    QPointer<DownloadManager> downloadManager;
    QPointer<UploadManager> uploadManager;
    QPointer<MaintenanceTool> maintenanceTool;
    QPointer<HotkeysManager> hotkeysManager;
    QPointer<MocopiManager> mocopiManager;
    QPointer<Spout2::Manager> spout2Manager;
    QPointer<Syphon::Manager> syphonManager;
    QPointer<GeneralActions> generalActions;
    bool updateBlocked = false;
    int scenesBuilding = 0; // SceneBuild objects alive
    // The scenes removed whose deletion waits for the event loop (deleted later).
    QList<QPointer<Scene>> scenesLetGo;
};

} // namespace Tavrin::Selvo::Vevo
