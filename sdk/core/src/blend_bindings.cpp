// Blend shape parameter bindings, key bindings and constraints: where each
// blend shape parameter stands among its keys, which key shapes that selects,
// and how far the constraints let them act.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "blend_shapes.h"
#include "moc3_layout.h"
#include "model_layout.h"

namespace vtr
{
namespace
{

// Keys i + 1 and i + 2 of a binding must stay representable; an index that
// close to the int32 limit can only come from an unchecked image.
bool keysFit(int32_t index)
{
    return index >= 0 && index <= std::numeric_limits<int32_t>::max() - 2;
}

// Keys and weights live in the moc, whose sections need not be aligned.
float at(const float* values, int32_t i)
{
    return moc3::Load<float>(values, 4u * static_cast<std::size_t>(i));
}

// Keys i and i + 1 around the value, w of the way from the first: the keys are written only
// when the index changed, the weights when they changed or the index did. A binding that
// leaves the base key's upper span holds its weights in the other order (w, 1 - w); with an
// unchanged weight they would survive the move and weigh the new keys back to front.
void takeKeyPair(BlendShapeKeyBinding& kb, int32_t i, float w, int32_t ic, int32_t wc)
{
    if (wc != 0 || ic != 0)
    {
        kb.firstWeight = 1.0f - w;
        kb.secondWeight = w;
    }
    if (ic != 0)
    {
        kb.firstKey = i;
        kb.secondKey = i + 1;
    }
}

} // namespace

void placeBlendShapeParameter(BlendShapeParameterBinding* bindings, int32_t count, float value, bool evaluate)
{
    for (int32_t n = 0; n < count; ++n)
    {
        BlendShapeParameterBinding& b = bindings[n];
        if (!evaluate)
        {
            b.indexChanged = 0;
            b.weightChanged = 0;
            continue;
        }
        const int32_t keyCount = b.keys != nullptr ? b.keyCount : 0;
        int32_t index = 0;
        float weight = 0.0f;
        if (keyCount >= 2 && !(value <= at(b.keys, 0)))
        {
            index = keyCount - 1;
            for (int32_t m = 1; m < keyCount; ++m)
            {
                const float upper = at(b.keys, m);
                if (upper > value)
                {
                    const float lower = at(b.keys, m - 1);
                    index = m - 1;
                    weight = (value - lower) / (upper - lower);
                    break;
                }
            }
        }
        const bool weightDiffers = weight != b.weight;
        b.indexChanged =
            (index != b.index || (weightDiffers && (weight == 0.0f || b.weight == 0.0f))) ? 1 : 0;
        b.weightChanged = weightDiffers ? 1 : 0;
        b.index = index;
        b.weight = weight;
    }
}

float blendShapeConstraintWeight(const BlendShapeConstraint& constraint, float value)
{
    const int32_t n = (constraint.keys != nullptr && constraint.weights != nullptr) ? constraint.count : 0;
    if (n <= 0)
        return 1.0f;
    const float* c = constraint.keys;
    const float* g = constraint.weights;
    if (n == 1 || value <= at(c, 0))
        return at(g, 0);
    for (int32_t m = 1; m < n; ++m)
    {
        const float upper = at(c, m);
        if (upper > value)
        {
            const float lower = at(c, m - 1);
            const float t = (value - lower) / (upper - lower);
            return (1.0f - t) * at(g, m - 1) + t * at(g, m);
        }
    }
    return at(g, n - 1);
}

void chooseBlendShapeKeys(BlendShapeKeyBinding* bindings, int32_t count, bool firstUpdate)
{
    for (int32_t n = 0; n < count; ++n)
    {
        BlendShapeKeyBinding& kb = bindings[n];
        int32_t ic = 0;
        int32_t wc = 0;
        const BlendShapeParameterBinding* pb = kb.parameterBinding;
        if (pb == nullptr)
        {
            kb.combinationCount = 0;
        }
        else
        {
            ic = firstUpdate ? 1 : pb->indexChanged;
            wc = firstUpdate ? 1 : pb->weightChanged;
        }
        if (pb != nullptr && (ic != 0 || wc != 0))
        {
            const int32_t i = pb->index;
            const float w = pb->weight;
            const int32_t base = pb->baseKeyIndex;
            if (!keysFit(i))
            {
                kb.combinationCount = 0;
            }
            else if (w == 0.0f)
            {
                kb.combinationCount = i != base ? 1 : 0;
                takeKeyPair(kb, i, w, ic, wc);
            }
            else if (i == base)
            {
                // Above the base key only the next key's shape acts, by the distance moved from the base.
                kb.combinationCount = 1;
                kb.firstKey = i + 1;
                kb.secondKey = i + 2;
                kb.firstWeight = 1.0f - (1.0f - w);
                kb.secondWeight = 1.0f - w;
                ic = 1;
                wc = 1;
            }
            else
            {
                kb.combinationCount = i + 1 == base ? 1 : 2;
                takeKeyPair(kb, i, w, ic, wc);
            }
        }

        float weight = 1.0f;
        for (int32_t k = 0; k < kb.constraintCount && kb.constraints != nullptr; ++k)
        {
            BlendShapeConstraint* c = kb.constraints[k];
            if (c == nullptr)
                continue;
            float cw;
            if (c->parameterValue == nullptr || c->parameterChanged == nullptr)
            {
                cw = 1.0f;
                c->cachedWeight = cw;
            }
            else if (!firstUpdate && *c->parameterChanged == 0)
            {
                cw = c->cachedWeight;
            }
            else
            {
                cw = blendShapeConstraintWeight(*c, *c->parameterValue);
                c->cachedWeight = cw;
            }
            if (cw < weight)
                weight = cw;
        }

        kb.indexChanged = ic;
        kb.weightChanged = wc;
        kb.constraintWeight = weight;
    }
}

void evaluateBlendShapeParameters(ModelHeader& model)
{
    if (modelMocVersion(&model) < 4)
        return;
    const bool first = model.firstUpdate != 0;
    for (int32_t p = 0; p < model.parameterCount; ++p)
    {
        ParameterState& s = model.parameters[p];
        if (s.type != 1 || s.blendShapeBindings == nullptr)
            continue;
        placeBlendShapeParameter(s.blendShapeBindings, s.blendShapeBindingCount, s.lastValue,
                                 first || s.changed != 0);
    }
}

void evaluateBlendShapeKeyBindings(ModelHeader& model)
{
    if (modelMocVersion(&model) < 4)
        return;
    chooseBlendShapeKeys(model.blendShapeKeyBindings, model.blendShapeKeyBindingCount,
                         model.firstUpdate != 0);
}

} // namespace vtr
