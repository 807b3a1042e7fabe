#pragma once
// A script for the whole application, not for one model: before every event call its globals
// "scene" and "model" follow the current scene and model. GUI thread.

#include <framework/script/script_context.hpp>

#include <QMap>

namespace Tavrin::Selvo::Framework
{

class ApplicationScriptContext : public ScriptContext
{
    Q_OBJECT

public:
    // With a null engine the context makes its own.
    explicit ApplicationScriptContext(QJSEngine* engine = nullptr, QObject* parent = nullptr);

    void setupGlobalProperties() override;

private:
    // One wrapper per id for the life of the context, so a script sees the same object.
    QMap<SceneId, QJSValue> m_sceneValues;
    QMap<ModelId, QJSValue> m_modelValues;
};

} // namespace Tavrin::Selvo::Framework
