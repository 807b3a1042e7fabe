/*
 * Lets one warning through, then counts the repeats until a timer interval passes without any. An
 * interval with repeats logs their number and the timer runs on; a quiet one stops it, so the next
 * occurrence is admitted again. The intervals need a running event loop; the destructor logs what
 * is still counted.
 */
#include "framework/base/repeated_warning.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Framework
{

RepeatedWarning::RepeatedWarning(QString countLine, std::chrono::milliseconds interval)
    : m_countLine(std::move(countLine))
{
    m_timer.setInterval(interval);
    m_timer.callOnTimeout([this] { endInterval(); });
}

RepeatedWarning::~RepeatedWarning()
{
    if (m_counted > 0)
        qWarning().noquote() << m_countLine.arg(m_counted);
}

bool RepeatedWarning::admit()
{
    if (m_timer.isActive())
    {
        ++m_counted;
        return false;
    }
    m_timer.start();
    return true;
}

void RepeatedWarning::endInterval()
{
    if (m_counted == 0)
    {
        m_timer.stop();
        return;
    }
    qWarning().noquote() << m_countLine.arg(m_counted);
    m_counted = 0;
}

} // namespace Tavrin::Selvo::Framework
