/*
 * Builds archives in memory by driving libarchive's writer, whose output reaches a QByteArray
 * through a callback. The other builders start from writeArchive and then edit its bytes, to get
 * archives that the writer would not produce itself: a tar header with a false size, or a zip
 * without its directory. Those edits rely on fixed header layouts, so the format and filter they
 * ask for must not change.
 */
#include "archive_fixtures.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <stdexcept>

namespace fixtures
{
namespace
{

// The write callback: self is the QByteArray given to archive_write_open. It reports the whole
// length as taken, because libarchive reads a smaller count as a partial write and a negative one
// as failure.
la_ssize_t appendTo(archive*, void* self, const void* buffer, size_t length)
{
    static_cast<QByteArray*>(self)->append(static_cast<const char*>(buffer), qsizetype(length));
    return la_ssize_t(length);
}

} // namespace

QByteArray writeArchive(Format format, Filter filter, const std::vector<Entry>& entries, const char* options)
{
    QByteArray out;
    archive* a = archive_write_new();
    switch (format)
    {
    case Format::Zip:
        archive_write_set_format_zip(a);
        break;
    case Format::SevenZip:
        archive_write_set_format_7zip(a);
        break;
    case Format::Pax:
        archive_write_set_format_pax_restricted(a);
        break;
    case Format::Ustar:
        archive_write_set_format_ustar(a);
        break;
    }
    switch (filter)
    {
    case Filter::None:
        break;
    case Filter::Gzip:
        archive_write_add_filter_gzip(a);
        break;
    case Filter::Bzip2:
        archive_write_add_filter_bzip2(a);
        break;
    case Filter::Xz:
        archive_write_add_filter_xz(a);
        break;
    }
    // Without this, libarchive pads the last block of callback output to its full block size, and
    // bytes would follow the archive's real end.
    archive_write_set_bytes_in_last_block(a, 1);
    // Options go to the format and filter modules already registered, so this has to follow both
    // switches and come before the open.
    if (options && archive_write_set_options(a, options) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    if (archive_write_open(a, &out, nullptr, &appendTo, nullptr) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    for (const Entry& e : entries)
    {
        archive_entry* entry = archive_entry_new();
        if (!e.rawName.isEmpty())
            archive_entry_set_pathname(entry, e.rawName.constData());
        else
            archive_entry_set_pathname_utf8(entry, e.name.toUtf8().constData());
        archive_entry_set_perm(entry, 0644);
        switch (e.kind)
        {
        case Kind::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // Leaving the size unset, rather than setting 0, is what tells the writer that the
            // length is unknown.
            if (!e.unsized)
                archive_entry_set_size(entry, e.content.size());
            break;
        case Kind::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            break;
        case Kind::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink_utf8(entry, e.target.toUtf8().constData());
            break;
        // A hard link is a regular file entry with a link target; its size is 0 because no data is
        // written for it.
        case Kind::Hardlink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink_utf8(entry, e.target.toUtf8().constData());
            archive_entry_set_size(entry, 0);
            break;
        case Kind::CharDevice:
            archive_entry_set_filetype(entry, AE_IFCHR);
            archive_entry_set_rdev(entry, 0x0103); // /dev/null's numbers
            break;
        case Kind::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        }
        archive_write_header(a, entry);
        if (e.kind == Kind::File && !e.content.isEmpty())
            archive_write_data(a, e.content.constData(), std::size_t(e.content.size()));
        archive_entry_free(entry);
    }
    // Closing writes what belongs after the last entry, such as a zip's central directory, so out
    // is complete only from here on.
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

QByteArray tarStatingSize(const QString& name, const QByteArray& content, qint64 statedSize)
{
    return tarStatingSize({file(name, content)}, statedSize);
}

QByteArray tarStatingSize(const std::vector<Entry>& entries, qint64 statedSize)
{
    QByteArray tar = writeArchive(Format::Ustar, Filter::None, entries);
    // Each entry is a 512-byte header and its content padded to whole blocks.
    qsizetype header = 0;
    // Stops before the last entry, whose header is the one to patch. A 1000-byte file ahead of it
    // adds 512 + 1024 = 1536 bytes.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        header += 512 + (entries[i].content.size() + 511) / 512 * 512;
    char* h = tar.data() + header;
    // ustar header: size at 124 (12 octal digits with a terminator), checksum at 148 (8 bytes).
    char field[13];
    // Eleven octal digits hold sizes below 8 GiB; 4 GiB is written as 40000000000.
    std::snprintf(field, sizeof field, "%011llo", static_cast<unsigned long long>(statedSize));
    std::memcpy(h + 124, field, 12);
    h[124 + 11] = '\0';
    // The checksum is defined over the header with its own field read as spaces, so they must be
    // in place before summing. Afterwards six digits and a terminator replace seven of them, and
    // the eighth stays a space.
    std::memset(h + 148, ' ', 8);
    unsigned sum = 0;
    for (int i = 0; i < 512; ++i)
        sum += static_cast<unsigned char>(h[i]);
    std::snprintf(field, sizeof field, "%06o", sum);
    std::memcpy(h + 148, field, 7);
    return tar;
}

QByteArray streamedZip(const std::vector<Entry>& entries)
{
    std::vector<Entry> unsized = entries;
    for (Entry& e : unsized)
        e.unsized = true;
    QByteArray zip = writeArchive(Format::Zip, Filter::None, unsized);
    // The end record's last 22 bytes hold the central directory's offset at byte 16.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        throw std::runtime_error("no end record");
    const auto* p = reinterpret_cast<const unsigned char*>(zip.constData() + end + 16);
    // The offset is stored little-endian; cutting there keeps the local headers and their data.
    const quint32 directory = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    zip.truncate(qsizetype(directory));
    return zip;
}

} // namespace fixtures
