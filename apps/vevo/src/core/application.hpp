#pragma once
// The process's application object and its hook into the window system's event queue.

#include <QApplication>

#include <memory>

namespace Tavrin::Selvo::Vevo
{

// An exception that escapes an event handler ends the process with a fatal message naming it and
// the receiver, so the log says where it came from instead of Qt's bare abort.
class CustomApplication : public QApplication
{
    Q_OBJECT

public:
    CustomApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Keeps a shown titled window exposed: the expose events that would take its exposure away while
// it stays shown (minimised, or covered on the systems that report that) never reach it, so a
// scene window goes on drawing its frames for the capture, the virtual camera and the recorder.
// Every expose event that shows a part of a window reaches it: on X11 without a compositor those
// are the requests to redraw what another window uncovered. Windows without a title (the splash,
// pop-ups) and windows being hidden get all of theirs. A window whose X window another program
// destroyed is closed as its close button would close it, and made again where it refuses the
// close (the main window asking whether to save), so that no run is left without a window. A
// press on the drawn title bar of a frameless window that a modal window blocks (the main window
// under a question) moves that window, as a window manager's title bar would. Installed on
// construction, before the application object exists, and uninstalled on destruction. GUI thread.
class ExposeEventInterceptor
{
public:
    ExposeEventInterceptor();
    ~ExposeEventInterceptor();

    ExposeEventInterceptor(const ExposeEventInterceptor&) = delete;
    ExposeEventInterceptor& operator=(const ExposeEventInterceptor&) = delete;

private:
    struct Handler;
    std::unique_ptr<Handler> d;
};

} // namespace Tavrin::Selvo::Vevo
