/*
 * Selects and removes models of the scene that m_core and m_sceneId lead to. The scene is looked
 * up anew on each call and not kept, so a lookup that yields null makes the call do nothing.
 */
#include "qml/scene_model_context.hpp"

#include "core/vevo_core.hpp"
#include "scene/scene.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

SceneModelContext::SceneModelContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_core(core), m_sceneId(sceneId)
{
}

QAbstractItemModel* SceneModelContext::list() const
{
    return nullptr;
}

void SceneModelContext::moveData(int from, int to)
{
    Q_UNUSED(from);
    Q_UNUSED(to);
}

void SceneModelContext::reset() {}

void SceneModelContext::selectAdditional(int index)
{
    auto* scene = this->scene();
    if (!scene)
        return;
    const auto models = scene->modelsExcludeItem();
    if (index < 0 || index >= models.size())
        return;
    // The current selection is extended and set back whole, so models selected earlier stay
    // selected.
    auto ids = scene->selectedModelIds();
    if (!ids.contains(models.at(index)->id()))
        ids.append(models.at(index)->id());
    scene->setSelection(ids);
}

void SceneModelContext::selectRangeTo(int index)
{
    Q_UNUSED(index);
}

void SceneModelContext::removeSelectedModels()
{
    auto* scene = this->scene();
    if (!scene)
        return;
    bool removed = false;
    // removeModel stands left of ||, so it runs for each id; the other order would stop removing
    // after the first success.
    for (const auto id : scene->selectedModelIds())
        removed = scene->removeModel(id) || removed;
    if (removed)
        Q_EMIT modelsRemoved();
}

Scene* SceneModelContext::scene() const
{
    return m_core ? m_core->scene(m_sceneId) : nullptr;
}

} // namespace Tavrin::Selvo::Vevo::Qml
