#pragma once

#include <vtrCore.h>

#include "../Id/VantorId.hpp"
#include "../Math/VantorMath.hpp"
#include "../Rendering/VantorRenderer.hpp"
#include "../Rendering/vtrBlendMode.hpp"
#include "../Type/vtrMap.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{

class VantorMoc;

/**
 * One model instance: the wrapper over a core model that everything animating or drawing
 * a model goes through.
 *
 * Parameter writes take a value and a blend weight and are clamped to the parameter's
 * range, or wrapped for repeating parameters. Ids the moc does not have still get indices
 * of their own (from the parameter or part count upwards), whose values the wrapper keeps
 * aside, so that motions written for another model can run on this one. On top of the
 * core it keeps user overrides of multiply and screen colours and of back-face culling,
 * and, for models that draw through offscreens or extended blend modes, the parts
 * hierarchy.
 *
 * Created only by VantorMoc::CreateModel, destroyed only by VantorMoc::DeleteModel. No
 * operation checks the indices it is given: take them from the wrapper's own counts and
 * look-ups.
 */
class VantorModel
{
public:
    /** Repeat override of one parameter. */
    struct ParameterRepeatData
    {
        ParameterRepeatData() : overrideFlag(false), repeatFlag(false) {}
        ParameterRepeatData(vtrBool isOverridden, vtrBool isRepeated)
            : overrideFlag(isOverridden), repeatFlag(isRepeated)
        {
        }

        vtrBool overrideFlag; // repeatFlag decides instead of the core's flag
        vtrBool repeatFlag;
    };

    /** A user colour and whether it replaces the core's colour. */
    struct ColorData
    {
        ColorData() : overrideFlag(false), color() {}
        ColorData(vtrBool isOverridden, const Rendering::VantorRenderer::VantorTextureColor& c)
            : overrideFlag(isOverridden), color(c)
        {
        }

        vtrBool overrideFlag;
        Rendering::VantorRenderer::VantorTextureColor color;
    };

    /** A user back-face culling setting and whether it replaces the moc's. */
    struct CullingData
    {
        CullingData() : overrideFlag(false), isCulling(0) {}
        CullingData(vtrBool isOverridden, vtrInt32 culling) : overrideFlag(isOverridden), isCulling(culling)
        {
        }

        vtrBool overrideFlag;
        vtrInt32 isCulling; // nonzero: back faces are culled
    };

    /** One direct child of a part in the parts hierarchy. */
    struct VantorModelObjectInfo
    {
        enum ObjectType : vtrInt32
        {
            ObjectType_Drawable = 0,
            ObjectType_Parts = 1,
        };

        VantorModelObjectInfo() : objectType(ObjectType_Drawable), objectIndex(0) {}
        VantorModelObjectInfo(vtrInt32 type, vtrInt32 index) : objectType(type), objectIndex(index) {}

        vtrInt32 objectType;  // ObjectType_Drawable or ObjectType_Parts
        vtrInt32 objectIndex; // the drawable or part index
    };

    /** Everything drawable beneath a part, depth first. */
    struct PartChildDrawObjects
    {
        vtrVector<vtrUint32> drawableIndices;
        vtrVector<vtrUint32> offscreenIndices;
    };

    /** A part's direct children (child parts first) and everything drawable beneath it. */
    struct VantorModelPartInfo
    {
        vtrUint32 GetChildObjectCount() const { return static_cast<vtrUint32>(objects.GetSize()); }

        vtrVector<VantorModelObjectInfo> objects;
        PartChildDrawObjects childDrawObjects;
    };

    typedef Rendering::VantorRenderer::VantorTextureColor VantorTextureColor;

    // ---- Life cycle -----------------------------------------------------------------------

    /** The core model handle. */
    vtrModel* GetModel() const { return model; }

    /** Evaluates the model and arms the core's dynamic-flag rebuild for the next update. */
    void Update();

