#pragma once
// What the program tests share: a private home to start the program in, signed in as a person
// would be, waiting on a condition, the program's scene window on the X display, and how much of a
// picture the characters cover.
#include "x_display.hpp"

#include <standin_process.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/x_clients.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMatrix4x4>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

namespace programtest
{

using vevo::testsupport::windowPatienceMs;

inline bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

inline QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const auto& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
    {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// A desktop session's bus with its keyring daemon, both children of the test: the keyring lives
// in the home's data folder and is unlocked with the session's password, as a login does.
class Session
{
public:
    static constexpr const char* keyringPassword = "vevo-test";

    // False (with `error` set) when either daemon did not come up.
    bool start(QProcessEnvironment env)
    {
        m_bus.setProcessEnvironment(env);
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        if (!m_bus.waitForStarted() || !waitFor(
                                           [&]
                                           {
                                               m_bus.waitForReadyRead(100);
                                               return m_bus.canReadLine() ||
                                                      m_bus.state() == QProcess::NotRunning;
                                           },
                                           30000))
            return fail("the session bus did not start");
        address = QString::fromUtf8(m_bus.readLine()).trimmed();
        if (address.isEmpty())
            return fail("the session bus printed no address");
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        m_keyring.setProcessEnvironment(env);
        m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        if (!m_keyring.waitForStarted())
            return fail("the keyring daemon did not start");
        // Written out here: without an event loop the pipe is only served inside a wait.
        m_keyring.write(keyringPassword);
        m_keyring.waitForBytesWritten(10000);
        m_keyring.closeWriteChannel();
        // A request made before the daemon owns the secrets name would have the bus start a
        // second daemon of its own.
        const bool owned = waitFor(
            [&]
            {
                QProcess ask;
                ask.setProcessEnvironment(env);
                ask.start("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                        "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                        "string:org.freedesktop.secrets"});
                ask.waitForFinished(10000);
                return ask.readAllStandardOutput().contains("boolean true") ||
                       m_keyring.state() == QProcess::NotRunning;
            },
            30000);
        if (!owned || m_keyring.state() == QProcess::NotRunning)
            return fail("the keyring daemon did not take the secrets name");
        return true;
    }

    // Holds every answer of the keyring daemon (it stops, as a daemon that hangs does) or lets it
    // answer again.
    void holdKeyring(bool hold)
    {
        if (m_keyring.processId() > 0)
            ::kill(static_cast<pid_t>(m_keyring.processId()), hold ? SIGSTOP : SIGCONT);
    }

    // Ends the session bus, as a desktop that restarts it does; the keyring daemon stays.
    void endBus()
    {
        m_bus.terminate();
        m_bus.waitForFinished(10000);
    }

    ~Session()
    {
        holdKeyring(false);
        for (QProcess* process : {&m_keyring, &m_bus})
        {
            if (process->state() != QProcess::NotRunning)
            {
                process->terminate();
                if (!process->waitForFinished(10000))
                {
                    process->kill();
                    process->waitForFinished();
                }
            }
        }
    }

    QString address;
    QString error;

private:
    bool fail(const char* what)
    {
        error = QString::fromLatin1(what);
        return false;
    }

    QProcess m_bus;
    QProcess m_keyring;
};

// A private home: every XDG folder and the temporary folder inside it, its own session bus and
// keyring, and the online stand-in as the service. A program started in it starts signed in: the
// keyring and web profile of one sign-in typed into the program's sign-in window at the first start
// of the test run are copied in (a bare home starts with neither).
struct Home
{
    QTemporaryDir dir;
    bool bare = false;
    // The service of a bare home; the others use the signed-in one's.
    QString serviceUrl;
    mutable std::unique_ptr<Session> session;
    // What the program's environment has besides the home's (DISPLAY of another X server, ...).
    QMap<QString, QString> variables;

    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString appData() const { return path("data/Tavrin/selvo VEVO"); }
    QString cache() const { return path("cache/Tavrin/selvo VEVO"); }
    QString lockFile() const { return appData() + "/running.lock"; }
    QString log() const { return readAll(appData() + "/log/log.txt"); }
    QString settingsIni() const { return readAll(appData() + "/settings.ini"); }
    QString keyrings() const { return path("data/keyrings"); }
    QString webProfile() const { return appData() + "/QtWebEngine"; }

    QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", path("home"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CACHE_HOME", path("cache"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        // The temporary files of a run stay in its home.
        env.insert("TMPDIR", path("tmp"));
        env.insert("DBUS_SESSION_BUS_ADDRESS", session ? session->address : "unix:path=" + path("no-bus"));
        env.remove("QT_QPA_PLATFORM");
        for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
            env.insert(variable.key(), variable.value());
        // The sign-in's web engine deletes some of its own objects through a base of another size
        // and keeps allocations the leak checker cannot attribute: under the sanitizers the
        // program's runs check memory errors but not those two, as the keyboard sign-in test does.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS",
                       env.value("ASAN_OPTIONS") + ":new_delete_type_mismatch=0:detect_leaks=0");
        return env;
    }

    explicit Home(bool bareHome = false) : bare(bareHome)
    {
        for (const char* folder : {"home", "config", "data", "cache", "runtime", "tmp"})
            QDir().mkpath(path(folder));
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Names the stand-in as the online service in the settings, keeping what a test put there.
    void useService(const QString& url) const
    {
        QDir().mkpath(appData());
        QSettings ini(appData() + "/settings.ini", QSettings::IniFormat);
        ini.setValue("Online/onlineServiceUrl", url);
    }

    // The session of this home, and (unless bare) the signed-in keyring and web profile in it.
    // Fails the test when they cannot be had.
    inline bool prepare() const;

    // `tmpDir`, when given, is the run's temporary folder instead of the home's.
    std::unique_ptr<QProcess> start(const QStringList& arguments = {}, const QString& tmpDir = {}) const
    {
        auto process = std::make_unique<QProcess>();
        if (!prepare())
            return process;
        auto env = environment();
        if (!tmpDir.isEmpty())
            env.insert("TMPDIR", tmpDir);
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(VEVO_PROGRAM, arguments);
        process->waitForStarted();
        return process;
    }

    // Runs to the end; the exit code, or -1 when it did not end in time.
    int run(const QStringList& arguments, QString* out = nullptr, int timeoutMs = 20000) const
    {
        auto process = start(arguments);
        if (!process->waitForFinished(timeoutMs))
        {
            process->kill();
            process->waitForFinished();
            return -1;
        }
        if (out)
            *out = QString::fromUtf8(process->readAllStandardOutput());
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }
};

// A scene window's title: its number, its first model's name, the application.
inline const QRegularExpression& sceneTitlePattern()
{
    static const QRegularExpression sceneTitle(QStringLiteral("^\\d+ (.+ )?selvo VEVO "));
    return sceneTitle;
}

inline bool isSceneTitle(const QString& title)
{
    return sceneTitlePattern().match(title).hasMatch();
}

// The program's window whose title `wanted` picks (its scene window unless asked otherwise), or 0
// when none came up within `patienceMs` or the program ended first (its exit code and error
// output are then printed, since a run that ends before its log exists leaves nothing else to
// read).
inline xcb_window_t waitForWindow(XDisplay& display, QProcess& process,
                                  const std::function<bool(const QString&)>& wanted = isSceneTitle,
                                  int patienceMs = 90000)
{
    xcb_window_t found = 0;
    waitFor(
        [&]
        {
            if (process.state() == QProcess::NotRunning || process.waitForFinished(0))
            {
                ADD_FAILURE() << "The program ended before its window came up, exit code "
                              << process.exitCode() << ": " << process.readAllStandardError().toStdString();
                return true;
            }
            const auto windows = display.windowsOf(process.processId());
            for (auto window : windows)
            {
                if (wanted(display.title(window)))
                {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        patienceMs);
    return found;
}

// Pixels of the middle third that stand out from the background the corners show.
inline int characterPixels(const QImage& image)
{
    const QRgb background = image.pixel(2, image.height() / 2);
    int count = 0;
    for (int y = image.height() / 3; y < 2 * image.height() / 3; ++y)
    {
        for (int x = image.width() / 3; x < 2 * image.width() / 3; ++x)
        {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                    std::abs(qBlue(p) - qBlue(background)) >
                90)
                ++count;
        }
    }
    return count;
}

// The middle of the character along the window: the mean column of the middle band's pixels that
// differ from the scene's background beside it; 0 when none does.
inline double characterMiddle(const QImage& image)
{
    const QRgb background = image.pixel(image.width() * 17 / 20, image.height() / 2);
    double sum = 0;
    int count = 0;
    for (int y = image.height() / 3; y < 2 * image.height() / 3; y += 2)
        for (int x = image.width() / 5; x < image.width() * 4 / 5; x += 2)
        {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                    std::abs(qBlue(p) - qBlue(background)) >
                90)
            {
                sum += x;
                ++count;
            }
        }
    return count ? sum / count : 0.0;
}

// The character's matrix in a home's settings.ini.
inline QMatrix4x4 storedCharacterMatrix(const Home& home)
{
    return QSettings(home.appData() + "/settings.ini", QSettings::IniFormat)
        .value("Model_0/matrix")
        .value<QMatrix4x4>();
}

inline int changedPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return count;
}

inline void stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning)
    {
        process.kill();
        process.waitForFinished();
    }
}

