// User overrides of the multiply and screen colours and of back-face culling.
//
// Drawable and offscreen records take part in resolving what the renderer draws with; part
// records never do: they act only by being copied into their direct child drawables.

#include "Model/VantorModel.hpp"

#include "Utils/VantorDebug.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

// Shorthand for the colour type that the getters below return and the colour records store.
typedef Rendering::VantorRenderer::VantorTextureColor TextureColor;

// Maps x, y, z, w to the constructor's r, g, b, a, the order the setters below use too, so (1,
// 0.5, 0, 1) becomes red 1, green 0.5, blue 0, alpha 1. The resolving getters need it because the
// model's own colours arrive as vectors while the user records already hold texture colours.
TextureColor ToTextureColor(const vtrVector4& c)
{
    return TextureColor(c.x, c.y, c.z, c.w);
}

// Logs at warning level on every call, with no once-only guard, so a caller that polls a
// deprecated getter each frame sends the message each frame.
void Deprecated(const vtrChar* message)
{
    // The message goes in as an argument to "%s", so a percent sign inside it would not be read as
    // a format.
    Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Warning, "%s", message);
}

} // namespace

// ---- Resolved colours -------------------------------------------------------------------------

VantorModel::VantorTextureColor VantorModel::GetMultiplyColor(vtrInt32 drawableIndex) const
{
    // The record is looked up before any flag is tested, so one must exist for this index even
    // when nothing is overridden. The index is not range-checked here.
    const ColorData& record = userDrawableMultiplyColors[drawableIndex];
    // Either flag is enough. The model flag brings no colour of its own: it makes every drawable
    // use its own record. With the model flag on, a record holding (1, 0, 0, 1) with its own flag
    // off still yields (1, 0, 0, 1).
    if (overrideFlagForModelMultiplyColors || record.overrideFlag)
    {
        return record.color;
    }
    // Without an override the model's colour is read at call time, so its changes show up at once.
    // The stored user colour is ignored but not lost.
    return ToTextureColor(GetDrawableMultiplyColor(drawableIndex));
}

// Resolves like the multiply colour but with its own model flag and records, so one kind can be
// overridden while the other still follows the model.
VantorModel::VantorTextureColor VantorModel::GetScreenColor(vtrInt32 drawableIndex) const
{
    const ColorData& record = userDrawableScreenColors[drawableIndex];
    if (overrideFlagForModelScreenColors || record.overrideFlag)
    {
        return record.color;
    }
    return ToTextureColor(GetDrawableScreenColor(drawableIndex));
}

VantorModel::VantorTextureColor VantorModel::GetMultiplyColorOffscreen(vtrInt32 offscreenIndex) const
{
    // Offscreens have their own records, indexed by offscreen rather than drawable; the two index
    // ranges must not be mixed.
    const ColorData& record = userOffscreenMultiplyColors[offscreenIndex];
    // This is the same model flag the drawables use, so switching it affects drawables and
    // offscreens together.
    if (overrideFlagForModelMultiplyColors || record.overrideFlag)
    {
        return record.color;
    }
    return ToTextureColor(GetOffscreenMultiplyColor(offscreenIndex));
}

// Shares the model-wide screen flag with the drawables and takes the colour from the offscreen's
// own record.
VantorModel::VantorTextureColor VantorModel::GetScreenColorOffscreen(vtrInt32 offscreenIndex) const
{
    const ColorData& record = userOffscreenScreenColors[offscreenIndex];
    if (overrideFlagForModelScreenColors || record.overrideFlag)
    {
        return record.color;
    }
    return ToTextureColor(GetOffscreenScreenColor(offscreenIndex));
}

// ---- Stored colours -------------------------------------------------------------------------

void VantorModel::SetMultiplyColor(vtrInt32 drawableIndex, const VantorTextureColor& color)
{
    SetMultiplyColor(drawableIndex, color.R, color.G, color.B, color.A);
}

