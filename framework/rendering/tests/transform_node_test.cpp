#include "framework/rendering/transform_node.hpp"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

using namespace Tavrin::Selvo::Framework::Rendering;

namespace
{

QMatrix4x4 translation(float x, float y, float z = 0.0f)
{
    QMatrix4x4 m;
    m.translate(x, y, z);
    return m;
}

QMatrix4x4 scaling(float s)
{
    QMatrix4x4 m;
    m.scale(s);
    return m;
}

QMatrix4x4 rotation(float degrees)
{
    QMatrix4x4 m;
    m.rotate(degrees, 0, 0, 1);
    return m;
}

QMatrix4x4 ortho()
{
    QMatrix4x4 m;
    m.ortho(-2, 2, -1, 1, -1, 1);
    return m;
}

// A node whose local matrix the test sets, announcing each change as the real nodes do.
class LocalNode : public TransformNode
{
public:
    explicit LocalNode(QObject* parent = nullptr) : TransformNode(parent) {}
    QMatrix4x4 localMatrix() const override { return local; }
    void set(const QMatrix4x4& m)
    {
        local = m;
        Q_EMIT localMatrixChanged();
    }
    QMatrix4x4 local;
};

void expectNear(const QMatrix4x4& actual, const QMatrix4x4& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.constData()[i], expected.constData()[i], 1e-5f) << "element " << i;
}

} // namespace

TEST(TransformNode, RootComposesFromItsOwnMatricesOnly)
{
    LocalNode root;
    root.local = translation(3, 4);
    expectNear(root.projectionMatrix(), QMatrix4x4());
    expectNear(root.viewMatrix(), QMatrix4x4());
    expectNear(root.parentWorldMatrix(), QMatrix4x4());
    expectNear(root.mvpMatrix(), translation(3, 4));

    SimpleTransformNode simple(nullptr);
    simple.setProjectionMatrix(ortho());
    simple.setLocalMatrix(scaling(2));
    expectNear(simple.viewMatrix(), QMatrix4x4());
    expectNear(simple.mvpMatrix(), ortho() * scaling(2));
}

// Each row: the chain root → leaf, and what the leaf must answer.
TEST(TransformNode, ChainsComposeOnEveryCall)
{
    SimpleTransformNode top(nullptr);
    top.setProjectionMatrix(ortho());
    top.setLocalMatrix(translation(1, 0));
    LocalNode middle;
    middle.local = rotation(90);
    middle.setParentNode(&top);
    LocalNode leaf;
    leaf.local = scaling(0.5f);
    leaf.setParentNode(&middle);

    expectNear(leaf.projectionMatrix(), ortho());
    expectNear(leaf.parentWorldMatrix(), translation(1, 0) * rotation(90));
    expectNear(leaf.worldMatrix(), translation(1, 0) * rotation(90) * scaling(0.5f));
    expectNear(leaf.mvpMatrix(), ortho() * translation(1, 0) * rotation(90) * scaling(0.5f));

    // Nothing is cached: a change up the chain shows at once.
    top.setLocalMatrix(translation(0, 2));
    expectNear(leaf.worldMatrix(), translation(0, 2) * rotation(90) * scaling(0.5f));

    // A simple node under a parent keeps its own projection and view but joins the world chain.
    SimpleTransformNode inner(nullptr);
    QMatrix4x4 otherProjection;
    otherProjection.ortho(-1, 1, -1, 1, -1, 1);
    inner.setProjectionMatrix(otherProjection);
    inner.setLocalMatrix(scaling(3));
    inner.setParentNode(&middle);
    expectNear(inner.projectionMatrix(), otherProjection);
    expectNear(inner.worldMatrix(), middle.worldMatrix() * scaling(3));
    expectNear(inner.mvpMatrix(), otherProjection * middle.worldMatrix() * scaling(3));
}

TEST(TransformNode, ChangesReachEveryNodeBelowInOrder)
{
    LocalNode root;
    LocalNode child;
    LocalNode grandChild;

    // Qt calls slots in connection order, so the recorders go in before the links down the tree:
    // each node then records before passing the change on. A node's own local-to-world link is
    // made at construction, so its local recorder runs after the whole world chain.
    QStringList calls;
    QObject::connect(&root, &TransformNode::localMatrixChanged, [&] { calls << "root local"; });
    QObject::connect(&root, &TransformNode::worldMatrixChanged, [&] { calls << "root world"; });
    QObject::connect(&child, &TransformNode::localMatrixChanged, [&] { calls << "child local"; });
    QObject::connect(&child, &TransformNode::worldMatrixChanged, [&] { calls << "child world"; });
    QObject::connect(&grandChild, &TransformNode::worldMatrixChanged, [&] { calls << "grandchild world"; });

    child.setParentNode(&root);
    child.setParentNode(&root); // the same parent twice: still one connection
    grandChild.setParentNode(&child);

    root.set(translation(1, 1));
    EXPECT_EQ(calls, (QStringList{"root world", "child world", "grandchild world", "root local"}));

    calls.clear();
    child.set(scaling(2));
    EXPECT_EQ(calls, (QStringList{"child world", "grandchild world", "child local"}));

    // Re-parenting moves the link and says nothing.
    LocalNode other;
    calls.clear();
    child.setParentNode(&other);
    EXPECT_TRUE(calls.isEmpty());
    root.set(translation(2, 2));
    EXPECT_EQ(calls, (QStringList{"root world", "root local"}));
    child.setParentNode(nullptr);
    calls.clear();
    other.set(translation(5, 5));
    EXPECT_TRUE(calls.isEmpty());
}

TEST(TransformNode, OrphansComputeAsRoots)
{
    auto parent = std::make_unique<SimpleTransformNode>(nullptr);
    parent->setProjectionMatrix(ortho());
    parent->setLocalMatrix(translation(7, 0));
    LocalNode child;
    child.local = scaling(2);
    child.setParentNode(parent.get());
    expectNear(child.mvpMatrix(), ortho() * translation(7, 0) * scaling(2));

    parent.reset();
    EXPECT_EQ(child.parentNode(), nullptr);
    expectNear(child.projectionMatrix(), QMatrix4x4());
    expectNear(child.worldMatrix(), scaling(2));
    expectNear(child.mvpMatrix(), scaling(2));
    child.setParentNode(nullptr); // nothing left to disconnect
}

TEST(RendererNode, VisibleAtStartAndSetSilently)
{
    class Node : public RendererNode
    {
    public:
        Node() : RendererNode(nullptr) {}
        QMatrix4x4 localMatrix() const override { return {}; }
        bool isReady() const override { return true; }
        bool draw(const QSize&) override { return true; }
    } node;
    EXPECT_TRUE(node.isVisible());
    int changes = 0;
    QObject::connect(&node, &TransformNode::worldMatrixChanged, [&] { ++changes; });
    node.setVisible(false);
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(changes, 0);
    node.setRhi(nullptr, nullptr);
    node.destroy();
}
