// The windows' own settings file: QSettings' ini format, written whole or not at all.

#include "app_environment.hpp"
#include "file_copies.hpp"
#include "test_support.hpp"
#include "window_settings_file.hpp"

#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/log_capture.hpp>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRect>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

namespace Tavrin::Selvo::Vevo
{

using namespace Testing;

namespace
{

class WindowSettingsFileTest : public ::testing::Test
{
protected:
    WindowSettingsFileTest()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
        QCoreApplication::setApplicationName(QStringLiteral("selvo VEVO"));
        QSettings::setPath(windowSettingsFormat(), QSettings::UserScope,
                           env.home.filePath(QStringLiteral("config")));
        useWindowSettingsFormat();
    }
    ~WindowSettingsFileTest() override
    {
        QSettings::setDefaultFormat(QSettings::NativeFormat);
        QCoreApplication::setOrganizationName({});
        QCoreApplication::setApplicationName({});
    }

    QString path() const { return env.home.filePath(QStringLiteral("config/Tavrin/selvo VEVO.ini")); }

    // What the windows keep, in the kinds of values they keep.
    static void fill(QSettings& store)
    {
        for (int n = 0; n < 30; ++n)
            store.setValue(QStringLiteral("window%1/width").arg(n), 400 + n);
        store.setValue(QStringLiteral("mainWindow/x"), -20);
        store.setValue(QStringLiteral("mainWindow/geometry"), QRect(10, 20, 640, 480));
        store.setValue(QStringLiteral("mainWindow/color"), QColor(12, 34, 56, 78));
        store.setValue(QStringLiteral("mainWindow/image"), QStringLiteral("file:///home/a b/c, d.png"));
        store.setValue(QStringLiteral("mainWindow/tipsInvisible"), true);
        store.setValue(QStringLiteral("update/skipped"),
                       QStringList{QStringLiteral("2.5.2"), QStringLiteral("2.6")});
        store.setValue(QStringLiteral("top"), QStringLiteral("ü=\"quoted\""));
    }

