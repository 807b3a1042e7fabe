// The catalogue fetched through the online stand-in: what is asked for, in which order, the
// merge with the previous run's cache, the cache written at exit and the routing of archives.

#include "online/download_manager.hpp"
#include "online/file_api_manager.hpp"
#include "opened_folders.hpp"
#include "standin_fixture.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/private_home.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The order matters twice: it is the order in which the manager must ask for the files, and
// putFirstCatalogue() pairs it by index with its list of member names.
const QStringList infoFiles = {QStringLiteral("modelInfo.json"),      QStringLiteral("itemInfo.json"),
                               QStringLiteral("backgroundInfo.json"), QStringLiteral("effectInfo.json"),
                               QStringLiteral("pluginInfo.json"),     QStringLiteral("scriptInfo.json")};

// The plug-in version is separate so that a test can raise that kind alone, or hold it back while
// the others rise. The outer version is a value of its own, read back as 7 whatever the kinds say.
QJsonObject versionJson(const QString& all, const QString& plugin)
{
    return {{QStringLiteral("version"), QStringLiteral("7")},
            {QStringLiteral("versions"), QJsonObject{{QStringLiteral("model"), all},
                                                     {QStringLiteral("item"), all},
                                                     {QStringLiteral("background"), all},
                                                     {QStringLiteral("effect"), all},
                                                     {QStringLiteral("plugin"), plugin},
                                                     {QStringLiteral("script"), all}}}};
}

QJsonObject entry(const QString& file, const QString& version, bool mark = false)
{
    QJsonObject e{
        {QStringLiteral("name"), file}, {QStringLiteral("file"), file}, {QStringLiteral("version"), version}};
    // Without a mark the member is absent, not false, so entries normally arrive with no statement
    // about being new.
    if (mark)
    {
        e.insert(QStringLiteral("newVersion"), true);
    }
    return e;
}

class CatalogueDownloadTest : public ::testing::Test
{
protected:
    // The private home has to be in place before a test makes a manager, because the cache file is
    // looked up below it. The data folder is made here since tests write the cache with QFile,
    // which creates no folders.
    CatalogueDownloadTest()
    {
        vevo::testsupport::pointHomeAt(home.path());
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }

    void SetUp() override
    {
        standin = std::make_unique<Testing::OnlineStandin>(
            QJsonObject{{QStringLiteral("catalogue"), catalogue.path()}});
        ASSERT_TRUE(standin->started());
    }

    // Makes the folders on the way and replaces an existing file, so a test can change the
    // catalogue between two runs. The file is closed on return, so the bytes are there before the
    // next request.
    void put(const QString& relative, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(catalogue.filePath(relative)).path());
        QFile file(catalogue.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void putJson(const QString& relative, const QJsonObject& object)
    {
        put(relative, QJsonDocument(object).toJson());
    }

    // One entry per kind, all at version 1.
    void putFirstCatalogue()
    {
        putJson(QStringLiteral("info/version.json"), versionJson(QStringLiteral("1"), QStringLiteral("1")));
        const char* members[] = {"models", "items", "backgrounds", "effects", "plugins", "scripts"};
        // Index i picks the file and the member together: 0 gives info/modelInfo.json holding
        // "models" with the single entry models.zip at version 1.0.
        for (int i = 0; i < 6; ++i)
        {
            putJson(QStringLiteral("info/") + infoFiles[i],
                    {{QLatin1String(members[i]),
                      QJsonArray{entry(QStringLiteral("%1.zip").arg(QLatin1String(members[i])),
                                       QStringLiteral("1.0"))}}});
        }
    }

    // Each manager stands for one run of the program. They share the network and the file service
    // of the fixture, so a test can end one run and start another.
    std::unique_ptr<DownloadManager> makeManager()
    {
        return std::make_unique<DownloadManager>(&network, &files);
    }

    // The catalogue paths the stand-in was asked for, in the order it answered them.
    QStringList catalogueRequests() const
    {
        QStringList paths;
        for (const QJsonObject& line : standin->accessLog())
        {
            const QString path = line.value(QStringLiteral("path")).toString();
            if (path.startsWith(QLatin1String("/catalogue/")))
            {
                // "/catalogue/" has 11 characters, so "/catalogue/info/version.json" becomes
                // "info/version.json".
                paths.append(path.mid(11));
            }
        }
        return paths;
    }

    // Worked out on each call and not kept as a constant, because the home folder changes with
    // each test.
    static QString cacheFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/update.json");
    }

    QTemporaryDir home;
    QTemporaryDir catalogue;
    std::unique_ptr<Testing::OnlineStandin> standin;
    QNetworkAccessManager network;
    ModelUploader::FileApiManager files;
};

