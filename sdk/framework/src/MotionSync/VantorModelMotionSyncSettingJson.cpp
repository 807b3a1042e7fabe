#include "MotionSync/VantorModelMotionSyncSettingJson.hpp"

#include "Utils/VantorJson.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

VantorModelMotionSyncSettingJson::VantorModelMotionSyncSettingJson(const vtrByte* buffer, vtrUint32 size)
    : VantorModelSettingJson(buffer, size), _motionSyncNode(nullptr)
{
    if (IsValid())
    {
        _motionSyncNode = &GetRoot()["FileReferences"]["MotionSync"];
    }
}

vtrBool VantorModelMotionSyncSettingJson::IsExistMotionSyncFiles() const
{
    return _motionSyncNode != nullptr && IsExistNode(*_motionSyncNode);
}

const vtrChar* VantorModelMotionSyncSettingJson::GetMotionSyncJsonFileName() const
{
    return IsExistMotionSyncFiles() ? _motionSyncNode->GetRawString() : "";
}

vtrVector<vtrString> VantorModelMotionSyncSettingJson::GetMotionSyncSoundFileList() const
{
    vtrVector<vtrString> list;
    const vtrInt32 groupCount = GetMotionGroupCount();
    for (vtrInt32 g = 0; g < groupCount; ++g)
    {
        const vtrChar* group = GetMotionGroupName(g);
        const vtrInt32 motionCount = GetMotionCount(group);
        for (vtrInt32 m = 0; m < motionCount; ++m)
        {
            const vtrChar* sound = GetMotionSoundFileName(group, m);
            if (sound != nullptr && sound[0] != '\0')
            {
                list.PushBack(vtrString(sound));
            }
        }
    }
    return list;
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