    // ---- Canvas (0 without a core model) ----------------------------------------------------

    vtrFloat32 GetCanvasWidthPixel() const;
    vtrFloat32 GetCanvasHeightPixel() const;
    vtrFloat32 GetPixelsPerUnit() const;
    /** Canvas width in model units. */
    vtrFloat32 GetCanvasWidth() const;
    /** Canvas height in model units. */
    vtrFloat32 GetCanvasHeight() const;

    // ---- Parameters -------------------------------------------------------------------------

    vtrInt32 GetParameterCount() const;
    VantorIdHandle GetParameterId(vtrUint32 parameterIndex) const;

    /**
     * The index of the parameter with this id. An id the moc lacks is given an index of its
     * own, at least the parameter count and never reused, whose value starts at 0.
     */
    vtrInt32 GetParameterIndex(VantorIdHandle parameterId);

    /** 0 normal, 1 blend shape. */
    vtrInt32 GetParameterType(vtrUint32 parameterIndex) const;
    vtrFloat32 GetParameterDefaultValue(vtrUint32 parameterIndex) const;
    vtrFloat32 GetParameterMaximumValue(vtrUint32 parameterIndex) const;
    vtrFloat32 GetParameterMinimumValue(vtrUint32 parameterIndex) const;
    /** The core's repeat flag of the parameter. */
    vtrBool GetParameterRepeats(vtrUint32 parameterIndex) const;

    vtrFloat32 GetParameterValue(VantorIdHandle parameterId);
    vtrFloat32 GetParameterValue(vtrInt32 parameterIndex);

    /**
     * Stores value blended with the current value: current × (1 − weight) + value × weight
     * (exactly value for weight 1). Real parameters take the value clamped to their range,
     * or wrapped when IsRepeat, before the blend.
     */
    void SetParameterValue(VantorIdHandle parameterId, vtrFloat32 value, vtrFloat32 weight = 1.0f);
    void SetParameterValue(vtrInt32 parameterIndex, vtrFloat32 value, vtrFloat32 weight = 1.0f);

    /** Sets current + value × weight. */
    void AddParameterValue(VantorIdHandle parameterId, vtrFloat32 value, vtrFloat32 weight = 1.0f);
    void AddParameterValue(vtrInt32 parameterIndex, vtrFloat32 value, vtrFloat32 weight = 1.0f);

    /** Sets current × (1 + (value − 1) × weight). */
    void MultiplyParameterValue(VantorIdHandle parameterId, vtrFloat32 value, vtrFloat32 weight = 1.0f);
    void MultiplyParameterValue(vtrInt32 parameterIndex, vtrFloat32 value, vtrFloat32 weight = 1.0f);

    /** Whether writes to the parameter wrap around its range instead of clamping. */
    vtrBool IsRepeat(vtrInt32 parameterIndex) const;
    /** value wrapped into the parameter's range (unchanged for an absent id's index). */
    vtrFloat32 GetParameterRepeatValue(vtrInt32 parameterIndex, vtrFloat32 value) const;
    /** value clamped into the parameter's range (unchanged for an absent id's index). */
    vtrFloat32 GetParameterClampValue(vtrInt32 parameterIndex, vtrFloat32 value) const;

    /** Restores the values stored by SaveParameters; nothing before the first save. */
    void LoadParameters();
    /** Stores the current values of all real parameters. */
    void SaveParameters();

    // ---- Repeat overrides ------------------------------------------------------------------

    /**
     * While set (the default), the per-parameter repeat flags decide for every parameter
     * and the core's repeat flags are ignored.
     */
    vtrBool GetOverrideFlagForModelParameterRepeat() const { return overrideFlagForModelParameterRepeat; }
    void SetOverrideFlagForModelParameterRepeat(vtrBool isRepeat)
    {
        overrideFlagForModelParameterRepeat = isRepeat;
    }
    vtrBool GetOverrideFlagForParameterRepeat(vtrInt32 parameterIndex) const;
    void SetOverrideFlagForParameterRepeat(vtrInt32 parameterIndex, vtrBool value);
    vtrBool GetRepeatFlagForParameterRepeat(vtrInt32 parameterIndex) const;
    void SetRepeatFlagForParameterRepeat(vtrInt32 parameterIndex, vtrBool value);

