// Rotation deformer: the mirror-scale-rotate-translate mapping, and the update
// that carries the origin and the local direction through the parent.
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "core_math.h"
#include "deformers.h"
#include "model_layout.h"
#include "report.h"

namespace vtr
{
namespace
{

// Maps points through a rotation deformer's pose and, once per update, moves that pose out of its
// parent's space. The update sends the origin and a nearby probe point through the parent, turns
// the probe's mapped direction into an extra angle, and multiplies in the parent's effective
// opacity and scale. It writes origin, angle and scale back into the model arrays from which the
// pose is later built, so a transform needs this deformer's pose alone. A parent therefore has to
// be updated before its children, and a deformer before points are transformed through it.
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// Search steps of the direction probe: the probe shrinks tenfold each step.
constexpr int kDirectionAttempts = 10;

struct Point
{
    float x;
    float y;
};

// Maps a single point through the given deformer, with one buffer as both input and output.
// Because the buffer starts out holding p, a mapping that writes nothing hands p back unchanged.
Point mapPoint(ModelHeader& model, int32_t deformerIndex, Point p)
{
    float buffer[2] = {p.x, p.y};
    transformThroughDeformer(model, deformerIndex, buffer, buffer, 1);
    return {buffer[0], buffer[1]};
}

// A not-a-number component counts as a direction: only an exact zero vector does not.
bool isZero(Point d)
{
    return d.x == 0.0f && d.y == 0.0f;
}

#if defined(__SSE2__)
// Eight points per step where AVX is there, each lane doing the scalar loop's operations in its
// order. Lanes hold the points 0, 1, 4, 5 | 2, 3, 6, 7 after the in-half shuffles; the unpacks
// put them back. Returns the points done.
__attribute__((target("avx"))) int32_t rotateEight(const float* in, float* out, int32_t pointCount,
                                                   const float m[4], float originX, float originY)
{
    const __m256 vxx = _mm256_set1_ps(m[0]);
    const __m256 vxy = _mm256_set1_ps(m[1]);
    const __m256 vyx = _mm256_set1_ps(m[2]);
    const __m256 vyy = _mm256_set1_ps(m[3]);
    const __m256 ox = _mm256_set1_ps(originX);
    const __m256 oy = _mm256_set1_ps(originY);
    int32_t n = 0;
    for (; n + 8 <= pointCount; n += 8)
    {
        const __m256 a = _mm256_loadu_ps(in + 2 * n);
        const __m256 b = _mm256_loadu_ps(in + 2 * n + 8);
        const __m256 x = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 y = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 mx = _mm256_add_ps(_mm256_sub_ps(_mm256_mul_ps(vxx, x), _mm256_mul_ps(vxy, y)), ox);
        const __m256 my = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(vyx, x), _mm256_mul_ps(vyy, y)), oy);
        _mm256_storeu_ps(out + 2 * n, _mm256_unpacklo_ps(mx, my));
        _mm256_storeu_ps(out + 2 * n + 8, _mm256_unpackhi_ps(mx, my));
    }
    return n;
}

// Sixteen points per step where AVX-512 is there, lanes in point order.
__attribute__((target("avx512f"))) int32_t rotateSixteen(const float* in, float* out, int32_t pointCount,
                                                         const float m[4], float originX, float originY)
{
    // Indices 0 to 15 select from the first operand and 16 to 31 from the second. Taken over the
    // 32 loaded floats, the even positions are the x values and the odd ones the y values.
    const __m512i evens = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    const __m512i odds = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
    // Interleaves the results again: 0, 16, 1, 17 picks mx0, my0, mx1, my1, so the low half yields
    // points 0 to 7 and highPairs points 8 to 15.
    const __m512i lowPairs = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const __m512i highPairs = _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    const __m512 vxx = _mm512_set1_ps(m[0]);
    const __m512 vxy = _mm512_set1_ps(m[1]);
    const __m512 vyx = _mm512_set1_ps(m[2]);
    const __m512 vyy = _mm512_set1_ps(m[3]);
    const __m512 ox = _mm512_set1_ps(originX);
    const __m512 oy = _mm512_set1_ps(originY);
    int32_t n = 0;
    for (; n + 16 <= pointCount; n += 16)
    {
        // Both halves are loaded before either store, which is what lets in and out be the same
        // array.
        const __m512 a = _mm512_loadu_ps(in + 2 * n);
        const __m512 b = _mm512_loadu_ps(in + 2 * n + 16);
        const __m512 x = _mm512_permutex2var_ps(a, evens, b);
        const __m512 y = _mm512_permutex2var_ps(a, odds, b);
        const __m512 mx = _mm512_add_ps(_mm512_sub_ps(_mm512_mul_ps(vxx, x), _mm512_mul_ps(vxy, y)), ox);
        const __m512 my = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(vyx, x), _mm512_mul_ps(vyy, y)), oy);
        _mm512_storeu_ps(out + 2 * n, _mm512_permutex2var_ps(mx, lowPairs, my));
        _mm512_storeu_ps(out + 2 * n + 16, _mm512_permutex2var_ps(mx, highPairs, my));
    }
    return n;
}
#endif

} // namespace

