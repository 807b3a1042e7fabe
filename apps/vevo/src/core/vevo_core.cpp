#include "core/vevo_core.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/clipboard.hpp"
#include "core/font_manager.hpp"
#include "core/image_provider.hpp"
#include "core/profiler.hpp"
#include "core/vevo_core_impl.hpp"
#include "develop/media_devices.hpp"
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
#include "tracking/analyzer_threads.hpp"
#include "tracking/native_plugin_manager.hpp"

#include <framework/loading/model_load_manager.hpp>

#include <QTimer>

#include <utility>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Shared by collaboration, downloads and uploads, and needed by them to the very end of the
// process: nobody owns or deletes it. The list keeps every one reachable, so that a leak check
// at exit does not count it as lost.
ModelUploader::FileApiManager* processLifetimeFileService()
{
    static auto* const services = new QList<ModelUploader::FileApiManager*>;
    services->append(new ModelUploader::FileApiManager(nullptr));
    return services->last();
}

} // namespace

VevoCore::Impl::Impl(VevoCore& hub, QNetworkAccessManager* network, std::unique_ptr<SecretStore> secrets,
                     const QString& pluginRoot)
{
    // Before anything of the hub makes a media object: the first one starts the media back end.
    QtEx::leaveSoundDevicesToOwnConnection();
    sceneManager = new SceneManager(&hub);
    currentSceneId = Framework::SceneId();
    fileApiManager = processLifetimeFileService();
    settings = new Settings(&hub, std::move(secrets));
    clipboard = new Clipboard(&hub);
    fontManager = new FontManager(&hub);
    mediaManager = new MediaManager(&hub);
    pluginManager =
        pluginRoot.isEmpty() ? new NativePluginManager(&hub) : new NativePluginManager(pluginRoot, &hub);
    collaborationManager = new CollaborationManager(network, fileApiManager, &hub);
    mobileManager = new MobileManager(&hub);
    modelLoadManager = new Framework::ModelLoadManager(&hub);
    imageProvider = new ImageProvider(&hub);
    lipSyncManager = new LipSyncManager(&hub);
    apiPluginManager = new ApiPluginManager(&hub);
    scriptManager = new ScriptManager(&hub, &hub);
    selvoApiManager = new SelvoApiManager(network, &hub);
    downloadManager = new DownloadManager(network, fileApiManager, &hub);
    uploadManager = new UploadManager(network, fileApiManager, nullptr, &hub);
    maintenanceTool = new MaintenanceTool(network, &hub);
    hotkeysManager = new HotkeysManager(&hub);
    mocopiManager = new MocopiManager(settings, &hub);
    spout2Manager = new Spout2::Manager(&hub);
    syphonManager = new Syphon::Manager(&hub);
    updateBlocked = false;
    generalActions = nullptr;

    wire(hub);

    generalActions = new GeneralActions(settings, hotkeysManager, &hub);
}

VevoCore::VevoCore(QNetworkAccessManager* network, std::unique_ptr<SecretStore> secrets,
                   const QString& pluginRoot)
    : QObject(nullptr), d(std::make_unique<Impl>(*this, network, std::move(secrets), pluginRoot))
{
    d->settings->setupApiPlugin(d->apiPluginManager);
    d->apiPluginManager->setupDownloadConnections();
    d->scriptManager->setupDownloadConnections();
    connect(d->collaborationManager, &CollaborationManager::tavrinModelReceived, this,
            &VevoCore::onCollaborationModelReceived);
    connect(d->collaborationManager, &CollaborationManager::itemReceived, this,
            &VevoCore::onCollaborationItemReceived);
    connect(this, &VevoCore::itemRemoved, d->collaborationManager, &CollaborationManager::removeUploadedItem);
    // What the user does to the scene reaches settings.ini while the run goes on, not only at its
    // end, so that a killed or crashed run keeps it: a second to see the change, a second to
    // write it.
    auto* snapshots = new QTimer(this);
    connect(snapshots, &QTimer::timeout, this, &VevoCore::storeSceneWhenChanged);
    snapshots->start(std::chrono::seconds(1));
}

VevoCore::~VevoCore()
{
    // A released analyser's thread is only told to quit; none may still run a plug-in, or drop
    // the last hold on one, while the plug-in host goes.
    AnalyzerThreads::quitAndWait();
    // What the user chose is stored as it changes (the plug-in list and the script switches
    // too): the settings are written one last time here, before the managers and scenes go, and
    // what their teardown changes is not written.
    if (d->settings)
    {
        d->settings->close();
    }
    // A scene removed in the last turn of the event loop (the main window closed at the end of the
    // run) waits for a loop that no longer runs: it goes here, with its models and cameras, while
    // the hub it leans on still stands, as it would have gone within the run.
    for (const QPointer<Scene>& scene : std::exchange(d->scenesLetGo, {}))
    {
        delete scene.data();
    }
    d.reset();
    // The children go here, in the order they became children, rather than in the base
    // destructor: one that asks the hub for a manager while it goes still reaches a hub, which
    // answers null.
    while (!children().isEmpty())
    {
        delete children().constFirst();
    }
}