// Stores the colour and leaves the override flag alone, so GetMultiplyColor returns it only once
// the drawable's flag or the model flag is on. Colour and flag may be set in either order.
void VantorModel::SetMultiplyColor(vtrInt32 drawableIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                                   vtrFloat32 a)
{
    userDrawableMultiplyColors[drawableIndex].color = TextureColor(r, g, b, a);
}

void VantorModel::SetScreenColor(vtrInt32 drawableIndex, const VantorTextureColor& color)
{
    SetScreenColor(drawableIndex, color.R, color.G, color.B, color.A);
}

// Stores only, as for multiply. If the parent part is overriding, its next SetPartScreenColor
// replaces this value, because both write the same drawable record.
void VantorModel::SetScreenColor(vtrInt32 drawableIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                                 vtrFloat32 a)
{
    userDrawableScreenColors[drawableIndex].color = TextureColor(r, g, b, a);
}

void VantorModel::SetMultiplyColorOffscreen(vtrInt32 offscreenIndex, const VantorTextureColor& color)
{
    SetMultiplyColorOffscreen(offscreenIndex, color.R, color.G, color.B, color.A);
}

// Takes effect only while the offscreen's flag or the model-wide multiply flag is on. No part
// setter writes offscreen records, so the value stays until it is set here again.
void VantorModel::SetMultiplyColorOffscreen(vtrInt32 offscreenIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                                            vtrFloat32 a)
{
    userOffscreenMultiplyColors[offscreenIndex].color = TextureColor(r, g, b, a);
}

void VantorModel::SetScreenColorOffscreen(vtrInt32 offscreenIndex, const VantorTextureColor& color)
{
    SetScreenColorOffscreen(offscreenIndex, color.R, color.G, color.B, color.A);
}

void VantorModel::SetScreenColorOffscreen(vtrInt32 offscreenIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                                          vtrFloat32 a)
{
    userOffscreenScreenColors[offscreenIndex].color = TextureColor(r, g, b, a);
}

// Returns the stored part colour whatever the part's flag says. Unlike GetMultiplyColor it
// resolves nothing, so it does not tell what the child drawables are drawn with.
VantorModel::VantorTextureColor VantorModel::GetPartMultiplyColor(vtrInt32 partIndex) const
{
    return userPartMultiplyColors[partIndex].color;
}

VantorModel::VantorTextureColor VantorModel::GetPartScreenColor(vtrInt32 partIndex) const
{
    return userPartScreenColors[partIndex].color;
}

void VantorModel::SetPartMultiplyColor(vtrInt32 partIndex, const VantorTextureColor& color)
{
    SetPartMultiplyColor(partIndex, color.R, color.G, color.B, color.A);
}

// Picks the multiply pair of part and drawable records for the shared helper. The two lists must
// be of the same kind, or a part's multiply colour would land in the drawables' screen records.
void VantorModel::SetPartMultiplyColor(vtrInt32 partIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                                       vtrFloat32 a)
{
    SetPartColor(static_cast<vtrUint32>(partIndex), r, g, b, a, userPartMultiplyColors,
                 userDrawableMultiplyColors);
}

void VantorModel::SetPartScreenColor(vtrInt32 partIndex, const VantorTextureColor& color)
{
    SetPartScreenColor(partIndex, color.R, color.G, color.B, color.A);
}

void VantorModel::SetPartScreenColor(vtrInt32 partIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b,
                                     vtrFloat32 a)
{
    SetPartColor(static_cast<vtrUint32>(partIndex), r, g, b, a, userPartScreenColors,
                 userDrawableScreenColors);
}

