/*
 * Creates the application-wide context objects, keeps one main context for each scene of the core
 * and opens model files as new scenes. The constructor subscribes to the core's scene signals and
 * then takes in the scenes already there. addContext and removeContext keep the map m_contexts in
 * step, and contextsChanged tells QML to read it again. openUrl ends in openFile, and both report
 * failure as -1.
 */
#include "qml/vevo_gui.hpp"

#include "core/vevo_core.hpp"
#include "effects/media_manager.hpp"
#include "input/lip_sync_manager.hpp"
#include "online/account_manager.hpp"
#include "qml/about_context.hpp"
#include "qml/input_settings.hpp"
#include "qml/main_context.hpp"
#include "qml/mocopi_context.hpp"
#include "qml/option_context.hpp"
#include "qml/service_contexts.hpp"
#include "scene/scene.hpp"

#include <QDebug>
#include <QDesktopServices>
#include <QStandardPaths>

#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

// The contexts are children of this object and are deleted with it. With a null core they are
// still created, but no scenes are followed.
VevoGui::VevoGui(VevoCore* core, AccountManager* account, bool crashDetected, QObject* parent)
    : QObject(parent), m_core(core), m_account(account), m_aboutContext(new AboutContext(core, this)),
      m_optionContext(new OptionContext(core, this)), m_apiPluginContext(new ApiPluginContext(core, this)),
      m_scriptContext(new ScriptManagerContext(core, this)),
      m_accountContext(new AccountManagementContext(core, account, this)),
      m_selvoApiContext(new SelvoApiContext(core, this)), m_vantorContext(new VantorContext(core, this)),
      m_updaterContext(new UpdaterContext(core, this)), m_mocopi(new MocopiContext(core, this)),
      m_input(new InputSettings(core, this)), m_crashDetected(crashDetected)
{
    setObjectName(QStringLiteral("Vevo Gui"));
    if (!core)
        return;
    // The signals cover later scenes, the loop those that already exist. Signals emitted by the
    // loop come before outside code can connect, so early contexts have to be read from contexts()
    // or mainContexts().
    connect(core, &VevoCore::sceneAdded, this, &VevoGui::addContext);
    connect(core, &VevoCore::sceneRemoved, this, &VevoGui::removeContext);
    for (auto* scene : core->scenes())
        addContext(scene);
}

VevoGui::~VevoGui() = default;

bool VevoGui::crashDetected() const
{
    return m_crashDetected;
}

QVariantMap VevoGui::contexts() const
{
    QVariantMap map;
    // Values are stored as plain QObject pointers, a type QML can use directly from a variant map.
    for (auto it = m_contexts.cbegin(); it != m_contexts.cend(); ++it)
        map.insert(it.key(), QVariant::fromValue<QObject*>(it.value()));
    return map;
}

MainContext* VevoGui::context(const QString& contextId) const
{
    // An unknown id gives null.
    return m_contexts.value(contextId);
}

AboutContext* VevoGui::aboutContext() const
{
    return m_aboutContext;
}

OptionContext* VevoGui::optionContext() const
{
    return m_optionContext;
}

ApiPluginContext* VevoGui::apiPluginContext() const
{
    return m_apiPluginContext;
}

ScriptManagerContext* VevoGui::scriptContext() const
{
    return m_scriptContext;
}

AccountManagementContext* VevoGui::account() const
{
    return m_accountContext;
}

SelvoApiContext* VevoGui::selvoApiContext() const
{
    return m_selvoApiContext;
}

VantorContext* VevoGui::vantorContext() const
{
    return m_vantorContext;
}

UpdaterContext* VevoGui::updaterContext() const
{
    return m_updaterContext;
}

MocopiContext* VevoGui::mocopi() const
{
    return m_mocopi;
}

InputSettings* VevoGui::input() const
{
    return m_input;
}

LipSyncManager* VevoGui::lipSyncManager() const
{
    return m_core ? m_core->lipSyncManager() : nullptr;
}

MediaManager* VevoGui::mediaManager() const
{
    return m_core ? m_core->mediaManager() : nullptr;
}

QList<MainContext*> VevoGui::mainContexts() const
{
    // Reads the object tree, not the map, so a context that removeContext has taken out is still
    // listed until its deferred deletion runs.
    return findChildren<MainContext*>();
}

int VevoGui::open()
{
    return -1;
}

int VevoGui::openFile(const QString& path)
{
    if (!m_core)
        return -1;
    try
    {
        const auto [scene, model] = m_core->addScene(QUrl::fromLocalFile(path));
        Q_UNUSED(model);
        return scene ? int(scene->id().toInt()) : -1;
    }
    catch (const std::exception& error)
    {
        qCritical() << error.what();
        return -1;
    }
}

int VevoGui::openUrl(const QUrl& url)
{
    if (!url.isLocalFile())
    {
        qWarning() << "Invalid URL" << url;
        return -1;
    }
    return openFile(url.toLocalFile());
}

void VevoGui::openLogDir()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qDebug() << "open" << folder;
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

int VevoGui::updateStatus() const
{
    return m_updateStatus;
}

QString VevoGui::updateMessage() const
{
    return m_updateMessage;
}

// Both values are stored before the one signal their properties share, so a reader never sees a
// new status with an old message. The release date is only logged.
void VevoGui::updateCheckMessage(int status, const QString& message, const QDateTime& releaseDate)
{
    qInfo() << "Update check:" << status << message << releaseDate;
    m_updateStatus = status;
    m_updateMessage = message;
    Q_EMIT updateCheckMessageChanged();
}

void VevoGui::addContext(Scene* scene)
{
    auto* context = new MainContext(m_core, scene->id(), m_account, this);
    // A scene id is used once per run, so its context id is too.
    m_contexts.insert(context->contextId(), context);
    // By the time destroyed is emitted only the QObject part is left, so the key is captured
    // beforehand and the pointer is merely compared. After removeContext the entry is already
    // gone, the comparison fails and no second signal follows. When this object is destroyed
    // itself, Qt cuts the connection before deleting the children, so the lambda does not touch
    // the dead map.
    connect(context, &QObject::destroyed, this,
            [this, key = context->contextId(), context]
            {
                if (m_contexts.value(key) == context && m_contexts.remove(key) > 0)
                    Q_EMIT contextsChanged();
            });
    // The map is complete before either signal, so a mainContextAdded handler can already find the
    // new context by its id.
    Q_EMIT contextsChanged();
    Q_EMIT mainContextAdded(context);
}

void VevoGui::removeContext(Framework::SceneId id)
{
    // take removes the entry before the signal, so QML reading the map again no longer finds it,
    // and gives null for an unknown scene. deleteLater keeps the object alive for code still using
    // it in this call.
    if (auto* context = m_contexts.take(MainContext::contextIdOf(id)))
    {
        Q_EMIT contextsChanged();
        context->deleteLater();
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
