#pragma once

// Draws one framework scene, with its models, images and background, into an offscreen texture
// once per frame. It is the root of the scene's render node tree: the camera, the projection onto
// the target, the background colour and picture, and one renderer node per scene object. GUI
// thread for everything but draw and destroy, which run on the render thread while the GUI
// thread waits in the scene graph's synchronisation.

#include "framework/geometry/transform.hpp"
#include "framework/rendering/model_renderer.hpp"
#include "framework/scene/scene_object.hpp"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QVector2D>

#include <memory>

class QQuickWindow;
class QRhiTexture;

namespace Tavrin::Selvo::Framework
{
class Scene;
}

namespace Tavrin::Selvo::Framework::Rendering
{

class ImageRenderer;

class SceneRenderer : public RendererNode, public RendererNodeLookup
{
    Q_OBJECT

public:
    explicit SceneRenderer(QObject* parent);
    ~SceneRenderer() override;

    void setScene(Scene* scene);
    void createRenderer(const SceneObject& object);

    // One device at a time; another one is refused with a warning until the device's clean-up
    // has run, after which the window's next device is taken (a scene graph built again).
    void setRhi(QRhi* rhi, QRhiSwapChain* swapChain) override;
    // At once when the window's scene graph is up, else at its initialisation or its first frame
    // with a swap chain.
    void setWindowRhi(QQuickWindow* window);
    void destroy() override;
    void forgetRhi() override;
    bool isReady() const override;
    bool draw(const QSize& size) override;

    RendererNode* rendererNode(SceneObjectId id) const override;
    TransformNode* rootNode() override { return this; }
    QRhiTexture* renderBuffer() const;

    // Stored premultiplied; the next draw clears with it.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    void setBackgroundImage(const QImage& image);
    void setBackgroundImageVisible(bool visible);
    bool isBackgroundImageVisible() const;

    // One scene unit spans 300 viewport units from the centre, whatever the viewport size.
    QMatrix4x4 projectionMatrix() const override;
    QMatrix4x4 localMatrix() const override;
    void setViewportSize(const QSizeF& size);

    void setLocalMatrix(const QMatrix4x4& matrix);
    void move(const QVector2D& delta);
    void zoom(float factor, const QVector2D& centre);
    void rotate(float degrees, const QVector2D& centre);

    // The mask size asked for (invalid: follow the drawn size), as given.
    QSize modelMaskSize() const;
    void setModelMaskSize(const QSize& size);
    // The mask size the models get: the one asked for, bounded by the device's largest texture
    // once there is a device (a warning says so when it had to be cut).
    QSize deviceModelMaskSize() const;

protected:
    // The node made for a scene object, with the renderer as its QObject parent.
    virtual ModelRenderer* createModelNode();
    virtual ImageRenderer* createImageNode();

private:
    // Hands the bounded mask size to every model node.
    void applyModelMaskSize();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Framework::Rendering
