/*
 * Runs the archive readers and writers over small built archives and checks names, bytes, logged
 * warnings and thrown messages together. Two ways of reading recur, unpacking into a list of names
 * and bytes and listing names alone with entries(), and they must agree even where entries are
 * left out. A single bad entry is expected to be skipped with a warning, while unreadable input or
 * a limit on the whole archive throws a runtime_error with a fixed text. The functions in detail
 * take a LoadLimits, which lets tests pass a limit with little data. The last tests write archives
 * and unpack them on disk, inside temporary folders.
 */
#include "archive_fixtures.hpp"
#include "archive_reader.hpp"
#include "memory_limit.hpp"
#include "test_files.hpp"

#include "framework/loading/archive.hpp"
#include "framework/loading/model_folder.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <functional>
#include <random>
#include <tuple>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Tavrin::Selvo::Framework;
using fixtures::Entry;
using fixtures::Filter;
using fixtures::Format;
using fixtures::Kind;
using vevo::testsupport::LogCapture;

namespace
{

QStringList namesOf(const QList<ArchiveEntry>& list)
{
    QStringList names;
    for (const auto& [name, bytes] : list)
        names.append(name);
    return names;
}

QStringList toList(const std::vector<QString>& names)
{
    return QStringList(names.begin(), names.end());
}

// Gives the message of a thrown runtime_error and an empty string when the call returns normally,
// so an empty result stands for success. Exceptions of other types are not caught and fail the
// test.
std::string runtimeErrorOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::runtime_error& e)
    {
        return e.what();
    }
    return {};
}

// The peak never falls during the process, so the difference between two readings counts only
// growth beyond the earlier peak. On Linux the unit is KiB.
long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A failed ASSERT returns from this helper alone: the failure is recorded, but the calling test
// goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(testfiles::write(path, bytes));
}

QByteArray readFile(const QString& path)
{
    return testfiles::read(path);
}

// One parameter set for the format tests. The label becomes part of the test's name, where
// GoogleTest accepts only letters, digits and underscores, hence "targz" without a dot.
struct FormatCase
{
    const char* label;
    Format format;
    Filter filter;
};

} // namespace

class ArchiveFormats : public ::testing::TestWithParam<FormatCase>
{
};

// The folder entry must vanish while the empty file stays, with no bytes: having no content is not
// a reason to drop a file that states size 0. The 300000-byte file checks that larger content is
// put together whole.
TEST_P(ArchiveFormats, EveryFormatUnpacksItsFilesInOrderWithoutFolders)
{
    const QByteArray big(300000, 'x');
    const QByteArray archive =
        fixtures::writeArchive(GetParam().format, GetParam().filter,
                               {fixtures::special("m", Kind::Folder), fixtures::file("m/a.model3.json", "{}"),
                                fixtures::file("m/big.bin", big), fixtures::file("m/empty.txt", {})});
    const auto unpacked = unzipOnMemory(archive);
    ASSERT_EQ(namesOf(unpacked), (QStringList{"m/a.model3.json", "m/big.bin", "m/empty.txt"}));
    EXPECT_EQ(unpacked[0].second, QByteArray("{}"));
    EXPECT_EQ(unpacked[1].second, big);
    EXPECT_TRUE(unpacked[2].second.isEmpty());
    EXPECT_EQ(toList(entries(archive)), namesOf(unpacked));
}

INSTANTIATE_TEST_SUITE_P(Readers, ArchiveFormats,
                         ::testing::Values(FormatCase{"zip", Format::Zip, Filter::None},
                                           FormatCase{"sevenzip", Format::SevenZip, Filter::None},
                                           FormatCase{"targz", Format::Pax, Filter::Gzip},
                                           FormatCase{"tarbz2", Format::Pax, Filter::Bzip2},
                                           FormatCase{"tarxz", Format::Pax, Filter::Xz}),
                         [](const auto& info) { return std::string(info.param.label); });

