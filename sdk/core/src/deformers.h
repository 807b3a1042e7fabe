// Warp and rotation deformers: the point mappings, and the per-frame update that
// moves each deformer's own geometry into canvas space through its parent.
//
// The mappings work on plain arrays (WarpGrid, RotationPose). The update works
// on the instance's own arrays through the ModelHeader; it reads only the
// deformer, warp and rotation fields of the header, so a header filled with
// just those drives it as well.
#pragma once

#include <cstdint>

namespace vtr
{

struct ModelHeader;

// Routines of the deformer records, chosen by type at initialisation
// (deformerUpdateRoutine / deformerTransformRoutine below). The transform maps
// pointCount x/y pairs; in and out may be the same array.
using DeformerUpdateRoutine = void (*)(ModelHeader* model, int32_t deformerIndex);
using DeformerTransformRoutine = void (*)(ModelHeader* model, int32_t deformerIndex, const float* in,
                                          float* out, int32_t pointCount);

// Type values of the moc's deformer type section.
inline constexpr int32_t kDeformerTypeWarp = 0;
inline constexpr int32_t kDeformerTypeRotation = 1;

// One warp grid: (rows + 1) x (columns + 1) points, point (i, j) (column i,
// row j) at float pair j * (columns + 1) + i.
struct WarpGrid
{
    int32_t rows;        // cells along v
    int32_t columns;     // cells along u
    int32_t quad;        // non-zero: cells bilinear; zero: two triangles (always zero before moc version 2)
    int32_t pointCount;  // grid points held by `points`
    const float* points; // 2 x pointCount floats
};

// The state of one rotation deformer as the transform uses it.
struct RotationPose
{
    float baseAngle; // degrees, from the moc
    float angle;     // degrees
    float originX;
    float originY;
    float scale;
    int32_t reflectX; // non-zero mirrors x
    int32_t reflectY; // non-zero mirrors y
};

// Maps `pointCount` (u, v) pairs of `in` through the warp grid into `out`
// (x, y pairs); `in` and `out` may be the same array. Points in [0, 1) x [0, 1)
// are interpolated in their cell (bilinear or two triangles by the quad flag);
// points outside use the border cells up to distance 2 and the affine
// extension of the four corners beyond. A point that fits no region (only a
// coordinate that is not a number can) is reported as
// "[VTR] [E]WarpDeformer::TransformTarget() error. [%d] p01=(%.4f , %.4f)\n"
// and gets the affine value. A grid whose sizes disagree (rows or columns below
// 1, point count not (rows + 1) x (columns + 1), no points) maps nothing: `out`
// is left as it is.
void warpTransformPoints(const WarpGrid& grid, const float* in, float* out, int32_t pointCount);

// warpTransformPoints in place for a few points that all lie inside the grid, without the set-up
// of the lane steps; returns false, leaving the points as they are, when one does not or the
// grid is not sound.
bool warpMapInside(const WarpGrid& grid, float* points, int32_t pointCount);

// Maps `pointCount` (x, y) pairs through a rotation pose: mirror, scale, rotate
// counter-clockwise by baseAngle + angle degrees, translate to the origin.
// `in` and `out` may be the same array. Cannot fail.
void rotationTransformPoints(const RotationPose& pose, const float* in, float* out, int32_t pointCount);

// The grid of warp `warp` and the pose of rotation `rotation` as the instance
// holds them now. The index must be below the header's count.
WarpGrid warpGridOf(const ModelHeader& model, int32_t warp);
RotationPose rotationPoseOf(const ModelHeader& model, int32_t rotation);

// The routines for deformer `deformerIndex`:
// the transforms map points through the deformer as it stands now; the updates
// run the deformer's update with the colours of the instance's moc version.
// A deformer index, type or index within the type that the instance does not
// hold does nothing (a transform leaves `out` unchanged).
void warpDeformerUpdate(ModelHeader* model, int32_t deformerIndex);
void warpDeformerTransform(ModelHeader* model, int32_t deformerIndex, const float* in, float* out,
                           int32_t pointCount);
void rotationDeformerUpdate(ModelHeader* model, int32_t deformerIndex);
void rotationDeformerTransform(ModelHeader* model, int32_t deformerIndex, const float* in, float* out,
                               int32_t pointCount);

// The routines for a deformer type; null for a type that is neither warp nor rotation.
DeformerUpdateRoutine deformerUpdateRoutine(int32_t type);
DeformerTransformRoutine deformerTransformRoutine(int32_t type);

// Maps points through deformer `deformerIndex` by its type (grid or pose as they
// stand now). Unknown deformers and types leave `out` unchanged.
void transformThroughDeformer(ModelHeader& model, int32_t deformerIndex, const float* in, float* out,
                              int32_t pointCount);

// Update of one warp deformer: with a parent deformer its grid points go into
// canvas space in place; its effective opacity, scale and, when `colors` is
// true (moc version 4 on), effective colours are set from its own and its
// parent's.
void updateWarpDeformer(ModelHeader& model, int32_t deformerIndex, bool colors);

// Update of one rotation deformer: with a parent, the origin is mapped through
// it and the angle gains the parent's local rotation, found by mapping a short
// direction from the origin; when no direction survives the mapping it reports
// "[VTR] [W]RotationDeformer: Not found transformed Direction.\n" and the angle
// gains nothing. The rotation's scale becomes its effective scale. Effective
// opacity and colours as for warps.
void updateRotationDeformer(ModelHeader& model, int32_t deformerIndex, bool colors);

// Sets the effective multiply and screen colour of deformer `deformerIndex`
// from its own colours and, when `parentIndex` is not -1, its parent's
// effective ones (multiply per channel, screen s + t - s t; alpha 1, no
// clamp). Colours are four floats, R, G, B, A.
void composeEffectiveColors(ModelHeader& model, int32_t deformerIndex, int32_t parentIndex,
                            const float* multiply, const float* screen);

// Update step of the pipeline: every enabled deformer (deformerEnabled), in
// index order, runs its update by type; unknown types are skipped.
void updateDeformers(ModelHeader& model, bool colors);

// Mapping step of the pipeline, after updateDeformers: every enabled drawable
// with a parent deformer takes that deformer's effective opacity into its
// opacity and has its vertex positions mapped through it in place.
void transformDrawables(ModelHeader& model);

} // namespace vtr
