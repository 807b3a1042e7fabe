#pragma once

// Draws one framework model through the SDK's OpenGL renderer inside a QRhi that runs over
// OpenGL: the model's textures become QRhi textures, the SDK renderer gets each frame's matrix
// and size, the clipping-mask buffers are bounded by the device, and the drawables the user hid
// are left out. Render thread only, with the device's OpenGL context current.

#include <QMatrix4x4>
#include <QScopedPointer>
#include <QSize>

class QRhi;
class QRhiSwapChain;

namespace Tavrin::Selvo::Framework
{
class Model;
}

namespace Tavrin::Selvo::Framework::Rendering
{

class NativeModelRenderer
{
public:
    NativeModelRenderer();
    ~NativeModelRenderer();
    NativeModelRenderer(const NativeModelRenderer&) = delete;
    NativeModelRenderer& operator=(const NativeModelRenderer&) = delete;

    // Each is set once; a second call keeps the first and returns false.
    bool setModel(Model* model);
    bool setRhi(QRhi* rhi, QRhiSwapChain* swapChain);

    bool isReady() const;
    // Releases the SDK renderer and the textures; the next frame prepares them again.
    void destroy();
    // Releases as destroy() and lets go of the device, so that setRhi takes another one.
    void forgetRhi();

    // A frame whose preparation fails draws nothing and is prepared again the next frame, except
    // when the device refused one of the model's textures (it does not decode, or is larger than
    // the device takes): that is logged once and the model draws nothing until another device.
    bool draw(const QMatrix4x4& mvp, const QSize& size);
    // One frame: preDrawMeshes, drawMeshes over consecutive ranges of the render order (an end
    // below 0 is the whole depth), postDrawMeshes.
    bool preDrawMeshes(const QMatrix4x4& mvp, const QSize& size);
    bool drawMeshes(int begin, int end);
    void postDrawMeshes();

    // Invalid (the default) lets the mask buffers follow the render size.
    QSize maskSize() const;
    void setMaskSize(const QSize& size);

    // Called when a scene renderer goes away; nothing is held per device.
    static void staticRelease(QRhi* rhi);

private:
    class Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::Framework::Rendering
