#pragma once

#include "../Type/vtrType.hpp"
#include "../VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{
namespace Utils
{

/**
 * Level-filtered log output of the framework. Messages carry their own prefix and final
 * line feed; nothing is added on the way to the application's log function.
 */
class VantorDebug
{
public:
    /**
     * Formats printf-style into a 256-byte buffer (cut to 255 characters) and passes it
     * to VantorFramework::CoreLogFunction, unless level is below the logging level.
     */
    static void Print(VantorFramework::Option::LogLevel level, const vtrChar* format, ...)
#if defined(__GNUC__) || defined(__clang__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    /** Prints bytes as "%02X " pieces, 8 per group and 16 per line, each piece its own Print. */
    static void DumpBytes(VantorFramework::Option::LogLevel level, const vtrByte* data, vtrInt32 length);

    VantorDebug() = delete;
};

} // namespace Utils
} // namespace Framework
} // namespace Vantor

// Shorthands that add the level's prefix and the final line feed:
// VTR_LOG_WARNING("Bad index %d", i) prints "[VTR][W]Bad index 3\n" at LogLevel_Warning.
#define VTR_LOG_PRINT_(level, letter, fmt, ...)                                                              \
    ::Vantor::Framework::Utils::VantorDebug::Print(::Vantor::Framework::VantorFramework::Option::level,      \
                                                   "[VTR][" letter "]" fmt "\n" __VA_OPT__(, ) __VA_ARGS__)
#define VTR_LOG_VERBOSE(fmt, ...) VTR_LOG_PRINT_(LogLevel_Verbose, "V", fmt __VA_OPT__(, ) __VA_ARGS__)
#define VTR_LOG_DEBUG(fmt, ...) VTR_LOG_PRINT_(LogLevel_Debug, "D", fmt __VA_OPT__(, ) __VA_ARGS__)
#define VTR_LOG_INFO(fmt, ...) VTR_LOG_PRINT_(LogLevel_Info, "I", fmt __VA_OPT__(, ) __VA_ARGS__)
#define VTR_LOG_WARNING(fmt, ...) VTR_LOG_PRINT_(LogLevel_Warning, "W", fmt __VA_OPT__(, ) __VA_ARGS__)
#define VTR_LOG_ERROR(fmt, ...) VTR_LOG_PRINT_(LogLevel_Error, "E", fmt __VA_OPT__(, ) __VA_ARGS__)
