/*
 * Checks the renderer that is the root node of a scene. The matrix tests call the Scene, let its
 * renderer keep the camera, and read the result back from either side. The node tests follow a
 * scene object from being added, through its node's creation and lookup, to its deletion, after
 * which the node is retired and released at the next draw. All of it runs without a device, so
 * each draw here returns false.
 */
#include "framework/base/selvo_framework.hpp"
#include "framework/model/model.hpp"
#include "framework/rendering/image_renderer.hpp"
#include "framework/rendering/scene_renderer.hpp"

#include "framework/scene/image.hpp"
#include "framework/scene/scene.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace Tavrin::Selvo::Framework;
using namespace Tavrin::Selvo::Framework::Rendering;

namespace
{

// Compares with an absolute tolerance, which suits zero elements too. The data is column by
// column, so a failure at element 12 or 13 is the x or y translation.
void expectNear(const QMatrix4x4& actual, const QMatrix4x4& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.constData()[i], expected.constData()[i], 1e-5f) << "element " << i;
}

class SceneNodes : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(SelvoFramework::startUp()); }
};

} // namespace

TEST(SceneRendererMatrices, ProjectionFollowsTheViewport)
{
    struct Case
    {
        QSizeF viewport;
        float x;
        float y;
    };
    // The factors are 600 / width and 600 / height: 300 × 1200 gives 2 and 0.5. An empty viewport,
    // or one with a zero side, gives the identity instead of a division by zero.
    const Case cases[] = {{{1200, 600}, 0.5f, 1.0f}, {{600, 600}, 1.0f, 1.0f},
                          {{300, 1200}, 2.0f, 0.5f}, {{}, 1.0f, 1.0f},
                          {{0, 600}, 1.0f, 1.0f},    {{150.5, 600}, 600.0f / 150.5f, 1.0f}};
    // One renderer runs through all cases, so the empty viewport after 300 × 1200 also shows that
    // the former projection is dropped.
    SceneRenderer renderer(nullptr);
    for (const Case& c : cases)
    {
        renderer.setViewportSize(c.viewport);
        QMatrix4x4 expected;
        expected.scale(c.x, c.y);
        expectNear(renderer.projectionMatrix(), expected);
    }
}

TEST(SceneRendererMatrices, CameraOperationsThroughTheScene)
{
    Scene scene;
    // On the heap, so that the renderer can end while its scene is still asked.
    auto* renderer = new SceneRenderer(&scene);
    renderer->setScene(&scene);
    renderer->setViewportSize({1200, 600});
    int changes = 0;
    // Connected after the set-up, so the count holds the three camera operations, one change each.
    QObject::connect(renderer, &TransformNode::worldMatrixChanged, [&] { ++changes; });

    scene.move({0.5f, 0.25f});
    scene.zoom(2.0f, {0, 0});
    scene.rotate(90.0f, {0, 0});
    EXPECT_EQ(changes, 3);
    // Each operation is multiplied on from the left, so the later zoom and turn act on the earlier
    // move as well.
    QMatrix4x4 camera;
    camera.translate(-0.5f, 1.0f); // (0.5, 0.25) doubled, then turned a quarter
    camera.rotate(90, 0, 0, 1);
    camera.scale(2.0f, 2.0f);
    expectNear(scene.localMatrix(), camera);
    QMatrix4x4 projection;
    projection.scale(0.5f, 1.0f);
    expectNear(scene.mvpMatrix(), projection * camera);
    // (1, 0) is scaled to (2, 0), turned to (0, 2), moved to (-0.5, 3), and the projection halves
    // x: (-0.25, 3).
    const QVector2D screen = scene.mapToScreen({1, 0});
    EXPECT_NEAR(screen.x(), -0.25f, 1e-5f);
    EXPECT_NEAR(screen.y(), 3.0f, 1e-5f);
    const QVector2D back = scene.mapFromScreen(screen);
    EXPECT_NEAR(back.x(), 1.0f, 1e-5f);
    EXPECT_NEAR(back.y(), 0.0f, 1e-5f);

    // Replaces the whole camera, dropping the move, zoom and turn made so far.
    scene.setLocalMatrix(QMatrix4x4());
    expectNear(renderer->localMatrix(), QMatrix4x4());

    // 50 % white is kept premultiplied.
    scene.setBackgroundColor(QColor(255, 255, 255, 128));
    const QColor stored = renderer->backgroundColor();
    EXPECT_EQ(stored.alpha(), 128);
    EXPECT_NEAR(stored.red(), 128, 1);
    EXPECT_NEAR(stored.green(), 128, 1);
    // The scene hands back the stored, premultiplied colour, not the one it was given.
    EXPECT_EQ(scene.backgroundColor(), stored);

    delete renderer;
    // With its renderer gone the scene answers neutrally: an invalid colour and the identity.
    EXPECT_EQ(scene.backgroundColor(), QColor());
    expectNear(scene.mvpMatrix(), QMatrix4x4());
}

