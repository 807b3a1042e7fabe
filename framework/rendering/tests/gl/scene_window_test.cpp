// Scene windows as the application builds them: the scene's picture reaches the screen through
// the texture item, the sample character stands centred and fitted, and a window whose graphics
// are released and built again shows the scene again. These run once per render loop.

#include "rhi_fixture.hpp"

#include "framework/loading/model_load_manager.hpp"
#include "framework/rendering/quick_window_rhi.hpp"
#include "framework/rendering/rhi_texture_item.hpp"
#include "framework/rendering/scene_renderer.hpp"
#include "framework/scene/scene.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QRunnable>
#include <QTest>

#include <functional>

namespace rhitest
{
namespace
{

using namespace Fw::Rendering;

class SceneWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        ASSERT_TRUE(Fw::SelvoFramework::startUp());
    }
    static void TearDownTestSuite() { Fw::SelvoFramework::cleanUp(); }

    // A window of the given size with an item for the scene's renderer, shown.
    void open(QSize windowSize, QRectF itemRect)
    {
        renderer = new SceneRenderer(&scene);
        renderer->setScene(&scene);
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::black);
        window->resize(windowSize);
        item = new RhiTextureItem(window->contentItem());
        item->setPosition(itemRect.topLeft());
        item->setSize(itemRect.size());
        ASSERT_TRUE(item->setSceneRenderer(renderer));
    }

    // The next frames until one passes the check; the last one grabbed.
    QImage frameWhere(const std::function<bool(const QImage&)>& check)
    {
        QImage frame;
        const bool passed = QTest::qWaitFor(
            [&]
            {
                item->update();
                frame = window->grabWindow();
                return !frame.isNull() && check(frame);
            },
            5000);
        EXPECT_TRUE(passed) << "no such frame";
        return frame;
    }

    void TearDown() override
    {
        // The item schedules the renderer's deletion; the window's graphics go first.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Fw::Scene scene;
    SceneRenderer* renderer = nullptr;
    std::unique_ptr<QQuickWindow> window;
    RhiTextureItem* item = nullptr;
};

// The first frames come before the window's device reaches the renderer: nothing to draw yet,
// which is no failure to report.
TEST_F(SceneWindow, TheScenePictureReachesTheWindow)
{
    open({120, 80}, {20, 10, 60, 40});
    renderer->setBackgroundColor(QColor(0, 200, 0));
    Warnings warnings;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    const QImage frame =
        frameWhere([](const QImage& f) { return f.pixelColor(50, 30) == QColor(0, 200, 0); });
    EXPECT_EQ(frame.pixelColor(5, 5), QColor(Qt::black)); // outside the item
    EXPECT_EQ(frame.pixelColor(21, 11), QColor(0, 200, 0));
    EXPECT_EQ(frame.pixelColor(78, 48), QColor(0, 200, 0));
    EXPECT_EQ(frame.pixelColor(82, 30), QColor(Qt::black));
    ASSERT_NE(renderer->renderBuffer(), nullptr);
    EXPECT_EQ(renderer->renderBuffer()->pixelSize(), item->pixelSize());
    EXPECT_TRUE(warnings.lines.isEmpty()) << warnings.joined().toStdString();
}

// The window's scene graph and graphics go with the window hidden; shown again, the renderer
// takes the new device and draws the scene (its background picture included) once more.
TEST_F(SceneWindow, SceneComesBackAfterTheGraphicsWereReleased)
{
    open({120, 80}, {20, 10, 60, 40});
    QImage picture(4, 1, QImage::Format_RGBA8888);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::red);
    picture.setPixelColor(2, 0, Qt::blue);
    picture.setPixelColor(3, 0, Qt::blue);
    renderer->setBackgroundImage(picture);
    window->setPersistentGraphics(false);
    window->setPersistentSceneGraph(false);
    auto shown = [](const QImage& f)
    { return f.pixelColor(25, 30) == QColor(Qt::red) && f.pixelColor(75, 30) == QColor(Qt::blue); };

    Warnings warnings;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    frameWhere(shown);
    window->hide();
    QTest::qWait(50);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage frame = frameWhere(shown);
    EXPECT_EQ(frame.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_FALSE(warnings.has("already has a QRhi")) << warnings.joined().toStdString();
    EXPECT_FALSE(warnings.has("context")) << warnings.joined().toStdString();
}

