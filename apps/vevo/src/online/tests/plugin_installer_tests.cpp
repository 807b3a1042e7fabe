// Installing official plug-in archives made in the test: where the files land, which program
// counts, what is refused, and the folder opened at the end.

#include "online/download_manager.hpp"
#include "online/plugin_installer.hpp"

#include "archive_fixtures.hpp"
#include "opened_folders.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/private_home.hpp>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{

namespace
{

using fixtures::Kind;

// SHA-256 as 64 lower-case hex digits. The last test passes the same digest in upper case, so the
// installer's comparison must not depend on case.
QString digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray zip(const std::vector<fixtures::Entry>& entries)
{
    return fixtures::writeArchive(fixtures::Format::Zip, fixtures::Filter::None, entries);
}

// The archive most tests use: one folder record, the program and a nested data file. Unpacked it
// yields two files, because files() does not list folders.
std::vector<fixtures::Entry> toolEntries()
{
    return {fixtures::special(QStringLiteral("Tool/"), Kind::Folder),
            fixtures::file(QStringLiteral("Tool/run"), "#!run"),
            fixtures::file(QStringLiteral("Tool/data/a.bin"), "data")};
}

// Gives each test a temporary home, a plug-in folder inside it and a catcher for opened folders.
// Tests build an archive, make a catalogue whose hash matches it, call install() and then look at
// files(), opened.urls and the catalogue's marks.
class PluginInstallerTest : public ::testing::Test
{
protected:
    // The members are initialised before this body runs, so the temporary folder already exists
    // when its path is handed over.
    PluginInstallerTest() { vevo::testsupport::pointHomeAt(home.path()); }

    // A catalogue with the one marked plug-in entry for the archive.
    std::optional<UpdateInfo> catalogueFor(const QByteArray& archive, const QString& program,
                                           const QString& file = QStringLiteral("Tool.zip"))
    {
        UpdateInfo info;
        PluginUpdateInfo entry;
        entry.file = file;
        entry.program = program;
        // Taken from the archive itself, so the hash check passes unless a test replaces the value
        // afterwards.
        entry.hash = digest(archive);
        entry.newVersion = true;
        // The same entry twice, so that a test can see whether an install clears the mark on both
        // or just on the first one found.
        info.plugins = {entry, entry};
        return info;
    }

    // The catalogue is passed by reference because an install clears marks in it. The last segment
    // of the URL picks the entry: "Tool.zip" in the default address matches the entry's default
    // file name.
    bool install(std::optional<UpdateInfo>& catalogue, const QByteArray& archive,
                 const QString& url = QStringLiteral("https://cdn.invalid/catalogue/plugins/Tool.zip"))
    {
        return installPluginArchive(catalogue, plugins(), QUrl(url), archive);
    }

    // Read on each call, so a test that assigns pluginDir redirects install(), installed() and
    // files() together.
    QString plugins() const { return pluginDir; }
    QString installed(const QString& relative) const { return plugins() + u'/' + relative; }

    // Every file below the plug-in folder, relative to it.
    QStringList files() const
    {
        // Walks the tree recursively and gives an empty list when the folder does not exist, which
        // is what the refusal tests look for. Hidden entries are not listed, as the filter does
        // not ask for them.
        QStringList names;
        QDir root(plugins());
        std::function<void(const QString&)> walk = [&](const QString& folder)
        {
            for (const QFileInfo& info :
                 QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            {
                if (info.isDir())
                {
                    walk(info.filePath());
                }
                else
                {
                    names.append(root.relativeFilePath(info.filePath()));
                }
            }
        };
        walk(plugins());
        // The file system promises no order. Sorted, "selvo_official_Tool/data/a.bin" comes before
        // "selvo_official_Tool/run", and the expected lists are written that way.
        names.sort();
        return names;
    }

    QTemporaryDir home;
    // Its initialiser uses home, so it has to stay declared after it. The folder itself is not
    // created here.
    QString pluginDir = home.filePath(QStringLiteral("plugins"));
    Testing::OpenedFolders opened;
};

TEST_F(PluginInstallerTest, AnArchiveLandsUnderTheOfficialPrefixAndItsProgramFolderOpens)
{
    const QByteArray archive = zip(toolEntries());
    auto catalogue = catalogueFor(archive, QStringLiteral("run"));
    ASSERT_TRUE(install(catalogue, archive));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("selvo_official_Tool/data/a.bin"),
                                    QStringLiteral("selvo_official_Tool/run")}));
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("selvo_official_Tool/run"))).permissions() &
                QFileDevice::ExeOwner);
    EXPECT_EQ(opened.urls,
              QList<QUrl>{QUrl::fromLocalFile(installed(QStringLiteral("selvo_official_Tool")))});
    // Both copies of the entry have to lose the mark, not just the first match.
    EXPECT_FALSE(catalogue->plugins.at(0).newVersion);
    EXPECT_FALSE(catalogue->plugins.at(1).newVersion);

    // Again, with a newer archive: what both bring is overwritten, what only the first brought stays.
    const QByteArray second = zip({fixtures::file(QStringLiteral("Tool/run"), "#!new"),
                                   fixtures::file(QStringLiteral("Tool/b.bin"), "b")});
    // The second archive has other bytes and so another digest; with the first catalogue it would
    // fail the hash check.
    auto next = catalogueFor(second, QStringLiteral("run"));
    ASSERT_TRUE(install(next, second));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("selvo_official_Tool/b.bin"),
                                    QStringLiteral("selvo_official_Tool/data/a.bin"),
                                    QStringLiteral("selvo_official_Tool/run")}));
    // "#!run" and "#!new" have the same length, so the content has to be read to show that the
    // file was replaced.
    QFile run(installed(QStringLiteral("selvo_official_Tool/run")));
    ASSERT_TRUE(run.open(QIODevice::ReadOnly));
    EXPECT_EQ(run.readAll(), QByteArray("#!new"));
}