    // ---- Parts ------------------------------------------------------------------------------

    vtrInt32 GetPartCount() const;
    VantorIdHandle GetPartId(vtrUint32 partIndex) const;
    /** As GetParameterIndex, for parts; an absent part's opacity starts at 0. */
    vtrInt32 GetPartIndex(VantorIdHandle partId);

    void SetPartOpacity(VantorIdHandle partId, vtrFloat32 opacity);
    void SetPartOpacity(vtrInt32 partIndex, vtrFloat32 opacity);
    vtrFloat32 GetPartOpacity(VantorIdHandle partId);
    vtrFloat32 GetPartOpacity(vtrInt32 partIndex);

    /** -1 for a root part. */
    vtrInt32 GetPartParentPartIndex(vtrUint32 partIndex) const;
    const vtrInt32* GetPartParentPartIndices() const;
    /** Per part, the offscreen it owns or -1. */
    const vtrInt32* GetPartOffscreenIndices() const;

    // ---- Drawables --------------------------------------------------------------------------

    vtrInt32 GetDrawableCount() const;
    VantorIdHandle GetDrawableId(vtrInt32 drawableIndex) const;
    /** -1 when the moc has no drawable with this id. */
    vtrInt32 GetDrawableIndex(VantorIdHandle drawableId) const;

    vtrInt32 GetDrawableTextureIndex(vtrInt32 drawableIndex) const;
    /** Older name of GetDrawableTextureIndex. */
    vtrInt32 GetDrawableTextureIndices(vtrInt32 drawableIndex) const
    {
        return GetDrawableTextureIndex(drawableIndex);
    }

    vtrInt32 GetDrawableVertexCount(vtrInt32 drawableIndex) const;
    vtrInt32 GetDrawableVertexIndexCount(vtrInt32 drawableIndex) const;
    /** Three vertex indices per triangle. */
    const vtrUint16* GetDrawableVertexIndices(vtrInt32 drawableIndex) const;
    /** Vertex positions of the last update, in model units. */
    const vtrVector2* GetDrawableVertexPositions(vtrInt32 drawableIndex) const;
    /** GetDrawableVertexPositions as x, y pairs of floats. */
    const vtrFloat32* GetDrawableVertices(vtrInt32 drawableIndex) const;
    const vtrVector2* GetDrawableVertexUvs(vtrInt32 drawableIndex) const;
    vtrFloat32 GetDrawableOpacity(vtrInt32 drawableIndex) const;
    /** The core's colours of the last update (x, y, z, w = R, G, B, A), without user overrides. */
    vtrVector4 GetDrawableMultiplyColor(vtrInt32 drawableIndex) const;
    vtrVector4 GetDrawableScreenColor(vtrInt32 drawableIndex) const;
    vtrInt32 GetDrawableParentPartIndex(vtrUint32 drawableIndex) const;
    vtrBool GetDrawableInvertedMask(vtrInt32 drawableIndex) const;
    vtrBlendMode GetDrawableBlendModeType(vtrInt32 drawableIndex) const;
    /** Deprecated: 1 additive, 2 multiplicative, 0 otherwise, from the constant flags. */
    vtrInt32 GetDrawableBlendMode(vtrInt32 drawableIndex) const;
    const vtrInt32** GetDrawableMasks() const;
    const vtrInt32* GetDrawableMaskCounts() const;
    /** One per drawable followed by one per offscreen. */
    const vtrInt32* GetRenderOrders() const;
    /** Whether any drawable is masked. */
    vtrBool IsUsingMasking() const;

