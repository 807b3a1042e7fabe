#pragma once
// Scene windows of the program under a display for the main context's tests: a window opened per
// scene, a few frames of the hub, and what the window's pixels show.

#include "../gui_singleton.hpp"
#include "context_fixture.hpp"
#include "core/main_windows.hpp"
#include "qml/common/vevo_gui.hpp"
#include "settings/settings.hpp"

#include <QLineF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <vevo/testsupport/settled_item.hpp>

#include <chrono>
#include <limits>

namespace Tavrin::Selvo::Vevo::Testing
{

using vevo::testsupport::windowPatienceMs;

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

inline Picture pictureOf(const QImage& image)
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
        auto* main =
            gui->contexts().value(Qml::MainContext::contextIdOf(opened->id())).value<Qml::MainContext*>();
        QQuickWindow* window = nullptr;
        for (auto* object : engine.rootObjects())
        {
            if (object->property("contextId").toString() == main->contextId())
                window = qobject_cast<QQuickWindow*>(object);
        }
        EXPECT_NE(window, nullptr);
        if (!window)
            return {window, main};
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, windowPatienceMs));
        // The menus slide away, leaving the scene's picture alone in its part of the window.
        auto* contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
        auto* menu = window->findChild<QQuickItem*>(QStringLiteral("mainMenu"));
        EXPECT_TRUE(contents && menu);
        if (contents && menu)
        {
            contents->setProperty("menuVisible", false);
            EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->x() + menu->width() <= 0; }, windowPatienceMs));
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

} // namespace Tavrin::Selvo::Vevo::Testing
