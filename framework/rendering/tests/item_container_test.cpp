/*
 * Checks that a container node takes its local matrix from the item behaviour set on it, hands
 * changes on to the nodes below, and returns to the identity once the behaviour is taken away or
 * destroyed. Signals are recorded by name in one list, so their order is tested along with their
 * number.
 */
#include "framework/base/selvo_framework.hpp"
#include "framework/model/model.hpp"
#include "framework/rendering/item_container.hpp"
#include "framework/scene/items.hpp"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

using namespace Tavrin::Selvo::Framework;
using namespace Tavrin::Selvo::Framework::Rendering;

namespace
{

// A constant scale of 2 makes the leaf's world matrix differ from its parent's, so a leaf that
// merely copied the parent would fail.
class Leaf : public TransformNode
{
public:
    explicit Leaf(QObject* parent) : TransformNode(parent) {}
    QMatrix4x4 localMatrix() const override
    {
        QMatrix4x4 m;
        m.scale(2);
        return m;
    }
};

} // namespace

TEST(ItemContainer, CarriesTheBehaviourMatrixAndItsChangesDownTheTree)
{
    ASSERT_TRUE(SelvoFramework::startUp());
    Model item;
    ItemContainer container(nullptr);
    Leaf leaf(nullptr);
    EXPECT_EQ(container.localMatrix(), QMatrix4x4());

    auto behavior = std::make_unique<ItemBehavior>(SceneObject(&item));
    QStringList calls;
    QObject::connect(&container, &TransformNode::worldMatrixChanged, [&] { calls << "container world"; });
    QObject::connect(&leaf, &TransformNode::worldMatrixChanged, [&] { calls << "leaf world"; });
    leaf.setParentNode(&container);
    QObject::connect(&container, &TransformNode::localMatrixChanged, [&] { calls << "container local"; });
    container.setItemBehavior(behavior.get());
    container.setItemBehavior(behavior.get()); // set again: one connection
    EXPECT_EQ(container.localMatrix(), behavior->matrix());
    // Parent first, then the leaf's own scale.
    EXPECT_EQ(leaf.worldMatrix(), behavior->matrix() * leaf.localMatrix());

    Q_EMIT behavior->matrixChanged();
    // The world chain was linked at construction, ahead of the recorder of the local change.
    EXPECT_EQ(calls, (QStringList{"container world", "leaf world", "container local"}));

    calls.clear();
    container.setItemBehavior(nullptr);
    // A connection left behind by the null call would add entries here.
    Q_EMIT behavior->matrixChanged();
    EXPECT_TRUE(calls.isEmpty());

    container.setItemBehavior(behavior.get());
    // Destroyed while still set: the container must let go of it by itself instead of asking a
    // dead object for its matrix.
    behavior.reset();
    EXPECT_EQ(container.localMatrix(), QMatrix4x4());
}
