#include "input/mobile_receive_source.hpp"

namespace Tavrin::Selvo::Vevo
{

MobileReceiveSource::MobileReceiveSource(QObject* parent) : AbstractTrackingSource(parent) {}

void MobileReceiveSource::setAddress(const QString& address)
{
    m_address = address;
    m_waiting = false;
}

void MobileReceiveSource::setWaiting(bool waiting)
{
    m_waiting = waiting;
    if (waiting)
        m_address.clear();
}

void MobileReceiveSource::acceptPhone(const QString& address)
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_address = address;
    Q_EMIT connected();
}

} // namespace Tavrin::Selvo::Vevo
