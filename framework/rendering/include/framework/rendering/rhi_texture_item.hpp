#pragma once

// The Qt Quick item that puts a scene's picture on screen: at every repaint its scene renderer
// draws into the offscreen texture at the item's size in device pixels, and the texture is shown
// through a simple texture node. It keeps the renderer's viewport in step with the item.

#include <QPointer>
#include <QQuickItem>

#include <memory>

class QSGSimpleTextureNode;

namespace Tavrin::Selvo::Framework::Rendering
{

class SceneRenderer;

class RhiTextureItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit RhiTextureItem(QQuickItem* parent = nullptr);
    // Schedules the renderer's deletion.
    ~RhiTextureItem() override;

    // Once; a second renderer, or none, is refused with a warning.
    bool setSceneRenderer(SceneRenderer* renderer);

    // The pixel size when the render size is fixed, else the item's size.
    QSizeF viewportSize() const;
    double devicePixelRatio() const;
    QSize pixelSize() const;
    void setRenderSizeFixed(bool fixed);
    bool getRenderSizeFixed() const;

Q_SIGNALS:
    void renderSizeFixedChanged(bool fixed);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    // Whether the node's texture is the renderer's current render buffer.
    bool showsRenderBuffer(const QSGSimpleTextureNode* node) const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Framework::Rendering