    // Bits of the dynamic flags of the last update.
    vtrBool GetDrawableDynamicFlagIsVisible(vtrInt32 drawableIndex) const;
    vtrBool GetDrawableDynamicFlagVisibilityDidChange(vtrInt32 drawableIndex) const;
    vtrBool GetDrawableDynamicFlagOpacityDidChange(vtrInt32 drawableIndex) const;
    vtrBool GetDrawableDynamicFlagDrawOrderDidChange(vtrInt32 drawableIndex) const;
    vtrBool GetDrawableDynamicFlagRenderOrderDidChange(vtrInt32 drawableIndex) const;
    vtrBool GetDrawableDynamicFlagVertexPositionsDidChange(vtrInt32 drawableIndex) const;
    vtrBool GetDrawableDynamicFlagBlendColorDidChange(vtrInt32 drawableIndex) const;

    // ---- Offscreens -------------------------------------------------------------------------

    /** 0 before moc3 version 6. */
    vtrInt32 GetOffscreenCount() const;
    /** 1 for an index outside the offscreens. */
    vtrFloat32 GetOffscreenOpacity(vtrInt32 offscreenIndex) const;
    vtrVector4 GetOffscreenMultiplyColor(vtrInt32 offscreenIndex) const;
    vtrVector4 GetOffscreenScreenColor(vtrInt32 offscreenIndex) const;
    vtrBlendMode GetOffscreenBlendModeType(vtrInt32 offscreenIndex) const;
    vtrBool GetOffscreenInvertedMask(vtrInt32 offscreenIndex) const;
    const vtrInt32** GetOffscreenMasks() const;
    const vtrInt32* GetOffscreenMaskCounts() const;
    /** Per offscreen, the part that owns it. */
    const vtrInt32* GetOffscreenOwnerIndices() const;
    /** The id of the part that owns the offscreen; null when the owner is not a part. */
    VantorIdHandle GetOffscreenOwnerId(vtrUint32 offscreenIndex) const;
    /** Whether any offscreen is masked. */
    vtrBool IsUsingMaskingForOffscreen() const;

    // ---- Resolved colours (what the renderer draws with) ------------------------------------

    VantorTextureColor GetMultiplyColor(vtrInt32 drawableIndex) const;
    VantorTextureColor GetScreenColor(vtrInt32 drawableIndex) const;
    VantorTextureColor GetMultiplyColorOffscreen(vtrInt32 offscreenIndex) const;
    VantorTextureColor GetScreenColorOffscreen(vtrInt32 offscreenIndex) const;

    // ---- Stored user colours (used while an override flag is set) ---------------------------

    void SetMultiplyColor(vtrInt32 drawableIndex, const VantorTextureColor& color);
    void SetMultiplyColor(vtrInt32 drawableIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                          vtrFloat32 a = 1.0f);
    void SetScreenColor(vtrInt32 drawableIndex, const VantorTextureColor& color);
    void SetScreenColor(vtrInt32 drawableIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                        vtrFloat32 a = 1.0f);
    void SetMultiplyColorOffscreen(vtrInt32 offscreenIndex, const VantorTextureColor& color);
    void SetMultiplyColorOffscreen(vtrInt32 offscreenIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                                   vtrFloat32 a = 1.0f);
    void SetScreenColorOffscreen(vtrInt32 offscreenIndex, const VantorTextureColor& color);
    void SetScreenColorOffscreen(vtrInt32 offscreenIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                                 vtrFloat32 a = 1.0f);

    /**
     * A part's colour. While the part's override flag is set, the colour is copied into the
     * records of the part's direct child drawables as well.
     */
    VantorTextureColor GetPartMultiplyColor(vtrInt32 partIndex) const;
    VantorTextureColor GetPartScreenColor(vtrInt32 partIndex) const;
    void SetPartMultiplyColor(vtrInt32 partIndex, const VantorTextureColor& color);
    void SetPartMultiplyColor(vtrInt32 partIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                              vtrFloat32 a = 1.0f);
    void SetPartScreenColor(vtrInt32 partIndex, const VantorTextureColor& color);
    void SetPartScreenColor(vtrInt32 partIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                            vtrFloat32 a = 1.0f);

