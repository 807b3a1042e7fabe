#include "Model/VantorMoc.hpp"

#include <cstring>

#include "Id/VantorIdManager.hpp"
#include "Model/VantorModel.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

// Returns a 64-byte-aligned copy of the bytes, or null with an error line. The block is
// rounded up to whole 64-byte lines and zero-filled behind the bytes: the core reads the
// header (magic and version) before it looks at the size, so a file shorter than that
// must not send it past the block.
void* CopyToAlignedImage(const vtrByte* bytes, vtrUint32 size)
{
    const vtrSizeInt blockSize =
        (static_cast<vtrSizeInt>(size) + vtrAlignofMoc - 1) / vtrAlignofMoc * vtrAlignofMoc;
    void* image = VantorFramework::AllocateAligned(blockSize, vtrAlignofMoc);
    if (image == nullptr)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Failed to allocate aligned memory.\n");
        return nullptr;
    }
    std::memcpy(image, bytes, size);
    std::memset(static_cast<vtrByte*>(image) + size, 0, static_cast<size_t>(blockSize - size));
    return image;
}

// Null bytes or no bytes: nothing to copy, and nothing the core could read.
vtrBool IsMissing(const vtrByte* bytes, vtrUint32 size)
{
    if (bytes == nullptr || size == 0)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Invalid mocBytes or size.\n");
        return true;
    }
    return false;
}

} // namespace

VantorMoc* VantorMoc::Create(const vtrByte* mocBytes, vtrUint32 size, vtrBool shouldCheckMocConsistency)
{
    if (IsMissing(mocBytes, size))
    {
        return nullptr;
    }
    void* image = CopyToAlignedImage(mocBytes, size);
    if (image == nullptr)
    {
        return nullptr;
    }

    if (shouldCheckMocConsistency && !HasMocConsistency(image, size))
    {
        VantorFramework::DeallocateAligned(image);
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error, "[VTR][E]Inconsistent MOC3.\n");
        return nullptr;
    }

    vtrMoc* revived = vtrReviveMocInPlace(image, size);
    if (revived == nullptr)
    {
        // The core has said why.
        VantorFramework::DeallocateAligned(image);
        return nullptr;
    }

    VantorMoc* moc = VTR_NEW VantorMoc(revived);
    if (moc == nullptr)
    {
        VantorFramework::DeallocateAligned(image);
        return nullptr;
    }
    moc->mocVersion = vtrGetMocVersion(image, size);
    return moc;
}

void VantorMoc::Delete(VantorMoc* moc)
{
    VtrDelete(moc);
}

vtrBool VantorMoc::HasMocConsistency(void* address, vtrUint32 size)
{
    return vtrHasMocConsistency(address, size) != 0;
}

vtrBool VantorMoc::HasMocConsistencyFromUnrevivedMoc(const vtrByte* data, vtrUint32 size)
{
    if (IsMissing(data, size))
    {
        return false;
    }
    void* image = CopyToAlignedImage(data, size);
    if (image == nullptr)
    {
        return false;
    }
    const vtrBool consistent = HasMocConsistency(image, size);
    VantorFramework::DeallocateAligned(image);
    return consistent;
}

vtrUint32 VantorMoc::GetMocVersionFromBuffer(const vtrByte* mocBytes, vtrUint32 size)
{
    if (IsMissing(mocBytes, size))
    {
        return 0;
    }
    void* image = CopyToAlignedImage(mocBytes, size);
    if (image == nullptr)
    {
        return 0;
    }
    const vtrUint32 version = vtrGetMocVersion(image, size);
    VantorFramework::DeallocateAligned(image);
    return version;
}

vtrUint32 VantorMoc::GetLatestMocVersion()
{
    return vtrGetLatestMocVersion();
}

VantorModel* VantorMoc::CreateModel()
{
    // The wrapper interns every id of the model; without the registry it has nowhere to.
    if (VantorFramework::GetIdManager() == nullptr)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]VantorMoc::CreateModel() needs an initialized VantorFramework.\n");
        return nullptr;
    }

    const vtrUint32 size = vtrGetSizeofModel(moc);
    if (size == 0)
    {
        return nullptr;
    }
    void* memory = VantorFramework::AllocateAligned(size, vtrAlignofModel);
    if (memory == nullptr)
    {
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Failed to allocate aligned memory.\n");
        return nullptr;
    }

    vtrModel* coreModel = vtrInitializeModelInPlace(moc, memory, size);
    if (coreModel == nullptr)
    {
        VantorFramework::DeallocateAligned(memory);
        return nullptr;
    }

    VantorModel* wrapper = VTR_NEW VantorModel(coreModel);
    if (wrapper == nullptr)
    {
        VantorFramework::DeallocateAligned(memory);
        return nullptr;
    }
    wrapper->Initialize();
    ++modelCount;
    return wrapper;
}

void VantorMoc::DeleteModel(VantorModel* model)
{
    VtrDelete(model);
    --modelCount;
}

VantorMoc::VantorMoc(vtrMoc* revivedMoc) : moc(revivedMoc), modelCount(0), mocVersion(0) {}

VantorMoc::~VantorMoc()
{
    if (modelCount > 0)
    {
        // Those models still read the image freed below.
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Warning,
                                  "[VTR][W]VantorMoc deleted while %d of its models remain.\n", modelCount);
    }
    VantorFramework::DeallocateAligned(moc);
}

} // namespace Framework
} // namespace Vantor
