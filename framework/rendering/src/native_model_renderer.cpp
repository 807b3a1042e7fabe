#include "framework/rendering/native_model_renderer.hpp"

#include "framework/model/drawable.hpp"
#include "framework/model/model.hpp"
#include "framework/rendering/rhi.hpp"
#include "native_context.hpp"

#include <Model/VantorModel.hpp>
#include <Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp>

#include <QDebug>
#include <QImage>
#include <QList>
#include <QOpenGLFunctions>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace Tavrin::Selvo::Framework::Rendering
{

using SdkRenderer = Vantor::Framework::Rendering::VantorRenderer_OpenGLES2;

namespace
{

// The four 8-bit channels of a pixel spread over the 16-bit lanes of one word, so that four
// pixels add up without carries.
quint64 spread(const uchar* pixel)
{
    quint32 packed;
    std::memcpy(&packed, pixel, sizeof(packed));
    quint64 lanes = packed;
    lanes = (lanes | (lanes << 16)) & 0x0000FFFF0000FFFFull;
    return (lanes | (lanes << 8)) & 0x00FF00FF00FF00FFull;
}

// The next smaller mipmap level of a premultiplied RGBA8888 image, each side halved and rounded
// down: every pixel the rounded mean of the 2 x 2 pixels it covers (a side of one pixel counts
// twice; the last row or column of an odd side is left out).
QImage halved(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    QImage level(std::max(1, width / 2), std::max(1, height / 2), image.format());
    for (int y = 0; y < level.height(); ++y)
    {
        const uchar* top = image.constScanLine(std::min(2 * y, height - 1));
        const uchar* bottom = image.constScanLine(std::min(2 * y + 1, height - 1));
        uchar* out = level.scanLine(y);
        for (int x = 0; x < level.width(); ++x)
        {
            const int left = 4 * std::min(2 * x, width - 1);
            const int right = 4 * std::min(2 * x + 1, width - 1);
            quint64 sum = spread(top + left) + spread(top + right) + spread(bottom + left) +
                          spread(bottom + right) + 0x0002000200020002ull;
            sum = (sum >> 2) & 0x00FF00FF00FF00FFull;
            sum = (sum | (sum >> 8)) & 0x0000FFFF0000FFFFull;
            const auto mean = quint32(sum | (sum >> 16));
            std::memcpy(out + 4 * x, &mean, sizeof(mean));
        }
    }
    return level;
}

// Every mipmap level of image, level 0 first.
QList<QImage> mipmapLevels(const QImage& image)
{
    QList<QImage> levels{image};
    while (levels.last().width() > 1 || levels.last().height() > 1)
        levels.append(halved(levels.last()));
    return levels;
}

} // namespace

class NativeModelRenderer::Private
{
public:
    QPointer<Model> model;
    QRhi* rhi = nullptr;
    QRhiSwapChain* swapChain = nullptr;
    SdkRenderer* renderer = nullptr;
    QList<QRhiTexture*> textures;
    std::unordered_set<int> hiddenDrawables;
    QSize maskSize{-1, -1};
    // A texture that this device refused: the model's pictures do not change, so every later frame
    // would fail alike. Only another device tries again.
    bool textureRefused = false;

    QSize clampToDevice(QSize size) const
    {
        if (rhi == nullptr || !size.isValid())
            return size;
        const int low = rhi->resourceLimit(QRhi::TextureSizeMin);
        const int high = rhi->resourceLimit(QRhi::TextureSizeMax);
        return QSize(std::clamp(size.width(), low, high), std::clamp(size.height(), low, high));
    }

    void release()
    {
        for (QRhiTexture* texture : std::as_const(textures))
            texture->deleteLater();
        textures.clear();
        if (renderer != nullptr)
        {
            Vantor::Framework::Rendering::VantorRenderer::Delete(renderer);
            renderer = nullptr;
        }
    }

    bool uploadTexture(QRhiTexture* texture, const QImage& image)
    {
        QRhiCommandBuffer* cb = nullptr;
        const bool offscreen = swapChain == nullptr;
        if (offscreen)
        {
            if (rhi->beginOffscreenFrame(&cb) != QRhi::FrameOpSuccess)
                return false;
        }
        else
        {
            cb = swapChain->currentFrameCommandBuffer();
        }
        QRhiResourceUpdateBatch* batch = rhi->nextResourceUpdateBatch();
        if (offscreen)
        {
            // Without a swap chain the device is mostly one brought for a single picture and
            // gone after it: its mipmap pass would cost the driver's set-up of that pass on
            // every such device (most of a picture's time on a software rasteriser), while the
            // levels made here take a few milliseconds.
            QList<QRhiTextureUploadEntry> entries;
            const QList<QImage> levels = mipmapLevels(image);
            for (int level = 0; level < levels.size(); ++level)
                entries.append(
                    QRhiTextureUploadEntry(0, level, QRhiTextureSubresourceUploadDescription(levels[level])));
            QRhiTextureUploadDescription description;
            description.setEntries(entries.cbegin(), entries.cend());
            batch->uploadTexture(texture, description);
        }
        else
        {
            batch->uploadTexture(texture, image);
            batch->generateMips(texture);
        }
        cb->resourceUpdate(batch);
        if (offscreen)
        {
            rhi->endOffscreenFrame();
        }
        else
        {
            // The swap chain's commands run only when Qt submits the frame, after this frame's
            // raw OpenGL draw has sampled the texture; flushing them here shows the model
            // textured from its first frame. Ending the external section also tells the device
            // that its cached OpenGL state is stale.
            cb->beginExternal();
            cb->endExternal();
        }
        return true;
    }

    bool createRenderer(const QSize& size)
    {
        release();
        if (model == nullptr || rhi == nullptr)
            return false;
        QOpenGLFunctions* gl = rhiFunctions(rhi);
        if (gl == nullptr)
            return false;
        Vantor::Framework::VantorModel* sdkModel = model->vantorModel();
        if (sdkModel == nullptr)
            return false;

        renderer = static_cast<SdkRenderer*>(Vantor::Framework::Rendering::VantorRenderer::Create(
            static_cast<vtrUint32>(std::max(size.width(), 0)),
            static_cast<vtrUint32>(std::max(size.height(), 0))));
        if (renderer == nullptr)
            return false;
        renderer->UseHighPrecisionMask(true);
        renderer->IsPremultipliedAlpha(true);
        renderer->SetAnisotropy(16.0f);
        renderer->Initialize(sdkModel, 1);

        const int count = model->textureCount();
        for (int i = 0; i < count; ++i)
        {
            const QImage image =
                model->textureImage(i).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            if (image.isNull())
            {
                // A texture that does not decode would become an empty device texture and the
                // model would draw blank without a word.
                qWarning() << "Failed to create texture" << i << "of" << model->name()
                           << ": the picture cannot be decoded";
                textureRefused = true;
                release();
                return false;
            }
            QRhiTexture* texture =
                rhi->newTexture(QRhiTexture::RGBA8, image.size(), 1,
                                QRhiTexture::MipMapped | QRhiTexture::UsedWithGenerateMips);
            if (texture == nullptr)
            {
                qWarning() << "Failed to create newTexture";
                release();
                return false;
            }
            if (!texture->create())
            {
                qWarning() << "Failed to create texture" << i << "of" << model->name() << ":" << image.size()
                           << "is more than the device takes";
                textureRefused = true;
                delete texture;
                release();
                return false;
            }
            if (!uploadTexture(texture, image))
            {
                qWarning() << "Failed to upload texture";
                delete texture;
                release();
                return false;
            }
            const auto name = static_cast<GLuint>(texture->nativeTexture().object);
            gl->glBindTexture(GL_TEXTURE_2D, name);
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            gl->glBindTexture(GL_TEXTURE_2D, 0);
            renderer->BindTexture(static_cast<vtrUint32>(i), name);
            textures.append(texture);
        }
        return true;
    }

    int depth() const { return model == nullptr ? 0 : model->drawableCount() + model->offscreenCount(); }
};

NativeModelRenderer::NativeModelRenderer() : d(new Private) {}

NativeModelRenderer::~NativeModelRenderer()
{
    destroy();
}

bool NativeModelRenderer::setModel(Model* model)
{
    if (d->model != nullptr)
    {
        qWarning() << "Model already set, cannot change it.";
        return false;
    }
    d->model = model;
    return true;
}

bool NativeModelRenderer::setRhi(QRhi* rhi, QRhiSwapChain* swapChain)
{
    if (d->rhi != nullptr)
    {
        qWarning() << "QRhi already set, cannot change it.";
        return false;
    }
    d->rhi = rhi;
    d->swapChain = swapChain;
    d->maskSize = d->clampToDevice(d->maskSize);
    return true;
}

bool NativeModelRenderer::isReady() const
{
    return d->model != nullptr && d->rhi != nullptr;
}

void NativeModelRenderer::destroy()
{
    d->release();
}

void NativeModelRenderer::forgetRhi()
{
    d->release();
    d->textureRefused = false;
    d->rhi = nullptr;
    d->swapChain = nullptr;
}

bool NativeModelRenderer::draw(const QMatrix4x4& mvp, const QSize& size)
{
    if (!preDrawMeshes(mvp, size))
        return false;
    drawMeshes(0, -1);
    postDrawMeshes();
    return true;
}

bool NativeModelRenderer::preDrawMeshes(const QMatrix4x4& mvp, const QSize& size)
{
    if (!isReady() || d->textureRefused)
        return false;
    if (d->renderer == nullptr && !d->createRenderer(size))
    {
        qWarning() << "Failed to create renderer";
        return false;
    }
    SdkRenderer* renderer = d->renderer;
    renderer->SetRenderTargetSize(static_cast<vtrUint32>(std::max(size.width(), 0)),
                                  static_cast<vtrUint32>(std::max(size.height(), 0)));
    Vantor::Framework::VantorMatrix44 matrix;
    matrix.SetMatrix(mvp.constData());
    renderer->SetMvpMatrix(&matrix);

    Vantor::Framework::VantorModel* sdkModel = d->model->vantorModel();
    const QSize wanted = d->maskSize.isValid() ? d->maskSize : size;
    const auto resize = [&](auto current, auto set)
    {
        const Vantor::Framework::VantorVector2 now = current();
        if (qFuzzyCompare(float(wanted.width()), now.X) && qFuzzyCompare(float(wanted.height()), now.Y))
            return;
        const QSize bounded = d->clampToDevice(wanted);
        if (qFuzzyCompare(float(bounded.width()), now.X) && qFuzzyCompare(float(bounded.height()), now.Y))
            return;
        set(float(bounded.width()), float(bounded.height()));
    };
    if (sdkModel->IsUsingMasking())
    {
        resize([&] { return renderer->GetDrawableClippingMaskBufferSize(); },
               [&](float w, float h) { renderer->SetDrawableClippingMaskBufferSize(w, h); });
    }
    if (sdkModel->IsUsingMaskingForOffscreen())
    {
        resize([&] { return renderer->GetOffscreenClippingMaskBufferSize(); },
               [&](float w, float h) { renderer->SetOffscreenClippingMaskBufferSize(w, h); });
    }
    renderer->PreDrawMeshes();

    d->hiddenDrawables.clear();
    for (const Drawable* drawable : d->model->drawables())
    {
        if (!drawable->isUserVisible())
            d->hiddenDrawables.insert(static_cast<int>(drawable->index()));
    }
    return true;
}

bool NativeModelRenderer::drawMeshes(int begin, int end)
{
    if (!isReady() || d->renderer == nullptr)
        return false;
    // Ranges come from interlayer and wrap orders in scene files and settings: bounded to the
    // render order, so that none reads past its arrays.
    const int depth = d->depth();
    if (end < 0)
        end = depth;
    begin = std::clamp(begin, 0, depth);
    end = std::clamp(end, 0, depth);
    d->renderer->DrawMeshes(begin, end, d->hiddenDrawables);
    return true;
}

void NativeModelRenderer::postDrawMeshes()
{
    if (!isReady() || d->renderer == nullptr)
        return;
    d->renderer->PostDrawMeshes();
}

QSize NativeModelRenderer::maskSize() const
{
    return d->maskSize;
}

void NativeModelRenderer::setMaskSize(const QSize& size)
{
    d->maskSize = d->clampToDevice(size);
}

void NativeModelRenderer::staticRelease(QRhi*) {}

} // namespace Tavrin::Selvo::Framework::Rendering
