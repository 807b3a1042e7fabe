#pragma once

// The renderer delegates that models and images hold answer through their node while it lives and
// neutrally once it is gone; matrices, attaching and visibility are the same for both kinds.

#include "framework/rendering/model_renderer.hpp"

#include <QMatrix4x4>
#include <QPointer>

namespace Tavrin::Selvo::Framework::Rendering::Detail
{

template <typename Delegate, typename Node> class RendererNodeDelegate : public Delegate
{
public:
    explicit RendererNodeDelegate(Node* node) : m_node(node) {}

    QMatrix4x4 projectionMatrix() const override
    {
        return m_node ? m_node->projectionMatrix() : QMatrix4x4();
    }
    QMatrix4x4 viewMatrix() const override { return m_node ? m_node->viewMatrix() : QMatrix4x4(); }
    QMatrix4x4 worldMatrix() const override { return m_node ? m_node->worldMatrix() : QMatrix4x4(); }
    QMatrix4x4 mvpMatrix() const override { return m_node ? m_node->mvpMatrix() : QMatrix4x4(); }
    void setParentModelEntity(ModelId id) override { attachToModel(m_node, id); }
    void clearParentEntity() override { detachFromModel(m_node); }
    bool isVisible() const override { return m_node && m_node->isVisible(); }
    void setVisible(bool visible) override
    {
        if (m_node)
            m_node->setVisible(visible);
    }

protected:
    QPointer<Node> m_node;
};

} // namespace Tavrin::Selvo::Framework::Rendering::Detail