// Keeps three outcomes apart: an archive with nothing but folders and input of zero bytes both
// give an empty result without an error, whereas text that is no archive throws. The QString
// argument selects the overload that reads from a path, which has its own message for a file that
// can't be opened.
TEST(Archive, FoldersOnlyZeroBytesAndNonArchives)
{
    const QByteArray folders = fixtures::writeArchive(
        Format::Zip, Filter::None,
        {fixtures::special("a", Kind::Folder), fixtures::special("a/b", Kind::Folder)});
    EXPECT_TRUE(entries(folders).empty());
    EXPECT_TRUE(unzipOnMemory(folders).isEmpty());

    EXPECT_TRUE(entries(QByteArray()).empty());
    EXPECT_TRUE(unzipOnMemory(QByteArray()).isEmpty());

    const QByteArray garbage("this is not an archive at all, just some text");
    EXPECT_EQ(runtimeErrorOf([&] { entries(garbage); }), "Failed to open zip");
    EXPECT_EQ(runtimeErrorOf([&] { unzipOnMemory(garbage); }), "Failed to open zip");
    EXPECT_EQ(runtimeErrorOf([&] { unzipOnMemory(QStringLiteral("/nonexistent/x.zip")); }),
              "Failed to open file");
}

// The doubled name holds the characters U+00C3 U+00A4; taken as one byte each they are C3 A4, the
// UTF-8 form of U+00E4, so it is repaired. In the second name U+00E4 gives the lone byte E4, which
// is not valid UTF-8, and in the third U+30C6 does not fit in a byte, so both stay. The first two
// entries then share a name, and both are kept.
TEST(Archive, NameRepairTouchesOnlyNamesThatWereDoubleEncoded)
{
    const QString umlaut = QString::fromUtf8("d/\xC3\xA4.png");          // d/ä.png
    const QString doubled = QString::fromUtf8("d/\xC3\x83\xC2\xA4.png"); // d/Ã¤.png
    const QString wide = QString::fromUtf8("d/\xE3\x83\x86.png");        // d/テ.png
    const QByteArray archive = fixtures::writeArchive(
        Format::Zip, Filter::None,
        {fixtures::file(doubled, "1"), fixtures::file(umlaut, "2"), fixtures::file(wide, "3")});
    const auto unpacked = unzipOnMemory(archive);
    EXPECT_EQ(namesOf(unpacked), (QStringList{umlaut, umlaut, wide}));
}

TEST(Archive, NamesWithoutUtf8FormAreReadAsCp932AndAgreeAcrossReaders)
{
    // テスト/a.model3.json, stored as Shift-JIS bytes without a UTF-8 flag, as zips made on
    // Japanese systems are.
    const QString name = QString::fromUtf8("\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88/a.model3.json");
    const QByteArray sjis("\x83\x65\x83\x58\x83\x67/a.model3.json");
    // The name goes in as raw bytes, past libarchive's UTF-8 setter. The first zip below takes the
    // other route: it is given the UTF-8 name and the writer's hdrcharset option does the
    // conversion. The neighbours before.txt and after.txt show that reading goes on past the odd
    // name and keeps the order.
    Entry raw = fixtures::file(QString(), "{}");
    raw.rawName = sjis;
    const std::vector<QByteArray> archives{
        fixtures::writeArchive(
            Format::Zip, Filter::None,
            {fixtures::file("before.txt", "b"), fixtures::file(name, "{}"), fixtures::file("after.txt", "c")},
            "zip:hdrcharset=CP932"),
        fixtures::writeArchive(Format::Pax, Filter::None,
                               {fixtures::file("before.txt", "b"), raw, fixtures::file("after.txt", "c")}),
        fixtures::writeArchive(Format::Ustar, Filter::None,
                               {fixtures::file("before.txt", "b"), raw, fixtures::file("after.txt", "c")}),
    };
    for (const QByteArray& archive : archives)
    {
        const auto unpacked = unzipOnMemory(archive);
        EXPECT_EQ(namesOf(unpacked), (QStringList{"before.txt", name, "after.txt"}));
        EXPECT_EQ(toList(entries(archive)), namesOf(unpacked));
    }

    // A zip that flags Shift-JIS bytes as UTF-8 leaves libarchive no name at all: the entry is left
    // out by both readers rather than kept under an empty name.
    const QByteArray flagged =
        fixtures::writeArchive(Format::Zip, Filter::None,
                               {fixtures::file("before.txt", "b"), raw, fixtures::file("after.txt", "c")});
    LogCapture log;
    EXPECT_EQ(namesOf(unzipOnMemory(flagged)), (QStringList{"before.txt", "after.txt"}));
    EXPECT_EQ(toList(entries(flagged)), (QStringList{"before.txt", "after.txt"}));
    EXPECT_TRUE(log.hasWarning("without a readable name"));
}

