/*
 * Draws a scene of models and images into an offscreen texture and serves as the root of the node
 * tree that supplies their matrices. Each scene object gets a renderer node, kept by object ID;
 * when the object dies its node moves to a retired list, which the next draw() empties. The
 * graphics device arrives through setRhi(), directly or noted from the window's render thread and
 * taken over by draw(). When the device is cleaned up, destroy() frees the graphics resources
 * first, forgetRhi() then clears the pointers, and the window is watched for its next device.
 */
#include "framework/rendering/scene_renderer.hpp"

#include "framework/model/model.hpp"
#include "framework/rendering/image_renderer.hpp"
#include "framework/rendering/item_container.hpp"
#include "framework/rendering/native_model_renderer.hpp"
#include "framework/rendering/quick_window_rhi.hpp"
#include "framework/rendering/rhi_offscreen_render_target.hpp"

#include "framework/scene/image.hpp"
#include "framework/scene/items.hpp"
#include "framework/scene/scene.hpp"

#include <Rendering/VantorRenderer.hpp>

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QQuickWindow>

#include <algorithm>
#include <memory>
#include <utility>

namespace Tavrin::Selvo::Framework::Rendering
{

namespace
{

// Given to the scene, which may outlive the renderer: once that is gone the matrices are identity,
// the background colour is invalid and the setters do nothing.
class SceneRendererDelegateImpl : public SceneRendererDelegate
{
public:
    explicit SceneRendererDelegateImpl(SceneRenderer* renderer) : m_renderer(renderer) {}

    QVector2D mapFromScreen(const QVector2D& point) const override
    {
        // The exact reverse of mapToScreen() while the matrix can be inverted. For a singular
        // matrix inverted() gives identity, and the point comes back unchanged.
        return mvpMatrix().inverted().map(QVector3D(point, 0.0f)).toVector2D();
    }
    QVector2D mapToScreen(const QVector2D& point) const override
    {
        return mvpMatrix().map(QVector3D(point, 0.0f)).toVector2D();
    }
    QVector2D mapToParent(const QVector2D& point) const override
    {
        return worldMatrix().map(QVector3D(point, 0.0f)).toVector2D();
    }
    QMatrix4x4 projectionMatrix() const override
    {
        return m_renderer ? m_renderer->projectionMatrix() : QMatrix4x4();
    }
    QMatrix4x4 viewMatrix() const override { return m_renderer ? m_renderer->viewMatrix() : QMatrix4x4(); }
    QMatrix4x4 worldMatrix() const override { return m_renderer ? m_renderer->worldMatrix() : QMatrix4x4(); }
    QMatrix4x4 mvpMatrix() const override { return m_renderer ? m_renderer->mvpMatrix() : QMatrix4x4(); }
    QMatrix4x4 localMatrix() const override { return m_renderer ? m_renderer->localMatrix() : QMatrix4x4(); }
    void setLocalMatrix(const QMatrix4x4& matrix) override
    {
        if (m_renderer)
            m_renderer->setLocalMatrix(matrix);
    }
    void move(const QVector2D& delta) override
    {
        if (m_renderer)
            m_renderer->move(delta);
    }
    void zoom(float factor, const QVector2D& centre) override
    {
        if (m_renderer)
            m_renderer->zoom(factor, centre);
    }
    void rotate(float degrees, const QVector2D& centre) override
    {
        if (m_renderer)
            m_renderer->rotate(degrees, centre);
    }
    void setBackgroundColor(const QColor& color) override
    {
        if (m_renderer)
            m_renderer->setBackgroundColor(color);
    }
    QColor backgroundColor() const override { return m_renderer ? m_renderer->backgroundColor() : QColor(); }

private:
    QPointer<SceneRenderer> m_renderer;
};

// Which model an object is drawn between the meshes of, and which one it wraps; an invalid
// target for neither. Images never wrap.
std::pair<LayerOption, LayerOption> layerOptions(const SceneObject& object)
{
    return std::visit(
        [](auto* sceneObject) -> std::pair<LayerOption, LayerOption>
        {
            // A variant can hold a null pointer; two default options then make the object count as
            // free-standing.
            if (!sceneObject)
                return {};
            return {sceneObject->interlayerOption(), sceneObject->wrapOption()};
        },
        object);
}

using Group = QList<std::pair<int, SceneObject>>;

} // namespace

struct SceneRenderer::Private
{
    // The viewport size at which projectionMatrix() has a scale of exactly 1 on both axes.
    static inline const QSizeF baseViewportSize{600, 600};