// Stores a part's colour and, while the part is overriding, passes it on to its direct child
// drawables. With children 4 and 7 and the flag on, setting red writes red into the part's record
// and into drawable records 4 and 7; with the flag off only the part's record changes.
void VantorModel::SetPartColor(vtrUint32 partIndex, vtrFloat32 r, vtrFloat32 g, vtrFloat32 b, vtrFloat32 a,
                               vtrVector<ColorData>& partColors, vtrVector<ColorData>& drawableColors)
{
    const vtrInt32 part = static_cast<vtrInt32>(partIndex);
    partColors[part].color = TextureColor(r, g, b, a);
    // With the flag off the children keep their own colours. The colour just stored is not wasted:
    // SetOverrideColorForPartColors copies it down when the flag is turned on.
    if (!partColors[part].overrideFlag)
    {
        return;
    }
    const vtrVector<vtrUint32>& children = partChildDrawables[part];
    for (vtrInt32 i = 0; i < children.GetSize(); ++i)
    {
        // Only the colour is copied. A child whose own flag was cleared after the part's was set
        // receives the colour but goes on resolving to the model's, unless the model flag is on.
        drawableColors[static_cast<vtrInt32>(children[i])].color = partColors[part].color;
    }
}

// ---- Colour override flags --------------------------------------------------------------------

vtrBool VantorModel::GetOverrideFlagForDrawableMultiplyColors(vtrInt32 drawableIndex) const
{
    return userDrawableMultiplyColors[drawableIndex].overrideFlag;
}

// Changes the flag alone and keeps the stored colour, so turning it off and on again brings the
// same override back. The parent part writes this same flag, and the last write wins.
void VantorModel::SetOverrideFlagForDrawableMultiplyColors(vtrUint32 drawableIndex, vtrBool value)
{
    userDrawableMultiplyColors[static_cast<vtrInt32>(drawableIndex)].overrideFlag = value;
}

vtrBool VantorModel::GetOverrideFlagForDrawableScreenColors(vtrInt32 drawableIndex) const
{
    return userDrawableScreenColors[drawableIndex].overrideFlag;
}

void VantorModel::SetOverrideFlagForDrawableScreenColors(vtrUint32 drawableIndex, vtrBool value)
{
    userDrawableScreenColors[static_cast<vtrInt32>(drawableIndex)].overrideFlag = value;
}

// Despite the word Color in the name, this returns the part's flag, not a colour.
vtrBool VantorModel::GetOverrideColorForPartMultiplyColors(vtrInt32 partIndex) const
{
    return userPartMultiplyColors[partIndex].overrideFlag;
}

// Also rewrites the flags of the part's direct child drawables, unlike the per-drawable setters,
// which touch one record.
void VantorModel::SetOverrideColorForPartMultiplyColors(vtrUint32 partIndex, vtrBool value)
{
    SetOverrideColorForPartColors(partIndex, value, userPartMultiplyColors, userDrawableMultiplyColors);
}

vtrBool VantorModel::GetOverrideColorForPartScreenColors(vtrInt32 partIndex) const
{
    return userPartScreenColors[partIndex].overrideFlag;
}

void VantorModel::SetOverrideColorForPartScreenColors(vtrUint32 partIndex, vtrBool value)
{
    SetOverrideColorForPartColors(partIndex, value, userPartScreenColors, userDrawableScreenColors);
}

// Switches a part's override and pushes the switch into its direct child drawables, since the
// resolving getters look only at drawable records. If a part holds blue and has children 4 and 7,
// turning it on gives both the flag and blue; turning it off clears both flags.
void VantorModel::SetOverrideColorForPartColors(vtrUint32 partIndex, vtrBool value,
                                                vtrVector<ColorData>& partColors,
                                                vtrVector<ColorData>& drawableColors)
{
    const vtrInt32 part = static_cast<vtrInt32>(partIndex);
    // The part keeps the flag as well because SetPartColor reads it to decide whether later
    // colours go down to the children.
    partColors[part].overrideFlag = value;
    const vtrVector<vtrUint32>& children = partChildDrawables[part];
    for (vtrInt32 i = 0; i < children.GetSize(); ++i)
    {
        ColorData& drawable = drawableColors[static_cast<vtrInt32>(children[i])];
        // Written in both directions, so turning a part off also clears a flag the caller had set
        // directly on a child.
        drawable.overrideFlag = value;
        // On release the child's colour is left as it was. If its own flag or the model flag is
        // turned on later, the last part colour shows unless another was stored meanwhile.
        if (value)
        {
            drawable.color = partColors[part].color;
        }
    }
}

