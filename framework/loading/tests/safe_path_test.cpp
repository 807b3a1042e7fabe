#include "test_files.hpp"

#include "framework/loading/safe_path.hpp"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Framework;

TEST(SafeJoin, RefusesNamesThatLeaveTheFolderByText)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("a/models/abc");
    QDir().mkpath(root);
    QDir().mkpath(dir.filePath("a/models/abcd"));
    struct Case
    {
        const char* relative;
        bool inside;
    };
    for (const Case& c : {Case{"x.png", true}, Case{"sub/x.png", true}, Case{"sub/../x.png", true},
                          Case{"./x.png", true}, Case{"", false}, Case{".", false}, Case{"..", false},
                          Case{"../x.png", false}, Case{"sub/../../x", false}, Case{"../abcd/x.png", false},
                          Case{"/etc/passwd", false}, Case{":/resource.png", false}})
    {
        const QString joined = safeJoin(QDir(root), QString::fromUtf8(c.relative));
        EXPECT_EQ(!joined.isEmpty(), c.inside) << c.relative;
        if (c.inside)
        {
            EXPECT_TRUE(QDir::cleanPath(joined).startsWith(root + "/")) << c.relative;
        }
    }
    EXPECT_EQ(safeJoin(QDir(":/models/a"), "a.model3.json"), ":/models/a/a.model3.json");
}

TEST(SafeJoin, RefusesLinksThatPointOutOfTheFolder)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("model");
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(testfiles::write(outside + "/secret.txt", "s"));
    ASSERT_TRUE(testfiles::write(root + "/real/tex.png", "t"));
    ASSERT_TRUE(testfiles::link(outside, root + "/out"));
    ASSERT_TRUE(testfiles::link(outside + "/secret.txt", root + "/secret.txt"));
    ASSERT_TRUE(testfiles::link(root + "/real", root + "/alias"));
    ASSERT_TRUE(testfiles::link(dir.filePath("nowhere"), root + "/dangling"));

    EXPECT_TRUE(safeJoin(QDir(root), "out/secret.txt").isEmpty());
    EXPECT_TRUE(safeJoin(QDir(root), "out/new.txt").isEmpty());
    EXPECT_TRUE(safeJoin(QDir(root), "secret.txt").isEmpty());
    EXPECT_TRUE(safeJoin(QDir(root), "dangling").isEmpty());
    EXPECT_FALSE(safeJoin(QDir(root), "alias/tex.png").isEmpty());
    EXPECT_FALSE(safeJoin(QDir(root), "not/yet/there.png").isEmpty());
}

TEST(ResolveInside, TakesTheOneEntryThatMatchesInAnotherFormOrCase)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("m");
    const QString decomposed = QString::fromUtf8("a\xCC\x88.png"); // a + combining diaeresis
    const QString composed = QString::fromUtf8("\xC3\xA4.png");
    ASSERT_TRUE(testfiles::write(root + "/textures/Face.png", "f"));
    ASSERT_TRUE(testfiles::write(root + "/textures/" + decomposed, "d"));
    ASSERT_TRUE(testfiles::write(root + "/twice/A.png", "1"));
    ASSERT_TRUE(testfiles::write(root + "/twice/a.png", "2"));

    EXPECT_EQ(testfiles::read(resolveInside(QDir(root), "Textures/FACE.PNG")), "f");
    EXPECT_EQ(testfiles::read(resolveInside(QDir(root), "textures/" + composed)), "d");
    EXPECT_EQ(testfiles::read(resolveInside(QDir(root), "twice/a.png")), "2");
    // Two candidates: no guess.
    EXPECT_FALSE(QFileInfo::exists(resolveInside(QDir(root), "twice/A.PNG")));
    EXPECT_FALSE(QFileInfo::exists(resolveInside(QDir(root), "textures/none.png")));
    EXPECT_TRUE(resolveInside(QDir(root), "../m/textures/Face.png").isEmpty());
}

TEST(ReadRegularFile, ReadsOnlyRegularFilesWithinTheLimitAndNeverBlocks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(testfiles::write(dir.filePath("plain.txt"), "plain"));
    ASSERT_TRUE(testfiles::write(dir.filePath("empty.txt"), {}));
    ASSERT_TRUE(testfiles::fifo(dir.filePath("pipe")));
    ASSERT_TRUE(testfiles::sparse(dir.filePath("huge.bin"), qint64(4) << 30));

    EXPECT_EQ(readRegularFile(dir.filePath("plain.txt"), 100), QByteArray("plain"));
    EXPECT_EQ(readRegularFile(dir.filePath("empty.txt"), 100), QByteArray());
    EXPECT_FALSE(readRegularFile(dir.filePath("plain.txt"), 4));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(readRegularFile(dir.filePath("pipe"), 100));
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_FALSE(readRegularFile("/dev/zero", 100));
    EXPECT_FALSE(readRegularFile(dir.path(), 100));
    EXPECT_FALSE(readRegularFile(dir.filePath("missing"), 100));
    EXPECT_FALSE(readRegularFile(dir.filePath("huge.bin"), qint64(128) << 20));
    EXPECT_FALSE(readRegularFile(QString(), 100));
}
