#pragma once
// Timing samples of the frame loop: a scope measures a stretch of code and hands its sample to the
// process-wide queue, which announces it through a queued signal so that the producer never waits
// for the receivers. The queue lives in the thread that first asked for it (the GUI thread).

#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>

#include <cstdint>

namespace Tavrin::Selvo::Framework
{

// One sample: when the measured scope ended on the application profiling clock, and how long it
// took; both in nanoseconds.
struct PerformanceTime
{
    std::int64_t elapsed = 0;
    std::int64_t duration = 0;
};

namespace PerformanceOption
{
// Off until the start-up code switches profiling on; a scope that begins while it is off
// measures nothing.
extern bool enabled;
} // namespace PerformanceOption

class ProfileQueue : public QObject
{
    Q_OBJECT

public:
    enum Category
    {
        Main = 1,
        Face = 2,
        Hands = 3,
        Test = 100,
    };
    Q_ENUM(Category)

    static ProfileQueue* instance();
    // Returns at once; pop arrives from the queue's event loop, one per sample, in push order.
    static void push(Category category, PerformanceTime time);

Q_SIGNALS:
    void pop(Tavrin::Selvo::Framework::ProfileQueue::Category category,
             Tavrin::Selvo::Framework::PerformanceTime time);

private:
    ProfileQueue();
};

class AutoProfiler
{
public:
    explicit AutoProfiler(ProfileQueue::Category category);
    ~AutoProfiler();
    AutoProfiler(const AutoProfiler&) = delete;
    AutoProfiler& operator=(const AutoProfiler&) = delete;

    // The application profiling clock, started by the first enabled scope and never restarted.
    static QElapsedTimer appTimer;

private:
    ProfileQueue::Category category;
    QElapsedTimer timer;
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::PerformanceTime)