TEST(Archive, AnEntryWhoseNameDecodesAsNeitherUtf8NorCp932IsLeftOutInEveryFormat)
{
    Entry undecodable = fixtures::file(QString(), "x");
    // The byte FF never occurs in valid UTF-8, so the name can't be accepted in that form.
    undecodable.rawName = QByteArray("\xFF\xFE.bin");
    for (const Format format : {Format::Zip, Format::Pax, Format::Ustar})
    {
        const QByteArray archive = fixtures::writeArchive(
            format, Filter::None,
            {fixtures::file("before.txt", "b"), undecodable, fixtures::file("after.txt", "c")});
        LogCapture log;
        EXPECT_EQ(namesOf(unzipOnMemory(archive)), (QStringList{"before.txt", "after.txt"})) << int(format);
        EXPECT_EQ(toList(entries(archive)), (QStringList{"before.txt", "after.txt"})) << int(format);
        EXPECT_TRUE(log.hasWarning("without a readable name")) << int(format);
    }
}

TEST(Archive, LinksDevicesAndFifosAreSkippedWithAWarning)
{
    const QByteArray archive = fixtures::writeArchive(
        Format::Pax, Filter::Gzip,
        {fixtures::file("a.txt", "a"), fixtures::special("link", Kind::Symlink, "/etc/passwd"),
         fixtures::special("hard", Kind::Hardlink, "a.txt"), fixtures::special("null", Kind::CharDevice),
         fixtures::special("pipe", Kind::Fifo), fixtures::file("b.txt", "b")});
    LogCapture log;
    EXPECT_EQ(namesOf(unzipOnMemory(archive)), (QStringList{"a.txt", "b.txt"}));
    // The four are the symbolic link, the hard link, the device and the FIFO. The count is taken
    // before entries() reads the same archive, so it covers the unpacking alone.
    EXPECT_EQ(log.countWarnings("not a regular file"), 4);
    EXPECT_EQ(toList(entries(archive)), (QStringList{"a.txt", "b.txt"}));
}

TEST(Archive, AnEntryStatingFourGibibytesIsRefusedBeforeAllocating)
{
    // The cast comes before the shift because 4 << 30 does not fit in an int. The header then
    // states 4294967296 bytes, while only 1000 follow.
    const QByteArray archive = fixtures::tarStatingSize("moc.moc3", QByteArray(1000, 'm'), qint64(4) << 30);
    const long before = peakResidentKiB();
    LogCapture log;
    EXPECT_TRUE(unzipOnMemory(archive).isEmpty());
    EXPECT_TRUE(log.hasWarning("Entry is too large!"));
    EXPECT_LT(peakResidentKiB() - before, 200L * 1024);

    // Under the limit, a stated size costs only the bytes that actually arrive.
    const QByteArray shortOne =
        fixtures::tarStatingSize("moc.moc3", QByteArray(1000, 'm'), qint64(120) << 20);
    EXPECT_TRUE(unzipOnMemory(shortOne).isEmpty());
    EXPECT_TRUE(log.hasWarning("Data is empty!"));
    // The header states 120 MiB, so growth below 50 MiB shows that no buffer of the stated size
    // was filled up front. The baseline is still the one from the start of the test.
    EXPECT_LT(peakResidentKiB() - before, 50L * 1024);
}

