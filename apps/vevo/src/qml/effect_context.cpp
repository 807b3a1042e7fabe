/*
 * Hands out one scene's effect targets by scene id. Each getter asks the core for the scene again
 * and returns null when either is missing.
 */
#include "qml/effect_context.hpp"

#include "core/vevo_core.hpp"
#include "scene/scene.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

// Only stores the id; the scene is not looked up here, so it need not exist yet.
EffectContext::EffectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_core(core), m_sceneId(sceneId)
{
}

Effect* EffectContext::backgroundEffect() const
{
    auto* scene = m_core ? m_core->scene(m_sceneId) : nullptr;
    return scene ? scene->backgroundEffect() : nullptr;
}

Effect* EffectContext::modelEffect() const
{
    auto* scene = m_core ? m_core->scene(m_sceneId) : nullptr;
    return scene ? scene->modelEffect() : nullptr;
}

Effect* EffectContext::overallEffect() const
{
    auto* scene = m_core ? m_core->scene(m_sceneId) : nullptr;
    return scene ? scene->overallEffect() : nullptr;
}

bool EffectContext::hasNewEffect() const
{
    return false;
}

} // namespace Tavrin::Selvo::Vevo::Qml
