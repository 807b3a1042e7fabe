/*
 * Converts each registered item's texture to straight alpha and hands it to that item's own
 * server. addCaptureItem() connects the window's signals; frameSwapped then drives
 * onFrameSwapped(), which starts or stops the server to follow the atomic switch and sends the
 * texture through convertItemTexture() to publishFrameTexture(). The conversion objects are cached
 * per item in `captures`. When an item dies they move to `retired`, and the window's next swapped
 * frame or the invalidation of its scene graph frees them on the render thread.
 */
#include "syphon_manager.hpp"

#include "framework/rendering/rhi.hpp"
#include "quick_graphics_api.hpp"
#include "syphon.hpp"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSGTextureProvider>

#include <atomic>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavrin::Selvo::Syphon
{

namespace
{

// One server of a capture item.
struct ServerEntry
{
    explicit ServerEntry(const QString& name) : server(name, nullptr) {}
    ~ServerEntry()
    {
        if (server.isInitialized())
            server.releaseSender();
    }

    Syphon server;
    bool started = false; // a start was attempted since the output was last switched off
};

// Nulls the pointer as well, so release() can run on a half-built set or a second time.
template <typename T> void drop(T*& resource)
{
    delete resource;
    resource = nullptr;
}

// The pass that turns one capture item's picture into straight alpha; every object belongs to the
// QRhi of the item's window and is released on that window's render thread.
struct CaptureResources
{
    ~CaptureResources() { release(); }

    void release()
    {
        // The exact reverse of the order in which rebuild() creates them, so each object goes
        // before the ones it refers to.
        drop(pipeline);
        drop(renderPass);
        drop(renderTarget);
        drop(bindings);
        drop(outputTexture);
        drop(sampler);
        drop(vertexBuffer);
    }

    QRhiBuffer* vertexBuffer = nullptr;
    QRhiSampler* sampler = nullptr;
    QRhiTexture* outputTexture = nullptr;
    QRhiShaderResourceBindings* bindings = nullptr;
    QRhiTextureRenderTarget* renderTarget = nullptr;
    QRhiRenderPassDescriptor* renderPass = nullptr;
    QRhiGraphicsPipeline* pipeline = nullptr;
    // The initial value matches no texture's size. release() leaves it unchanged, so the size
    // alone does not prove that a pass exists; convertItemTexture() checks the pipeline too.
    QSize size{-1, -1};
    bool vertexDataUploaded = false;
    QRhiTexture* sourceTexture = nullptr; // not owned
    // A texture made after the old one was deleted may reuse its address; the id tells them apart.
    quint64 sourceTextureId = 0;
};

// The window is only compared or used as a key here, not dereferenced. `resources` is empty after
// releaseWindow() until the next conversion fills it again.
struct Capture
{
    QQuickWindow* window = nullptr;
    std::unique_ptr<CaptureResources> resources;
};

// A native texture name and its size; name 0 tells onFrameSwapped() to publish nothing.
struct Converted
{
    quint64 texture = 0;
    QSize size;
};

// A file that cannot be opened gives an invalid QShader, which rebuild() turns into a failure.
QShader loadShader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        qWarning().noquote() << "Failed to load shader:" << path << "Error:" << file.errorString();
        return QShader();
    }
    return QShader::fromSerialized(file.readAll());
}

// The result is not created yet: the caller has to call create() and owns the object, whether or
// not that succeeds.
QRhiShaderResourceBindings* newBindings(QRhi* rhi, QRhiTexture* texture, QRhiSampler* sampler)
{
    QRhiShaderResourceBindings* bindings = rhi->newShaderResourceBindings();
    bindings->setBindings({QRhiShaderResourceBinding::sampledTexture(
        0, QRhiShaderResourceBinding::FragmentStage, texture, sampler)});
    return bindings;
}

} // namespace

struct Manager::Private
{
    void onFrameSwapped(ServerEntry* entry, QQuickWindow* window, QQuickItem* item);
    Converted convertItemTexture(QQuickItem* item);
    bool rebuild(CaptureResources& resources, QRhi* rhi, QRhiTexture* source);
    // Render thread of `window`, with its graphics alive.
    void releaseRetired(QQuickWindow* window);
    void releaseWindow(QQuickWindow* window);

    std::map<QString, std::unique_ptr<ServerEntry>> servers; // GUI thread only
    std::unordered_map<QQuickItem*, Capture> captures;       // guarded by captureMutex
    std::atomic<bool> enabled{false};

