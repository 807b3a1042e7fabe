// Where the tool windows open: on the screen beside a main window at its right edge, and, under a
// window manager that frames them, wholly in the screen's available area and off the main window's
// button columns, wherever the main window lies and however they are opened.
#include "window_look_fixture.hpp"

#include <vevo/testsupport/window_manager.hpp>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <utility>

using namespace Tavrin::Selvo::Vevo::Testing;

TEST_F(WindowLookTest, TheItemWindowsOpenOnTheScreenBesideAMainWindowAtItsRightEdge)
{
    // The main window moved against the screen's right edge, as a person may leave it.
    const QRect screen = window->screen()->geometry();
    window->setX(screen.right() - window->width() - 10);
    window->setY(screen.top() + 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->x() >= screen.right() - window->width() - 20; }, 5000));
    for (const QString& name : {QStringLiteral("itemListButton"), QStringLiteral("sceneObjectButton"),
                                QStringLiteral("motionButton")})
    {
        QQuickWindow* shown = openFromButton(name);
        ASSERT_NE(shown, nullptr) << name.toStdString();
        const QRect placed(shown->x(), shown->y(), shown->width(), shown->height());
        EXPECT_TRUE(screen.contains(placed))
            << name.toStdString() << ": " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
            << placed.height() << " outside " << screen.width() << "x" << screen.height();
        shown->close();
        (void)QTest::qWaitFor([shown] { return !shown->isVisible(); }, 5000);
    }
}

// On a desktop with a window manager (openbox, which frames each tool window with a title bar and
// a bottom edge) and the main window left against the screen's bottom right corner: every tool
// window, opened as a person opens it, lies with its frame wholly in the screen's available area
// and off the main window's button columns.
TEST_F(WindowLookTest, EveryToolWindowOpensWithItsFrameWhollyOnTheScreen)
{
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    const QRect area = window->screen()->availableGeometry();
    window->setPosition(area.right() + 1 - window->width(), area.bottom() + 1 - window->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->y() + window->height() >= area.bottom() - 10; }, 10000));

    const QStringList faults = faultsOfEveryToolWindow(
        [this](QQuickWindow* shown, const QString& name)
        {
            // Framed once the window manager has taken it; then wholly inside, off the buttons.
            (void)QTest::qWaitFor([&] { return shown->frameMargins().top() > 0; }, 5000);
            return placementFaultsOf(shown, name);
        });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// On a desktop with a window manager and the main window where a first start on a common screen
// leaves it (at the left, 240 down, 1442 by 840), which leaves no room beside it for the expression
// and motion window (520 wide) or the effect window (810 tall): each, opened by its shortcut typed
// on the X server, lies wholly on the screen and off the main window's button columns, and the
// quick menu's first button takes a click.
TEST_F(WindowLookTest, TheMotionAndEffectWindowsOpenedByTheirShortcutsLeaveTheMainWindowsButtonsFree)
{
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    window->setPosition(0, 240);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->position() == QPoint(0, 240); }, 10000));
    ASSERT_EQ(window->size(), QSize(1442, 840));
    hub->settings()->setOpenMotionExpWindowKey(QStringLiteral("Ctrl+Shift+M"));
    hub->settings()->setOpenEffectWindowKey(QStringLiteral("Ctrl+Shift+E"));

    QStringList faults;
    for (const auto& [key, name] :
         {std::pair{"ctrl+shift+m", "motionListWindow"}, {"ctrl+shift+e", "effectWindow"}})
    {
        // Asked again until it takes: the window manager gives the keys to a window it has just
        // mapped, maybe after the first request.
        ASSERT_TRUE(QTest::qWaitFor(
            [this]
            {
                if (QGuiApplication::focusWindow() != window)
                    window->requestActivate();
                return QGuiApplication::focusWindow() == window;
            },
            10000));
        // Qt may not have heard yet that the manager took the focus at its start: the key goes to
        // the window the X server gives the focus.
        const QList<QQuickWindow*> before = shownWindows();
        ASSERT_TRUE(xdotool(
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QString::fromLatin1(key)}));
        QQuickWindow* shown = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (QQuickWindow* child : shownWindows())
                {
                    if (!before.contains(child) && child->isExposed() &&
                        child->objectName() == QLatin1String(name))
                        shown = child;
                }
                return shown != nullptr;
            },
            vevo::testsupport::windowPatienceMs))
            << key;
        (void)QTest::qWaitFor([&] { return shown->frameMargins().top() > 0; }, 5000);
        faults << placementFaultsOf(shown, QString::fromLatin1(key));
        for (QQuickWindow* other : shownWindows())
        {
            if (other->objectName() == QStringLiteral("modelCopyrightHelp"))
                other->close();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // With both windows open, a click on the X server at the scene settings button reaches it.
    const QQuickItem* button = findItem(window->contentItem(), QStringLiteral("sceneSettingsButton"));
    ASSERT_NE(button, nullptr);
    const QPoint at = button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    const QList<QQuickWindow*> before = shownWindows();
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_NE(newWindow(before), nullptr) << "the click on the quick menu's first button opened nothing";
}
