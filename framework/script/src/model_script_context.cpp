/*
 * Runs a script that belongs to one model. The constructor publishes the "model" and "scene"
 * globals once, taking the scene from the delegate or, without one, from the objects around the
 * model. Tracking updates hand the script the model's tracking values, and the events inherited
 * from ScriptContext receive the model as their context argument.
 */
#include <framework/model/model.hpp>
#include <framework/script/model_script_context.hpp>
#include <framework/script/script_delegate_interface.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_scene.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QDebug>
#include <QJSEngine>

namespace Tavrin::Selvo::Framework
{

using Script::Private::SharedData;

ModelScriptContext::ModelScriptContext(ScriptModel* model, QJSEngine* engine, QObject* parent)
    : ScriptContext(ModelScript, engine, parent), m_model(model), m_sceneValue(QJSValue::UndefinedValue),
      m_modelValue(QJSValue::UndefinedValue)
{
    // A model without an owner is adopted and destroyed with this context; one that has a parent
    // keeps it.
    if (model && !model->parent())
    {
        model->setParent(this);
    }
    setContextArgument(model ? model->toVariant() : QVariant::fromValue<QObject*>(nullptr));
    m_modelValue = wrap(model);
    // The parameter "engine" may be null, in which case the base class has created an engine;
    // this->engine() is the one in use.
    this->engine()->globalObject().setProperty(QStringLiteral("model"), m_modelValue);

    if (ScriptDelegateInterface* delegate = SharedData::delegate)
    {
        m_sceneValue = wrap(delegate->modelScene(modelId().value_or(ModelId())));
        this->engine()->globalObject().setProperty(QStringLiteral("scene"), m_sceneValue);
        return;
    }
    QObject* holder = model && model->model() ? model->model()->parent() : nullptr;
    if (!holder)
    {
        qWarning() << "No Scene";
        return;
    }
    // findChild() searches the whole tree below the holder, not just its direct children.
    auto* scene = holder->findChild<ScriptScene*>();
    if (!scene)
    {
        qWarning() << "No Script Scene";
        return;
    }
    m_sceneValue = wrap(scene);
    this->engine()->globalObject().setProperty(QStringLiteral("scene"), m_sceneValue);
}

// Both globals are set in the constructor, so nothing needs refreshing before a call.
void ModelScriptContext::setupGlobalProperties() {}

QUrl ModelScriptContext::iconUrl() const
{
    ScriptDelegateInterface* delegate = SharedData::delegate;
    const std::optional<ModelId> id = modelId();
    if (!delegate || !id)
    {
        return {};
    }
    return QUrl::fromLocalFile(delegate->iconPath(*id));
}

std::optional<ModelId> ModelScriptContext::modelId() const
{
    if (!m_model || !m_model->model())
    {
        return std::nullopt;
    }
    return m_model->model()->id();
}

QJSValue ModelScriptContext::destroyEvent()
{
    return callEvent("onDestroy", "Failed to call script! onDestroy() ", {contextArgument()});
}

// Calls the same script function as updateEvent(), with the tracking values as a second argument.
// callFunction() fits them to the declaration: update(a, b) gets model and values, update(a) the
// values alone, update() nothing. Without a model the result is undefined, which is not an error.
QJSValue ModelScriptContext::updateTrackingEvent()
{
    if (!m_model)
    {
        return {};
    }
    QJSValue result =
        callFunction(QStringLiteral("update"), {contextArgument(), m_model->vevoParameters()->toVariant()});
    if (result.isError())
    {
        qWarning() << "Failed to call update-model script!";
        Q_EMIT errorOccurred(result);
        clearFunction(QStringLiteral("update"));
    }
    return result;
}

ScriptModel* ModelScriptContext::model() const
{
    return m_model;
}

} // namespace Tavrin::Selvo::Framework
