/*
 * Brings a source's values back to rest by sending their base values repeatedly from a timer, and
 * ties the source's deletion to the end of that rest. A retired source goes after its last tick,
 * or at once when ending its input started no rest.
 */
#include "tracking/tracking_source.hpp"

#include "framework/pipeline/source_attributes.hpp"

#include <QHash>
#include <QMetaEnum>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// The rest frames after an input went: every 20 ms for a second, long enough for the tracking
// pipeline, which smooths over its recent values, to settle at rest.
constexpr int restIntervalMSecs = 20;
constexpr int restTicks = 50;

} // namespace

AbstractTrackingSource::AbstractTrackingSource(QObject* parent) : QObject(parent)
{
    m_resting.setInterval(restIntervalMSecs);
    connect(&m_resting, &QTimer::timeout, this,
            [this]
            {
                // With the frame comeToRest() sends itself, a full rest is 51 emissions: one at
                // once and 50 from the timer.
                const bool last = ++m_restTicks >= restTicks;
                if (last)
                    m_resting.stop();
                Q_EMIT parametersChanged(m_rest);
                if (last && m_retired)
                    deleteLater();
            });
}

AbstractTrackingSource::Type AbstractTrackingSource::type() const
{
    return None;
}

QString AbstractTrackingSource::typeName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type()));
}

void AbstractTrackingSource::retire()
{
    // Set before endInput(), so that a rest started or stopped in there already ends in deletion.
    m_retired = true;
    endInput();
    if (!isResting())
        deleteLater();
}

void AbstractTrackingSource::comeToRest(const Framework::SourceParameters& last)
{
    if (last.isEmpty())
        return;
    Framework::SourceParameters rest;
    const QHash<QString, float> values = last.values();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        rest.insert(it.key(), Framework::SourceAttributes::attribute(it.key()).base);
    // Added even when the last values held no "FaceFound".
    rest.insert(QStringLiteral("FaceFound"), 0.0f);
    m_rest = rest;
    m_restTicks = 0;
    // Starting a running timer begins its interval anew, and with the count at zero a second call
    // gets a full rest.
    m_resting.start();
    Q_EMIT parametersChanged(rest);
}

void AbstractTrackingSource::stopResting()
{
    m_resting.stop();
    if (m_retired)
        deleteLater();
}

} // namespace Tavrin::Selvo::Vevo
