#pragma once

// Comparison of the core's two-float record. Components compare as floats, so a NaN
// component makes two vectors unequal.

#include <vtrCore.h>

inline bool operator==(const vtrVector2& a, const vtrVector2& b)
{
    return a.x == b.x && a.y == b.y;
}
