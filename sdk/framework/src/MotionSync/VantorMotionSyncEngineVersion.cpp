/*
 * Splits a packed engine version number into its parts and formats them as text. The unsplit
 * number is kept next to the parts and printed after them.
 */
#include "MotionSync/VantorMotionSyncEngineVersion.hpp"

#include <cstdio>

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

// The top byte is the major and the next byte the minor number: 0x05010000 gives 5 and 1. The cast
// to unsigned keeps the sign bit out of the shift.
VantorMotionSyncEngineVersion::VantorMotionSyncEngineVersion(vtrInt32 versionNumber)
    : _versionNumber(versionNumber),
      _major(static_cast<vtrInt32>((static_cast<vtrUint32>(versionNumber) >> 24) & 0xFFu)),
      _minor(static_cast<vtrInt32>((static_cast<vtrUint32>(versionNumber) >> 16) & 0xFFu)),
      _patch(static_cast<vtrInt32>(static_cast<vtrUint32>(versionNumber) & 0xFFu))
{
}

vtrString VantorMotionSyncEngineVersion::ToString() const
{
    vtrChar text[64];
    std::snprintf(text, sizeof(text), "%02d.%02d.%04d (%d)", _major, _minor, _patch, _versionNumber);
    return vtrString(text);
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