    AppEnvironment env;
};

// The file is the ini file it always was: what the program wrote before reads the same, and what it
// writes now reads the same as an ini file.
TEST_F(WindowSettingsFileTest, KeepsTheIniFormatBothWays)
{
    {
        QSettings earlier(path(), QSettings::IniFormat);
        fill(earlier);
    }
    const QByteArray iniBytes = readFile(path());
    ASSERT_FALSE(iniBytes.isEmpty());
    {
        QSettings store;
        EXPECT_EQ(store.fileName(), path());
        QSettings ini(path(), QSettings::IniFormat);
        ASSERT_EQ(store.allKeys(), ini.allKeys());
        for (const QString& key : ini.allKeys())
            EXPECT_EQ(store.value(key), ini.value(key)) << key.toStdString();
        EXPECT_EQ(store.value(QStringLiteral("mainWindow/color")).value<QColor>(), QColor(12, 34, 56, 78));
        store.setValue(QStringLiteral("mainWindow/x"), 0);
        store.setValue(QStringLiteral("mainWindow/x"), -20);
        store.sync();
        EXPECT_EQ(store.status(), QSettings::NoError);
    }
    EXPECT_EQ(readFile(path()), iniBytes);
}

// A full disk (here a file-size limit) keeps the earlier file whole, however large the change; the
// change stays in memory, and the first sync with room on the disk stores it with all the rest.
TEST_F(WindowSettingsFileTest, AFullDiskKeepsTheEarlierFileWholeAndTheNextSyncStoresTheChange)
{
    QSettings store;
    fill(store);
    store.sync();
    ASSERT_EQ(store.status(), QSettings::NoError);
    const QByteArray earlier = readFile(path());
    ASSERT_GT(earlier.size(), 600);
    // QSettings' status keeps the first error it met; each sync below is judged by the file.

    for (const int limit : {0, 64, 300, int(earlier.size()) - 1})
    {
        SCOPED_TRACE(limit);
        store.setValue(QStringLiteral("mainWindow/x"), limit + 1);
        store.setValue(QStringLiteral("mainWindow/note"), QString(200, u'n'));
        {
            vevo::testsupport::FileSizeLimit full(limit);
            store.sync();
            // A disk that refuses even the lock file of the write leaves the writer uncalled: the
            // check's own write fails the same way and is told.
            EXPECT_FALSE(checkWindowSettingsStored({{QStringLiteral("mainWindow/x"), limit + 1}}));
        }
        const QByteArray kept = readFile(path());
        EXPECT_TRUE(kept == earlier) << kept.size() << " bytes where " << earlier.size() << " were";
        EXPECT_EQ(QDir(QFileInfo(path()).path()).entryList(QDir::Files),
                  QStringList{QFileInfo(path()).fileName()});
        EXPECT_FALSE(windowSettingsNotices().failingReason().isEmpty());
    }
    // Named as failing until a write succeeds; told once.
    EXPECT_EQ(windowSettingsNotices().failingFile(), path());
    EXPECT_FALSE(windowSettingsNotices().take(SettingsFileNotices::Notice::SaveFailed).isEmpty());
    EXPECT_TRUE(windowSettingsNotices().take(SettingsFileNotices::Notice::SaveFailed).isEmpty());

    // The check makes the write it looks at: what the windows left unwritten is stored with it.
    EXPECT_TRUE(checkWindowSettingsStored({{QStringLiteral("mainWindow/x"), int(earlier.size())}}));
    EXPECT_TRUE(windowSettingsNotices().failingFile().isEmpty());
    const QSettings ini(path(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("mainWindow/x")).toInt(), int(earlier.size()));
    EXPECT_EQ(ini.value(QStringLiteral("mainWindow/note")).toString(), QString(200, u'n'));
    EXPECT_EQ(ini.value(QStringLiteral("window29/width")).toInt(), 429);
    EXPECT_EQ(ini.value(QStringLiteral("mainWindow/geometry")).toRect(), QRect(10, 20, 640, 480));
}

// A file that QSettings cannot parse is moved aside byte for byte (never over an earlier copy), what
// could be read of it is written afresh in its place, and the user is told once; later changes are
// written again. One that begins with a UTF-8 byte-order mark is read as it is.
TEST_F(WindowSettingsFileTest, ADamagedFileIsKeptAsideAndWrittenAfresh)
{
    using Notice = SettingsFileNotices::Notice;
    QByteArray binary;
    for (int i = 0; i < 2048; ++i)
        binary.append(char((i * 131 + 7) % 256));
    struct Row
    {
        const char* kind;
        QByteArray bytes;
        int x; // what the windows read of mainWindow/x (0: nothing)
    };
    QByteArray random;
    QRandomGenerator generator(105);
    for (int i = 0; i < 8192; ++i)
        random.append(char(generator.bounded(256)));
    const QList<Row> rows = {
        {"binary", binary, 0},
        {"random", random, 0},
        {"cut", "[mainWindow]\nx=-20\ntipsInvisible=true\n[upd", -20},
    };
    QDir().mkpath(QFileInfo(path()).path());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.kind);
        writeFile(path(), row.bytes);
        const QString copy = QtEx::freeCopyName(path(), QStringLiteral(".damaged"));
        {
            const QSettings store;
            EXPECT_EQ(store.value(QStringLiteral("mainWindow/x")).toInt(), row.x);
        }
        EXPECT_EQ(readFile(copy), row.bytes);
        EXPECT_EQ(windowSettingsNotices().take(Notice::DamagedKeptAside), copy);
        EXPECT_TRUE(windowSettingsNotices().take(Notice::DamagedKeptAside).isEmpty()) << "told once";
        EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value(QStringLiteral("mainWindow/x")).toInt(),
                  row.x);
        {
            vevo::testsupport::LogCapture log;
            {
                QSettings store;
                store.setValue(QStringLiteral("mainWindow/y"), 5);
            }
            EXPECT_TRUE(log.warnings().filter(QStringLiteral("Empty key")).isEmpty())
                << log.warnings().join(u'\n').toStdString();
        }
        const QSettings ini(path(), QSettings::IniFormat);
        EXPECT_EQ(ini.status(), QSettings::NoError);
        EXPECT_EQ(ini.value(QStringLiteral("mainWindow/y")).toInt(), 5);
        EXPECT_EQ(ini.value(QStringLiteral("mainWindow/x")).toInt(), row.x);
        // Only the program's own keys are written afresh, none that QSettings made of the damage.
        const QStringList own =
            row.x == 0 ? QStringList{QStringLiteral("mainWindow/y")}
                       : QStringList{QStringLiteral("mainWindow/tipsInvisible"),
                                     QStringLiteral("mainWindow/x"), QStringLiteral("mainWindow/y")};
        EXPECT_EQ(ini.allKeys(), own) << readFile(path()).left(400).toStdString();
        EXPECT_TRUE(windowSettingsNotices().failingFile().isEmpty());
    }

    const QString nextCopy = QtEx::freeCopyName(path(), QStringLiteral(".damaged"));
    writeFile(path(), "\xef\xbb\xbf[mainWindow]\nx=7\n");
    EXPECT_EQ(QSettings().value(QStringLiteral("mainWindow/x")).toInt(), 7);
    EXPECT_FALSE(QFileInfo::exists(nextCopy));
}

