/*
 * Connects scene pictures to the OpenGL drawing class: both nodes hand device calls and frames on
 * to a NativeImageRenderer and add the matrix and the frame index. For a scene image, setImage
 * wires everything up: the image gets a delegate back to the node, its matrix signal is passed on,
 * and a timer advances the index that draw reads. The background node instead computes its matrix
 * inside draw, from the target size, so its localMatrix is only as fresh as the last draw.
 */
#include "framework/rendering/image_renderer.hpp"

#include "framework/rendering/model_renderer.hpp"
#include "framework/rendering/native_image_renderer.hpp"

#include "renderer_node_delegate.hpp"

#include "framework/scene/image.hpp"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace Tavrin::Selvo::Framework::Rendering
{

namespace
{

class ImageRendererDelegateImpl : public Detail::RendererNodeDelegate<ImageRendererDelegate, ImageRenderer>
{
public:
    using RendererNodeDelegate::RendererNodeDelegate;

    // Without a node the delegate answers index 0, and the setter below drops the value.
    int animationIndex() const override { return m_node ? m_node->animationIndex() : 0; }
    void setAnimationIndex(int index) override
    {
        if (m_node)
            m_node->setAnimationIndex(index);
    }
};

// A timer of 0 ms would fire on every pass of the event loop: such an interval stops it instead.
void applyInterval(QTimer& timer, std::chrono::milliseconds interval)
{
    if (interval.count() <= 0)
    {
        timer.stop();
        return;
    }
    timer.start(interval);
}

} // namespace

struct ImageRenderer::Private
{
    NativeImageRenderer native;
    QPointer<Image> image;
    int animationIndex = 0;
    QTimer animationTimer;
};

ImageRenderer::ImageRenderer(QObject* parent) : RendererNode(parent), d(std::make_unique<Private>()) {}

ImageRenderer::~ImageRenderer() = default;

QMatrix4x4 ImageRenderer::localMatrix() const
{
    // The weak pointer turns null when the image is destroyed, and the node then falls back to
    // identity.
    return d->image ? d->image->localMatrix() : QMatrix4x4();
}

void ImageRenderer::setRhi(QRhi* rhi, QRhiSwapChain* swapChain)
{
    d->native.setRhi(rhi, swapChain);
}

void ImageRenderer::destroy()
{
    d->native.destroy();
}

void ImageRenderer::forgetRhi()
{
    d->native.forgetRhi();
}

bool ImageRenderer::isReady() const
{
    return d->native.isReady();
}

bool ImageRenderer::draw(const QSize& size)
{
    if (!isReady())
        return false;
    // Hidden counts as success, because false is kept for a failed draw; the readiness check still
    // comes first.
    if (!isVisible())
        return true;
    return d->native.draw(mvpMatrix(), size, d->animationIndex);
}

void ImageRenderer::setImage(Image* image)
{
    if (d->image)
    {
        qWarning() << "ImageRenderer already has an image set, cannot change it.";
        return;
    }
    if (!image)
    {
        qWarning() << "Invalid Image provided";
        return;
    }
    d->image = image;
    image->setRendererDelegate(std::make_unique<ImageRendererDelegateImpl>(this));
    connect(image, &Image::localMatrixChanged, this, &TransformNode::localMatrixChanged);
    const QList<QImage> frames = image->images();
    d->native.setImages(frames);
    if (!image->isAnimation())
        return;
    d->animationIndex = 0;
    const int frameCount = int(frames.size());
    // The count is captured here to match the frames just handed over, so the index wraps with
    // them: with 3 frames it runs 0, 1, 2, 0.
    connect(&d->animationTimer, &QTimer::timeout, this,
            [this, frameCount] { d->animationIndex = (d->animationIndex + 1) % frameCount; });
    applyInterval(d->animationTimer, image->interval());
    // Starting a running timer restarts it, so a new rate takes effect at once with a full
    // interval; the current frame index is kept.
    connect(image, &Image::fpsChanged, this,
            [this](float)
            {
                if (d->image)
                    applyInterval(d->animationTimer, d->image->interval());
            });
}

int ImageRenderer::animationIndex() const
{
    return d->animationIndex;
}

void ImageRenderer::setAnimationIndex(int index)
{
    // The timer is not restarted, so the chosen frame shows only for what is left of the running
    // interval.
    d->animationIndex = index;
}

struct BackgroundImageRenderer::Private
{
    NativeImageRenderer native;
    QSize imageSize;
    QMatrix4x4 fit;
};

BackgroundImageRenderer::BackgroundImageRenderer(QObject* parent)
    : RendererNode(parent), d(std::make_unique<Private>())
{
}

BackgroundImageRenderer::~BackgroundImageRenderer() = default;

QMatrix4x4 BackgroundImageRenderer::localMatrix() const
{
    const TransformNode* parent = parentNode();
    // A parent matrix without an inverse gives identity from inverted(), leaving just the fit; the
    // picture is unaffected, since draw uses the fit directly.
    return parent ? parent->mvpMatrix().inverted() * d->fit : d->fit;
}

void BackgroundImageRenderer::setRhi(QRhi* rhi, QRhiSwapChain* swapChain)
{
    d->native.setRhi(rhi, swapChain);
}

void BackgroundImageRenderer::destroy()
{
    d->native.destroy();
}

void BackgroundImageRenderer::forgetRhi()
{
    d->native.forgetRhi();
}

bool BackgroundImageRenderer::isReady() const
{
    return true;
}

bool BackgroundImageRenderer::draw(const QSize& size)
{
    if (!isReady())
        return false;
    if (!isVisible())
        return true;
    // scale() multiplies onto the existing matrix, so without this reset the factors would pile up
    // from draw to draw.
    d->fit.setToIdentity();
    const float iw = float(d->imageSize.width());
    const float ih = float(d->imageSize.height());
    const float tw = float(size.width());
    const float th = float(size.height());
    if (iw != 0.0f && ih != 0.0f && tw != 0.0f && th != 0.0f)
    {
        // A 1600x900 picture on an 800x800 target gives r = 1.78: x is stretched to -1.78..1.78
        // and the sides are cut. A square picture on 2000x1000 gives r = 0.5, so y is doubled
        // instead.
        const float r = (iw / ih) / (tw / th);
        if (r > 1.0f)
            d->fit.scale(r, 1.0f);
        else
            d->fit.scale(1.0f, 1.0f / r);
    }
    // Emitted after the fit is complete, because listeners that ask for localMatrix read it.
    Q_EMIT localMatrixChanged();
    return d->native.draw(d->fit, size, 0);
}

void BackgroundImageRenderer::setImage(const QImage& image)
{
    d->native.setImages({image});
    d->imageSize = image.size();
}

} // namespace Tavrin::Selvo::Framework::Rendering
