// The program on a laptop's 1366 x 768 screen under a window manager (openbox, which frames the
// sign-in window with a title bar and edges), started as its users start it: the first start's
// sign-in window and the scene window after it lie with their frames wholly on the screen, a scene
// window whose stored place and size come from a larger screen opens wholly on this one, and one
// whose stored place left only an edge of its title bar on this screen comes onto it by its title
// bar; and the first start's auto-fill question waits for the update window to close.
#include "program_home.hpp"
#include "window_place.hpp"
#include "x_display.hpp"

#include <vevo/testsupport/window_manager.hpp>

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>

#include <gtest/gtest.h>

#include <optional>

namespace
{

using namespace programtest;

// Where the window lies on the screen with the frame the window manager put around it.
QRect frameOf(xcb_window_t client)
{
    QRect frame = placeOf(client);
    if (frame.isNull())
        return {};
    const auto extents = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))")
                             .match(runTool("xprop", {"-id", QString::number(client), "_NET_FRAME_EXTENTS"}));
    if (extents.hasMatch())
        frame.adjust(-extents.captured(1).toInt(), -extents.captured(3).toInt(), extents.captured(2).toInt(),
                     extents.captured(4).toInt());
    return frame;
}

// Empty when the window's frame lies wholly in the screen's available area, once the window
// manager has framed and placed it; else what is wrong.
QString offScreen(xcb_window_t window, const QString& name)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame;
    if (waitFor(
            [&]
            {
                frame = frameOf(window);
                return frame.isValid() && area.contains(frame);
            },
            10000))
        return {};
    return QString("%1: %2 is not wholly on the screen's %3").arg(name, text(frame), text(area));
}

} // namespace

TEST(SmallScreen, TheSignInAndSceneWindowsAndPlacesFromAnotherScreenLieWhollyOnTheScreen)
{
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    // The installer's repository offers the program's own version: no update window comes.
    QTemporaryDir data;
    const QString config = data.filePath("standin.json");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"repository": {"packages": [{"name": "com.tavrin.selvo.vevo",
                  "displayname": "selvo VEVO", "version": "2.5.1", "size": 183500800}]}})");
    file.close();
    Tavrin::Selvo::OnlineStandin::StandinProcess standin;
    ASSERT_TRUE(standin.start(VEVO_ONLINE_STANDIN, data.filePath("service"), config))
        << standin.output().toStdString();
    Home home(true);
    home.serviceUrl = standin.baseUrl();

    // The first start: the sign-in window (560 x 840 with its page) and, once signed in, the
    // scene window (the stored default size, 1440 x 810 inside its own title bar and edge).
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    ASSERT_EQ(process->state(), QProcess::Running);
    const xcb_window_t signIn = waitForWindow(
        display, *process, [](const QString& title) { return title == "Sign in"; }, windowPatienceMs * 4);
    ASSERT_NE(signIn, 0u) << "no sign-in window: " << home.log().toStdString();
    EXPECT_EQ(offScreen(signIn, "the sign-in window").toStdString(), "");
    QString error;
    xcb_window_t scene = signInAsDemo(display, *process, error);
    ASSERT_NE(scene, 0u) << error.toStdString() << ": " << home.log().toStdString();
    EXPECT_EQ(offScreen(scene, "the scene window").toStdString(), "");
    runTool("wmctrl", {"-ic", QString::number(scene)});
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0) << home.log().toStdString();

    // The place and size a 2560 x 1440 screen left (a place on this screen too, from where the
    // window would run past its right and bottom edges), signed in from the keyring.
    {
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/x", 600);
        windows.setValue("mainWindow/y", 300);
        windows.setValue("mainWindow/width", 1800);
        windows.setValue("mainWindow/height", 1100);
    }
    process = home.start();
    scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << "no scene window at the second start: " << home.log().toStdString();
    EXPECT_EQ(offScreen(scene, "the scene window from a larger screen").toStdString(), "");
    runTool("wmctrl", {"-ic", QString::number(scene)});
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_TRUE(home.log().contains("was closed by the window manager")) << home.log().toStdString();

    // Places that a monitor since unplugged or a resolution since lowered left, where the window's
    // corner is on this screen but only a few pixels of its title bar: the window comes onto the
    // screen by its title bar, and keeps the rest of its place. (A corner off every screen is put
    // back at the start, before any window.)
    struct Place
    {
        const char* what;
        int x;
        int y;
    };
    for (const Place place : {Place{"3 pixels left on the screen's right edge", 1363, 100},
                              Place{"3 pixels left on the screen's bottom edge", 200, 765}})
    {
        {
            QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
            windows.setValue("mainWindow/x", place.x);
            windows.setValue("mainWindow/y", place.y);
            windows.setValue("mainWindow/width", 800);
            windows.setValue("mainWindow/height", 500);
        }
        process = home.start();
        scene = waitForWindow(display, *process);
        ASSERT_NE(scene, 0u) << place.what << ": no scene window: " << home.log().toStdString();
        EXPECT_EQ(offScreen(scene, place.what).toStdString(), "");
        const QRect shown = frameOf(scene);
        if (place.x >= 0 && place.x < 1366 - shown.width())
            EXPECT_EQ(shown.x(), place.x) << place.what << ": moved sideways";
        if (place.y >= 0 && place.y < 768 - shown.height())
            EXPECT_EQ(shown.y(), place.y) << place.what << ": moved up or down";
        runTool("wmctrl", {"-ic", QString::number(scene)});
        ASSERT_TRUE(process->waitForFinished(30000));
    }
}

