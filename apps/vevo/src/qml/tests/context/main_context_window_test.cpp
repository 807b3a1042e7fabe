// The main context in the program's window under a display: the render item and the viewport it
// sets, the capture names, frame grabs for a capture request and a quick screenshot of them, and
// the sample character picked, moved and zoomed through the context, seen in the window's pixels.
#include "../gui_singleton.hpp"
#include "context_fixture.hpp"
#include "core/main_windows.hpp"
#include "output/syphon_opengl_server.hpp"
#include "qml/vevo_gui.hpp"
#include "settings/settings.hpp"

#include <framework/rendering/rhi_texture_item.hpp>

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

// The pixels that differ from the picture's corner, and their middle and width. The lowest rows
// are left out: the window's frame draws its rounded corners over them, and after a zoom out the
// last row still shows the picture from before.
struct Picture
{
    int count = 0;
    QPointF centre;
    int width = 0;
    // The character's pixel nearest to the centre.
    QPoint inside;
};

Picture pictureOf(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    constexpr int corner = 10;
    const auto nearTheFrame = [&image](int, int y) { return y >= image.height() - corner; };
    Picture picture;
    int left = image.width();
    int right = -1;
    QPointF sum;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixel(x, y) == background || nearTheFrame(x, y))
                continue;
            ++picture.count;
            sum += QPointF(x, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (picture.count > 0)
    {
        picture.centre = sum / picture.count;
        picture.width = right - left + 1;
        double nearest = std::numeric_limits<double>::max();
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const double distance = QLineF(picture.centre, QPointF(x, y)).length();
                if (image.pixel(x, y) != background && !nearTheFrame(x, y) && distance < nearest)
                {
                    nearest = distance;
                    picture.inside = QPoint(x, y);
                }
            }
        }
    }
    return picture;
}

class MainContextWindowTest : public ContextTest
{
protected:
    MainContextWindowTest()
    {
        hub->settings()->setSyphonEnabled(true);
        gui = std::make_unique<Qml::VevoGui>(hub.get(), nullptr, false);
        registerGui(gui.get());
        connectWindowHooks(engine, *gui, *hub->settings(), mainWindowUrl(), firstWindow,
                           QCoreApplication::instance());
    }
    ~MainContextWindowTest() override
    {
        engineOwner.reset();
        gui.reset();
    }

    // The window and context of a new scene, shown.
    std::pair<QQuickWindow*, Qml::MainContext*> openScene()
    {
        Scene* opened = hub->addScene();
        Qml::MainContext* main = gui->context(Qml::MainContext::contextIdOf(opened->id()));
        QQuickWindow* window = nullptr;
        for (auto* object : engine.rootObjects())
        {
            if (object->property("contextId").toString() == main->contextId())
                window = qobject_cast<QQuickWindow*>(object);
        }
        EXPECT_NE(window, nullptr);
        if (!window)
            return {window, main};
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // The menus slide away, leaving the scene's picture alone in its part of the window.
        auto* contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
        auto* menu = window->findChild<QQuickItem*>(QStringLiteral("mainMenu"));
        EXPECT_TRUE(contents && menu);
        if (contents && menu)
        {
            contents->setProperty("menuVisible", false);
            EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->x() + menu->width() <= 0; }, 5000));
        }
        return {window, main};
    }

    // The scene item's part of a picture of the window: inside the frame, below the title bar.
    static QImage sceneArea(QQuickWindow* window, const QImage& picture)
    {
        auto* scene = window->findChild<QQuickItem*>(QStringLiteral("scene"));
        if (!scene)
            return {};
        const qreal ratio = window->effectiveDevicePixelRatio();
        const QPointF origin = scene->mapToScene(QPointF(0, 0)) * ratio;
        return picture.copy(QRect(origin.toPoint(), (scene->size() * ratio).toSize()));
    }

    // A few frames of the hub, then the picture of the window's scene.
    QImage frame(QQuickWindow* window)
    {
        for (int i = 0; i < 3; ++i)
        {
            now += std::chrono::milliseconds(16);
            hub->update(now);
        }
        return sceneArea(window, window->grabWindow());
    }

    std::unique_ptr<Qml::VevoGui> gui;
    std::unique_ptr<QQmlApplicationEngine> engineOwner = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *engineOwner;
    // No first-start tips over the picture.
    bool firstWindow = false;
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
};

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
        10000));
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            frame(window);
            return captured.count() > 0;
        },
        10000));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictureOf(frame(window)).count > 100; }, 10000));

    QSignalSpy captured(main, &Qml::MainContext::imageCaptured);
    main->quickCaptureImage();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            frame(window);
            return captured.count() > 0;
        },
        10000));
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
        10000));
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

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
