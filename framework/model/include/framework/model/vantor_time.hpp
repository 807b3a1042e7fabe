#pragma once

// The SDK counts time in float seconds, the framework's public operations in whole
// milliseconds. These two conversions are the only crossing between the two.

#include <chrono>
#include <cstdint>

namespace Tavrin::Selvo::Framework
{

// seconds × 1000 in single precision, truncated toward zero. Values past the 32-bit range
// saturate at its ends and NaN reads as 0, so no float reaches an undefined conversion.
std::chrono::milliseconds fromVantorSecond(float seconds);

// The millisecond count as a float, divided by 1000.
float toVantorSecond(std::chrono::milliseconds milliseconds);

// A float truncated toward zero into the 32-bit range: saturating at its ends, NaN as 0.
std::int32_t saturatingInt32(float value);

} // namespace Tavrin::Selvo::Framework
