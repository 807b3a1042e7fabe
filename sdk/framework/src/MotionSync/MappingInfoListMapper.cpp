#include "MotionSync/MappingInfoListMapper.hpp"

#include <cstring>

#include "VantorAllocation.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

namespace
{

// The engine keeps pointing into these, so every text is the mapper's own copy.
vtrChar* CopyText(const vtrString& text)
{
    const vtrSizeInt length = static_cast<vtrSizeInt>(text.GetLength());
    auto* copy = static_cast<vtrChar*>(Internal::AllocateStorage(length + 1));
    std::memcpy(copy, text.GetRawString(), length);
    copy[length] = '\0';
    return copy;
}

} // namespace

void MappingInfoListMapper::SetJObject(const vtrVector<VantorMotionSyncEngineMappingInfo>& list)
{
    DeleteMappingInfoList();
    ConvertObjectToNative(list);
}

const vtrMotionSync_MappingInfo* MappingInfoListMapper::Data() const
{
    return _records.GetSize() > 0 ? _records.GetPtr() : nullptr;
}

void MappingInfoListMapper::DeleteMappingInfoList()
{
    for (vtrInt32 i = 0; i < _records.GetSize(); ++i)
    {
        vtrMotionSync_MappingInfo& record = _records[i];
        VantorFramework::Deallocate(const_cast<vtrChar*>(record.AudioParameterId));
        VantorFramework::Deallocate(const_cast<vtrFloat32*>(record.ModelParameterValues));
        for (vtrInt32 p = 0; p < record.ModelParameterCount; ++p)
        {
            VantorFramework::Deallocate(const_cast<vtrChar*>(record.ModelParameterIds[p]));
        }
        VantorFramework::Deallocate(const_cast<vtrChar**>(record.ModelParameterIds));
    }
    _records.Clear();
}

void MappingInfoListMapper::ConvertObjectToNative(const vtrVector<VantorMotionSyncEngineMappingInfo>& list)
{
    for (vtrInt32 i = 0; i < list.GetSize(); ++i)
    {
        const VantorMotionSyncEngineMappingInfo& info = list[i];
        const vtrVector<vtrString> ids = info.GetModelParameterIds();
        const vtrVector<vtrFloat32> values = info.GetModelParameterValues();
        const vtrInt32 count = ids.GetSize();

        vtrMotionSync_MappingInfo record{};
        record.AudioParameterId = CopyText(info.GetAudioParameterId());
        auto** idArray = static_cast<const vtrChar**>(Internal::AllocateStorage(
            sizeof(const vtrChar*) * static_cast<vtrSizeInt>(count > 0 ? count : 1)));
        auto* valueArray = static_cast<vtrFloat32*>(
            Internal::AllocateStorage(sizeof(vtrFloat32) * static_cast<vtrSizeInt>(count > 0 ? count : 1)));
        for (vtrInt32 p = 0; p < count; ++p)
        {
            idArray[p] = CopyText(ids[p]);
            // The lists are meant to be parallel; a shorter value list reads as 0.
            valueArray[p] = p < values.GetSize() ? values[p] : 0.0f;
        }
        record.ModelParameterIds = idArray;
        record.ModelParameterValues = valueArray;
        record.ModelParameterCount = count;
        record.Scale = info.GetScale();
        record.Enabled = info.IsEnabled() ? 1 : 0;
        _records.PushBack(record);
    }
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