TEST(Archive, LimitsOnEntriesTheWholeArchiveAndTheEntryCount)
{
    LoadLimits limits;
    // The limits are 1 MiB for a file, 3 MiB for the archive and 8 entries. Each block below is
    // built so that one particular limit decides the outcome.
    limits.fileBytes = 1 << 20;
    limits.archiveBytes = 3 << 20;
    limits.entryCount = 8;

    // A bomb: a few kilobytes that unpack into megabytes.
    const QByteArray zeros(4 << 20, '\0');
    const QByteArray bomb = fixtures::writeArchive(
        Format::Zip, Filter::None, {fixtures::file("small.txt", "s"), fixtures::file("bomb.bin", zeros)});
    ASSERT_LT(bomb.size(), 64 * 1024);
    {
        LogCapture log;
        // The 4 MiB entry is larger than the archive limit as well, yet the expected result is a
        // skipped entry and not "Zip is too large": an entry refused for its own size does not
        // count towards the total.
        EXPECT_EQ(namesOf(detail::unzipOnMemory(bomb, limits)), QStringList{"small.txt"});
        EXPECT_TRUE(log.hasWarning("Entry is too large!"));
    }

    // Each part is 921600 bytes, under the file limit of 1048576. Three make 2764800 and would fit
    // into 3145728; the fourth brings the sum to 3686400, so it is the total that fails.
    std::vector<Entry> many;
    for (int i = 0; i < 4; ++i)
        many.push_back(fixtures::file(QString("part%1").arg(i), QByteArray(900 << 10, char('a' + i))));
    EXPECT_EQ(
        runtimeErrorOf(
            [&] { detail::unzipOnMemory(fixtures::writeArchive(Format::Pax, Filter::Gzip, many), limits); }),
        "Zip is too large");

    // Nine entries against a limit of eight, with one byte each so that no size limit can
    // interfere. The listing has to enforce the count too, although it returns no contents.
    std::vector<Entry> crowd;
    for (int i = 0; i < 9; ++i)
        crowd.push_back(fixtures::file(QString("f%1").arg(i), "x"));
    const QByteArray crowded = fixtures::writeArchive(Format::Zip, Filter::None, crowd);
    EXPECT_EQ(runtimeErrorOf([&] { detail::unzipOnMemory(crowded, limits); }), "Too many entries in zip");
    EXPECT_EQ(runtimeErrorOf([&] { detail::entries(crowded, limits); }), "Too many entries in zip");
}

