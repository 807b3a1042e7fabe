#pragma once

#include <vtrCore.h>

#include "IVantorAllocator.hpp"
#include "Type/vtrType.hpp"
#include "VantorAllocation.hpp"
#include "VantorFrameworkConfig.hpp"

namespace Vantor
{
namespace Framework
{

class VantorIdManager;

/**
 * The process-wide hub of the SDK framework: the allocator, the caller's options, the
 * shared JSON values and the identifier registry. All members are static.
 *
 * Order of use: StartUp, Initialize, any use of the framework, Dispose, CleanUp.
 */
class VantorFramework
{
public:
    /** Receives every log line of the core and of the framework, NUL-terminated. */
    typedef vtrLogFunction LogFunctionType;

    /**
     * Loads the file at filePath and returns its bytes and their count. Offered to SDK
     * users through the option record; the framework itself never calls it.
     */
    typedef vtrByte* (*LoadFileFunctionType)(const vtrChar* filePath, vtrSizeInt* outSize);

    /** Frees bytes returned by a LoadFileFunction. */
    typedef void (*ReleaseBytesFunctionType)(vtrByte* byteData);

    /** Start-up options. The caller keeps the record alive until CleanUp; it is not copied. */
    struct Option
    {
        enum LogLevel : vtrInt32
        {
            LogLevel_Verbose = 0,
            LogLevel_Debug = 1,
            LogLevel_Info = 2,
            LogLevel_Warning = 3,
            LogLevel_Error = 4,
            LogLevel_Off = 5,
        };

        LogFunctionType LogFunction = nullptr;                   ///< where all log text goes
        LogLevel LoggingLevel = LogLevel_Verbose;                ///< lowest level printed
        LoadFileFunctionType LoadFileFunction = nullptr;         ///< never called by the framework
        ReleaseBytesFunctionType ReleaseBytesFunction = nullptr; ///< never called by the framework
    };

    /**
     * Installs the allocator and the options (either may be null; the options' log
     * function goes to the core at once). Without an allocator the framework stays
     * stopped. Returns whether the framework is started after the call.
     */
    static vtrBool StartUp(IVantorAllocator* allocator, const Option* option = nullptr);

    /** Creates the shared JSON values and the identifier registry. */
    static void Initialize();

    /** Deletes what Initialize created and the renderer's shared resources. */
    static void Dispose();

    /** Forgets allocator, options and state. Deletes nothing: Dispose runs before. */
    static void CleanUp();

    static vtrBool IsStarted();
    static vtrBool IsInitialized();

    /** The identifier registry; null before Initialize and after Dispose. */
    static VantorIdManager* GetIdManager();

    /** The options' logging level, LogLevel_Off without an option record. */
    static Option::LogLevel GetLoggingLevel();
    static LoadFileFunctionType GetLoadFileFunction();
    static ReleaseBytesFunctionType GetReleaseBytesFunction();

    /** Passes the text to the core's current log function, if one is set. */
    static void CoreLogFunction(const vtrChar* message);

    /** Memory from the installed allocator; only between StartUp and CleanUp. */
    static void* Allocate(vtrSizeInt size);
    static void Deallocate(void* address); ///< null is ignored
    static void* AllocateAligned(vtrSizeInt size, vtrUint32 alignment);
    static void DeallocateAligned(void* address); ///< null is ignored

    VantorFramework() = delete;
};

/** The installed allocator; null when the framework is not started. */
IVantorAllocator* GetAllocator();

} // namespace Framework
} // namespace Vantor
