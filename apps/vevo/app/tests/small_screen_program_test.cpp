// The program on a laptop's 1366 x 768 screen under a window manager (openbox, which frames the
// sign-in window with a title bar and edges), started as its users start it: the first start's
// sign-in window and the scene window after it lie with their frames wholly on the screen, and a
// scene window whose stored place and size come from a larger screen opens wholly on this one.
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

TEST(SmallScreen, TheSignInAndSceneWindowsAndAPlaceFromALargerScreenLieWhollyOnTheScreen)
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
}