    QPointer<Scene> scene;
    QRhi* rhi = nullptr;
    QRhiSwapChain* swapChain = nullptr;
    RhiOffscreenRenderTarget* target = nullptr;
    QColor backgroundColor = Qt::transparent;
    BackgroundImageRenderer* background = nullptr;
    // Keyed by the scene object's ID. An entry leaves when its object is destroyed, not when the
    // scene is switched.
    QHash<quint64, RendererNode*> nodes;
    // Nodes whose scene object is gone but whose graphics resources still have to be freed, which
    // has to wait for draw() or the device's clean-up.
    QList<RendererNode*> retired;
    QSize modelMaskSize;
    // The request last warned about, so that each too large request is reported once.
    QSize warnedMaskSize;
    QSizeF viewportSize;
    // Supplies localMatrix(); as the renderer is the root node, moving it moves everything drawn
    // below it.
    Transform2D camera;
    // A device found at a frame's start on the render thread, taken over by the next draw.
    QRhi* pendingRhi = nullptr;
    QRhiSwapChain* pendingSwapChain = nullptr;
    // The window whose next device follows a clean-up.
    QPointer<QQuickWindow> window;
};

SceneRenderer::SceneRenderer(QObject* parent) : RendererNode(parent), d(std::make_unique<Private>())
{
    d->target = new RhiOffscreenRenderTarget(this);
    d->background = new BackgroundImageRenderer(this);
    d->background->setParentNode(this);
}

SceneRenderer::~SceneRenderer()
{
    // Before the private data goes: the window's render thread may still begin a frame that the
    // renderer follows.
    if (d->window)
        disconnect(d->window, nullptr, this, nullptr);
    d->target->deleteLater();
    d->background->deleteLater();
    for (RendererNode* node : std::as_const(d->nodes))
        node->deleteLater();
    for (RendererNode* node : std::as_const(d->retired))
        node->deleteLater();
}

void SceneRenderer::setScene(Scene* scene)
{
    // Setting the same scene again must stop here, or every object would reach createRenderer() a
    // second time.
    if (d->scene == scene)
        return;
    if (d->scene)
        disconnect(d->scene, &Scene::added, this, &SceneRenderer::createRenderer);
    d->scene = scene;
    if (!scene)
        return;
    scene->setRendererDelegate(std::make_unique<SceneRendererDelegateImpl>(this));
    // A direct connection has the node in place by the time the scene's added signal returns, so
    // code that adds an object can ask rendererNode() for it at once.
    connect(scene, &Scene::added, this, &SceneRenderer::createRenderer, Qt::DirectConnection);
    // Objects added before the connection was made have sent their signal already and are picked
    // up here.
    const QList<SceneObject> objects = scene->sceneObjects();
    for (const SceneObject& object : objects)
        createRenderer(object);
}

void SceneRenderer::createRenderer(const SceneObject& object)
{
    QObject* qobject = SceneObjectHelper::toQObject(object);
    const quint64 key = SceneObjectHelper::getId(object).toInt();
    // An object can be announced twice; the first node is kept, since overwriting the entry would
    // lose track of it and its resources.
    if (d->nodes.contains(key))
    {
        qWarning() << "Renderer for scene object ID" << key << "already exists";
        return;
    }
    RendererNode* node = nullptr;
    if (Model* const* model = std::get_if<Model*>(&object); model && *model)
    {
        ModelRenderer* modelNode = createModelNode();
        modelNode->setModel(*model);
        modelNode->setMaskSize(deviceModelMaskSize());
        node = modelNode;
    }
    else if (Image* const* image = std::get_if<Image*>(&object); image && *image)
    {
        ImageRenderer* imageNode = createImageNode();
        imageNode->setImage(*image);
        node = imageNode;
    }
    else
    {
        qWarning() << "Unsupported scene object type for ID" << key;
        return;
    }
    // Nodes made after the device arrived get it here; those made earlier get it from setRhi().
    if (d->rhi)
        node->setRhi(d->rhi, d->swapChain);
    if (auto* behavior = qobject->findChild<ItemBehavior*>(QString(), Qt::FindDirectChildrenOnly))
    {
        // An item behaviour puts one more transform between scene and node: renderer, then
        // container, then node. The container is a child of the node, so both are deleted
        // together.
        auto* container = new ItemContainer(node);
        container->setItemBehavior(behavior);
        container->setParentNode(this);
        node->setParentNode(container);
    }
    else
    {
        node->setParentNode(this);
    }
    d->nodes.insert(key, node);
    // The key is captured because the object can no longer be asked for its ID while it is being
    // destroyed. The node is only moved aside here: this may run where no graphics context is
    // current, and freeing its resources needs one.
    connect(qobject, &QObject::destroyed, this,
            [this, key]
            {
                if (RendererNode* gone = d->nodes.take(key))
                    d->retired.append(gone);
            });
}

ModelRenderer* SceneRenderer::createModelNode()
{
    return new ModelRenderer(this);
}

ImageRenderer* SceneRenderer::createImageNode()
{
    return new ImageRenderer(this);
}

// Accepts one device at a time. Replacing it requires forgetRhi() first, which the clean-up
// callback calls after the old device's resources are freed.
void SceneRenderer::setRhi(QRhi* rhi, QRhiSwapChain* swapChain)
{
    if (d->rhi)
    {
        qWarning() << "SceneRenderer already has a QRhi set, cannot change it.";
        return;
    }
    d->rhi = rhi;
    d->swapChain = swapChain;
    d->background->setRhi(rhi, swapChain);
    for (RendererNode* node : std::as_const(d->nodes))
        node->setRhi(rhi, swapChain);
    // The mask limit is known only now, so a size requested before the device arrived is bounded
    // and passed on again.
    applyModelMaskSize();
    if (rhi)
    {
        // The callback is stored in the device, which can outlive the renderer.
        QPointer<SceneRenderer> self(this);
        rhi->addCleanupCallback(
            [self](QRhi*)
            {
                if (!self)
                    return;
                // The order matters: destroy() still needs the device pointer that forgetRhi()
                // clears.
                self->destroy();
                self->forgetRhi();
            });
    }
}

void SceneRenderer::setWindowRhi(QQuickWindow* window)
{
    // Null arrives when the item leaves its window. The known window and device are kept in that
    // case.
    if (!window)
        return;
    d->window = window;
    // Render thread, with the GUI thread free to add nodes: the device is only noted here and
    // handed to the nodes by the next draw, inside the synchronisation, where the GUI thread
    // waits.
    // The first frame with a swap chain ends the connection at once, there on the render thread:
    // frames may begin again (a grab) before the GUI thread could end it. It goes with the
    // renderer, or with the window.
    auto followFrames = [this, window]
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(
            window, &QQuickWindow::beforeFrameBegin, this,
            [this, window, connection]
            {
                QRhiSwapChain* swapChain = windowSwapChain(window);
                // Without a swap chain the connection stays for the next frame. A failed
                // disconnect means an earlier call has already taken the device, so this one must
                // not note it again.
                if (!swapChain || !disconnect(*connection))
                    return;
                d->pendingRhi = windowRhi(window);
                d->pendingSwapChain = swapChain;
            },
            Qt::DirectConnection);
    };
    auto takeOrFollow = [this, window, followFrames]
    {
        if (QRhiSwapChain* swapChain = windowSwapChain(window))
            setRhi(windowRhi(window), swapChain);
        else
            followFrames();
    };
    // Before initialisation the window has no device to ask for, so the choice between taking it
    // now and following frames is put off until the signal.
    if (window->isSceneGraphInitialized())
        takeOrFollow();
    else
        // The render thread's signal arrives queued: by then the window may be gone (closed at
        // once, its call still waiting while the quitting program runs a nested event loop), which
        // takes the call with it, or the renderer may be.
        connect(
            window, &QQuickWindow::sceneGraphInitialized, window,
            [self = QPointer<SceneRenderer>(this), takeOrFollow]
            {
                if (self)
                    takeOrFollow();
            },
            Qt::SingleShotConnection);
}