    // Guards `captures` and `retired`, which the GUI thread and the render threads both change.
    QMutex captureMutex;
    // Passes of destroyed items, waiting for their window's render thread.
    std::unordered_map<QQuickWindow*, std::vector<std::unique_ptr<CaptureResources>>> retired;
    // One entry per registration, so a window with two items is listed twice; the destructor's
    // second disconnect then finds nothing to do.
    std::vector<QPointer<QQuickWindow>> windows;
};

// Runs after each swapped frame, once per registered item. The first frame with the output on only
// starts the server, so publishing begins with the second. `started` is set even if the start
// failed: hasClients() then stays false, and no new attempt is made until the output has been
// switched off and on again. Retired objects are freed first, whether the output is on or off.
void Manager::Private::onFrameSwapped(ServerEntry* entry, QQuickWindow* window, QQuickItem* item)
{
    releaseRetired(window);
    if (enabled.load())
    {
        if (!entry->started)
        {
            entry->server.initialize();
            entry->started = true;
            return;
        }
        if (entry->server.hasClients())
        {
            const Converted converted = convertItemTexture(item);
            if (converted.texture != 0)
            {
                entry->server.publishFrameTexture(reinterpret_cast<void*>(quintptr(converted.texture)),
                                                  converted.size);
            }
        }
    }
    else if (entry->started)
    {
        entry->server.releaseSender();
        entry->started = false;
    }
}

// Gives an empty result when there is no texture to publish. It rebuilds no more than needed:
// another size, or a missing pipeline, rebuilds the whole pass, while a new texture of the same
// size gets only new bindings and a pipeline created again with them.
Converted Manager::Private::convertItemTexture(QQuickItem* item)
{
    if (!item)
    {
        qWarning() << "Syphon: Item is null";
        return {};
    }
    QQuickWindow* window = item->window();
    if (!window)
    {
        qWarning() << "Syphon: Item's window is null";
        return {};
    }
    QSGRendererInterface* renderer = window->rendererInterface();
    auto* rhi = renderer
                    ? static_cast<QRhi*>(renderer->getResource(window, QSGRendererInterface::RhiResource))
                    : nullptr;
    if (!rhi)
    {
        qWarning() << "Syphon: Window's RHI is null";
        return {};
    }
    QSGTextureProvider* provider = item->textureProvider();
    if (!provider)
    {
        qWarning() << "Syphon: Item's texture provider is null";
        return {};
    }
    QSGTexture* texture = provider->texture();
    if (!texture)
    {
        qWarning() << "Syphon: Texture is null";
        return {};
    }
    QRhiTexture* source = texture->rhiTexture();
    if (!source)
    {
        qWarning() << "Syphon: RHI Texture is null";
        return {};
    }

    // From here on a failure publishes the item's own picture, unconverted.
    const Converted unconverted{source->nativeTexture().object, source->pixelSize()};
    CaptureResources* resources = nullptr;
    {
        // The lock covers the lookup alone, not the rendering. If the item is destroyed meanwhile,
        // its unique_ptr moves to `retired`, which leaves the object behind this raw pointer at
        // the same address.
        QMutexLocker lock(&captureMutex);
        Capture& capture = captures[item];
        if (!capture.resources)
        {
            capture.window = window;
            capture.resources = std::make_unique<CaptureResources>();
        }
        resources = capture.resources.get();
    }

    if (resources->size != source->pixelSize() || !resources->pipeline)
    {
        if (!rebuild(*resources, rhi, source))
            return unconverted;
    }
    // False straight after a rebuild, which has already bound this source.
    if (resources->sourceTexture != source || resources->sourceTextureId != source->globalResourceId() ||
        !resources->bindings)
    {
        drop(resources->bindings);
        QRhiShaderResourceBindings* bindings = newBindings(rhi, source, resources->sampler);
        if (!bindings->create())
        {
            qWarning() << "Failed to recreate SRB";
            // resources->bindings is still null from the drop above, so the next frame tries
            // again.
            delete bindings;
            return unconverted;
        }
        resources->bindings = bindings;
        resources->sourceTexture = source;
        resources->sourceTextureId = source->globalResourceId();
        resources->pipeline->setShaderResourceBindings(bindings);
        if (!resources->pipeline->create())
        {
            qWarning() << "Failed to recreate graphics pipeline";
            // The source and its id are already recorded, so only the missing bindings make the
            // next frame repeat this step instead of drawing with a pipeline that failed to
            // create.
            drop(resources->bindings);
            return unconverted;
        }
    }

    QRhiCommandBuffer* commands = nullptr;
    // The window's own frame has ended by the time frameSwapped is emitted, so the pass needs a
    // frame of its own.
    if (rhi->beginOffscreenFrame(&commands) != QRhi::FrameOpSuccess || !commands)
    {
        qWarning() << "Failed to begin offscreen frame";
        return unconverted;
    }
    // Needed once per vertex buffer. Each corner is x, y, u, v, and the tables differ only in the
    // sign of y: v = 0 goes with y = -1 where framebuffer rows count upwards and with y = 1 where
    // they count downwards.
    if (!resources->vertexDataUploaded)
    {
        static const float yUp[16] = {-1, -1, 0, 0, -1, 1, 0, 1, 1, -1, 1, 0, 1, 1, 1, 1};
        static const float yDown[16] = {-1, 1, 0, 0, -1, -1, 0, 1, 1, 1, 1, 0, 1, -1, 1, 1};
        QRhiResourceUpdateBatch* updates = rhi->nextResourceUpdateBatch();
        updates->uploadStaticBuffer(resources->vertexBuffer, rhi->isYUpInFramebuffer() ? yUp : yDown);
        commands->resourceUpdate(updates);
        resources->vertexDataUploaded = true;
    }
    const QSize size = source->pixelSize();
    commands->beginPass(resources->renderTarget, Qt::black, {1.0f, 0});
    commands->setGraphicsPipeline(resources->pipeline);
    commands->setShaderResources(resources->bindings);
    commands->setViewport({0, 0, float(size.width()), float(size.height())});
    const QRhiCommandBuffer::VertexInput vertices(resources->vertexBuffer, 0);
    commands->setVertexInput(0, 1, &vertices);
    commands->draw(4);
    commands->endPass();
    rhi->endOffscreenFrame();

    return {resources->outputTexture->nativeTexture().object, resources->outputTexture->pixelSize()};
}

