#pragma once

#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorMotionSyncDataSetting.hpp"
#include "VantorMotionSyncEngineMappingInfo.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

namespace MotionSync
{

/**
 * The contents of one motion-sync settings file, bound to the parameters of one model.
 * Created only by Create, destroyed only by Delete.
 */
class VantorMotionSyncData
{
public:
    /**
     * Reads the file and binds every model parameter id of every setting to the model's
     * parameter index (-1 with a warning when the model lacks it). Returns null when the
     * text does not parse (logged) or names no setting (SettingCount 0 or missing).
     */
    static VantorMotionSyncData* Create(VantorModel* model, const vtrByte* buffer, vtrUint32 size);

    /** Destroys and frees; null is ignored. */
    static void Delete(VantorMotionSyncData* instance);

    virtual ~VantorMotionSyncData() {}

    vtrInt32 GetVersion() const { return _version; }
    VantorMotionSyncDataMeta GetMeta() const { return _meta; }
    vtrInt32 GetSettingCount() const { return _settings.GetSize(); }

    /** A copy of the setting; an index at or past the count gives setting 0. */
    VantorMotionSyncDataSetting GetSetting(vtrUint32 index) const;

    /**
     * One mapping list per audio parameter of the setting, in file order: the first
     * mapping of the same id gives, by position, one target per model parameter of the
     * setting. Empty for an index outside the settings.
     */
    vtrVector<VantorMotionSyncEngineMappingInfo> GetMappingInfo(vtrInt32 index) const;

private:
    VantorMotionSyncData(vtrInt32 version, const VantorMotionSyncDataMeta& meta,
                         const vtrVector<VantorMotionSyncDataSetting>& settings);

    vtrInt32 _version;
    VantorMotionSyncDataMeta _meta;
    vtrVector<VantorMotionSyncDataSetting> _settings;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
