// The program against what other programs do to it: a window whose X window another client
// destroys, plug-ins that flood the plug-in API with requests and read none of the answers, a
// sound server that takes connections and never answers, and the display taken away while the
// program runs.
#include "program_home.hpp"
#include "x_display.hpp"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QMatrix4x4>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <vevo/testsupport/private_x_server.hpp>
#include <vevo/testsupport/window_manager.hpp>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <vector>

namespace
{

using namespace programtest;

// The program's shown window, besides `except`, whose title matches; 0 when there is none.
xcb_window_t shownWindow(XDisplay& display, QProcess& process, const QRegularExpression& title,
                         xcb_window_t except = 0)
{
    for (const xcb_window_t window : display.windowsOf(process.processId()))
    {
        if (window != except && title.match(display.title(window)).hasMatch())
            return window;
    }
    return 0;
}

// The machine's load as the system tells it, for a message about a figure that load may spoil.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed()
                                          : QStringLiteral("unknown");
}

// A loopback port that is free now, for the plug-in API.
quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Writes the settings of a start with the plug-in API on at the port and the first-start tips
// left out.
void enablePluginApi(Home& home, quint16 port)
{
    QSettings settings(home.appData() + "/settings.ini", QSettings::IniFormat);
    settings.setValue("pluginApiEnabled", true);
    settings.setValue("pluginApiPort", port);
    QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
    windows.setValue("mainWindow/tipsInvisible", true);
}

// Waits until the program's plug-in API takes connections on the port.
bool pluginApiListens(quint16 port)
{
    return waitFor(
        [&]
        {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(1000);
        },
        60000);
}

// Plug-ins that send requests without end and read nothing; each connects again when closed.
std::vector<std::unique_ptr<QProcess>> startFlooders(int count, quint16 port)
{
    std::vector<std::unique_ptr<QProcess>> flooders;
    for (int i = 0; i < count; ++i)
    {
        auto& flooder = flooders.emplace_back(std::make_unique<QProcess>());
        flooder->start(VEVO_PYTHON,
                       {VEVO_PLUGINAPI_FLOOD, "--port", QString::number(port), "--seconds", "240"});
        flooder->waitForStarted();
    }
    return flooders;
}

// Waits until each plug-in, or with `atLeast` that many of them, has printed the word, gathering
// what they print in `seen`.
bool allSaid(const std::vector<std::unique_ptr<QProcess>>& plugins, std::vector<QString>& seen,
             const QString& word, int timeoutMs, std::size_t atLeast = 0)
{
    const std::size_t wanted = atLeast > 0 ? atLeast : plugins.size();
    return waitFor(
        [&]
        {
            std::size_t said = 0;
            for (std::size_t i = 0; i < plugins.size(); ++i)
            {
                // No event loop runs here: the pipe is read inside a wait.
                plugins[i]->waitForReadyRead(10);
                seen[i] += QString::fromUtf8(plugins[i]->readAllStandardOutput());
                said += seen[i].contains(word) ? 1 : 0;
            }
            return said >= wanted;
        },
        timeoutMs);
}

// Presses a key in the window as a person does: the window takes the focus first.
bool pressIn(xcb_window_t window, const QString& key)
{
    return xdotool({"windowfocus", "--sync", QString::number(window)}) &&
           xdotool({"key", "--window", "0", key});
}

// A sound server that has hung: its socket takes every connection (the system queues them) and
// nothing on it ever reads or answers.
struct HungSoundServer
{
    explicit HungSoundServer(const QString& path)
    {
        QLocalServer::removeServer(path);
        socket.setSocketOptions(QLocalServer::UserAccessOption);
        listening = socket.listen(path);
        address = QStringLiteral("unix:") + path;
    }
    QLocalServer socket;
    bool listening = false;
    QString address;
};

