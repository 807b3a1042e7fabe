#pragma once
// The QML singleton "VevoGui" of module SLContext 1.0: the application-wide contexts, the hub's
// lip-sync and capture managers, one main context per scene of the hub (announced with
// mainContextAdded), opening model files, the crash flag of this start and the latest update
// check. GUI thread; the start-up code owns it, never the QML engine.

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <framework/base/id.hpp>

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
class InputSettings;
class MainContext;
class OptionContext;
class ScriptManagerContext;
class SelvoApiContext;
class UpdaterContext;
class MocopiContext;
class VantorContext;

class VevoGui : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("qml/about_context.hpp")
    Q_MOC_INCLUDE("qml/input_settings.hpp")
    Q_MOC_INCLUDE("qml/option_context.hpp")
    Q_MOC_INCLUDE("qml/service_contexts.hpp")
    Q_MOC_INCLUDE("input/lip_sync_manager.hpp")
    Q_MOC_INCLUDE("effects/media_manager.hpp")
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::AboutContext* aboutContext READ aboutContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::OptionContext* optionContext READ optionContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ApiPluginContext* apiPluginContext READ apiPluginContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ScriptManagerContext* scriptContext READ scriptContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::AccountManagementContext* account READ account CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::SelvoApiContext* selvoApiContext READ selvoApiContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::VantorContext* vantorContext READ vantorContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::UpdaterContext* updaterContext READ updaterContext CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::MocopiContext* mocopi READ mocopi CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::InputSettings* input READ input CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::LipSyncManager* lipSync READ lipSyncManager CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::MediaManager* media READ mediaManager CONSTANT)
    Q_PROPERTY(QVariantMap contexts READ contexts NOTIFY contextsChanged)
    Q_PROPERTY(bool crashDetected READ crashDetected CONSTANT)
    Q_PROPERTY(bool usingOpenGLRenderer READ usingOpenGLRenderer CONSTANT)
    Q_PROPERTY(bool versionUpdateEnabled READ versionUpdateEnabled CONSTANT)
    Q_PROPERTY(int updateStatus READ updateStatus NOTIFY updateCheckMessageChanged)
    Q_PROPERTY(QString updateMessage READ updateMessage NOTIFY updateCheckMessageChanged)

public:
    VevoGui(VevoCore* core, AccountManager* account, bool crashDetected, QObject* parent = nullptr);
    ~VevoGui() override;

    // The held contexts; null once one is gone.
    AboutContext* aboutContext() const;
    OptionContext* optionContext() const;
    ApiPluginContext* apiPluginContext() const;
    ScriptManagerContext* scriptContext() const;
    AccountManagementContext* account() const;
    SelvoApiContext* selvoApiContext() const;
    VantorContext* vantorContext() const;
    UpdaterContext* updaterContext() const;
    MocopiContext* mocopi() const;
    InputSettings* input() const;
    // The hub's managers, read from the hub each time.
    LipSyncManager* lipSyncManager() const;
    MediaManager* mediaManager() const;

    bool crashDetected() const;
    bool usingOpenGLRenderer() const { return true; }
    bool versionUpdateEnabled() const { return false; }
    // Context id to context.
    QVariantMap contexts() const;
    Q_INVOKABLE Tavrin::Selvo::Vevo::Qml::MainContext* context(const QString& contextId) const;
    // Every main context among this object's descendants.
    QList<MainContext*> mainContexts() const;

    // The model file chooser comes with the options UI; until then nothing is chosen: -1.
    Q_INVOKABLE int open();
    // A new scene with the model of the file: its id, or -1 when it cannot be loaded.
    Q_INVOKABLE int openFile(const QString& path);
    // A local file goes to openFile; any other address is refused with -1.
    Q_INVOKABLE int openUrl(const QUrl& url);
    // The folder that holds the log files, in the system's file browser.
    Q_INVOKABLE void openLogDir();

    // Status as VersionChecker::UpdateChecker::Status; -1 before the first answer.
    int updateStatus() const;
    QString updateMessage() const;
    void updateCheckMessage(int status, const QString& message, const QDateTime& releaseDate);

Q_SIGNALS:
    // Declared for the windows; nothing emits it yet.
    void allWindowVisibleChanged(bool visible);
    void mainContextAdded(Tavrin::Selvo::Vevo::Qml::MainContext* context);
    void contextsChanged();
    void updateCheckMessageChanged();

private:
    void addContext(Scene* scene);
    void removeContext(Framework::SceneId id);

    QPointer<VevoCore> m_core;
    QPointer<AccountManager> m_account;
    QPointer<AboutContext> m_aboutContext;
    QPointer<OptionContext> m_optionContext;
    QPointer<ApiPluginContext> m_apiPluginContext;
    QPointer<ScriptManagerContext> m_scriptContext;
    QPointer<AccountManagementContext> m_accountContext;
    QPointer<SelvoApiContext> m_selvoApiContext;
    QPointer<VantorContext> m_vantorContext;
    QPointer<UpdaterContext> m_updaterContext;
    QPointer<MocopiContext> m_mocopi;
    QPointer<InputSettings> m_input;
    bool m_crashDetected;
    QMap<QString, MainContext*> m_contexts;
    int m_updateStatus = -1;
    QString m_updateMessage;
};

} // namespace Tavrin::Selvo::Vevo::Qml
