// Numeric helpers shared by the update steps. Results have to match bit for bit on every
// build, so each helper keeps its comparisons in one fixed order.
#pragma once

#include <cstdint>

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

// When true, the lane loops of the update (key shape sums, deformer mappings, the flip)
// take their plain one-element-at-a-time form. The fast forms must give the same bits; tests
// set this to compare the two. Not for use outside tests: it is one flag for the process.
inline bool& plainVertexLoops()
{
    static bool plain = false;
    return plain;
}

// The widest lane step (4, 8 or 16 floats) the fast loops may take. Tests lower it to try the
// narrower forms on a processor that has the wider ones; like plainVertexLoops, one flag for
// the process and not for use outside tests.
inline int& widestLanes()
{
    static int widest = 16;
    return widest;
}

// Whether the lane loops take eight floats a step: the processor runs AVX instructions.
inline bool cpuHasAvx()
{
#if defined(__x86_64__) || defined(__i386__)
    // cpu_init first: an update may run from another library's static constructor.
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return avx && widestLanes() >= 8;
#else
    return false;
#endif
}

// Whether the lane loops take sixteen floats a step: the processor runs AVX-512 Foundation.
inline bool cpuHasAvx512()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx512 = (__builtin_cpu_init(), __builtin_cpu_supports("avx512f"));
    return avx512 && widestLanes() >= 16;
#else
    return false;
#endif
}

// Whether `in` and `out`, each `pointCount` x/y pairs, are the same array or do not overlap:
// then a loop may read several points before writing them. Arrays that overlap otherwise
// keep the point-by-point order.
inline bool sameOrApart(const float* in, const float* out, int32_t pointCount)
{
    const uintptr_t bytes = 8u * static_cast<uintptr_t>(pointCount > 0 ? pointCount : 0);
    const uintptr_t from = reinterpret_cast<uintptr_t>(in);
    const uintptr_t to = reinterpret_cast<uintptr_t>(out);
    return from == to || from + bytes <= to || to + bytes <= from;
}

} // namespace vtr
