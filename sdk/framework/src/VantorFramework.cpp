/*
 * Holds the framework's process-wide state and moves it through its life cycle: StartUp stores the
 * options and the allocator, Initialize creates the shared services, Dispose releases them and
 * CleanUp forgets the pointers. The static memory functions forward to the stored allocator, so
 * Dispose has to run before CleanUp, while that allocator is still known. Nothing here takes a
 * lock.
 */
#include "VantorFramework.hpp"

#include <vtrCore.h>

#include "Id/VantorIdManager.hpp"
#include "Rendering/VantorRenderer.hpp"
#include "Utils/VantorDebug.hpp"
#include "Utils/VantorJsonValue.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

// Process-wide state; start-up and shut-down never overlap other framework calls.
vtrBool s_isStarted = false;
vtrBool s_isInitialized = false;
// Borrowed from the caller of StartUp and not deleted here, so it has to stay alive until CleanUp.
IVantorAllocator* s_allocator = nullptr;
// Kept as a pointer and read again by each getter, so the caller's Option must also live until
// CleanUp.
const VantorFramework::Option* s_option = nullptr;
// Owned here: made in Initialize, deleted in Dispose and null outside that span.
VantorIdManager* s_idManager = nullptr;

} // namespace

vtrBool VantorFramework::StartUp(IVantorAllocator* allocator, const Option* option)
{
    // A repeated start changes nothing: another allocator or option passed now is ignored until
    // CleanUp clears the flag.
    if (s_isStarted)
    {
        Utils::VantorDebug::Print(Option::LogLevel_Info,
                                  "[VTR][I]VantorFramework::StartUp() is already done.\n");
        return s_isStarted;
    }

    // The options come first, so that a start without an allocator can still report it.
    s_option = option;
    if (s_option != nullptr)
    {
        vtrSetLogFunction(s_option->LogFunction);
    }

    // Without an allocator the flag stays false, so a later StartUp that brings one can still
    // succeed.
    if (allocator == nullptr)
    {
        Utils::VantorDebug::Print(Option::LogLevel_Warning,
                                  "[VTR][W]VantorFramework::StartUp() failed, need allocator instance.\n");
        s_isStarted = false;
    }
    else
    {
        s_allocator = allocator;
        s_isStarted = true;
    }

    if (s_isStarted)
    {
        // The version holds major in the top 8 bits, minor in the next 8 and patch in the low 16.
        // For example, 0x05010002 splits into 5, 1 and 2 and is printed as 05.01.0002.
        const vtrUint32 version = vtrGetVersion();
        const vtrUint32 major = (version & 0xFF000000u) >> 24;
        const vtrUint32 minor = (version & 0x00FF0000u) >> 16;
        const vtrUint32 patch = version & 0x0000FFFFu;
        Utils::VantorDebug::Print(Option::LogLevel_Info,
                                  "[VTR][I]Tavrin Vantor Core version: %02d.%02d.%04d (%d)\n",
                                  static_cast<vtrInt32>(major), static_cast<vtrInt32>(minor),
                                  static_cast<vtrInt32>(patch), static_cast<vtrInt32>(version));
    }

    Utils::VantorDebug::Print(Option::LogLevel_Info, "[VTR][I]VantorFramework::StartUp() is complete.\n");
    return s_isStarted;
}

void VantorFramework::Initialize()
{
    if (!s_isStarted)
    {
        Utils::VantorDebug::Print(Option::LogLevel_Warning, "[VTR][W]VantorFramework is not started.\n");
        return;
    }
    if (s_isInitialized)
    {
        Utils::VantorDebug::Print(Option::LogLevel_Warning,
                                  "[VTR][W]VantorFramework::Initialize() skipped, already initialized.\n");
        return;
    }

    Utils::Value::StaticInitializeNotForClientCall();
    s_idManager = VTR_NEW VantorIdManager();

    s_isInitialized = true;
    Utils::VantorDebug::Print(Option::LogLevel_Info, "[VTR][I]VantorFramework::Initialize() is complete.\n");
}

void VantorFramework::Dispose()
{
    if (!s_isStarted)
    {
        Utils::VantorDebug::Print(Option::LogLevel_Warning, "[VTR][W]VantorFramework is not started.\n");
        return;
    }
    if (!s_isInitialized)
    {
        Utils::VantorDebug::Print(Option::LogLevel_Warning,
                                  "[VTR][W]VantorFramework::Dispose() skipped, not initialized.\n");
        return;
    }

    // The releases run while s_allocator is still set; after CleanUp, Deallocate would drop the
    // request and the block would not go back.
    Utils::Value::StaticReleaseNotForClientCall();

    VtrDelete(s_idManager);
    // Nulled at once, so that GetIdManager does not hand out the deleted object.
    s_idManager = nullptr;

    Rendering::VantorRenderer::StaticRelease();

    s_isInitialized = false;
    Utils::VantorDebug::Print(Option::LogLevel_Info, "[VTR][I]VantorFramework::Dispose() is complete.\n");
}

// Frees nothing itself, it just drops the pointers. Afterwards StartUp can run again with another
// allocator.
void VantorFramework::CleanUp()
{
    s_isStarted = false;
    s_isInitialized = false;
    s_allocator = nullptr;
    s_option = nullptr;
    s_idManager = nullptr;
}

vtrBool VantorFramework::IsStarted()
{
    return s_isStarted;
}

vtrBool VantorFramework::IsInitialized()
{
    return s_isInitialized;
}

VantorIdManager* VantorFramework::GetIdManager()
{
    return s_idManager;
}

// Without options logging is off, which is also the answer before StartUp and after CleanUp.
VantorFramework::Option::LogLevel VantorFramework::GetLoggingLevel()
{
    return s_option != nullptr ? s_option->LoggingLevel : Option::LogLevel_Off;
}

VantorFramework::LoadFileFunctionType VantorFramework::GetLoadFileFunction()
{
    return s_option != nullptr ? s_option->LoadFileFunction : nullptr;
}

VantorFramework::ReleaseBytesFunctionType VantorFramework::GetReleaseBytesFunction()
{
    return s_option != nullptr ? s_option->ReleaseBytesFunction : nullptr;
}

void VantorFramework::CoreLogFunction(const vtrChar* message)
{
    const vtrLogFunction log = vtrGetLogFunction();
    if (log != nullptr)
    {
        log(message);
    }
}

// Memory is only to be used between StartUp and CleanUp; outside that period there is
// no allocator, and a request gets null (a release is dropped) instead of a crash.

void* VantorFramework::Allocate(vtrSizeInt size)
{
    if (s_allocator == nullptr)
    {
        return nullptr;
    }
    return s_allocator->Allocate(size);
}

void VantorFramework::Deallocate(void* address)
{
    if (address == nullptr || s_allocator == nullptr)
    {
        return;
    }
    s_allocator->Deallocate(address);
}

// A block from here has to go back through DeallocateAligned, since the plain and aligned pairs
// call different allocator methods.
void* VantorFramework::AllocateAligned(vtrSizeInt size, vtrUint32 alignment)
{
    if (s_allocator == nullptr)
    {
        return nullptr;
    }
    return s_allocator->AllocateAligned(size, alignment);
}

void VantorFramework::DeallocateAligned(void* address)
{
    if (address == nullptr || s_allocator == nullptr)
    {
        return;
    }
    s_allocator->DeallocateAligned(address);
}

IVantorAllocator* GetAllocator()
{
    return s_allocator;
}

} // namespace Framework
} // namespace Vantor
