// The program on a desktop of two laptop monitors side by side (1366 x 768 each, one X screen split
// into two monitors) under a window manager, started as its users start it: the scene window a
// person drags across both monitors opens where it was left at the next start, across both; and
// one left on the right-hand monitor, which has since been taken away, opens wholly on the other.
#include "program_home.hpp"
#include "window_place.hpp"
#include "x_display.hpp"

#include <vevo/testsupport/window_manager.hpp>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using namespace programtest;

constexpr int monitorWidth = 1366;

bool acrossBothMonitors(const QRect& place)
{
    return place.isValid() && place.left() < monitorWidth - 100 && place.right() > monitorWidth + 100;
}

// The X screen split into a left and a right monitor, before the window manager and the program
// look at it; true once the server lists both.
bool twoMonitors()
{
    return QProcess::execute("xrandr", {"--setmonitor", "left", "1366/361x768/203+0+0", "screen"}) == 0 &&
           QProcess::execute("xrandr", {"--setmonitor", "right", "1366/361x768/203+1366+0", "none"}) == 0 &&
           runTool("xrandr", {"--listmonitors"}).startsWith("Monitors: 2");
}

} // namespace

TEST(TwoMonitors, ASceneWindowDraggedAcrossBothMonitorsOpensThereAgain)
{
    ASSERT_TRUE(twoMonitors()) << runTool("xrandr", {"--listmonitors"}).toStdString();
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    Home home;
    // Qt tells the screens it makes of the monitors: the program must see two, not one screen as
    // wide as both, on which the window would lie wholly whatever the placement did.
    home.variables.insert("QT_LOGGING_RULES", "qt.qpa.screen.debug=true");

    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    ASSERT_EQ(process->state(), QProcess::Running);
    xcb_window_t scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << "no scene window: " << home.log().toStdString();
    const QString told = QString::fromUtf8(process->readAllStandardError()) + home.log();
    QStringList screens;
    for (const QString& line : told.split(u'\n'))
    {
        if (line.contains("adding QXcbScreen("))
            screens << line.section(QStringLiteral("name=\""), 1).section(u'"', 0, 0);
    }
    ASSERT_EQ(screens, QStringList({"left", "right"})) << "the program's screens: " << told.toStdString();
    QRect first;
    ASSERT_TRUE(waitFor(
        [&]
        {
            first = placeOf(scene);
            return first.isValid() && first.right() < monitorWidth;
        },
        10000))
        << "the first scene window is not on the left monitor: " << text(first).toStdString();

    // Dragged by its title bar 600 to the right, as a person moves it: pressed, moved a step at a
    // time once the window follows the pointer (the window manager takes the move over from the
    // program's press), and let go there. A press the busy program took up too late for the move
    // is let go and made again.
    const QPoint grab(first.left() + 200, first.top() + 12);
    const auto pointerAt = [](int x, int y) {
        return xdotool({"mousemove", QString::number(x), QString::number(y)});
    };
    int nudge = 0;
    bool following = false;
    for (int press = 0; press < 5 && !following; ++press)
    {
        ASSERT_TRUE(
            xdotool({"mousemove", QString::number(grab.x()), QString::number(grab.y()), "mousedown", "1"}));
        nudge = 0;
        following = waitFor(
            [&]
            {
                nudge = std::min(nudge + 5, 60);
                pointerAt(grab.x() + nudge, grab.y());
                return placeOf(scene).left() > first.left();
            },
            5000);
        if (!following)
        {
            ASSERT_TRUE(xdotool({"mouseup", "1"}));
            ASSERT_TRUE(waitFor([&] { return placeOf(scene).left() == first.left(); }, 5000));
        }
    }
    ASSERT_TRUE(following) << "the window does not follow the pressed pointer";
    // The window keeps where the pointer took it from; each step waits for it to follow.
    const int offset = placeOf(scene).left() - (grab.x() + nudge);
    for (int x = grab.x() + nudge + 60; x + offset < first.left() + 600 + 60; x += 60)
    {
        ASSERT_TRUE(pointerAt(x, grab.y()));
        ASSERT_TRUE(waitFor([&] { return std::abs(placeOf(scene).left() - (x + offset)) <= 2; }, 10000))
            << "the window stopped following at " << x << ": " << text(placeOf(scene)).toStdString();
    }
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    QRect dragged;
    ASSERT_TRUE(waitFor(
        [&]
        {
            dragged = placeOf(scene);
            return acrossBothMonitors(dragged);
        },
        10000))
        << "the drag left the window at " << text(dragged).toStdString();
    // The place is stored a moment after the window moves.
    const QString ini = home.path("config/Tavrin/selvo VEVO.ini");
    int stored = 0;
    ASSERT_TRUE(waitFor(
        [&]
        {
            QSettings windows(ini, QSettings::IniFormat);
            stored = windows.value("mainWindow/x").toInt();
            return std::abs(stored - dragged.left()) <= 2;
        },
        10000))
        << "the dragged place " << text(dragged).toStdString() << " was not stored: x=" << stored
        << " now at " << text(placeOf(scene)).toStdString();
    runTool("wmctrl", {"-ic", QString::number(scene)});
    ASSERT_TRUE(process->waitForFinished(30000));
    ASSERT_EQ(process->exitCode(), 0) << home.log().toStdString();

    // The next start opens the window where it was left; nothing pushes it onto one monitor once
    // the window manager has framed it (which the program watches for two seconds at most).
    process = home.start();
    scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << "no scene window at the second start: " << home.log().toStdString();
    QRect again;
    EXPECT_TRUE(waitFor(
        [&]
        {
            again = placeOf(scene);
            return again.isValid() && std::abs(again.left() - dragged.left()) <= 2 &&
                   std::abs(again.top() - dragged.top()) <= 2 && again.size() == dragged.size();
        },
        10000))
        << "left at " << text(dragged).toStdString() << ", opened at " << text(again).toStdString();
    EXPECT_FALSE(waitFor(
        [&]
        {
            again = placeOf(scene);
            return !acrossBothMonitors(again);
        },
        4000))
        << "pushed onto one monitor: " << text(again).toStdString();
    runTool("wmctrl", {"-ic", QString::number(scene)});
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0) << home.log().toStdString();
}

