/*
 * vtrCore.h - the model core's whole public interface.
 *
 * The core checks a moc3 image, revives it in place, lays out model instances in caller memory
 * and evaluates them. It allocates nothing: the caller owns the moc3 image (64-byte aligned,
 * length a multiple of 64) and each model instance (16-byte aligned, vtrGetSizeofModel bytes).
 * Handles are the addresses of those blocks.
 *
 * Failures are reported through the log function (vtrSetLogFunction) and answered with a
 * failure value: 0 or -1 for numbers, null for addresses. No call blocks or takes a lock.
 */
#ifndef VTR_CORE_H
#define VTR_CORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* ---- Types ------------------------------------------------------------------------------- */

    /* A revived moc3 image; the handle's value is the image's first byte. */
    typedef struct vtrMoc vtrMoc;

    /* A model instance; the handle's value is the first byte of the instance block. */
    typedef struct vtrModel vtrModel;

    typedef struct vtrVector2
    {
        float x;
        float y;
    } vtrVector2;

    /* Colours use x, y, z, w as R, G, B, A. */
    typedef struct vtrVector4
    {
        float x;
        float y;
        float z;
        float w;
    } vtrVector4;

    /* Receives every message of the core, one NUL-terminated line (with its own final newline). */
    typedef void (*vtrLogFunction)(const char* message);

/* ---- Constants --------------------------------------------------------------------------- */

/* Packed core version: major in bits 24-31, minor in 16-23, patch in 0-15. */
#define vtrCoreVersionMajor 6u
#define vtrCoreVersionMinor 0u
#define vtrCoreVersionPatch 1u

/* moc3 versions run from 1 to this; 0 from vtrGetMocVersion means "not a moc3 image". */
#define vtrMocVersionLatest 6u

/* Alignment the caller's blocks must have. */
#define vtrAlignofMoc 64u
#define vtrAlignofModel 16u

/* Drawable constant flags (one byte per drawable, from the image). Offscreens use bits 2 and 3. */
#define vtrBlendAdditive 0x01u
#define vtrBlendMultiplicative 0x02u
#define vtrIsDoubleSided 0x04u
#define vtrIsInvertedMask 0x08u

/* Drawable dynamic flags (one byte per drawable, rebuilt by vtrUpdateModel). */
#define vtrIsVisible 0x01u
#define vtrVisibilityDidChange 0x02u
#define vtrOpacityDidChange 0x04u
#define vtrDrawOrderDidChange 0x08u
#define vtrRenderOrderDidChange 0x10u
#define vtrVertexPositionsDidChange 0x20u
#define vtrBlendColorDidChange 0x40u

/*
 * Blend modes (vtrGetDrawableBlendModes, vtrGetOffscreenBlendModes): an int32 whose bits 0-7 hold
 * the colour blend type and bits 8-15 the alpha blend type. Images before version 6 carry no
 * blend mode; the instance derives one from the constant flags: additive (1) when bit 0 is set,
 * else multiplicative (2) when bit 1 is set, else normal (0).
 */