// The file names that the manager asked for, from its debug lines, in the order asked.
QStringList asked(const vevo::testsupport::LogCapture& log)
{
    QStringList names;
    for (const QString& line : log.lines(QtDebugMsg))
    {
        if (line.startsWith(QLatin1String("download: ")))
        {
            // "download: " has 10 characters. The quotes go because QDebug puts them around a
            // QString: download: "version.json" becomes version.json.
            names.append(line.mid(10).remove(u'"'));
        }
    }
    return names;
}

TEST_F(CatalogueDownloadTest, AFirstRunAsksEveryKindInOrderAndTheNextOnlyWhatRose)
{
    putFirstCatalogue();
    {
        // This block is the first run: leaving it destroys the manager, which writes the cache
        // that the second run reads. The capture is declared first so that it outlives the
        // manager.
        vevo::testsupport::LogCapture log;
        auto manager = makeManager();
        QSignalSpy changed(manager.get(), &DownloadManager::updateInfoChanged);
        QSignalSpy scripts(manager.get(), &DownloadManager::scriptInfoDownloaded);
        QSignalSpy plugins(manager.get(), &DownloadManager::pluginInfoDownloaded);
        QSignalSpy models(manager.get(), &DownloadManager::modelInfoDownloaded);
        manager->downloadInfoJson();
        ASSERT_TRUE(Testing::waitUntil(
            [&] { return scripts.count() == 1 && plugins.count() == 1 && models.count() == 1; }));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(asked(log), QStringList{QStringLiteral("version.json")} + infoFiles);
        const QStringList requests = catalogueRequests();
        // One version file and six kinds.
        ASSERT_EQ(requests.size(), 7);
        EXPECT_EQ(requests.first(), QStringLiteral("info/version.json"));
        const auto info = manager->updateInfo();
        ASSERT_TRUE(info);
        // The wait above covers only the three kinds with a spy, so the other three are awaited
        // through their entries in the catalogue.
        ASSERT_TRUE(Testing::waitUntil(
            [&]
            {
                return manager->updateInfo()->backgrounds.size() == 1 &&
                       manager->updateInfo()->items.size() == 1 && manager->updateInfo()->effects.size() == 1;
            }));
        EXPECT_TRUE(log.hasWarning(QStringLiteral("not found")));
        // The cache must not appear while the manager lives, even with the whole catalogue
        // fetched.
        EXPECT_FALSE(QFile::exists(cacheFile()));
    }
    // Written at exit.
    ASSERT_TRUE(QFile::exists(cacheFile()));

    // Only the plug-in kind rose: its entry is newer and gets the mark, the rest stays cached.
    putJson(QStringLiteral("info/version.json"), versionJson(QStringLiteral("1"), QStringLiteral("2")));
    putJson(QStringLiteral("info/pluginInfo.json"),
            {{QStringLiteral("plugins"),
              QJsonArray{entry(QStringLiteral("plugins.zip"), QStringLiteral("1.1"))}}});
    const qsizetype before = catalogueRequests().size();
    vevo::testsupport::LogCapture log;
    auto manager = makeManager();
    QSignalSpy plugins(manager.get(), &DownloadManager::pluginInfoDownloaded);
    QSignalSpy changed(manager.get(), &DownloadManager::updateInfoChanged);
    manager->downloadInfoJson();
    ASSERT_TRUE(Testing::waitUntil([&] { return plugins.count() == 1; }));
    EXPECT_EQ(changed.count(), 1);
    // Five kinds are still at version 1, as in the cache, so only the version file and the plug-in
    // list are asked for.
    EXPECT_EQ(asked(log), (QStringList{QStringLiteral("version.json"), QStringLiteral("pluginInfo.json")}));
    EXPECT_EQ(catalogueRequests().mid(before),
              (QStringList{QStringLiteral("info/version.json"), QStringLiteral("info/pluginInfo.json")}));
    const auto info = manager->updateInfo();
    ASSERT_EQ(info->plugins.size(), 1);
    // 1.1 against the cached 1.0 sets the mark. The model entry below was not fetched in this run;
    // it comes from the cache and stays unmarked.
    EXPECT_TRUE(info->plugins.first().newVersion);
    EXPECT_EQ(info->models.size(), 1);
    EXPECT_FALSE(info->models.first().newVersion);
    EXPECT_EQ(info->versions.plugin, QVersionNumber(2));
    EXPECT_EQ(info->version, QVersionNumber(7));
}

