#pragma once
// File and folder copies of the settings' content folders.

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

} // namespace Tavrin::Selvo::QtEx
