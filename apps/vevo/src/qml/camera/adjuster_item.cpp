/*
 * Turns an adjuster row's two scales into an input range and back, and collects live values from
 * which that range can be set. The scales are the stored state; min and max are computed from them
 * and the registry at each read, so setting an end means solving for its scale. Each live value
 * passes through valueChanged into the sample list while sampling is on, and applySamples later
 * feeds the extremes to the same setters a user edit takes. Setters assign before they emit, so a
 * listener reads the new state.
 */
#include "qml/camera/adjuster_item.hpp"

#include "framework/pipeline/source_attributes.hpp"

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace Tavrin::Selvo::Vevo::Qml
{

using Framework::SourceAttributes;

namespace
{

// A scale divides the distance from the base, so these bounds let an end lie between a hundredth
// of and 100 times its registered distance. With base 0 and registered maximum 30, max can be set
// from 0.3 to 3000.
constexpr float minScale = 0.01f;
constexpr float maxScale = 100.0f;

bool neverShifted(const QString& id)
{
    return id == QLatin1String(SourceAttributes::EyeOpenLeft) ||
           id == QLatin1String(SourceAttributes::EyeOpenRight) ||
           id == QLatin1String(SourceAttributes::MouthOpen) ||
           id == QLatin1String(SourceAttributes::MouthSpread);
}

bool foundFlag(const QString& id)
{
    return id == QLatin1String("HandLeftFound") || id == QLatin1String("HandRightFound") ||
           id == QLatin1String("HandBothFound") || id == QLatin1String("FaceFound");
}

// Exact comparison on purpose: a stored triple pushed back must not write again, and a NaN always
// differs.
bool differs(float a, float b)
{
    return !(a == b);
}

} // namespace

AdjusterItem::AdjusterItem(int index, const QString& id, QObject* parent)
    : QObject(parent), m_index(index), m_id(id)
{
    connect(this, &AdjusterItem::valueChanged, this, &AdjusterItem::sample);
}

float AdjusterItem::base() const
{
    return SourceAttributes::attribute(m_id).base;
}

float AdjusterItem::defaultMin() const
{
    return SourceAttributes::attribute(m_id).min;
}

float AdjusterItem::defaultMax() const
{
    return SourceAttributes::attribute(m_id).max;
}

bool AdjusterItem::wraps() const
{
    return SourceAttributes::attribute(m_id).repeat;
}

// With base 0, registered minimum -30 and lower scale 2 this gives -15: a larger scale means a
// narrower input range.
float AdjusterItem::min() const
{
    const float b = base();
    return b + (defaultMin() - b) / m_lowerScale;
}

float AdjusterItem::max() const
{
    const float b = base();
    return b + (defaultMax() - b) / m_upperScale;
}

void AdjusterItem::setMin(float min)
{
    const float b = base();
    // Written so that a NaN, which no scale can reach, changes nothing either.
    if (!(min < b))
    {
        return;
    }
    // The inverse of min(): for base 0 and registered minimum -30, setting -15 gives 30 / 15 = 2.
    // Setting -0.1 would need 300, is held at 100, and min() then reads about -0.3 instead of the
    // value asked for.
    setLowerScale(std::clamp((b - defaultMin()) / (b - min), minScale, maxScale));
}

void AdjusterItem::setMax(float max)
{
    const float b = base();
    if (!(max > b))
    {
        return;
    }
    // Both differences are negative, so the quotient is positive: base 0, registered maximum 1 and
    // a new maximum of 0.5 give -1 / -0.5 = 2.
    setUpperScale(std::clamp((b - defaultMax()) / (b - max), minScale, maxScale));
}

// Where the registered end equals the base, its distance is 0 and min() or max() returns the base
// whatever the scale, so there is nothing to set.
bool AdjusterItem::rangeEndSettable(float end) const
{
    return !wraps() && !foundFlag(m_id) && end != base();
}

bool AdjusterItem::minSettable() const
{
    return rangeEndSettable(defaultMin());
}

bool AdjusterItem::maxSettable() const
{
    return rangeEndSettable(defaultMax());
}

void AdjusterItem::setValue(float value)
{
    m_value = value;
    Q_EMIT valueChanged(value);
}

void AdjusterItem::setDefaultValue(float value)
{
    // The member starts at 0 and these ids only ever compare 0 with it, so they never emit
    // defaultValueChanged.
    if (neverShifted(m_id))
    {
        value = 0.0f;
    }
    if (differs(value, m_defaultValue))
    {
        m_defaultValue = value;
        Q_EMIT defaultValueChanged(value);
    }
}

void AdjusterItem::setLowerScale(float scale)
{
    if (differs(scale, m_lowerScale))
    {
        m_lowerScale = scale;
        Q_EMIT lowerScaleChanged(scale);
        Q_EMIT minChanged(min());
    }
}

void AdjusterItem::setUpperScale(float scale)
{
    if (differs(scale, m_upperScale))
    {
        m_upperScale = scale;
        Q_EMIT upperScaleChanged(scale);
        Q_EMIT maxChanged(max());
    }
}

// Switching keeps the samples already held, in both directions; a fresh recording needs
// clearSamples() first.
void AdjusterItem::setSampling(bool on)
{
    if (on != m_sampling)
    {
        m_sampling = on;
        Q_EMIT samplingChanged(on);
    }
}

void AdjusterItem::clearSamples()
{
    m_samples.clear();
}

void AdjusterItem::sample(float value)
{
    if (!m_sampling)
    {
        return;
    }
    if (m_samples.size() >= maxSamples)
    {
        m_samples.removeFirst();
    }
    m_samples.append(value);
}

void AdjusterItem::applySamples()
{
    if (m_samples.isEmpty())
    {
        return;
    }
    float lo = std::numeric_limits<float>::max();
    float hi = -std::numeric_limits<float>::max();
    for (float sample : m_samples)
    {
        // The running extreme must stay the first argument: std::min and std::max then keep it
        // when the sample is NaN. With nothing but NaN samples, lo and hi keep their start values
        // and neither end moves.
        lo = std::min(lo, sample);
        hi = std::max(hi, sample);
    }
    const float b = base();
    if (b > lo && minSettable())
    {
        setMin(lo);
    }
    if (hi > b && maxSettable())
    {
        setMax(hi);
    }
}

void AdjusterItem::reset()
{
    setLowerScale(1.0f);
    setUpperScale(1.0f);
}

} // namespace Tavrin::Selvo::Vevo::Qml
