#include "input/mocopi_source.hpp"

#include "core/vevo_core.hpp"
#include "input/mocopi_manager.hpp"
#include "settings/settings.hpp"
#include "tracking/analyzer_threads.hpp"

#include <utility>

namespace Tavrin::Selvo::Vevo
{
namespace
{

const QString adjusterName = QStringLiteral("mocopi");
// A sender silent this long has stopped: the motion-capture window says "waiting" again by then.
constexpr int silenceMSecs = 1000;

} // namespace

MocopiSource::MocopiSource(VevoCore* core, QObject* parent) : AbstractTrackingSource(parent), m_core(core)
{
    m_silence.setSingleShot(true);
    m_silence.setInterval(silenceMSecs);
    connect(&m_silence, &QTimer::timeout, this, &MocopiSource::restFromSender);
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
    // The rest's first values still go where the old sender's went.
    if (address != m_address)
        restFromSender();
    follow(address);
}

void MocopiSource::follow(const QString& address)
{
    m_waiting = false;
    if (address == m_address)
        return;
    m_address = address;
    Q_EMIT addressChanged();
}

void MocopiSource::restFromSender()
{
    m_silence.stop();
    comeToRest(std::exchange(m_last, {}));
}

void MocopiSource::endInput()
{
    m_waiting = false;
    restFromSender();
    m_address.clear();
}

void MocopiSource::setWaiting(bool waiting)
{
    m_waiting = waiting;
}

void MocopiSource::receive(const QString& address, const Framework::SourceParameters& parameters)
{
    if (m_waiting)
    {
        // The new sender's values replace the old one's at once: no rest between them.
        follow(address);
    }
    if (address != m_address)
    {
        return;
    }
    stopResting();
    m_silence.start();
    m_last = m_adjuster.adjust(parameters);
    Q_EMIT shiftedParametersChanged(m_adjuster.shift(parameters));
    Q_EMIT parametersChanged(m_last);
}

} // namespace Tavrin::Selvo::Vevo
