#pragma once

// The node between the scene's root and the renderer node of an item: it carries the item's own
// placement (its follow transform on the model it is pinned to), so that attaching the item to
// a model is only a change of this node's transform parent.

#include "framework/rendering/transform_node.hpp"

#include <memory>

namespace Tavrin::Selvo::Framework
{
class ItemBehavior;
}

namespace Tavrin::Selvo::Framework::Rendering
{

class ItemContainer : public TransformNode
{
    Q_OBJECT

public:
    explicit ItemContainer(QObject* parent);
    ~ItemContainer() override;

    // Null allowed; the behaviour's changes then stop reaching the tree.
    void setItemBehavior(ItemBehavior* behavior);
    // The behaviour's matrix; identity without one or once it is destroyed.
    QMatrix4x4 localMatrix() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Framework::Rendering
