// report.h - the core's single message path.
//
// Every message of the core goes through Report: it is formatted (printf conventions) into a
// 256-byte buffer, cut to 255 characters, and handed to the process-wide log function exactly as
// formatted. Without a log function nothing is formatted. Each message's format text carries its
// own "[VTR] [E]"/"[VTR] [W]" prefix and final newline.
#pragma once

#include "vtrCore.h"

namespace vtr
{

inline constexpr unsigned kReportBufferSize = 256;

void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The argument-check failure of an entry point: "[VTR] [E]<function>: <reason>\n".
void ReportInvalidArgument(const char* function, const char* reason);

} // namespace vtr