// Replaces the whole pass with one of the source's size. On failure everything made so far is
// released, so a non-null pipeline means that the set is complete.
bool Manager::Private::rebuild(CaptureResources& resources, QRhi* rhi, QRhiTexture* source)
{
    resources.release();
    // release() does not reset this flag, and the new buffer starts without data.
    resources.vertexDataUploaded = false;
    // Returns false so that each failing step can clean up and leave in one statement.
    const auto fail = [&resources](const char* message)
    {
        qWarning() << message;
        resources.release();
        return false;
    };

    const QShader vertexShader = loadShader(QStringLiteral(":/shader/alpha_convert.vert.qsb"));
    const QShader fragmentShader = loadShader(QStringLiteral(":/shader/alpha_convert.frag.qsb"));
    if (!vertexShader.isValid() || !fragmentShader.isValid())
        return fail("Failed to load shaders");

    // 4 corners of 4 floats at 4 bytes each make 64 bytes.
    resources.vertexBuffer = rhi->newBuffer(QRhiBuffer::Immutable, QRhiBuffer::VertexBuffer, 64);
    if (!resources.vertexBuffer->create())
        return fail("Failed to create vertex buffer");

    resources.sampler = rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None,
                                        QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge);
    if (!resources.sampler->create())
        return fail("Failed to create sampler");

    resources.outputTexture =
        rhi->newTexture(QRhiTexture::RGBA8, source->pixelSize(), 1, QRhiTexture::RenderTarget);
    if (!resources.outputTexture->create())
        return fail("Failed to create output texture");

    resources.bindings = newBindings(rhi, source, resources.sampler);
    if (!resources.bindings->create())
        return fail("Failed to create SRB");
    resources.sourceTexture = source;
    resources.sourceTextureId = source->globalResourceId();

    resources.renderTarget = rhi->newTextureRenderTarget(
        QRhiTextureRenderTargetDescription(QRhiColorAttachment(resources.outputTexture)));
    // The descriptor has to be set before the target is created, and the pipeline below is built
    // against the same one.
    resources.renderPass = resources.renderTarget->newCompatibleRenderPassDescriptor();
    resources.renderTarget->setRenderPassDescriptor(resources.renderPass);
    if (!resources.renderTarget->create())
        return fail("Failed to create render target");

    resources.pipeline = rhi->newGraphicsPipeline();
    resources.pipeline->setShaderStages(
        {{QRhiShaderStage::Vertex, vertexShader}, {QRhiShaderStage::Fragment, fragmentShader}});
    QRhiVertexInputLayout layout;
    // The stride is 16 bytes per corner: position at byte 0, texture coordinate at byte 8.
    layout.setBindings({{16}});
    layout.setAttributes(
        {{0, 0, QRhiVertexInputAttribute::Float2, 0}, {0, 1, QRhiVertexInputAttribute::Float2, 8}});
    resources.pipeline->setVertexInputLayout(layout);
    // Corners 0, 1, 2 and 1, 2, 3 form the two triangles that fill the target.
    resources.pipeline->setTopology(QRhiGraphicsPipeline::TriangleStrip);
    resources.pipeline->setShaderResourceBindings(resources.bindings);
    resources.pipeline->setRenderPassDescriptor(resources.renderPass);
    if (!resources.pipeline->create())
        return fail("Failed to create graphics pipeline");

    resources.size = source->pixelSize();
    return true;
}

