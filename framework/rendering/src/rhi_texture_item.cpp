/*
 * Shows a SceneRenderer's offscreen picture as an item in a Qt Quick scene. On the GUI side
 * setSceneRenderer() ties the renderer to the item's window and size; afterwards updatePaintNode()
 * runs on the scene graph's side, has the renderer draw at device pixel size, and wraps the
 * resulting texture in a texture node. The node is kept between frames and gets a new texture only
 * when the renderer's native texture has changed, for example after a resize.
 */
#include "framework/rendering/rhi_texture_item.hpp"

#include "framework/rendering/quick_window_rhi.hpp"
#include "framework/rendering/scene_renderer.hpp"
#include "native_context.hpp"

#include <QDebug>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace Tavrin::Selvo::Framework::Rendering
{

struct RhiTextureItem::Private
{
    // Set once by setSceneRenderer() and scheduled for deletion by the item's destructor. The
    // pointer turns null by itself if the renderer is deleted elsewhere first.
    QPointer<SceneRenderer> renderer;
    bool renderSizeFixed = false;
};

RhiTextureItem::RhiTextureItem(QQuickItem* parent) : QQuickItem(parent), d(std::make_unique<Private>())
{
    setFlag(ItemHasContents);
}

RhiTextureItem::~RhiTextureItem()
{
    if (d->renderer)
        d->renderer->deleteLater();
    d->renderer = nullptr;
}

bool RhiTextureItem::setSceneRenderer(SceneRenderer* renderer)
{
    if (!renderer)
    {
        qWarning() << "Cannot set null SceneRenderer";
        return false;
    }
    if (d->renderer)
    {
        qWarning() << "SceneRenderer is already set, cannot replace it";
        return false;
    }
    d->renderer = renderer;
    // The item may not be in a window yet; setWindowRhi() ignores null, and the windowChanged
    // connection delivers the window later.
    renderer->setWindowRhi(window());
    renderer->setViewportSize(viewportSize());
    connect(this, &QQuickItem::windowChanged, renderer, &SceneRenderer::setWindowRhi);
    // Connected with the renderer as context, so these calls end with it and the captured pointer
    // is not used after its deletion.
    auto follow = [this, renderer] { renderer->setViewportSize(viewportSize()); };
    connect(this, &QQuickItem::widthChanged, renderer, follow);
    connect(this, &QQuickItem::heightChanged, renderer, follow);
    connect(this, &RhiTextureItem::renderSizeFixedChanged, renderer, follow);
    return true;
}

QSizeF RhiTextureItem::viewportSize() const
{
    // With a fixed render size the viewport counts device pixels, otherwise logical units: a
    // 200x100 item at ratio 1.5 reports 300x150 when fixed and 200x100 when not.
    return d->renderSizeFixed ? QSizeF(pixelSize()) : size();
}

double RhiTextureItem::devicePixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QSize RhiTextureItem::pixelSize() const
{
    return (size() * devicePixelRatio()).toSize();
}

void RhiTextureItem::setRenderSizeFixed(bool fixed)
{
    if (d->renderSizeFixed == fixed)
        return;
    // Stored before the signal goes out, because the connected slot reads it back through
    // viewportSize().
    d->renderSizeFixed = fixed;
    Q_EMIT renderSizeFixedChanged(fixed);
}

bool RhiTextureItem::getRenderSizeFixed() const
{
    return d->renderSizeFixed;
}

QSGNode* RhiTextureItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QQuickWindow* quickWindow = window();
    QRhi* rhi = windowRhi(quickWindow);
    // The shown node wraps the renderer's texture by its native name: once the renderer (and with
    // it the texture) is gone, the name may be freed or given to another texture, so the node goes.
    if (!quickWindow || !rhi || !d->renderer)
    {
        delete oldNode;
        return nullptr;
    }
    QOpenGLContext* expected = rhiContext(rhi);
    if (expected != QOpenGLContext::currentContext())
    {
        qWarning() << "RhiTextureItem: Current context does not match QRhi context";
        qWarning() << "Expected context:" << expected
                   << ", Current context:" << QOpenGLContext::currentContext();
        // Drawing issues raw GL calls, which would land in the wrong context here. The frame is
        // skipped and the existing node stays as it was.
        return oldNode;
    }
    if (!d->renderer->draw(pixelSize()))
    {
        // The window's device reaches the renderer with its first frames (the draw takes it):
        // until then there is nothing to draw into, which is no failure.
        if (d->renderer->isReady())
            qWarning() << "RhiTextureItem: SceneRenderer::draw failed";
        // The last picture stays while its texture does.
        if (oldNode && !showsRenderBuffer(static_cast<QSGSimpleTextureNode*>(oldNode)))
        {
            delete oldNode;
            return nullptr;
        }
        return oldNode;
    }
    auto* node = static_cast<QSGSimpleTextureNode*>(oldNode);
    if (!node)
    {
        node = new QSGSimpleTextureNode;
        // The node deletes its texture wrapper when it is deleted itself or given another one, so
        // replacing the texture below needs no clean-up.
        node->setOwnsTexture(true);
        if (rhi->isYUpInFramebuffer())
            node->setTextureCoordinatesTransform(QSGSimpleTextureNode::MirrorVertically);
    }
    // The rectangle is in logical units rounded to whole numbers, 100.4 becoming 100, while the
    // texture behind it has pixelSize() pixels.
    node->setRect(QRectF(QPointF(0, 0), QSizeF(size().toSize())));
    // The picture changes inside the same texture, which the scene graph cannot notice by itself;
    // the mark makes it render the node again.
    node->markDirty(QSGNode::DirtyMaterial);

    QRhiTexture* buffer = d->renderer->renderBuffer();
    // Possible even after a successful draw: a hidden renderer reports success without ever having
    // made its target.
    if (!buffer)
    {
        delete node;
        return nullptr;
    }
    QSGTexture* current = node->texture();
    QRhiTexture* shown = current ? current->rhiTexture() : nullptr;
    // Native names are compared because the node's QRhiTexture is a different object from the
    // renderer's even when both stand for the same GL texture.
    if (!shown || shown->nativeTexture().object != buffer->nativeTexture().object)
    {
        // The alias copies format, size, sample count and flags, then adopts the existing native
        // texture through createFrom(). It does not own that texture, so deleting the alias leaves
        // the renderer's picture intact.
        QRhiTexture* alias =
            rhi->newTexture(buffer->format(), buffer->pixelSize(), buffer->sampleCount(), buffer->flags());
        if (alias && alias->createFrom(buffer->nativeTexture()))
        {
            QSGTexture* texture =
                createTextureFromRhiTexture(quickWindow, alias, QQuickWindow::TextureHasAlphaChannel);
            // The wrapper refers to the native name; the alias itself is not needed further.
            alias->deleteLater();
            if (texture)
            {
                node->setTexture(texture);
                node->setFiltering(QSGTexture::Linear);
                return node;
            }
        }
        else if (alias)
        {
            alias->deleteLater();
        }
        qWarning() << "Failed to create QSGTexture from QRhiTexture";
        delete node;
        return nullptr;
    }
    return node;
}

// Tells whether the node's texture is still the renderer's present one. It is false when either is
// missing, so after a failed draw that released the target the old node is removed.
bool RhiTextureItem::showsRenderBuffer(const QSGSimpleTextureNode* node) const
{
    QRhiTexture* buffer = d->renderer ? d->renderer->renderBuffer() : nullptr;
    QSGTexture* texture = node ? node->texture() : nullptr;
    QRhiTexture* shown = texture ? texture->rhiTexture() : nullptr;
    return buffer && shown && shown->nativeTexture().object == buffer->nativeTexture().object;
}

} // namespace Tavrin::Selvo::Framework::Rendering
