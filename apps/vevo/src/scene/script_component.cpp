/*
 * Creates and drops script contexts as .js files come and go, and carries values and events
 * between the model and its scripts. Contexts enter through load() from packaged bytes, through
 * reload() by comparing path lists, and through onDirectoryChanged() once reload() has set up the
 * watcher. Each way also hands the context to scriptManager when there is one. A context's path is
 * what ties it to its file, so homePath has to be set before load() and reload(). In a frame,
 * updateTrackingEvent() writes the live values that takeEditedValues() later collects, and
 * updateBuffer() fills what controlValues() reads.
 */
#include "scene/script_component.hpp"

#include "scene/model.hpp"
#include "script/script_manager.hpp"

#include <framework/loading/model_files.hpp>
#include <framework/pipeline/tracking_clock.hpp>
#include <framework/script/model_script_context.hpp>
#include <framework/script/script_dir_info.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_vevo_parameter_values.hpp>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace Tavrin::Selvo::Vevo
{

ScriptComponent::~ScriptComponent()
{
    if (!scriptManager || !scriptModel)
    {
        return;
    }
    // An exception that leaves a destructor ends the program, so a failed removal has to be caught
    // here.
    try
    {
        scriptManager->scriptDirInfoList()->remove(scriptModel->nativeId());
    }
    catch (const std::exception&)
    {
        // The framework model is already gone: its entry went with the list's next reset.
    }
}

void ScriptComponent::setup(Model* model)
{
    if (scriptManager && model)
    {
        scriptManager->scriptDirInfoList()->append(*model);
    }
}

Framework::ModelScriptContext* ScriptComponent::createContext(QObject* parent)
{
    return new Framework::ModelScriptContext(scriptModel, nullptr, parent);
}

void ScriptComponent::load(const Framework::ModelFiles& files, QObject* parent)
{
    for (auto entry = files.entries.cbegin(); entry != files.entries.cend(); ++entry)
    {
        const QString& path = entry.key();
        // The keys are relative and compared case-sensitively: "scripts/a.js" and
        // "scripts/sub/a.js" pass, "motions/a.js" and "scripts/a.JS" do not.
        if (!path.startsWith(QLatin1String("scripts/")) || !path.endsWith(QLatin1String(".js")))
        {
            continue;
        }
        Framework::ModelScriptContext* context = createContext(parent);
        context->setName(QFileInfo(path).fileName());
        // Plain joining, so homePath must end with a separator. The result must also read like the
        // absolute paths reload() lists, or the same file would count as new there and this
        // context as gone.
        context->setPath(homePath + path);
        context->setBytes(entry.value());
        context->watchScriptFile();
        contexts.append(context);
        if (scriptManager)
        {
            scriptManager->append(context);
        }
    }
}

QString ScriptComponent::scriptRootPath() const
{
    return QDir(homePath).filePath(QStringLiteral("scripts"));
}

// Touches the manager only; both callers take the context out of contexts first.
void ScriptComponent::forget(const QString& path)
{
    if (scriptManager)
    {
        scriptManager->remove(path);
        scriptManager->setLastEnabledScriptPath(path, false);
    }
}

void ScriptComponent::reload(QObject* parent)
{
    const QString root = scriptRootPath();
    const QDir folder(root);
    // Without the folder all contexts are dropped and no watcher is made. The manager's
    // last-enabled mark stays as it is, unlike in forget().
    if (!folder.exists())
    {
        for (const auto& context : contexts)
        {
            if (context && scriptManager)
            {
                scriptManager->remove(context->path());
            }
        }
        contexts.clear();
        return;
    }

    QStringList disk;
    const QFileInfoList entries = folder.entryInfoList(
        {QStringLiteral("*.js")}, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries)
    {
        disk.append(entry.absoluteFilePath());
    }
    // Taken before anything is added. With a.js and b.js on disk and b.js and c.js loaded, a.js
    // gets a context, b.js keeps its own and c.js goes.
    QStringList loaded;
    for (const auto& context : contexts)
    {
        if (context)
        {
            loaded.append(context->path());
        }
    }
    for (const QString& path : disk)
    {
        if (loaded.contains(path))
        {
            continue;
        }
        Framework::ModelScriptContext* context = createContext(parent);
        context->load(path);
        if (scriptManager)
        {
            scriptManager->append(context);
        }
        contexts.append(context);
    }
    for (const QString& path : loaded)
    {
        if (disk.contains(path))
        {
            continue;
        }
        // Only the pointer leaves the list; the context object itself is not deleted here.
        contexts.removeIf([&path](const QPointer<Framework::ModelScriptContext>& context)
                          { return context && context->path() == path; });
        forget(path);
    }

    if (!watcher)
    {
        watcher = new QFileSystemWatcher(parent);
        watcher->addPath(root);
        // Naming parent as the receiver ends the connection with it. The lambda also holds this,
        // so the component must still exist whenever a change is delivered.
        QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, parent,
                         [this, parent](const QString& path) { onDirectoryChanged(path, parent); });
    }
}

