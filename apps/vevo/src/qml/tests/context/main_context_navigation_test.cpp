// Zooming, rotating and moving through the main context: the selection decides what moves,
// changes compose on the pending target (driven here by stepping the transforms), another
// user's model jumps, resets, and the pointer as the "Mouse" input.
#include "context_fixture.hpp"

#include <framework/pipeline/source_attributes.hpp>
#include <vevo/testsupport/zip_folder.hpp>

#include <QEasingCurve>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

// Drives the main context's zoom, rotate, move, reset and pointer calls and reads the result from
// the transforms and estimators of the objects themselves. SetUp adds a strip model and selects
// it, because the selection decides what these calls move. The move delay in the settings decides
// whether a change is animated or complete on return; the first test steps a running animation by
// hand with the transform's update().
class MainContextNavigationTest : public ContextTest
{
protected:
    void SetUp() override
    {
        model = addStrips();
        ASSERT_NE(model, nullptr);
        scene->setSelection(model->id());
    }

    // Returned by value, so a copy taken before a change stays as the reference to compare with.
    Framework::Transform2D placement() const { return model->userControlTransform().get(); }

    Model* model = nullptr;
};

TEST_F(MainContextNavigationTest, WheelStepsComposeOnThePendingTargetAndZeroDelayActsAtOnce)
{
    auto& main = makeContext();
    hub->settings()->setMoveDelayMs(100);
    const float start = placement().scale;
    // No animation step runs between the calls. If each zoom started from the placement reached so
    // far, the end would be 1.05 times the start; composed on the pending target it is 1.05 * 1.05
    // * 1.05 = 1.157625 times.
    for (int i = 0; i < 3; ++i)
        main.zoom(1.05f, QPointF(0.2, -0.1));
    EXPECT_TRUE(model->userControlTransform().isInProgress());
    model->userControlTransform().update(50.0f);
    // The second step goes past the 100 ms delay, so the placement read next is the final one.
    model->userControlTransform().update(200.0f);
    EXPECT_NEAR(placement().scale, start * 1.05f * 1.05f * 1.05f, 1e-4f);

    // From here on each change must be complete when the call returns, so the checks need no
    // stepping.
    hub->settings()->setMoveDelayMs(0);
    main.rotate(5.0f, QPointF());
    EXPECT_FALSE(model->userControlTransform().isInProgress());
    EXPECT_NEAR(placement().rotation.degrees(), 5.0f, 1e-3f);

    // Without a centre the zoom is about the view's centre, not the last pointer.
    const Framework::Transform2D before = placement();
    // zoomed() works in the coordinates of the model's parent, so the middle of the view is taken
    // from the screen into the model and from there to its parent.
    const QVector2D centre = model->mapToParent(model->mapFromScreen(QVector2D(0.0f, 0.0f)));
    main.zoom(2.0f);
    const Framework::Transform2D expected = before.zoomed(2.0f, centre);
    EXPECT_NEAR(placement().translation.x(), expected.translation.x(), 1e-4f);
    EXPECT_NEAR(placement().translation.y(), expected.translation.y(), 1e-4f);

    // A move of 0.2 across the view shifts the model's screen position by 0.2.
    const QVector2D origin = model->mapToScreen(QVector2D());
    // The new position comes first and the old one second: 0.3 - 0.1 = 0.2 to the right.
    main.move(QPointF(0.3, 0.0), QPointF(0.1, 0.0));
    EXPECT_NEAR(model->mapToScreen(QVector2D()).x() - origin.x(), 0.2f, 1e-4f);
}

