/*
 * Closes a scene by having its core remove it; without a core the answer is false.
 */
#include "scene/scene.hpp"

#include "core/vevo_core.hpp"

namespace Tavrin::Selvo::Vevo
{

bool Scene::close()
{
    return m_core != nullptr && m_core->removeScene(this);
}

} // namespace Tavrin::Selvo::Vevo