// Beside a hung sound server, the program lists and records its microphones through its own
// connection, which waits for nothing, and keeps the media framework off the server: the sign-in
// window, the scene window after the sign-in and the end of the run come as without one.
TEST(ProgramOutside, BesideASoundServerThatNeverAnswersTheWindowsComeInTimeAndTheRunEnds)
{
    ASSERT_TRUE(signedIn().error.isEmpty()) << signedIn().error.toStdString();
    Home home(true);
    home.serviceUrl = signedIn().standin.baseUrl();
    HungSoundServer sound(home.path("runtime/hung-sound-server"));
    ASSERT_TRUE(sound.listening) << sound.socket.errorString().toStdString();
    home.variables.insert("PULSE_SERVER", sound.address);
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    QElapsedTimer clock;
    clock.start();
    auto process = home.start();
    xcb_window_t signIn = 0;
    ASSERT_TRUE(waitFor(
        [&]
        {
            return process->state() == QProcess::NotRunning ||
                   (signIn = shownWindow(display, *process, QRegularExpression("^Sign in$"))) != 0;
        },
        40000))
        << "no sign-in window within 40 s: " << process->readAllStandardError().right(3000).toStdString();
    ASSERT_NE(signIn, 0u) << process->readAllStandardError().right(3000).toStdString();
    std::cout << "The sign-in window came after " << clock.elapsed() << " ms" << std::endl;

    clock.restart();
    QString error;
    const xcb_window_t scene = signInAsDemo(display, *process, error);
    ASSERT_NE(scene, 0u) << error.toStdString() << home.log().right(3000).toStdString();
    EXPECT_LT(clock.elapsed(), 40000)
        << "the scene window came " << clock.elapsed() << " ms after the sign-in";
    std::cout << "The scene window came " << clock.elapsed() << " ms after the sign-in" << std::endl;

    display.requestClose(scene);
    ASSERT_TRUE(process->waitForFinished(30000)) << home.log().right(3000).toStdString();
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    stop(*process);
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
#if defined(__SANITIZE_ADDRESS__)
    // Twenty plug-ins flooding a server that the sanitizers slow several times over measure how the
    // server keeps up, which this build does not show; the default build runs it.
    GTEST_SKIP() << "the flood's pace needs the default build";
#endif
    Home home;
    home.useService(signedIn().standin.baseUrl());
    const quint16 port = freePort();
    ASSERT_NE(port, 0);
    enablePluginApi(home, port);
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    const auto scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << home.log().toStdString();

    // The plug-in API listens once the program is up.
    ASSERT_TRUE(pluginApiListens(port));
    // Twenty plug-ins that send without end and read nothing; closed, each connects again.
    auto flooders = startFlooders(20, port);
    std::vector<QString> seen(flooders.size());
    ASSERT_TRUE(allSaid(flooders, seen, QStringLiteral("closed "), 120000))
        << "some flooding plug-in was never closed";

    // While they go on, the ☺ button of the left column opens its window. How soon is the flood
    // bench's figure (apps/vevo/app/bench/plugin_flood_bench.sh), which a loaded machine spoils.
    const QRegularExpression motionTitle(QStringLiteral("^(Expression/Motion|表情・モーション)"));
    ASSERT_TRUE(xdotool({"mousemove", "--window", QString::number(scene), "26", "389"}));
    ASSERT_TRUE(xdotool({"click", "1"}));
    ASSERT_TRUE(waitFor([&] { return shownWindow(display, *process, motionTitle, scene) != 0; }, 60000))
        << "the click opened no window; the machine's load (/proc/loadavg): " << loadAverage().toStdString();

    // A plug-in that waits for each answer gets all of them.
    QProcess probe;
    probe.start(VEVO_PYTHON, {VEVO_PLUGINAPI_PROBE, "--port", QString::number(port)});
    ASSERT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).count('\n'), 6);

    int closes = 0;
    for (std::size_t i = 0; i < flooders.size(); ++i)
    {
        stop(*flooders[i]);
        seen[i] += QString::fromUtf8(flooders[i]->readAllStandardOutput());
        closes += int(seen[i].count("closed "));
    }
    ASSERT_EQ(process->state(), QProcess::Running);
    display.requestClose(scene);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitCode(), 0);
    stop(*process);
    // The log, written whole once the run ended, tells the first close of a spell and counts the
    // others; every close is of one that does not read.
    const QString log = home.log();
    const auto told = int(log.count("Plug-in connection closed: "));
    EXPECT_GE(told, 1);
    EXPECT_EQ(log.count("Plug-in connection closed: it does not read its messages!!"), told);
    if (told < closes)
        EXPECT_TRUE(log.contains("Plug-in connections closed in the last second: "));
}