// Each row packs an archive, names the program to look for and states the outcome. The program has
// to lie in a folder of the archive: "run" at the top level refuses the whole archive, so "Tool/a"
// beside it is not written either.
TEST_F(PluginInstallerTest, TheProgramDecidesWhetherAndWhereToInstall)
{
    const struct
    {
        const char* label;
        std::vector<fixtures::Entry> entries;
        const char* program;
        bool installs;
        const char* warning;    // empty: none expected
        const char* openedPath; // below the plug-in folder
        // True in each row, even where nothing is installed: once the archive has passed the hash
        // check, a problem with the program still clears the mark. A failed hash check leaves it,
        // as the next test shows.
        bool markCleared;
    } cases[] = {
        {"program missing", toolEntries(), "missing", false, "Not exists", "", true},
        {"two matches: the last",
         {fixtures::file(QStringLiteral("Tool/run"), "1"),
          fixtures::file(QStringLiteral("Tool/old/run"), "2")},
         "run",
         true,
         "Too many",
         "selvo_official_Tool/old",
         true},
        {"program at the top level",
         {fixtures::file(QStringLiteral("run"), "1"), fixtures::file(QStringLiteral("Tool/a"), "2")},
         "run",
         false,
         "",
         "",
         true},
        {"a match only outside the folder",
         {fixtures::file(QStringLiteral("../run"), "1")},
         "run",
         false,
         "Not exists",
         "",
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Starts each row from an empty plug-in folder and an empty list of opened folders;
        // otherwise the files of the row with two matches would count for the rows after it.
        QDir(plugins()).removeRecursively();
        opened.urls.clear();
        const QByteArray archive = zip(c.entries);
        auto catalogue = catalogueFor(archive, QLatin1String(c.program));
        vevo::testsupport::LogCapture log;
        EXPECT_EQ(install(catalogue, archive), c.installs);
        if (*c.warning)
        {
            EXPECT_TRUE(log.hasWarning(QLatin1String(c.warning))) << log.warnings().join(u'\n').toStdString();
        }
        EXPECT_EQ(files().isEmpty(), !c.installs);
        EXPECT_EQ(opened.urls.size(), c.installs ? 1 : 0);
        if (c.installs)
        {
            // With two matches the later entry, "Tool/old/run", decides which folder opens,
            // although both files are written.
            EXPECT_EQ(opened.urls.first(), QUrl::fromLocalFile(installed(QLatin1String(c.openedPath))));
        }
        EXPECT_EQ(!catalogue->plugins.first().newVersion, c.markCleared);
    }
}

TEST_F(PluginInstallerTest, UnsafeEntriesAreSkippedAndUncheckedArchivesRefused)
{
    // Entries that would land outside the plug-in's folder, and a link, are not written.
    const QByteArray hostile = zip(
        {fixtures::file(QStringLiteral("Tool/run"), "run"), fixtures::file(QStringLiteral("../x"), "escape"),
         fixtures::file(QStringLiteral("Tool/../../y"), "escape"),
         fixtures::file(QStringLiteral("/abs"), "escape"),
         fixtures::special(QStringLiteral("Tool/link"), Kind::Symlink, QStringLiteral("/etc"))});
    auto catalogue = catalogueFor(hostile, QStringLiteral("run"));
    // Bad entries are dropped one by one, so the install still succeeds with the one good file,
    // "Tool/run".
    ASSERT_TRUE(install(catalogue, hostile));
    EXPECT_EQ(files(), QStringList{QStringLiteral("selvo_official_Tool/run")});
    // Seen from the plug-in folder, "../x" and "Tool/../../y" both lead one level up, into home.
    // files() does not look there, so the two places are checked by name.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("x"))));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("y"))));
    EXPECT_FALSE(QFileInfo(installed(QStringLiteral("selvo_official_Tool/link"))).isSymLink());
    // The refusals below expect an empty folder and no opened address, so what the first half left
    // has to go.
    QDir(plugins()).removeRecursively();
    opened.urls.clear();

    const QByteArray archive = zip(toolEntries());
    // Each row breaks one condition. The last keeps the right hash but asks for "tool.zip", while
    // the catalogue says "Tool.zip": names are compared with their case.
    const struct
    {
        const char* label;
        QString hash;
        QString url;
    } refused[] = {
        {"wrong hash", digest("other bytes"), QStringLiteral("https://cdn.invalid/plugins/Tool.zip")},
        {"no hash", QString(), QStringLiteral("https://cdn.invalid/plugins/Tool.zip")},
        {"no entry of that name", digest(archive), QStringLiteral("https://cdn.invalid/plugins/tool.zip")},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.label);
        auto refusedCatalogue = catalogueFor(archive, QStringLiteral("run"));
        // The second copy of the entry keeps the right digest. The refusal therefore also shows
        // that the first entry with a matching name decides.
        refusedCatalogue->plugins.first().hash = c.hash;
        EXPECT_FALSE(install(refusedCatalogue, archive, c.url));
        EXPECT_TRUE(files().isEmpty());
        EXPECT_TRUE(opened.urls.isEmpty());
        // Nothing was installed: the update stays offered.
        EXPECT_TRUE(refusedCatalogue->plugins.first().newVersion);
    }
    // No catalogue at all: there is no hash to check against, so the archive is refused.
    std::optional<UpdateInfo> none;
    EXPECT_FALSE(install(none, archive));
    // The digest is made from the same bytes that are installed, so the hash check passes and the
    // failure comes from opening them as a zip.
    auto catalogue2 = catalogueFor("no archive", QStringLiteral("run"));
    vevo::testsupport::LogCapture log;
    EXPECT_FALSE(install(catalogue2, "no archive"));
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Failed to open zip")));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(PluginInstallerTest, AManagersPluginDownloadIsInstalledAgainstItsOwnCatalogue)
{
    const QByteArray archive = zip(toolEntries());
    // The manager chooses the target folder itself, so the fixture's view has to move there before
    // files() is called.
    pluginDir = userPluginDir();
    DownloadManager manager(nullptr, nullptr);
    // Differs from the download in form: the file name has a space where the URL has %20, and the
    // hash is in upper case. Both have to match all the same. The target folder comes from "Tool"
    // inside the archive, not from "Tool Kit".
    const QJsonObject plugin{{QStringLiteral("name"), QStringLiteral("Tool")},
                             {QStringLiteral("file"), QStringLiteral("Tool Kit.zip")},
                             {QStringLiteral("program"), QStringLiteral("run")},
                             {QStringLiteral("hash"), digest(archive).toUpper()},
                             {QStringLiteral("newVersion"), true}};
    ASSERT_TRUE(manager.setUpdateInfoJson(
        QJsonDocument(QJsonObject{{QStringLiteral("plugins"), QJsonArray{plugin}}}).toJson()));
    // Emitting the signal stands in for a finished download. The checks follow without an event
    // loop, so the manager has to install directly while the signal is delivered.
    Q_EMIT manager.pluginDownloaded(QUrl(QStringLiteral("https://cdn.invalid/plugins/Tool%20Kit.zip")),
                                    archive);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("selvo_official_Tool/data/a.bin"),
                                    QStringLiteral("selvo_official_Tool/run")}));
    // The mark is cleared in the manager's own catalogue, not in a copy made for the install.
    EXPECT_FALSE(manager.pluginUpdateInfo().first().newVersion);
    EXPECT_EQ(opened.urls.size(), 1);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