void Manager::Private::releaseRetired(QQuickWindow* window)
{
    // Declared outside the locked scope, so the graphics objects are deleted after the mutex is
    // free and the GUI thread does not wait for them.
    std::vector<std::unique_ptr<CaptureResources>> released;
    {
        QMutexLocker lock(&captureMutex);
        const auto it = retired.find(window);
        if (it == retired.end())
            return;
        released = std::move(it->second);
        retired.erase(it);
    }
}

void Manager::Private::releaseWindow(QQuickWindow* window)
{
    // Has to come before the lock: releaseRetired() takes the same mutex, which is not recursive.
    releaseRetired(window);
    QMutexLocker lock(&captureMutex);
    for (auto& [item, capture] : captures)
    {
        // The entry itself stays, so an item whose scene graph comes back gets a fresh pass at its
        // next conversion.
        if (capture.window == window)
            capture.resources.reset();
    }
}

Manager::Manager(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

Manager::~Manager()
{
    // No frame of a window may reach the tables while they go.
    for (const QPointer<QQuickWindow>& window : d->windows)
    {
        if (window)
            disconnect(window, nullptr, this, nullptr);
    }
    d->servers.clear();
    QMutexLocker lock(&d->captureMutex);
    d->captures.clear();
    d->retired.clear();
}

bool Manager::available() const
{
    return quickGraphicsApi() == QSGRendererInterface::OpenGL;
}

bool Manager::enabled() const
{
    return d->enabled.load();
}

void Manager::setEnabled(bool enabled)
{
    // exchange() returns the previous value, so setting the same state twice emits one signal.
    // Servers are not touched here; onFrameSwapped() reads the flag on the render thread.
    if (d->enabled.exchange(enabled) == enabled)
        return;
    emit enabledChanged(enabled);
}

// A refusal leaves tables and connections unchanged. The name stays taken until the window is
// destroyed, even if the item goes earlier.
bool Manager::addCaptureItem(const QString& name, QQuickItem* item)
{
    if (!available() || d->servers.count(name) != 0 || !item || !item->window())
        return false;
    QQuickWindow* window = item->window();
    auto entry = std::make_unique<ServerEntry>(name);
    ServerEntry* server = entry.get();
    const QPointer<QQuickItem> guarded(item);
    // The signal comes from the render thread while this object lives on the GUI thread, so the
    // connection must be direct for the work to stay there. `server` remains valid when the
    // unique_ptr moves into the map, and `guarded` turns null once the item is destroyed.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, server, window, guarded] { d->onFrameSwapped(server, window, guarded.data()); },
        Qt::DirectConnection);
    d->servers.emplace(name, std::move(entry));
    d->windows.emplace_back(window);

    // With several items in one window this runs once for each: every run erases its own name, and
    // the later ones find the shared tables already cleared.
    connect(window, &QObject::destroyed, this,
            [this, name, window]
            {
                d->servers.erase(name);
                QMutexLocker lock(&d->captureMutex);
                for (auto it = d->captures.begin(); it != d->captures.end();)
                    it = it->second.window == window ? d->captures.erase(it) : std::next(it);
                d->retired.erase(window);
            });
    // Runs where the item is destroyed, so the pass is handed over, not deleted. Erasing the entry
    // keeps a later item at the same address from inheriting it.
    connect(item, &QObject::destroyed, this,
            [this, item]
            {
                QMutexLocker lock(&d->captureMutex);
                const auto it = d->captures.find(item);
                if (it == d->captures.end())
                    return;
                if (it->second.resources)
                    d->retired[it->second.window].push_back(std::move(it->second.resources));
                d->captures.erase(it);
            });
    // The passes must go while the window's graphics still exist, on its render thread.
    connect(
        window, &QQuickWindow::sceneGraphInvalidated, this, [this, window] { d->releaseWindow(window); },
        Qt::DirectConnection);
    return true;
}

} // namespace Tavrin::Selvo::Syphon
