#pragma once

// A window manager (openbox) on the process's display for as long as the object lives, so that
// windows are framed, placed and focused as on a person's desktop. The constructor returns once
// the manager has taken the display and every window already shown: a window moved before then
// may be put back where the manager first found it.

#include <vevo/testsupport/patience.hpp>

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <algorithm>

#include <signal.h>

namespace vevo::testsupport
{

class WindowManager
{
public:
    WindowManager()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
        {
            error_ = QStringLiteral("openbox is missing (scripts/install-deps.sh installs it)");
            return;
        }
        // openbox runs its start-up command once it manages the windows it found; that command
        // prints to the output openbox shares with it.
        process_.start(openbox,
                       {QStringLiteral("--startup"), QStringLiteral("echo %1").arg(QLatin1String(ready))});
        if (!process_.waitForStarted())
        {
            error_ = QStringLiteral("openbox did not start: %1").arg(process_.errorString());
            return;
        }
        const QDeadlineTimer deadline(windowPatienceMs);
        QByteArray output;
        while (!output.contains(ready))
        {
            if (process_.state() == QProcess::NotRunning)
            {
                error_ = QStringLiteral("openbox ended at its start: %1")
                             .arg(QString::fromLocal8Bit(process_.readAllStandardError()));
                return;
            }
            if (deadline.hasExpired())
            {
                error_ =
                    QStringLiteral("openbox did not take the display within %1 ms").arg(windowPatienceMs);
                return;
            }
            process_.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100)));
            output += process_.readAllStandardOutput();
        }
    }
    ~WindowManager()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        // A paused manager would hold the terminate signal until it went on.
        resume();
        process_.terminate();
        process_.waitForFinished(5000);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Empty while the manager runs.
    const QString& error() const { return error_; }

    // Holds the manager still, as a machine too busy to give it a turn does: the requests of the
    // windows (to be mapped, moved, raised) wait for it until it goes on, at resume() or after
    // atMostMs at the latest. That bound is kept by a process of its own: a manager held while it
    // grabs the X server holds every other client too, the test's own requests among them, so the
    // test could not call resume().
    void pause(int atMostMs = 500) const
    {
        if (process_.state() != QProcess::Running)
            return;
        signal(SIGSTOP);
        const QString pid = QString::number(process_.processId());
        QProcess::startDetached(QStringLiteral("sh"),
                                {QStringLiteral("-c"), QStringLiteral("sleep %1; kill -CONT %2 2>/dev/null")
                                                           .arg(atMostMs / 1000.0, 0, 'f', 3)
                                                           .arg(pid)});
    }
    void resume() const { signal(SIGCONT); }

private:
    static constexpr char ready[] = "openbox-manages-the-display";

    void signal(int number) const
    {
        if (process_.state() == QProcess::Running)
            ::kill(static_cast<pid_t>(process_.processId()), number);
    }

    QProcess process_;
    QString error_;
};

} // namespace vevo::testsupport
