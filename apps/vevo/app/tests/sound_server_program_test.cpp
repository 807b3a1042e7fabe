// The program beside a desktop's sound server that goes wrong while a video with sound plays: a
// video file chosen in the recorder window ("⋯", "Create animation data", its file button) is
// recorded with its sound on, so that the face tracks the video and the video's sound plays; the
// sound server is then killed and a socket that takes connections and never answers stands at its
// place, as a server that hangs at its restart. The program keeps one client of the server's, and
// the main window answers every click at once for two minutes; once the real server is back, the
// video's sound plays again. On a 1920 × 1080 desktop with a window manager, as a person has it.
#include "program_home.hpp"
#include "tracking_menu.hpp"
#include "x_display.hpp"

#include <vevo/testsupport/hung_socket.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>
#include <vevo/testsupport/test_videos.hpp>
#include <vevo/testsupport/window_manager.hpp>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace
{

using namespace programtest;

// How long the main window is clicked beside the hung server, and the longest a click may wait.
const int watchedMs = qEnvironmentVariableIntValue("VEVO_HUNG_SOUND_SECONDS") > 0
                          ? qEnvironmentVariableIntValue("VEVO_HUNG_SOUND_SECONDS") * 1000
                          : 120000;
constexpr qint64 answerMs = 1000;

using vevo::testsupport::HungSocket;

bool click(xcb_window_t window, QPoint at)
{
    return xdotool({"mousemove", "--window", QString::number(window), QString::number(at.x()),
                    QString::number(at.y())}) &&
           xdotool({"click", "1"});
}

xcb_window_t windowTitled(XDisplay& display, QProcess& process, const QRegularExpression& title)
{
    for (const xcb_window_t window : display.windowsOf(process.processId()))
    {
        if (title.match(display.title(window)).hasMatch())
            return window;
    }
    return 0;
}

} // namespace

