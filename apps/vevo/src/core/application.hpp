#pragma once
// The process's application object and its hook into the window system's event queue.

#include <QApplication>

#include <memory>

class QWindow;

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

// Drops the repeated expose events that a titled window gets while it is already exposed (each
// one would repaint every scene window). Windows without a title and windows that are not exposed
// get all of theirs; a minimised window forgets every remembered one. Installed on construction,
// before the application object exists, and uninstalled on destruction. GUI thread.
class ExposeEventInterceptor
{
public:
    ExposeEventInterceptor();
    ~ExposeEventInterceptor();

    ExposeEventInterceptor(const ExposeEventInterceptor&) = delete;
    ExposeEventInterceptor& operator=(const ExposeEventInterceptor&) = delete;

    // The decision for one expose event of a window that Qt regards as exposed: true to hand it
    // on. Remembers the window when it lets the event pass.
    bool letThrough(QWindow* window, bool minimised, bool titled);

private:
    struct Handler;
    std::unique_ptr<Handler> d;
};

} // namespace Tavrin::Selvo::Vevo
