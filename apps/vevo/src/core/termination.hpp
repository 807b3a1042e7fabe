#pragma once
// The end of the run asked for by a signal (a desktop logging out sends SIGTERM, a terminal SIGINT
// or SIGHUP): the signal only wakes the event loop, which then ends the run the way the user does.
// GUI thread; one instance at a time.

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;
class QWindow;

namespace Tavrin::Selvo::Vevo
{

class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // `onSignal` runs on the event loop for each signal received; the signals' former handlers
    // come back when the object goes.
    explicit TerminationSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Whether the handlers are in place.
    bool isActive() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// What the window's close button does, for every scene window: each is asked to close, and the
// event loop ends once they are gone (at once when none is open, as while signing in; also when
// a window keeps itself open with a question nobody is there to answer). `leftOpen` runs before
// the end with the windows that stayed open, to store what their close would have stored.
void closeAllWindowsAndQuit(const std::function<void(const QList<QWindow*>&)>& leftOpen = {});

} // namespace Tavrin::Selvo::Vevo
