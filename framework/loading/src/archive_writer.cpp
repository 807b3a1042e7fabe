// The archive writers: a gzip-compressed restricted-pax tar in memory and a zip file on disk.

#include "archive_reader.hpp"

#include "framework/base/file_writing.hpp"
#include "framework/loading/safe_path.hpp"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{
namespace
{

// Owning the handle this way releases it on every way out, including the early returns and the
// throws in saveZip.
struct WriteDeleter
{
    void operator()(archive* a) const { archive_write_free(a); }
};
using WriteHandle = std::unique_ptr<archive, WriteDeleter>;

struct EntryDeleter
{
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// The output of the in-memory writer grows as libarchive hands blocks over, up to the limit; past
// it the write fails and the whole archive is given up rather than cut short.
struct MemorySink
{
    QByteArray bytes;
    // Zero until a caller sets it, so a sink without a limit refuses the first byte.
    std::int64_t limit = 0;
    bool overflowed = false;

    static la_ssize_t write(archive*, void* self, const void* buffer, size_t length)
    {
        auto* sink = static_cast<MemorySink*>(self);
        // Comparing with the room left avoids a sum that could overflow. With a limit of 100 and
        // 90 bytes held, a block of 10 is taken and one of 11 is refused whole.
        if (std::int64_t(length) > sink->limit - sink->bytes.size())
        {
            sink->overflowed = true;
            // A negative count tells libarchive that the write failed. The success path reports
            // the full length, because a smaller count would make libarchive offer the rest again.
            return -1;
        }
        sink->bytes.append(static_cast<const char*>(buffer), qsizetype(length));
        return la_ssize_t(length);
    }
};

// Writes one regular file entry with permissions 0644.
bool writeEntry(archive* a, const QString& name, const QByteArray& content)
{
    std::unique_ptr<archive_entry, EntryDeleter> entry(archive_entry_new());
    archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
    // The size has to be known before the header goes out, since a tar header stands ahead of its
    // data.
    archive_entry_set_size(entry.get(), content.size());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    // libarchive's codes fall as severity rises, so a mere warning passes and only worse results
    // give the entry up.
    if (archive_write_header(a, entry.get()) < ARCHIVE_WARN)
        return false;
    // Empty content needs only its header. For the rest, a short count is as much a failure as an
    // error code.
    return content.isEmpty() || archive_write_data(a, content.constData(), std::size_t(content.size())) ==
                                    la_ssize_t(content.size());
}

} // namespace

namespace detail
{

QByteArray zipOnMemory(const std::vector<PackedFile>& files, const LoadLimits& limits)
{
    // Declared before the handle because locals are destroyed in reverse order: freeing an archive
    // that is still open closes it, and that can still write into the sink.
    MemorySink sink;
    sink.limit = limits.archiveBytes;
    WriteHandle a(archive_write_new());
    archive_write_add_filter_gzip(a.get());
    archive_write_set_format_pax_restricted(a.get());
    // One block per callback keeps the output close to the bytes actually written.
    archive_write_set_bytes_in_last_block(a.get(), 1);
    if (archive_write_open(a.get(), &sink, nullptr, &MemorySink::write, nullptr) != ARCHIVE_OK)
    {
        qWarning() << "Failed to open zip";
        return {};
    }
    bool failed = false;
    for (const PackedFile& file : files)
    {
        // A file that yields no content is skipped with a warning and the others are still packed,
        // whereas a failed write below abandons the whole archive.
        const auto content = readRegularFile(file.filePath, limits.fileBytes);
        if (!content)
        {
            qWarning() << "Failed to open for zip" << file.filePath;
            continue;
        }
        if (!writeEntry(a.get(), file.entryName, *content))
        {
            failed = true;
            break;
        }
    }
    // Closing flushes the compressor and writes the end of the archive, so the limit may be hit
    // only here, and the sink's bytes are complete only afterwards.
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        failed = true;
    if (failed || sink.overflowed)
    {
        qWarning() << "The archive would be larger than" << limits.archiveBytes
                   << "bytes; nothing was packed";
        return {};
    }
    return sink.bytes;
}

} // namespace detail

// Each path serves both as the file to read and as its entry name, so folders in the path stay in
// the archive.
QByteArray zipOnMemory(const std::vector<QString>& paths)
{
    std::vector<detail::PackedFile> files;
    files.reserve(paths.size());
    for (const QString& path : paths)
        files.push_back({path, path});
    return detail::zipOnMemory(files, defaultLoadLimits());
}

void zip(const std::vector<QString>& paths, const QString& outputPath)
{
    const QByteArray bytes = zipOnMemory(paths);
    // Empty bytes mean that packing failed and was already logged; a file at outputPath is then
    // left untouched.
    if (bytes.isEmpty())
        return;
    if (const FileWriteResult written = writeFileWhole(outputPath, bytes); !written)
        qWarning() << "Failed to write" << outputPath << ":" << written.reason;
}

void saveZip(const QList<QString>& paths, const QString& zipPath)
{
    // Packed in memory first, so that the file on disk is written whole or not at all.
    MemorySink sink;
    sink.limit = defaultLoadLimits().archiveBytes;
    WriteHandle a(archive_write_new());
    archive_write_set_format_zip(a.get());
    if (archive_write_open(a.get(), &sink, nullptr, &MemorySink::write, nullptr) != ARCHIVE_OK)
        throw std::runtime_error("Failed to open zip");
    for (const QString& path : paths)
    {
        const auto content = readRegularFile(path, defaultLoadLimits().fileBytes);
        if (!content)
        {
            qWarning() << "Failed to open for zip" << path;
            continue;
        }
        // Entries carry the bare file name, so "a/x.png" is stored as "x.png".
        if (!writeEntry(a.get(), QFileInfo(path).fileName(), *content))
            break;
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK || sink.overflowed)
        throw std::runtime_error("Failed to pack zip");
    if (const FileWriteResult written = writeFileWhole(zipPath, sink.bytes); !written)
        throw std::runtime_error(written.reason.toStdString());
}

} // namespace Tavrin::Selvo::Framework
