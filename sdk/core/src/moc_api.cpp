// moc_api.cpp - the version functions and the entry points that take a moc3 image.
//
// Each entry point checks its arguments in the documented order, reports the first failure as
// "[VTR] [E]<name>: <reason>\n" and returns its failure value; the work is done elsewhere.
#include <cstdint>

#include "moc3_check.h"
#include "moc3_layout.h"
#include "moc3_revive.h"
#include "report.h"
#include "vtrCore.h"

namespace
{

// Null, alignment and size of an image block, as vtrHasMocConsistency and vtrReviveMocInPlace
// both check them.
bool ImageArgumentsValid(const char* function, const void* address, uint32_t size)
{
    if (address == nullptr)
    {
        vtr::ReportInvalidArgument(function, "\"address\" is null.");
        return false;
    }
    if (reinterpret_cast<uintptr_t>(address) % vtrAlignofMoc != 0)
    {
        vtr::ReportInvalidArgument(function, "\"address\" alignment is invalid.");
        return false;
    }
    if (size == 0 || size % vtrAlignofMoc != 0)
    {
        vtr::ReportInvalidArgument(function, "\"size\" is invalid.");
        return false;
    }
    return true;
}

} // namespace

extern "C" uint32_t vtrGetVersion(void)
{
    return (vtrCoreVersionMajor << 24) | (vtrCoreVersionMinor << 16) | vtrCoreVersionPatch;
}

extern "C" uint32_t vtrGetLatestMocVersion(void)
{
    return vtrMocVersionLatest;
}

// Reads only the magic and the version byte. A size too small to hold them (an empty file, say) is
// answered like a wrong magic instead of reading past the caller's bytes.
extern "C" uint32_t vtrGetMocVersion(const void* address, uint32_t size)
{
    if (address == nullptr)
    {
        vtr::ReportInvalidArgument("vtrGetMocVersion", "\"address\" is null.");
        return 0;
    }
    if (size <= vtr::moc3::kVersionOffset || !vtr::moc3::HasMagic(address))
    {
        vtr::Report("[VTR] [E]vtrGetMocVersion is failed. Corrupted moc3 file.\n");
        return 0;
    }
    return vtr::moc3::RawVersion(address);
}

extern "C" int vtrHasMocConsistency(void* address, uint32_t size)
{
    if (!ImageArgumentsValid("vtrHasMocConsistency", address, size))
        return 0;
    return vtr::CheckMocConsistency(address, size);
}

extern "C" vtrMoc* vtrReviveMocInPlace(void* address, uint32_t size)
{
    if (!ImageArgumentsValid("vtrReviveMocInPlace", address, size))
        return nullptr;
    return vtr::ReviveMoc(address, size);
}