TEST_F(CatalogueDownloadTest, TheMergeOnlySetsMarksAndNeverOnScripts)
{
    // The previous run's catalogue, as its cache.
    const QJsonObject cached{
        {QStringLiteral("models"),
         QJsonArray{entry(QStringLiteral("newer.zip"), QStringLiteral("1.0")),
                    entry(QStringLiteral("same.zip"), QStringLiteral("1.0")),
                    entry(QStringLiteral("marked.zip"), QStringLiteral("1.0"), true),
                    entry(QStringLiteral("older.zip"), QStringLiteral("2.0"))}},
        {QStringLiteral("scripts"), QJsonArray{entry(QStringLiteral("s.js"), QStringLiteral("1.0"))}},
        {QStringLiteral("versions"),
         versionJson(QStringLiteral("1.0"), QStringLiteral("1.0")).value(QStringLiteral("versions"))},
    };
    {
        // The block closes the file, so the cache is complete on disk before the manager is made.
        QFile file(cacheFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(cached).toJson());
    }
    // Everything but the plug-in kind rises from 1.0 to 1.1, which makes the manager fetch the
    // model and script lists that this test compares.
    putJson(QStringLiteral("info/version.json"), versionJson(QStringLiteral("1.1"), QStringLiteral("1.0")));
    putJson(QStringLiteral("info/modelInfo.json"),
            {{QStringLiteral("models"),
              QJsonArray{entry(QStringLiteral("newer.zip"), QStringLiteral("1.1")),
                         entry(QStringLiteral("same.zip"), QStringLiteral("1.0")),
                         entry(QStringLiteral("marked.zip"), QStringLiteral("1.0")),
                         entry(QStringLiteral("older.zip"), QStringLiteral("1.0")),
                         entry(QStringLiteral("fresh.zip"), QStringLiteral("1.0")),
                         entry(QStringLiteral("flagged.zip"), QStringLiteral("1.0"), true)}}});
    // From 1.0 to 9.0 would earn a mark in any of the model entries above; for a script it must
    // not.
    putJson(QStringLiteral("info/scriptInfo.json"),
            {{QStringLiteral("scripts"), QJsonArray{entry(QStringLiteral("s.js"), QStringLiteral("9.0"))}}});
    // Positions 1 to 4 are the item, background, effect and plug-in files. They hold empty
    // objects, as this test looks only at models and scripts.
    for (const QString& name : infoFiles.mid(1, 4))
    {
        putJson(QStringLiteral("info/") + name, {});
    }
    auto manager = makeManager();
    QSignalSpy models(manager.get(), &DownloadManager::modelInfoDownloaded);
    QSignalSpy scripts(manager.get(), &DownloadManager::scriptInfoDownloaded);
    manager->downloadInfoJson();
    ASSERT_TRUE(Testing::waitUntil([&] { return models.count() == 1 && scripts.count() == 1; }));

    // In the order of the fetched model list. Only newer.zip rises, from 1.0 to 1.1. marked.zip
    // keeps the mark from the cache at an equal version, and flagged.zip keeps the one the server
    // sent. older.zip falls from 2.0 to 1.0 and fresh.zip has no cached entry to compare with, so
    // neither is marked.
    const struct
    {
        const char* file;
        bool marked;
    } expected[] = {{"newer.zip", true},  {"same.zip", false},  {"marked.zip", true},
                    {"older.zip", false}, {"fresh.zip", false}, {"flagged.zip", true}};
    const auto info = manager->updateInfo();
    // Must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(info->models.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < info->models.size(); ++i)
    {
        SCOPED_TRACE(expected[i].file);
        EXPECT_EQ(info->models.at(i).file, QLatin1String(expected[i].file));
        EXPECT_EQ(info->models.at(i).newVersion, expected[i].marked);
    }
    ASSERT_EQ(manager->scriptUpdateInfo().size(), 1);
    EXPECT_FALSE(manager->scriptUpdateInfo().first().newVersion);
}

