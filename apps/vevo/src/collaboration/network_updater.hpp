#pragma once
// Drives the realtime client's service step on a coarse Qt timer. GUI thread.

#include <QObject>

#include <chrono>
#include <functional>

namespace Tavrin::Selvo::Vevo
{

class NetworkUpdater : public QObject
{
    Q_OBJECT

public:
    // The period of every updater started from now on; the hub sets it from the settings.
    static inline std::chrono::milliseconds interval{33};

    explicit NetworkUpdater(std::function<void()> update, QObject* parent = nullptr);

    // Starts a timer with the current interval. A running timer logs the warning "Invalid timer
    // start." and is replaced: only the newest timer's ticks reach the callback.
    void start();
    void stop();
    bool isRunning() const { return m_timerId != 0; }
    int timerId() const { return m_timerId; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> m_update;
    int m_timerId = 0;
};

} // namespace Tavrin::Selvo::Vevo
