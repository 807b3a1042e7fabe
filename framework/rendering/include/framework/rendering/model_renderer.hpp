#pragma once

// The renderer node of one scene model: draws it whole or in ranges of its drawing sequence, so
// that other objects can be drawn between its meshes, and gives the model a delegate through
// which it asks for its matrices and visibility and hangs itself under another model.

#include "framework/base/id.hpp"
#include "framework/rendering/transform_node.hpp"

#include <memory>

namespace Tavrin::Selvo::Framework
{
class Model;
}

namespace Tavrin::Selvo::Framework::Rendering
{

// What a delegate needs of the node's owner to attach an item to a model: the renderer node of
// a scene object, and the node that is the scene's root. The scene renderer answers it.
class RendererNodeLookup
{
public:
    virtual ~RendererNodeLookup() = default;
    virtual RendererNode* rendererNode(SceneObjectId id) const = 0;
    virtual TransformNode* rootNode() = 0;
};

class ModelRenderer : public RendererNode
{
    Q_OBJECT

public:
    explicit ModelRenderer(QObject* parent);
    ~ModelRenderer() override;

    QMatrix4x4 localMatrix() const override;
    void setRhi(QRhi* rhi, QRhiSwapChain* swapChain) override;
    void destroy() override;
    void forgetRhi() override;
    bool isReady() const override;
    bool draw(const QSize& size) override;

    // Set once: a second model, or none, is refused with a warning.
    void setModel(Model* model);

    // A split draw: preDrawMeshes, any number of drawMeshes over ranges of the drawing sequence
    // (from up to but not including to; a negative to is the end), postDrawMeshes.
    virtual void preDrawMeshes(const QSize& size);
    virtual bool drawMeshes(int from, int to);
    virtual void postDrawMeshes();

    QSize maskSize() const;
    void setMaskSize(const QSize& size);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

namespace Detail
{
// Attaching and detaching as both object delegates do it; node is the object's renderer node.
void attachToModel(RendererNode* node, ModelId id);
void detachFromModel(RendererNode* node);
} // namespace Detail

} // namespace Tavrin::Selvo::Framework::Rendering