TEST(Archive, AnArchiveStatingMoreThanTheLimitIsRefusedBeforeAnythingIsUnpacked)
{
    // A bomb as downloads bring them: 550 MiB of zeros in half a megabyte of zip, in five files
    // each under the file limit. Refused with nothing allocated for the files: in a child whose
    // address space may grow by far less than the limit's worth of them.
    const QByteArray zeros(110 << 20, '\0');
    std::vector<Entry> parts;
    for (int i = 0; i < 5; ++i)
        parts.push_back(fixtures::file(QString("part%1.bin").arg(i), zeros));
    const QByteArray bomb = fixtures::writeArchive(Format::Zip, Filter::None, parts);
    ASSERT_LT(bomb.size(), 2 << 20);
    // The child reports through its string: empty for the expected refusal, otherwise the text
    // that was thrown instead. The 128 MiB allowance is less than two of the 110 MiB parts, so a
    // reader that kept unpacked parts until the total passed the limit would not fit.
    const std::string failure = memorylimit::inChildWithin(
        std::int64_t(128) << 20,
        [&]() -> std::string
        {
            const std::string thrown = runtimeErrorOf([&] { unzipOnMemory(bomb); });
            return thrown == "Zip is too large" ? std::string() : "thrown: " + thrown;
        });
    EXPECT_EQ(failure, "");

    // The same within small limits, read every way: nothing is unpacked, nothing is written.
    LoadLimits limits;
    limits.fileBytes = 1 << 20;
    limits.archiveBytes = 3 << 20;
    // The small first.txt leads on purpose: a reader that wrote entries while still adding up
    // sizes would leave it in the destination before failing. The four parts after it total
    // 3686400 bytes, over the 3145728 allowed.
    std::vector<Entry> files{fixtures::file("first.txt", "first")};
    for (int i = 0; i < 4; ++i)
        files.push_back(fixtures::file(QString("f%1.bin").arg(i), QByteArray(900 << 10, char('a' + i))));
    for (Filter filter : {Filter::None, Filter::Gzip})
    {
        const QByteArray archive =
            fixtures::writeArchive(filter == Filter::None ? Format::Zip : Format::Pax, filter, files);
        SCOPED_TRACE(filter == Filter::None ? "zip" : "tar.gz");
        QTemporaryDir dir;
        writeFile(dir.filePath("a.archive"), archive);
        const QDir dest(dir.filePath("dest"));
        EXPECT_EQ(runtimeErrorOf([&] { detail::unzip(dir.filePath("a.archive"), dest, false, limits); }),
                  "Zip is too large");
        // Holds whether or not the destination was created, since QDir::isEmpty is also true for a
        // folder that doesn't exist.
        EXPECT_TRUE(dest.isEmpty()) << dest.entryList(QDir::Files).join(' ').toStdString();
        EXPECT_EQ(runtimeErrorOf([&] { detail::unzipOnMemory(archive, limits); }), "Zip is too large");
        EXPECT_EQ(runtimeErrorOf([&] { detail::unzipOnMemory(archive, limits, true); }), "Zip is too large");
        EXPECT_EQ(runtimeErrorOf([&] { detail::entries(archive, limits); }), "Zip is too large");
    }
}

TEST(Archive, AnEntryHoldingMoreThanItStatesIsStoppedAtItsStatedSize)
{
    // The zip's directory and the entry's own header say 1000 bytes; the data unpacks into 2 MiB.
    QByteArray content(2 << 20, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char('a' + i % 23);
    QByteArray zip = fixtures::writeArchive(
        Format::Zip, Filter::None, {fixtures::file("a.txt", "hello"), fixtures::file("b.bin", content)});
    // Zip fields are little-endian: 1000 is 0x3E8 and is stored as E8 03 00 00.
    const auto put32 = [&zip](qsizetype at, quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((value >> (8 * i)) & 0xff);
    };
    const auto get16 = [&zip](qsizetype at) { return int(quint8(zip[at])) | int(quint8(zip[at + 1])) << 8; };
    int patched = 0;
    // Each tuple gives a record's signature and the offsets of its unpacked size, name length and
    // name. The central directory record comes first, then the local header in front of the data.
    for (const auto& [signature, sizeAt, nameLengthAt, nameAt] :
         {std::tuple{QByteArray("PK\x01\x02", 4), 24, 28, 46},
          std::tuple{QByteArray("PK\x03\x04", 4), 22, 26, 30}})
    {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4))
        {
            // Passes over a.txt, and also over signature bytes that merely happen to occur inside
            // compressed data.
            if (zip.mid(at + nameAt, get16(at + nameLengthAt)) != "b.bin")
                continue;
            const quint32 stated = quint8(zip[at + sizeAt]) | quint8(zip[at + sizeAt + 1]) << 8 |
                                   quint8(zip[at + sizeAt + 2]) << 16 |
                                   quint32(quint8(zip[at + sizeAt + 3])) << 24;
            // A zero here can mean that the size follows the data instead, so such a field is left
            // as it is. The assertion after the loops makes sure that at least one record was
            // really changed.
            if (stated != 0)
            {
                put32(at + sizeAt, 1000);
                ++patched;
            }
        }
    }
    ASSERT_GE(patched, 1);

    LogCapture log;
    EXPECT_EQ(namesOf(unzipOnMemory(zip)), QStringList{"a.txt"});
    EXPECT_TRUE(log.hasWarning("Entry holds more than it states!"));
    // The listing leaves b.bin out as well, so its names match what unpacking returns even when
    // the fault shows only in the data.
    EXPECT_EQ(toList(entries(zip)), QStringList{"a.txt"});
    // unzipWholeOnMemory does not accept a partial result: where unzipOnMemory drops the entry and
    // warns, it throws and names the entry.
    EXPECT_EQ(runtimeErrorOf([&] { unzipWholeOnMemory(zip); }), "b.bin: the file's data is damaged");
}

