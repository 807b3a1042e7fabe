#include "script/script_manager.hpp"

#include "core/vevo_core.hpp"
#include "settings/folders.hpp"

#include <framework/script/image_painter.hpp>
#include <framework/script/script_global_object.hpp>

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

ScriptManager::ScriptManager(VevoCore* core, QObject* parent)
    : Framework::ScriptManager(userApplicationScriptDir(), new Framework::ScriptGlobalObject(), parent),
      m_core(core)
{
    globalObject()->setRoot(core);
    Framework::ImagePainter::setStampDir(userApplicationScriptDir());
}

void ScriptManager::append(Framework::ScriptContext* context)
{
    if (!context)
    {
        return;
    }
    connect(context, &Framework::ScriptContext::enabledChanged, this,
            [this, context](bool enabled) { setLastEnabledScriptPath(context->path(), enabled); });
    Framework::ScriptManager::append(context);
    // After the framework follows its switch, so that a remembered script runs at once.
    context->setEnabled(m_enabledPaths.contains(context->path()));
}

QStringList ScriptManager::currentEnabledScriptPaths() const
{
    return m_enabledPaths;
}

void ScriptManager::setLastEnabledScriptPath(const QString& path, bool enabled)
{
    if (enabled)
    {
        if (!m_enabledPaths.contains(path))
        {
            m_enabledPaths.append(path);
        }
    }
    else
    {
        m_enabledPaths.removeAll(path);
    }
}

void ScriptManager::setLastEnabledScriptPaths(const QList<QString>& paths)
{
    m_enabledPaths.clear();
    for (const QString& path : paths)
    {
        setLastEnabledScriptPath(path, true);
    }
}

void ScriptManager::setupDownloadConnections()
{
    if (!m_core || !m_core->downloadManager())
    {
        qWarning() << "DownloadManager not available for ScriptManager";
        return;
    }
    // No script comes from the catalogue yet: nothing to follow.
}

void ScriptManager::reload()
{
    if (m_core)
    {
        m_core->reloadScript();
    }
}

} // namespace Tavrin::Selvo::Vevo
