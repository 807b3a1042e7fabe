/*
 * Corrects source values to a user's own resting pose and reach. Each item gives a source's
 * resting offset and two gains; shift subtracts the offset, unshift adds it back, and adjust
 * shifts and then scales around the registered base. The set-wide versions run the single-value
 * ones through applied.
 */
#include "framework/pipeline/source_parameters_adjuster.hpp"

#include "framework/pipeline/source_attributes.hpp"

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Attribute = SourceAttributes::Attribute;

// Into [min, min + range); a zero or non-finite range leaves the value as it is.
float wrapped(float value, const Attribute& a)
{
    const float range = a.max - a.min;
    if (!(range > 0.0f) || !std::isfinite(range))
    {
        return value;
    }
    // In -180..180, 190 gives r = 370, one whole range is taken off, and the result is -170.
    const float r = value - a.min;
    return a.min + (r - std::floor(r / range) * range);
}

float shifted(float value, const QString& id, float offset)
{
    const Attribute a = SourceAttributes::attribute(id);
    if (SourceParametersAdjuster::shiftable(id) && std::isfinite(offset))
    {
        value += offset;
    }
    // Infinity cannot be wrapped without becoming a NaN, so a repeating source falls back to its
    // base; other sources keep it.
    if (std::isnan(value) || (a.repeat && !std::isfinite(value)))
    {
        return a.base;
    }
    return a.repeat ? wrapped(value, a) : value;
}

template <typename Operation>
SourceParameters applied(const SourceParametersAdjuster& adjuster, const SourceParameters& values,
                         Operation operation)
{
    // Starting from a copy lets sources without an item pass unchanged. Items without a value add
    // nothing.
    SourceParameters result = values;
    for (auto it = adjuster.cbegin(); it != adjuster.cend(); ++it)
    {
        if (values.contains(it.key()))
        {
            result.insert(it.key(), operation(values.value(it.key()), it.key(), it.value()));
        }
    }
    return result;
}

} // namespace

// Eye opening and mouth sources ignore the offset, but adjust still scales them.
bool SourceParametersAdjuster::shiftable(const QString& id)
{
    return id != QLatin1String(SourceAttributes::EyeOpenLeft) &&
           id != QLatin1String(SourceAttributes::EyeOpenRight) &&
           id != QLatin1String(SourceAttributes::MouthOpen) &&
           id != QLatin1String(SourceAttributes::MouthSpread);
}

float SourceParametersAdjuster::shift(float value, const QString& id, const AdjustItem& item)
{
    return shifted(value, id, -item.defaultValue);
}

float SourceParametersAdjuster::unshift(float value, const QString& id, const AdjustItem& item)
{
    return shifted(value, id, item.defaultValue);
}

float SourceParametersAdjuster::adjust(float value, const QString& id, const AdjustItem& item)
{
    float v = shift(value, id, item);
    const Attribute a = SourceAttributes::attribute(id);
    // Repeating sources are only shifted, since scaling would distort a wrapped angle.
    if (!a.repeat)
    {
        const float d = v - a.base;
        // The side of the base chooses the gain. With base 1, an upper gain of 2 turns 1.5 into 2,
        // and a lower gain of 0.5 turns 0.6 into 0.8.
        const float s = d > 0.0f ? item.upperScale : item.lowerScale;
        // An infinite value or gain is left unscaled rather than multiplied into a NaN.
        if (std::isfinite(d) && std::isfinite(s))
        {
            v = a.base + s * d;
        }
    }
    if (id == QLatin1String(SourceAttributes::PositionX) ||
        id == QLatin1String(SourceAttributes::PositionY) || id == QLatin1String(SourceAttributes::PositionZ))
    {
        // Comes after scaling, so a large gain cannot push a position outside -1..1.
        v = std::clamp(v, -1.0f, 1.0f);
    }
    return v;
}

SourceParameters SourceParametersAdjuster::shift(const SourceParameters& values) const
{
    return applied(*this, values,
                   [](float v, const QString& id, const AdjustItem& item) { return shift(v, id, item); });
}

SourceParameters SourceParametersAdjuster::unshift(const SourceParameters& values) const
{
    return applied(*this, values,
                   [](float v, const QString& id, const AdjustItem& item) { return unshift(v, id, item); });
}

SourceParameters SourceParametersAdjuster::adjust(const SourceParameters& values) const
{
    return applied(*this, values,
                   [](float v, const QString& id, const AdjustItem& item) { return adjust(v, id, item); });
}

} // namespace Tavrin::Selvo::Framework