// Starts the program, waits for its scene window, lets the caller look at it, and closes it as
// the user would: the program ends with 0.
inline void runToTheWindowAndClose(const Home& home, XDisplay& display,
                                   const std::function<void(xcb_window_t)>& whileShown = {})
{
    auto process = home.start();
    const auto window = waitForWindow(display, *process);
    ASSERT_NE(window, 0u) << home.log().toStdString();
    if (whileShown)
        whileShown(window);
    display.requestClose(window);
    ASSERT_TRUE(process->waitForFinished(20000));
    EXPECT_EQ(process->exitCode(), 0);
    stop(*process);
}

// The stand-in's demo account, and the one sign-in of a test run that every home copies.
constexpr const char* demoEmail = "demo@selvo.example";
constexpr const char* demoPassword = "vevo-demo-42";

using vevo::testsupport::xdotool;

// Types the demo account into the sign-in window as a person does: the e-mail field has the
// focus, Tab moves to the password, Return sends the form. Each field is selected first, so a
// second filling replaces what part of a first one left. One xdotool run per step: chained after
// windowfocus, the keys would go to that window as synthetic events, which the web view ignores.
inline bool typeDemoAccount(xcb_window_t signInWindow)
{
    return xdotool({"windowfocus", "--sync", QString::number(signInWindow)}) &&
           xdotool({"key", "--clearmodifiers", "ctrl+a"}) && xdotool({"type", "--delay", "30", demoEmail}) &&
           xdotool({"key", "--clearmodifiers", "Tab"}) && xdotool({"key", "--clearmodifiers", "ctrl+a"}) &&
           xdotool({"type", "--delay", "30", demoPassword}) && xdotool({"key", "--clearmodifiers", "Return"});
}

// Signs in through the sign-in window and returns the scene window that follows (0 when none
// came). Qt may replace the sign-in window's X window by one of another surface kind while its
// page comes up, and keys typed into the old one are lost: a sign-in window that is new, or still
// there half a minute after its typing, is filled again, up to five times.
inline xcb_window_t signInAsDemo(XDisplay& display, QProcess& process, QString& error)
{
    std::map<xcb_window_t, QElapsedTimer> typed;
    int tries = 0;
    xcb_window_t scene = 0;
    waitFor(
        [&]
        {
            if (process.state() == QProcess::NotRunning)
                return true;
            for (auto window : display.windowsOf(process.processId()))
            {
                const QString title = display.title(window);
                if (isSceneTitle(title))
                {
                    scene = window;
                    return true;
                }
                const auto found = typed.find(window);
                if (title != "Sign in" || (found != typed.end() && found->second.elapsed() < 30000))
                    continue;
                if (tries++ == 5)
                    return true;
                typeDemoAccount(window);
                typed[window].start();
            }
            return false;
        },
        300000);
    if (scene == 0)
        error = QString("no scene window after %1 fillings of the sign-in window").arg(tries);
    return scene;
}

