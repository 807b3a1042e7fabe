// Key shape interpolation kernels and colour packing.
//
// Summation order is part of the result: every sum starts from 0 and adds the combinations
// in index order, one rounding per operation (the library is built without contraction).

#include "interp.h"

#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "core_math.h"

namespace vtr
{

int32_t ElementCounts::operator[](int32_t i) const
{
    int32_t value;
    std::memcpy(&value, base + static_cast<std::size_t>(i) * stride, sizeof value);
    return value;
}

UpdateKernels& updateKernels()
{
    static UpdateKernels slots = {interpolateScalar, interpolateInteger, interpolateVector,
                                  flipDrawableVertices};
    return slots;
}

int32_t truncateToInt32(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    // 2^31 is exactly representable; anything at or beyond it does not fit.
    if (value >= 2147483648.0f)
    {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0f)
    {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

namespace
{

// Four floats operated on lane by lane. Each lane performs exactly the scalar operations in
// the scalar order (IEEE single, no contraction), so the results are those of the scalar loop.
typedef float Lanes __attribute__((vector_size(16)));

inline Lanes loadLanes(const unsigned char* bytes, int64_t e)
{
    Lanes x;
    std::memcpy(&x, bytes + 4 * e, sizeof x);
    return x;
}

#if defined(__SSE2__)
// Eight products a step where AVX is there; returns the positions done.
__attribute__((target("avx"))) int32_t weighEight(float* weighted, const float* staged, const float* weights,
                                                  int32_t total)
{
    int32_t j = 0;
    for (; j + 8 <= total; j += 8)
    {
        _mm256_storeu_ps(weighted + j,
                         _mm256_mul_ps(_mm256_loadu_ps(staged + j), _mm256_loadu_ps(weights + j)));
    }
    return j;
}
#endif

void weighAll(const InterpBlock& block, const float* __restrict staged)
{
    float* __restrict weighted = block.weightedValues;
    const float* __restrict weights = block.combinationWeights;
    const int32_t total = block.totalCombinations;
    int32_t j = 0;
#if defined(__SSE2__)
    if (total >= 8 && cpuHasAvx())
    {
        j = weighEight(weighted, staged, weights, total);
    }
#endif
    for (; j + 4 <= total; j += 4)
    {
        const Lanes product = loadLanes(reinterpret_cast<const unsigned char*>(staged), j) *
                              loadLanes(reinterpret_cast<const unsigned char*>(weights), j);
        std::memcpy(weighted + j, &product, sizeof product);
    }
    for (; j < total; ++j)
    {
        weighted[j] = staged[j] * weights[j];
    }
}

// Active combinations never exceed the object's run; the clamp keeps a damaged count from
// reaching into the next object's run.
inline int32_t activeOf(const InterpBlock& block, int32_t i)
{
    const int32_t active = block.activeCombinations[i];
    const int32_t max = block.maxCombinations[i];
    return active < 0 ? 0 : (active > max ? max : active);
}

inline float sumRun(const float* weighted, int32_t count)
{
    float sum = 0.0f;
    for (int32_t k = 0; k < count; ++k)
    {
        sum += weighted[k];
    }
    return sum;
}

#if defined(__SSE2__)
// Sums four objects at once, one per lane, when all four have `M` (2 or 4) combinations: lane l
// adds combination k of object l in the order k = 0, 1, ... from 0, as sumRun does. A lane
// whose active count ends before k adds +0 instead, which leaves its sum as it is: a sum that
// starts from +0 is never -0, and x + 0 is x for every other x (NaN included). Disabled
// objects keep their output. With Products false the values are the block's weighted values
// (one channel); with Products true they are staged[c] x weight, worked out here, for each of
// `channels` channels. Returns the number of objects done, from `i` on; `base` moves along.
template <int M, bool Products>
int32_t sumFours(const InterpBlock& block, const float* const* staged, float* const* out, int32_t channels,
                 const int32_t* enabled, int32_t i, int32_t& base)
{
    const __m128i runs = _mm_set1_epi32(M);
    const __m128i none = _mm_setzero_si128();
    const __m128 zero = _mm_setzero_ps();
    const int32_t start = i;
    // The values of combinations 0 to M - 1 of the four objects, one vector per combination.
    auto columns = [&](const float* v, const float* w, __m128(&c)[4])
    {
        auto row = [&](int k)
        {
            const __m128 x = _mm_loadu_ps(v + 4 * k);
            return Products ? _mm_mul_ps(x, _mm_loadu_ps(w + 4 * k)) : x;
        };
        if constexpr (M == 4)
        {
            c[0] = row(0);
            c[1] = row(1);
            c[2] = row(2);
            c[3] = row(3);
            _MM_TRANSPOSE4_PS(c[0], c[1], c[2], c[3]);
        }
        else
        {
            const __m128 a = row(0);
            const __m128 b = row(1);
            c[0] = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
            c[1] = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        }
    };
    for (; i + 4 <= block.count; i += 4)
    {
        const __m128i max = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block.maxCombinations + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(max, runs)) != 0xFFFF)
        {
            break;
        }
        const __m128i active =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(block.activeCombinations + i));
        // Lanes whose active count is above k (a negative count is none, as in activeOf).
        __m128 above[4];
        for (int k = 0; k < M; ++k)
        {
            above[k] = _mm_castsi128_ps(_mm_cmpgt_epi32(active, _mm_set1_epi32(k)));
        }
        __m128 on = zero;
        if (enabled != nullptr)
        {
            on = _mm_castsi128_ps(_mm_xor_si128(
                _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(enabled + i)), none),
                _mm_set1_epi32(-1)));
        }
        for (int32_t channel = 0; channel < channels; ++channel)
        {
            __m128 c[4] = {zero, zero, zero, zero};
            columns(Products ? staged[channel] + base : block.weightedValues + base,
                    block.combinationWeights + base, c);
            __m128 sum = _mm_add_ps(zero, _mm_and_ps(above[0], c[0]));
            sum = _mm_add_ps(sum, _mm_and_ps(above[1], c[1]));
            if constexpr (M == 4)
            {
                sum = _mm_add_ps(sum, _mm_and_ps(above[2], c[2]));
                sum = _mm_add_ps(sum, _mm_and_ps(above[3], c[3]));
            }
            float* o = out[channel];
            if (enabled != nullptr)
            {
                sum = _mm_or_ps(_mm_and_ps(on, sum), _mm_andnot_ps(on, _mm_loadu_ps(o + i)));
            }
            _mm_storeu_ps(o + i, sum);
        }
        base += 4 * M;
    }
    return i - start;
}

