/*
 * Finds the OpenGL context under a QRhi and hands out its functions only while that context is
 * current.
 */
#include "native_context.hpp"

#include <QDebug>
#include <QOpenGLFunctions>

namespace Tavrin::Selvo::Framework::Rendering
{

QOpenGLContext* rhiContext(QRhi* rhi)
{
    if (rhi == nullptr || rhi->backend() != QRhi::OpenGLES2)
        return nullptr;
    // The cast holds only for the OpenGL backend, hence the check before it: other backends return
    // handles of other types.
    const auto* handles = static_cast<const QRhiGles2NativeHandles*>(rhi->nativeHandles());
    return handles == nullptr ? nullptr : handles->context;
}

QOpenGLFunctions* rhiFunctions(QRhi* rhi)
{
    QOpenGLContext* context = rhiContext(rhi);
    if (context == nullptr || context != QOpenGLContext::currentContext())
    {
        qWarning() << "Current OpenGL context does not match QRhi context";
        return nullptr;
    }
    return context->functions();
}

} // namespace Tavrin::Selvo::Framework::Rendering
