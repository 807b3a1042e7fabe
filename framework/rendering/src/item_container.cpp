/*
 * Passes an item behaviour's matrix into the node tree and re-emits its changes as the node's own.
 */
#include "framework/rendering/item_container.hpp"

#include "framework/scene/items.hpp"

#include <QPointer>

namespace Tavrin::Selvo::Framework::Rendering
{

struct ItemContainer::Private
{
    QPointer<ItemBehavior> behavior;
};

ItemContainer::ItemContainer(QObject* parent) : TransformNode(parent), d(std::make_unique<Private>()) {}

ItemContainer::~ItemContainer() = default;

void ItemContainer::setItemBehavior(ItemBehavior* behavior)
{
    // Dropping the old link first also keeps a repeated call with the same behaviour from
    // connecting twice.
    if (d->behavior)
        disconnect(d->behavior, &ItemBehavior::matrixChanged, this, &TransformNode::localMatrixChanged);
    // A direct connection tells the tree before the behaviour's emit returns.
    if (behavior)
        connect(behavior, &ItemBehavior::matrixChanged, this, &TransformNode::localMatrixChanged,
                Qt::DirectConnection);
    d->behavior = behavior;
}

QMatrix4x4 ItemContainer::localMatrix() const
{
    return d->behavior ? d->behavior->matrix() : QMatrix4x4();
}

} // namespace Tavrin::Selvo::Framework::Rendering
