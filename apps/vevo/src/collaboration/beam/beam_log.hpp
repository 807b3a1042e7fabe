#pragma once
// The room client's logging categories: "selvo.beam" from the info level, and "selvo.beam.verbose"
// for per-frame lines, which only a filter rule turns on.

#include <QLoggingCategory>

namespace Tavrin::Selvo::Beam
{
Q_DECLARE_LOGGING_CATEGORY(CBeam)
Q_DECLARE_LOGGING_CATEGORY(CBeamVerbose)
} // namespace Tavrin::Selvo::Beam