// Runs of objects with four or two combinations each, four objects at a time; returns the
// objects done from `i` on.
template <bool Products>
int32_t sumRuns(const InterpBlock& block, const float* const* staged, float* const* out, int32_t channels,
                const int32_t* enabled, int32_t i, int32_t& base)
{
    const int32_t done = sumFours<4, Products>(block, staged, out, channels, enabled, i, base);
    return done > 0 ? done : sumFours<2, Products>(block, staged, out, channels, enabled, i, base);
}
#endif

} // namespace

void interpolateScalar(const InterpBlock& block, const float* staged, float* out, const int32_t* enabled)
{
    weighAll(block, staged);
    int32_t base = 0;
    int32_t i = 0;
    float* const outs[1] = {out};
    while (i < block.count)
    {
#if defined(__SSE2__)
        if (!plainVertexLoops())
        {
            i += sumRuns<false>(block, nullptr, outs, 1, enabled, i, base);
            if (i >= block.count)
            {
                break;
            }
        }
#endif
        if (enabled == nullptr || enabled[i] != 0)
        {
            out[i] = sumRun(block.weightedValues + base, activeOf(block, i));
        }
        base += block.maxCombinations[i];
        ++i;
    }
}

void interpolateScalarChannels(const InterpBlock& block, const float* const* staged, float* const* out,
                               int32_t channels, const int32_t* enabled)
{
    if (channels <= 0)
    {
        return;
    }
#if defined(__SSE2__)
    if (!plainVertexLoops())
    {
        int32_t base = 0;
        int32_t i = 0;
        while (i < block.count)
        {
            i += sumRuns<true>(block, staged, out, channels, enabled, i, base);
            if (i >= block.count)
            {
                break;
            }
            if (enabled == nullptr || enabled[i] != 0)
            {
                const int32_t active = activeOf(block, i);
                const float* w = block.combinationWeights + base;
                for (int32_t channel = 0; channel < channels; ++channel)
                {
                    const float* v = staged[channel] + base;
                    float sum = 0.0f;
                    for (int32_t k = 0; k < active; ++k)
                    {
                        sum += v[k] * w[k];
                    }
                    out[channel][i] = sum;
                }
            }
            base += block.maxCombinations[i];
            ++i;
        }
        // The scratch as the last channel's kernel call leaves it.
        weighAll(block, staged[channels - 1]);
        return;
    }
#endif
    for (int32_t channel = 0; channel < channels; ++channel)
    {
        interpolateScalar(block, staged[channel], out[channel], enabled);
    }
}