    // ---- Colour override flags ----------------------------------------------------------------

    vtrBool GetOverrideFlagForModelMultiplyColors() const { return overrideFlagForModelMultiplyColors; }
    void SetOverrideFlagForModelMultiplyColors(vtrBool value) { overrideFlagForModelMultiplyColors = value; }
    vtrBool GetOverrideFlagForModelScreenColors() const { return overrideFlagForModelScreenColors; }
    void SetOverrideFlagForModelScreenColors(vtrBool value) { overrideFlagForModelScreenColors = value; }

    vtrBool GetOverrideFlagForDrawableMultiplyColors(vtrInt32 drawableIndex) const;
    void SetOverrideFlagForDrawableMultiplyColors(vtrUint32 drawableIndex, vtrBool value);
    vtrBool GetOverrideFlagForDrawableScreenColors(vtrInt32 drawableIndex) const;
    void SetOverrideFlagForDrawableScreenColors(vtrUint32 drawableIndex, vtrBool value);

    /**
     * A part's override flag. Setting it sets (or clears) the flags of the part's direct
     * child drawables too, and when set copies the part's stored colour into them.
     */
    vtrBool GetOverrideColorForPartMultiplyColors(vtrInt32 partIndex) const;
    void SetOverrideColorForPartMultiplyColors(vtrUint32 partIndex, vtrBool value);
    vtrBool GetOverrideColorForPartScreenColors(vtrInt32 partIndex) const;
    void SetOverrideColorForPartScreenColors(vtrUint32 partIndex, vtrBool value);

    vtrBool GetOverrideFlagForOffscreenMultiplyColors(vtrInt32 offscreenIndex) const;
    void SetOverrideFlagForOffscreenMultiplyColors(vtrUint32 offscreenIndex, vtrBool value);
    vtrBool GetOverrideFlagForOffscreenScreenColors(vtrInt32 offscreenIndex) const;
    void SetOverrideFlagForOffscreenScreenColors(vtrUint32 offscreenIndex, vtrBool value);

    // ---- Culling --------------------------------------------------------------------------

    /** Nonzero when back faces are culled: the stored value while overridden, else unless double-sided. */
    vtrInt32 GetDrawableCulling(vtrInt32 drawableIndex) const;
    void SetDrawableCulling(vtrInt32 drawableIndex, vtrInt32 isCulling);
    vtrInt32 GetOffscreenCulling(vtrInt32 offscreenIndex) const;
    void SetOffscreenCulling(vtrInt32 offscreenIndex, vtrInt32 isCulling);

    vtrBool GetOverrideFlagForModelCullings() const { return overrideFlagForModelCullings; }
    void SetOverrideFlagForModelCullings(vtrBool isOverriddenCullings)
    {
        overrideFlagForModelCullings = isOverriddenCullings;
    }
    vtrBool GetOverrideFlagForDrawableCullings(vtrInt32 drawableIndex) const;
    void SetOverrideFlagForDrawableCullings(vtrUint32 drawableIndex, vtrBool isOverriddenCullings);
    vtrBool GetOverrideFlagForOffscreenCullings(vtrInt32 offscreenIndex) const;
    void SetOverrideFlagForOffscreenCullings(vtrInt32 offscreenIndex, vtrBool isOverriddenCullings);

    // ---- Deprecated names: each logs a warning and forwards --------------------------------

