// report.cpp - the log function slot and the reporter.
#include "report.h"

#include <cstdarg>
#include <cstdio>

namespace
{

// Set once at start-up by the host, before other threads call in.
vtrLogFunction g_logFunction = nullptr;

} // namespace

namespace vtr
{

void Report(const char* format, ...)
{
    const vtrLogFunction log = g_logFunction;
    if (log == nullptr)
        return;
    char buffer[kReportBufferSize];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts longer output to size - 1 characters and always terminates.
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (written < 0)
        buffer[0] = '\0';
    log(buffer);
}

void ReportInvalidArgument(const char* function, const char* reason)
{
    Report("[VTR] [E]%s: %s\n", function, reason);
}

} // namespace vtr

extern "C" vtrLogFunction vtrGetLogFunction(void)
{
    return g_logFunction;
}

extern "C" void vtrSetLogFunction(vtrLogFunction handler)
{
    g_logFunction = handler;
}
