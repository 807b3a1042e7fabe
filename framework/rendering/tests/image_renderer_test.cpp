/*
 * Checks how the two picture nodes fit, place and animate what they show, with no graphics device
 * present. The background node gets an image and a target size, and its draw call is judged by the
 * local matrix it leaves behind. The image node is driven from both ends: calls on the Image reach
 * the node through its renderer delegate, and the Image reads index, visibility and matrices back
 * the same way. The animation tests depend on QTest waits, which run the event loop that lets the
 * index advance.
 */
#include "framework/base/selvo_framework.hpp"
#include "framework/rendering/image_renderer.hpp"

#include "framework/pipeline/vevo_settings.hpp"
#include "framework/scene/image.hpp"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

using namespace Tavrin::Selvo::Framework;
using namespace Tavrin::Selvo::Framework::Rendering;

namespace
{

// Frame i is filled with red i * 40, so count may be seven at most: an eighth frame would ask for
// red 280, beyond the 255 QColor accepts.
QList<QImage> frames(int count)
{
    QList<QImage> list;
    for (int i = 0; i < count; ++i)
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(QColor(i * 40, 0, 0));
        list << image;
    }
    return list;
}

// One image size, one target size and the factors the fit must give. A default QSize is -1 × -1
// and stands for no image set.
struct FitCase
{
    QSize image;
    QSize target;
    float scaleX;
    float scaleY;
};

} // namespace

TEST(BackgroundImageNode, FitCoversTheTargetKeepingProportions)
{
    // The factors undo the stretch of a picture spread over the whole target. 1600 × 900 on a
    // square target is squeezed sideways, so x grows by 1.78; a square on 2000 × 1000 is
    // flattened, so y grows by 2. Neither factor falls below 1, which would leave part of the
    // target bare.
    const FitCase cases[] = {
        {{1600, 900}, {1000, 1000}, 1600.0f / 900.0f, 1.0f}, // wider: cut left and right
        {{900, 1600}, {1000, 1000}, 1.0f, 1600.0f / 900.0f}, // taller: cut top and bottom
        {{800, 600}, {400, 300}, 1.0f, 1.0f},                // same proportions: identity
        {{}, {1000, 1000}, 1.0f, 1.0f},                      // none set: -1 × -1 is square
        {{}, {2000, 1000}, 1.0f, 2.0f},
        {{1600, 900}, {0, 1000}, 1.0f, 1.0f}, // a zero side: identity
    };
    for (const FitCase& c : cases)
    {
        // A fresh node for each case keeps an earlier image or fit from reaching the next one.
        BackgroundImageRenderer node(nullptr);
        if (c.image.isValid())
            node.setImage(QImage(c.image, QImage::Format_ARGB32));
        // Holds for the cases without an image too: this node needs none to be ready.
        ASSERT_TRUE(node.isReady());
        QSignalSpy changes(&node, &TransformNode::localMatrixChanged);
        node.draw(c.target); // no device: nothing is drawn, but the fit is made
        // The identity cases count one as well, so the signal tells that a fit was made, not that
        // the matrix differs from the identity.
        EXPECT_EQ(changes.count(), 1);
        QMatrix4x4 expected;
        expected.scale(c.scaleX, c.scaleY);
        EXPECT_TRUE(qFuzzyCompare(node.localMatrix(), expected))
            << c.image.width() << "x" << c.image.height() << " on " << c.target.width() << "x"
            << c.target.height();
    }
}

