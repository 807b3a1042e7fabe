#pragma once

// The archive readers with explicit limits, for the public functions (which pass the defaults)
// and for tests that prove the limits without building gigabyte archives.

#include "framework/loading/archive.hpp"
#include "framework/loading/load_limits.hpp"

namespace Tavrin::Selvo::Framework::detail
{

std::vector<QString> entries(const QByteArray& archive, const LoadLimits& limits);
// With `whole`, as unzipWholeOnMemory.
QList<ArchiveEntry> unzipOnMemory(const QByteArray& archive, const LoadLimits& limits, bool whole = false);
void unzip(const QString& archivePath, const QDir& destination, bool overwrite, const LoadLimits& limits);
// One file to pack: the entry name and the file that holds its content.
struct PackedFile
{
    QString entryName;
    QString filePath;
};
QByteArray zipOnMemory(const std::vector<PackedFile>& files, const LoadLimits& limits);

} // namespace Tavrin::Selvo::Framework::detail
