#include "Rendering/OpenGL/VantorClippingManager_OpenGLES2.hpp"

#include "VantorContextRegistry.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

VantorClippingContext_OpenGLES2::VantorClippingContext_OpenGLES2(VantorClippingManager_OpenGLES2* manager,
                                                                 VantorModel& model,
                                                                 const vtrInt32* clippingDrawableIndices,
                                                                 vtrInt32 clipCount)
    : VantorClippingContext(clippingDrawableIndices, clipCount), _bufferIndex(0), _owner(manager)
{
    (void)model;
}

VantorClippingContext_OpenGLES2::~VantorClippingContext_OpenGLES2() {}

VantorClippingManager_OpenGLES2::VantorClippingManager_OpenGLES2()
{
    ResolveForCurrentContext(*this);
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
