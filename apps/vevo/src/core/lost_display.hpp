#pragma once
// The end of a run whose display goes away: a logout, an X server that dies or is killed. Left to
// Qt, the process ends inside its X connection with exit(): the static destructors then run while
// the network, audio, tracker and plug-in server threads still use what they destroy (a crash in
// Qt Network, "QMutex: destroying locked mutex"), and nothing of the run's end is written.
//
// While an instance lives, the first sight of the broken connection on the GUI thread ends the run
// there: the event loop is told to end (so that no wait inside what follows turns it again), `keep`
// writes what must be kept, `close` ends the rest, and the process ends at once with `exitCode`,
// without destructors and without waiting for the other threads, which end with it. The GUI thread
// sees it either in Xlib's I/O error handler (the OpenGL driver's calls meet it there) or where Qt
// asks xcb whether the connection broke, before Qt acts on the answer: the executable's
// xcb_connection_has_error calls connectionBroken (app/connection_error.cpp). Another thread whose
// Xlib call meets it (the threaded render loop's) stays in Xlib's handler while the GUI thread ends
// the run; when the GUI thread has not done so within seconds (it waits for that very thread), that
// thread ends it with `close` alone. GUI thread; one instance at a time.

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

    // Does nothing off X11. `keep` runs once, on the GUI thread, with the event loop stopped;
    // `close` after it, or alone on another thread, and must be safe there.
    LostDisplay(std::function<void()> keep, std::function<void()> close);
    // Gives Xlib its former I/O error handler back.
    ~LostDisplay();

    LostDisplay(const LostDisplay&) = delete;
    LostDisplay& operator=(const LostDisplay&) = delete;

    // xcb has answered that `connection` broke with `error` (its code): on the GUI thread, when it
    // is the application's connection and an instance lives, the run ends here. Returns otherwise.
    // Any thread.
    static void connectionBroken(xcb_connection_t* connection, int error);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Vevo
