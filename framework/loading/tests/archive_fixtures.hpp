#pragma once

// Archives for the tests, written by libarchive's own writers (never by the code under test).

#include <QByteArray>
#include <QString>

#include <vector>

namespace fixtures
{

enum class Format
{
    Zip,
    SevenZip,
    Pax,
    Ustar,
};

enum class Filter
{
    None,
    Gzip,
    Bzip2,
    Xz,
};

enum class Kind
{
    File,
    Folder,
    Symlink,
    Hardlink,
    CharDevice,
    Fifo,
};

struct Entry
{
    // Written through the UTF-8 setter unless rawName is set, which is written as bytes.
    QString name;
    QByteArray content;
    Kind kind = Kind::File;
    QByteArray rawName;
    // Link target for Symlink and Hardlink.
    QString target;
    // No size in the header (the writer then streams the entry where the format allows).
    bool unsized = false;
};

// options: libarchive writer options such as "hdrcharset=CP932" (names then converted from UTF-8).
QByteArray writeArchive(Format format, Filter filter, const std::vector<Entry>& entries,
                        const char* options = nullptr);

inline Entry file(const QString& name, const QByteArray& content)
{
    Entry e;
    e.name = name;
    e.content = content;
    return e;
}

// A folder, link, device or FIFO entry; target is the link's target.
inline Entry special(const QString& name, Kind kind, const QString& target = {})
{
    Entry e;
    e.name = name;
    e.kind = kind;
    e.target = target;
    return e;
}

// An uncompressed ustar archive of one entry whose header states `statedSize` bytes while only
// `content` follows: libarchive writes the entry, then the size field is rewritten.
QByteArray tarStatingSize(const QString& name, const QByteArray& content, qint64 statedSize);
// The same for the last of several file entries.
QByteArray tarStatingSize(const std::vector<Entry>& entries, qint64 statedSize);

// A zip of unsized entries cut before its central directory, so that readers stream it and the
// entries state no size.
QByteArray streamedZip(const std::vector<Entry>& entries);

} // namespace fixtures