// Frees graphics resources only: nodes, scene and device pointer stay, so drawing can resume with
// another device. Retired nodes are included because they may not have seen a draw() since their
// object went.
void SceneRenderer::destroy()
{
    d->target->destroy();
    d->background->destroy();
    for (RendererNode* node : std::as_const(d->nodes))
        node->destroy();
    for (RendererNode* node : std::as_const(d->retired))
        node->destroy();
    NativeModelRenderer::staticRelease(d->rhi);
    Vantor::Framework::Rendering::VantorRenderer::StaticRelease();
}

void SceneRenderer::forgetRhi()
{
    // The pending pair is cleared as well: a device noted but not yet drawn with would otherwise
    // be handed to the nodes after its end.
    d->rhi = nullptr;
    d->swapChain = nullptr;
    d->pendingRhi = nullptr;
    d->pendingSwapChain = nullptr;
    d->background->forgetRhi();
    for (RendererNode* node : std::as_const(d->nodes))
        node->forgetRhi();
    for (RendererNode* node : std::as_const(d->retired))
        node->forgetRhi();
    // The clean-up runs where the window's graphics go (the render thread, or the GUI thread of
    // the basic loop); watching the window again is the GUI thread's business.
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            // By the time this queued call runs, the window may be gone or a new device may
            // already be set; either makes watching needless.
            if (d->window && !d->rhi)
                setWindowRhi(d->window);
        },
        Qt::QueuedConnection);
}

