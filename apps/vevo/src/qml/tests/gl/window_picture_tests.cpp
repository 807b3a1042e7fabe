// The tool windows' own pictures on the screen, read back from the X server: each shows its picture
// once opened and moved clear of the main window, and again when uncovered, raised or restored.
#include "window_look_fixture.hpp"
#include "window_pictures.hpp"

#include <QQuickWindow>
#include <QScreen>
#include <QTest>

using namespace Tavrin::Selvo::Vevo::Testing;

namespace
{

// Another client's moves and unmaps of a window, as a window manager makes them when the user
// drags the window or minimises and restores it.
bool moveWindow(QQuickWindow* shown, QPoint to)
{
    return xdotool({QStringLiteral("windowmove"), QString::number(shown->winId()), QString::number(to.x()),
                    QString::number(to.y())}) &&
           QTest::qWaitFor([&] { return shown->position() == to; }, 5000);
}

// What the screen shows where the window lies, against the window's own picture: the clearly
// differing pixels, once they are few or after a generous wait.
qsizetype screenDifference(QQuickWindow* shown)
{
    qsizetype differing = 0;
    (void)QTest::qWaitFor(
        [&]
        {
            const QImage own = shown->grabWindow();
            const QImage screen = shown->screen()
                                      ->grabWindow(0, shown->x(), shown->y(), shown->width(), shown->height())
                                      .toImage();
            differing = differingPixels(own, screen);
            return differing < own.width() * own.height() / 100;
        },
        10000);
    return differing;
}

} // namespace

// The plug-in window under the scene window: moved away from it, raised over it with its menu
// entry, and unmapped and mapped again as a minimise and restore do, it shows its own picture on
// the screen each time (on X11 without a compositor the server keeps the other window's pixels
// until the window redraws).
TEST_F(WindowLookTest, AWindowShowsItsOwnPictureAgainWhenUncoveredRaisedAndRestored)
{
    QQuickWindow* below = openFromExtraMenu(QStringLiteral("pluginEntry"));
    ASSERT_NE(below, nullptr);
    ASSERT_TRUE(moveWindow(below, QPoint(40, 40)));
    const qsizetype area = below->width() * below->height();
    ASSERT_LT(screenDifference(below), area / 100) << "the plug-in window first drawn";

    QQuickWindow* above = openFromButton(QStringLiteral("sceneSettingsButton"));
    ASSERT_NE(above, nullptr);
    ASSERT_TRUE(moveWindow(above, QPoint(80, 80)));
    ASSERT_LT(screenDifference(above), above->width() * above->height() / 100) << "the scene window drawn";
    // The scene window covers most of the plug-in window now.
    ASSERT_GT(differingPixels(below->grabWindow(),
                              below->screen()
                                  ->grabWindow(0, below->x(), below->y(), below->width(), below->height())
                                  .toImage()),
              area / 50);

    const QRect screen = below->screen()->geometry();
    ASSERT_TRUE(moveWindow(
        above, QPoint(screen.right() - above->width() - 20, screen.bottom() - above->height() - 20)));
    EXPECT_LT(screenDifference(below), area / 100) << "uncovered";

    const QString id = QString::number(below->winId());
    ASSERT_TRUE(xdotool({QStringLiteral("windowunmap"), QStringLiteral("--sync"), id}));
    ASSERT_TRUE(xdotool({QStringLiteral("windowmap"), QStringLiteral("--sync"), id}));
    EXPECT_LT(screenDifference(below), area / 100) << "restored";

    // Last: the raised window is the active one, whose text cursor may draw it anyway.
    ASSERT_TRUE(moveWindow(above, QPoint(80, 80)));
    ASSERT_TRUE(chooseFromExtraMenu(QStringLiteral("pluginEntry")));
    EXPECT_LT(screenDifference(below), area / 100) << "raised with its menu entry";
}

// Every tool window, opened as a person opens it (its button or its extra menu entry, clicked) in
// the signed-in program and moved clear of the main window, shows its own picture on the screen,
// under the render loop the start chose (on a software rasteriser the basic loop, which draws every
// window with one context).
TEST_F(WindowLookTest, EveryToolWindowOpenedFromTheMainWindowShowsItsOwnPictureOnTheScreen)
{
    const QStringList faults = faultsOfEveryToolWindow(
        [this](QQuickWindow* shown, const QString& name) -> QStringList
        {
            if (!moveWindow(shown, QPoint(40, 40)))
                return {QStringLiteral("%1 (%2) could not be moved").arg(name, shown->title())};
            if (const qsizetype differing = screenDifference(shown);
                differing >= shown->width() * shown->height() / 100)
                return {QStringLiteral("%1 (%2): %3 of %4 pixels on the screen are not its own")
                            .arg(name, shown->title())
                            .arg(differing)
                            .arg(shown->width() * shown->height())};
            return {};
        });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
