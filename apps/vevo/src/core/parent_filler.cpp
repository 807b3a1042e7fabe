/*
 * Copies the parent's size to the item at the start, at a change of parent and at each width or
 * height change of the current parent.
 */
#include "core/parent_filler.hpp"

namespace Tavrin::Selvo::Vevo
{

ParentFiller::ParentFiller(QQuickItem* item) : QObject(item), target(item)
{
    connect(item, &QQuickItem::parentChanged, this, &ParentFiller::resetParent);
    resetParent(item->parentItem());
}

void ParentFiller::resetParent(QQuickItem* parent)
{
    // Otherwise a former parent would still trigger resizes; on the first call both handles are
    // empty and nothing is disconnected.
    disconnect(widthConnection);
    disconnect(heightConnection);
    if (parent)
    {
        widthConnection = connect(parent, &QQuickItem::widthChanged, this, &ParentFiller::resize);
        heightConnection = connect(parent, &QQuickItem::heightChanged, this, &ParentFiller::resize);
    }
    resize();
}

void ParentFiller::resize()
{
    if (!target)
    {
        return;
    }
    if (QQuickItem* parent = target->parentItem())
    {
        target->setSize(parent->size());
    }
}

} // namespace Tavrin::Selvo::Vevo
