/*
 * Checks that a write either replaces a file entirely or leaves the earlier one untouched and
 * gives a reason, and that reasons come out as sentences fit to show. The files live in temporary
 * folders that are removed when each test ends.
 */
#include "framework/base/file_writing.hpp"

#include <vevo/testsupport/file_size_limit.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Tavrin::Selvo::Framework;

namespace
{

// The marker text keeps a file that cannot be opened from passing for an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(FileWritingTest, AWriteThatCannotFinishKeepsTheEarlierFileWholeAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("scene.json");
    const QByteArray earlier(2000, 'a');
    ASSERT_TRUE(writeFileWhole(path, earlier));
    {
        // Bare QSaveFile reports this write as done and leaves the first 100 bytes.
        const vevo::testsupport::FileSizeLimit limit(100);
        // The new bytes differ from the earlier ones in letter and in length, so a cut or mixed
        // file would show in the comparison below.
        const FileWriteResult result = writeFileWhole(path, QByteArray(1000, 'b'));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.reason, "the file is larger than the system allows");
    }
    EXPECT_EQ(contents(path), earlier);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"scene.json"});
}

TEST(FileWritingTest, AWholeWriteReplacesTheFileAndAnUnwritableFolderIsAFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.ini");
    ASSERT_TRUE(writeFileWhole(path, "first"));
    ASSERT_TRUE(writeFileWhole(path, "second, longer"));
    EXPECT_EQ(contents(path), "second, longer");
    // Empty contents are a valid write: the 14 bytes of the second text must shrink to 0.
    ASSERT_TRUE(writeFileWhole(path, QByteArray()));
    EXPECT_EQ(QFileInfo(path).size(), 0);

    // Only the presence of a reason is checked: a missing folder has no case in
    // describeWriteError, so the wording is Qt's.
    const FileWriteResult missing = writeFileWhole(dir.filePath("no/such/folder/a.ini"), "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.reason.isEmpty());
}

TEST(FileWritingTest, TheReasonsNameWhatAPersonCanMend)
{
    EXPECT_EQ(describeWriteError(ENOSPC, "No space left on device"), "no space left on the disk");
    EXPECT_EQ(describeWriteError(EROFS, {}), "the disk is read-only");
    // With errno 0 the caller's text is used, and without that the general one.
    EXPECT_EQ(describeWriteError(0, "Some error"), "Some error");
    EXPECT_EQ(describeWriteError(0, {}), "the file could not be written");
}

// After the full stop of what failed, a reason reads as a sentence of its own in the language it
// is shown in (here the source language: no translation is installed).
TEST(FileWritingTest, AReasonAfterAFullStopReadsAsASentenceOfItsOwn)
{
    // Some rows guard one rule each: the blank after "index " is trimmed, "exp3.json" keeps its
    // small letter, "existence" only begins like a known reason and so stays untranslated, and
    // Thai gets no full stop. The row with a path ends in a Latin letter, so its stop is "."
    // although the reason is Japanese.
    const struct
    {
        const char* reason;
        const char* sentence;
    } cases[] = {
        {"no permission to write there", "その場所に書き込む権限がありません。"},
        {"only part of the settings reached the disk (it may be full)",
         "設定の一部しかディスクに書き込めませんでした（空き容量が足りない可能性があります）。"},
        {"the archive lacks its index ", "The archive lacks its index."},
        {"Invalid model URL!", "Invalid model URL!"},
        {"exp3.json file (local) is invalid!! Parameter is not array",
         "exp3.json file (local) is invalid!! Parameter is not array."},
        {"ファイルが壊れています", "ファイルが壊れています。"},
        // What a reason names after its colon stays as it is.
        {"the file is a link to a place that does not exist: /mnt/sync/settings.ini",
         "ファイルは存在しない場所へのリンクです: /mnt/sync/settings.ini."},
        {"the file is a link to a place that does not existence",
         "The file is a link to a place that does not existence."},
        {"ไฟล์เสียหาย", "ไฟล์เสียหาย"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reasonSentence(QString::fromUtf8(c.reason)), QString::fromUtf8(c.sentence)) << c.reason;
}

} // namespace