#define vtrBlendModeColorMask 0x000000FFu
#define vtrBlendModeAlphaMask 0x0000FF00u
#define vtrBlendModeAlphaShift 8u
#define vtrColorBlendTypeMax 17u
#define vtrAlphaBlendTypeMax 4u
#define vtrBlendModeNormal 0
#define vtrBlendModeAdditive 1
#define vtrBlendModeMultiplicative 2

    /* ---- Versions and logging ---------------------------------------------------------------- */

    /* The core's packed version, 0x06000001 (6.0.1). */
    uint32_t vtrGetVersion(void);

    /* The newest moc3 version this core reads (6). */
    uint32_t vtrGetLatestMocVersion(void);

    /*
     * The version byte of a moc3 image. `size` is not used. Returns 0 when `address` is null or the
     * image does not start with "MOC3"; a version above the latest is returned unchanged.
     */
    uint32_t vtrGetMocVersion(const void* address, uint32_t size);

    /* The current log function, or null. */
    vtrLogFunction vtrGetLogFunction(void);

    /* Installs the log function for the whole process; null silences the core. */
    void vtrSetLogFunction(vtrLogFunction handler);

    /* ---- Moc ------------------------------------------------------------------------------- */

    /*
     * Checks an unrevived image (64-byte aligned, size a multiple of 64) so that revive, model
     * initialisation and every update stay inside it. Returns 1 when consistent, else reports one
     * message and returns 0. An image in the other byte order that passes the header stage is left
     * converted to host order.
     */
    int vtrHasMocConsistency(void* address, uint32_t size);

    /*
     * Revives an image in place: converts its byte order, writes the run-time section table and the
     * address slots, cleans mask lists and flips winding and V unless the canvas says not to.
     * Returns the moc handle (== address) or null. Trusts the image: check foreign data first.
     * Revive an image only once; it must not move afterwards.
     */
    vtrMoc* vtrReviveMocInPlace(void* address, uint32_t size);

    /* ---- Model ------------------------------------------------------------------------------ */

    /* Size in bytes of a model instance of `moc`; 0 on failure. */
    uint32_t vtrGetSizeofModel(const vtrMoc* moc);

    /*
     * Lays out and initialises a model instance in `address` (16-byte aligned, at least
     * vtrGetSizeofModel bytes), then evaluates it once. Returns the model handle (== address) or
     * null. Writes the moc's parameter key value address slots (versions 4-6).
     */
    vtrModel* vtrInitializeModelInPlace(const vtrMoc* moc, void* address, uint32_t size);

    /* Evaluates the model from its parameter values and part opacities. */
    void vtrUpdateModel(vtrModel* model);

    /* Canvas size, origin (both in pixels) and pixels per unit of the model's moc. */
    void vtrReadCanvasInfo(const vtrModel* model, vtrVector2* outSizeInPixels, vtrVector2* outOriginInPixels,
                           float* outPixelsPerUnit);

    /* Render orders: one per drawable, followed (version 6) by one per offscreen. */
    const int32_t* vtrGetRenderOrders(const vtrModel* model);

    /* ---- Read-out -------------------------------------------------------------------------- */
    /* Counts return -1 and arrays null for a null model. Ids are NUL-terminated texts. */

    int32_t vtrGetParameterCount(const vtrModel* model);
    const char** vtrGetParameterIds(const vtrModel* model);
    const int32_t* vtrGetParameterTypes(const vtrModel* model);
    const float* vtrGetParameterMinimumValues(const vtrModel* model);
    const float* vtrGetParameterMaximumValues(const vtrModel* model);
    const float* vtrGetParameterDefaultValues(const vtrModel* model);
    /* Writable: the update clamps non-repeating values in place. */
    float* vtrGetParameterValues(vtrModel* model);
    const int32_t* vtrGetParameterRepeats(const vtrModel* model);
    const int32_t* vtrGetParameterKeyCounts(const vtrModel* model);
    const float** vtrGetParameterKeyValues(const vtrModel* model);

    int32_t vtrGetPartCount(const vtrModel* model);
    const char** vtrGetPartIds(const vtrModel* model);
    /* Writable: clamped to [0, 1] by each update. */
    float* vtrGetPartOpacities(vtrModel* model);
    const int32_t* vtrGetPartParentPartIndices(const vtrModel* model);
    const int32_t* vtrGetPartOffscreenIndices(const vtrModel* model);

    int32_t vtrGetDrawableCount(const vtrModel* model);
    const char** vtrGetDrawableIds(const vtrModel* model);
    const uint8_t* vtrGetDrawableConstantFlags(const vtrModel* model);
    const uint8_t* vtrGetDrawableDynamicFlags(const vtrModel* model);
    const int32_t* vtrGetDrawableBlendModes(const vtrModel* model);
    const int32_t* vtrGetDrawableTextureIndices(const vtrModel* model);
    const int32_t* vtrGetDrawableDrawOrders(const vtrModel* model);
    const float* vtrGetDrawableOpacities(const vtrModel* model);
    const int32_t* vtrGetDrawableMaskCounts(const vtrModel* model);
    const int32_t** vtrGetDrawableMasks(const vtrModel* model);
    const int32_t* vtrGetDrawableVertexCounts(const vtrModel* model);
    const vtrVector2** vtrGetDrawableVertexPositions(const vtrModel* model);
    const vtrVector2** vtrGetDrawableVertexUvs(const vtrModel* model);
    const int32_t* vtrGetDrawableIndexCounts(const vtrModel* model);
    const uint16_t** vtrGetDrawableIndices(const vtrModel* model);
    const vtrVector4* vtrGetDrawableMultiplyColors(const vtrModel* model);
    const vtrVector4* vtrGetDrawableScreenColors(const vtrModel* model);
    const int32_t* vtrGetDrawableParentPartIndices(const vtrModel* model);
    /* Arms the dynamic-flag rebuild of the next update; changes no flag at once. */
    void vtrResetDrawableDynamicFlags(vtrModel* model);

    /* Offscreens exist from version 6; before that the count is 0 and the arrays are null. */
    int32_t vtrGetOffscreenCount(const vtrModel* model);
    const int32_t* vtrGetOffscreenBlendModes(const vtrModel* model);
    const float* vtrGetOffscreenOpacities(const vtrModel* model);
    const int32_t* vtrGetOffscreenOwnerIndices(const vtrModel* model);
    const vtrVector4* vtrGetOffscreenMultiplyColors(const vtrModel* model);
    const vtrVector4* vtrGetOffscreenScreenColors(const vtrModel* model);
    const int32_t* vtrGetOffscreenMaskCounts(const vtrModel* model);
    const int32_t** vtrGetOffscreenMasks(const vtrModel* model);
    const uint8_t* vtrGetOffscreenConstantFlags(const vtrModel* model);

#ifdef __cplusplus
}
#endif

#endif /* VTR_CORE_H */
