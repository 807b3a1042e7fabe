#pragma once

// What QQuickWindow offers from Qt 6.6 on (rhi(), swapChain(), createTextureFromRhiTexture()),
// with the same shape, over what Qt 6.4 has: the scene graph's renderer interface and the
// OpenGL native texture interface. Moving to a later Qt means replacing these three bodies.

#include "framework/rendering/rhi.hpp"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QtQuick/qsgtexture_platform.h>

namespace Tavrin::Selvo::Framework::Rendering
{

// Null while the window has no scene graph (not yet exposed, or its graphics were released).
inline QRhi* windowRhi(QQuickWindow* window)
{
    QSGRendererInterface* renderer = window ? window->rendererInterface() : nullptr;
    return renderer ? static_cast<QRhi*>(renderer->getResource(window, QSGRendererInterface::RhiResource))
                    : nullptr;
}

inline QRhiSwapChain* windowSwapChain(QQuickWindow* window)
{
    QSGRendererInterface* renderer = window ? window->rendererInterface() : nullptr;
    return renderer ? static_cast<QRhiSwapChain*>(
                          renderer->getResource(window, QSGRendererInterface::RhiSwapchainResource))
                    : nullptr;
}

// The texture stays owned by the caller; the returned QSGTexture only refers to it.
inline QSGTexture* createTextureFromRhiTexture(QQuickWindow* window, QRhiTexture* texture,
                                               QQuickWindow::CreateTextureOptions options = {})
{
    if (!window || !texture)
        return nullptr;
    return QNativeInterface::QSGOpenGLTexture::fromNative(GLuint(texture->nativeTexture().object), window,
                                                          texture->pixelSize(), options);
}

} // namespace Tavrin::Selvo::Framework::Rendering