// A desktop that restarts its session bus ends the bus under the running program, which reaches
// the keychain through it: the run goes on, and says once that the keychain cannot be reached.
TEST(ProgramOutside, TheSessionBusGoingAwayLeavesTheRunGoing)
{
    Home home;
    home.useService(signedIn().standin.baseUrl());
    {
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/tipsInvisible", true);
    }
    XDisplay display;
    ASSERT_TRUE(display.isOpen());
    auto process = home.start();
    const auto scene = waitForWindow(display, *process);
    ASSERT_NE(scene, 0u) << home.log().toStdString();
    ASSERT_TRUE(home.session);

    home.session->endBus();
    // No event loop runs here: the process's end is only seen inside a wait.
    const auto ended = [&]
    { return process->state() == QProcess::NotRunning || process->waitForFinished(0); };
    const char* told = "The keychain cannot be reached";
    EXPECT_TRUE(waitFor([&] { return ended() || home.log().contains(told); }, 30000));
    ASSERT_FALSE(ended()) << "exit code " << process->exitCode() << ": "
                          << home.log().right(3000).toStdString();
    // It still draws and answers: the ☺ button of the left column opens its window.
    const QRegularExpression motionTitle(QStringLiteral("^(Expression/Motion|表情・モーション)"));
    ASSERT_TRUE(xdotool({"mousemove", "--window", QString::number(scene), "26", "389"}) &&
                xdotool({"click", "1"}));
    EXPECT_TRUE(
        waitFor([&] { return ended() || shownWindow(display, *process, motionTitle, scene) != 0; }, 60000));
    ASSERT_FALSE(ended()) << home.log().right(3000).toStdString();
    display.requestClose(scene);
    ASSERT_TRUE(process->waitForFinished(30000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    stop(*process);
    const QString log = home.log();
    EXPECT_EQ(log.count(told), 1) << log.right(3000).toStdString();
    EXPECT_FALSE(log.contains("Signal 15 received")) << log.right(3000).toStdString();
}

// The X display that the X tools the test runs (xdotool) reach, while the object lives.
class ToolsDisplay
{
public:
    explicit ToolsDisplay(const QByteArray& display) : m_before(qgetenv("DISPLAY"))
    {
        qputenv("DISPLAY", display);
    }
    ~ToolsDisplay() { qputenv("DISPLAY", m_before); }
    ToolsDisplay(const ToolsDisplay&) = delete;
    ToolsDisplay& operator=(const ToolsDisplay&) = delete;

private:
    QByteArray m_before;
};

// Drags the character to the right as a person does, pressed on its middle and let go further on,
// and returns once the window shows it moved (false when it never does). The drag is one move, so
// that it changes the scene within a few milliseconds.
bool dragTheCharacterAside(XDisplay& display, xcb_window_t window)
{
    QImage shown;
    if (!waitFor(
            [&]
            {
                shown = display.grab(window);
                return characterPixels(shown) > 500;
            },
            windowPatienceMs))
        return false;
    const double before = characterMiddle(shown);
    const QPoint from = display.position(window) + QPoint(shown.width() / 2, shown.height() / 2);
    const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    // A loaded machine may miss the first press of a window that has just come up.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        if (!xdotool({"windowfocus", "--sync", QString::number(window)}) ||
            !xdotool(QStringList{"mousemove"} + at(from)) || !xdotool({"mousedown", "1"}) ||
            !xdotool(QStringList{"mousemove"} + at(from + QPoint(150, 0))) || !xdotool({"mouseup", "1"}))
            return false;
        if (waitFor([&] { return characterMiddle(display.grab(window)) > before + 40; }, 10000))
            return true;
    }
    return false;
}

// Stops the process where it is, as a loaded machine may leave it for a while: false when it had
// ended already.
bool holdWhereItIs(QProcess& process)
{
    const auto pid = static_cast<pid_t>(process.processId());
    if (pid <= 0 || ::kill(pid, SIGSTOP) != 0)
        return false;
    char state = 0;
    waitFor(
        [&]
        {
            const QString stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
            const auto name = stat.lastIndexOf(')');
            state = name >= 0 && name + 2 < stat.size() ? stat.at(name + 2).toLatin1() : 'X';
            return state != 'R' && state != 'S' && state != 'D';
        },
        10000);
    return state == 'T';
}

