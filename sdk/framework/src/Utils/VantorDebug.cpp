/*
 * Formats log messages into a fixed stack buffer and passes them to the framework's log function;
 * byte dumps take the same path and the same level filter.
 */
#include "Utils/VantorDebug.hpp"

#include <cstdarg>
#include <cstdio>

namespace Vantor
{
namespace Framework
{
namespace Utils
{

void VantorDebug::Print(VantorFramework::Option::LogLevel level, const vtrChar* format, ...)
{
    // Testing the level first spares muted messages the formatting.
    if (level < VantorFramework::GetLoggingLevel())
    {
        return;
    }

    // vsnprintf cuts to size - 1 characters and always writes the NUL.
    vtrChar buffer[VantorLogBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);

    VantorFramework::CoreLogFunction(buffer);
}

void VantorDebug::DumpBytes(VantorFramework::Option::LogLevel level, const vtrByte* data, vtrInt32 length)
{
    for (vtrInt32 i = 0; i < length; ++i)
    {
        // The test for 16 precedes the one for 8, so byte 8 follows a gap and byte 16 starts a new
        // line.
        if (i % 16 == 0 && i > 0)
        {
            Print(level, "\n");
        }
        else if (i % 8 == 0 && i > 0)
        {
            Print(level, "  ");
        }
        Print(level, "%02X ", static_cast<unsigned int>(data[i]));
    }
    Print(level, "\n");
}

} // namespace Utils
} // namespace Framework
} // namespace Vantor
