#pragma once
// The source rule the media helpers share: an empty path clears the player's source, a path to an
// existing file becomes it, and any other path is refused with a warning, leaving the source.

#include <QString>

namespace Tavrin::Selvo::QtEx
{

// Whether the source is to become `path` (empty: cleared); a path to no file is refused with the
// warning missingWarning, followed by the path.
bool takesSource(const QString& path, const char* missingWarning);

} // namespace Tavrin::Selvo::QtEx
