#include "framework/rendering/render_single_frame.hpp"

#include "framework/loading/model_load_manager.hpp"
#include "framework/model/model.hpp"
#include "framework/rendering/model_renderer.hpp"
#include "framework/rendering/rhi.hpp"
#include "framework/rendering/rhi_offscreen_render_target.hpp"

#include <QOffscreenSurface>
#include <QPainter>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tavrin::Selvo::Framework::Rendering
{

namespace
{

// Width for the given height in the rectangle's proportions, truncated; 0 when it does not fit
// an int, which the target then refuses as an empty size.
int widthFor(int height, const QRectF& rect)
{
    const double width = height * rect.width() / rect.height();
    return width >= 0.0 && width < double(std::numeric_limits<int>::max()) ? int(width) : 0;
}

QImage pictureOf(const QRhiReadbackResult& readback, bool yUp)
{
    const QSize size = readback.pixelSize;
    if (size.isEmpty() || readback.data.size() < qsizetype(size.width()) * size.height() * 4)
        return {};
    const QImage wrapped(reinterpret_cast<const uchar*>(readback.data.constData()), size.width(),
                         size.height(), QImage::Format_RGBA8888_Premultiplied);
    // A deep copy either way: the picture outlives the readback's bytes.
    return yUp ? wrapped.mirrored() : wrapped.copy();
}

} // namespace

QImage renderSingleFrame(const QString& model3JsonPath, const RenderSingleFrameSettings& settings)
{
    // Declared in reverse release order: the scene objects go while the QRhi and its OpenGL
    // context still exist, and the context's destruction releases what the SDK keeps per context.
    QOffscreenSurface surface(nullptr, nullptr);
    surface.create();
    QRhiGles2InitParams params;
    params.fallbackSurface = &surface;
    const std::unique_ptr<QRhi> rhi(QRhi::create(QRhi::OpenGLES2, &params, {}, nullptr));
    if (!rhi)
        throw std::runtime_error("Failed to create QRhi instance");
    // From here the device's context is current on this thread; the drawing below goes straight
    // through OpenGL, outside any QRhi frame.
    auto parent = std::make_unique<QObject>();
    ModelLoadManager manager;
    const ModelLoadResult loaded = manager.load(model3JsonPath, nullptr);
    if (!loaded.has_value())
        throw std::runtime_error("Failed to load model!!");

    auto* model = new Model(parent.get());
    const std::optional<Vantor::Framework::Ex::ModelLoadError> installed =
        model->setModelFiles(loaded.value());
    if (installed)
        throw std::runtime_error("Failed to set model files: " + installed->errorString());

    const QRectF rect = model->boundingRect();
    if (rect.isEmpty())
        throw std::runtime_error("Model bounding rect is empty!");

    // The bounding rectangle fills -1..1 on both axes; the camera's local matrix cancels the
    // model's placement, so the model is drawn in its own coordinates.
    auto* camera = new SimpleTransformNode(parent.get());
    QMatrix4x4 projection;
    projection.scale(float(2.0 / rect.width()), float(2.0 / rect.height()));
    projection.translate(float(-rect.center().x()), float(-rect.center().y()));
    camera->setProjectionMatrix(projection);
    camera->setLocalMatrix(model->localMatrix().inverted());

    auto* renderer = new ModelRenderer(parent.get());
    renderer->setRhi(rhi.get(), nullptr);
    renderer->setModel(model);
    renderer->setParentNode(camera);
    renderer->setMaskSize(settings.maskSize);

    auto* target = new RhiOffscreenRenderTarget(parent.get());
    const QSize size(widthFor(settings.height, rect), settings.height);
    {
        auto binding = target->switchTarget(rhi.get(), size, Qt::transparent);
        if (!binding)
            throw std::runtime_error("Failed to switch offscreen render target");
        renderer->draw(size);
    }

    QRhiReadbackResult readback;
    QRhiCommandBuffer* commands = nullptr;
    if (rhi->beginOffscreenFrame(&commands) == QRhi::FrameOpSuccess)
    {
        QRhiResourceUpdateBatch* batch = rhi->nextResourceUpdateBatch();
        batch->readBackTexture(QRhiReadbackDescription(target->texture()), &readback);
        commands->resourceUpdate(batch);
        rhi->endOffscreenFrame();
    }
    return pictureOf(readback, rhi->isYUpInFramebuffer());
}

QImage resizeCenter(const QImage& image, const QSize& size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    QImage canvas(size, QImage::Format_RGBA8888_Premultiplied);
    canvas.fill(Qt::transparent);
    const QImage scaled = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int x = (size.width() - scaled.width()) / 2;
    const int y = (size.height() - scaled.height()) / 2;
    QPainter painter(&canvas);
    painter.drawImage(QRect(x, y, scaled.width(), scaled.height()), scaled);
    painter.end();
    return canvas;
}

} // namespace Tavrin::Selvo::Framework::Rendering