// The scene goes while its window stays (a scene window being taken down): its renderer releases
// its texture on the render thread, as the device's clean-up does, and goes. The item then shows
// nothing rather than a node that names the freed texture.
TEST_F(SceneWindow, TheRenderersEndTakesItsPictureOffTheWindow)
{
    open({120, 80}, {20, 10, 60, 40});
    window->setColor(QColor(0, 0, 200));
    renderer->setBackgroundColor(QColor(0, 200, 0));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    frameWhere([](const QImage& f) { return f.pixelColor(50, 30) == QColor(0, 200, 0); });

    QPointer<SceneRenderer> gone = renderer;
    renderer = nullptr;
    window->scheduleRenderJob(QRunnable::create(
                                  [gone]
                                  {
                                      if (!gone)
                                          return;
                                      gone->destroy();
                                      delete gone.data();
                                  }),
                              QQuickWindow::BeforeSynchronizingStage);
    const QImage frame =
        frameWhere([](const QImage& f) { return f.pixelColor(50, 30) == QColor(0, 0, 200); });
    EXPECT_EQ(frame.pixelColor(21, 11), QColor(0, 0, 200));
    EXPECT_TRUE(gone.isNull());
}

// Nothing to draw into at zero width: each repaint says so and the item shows nothing; the
// next real size draws again.
TEST_F(SceneWindow, ZeroWidthItemDrawsNothingUntilItHasASize)
{
    open({120, 80}, {20, 10, 0, 40});
    renderer->setBackgroundColor(QColor(0, 200, 0));
    Warnings warnings;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            item->update();
            window->grabWindow();
            return warnings.has("Failed to switch render target");
        },
        5000));
    EXPECT_TRUE(warnings.has("RhiTextureItem: SceneRenderer::draw failed"))
        << warnings.joined().toStdString();
    EXPECT_EQ(renderer->renderBuffer(), nullptr);
    EXPECT_EQ(window->grabWindow().pixelColor(20, 30), QColor(Qt::black));

    item->setWidth(60);
    frameWhere([](const QImage& f) { return f.pixelColor(50, 30) == QColor(0, 200, 0); });
}

// At a device pixel ratio of 2 (the process runs with QT_SCALE_FACTOR=2; elsewhere this skips):
// the scene keeps its extent and gets twice the pixels, unless the render size is fixed.
using SceneWindowAtRatioTwo = SceneWindow;

TEST_F(SceneWindowAtRatioTwo, TwiceThePixelsForTheSameExtent)
{
    open({400, 300}, {0, 0, 400, 300});
    renderer->setBackgroundColor(QColor(0, 0, 200));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    if (window->effectiveDevicePixelRatio() != 2.0)
        GTEST_SKIP() << "device pixel ratio " << window->effectiveDevicePixelRatio();

    const QImage frame =
        frameWhere([](const QImage& f) { return f.pixelColor(790, 590) == QColor(0, 0, 200); });
    EXPECT_EQ(frame.size(), QSize(800, 600));
    EXPECT_EQ(item->pixelSize(), QSize(800, 600));
    ASSERT_NE(renderer->renderBuffer(), nullptr);
    EXPECT_EQ(renderer->renderBuffer()->pixelSize(), QSize(800, 600));
    EXPECT_EQ(item->viewportSize(), QSizeF(400, 300));
    QMatrix4x4 projection;
    projection.scale(1.5f, 2.0f);
    EXPECT_EQ(renderer->projectionMatrix(), projection);

    item->setRenderSizeFixed(true);
    EXPECT_EQ(item->viewportSize(), QSizeF(800, 600));
    projection.setToIdentity();
    projection.scale(0.75f, 1.0f);
    EXPECT_EQ(renderer->projectionMatrix(), projection);
}

TEST_F(SceneWindow, SampleCharacterStandsCentredAndFitted)
{
    Fw::ModelLoadManager manager;
    auto loaded = manager.load(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json"), nullptr);
    ASSERT_TRUE(loaded.has_value());
    Fw::Model model;
    ASSERT_FALSE(model.setModelFiles(loaded.value()).has_value());
    scene.add(&model);
    open({600, 600}, {0, 0, 600, 600});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    auto coveredOf = [](const QImage& f)
    {
        QRect covered;
        for (int y = 0; y < f.height(); ++y)
        {
            for (int x = 0; x < f.width(); ++x)
            {
                if (f.pixelColor(x, y) != QColor(Qt::black))
                    covered |= QRect(x, y, 1, 1);
            }
        }
        return covered;
    };
    const QImage frame = frameWhere([&](const QImage& f) { return !coveredOf(f).isEmpty(); });
    const QRect covered = coveredOf(frame);
    // The canvas (1.2 units high, its centre at the origin) fills the viewport's height: the
    // character stands in the middle, the top of her hair just below the top edge, her skirt cut
    // by the bottom one.
    EXPECT_NEAR(covered.center().x(), 300, 4);
    EXPECT_GT(covered.top(), 10);
    EXPECT_LT(covered.top(), 90);
    EXPECT_EQ(covered.bottom(), 599);
    EXPECT_GT(covered.width(), 200);
    EXPECT_LT(covered.width(), 360);
    EXPECT_NE(frame.pixelColor(300, 300), QColor(Qt::black));
    scene.remove(&model);
}

} // namespace
} // namespace rhitest
