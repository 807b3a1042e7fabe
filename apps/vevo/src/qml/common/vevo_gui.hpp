#pragma once
// The QML singleton "VevoGui" of module SLContext 1.0: the application-wide contexts, the hub's
// lip-sync and capture managers, one main context per scene of the hub (announced with
// mainContextAdded), opening model files, the crash flag of this start and the answer of the
// update check. It also reports failed collaboration transfers, rebinds the models' face
// trackers when the chosen plug-in changes and passes the options' messages to the current scene
// window. GUI thread; the start-up code owns it, never the QML engine.

#include "online/update_checker.hpp"
#include "qml/common/user_message.hpp"

#include <framework/base/id.hpp>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QWindow>

namespace Tavrin::Selvo
{
class MediaManager;
}

namespace Tavrin::Selvo::Vevo
{
class AccountManager;
class LipSyncManager;
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class AboutContext;
class AccountManagementContext;
class ApiPluginContext;
class BackgroundContext;
class CollaborationContext;
class InputSettings;
class MainContext;
class MobileSettings;
class MocopiContext;
class OptionContext;
class RegisteredItemContext;
class RegisteredModelContext;
class ScriptManagerContext;
class SelvoApiContext;
class UpdaterContext;
class VantorContext;

// An address a window's player (QtEx::FilePlayer, which plays local files only) reads: a
// resource's clip is copied once into the cache folder, or where that takes no copy into a folder
// of the run's own, and played from there. Any other address comes back as it is; a clip of which
// no copy can be written comes back empty (nothing to play).
QUrl playableClipUrl(const QUrl& url);
// The length of the clip at the address (playableClipUrl's copy of a resource's) in milliseconds,
// as its file tells it, without a player; 0 where the file cannot be read or tells none. Reads the
// file's head on the calling thread.
int clipLengthMs(const QUrl& url);
// A player a window made (QtEx::FilePlayer), ended as every player of the program ends
// (QtEx::MediaTeardown::retire): cut off and deleted from the event loop, its pipeline stopped.
void endWindowPlayer(QObject* player);

class VevoGui : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("qml/about/about_context.hpp")
    Q_MOC_INCLUDE("qml/common/input_settings.hpp")
    Q_MOC_INCLUDE("qml/common/library_contexts.hpp")
    Q_MOC_INCLUDE("qml/main/main_context.hpp")
    Q_MOC_INCLUDE("qml/camera/mocopi_context.hpp")
    Q_MOC_INCLUDE("qml/option/option_context.hpp")
    Q_MOC_INCLUDE("qml/common/service_contexts.hpp")
    Q_MOC_INCLUDE("qml/collaboration/collaboration_context.hpp")
    Q_MOC_INCLUDE("qml/camera/mobile_settings.hpp")
    Q_MOC_INCLUDE("qml/plugin/api_plugin_context.hpp")
    Q_MOC_INCLUDE("qml/script/script_manager_context.hpp")
    Q_MOC_INCLUDE("qml/marketplace/selvo_api_context.hpp")
    Q_MOC_INCLUDE("qml/vantor/vantor_context.hpp")
    Q_MOC_INCLUDE("qml/update/updater_context.hpp")
    Q_MOC_INCLUDE("input/lip_sync_manager.hpp")
    Q_MOC_INCLUDE("effects/media_manager.hpp")
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::AboutContext* aboutContext READ aboutContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::OptionContext* optionContext READ optionContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ApiPluginContext* apiPluginContext READ apiPluginContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ScriptManagerContext* scriptContext READ scriptContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::RegisteredModelContext* registeredModelContext READ
                   registeredModelContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::RegisteredItemContext* registeredItemContext READ
                   registeredItemContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::BackgroundContext* backgroundContext READ backgroundContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::CollaborationContext* collaboration READ collaboration CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::MobileSettings* mobile READ mobile CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::AccountManagementContext* account READ account CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::SelvoApiContext* selvoApiContext READ selvoApiContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::VantorContext* vantorContext READ vantorContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::UpdaterContext* updaterContext READ updaterContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::MocopiContext* mocopi READ mocopi CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::InputSettings* input READ input CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::LipSyncManager* lipSync READ lipSyncManager CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::MediaManager* media READ mediaManager CONSTANT)
    // Read once per binding: a window is loaded only after its context is in the map.
    Q_PROPERTY(QVariantMap contexts READ contexts CONSTANT)
    Q_PROPERTY(bool crashDetected READ crashDetected CONSTANT)
    Q_PROPERTY(bool usingOpenGLRenderer READ usingOpenGLRenderer CONSTANT)
    Q_PROPERTY(bool versionUpdateEnabled READ versionUpdateEnabled CONSTANT)