vtrBool VantorModel::GetOverrideFlagForOffscreenMultiplyColors(vtrInt32 offscreenIndex) const
{
    return userOffscreenMultiplyColors[offscreenIndex].overrideFlag;
}

// Affects this one offscreen record; drawables and parts are not touched. While the model-wide
// multiply flag is on, clearing this flag changes nothing in the resolved colour.
void VantorModel::SetOverrideFlagForOffscreenMultiplyColors(vtrUint32 offscreenIndex, vtrBool value)
{
    userOffscreenMultiplyColors[static_cast<vtrInt32>(offscreenIndex)].overrideFlag = value;
}

vtrBool VantorModel::GetOverrideFlagForOffscreenScreenColors(vtrInt32 offscreenIndex) const
{
    return userOffscreenScreenColors[offscreenIndex].overrideFlag;
}

void VantorModel::SetOverrideFlagForOffscreenScreenColors(vtrUint32 offscreenIndex, vtrBool value)
{
    userOffscreenScreenColors[static_cast<vtrInt32>(offscreenIndex)].overrideFlag = value;
}

// ---- Culling ----------------------------------------------------------------------------------

vtrInt32 VantorModel::GetDrawableCulling(vtrInt32 drawableIndex) const
{
    // Culling follows the same rule as the colours: either flag selects the user's record,
    // otherwise the model decides.
    const CullingData& record = userDrawableCullings[drawableIndex];
    if (overrideFlagForModelCullings || record.overrideFlag)
    {
        // The stored number is returned as it was set, not reduced to 0 or 1, so callers should
        // test it against zero rather than compare it with 1.
        return record.isCulling;
    }
    // A drawable marked double-sided must show its back faces, so the bit being set gives 0 (no
    // culling) and the bit being clear gives 1. The mask keeps other constant flags from affecting
    // the result.
    return (vtrGetDrawableConstantFlags(model)[drawableIndex] & vtrIsDoubleSided) == 0 ? 1 : 0;
}

// Has no effect on GetDrawableCulling until the drawable's flag or the model-wide culling flag is
// on.
void VantorModel::SetDrawableCulling(vtrInt32 drawableIndex, vtrInt32 isCulling)
{
    userDrawableCullings[drawableIndex].isCulling = isCulling;
}

vtrInt32 VantorModel::GetOffscreenCulling(vtrInt32 offscreenIndex) const
{
    const CullingData& record = userOffscreenCullings[offscreenIndex];
    // The model-wide culling flag is shared with the drawables, while the value still comes from
    // the offscreen's own record.
    if (overrideFlagForModelCullings || record.overrideFlag)
    {
        return record.isCulling;
    }
    // Same double-sided test as for drawables, but on the offscreen flag array, which is indexed
    // by offscreen.
    return (vtrGetOffscreenConstantFlags(model)[offscreenIndex] & vtrIsDoubleSided) == 0 ? 1 : 0;
}

void VantorModel::SetOffscreenCulling(vtrInt32 offscreenIndex, vtrInt32 isCulling)
{
    userOffscreenCullings[offscreenIndex].isCulling = isCulling;
}

vtrBool VantorModel::GetOverrideFlagForDrawableCullings(vtrInt32 drawableIndex) const
{
    return userDrawableCullings[drawableIndex].overrideFlag;
}

// Leaves the stored culling value alone, so set that value first if the switch must not expose an
// older one.
void VantorModel::SetOverrideFlagForDrawableCullings(vtrUint32 drawableIndex, vtrBool isOverriddenCullings)
{
    userDrawableCullings[static_cast<vtrInt32>(drawableIndex)].overrideFlag = isOverriddenCullings;
}

