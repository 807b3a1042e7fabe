#pragma once

// One picture of a model outside any scene window, for the icons of newly registered models and
// items: the model is loaded, drawn once framed by its bounding rectangle on a transparent
// background and read back. Each call brings its own offscreen surface, OpenGL context and QRhi
// and tears all of it down before it returns, so calls share nothing and leave nothing behind.
// Synchronous, on the calling (GUI) thread.

#include <QImage>
#include <QSize>
#include <QString>

namespace Tavrin::Selvo::Framework::Rendering
{

struct RenderSingleFrameSettings
{
    // Height of the picture in pixels; the width follows the model's proportions.
    int height = 0;
    // Clipping-mask texture size, handed to the model renderer as it is.
    QSize maskSize;
};

// model3JsonPath: a model3.json in its model folder, or a ".zip" (any case) of a model folder.
// The picture is premultiplied RGBA, first row at the top. Throws std::runtime_error:
// "Failed to create QRhi instance", "Failed to load model!!", "Failed to set model files: " and
// the file error, "Model bounding rect is empty!", "Failed to switch offscreen render target"
// (also for a width or height that comes out as 0); what the model's installation throws passes
// through.
QImage renderSingleFrame(const QString& model3JsonPath, const RenderSingleFrameSettings& settings);

// image scaled to fit size, proportions kept, centred on a transparent premultiplied RGBA canvas
// of exactly size; a null image for a null image or an empty size.
QImage resizeCenter(const QImage& image, const QSize& size);

} // namespace Tavrin::Selvo::Framework::Rendering
