#include "core/lost_display.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// What the handlers need, from the first instance to the end of the process.
struct Watch
{
    // Held while `keep` is set, read or run: the instance's end waits for a `keep` under way.
    std::timed_mutex keepLock;
    std::function<void()> keep;
    std::function<void()> close;
    std::thread::id guiThread;
    pid_t guiTask = 0;
    Display* display = nullptr;
    xcb_connection_t* connection = nullptr;
};

// Set once and never freed: the handlers use it until the process ends.
std::atomic<Watch*> watched{nullptr};
// Set by the one end; a sight of the broken connection while it runs changes nothing.
std::atomic<bool> ending{false};
// The thread that ends the run, once one does.
std::atomic<std::thread::id> endingThread{};
std::once_flag deadlineStarted;

// xcb's reasons for a broken connection, by their code.
QString connectionError(int code)
{
    static const char* const reasons[] = {"no error",
                                          "I/O error",
                                          "unsupported extension used",
                                          "out of memory",
                                          "maximum allowed request length exceeded",
                                          "failed to parse the display name",
                                          "no such screen on the display",
                                          "error during file descriptor passing"};
    if (code > 0 && code < int(std::size(reasons)))
        return QString::fromLatin1(reasons[code]);
    return QStringLiteral("error %1").arg(code);
}

// From the first sight of the broken connection on any thread: past the deadline the process ends
// whatever the end is doing. Only what is safe while another thread may hold any lock: a line
// written straight to the error output, and _exit.
void startDeadline()
{
    std::call_once(deadlineStarted,
                   []
                   {
                       std::thread(
                           []
                           {
                               std::this_thread::sleep_for(LostDisplay::deadline);
                               static const char line[] = "The display's connection broke and the end "
                                                          "did not finish in time: the run ends here\n";
                               [[maybe_unused]] const ssize_t written =
                                   ::write(STDERR_FILENO, line, sizeof line - 1);
                               ::_exit(LostDisplay::exitCode);
                           })
                           .detach();
                   });
}

[[noreturn]] void parkForEver()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

// Claims the end for this thread; false when another end is under way.
bool claimTheEnd()
{
    if (ending.exchange(true))
        return false;
    endingThread = std::this_thread::get_id();
    return true;
}

[[noreturn]] void endTheRun(Watch& watch, const QString& reason, bool onGuiThread)
{
    const QString told =
        onGuiThread ? QStringLiteral("The display's connection broke (%1): the run ends here")
                    : QStringLiteral("The display's connection broke (%1) while the GUI thread waits for the "
                                     "thread that met it: the run ends there");
    qWarning().noquote() << told.arg(reason);
    // Qt's X event handling ends the process with exit() in any turn of the event loop now: a wait
    // inside what follows (the keychain's) returns at once instead of turning it.
    if (onGuiThread)
        QCoreApplication::exit(LostDisplay::exitCode);
    // Bounded: the instance's end holds the lock only while it clears `keep`.
    if (watch.keepLock.try_lock_for(std::chrono::seconds(1)))
    {
        if (watch.keep)
            watch.keep();
        watch.keepLock.unlock();
    }
    if (watch.close)
        watch.close();
    std::fflush(nullptr);
    ::_exit(LostDisplay::exitCode);
}

// The GUI thread's answer to a broken connection: it ends the run unless an end is under way. That
// of another thread goes on while this one stands still; this thread's own returns, and the call
// that met the break fails.
void onTheGuiThread(Watch& watch, const QString& reason)
{
    startDeadline();
    if (claimTheEnd())
        endTheRun(watch, reason, true);
    if (endingThread.load() != std::this_thread::get_id())
        parkForEver();
}

// Whether the GUI thread waits in the kernel on a futex now (a lock or a wait condition, as for the
// render thread's frame), as the kernel tells it for the task.
bool guiThreadWaits(const Watch& watch)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/syscall", int(watch.guiTask));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd == -1)
        return false;
    char text[32] = {};
    const ssize_t size = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (size <= 0)
        return false;
    // The number of the call the task is in, or "running".
    char* end = nullptr;
    const long call = std::strtol(text, &end, 10);
    return end != text && call == SYS_futex;
}

// How long the GUI thread must have stood in its wait before another thread ends the run in its
// place, and how often that is looked at.
constexpr std::chrono::milliseconds guiThreadStill{600};
constexpr std::chrono::milliseconds lookEvery{20};
// How long the GUI thread may take to answer the signal that stops it.
constexpr std::chrono::milliseconds answerWithin{500};

// Sent by the thread that met the break to the GUI thread, which stops for good where it was if
// that was a wait in the kernel, and goes on otherwise.
int stopSignal()
{
    return SIGRTMIN + 5;
}

enum class GuiAnswer : int
{
    Unanswered,
    Stopped,
    GoesOn,
};
std::atomic<GuiAnswer> guiAnswer{GuiAnswer::Unanswered};

