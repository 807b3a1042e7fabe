#pragma once

#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "../Utils/VantorJsonHolder.hpp"
#include "VantorMotionSyncDataSetting.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/**
 * Reader of a motion-sync settings file. Missing numbers and booleans read as their
 * defaults, missing lists as empty, missing texts as the JSON reader's text of the value
 * it finds there. Used only inside VantorMotionSyncData::Create.
 */
class VantorMotionSyncDataJson : public VantorJsonHolder
{
public:
    /**
     * Meta/SettingCount decides how many settings are read, whatever the lists hold. A
     * broken file could claim billions; counts above this are cut to it (with a warning)
     * so that the claim cannot exhaust memory.
     */
    static constexpr vtrInt32 MaxSettingCount = 256;

    /** Parses the bytes; an invalid document leaves IsValid false and logs an error. */
    VantorMotionSyncDataJson(const vtrByte* buffer, vtrUint32 size);
    ~VantorMotionSyncDataJson() override;

    vtrInt32 GetVersion() const;

    /** SettingCount (0 to MaxSettingCount) and that many dictionary entries. */
    VantorMotionSyncDataMeta GetMeta() const;

    /** SettingCount settings, clamped post-processing values included. */
    vtrVector<VantorMotionSyncDataSetting> GetSettingList() const;

private:
    vtrInt32 GetSettingCount() const;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
