#include <framework/script/script_manager.hpp>

#include <framework/script/script_delegate.hpp>
#include <framework/script/script_template_list.hpp>

namespace Tavrin::Selvo::Framework
{

ScriptManager::ScriptManager(QObject* parent) : QObject(parent), m_templates(new ScriptTemplateList(this)) {}

ScriptManager::~ScriptManager() = default;

void ScriptManager::append(ScriptContext* context)
{
    if (!context)
    {
        return;
    }
    context->setParent(this);
    context->setScriptingEnabled(m_enabled);
    m_contexts.append(context);
    if (m_readyToStart && context->ready())
    {
        context->startEvent();
    }
}

void ScriptManager::remove(const QString& path)
{
    for (qsizetype i = 0; i < m_contexts.size(); ++i)
    {
        ScriptContext* context = m_contexts.at(i);
        if (context && context->path() == path)
        {
            // Out of the list at once, so that a second remove of the path finds the next one.
            m_contexts.removeAt(i);
            context->deleteLater();
            return;
        }
    }
}

QList<QPointer<ScriptContext>> ScriptManager::scriptContexts() const
{
    QList<QPointer<ScriptContext>> contexts;
    for (const auto& context : m_contexts)
    {
        if (context)
        {
            contexts.append(context);
        }
    }
    return contexts;
}

void ScriptManager::setDelegate(ScriptDelegate* delegate)
{
    if (delegate && !delegate->parent())
    {
        delegate->setParent(this);
    }
    m_delegate = delegate;
}

ScriptDelegate* ScriptManager::delegate() const
{
    return m_delegate;
}

bool ScriptManager::enabled() const
{
    return m_enabled;
}

void ScriptManager::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
    {
        return;
    }
    m_enabled = enabled;
    for (const auto& context : scriptContexts())
    {
        context->setScriptingEnabled(enabled);
    }
    Q_EMIT enabledChanged(enabled);
}

bool ScriptManager::isReadyToStart() const
{
    return m_readyToStart;
}

void ScriptManager::setReadyToStartEvent()
{
    m_readyToStart = true;
    if (!m_enabled)
    {
        return;
    }
    for (const auto& context : scriptContexts())
    {
        if (context && context->ready())
        {
            context->startEvent();
        }
    }
    Q_EMIT startEventOccurred();
}

void ScriptManager::applicationUpdateEvent()
{
    if (!m_enabled)
    {
        return;
    }
    for (const auto& context : scriptContexts())
    {
        // A script may remove contexts while it runs: each is checked again before its turn.
        if (context && context->ready() && context->type() != ScriptContext::ModelScript)
        {
            context->updateEvent();
        }
    }
    Q_EMIT applicationUpdateEventOccurred();
}

void ScriptManager::paintEvent()
{
    if (!m_enabled)
    {
        return;
    }
    for (const auto& context : scriptContexts())
    {
        if (context && context->ready())
        {
            context->paintEvent();
        }
    }
    Q_EMIT paintEventOccurred();
}

ScriptTemplateList* ScriptManager::scriptTemplateList() const
{
    return m_templates;
}

} // namespace Tavrin::Selvo::Framework
