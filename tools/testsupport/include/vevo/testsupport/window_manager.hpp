#pragma once

// A window manager (openbox) on the process's display for as long as the object lives, so that
// windows are framed, placed and focused as on a person's desktop.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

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
        process_.start(openbox, {});
        if (!process_.waitForStarted())
            error_ = QStringLiteral("openbox did not start: %1").arg(process_.errorString());
    }
    ~WindowManager()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        process_.waitForFinished(5000);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Empty while the manager runs.
    const QString& error() const { return error_; }

private:
    QProcess process_;
    QString error_;
};

} // namespace vevo::testsupport
