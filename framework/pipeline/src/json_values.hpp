#pragma once

// The reading and writing rules for numbers and values that the curve's own text and the
// ".vevo.json" document share: a key of the wrong JSON type reads like an absent key, numbers
// outside what the field holds never reach a narrowing conversion, and what is written reads
// back as written.

#include <QJsonValue>
#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Tavrin::Selvo::Framework::Json
{

inline QString text(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

inline bool boolean(const QJsonValue& value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

inline double number(const QJsonValue& value, double fallback)
{
    return value.isDouble() ? value.toDouble() : fallback;
}

// A double as float; beyond the float range it becomes an infinity of its sign (a plain cast
// would be undefined there).
inline float toFloat(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest)
    {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -largest)
    {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

inline float floatNumber(const QJsonValue& value, float fallback)
{
    return value.isDouble() ? toFloat(value.toDouble()) : fallback;
}

// A whole number that fits 32 bits, else 0 (also for a value that is not a number).
inline std::int32_t wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
    {
        return 0;
    }
    const double d = value.toDouble();
    if (std::trunc(d) != d || d < std::numeric_limits<std::int32_t>::min() ||
        d > std::numeric_limits<std::int32_t>::max())
    {
        return 0;
    }
    return static_cast<std::int32_t>(d);
}

// A number truncated toward zero, held to the 32-bit range; NaN cannot come from JSON.
inline std::int32_t truncatedNumber(const QJsonValue& value)
{
    const double d = std::trunc(number(value, 0.0));
    if (d <= std::numeric_limits<std::int32_t>::min())
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (d >= std::numeric_limits<std::int32_t>::max())
    {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(d);
}

// JSON has no infinities or NaN (Qt would write null, which reads back as a default): an
// infinity is written as the largest float of its sign and a NaN as 0.
inline QJsonValue writtenNumber(float value)
{
    if (std::isnan(value))
    {
        return 0.0;
    }
    if (std::isinf(value))
    {
        return value > 0 ? static_cast<double>(std::numeric_limits<float>::max())
                         : static_cast<double>(std::numeric_limits<float>::lowest());
    }
    return static_cast<double>(value);
}

// A count the reader takes as a whole 32-bit number, held to that range.
inline QJsonValue writtenWholeNumber(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min())
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value > std::numeric_limits<std::int32_t>::max())
    {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<int>(value);
}

} // namespace Tavrin::Selvo::Framework::Json
