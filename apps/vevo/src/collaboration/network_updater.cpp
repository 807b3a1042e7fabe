#include "collaboration/network_updater.hpp"

#include <QDebug>
#include <QTimer>

namespace Tavrin::Selvo::Vevo
{

NetworkUpdater::NetworkUpdater(std::function<void()> update, QObject* parent)
    : QObject(parent), m_update(std::move(update))
{
}

void NetworkUpdater::start()
{
    if (isRunning())
    {
        qWarning() << "Invalid timer start.";
        return;
    }
    if (!m_timer)
    {
        m_timer = new QTimer(this);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this,
                [this]
                {
                    if (m_update)
                    {
                        m_update();
                    }
                });
    }
    m_timer->setInterval(interval);
    m_timer->start();
}

void NetworkUpdater::stop()
{
    if (m_timer)
    {
        m_timer->stop();
    }
}

bool NetworkUpdater::isRunning() const
{
    return m_timer && m_timer->isActive();
}

} // namespace Tavrin::Selvo::Vevo