public:
    // The site page that offers the current version, opened from the update check's box.
    static QUrl downloadPageUrl();

    VevoGui(VevoCore* core, AccountManager* account, bool crashDetected);
    ~VevoGui() override;

    // The held contexts; null once one is gone.
    AboutContext* aboutContext() const;
    OptionContext* optionContext() const;
    ApiPluginContext* apiPluginContext() const;
    ScriptManagerContext* scriptContext() const;
    RegisteredModelContext* registeredModelContext() const;
    RegisteredItemContext* registeredItemContext() const;
    BackgroundContext* backgroundContext() const;
    CollaborationContext* collaboration() const;
    MobileSettings* mobile() const;
    AccountManagementContext* account() const;
    SelvoApiContext* selvoApiContext() const;
    VantorContext* vantorContext() const;
    UpdaterContext* updaterContext() const;
    MocopiContext* mocopi() const;
    InputSettings* input() const;
    // The hub's managers, read from the hub each time.
    LipSyncManager* lipSyncManager() const;
    MediaManager* mediaManager() const;
    VevoCore* app() const;

    // Context id ("MainContext<id>") to context, a copy.
    QVariantMap contexts() const;
    bool crashDetected() const;
    bool usingOpenGLRenderer() const { return true; }
    bool versionUpdateEnabled() const { return false; }

    // Creates the scene's main context, enters it in the map and announces it.
    void createMainContext(Framework::SceneId id);
    // The main context of the hub's current scene; null without one.
    MainContext* currentMainContext() const;
    // Every main context among this object's descendants, in object-tree order.
    QList<MainContext*> mainContexts() const;

    // Asks for a model file and returns at once; once the user has chosen one, it opens in a new
    // scene (openFile).
    Q_INVOKABLE void open();
    // A new scene with the model of the file: its id, or -1 after an error box.
    Q_INVOKABLE int openFile(const QString& path);
    // A local file goes to openFile; any other address is refused with -1.
    Q_INVOKABLE int openUrl(const QUrl& url);
    // The folder that holds the log files, in the system's file browser.
    Q_INVOKABLE void openLogDir();
    // Keeps a tool window's frame wholly on its screen (QtEx::keepOnScreen).
    Q_INVOKABLE void keepOnScreen(QWindow* window) const;
    // The clip's address for a media player (playableClipUrl).
    Q_INVOKABLE QUrl playableUrl(const QUrl& url) const { return playableClipUrl(url); }
    // The clip's length in milliseconds, 0 when unknown (clipLengthMs of playableClipUrl).
    Q_INVOKABLE int clipLength(const QUrl& url) const { return clipLengthMs(playableClipUrl(url)); }
    // A player the windows made, ended as every player of the program ends (endWindowPlayer).
    Q_INVOKABLE void endPlayer(QObject* player) const { endWindowPlayer(player); }

    // The update check's answer. An expired version always tells the user, then ends the event
    // loop with 0; a version that is still usable offers the download; the latest says nothing.
    void updateCheckMessage(VersionChecker::UpdateChecker::Status status, const QString& message,
                            const QDateTime& releaseDate);

Q_SIGNALS:
    // Declared for the windows; nothing emits it.
    void allWindowVisibleChanged(bool visible);
    void mainContextAdded(Tavrin::Selvo::Vevo::Qml::MainContext* context);

private:
    void onSceneAdded(Scene* scene);
    void resetTrackingPlugins();
    void passUserMessage(const QString& message, const QString& link, MessageKind kind);

    QPointer<VevoCore> m_core;
    QPointer<AccountManager> m_account;
    QPointer<AboutContext> m_aboutContext;
    QPointer<RegisteredModelContext> m_registeredModelContext;
    QPointer<RegisteredItemContext> m_registeredItemContext;
    QPointer<BackgroundContext> m_backgroundContext;
    QPointer<OptionContext> m_optionContext;
    QPointer<CollaborationContext> m_collaboration;
    QPointer<MobileSettings> m_mobile;
    QPointer<ApiPluginContext> m_apiPluginContext;
    QPointer<ScriptManagerContext> m_scriptContext;
    QPointer<AccountManagementContext> m_accountContext;
    QPointer<SelvoApiContext> m_selvoApiContext;
    QPointer<VantorContext> m_vantorContext;
    QPointer<UpdaterContext> m_updaterContext;
    QPointer<MocopiContext> m_mocopi;
    QPointer<InputSettings> m_input;
    QVariantMap m_contexts;
    bool m_crashDetected = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
