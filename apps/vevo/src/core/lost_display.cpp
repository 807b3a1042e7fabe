#include "core/lost_display.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <thread>

#include <unistd.h>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// What the handlers need of the live instance.
struct Watch
{
    std::function<void()> keep;
    std::function<void()> close;
    std::thread::id guiThread;
    Display* display = nullptr;
    xcb_connection_t* connection = nullptr;
};

std::atomic<Watch*> watched{nullptr};
// Set by the one end; a sight of the broken connection while it runs changes nothing.
std::atomic<bool> ending{false};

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

[[noreturn]] void endTheRun(const Watch& watch, const QString& reason)
{
    qWarning().noquote()
        << QStringLiteral("The display's connection broke (%1): the run ends here").arg(reason);
    // Qt's X event handling ends the process with exit() in any turn of the event loop now: a wait
    // inside what follows (the keychain's) returns at once instead of turning it.
    QCoreApplication::exit(LostDisplay::exitCode);
    if (watch.keep)
        watch.keep();
    if (watch.close)
        watch.close();
    std::fflush(nullptr);
    ::_exit(LostDisplay::exitCode);
}

// Ends the run when called on the GUI thread and no end is under way; returns otherwise.
void endOnTheGuiThread(const QString& reason)
{
    Watch* watch = watched.load();
    if (!watch || std::this_thread::get_id() != watch->guiThread || ending.exchange(true))
        return;
    endTheRun(*watch, reason);
}

// How long a thread other than the GUI thread that met the broken connection waits for the GUI
// thread to end the run. The GUI thread never does when it waits for that very thread (the
// threaded render loop's, for a frame's synchronisation).
constexpr std::chrono::seconds guiThreadLimit{5};

extern "C" int onXlibIOError(Display*)
{
    const int systemError = errno;
    Watch* watch = watched.load();
    if (!watch)
        return 0;
    const int error = xcb_connection_has_error(watch->connection);
    const QString reason = error ? connectionError(error) : qt_error_string(systemError);
    endOnTheGuiThread(reason);
    // A call made on the GUI thread while the end runs fails, and the end goes on.
    if (std::this_thread::get_id() == watch->guiThread)
        return 0;
    // Another thread: the calls it makes after this one would find Xlib's state spoilt (the OpenGL
    // driver's go on to crash), so it stays here while the GUI thread sees the broken connection
    // and ends the run. Past the limit it ends the run itself, with what is safe on any thread.
    std::this_thread::sleep_for(guiThreadLimit);
    if (!ending.exchange(true))
    {
        qWarning().noquote() << QStringLiteral(
                                    "The display's connection broke (%1) and the GUI thread did not "
                                    "end the run: it ends without storing the settings")
                                    .arg(reason);
        if (watch->close)
            watch->close();
        std::fflush(nullptr);
        ::_exit(LostDisplay::exitCode);
    }
    for (;;)
        std::this_thread::sleep_for(guiThreadLimit);
}

// Xlib ends the process once its I/O error handler returns unless the display has a handler of
// this kind, which returns.
extern "C" void onXlibIOErrorExit(Display*, void*) {}

} // namespace

struct LostDisplay::Impl
{
    Watch watch;
    XIOErrorHandler previous = nullptr;
    bool installed = false;
};

LostDisplay::LostDisplay(std::function<void()> keep, std::function<void()> close)
    : d(std::make_unique<Impl>())
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || watched.load())
        return;
    d->watch = {std::move(keep), std::move(close), std::this_thread::get_id(), x11->display(),
                x11->connection()};
    watched = &d->watch;
    d->installed = true;
    // Qt's handler, which exits, is the one Xlib has now.
    d->previous = XSetIOErrorHandler(onXlibIOError);
    if (d->watch.display)
        XSetIOErrorExitHandler(d->watch.display, onXlibIOErrorExit, nullptr);
}

LostDisplay::~LostDisplay()
{
    if (!d->installed)
        return;
    watched = nullptr;
    if (d->watch.display)
        XSetIOErrorExitHandler(d->watch.display, nullptr, nullptr);
    XSetIOErrorHandler(d->previous);
}

void LostDisplay::connectionBroken(xcb_connection_t* connection, int error)
{
    const Watch* watch = watched.load();
    if (watch && connection == watch->connection)
        endOnTheGuiThread(connectionError(error));
}

} // namespace Tavrin::Selvo::Vevo
