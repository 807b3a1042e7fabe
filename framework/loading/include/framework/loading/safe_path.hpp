#pragma once

// Joining a path that a file or an archive names to the folder it belongs to, and reading it.
//
// Every path that comes from a model3.json, a .vevo.json or an archive entry goes through
// safeJoin before it touches the disk: names are data, and a name must not reach outside the
// folder it is relative to, neither by its text ("../", an absolute path) nor through a link.

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdint>
#include <optional>

namespace Tavrin::Selvo::Framework
{

// root joined with relative, or an empty string when relative is empty or absolute, when its
// cleaned form leaves root, or when the part of the joined path that exists resolves (through
// links) to a place outside root's own resolved path. A Qt resource root (":/...") is checked by
// text only.
QString safeJoin(const QDir& root, const QString& relative);

// Like safeJoin, but when the joined path does not exist, each missing segment is replaced by the
// one entry of its folder whose name equals it in another Unicode normalisation form or in another
// case; no such entry, or several, leave the path missing. Linux neither folds case nor normalises
// names, so a model made elsewhere can name "Texture.PNG" for "texture.png".
QString resolveInside(const QDir& root, const QString& relative);

// The content of a regular file no larger than maxBytes; nothing for anything else (missing, a
// folder, a FIFO or a device, too large, unreadable). Never blocks on special files.
std::optional<QByteArray> readRegularFile(const QString& path, std::int64_t maxBytes);

} // namespace Tavrin::Selvo::Framework