// A logout or a crashed X server takes the display away while the program runs with its network
// parts busy (plug-ins flooding the plug-in server, the signed-in online service), just after the
// user dragged the character aside: what must be kept is written (the character's new place, which
// the settings' delayed save has not written yet, and what was there before), and the program ends
// with the status of a lost display, not by a signal, with nothing destroyed under a running
// thread. With the render loop the program chooses here (the basic one, which meets the broken
// connection in the OpenGL driver's calls on the GUI thread) and with the threaded one of real
// graphics cards (which meets it on the render thread, often while the GUI thread waits for that
// thread's frame). A logout also sends SIGTERM before the X server ends, so the display may go
// during the end: there too the status is that of a lost display, up to the process's last moment
// on its connection.
TEST(ProgramOutside, TheDisplayGoingAwayEndsTheRunInOrder)
{
    struct Case
    {
        const char* renderLoop;
        int flooders;
        // A logout's SIGTERM before the display goes: it goes in the last part of the end, once the
        // run's objects are gone and only the application object and the process's end are left.
        bool terminated;
    };
    for (const Case& run :
         {Case{"", 8, false}, Case{"threaded", 8, false}, Case{"", 100, true}, Case{"threaded", 100, true}})
    {
        const QString renderLoop = QString::fromLatin1(run.renderLoop);
        SCOPED_TRACE(renderLoop.isEmpty() ? "the program's render loop" : "the threaded render loop");
        SCOPED_TRACE(run.terminated ? "at the end of a run ended by SIGTERM" : "while it runs");
        Home home;
        home.useService(signedIn().standin.baseUrl());
        const quint16 port = freePort();
        ASSERT_NE(port, 0);
        enablePluginApi(home, port);
        QSettings(home.appData() + "/settings.ini", QSettings::IniFormat).setValue("port", 4711);
        // The program's display, of the test's own.
        vevo::testsupport::PrivateXServer server(QStringLiteral("1280x800x24"));
        ASSERT_FALSE(server.display().isEmpty());
        const ToolsDisplay tools(server.display());
        home.variables.insert("DISPLAY", QString::fromLatin1(server.display()));
        if (!renderLoop.isEmpty())
            home.variables.insert("QSG_RENDER_LOOP", renderLoop);
        XDisplay display(server.display());
        ASSERT_TRUE(display.isOpen());
        auto process = home.start();
        const auto scene = waitForWindow(display, *process);
        ASSERT_NE(scene, 0u) << home.log().toStdString();
        ASSERT_TRUE(pluginApiListens(port));
        // The run is busy with plug-ins once one floods it, and the others join as they connect:
        // under the sanitizers on a loaded machine all of them may take longer to start and
        // connect than the wait. (A new plug-in's handshake does not wait behind the floods of
        // those already connected; it goes at the pace of everything else.)
        auto flooders = startFlooders(run.flooders, port);
        std::vector<QString> seen(flooders.size());
        ASSERT_TRUE(allSaid(flooders, seen, QStringLiteral("open"), 60000, 1))
            << "no flooding plug-in connected";
        // Where the start put the character, once stored.
        QMatrix4x4 stored;
        ASSERT_TRUE(waitFor(
            [&]
            {
                stored = storedCharacterMatrix(home);
                return !stored.isIdentity();
            },
            30000))
            << home.settingsIni().toStdString();

        ASSERT_TRUE(dragTheCharacterAside(display, scene)) << "the character did not move";
        if (run.terminated)
        {
            ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
            // The run's last line, written as the objects of the run are gone; the rest of the end
            // takes some tens of milliseconds, so it is looked for without a pause.
            const auto ended = [&]
            { return process->state() == QProcess::NotRunning || process->waitForFinished(0); };
            QElapsedTimer sinceSignal;
            sinceSignal.start();
            while (!ended() && !home.log().contains("Close Application: 0") && sinceSignal.elapsed() < 60000)
                QThread::usleep(500);
            ASSERT_TRUE(holdWhereItIs(*process)) << "the end was over before the display went";
        }
        server.kill();
        if (run.terminated)
            ::kill(static_cast<pid_t>(process->processId()), SIGCONT);
        ASSERT_TRUE(process->waitForFinished(60000)) << "the program lives on without its display";
        const QString errors = QString::fromUtf8(process->readAllStandardError());
        for (auto& flooder : flooders)
            stop(*flooder);
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << errors.right(3000).toStdString();
        const QString log = home.log();
        // The end of a run ended by SIGTERM may be over with the display before it meets the
        // break: it then ends as it began, with 0. Never by Qt's or Xlib's own handler.
        const bool met = !run.terminated || log.contains("The display's connection broke");
        // The status of a run whose display went away.
        EXPECT_EQ(process->exitCode(), met ? 6 : 0) << errors.right(3000).toStdString();
        EXPECT_FALSE(errors.contains("The X11 connection broke") || errors.contains("XIO:"))
            << errors.right(3000).toStdString();
        EXPECT_FALSE(errors.contains("QMutex: destroying locked mutex")) << errors.right(3000).toStdString();
        EXPECT_FALSE(QFile::exists(home.lockFile())) << "the crash marker of an end in order";
        const QSettings kept(home.appData() + "/settings.ini", QSettings::IniFormat);
        EXPECT_EQ(kept.status(), QSettings::NoError);
        EXPECT_EQ(kept.value("port").toInt(), 4711) << home.settingsIni().toStdString();
        EXPECT_EQ(kept.value("pluginApiPort").toInt(), port);
        EXPECT_GT(storedCharacterMatrix(home)(0, 3), stored(0, 3) + 0.01f)
            << "the drag was not kept: " << home.settingsIni().toStdString();
        // The log is closed with the run's last lines in it.
        EXPECT_TRUE(log.contains("The display's connection broke") || !met) << log.right(3000).toStdString();
        EXPECT_TRUE(log.contains(met ? "Close Application: 6" : "Close Application: 0"))
            << log.right(3000).toStdString();
    }
}

