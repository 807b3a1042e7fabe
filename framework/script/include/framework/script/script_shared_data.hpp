#pragma once
// The state that every script of the process shares: the one global object, the event function
// running at this moment, the application's delegate and the master switch. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class ScriptDelegateInterface;

namespace Script::Private
{

struct SharedData
{
    // Set by the script manager's constructor.
    static inline QPointer<QObject> globalObject;
    // Empty outside an event call; the global object reads it to tell calls from input events.
    static inline QString currentEvent;
    // Read at each call, never copied; null until the application installs its delegate.
    static inline ScriptDelegateInterface* delegate = nullptr;
    static inline bool enabled = false;
};

} // namespace Script::Private
} // namespace Tavrin::Selvo::Framework
