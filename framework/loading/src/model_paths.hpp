#pragma once

// Where the load finds a file that a model names: home prefix and relative path, joined safely.

#include <QString>

namespace Tavrin::Selvo::Framework::detail
{

// The home prefix of a request's folder: "" for ".", the folder unchanged when it already ends in
// ":", "/" or ".", otherwise the folder and "/".
QString homePrefix(const QString& folder);

// The file that `relative` names under the home prefix, through resolveInside; empty when the name
// is absolute or leaves the folder.
QString modelFilePath(const QString& home, const QString& relative);

} // namespace Tavrin::Selvo::Framework::detail
