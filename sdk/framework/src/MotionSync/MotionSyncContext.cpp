#include "MotionSync/MotionSyncContext.hpp"

#include "MotionSync/MappingInfoListMapper.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

MotionSyncContext::MotionSyncContext(vtrMotionSync_Context context, MappingInfoListMapper* mapper)
    : _context(context), _mapper(mapper)
{
}

MotionSyncContext::~MotionSyncContext()
{
    VtrDelete(_mapper);
    _mapper = nullptr;
    _context = nullptr;
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