void interpolateInteger(const InterpBlock& block, const float* staged, int32_t* out, const int32_t* enabled)
{
    weighAll(block, staged);
    int32_t base = 0;
    for (int32_t i = 0; i < block.count; ++i)
    {
        if (enabled == nullptr || enabled[i] != 0)
        {
            out[i] = truncateToInt32(sumRun(block.weightedValues + base, activeOf(block, i)) + 0.001f);
        }
        base += block.maxCombinations[i];
    }
}

namespace
{

// Up to four staged vectors of one object, added to its output element by element. Each
// element keeps its own summation order (0, then combination 0, 1, ... in index order), so
// the result is that of adding whole vectors one after the other; holding the partial sum in
// a register lets consecutive elements proceed independently.
constexpr int kChunk = 4;

inline float loadFloat(const unsigned char* bytes, int64_t e)
{
    // Staged vectors point into the moc's key shape positions, which need not be aligned.
    float x;
    std::memcpy(&x, bytes + 4 * e, sizeof x);
    return x;
}

template <int N, bool First>
void accumulate(float* __restrict out, const unsigned char* const* src, const float* w, int64_t m)
{
    const unsigned char* s0 = src[0];
    const unsigned char* s1 = N > 1 ? src[1] : nullptr;
    const unsigned char* s2 = N > 2 ? src[2] : nullptr;
    const unsigned char* s3 = N > 3 ? src[3] : nullptr;
    const float w0 = w[0];
    const float w1 = N > 1 ? w[1] : 0.0f;
    const float w2 = N > 2 ? w[2] : 0.0f;
    const float w3 = N > 3 ? w[3] : 0.0f;
    int64_t e = 0;
    const Lanes v0 = {w0, w0, w0, w0};
    const Lanes v1 = {w1, w1, w1, w1};
    const Lanes v2 = {w2, w2, w2, w2};
    const Lanes v3 = {w3, w3, w3, w3};
    for (; e + 4 <= m; e += 4)
    {
        Lanes sum = {0.0f, 0.0f, 0.0f, 0.0f};
        if constexpr (!First)
        {
            std::memcpy(&sum, out + e, sizeof sum);
        }
        sum = sum + loadLanes(s0, e) * v0;
        if constexpr (N > 1)
        {
            sum = sum + loadLanes(s1, e) * v1;
        }
        if constexpr (N > 2)
        {
            sum = sum + loadLanes(s2, e) * v2;
        }
        if constexpr (N > 3)
        {
            sum = sum + loadLanes(s3, e) * v3;
        }
        std::memcpy(out + e, &sum, sizeof sum);
    }
    for (; e < m; ++e)
    {
        float sum = First ? 0.0f : out[e];
        sum = sum + loadFloat(s0, e) * w0;
        if constexpr (N > 1)
        {
            sum = sum + loadFloat(s1, e) * w1;
        }
        if constexpr (N > 2)
        {
            sum = sum + loadFloat(s2, e) * w2;
        }
        if constexpr (N > 3)
        {
            sum = sum + loadFloat(s3, e) * w3;
        }
        out[e] = sum;
    }
}

#if defined(__SSE2__)
// accumulate with eight lanes, for processors with AVX; every lane does the operations of
// the scalar tail in its order (no FMA).
template <int N, bool First>
__attribute__((target("avx"))) void accumulateWide(float* __restrict out, const unsigned char* const* src,
                                                   const float* w, int64_t m)
{
    const float* s[4] = {reinterpret_cast<const float*>(src[0]),
                         N > 1 ? reinterpret_cast<const float*>(src[1]) : nullptr,
                         N > 2 ? reinterpret_cast<const float*>(src[2]) : nullptr,
                         N > 3 ? reinterpret_cast<const float*>(src[3]) : nullptr};
    __m256 v[4];
    for (int k = 0; k < N; ++k)
    {
        v[k] = _mm256_set1_ps(w[k]);
    }
    int64_t e = 0;
    for (; e + 8 <= m; e += 8)
    {
        __m256 sum = First ? _mm256_setzero_ps() : _mm256_loadu_ps(out + e);
        sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_loadu_ps(s[0] + e), v[0]));
        if constexpr (N > 1)
        {
            sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_loadu_ps(s[1] + e), v[1]));
        }
        if constexpr (N > 2)
        {
            sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_loadu_ps(s[2] + e), v[2]));
        }
        if constexpr (N > 3)
        {
            sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_loadu_ps(s[3] + e), v[3]));
        }
        _mm256_storeu_ps(out + e, sum);
    }
    for (; e < m; ++e)
    {
        float sum = First ? 0.0f : out[e];
        for (int k = 0; k < N; ++k)
        {
            sum = sum + loadFloat(src[k], e) * w[k];
        }
        out[e] = sum;
    }
}
#endif

