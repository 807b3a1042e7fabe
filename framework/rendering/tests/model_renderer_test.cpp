/*
 * Checks the node that ties a model to the scene's tree. Setting a model gives it a delegate,
 * through which the model's matrix, visibility and attach calls reach the node; attaching looks up
 * the target's node at the owner and moves the container above the item's node. The fixture
 * gathers Qt warnings in a list, so a refusal is compared by its exact text. No test has a device,
 * so drawing is tested for its refusal.
 */
#include "framework/base/selvo_framework.hpp"
#include "framework/model/model.hpp"
#include "framework/rendering/model_renderer.hpp"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>

using namespace Tavrin::Selvo::Framework;
using namespace Tavrin::Selvo::Framework::Rendering;

namespace
{

// A Qt message handler is a plain function without state of its own, so the running test's list is
// reached through this pointer. It is null between tests.
QStringList* capturedWarnings = nullptr;

// Replaces the previous handler without calling it: while it is installed, messages of other types
// are dropped.
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && capturedWarnings)
        *capturedWarnings << text;
}

// The owner of renderer nodes as the scene renderer is: the scene's root node with a lookup.
class FakeSceneRoot : public SimpleTransformNode, public RendererNodeLookup
{
public:
    FakeSceneRoot() : SimpleTransformNode(nullptr) {}
    RendererNode* rendererNode(SceneObjectId id) const override
    {
        // An id that is not in the map gives null, the answer that leaves an attached container
        // without a parent.
        auto it = nodes.find(id.toInt());
        return it == nodes.end() ? nullptr : it->second;
    }
    TransformNode* rootNode() override { return this; }
    // Filled by hand and owning nothing: the nodes belong to their QObject parent.
    std::map<std::uint64_t, RendererNode*> nodes;
};

// Stands between the root and an item's node. Its identity matrix adds nothing to the chain.
class Container : public TransformNode
{
public:
    explicit Container(QObject* parent) : TransformNode(parent) {}
    QMatrix4x4 localMatrix() const override { return {}; }
};

QMatrix4x4 translation(float x, float y)
{
    QMatrix4x4 m;
    m.translate(x, y);
    return m;
}

class ModelNode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SelvoFramework::startUp());
        // Installed after start-up, so that the list begins with the test's own warnings.
        previous = qInstallMessageHandler(captureWarning);
        capturedWarnings = &warnings;
    }
    void TearDown() override
    {
        // The list ends with the fixture, so the pointer is cleared first; the handler is
        // process-wide and has to be put back for other tests.
        capturedWarnings = nullptr;
        qInstallMessageHandler(previous);
    }
    QStringList warnings;
    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(ModelNode, DelegateAnswersForTheNodeAndNeutrallyOnceItIsGone)
{
    Model model;
    // On the heap because the test deletes the root, and the node with it, while model and
    // delegate live on.
    auto* root = new FakeSceneRoot;
    QMatrix4x4 projection;
    projection.ortho(-2, 2, -1, 1, -1, 1);
    root->setProjectionMatrix(projection);
    root->setLocalMatrix(translation(1, 0));
    auto* node = new ModelRenderer(root);
    node->setParentNode(root);
    node->setModel(&model);
    ModelRendererDelegate* delegate = model.rendererDelegate();
    ASSERT_NE(delegate, nullptr);

    EXPECT_EQ(delegate->projectionMatrix(), projection);
    // The root's move counts as part of the world matrix, so the view stays the identity.
    EXPECT_EQ(delegate->viewMatrix(), QMatrix4x4());
    EXPECT_EQ(delegate->worldMatrix(), translation(1, 0) * model.localMatrix());
    EXPECT_EQ(delegate->mvpMatrix(), node->mvpMatrix());
    EXPECT_EQ(model.worldMatrix(), node->worldMatrix());
    EXPECT_TRUE(delegate->isVisible());
    delegate->setVisible(false);
    EXPECT_FALSE(node->isVisible());
    EXPECT_FALSE(model.isVisible());
    delegate->setVisible(true);

    // A move of the scene reaches the model as its world matrix.
    QList<QMatrix4x4> worlds;
    QObject::connect(&model, &Model::worldMatrixChanged, [&](const QMatrix4x4& m) { worlds << m; });
    root->setLocalMatrix(translation(0, 3));
    // The setter alone announces nothing here; this emit is what carries the move down, hence
    // exactly one recorded matrix.
    Q_EMIT root->localMatrixChanged();
    ASSERT_EQ(worlds.size(), 1);
    // The new translation (0, 3) replaces (1, 0) rather than adding to it.
    EXPECT_EQ(worlds[0], translation(0, 3) * model.localMatrix());

    // Refused twice over, the first model stays.
    Model other;
    node->setModel(&other);
    ModelRenderer fresh(nullptr);
    fresh.setModel(nullptr);
    EXPECT_EQ(warnings, (QStringList{"ModelRenderer already has a model set, cannot change it.",
                                     "Invalid Model provided"}));
    EXPECT_EQ(other.rendererDelegate(), nullptr);

    delete root; // takes the node with it
    // The delegate outlives its node, so the node must not own it. From here it answers with
    // identity matrices and invisible, and the calls below must do nothing without a node to act
    // on.
    EXPECT_EQ(delegate->projectionMatrix(), QMatrix4x4());
    EXPECT_EQ(delegate->worldMatrix(), QMatrix4x4());
    EXPECT_EQ(delegate->mvpMatrix(), QMatrix4x4());
    EXPECT_FALSE(delegate->isVisible());
    delegate->setVisible(true);
    EXPECT_FALSE(delegate->isVisible());
    delegate->setParentModelEntity(ModelId(10000));
    delegate->clearParentEntity();
}