TEST_F(CatalogueDownloadTest, ACacheIsLeftAsItWasWithoutASignInAndBadVersionFilesChangeNothing)
{
    {
        QFile file(cacheFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"version\": \"5\"}");
    }
    {
        vevo::testsupport::LogCapture log;
        auto manager = makeManager();
        EXPECT_TRUE(manager->pluginUpdateInfo().isEmpty());
        EXPECT_TRUE(log.hasWarning(QStringLiteral("Plugin info is empty")));
        // Destroyed by hand while the capture still runs, because the warning checked next comes
        // from the end of the manager.
        manager.reset();
        EXPECT_TRUE(log.hasWarning(QStringLiteral("Update info is empty")));
    }
    QFile file(cacheFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte by byte: writing the same content again through a JSON writer could change the
    // spacing and would show here.
    EXPECT_EQ(file.readAll(), QByteArray("{\"version\": \"5\"}"));

    const struct
    {
        const char* label;
        QByteArray body;
        const char* warning;
        // How many downloadFailed signals the manager must send. An empty body counts as a failed
        // download, while a broken one has arrived properly and fails only at parsing, so it gives
        // a warning and no signal.
        int failed;
    } cases[] = {{"empty", QByteArray(), "Failed to download file", 1},
                 {"broken", "{\"versions\":", "Failed to parse", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        put(QStringLiteral("info/version.json"), c.body);
        vevo::testsupport::LogCapture log;
        auto manager = makeManager();
        QSignalSpy changed(manager.get(), &DownloadManager::updateInfoChanged);
        QSignalSpy arrived(&files, &ModelUploader::FileApiManager::downloaded);
        QSignalSpy failed(manager.get(), &DownloadManager::downloadFailed);
        manager->downloadInfoJson();
        // The manager has no success signal to wait for in these cases, so the wait is on the file
        // service, which reports the arrival of both bodies.
        ASSERT_TRUE(Testing::waitUntil([&] { return arrived.count() == 1; }));
        EXPECT_TRUE(log.hasWarning(QLatin1String(c.warning)));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_FALSE(manager->updateInfo());
        EXPECT_EQ(failed.count(), c.failed);
    }

    // A failed reply is reported with the address asked for.
    auto manager = makeManager();
    QSignalSpy failed(manager.get(), &DownloadManager::downloadFailed);
    const QUrl missing(manager->baseUrl() + QStringLiteral("/models/missing.zip"));
    // True means only that the request was started; the failure follows later as a signal.
    EXPECT_TRUE(manager->download(missing));
    ASSERT_TRUE(Testing::waitUntil([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed.first().first().toUrl(), missing);
}

TEST_F(CatalogueDownloadTest, ArchivesAreRoutedByExactNameInKindOrderOnlyWhenAskedForUnderTheirFolder)
{
    // The cache knows an item that the current catalogue's empty item list does not.
    {
        // The current catalogue set below has no items at all, so an item can be recognised only
        // through this entry.
        QFile file(cacheFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QJsonDocument(QJsonObject{{QStringLiteral("items"),
                                       QJsonArray{entry(QStringLiteral("cached.zip"), QStringLiteral("1"))}}})
                .toJson());
    }
    auto manager = makeManager();
    // Sets the current catalogue directly, without a download. both.zip is listed as a model and
    // as a plug-in, so the name alone cannot decide where an archive goes.
    ASSERT_TRUE(manager->setUpdateInfoJson(
        QJsonDocument(QJsonObject{
                          {QStringLiteral("models"),
                           QJsonArray{entry(QStringLiteral("both.zip"), QStringLiteral("1"))}},
                          {QStringLiteral("effects"),
                           QJsonArray{entry(QStringLiteral("Glow Effect.zip"), QStringLiteral("1"))}},
                          {QStringLiteral("plugins"),
                           QJsonArray{entry(QStringLiteral("both.zip"), QStringLiteral("1"))}},
                      })
            .toJson()));

    QSignalSpy models(manager.get(), &DownloadManager::modelDownloaded);
    QSignalSpy items(manager.get(), &DownloadManager::itemDownloaded);
    QSignalSpy effects(manager.get(), &DownloadManager::effectDownloaded);
    QSignalSpy plugins(manager.get(), &DownloadManager::pluginDownloaded);
    // The spies live through all cases, and each case compares all four, so an archive handed to a
    // second kind would also be noticed.
    const QList<QSignalSpy*> spies = {&models, &items, &effects, &plugins};

    const struct
    {
        const char* label;
        const char* path; // below the catalogue
        // False fetches the archive through the shared file service, behind the manager's back.
        bool askedHere;
        QSignalSpy* routed; // none: not handed on
        bool unknown;       // the "Unknown file" warning
    } cases[] = {
        {"a model's name under models", "models/both.zip", true, &models, false},
        {"the same name under plugins", "plugins/both.zip", true, &plugins, false},
        {"a cached item when the current list is empty", "items/cached.zip", true, &items, false},
        {"a percent-encoded name", "effects/Glow%20Effect.zip", true, &effects, false},
        {"a name of another case", "models/Both.zip", true, nullptr, true},
        {"a model's name under another folder", "backgrounds/both.zip", true, nullptr, true},
        {"an archive this manager did not ask for", "models/both.zip", false, nullptr, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The file on disk has the decoded name and the address keeps the encoded one:
        // "effects/Glow%20Effect.zip" is stored as "effects/Glow Effect.zip". This is what makes
        // the case test the decoding.
        const QString relative = QUrl::fromPercentEncoding(c.path);
        put(relative, "archive bytes");
        const QUrl url(standin->baseUrl() + QStringLiteral("/catalogue/") + QLatin1String(c.path));
        // Counts add up over the cases, so the state before this one is kept and only the
        // difference is compared.
        QList<int> before;
        for (QSignalSpy* spy : spies)
        {
            before.append(spy->count());
        }
        vevo::testsupport::LogCapture log;
        QSignalSpy arrived(&files, &ModelUploader::FileApiManager::downloaded);
        if (c.askedHere)
        {
            manager->download(url);
        }
        else
        {
            // The manager listens to the same file service and could see this answer too. It must
            // neither hand the archive on nor warn, although models/both.zip is in its catalogue.
            files.download(network, url);
        }
        ASSERT_TRUE(Testing::waitUntil([&] { return arrived.count() == 1; }));
        for (qsizetype i = 0; i < spies.size(); ++i)
        {
            // A null routed matches none of the spies, so all four differences must then be 0.
            EXPECT_EQ(spies[i]->count() - before[i], spies[i] == c.routed ? 1 : 0) << i;
        }
        if (c.routed)
        {
            // last() and not first(), because models gets its signal in the first case and the
            // spies are never cleared. The address is handed on in its encoded form, as it was
            // asked for.
            EXPECT_EQ(c.routed->last().at(0).toUrl(), url);
            EXPECT_EQ(c.routed->last().at(1).toByteArray(), QByteArray("archive bytes"));
        }
        // The warning belongs to archives that this manager asked for and cannot place; a routed
        // archive or a foreign one gives none.
        EXPECT_EQ(log.hasWarning(QStringLiteral("Unknown file")), c.unknown);
    }
}

// The stand-in's own catalogue, fetched and its plug-in installed through the real parts.
TEST(DefaultCatalogueTest, TheStandinsPluginIsListedFetchedCheckedAndInstalled)
{
    QTemporaryDir home;
    // Comes before the manager is made, so that the cache and the installed plug-in land in the
    // temporary home and not in the user's own.
    vevo::testsupport::pointHomeAt(home.path());
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Made without settings, so it serves its built-in catalogue and not a folder filled by the
    // test.
    Testing::OnlineStandin standin;
    ASSERT_TRUE(standin.started());
    // Collects the addresses the program asks the desktop to open, which are compared at the end.
    Testing::OpenedFolders opened;
    QNetworkAccessManager network;
    ModelUploader::FileApiManager files;
    DownloadManager manager(&network, &files);
    QSignalSpy plugins(&manager, &DownloadManager::pluginInfoDownloaded);
    QSignalSpy models(&manager, &DownloadManager::modelInfoDownloaded);
    QSignalSpy backgrounds(&manager, &DownloadManager::backgroundInfoDownloaded);
    manager.downloadInfoJson();
    // Waits for the kinds whose entries are read below; the others may still be on their way.
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return plugins.count() == 1 && models.count() == 1 && backgrounds.count() == 1; }));
    const auto info = manager.updateInfo();
    ASSERT_EQ(info->models.size(), 1);
    ASSERT_EQ(info->backgrounds.size(), 1);
    ASSERT_EQ(info->plugins.size(), 1);
    const PluginUpdateInfo plugin = info->plugins.first();
    EXPECT_EQ(plugin.hash.size(), 64);

    QSignalSpy downloaded(&manager, &DownloadManager::pluginDownloaded);
    QSignalSpy modelArchive(&manager, &DownloadManager::modelDownloaded);
    // The address is built from the catalogue's own base address, the folder of the kind and the
    // entry's file name, which is the form the routing by folder and name needs.
    manager.download(QUrl(QStringLiteral("%1/plugins/%2").arg(info->baseUrl, plugin.file)));
    manager.download(QUrl(QStringLiteral("%1/models/%2").arg(info->baseUrl, info->models.first().file)));
    ASSERT_TRUE(Testing::waitUntil([&] { return downloaded.count() == 1 && modelArchive.count() == 1; }));
    const QString program = userPluginDir() + QStringLiteral("/selvo_official_SampleTool/") + plugin.program;
    // There is no further wait, so the plug-in must be unpacked by the time both archives have
    // been reported, with its program marked as executable.
    EXPECT_TRUE(QFileInfo(program).isFile());
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    // Exactly one folder is opened, the one holding the plug-in's program; the model archive
    // fetched beside it must open none.
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(program).absolutePath())});
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
