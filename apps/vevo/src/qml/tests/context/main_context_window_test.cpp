// The main context in the program's window under a display: the render item and the viewport it
// sets, the capture names, frame grabs for a capture request and a quick screenshot of them, and
// the sample character picked, moved and zoomed through the context, seen in the window's pixels.
#include "output/syphon_opengl_server.hpp"
#include "qml/common/vevo_gui.hpp"
#include "settings/settings.hpp"
#include "window_fixture.hpp"

#include <framework/rendering/rhi_texture_item.hpp>

#include <QDir>
#include <QLineF>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <limits>
#include <optional>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

TEST_F(MainContextWindowTest, TheRenderItemSetsTheViewportAndTheCaptureAreaIsPublishedByTheScenesNumber)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    auto* view = window->findChild<QQuickItem*>(QStringLiteral("modelScene"));
    ASSERT_NE(view, nullptr);
    const auto items = view->findChildren<Framework::Rendering::RhiTextureItem*>();
    ASSERT_EQ(items.size(), 1);
    Scene* shown = main->scene();
    EXPECT_EQ(shown->viewportSize(), view->size().toSize());

    // Off the window's edges, so that the view takes a size of its own.
    QQmlProperty::write(view, QStringLiteral("anchors.fill"), QVariant::fromValue<QQuickItem*>(nullptr));
    view->setWidth(300.75);
    EXPECT_EQ(items.first()->width(), 300.75);
    EXPECT_EQ(shown->viewportSize().width(), 300);

    // The fixed render size sets the viewport again at once, even at an unchanged size.
    shown->setViewportWidth(1);
    main->setRenderSizeFixed(true);
    EXPECT_EQ(shown->viewportSize().width(), items.first()->pixelSize().width());
    main->setRenderSizeFixed(false);

    Syphon::SyphonClient first(QStringLiteral("selvo VEVO %1").arg(main->id()).toUtf8());
    auto [secondWindow, second] = openScene();
    ASSERT_TRUE(secondWindow && second);
    Syphon::SyphonClient next(QStringLiteral("selvo VEVO %1").arg(second->id()).toUtf8());
    EXPECT_EQ(second->id(), main->id() + 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            frame(window);
            frame(secondWindow);
            return first.hasServer() && next.hasServer();
        },
        windowPatienceMs));
}

TEST_F(MainContextWindowTest, AFrameIsGrabbedForARequestOnlyWhileTheWindowIsShown)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    QSignalSpy captured(main, &Qml::MainContext::imageCaptured);
    window->hide();
    const int hidden = main->captureImage();
    for (int i = 0; i < 5; ++i)
    {
        frame(window);
        QTest::qWait(20);
    }
    EXPECT_EQ(captured.count(), 0);
    EXPECT_TRUE(main->isImageCaptureEnabled());

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, windowPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            frame(window);
            return captured.count() > 0;
        },
        windowPatienceMs));
    EXPECT_EQ(captured.first().at(0).toInt(), hidden);
    EXPECT_EQ(captured.first().at(1).value<QImage>().size(),
              window->findChild<QQuickItem*>(QStringLiteral("scene"))->size().toSize());
    EXPECT_FALSE(main->isImageCaptureEnabled());
}

TEST_F(MainContextWindowTest, AQuickScreenshotSavesTheWindowsPictureAsAFile)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    ASSERT_NE(main->scene()->addModel(sampleUrl()).value(), nullptr);
    const QString folder = QDir::home().filePath(QStringLiteral("screenshots"));
    hub->settings()->setScreenshotDir(folder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureOf(frame(window)).count > 100; }, windowPatienceMs));

    QSignalSpy captured(main, &Qml::MainContext::imageCaptured);
    main->quickCaptureImage();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            frame(window);
            return captured.count() > 0;
        },
        windowPatienceMs));
    const QStringList files = QDir(folder).entryList({QStringLiteral("selvo VEVO *.png")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QImage grabbed = captured.first().at(1).value<QImage>();
    const QImage saved = QImage(QDir(folder).filePath(files.first())).convertToFormat(grabbed.format());
    EXPECT_EQ(saved, grabbed);
    // The saved message's area over the picture goes first.
    main->setUserMessage(QString());
    const Picture shown = pictureOf(sceneArea(window, window->grabWindow()));
    const Picture file = pictureOf(saved);
    EXPECT_NEAR(file.count, shown.count, shown.count * 0.05);
    EXPECT_NEAR(file.centre.x(), shown.centre.x(), 3.0);
    EXPECT_NEAR(file.centre.y(), shown.centre.y(), 3.0);
}

TEST_F(MainContextWindowTest, TheCharacterIsPickedAtItsPixelsMovedByATenthOfTheWidthAndZoomedWithTheView)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    Model* model = main->scene()->addModel(sampleUrl()).value();
    ASSERT_NE(model, nullptr);
    main->setCurrentScene();
    QImage first;
    Picture before;
    // The character's textures reach the window's renderer with its first frames.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            first = frame(window);
            before = pictureOf(first);
            return before.count > 100;
        },
        windowPatienceMs));
    const QSize size = first.size();
    const QPointF ndc(2.0 * (before.inside.x() + 0.5) / size.width() - 1.0,
                      1.0 - 2.0 * (before.inside.y() + 0.5) / size.height());

    main->scene()->clearSelection();
    ASSERT_TRUE(main->hitTest(ndc));
    EXPECT_EQ(main->scene()->preSelection().modelIds, QList<Framework::ModelId>{model->id()});
    main->updateSelection();
    main->move(ndc + QPointF(0.2, 0.0), ndc);
    const Picture moved = pictureOf(frame(window));
    EXPECT_NEAR(moved.centre.x() - before.centre.x(), 0.1 * size.width(), 2.0);
    EXPECT_NEAR(moved.centre.y(), before.centre.y(), 2.0);

    main->zoomScene(0.5f, ndc + QPointF(0.2, 0.0));
    const Picture zoomed = pictureOf(frame(window));
    EXPECT_NEAR(zoomed.width, moved.width * 0.5, moved.width * 0.1);
}

