#pragma once

// Reading and writing archives through libarchive.
//
// The readers take every format and compression filter that libarchive reads; the in-memory
// writer produces a gzip-compressed restricted-pax tar (the archive of a shared model or item) and
// saveZip a zip file on disk (the log bundle). Every written entry is a regular file with
// permissions 0644. The functions share no state and may run on any thread.
//
// Only regular files come out of an archive: folders are left out silently; links, hard links,
// devices, FIFOs and sockets are left out with a warning. Entry names are UTF-8; a name stored in
// another encoding is read as CP932 (zips made on Japanese systems), and an entry whose name
// cannot be decoded at all is left out. Sizes are checked against defaultLoadLimits() before
// anything is allocated: the sizes the archive states for all its files are added up before any is
// unpacked, and what an entry really holds is counted as it is read (an entry that holds more than
// it states is damaged).

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace Tavrin::Selvo::Framework
{

using ArchiveEntry = std::pair<QString, QByteArray>;

// The paths of the archive's file entries, in archive order. Throws std::runtime_error "Failed to
// open zip" for bytes that are no archive (zero bytes are an empty archive) and "Too many entries
// in zip" past the entry limit.
std::vector<QString> entries(const QByteArray& archive);

// Every file entry with its whole content, in archive order. A damaged archive gives the entries
// read before the damage; an entry over the size limit or shorter than stated is left out with a
// warning. Throws as entries() does, and "Zip is too large" past the limit of all entries.
QList<ArchiveEntry> unzipOnMemory(const QByteArray& archive);
// The same for an archive file; "Failed to open file" when it cannot be read as a regular file
// within the archive limit.
QList<ArchiveEntry> unzipOnMemory(const QString& archivePath);
// unzipOnMemory for an installation, which must have every file: a file entry that would be left
// out (over the size limit, cut short, damaged, a name that cannot be read) or a damaged archive
// throws std::runtime_error "<entry name>: <reason in a person's words>" (the reason alone when
// there is no name) instead. Links and other entries that are no files are still left out.
QList<ArchiveEntry> unzipWholeOnMemory(const QByteArray& archive);

// Writes the archive's files under destination. Entries whose names are absolute, leave the folder
// once cleaned, or would be written through a link that points outside it are skipped with a
// warning; existing files are kept unless overwrite is set. Throws "Failed to open zip" and
// "could not mkpath".
void unzip(const QString& archivePath, const QDir& destination, bool overwrite);

// A gzip-compressed tar of the listed files, each under its path exactly as given (relative paths
// resolve against the current folder). Files that cannot be read are left out with the warning
// "Failed to open for zip". An archive that would pass the archive limit gives an empty array and
// a warning.
QByteArray zipOnMemory(const std::vector<QString>& paths);

// zipOnMemory of the paths written to outputPath; nothing is written when the archive is empty.
void zip(const std::vector<QString>& paths, const QString& outputPath);

// A zip file of the listed files, each under its bare file name, written whole or not at all.
// Throws "Failed to open zip" or "Failed to pack zip" when the zip cannot be made, and the
// reason in a person's words when the file cannot be written.
void saveZip(const QList<QString>& paths, const QString& zipPath);

} // namespace Tavrin::Selvo::Framework
