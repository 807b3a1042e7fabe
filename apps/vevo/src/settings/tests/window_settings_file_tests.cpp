// The windows' own settings file: QSettings' ini format, written whole or not at all.

#include "app_environment.hpp"
#include "file_copies.hpp"
#include "test_support.hpp"
#include "window_settings_file.hpp"

#include <vevo/testsupport/file_size_limit.hpp>

#include <QCoreApplication>
#include <QRect>
#include <QSettings>

#include <gtest/gtest.h>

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
        }
        const QByteArray kept = readFile(path());
        EXPECT_TRUE(kept == earlier) << kept.size() << " bytes where " << earlier.size() << " were";
        EXPECT_EQ(QDir(QFileInfo(path()).path()).entryList(QDir::Files),
                  QStringList{QFileInfo(path()).fileName()});
        // A disk that refuses even the lock file of the write leaves the writer uncalled: the
        // change is found missing from the file.
        EXPECT_FALSE(checkWindowSettingsStored({{QStringLiteral("mainWindow/x"), limit + 1}}));
    }
    // Named as failing until a write succeeds; told once.
    EXPECT_EQ(windowSettingsNotices().failingFile(), path());
    EXPECT_FALSE(windowSettingsNotices().take(SettingsFileNotices::Notice::SaveFailed).isEmpty());
    EXPECT_TRUE(windowSettingsNotices().take(SettingsFileNotices::Notice::SaveFailed).isEmpty());

    store.sync();
    EXPECT_TRUE(windowSettingsNotices().failingFile().isEmpty());
    EXPECT_TRUE(checkWindowSettingsStored({{QStringLiteral("mainWindow/x"), int(earlier.size())}}));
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
    const QList<Row> rows = {
        {"binary", binary, 0},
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
            QSettings store;
            store.setValue(QStringLiteral("mainWindow/y"), 5);
        }
        const QSettings ini(path(), QSettings::IniFormat);
        EXPECT_EQ(ini.status(), QSettings::NoError);
        EXPECT_EQ(ini.value(QStringLiteral("mainWindow/y")).toInt(), 5);
        EXPECT_EQ(ini.value(QStringLiteral("mainWindow/x")).toInt(), row.x);
        EXPECT_TRUE(windowSettingsNotices().failingFile().isEmpty());
    }

    const QString nextCopy = QtEx::freeCopyName(path(), QStringLiteral(".damaged"));
    writeFile(path(), "\xef\xbb\xbf[mainWindow]\nx=7\n");
    EXPECT_EQ(QSettings().value(QStringLiteral("mainWindow/x")).toInt(), 7);
    EXPECT_FALSE(QFileInfo::exists(nextCopy));
}

} // namespace

} // namespace Tavrin::Selvo::Vevo
