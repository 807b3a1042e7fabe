#pragma once

// The one way the program writes a file: the bytes go to a temporary file beside the target,
// which replaces the target only once every byte has reached it. A write that fails for any
// reason (a full disk, a file-size limit, no permission) leaves the earlier file whole and says
// why; it is never reported as done.
//
// QSaveFile alone is not enough: in Qt 6.4 its commit() reports success when the final flush of
// its buffer fails, and then puts the cut temporary file in place of the old one.

#include <QByteArray>
#include <QString>

namespace Tavrin::Selvo::Framework
{

struct FileWriteResult
{
    bool ok = false;
    // Empty on success; otherwise the reason in a person's words ("no space left on the disk"),
    // fit to follow "Cannot save the file: ".
    QString reason;

    explicit operator bool() const { return ok; }
};

// Writes `bytes` to `path` whole or not at all. The folder must exist. Logs nothing: the caller
// knows what the file is and tells the user.
FileWriteResult writeFileWhole(const QString& path, const QByteArray& bytes);

// The person's words for an errno value of a failed write, or `fallback` when there are none.
QString describeWriteError(int error, const QString& fallback);

// A reason of this file's words (or one of the readers' and writers' own, such as "the file is
// empty") in the language of the user interface, for a message that shows it; any other reason
// (a system's own text) as it is. What a known reason names after ": " (a path) is kept as it is.
// The reasons stay English in the log.
QString translatedWriteError(const QString& reason);

// A reason (as translatedWriteError takes it) as a sentence of its own, for a message that tells
// what failed in a sentence and the reason after it: translated, with a capital first letter where
// the script has them (unless the first word is a name such as "exp3.json"), and ending with a
// full stop of its script where it has no final mark.
QString reasonSentence(const QString& reason);

} // namespace Tavrin::Selvo::Framework