TEST_F(SceneNodes, NodesFollowTheScene)
{
    Scene scene;
    auto* model = new Model;
    scene.add(model);
    SceneRenderer renderer(nullptr);
    // Set before any node exists: the size is kept and given to the nodes made later.
    renderer.setModelMaskSize(QSize(512, 512));
    EXPECT_FALSE(renderer.isReady());
    // Makes nodes for the objects already in the scene; an object added afterwards gets its node
    // at once.
    renderer.setScene(&scene);

    auto* modelNode = qobject_cast<ModelRenderer*>(renderer.rendererNode(SceneObjectId(model->id())));
    ASSERT_NE(modelNode, nullptr);
    EXPECT_EQ(modelNode->parentNode(), &renderer);
    EXPECT_EQ(modelNode->maskSize(), QSize(512, 512));

    auto* image = new Image;
    scene.add(image);
    auto* imageNode = qobject_cast<ImageRenderer*>(renderer.rendererNode(SceneObjectId(image->id())));
    ASSERT_NE(imageNode, nullptr);
    EXPECT_EQ(image->rendererDelegate() != nullptr, true);

    renderer.setModelMaskSize(QSize(1024, 1024));
    EXPECT_EQ(modelNode->maskSize(), QSize(1024, 1024));

    // A second node for one object is refused.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("Renderer for scene object ID %1 already exists")
                                                      .arg(SceneObjectId(model->id()).toInt())));
    renderer.createRenderer(SceneObject(model));

    // A destroyed object's node is retired and released by the next draw, even one that cannot
    // draw for want of a device.
    QPointer<RendererNode> retired = modelNode;
    // Taken before the deletion, since the model cannot be asked for its id afterwards.
    const SceneObjectId modelId(model->id());
    delete model;
    // The lookup forgets the object at once, while the node itself waits for a draw to release it.
    EXPECT_EQ(renderer.rendererNode(modelId), nullptr);
    EXPECT_FALSE(renderer.draw(QSize(10, 10)));
    // No event loop runs here, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(retired.isNull());
    // The other object's node is left alone.
    EXPECT_NE(renderer.rendererNode(SceneObjectId(image->id())), nullptr);
    delete image;
}

TEST_F(SceneNodes, NothingToDrawWithoutSceneOrDevice)
{
    SceneRenderer renderer(nullptr);
    // Fails for want of a scene; the draw at the end has a scene but still no device.
    EXPECT_FALSE(renderer.draw(QSize(10, 10)));
    EXPECT_EQ(renderer.renderBuffer(), nullptr);
    EXPECT_TRUE(renderer.isBackgroundImageVisible());
    renderer.setBackgroundImageVisible(false);
    EXPECT_FALSE(renderer.isBackgroundImageVisible());
    Scene scene;
    renderer.setScene(&scene);
    EXPECT_FALSE(renderer.isReady());
    EXPECT_FALSE(renderer.draw(QSize(10, 10)));
}