void ScriptComponent::onDirectoryChanged(const QString& path, QObject* parent)
{
    qDebug() << "Directory Changed" << path;
    const QFileInfoList entries = QDir(path).entryInfoList({QStringLiteral("*.js")});
    for (const QFileInfo& entry : entries)
    {
        if (scriptManager && scriptManager->contains(entry.absoluteFilePath()))
        {
            continue;
        }
        // Opened only to see that it can be read, then closed again. A file that fails gets no
        // context, so a later directory change tries it anew.
        QFile file(entry.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
        {
            qWarning() << "Failed to open script!" << entry;
            continue;
        }
        file.close();
        qDebug() << "Load Script" << entry;
        Framework::ModelScriptContext* context = createContext(parent);
        context->load(entry.absoluteFilePath());
        contexts.append(context);
        if (scriptManager)
        {
            scriptManager->append(context);
        }
    }
    const auto listed = [&entries](const QString& contextPath)
    {
        return std::any_of(entries.cbegin(), entries.cend(),
                           [&](const QFileInfo& e) { return e == QFileInfo(contextPath); });
    };
    // Collected first, because contexts must not shrink while it is being iterated.
    QStringList dropped;
    for (const auto& context : contexts)
    {
        if (context && !listed(context->path()))
        {
            dropped.append(context->path());
        }
    }
    for (const QString& gone : dropped)
    {
        qDebug() << "Remove Script" << gone;
        contexts.removeIf([&gone](const QPointer<Framework::ModelScriptContext>& context)
                          { return context && context->path() == gone; });
        forget(gone);
    }
}

void ScriptComponent::updateTrackingEvent(const Framework::SourceParameters& values)
{
    if (scriptModel && scriptModel->vevoParameters())
    {
        // Set before any update runs, so the scripts read this frame's values and not the last
        // one's.
        scriptModel->vevoParameters()->setValues(values.values());
    }
    for (const auto& context : contexts)
    {
        if (context && context->ready() && context->isCallable(QStringLiteral("update")))
        {
            context->updateTrackingEvent();
        }
    }
}

Framework::SourceParameters ScriptComponent::takeEditedValues()
{
    if (!scriptModel || !scriptModel->vevoParameters())
    {
        return {};
    }
    return Framework::SourceParameters(scriptModel->vevoParameters()->takeEditedValues());
}

void ScriptComponent::updateBuffer()
{
    if (!scriptModel || !scriptModel->rootEnabled())
    {
        // Emptied at once, so values set before scripting went off do not linger in
        // controlValues() until they expire.
        parameterBuffer.samples.clear();
        return;
    }
    parameterBuffer.push(Framework::SourceParameters(scriptModel->parameterValues()),
                         Framework::TrackingClock::now());
    scriptModel->refreshParameters();
}

void ScriptComponent::userMotionEvent(const QString& text)
{
    for (const auto& context : contexts)
    {
        if (context && context->ready() && context->isCallable(QStringLiteral("userEvent")))
        {
            context->userEvent(scriptModel, text);
        }
    }
    if (!scriptManager)
    {
        return;
    }
    for (Framework::ScriptContext* context : scriptManager->applicationScriptContexts())
    {
        if (context && context->ready() && context->isCallable(QStringLiteral("userEvent")))
        {
            context->userEvent(scriptModel, text);
        }
    }
}

} // namespace Tavrin::Selvo::Vevo
