#pragma once

#include "vtrMotionSyncEngine.h"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

class MappingInfoListMapper;

/**
 * An engine context with the native mapping records it was created over; the engine may
 * keep pointing into them, so they live exactly as long as the context handle does.
 */
class MotionSyncContext
{
public:
    /** Takes ownership of mapper. */
    MotionSyncContext(vtrMotionSync_Context context, MappingInfoListMapper* mapper);
    virtual ~MotionSyncContext(); ///< deletes the mapper; the engine context is deleted by its processor
    MotionSyncContext(const MotionSyncContext&) = delete;
    MotionSyncContext& operator=(const MotionSyncContext&) = delete;

    vtrMotionSync_Context Context() const { return _context; }

private:
    vtrMotionSync_Context _context;
    MappingInfoListMapper* _mapper;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
