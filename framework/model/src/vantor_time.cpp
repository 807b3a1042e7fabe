#include "framework/model/vantor_time.hpp"

#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Framework
{

std::int32_t saturatingInt32(float value)
{
    if (std::isnan(value))
        return 0;
    // 2^31 is exact in a float; every float below it truncates into the range.
    constexpr float limit = 2147483648.0f;
    if (value >= limit)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -limit)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::chrono::milliseconds fromVantorSecond(float seconds)
{
    return std::chrono::milliseconds(saturatingInt32(seconds * 1000.0f));
}

float toVantorSecond(std::chrono::milliseconds milliseconds)
{
    return static_cast<float>(milliseconds.count()) / 1000.0f;
}

} // namespace Tavrin::Selvo::Framework
