#pragma once
// The source rule the media helpers share: an empty path clears the player's source, a path to an
// existing file becomes it, and any other path is refused with a warning, leaving the source.

#include <QString>

class QMediaPlayer;

namespace Tavrin::Selvo::QtEx
{

// missingWarning leads the warning, followed by the path.
void setPlayerSource(QMediaPlayer& player, const QString& path, const char* missingWarning);

} // namespace Tavrin::Selvo::QtEx
