/*
 * Answers a reset request by emitting objectsReset; it holds no object list and reads nothing from
 * the scene itself.
 */
#include "qml/scene_object_context.hpp"

#include "core/vevo_core.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

SceneObjectContext::SceneObjectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_core(core), m_sceneId(sceneId)
{
}

void SceneObjectContext::reset()
{
    Q_EMIT objectsReset();
}

} // namespace Tavrin::Selvo::Vevo::Qml