// Folds mirror, scale and rotation into one 2x2 matrix and adds the origin last. The mirror signs
// belong to the input axes, so reflection happens before rotation. With angles summing to 90,
// scale 2, no mirroring and origin (10, 20), the point (1, 0) lands at about (10, 22).
void rotationTransformPoints(const RotationPose& pose, const float* in, float* out, int32_t pointCount)
{
    if (in == nullptr || out == nullptr)
        return;
    const float theta = ((pose.baseAngle + pose.angle) * kPi) / 180.0f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const float sx = pose.reflectX != 0 ? -1.0f : 1.0f;
    const float sy = pose.reflectY != 0 ? -1.0f : 1.0f;
    const float xx = sx * pose.scale * c;
    const float xy = sy * pose.scale * s;
    const float yx = sx * pose.scale * s;
    const float yy = sy * pose.scale * c;
    // Counts the points already done and is handed from each loop to the next narrower one. With
    // every width available, 31 points go as 16, then 8, then 4, and the last 3 one by one.
    int32_t n = 0;
#if defined(__SSE2__)
    // Four points per step, each lane doing the scalar loop's operations in its order.
    if (!plainVertexLoops() && sameOrApart(in, out, pointCount))
    {
        const float m[4] = {xx, xy, yx, yy};
        if (pointCount >= 16 && cpuHasAvx512())
        {
            n = rotateSixteen(in, out, pointCount, m, pose.originX, pose.originY);
        }
        if (pointCount - n >= 8 && cpuHasAvx())
        {
            // The helper counts from the shifted pointers it receives, so its result is added to n
            // rather than assigned.
            n += rotateEight(in + 2 * n, out + 2 * n, pointCount - n, m, pose.originX, pose.originY);
        }
        const __m128 vxx = _mm_set1_ps(xx);
        const __m128 vxy = _mm_set1_ps(xy);
        const __m128 vyx = _mm_set1_ps(yx);
        const __m128 vyy = _mm_set1_ps(yy);
        const __m128 ox = _mm_set1_ps(pose.originX);
        const __m128 oy = _mm_set1_ps(pose.originY);
        for (; n + 4 <= pointCount; n += 4)
        {
            const __m128 a = _mm_loadu_ps(in + 2 * n);
            const __m128 b = _mm_loadu_ps(in + 2 * n + 4);
            // Lanes 0 and 2 of both loads give x0 to x3, lanes 1 and 3 give y0 to y3; the unpacks
            // below restore the x/y pairs.
            const __m128 x = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
            const __m128 y = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
            const __m128 mx = _mm_add_ps(_mm_sub_ps(_mm_mul_ps(vxx, x), _mm_mul_ps(vxy, y)), ox);
            const __m128 my = _mm_add_ps(_mm_add_ps(_mm_mul_ps(vyx, x), _mm_mul_ps(vyy, y)), oy);
            _mm_storeu_ps(out + 2 * n, _mm_unpacklo_ps(mx, my));
            _mm_storeu_ps(out + 2 * n + 4, _mm_unpackhi_ps(mx, my));
        }
    }
#endif
    // Finishes the remainder, or does all the points when the lane loops were not taken.
    for (; n < pointCount; ++n)
    {
        // Both coordinates are read before either is written; otherwise an in-place call would
        // compute y from the new x.
        const float x = in[2 * n];
        const float y = in[2 * n + 1];
        out[2 * n] = xx * x - xy * y + pose.originX;
        out[2 * n + 1] = yx * x + yy * y + pose.originY;
    }
}