// The scene window, 1300 x 740 as a person sized it, moved onto the right-hand monitor, the program
// quit there, and that monitor taken away (the X screen stays as wide, so the window manager fits
// nothing itself): at the next start the window lies wholly on the left monitor, the buttons at its
// foot (⋯, the lock) and its right-hand column within reach.
TEST(TwoMonitors, AWindowLeftOnAMonitorSinceTakenAwayOpensWhollyOnTheOther)
{
    ASSERT_TRUE(twoMonitors()) << runTool("xrandr", {"--listmonitors"}).toStdString();
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    Home home;
    {
        // The stored size is the view's, inside the window's own frame (1 px) and title bar (28 px).
        QDir().mkpath(home.path("config/Tavrin"));
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/width", 1298);
        windows.setValue("mainWindow/height", 710);
    }
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    ASSERT_EQ(process->state(), QProcess::Running);
    xcb_window_t scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << "no scene window: " << home.log().toStdString();
    QRect first;
    ASSERT_TRUE(waitFor(
        [&]
        {
            first = placeOf(scene);
            return first.size() == QSize(1300, 740);
        },
        10000))
        << "the scene window is " << text(first).toStdString();

    // Moved onto the right-hand monitor as the window manager moves a window a person drags, and
    // the program quit there once the place is stored.
    const QPoint right(monitorWidth + 40, 20);
    ASSERT_TRUE(waitFor(
        [&]
        {
            if (placeOf(scene).topLeft() == right)
                return true;
            xdotool({"windowmove", QString::number(scene), QString::number(right.x()),
                     QString::number(right.y())});
            return waitFor([&] { return placeOf(scene).topLeft() == right; }, 1000);
        },
        windowPatienceMs))
        << "the window did not move: " << text(placeOf(scene)).toStdString();
    const QString ini = home.path("config/Tavrin/selvo VEVO.ini");
    ASSERT_TRUE(waitFor(
        [&]
        {
            QSettings windows(ini, QSettings::IniFormat);
            return windows.value("mainWindow/x").toInt() == right.x();
        },
        10000))
        << "the place on the right-hand monitor was not stored";
    runTool("wmctrl", {"-ic", QString::number(scene)});
    ASSERT_TRUE(process->waitForFinished(30000));
    ASSERT_EQ(process->exitCode(), 0) << home.log().toStdString();

    ASSERT_EQ(QProcess::execute("xrandr", {"--delmonitor", "right"}), 0);
    ASSERT_TRUE(runTool("xrandr", {"--listmonitors"}).startsWith("Monitors: 1"));
    process = home.start();
    scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << "no scene window at the second start: " << home.log().toStdString();
    const QRect left(0, 0, monitorWidth, 768);
    QRect again;
    EXPECT_TRUE(waitFor(
        [&]
        {
            again = placeOf(scene);
            return again.isValid() && left.contains(again);
        },
        10000))
        << "the window opened at " << text(again).toStdString() << ", not wholly on the left monitor";
    // Nothing of it was shrunk that the monitor had room for.
    EXPECT_EQ(again.size(), QSize(1300, 740)) << text(again).toStdString();
    runTool("wmctrl", {"-ic", QString::number(scene)});
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0) << home.log().toStdString();
}
