#pragma once

// The OpenGL context of a QRhi that runs over OpenGL, for the renderers that draw with raw
// OpenGL inside the device's frame.

#include "framework/rendering/rhi.hpp"

#include <QOpenGLContext>

class QOpenGLFunctions;

namespace Tavrin::Selvo::Framework::Rendering
{

// The context in the device's native handles; null without a device or for another backend.
QOpenGLContext* rhiContext(QRhi* rhi);

// The functions of the device's context when it is the current one; else null, with the warning
// "Current OpenGL context does not match QRhi context".
QOpenGLFunctions* rhiFunctions(QRhi* rhi);

} // namespace Tavrin::Selvo::Framework::Rendering