vtrBool VantorModel::GetOverrideFlagForOffscreenCullings(vtrInt32 offscreenIndex) const
{
    return userOffscreenCullings[offscreenIndex].overrideFlag;
}

void VantorModel::SetOverrideFlagForOffscreenCullings(vtrInt32 offscreenIndex, vtrBool isOverriddenCullings)
{
    userOffscreenCullings[offscreenIndex].overrideFlag = isOverriddenCullings;
}

// ---- Deprecated names -------------------------------------------------------------------------

vtrBool VantorModel::GetOverwriteFlagForModelMultiplyColors() const
{
    // The wrappers from here on log a warning and then forward to the new name, so old callers get
    // the same result and the same side effects. Behaviour changes belong in the new methods,
    // where both names pick them up.
    Deprecated("[VTR][W]GetOverwriteFlagForModelMultiplyColors() is a deprecated function. "
               "Please use GetOverrideFlagForModelMultiplyColors().\n");
    return GetOverrideFlagForModelMultiplyColors();
}

vtrBool VantorModel::GetOverwriteFlagForModelScreenColors() const
{
    Deprecated("[VTR][W]GetOverwriteFlagForModelScreenColors() is a deprecated function. "
               "Please use GetOverrideFlagForModelScreenColors().\n");
    return GetOverrideFlagForModelScreenColors();
}

void VantorModel::SetOverwriteFlagForModelMultiplyColors(vtrBool value)
{
    Deprecated("[VTR][W]SetOverwriteFlagForModelMultiplyColors(vtrBool value) is a deprecated function. "
               "Please use SetOverrideFlagForModelMultiplyColors(vtrBool value).\n");
    SetOverrideFlagForModelMultiplyColors(value);
}

void VantorModel::SetOverwriteFlagForModelScreenColors(vtrBool value)
{
    Deprecated("[VTR][W]SetOverwriteFlagForModelScreenColors(vtrBool value) is a deprecated function. "
               "Please use SetOverrideFlagForModelScreenColors(vtrBool value).\n");
    SetOverrideFlagForModelScreenColors(value);
}

vtrBool VantorModel::GetOverwriteFlagForDrawableMultiplyColors(vtrInt32 drawableIndex) const
{
    Deprecated(
        "[VTR][W]GetOverwriteFlagForDrawableMultiplyColors(vtrInt32 drawableIndex) is a deprecated function. "
        "Please use GetOverrideFlagForDrawableMultiplyColors(vtrInt32 drawableIndex).\n");
    return GetOverrideFlagForDrawableMultiplyColors(drawableIndex);
}

vtrBool VantorModel::GetOverwriteFlagForDrawableScreenColors(vtrInt32 drawableIndex) const
{
    Deprecated(
        "[VTR][W]GetOverwriteFlagForDrawableScreenColors(vtrInt32 drawableIndex) is a deprecated function. "
        "Please use GetOverrideFlagForDrawableScreenColors(vtrInt32 drawableIndex).\n");
    return GetOverrideFlagForDrawableScreenColors(drawableIndex);
}

void VantorModel::SetOverwriteFlagForDrawableMultiplyColors(vtrUint32 drawableIndex, vtrBool value)
{
    Deprecated(
        "[VTR][W]SetOverwriteFlagForDrawableMultiplyColors(vtrUint32 drawableIndex, vtrBool value) is a "
        "deprecated function. Please use SetOverrideFlagForDrawableMultiplyColors(vtrUint32 drawableIndex, "
        "vtrBool value).\n");
    SetOverrideFlagForDrawableMultiplyColors(drawableIndex, value);
}

void VantorModel::SetOverwriteFlagForDrawableScreenColors(vtrUint32 drawableIndex, vtrBool value)
{
    Deprecated(
        "[VTR][W]SetOverwriteFlagForDrawableScreenColors(vtrUint32 drawableIndex, vtrBool value) is a "
        "deprecated function. Please use SetOverrideFlagForDrawableScreenColors(vtrUint32 drawableIndex, "
        "vtrBool value).\n");
    SetOverrideFlagForDrawableScreenColors(drawableIndex, value);
}

