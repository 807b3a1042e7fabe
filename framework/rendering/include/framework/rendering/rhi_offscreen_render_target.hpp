#pragma once

// An OpenGL framebuffer whose only colour attachment is the texture of a QRhiTexture: the model
// renderers draw into it with raw OpenGL, and the picture leaves through the QRhiTexture. Every
// call expects the OpenGL context of the QRhi to be current.

#include <QColor>
#include <QObject>
#include <QScopeGuard>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QRhi;
class QRhiTexture;

namespace Tavrin::Selvo::Framework::Rendering
{

class RhiOffscreenRenderTarget : public QObject
{
    Q_OBJECT

public:
    // While it lives the target is bound; destroying it rebinds the framebuffer bound before.
    using BindingGuard = QScopeGuard<std::function<void()>>;

    explicit RhiOffscreenRenderTarget(QObject* parent = nullptr);
    ~RhiOffscreenRenderTarget() override;

    // (Re)creates texture and framebuffer; a failure leaves nothing half-made behind.
    bool create(QRhi* rhi, QSize size);
    // Binds and clears the target, (re)creating it for a new device or size; nothing when the
    // target could not be bound. An empty size releases the target.
    std::optional<BindingGuard> switchTarget(QRhi* rhi, QSize size, QColor clearColor);
    QRhiTexture* texture() const;
    void destroy();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Framework::Rendering
