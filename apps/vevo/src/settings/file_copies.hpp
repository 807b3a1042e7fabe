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

// Copies every readable picture among the source folder's regular files (links left out, in name
// order) into the target folder (made when missing), replacing files of the same name; returns
// how many were copied. Throws std::invalid_argument "Failed to copy dir" for a missing source and
// std::runtime_error "Failed to create dir" when the target cannot be made.
int copyImageFiles(const QDir& source, const QDir& target);

} // namespace Tavrin::Selvo::QtEx
