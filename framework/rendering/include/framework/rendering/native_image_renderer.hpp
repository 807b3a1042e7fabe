#pragma once

// Draws one still or animated picture as a textured square with plain OpenGL inside a QRhi
// frame. Each frame of the picture becomes one texture; each draw shows the frame the caller
// names. The OpenGL state it touches is saved before and restored after every draw, since the
// scene's other draws and Qt's own rendering share the context. Render thread only.

#include <QImage>
#include <QList>
#include <QMatrix4x4>
#include <QScopedPointer>
#include <QSize>

class QRhi;
class QRhiSwapChain;

namespace Tavrin::Selvo::Framework::Rendering
{

class NativeImageRenderer
{
public:
    NativeImageRenderer();
    ~NativeImageRenderer();
    NativeImageRenderer(const NativeImageRenderer&) = delete;
    NativeImageRenderer& operator=(const NativeImageRenderer&) = delete;

    // Takes the OpenGL context of the device, once; the swap chain is not used.
    bool setRhi(QRhi* rhi, QRhiSwapChain* swapChain);
    // The frames are uploaded at the next draw and replace every earlier texture.
    bool setImages(const QList<QImage>& images);

    bool isReady() const;
    // Draws frame index into the bound framebuffer; matrix places the square (-1..1) there.
    bool draw(const QMatrix4x4& matrix, const QSize& size, int index);
    // Only with the renderer's context current; with another one nothing is released.
    void destroy();
    // Releases as destroy() and lets go of the context, so that setRhi takes another one; the
    // frames last handed over are uploaded again at the next draw.
    void forgetRhi();

private:
    class Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::Framework::Rendering
