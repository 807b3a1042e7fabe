/*
 * Builds the context objects that the windows' QML works with and gives each scene a MainContext,
 * kept in a map by its context id. Scenes present at construction get theirs there, later ones
 * through the core's sceneAdded signal. Failures reported by the collaboration manager, the core
 * and the settings become error boxes, and messages from the options go to the current scene's
 * window. Free functions beside the class prepare clips for playback, measure them and retire
 * their players.
 */
#include "qml/common/vevo_gui.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "develop/dialogs.hpp"
#include "develop/file_player.hpp"
#include "develop/media_teardown.hpp"
#include "develop/screens.hpp"
#include "effects/media_manager.hpp"
#include "input/lip_sync_manager.hpp"
#include "online/account_manager.hpp"
#include "qml/about/about_context.hpp"
#include "qml/camera/mobile_settings.hpp"
#include "qml/camera/mocopi_context.hpp"
#include "qml/collaboration/collaboration_context.hpp"
#include "qml/common/input_settings.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/common/service_contexts.hpp"
#include "qml/main/main_context.hpp"
#include "qml/marketplace/selvo_api_context.hpp"
#include "qml/option/option_context.hpp"
#include "qml/script/script_manager_context.hpp"
#include "qml/update/updater_context.hpp"
#include "qml/vantor/vantor_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/base/file_writing.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <algorithm>
#include <exception>
#include <limits>

// The FFmpeg headers declare C functions without marking them for C++; without this block the
// linker would look for mangled names and fail.
extern "C"
{
#include <libavformat/avformat.h>
}

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

void showTransferFailure(const QString& text)
{
    QtEx::showMessageBox(QMessageBox::Critical, QStringLiteral("Error"), text);
}

// The windows' own types, known before any window's QML is read.
void registerWindowTypes()
{
    QtEx::FilePlayer::registerType();
}

} // namespace

// Runs during static initialisation, before main when linked into the program, so the registration
// must not count on an application object.
Q_CONSTRUCTOR_FUNCTION(registerWindowTypes)