// Only the base angle comes from the fixed record; the origin, angle and scale arrays are
// rewritten by updateRotationDeformer, so the pose depends on whether that has run. The index is
// not checked here and must be valid.
RotationPose rotationPoseOf(const ModelHeader& model, int32_t rotation)
{
    return RotationPose{model.rotations[rotation].baseAngle, model.rotationAngles[rotation],
                        model.rotationOriginsX[rotation],    model.rotationOriginsY[rotation],
                        model.rotationScales[rotation],      model.rotationReflectX[rotation],
                        model.rotationReflectY[rotation]};
}

// Not repeatable on its own results: the angle is added to, the scale multiplied and the origin
// mapped in place. Each run needs fresh parent-space values in the rotation arrays, or the
// parent's effect is applied twice.
void updateRotationDeformer(ModelHeader& model, int32_t deformerIndex, bool colors)
{
    if (deformerIndex < 0 || deformerIndex >= model.deformerCount)
        return;
    const DeformerRecord& d = model.deformers[deformerIndex];
    // Two index spaces meet here: r selects from the rotation arrays, while deformerIndex and p
    // select from the arrays shared by all deformer types.
    const int32_t r = d.indexInType;
    if (d.type != kDeformerTypeRotation || r < 0 || r >= model.rotationCount)
        return;
    const int32_t p = d.parentDeformerIndex;
    const bool hasParent = p >= 0 && p < model.deformerCount;
    if (!hasParent)
    {
        // Without a parent the pose already stands in its final space, so only the effective
        // values that children read are filled in.
        model.deformerEffectiveOpacities[deformerIndex] = model.rotationOpacities[r];
        model.deformerEffectiveScales[deformerIndex] = model.rotationScales[r];
    }
    else
    {
        // A rotation parent works at canvas scale, a warp parent in its unit square.
        const Point base =
            model.deformers[p].type == kDeformerTypeRotation ? Point{0.0f, -10.0f} : Point{0.0f, -0.1f};
        const Point origin{model.rotationOriginsX[r], model.rotationOriginsY[r]};
        // The origin and the first probe ahead go through the parent in one call. Only a
        // coordinate that is not a number makes a warp report, naming the point's place in
        // the call, so such points keep calls of their own.
        const Point firstAhead{origin.x + 1.0f * base.x, origin.y + 1.0f * base.y};
        float pair[4] = {origin.x, origin.y, firstAhead.x, firstAhead.y};
        const bool together = !std::isnan(pair[0]) && !std::isnan(pair[1]) && !std::isnan(pair[2]) &&
                              !std::isnan(pair[3]) && !plainVertexLoops();
        if (together)
        {
            // Under a warp both points mostly lie inside its grid.
            const DeformerRecord& parent = model.deformers[p];
            // When this yields false, pair is used again as the input of the general mapping, so
            // it must still hold the unmapped points at that stage.
            const bool mapped = parent.type == kDeformerTypeWarp && parent.indexInType >= 0 &&
                                parent.indexInType < model.warpCount &&
                                warpMapInside(warpGridOf(model, parent.indexInType), pair, 2);
            if (!mapped)
            {
                transformThroughDeformer(model, p, pair, pair, 2);
            }
        }
        const Point mappedOrigin = together ? Point{pair[0], pair[1]} : mapPoint(model, p, origin);

        Point direction = base;
        bool found = false;
        float f = 1.0f;
        // Looks for a probe distance at which the parent's mapping still separates the probe from
        // the origin. The factor runs 1, 0.1, 0.01 and so on; under a warp parent that means
        // offsets of 0.1, then 0.01.
        for (int attempt = 0; attempt < kDirectionAttempts && !found; ++attempt)
        {
            const Point ahead = attempt == 0 && together
                                    ? Point{pair[2], pair[3]}
                                    : mapPoint(model, p, {origin.x + f * base.x, origin.y + f * base.y});
            const Point forward{ahead.x - mappedOrigin.x, ahead.y - mappedOrigin.y};
            if (!isZero(forward))
            {
                direction = forward;
                found = true;
                break;
            }
            // If the point ahead collapses onto the origin, the opposite side may not. Its offset
            // is negated below so that the direction still runs the way of base.
            const Point behind = mapPoint(model, p, {origin.x - f * base.x, origin.y - f * base.y});
            const Point backward{behind.x - mappedOrigin.x, behind.y - mappedOrigin.y};
            if (!isZero(backward))
            {
                direction = {-backward.x, -backward.y};
                found = true;
                break;
            }
            f = f * 0.1f;
        }
        if (!found)
        {
            // The base direction itself adds no angle.
            Report("[VTR] [W]RotationDeformer: Not found transformed Direction.\n");
        }

        // The base direction's angle is one of two constants, worked out once.
        static const float kRotationBaseAngle = std::atan2(-10.0f, 0.0f);
        static const float kWarpBaseAngle = std::atan2(-0.1f, 0.0f);
        // The exact comparison works because base.y is only ever one of the two literals chosen
        // above.
        const float baseAngle = plainVertexLoops() ? std::atan2(base.y, base.x)
                                : base.y == -10.0f ? kRotationBaseAngle
                                                   : kWarpBaseAngle;
        // Measures the turn from the base direction to the mapped one. Base points at -90 degrees;
        // a mapped direction of (10, 0) gives a = -pi/2, and the sign flip below makes delta +90.
        float a = baseAngle - std::atan2(direction.y, direction.x);
        // Brings the difference into one half turn either way. A mapped direction of (-10, 0)
        // gives -3pi/2, which becomes pi/2 and a delta of -90 instead of +270. A NaN fails both
        // tests, so the loops still end.
        while (a < -kPi)
            a += kTwoPi;
        while (a > kPi)
            a -= kTwoPi;
        const float delta = (a * -180.0f) / kPi;

        model.rotationOriginsX[r] = mappedOrigin.x;
        model.rotationOriginsY[r] = mappedOrigin.y;
        model.rotationAngles[r] += delta;
        // Only the effective opacity takes in the parent's; rotationOpacities keeps the deformer's
        // own value, unlike the scale below.
        model.deformerEffectiveOpacities[deformerIndex] =
            model.rotationOpacities[r] * model.deformerEffectiveOpacities[p];
        const float scale = model.rotationScales[r] * model.deformerEffectiveScales[p];
        model.deformerEffectiveScales[deformerIndex] = scale;
        // Stored back so that the pose carries the whole chain's scale: an own scale of 1.5 under
        // a parent at 2 transforms points at 3.
        model.rotationScales[r] = scale;
    }
    if (colors)
    {
        // Colours take four floats per rotation, hence the 4 * r offsets; -1 stands for no parent.
        composeEffectiveColors(model, deformerIndex, hasParent ? p : -1, model.rotationMultiplyColors + 4 * r,
                               model.rotationScreenColors + 4 * r);
    }
}

// Colours are composed only from moc version 4 on.
void rotationDeformerUpdate(ModelHeader* model, int32_t deformerIndex)
{
    updateRotationDeformer(*model, deformerIndex, modelMocVersion(model) >= 4);
}

// An index that is out of range or names another deformer type leaves out untouched.
void rotationDeformerTransform(ModelHeader* model, int32_t deformerIndex, const float* in, float* out,
                               int32_t pointCount)
{
    if (deformerIndex < 0 || deformerIndex >= model->deformerCount)
        return;
    const DeformerRecord& d = model->deformers[deformerIndex];
    if (d.type != kDeformerTypeRotation || d.indexInType < 0 || d.indexInType >= model->rotationCount)
        return;
    rotationTransformPoints(rotationPoseOf(*model, d.indexInType), in, out, pointCount);
}

} // namespace vtr
