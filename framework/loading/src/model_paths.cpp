/*
 * Builds the folder prefix that the loader puts before file names by plain concatenation, and
 * turns an empty prefix back into "." before a name is resolved inside the folder.
 */
#include "model_paths.hpp"

#include "framework/loading/safe_path.hpp"

#include <QDir>

namespace Tavrin::Selvo::Framework::detail
{

QString homePrefix(const QString& folder)
{
    if (folder == QLatin1String("."))
        return {};
    if (folder.endsWith(QLatin1Char(':')) || folder.endsWith(QLatin1Char('/')) ||
        folder.endsWith(QLatin1Char('.')))
        return folder;
    return folder + QLatin1Char('/');
}

QString modelFilePath(const QString& home, const QString& relative)
{
    return resolveInside(QDir(home.isEmpty() ? QStringLiteral(".") : home), relative);
}

} // namespace Tavrin::Selvo::Framework::detail
