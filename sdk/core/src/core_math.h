// Numeric helpers shared by the update steps. Results have to match bit for bit on every
// build, so each helper keeps its comparisons in one fixed order.
#pragma once

namespace vtr
{

// `x` limited to [lo, hi]. The lower bound is tested first; a NaN fails both tests and comes
// back unchanged, for the caller to deal with.
inline float clampTo(float x, float lo, float hi)
{
    if (x < lo)
    {
        return lo;
    }
    if (x > hi)
    {
        return hi;
    }
    return x;
}

} // namespace vtr
