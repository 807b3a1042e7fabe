#pragma once
// The application hub: created once by the start-up code, it creates and owns the settings and
// every application manager, keeps the list of scenes and the current scene, runs the frame
// update and relays the scenes' model and item events. Lives on the GUI thread.

#include "settings/secret_store.hpp"

#include <framework/base/id.hpp>

#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <tuple>

class QNetworkAccessManager;

namespace Tavrin::Selvo
{
class MediaManager;
namespace Plugin
{
class FaceTrackingInterface;
class HandsTrackingInterface;
} // namespace Plugin
namespace Spout2
{
class Manager;
}
namespace Syphon
{
class Manager;
}
} // namespace Tavrin::Selvo

namespace Tavrin::Selvo::Vevo
{

class ApiPluginManager;
class Clipboard;
class CollaborationManager;
class DownloadManager;
class FontManager;
class GeneralActions;
class HotkeysManager;
class ImageProvider;
class Item;
class LipSyncManager;
class MaintenanceTool;
class MobileManager;
class MocopiManager;
class Model;
class NativePluginManager;
class Scene;
class SceneManager;
class ScriptManager;
class SelvoApiManager;
class Settings;
class UploadManager;

class VevoCore : public QObject
{
    Q_OBJECT

public:
    struct Impl;

    // The network access manager is the application's shared one; the secret store is the
    // settings' keychain (tests hand in their own; none means the system keychain). The native
    // plug-ins load from the program folder's "plugins" folder, or from pluginRoot when given.
    explicit VevoCore(QNetworkAccessManager* network, std::unique_ptr<SecretStore> secrets = {},
                      const QString& pluginRoot = {});
    // Writes settings.ini one last time and closes it before the managers and scenes go, so that
    // what their teardown changes is not written.
    ~VevoCore() override;

    Settings* settings() const;
    SceneManager* sceneManager() const;
    Clipboard* clipboard() const;
    FontManager* fontManager() const;
    MediaManager* mediaManager() const;
    NativePluginManager* pluginManager();
    NativePluginManager* pluginManager() const;
    CollaborationManager* collaborationManager() const;
    MobileManager* mobileNetworkManager();
    MobileManager* mobileNetworkManager() const;
    ImageProvider* imageProvider();
    LipSyncManager* lipSyncManager() const;
    ApiPluginManager* apiPluginManager() const;
    ScriptManager* scriptManager() const;
    SelvoApiManager* selvoApiManager() const;
    DownloadManager* downloadManager() const;
    UploadManager* uploadManager() const;
    MaintenanceTool* maintenanceTool() const;
    HotkeysManager* hotkeysManager() const;
    MocopiManager* mocopiManager() const;
    Spout2::Manager* spout2Manager() const;
    Syphon::Manager* syphonManager() const;
    GeneralActions* generalActions() const;

    // Empty when the index names no plug-in of the host.
    std::weak_ptr<Plugin::FaceTrackingInterface> faceAnalyzer(int index) const;
    std::weak_ptr<Plugin::FaceTrackingInterface> currentFaceAnalyzer() const;
    std::weak_ptr<Plugin::HandsTrackingInterface> handsAnalyzer(int index) const;
    // The first hands plug-in, whatever the settings say.
    std::weak_ptr<Plugin::HandsTrackingInterface> currentHandsAnalyzer() const;

    // The scene manager's scenes, in the order they were created.
    QList<Scene*> scenes() const;
    Scene* addScene();
    // Throw std::runtime_error ("Invalid URL!!", "File not found!!", "Failed to load model!");
    // a failed load leaves no scene behind and emits nothing.
    std::tuple<Scene*, Model*> addScene(const QUrl& url);
    std::tuple<Scene*, Model*> addCollaborationScene(const QByteArray& data, int userNo,
                                                     const QMatrix4x4& matrix);
    // Adopts a scene that is already a child of the scene manager: relays its events, makes it
    // current and announces it.
    Scene* addScene(Scene* scene);
    // False when the scene is not in the list. Removing the last scene keeps its snapshot in the
    // settings for the next start.
    bool removeScene(Scene* scene);
    // The end of a run whose windows did not all close (a signal came while a window asked about
    // unsaved edits): the current scene (or the first) keeps its snapshot in the settings as the
    // close of the last window would, and every model's unsaved edits are logged as not kept.
    void storeScenesLeftOpen();
    // Hands the current scene's (or the first one's) snapshot to the settings, which write it
    // when it differs from what they hold: models, items, their places and counts, tracking
    // devices, lip-sync switches, the effect. The hub calls it every second, so that a run that
    // is killed or crashes keeps what the user did. Nothing while a SceneBuild lives.
    void storeSceneWhenChanged();
    // While one lives, the scene's snapshot is not stored: a scene being rebuilt (the restore at
    // the start, a scene file applied) holds only part of its models and items, and the error
    // boxes on the way serve events.
    class SceneBuild
    {
    public:
        explicit SceneBuild(VevoCore* hub);
        ~SceneBuild();
        SceneBuild(const SceneBuild&) = delete;
        SceneBuild& operator=(const SceneBuild&) = delete;

    private:
        VevoCore* m_hub; // outlives every build of its scenes
    };
    void setCurrentSceneId(Framework::SceneId id);
    Scene* currentScene() const;
    Model* currentModel() const;
    Scene* scene(Framework::SceneId id) const;
    Scene* scene(Framework::ModelId id) const;
    Model* model(Framework::ModelId id) const;
    Item* item(Framework::SceneObjectId id) const;
    void quit() const;

    // One frame for the tick's time; nothing at all while updates are blocked.
    void update(std::chrono::steady_clock::time_point now);
    void blockUpdate(bool blocked);

    // Rebuilds the scene that was open when the last scene was closed.
    void restoreScene();
    // Loads the application scripts the settings list and unloads those whose files are gone.
    void reloadScript();
    // Loads the application script at `path` into a context of its own and hands it to the
    // script manager.
    void loadApplicationScript(const QString& path);

Q_SIGNALS:
    void updated();
    void sceneAdded(Tavrin::Selvo::Vevo::Scene* scene);
    void sceneRemoved(Tavrin::Selvo::Framework::SceneId id);
    void modelAdded(Tavrin::Selvo::Vevo::Model* model);
    void modelRemoved(Tavrin::Selvo::Framework::ModelId id);
    void modelChanged(Tavrin::Selvo::Framework::ModelId last, Tavrin::Selvo::Framework::ModelId current);
    void itemAdded(Tavrin::Selvo::Vevo::Item* item);
    void itemRemoved(Tavrin::Selvo::Framework::SceneObjectId id);
    void currentSceneChanged(Tavrin::Selvo::Vevo::Scene* scene);
    void currentModelChanged(Tavrin::Selvo::Vevo::Model* model);
    void collaborationSceneFailed();

private:
    // A participant's model or item archive arriving from the collaboration room.
    void onCollaborationModelReceived(int userNo, const QByteArray& zipData, const QMatrix4x4& matrix);
    void onCollaborationItemReceived(int userNo, int itemLinkId, const QByteArray& zipData,
                                     const QMatrix4x4& matrix);
    void relayScene(Scene* scene);
    void notifyScriptsOfModel(Model* model);

    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Vevo
