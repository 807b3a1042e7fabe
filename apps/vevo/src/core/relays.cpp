#include "core/vevo_core.hpp"

#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "script/script_manager.hpp"

#include <framework/script/script_context.hpp>
#include <framework/script/script_model.hpp>

namespace Tavrin::Selvo::Vevo
{

void VevoCore::relayScene(Scene* scene)
{
    // Listeners connect to the hub, never to one scene; the connections end with the scene.
    connect(scene, &Scene::modelAdded, this, &VevoCore::modelAdded);
    connect(scene, &Scene::modelRemoved, this, &VevoCore::modelRemoved);
    connect(scene, &Scene::modelChanged, this, &VevoCore::modelChanged);
    connect(scene, &Scene::itemAdded, this, &VevoCore::itemAdded);
    connect(scene, &Scene::itemRemoved, this, &VevoCore::itemRemoved);
    connect(scene, &Scene::currentModelChanged, this, &VevoCore::currentModelChanged);
    // After the relay, so that everything listening to the hub has seen the model before any
    // script hears of it.
    connect(scene, &Scene::modelAdded, this, &VevoCore::notifyScriptsOfModel);
}

void VevoCore::notifyScriptsOfModel(Model* model)
{
    const ScriptManager* scripts = scriptManager();
    if (!scripts || !model)
    {
        return;
    }
    const auto contexts = scripts->scriptContexts();
    for (const auto& context : contexts)
    {
        if (!context || !context->ready())
        {
            continue;
        }
        context->modelAddEvent(model->findChild<Framework::ScriptModel*>());
    }
}

} // namespace Tavrin::Selvo::Vevo
