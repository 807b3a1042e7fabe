/*
 * Times a scope with its own timer, stamps its end on a clock shared by all scopes, and posts the
 * pair to a single queue object. That object's thread must run an event loop, or the samples pile
 * up undelivered.
 */
#include "core/profiler.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Framework
{

bool PerformanceOption::enabled = false;
QElapsedTimer AutoProfiler::appTimer;

ProfileQueue::ProfileQueue() : QObject(nullptr)
{
    // The queued invocation by name needs both argument types known to the meta-type system.
    qRegisterMetaType<Tavrin::Selvo::Framework::PerformanceTime>();
    qRegisterMetaType<Tavrin::Selvo::Framework::ProfileQueue::Category>();
    qDebug() << "Profile QElapsedTimer::clockType()" << static_cast<int>(QElapsedTimer::clockType());
}

ProfileQueue* ProfileQueue::instance()
{
    static ProfileQueue queue;
    return &queue;
}

void ProfileQueue::push(Category category, PerformanceTime time)
{
    // Evaluating instance() first constructs the queue if needed, which registers both argument
    // types before the call is posted.
    QMetaObject::invokeMethod(instance(), "pop", Qt::QueuedConnection,
                              Q_ARG(Tavrin::Selvo::Framework::ProfileQueue::Category, category),
                              Q_ARG(Tavrin::Selvo::Framework::PerformanceTime, time));
}

AutoProfiler::AutoProfiler(ProfileQueue::Category category) : category(category)
{
    if (PerformanceOption::enabled)
    {
        if (!appTimer.isValid())
        {
            appTimer.start();
        }
        timer.start();
    }
}

AutoProfiler::~AutoProfiler()
{
    // Validity tells whether profiling was on at the start, so switching it off midway still
    // yields a sample. With elapsed 9,000,000 and duration 2,000,000 the scope began about 7 ms
    // into the clock.
    if (timer.isValid())
    {
        const std::int64_t elapsed = appTimer.nsecsElapsed();
        const std::int64_t duration = timer.nsecsElapsed();
        ProfileQueue::push(category, {elapsed, duration});
    }
}

} // namespace Tavrin::Selvo::Framework
