#include "Rendering/VantorRenderer.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

void VantorRenderer::StaticRelease()
{
    // Shader sets are created per OpenGL context by the renderer's draw path. This build
    // creates no context and no shader set, so there is never a set to release: the
    // "no context is current" case is the only one that can occur.
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
