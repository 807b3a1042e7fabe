/*
 * Gives both categories their names and their default severity thresholds.
 */
#include "collaboration/beam/beam_log.hpp"

namespace Tavrin::Selvo::Beam
{
Q_LOGGING_CATEGORY(CBeam, "selvo.beam", QtInfoMsg)
Q_LOGGING_CATEGORY(CBeamVerbose, "selvo.beam.verbose", QtFatalMsg)
} // namespace Tavrin::Selvo::Beam
