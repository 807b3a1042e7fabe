/*
 * Holds the list of script contexts, runs and stops them with one global switch, and passes
 * application, paint, key and mouse events on to them. The switch, the delegate and the global
 * object live in SharedData, where the script bindings read the same state. Events travel through
 * fanOut, and the matching signal follows only if scripts were enabled. The list holds QPointers
 * because a context may be destroyed elsewhere; its destroyed signal then clears the entry and
 * announces the removal.
 */
#include <framework/script/model_script_context.hpp>
#include <framework/script/script_dir_info.hpp>
#include <framework/script/script_global_object.hpp>
#include <framework/script/script_manager.hpp>
#include <framework/script/script_shared_data.hpp>
#include <framework/script/script_template_list.hpp>

#include <QDebug>
#include <QFile>

namespace Tavrin::Selvo::Framework
{

using Script::Private::SharedData;

ScriptManager::ScriptManager(const QString& applicationScriptDir, ScriptGlobalObject* globalObject,
                             QObject* parent)
    : QObject(parent), m_scriptDirInfoList(new ScriptDirInfoList(applicationScriptDir, this)),
      m_scriptTemplateList(new ScriptTemplateList(this))
{
    if (globalObject)
    {
        // A global object that already has a parent stays with that owner and may be destroyed
        // before this manager, so later uses test the pointer first.
        if (!globalObject->parent())
        {
            globalObject->setParent(this);
        }
        m_globalObject = globalObject;
    }
    else
    {
        m_globalObject = new ScriptGlobalObject(this);
    }
    SharedData::globalObject = m_globalObject.data();
}

ScriptManager::~ScriptManager()
{
    SharedData::enabled = false;
    SharedData::delegate = nullptr;
    // Another manager may have put its own global object here since; that one is left in place.
    // The switch and the delegate are reset in either case.
    if (SharedData::globalObject == m_globalObject)
    {
        SharedData::globalObject = nullptr;
    }
}

void ScriptManager::init() {}

void ScriptManager::append(ScriptContext* context)
{
    if (!context)
    {
        return;
    }
    // init() runs once, at the first append of a non-null context and before that context is in
    // the list.
    if (!m_initialized)
    {
        init();
        m_initialized = true;
    }
    m_contexts.append(context);
    // The lambda holds a raw pointer, but Qt drops the connection together with its sender, so it
    // is not called for a destroyed context.
    connect(context, &ScriptContext::enabledChanged, this,
            [this, context](bool value) { onContextEnabledChanged(context, value); });
    // The path of this moment: the one the removal announces, whatever it became later.
    connect(context, &QObject::destroyed, this, [this, path = context->path()] { onContextDestroyed(path); });
    Q_EMIT appended(context);
}

void ScriptManager::onContextEnabledChanged(ScriptContext* context, bool value)
{
    // With the global switch off, a context's own flag changes nothing yet; setEnabled(true) later
    // runs the contexts whose flag is set by then.
    if (!SharedData::enabled)
    {
        return;
    }
    if (value)
    {
        context->run();
        // Before the application is ready only run() happens here; setReadyToStartEvent sends the
        // start event later.
        if (m_readyToStartEvent)
        {
            context->startEvent();
        }
    }
    else
    {
        context->stop();
    }
}

void ScriptManager::onContextDestroyed(const QString& path)
{
    // Qt clears QPointers before it emits destroyed, so the dead context shows up as a null entry.
    // If removeScriptFile has already dropped the entry, nothing is erased and removed is not
    // emitted a second time.
    if (m_contexts.removeIf([](const QPointer<ScriptContext>& context) { return context.isNull(); }) > 0)
    {
        Q_EMIT removed(path);
    }
}

void ScriptManager::remove(const QString& path)
{
    for (const auto& context : std::as_const(m_contexts))
    {
        if (context && context->path() == path)
        {
            // Deletion waits for the event loop, so a script can ask for its own removal while it
            // is still running. The entry stays until then; onContextDestroyed erases it and emits
            // removed. Only the first match is taken.
            context->deleteLater();
            return;
        }
    }
}

void ScriptManager::removeScriptFile(const QString& path)
{
    // Only the path of a listed context gets as far as the disk; for an unknown path the method
    // ends without touching a file.
    const qsizetype dropped = m_contexts.removeIf([&path](const QPointer<ScriptContext>& context)
                                                  { return context && context->path() == path; });
    if (dropped == 0)
    {
        return;
    }
    // A failed deletion is only logged: the entry is already gone, so removed is still emitted.
    if (!QFile::remove(path))
    {
        qWarning() << "Failed to remove!" << path;
    }
    qDebug() << "removed" << m_contexts.size();
    Q_EMIT removed(path);
}

void ScriptManager::setEnabled(bool value)
{
    if (value == SharedData::enabled)
    {
        return;
    }
    // Set before the loop, so a script that runs or stops below already reads the new value, for
    // example through ScriptModel::rootEnabled.
    SharedData::enabled = value;
    if (m_globalObject)
    {
        m_globalObject->resetCache();
    }
    // A copy, because script code called in the loop may add or remove contexts and would
    // otherwise change the list being walked. Contexts added meanwhile are not visited.
    const auto contexts = m_contexts;
    for (const auto& context : contexts)
    {
        if (!context || !context->enabled())
        {
            continue;
        }
        if (value)
        {
            context->run();
            // run() may have destroyed the context, hence the second test of the pointer.
            if (m_readyToStartEvent && context)
            {
                context->startEvent();
            }
        }
        else
        {
            context->stop();
        }
    }
    Q_EMIT enabledChanged(value);
}

bool ScriptManager::enabled() const
{
    return SharedData::enabled;
}

void ScriptManager::setDelegate(ScriptDelegateInterface* delegate)
{
    SharedData::delegate = delegate;
}

// Calls event for each live, enabled context in list order. The result tells whether scripts are
// enabled, not whether a context was reached: with an empty list it is still true, and the caller
// emits its signal.
template <typename Event> bool ScriptManager::fanOut(Event&& event, bool includeModelScripts)
{
    if (!SharedData::enabled)
    {
        return false;
    }
    // As in setEnabled, the walk uses a copy, since an event handler may change m_contexts.
    const auto contexts = m_contexts;
    for (const auto& context : contexts)
    {
        // Checked again at each turn: a script may destroy or switch off a context that follows.
        if (context && context->enabled() &&
            (includeModelScripts || context->type() != ScriptContext::ModelScript))
        {
            event(*context);
        }
    }
    return true;
}

void ScriptManager::setReadyToStartEvent()
{
    // The flag is kept even while scripts are off. In that case nothing is sent now, and
    // setEnabled(true) sends the start event to each context right after its run().
    m_readyToStartEvent = true;
    if (fanOut([](ScriptContext& context) { context.startEvent(); }))
    {
        Q_EMIT startEventOccurred();
    }
}

bool ScriptManager::isReadyToStart() const
{
    return m_readyToStartEvent;
}

void ScriptManager::applicationUpdateEvent()
{
    // Tested here as well as in fanOut, so that the cache of the global object is left alone while
    // scripts are off.
    if (!SharedData::enabled)
    {
        return;
    }
    if (m_globalObject)
    {
        // Must come before the fan-out, so that no script of this update runs ahead of the reset.
        m_globalObject->resetCache();
    }
    // Model scripts get their update from their model, with its live values.
    if (fanOut([](ScriptContext& context) { context.updateEvent(); }, false))
    {
        Q_EMIT applicationUpdateEventOccurred();
    }
}

void ScriptManager::paintEvent()
{
    if (fanOut([](ScriptContext& context) { context.paintEvent(); }))
    {
        Q_EMIT paintEventOccurred();
    }
}

void ScriptManager::keyPressEvent(const QString& key)
{
    if (fanOut([&key](ScriptContext& context) { context.keyPressEvent(key); }))
    {
        Q_EMIT keyPressEventOccurred(key);
    }
}

void ScriptManager::keyReleaseEvent(const QString& key)
{
    if (fanOut([&key](ScriptContext& context) { context.keyReleaseEvent(key); }))
    {
        Q_EMIT keyReleaseEventOccurred(key);
    }
}

void ScriptManager::mousePressEvent(float x, float y, Qt::MouseButton button)
{
    if (fanOut([=](ScriptContext& context) { context.mousePressEvent(x, y, button); }))
    {
        Q_EMIT mousePressEventOccurred(x, y, button);
    }
}

void ScriptManager::mouseReleaseEvent(float x, float y, Qt::MouseButton button)
{
    if (fanOut([=](ScriptContext& context) { context.mouseReleaseEvent(x, y, button); }))
    {
        Q_EMIT mouseReleaseEventOccurred(x, y, button);
    }
}

void ScriptManager::mouseMoveEvent(float x, float y)
{
    if (fanOut([=](ScriptContext& context) { context.mouseMoveEvent(x, y); }))
    {
        Q_EMIT mouseMoveEventOccurred(x, y);
    }
}

void ScriptManager::mouseWheelEvent(float x, float y)
{
    if (fanOut([=](ScriptContext& context) { context.mouseWheelEvent(x, y); }))
    {
        Q_EMIT mouseWheelEventOccurred(x, y);
    }
}

int ScriptManager::count() const
{
    return int(m_contexts.size());
}

QList<QPointer<ScriptContext>> ScriptManager::scriptContexts() const
{
    return m_contexts;
}

// Gives the first live context with this path, or null. The list stays the owner of nothing: the
// pointer is valid only as long as the context lives.
ScriptContext* ScriptManager::scriptContext(const QString& path) const
{
    for (const auto& context : m_contexts)
    {
        if (context && context->path() == path)
        {
            return context;
        }
    }
    return nullptr;
}

ScriptContext* ScriptManager::scriptContext(unsigned long index) const
{
    // The index is a position in the list and shifts when an earlier context is removed. An index
    // past the end gives null.
    return index < static_cast<unsigned long>(m_contexts.size()) ? m_contexts.at(qsizetype(index)).data()
                                                                 : nullptr;
}

bool ScriptManager::contains(const QString& path) const
{
    return scriptContext(path) != nullptr;
}

QList<ModelScriptContext*> ScriptManager::modelScriptContexts() const
{
    QList<ModelScriptContext*> found;
    for (const auto& context : m_contexts)
    {
        if (context && context->type() == ScriptContext::ModelScript)
        {
            // Both the reported type and the real class must fit; a context that only reports the
            // type is left out, so the result holds no null pointers.
            if (auto* model = qobject_cast<ModelScriptContext*>(context.data()))
            {
                found.append(model);
            }
        }
    }
    return found;
}

QList<ModelScriptContext*> ScriptManager::modelScriptContexts(ModelId id) const
{
    QList<ModelScriptContext*> found = modelScriptContexts();
    // Filters the fresh list built by the overload above, so m_contexts is not touched.
    found.removeIf([id](const ModelScriptContext* context) { return context->modelId() != id; });
    return found;
}

QList<ScriptContext*> ScriptManager::applicationScriptContexts() const
{
    QList<ScriptContext*> found;
    for (const auto& context : m_contexts)
    {
        if (context && context->type() == ScriptContext::ApplicationScript)
        {
            found.append(context);
        }
    }
    return found;
}

ScriptDirInfoList* ScriptManager::scriptDirInfoList() const
{
    return m_scriptDirInfoList;
}

ScriptTemplateList* ScriptManager::scriptTemplateList() const
{
    return m_scriptTemplateList;
}

// Can be null when the object was passed in with another owner that has since destroyed it.
ScriptGlobalObject* ScriptManager::globalObject() const
{
    return m_globalObject;
}

} // namespace Tavrin::Selvo::Framework
