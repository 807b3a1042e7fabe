#pragma once
// What the program tests share: a private home to start the program in, waiting on a condition,
// the program's scene window on the X display, and how much of a picture the characters cover.
#include "x_display.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace programtest
{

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

// A private home: every XDG folder and the temporary folder inside it, no session bus, so no
// keychain answers.
struct Home
{
    QTemporaryDir dir;

    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString appData() const { return path("data/Tavrin/selvo VEVO"); }
    QString cache() const { return path("cache/Tavrin/selvo VEVO"); }
    QString lockFile() const { return appData() + "/running.lock"; }
    QString log() const { return readAll(appData() + "/log/log.txt"); }
    QString settingsIni() const { return readAll(appData() + "/settings.ini"); }

    QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", path("home"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CACHE_HOME", path("cache"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        // The single-instance segment is found through a file in the temporary folder: runs of
        // other tests (and the user's own instance) are not this run's other instance.
        env.insert("TMPDIR", path("tmp"));
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path("no-bus"));
        env.remove("QT_QPA_PLATFORM");
        return env;
    }

    Home()
    {
        for (const char* folder : {"home", "config", "data", "cache", "runtime", "tmp"})
            QDir().mkpath(path(folder));
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments = {}) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment());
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

// The program's scene window, or 0 when none came up in time or the program ended first (its
// exit code and error output are then printed, since a run that ends before its log exists
// leaves nothing else to read).
inline xcb_window_t waitForWindow(XDisplay& display, QProcess& process)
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
                // A scene window's title: its number, its first model's name, the application.
                static const QRegularExpression sceneTitle(QStringLiteral("^\\d+ (.+ )?selvo VEVO "));
                if (sceneTitle.match(display.title(window)).hasMatch())
                {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        90000);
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

} // namespace programtest