// The look at the file after a window move makes the write first and looks only at the program's own
// file: a change that QSettings still holds unwritten (its delayed write has not landed, as on a
// loaded machine), or another file of this format read since, is no failure to tell.
TEST_F(WindowSettingsFileTest, TheCheckOfAMoveWritesFirstAndLooksOnlyAtTheProgramsOwnFile)
{
    const QString other = env.home.filePath(QStringLiteral("other.ini"));
    writeFile(other, "[mainWindow]\nx=1\n");
    QSettings store;
    store.setValue(QStringLiteral("mainWindow/x"), 33);
    store.setValue(QStringLiteral("mainWindow/y"), 44);
    {
        const QSettings elsewhere(other, windowSettingsFormat());
        EXPECT_EQ(elsewhere.value(QStringLiteral("mainWindow/x")).toInt(), 1);
    }
    {
        vevo::testsupport::LogCapture log;
        EXPECT_TRUE(checkWindowSettingsStored(
            {{QStringLiteral("mainWindow/x"), 33}, {QStringLiteral("mainWindow/y"), 44}}));
    }
    EXPECT_TRUE(windowSettingsNotices().failingFile().isEmpty());
    const QSettings ini(path(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("mainWindow/x")).toInt(), 33);
    EXPECT_EQ(ini.value(QStringLiteral("mainWindow/y")).toInt(), 44);
    EXPECT_EQ(readFile(other), "[mainWindow]\nx=1\n");
}

// A file that QSettings cannot open (a folder in its place, a link into a folder that is gone) would
// be given up on unseen at every start, and no window's setting stored: the start moves it aside as
// it is, tells it once with the copy's path and why, and the next write makes the file afresh.
TEST_F(WindowSettingsFileTest, AFileThatCannotBeOpenedIsMovedAsideAtTheStartAndWrittenAfresh)
{
    using Notice = SettingsFileNotices::Notice;
    const QString gone = env.home.filePath(QStringLiteral("sync/settings.ini"));
    struct Row
    {
        const char* kind;
        std::function<bool(const QString&)> make;
        QString reason;
    };
    const QList<Row> rows = {
        {"a folder",
         [](const QString& file)
         {
             if (!QDir().mkpath(file))
                 return false;
             writeFile(file + QStringLiteral("/kept.txt"), "mine");
             return true;
         },
         QStringLiteral("a folder stands where the file should be")},
        {"a link into a folder that is gone",
         [&gone](const QString& file) { return QFile::link(gone, file); },
         QStringLiteral("the file is a link to a place that does not exist: ") + gone},
    };
    QDir().mkpath(QFileInfo(path()).path());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.kind);
        const QString copy = QtEx::freeCopyName(path(), QStringLiteral(".damaged"));
        ASSERT_TRUE(row.make(path()));
        {
            vevo::testsupport::LogCapture log;
            useWindowSettingsFormat();
        }
        QString reason;
        EXPECT_EQ(windowSettingsNotices().take(Notice::DamagedKeptAside, &reason), copy);
        EXPECT_EQ(reason, row.reason);
        EXPECT_TRUE(QFileInfo(copy).isSymLink() || QFileInfo::exists(copy + QStringLiteral("/kept.txt")));
        EXPECT_TRUE(checkWindowSettingsStored({{QStringLiteral("mainWindow/x"), 12}}));
        EXPECT_TRUE(QFileInfo(path()).isFile() && !QFileInfo(path()).isSymLink());
        EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value(QStringLiteral("mainWindow/x")).toInt(), 12);
        EXPECT_TRUE(windowSettingsNotices().failingFile().isEmpty());
        QFile::remove(path());
    }
}

} // namespace

} // namespace Tavrin::Selvo::Vevo
