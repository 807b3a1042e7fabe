#pragma once

// The render node tree of a scene picture. Every node owns one local transform; world and
// model-view-projection matrices are composed from the chain of transform parents on every call,
// so nothing goes stale when a node far up the chain moves. The transform parent is a weak link
// beside the QObject ownership: when it goes, its children compute as roots.

#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QSize>

class QRhi;
class QRhiSwapChain;

namespace Tavrin::Selvo::Framework::Rendering
{

class TransformNode : public QObject
{
    Q_OBJECT

public:
    explicit TransformNode(QObject* parent);

    // The nearest node up the chain that answers these itself decides them; identity at a root.
    virtual QMatrix4x4 projectionMatrix() const;
    virtual QMatrix4x4 viewMatrix() const;
    virtual QMatrix4x4 localMatrix() const = 0;

    TransformNode* parentNode() const { return m_parentNode.data(); }
    // Re-parenting emits nothing by itself; the caller knows the matrices changed.
    void setParentNode(TransformNode* node);

    QMatrix4x4 parentWorldMatrix() const;
    QMatrix4x4 worldMatrix() const;
    QMatrix4x4 mvpMatrix() const;

Q_SIGNALS:
    void localMatrixChanged();
    void worldMatrixChanged();

private:
    QPointer<TransformNode> m_parentNode;
};

class RendererNode : public TransformNode
{
    Q_OBJECT

public:
    explicit RendererNode(QObject* parent);

    virtual void setRhi(QRhi* rhi, QRhiSwapChain* swapChain);
    virtual void destroy();
    // The device went away (its clean-up ran destroy() first): the node lets go of it, so that
    // setRhi takes the window's next device.
    virtual void forgetRhi();
    virtual bool isReady() const = 0;
    // size: the pixel size of the render target; false when drawing failed.
    virtual bool draw(const QSize& size) = 0;

    bool isVisible() const { return m_visible; }
    // Read by each node's own draw; nothing to announce.
    void setVisible(bool visible) { m_visible = visible; }

private:
    bool m_visible = true;
};

// A free-standing node with explicit matrices, for pictures drawn outside a scene.
class SimpleTransformNode : public TransformNode
{
    Q_OBJECT

public:
    explicit SimpleTransformNode(QObject* parent);

    QMatrix4x4 projectionMatrix() const override { return m_projection; }
    QMatrix4x4 viewMatrix() const override { return m_view; }
    QMatrix4x4 localMatrix() const override { return m_local; }

    void setProjectionMatrix(const QMatrix4x4& matrix) { m_projection = matrix; }
    void setLocalMatrix(const QMatrix4x4& matrix) { m_local = matrix; }

private:
    QMatrix4x4 m_projection;
    QMatrix4x4 m_view;
    QMatrix4x4 m_local;
};

} // namespace Tavrin::Selvo::Framework::Rendering
