#include "framework/pipeline/parameter_settings.hpp"
#include "framework/pipeline/source_attributes.hpp"
#include "saturating.hpp"

#include <vantor_math.hpp>

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Framework
{

void ParameterSettings::SmoothingWindow::push_back(float value)
{
    if (m_count == m_values.size())
    {
        // Full: lay the ring out from its head into larger storage.
        std::vector<float> grown;
        grown.reserve(std::max<std::size_t>(4, m_values.size() * 2));
        for (std::size_t i = 0; i < m_count; ++i)
        {
            grown.push_back((*this)[i]);
        }
        grown.resize(grown.capacity());
        m_values = std::move(grown);
        m_head = 0;
    }
    m_values[(m_head + m_count) % m_values.size()] = value;
    ++m_count;
}

void ParameterSettings::SmoothingWindow::pop_front()
{
    if (m_count == 0)
    {
        return;
    }
    m_head = (m_head + 1) % m_values.size();
    --m_count;
}

float ParameterSettings::SmoothingWindow::mean() const
{
    float sum = 0.0f;
    for (std::size_t i = 0; i < m_count; ++i)
    {
        sum += (*this)[i];
    }
    return m_count == 0 ? 0.0f : sum / static_cast<float>(m_count);
}

float ParameterSettings::TrackingConnectionCalculator::calculate(float value,
                                                                 const TrackingConnection& connection)
{
    const SourceAttributes::Attribute attribute = SourceAttributes::attribute(connection.sourceId);

    float v = (value - attribute.base) * connection.scale + attribute.base;
    if (attribute.normalizable())
    {
        v = attribute.normalized(v);
    }
    v = qBound(0.0f, v, 1.0f);
    if (connection.invert)
    {
        v = 1.0f - v;
    }

    const bool step = connection.curve.containsStep(point.x(), v, attribute.repeat);
    point.setX(v);
    v = connection.curve.interpolate(v);
    point.setY(v);
    if (step)
    {
        // The output jumps with the step: no blend, and the window keeps its values.
        previous = v;
        return v;
    }

    if (!(connection.weightForceZero && v == 0.0f) && std::isfinite(previous))
    {
        v = Vantor::Framework::Ex::lerp(previous, v, connection.weight);
    }
    previous = v;

    // A level of 1 would average an empty window and a negative one would never drop a value:
    // 1 averages nothing, as 2 does, and a negative level is off, as 0 is.
    const std::int32_t level = connection.smoothLevel == 1 ? 2 : connection.smoothLevel;
    if (level > 0)
    {
        window.push_back(v);
        if (window.size() >= static_cast<std::size_t>(level))
        {
            window.pop_front();
        }
        v = window.mean();
    }
    return v;
}

float ParameterSettings::AutomationConnectionCalculator::calculate(std::chrono::milliseconds dt,
                                                                   const AutomationConnection& connection)
{
    // A hostile frame time holds the clock at its end instead of overflowing it.
    elapsed = std::chrono::milliseconds(saturatingAdd(elapsed.count(), dt.count()));
    return connection.calculate(elapsed);
}

QList<QString> ParameterSettings::relatedControlIds(const QString& sourceId) const
{
    QList<QString> ids;
    if (sourceId == QLatin1String("Auto"))
    {
        for (const AutomationConnection& connection : automationConnections)
        {
            ids.append(connection.controlId);
        }
        return ids;
    }
    for (const TrackingConnection& connection : trackingConnections)
    {
        if (connection.sourceId == sourceId)
        {
            ids.append(connection.controlId);
        }
    }
    return ids;
}

} // namespace Tavrin::Selvo::Framework