// A bare home whose online stand-in, of its own, has an installer repository that offers 2.5.2:
// the maintenance tool beside the program, asked for the program's service, reports a newer
// version while the sign-in window is still up, and the update window opens by itself after the
// sign-in. The first start's tips are put away.
struct NewerVersionHome
{
    NewerVersionHome()
    {
        if (!standin.start(VEVO_ONLINE_STANDIN, data.path()))
            ADD_FAILURE() << "no online stand-in: " << standin.output().toStdString();
        home.serviceUrl = standin.baseUrl();
        QSettings windows(home.path("config/Tavrin/selvo VEVO.ini"), QSettings::IniFormat);
        windows.setValue("mainWindow/tipsInvisible", true);
    }

    QTemporaryDir data;
    Tavrin::Selvo::OnlineStandin::StandinProcess standin;
    Home home{true};
};

struct SignedIn
{
    QTemporaryDir data;
    QTemporaryDir config;
    Tavrin::Selvo::OnlineStandin::StandinProcess standin;
    Home home{true};
    QString error;

    // The stand-in, then the first start of the program: its sign-in window, the demo account
    // typed in, the scene window, and the close.
    SignedIn()
    {
        // The installer's repository offers the program's own version: the maintenance tool beside
        // the program finds no update, and no update window comes up over the program's windows.
        const QString configFile = config.filePath("standin.json");
        QFile file(configFile);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(R"({"repository": {"packages": [{"name": "com.tavrin.selvo.vevo",
                           "displayname": "selvo VEVO", "version": "2.5.1", "size": 183500800}]}})") < 0)
        {
            error = "the stand-in's configuration could not be written";
            return;
        }
        file.close();
        if (!standin.start(VEVO_ONLINE_STANDIN, data.path(), configFile))
        {
            error = "the online stand-in did not start: " + QString::fromUtf8(standin.output());
            return;
        }
        home.serviceUrl = standin.baseUrl();
        XDisplay display;
        auto process = home.start();
        if (process->state() == QProcess::NotRunning)
        {
            error = "the first start failed: " + (home.session ? home.session->error : QString());
            return;
        }
        const auto window = signInAsDemo(display, *process, error);
        if (window == 0)
        {
            error += ": " + home.log();
            stop(*process);
            return;
        }
        display.requestClose(window);
        if (!process->waitForFinished(30000) || process->exitCode() != 0)
            error = "the signed-in run did not end with 0: " + home.log();
        stop(*process);
        // The keyring daemon writes its file as it ends.
        home.session.reset();
    }
};

inline SignedIn& signedIn()
{
    static SignedIn fixture;
    return fixture;
}

inline bool Home::prepare() const
{
    if (session)
        return true;
    if (!bare)
    {
        auto& fixture = signedIn();
        if (!fixture.error.isEmpty())
        {
            ADD_FAILURE() << "No signed-in start to copy: " << fixture.error.toStdString();
            return false;
        }
        if (!copyFolder(fixture.home.keyrings(), keyrings()) ||
            !copyFolder(fixture.home.webProfile(), webProfile()))
        {
            ADD_FAILURE() << "The signed-in keyring and web profile could not be copied";
            return false;
        }
    }
    useService(bare ? serviceUrl : signedIn().standin.baseUrl());
    session = std::make_unique<Session>();
    if (!session->start(environment()))
    {
        ADD_FAILURE() << session->error.toStdString();
        session.reset();
        return false;
    }
    return true;
}

} // namespace programtest