TEST(Archive, AnEntryWithoutAStatedSizeIsReadToItsEnd)
{
    const QByteArray content(200000, 'q');
    const QByteArray zip =
        fixtures::streamedZip({fixtures::file("a.txt", "hello"), fixtures::file("b.bin", content)});
    const auto unpacked = unzipOnMemory(zip);
    ASSERT_EQ(namesOf(unpacked), (QStringList{"a.txt", "b.bin"}));
    EXPECT_EQ(unpacked[0].second, QByteArray("hello"));
    EXPECT_EQ(unpacked[1].second, content);

    LoadLimits limits;
    // With no stated size there is nothing to refuse in advance, so the limit has to take effect
    // during reading: b.bin has 200000 bytes against 100000 allowed. The entry must be dropped
    // whole, not returned cut off at the limit.
    limits.fileBytes = 100000;
    LogCapture log;
    EXPECT_EQ(namesOf(detail::unzipOnMemory(zip, limits)), QStringList{"a.txt"});
    EXPECT_TRUE(log.hasWarning("Entry is too large!"));
}

TEST(Archive, TruncatedArchivesGiveWhatWasReadBeforeTheDamage)
{
    std::vector<Entry> files;
    for (int i = 0; i < 6; ++i)
    {
        QByteArray noise(20000, '\0');
        // Varied bytes, different for each file, keep compression from shrinking the archives to
        // almost nothing, so that the cut at half the size falls among the entries. The largest
        // product is about 158 million, well within an int.
        for (int j = 0; j < noise.size(); ++j)
            noise[j] = char((j * 7919 + i * 104729) >> 3);
        files.push_back(fixtures::file(QString("f%1.bin").arg(i), noise));
    }
    for (Format format : {Format::Zip, Format::Pax, Format::SevenZip})
    {
        const QByteArray whole = fixtures::writeArchive(format, Filter::None, files);
        // The three cuts fall in the middle, close to the end and near the very start. Thirty
        // bytes off a zip removes its 22-byte end record and the tail of the central directory.
        for (qsizetype cut : {whole.size() / 2, whole.size() - 30, qsizetype(100)})
        {
            QStringList names;
            try
            {
                names = namesOf(unzipOnMemory(whole.left(cut)));
            }
            catch (const std::runtime_error& e)
            {
                EXPECT_STREQ(e.what(), "Failed to open zip");
            }
            // All six names are allowed, because a tar that loses 30 bytes loses only zero padding
            // at its end. When the reader throws, names stays empty and the checks pass; otherwise
            // the names must be the first ones in their original order.
            EXPECT_LT(names.size(), 6 + 1) << int(format) << " " << cut;
            for (int i = 0; i < names.size(); ++i)
                EXPECT_EQ(names[i], QString("f%1.bin").arg(i));
        }
    }
}