    vtrBool GetOverwriteFlagForModelMultiplyColors() const;
    vtrBool GetOverwriteFlagForModelScreenColors() const;
    void SetOverwriteFlagForModelMultiplyColors(vtrBool value);
    void SetOverwriteFlagForModelScreenColors(vtrBool value);
    vtrBool GetOverwriteFlagForDrawableMultiplyColors(vtrInt32 drawableIndex) const;
    vtrBool GetOverwriteFlagForDrawableScreenColors(vtrInt32 drawableIndex) const;
    void SetOverwriteFlagForDrawableMultiplyColors(vtrUint32 drawableIndex, vtrBool value);
    void SetOverwriteFlagForDrawableScreenColors(vtrUint32 drawableIndex, vtrBool value);
    vtrBool GetOverwriteColorForPartMultiplyColors(vtrInt32 partIndex) const;
    vtrBool GetOverwriteColorForPartScreenColors(vtrInt32 partIndex) const;
    void SetOverwriteColorForPartMultiplyColors(vtrUint32 partIndex, vtrBool value);
    void SetOverwriteColorForPartScreenColors(vtrUint32 partIndex, vtrBool value);
    vtrBool GetOverwriteFlagForModelCullings() const;
    void SetOverwriteFlagForModelCullings(vtrBool isOverriddenCullings);
    vtrBool GetOverwriteFlagForDrawableCullings(vtrInt32 drawableIndex) const;
    void SetOverwriteFlagForDrawableCullings(vtrUint32 drawableIndex, vtrBool isOverriddenCullings);

    // ---- Whole model and hierarchy ----------------------------------------------------------

    /** Whole-model opacity; stored only, nothing here applies it to the drawables. */
    vtrFloat32 GetModelOpacity() const { return modelOpacity; }
    void SetModelOpacity(vtrFloat32 value) { modelOpacity = value; }

    /** Whether the model has offscreens or a drawable with a blend mode beyond the simple three. */
    vtrBool IsBlendModeEnabled() const { return blendModeEnabled; }

    /** A copy of the hierarchy: one entry per part when IsBlendModeEnabled, else empty. */
    vtrVector<VantorModelPartInfo> GetPartsHierarchy() const { return partsHierarchy; }

    /**
     * Fills the part's child draw objects once (they are built at initialisation already).
     * Ignored, with a warning, for an index outside the hierarchy.
     */
    void GetPartChildDrawObjects(vtrInt32 partIndex);

    virtual ~VantorModel();

private:
    friend class VantorMoc;

    explicit VantorModel(vtrModel* coreModel);
    VantorModel(const VantorModel&) = delete;
    VantorModel& operator=(const VantorModel&) = delete;

    void Initialize();
    void InitializeBlendMode();
    void InitializeOffscreen();
    void SetupPartsHierarchy();

    // Builds the child draw objects of partIndex and of the parts beneath it. partStates
    // (one byte per part) marks parts on the walk and parts already built, so that a
    // parent loop in a damaged moc ends instead of recursing forever.
    void BuildPartChildDrawObjects(vtrInt32 partIndex, vtrVector<vtrByte>& partStates);

    vtrBool IsAbsentParameterIndex(vtrInt32 parameterIndex) const;

    // Stores the part colour and, while the part is overridden, copies it into the part's
    // direct child drawables.
    void SetPartColor(vtrUint32 partIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b, vtrFloat32 a,
                      vtrVector<ColorData>& partColors, vtrVector<ColorData>& drawableColors);

    // Sets the part's override flag and that of its direct child drawables; when set, the
    // part's colour goes into the drawables too.
    void SetOverrideColorForPartColors(vtrUint32 partIndex, vtrBool value, vtrVector<ColorData>& partColors,
                                       vtrVector<ColorData>& drawableColors);

