// The program against what other programs do to it: a window whose X window another client
// destroys, and plug-ins that flood the plug-in API with requests and read none of the answers.
#include "program_home.hpp"
#include "x_display.hpp"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include <vevo/testsupport/window_manager.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using namespace programtest;

// The program's shown window, besides `except`, whose title matches; 0 when there is none. Asked
// of xdotool, which finds the windows that a window manager has framed too.
xcb_window_t shownWindow(XDisplay& display, QProcess& process, const QRegularExpression& title,
                         xcb_window_t except = 0)
{
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(process.processId())});
    search.waitForFinished(30000);
    for (const QString& line :
         QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    {
        const auto window = xcb_window_t(line.toUInt());
        if (window != except && title.match(display.title(window)).hasMatch())
            return window;
    }
    return 0;
}

// Presses a key in the window as a person does: the window takes the focus first.
bool pressIn(xcb_window_t window, const QString& key)
{
    return xdotool({"windowfocus", "--sync", QString::number(window)}) &&
           xdotool({"key", "--window", "0", key});
}

// On a desktop with a window manager, as a person has it (openbox, on the test's own display).
TEST(ProgramOutside, AWindowDestroyedByAnotherProgramIsClosedAndTheProgramLivesOn)
{
    // The one sign-in of the run comes first, on the bare display the others have.
    ASSERT_TRUE(signedIn().error.isEmpty()) << signedIn().error.toStdString();
    const vevo::testsupport::WindowManager manager;
    ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
    Home home;
    home.useService(signedIn().standin.baseUrl());
    {
        QSettings settings(home.appData() + "/settings.ini", QSettings::IniFormat);
        settings.setValue("Shortcut/openParameterWindowKey", "F9");
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("parameterWindow/visibleTutorialVideo", false);
        windows.setValue("mainWindow/tipsInvisible", true);
    }
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    xcb_window_t scene = 0;
    ASSERT_TRUE(waitFor(
        [&]
        {
            return process->state() == QProcess::NotRunning ||
                   (scene = shownWindow(display, *process, sceneTitlePattern())) != 0;
        },
        90000));
    ASSERT_NE(scene, 0u) << process->readAllStandardError().toStdString();
    const QRegularExpression parameterTitle(QStringLiteral("^(Parameter settings|パラメータ設定)"));

    ASSERT_TRUE(pressIn(scene, "F9"));
    xcb_window_t parameters = 0;
    ASSERT_TRUE(
        waitFor([&] { return (parameters = shownWindow(display, *process, parameterTitle)) != 0; }, 60000));
    // What `xdotool windowclose` does: XDestroyWindow, from another client, behind Qt's back.
    ASSERT_TRUE(xdotool({"windowclose", QString::number(parameters)}));
    ASSERT_TRUE(waitFor([&] { return shownWindow(display, *process, parameterTitle) == 0; }, 60000));

    // The program goes on drawing and answering: the ☺ button of the left column opens its window.
    const QRegularExpression motionTitle(QStringLiteral("^(Expression/Motion|表情・モーション)"));
    ASSERT_TRUE(xdotool({"mousemove", "--window", QString::number(scene), "26", "389"}) &&
                xdotool({"click", "1"}));
    EXPECT_TRUE(waitFor(
        [&]
        {
            return process->state() == QProcess::NotRunning ||
                   shownWindow(display, *process, motionTitle, scene) != 0;
        },
        60000))
        << process->readAllStandardError().right(5000).toStdString();
    ASSERT_EQ(process->state(), QProcess::Running)
        << "exit code " << process->exitCode() << ": "
        << process->readAllStandardError().right(3000).toStdString();
    // The scene window still draws and answers; closing it ends the run as usual.
    EXPECT_TRUE(waitFor([&] { return characterPixels(display.grab(scene)) > 500; }, 30000));
    display.requestClose(scene);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    stop(*process);
    // The log file holds every line once the run has ended in order (a run that dies may leave
    // the last ones out).
    EXPECT_EQ(home.log().count("Window closed: its X window was destroyed by another program"), 1);
}

TEST(ProgramOutside, AClickIsAnsweredWhilePlugInsFloodTheApiAndTheFloodersAreClosed)
{
    Home home;
    home.useService(signedIn().standin.baseUrl());
    // A port that is free now, for the plug-in API.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    {
        QSettings settings(home.appData() + "/settings.ini", QSettings::IniFormat);
        settings.setValue("pluginApiEnabled", true);
        settings.setValue("pluginApiPort", port);
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/tipsInvisible", true);
    }
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    const auto scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << home.log().toStdString();

    // The plug-in API listens once the program is up.
    ASSERT_TRUE(waitFor(
        [&]
        {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(1000);
        },
        60000));
    // Twenty plug-ins that send without end and read nothing; closed, each connects again.
    std::vector<std::unique_ptr<QProcess>> flooders;
    for (int i = 0; i < 20; ++i)
    {
        auto& flooder = flooders.emplace_back(std::make_unique<QProcess>());
        flooder->start(VEVO_PYTHON,
                       {VEVO_PLUGINAPI_FLOOD, "--port", QString::number(port), "--seconds", "240"});
        ASSERT_TRUE(flooder->waitForStarted());
    }
    std::vector<QString> seen(flooders.size());
    const auto allClosed = [&]
    {
        bool all = true;
        for (std::size_t i = 0; i < flooders.size(); ++i)
        {
            // No event loop runs here: the pipe is read inside a wait.
            flooders[i]->waitForReadyRead(10);
            seen[i] += QString::fromUtf8(flooders[i]->readAllStandardOutput());
            all = all && seen[i].contains("closed ");
        }
        return all;
    };
    ASSERT_TRUE(waitFor(allClosed, 120000)) << "some flooding plug-in was never closed";

    // While they go on, the ☺ button of the left column opens its window.
    const QRegularExpression motionTitle(QStringLiteral("^(Expression/Motion|表情・モーション)"));
    ASSERT_TRUE(xdotool({"mousemove", "--window", QString::number(scene), "26", "389"}) &&
                xdotool({"click", "1"}));
    EXPECT_TRUE(waitFor([&] { return shownWindow(display, *process, motionTitle, scene) != 0; }, 60000));

    // A plug-in that waits for each answer gets all of them.
    QProcess probe;
    probe.start(VEVO_PYTHON, {VEVO_PLUGINAPI_PROBE, "--port", QString::number(port)});
    ASSERT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).count('\n'), 6);

    for (auto& flooder : flooders)
        stop(*flooder);
    ASSERT_EQ(process->state(), QProcess::Running);
    display.requestClose(scene);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0);
    stop(*process);
    // The log, written whole once the run ended, tells the first close and counts the others.
    const QString log = home.log();
    EXPECT_EQ(log.count("Plug-in connection closed: "), 1);
    EXPECT_TRUE(log.contains("Plug-in connections closed in the last second: "));
}

} // namespace