QUrl VevoGui::downloadPageUrl()
{
    QUrl url(QStringLiteral("https://selvo.tavrin.com/vevo/download/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("utm_source"), QStringLiteral("vevo"));
    query.addQueryItem(QStringLiteral("utm_medium"), QStringLiteral("app"));
    query.addQueryItem(QStringLiteral("utm_campaign"), QStringLiteral("update"));
    // The address then ends in "?utm_source=vevo&utm_medium=app&utm_campaign=update".
    url.setQuery(query);
    return url;
}

VevoGui::VevoGui(VevoCore* core, AccountManager* account, bool crashDetected)
    : QObject(nullptr), m_core(core), m_account(account)
{
    // All contexts are created before the core is checked, so their getters have an object to
    // return even when there is no core. The plug-in and script contexts then get a null manager.
    m_aboutContext = new AboutContext(core, this);
    m_registeredModelContext = new RegisteredModelContext(core, this);
    m_registeredItemContext = new RegisteredItemContext(core, this);
    m_backgroundContext = new BackgroundContext(core, this);
    m_optionContext = new OptionContext(core, this);
    m_collaboration = new CollaborationContext(core, this);
    m_mobile = new MobileSettings(core, this);
    m_apiPluginContext = new ApiPluginContext(core ? core->apiPluginManager() : nullptr, this);
    m_scriptContext = new ScriptManagerContext(core ? core->scriptManager() : nullptr, this);
    m_accountContext = new AccountManagementContext(core, account, this);
    m_selvoApiContext = new SelvoApiContext(core, this);
    m_vantorContext = new VantorContext(core, this);
    m_updaterContext = new UpdaterContext(core, this);
    m_mocopi = new MocopiContext(core, this);
    m_input = new InputSettings(core, this);

    m_crashDetected = crashDetected;
    setObjectName(QStringLiteral("Vevo Gui"));

    if (!core)
        return;
    // These scenes were added before the sceneAdded connection below exists, so their contexts are
    // made by hand. Connecting after the loop keeps a scene from getting two.
    for (Scene* scene : core->scenes())
        createMainContext(scene->id());

    if (auto* collaboration = core->collaborationManager())
    {
        // The lambdas capture nothing, yet this object is given as context so that the connections
        // end with it.
        connect(collaboration, &CollaborationManager::uploadFailed, this,
                []
                {
                    showTransferFailure(tr("[C500]モデルのアップロードに失敗しました。") + u'\n' +
                                        tr("通信状況等ご確認の上もう一度お試しください。"));
                });
        connect(collaboration, &CollaborationManager::downloadFailed, this,
                []
                {
                    showTransferFailure(tr("[C400]モデルのダウンロードに失敗しました。") + u'\n' +
                                        tr("通信状況等ご確認の上もう一度お試しください。"));
                });
    }
    connect(core, &VevoCore::sceneAdded, this, &VevoGui::onSceneAdded);
    connect(core, &VevoCore::collaborationSceneFailed, this,
            [] { showTransferFailure(tr("[C401]モデルの受信に失敗しました")); });
    if (auto* settings = core->settings())
    {
        connect(settings, &Settings::currentPluginIndexChanged, this, &VevoGui::resetTrackingPlugins);
        connect(settings, &Settings::contentInstallFailed, this,
                [](const QString& file, const QString& reason)
                {
                    showTransferFailure(tr("[E401]ダウンロードした %1 をインストールできませんでした。\n%2")
                                            .arg(file, Framework::reasonSentence(reason)));
                });
    }
    // The signal is overloaded; qOverload picks the form that carries a MessageKind, which matches
    // passUserMessage.
    connect(m_optionContext,
            qOverload<const QString&, const QString&, MessageKind>(&OptionContext::userMessageRequested),
            this, &VevoGui::passUserMessage);
}

VevoGui::~VevoGui() = default;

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

RegisteredModelContext* VevoGui::registeredModelContext() const
{
    return m_registeredModelContext;
}

RegisteredItemContext* VevoGui::registeredItemContext() const
{
    return m_registeredItemContext;
}

BackgroundContext* VevoGui::backgroundContext() const
{
    return m_backgroundContext;
}

CollaborationContext* VevoGui::collaboration() const
{
    return m_collaboration;
}

MobileSettings* VevoGui::mobile() const
{
    return m_mobile;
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

VevoCore* VevoGui::app() const
{
    return m_core;
}

QVariantMap VevoGui::contexts() const
{
    return m_contexts;
}

bool VevoGui::crashDetected() const
{
    return m_crashDetected;
}

void VevoGui::createMainContext(Framework::SceneId id)
{
    // Being a child of this object is what lets mainContexts find the new context, so the parent
    // must stay.
    auto* context = new MainContext(m_core, id, m_account, this);
    connect(context, &MainContext::closed, this,
            [this, context]
            {
                // The user number is read when the window closes, not when the context is made, so
                // it is the one valid at that moment.
                if (m_collaboration)
                    Q_EMIT m_collaboration->mainWindowClosed(context->permanentCollaborationUserNo());
            });
    const QString key = context->contextId();
    // Stored as a QObject pointer because the removal below reads it back as that type. An entry
    // already under the key is replaced.
    m_contexts.insert(key, QVariant::fromValue<QObject*>(context));
    // A later context under the same key keeps its entry.
    connect(context, &QObject::destroyed, this,
            [this, key, context]
            {
                // The context is already being destroyed here, so its pointer may be compared but
                // not used; that is also why the key was copied beforehand.
                if (m_contexts.value(key).value<QObject*>() == context)
                    m_contexts.remove(key);
            });
    // Announced last, so that a listener already finds the context in the map.
    Q_EMIT mainContextAdded(context);
}

MainContext* VevoGui::currentMainContext() const
{
    Scene* scene = m_core ? m_core->currentScene() : nullptr;
    if (!scene)
        return nullptr;
    // Scenes and contexts are matched by number: numberOf turns the scene's id into the value that
    // a context's id() returns. Having no current scene is ordinary and returns null quietly,
    // while a scene without a context is logged.
    const int number = MainContext::numberOf(scene->id());
    for (MainContext* context : mainContexts())
    {
        if (context->id() == number)
            return context;
    }
    qWarning() << "Failed to find main context! Invalid scene ID!" << number;
    return nullptr;
}

QList<MainContext*> VevoGui::mainContexts() const
{
    // The child objects are the record of open contexts, so a deleted one drops out without any
    // bookkeeping. The search also goes through children of children.
    return findChildren<MainContext*>();
}

void VevoGui::open()
{
    Settings* settings = m_core ? m_core->settings() : nullptr;
    QString folder = settings ? settings->lastSelectedDir() : QString();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QtEx::askForFile(
        {QCoreApplication::translate("Tavrin::Selvo::QtEx::FileDialog", "Open model3.json"), folder}, this,
        [this](const QString& path)
        {
            if (path.isEmpty())
                return;
            // Looked up again instead of captured, since the core may have gone while the dialog
            // was open.
            if (Settings* settings = m_core ? m_core->settings() : nullptr)
                settings->setLastSelectedDir(path);
            openFile(path);
        });
}

// Returns the new scene's number as MainContext counts it, or -1. An exception from loading stops
// here and becomes a log entry and a box; a missing core or a null scene gives -1 without a box.
int VevoGui::openFile(const QString& path)
{
    if (!m_core)
        return -1;
    try
    {
        const auto [scene, model] = m_core->addScene(QUrl::fromLocalFile(path));
        Q_UNUSED(model);
        return scene ? MainContext::numberOf(scene->id()) : -1;
    }
    catch (const std::exception& error)
    {
        qCritical() << error.what();
        QtEx::showMessageBox(QMessageBox::Critical, tr("エラー"), tr("読み込めませんでした"));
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

void VevoGui::keepOnScreen(QWindow* window) const
{
    QtEx::keepOnScreen(window);
}

void endWindowPlayer(QObject* player)
{
    auto* file = qobject_cast<QtEx::FilePlayer*>(player);
    // A null pointer or an object of another type ends here, so callers may pass whatever their
    // QML holds.
    if (!file)
        return;
    // From now on the program's, not the engine's: the rule deletes it.
    QQmlEngine::setObjectOwnership(file, QQmlEngine::CppOwnership);
    // The player belongs to the teardown from here on; the caller must not use or delete it
    // afterwards.
    QtEx::MediaTeardown::retire(std::unique_ptr<QObject>(file));
}

namespace
{

// The clip at path, copied there when it is not yet; false when no copy can be written.
bool copyClip(const QByteArray& clip, const QString& path, const QUrl& url)
{
    QFile existing(path);
    // The sizes are compared first, so the old copy is read only when they agree. Comparing the
    // whole content makes a clip that changed under the same name replace its old copy.
    if (existing.open(QIODevice::ReadOnly) && existing.size() == clip.size() && existing.readAll() == clip)
        return true;
    // Closed before writing, because Windows does not let a file be replaced while it is open.
    existing.close();
    // Written whole under a temporary name and renamed, so that a second instance of the program
    // never plays half a copy.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    {
        qWarning() << "Could not copy" << url << "to" << path << ": the folder cannot be made";
        return false;
    }
    if (const Framework::FileWriteResult written = Framework::writeFileWhole(path, clip); !written)
    {
        qWarning() << "Could not copy" << url << "to" << path << ":" << written.reason;
        return false;
    }
    return true;
}

// A folder of this run's own (readable by the user alone), gone with the run: where the clips go
// when the cache folder takes none.
QString runClipFolder()
{
    // Made on the first call and shared by all later ones; Qt replaces the XXXXXX with random
    // characters, so two runs do not meet in one folder.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/selvo-vevo-clips-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}

} // namespace

// Gives back an address that can be played from disk. Anything but a qrc address is returned
// unchanged; an empty result means that the resource is missing or that neither folder took a
// copy.
QUrl playableClipUrl(const QUrl& url)
{
    if (url.scheme() != QStringLiteral("qrc"))
        return url;
    // QFile names resources with a leading colon: "qrc:/media/a.mp4" has the path "/media/a.mp4"
    // and is opened as ":/media/a.mp4".
    QFile resource(QLatin1Char(':') + url.path());
    if (!resource.open(QIODevice::ReadOnly))
    {
        qWarning() << "The clip" << url << "cannot be played: it is not among the resources";
        return {};
    }
    const QByteArray clip = resource.readAll();
    // Keeping the resource's whole path stops clips of the same name in different folders from
    // overwriting each other. The doubled slash in "/resources//media/a.mp4" is removed by
    // cleanPath below.
    const QString relative = QStringLiteral("/resources/") + url.path();
    const auto copiedInto = [&](const QString& folder)
    {
        const QString path = QDir::cleanPath(folder + relative);
        // The folder is tested before the copy is tried, since an empty one would leave a path
        // starting at "/resources", in the root of the disk.
        return !folder.isEmpty() && copyClip(clip, path, url) ? QUrl::fromLocalFile(path) : QUrl();
    };
    // This run's own folder is made only once the cache folder has taken no copy.
    QUrl copied = copiedInto(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    if (copied.isEmpty())
        copied = copiedInto(runClipFolder());
    if (!copied.isEmpty())
        return copied;
    qWarning() << "The clip" << url << "cannot be played: no copy of it could be written";
    return {};
}

// The length in whole milliseconds, or 0 when the address is not a local file, cannot be opened or
// tells no length.
int clipLengthMs(const QUrl& url)
{
    if (!url.isLocalFile())
        return 0;
    // Must start as null so that avformat_open_input allocates the context itself. When opening
    // fails it leaves nothing to close, hence the plain return.
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(url.toLocalFile()).constData(), nullptr, nullptr) != 0)
        return 0;
    // Most containers tell the length in their head; the others once their streams are looked at.
    if (format->duration <= 0 && avformat_find_stream_info(format, nullptr) < 0)
    {
        avformat_close_input(&format);
        return 0;
    }
    // Read before closing, which frees the context and sets the pointer to null.
    const int64_t length = format->duration;
    avformat_close_input(&format);
    return length > 0
               ? int(std::min<int64_t>(length / (AV_TIME_BASE / 1000), std::numeric_limits<int>::max()))
               : 0;
}

void VevoGui::updateCheckMessage(VersionChecker::UpdateChecker::Status status, const QString& message,
                                 const QDateTime& releaseDate)
{
    using Checker = VersionChecker::UpdateChecker;
    qDebug() << "update check";
    if (status == Checker::Unknown)
    {
        qDebug() << "Unknown version. Not registered on server";
        return;
    }
    qDebug() << status;
    qDebug() << message;
    qDebug() << releaseDate;
    // Only Expired and Stable lead to a box; any other status is logged and dropped.
    if (status != Checker::Expired && status != Checker::Stable)
        return;

    // An expired version ends the run whatever the answer: the user learns why even when the
    // service sent no text.
    QString text = message;
    if (text.isEmpty() && status == Checker::Expired)
        text = tr("このバージョンはご利用いただけなくなりました。最新版をダウンロードしてください。");
    const bool expired = status == Checker::Expired;
    // A Stable status without a text has nothing to show and ends here, and the program runs on.
    if (text.isEmpty())
    {
        if (expired)
            QCoreApplication::exit(0);
        return;
    }
    // The answer arrives in the lambda, so expired is captured by value. Stable with Cancel
    // changes nothing, Stable with Yes opens the download page and quits, and Expired quits on
    // either answer, opening the page only on Yes.
    QtEx::showMessageBox(QMessageBox::Information, QStringLiteral("Information"), text,
                         QMessageBox::Yes | QMessageBox::Cancel, this,
                         [expired](int answer)
                         {
                             const bool download = answer == QMessageBox::Yes;
                             if (download)
                                 QDesktopServices::openUrl(downloadPageUrl());
                             if (expired || download)
                                 QCoreApplication::exit(0);
                         });
}

void VevoGui::onSceneAdded(Scene* scene)
{
    if (!scene)
    {
        qWarning() << "Null Scene Added";
        return;
    }
    createMainContext(scene->id());
}

// Runs when the settings' current plug-in index changes. It covers the models of every scene, not
// just the current one, and leaves items out.
void VevoGui::resetTrackingPlugins()
{
    if (!m_core)
        return;
    for (Scene* scene : m_core->scenes())
    {
        for (Model* model : scene->modelsExcludeItem())
            model->resetTrackingPlugin();
    }
}

void VevoGui::passUserMessage(const QString& message, const QString& link, MessageKind kind)
{
    // The message goes to the window of the scene that is current when it arrives; without one it
    // is dropped.
    if (MainContext* context = currentMainContext())
        context->setUserMessage(message, link, kind);
}

} // namespace Tavrin::Selvo::Vevo::Qml
