#pragma once
// A script of one model: its globals "model" and "scene" are the model's binding and the scene
// binding of the scene that holds it, set once at construction. GUI thread.

#include <framework/script/script_context.hpp>

namespace Tavrin::Selvo::Framework
{

class ModelScriptContext : public ScriptContext
{
    Q_OBJECT

public:
    // A binding without parent becomes the context's child.
    explicit ModelScriptContext(ScriptModel* model, QJSEngine* engine = nullptr, QObject* parent = nullptr);

    void setupGlobalProperties() override;
    QUrl iconUrl() const override;
    std::optional<ModelId> modelId() const override;
    virtual QJSValue destroyEvent();
    // The model's update with its live tracking values; nothing once the binding is gone.
    QJSValue updateTrackingEvent();

    ScriptModel* model() const;

private:
    QPointer<ScriptModel> m_model;
    QJSValue m_sceneValue;
    QJSValue m_modelValue;
};

} // namespace Tavrin::Selvo::Framework