Settings* VevoCore::settings() const
{
    return d ? d->settings.data() : nullptr;
}

SceneManager* VevoCore::sceneManager() const
{
    return d ? d->sceneManager.data() : nullptr;
}

Clipboard* VevoCore::clipboard() const
{
    return d ? d->clipboard.data() : nullptr;
}

FontManager* VevoCore::fontManager() const
{
    return d ? d->fontManager.data() : nullptr;
}

MediaManager* VevoCore::mediaManager() const
{
    return d ? d->mediaManager.data() : nullptr;
}

NativePluginManager* VevoCore::pluginManager()
{
    return d ? d->pluginManager.data() : nullptr;
}

NativePluginManager* VevoCore::pluginManager() const
{
    return d ? d->pluginManager.data() : nullptr;
}

CollaborationManager* VevoCore::collaborationManager() const
{
    return d ? d->collaborationManager.data() : nullptr;
}

MobileManager* VevoCore::mobileNetworkManager()
{
    return d ? d->mobileManager.data() : nullptr;
}

MobileManager* VevoCore::mobileNetworkManager() const
{
    return d ? d->mobileManager.data() : nullptr;
}

ImageProvider* VevoCore::imageProvider()
{
    return d ? d->imageProvider.data() : nullptr;
}

LipSyncManager* VevoCore::lipSyncManager() const
{
    return d ? d->lipSyncManager.data() : nullptr;
}

ApiPluginManager* VevoCore::apiPluginManager() const
{
    return d ? d->apiPluginManager.data() : nullptr;
}

ScriptManager* VevoCore::scriptManager() const
{
    return d ? d->scriptManager.data() : nullptr;
}

SelvoApiManager* VevoCore::selvoApiManager() const
{
    return d ? d->selvoApiManager.data() : nullptr;
}

DownloadManager* VevoCore::downloadManager() const
{
    return d ? d->downloadManager.data() : nullptr;
}

UploadManager* VevoCore::uploadManager() const
{
    return d ? d->uploadManager.data() : nullptr;
}

MaintenanceTool* VevoCore::maintenanceTool() const
{
    return d ? d->maintenanceTool.data() : nullptr;
}

HotkeysManager* VevoCore::hotkeysManager() const
{
    return d ? d->hotkeysManager.data() : nullptr;
}

MocopiManager* VevoCore::mocopiManager() const
{
    return d ? d->mocopiManager.data() : nullptr;
}

Spout2::Manager* VevoCore::spout2Manager() const
{
    return d ? d->spout2Manager.data() : nullptr;
}

Syphon::Manager* VevoCore::syphonManager() const
{
    return d ? d->syphonManager.data() : nullptr;
}

GeneralActions* VevoCore::generalActions() const
{
    return d ? d->generalActions.data() : nullptr;
}

std::weak_ptr<Plugin::FaceTrackingInterface> VevoCore::faceAnalyzer(int index) const
{
    const NativePluginManager* host = pluginManager();
    return host ? std::weak_ptr<Plugin::FaceTrackingInterface>(host->faceAnalyzer(index))
                : std::weak_ptr<Plugin::FaceTrackingInterface>();
}

std::weak_ptr<Plugin::FaceTrackingInterface> VevoCore::currentFaceAnalyzer() const
{
    const Settings* current = settings();
    return current ? faceAnalyzer(current->currentPluginIndex())
                   : std::weak_ptr<Plugin::FaceTrackingInterface>();
}

std::weak_ptr<Plugin::HandsTrackingInterface> VevoCore::handsAnalyzer(int index) const
{
    const NativePluginManager* host = pluginManager();
    return host ? std::weak_ptr<Plugin::HandsTrackingInterface>(host->handsAnalyzer(index))
                : std::weak_ptr<Plugin::HandsTrackingInterface>();
}

std::weak_ptr<Plugin::HandsTrackingInterface> VevoCore::currentHandsAnalyzer() const
{
    return handsAnalyzer(0);
}

void VevoCore::update(std::chrono::steady_clock::time_point now)
{
    if (d->updateBlocked)
    {
        return;
    }
    Framework::AutoProfiler profiler(Framework::ProfileQueue::Main);
    const QList<Scene*> frameScenes = scenes();
    if (!frameScenes.isEmpty())
    {
        ScriptManager* scripts = d->scriptManager;
        if (scripts)
        {
            scripts->applicationUpdateEvent();
        }
        for (Scene* scene : frameScenes)
        {
            scene->update(now);
        }
        if (scripts)
        {
            scripts->paintEvent();
        }
    }
    Q_EMIT updated();
}

void VevoCore::blockUpdate(bool blocked)
{
    d->updateBlocked = blocked;
}

} // namespace Tavrin::Selvo::Vevo