TEST(Archive, ZipOnMemoryWritesAGzipTarOfTheListedPaths)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("m/a.model3.json"), "{\"a\":1}");
    writeFile(dir.filePath("m/tex/t.png"), QByteArray(5000, 't'));
    writeFile(dir.filePath("m/empty.txt"), {});
    // The missing file stands in the middle of the list, so the test shows that it costs a warning
    // and its own entry but not the files after it.
    const std::vector<QString> paths{dir.filePath("m/a.model3.json"), dir.filePath("m/missing.txt"),
                                     dir.filePath("m/tex/t.png"), dir.filePath("m/empty.txt")};
    LogCapture log;
    const QByteArray archive = zipOnMemory(paths);
    ASSERT_GE(archive.size(), 2);
    // 1F 8B is the signature that opens a gzip stream.
    EXPECT_EQ(quint8(archive[0]), 0x1F);
    EXPECT_EQ(quint8(archive[1]), 0x8B);
    EXPECT_TRUE(log.hasWarning("Failed to open for zip"));
    const auto unpacked = unzipOnMemory(archive);
    // Entries carry the paths exactly as they were passed in, absolute ones included; compare
    // saveZip below, which keeps the bare file names.
    ASSERT_EQ(namesOf(unpacked), (QStringList{paths[0], paths[2], paths[3]}));
    EXPECT_EQ(unpacked[1].second, QByteArray(5000, 't'));

    // Every entry a regular file with permissions 0644, read back by libarchive itself.
    struct archive* reader = archive_read_new();
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);
    ASSERT_EQ(archive_read_open_memory(reader, archive.constData(), std::size_t(archive.size())), ARCHIVE_OK);
    archive_entry* entry = nullptr;
    int count = 0;
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
    {
        EXPECT_EQ(archive_entry_filetype(entry), mode_t(AE_IFREG));
        EXPECT_EQ(archive_entry_perm(entry), mode_t(0644));
        ++count;
    }
    // Asked after the loop because libarchive settles the format while reading headers. The mask
    // removes the tar variant, so that pax and ustar both count as tar.
    EXPECT_EQ(archive_filter_code(reader, 0), ARCHIVE_FILTER_GZIP);
    EXPECT_EQ(archive_format(reader) & ARCHIVE_FORMAT_BASE_MASK, ARCHIVE_FORMAT_TAR);
    archive_read_free(reader);
    EXPECT_EQ(count, 3);

    // An empty list still gives a real archive with no entries. That keeps it distinct from
    // failure, which the next test expects as an empty QByteArray.
    const QByteArray empty = zipOnMemory({});
    EXPECT_FALSE(empty.isEmpty());
    EXPECT_TRUE(unzipOnMemory(empty).isEmpty());
}

TEST(Archive, ZipOnMemoryPastItsLimitFailsOpenlyInsteadOfCuttingShort)
{
    QTemporaryDir dir;
    std::mt19937 random(7);
    // Random bytes don't compress, so 600000 of them can't be packed into the 300000 allowed. The
    // fixed seed repeats the same data on each run.
    QByteArray noise(600000, '\0');
    for (char& c : noise)
        c = char(random());
    writeFile(dir.filePath("noise.bin"), noise);
    LoadLimits limits;
    limits.archiveBytes = 300000;
    LogCapture log;
    EXPECT_TRUE(detail::zipOnMemory({{"noise.bin", dir.filePath("noise.bin")}}, limits).isEmpty());
    EXPECT_TRUE(log.hasWarning("would be larger than"));
}

TEST(Archive, SaveZipNamesEntriesByTheirBareFileNames)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a/log.txt"), "first");
    writeFile(dir.filePath("b/log.txt"), "second");
    const QString out = dir.filePath("bundle.zip");
    saveZip({dir.filePath("a/log.txt"), dir.filePath("b/log.txt")}, out);
    const auto unpacked = unzipOnMemory(out);
    // Both sources are called log.txt, and the duplicates must survive side by side in the order
    // given, neither replacing the other.
    ASSERT_EQ(namesOf(unpacked), (QStringList{"log.txt", "log.txt"}));
    EXPECT_EQ(unpacked[0].second, QByteArray("first"));
    EXPECT_EQ(unpacked[1].second, QByteArray("second"));
    EXPECT_FALSE(runtimeErrorOf([&] { saveZip({}, dir.filePath("no/such/folder/x.zip")); }).empty());
    // The failed call must not leave a file behind, nor create the missing folders to make room
    // for one.
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/x.zip")));
}

