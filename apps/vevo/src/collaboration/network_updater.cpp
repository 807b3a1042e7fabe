/*
 * Turns the ticks of a Qt timer into calls of a callback, with the timer id doubling as the
 * running flag: 0 means stopped.
 */
#include "collaboration/network_updater.hpp"

#include <QDebug>
#include <QTimerEvent>

namespace Tavrin::Selvo::Vevo
{

NetworkUpdater::NetworkUpdater(std::function<void()> update, QObject* parent)
    : QObject(parent), m_update(std::move(update))
{
}

void NetworkUpdater::start()
{
    if (m_timerId != 0)
    {
        qWarning() << "Invalid timer start.";
        killTimer(m_timerId);
    }
    m_timerId = startTimer(interval, Qt::CoarseTimer);
}

void NetworkUpdater::stop()
{
    if (m_timerId == 0)
    {
        return;
    }
    qDebug() << "Stop collaboration network timer";
    killTimer(m_timerId);
    m_timerId = 0;
}

void NetworkUpdater::timerEvent(QTimerEvent* event)
{
    // The id test drops ticks of other timers, and an empty callback is skipped because calling it
    // would throw.
    if (event->timerId() == m_timerId && m_update)
    {
        m_update();
    }
}

} // namespace Tavrin::Selvo::Vevo
