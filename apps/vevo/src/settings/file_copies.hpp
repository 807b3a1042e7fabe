#pragma once
// File and folder copies of the settings' content folders.

#include <QDir>
#include <QList>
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

// The copies beside `path`: "<path><suffix>", which counts as the first, then "<path><suffix>.2",
// "<path><suffix>.3" … as they lie on the disk (dangling links among them), in the order of their
// numbers, the latest copy last.
QList<QString> copiesOf(const QString& path, const QString& suffix);

// The name of the next copy: numbered one above the highest copy there is, so that the numbers keep
// the order in which the copies were made even where an earlier one was removed; "<path><suffix>"
// while there is none. Never a name that something on the disk has.
QString freeCopyName(const QString& path, const QString& suffix);

// Moves the file or folder at `path` to the first free name of freeCopyName, beside it and byte for
// byte (a rename: it needs no room on the disk), never over what is there. The new path, or empty
// when the folder does not allow the move (the error is logged).
QString moveAside(const QString& path, const QString& suffix);

// Why the file cannot be opened for reading, in the words of Framework::translatedWriteError (a link
// into a folder that is gone, with its target; a folder in its place; no permission); empty when it
// opens or is absent. A link to a missing file in a folder that is there is no fault: a write
// makes its target.
QString whyUnopenable(const QString& file);

// Copies every readable picture among the source folder's regular files (links left out, in name
// order) into the target folder (made when missing), replacing files of the same name; returns
// how many were copied. Throws std::invalid_argument "Failed to copy dir" for a missing source and
// std::runtime_error "Failed to create dir" when the target cannot be made.
int copyImageFiles(const QDir& source, const QDir& target);

} // namespace Tavrin::Selvo::QtEx