    vtrMap<vtrInt32, vtrFloat32> absentPartOpacities;
    vtrMap<VantorIdHandle, vtrInt32> absentPartIds;
    vtrMap<vtrInt32, vtrFloat32> absentParameterValues;
    vtrMap<VantorIdHandle, vtrInt32> absentParameterIds;
    vtrVector<vtrFloat32> savedParameters;
    vtrModel* model; // instance memory, 16-byte aligned, freed by the destructor
    vtrFloat32* parameterValues;
    const vtrFloat32* parameterMaximumValues;
    const vtrFloat32* parameterMinimumValues;
    vtrFloat32* partOpacities;
    vtrFloat32 modelOpacity;
    vtrVector<VantorIdHandle> parameterIds;
    vtrVector<VantorIdHandle> partIds;
    vtrVector<VantorIdHandle> drawableIds;
    vtrVector<ParameterRepeatData> parameterRepeatData;
    vtrVector<ColorData> userDrawableScreenColors;
    vtrVector<ColorData> userDrawableMultiplyColors;
    vtrVector<ColorData> userPartScreenColors;
    vtrVector<ColorData> userPartMultiplyColors;
    vtrVector<ColorData> userOffscreenScreenColors;
    vtrVector<ColorData> userOffscreenMultiplyColors;
    vtrVector<CullingData> userDrawableCullings;
    vtrVector<CullingData> userOffscreenCullings;
    vtrVector<vtrVector<vtrUint32>> partChildDrawables;
    vtrBool overrideFlagForModelParameterRepeat;
    vtrBool overrideFlagForModelMultiplyColors;
    vtrBool overrideFlagForModelScreenColors;
    vtrBool overrideFlagForModelCullings;
    vtrBool blendModeEnabled;
    vtrVector<VantorModelPartInfo> partsHierarchy;
};

// The accessors a motion frame calls for every curve, inline so that a frame pays no call for
// them.

inline VantorIdHandle VantorModel::GetParameterId(vtrUint32 parameterIndex) const
{
    return parameterIds[static_cast<vtrInt32>(parameterIndex)];
}

inline vtrBool VantorModel::IsAbsentParameterIndex(vtrInt32 parameterIndex) const
{
    return absentParameterValues.IsExist(parameterIndex);
}

inline vtrFloat32 VantorModel::GetParameterValue(vtrInt32 parameterIndex)
{
    if (IsAbsentParameterIndex(parameterIndex))
    {
        return absentParameterValues[parameterIndex];
    }
    return parameterValues[parameterIndex];
}

inline vtrBool VantorModel::IsRepeat(vtrInt32 parameterIndex) const
{
    if (IsAbsentParameterIndex(parameterIndex))
    {
        return false;
    }
    const ParameterRepeatData& record = parameterRepeatData[parameterIndex];
    if (overrideFlagForModelParameterRepeat || record.overrideFlag)
    {
        return record.repeatFlag;
    }
    return vtrGetParameterRepeats(model)[parameterIndex] != 0;
}

inline vtrFloat32 VantorModel::GetParameterClampValue(vtrInt32 parameterIndex, vtrFloat32 value) const
{
    if (IsAbsentParameterIndex(parameterIndex))
    {
        return value;
    }
    return VantorMath::ClampF(value, parameterMinimumValues[parameterIndex],
                              parameterMaximumValues[parameterIndex]);
}

inline void VantorModel::SetParameterValue(vtrInt32 parameterIndex, vtrFloat32 value, vtrFloat32 weight)
{
    if (IsAbsentParameterIndex(parameterIndex))
    {
        vtrFloat32& stored = absentParameterValues[parameterIndex];
        // A NaN weight counts as "not 1" and blends.
        if (weight != 1.0f)
        {
            value = stored * (1.0f - weight) + value * weight;
        }
        stored = value;
        return;
    }

    value = IsRepeat(parameterIndex) ? GetParameterRepeatValue(parameterIndex, value)
                                     : GetParameterClampValue(parameterIndex, value);
    if (weight != 1.0f)
    {
        value = parameterValues[parameterIndex] * (1.0f - weight) + value * weight;
    }
    parameterValues[parameterIndex] = value;
}

} // namespace Framework
} // namespace Vantor