// How the vector kernel runs this time: worked out once per call, not per object.
enum class LaneMode
{
    Plain, // one element at a time (tests)
    Four,
    Eight
};

LaneMode laneMode()
{
    if (plainVertexLoops())
    {
        return LaneMode::Plain;
    }
    // Not AVX-512 here: key shapes start anywhere, and a 64-byte load that does not start on
    // a line boundary always reads two lines.
    return cpuHasAvx() ? LaneMode::Eight : LaneMode::Four;
}

template <int N, bool First>
void accumulateFast(float* __restrict out, const unsigned char* const* src, const float* w, int64_t m,
                    LaneMode mode)
{
    if (mode == LaneMode::Plain)
    {
        // One element per call: only the one-float tail of accumulate runs.
        for (int64_t e = 0; e < m; ++e)
        {
            const unsigned char* at[kChunk];
            for (int k = 0; k < N; ++k)
            {
                at[k] = src[k] + 4 * e;
            }
            accumulate<N, First>(out + e, at, w, 1);
        }
        return;
    }
#if defined(__SSE2__)
    if (m >= 8 && mode == LaneMode::Eight)
    {
        accumulateWide<N, First>(out, src, w, m);
        return;
    }
#endif
    accumulate<N, First>(out, src, w, m);
}

template <bool First>
void accumulateChunk(float* __restrict out, const unsigned char* const* src, const float* w, int n, int64_t m,
                     LaneMode mode)
{
    switch (n)
    {
    case 0:
        if (First)
        {
            for (int64_t e = 0; e < m; ++e)
            {
                out[e] = 0.0f;
            }
        }
        break;
    case 1:
        accumulateFast<1, First>(out, src, w, m, mode);
        break;
    case 2:
        accumulateFast<2, First>(out, src, w, m, mode);
        break;
    case 3:
        accumulateFast<3, First>(out, src, w, m, mode);
        break;
    default:
        accumulateFast<4, First>(out, src, w, m, mode);
        break;
    }
}

} // namespace