bool SceneRenderer::isReady() const
{
    // Lets a caller tell a draw() that failed from one that merely came before the scene or the
    // device.
    return d->scene && d->rhi;
}

bool SceneRenderer::draw(const QSize& size)
{
    // Here the graphics context is current, so resources of vanished objects can be freed. It
    // comes before the early returns, so the list empties even when nothing is drawn.
    for (RendererNode* node : std::as_const(d->retired))
    {
        node->destroy();
        node->deleteLater();
    }
    d->retired.clear();
    // Exchanging with null hands the pair over once; a second setRhi() call would only warn that a
    // device is set.
    if (d->pendingRhi)
        setRhi(std::exchange(d->pendingRhi, nullptr), std::exchange(d->pendingSwapChain, nullptr));
    if (!d->scene || !d->rhi)
        return false;
    // Being hidden is not a failure: the target is left untouched and the caller has nothing to
    // warn about.
    if (!isVisible())
        return true;
    // Must stay in scope to the end of the function, since it holds the callback that rebinds the
    // caller's framebuffer.
    auto binding = d->target->switchTarget(d->rhi, size, d->backgroundColor);
    if (!binding)
    {
        qWarning() << "Failed to switch render target";
        return false;
    }
    // Goes first so that every object is painted over it.
    d->background->draw(size);

    QList<SceneObject> objects = d->scene->findSceneObject(Scene::Ascending, Scene::All);
    QHash<int, Group> interlayerGroups;
    QHash<int, Group> wrapGroups;
    // Objects tied to a model leave the main list and are drawn only during that model's turn. If
    // the model itself is not in the list, they are not drawn in this frame. An object with both
    // targets counts as interlayer, because that is tested first.
    objects.removeIf(
        [&](const SceneObject& object)
        {
            const auto [interlayer, wrap] = layerOptions(object);
            if (interlayer.targetModelId.isValid())
            {
                interlayerGroups[interlayer.targetModelId.toInt()].append({interlayer.order, object});
                return true;
            }
            if (wrap.targetModelId.isValid())
            {
                wrapGroups[wrap.targetModelId.toInt()].append({wrap.order, object});
                return true;
            }
            return false;
        });
    // Gives null for an image or an unknown ID, so only models can act as wrappers.
    auto modelNodeOf = [this](const SceneObject& object)
    { return qobject_cast<ModelRenderer*>(d->nodes.value(SceneObjectHelper::getId(object).toInt())); };

    for (const SceneObject& object : std::as_const(objects))
    {
        const quint64 key = SceneObjectHelper::getId(object).toInt();
        RendererNode* node = d->nodes.value(key);
        if (!node)
            continue;
        const auto interlayer = interlayerGroups.find(int(key));
        const auto wrap = wrapGroups.find(int(key));
        auto* targetNode = qobject_cast<ModelRenderer*>(node);
        // The plain path: nothing is tied to this object, or its node is not a model and has no
        // meshes to split.
        if ((interlayer == interlayerGroups.end() && wrap == wrapGroups.end()) || !targetNode)
        {
            node->draw(size);
            continue;
        }
        if (wrap != wrapGroups.end())
        {
            // Wrappers nest like brackets, the highest draw order outermost. With A at draw order
            // 1 and B at 2, the sequence is B's first part, A's first part, the target, A's rest,
            // B's rest.
            std::sort(wrap->begin(), wrap->end(),
                      [](const auto& a, const auto& b) {
                          return SceneObjectHelper::getDrawOrder(a.second) >
                                 SceneObjectHelper::getDrawOrder(b.second);
                      });
            for (const auto& [order, wrapping] : std::as_const(*wrap))
            {
                if (ModelRenderer* wrapper = modelNodeOf(wrapping))
                {
                    // The wrapper is left open here, its meshes drawn up to its order;
                    // postDrawMeshes() follows only after the target is finished.
                    wrapper->preDrawMeshes(size);
                    wrapper->drawMeshes(0, order);
                }
            }
        }
        targetNode->preDrawMeshes(size);
        if (interlayer != interlayerGroups.end())
        {
            // Sorted by mesh position, since the loop below only moves forward. Stability keeps
            // objects with equal positions in the order the scene listed them.
            std::stable_sort(interlayer->begin(), interlayer->end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            // The start of the next mesh range. With objects at 3 and 7 the calls are
            // drawMeshes(0, 3), first object, drawMeshes(3, 7), second object, drawMeshes(7, -1).
            // The last call covers what remains after the final object.
            int position = 0;
            for (const auto& [order, between] : std::as_const(*interlayer))
            {
                targetNode->drawMeshes(position, order);
                position = order;
                if (RendererNode* betweenNode = d->nodes.value(SceneObjectHelper::getId(between).toInt()))
                    betweenNode->draw(size);
            }
            targetNode->drawMeshes(position, -1);
        }
        else
        {
            targetNode->drawMeshes(0, -1);
        }
        targetNode->postDrawMeshes();
        if (wrap != wrapGroups.end())
        {
            // Walks the sorted wrappers backwards to close the innermost first. Each continues
            // from the order at which its first part stopped, so no mesh range is drawn twice.
            for (auto it = wrap->crbegin(); it != wrap->crend(); ++it)
            {
                if (ModelRenderer* wrapper = modelNodeOf(it->second))
                {
                    wrapper->drawMeshes(it->first, -1);
                    wrapper->postDrawMeshes();
                }
            }
        }
    }
    return true;
}

RendererNode* SceneRenderer::rendererNode(SceneObjectId id) const
{
    // Null for an ID without a node, including one whose object has been destroyed.
    return d->nodes.value(id.toInt());
}

QRhiTexture* SceneRenderer::renderBuffer() const
{
    // Changes whenever the target is rebuilt, and is null before the first successful draw or
    // after destroy(), so it should be fetched anew each frame.
    return d->target->texture();
}

void SceneRenderer::setBackgroundColor(const QColor& color)
{
    // Stored premultiplied, the form in which the clear writes it to the texture: red at half
    // opacity becomes about half red at half opacity. backgroundColor() returns this stored form.
    d->backgroundColor = QColor(qPremultiply(color.rgba64()));
}

QColor SceneRenderer::backgroundColor() const
{
    return d->backgroundColor;
}

void SceneRenderer::setBackgroundImage(const QImage& image)
{
    d->background->setImage(image);
}

void SceneRenderer::setBackgroundImageVisible(bool visible)
{
    d->background->setVisible(visible);
}

bool SceneRenderer::isBackgroundImageVisible() const
{
    return d->background->isVisible();
}

QMatrix4x4 SceneRenderer::projectionMatrix() const
{
    QMatrix4x4 projection;
    // Without an area the division below would be by zero, so identity is returned.
    if (d->viewportSize.isEmpty())
        return projection;
    // Scales against the base size so that content keeps its size when the viewport grows: at
    // 1200x600 the factors are 0.5 and 1, and a length covering half of the base width covers a
    // quarter of the doubled one.
    projection.scale(float(Private::baseViewportSize.width() / d->viewportSize.width()),
                     float(Private::baseViewportSize.height() / d->viewportSize.height()));
    return projection;
}

QMatrix4x4 SceneRenderer::localMatrix() const
{
    return d->camera.matrix();
}

void SceneRenderer::setViewportSize(const QSizeF& size)
{
    d->viewportSize = size;
}

void SceneRenderer::setLocalMatrix(const QMatrix4x4& matrix)
{
    d->camera.setMatrix(matrix);
    // The base class forwards this signal as worldMatrixChanged, which reaches every node below
    // the renderer.
    Q_EMIT localMatrixChanged();
}

void SceneRenderer::move(const QVector2D& delta)
{
    d->camera.move(delta);
    Q_EMIT localMatrixChanged();
}

void SceneRenderer::zoom(float factor, const QVector2D& centre)
{
    d->camera.zoom(factor, centre);
    Q_EMIT localMatrixChanged();
}

void SceneRenderer::rotate(float degrees, const QVector2D& centre)
{
    d->camera.rotate(Angle::fromDegrees(degrees), centre);
    Q_EMIT localMatrixChanged();
}

QSize SceneRenderer::modelMaskSize() const
{
    return d->modelMaskSize;
}

void SceneRenderer::setModelMaskSize(const QSize& size)
{
    // The size is kept as requested, not as bounded, so that another device with a higher limit
    // can still use it in full.
    d->modelMaskSize = size;
    applyModelMaskSize();
}

QSize SceneRenderer::deviceModelMaskSize() const
{
    const QSize wanted = d->modelMaskSize;
    // Without a device no limit is known, and an invalid size passes through as it is; setRhi()
    // applies the bound later.
    if (d->rhi == nullptr || !wanted.isValid())
        return wanted;
    // A texture above the device's limit cannot be made: the mask would not be drawn at all.
    const int largest = d->rhi->resourceLimit(QRhi::TextureSizeMax);
    // Each side is bounded alone, so the proportions can change: with a limit of 4096, a request
    // for 8192x2048 becomes 4096x2048.
    const QSize bounded(std::min(wanted.width(), largest), std::min(wanted.height(), largest));
    // This runs for each new model too, so the warning is tied to the requested size and appears
    // again only when a different one is too large.
    if (bounded != wanted && d->warnedMaskSize != wanted)
    {
        d->warnedMaskSize = wanted;
        qWarning() << "Mask texture size" << wanted << "is above the device's largest texture" << largest
                   << "- using" << bounded;
    }
    return bounded;
}

void SceneRenderer::applyModelMaskSize()
{
    const QSize size = deviceModelMaskSize();
    for (RendererNode* node : std::as_const(d->nodes))
    {
        if (auto* model = qobject_cast<ModelRenderer*>(node))
            model->setMaskSize(size);
    }
}

} // namespace Tavrin::Selvo::Framework::Rendering
