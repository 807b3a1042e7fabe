#pragma once

#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorMotionSyncEngineMappingInfo.hpp"
#include "vtrMotionSyncEngine.h"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/**
 * The native form of a setting's mapping lists, as the engine reads them. Every text and
 * array the records point to is the mapper's own, from the framework allocator, and lives
 * until the list is deleted or replaced.
 */
class MappingInfoListMapper
{
public:
    MappingInfoListMapper() {}
    virtual ~MappingInfoListMapper() { DeleteMappingInfoList(); }
    MappingInfoListMapper(const MappingInfoListMapper&) = delete;
    MappingInfoListMapper& operator=(const MappingInfoListMapper&) = delete;

    /** Replaces the records by the native form of list. */
    void SetJObject(const vtrVector<VantorMotionSyncEngineMappingInfo>& list);

    /** The first record, or null when there is none. */
    const vtrMotionSync_MappingInfo* Data() const;
    vtrInt32 Count() const { return _records.GetSize(); }

    /** Frees every record's texts and arrays and empties the list. */
    void DeleteMappingInfoList();

    /** Appends one record per mapping list, in order. */
    void ConvertObjectToNative(const vtrVector<VantorMotionSyncEngineMappingInfo>& list);

private:
    vtrVector<vtrMotionSync_MappingInfo> _records;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
