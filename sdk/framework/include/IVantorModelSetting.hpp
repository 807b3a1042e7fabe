#pragma once

#include "Id/VantorId.hpp"
#include "Type/vtrMap.hpp"
#include "Type/vtrString.hpp"
#include "Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * What the SDK asks of a model's settings: its files, expressions, motion groups, hit
 * areas, parameter groups and layout. File names are returned exactly as written, relative
 * to the model's folder. Texts belong to the implementation and live as long as it does.
 *
 * Index arguments are not checked against the matching count; callers keep them below it.
 */
class IVantorModelSetting
{
public:
    virtual ~IVantorModelSetting() {}

    /** The moc3 file; empty when none is named. */
    virtual const vtrChar* GetModelFileName() const = 0;

    /** Number of textures, in texture-index order. */
    virtual vtrInt32 GetTextureCount() const = 0;

    /** The folder of the first texture, without a final slash; empty when it has none. */
    virtual const vtrChar* GetTextureDirectory() const = 0;

    virtual const vtrChar* GetTextureFileName(vtrInt32 index) const = 0;

    virtual vtrInt32 GetHitAreasCount() const = 0;

    /** The interned drawable id of the hit area. */
    virtual VantorIdHandle GetHitAreaId(vtrInt32 index) const = 0;

    virtual const vtrChar* GetHitAreaName(vtrInt32 index) const = 0;

    /** The physics, pose and display-information files; empty when not named. */
    virtual const vtrChar* GetPhysicsFileName() const = 0;
    virtual const vtrChar* GetPoseFileName() const = 0;
    virtual const vtrChar* GetDisplayInfoFileName() const = 0;

    virtual vtrInt32 GetExpressionCount() const = 0;
    virtual const vtrChar* GetExpressionName(vtrInt32 index) const = 0;
    virtual const vtrChar* GetExpressionFileName(vtrInt32 index) const = 0;

    /** Number of motion groups. */
    virtual vtrInt32 GetMotionGroupCount() const = 0;

    /** The name of a motion group in file order; null when there is no such group. */
    virtual const vtrChar* GetMotionGroupName(vtrInt32 index) const = 0;

    /** Number of motions of the group; 0 for an unknown group. */
    virtual vtrInt32 GetMotionCount(const vtrChar* groupName) const = 0;

    virtual const vtrChar* GetMotionFileName(const vtrChar* groupName, vtrInt32 index) const = 0;

    /** The motion's sound file; empty when it has none. */
    virtual const vtrChar* GetMotionSoundFileName(const vtrChar* groupName, vtrInt32 index) const = 0;

    /** The motion's fade times in seconds; -1 when the file gives none. */
    virtual vtrFloat32 GetMotionFadeInTimeValue(const vtrChar* groupName, vtrInt32 index) const = 0;
    virtual vtrFloat32 GetMotionFadeOutTimeValue(const vtrChar* groupName, vtrInt32 index) const = 0;

    /** The user-data file; empty when not named. */
    virtual const vtrChar* GetUserDataFile() const = 0;

    /**
     * Copies the layout values into layout (keys already there and not in the layout keep
     * their values). Returns whether at least one value was copied.
     */
    virtual vtrBool GetLayoutMap(vtrMap<vtrString, vtrFloat32>& layout) const = 0;

    /** The parameters that the eye blink drives; 0 and null when the model names none. */
    virtual vtrInt32 GetEyeBlinkParameterCount() const = 0;
    virtual VantorIdHandle GetEyeBlinkParameterId(vtrInt32 index) const = 0;

    /** The parameters that lip sync drives; 0 and null when the model names none. */
    virtual vtrInt32 GetLipSyncParameterCount() const = 0;
    virtual VantorIdHandle GetLipSyncParameterId(vtrInt32 index) const = 0;
};

} // namespace Framework
} // namespace Vantor