TEST(BackgroundImageNode, CameraNeverMovesIt)
{
    // The camera carries both a projection and a moved, turned local matrix, so either one leaking
    // into the node's result would show.
    SimpleTransformNode camera(nullptr);
    QMatrix4x4 projection;
    projection.scale(0.5f, 1.0f);
    camera.setProjectionMatrix(projection);
    QMatrix4x4 local;
    local.translate(0.3f, 0.2f);
    local.rotate(30, 0, 0, 1);
    camera.setLocalMatrix(local);
    BackgroundImageRenderer node(nullptr);
    node.setParentNode(&camera);
    node.setImage(QImage(1600, 900, QImage::Format_ARGB32));
    node.draw(QSize(1000, 1000));
    QMatrix4x4 fit;
    fit.scale(1600.0f / 900.0f, 1.0f);
    const QMatrix4x4 mvp = node.mvpMatrix();
    // An absolute tolerance also suits the elements that are zero, where a relative comparison
    // would fail on the smallest rounding.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(mvp.constData()[i], fit.constData()[i], 1e-5f);
    node.setVisible(false);
    // Invisible counts as success with nothing to do, unlike a node that is not ready, whose draw
    // returns false.
    EXPECT_TRUE(node.draw(QSize(10, 10)));
}

class ImageNode : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(SelvoFramework::startUp()); }
};

TEST_F(ImageNode, AnimationCyclesWithTheFrameCountTakenAtSetImage)
{
    Image image;
    // The frame rate lives in the image's settings document.
    (new VevoSettings(&image))->setDocument(VevoSettingsDocument());
    image.setImages(frames(4));
    image.setFps(200);
    // Declared after the image, the node is destroyed before it.
    ImageRenderer node(nullptr);
    node.setImage(&image);
    EXPECT_EQ(node.animationIndex(), 0);
    // Frames replaced later do not reach the node: the wrap stays at four.
    image.setImages(frames(2));
    // At 200 frames a second a cycle of four takes about 20 ms, so a value the polling misses
    // comes round again well within the two seconds.
    for (int expected : {1, 2, 3, 0, 1})
        ASSERT_TRUE(QTest::qWaitFor([&] { return node.animationIndex() == expected; }, 2000)) << expected;
    EXPECT_EQ(image.animationIndex(), node.animationIndex());

    // A slow rate stretches the interval at once.
    image.setFps(1);
    const int held = node.animationIndex();
    // At one frame a second, 100 ms is a tenth of the interval, too short for a step.
    QTest::qWait(100);
    EXPECT_EQ(node.animationIndex(), held);
    image.setFps(200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return node.animationIndex() != held; }, 2000));

    // The delegate writes the index without a bounds check.
    image.setAnimationIndex(2);
    EXPECT_EQ(node.animationIndex(), 2);
}

TEST_F(ImageNode, StillImageNeverAnimatesAndRefusesASecondImage)
{
    Image still;
    still.setImages(frames(1));
    ImageRenderer node(nullptr);
    node.setImage(&still);
    QTest::qWait(60);
    EXPECT_EQ(node.animationIndex(), 0);
    // There is no device, so the node stays unready although its image is set, and draw reports
    // that.
    EXPECT_FALSE(node.isReady());
    EXPECT_FALSE(node.draw(QSize(8, 8)));

    Image other;
    QTest::ignoreMessage(QtWarningMsg, "ImageRenderer already has an image set, cannot change it.");
    node.setImage(&other);
    // The refused image must stay without a delegate, otherwise it would be answered by a node
    // that shows another picture.
    EXPECT_EQ(other.rendererDelegate(), nullptr);
    ImageRenderer fresh(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "Invalid Image provided");
    fresh.setImage(nullptr);

    // The delegate answers for the node, then neutrally.
    auto* delegate = still.rendererDelegate();
    ASSERT_NE(delegate, nullptr);
    EXPECT_TRUE(still.isVisible());
    still.setVisible(false);
    EXPECT_FALSE(node.isVisible());
    EXPECT_EQ(still.localMatrix(), node.localMatrix());
    // On the heap, so that the node can end before its image.
    auto* gone = new ImageRenderer(nullptr);
    Image orphan;
    orphan.setImages(frames(3));
    gone->setImage(&orphan);
    gone->setAnimationIndex(2);
    EXPECT_EQ(orphan.animationIndex(), 2);
    delete gone;
    // The index was 2 a moment ago: with the node gone the image falls back to index 0, invisible
    // and the identity matrix.
    EXPECT_EQ(orphan.animationIndex(), 0);
    EXPECT_FALSE(orphan.isVisible());
    EXPECT_EQ(orphan.worldMatrix(), QMatrix4x4());
}
