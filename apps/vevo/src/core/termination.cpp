/*
 * Turns SIGTERM, SIGINT and SIGHUP into a callback on the event loop, and closes the main windows
 * before quitting. The signal handler only writes the signal number as one byte into a socket
 * pair; a notifier on the other end reads it back and calls the callback outside signal context.
 * The two sides meet in one process-wide descriptor, which is why a second listener stays inactive
 * while the first one lives. Closing the windows is a separate step that a caller can run from
 * that callback.
 */
#include "core/termination.hpp"

#include "core/main_windows.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tavrin::Selvo::Vevo
{

namespace
{

constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};

// The write end the handler writes the signal number to; -1 while no instance listens.
volatile sig_atomic_t wakeFd = -1;

extern "C" void onTerminationSignal(int signal)
{
    // The handler can interrupt code between a failed call and its look at errno, and write may
    // change errno, so the value is put back at the end.
    const int saved = errno;
    const int fd = wakeFd;
    if (fd != -1)
    {
        const auto number = static_cast<unsigned char>(signal);
        // A full pipe already holds a wake-up.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = saved;
}

} // namespace

struct TerminationSignals::Impl
{
    std::function<void(int)> onSignal;
    std::array<int, 2> fds{-1, -1};
    std::array<struct sigaction, handledSignals.size()> previous{};
    QSocketNotifier* notifier = nullptr;
    bool active = false;
};

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), d(std::make_unique<Impl>())
{
    d->onSignal = std::move(onSignal);
    // A second instance returns here with its descriptors at -1 and inactive, so its destructor
    // leaves the first one's handlers alone.
    if (wakeFd != -1)
    {
        qWarning() << "The termination signals are already handled";
        return;
    }
    int fds[2];
    // Non-blocking matters at both ends: the handler must not wait on a full buffer, and the
    // reading loop ends when a read finds nothing left.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
    {
        qWarning() << "No pipe for the termination signals:" << qt_error_string(errno);
        return;
    }
    d->fds = {fds[0], fds[1]};
    d->notifier = new QSocketNotifier(d->fds[0], QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this,
            [this]
            {
                unsigned char number = 0;
                // One activation may stand for several signals, so the loop drains them in order:
                // SIGINT then SIGTERM gives the callback 2, then 15.
                while (::read(d->fds[0], &number, 1) == 1)
                {
                    qInfo() << "Signal" << int(number) << "received: the run ends";
                    if (d->onSignal)
                        d->onSignal(int(number));
                }
            });
    // Set before the handlers are installed, since a signal arriving earlier would find -1 and be
    // lost.
    wakeFd = d->fds[1];
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &action, &d->previous[i]);
    d->active = true;
}

TerminationSignals::~TerminationSignals()
{
    // The former handlers return first, then the descriptor is withdrawn, so that no handler
    // writes to a closed one.
    if (d->active)
    {
        for (size_t i = 0; i < handledSignals.size(); ++i)
            ::sigaction(handledSignals[i], &d->previous[i], nullptr);
        wakeFd = -1;
    }
    // Deleted by hand because the base class would delete this child only after the descriptor it
    // watches was closed.
    delete d->notifier;
    for (int fd : d->fds)
    {
        if (fd != -1)
            ::close(fd);
    }
}

bool TerminationSignals::isActive() const
{
    return d->active;
}

void closeAllWindowsAndQuit(const std::function<void(const QList<QWindow*>&)>& leftOpen)
{
    // Closing one window may destroy another, whose guarded pointer then reads null and is
    // skipped.
    QList<QPointer<QWindow>> windows;
    for (QWindow* window : shownMainWindows())
        windows.append(window);
    // The close button's path: each window stores its scene as it goes, and the last one ends
    // the run.
    for (const QPointer<QWindow>& window : std::as_const(windows))
    {
        if (window)
            window->close();
    }
    // Queued, so the check runs once control is back in the event loop; the quit follows even if a
    // window refused to close.
    QTimer::singleShot(0, qApp,
                       [leftOpen]
                       {
                           const QList<QWindow*> open = shownMainWindows();
                           for (QWindow* window : open)
                               qWarning() << "A window stayed open at the end:" << window->title();
                           if (!open.isEmpty() && leftOpen)
                               leftOpen(open);
                           QCoreApplication::quit();
                       });
}

} // namespace Tavrin::Selvo::Vevo
