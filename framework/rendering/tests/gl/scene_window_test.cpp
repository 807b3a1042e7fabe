#include "framework/rendering/rhi.hpp"
#include "framework/rendering/rhi_texture_item.hpp"
#include "framework/rendering/scene_renderer.hpp"
#include "framework/scene/scene.hpp"

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QTest>

using namespace Tavrin::Selvo::Framework::Rendering;

// A scene window as the application builds one: the picture reaches the screen through the item.
TEST(SceneWindow, TheScenePictureReachesTheWindow)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    Tavrin::Selvo::Framework::Scene scene;
    auto* renderer = new SceneRenderer(&scene);
    renderer->setScene(&scene);
    renderer->setBackgroundColor(QColor(0, 200, 0));

    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(120, 80);
    auto* item = new RhiTextureItem(window.contentItem());
    item->setPosition({20, 10});
    item->setSize({60, 40});
    ASSERT_TRUE(item->setSceneRenderer(renderer));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QImage frame;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            item->update();
            frame = window.grabWindow();
            return !frame.isNull() && frame.pixelColor(50, 30) == QColor(0, 200, 0);
        },
        5000));
    EXPECT_EQ(frame.pixelColor(5, 5), QColor(Qt::black)); // outside the item
    EXPECT_EQ(frame.pixelColor(21, 11), QColor(0, 200, 0));
    EXPECT_EQ(frame.pixelColor(78, 48), QColor(0, 200, 0));
    EXPECT_EQ(frame.pixelColor(82, 30), QColor(Qt::black));
    EXPECT_NE(renderer->renderBuffer(), nullptr);
    EXPECT_EQ(renderer->renderBuffer()->pixelSize(), item->pixelSize());
    // The item schedules the renderer's deletion; the scene outlives both here.
    renderer->setParent(nullptr);
    delete item;
}
