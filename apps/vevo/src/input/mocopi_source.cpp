#include "input/mocopi_source.hpp"

#include "core/vevo_core.hpp"
#include "input/mocopi_manager.hpp"
#include "settings/settings.hpp"
#include "tracking/analyzer_threads.hpp"

namespace Tavrin::Selvo::Vevo
{
namespace
{

const QString adjusterName = QStringLiteral("mocopi");

} // namespace

MocopiSource::MocopiSource(VevoCore* core, QObject* parent) : AbstractTrackingSource(parent), m_core(core)
{
    if (!core)
    {
        return;
    }
    if (Settings* settings = core->settings())
    {
        AnalyzerThreads::applyAdjuster(m_adjuster, settings->adjuster(adjusterName, QString()));
        connect(settings, &Settings::adjusterParameterChanged, this,
                [this](const QString& name, const QString&, const Ini::Adjuster::Parameter& parameter)
                {
                    // Whatever the camera id: motion capture has one adjustment.
                    if (name == adjusterName)
                    {
                        Ini::Adjuster one;
                        one.parameters.append(parameter);
                        AnalyzerThreads::applyAdjuster(m_adjuster, one);
                    }
                });
    }
    if (MocopiManager* manager = core->mocopiManager())
    {
        connect(manager, &MocopiManager::received, this, &MocopiSource::receive);
    }
}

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
}

void MocopiSource::receive(const QString& address, const Framework::SourceParameters& parameters)
{
    if (m_waiting)
    {
        setAddress(address);
    }
    if (address != m_address)
    {
        return;
    }
    Q_EMIT shiftedParametersChanged(m_adjuster.shift(parameters));
    Q_EMIT parametersChanged(m_adjuster.adjust(parameters));
}

} // namespace Tavrin::Selvo::Vevo
