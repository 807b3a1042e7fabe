// Parameters, parameter bindings and key bindings: where each parameter value lies among its
// keys, and which key shape combinations of each object are in use with what weight.

#include <cmath>

#include "interp.h"
#include "model_moc.h"
#include "update.h"

namespace vtr
{

void normalizeParameters(ModelHeader& m)
{
    for (int32_t q = 0; q < m.parameterCount; ++q)
    {
        ParameterState& s = m.parameters[q];
        const float v = m.parameterValues[q];
        float value;
        if (s.repeat != 0)
        {
            // The caller's value stays as written; only the state sees the wrapped value.
            const float x = (v - s.minimum) / s.range;
            const float f = static_cast<float>(truncateToInt32(std::floor(x)));
            value = (x - f) * s.range + s.minimum;
        }
        else
        {
            value = v < s.minimum ? s.minimum : (v > s.maximum ? s.maximum : v);
            m.parameterValues[q] = value;
        }
        // != is also true when either side is NaN, which counts as a change.
        if (value != s.lastValue)
        {
            s.changed = 1;
            s.lastValue = value;
        }
        else
        {
            s.changed = 0;
        }
    }
}

void evaluateParameterBinding(ParameterBindingRecord& b, float v, float tolerance, float tolerance15)
{
    const int32_t n = b.keyCount;
    // The keys lie in the moc, which need not be aligned.
    const auto k = [&b](int32_t i) { return loadAt(b.keys, i); };
    int32_t index = 0;
    float weight = 0.0f;
    bool outOfRange = false;
    if (n == 1)
    {
        outOfRange = !(k(0) - tolerance < v && v < k(0) + tolerance);
    }
    else if (n >= 2)
    {
        if (v < k(0) - tolerance)
        {
            outOfRange = true;
        }
        else if (!(v < k(0) + tolerance))
        {
            int32_t i = 1;
            while (i < n && !(v < k(i) + tolerance))
            {
                ++i;
            }
            if (i == n)
            {
                outOfRange = true;
                index = n - 1;
            }
            else if (v > k(i) - tolerance)
            {
                index = i;
            }
            else
            {
                index = i - 1;
                const float span = k(i) - k(i - 1);
                weight = span < tolerance15 ? 0.0f : (v - k(i - 1)) / span;
            }
        }
    }

    if (!outOfRange && b.outOfRange != 0)
    {
        b.indexChanged = 1;
        b.weightChanged = 1;
    }
    else
    {
        const bool weightDiffers = weight != b.weight;
        b.indexChanged = index != b.index || (weightDiffers && (weight == 0.0f || b.weight == 0.0f)) ? 1 : 0;
        b.weightChanged = weightDiffers ? 1 : 0;
    }
    b.index = index;
    b.weight = weight;
    b.outOfRange = outOfRange ? 1 : 0;
}

void evaluateParameterBindings(ModelHeader& m)
{
    const bool first = m.firstUpdate != 0;
    for (int32_t q = 0; q < m.parameterCount; ++q)
    {
        const ParameterState& s = m.parameters[q];
        if (s.type != 0)
        {
            continue;
        }
        if (first || s.changed != 0)
        {
            for (int32_t b = 0; b < s.bindingCount; ++b)
            {
                evaluateParameterBinding(s.bindings[b], s.lastValue, s.tolerance, s.tolerance15);
            }
        }
        else
        {
            for (int32_t b = 0; b < s.bindingCount; ++b)
            {
                s.bindings[b].indexChanged = 0;
                s.bindings[b].weightChanged = 0;
            }
        }
    }
}

void combineKeyBinding(KeyBindingRecord& kb, bool first)
{
    int32_t ic = 0;
    int32_t wc = 0;
    int32_t k = 0;
    for (int32_t j = 0; j < kb.bindingCount; ++j)
    {
        const ParameterBindingRecord& b = *kb.bindings[j];
        if (b.outOfRange != 0)
        {
            kb.indexChanged = 0;
            kb.weightChanged = 0;
            kb.excluded = 1;
            return;
        }
        ic |= b.indexChanged;
        wc |= b.weightChanged;
        k += b.weight != 0.0f ? 1 : 0;
    }
    if (first)
    {
        ic = 1;
        wc = 1;
    }
    kb.excluded = 0;
    kb.indexChanged = ic != 0 ? 1 : 0;
    kb.weightChanged = wc != 0 ? 1 : 0;
    if (ic == 0 && wc == 0)
    {
        return;
    }
    // 2^k combinations must fit the lists; with 31 or more weighted bindings (or a list count
    // of 32 or more, whose maximum wraps) they cannot, and the lists keep their contents.
    if (k >= 31 || (int32_t{1} << k) > kb.maxCombinations)
    {
        return;
    }
    const int32_t active = int32_t{1} << k;
    kb.activeCombinations = active;
    // Offsets use wrapping arithmetic: a product of key counts beyond int32 is meaningless
    // but must not be undefined; the gather refuses offsets outside the object's key shapes.
    uint32_t* offsets = reinterpret_cast<uint32_t*>(kb.keyShapeOffsets);
    float* weights = kb.weights;
    for (int32_t c = 0; c < active; ++c)
    {
        offsets[c] = 0;
        weights[c] = 1.0f;
    }
    uint32_t stride = 1;
    int32_t bit = 1;
    for (int32_t j = 0; j < kb.bindingCount; ++j)
    {
        const ParameterBindingRecord& b = *kb.bindings[j];
        const uint32_t i = static_cast<uint32_t>(b.index);
        const float w = b.weight;
        if (w != 0.0f)
        {
            const float rest = 1.0f - w;
            for (int32_t c = 0; c < active; ++c)
            {
                if ((c & bit) != 0)
                {
                    offsets[c] += stride * (i + 1u);
                    weights[c] *= w;
                }
                else
                {
                    offsets[c] += stride * i;
                    weights[c] *= rest;
                }
            }
            bit <<= 1;
        }
        else
        {
            for (int32_t c = 0; c < active; ++c)
            {
                offsets[c] += stride * i;
            }
        }
        stride *= static_cast<uint32_t>(b.keyCount);
    }
}

void combineKeyBindings(ModelHeader& m)
{
    const bool first = m.firstUpdate != 0;
    for (int32_t k = 0; k < m.keyBindingCount; ++k)
    {
        combineKeyBinding(m.keyBindings[k], first);
    }
}

} // namespace vtr
