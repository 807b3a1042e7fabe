#pragma once

// Whether a call runs an event loop of its own: an event posted before the call is delivered
// inside it only when the call serves events (a nested QEventLoop, processEvents, a modal
// exec()). While such a loop runs, whatever reaches the program (a plug-in request, a timer, a
// key, a deferred delete) runs inside the call, under its feet. Header-only; GUI thread.

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <memory>

namespace vevo::testsupport
{

// True when an event posted just before `call` was delivered before `call` returned. The event
// is delivered later in any case; it touches nothing but a flag of its own.
inline bool servesEvents(const std::function<void()>& call)
{
    auto delivered = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [delivered] { *delivered = true; }, Qt::QueuedConnection);
    call();
    return *delivered;
}

} // namespace vevo::testsupport