void interpolateVector(const InterpBlock& block, const float* const* staged, float* const* out,
                       ElementCounts counts, int32_t components, const int32_t* enabled)
{
    const float* weights = block.combinationWeights;
    const LaneMode mode = laneMode();
    int32_t base = 0;
    for (int32_t i = 0; i < block.count; ++i)
    {
        const int32_t runBase = base;
        base += block.maxCombinations[i];
        if (enabled != nullptr && enabled[i] == 0)
        {
            continue;
        }
        const int64_t m = static_cast<int64_t>(components) * counts[i];
        if (m <= 0)
        {
            continue;
        }
        float* o = out[i];
        const int32_t active = activeOf(block, i);
        int32_t k = 0;
        bool first = true;
        do
        {
            // The next chunk of combinations; a null staged vector contributes nothing.
            const unsigned char* src[kChunk];
            float w[kChunk];
            int n = 0;
            for (; k < active && n < kChunk; ++k)
            {
                const float* s = staged[runBase + k];
                if (s != nullptr)
                {
                    src[n] = reinterpret_cast<const unsigned char*>(s);
                    w[n] = weights[runBase + k];
                    ++n;
                }
            }
            if (first)
            {
                accumulateChunk<true>(o, src, w, n, m, mode);
            }
            else
            {
                accumulateChunk<false>(o, src, w, n, m, mode);
            }
            first = false;
        } while (k < active);
    }
}

#if defined(__SSE2__)
namespace
{

// Eight floats (four vertices) a step where AVX is there; returns the floats done.
__attribute__((target("avx"))) int64_t flipEight(float* p, int64_t floats)
{
    const __m256 ySign =
        _mm256_castsi256_ps(_mm256_set_epi32(INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0));
    int64_t e = 0;
    for (; e + 8 <= floats; e += 8)
    {
        _mm256_storeu_ps(p + e, _mm256_xor_ps(_mm256_loadu_ps(p + e), ySign));
    }
    return e;
}

} // namespace
#endif

void flipDrawableVertices(ModelHeader& model)
{
    for (int32_t i = 0; i < model.drawableCount; ++i)
    {
        if (model.drawableEnabled[i] == 0)
        {
            continue;
        }
        // Negation flips the sign bit only (NaNs included): two vertices at a time as bits.
        typedef uint32_t Bits __attribute__((vector_size(16)));
        const Bits ySign = {0u, 0x80000000u, 0u, 0x80000000u};
        float* p = model.drawableVertexPositions[i];
        const int64_t floats = 2 * static_cast<int64_t>(model.drawables[i].vertexCount);
        int64_t e = 0;
        if (plainVertexLoops())
        {
            for (e = 1; e < floats; e += 2)
            {
                p[e] = -p[e];
            }
            continue;
        }
#if defined(__SSE2__)
        if (floats >= 8 && cpuHasAvx())
        {
            e = flipEight(p, floats);
        }
#endif
        for (; e + 4 <= floats; e += 4)
        {
            Bits bits;
            std::memcpy(&bits, p + e, sizeof bits);
            bits ^= ySign;
            std::memcpy(p + e, &bits, sizeof bits);
        }
        for (e += 1; e < floats; e += 2)
        {
            p[e] = -p[e];
        }
    }
}

void packColors(int32_t count, float* const channels[kColorChannelCount], float* multiply, float* screen)
{
    for (int32_t i = 0; i < count; ++i)
    {
        multiply[4 * i + 0] = channels[kMultiplyRed][i];
        multiply[4 * i + 1] = channels[kMultiplyGreen][i];
        multiply[4 * i + 2] = channels[kMultiplyBlue][i];
        screen[4 * i + 0] = channels[kScreenRed][i];
        screen[4 * i + 1] = channels[kScreenGreen][i];
        screen[4 * i + 2] = channels[kScreenBlue][i];
    }
}

} // namespace vtr
