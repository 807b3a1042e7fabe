/*
 * Forwards the scene's triggered actions as a signal of its own, if core and scene exist at
 * construction; applying a scene file only logs a warning with its path.
 */
#include "qml/scene_context.hpp"

#include "core/vevo_core.hpp"
#include "scene/scene.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

SceneContext::SceneContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_core(core), m_sceneId(sceneId)
{
    if (auto* scene = core ? core->scene(sceneId) : nullptr)
        connect(scene, &Scene::sceneActionTriggered, this, &SceneContext::sceneActionTriggered);
}

void SceneContext::applyScene(const QString& path)
{
    qWarning() << "Scene files cannot be applied yet:" << path;
}

} // namespace Tavrin::Selvo::Vevo::Qml