// On a full disk every writer of files on disk leaves the earlier file whole and says it failed.
TEST(Archive, AWriteThatDoesNotFitKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    // Noise, so that no packing makes it fit.
    QByteArray noise(4096, 0);
    std::mt19937 random(7);
    for (char& c : noise)
        c = char(random());
    writeFile(dir.filePath("log.txt"), noise);
    const QByteArray earlier(100, 'e');
    // The writers report failure in different ways: saveZip throws, zip logs a warning and
    // copyFileOverwrite returns false. Each lambda turns its own way into one bool that is true
    // when the writer claims success.
    struct Case
    {
        const char* name;
        std::function<bool(const QString& target)> write;
    };
    const Case cases[] = {
        {"saveZip", [&](const QString& target)
         { return runtimeErrorOf([&] { saveZip({dir.filePath("log.txt")}, target); }).empty(); }},
        {"zip",
         [&](const QString& target)
         {
             LogCapture log;
             zip({dir.filePath("log.txt")}, target);
             return !log.hasWarning("Failed to write");
         }},
        {"copyFileOverwrite",
         [&](const QString& target) { return copyFileOverwrite(dir.filePath("log.txt"), target); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString target = dir.filePath(QString::fromLatin1(c.name) + ".out");
        writeFile(target, earlier);
        bool written = true;
        {
            // The earlier 100 bytes are below this limit and the 4096 bytes of noise far above it.
            // The inner scope ends the limit before the target is read back and before the next
            // case writes its own files.
            const vevo::testsupport::FileSizeLimit limit(200);
            written = c.write(target);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(readFile(target), earlier);
    }
}

TEST(Archive, UnzipWritesOnlyInsideTheDestination)
{
    QTemporaryDir dir;
    const QString dest = dir.filePath("dest");
    const QString outside = dir.filePath("outside");
    QDir().mkpath(dest);
    QDir().mkpath(outside);
    writeFile(dest + "/keep.txt", "old");
    // A link left in the destination that points out of it.
    ASSERT_EQ(::symlink(outside.toLocal8Bit().constData(), (dest + "/out").toLocal8Bit().constData()), 0);

    // Each entry tries another way: an existing file, a parent path, an absolute path, a path
    // through the link, new nested folders, and two kinds that are not regular files. Only
    // keep.txt and sub/deep/ok.json may have an effect on disk.
    const QByteArray archive = fixtures::writeArchive(
        Format::Pax, Filter::Gzip,
        {fixtures::file("keep.txt", "new"), fixtures::file("../escape.txt", "x"),
         fixtures::file(outside + "/abs.txt", "x"), fixtures::file("out/through.txt", "x"),
         fixtures::file("sub/deep/ok.json", "{}"), fixtures::special("pipe", Kind::Fifo),
         fixtures::special("link", Kind::Symlink, "/etc/passwd")});
    writeFile(dir.filePath("a.tar.gz"), archive);

    LogCapture log;
    // With false as the last argument an existing file is kept and the skip is logged, while the
    // other entries are still written.
    unzip(dir.filePath("a.tar.gz"), QDir(dest), false);
    EXPECT_EQ(readFile(dest + "/keep.txt"), QByteArray("old"));
    EXPECT_TRUE(log.all().contains("skip \"keep.txt\""));
    EXPECT_EQ(readFile(dest + "/sub/deep/ok.json"), QByteArray("{}"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escape.txt")));
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dest + "/pipe"));
    EXPECT_FALSE(QFileInfo(dest + "/link").isSymLink());

    // The second run allows overwriting, which replaces keep.txt but must not loosen the rule
    // about the outside folder.
    unzip(dir.filePath("a.tar.gz"), QDir(dest), true);
    EXPECT_EQ(readFile(dest + "/keep.txt"), QByteArray("new"));
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_EQ(runtimeErrorOf([&] { unzip(dir.filePath("missing.zip"), QDir(dest), true); }),
              "Failed to open zip");
}