TEST_F(MainContextNavigationTest, ALockedSelectedItemHoldsEverythingAndAPeersModelJumps)
{
    auto& main = makeContext();
    Item* item = addPicture();
    item->setLocked(true);
    scene->setSelection(QList<Framework::ModelId>{model->id()});
    scene->setSelection(QList<Framework::SceneObjectId>{item->id()});
    const QMatrix4x4 modelBefore = model->userControlTransform().matrix();
    const QMatrix4x4 itemBefore = item->userControlTransform().matrix();
    main.zoom(1.05f, QPointF());
    main.rotate(5.0f, QPointF());
    main.move(QPointF(0.5, 0.5), QPointF());
    EXPECT_EQ(model->userControlTransform().matrix(), modelBefore);
    EXPECT_EQ(item->userControlTransform().matrix(), itemBefore);

    // The scene view still moves and zooms.
    main.zoomScene(2.0f);
    main.moveScene(QPointF(0.1, 0.0), QPointF());
    // The view has its own matrix, apart from the transforms of the selected objects, so the
    // locked item does not hold it. A default QMatrix4x4 is the identity.
    EXPECT_NE(scene->localMatrix(), QMatrix4x4());

    Model* peer =
        scene
            ->addCollaborationModel(vevo::testsupport::zipFolder(QStringLiteral(VEVO_SAMPLE_MODEL_DIR)), 5,
                                    QMatrix4x4())
            .value();
    // The locked item has to leave the selection first, or it would hold the peer's model too.
    scene->setSelection(QList<Framework::SceneObjectId>{});
    scene->setSelection(peer->id());
    hub->settings()->setMoveDelayMs(100);
    main.zoom(2.0f, QPointF());
    // With this delay a zoom of the user's own model would still be running, as in the wheel test.
    EXPECT_FALSE(peer->userControlTransform().isInProgress());

    // A zero move restarts the animation from where it is.
    scene->setSelection(model->id());
    main.move(QPointF(0.4, 0.4), QPointF(0.4, 0.4));
    // Old and new position are equal, so the target is the present placement and the matrix must
    // not change, even with the delay still at 100 ms.
    EXPECT_EQ(model->userControlTransform().matrix(), modelBefore);
}

TEST_F(MainContextNavigationTest, ResettingEverythingKeepsAttachedItemsAndHalvesFreeOnes)
{
    auto& main = makeContext();
    Item* attached = addPicture();
    Item* free = addPicture(QStringLiteral("free.png"));
    ASSERT_FALSE(model->tryAttach(attached, QVector2D(inside(model, "S4"))).isEmpty());
    // The lock does not exempt the item: the reset below changes it all the same.
    free->setLocked(true);
    // Zooming about a point away from the item's origin disturbs both scale and translation, so
    // the reset has both to restore.
    free->userControlTransform().set(free->userControlTransform().get().zoomed(3.0f, QVector2D(1, 1)), 0.0f,
                                     QEasingCurve::Linear);
    // Taken before the scene and the model are zoomed; neither those zooms nor the reset may touch
    // the item's own transform.
    const QMatrix4x4 attachedBefore = attached->userControlTransform().matrix();
    main.zoomScene(1.5f, QPointF(0.2, 0.2));
    main.zoom(1.5f, QPointF());

    main.resetAll();
    EXPECT_EQ(scene->localMatrix(), QMatrix4x4());
    EXPECT_EQ(model->userControlTransform().matrix(), QMatrix4x4());
    EXPECT_EQ(attached->userControlTransform().matrix(), attachedBefore);
    const Framework::Transform2D t = free->userControlTransform().get();
    EXPECT_FLOAT_EQ(t.scale, 0.5f);
    EXPECT_FLOAT_EQ(t.rotation.radians(), 0.0f);
    EXPECT_EQ(t.translation, QVector2D());
}

TEST_F(MainContextNavigationTest, ThePointerIsPushedToEveryModelUnclamped)
{
    auto& main = makeContext();
    // This item has a model of its own and is not selected, so it shows that the pointer goes
    // beyond the selection.
    Item* item = scene->addItem(QUrl::fromLocalFile(stripModelFile(QStringLiteral("item")))).value();
    main.setNormalizedMouseX(2.0);
    main.setNormalizedMouseY(-0.5);
    main.setNormalizedMouseX(qQNaN());
    for (Model* target : {model, item->model()})
    {
        auto& input = target->estimator().inputs[QStringLiteral("Mouse")];
        // One sample although X was set twice: the NaN is dropped and leaves the earlier 2.0 in
        // place.
        ASSERT_EQ(input.samples.value(Framework::SourceAttributes::MouseX).size(), 1);
        EXPECT_EQ(input.samples.value(Framework::SourceAttributes::MouseX).last().value, 2.0f);
        EXPECT_EQ(input.samples.value(Framework::SourceAttributes::MouseY).last().value, -0.5f);
        EXPECT_EQ(input.correctionDurationOverride, std::optional<qint64>(50));
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
