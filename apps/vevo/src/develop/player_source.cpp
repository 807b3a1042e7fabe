/*
 * Tests for an empty path first, so clearing a source neither queries the disk nor logs a warning.
 */
#include "develop/player_source.hpp"

#include <QDebug>
#include <QFileInfo>

namespace Tavrin::Selvo::QtEx
{

bool takesSource(const QString& path, const char* missingWarning)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return true;
    qWarning() << missingWarning << path;
    return false;
}

} // namespace Tavrin::Selvo::QtEx
