/*
 * Checks how the texture item turns its size into pixels and a viewport, passes that viewport to
 * its renderer's projection, and takes a single renderer whose end it schedules. There is no
 * window, so the pixel ratio is 1.
 */
#include "framework/rendering/rhi_texture_item.hpp"
#include "framework/rendering/scene_renderer.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Tavrin::Selvo::Framework::Rendering;

TEST(RhiTextureItem, SizesFollowTheItemAndTheFixedFlag)
{
    RhiTextureItem item;
    EXPECT_TRUE(item.flags().testFlag(QQuickItem::ItemHasContents));
    EXPECT_EQ(item.devicePixelRatio(), 1.0);
    item.setSize({100.5, 50.4});
    // Rounded to the nearest pixel: 100.5 gives 101, 50.4 gives 50.
    EXPECT_EQ(item.pixelSize(), QSize(101, 50));
    EXPECT_EQ(item.viewportSize(), QSizeF(100.5, 50.4));

    auto* renderer = new SceneRenderer(nullptr);
    QPointer<SceneRenderer> watch = renderer;
    ASSERT_TRUE(item.setSceneRenderer(renderer));
    QMatrix4x4 expected;
    // The viewport keeps its fractions here, so the factors are about 5.97 and 11.90.
    expected.scale(float(600.0 / 100.5), float(600.0 / 50.4));
    EXPECT_TRUE(qFuzzyCompare(renderer->projectionMatrix(), expected));

    QSignalSpy flag(&item, &RhiTextureItem::renderSizeFixedChanged);
    item.setRenderSizeFixed(true);
    item.setRenderSizeFixed(true);
    EXPECT_EQ(flag.count(), 1);
    EXPECT_TRUE(item.getRenderSizeFixed());
    // With the flag set the viewport is the whole pixel size.
    EXPECT_EQ(item.viewportSize(), QSizeF(101, 50));
    expected.setToIdentity();
    expected.scale(float(600.0 / 101), float(600.0 / 50));
    EXPECT_TRUE(qFuzzyCompare(renderer->projectionMatrix(), expected)); // at once

    item.setSize({300, 600});
    expected.setToIdentity();
    // 600 / 300 = 2 and 600 / 600 = 1.
    expected.scale(2.0f, 1.0f);
    EXPECT_TRUE(qFuzzyCompare(renderer->projectionMatrix(), expected));

    QTest::ignoreMessage(QtWarningMsg, "SceneRenderer is already set, cannot replace it");
    SceneRenderer other(nullptr);
    // A refused renderer stays the caller's, which a local object needs: the item must not
    // schedule its deletion.
    EXPECT_FALSE(item.setSceneRenderer(&other));
    QTest::ignoreMessage(QtWarningMsg, "Cannot set null SceneRenderer");
    EXPECT_FALSE(item.setSceneRenderer(nullptr));

    {
        RhiTextureItem gone;
        auto* shown = new SceneRenderer(nullptr);
        QPointer<SceneRenderer> shownWatch = shown;
        gone.setSceneRenderer(shown);
        // The outer pointer now watches the second renderer, whose item ends with this block.
        watch = shownWatch;
    }
    // The item's end schedules its renderer's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    // The item is still alive, so its destructor later runs with its renderer already gone.
    delete renderer;
}
