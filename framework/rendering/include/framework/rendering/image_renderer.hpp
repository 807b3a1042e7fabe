#pragma once

// The renderer nodes of pictures: one scene image, still or animated, and the scene's background
// picture fitted over the whole target.

#include "framework/rendering/transform_node.hpp"

#include <QImage>

#include <memory>

namespace Tavrin::Selvo::Framework
{
class Image;
}

namespace Tavrin::Selvo::Framework::Rendering
{

class ImageRenderer : public RendererNode
{
    Q_OBJECT

public:
    explicit ImageRenderer(QObject* parent);
    ~ImageRenderer() override;

    QMatrix4x4 localMatrix() const override;
    void setRhi(QRhi* rhi, QRhiSwapChain* swapChain) override;
    void destroy() override;
    void forgetRhi() override;
    bool isReady() const override;
    bool draw(const QSize& size) override;

    // Set once: a second image, or none, is refused with a warning. The frames are taken now;
    // frames the image gets later do not reach the node.
    void setImage(Image* image);
    int animationIndex() const;
    void setAnimationIndex(int index);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Covers the target and keeps the picture's proportions, cut equally on both sides of the longer
// direction; the camera never moves it.
class BackgroundImageRenderer : public RendererNode
{
    Q_OBJECT

public:
    explicit BackgroundImageRenderer(QObject* parent);
    ~BackgroundImageRenderer() override;

    // Makes the node's own model-view-projection matrix the fit matrix whenever the parent's
    // model-view-projection matrix has an inverse.
    QMatrix4x4 localMatrix() const override;
    void setRhi(QRhi* rhi, QRhiSwapChain* swapChain) override;
    void destroy() override;
    void forgetRhi() override;
    bool isReady() const override;
    bool draw(const QSize& size) override;

    void setImage(const QImage& image);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Framework::Rendering
