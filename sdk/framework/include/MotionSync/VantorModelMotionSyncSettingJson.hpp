#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "../VantorModelSettingJson.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/** The model3.json reader with the motion-sync settings file reference added. */
class VantorModelMotionSyncSettingJson : public VantorModelSettingJson
{
public:
    VantorModelMotionSyncSettingJson(const vtrByte* buffer, vtrUint32 size);
    ~VantorModelMotionSyncSettingJson() override {}

    /** FileReferences/MotionSync is there and neither null nor an error value. */
    vtrBool IsExistMotionSyncFiles() const;

    /** The settings file as written, or "" when none is named. Owned by the document. */
    const vtrChar* GetMotionSyncJsonFileName() const;

    /** Every motion's sound file, group by group in file order; motions without one are left out. */
    vtrVector<vtrString> GetMotionSyncSoundFileList() const;

private:
    Utils::Value* _motionSyncNode; // borrowed from the document; null when it did not parse
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
