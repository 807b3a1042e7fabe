#pragma once
// Drives the realtime client's service step on a precise timer. GUI thread.

#include <QObject>

#include <chrono>
#include <functional>

class QTimer;

namespace Tavrin::Selvo::Vevo
{

class NetworkUpdater : public QObject
{
    Q_OBJECT

public:
    // The period of every updater started from now on; the hub sets it from the settings.
    static inline std::chrono::milliseconds interval{33};

    explicit NetworkUpdater(std::function<void()> update, QObject* parent = nullptr);

    // Starts the timer with the current interval; a running timer is left alone and logs the
    // warning "Invalid timer start.".
    void start();
    void stop();
    bool isRunning() const;

private:
    std::function<void()> m_update;
    QTimer* m_timer = nullptr;
};

} // namespace Tavrin::Selvo::Vevo
