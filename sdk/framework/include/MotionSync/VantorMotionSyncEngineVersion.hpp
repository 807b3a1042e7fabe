#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/** An engine's version number: major in bits 24-31, minor 16-23, patch 0-7 (8-15 unused). */
class VantorMotionSyncEngineVersion
{
public:
    explicit VantorMotionSyncEngineVersion(vtrInt32 versionNumber = 0);

    vtrInt32 GetMajor() const { return _major; }
    vtrInt32 GetMinor() const { return _minor; }
    vtrInt32 GetPatch() const { return _patch; }
    vtrInt32 GetVersionNumber() const { return _versionNumber; }

    /** "MM.mm.pppp (number)", e.g. "01.02.0004 (16909060)". */
    vtrString ToString() const;

private:
    vtrInt32 _versionNumber;
    vtrInt32 _major;
    vtrInt32 _minor;
    vtrInt32 _patch;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
