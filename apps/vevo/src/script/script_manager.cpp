/*
 * Keeps two lists of script paths: the last enabled ones decide whether an appended context starts
 * enabled, and the current ones follow the contexts' enabledChanged signals. The remembered paths
 * must therefore be set before the contexts are appended. Key events pass from a filter on the
 * application through keyText() to the framework's manager. Download signals rebuild the list
 * model from the catalogue once setupDownloadConnections() has found a download manager.
 */
#include "script/script_manager.hpp"

#include "core/vevo_core.hpp"
#include "online/download_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "script/script_download_list.hpp"
#include "settings/folders.hpp"

#include <framework/script/image_painter.hpp>
#include <framework/script/script_global_object.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QKeySequence>

namespace Tavrin::Selvo::Vevo
{

namespace
{
// Points at the manager constructed last; a second one logs a warning and takes over.
ScriptManager* s_instance = nullptr;
} // namespace

ScriptManager::ScriptManager(VevoCore* core, QObject* parent)
    : Framework::ScriptManager(userApplicationScriptDir(), new Framework::ScriptGlobalObject(), parent),
      m_core(core), m_downloadList(new ScriptDownloadList(core, this))
{
    if (s_instance)
    {
        qWarning() << "ScriptManager is already created";
    }
    globalObject()->setRoot(core);
    Framework::ImagePainter::setStampDir(userApplicationScriptDir());
    s_instance = this;
}

ScriptManager::~ScriptManager()
{
    // An earlier manager that goes away must not unregister the later one.
    if (s_instance == this)
    {
        s_instance = nullptr;
    }
}

ScriptManager* ScriptManager::instance()
{
    return s_instance;
}

void ScriptManager::init()
{
    // Owned by the manager; Qt drops the filter when the handler is destroyed with it.
    m_eventHandler = new AppScriptEventHandler(this, this);
    if (QCoreApplication* application = QCoreApplication::instance())
    {
        application->installEventFilter(m_eventHandler);
    }
}

void ScriptManager::append(Framework::ScriptContext* context)
{
    if (!context)
    {
        return;
    }
    // Connected before the enabling below, so that the start of a remembered script also runs
    // through onContextEnabledChanged() and is announced.
    connect(context, &Framework::ScriptContext::enabledChanged, this,
            [this, context](bool enabled) { onContextEnabledChanged(context, enabled); });
    Framework::ScriptManager::append(context);
    if (m_lastEnabledPaths.contains(context->path()))
    {
        context->setEnabled(true);
    }
}

void ScriptManager::onContextEnabledChanged(Framework::ScriptContext* context, bool enabled)
{
    const QString path = context->path();
    // A path that came in enabled through the settings is listed already: listing it again
    // would grow the saved list at every start.
    if (enabled)
    {
        if (!m_currentEnabledPaths.contains(path))
        {
            m_currentEnabledPaths.append(path);
        }
    }
    else
    {
        m_currentEnabledPaths.removeAll(path);
    }
    // Emitted after the list is updated, so a listener that reads currentEnabledScriptPaths() sees
    // the new state.
    Q_EMIT contextEnabledChanged(path, enabled);
}

QStringList ScriptManager::lastEnabledScriptPaths() const
{
    return m_lastEnabledPaths;
}

void ScriptManager::setLastEnabledScriptPaths(const QList<QString>& paths)
{
    m_lastEnabledPaths = paths;
    m_currentEnabledPaths = paths;
}

void ScriptManager::setLastEnabledScriptPath(const QString& path, bool enabled)
{
    if (enabled)
    {
        m_lastEnabledPaths.append(path);
    }
    else
    {
        m_lastEnabledPaths.removeAll(path);
    }
}

QStringList ScriptManager::currentEnabledScriptPaths() const
{
    return m_currentEnabledPaths;
}

void ScriptManager::reload()
{
    if (!m_core)
    {
        return;
    }
    m_core->reloadScript();
    for (Scene* scene : m_core->scenes())
    {
        for (Model* model : scene->modelsIncludeItem())
        {
            if (model)
            {
                model->reloadScript();
            }
        }
    }
}

bool ScriptManager::hasApplicationScript() const
{
    return !applicationScriptContexts().isEmpty();
}

bool ScriptManager::hasModelScript(Framework::ModelId id) const
{
    // Testing the model first answers false for an id the core does not know.
    return m_core && m_core->model(id) && !modelScriptContexts(id).isEmpty();
}

ScriptDownloadList* ScriptManager::downloadList() const
{
    return m_downloadList;
}

void ScriptManager::setupDownloadConnections()
{
    DownloadManager* downloads = m_core ? m_core->downloadManager() : nullptr;
    if (!downloads)
    {
        qWarning() << "DownloadManager not available for ScriptManager";
        return;
    }
    connect(downloads, &DownloadManager::updateInfoChanged, this, &ScriptManager::createDownloadList);
    connect(downloads, &DownloadManager::scriptInfoDownloaded, this, &ScriptManager::createDownloadList);
    if (m_downloadList)
    {
        m_downloadList->setupConnections();
    }
}

void ScriptManager::createDownloadList()
{
    // Without a download manager the entries stay empty and the old rows remain.
    DownloadManager* downloads = m_core ? m_core->downloadManager() : nullptr;
    if (!m_core || !m_downloadList)
    {
        return;
    }
    const QList<ScriptUpdateInfo> entries =
        downloads ? downloads->scriptUpdateInfo() : QList<ScriptUpdateInfo>();
    // A catalogue without scripts keeps the rows of the last one that had some.
    if (entries.isEmpty())
    {
        return;
    }
    // The old rows go first, since append() adds at the end and would otherwise repeat the
    // catalogue at the next signal.
    m_downloadList->clear();
    for (const ScriptUpdateInfo& entry : entries)
    {
        m_downloadList->append(ScriptDownloadData::from(entry));
    }
}

AppScriptEventHandler::AppScriptEventHandler(Framework::ScriptManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
}

QString AppScriptEventHandler::keyText(int key, Qt::KeyboardModifiers modifiers)
{
    // A modifier key can carry its own flag, as Shift with ShiftModifier; naming it here without
    // the flags gives "Shift" alone. Key_A with Ctrl and Shift goes to the default case and gives
    // "Ctrl+Shift+A".
    switch (key)
    {
    case Qt::Key_Shift:
        return QStringLiteral("Shift");
    case Qt::Key_Control:
        return QStringLiteral("Ctrl");
    case Qt::Key_Alt:
        return QStringLiteral("Alt");
    case Qt::Key_Meta:
        return QStringLiteral("Meta");
    default:
        return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)))
            .toString(QKeySequence::PortableText);
    }
}

bool AppScriptEventHandler::eventFilter(QObject* watched, QEvent* event)
{
    // The filter on the application sees far more than key events, so the type is tested first;
    // the cast to QKeyEvent below relies on it.
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched || !m_manager ||
        !watched->objectName().startsWith(QLatin1String("RootWindow")))
    {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key repeats its events; dropping the repeats leaves the scripts one press and one
    // release.
    if (key->isAutoRepeat())
    {
        return false;
    }
    const QString text = keyText(key->key(), key->modifiers());
    if (press)
    {
        m_manager->keyPressEvent(text);
    }
    else
    {
        m_manager->keyReleaseEvent(text);
    }
    return false;
}

} // namespace Tavrin::Selvo::Vevo