vtrBool VantorModel::GetOverwriteColorForPartMultiplyColors(vtrInt32 partIndex) const
{
    Deprecated("[VTR][W]GetOverwriteColorForPartMultiplyColors(vtrInt32 partIndex) is a deprecated function. "
               "Please use GetOverrideColorForPartMultiplyColors(vtrInt32 partIndex).\n");
    return GetOverrideColorForPartMultiplyColors(partIndex);
}

vtrBool VantorModel::GetOverwriteColorForPartScreenColors(vtrInt32 partIndex) const
{
    Deprecated("[VTR][W]GetOverwriteColorForPartScreenColors(vtrInt32 partIndex) is a deprecated function. "
               "Please use GetOverrideColorForPartScreenColors(vtrInt32 partIndex).\n");
    return GetOverrideColorForPartScreenColors(partIndex);
}

void VantorModel::SetOverwriteColorForPartMultiplyColors(vtrUint32 partIndex, vtrBool value)
{
    Deprecated(
        "[VTR][W]SetOverwriteColorForPartMultiplyColors(vtrUint32 partIndex, vtrBool value) is a deprecated "
        "function. Please use SetOverrideColorForPartMultiplyColors(vtrUint32 partIndex, vtrBool value).\n");
    // The forwarded call also updates the flags, and when turning on the colours, of the part's
    // direct child drawables.
    SetOverrideColorForPartMultiplyColors(partIndex, value);
}

void VantorModel::SetOverwriteColorForPartScreenColors(vtrUint32 partIndex, vtrBool value)
{
    Deprecated(
        "[VTR][W]SetOverwriteColorForPartScreenColors(vtrUint32 partIndex, vtrBool value) is a deprecated "
        "function. Please use SetOverrideColorForPartScreenColors(vtrUint32 partIndex, vtrBool value).\n");
    SetOverrideColorForPartScreenColors(partIndex, value);
}

vtrBool VantorModel::GetOverwriteFlagForModelCullings() const
{
    Deprecated("[VTR][W]GetOverwriteFlagForModelCullings() is a deprecated function. "
               "Please use GetOverrideFlagForModelCullings().\n");
    return GetOverrideFlagForModelCullings();
}

void VantorModel::SetOverwriteFlagForModelCullings(vtrBool isOverriddenCullings)
{
    Deprecated("[VTR][W]SetOverwriteFlagForModelCullings(vtrBool value) is a deprecated function. "
               "Please use SetOverrideFlagForModelCullings(vtrBool value).\n");
    SetOverrideFlagForModelCullings(isOverriddenCullings);
}

vtrBool VantorModel::GetOverwriteFlagForDrawableCullings(vtrInt32 drawableIndex) const
{
    Deprecated(
        "[VTR][W]GetOverwriteFlagForDrawableCullings(vtrInt32 drawableIndex) is a deprecated function. "
        "Please use GetOverrideFlagForDrawableCullings(vtrInt32 drawableIndex).\n");
    return GetOverrideFlagForDrawableCullings(drawableIndex);
}

void VantorModel::SetOverwriteFlagForDrawableCullings(vtrUint32 drawableIndex, vtrBool isOverriddenCullings)
{
    Deprecated(
        "[VTR][W]SetOverwriteFlagForDrawableCullings(vtrUint32 drawableIndex, vtrBool value) is a deprecated "
        "function. Please use SetOverrideFlagForDrawableCullings(vtrUint32 drawableIndex, vtrBool value).\n");
    // Changes one drawable's flag only; the model-wide culling flag has its own wrapper above.
    SetOverrideFlagForDrawableCullings(drawableIndex, isOverriddenCullings);
}

} // namespace Framework
} // namespace Vantor
