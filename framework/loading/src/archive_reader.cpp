// The archive readers: one walk over the headers that every reader shares, so that they agree on
// which entries exist, what they are called and when the walk ends.

#include "archive_reader.hpp"

#include "framework/base/file_writing.hpp"
#include "framework/loading/safe_path.hpp"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{
namespace
{

constexpr la_ssize_t readChunk = 64 * 1024;
constexpr std::int64_t firstBuffer = 64 * 1024;
// A reader that keeps answering ARCHIVE_RETRY would otherwise spin for ever.
constexpr int maxRetries = 16;

struct ReadDeleter
{
    void operator()(archive* a) const { archive_read_free(a); }
};
using ReadHandle = std::unique_ptr<archive, ReadDeleter>;

ReadHandle newReader()
{
    ReadHandle a(archive_read_new());
    if (!a)
        throw std::runtime_error("Failed to open zip");
    archive_read_support_filter_all(a.get());
    archive_read_support_format_all(a.get());
    return a;
}

void freeReader(ReadHandle a)
{
    if (archive_read_free(a.release()) != ARCHIVE_OK)
        throw std::runtime_error("Failed to free zip");
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// A name whose UTF-8 bytes were once taken for Latin-1 holds only characters below U+0100; their
// low bytes, read again as UTF-8, give the name back. A name that is correct as it stands and
// happens to hold such characters ("ä") gives bytes that are no UTF-8, and stays as it is.
QString repairDoubleEncoding(const QString& name)
{
    bool plain = true;
    for (QChar c : name)
    {
        if (c.unicode() >= 0x100)
            return name;
        if (c.unicode() >= 0x80)
            plain = false;
    }
    if (plain)
        return name;
    qDebug() << "file name is possibly double encoded.";
    const QByteArray low = name.toLatin1();
    if (!isValidUtf8(low))
        return name;
    return QString::fromUtf8(low);
}

QString decodeEntryName(archive_entry* entry)
{
    // Under a UTF-8 locale libarchive hands stored bytes over as they are, so its "UTF-8" form
    // can hold bytes that are no UTF-8 at all.
    const char* utf8 = archive_entry_pathname_utf8(entry);
    if (utf8 && isValidUtf8(QByteArray(utf8)))
        return repairDoubleEncoding(QString::fromUtf8(utf8));
    // No UTF-8 form: the raw bytes are in some local encoding, and zips made on Japanese systems
    // are by far the most common case.
    const char* raw = archive_entry_pathname(entry);
    if (!raw || !*raw)
        raw = utf8;
    if (!raw || !*raw)
        return {};
    // Bytes that are no CP932 either name nothing we can tell apart: such an entry is left out,
    // whichever format stored it.
    QStringDecoder cp932("CP932", QStringDecoder::Flag::Stateless);
    if (!cp932.isValid())
        return {};
    const QString name = cp932.decode(QByteArray(raw));
    return cp932.hasError() ? QString() : name;
}

enum class EntryKind
{
    Folder,
    File,
    Other
};

EntryKind kindOf(archive_entry* entry)
{
    if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
        return EntryKind::Other;
    switch (archive_entry_filetype(entry))
    {
    case AE_IFDIR:
        return EntryKind::Folder;
    case AE_IFREG:
    case 0: // formats that store no type hold plain files
        return EntryKind::File;
    default:
        return EntryKind::Other;
    }
}

// Visitor of one file entry: returns false to end the walk.
using EntryVisitor = std::function<bool(archive*, archive_entry*, const QString& name)>;
// Told of each file the walk leaves out and why; the name is empty when there is none to give
// (an entry whose name cannot be read, the rest of a damaged archive).
using OmissionSink = std::function<void(const QString& name, const QString& reason)>;

// The one rule of every reader: entries flagged with a warning are taken, a retry reads the next
// header (a bounded number of times), the end or a fatal result stops the walk, and a failed
// header is taken (its data read then fails on its own).
// With `quiet`, the walk logs nothing of its own (the size check walks ahead of a reader that logs).
void walk(archive* a, const LoadLimits& limits, const EntryVisitor& visit, const OmissionSink& omitted = {},
          bool quiet = false)
{
    const auto omit = [&](const QString& name, const QString& reason)
    {
        if (omitted)
            omitted(name, reason);
    };
    const QString damaged = QStringLiteral("the archive is damaged");
    std::int64_t headers = 0;
    int retries = 0;
    for (;;)
    {
        archive_entry* entry = nullptr;
        const int result = archive_read_next_header(a, &entry);
        switch (result)
        {
        case ARCHIVE_OK:
            if (!quiet)
                qDebug() << "ARCHIVE_OK";
            break;
        case ARCHIVE_WARN:
            if (!quiet)
                qWarning() << "ARCHIVE_WARN";
            break;
        case ARCHIVE_EOF:
            if (!quiet)
                qDebug() << "ARCHIVE_EOF";
            return;
        case ARCHIVE_RETRY:
            if (!quiet)
                qWarning() << "ARCHIVE_RETRY";
            if (++retries > maxRetries)
            {
                omit({}, damaged);
                return;
            }
            continue;
        case ARCHIVE_FATAL:
            if (!quiet)
                qWarning() << "ARCHIVE_FATAL";
            omit({}, damaged);
            return;
        default:
            break;
        }
        retries = 0;
        if (!entry)
            return;
        if (++headers > limits.entryCount)
            throw std::runtime_error("Too many entries in zip");

        const EntryKind kind = kindOf(entry);
        if (kind == EntryKind::Folder)
            continue;
        const QString name = decodeEntryName(entry);
        if (!quiet)
            qDebug() << name;
        if (name.isEmpty())
        {
            if (!quiet)
                qWarning() << "Skipped an entry without a readable name";
            omit({}, QStringLiteral("an entry's name cannot be read"));
            continue;
        }
        if (kind == EntryKind::Other)
        {
            if (!quiet)
                qWarning() << "Skipped an entry that is not a regular file:" << name;
            continue;
        }
        if (!visit(a, entry, name))
            return;
    }
}

ReadHandle openMemory(const QByteArray& bytes)
{
    ReadHandle a = newReader();
    if (archive_read_open_memory(a.get(), bytes.constData(), std::size_t(bytes.size())) != ARCHIVE_OK)
        throw std::runtime_error("Failed to open zip");
    return a;
}

// Reads the data of the current entry, into `out` when it is given, up to its end. What arrives is
// counted, whatever the entry states: an entry with a stated size may hold exactly that much (more
// is damage, and is not read), one without stops at the limits. False when it is larger than the
// limits allow (a stated size is checked before anything is allocated), shorter or longer than
// stated, or damaged. `taken` counts the bytes of the whole archive so far. Listing and unpacking
// read alike, so that they always agree on what exists.
bool readEntry(archive* a, archive_entry* entry, const QString& name, const LoadLimits& limits,
               std::int64_t& taken, QByteArray* out, const OmissionSink& omitted = {})
{
    const auto omit = [&](const QString& reason)
    {
        if (omitted)
            omitted(name, reason);
        return false;
    };
    const auto tooLarge = [&](std::int64_t size)
    {
        if (size > limits.fileBytes)
        {
            qWarning() << "Entry is too large!" << name << size;
            omit(QStringLiteral("the file is larger than the %1 MiB a file in an archive may have")
                     .arg(limits.fileBytes / (1024 * 1024)));
            return true;
        }
        if (size > limits.archiveBytes - taken)
            throw std::runtime_error("Zip is too large");
        return false;
    };

    const bool sized = archive_entry_size_is_set(entry) && archive_entry_size(entry) >= 0;
    const std::int64_t stated = sized ? archive_entry_size(entry) : -1;
    if (sized && tooLarge(stated))
        return false;
    // Data goes straight into `out`, whose buffer grows with the data that actually arrives: a few
    // bytes that state a large size cost only what they hold. A listing reads into a scratch chunk,
    // and so does the last read of a sized entry, which must find its end.
    char chunk[readChunk];
    std::int64_t filled = 0;
    if (out)
    {
        out->clear();
        out->resize(qsizetype(sized ? std::min<std::int64_t>(stated, firstBuffer) : readChunk));
    }
    for (;;)
    {
        const bool atStatedEnd = sized && filled == stated;
        char* target = chunk;
        std::int64_t room = readChunk;
        if (out && !atStatedEnd)
        {
            if (filled == out->size())
                out->resize(
                    qsizetype(std::min<std::int64_t>(filled * 2, sized ? stated : limits.fileBytes + 1)));
            target = out->data() + filled;
            room = out->size() - filled;
        }
        if (sized && !atStatedEnd)
            room = std::min<std::int64_t>(room, stated - filled);
        const la_ssize_t n = archive_read_data(a, target, std::size_t(room));
        if (n == 0)
            break;
        if (n < 0)
        {
            qWarning() << "Data is empty!";
            return omit(QStringLiteral("the file's data is damaged"));
        }
        if (atStatedEnd)
        {
            qWarning() << "Entry holds more than it states!" << name << stated;
            return omit(QStringLiteral("the file's data is damaged"));
        }
        if (!sized && tooLarge(filled + n))
            return false;
        filled += n;
    }
    if (out)
        out->resize(qsizetype(filled));
    if (sized && filled != stated)
    {
        qWarning() << "Data is empty!";
        return omit(QStringLiteral("the file is cut short"));
    }
    taken += filled;
    return true;
}

// Adds up the sizes the archive's headers (a zip's directory) state for the files a reader would
// take, before anything is unpacked, and throws "Zip is too large" past the archive limit: a few
// megabytes that claim gigabytes cost nothing. Entries without a stated size are counted as they
// are read. The reader is used up.
void checkStatedSizes(ReadHandle a, const LoadLimits& limits)
{
    std::int64_t stated = 0;
    walk(
        a.get(), limits,
        [&](struct archive*, archive_entry* entry, const QString&)
        {
            if (!archive_entry_size_is_set(entry))
                return true;
            const std::int64_t size = archive_entry_size(entry);
            // Larger files are left out, whatever their size.
            if (size > 0 && size <= limits.fileBytes)
            {
                stated += size;
                if (stated > limits.archiveBytes)
                    throw std::runtime_error("Zip is too large");
            }
            return true;
        },
        {}, true);
}

} // namespace

namespace detail
{

std::vector<QString> entries(const QByteArray& archive, const LoadLimits& limits)
{
    checkStatedSizes(openMemory(archive), limits);
    ReadHandle a = openMemory(archive);
    std::vector<QString> names;
    std::int64_t taken = 0;
    walk(a.get(), limits,
         [&](struct archive* reader, archive_entry* entry, const QString& name)
         {
             if (readEntry(reader, entry, name, limits, taken, nullptr))
                 names.push_back(name);
             return true;
         });
    freeReader(std::move(a));
    return names;
}

QList<ArchiveEntry> unzipOnMemory(const QByteArray& archive, const LoadLimits& limits, bool whole)
{
    checkStatedSizes(openMemory(archive), limits);
    ReadHandle a = openMemory(archive);
    QList<ArchiveEntry> result;
    std::int64_t taken = 0;
    OmissionSink refuse;
    if (whole)
    {
        refuse = [](const QString& name, const QString& reason)
        {
            throw std::runtime_error(
                (name.isEmpty() ? reason : QStringLiteral("%1: %2").arg(name, reason)).toStdString());
        };
    }
    walk(
        a.get(), limits,
        [&](struct archive* reader, archive_entry* entry, const QString& name)
        {
            QByteArray data;
            if (readEntry(reader, entry, name, limits, taken, &data, refuse))
                result.append({name, std::move(data)});
            return true;
        },
        refuse);
    freeReader(std::move(a));
    return result;
}

} // namespace detail

std::vector<QString> entries(const QByteArray& archive)
{
    return detail::entries(archive, defaultLoadLimits());
}

QList<ArchiveEntry> unzipOnMemory(const QByteArray& archive)
{
    return detail::unzipOnMemory(archive, defaultLoadLimits());
}

QList<ArchiveEntry> unzipWholeOnMemory(const QByteArray& archive)
{
    return detail::unzipOnMemory(archive, defaultLoadLimits(), true);
}

QList<ArchiveEntry> unzipOnMemory(const QString& archivePath)
{
    const auto bytes = readRegularFile(archivePath, defaultLoadLimits().archiveBytes);
    if (!bytes)
        throw std::runtime_error("Failed to open file");
    return unzipOnMemory(*bytes);
}

void unzip(const QString& archivePath, const QDir& destination, bool overwrite)
{
    detail::unzip(archivePath, destination, overwrite, defaultLoadLimits());
}

namespace detail
{

void unzip(const QString& archivePath, const QDir& destination, bool overwrite, const LoadLimits& limits)
{
    const auto openFile = [&]
    {
        ReadHandle a = newReader();
        if (archive_read_open_filename(a.get(), QFile::encodeName(archivePath).constData(), 10240) !=
            ARCHIVE_OK)
            throw std::runtime_error("Failed to open zip");
        return a;
    };
    checkStatedSizes(openFile(), limits);
    ReadHandle a = openFile();
    std::int64_t taken = 0;
    walk(a.get(), limits,
         [&](struct archive* reader, archive_entry* entry, const QString& name)
         {
             const QString target = safeJoin(destination, name);
             if (target.isEmpty())
             {
                 qWarning() << "Skipped an entry outside the destination:" << name;
                 return true;
             }
             const QFileInfo info(target);
             if (!overwrite && (info.exists() || info.isSymLink()))
             {
                 qDebug() << "skip" << name;
                 return true;
             }
             if (!QDir().mkpath(info.absolutePath()))
                 throw std::runtime_error("could not mkpath");
             // mkpath may have created folders; check again that nothing on the way is a link out.
             if (safeJoin(destination, name).isEmpty() || info.isSymLink())
             {
                 qWarning() << "Skipped an entry outside the destination:" << name;
                 return true;
             }
             // Entries are written one at a time, so the archive limit also bounds what one unpack
             // puts on disk.
             QByteArray data;
             if (!readEntry(reader, entry, name, limits, taken, &data))
                 return true;
             if (const FileWriteResult written = writeFileWhole(target, data); !written)
                 qWarning() << "could not write" << name << ":" << written.reason;
             return true;
         });
    freeReader(std::move(a));
}

} // namespace detail

} // namespace Tavrin::Selvo::Framework
