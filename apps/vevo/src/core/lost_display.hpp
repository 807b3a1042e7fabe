#pragma once
// The end of a run whose display goes away: a logout, an X server that dies or is killed. Left to
// Qt, the process ends inside its X connection with exit(): the static destructors then run while
// the network, audio, tracker and plug-in server threads still use what they destroy (a crash in
// Qt Network, "QMutex: destroying locked mutex"), and nothing of the run's end is written.
//
// The first instance installs the watch for the rest of the process: a display that goes at any
// moment, also during a slow end after the instance is gone, ends the process with `exitCode`. The
// first sight of the broken connection ends the run: the event loop is told to end (so that no wait
// inside what follows turns it again), `keep` writes what must be kept while the instance lives,
// `close` ends the rest, and the process ends at once, without destructors and without waiting for
// the other threads, which end with it. Whatever holds the end up (a write that hangs, a thread
// that never returns), the process ends with `exitCode` once `deadline` has passed since the first
// sight.
//
// The GUI thread sees the break either in Xlib's I/O error handler (the OpenGL driver's calls meet
// it there) or where Qt asks xcb whether the connection broke, before Qt acts on the answer: the
// executable's xcb_connection_has_error calls connectionBroken (app/connection_error.cpp). Another
// thread whose Xlib call meets it (the threaded render loop's) stays in Xlib's handler, since the
// calls it would make next find Xlib's state spoilt. The GUI thread then ends the run, unless it
// waits for that very thread (for a frame's synchronisation), and so never comes: once it has been
// seen waiting in the kernel for a while, the thread that met the break stops it there for good (a
// signal whose handler parks the GUI thread when it interrupted a wait, and lets it go on
// otherwise, since a wait may end by itself) and only then runs `keep` and `close` in its place,
// so that no two threads ever write what is kept. GUI thread; one instance at a time.

#include <chrono>
#include <functional>
#include <memory>

struct xcb_connection_t;

namespace Tavrin::Selvo::Vevo
{

class LostDisplay
{
public:
    // The process's status after such an end.
    static constexpr int exitCode = 6;
    // How long the end may take from the first sight of the broken connection.
    static constexpr std::chrono::seconds deadline{5};

    // Does nothing off X11. `keep` runs once, with the event loop stopped, on the GUI thread or on
    // the thread that met the break once the GUI thread is stopped in a wait; it runs only while this
    // instance lives. `close` after it, on either thread, also after the instance is gone: it must
    // hold nothing that ends before the process.
    LostDisplay(std::function<void()> keep, std::function<void()> close);
    // From here no `keep` runs; the watch stays until the process ends.
    ~LostDisplay();

    LostDisplay(const LostDisplay&) = delete;
    LostDisplay& operator=(const LostDisplay&) = delete;

    // xcb has answered that `connection` broke with `error` (its code): on the GUI thread, when it
    // is the application's connection, the run ends here. Returns otherwise: true when the end is
    // under way on this thread, so that the caller hides the error from Qt, which would end the
    // process with exit() in the middle of the end. Any thread.
    static bool connectionBroken(xcb_connection_t* connection, int error);

private:
    bool m_owner = false;
};

} // namespace Tavrin::Selvo::Vevo
