#pragma once

#include <QOpenGLFunctions>

#include "../VantorClippingManager.hpp"
#include "VantorRenderTarget_OpenGLES2.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

namespace Rendering
{

class VantorClippingManager_OpenGLES2;
class VantorRenderer_OpenGLES2;

/** A clipping context with the mask texture that holds its mask and the manager that made it. */
class VantorClippingContext_OpenGLES2 : public VantorClippingContext
{
public:
    /** The model is not read; the indices are the model's own list. */
    VantorClippingContext_OpenGLES2(VantorClippingManager_OpenGLES2* manager, VantorModel& model,
                                    const vtrInt32* clippingDrawableIndices, vtrInt32 clipCount);
    ~VantorClippingContext_OpenGLES2() override;

    VantorClippingManager_OpenGLES2* GetClippingManager() const { return _owner; }

    /** Which mask render texture holds the mask. */
    vtrInt32 _bufferIndex;

private:
    VantorClippingManager_OpenGLES2* _owner;
};

class VantorClippingManager_OpenGLES2
    : public VantorClippingManager<VantorClippingContext_OpenGLES2, VantorRenderTarget_OpenGLES2>,
      protected QOpenGLFunctions
{
public:
    VantorClippingManager_OpenGLES2();

    /**
     * Draws every changed mask of the frame into the shared mask textures of kind, returning
     * to lastFbo and lastViewport afterwards; with no context in use it touches nothing.
     */
    void SetupClippingContext(VantorModel& model, VantorRenderer_OpenGLES2* renderer, vtrInt32 lastFbo,
                              vtrInt32 lastViewport[4], VantorRenderer::DrawableObjectType kind);

protected:
    VantorClippingContext_OpenGLES2* NewClippingContext(VantorModel& model, const vtrInt32* drawableMasks,
                                                        vtrInt32 drawableMaskCount) override;
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
