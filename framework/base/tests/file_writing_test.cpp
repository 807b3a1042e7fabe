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
    ASSERT_TRUE(writeFileWhole(path, QByteArray()));
    EXPECT_EQ(QFileInfo(path).size(), 0);

    const FileWriteResult missing = writeFileWhole(dir.filePath("no/such/folder/a.ini"), "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.reason.isEmpty());
}

TEST(FileWritingTest, TheReasonsNameWhatAPersonCanMend)
{
    EXPECT_EQ(describeWriteError(ENOSPC, "No space left on device"), "no space left on the disk");
    EXPECT_EQ(describeWriteError(EROFS, {}), "the disk is read-only");
    EXPECT_EQ(describeWriteError(0, "Some error"), "Some error");
    EXPECT_EQ(describeWriteError(0, {}), "the file could not be written");
}

} // namespace