// Where the green picture shows in a picture of the scene (the character has no green): its pixel
// count and middle.
Picture greenOf(const QImage& image)
{
    Picture green;
    QPointF sum;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 180 && c.red() < 80 && c.blue() < 80)
            {
                ++green.count;
                sum += QPointF(x, y);
            }
        }
    }
    if (green.count > 0)
        green.centre = sum / green.count;
    return green;
}

// "Pin to model" on, a picture dragged onto the character with the mouse and let go there hangs
// on it, and a mouse drag of the character takes it along; with the pin off it stays free where it
// was let go, and the character goes without it.
TEST_F(MainContextWindowTest, APictureLetGoOnTheCharacterFollowsItsDragUnlessItsPinIsOff)
{
    auto [window, main] = openScene();
    ASSERT_TRUE(window && main);
    Scene* shown = main->scene();
    Model* model = shown->addModel(sampleUrl()).value();
    ASSERT_NE(model, nullptr);
    const QString path = QDir::home().filePath(QStringLiteral("green.png"));
    QImage green(64, 64, QImage::Format_ARGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(path));
    Item* item = shown->addItem(QUrl::fromLocalFile(path)).value();
    ASSERT_NE(item, nullptr);
    // Small beside the character, so that a part of the character stays free to grip.
    QMatrix4x4 small;
    small.scale(0.15f);
    item->setMatrix(small);
    main->setCurrentScene();
    auto* sceneItem = window->findChild<QQuickItem*>(QStringLiteral("scene"));
    ASSERT_NE(sceneItem, nullptr);
    const qreal ratio = window->effectiveDevicePixelRatio();
    // A pixel of the scene's picture, in the window.
    const auto at = [&](QPointF pixel) { return sceneItem->mapToScene(pixel / ratio).toPoint(); };
    // The mouse as a person moves it: onto the point, down, across in steps, up.
    const auto drag = [&](QPointF from, QPointF to)
    {
        QTest::mouseMove(window, at(from));
        QTest::mousePress(window, Qt::LeftButton, {}, at(from));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window, at(from + (to - from) * step / 4.0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(to));
    };
    // The character's pixel nearest its middle at least `away` from the picture's middle.
    const auto characterPixel = [](const QImage& image, QPointF centre, QPointF greenCentre, double away)
    {
        const QRgb background = image.pixel(0, 0);
        QPoint best;
        double nearest = std::numeric_limits<double>::max();
        for (int y = 0; y < image.height() - 10; y += 2)
        {
            for (int x = 0; x < image.width(); x += 2)
            {
                const QColor c = image.pixelColor(x, y);
                const bool isGreen = c.green() > 180 && c.red() < 80 && c.blue() < 80;
                const double distance = QLineF(centre, QPointF(x, y)).length();
                if (image.pixel(x, y) != background && !isGreen && distance < nearest &&
                    QLineF(greenCentre, QPointF(x, y)).length() > away)
                {
                    nearest = distance;
                    best = QPoint(x, y);
                }
            }
        }
        return QPointF(best);
    };
    QImage first;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            first = frame(window);
            return pictureOf(first).count > 100 && greenOf(first).count > 20;
        },
        windowPatienceMs));
    const int width = first.width();

    for (const bool pinned : {false, true})
    {
        item->setAttachable(pinned);
        QImage now = frame(window);
        const Picture character = pictureOf(now);
        const QPointF drop = character.inside;
        drag(greenOf(now).centre, drop);
        EXPECT_EQ(shown->findAttachedModel(item->id()), pinned ? model : nullptr) << pinned;
        now = frame(window);
        const Picture before = greenOf(now);
        ASSERT_GT(before.count, 20);
        EXPECT_NEAR(before.centre.x(), drop.x(), 10.0) << "let go where the pointer was";

        // Dragged by a part of the character the picture does not cover, a tenth of the width.
        const QPointF grip = characterPixel(now, character.centre, before.centre, 60.0);
        drag(grip, grip + QPointF(0.1 * width, 0.0));
        const Picture after = greenOf(frame(window));
        EXPECT_NEAR(after.centre.x() - before.centre.x(), pinned ? 0.1 * width : 0.0, 4.0) << pinned;
        EXPECT_NEAR(after.centre.y(), before.centre.y(), 4.0) << pinned;
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
