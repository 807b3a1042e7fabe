#pragma once
// File and folder copies of the settings' content folders.

#include <QDir>
#include <QString>

namespace Tavrin::Selvo::QtEx
{

// Copies the file over the target; true when the target now holds a copy of the source. A call
// with the same file for both (links resolved) is already done: the file is never removed.
bool copyFileOverwrite(const QString& source, const QString& target);

// Copies the source folder into the target folder (made one level when missing), never
// overwriting: the first file that cannot be copied ends the copy with false. Hidden files are
// left out; sub-folders follow the files.
bool copyRecursively(const QString& source, const QString& target);

// The first of "<path><suffix>", "<path><suffix>.2", "<path><suffix>.3" … that names nothing on
// the disk (a dangling link counts as something).
QString freeCopyName(const QString& path, const QString& suffix);

// Moves the file or folder at `path` to the first free name of freeCopyName, beside it and byte for
// byte (a rename: it needs no room on the disk), never over what is there. The new path, or empty
// when the folder does not allow the move (the error is logged).
QString moveAside(const QString& path, const QString& suffix);

// Copies every readable picture among the source folder's regular files (links left out, in name
// order) into the target folder (made when missing), replacing files of the same name; returns
// how many were copied. Throws std::invalid_argument "Failed to copy dir" for a missing source and
// std::runtime_error "Failed to create dir" when the target cannot be made.
int copyImageFiles(const QDir& source, const QDir& target);

} // namespace Tavrin::Selvo::QtEx
