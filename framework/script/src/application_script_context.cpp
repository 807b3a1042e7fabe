/*
 * Gives an application-wide script the shared global object as its context argument and keeps its
 * "scene" and "model" globals current. The base class's callFunction() runs
 * setupGlobalProperties() just before it calls a script function, so the script sees what the
 * delegate reports at that moment.
 */
#include <framework/script/application_script_context.hpp>
#include <framework/script/script_delegate_interface.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QDebug>
#include <QJSEngine>

#include <exception>

namespace Tavrin::Selvo::Framework
{

using Script::Private::SharedData;

ApplicationScriptContext::ApplicationScriptContext(QJSEngine* engine, QObject* parent)
    : ScriptContext(ApplicationScript, engine, parent)
{
    // The variant must hold exactly QObject*: the base class tests for that type before wrapping,
    // and a null global object then becomes null in the script.
    setContextArgument(QVariant::fromValue<QObject*>(SharedData::globalObject.data()));
}

void ApplicationScriptContext::setupGlobalProperties()
{
    ScriptDelegateInterface* delegate = SharedData::delegate;
    if (!delegate)
    {
        return;
    }
    // The application's delegate throws only once its core is gone; no exception may leave an
    // event call.
    try
    {
        if (QObject* scene = delegate->currentScene())
        {
            const auto id = delegate->currentSceneId();
            auto value = m_sceneValues.find(id);
            if (value == m_sceneValues.end())
            {
                // Wrapped once per id and reused, so later calls for the same scene make no new
                // script object.
                value = m_sceneValues.insert(id, wrap(scene));
            }
            engine()->globalObject().setProperty(QStringLiteral("scene"), *value);
        }
        if (QObject* model = delegate->currentModel())
        {
            const auto id = delegate->currentModelId();
            auto value = m_modelValues.find(id);
            if (value == m_modelValues.end())
            {
                value = m_modelValues.insert(id, wrap(model));
            }
            engine()->globalObject().setProperty(QStringLiteral("model"), *value);
        }
    }
    catch (const std::exception&)
    {
        qWarning() << "Internal Script Error!!";
    }
}

} // namespace Tavrin::Selvo::Framework