// The moments of a lost display that the program's runs cannot choose, in a probe that watches its
// display as the program does (tests/lost_display_probe.cpp): each ends with the status of a lost
// display, whatever holds the end up, and what must be kept is written where it still can be.
TEST(ProgramOutside, ADisplayLostAtAnyMomentEndsTheProcessWithItsStatus)
{
    struct Case
    {
        const char* mode;
        bool kept;
    };
    // Another thread meets the break while the GUI thread waits for it, or while it waits on a
    // lock it leaves by itself; what is kept never ends (the deadline ends the process); the
    // watch's instance is gone, as in a slow end.
    for (const Case& moment :
         {Case{"waiting", true}, Case{"wandering", true}, Case{"hanging", true}, Case{"gone", false}})
    {
        SCOPED_TRACE(moment.mode);
        QTemporaryDir folder;
        vevo::testsupport::PrivateXServer server;
        ASSERT_FALSE(server.display().isEmpty());
        QProcess probe;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(server.display()));
        env.remove("QT_QPA_PLATFORM");
        probe.setProcessEnvironment(env);
        const QString keptFile = folder.filePath("kept");
        probe.start(VEVO_LOST_DISPLAY_PROBE, {moment.mode, keptFile});
        ASSERT_TRUE(probe.waitForStarted());
        QByteArray said;
        ASSERT_TRUE(waitFor(
            [&]
            {
                probe.waitForReadyRead(100);
                said += probe.readAllStandardOutput();
                return said.contains("ready") || probe.state() == QProcess::NotRunning;
            },
            windowPatienceMs));
        ASSERT_TRUE(said.contains("ready")) << probe.readAllStandardError().toStdString();

        server.kill();
        const bool ended = probe.waitForFinished(60000);
        stop(probe);
        ASSERT_TRUE(ended) << "the probe lives on without its display";
        const QString errors = QString::fromUtf8(probe.readAllStandardError());
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(probe.exitCode(), 6) << errors.toStdString();
        EXPECT_EQ(QFile::exists(keptFile), moment.kept) << errors.toStdString();
        EXPECT_FALSE(QFile::exists(keptFile + ".overlap")) << "two threads wrote what is kept";
    }
}

} // namespace