TEST_F(ModelNode, NotReadyOrInvisibleDrawsNothing)
{
    Model model;
    ModelRenderer node(nullptr);
    node.setModel(&model);
    // No device yet: not ready, so nothing is drawn and the draw reports it.
    EXPECT_FALSE(node.isReady());
    EXPECT_FALSE(node.draw(QSize(10, 10)));
    // Each step of the draw must cope with being called without a device.
    EXPECT_FALSE(node.drawMeshes(0, -1));
    node.preDrawMeshes(QSize(10, 10));
    node.postDrawMeshes();
    // Unset, the mask size is the invalid default QSize; a size is kept even with no device to
    // build a mask on.
    EXPECT_EQ(node.maskSize(), QSize());
    node.setMaskSize(QSize(256, 256));
    EXPECT_EQ(node.maskSize(), QSize(256, 256));
}

TEST_F(ModelNode, AttachAndDetachMoveTheItemContainer)
{
    Model target;
    Model item;
    FakeSceneRoot root;
    auto* targetNode = new ModelRenderer(&root);
    targetNode->setParentNode(&root);
    targetNode->setModel(&target);
    // Attaching finds the target by this entry. The item's own node needs none, as it is never
    // looked up.
    root.nodes[SceneObjectId(target.id()).toInt()] = targetNode;

    auto* container = new Container(&root);
    container->setParentNode(&root);
    auto* itemNode = new ModelRenderer(&root);
    itemNode->setParentNode(container);
    itemNode->setModel(&item);

    item.setParentModelEntity(target.id());
    // It is the container that moves, not the item's node, which stays its child throughout.
    EXPECT_EQ(container->parentNode(), targetNode);
    // Detaching goes back to the owner's rootNode().
    item.clearParentEntity();
    EXPECT_EQ(container->parentNode(), &root);

    // A model without a node in the scene leaves the container without parent.
    item.setParentModelEntity(ModelId(19999));
    EXPECT_EQ(container->parentNode(), nullptr);
    item.clearParentEntity();
    EXPECT_EQ(container->parentNode(), &root);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();

    // A model straight under the root is no item: refused, nothing moves.
    target.setParentModelEntity(item.id());
    target.clearParentEntity();
    EXPECT_EQ(targetNode->parentNode(), &root);
    // One warning for the attach and one for the detach: the node's parent is the root itself, so
    // there is no container to move.
    EXPECT_EQ(warnings, (QStringList{"Cannot attach or detach a scene object that is not an item",
                                     "Cannot attach or detach a scene object that is not an item"}));

    // A node whose owner is no scene renderer does nothing.
    Model loose;
    ModelRenderer looseNode(nullptr);
    looseNode.setModel(&loose);
    loose.setParentModelEntity(target.id());
    EXPECT_EQ(looseNode.parentNode(), nullptr);
}
