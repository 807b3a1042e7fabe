#include "input/mocopi_source.hpp"

namespace Tavrin::Selvo::Vevo
{

MocopiSource::MocopiSource(VevoCore* core, QObject* parent) : AbstractTrackingSource(parent), m_core(core) {}

void MocopiSource::setAddress(const QString& address)
{
    m_waiting = false;
    if (address == m_address)
        return;
    m_address = address;
    Q_EMIT addressChanged();
}

void MocopiSource::setWaiting(bool waiting)
{
    m_waiting = waiting;
    if (waiting && !m_address.isEmpty())
    {
        m_address.clear();
        Q_EMIT addressChanged();
    }
}

} // namespace Tavrin::Selvo::Vevo