// Whether the signal came while the thread waited in the kernel on a futex (or was about to),
// from the registers it was interrupted with: a wait the signal cut short is made again, so the
// thread stands before the call instruction with the call's number; one that ended with EINTR
// stands just after it.
bool interruptedInAWait(const void* context)
{
#if defined(__x86_64__)
    const auto* user = static_cast<const ucontext_t*>(context);
    const greg_t call = user->uc_mcontext.gregs[REG_RAX];
    const auto* at = reinterpret_cast<const unsigned char*>(user->uc_mcontext.gregs[REG_RIP]);
    const bool before = at[0] == 0x0f && at[1] == 0x05;
    const bool after = at[-2] == 0x0f && at[-1] == 0x05;
    return (before && (call == SYS_futex || call == SYS_restart_syscall)) || (after && call == -EINTR);
#else
    Q_UNUSED(context);
    return false;
#endif
}

extern "C" void onStopSignal(int, siginfo_t*, void* context)
{
    // The GUI thread's own end goes on.
    if (ending.load() && endingThread.load() == std::this_thread::get_id())
    {
        guiAnswer = GuiAnswer::GoesOn;
        return;
    }
    if (!interruptedInAWait(context))
    {
        guiAnswer = GuiAnswer::GoesOn;
        return;
    }
    guiAnswer = GuiAnswer::Stopped;
    parkForEver();
}

void installStopSignal()
{
    struct sigaction action = {};
    action.sa_sigaction = onStopSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(stopSignal(), &action, nullptr);
}

// Stops the GUI thread where it waits, so that it never runs again while this thread keeps what
// must be kept: a wait seen in the kernel may end by itself, and the GUI thread would then write
// the same settings. False when it was not waiting after all and goes on.
bool stopTheGuiThread(const Watch& watch)
{
    guiAnswer = GuiAnswer::Unanswered;
    if (::syscall(SYS_tgkill, ::getpid(), watch.guiTask, stopSignal()) != 0)
        return false;
    const auto until = std::chrono::steady_clock::now() + answerWithin;
    while (guiAnswer.load() == GuiAnswer::Unanswered && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return guiAnswer.load() == GuiAnswer::Stopped;
}

[[noreturn]] void onAnotherThread(Watch& watch, const QString& reason)
{
    startDeadline();
    auto stillSince = std::chrono::steady_clock::now();
    for (;;)
    {
        if (ending.load())
            parkForEver();
        const auto now = std::chrono::steady_clock::now();
        if (!guiThreadWaits(watch))
            stillSince = now;
        else if (now - stillSince >= guiThreadStill)
        {
            if (stopTheGuiThread(watch) && claimTheEnd())
                endTheRun(watch, reason, false);
            stillSince = std::chrono::steady_clock::now();
        }
        std::this_thread::sleep_for(lookEvery);
    }
}

extern "C" int onXlibIOError(Display*)
{
    const int systemError = errno;
    Watch* watch = watched.load();
    if (!watch)
        return 0;
    const int error = xcb_connection_has_error(watch->connection);
    const QString reason = error ? connectionError(error) : qt_error_string(systemError);
    if (std::this_thread::get_id() == watch->guiThread)
        onTheGuiThread(*watch, reason);
    else
        onAnotherThread(*watch, reason);
    return 0;
}

// Xlib ends the process once its I/O error handler returns unless the display has a handler of
// this kind, which returns.
extern "C" void onXlibIOErrorExit(Display*, void*) {}

} // namespace

LostDisplay::LostDisplay(std::function<void()> keep, std::function<void()> close)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    Watch* watch = watched.load();
    if (watch)
    {
        // A later instance, after the first one went, on the same connection.
        const std::lock_guard lock(watch->keepLock);
        if (watch->keep || watch->connection != x11->connection())
            return;
        watch->keep = std::move(keep);
        watch->close = std::move(close);
        m_owner = true;
        return;
    }
    watch = new Watch;
    watch->keep = std::move(keep);
    watch->close = std::move(close);
    watch->guiThread = std::this_thread::get_id();
    watch->guiTask = pid_t(::syscall(SYS_gettid));
    watch->display = x11->display();
    watch->connection = x11->connection();
    watched = watch;
    m_owner = true;
    installStopSignal();
    // Qt's handler, which exits, is the one Xlib has now; it is not given back.
    XSetIOErrorHandler(onXlibIOError);
    if (watch->display)
        XSetIOErrorExitHandler(watch->display, onXlibIOErrorExit, nullptr);
}

LostDisplay::~LostDisplay()
{
    if (!m_owner)
        return;
    Watch* watch = watched.load();
    const std::lock_guard lock(watch->keepLock);
    watch->keep = nullptr;
}

bool LostDisplay::connectionBroken(xcb_connection_t* connection, int error)
{
    Watch* watch = watched.load();
    if (!watch || connection != watch->connection)
        return false;
    if (std::this_thread::get_id() != watch->guiThread)
    {
        startDeadline();
        return false;
    }
    onTheGuiThread(*watch, connectionError(error));
    // Only inside this thread's own end.
    return true;
}

} // namespace Tavrin::Selvo::Vevo
