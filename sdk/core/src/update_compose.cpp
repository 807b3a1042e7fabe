// Composition: part opacities down the part tree (an offscreen carries its part's opacity
// instead of the part's children), drawable opacities and colours, and seams.

#include "core_math.h"
#include "update.h"

namespace vtr
{

// Multiplies opacities down the part tree in one pass over the indices. A parent's effective value
// is read from the same pass, so a parent needs a lower index than its children.
void composePartOpacities(ModelHeader& m)
{
    for (int32_t i = 0; i < m.partCount; ++i)
    {
        // A disabled part keeps its previous effective opacity, and its offscreen is not scaled.
        if (m.partEnabled[i] == 0)
        {
            continue;
        }
        float effective = m.partOpacities[i];
        const int32_t parent = m.parts[i].parentPartIndex;
        // With a parent at 0.5 and a child at 0.8 the child gets 0.4. If the parent has an
        // offscreen, the child stays at 0.8 and the offscreen takes the 0.5 instead.
        if (parent >= 0 && parent < m.partCount && loadAt(m.partOffscreenIndices, parent) == -1)
        {
            effective *= m.partEffectiveOpacities[parent];
        }
        m.partEffectiveOpacities[i] = effective;
        const int32_t offscreen = loadAt(m.partOffscreenIndices, i);
        if (offscreen >= 0 && offscreen < m.offscreenCount)
        {
            // Scales in place, so the offscreen opacities must have been interpolated earlier in
            // the same update.
            m.offscreenOpacities[offscreen] *= effective;
        }
    }
}

void composeDrawables(ModelHeader& m, const MocView& moc)
{
    for (int32_t i = 0; i < m.drawableCount; ++i)
    {
        const int32_t p = m.drawables[i].parentPartIndex;
        if (m.drawableEnabled[i] != 0 && p >= 0 && p < m.partCount && loadAt(m.partOffscreenIndices, p) == -1)
        {
            m.drawableOpacities[i] *= m.partEffectiveOpacities[p];
        }
    }
    if (moc.version < 4)
    {
        return;
    }
    for (int32_t i = 0; i < m.drawableCount; ++i)
    {
        const int32_t d = m.drawables[i].parentDeformerIndex;
        if (m.drawableEnabled[i] == 0 || d < 0 || d >= m.deformerCount)
        {
            continue;
        }
        float* multiply = m.drawableMultiplyColors + 4 * i;
        float* screen = m.drawableScreenColors + 4 * i;
        const float* dm = m.deformerEffectiveMultiplyColors + 4 * d;
        const float* ds = m.deformerEffectiveScreenColors + 4 * d;
        for (int c = 0; c < 3; ++c)
        {
            multiply[c] = clampTo(multiply[c] * dm[c], 0.0f, 1.0f);
            const float s = screen[c];
            const float t = ds[c];
            // Screen blend: 0.5 with 0.5 gives 0.5 + 0.5 - 0.25 = 0.75, and a deformer value of 0
            // leaves the drawable's colour as it is.
            screen[c] = clampTo(s + t - s * t, 0.0f, 1.0f);
        }
        multiply[3] = 1.0f;
        screen[3] = 1.0f;
    }
}

// Pulls paired vertices of two drawables towards each other, scaled by the seam's intensity. Seams
// and pairs run in order, so a vertex used twice starts from its already moved position.
void applySeams(ModelHeader& m)
{
    for (int32_t i = 0; i < m.seamCount; ++i)
    {
        const SeamRecord& r = m.seams[i];
        const float a = m.seamIntensities[i];
        float* first = m.drawableVertexPositions[r.firstDrawableIndex];
        float* second = m.drawableVertexPositions[r.secondDrawableIndex];
        // A last entry without a partner is ignored.
        for (int32_t j = 0; j + 1 < r.vertexEntryCount; j += 2)
        {
            // Weights and vertex indices are runs in the moc, read without assuming alignment.
            float* p = first + 2 * static_cast<int32_t>(loadAt(r.vertexIndices, j));
            float* q = second + 2 * static_cast<int32_t>(loadAt(r.vertexIndices, j + 1));
            const float wa = loadAt(r.weights, j);
            const float wb = loadAt(r.weights, j + 1);
            // Both ends are copied first so that each moves towards the other's old position. With
            // x at 0 and 10, weights 0.5 and intensity 1, both land on 5; reading the moved first
            // vertex would put the second at 7.5.
            const float px = p[0];
            const float py = p[1];
            const float qx = q[0];
            const float qy = q[1];
            p[0] = px + wa * (qx - px) * a;
            p[1] = py + wa * (qy - py) * a;
            q[0] = qx + wb * (px - qx) * a;
            q[1] = qy + wb * (py - qy) * a;
        }
    }
}

} // namespace vtr
