/*
 * Links nodes into a tree where matrices are computed on request by walking up to the root, while
 * change signals travel down from parent to child; nothing is cached.
 */
#include "framework/rendering/transform_node.hpp"

namespace Tavrin::Selvo::Framework::Rendering
{

TransformNode::TransformNode(QObject* parent) : QObject(parent)
{
    connect(this, &TransformNode::localMatrixChanged, this, &TransformNode::worldMatrixChanged,
            Qt::DirectConnection);
}

QMatrix4x4 TransformNode::projectionMatrix() const
{
    return m_parentNode ? m_parentNode->projectionMatrix() : QMatrix4x4();
}

QMatrix4x4 TransformNode::viewMatrix() const
{
    return m_parentNode ? m_parentNode->viewMatrix() : QMatrix4x4();
}

void TransformNode::setParentNode(TransformNode* node)
{
    // The old link is cut first, so a former parent's moves no longer arrive and setting the same
    // parent twice does not double the signal.
    if (m_parentNode)
        disconnect(m_parentNode, &TransformNode::worldMatrixChanged, this,
                   &TransformNode::worldMatrixChanged);
    if (node)
        connect(node, &TransformNode::worldMatrixChanged, this, &TransformNode::worldMatrixChanged,
                Qt::DirectConnection);
    m_parentNode = node;
}

QMatrix4x4 TransformNode::parentWorldMatrix() const
{
    return m_parentNode ? m_parentNode->worldMatrix() : QMatrix4x4();
}

QMatrix4x4 TransformNode::worldMatrix() const
{
    // The local matrix applies first: with a local scale of 2 and a parent shift of 10, x = 3
    // becomes 6, then 16.
    return parentWorldMatrix() * localMatrix();
}

QMatrix4x4 TransformNode::mvpMatrix() const
{
    return (projectionMatrix() * viewMatrix()) * worldMatrix();
}

RendererNode::RendererNode(QObject* parent) : TransformNode(parent) {}

// These three do nothing by default, for nodes that hold no graphics resources.
void RendererNode::setRhi(QRhi*, QRhiSwapChain*) {}

void RendererNode::destroy() {}

void RendererNode::forgetRhi() {}

SimpleTransformNode::SimpleTransformNode(QObject* parent) : TransformNode(parent) {}

} // namespace Tavrin::Selvo::Framework::Rendering