TEST(ProgramSound, AHungSoundServerAfterAVideoWithSoundHoldsNoClickAndTheSoundComesBackWithTheServer)
{
    ASSERT_TRUE(signedIn().error.isEmpty()) << signedIn().error.toStdString();
    vevo::testsupport::PulseAudioServer pulse;
    ASSERT_TRUE(pulse.isRunning()) << pulse.error().toStdString();
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    Home home;
    home.useService(signedIn().standin.baseUrl());
    {
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/tipsInvisible", true);
    }
    const QString clip = home.path("home/clip.mp4");
    ASSERT_TRUE(vevo::testsupport::makeToneVideo(clip, "400", "320x240", 48000));
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    const xcb_window_t scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << home.log().right(3000).toStdString();
    QImage shown;
    ASSERT_TRUE(waitFor(
        [&]
        {
            shown = display.grab(scene);
            return characterPixels(shown) > 500;
        },
        60000));

    // "⋯" at the foot of the side menu, then "Create animation data", its menu's fourth entry.
    const QPoint entry(177, shown.height() - 281 + 3 * 36);
    const QRgb before = display.shown(scene).pixel(entry);
    ASSERT_TRUE(click(scene, QPoint(27, shown.height() - 27)));
    ASSERT_TRUE(waitFor(
        [&]
        {
            const QImage now = display.shown(scene);
            return !now.isNull() && now.pixel(entry) != before;
        },
        windowPatienceMs));
    ASSERT_TRUE(click(scene, entry));
    const QRegularExpression recorderTitle(
        QStringLiteral("^(Create animation data|アニメーションデータ作成)"));
    xcb_window_t recorder = 0;
    ASSERT_TRUE(waitFor([&] { return (recorder = windowTitled(display, *process, recorderTitle)) != 0; },
                        windowPatienceMs));
    // Its file button opens the file dialog, which takes the clip's path as typed, then Return.
    QImage picture;
    ASSERT_TRUE(waitFor(
        [&]
        {
            picture = display.grab(recorder);
            return !picture.isNull() && picture.width() >= 720;
        },
        windowPatienceMs));
    ASSERT_TRUE(click(recorder, QPoint(414, 61)));
    const QRegularExpression dialogTitle(QStringLiteral("^(Select video file|動画ファイルを選択)"));
    xcb_window_t dialog = 0;
    ASSERT_TRUE(waitFor([&] { return (dialog = windowTitled(display, *process, dialogTitle)) != 0; },
                        windowPatienceMs))
        << "no file dialog";
    QThread::msleep(1000);
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", QString::number(dialog)}));
    ASSERT_TRUE(xdotool({"type", "--delay", "20", clip}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(waitFor([&] { return windowTitled(display, *process, dialogTitle) == 0; }, windowPatienceMs));
    // The sound on (the button beside the file's name reads ♪ after a click), then Record: the
    // face tracks the video, and its sound plays.
    const qint64 pid = process->processId();
    ASSERT_TRUE(waitFor([&] { return home.log().contains("clip.mp4"); }, windowPatienceMs));
    // The button beside the file's name reads × while muted, ♪ once clicked; each picture is taken
    // with the pointer away from it.
    const QPoint muteButton(763, 61);
    const auto buttonPicture = [&]
    {
        xdotool({"mousemove", "--window", QString::number(recorder), "600", "300"});
        QThread::msleep(300);
        return display.grab(recorder).copy(QRect(muteButton - QPoint(6, 6), QSize(12, 12)));
    };
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", QString::number(recorder)}));
    const QImage muted = buttonPicture();
    ASSERT_TRUE(
        waitFor([&] { return click(recorder, muteButton) && buttonPicture() != muted; }, windowPatienceMs))
        << "the sound was not switched on";
    ASSERT_TRUE(click(recorder, QPoint(329, 61)));
    QThread::msleep(1500);
    EXPECT_TRUE(
        waitFor([&] { return pulse.listedOf(QStringLiteral("sink-inputs"), pid) >= 1; }, windowPatienceMs))
        << "the video's sound never reached the server: " << home.log().right(3000).toStdString();
    EXPECT_TRUE(home.log().contains("motion recorder(video) start:")) << home.log().right(3000).toStdString();
    EXPECT_EQ(pulse.listedOf(QStringLiteral("clients"), pid), 1)
        << "the sound server lists more than one client of the program";

    // The server goes, and a socket that never answers takes its place, while the video plays.
    const QString socket = pulse.socketPath();
    ASSERT_TRUE(pulse.kill());
    qint64 slowest = 0;
    int clicks = 0;
    {
        HungSocket hung(socket);
        ASSERT_TRUE(hung.isListening());
        // ◉ opens the tracking menu, and Escape closes it again; each click is timed until its
        // menu shows.
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < watchedMs && process->state() == QProcess::Running)
        {
            QElapsedTimer answered;
            answered.start();
            if (!click(scene, trackingButton))
                break;
            const bool opened = waitFor([&] { return !menuCorner(display.shown(scene)).isNull(); }, 60000);
            const qint64 took = answered.elapsed();
            slowest = std::max(slowest, took);
            ++clicks;
            EXPECT_TRUE(opened) << "the tracking menu did not open";
            EXPECT_LT(took, answerMs) << "click " << clicks << " at " << watched.elapsed() / 1000 << " s";
            xdotool({"key", "Escape"});
            waitFor([&] { return menuCorner(display.shown(scene)).isNull(); }, 60000);
            QThread::msleep(2000);
        }
    }
    std::cout << "Beside the hung sound server, " << clicks << " clicks on the main window in "
              << watchedMs / 1000 << " s were answered within " << slowest << " ms at most" << std::endl;
    EXPECT_GE(clicks, 20);

    // The real server is back: the program connects again, and the video's sound plays again.
    ASSERT_TRUE(pulse.restart()) << pulse.error().toStdString();
    EXPECT_TRUE(waitFor([&] { return pulse.listedOf(QStringLiteral("sink-inputs"), pid) >= 1; }, 60000))
        << "the video's sound did not come back with the server: " << home.log().right(3000).toStdString();
    EXPECT_EQ(pulse.listedOf(QStringLiteral("clients"), pid), 1);
    display.requestClose(scene);
    process->waitForFinished(30000);
    stop(*process);
}
