// A choice made in the running program's windows, three seconds before the run is killed, is
// there again at the next start: the camera chosen for face tracking in the tracking menu, with
// pointer clicks through the X server, is written while the run goes on, read by the next start,
// and shown by its tracking menu.
#include "program_home.hpp"
#include "tracking_menu.hpp"
#include "x_display.hpp"

#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace programtest;

namespace
{

// The tracking menu opened with the menu column's button; its top left corner in the window, or a
// null point when it did not open.
QPoint openTrackingMenu(XDisplay& display, xcb_window_t window)
{
    QPoint menu;
    for (int attempt = 0; attempt < 3 && menu.isNull(); ++attempt)
    {
        xdotool({"windowfocus", "--sync", QString::number(window)});
        if (!clickAt(display, window, trackingButton))
            return {};
        waitFor(
            [&]
            {
                menu = menuCorner(display.shown(window));
                return !menu.isNull();
            },
            10000);
    }
    return menu;
}

// The start after a killed run offers to send its logs first, and the offer holds the program until
// it is answered: Escape in it declines, as a person who came for the menu does. Whether it came
// and went.
bool declineTheLogOffer(XDisplay& display, QProcess& process)
{
    const auto offer = [&]
    {
        for (const xcb_window_t window : display.windowsOf(process.processId()))
        {
            if (display.title(window) == QLatin1String("Request to send log"))
                return window;
        }
        return xcb_window_t(0);
    };
    xcb_window_t shown = 0;
    return waitFor([&] { return (shown = offer()) != 0; }, windowPatienceMs) &&
           xdotool({"windowfocus", "--sync", QString::number(shown)}) && xdotool({"key", "Escape"}) &&
           waitFor([&] { return offer() == 0; }, windowPatienceMs);
}

// The face entry's row of the menu as it shows: its state reads the chosen device.
QImage faceEntryPicture(XDisplay& display, xcb_window_t window, QPoint menu)
{
    return display.shown(window).copy(QRect(menu + QPoint(0, 8 + 32 + 2), QSize(240, 40)));
}

} // namespace

TEST(KeptChoiceProgram, TheFaceCameraChosenThreeSecondsBeforeAKillIsShownByTheNextStart)
{
    Home home;
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    // The first run seeds the user folders; the tips would dim the scene at later starts.
    runToTheWindowAndClose(home, display);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    {
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/tipsInvisible", true);
    }
    const auto storedCamera = [&]
    {
        return QSettings(home.appData() + "/settings.ini", QSettings::IniFormat)
            .value("Model_0/cameraId")
            .toString();
    };
    ASSERT_TRUE(storedCamera().isEmpty()) << home.settingsIni().toStdString();

    auto process = home.start();
    auto window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    ASSERT_TRUE(waitFor([&] { return characterPixels(display.grab(window)) > 500; }, windowPatienceMs));
    QPoint menu = openTrackingMenu(display, window);
    ASSERT_FALSE(menu.isNull()) << "the tracking menu did not open";
    const QImage off = faceEntryPicture(display, window, menu);
    // The face list: "OFF", then the cameras (the sample clips first).
    const QImage closed = display.shown(window);
    ASSERT_TRUE(clickAt(display, window, faceEntry(menu)));
    ASSERT_TRUE(
        waitFor([&] { return drawnOver(closed, display.shown(window), listRow(menu, 1)); }, windowPatienceMs))
        << "the face list did not open";
    ASSERT_TRUE(clickAt(display, window, listRow(menu, 1)));
    ASSERT_TRUE(waitFor([&] { return home.log().contains("Set face tracking "); }, windowPatienceMs))
        << home.log().toStdString();

    // Three seconds later the run is killed outright.
    QThread::sleep(3);
    ASSERT_GT(process->processId(), 0); // 0 once it ended: kill(0) would reach the whole group
    ::kill(static_cast<pid_t>(process->processId()), SIGKILL);
    ASSERT_TRUE(process->waitForFinished(30000));
    const QString chosen = storedCamera();
    EXPECT_FALSE(chosen.isEmpty()) << home.settingsIni().toStdString();
    stop(*process);
    // A killed run leaves its lock and crash marker behind; the next start takes over.

    process = home.start();
    window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    ASSERT_TRUE(declineTheLogOffer(display, *process)) << "no offer to send the logs of the killed run";
    ASSERT_TRUE(waitFor([&] { return characterPixels(display.grab(window)) > 500; }, windowPatienceMs));
    menu = openTrackingMenu(display, window);
    ASSERT_FALSE(menu.isNull()) << "the tracking menu did not open after the restart";
    // The face entry reads the camera again, not "OFF".
    QImage restored;
    EXPECT_TRUE(waitFor(
        [&]
        {
            restored = faceEntryPicture(display, window, menu);
            return changedPixels(off, restored) > 40;
        },
        windowPatienceMs))
        << "the face entry still reads as before the choice";
    display.requestClose(window);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(QSettings(home.appData() + "/settings.ini", QSettings::IniFormat)
                  .value("Model_0/cameraId")
                  .toString(),
              chosen);
    stop(*process);
}