// The first start's questions on the laptop's screen: the update window, which opens by itself
// after the sign-in when a newer version is out, comes first and the question whether to fill in
// the sign-in next time waits until the person has closed it; the question then shows with the
// keys, a press on the scene window's title bar that moves the window answers nothing, and the
// question's "Yes", clicked, is kept.
TEST(SmallScreen, TheAutoFillQuestionComesWithTheKeysOnceTheUpdateWindowIsClosed)
{
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    NewerVersionHome newer;
    ASSERT_FALSE(::testing::Test::HasFailure());
    Home& home = newer.home;
    {
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/width", 900);
        windows.setValue("mainWindow/height", 560);
    }
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    ASSERT_EQ(process->state(), QProcess::Running);
    QString error;
    const xcb_window_t scene = signInAsDemo(display, *process, error);
    ASSERT_NE(scene, 0u) << error.toStdString() << ": " << home.log().toStdString();
    const auto titled = [&](const QString& wanted)
    {
        for (const xcb_window_t window : display.windowsOf(process->processId()))
        {
            if (display.title(window) == wanted)
                return window;
        }
        return xcb_window_t(0);
    };
    const QString questionTitle = "Auto-fill setting for next login";
    const auto focused = [] { return runTool("xdotool", {"getwindowfocus"}).trimmed().toULongLong(); };

    xcb_window_t update = 0;
    ASSERT_TRUE(waitFor([&] { return (update = titled("Update Information")) != 0; }, 60000))
        << "no update window: " << home.log().toStdString();
    ASSERT_TRUE(waitFor([&] { return focused() == update; }, windowPatienceMs))
        << "the update window has no keys";
    EXPECT_EQ(titled(questionTitle), 0u) << "the question shows beside the update window";
    display.requestClose(update);
    ASSERT_TRUE(waitFor([&] { return titled("Update Information") == 0; }, windowPatienceMs));

    xcb_window_t question = 0;
    ASSERT_TRUE(waitFor([&] { return (question = titled(questionTitle)) != 0; }, windowPatienceMs))
        << "no question after the update window: " << home.log().toStdString();
    EXPECT_TRUE(waitFor([&] { return focused() == question; }, windowPatienceMs))
        << "the question came without the keys";

    // The scene window taken by its title bar, moved 80 to the right and let go.
    const QRect before = placeOf(scene);
    ASSERT_TRUE(before.isValid());
    const QPoint grab(before.left() + 120, before.top() + 12);
    ASSERT_TRUE(
        xdotool({"mousemove", QString::number(grab.x()), QString::number(grab.y()), "mousedown", "1"}));
    for (int step = 10; step <= 80; step += 10)
    {
        ASSERT_TRUE(xdotool({"mousemove", QString::number(grab.x() + step), QString::number(grab.y())}));
        (void)waitFor([&] { return placeOf(scene).left() >= before.left() + step - 2; }, 2000);
    }
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    EXPECT_TRUE(waitFor([&] { return placeOf(scene).left() >= before.left() + 60; }, windowPatienceMs))
        << "the press on the title bar did not move the window: " << text(placeOf(scene)).toStdString();
    EXPECT_EQ(titled(questionTitle), question) << "the press that moved the window put the question away";

    // "Yes", the left of its two buttons.
    const QRect asked = placeOf(question);
    ASSERT_TRUE(asked.isValid());
    ASSERT_TRUE(xdotool({"mousemove", QString::number(asked.left() + asked.width() / 4),
                         QString::number(asked.bottom() - 30), "click", "1"}));
    EXPECT_TRUE(waitFor([&] { return titled(questionTitle) == 0; }, windowPatienceMs))
        << "the click answered nothing";
    runTool("wmctrl", {"-ic", QString::number(scene)});
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(QSettings(home.appData() + "/settings.ini", QSettings::IniFormat)
                  .value("globalDeviceEnabled")
                  .toInt(),
              1);
}
