/*
 * Maps source ids to float values, as a thin layer over a hash. Its insert methods add one rule,
 * that a NaN is ignored.
 */
#include "framework/pipeline/source_parameters.hpp"

#include <cmath>

namespace Tavrin::Selvo::Framework
{

SourceParameters::SourceParameters(std::initializer_list<std::pair<QString, float>> values)
{
    for (const auto& [id, value] : values)
    {
        m_values.insert(id, value);
    }
}

SourceParameters::SourceParameters(const QHash<QString, float>& values) : m_values(values) {}

bool SourceParameters::contains(const QString& id) const
{
    return m_values.contains(id);
}

bool SourceParameters::isEmpty() const
{
    return m_values.isEmpty();
}

// An absent id reads as 0, so contains is needed to tell it from a stored 0.
float SourceParameters::value(const QString& id) const
{
    return m_values.value(id, 0.0f);
}

void SourceParameters::insert(const QString& id, float value)
{
    // The value already stored under the id survives a NaN; infinities are let through.
    if (!std::isnan(value))
    {
        m_values.insert(id, value);
    }
}

// Goes through the single insert, so a NaN in other does not overwrite a value here.
void SourceParameters::insert(const SourceParameters& other)
{
    for (auto it = other.m_values.cbegin(); it != other.m_values.cend(); ++it)
    {
        insert(it.key(), it.value());
    }
}

void SourceParameters::remove(const QString& id)
{
    m_values.remove(id);
}

void SourceParameters::clear()
{
    m_values.clear();
}

// The order is that of the hash, thus unspecified.
QList<QString> SourceParameters::ids() const
{
    return m_values.keys();
}

QHash<QString, float> SourceParameters::values() const
{
    return m_values;
}

} // namespace Tavrin::Selvo::Framework
