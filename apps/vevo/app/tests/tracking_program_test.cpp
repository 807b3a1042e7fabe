// The program's tracking menu as the user drives it: a stand-in camera (a video in the user's
// "cameras" folder) is chosen with pointer clicks through the X server, and the character then
// follows the video through the real face plug-in and tracker of the program's tree. The clicks
// land where the main window and the tracking menu lay out their entries.
#include "program_home.hpp"
#include "tracking_menu.hpp"
#include "x_display.hpp"

#include <vevo/testsupport/test_videos.hpp>
#include <vevo/testsupport/turned_picture.hpp>

#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>

using namespace programtest;

namespace
{

// The horizontal middle of the pixels in the upper half of the character's area that differ from
// the canvas: it swings with the head.
double headMiddle(const QImage& image)
{
    const QRgb canvas = image.pixel(image.width() * 7 / 8, image.height() / 2);
    double sum = 0;
    int count = 0;
    for (int y = image.height() / 4; y < image.height() / 2; ++y)
    {
        for (int x = image.width() / 3; x < 2 * image.width() / 3; ++x)
        {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(canvas)) + std::abs(qGreen(p) - qGreen(canvas)) +
                    std::abs(qBlue(p) - qBlue(canvas)) >
                90)
            {
                sum += x;
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : 0;
}

// How far the head's middle swings while the pictures are taken for that long.
double swing(XDisplay& display, xcb_window_t window, int milliseconds)
{
    double low = 1e9;
    double high = -1e9;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
    {
        const QImage shown = display.grab(window);
        if (!shown.isNull() && characterPixels(shown) > 500)
        {
            const double middle = headMiddle(shown);
            low = std::min(low, middle);
            high = std::max(high, middle);
        }
        QThread::msleep(40);
    }
    return high > low ? high - low : 0;
}

} // namespace

TEST(ProgramTracking, TheStandInCameraChosenInTheTrackingMenuMovesTheCharacter)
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
    const QString fixture = QStringLiteral(VEVO_FIXTURES "/astronaut.png");
    ASSERT_TRUE(QFileInfo::exists(fixture)) << "run scripts/install-deps.sh";
    const QImage astronaut = QImage(fixture).convertToFormat(QImage::Format_RGB32);
    const QString cameras = home.appData() + "/cameras";
    ASSERT_TRUE(QDir().mkpath(cameras));
    const QString video = cameras + "/roll sweep.avi";
    ASSERT_TRUE(
        vevo::testsupport::makeSlideVideo(video, {{vevo::testsupport::turnedPicture(astronaut, -20), 1.0},
                                                  {vevo::testsupport::turnedPicture(astronaut, 20), 1.0}}));

    auto process = home.start();
    const auto window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    ASSERT_TRUE(waitFor([&] { return characterPixels(display.grab(window)) > 500; }, 15000));
    const double idle = swing(display, window, 3000);

    ASSERT_TRUE(clickAt(display, window, trackingButton));
    QPoint menu;
    ASSERT_TRUE(waitFor(
        [&]
        {
            menu = menuCorner(display.shown(window));
            return !menu.isNull();
        },
        10000))
        << "the tracking menu did not open";
    // The list opens on the click, over what the row's place showed before; "OFF", then the only
    // camera.
    const QImage closed = display.shown(window);
    ASSERT_TRUE(clickAt(display, window, faceEntry(menu)));
    ASSERT_TRUE(
        waitFor([&] { return drawnOver(closed, display.shown(window), listRow(menu, 1)); }, windowPatienceMs))
        << "the face list did not open";
    ASSERT_TRUE(clickAt(display, window, listRow(menu, 1)));
    EXPECT_TRUE(
        waitFor([&] { return home.log().contains("Set face tracking device: Webcam"); }, windowPatienceMs))
        << home.log().toStdString();

    // The tracker needs a while to start; then the head rolls with the video, well beyond the idle
    // motion's sway.
    double tracked = 0;
    waitFor(
        [&]
        {
            tracked = swing(display, window, 4000);
            return tracked > idle + 6;
        },
        120000);
    EXPECT_GT(tracked, idle + 6) << "idle " << idle;

    display.requestClose(window);
    ASSERT_TRUE(process->waitForFinished(20000));
    stop(*process);
    QSettings ini(home.appData() + "/settings.ini", QSettings::IniFormat);
    EXPECT_TRUE(ini.value("Model_0/cameraId").toString().endsWith("roll sweep.avi"))
        << home.settingsIni().toStdString();
}
