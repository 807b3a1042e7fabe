/*
 * Places a Model in the scene's transform tree and passes its drawing on to a NativeModelRenderer.
 * The model supplies the node's local matrix and hears when the node's world matrix changes, while
 * the node supplies the visibility and the combined matrix for drawing. Drawing needs both a
 * device and a model; it then runs either whole through draw, or as preDrawMeshes, drawMeshes over
 * ranges and postDrawMeshes.
 */
#include "framework/rendering/model_renderer.hpp"

#include "framework/model/model.hpp"
#include "framework/rendering/native_model_renderer.hpp"

#include "renderer_node_delegate.hpp"

#include <QDebug>
#include <QPointer>

namespace Tavrin::Selvo::Framework::Rendering
{

namespace
{

using ModelRendererDelegateImpl = Detail::RendererNodeDelegate<ModelRendererDelegate, ModelRenderer>;

// The owner that can attach, with the node's item container; null with a warning when the node
// hangs straight under the scene's root, where there is no container to move.
TransformNode* attachableContainer(RendererNode* node, RendererNodeLookup*& lookup)
{
    // The lookup is the node's QObject parent, not its parent in the transform tree. A null node
    // or another kind of parent ends quietly, without the warning below.
    lookup = node ? dynamic_cast<RendererNodeLookup*>(node->parent()) : nullptr;
    if (!lookup)
        return nullptr;
    TransformNode* container = node->parentNode();
    if (!container || container == lookup->rootNode())
    {
        qWarning() << "Cannot attach or detach a scene object that is not an item";
        return nullptr;
    }
    return container;
}

} // namespace

namespace Detail
{

// Moves the item's container rather than the node itself, so whatever hangs under that container
// keeps its place relative to it and follows the model.
void attachToModel(RendererNode* node, ModelId id)
{
    RendererNodeLookup* lookup = nullptr;
    if (TransformNode* container = attachableContainer(node, lookup))
        container->setParentNode(lookup->rendererNode(SceneObjectId(id)));
}

// Undoes an attachment by hanging the container under the root again.
void detachFromModel(RendererNode* node)
{
    RendererNodeLookup* lookup = nullptr;
    if (TransformNode* container = attachableContainer(node, lookup))
        container->setParentNode(lookup->rootNode());
}

} // namespace Detail

struct ModelRenderer::Private
{
    std::unique_ptr<NativeModelRenderer> native = std::make_unique<NativeModelRenderer>();
    // Turns null by itself when the model is deleted elsewhere; localMatrix then falls back to the
    // identity.
    QPointer<Model> model;
};

ModelRenderer::ModelRenderer(QObject* parent) : RendererNode(parent), d(std::make_unique<Private>()) {}

ModelRenderer::~ModelRenderer() = default;

QMatrix4x4 ModelRenderer::localMatrix() const
{
    return d->model ? d->model->localMatrix() : QMatrix4x4();
}

void ModelRenderer::setRhi(QRhi* rhi, QRhiSwapChain* swapChain)
{
    if (d->native)
        d->native->setRhi(rhi, swapChain);
}

void ModelRenderer::destroy()
{
    if (d->native)
        d->native->destroy();
}

void ModelRenderer::forgetRhi()
{
    if (d->native)
        d->native->forgetRhi();
}

bool ModelRenderer::isReady() const
{
    return d->native && d->native->isReady();
}

// Takes one model only: a second call is refused with a warning while the first model lives.
void ModelRenderer::setModel(Model* model)
{
    if (!d->native)
        return;
    if (d->model)
    {
        qWarning() << "ModelRenderer already has a model set, cannot change it.";
        return;
    }
    if (!model)
    {
        qWarning() << "Invalid Model provided";
        return;
    }
    d->model = model;
    model->setRendererDelegate(std::make_unique<ModelRendererDelegateImpl>(this));
    connect(model, &Model::localMatrixChanged, this, &TransformNode::localMatrixChanged);
    // The model is the context object of this connection, so the lambda goes with it and never
    // runs on a deleted model.
    connect(this, &TransformNode::worldMatrixChanged, model,
            [model] { Q_EMIT model->worldMatrixChanged(model->worldMatrix()); });
    d->native->setModel(model);
}

bool ModelRenderer::draw(const QSize& size)
{
    if (!isReady())
        return false;
    // A hidden node has nothing to draw and counts as success; false is left for a renderer that
    // is not ready or a draw that failed.
    if (!isVisible())
        return true;
    return d->native->draw(mvpMatrix(), size);
}

void ModelRenderer::preDrawMeshes(const QSize& size)
{
    if (isReady() && isVisible())
        d->native->preDrawMeshes(mvpMatrix(), size);
}

bool ModelRenderer::drawMeshes(int from, int to)
{
    if (!isReady())
        return false;
    if (!isVisible())
        return true;
    return d->native->drawMeshes(from, to);
}

void ModelRenderer::postDrawMeshes()
{
    if (isReady() && isVisible())
        d->native->postDrawMeshes();
}

QSize ModelRenderer::maskSize() const
{
    return d->native ? d->native->maskSize() : QSize();
}

void ModelRenderer::setMaskSize(const QSize& size)
{
    if (d->native)
        d->native->setMaskSize(size);
}

} // namespace Tavrin::Selvo::Framework::Rendering
