// The download catalogue in the content lists, and the installers of catalogue downloads.
#include "app_environment.hpp"
#include "archive_fixtures.hpp"
#include "folders.hpp"
#include "memory_secret_store.hpp"
#include "online/download_manager.hpp"
#include "settings.hpp"
#include "test_support.hpp"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <functional>

#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Testing::pngBytes;
using Testing::readFile;
using Testing::writeFile;
using vevo::testsupport::LogCapture;

// Expected addresses in these tests are built as base + "/models/fox.zip" and the like. SetUp()
// hands the same value to the download manager, so a change here moves both sides together. The
// .example domain is reserved, so no real host stands behind it.
const QString base = QStringLiteral("https://cdn.example/v1");

// One catalogue record with the keys that the lists read. The date is counted back from today, so
// an entry keeps its age however late the tests run. The default of 100 days lies well past the 30
// days at which an entry stops counting as new, so only tests that pass a smaller number get a
// newest entry.
QJsonObject entry(const QString& name, const QString& file, bool newVersion = false, int daysAgo = 100)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("file"), file},
            {QStringLiteral("newVersion"), newVersion},
            {QStringLiteral("version"), QStringLiteral("1")},
            {QStringLiteral("icon"), QStringLiteral("aWNvbg==")},
            {QStringLiteral("date"),
             QDate::currentDate().addDays(-daysAgo).toString(QStringLiteral("yyyyMMdd"))}};
}

// Works on its own copy of the object, so the caller's entry stays as it was. insert() replaces a
// key that entry() has already set, such as "icon" or "date", and adds one that it leaves out,
// such as "type".
QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value)
{
    object.insert(key, value);
    return object;
}

// Keeps the entries in the order given, which the tests with repeated names and with a link before
// a file rely on.
QByteArray zip(const std::vector<fixtures::Entry>& entries)
{
    return fixtures::writeArchive(fixtures::Format::Zip, fixtures::Filter::None, entries);
}

// Hidden and system entries are included, so a temporary file or an odd leftover makes an exact
// comparison fail. The result is sorted by name, so the expected lists must be written in that
// order.
QStringList folderEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

// The settings with the hub's download manager beside them, holding a catalogue of the test.
class CatalogueTest : public ::testing::Test
{
protected:
    // The settings get no pointer to the manager, only the parent they share with it. The manager
    // comes first and has its base address before init() runs. The user folders are made here
    // because some tests write straight into them, without a mkpath() of their own.
    void SetUp() override
    {
        downloads = new DownloadManager(nullptr, nullptr, &hub);
        downloads->setBaseUrl(base);
        settings = new Settings(&hub, std::make_unique<Testing::MemorySecretStore>());
        settings->init();
        for (const QString& folder : {userModelDir(), userItemDir(), userBackgroundDir(), userEffectDir()})
        {
            QDir().mkpath(folder);
        }
    }

    // Replaces the catalogue as a whole but refreshes no list, so a test must call the matching
    // update method before it looks at the entries. The ASSERT leaves only this helper: a refused
    // catalogue is reported as a failure, and the test body still runs on.
    void setCatalogue(const QJsonObject& catalogue)
    {
        ASSERT_TRUE(downloads->setUpdateInfoJson(QJsonDocument(catalogue).toJson()));
    }

    // The content "{}" is enough for the folder to be listed as a model. modelAt() looks for the
    // default file name, so a model added under another name cannot be found with it.
    static void addModel(const QString& folder, const QString& file = QStringLiteral("m.model3.json"))
    {
        QDir().mkpath(userModelDir() + u'/' + folder);
        writeFile(userModelDir() + u'/' + folder + u'/' + file, "{}");
    }

    // Every folder made here holds a picture of the same name, a.png, so two such items cannot be
    // told apart by the picture's name, only by their folder.
    static void addPictureItem(const QString& folder)
    {
        QDir().mkpath(userItemDir() + u'/' + folder);
        writeFile(userItemDir() + u'/' + folder + QStringLiteral("/a.png"), pngBytes());
    }

    // The index holds until the next list update, which may reorder the entries, so ask again
    // after each one. A path that is not in the list gives -1.
    int modelAt(const QString& folder) const
    {
        return settings->modelIndex(userModelDir() + u'/' + folder + QStringLiteral("/m.model3.json"));
    }

    // Members are destroyed in reverse order: hub goes before env, so the objects parented to it
    // are gone while the test environment still stands. Keep env declared first.
    Testing::AppEnvironment env;
    QObject hub;
    DownloadManager* downloads = nullptr;
    Settings* settings = nullptr;
};

// Both folders could belong to fox.zip. The prefixed one wins, and the plain one is then treated
// as the user's own: no mark and no address.
TEST_F(CatalogueTest, ModelsTieToTheOfficialFolderFirst)
{
    addModel(QStringLiteral("fox"));
    addModel(QStringLiteral("selvo_official_fox"));
    // File names and display names sort in opposite ways here: Zeta is a.zip and Beta is b.zip. A
    // list sorted by file would put Zeta first and fail below.
    setCatalogue({{QStringLiteral("models"),
                   QJsonArray{entry(QStringLiteral("Fox"), QStringLiteral("fox.zip"), true),
                              entry(QStringLiteral("Zeta"), QStringLiteral("a.zip"), false, 29),
                              entry(QStringLiteral("Beta"), QStringLiteral("b.zip"), false, 30)}}});
    settings->updateModelList();
    // Two folders plus Beta and Zeta. Fox adds no entry of its own, since it is tied to a local
    // folder.
    ASSERT_EQ(settings->modelInfoCount(), 4);
    const int official = modelAt(QStringLiteral("selvo_official_fox"));
    const int plain = modelAt(QStringLiteral("fox"));
    EXPECT_TRUE(settings->modelNewVersion(official));
    EXPECT_FALSE(settings->modelNewVersion(plain));
    EXPECT_EQ(settings->newVersionModelUrl(official), QUrl(base + QStringLiteral("/models/fox.zip")));
    EXPECT_TRUE(settings->newVersionModelUrl(plain).isEmpty());

    // The catalogue-only entries follow the local ones, by name; 29 days old is new, 30 is not.
    EXPECT_EQ(settings->modelName(2), QStringLiteral("Beta"));
    EXPECT_EQ(settings->modelName(3), QStringLiteral("Zeta"));
    EXPECT_FALSE(settings->modelNewest(2));
    EXPECT_TRUE(settings->modelNewest(3));
    EXPECT_FALSE(settings->modelIsLocal(2));
    EXPECT_EQ(settings->modelUrl(2), QUrl(base + QStringLiteral("/models/b.zip")));
    // The catalogue's icon text goes unchanged into a data address, so the icon needs no download.
    EXPECT_EQ(settings->modelIconUrl(2), QUrl(QStringLiteral("data:image/png;base64,aWNvbg==")));

    // An icon that is no base64 text reaches us empty: no icon rather than an empty data address.
    setCatalogue({{QStringLiteral("models"),
                   QJsonArray{with(entry(QStringLiteral("Odd"), QStringLiteral("odd.zip")),
                                   QStringLiteral("icon"), QStringLiteral("#not base64#"))}}});
    settings->updateModelList();
    // The two folders and Odd: the entries of the earlier catalogue are gone, not merged with the
    // new ones.
    ASSERT_EQ(settings->modelInfoCount(), 3);
    EXPECT_TRUE(settings->modelIconUrl(2).isEmpty());

    // A prefixed catalogue file ties only to the folder of exactly that name.
    setCatalogue(
        {{QStringLiteral("models"),
          QJsonArray{entry(QStringLiteral("Fox"), QStringLiteral("selvo_official_fox.zip"), true)}}});
    settings->updateModelList();
    // Only the two folders remain, because the single entry is tied to one of them. The prefix is
    // not doubled in the search, nor is it cut off to reach the plain folder.
    ASSERT_EQ(settings->modelInfoCount(), 2);
    EXPECT_TRUE(settings->modelNewVersion(modelAt(QStringLiteral("selvo_official_fox"))));
    EXPECT_FALSE(settings->modelNewVersion(modelAt(QStringLiteral("fox"))));
}

// Each kind of content has its own rule for tying a catalogue file to what is on disk. One
// catalogue with three sections serves all three lists, each of which has to be updated by itself.
TEST_F(CatalogueTest, ItemsBackgroundsAndEffects)
{
    addPictureItem(QStringLiteral("cat"));
    addPictureItem(QStringLiteral("cat.big"));
    // For items the stem ends at the first dot: "cat.big.zip" gives "cat". The entry therefore
    // ties to the folder cat and not to cat.big, although the latter matches the file name without
    // its last extension.
    setCatalogue({{QStringLiteral("items"),
                   QJsonArray{entry(QStringLiteral("Cat"), QStringLiteral("cat.big.zip"), true),
                              with(entry(QStringLiteral("A"), QStringLiteral("a.zip")),
                                   QStringLiteral("type"), QStringLiteral("tavrin")),
                              with(entry(QStringLiteral("B"), QStringLiteral("b.zip")),
                                   QStringLiteral("type"), QStringLiteral("still")),
                              with(entry(QStringLiteral("C"), QStringLiteral("c.zip")),
                                   QStringLiteral("type"), QStringLiteral("animated")),
                              with(entry(QStringLiteral("D"), QStringLiteral("d.zip")),
                                   QStringLiteral("type"), QStringLiteral("Still")),
                              with(entry(QStringLiteral("E"), QStringLiteral("e.zip")),
                                   QStringLiteral("date"), QStringLiteral("not a date"))}},
                  {QStringLiteral("backgrounds"),
                   QJsonArray{entry(QStringLiteral("Purple"), QStringLiteral("01_purple.png"), true),
                              with(entry(QStringLiteral("Sea"), QStringLiteral("selvo_official_sea.mp4")),
                                   QStringLiteral("type"), QStringLiteral("video"))}},
                  {QStringLiteral("effects"),
                   QJsonArray{entry(QStringLiteral("Glow"), QStringLiteral("glow.zip"), true)}}});
    // The downloaded form of the catalogue's 01_purple.png: on disk it carries the prefix, which
    // the list leaves out of the name.
    writeFile(userBackgroundDir() + QStringLiteral("/selvo_official_01_purple.png"), pngBytes());
    QDir().mkpath(userEffectDir() + QStringLiteral("/glow"));
    writeFile(userEffectDir() + QStringLiteral("/glow/glow.effect.json"), "{}");

    settings->updateItemList();
    // Two folders and the five entries A to E; the entry Cat is tied to a folder and adds nothing.
    ASSERT_EQ(settings->itemInfoCount(), 7);
    const QList<ItemInfo>& items = settings->itemInfoList();
    // Both local items show the same picture name, so their order is not relied on. If the first
    // is not cat, the second has to be, which the next check confirms.
    const int cat = items[0].homeDir.dirName() == u"cat" ? 0 : 1;
    EXPECT_EQ(items[cat].homeDir.dirName(), QStringLiteral("cat"));
    EXPECT_TRUE(items[cat].newVersion);
    EXPECT_FALSE(items[1 - cat].newVersion);
    EXPECT_EQ(settings->newVersionItemUrl(cat), QUrl(base + QStringLiteral("/items/cat.big.zip")));
    EXPECT_TRUE(settings->newVersionItemUrl(1 - cat).isEmpty());
    // The type words map to numbers by exact spelling: "Still" with a capital is as unknown as the
    // missing type of E, and both give 3. Entries that exist only in the catalogue start at index
    // 2, after the local ones.
    const std::pair<const char*, int> kinds[] = {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 3}};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(settings->itemName(2 + i), QLatin1String(kinds[i].first));
        EXPECT_EQ(settings->itemType(2 + i), kinds[i].second) << kinds[i].first;
    }
    EXPECT_TRUE(settings->itemNewest(6)); // no valid date counts as new
    // An item that is not on disk has the catalogue's file name, extension included, in place of a
    // folder name.
    EXPECT_EQ(items[2].homeDir.dirName(), QStringLiteral("a.zip"));

    settings->updateBackgroundList();
    ASSERT_EQ(settings->backgroundInfoCount(), 2);
    EXPECT_EQ(settings->backgroundName(0), QStringLiteral("01_purple.png"));
    EXPECT_TRUE(settings->backgroundNewVersion(0));
    // The address uses the catalogue's name for the file, without the prefix of the local copy;
    // with it the download would ask for a file that the catalogue does not list.
    EXPECT_EQ(settings->backgroundDownloadUrl(0), QUrl(base + QStringLiteral("/backgrounds/01_purple.png")));
    // Here the prefix is part of the catalogue's own file name, and an entry that is not on disk
    // keeps that name as it stands.
    EXPECT_EQ(settings->backgroundName(1), QStringLiteral("selvo_official_sea.mp4"));
    // With no local file to look at, the entry's "type" word stands in for the MIME type, so this
    // is "video" and not a full type such as "video/mp4".
    EXPECT_EQ(settings->backgroundMimeType(1), QStringLiteral("video"));

    // Effects match by the stem of the file, their new version by name: "Glow" is not "glow".
    settings->updateEffectList();
    // One entry only: the catalogue's Glow is tied to the folder glow by its file and is not
    // listed a second time.
    ASSERT_EQ(settings->effectInfoCount(), 1);
    EXPECT_TRUE(settings->effectNewVersion(0));
    EXPECT_EQ(settings->effectDownloadUrl(0), QUrl(base + QStringLiteral("/effects/glow.zip")));
    EXPECT_TRUE(settings->newVersionEffectUrl(0).isEmpty());
}

// The manager exists but was never given a catalogue. The update must still list the local folders
// and simply find no address for them.
TEST_F(CatalogueTest, WithoutCatalogueTheListsAreTheFolders)
{
    addModel(QStringLiteral("fox"));
    settings->updateModelList();
    ASSERT_EQ(settings->modelInfoCount(), 1);
    EXPECT_TRUE(settings->newVersionModelUrl(0).isEmpty());
}

// Calls the installers directly with an address and the bytes of a download, so no network is
// involved. The folder that is installed is named after the top folder inside the archive, with
// the prefix in front; the file name in the address decides which older plain folder may go.
class InstallTest : public CatalogueTest
{
protected:
    static QStringList userModels() { return folderEntries(userModelDir()); }
};

// Installing over an earlier download replaces the folder instead of merging into it, refreshes
// the list and reports the new model.
TEST_F(InstallTest, ModelArchiveReplacesTheOfficialFolder)
{
    // This file is not in the new archive, so it must be gone afterwards; a merge would leave two
    // model files side by side.
    addModel(QStringLiteral("selvo_official_fox"), QStringLiteral("old.model3.json"));
    setCatalogue({{QStringLiteral("models"),
                   QJsonArray{entry(QStringLiteral("Fox"), QStringLiteral("fox.zip"), true)}}});
    settings->updateModelList();
    ASSERT_TRUE(settings->modelNewVersion(0));

    // The spies start after the list update above, so they count only the signals of the
    // installation.
    QSignalSpy registered(settings, &Settings::modelRegistered);
    QSignalSpy listChanged(settings, &Settings::modelListChanged);
    settings->installModelArchive(QUrl(base + QStringLiteral("/models/fox.zip")),
                                  zip({fixtures::file(QStringLiteral("fox/fox.model3.json"), "{}"),
                                       fixtures::file(QStringLiteral("fox/fox.moc3"), "moc")}));
    const QString installed = userModelDir() + QStringLiteral("/selvo_official_fox");
    // "fox.moc3" sorts before "fox.model3.json", as c comes before d.
    EXPECT_EQ(folderEntries(installed),
              (QStringList{QStringLiteral("fox.moc3"), QStringLiteral("fox.model3.json")}));
    EXPECT_EQ(userModels(), QStringList{QStringLiteral("selvo_official_fox")});
    ASSERT_EQ(registered.size(), 1);
    // The first argument is the name inside the archive, the second the path on disk, where the
    // prefix has been added to the folder.
    EXPECT_EQ(registered[0][0].toString(), QStringLiteral("fox/fox.model3.json"));
    EXPECT_EQ(registered[0][1].toString(), installed + QStringLiteral("/fox.model3.json"));
    EXPECT_TRUE(registered[0][2].toBool());
    EXPECT_EQ(listChanged.size(), 1);
    // The installed version is the one the catalogue offers; another version marks it again.
    ASSERT_EQ(settings->modelInfoCount(), 1);
    EXPECT_FALSE(settings->modelNewVersion(0));
    // newVersion is true in both catalogues, so only the step from version "1" to "2" can bring
    // the mark back.
    setCatalogue({{QStringLiteral("models"),
                   QJsonArray{with(entry(QStringLiteral("Fox"), QStringLiteral("fox.zip"), true),
                                   QStringLiteral("version"), QStringLiteral("2"))}}});
    settings->updateModelList();
    EXPECT_TRUE(settings->modelNewVersion(0));
}

// Covers what happens to a folder without the prefix when its download is installed. The steps
// build on one another: the folders left by one installation are the starting point of the next.
TEST_F(InstallTest, OlderPlainFoldersGoOnlyWhenTheyHoldTheDownload)
{
    const QByteArray archive = zip({fixtures::file(QStringLiteral("fox/fox.model3.json"), "new")});
    // The same file name as in the archive but other content ("{}" against "new"): names alone
    // decide that this folder is an older copy of the download.
    addModel(QStringLiteral("fox"), QStringLiteral("fox.model3.json"));
    settings->installModelArchive(QUrl(base + QStringLiteral("/models/fox.zip")), archive);
    EXPECT_EQ(userModels(), QStringList{QStringLiteral("selvo_official_fox")});

    // A user's own folder of that name holds something else: it stays.
    QDir(userModelDir() + QStringLiteral("/selvo_official_fox")).removeRecursively();
    // mine.model3.json does not occur in the archive, so removing this folder would destroy
    // something the download cannot bring back.
    addModel(QStringLiteral("fox"), QStringLiteral("mine.model3.json"));
    settings->installModelArchive(QUrl(base + QStringLiteral("/models/fox.zip")), archive);
    EXPECT_EQ(userModels(), (QStringList{QStringLiteral("fox"), QStringLiteral("selvo_official_fox")}));

    // A prefixed download name removes nothing and keeps what the archive does not bring; an
    // empty stem removes nothing either.
    writeFile(userModelDir() + QStringLiteral("/selvo_official_fox/extra.txt"), "kept");
    // Both archives still unpack to selvo_official_fox. Only the file name in the address differs
    // from the calls above, and with it whether a folder is cleared first.
    settings->installModelArchive(QUrl(base + QStringLiteral("/models/selvo_official_fox.zip")), archive);
    settings->installModelArchive(QUrl(base + QStringLiteral("/models/.zip")), archive);
    // Checked after both calls, so neither of them may have cleared the folder. Under the name
    // fox.zip the installed folder would have been replaced and this file lost.
    EXPECT_EQ(readFile(userModelDir() + QStringLiteral("/selvo_official_fox/extra.txt")), QByteArray("kept"));
    EXPECT_TRUE(QFileInfo::exists(userModelDir() + QStringLiteral("/fox/mine.model3.json")));
}

// Three ways to bring no model: bytes that are no archive, an archive without a model file, and a
// model file at the top level with no folder around it.
TEST_F(InstallTest, ArchivesThatInstallNothing)
{
    QSignalSpy registered(settings, &Settings::modelRegistered);
    const QUrl url(base + QStringLiteral("/models/fox.zip"));
    for (const QByteArray& data :
         {QByteArray("not an archive at all"), zip({fixtures::file(QStringLiteral("fox/readme.txt"), "x")}),
          zip({fixtures::file(QStringLiteral("fox.model3.json"), "{}")})})
    {
        // The installer must return normally in each case; an exception would end the test here.
        settings->installModelArchive(url, data);
    }
    // Empty folders would show up here too, so nothing may be created before the archive is known
    // to hold a model.
    EXPECT_TRUE(userModels().isEmpty());
    EXPECT_EQ(registered.size(), 0);
}

// Entries that point outside the model's folder are left out one by one, while the rest of the
// archive is installed. This differs from an archive that would lose a proper file, which fails as
// a whole.
TEST_F(InstallTest, HostileEntriesStayOutside)
{
    QSignalSpy registered(settings, &Settings::modelRegistered);
    // The first three names are skipped: two contain "..", although the second would not leave the
    // models folder, and one is absolute. The link is skipped as well, so the later plain file of
    // the same name can take its place.
    settings->installModelArchive(QUrl(base + QStringLiteral("/models/fox.zip")),
                                  zip({fixtures::file(QStringLiteral("../../../x.txt"), "x"),
                                       fixtures::file(QStringLiteral("fox/../x/y"), "x"),
                                       fixtures::file(QStringLiteral("/abs.txt"), "x"),
                                       fixtures::file(QStringLiteral("fox\\evil.txt"), "x"),
                                       fixtures::special(QStringLiteral("fox/link"), fixtures::Kind::Symlink,
                                                         QStringLiteral("/etc/passwd")),
                                       fixtures::file(QStringLiteral("fox/fox.model3.json"), "first"),
                                       fixtures::file(QStringLiteral("fox/fox.model3.json"), "second"),
                                       fixtures::file(QStringLiteral("fox/link"), "a file after the link")}));
    // The folder x from "fox/../x/y" must not appear here, with or without the prefix.
    EXPECT_EQ(userModels(), QStringList{QStringLiteral("selvo_official_fox")});
    const QString installed = userModelDir() + QStringLiteral("/selvo_official_fox");
    // A Windows separator reaches us as "/" from the archive reader: such a file stays inside.
    EXPECT_EQ(
        folderEntries(installed),
        (QStringList{QStringLiteral("evil.txt"), QStringLiteral("fox.model3.json"), QStringLiteral("link")}));
    EXPECT_EQ(readFile(installed + QStringLiteral("/fox.model3.json")), QByteArray("first"));
    // Had the link been created, writing the later entry would have followed it to its target. The
    // name must belong to an ordinary file.
    EXPECT_FALSE(QFileInfo(installed + QStringLiteral("/link")).isSymLink());
    EXPECT_EQ(folderEntries(QFileInfo(userModelDir()).absolutePath()).filter(QStringLiteral("x")),
              QStringList{});
    // One signal, although the model file is in the archive twice.
    EXPECT_EQ(registered.size(), 1);
}

// One table runs the three installers through the same archive layout, so the rule that the first
// entry wins is held for models, effects and items alike.
TEST_F(InstallTest, ARepeatedNameInstallsItsFirstEntryAsTheArchiveLoadTakesIt)
{
    using Install = std::function<void(const QUrl&, const QByteArray&)>;
    // The lambdas in the table capture this local pointer by value; a member cannot be captured by
    // name.
    Settings* s = settings;
    const QByteArray png = pngBytes();
    // Another picture size gives other bytes. With two equal pictures the check could not tell
    // which entry was installed.
    const QByteArray otherPng = pngBytes(3, 3);
    const struct
    {
        Install install;
        QString root;
        QString url;
        QString main; // entry name of the main file, given twice
        QByteArray first;
        QByteArray second;
        const char* tooMany; // the warning of two main files; none for items
    } cases[] = {
        {[s](const QUrl& url, const QByteArray& data) { s->installModelArchive(url, data); }, userModelDir(),
         QStringLiteral("/models/fox.zip"), QStringLiteral("fox/fox.model3.json"), "{\"first\": 1}",
         "{\"second\": 2}", "Too many model.json files found in zip."},
        {[s](const QUrl& url, const QByteArray& data) { s->installEffectArchive(url, data); },
         userEffectDir(), QStringLiteral("/effects/glow.zip"), QStringLiteral("glow/glow.effect.json"),
         "{\"first\": 1}", "{\"second\": 2}", "Too many effect.json files found in zip."},
        {[s](const QUrl& url, const QByteArray& data) { s->installItemArchive(url, data); }, userItemDir(),
         QStringLiteral("/items/cat.zip"), QStringLiteral("cat/cat.png"), png, otherPng, nullptr},
    };
    for (const auto& c : cases)
    {
        // The part before the first slash: "fox/fox.model3.json" gives "fox".
        const QString top = c.main.section(u'/', 0, 0);
        // A fresh capture for each case, so a warning of one installer is not counted for the
        // next.
        LogCapture log;
        // notes.txt is repeated too: the rule holds for any file in the archive, not just for the
        // main one.
        c.install(QUrl(base + c.url), zip({fixtures::file(c.main, c.first),
                                           fixtures::file(top + QStringLiteral("/notes.txt"), "one"),
                                           fixtures::file(c.main, c.second),
                                           fixtures::file(top + QStringLiteral("/notes.txt"), "two")}));
        const QString installed = c.root + QStringLiteral("/selvo_official_") + top;
        // The prefix goes in front of the entry's whole name, so "fox/fox.model3.json" ends up as
        // "selvo_official_fox/fox.model3.json".
        EXPECT_EQ(readFile(c.root + QStringLiteral("/selvo_official_") + c.main), c.first)
            << c.url.toStdString();
        EXPECT_EQ(readFile(installed + QStringLiteral("/notes.txt")), QByteArray("one"))
            << c.url.toStdString();
        if (c.tooMany)
        {
            // The repeated name counts as two main files and is warned about once, yet the
            // installation goes through.
            EXPECT_EQ(log.countWarnings(QLatin1String(c.tooMany)), 1) << c.url.toStdString();
        }
    }
}

// All or nothing: an archive whose entries contradict each other must not cost the user the model
// that is already there.
TEST_F(InstallTest, AFailedInstallLeavesEverythingAsItWas)
{
    addModel(QStringLiteral("selvo_official_fox"), QStringLiteral("old.model3.json"));
    QSignalSpy registered(settings, &Settings::modelRegistered);
    // The second entry needs a folder where the first is a file: nothing may be written.
    settings->installModelArchive(QUrl(base + QStringLiteral("/models/fox.zip")),
                                  zip({fixtures::file(QStringLiteral("fox/fox.model3.json"), "{}"),
                                       fixtures::file(QStringLiteral("fox/fox.model3.json/inner"), "x")}));
    // The old file is still present and fox.model3.json is not, so the first entry did not land
    // either, although it is valid by itself.
    EXPECT_EQ(folderEntries(userModelDir() + QStringLiteral("/selvo_official_fox")),
              QStringList{QStringLiteral("old.model3.json")});
    EXPECT_EQ(userModels(), QStringList{QStringLiteral("selvo_official_fox")});
    EXPECT_EQ(registered.size(), 0);
}

// A file the archive reader would leave out fails the whole install: nothing of it lands, the
// earlier installation stays, and the failure names the download, the file and why.
TEST_F(InstallTest, AnArchiveThatWouldLoseAFileInstallsNothingAndSaysWhich)
{
    addModel(QStringLiteral("selvo_official_fox"), QStringLiteral("old.model3.json"));
    // Carries the file name of the download and the reason as text.
    QSignalSpy failed(settings, &Settings::contentInstallFailed);
    QSignalSpy registered(settings, &Settings::modelRegistered);
    QSignalSpy items(settings, &Settings::itemRegistered);
    // The second entry is the one whose stated size is changed below. It really holds 1000 bytes,
    // so the test needs no large data.
    const std::vector<fixtures::Entry> model = {
        fixtures::file(QStringLiteral("fox/fox.model3.json"), "{}"),
        fixtures::file(QStringLiteral("fox/fox.moc3"), QByteArray(1000, 'm'))};
    const std::vector<fixtures::Entry> item = {
        fixtures::file(QStringLiteral("cat/cat.png"), pngBytes()),
        fixtures::file(QStringLiteral("cat/more.png"), QByteArray(1000, 'p'))};
    // The stated size picks the failure: 200 MiB is over the limit of 128 MiB and is refused for
    // its size, while 100 MiB is allowed but the data ends long before it, so the file counts as
    // cut short.
    const struct
    {
        const char* what;
        bool isItem;
        QByteArray archive;
        QString reason; // a prefix where the reader's words depend on how the data ends
        // True compares the complete reason, false only its beginning.
        bool whole;
    } cases[] = {
        {"an entry over the size limit", false, fixtures::tarStatingSize(model, qint64(200) << 20),
         QStringLiteral("fox/fox.moc3: the file is larger than the 128 MiB a file in an archive may have"),
         true},
        {"an entry cut short", false, fixtures::tarStatingSize(model, qint64(100) << 20),
         QStringLiteral("fox/fox.moc3: the file"), false},
        {"an item's second picture over the limit", true, fixtures::tarStatingSize(item, qint64(200) << 20),
         QStringLiteral("cat/more.png: the file is larger than the 128 MiB a file in an archive may have"),
         true},
    };
    for (const auto& c : cases)
    {
        // Names the case in each failure message, since all of them share the checks below.
        SCOPED_TRACE(c.what);
        const QString file = c.isItem ? QStringLiteral("cat.zip") : QStringLiteral("fox.zip");
        const QUrl url(base + (c.isItem ? QStringLiteral("/items/") : QStringLiteral("/models/")) + file);
        if (c.isItem)
            settings->installItemArchive(url, c.archive);
        else
            settings->installModelArchive(url, c.archive);
        // Exactly one failure for each archive. The ASSERT also guards the access to failed[0]
        // that follows.
        ASSERT_EQ(failed.size(), 1);
        // The file name alone, not the whole address.
        EXPECT_EQ(failed[0][0].toString(), file);
        const QString reason = failed[0][1].toString();
        EXPECT_TRUE(c.whole ? reason == c.reason : reason.startsWith(c.reason)) << reason.toStdString();
        // Without this the next case would count two signals and read the reason of the earlier
        // one.
        failed.clear();
    }
    // Checked once after all cases: none of the archives may have touched the folders or
    // registered anything.
    EXPECT_EQ(userModels(), QStringList{QStringLiteral("selvo_official_fox")});
    EXPECT_EQ(folderEntries(userModelDir() + QStringLiteral("/selvo_official_fox")),
              QStringList{QStringLiteral("old.model3.json")});
    EXPECT_TRUE(folderEntries(userItemDir()).isEmpty());
    EXPECT_EQ(registered.size(), 0);
    EXPECT_EQ(items.size(), 0);
}

// Each top folder becomes a model folder of its own, and the archive's name, pair, appears in none
// of them. Only one signal is sent, for the model that comes last in the archive.
TEST_F(InstallTest, TwoModelsInOneArchive)
{
    QSignalSpy registered(settings, &Settings::modelRegistered);
    settings->installModelArchive(QUrl(base + QStringLiteral("/models/pair.zip")),
                                  zip({fixtures::file(QStringLiteral("a/x.model3.json"), "{}"),
                                       fixtures::file(QStringLiteral("b/y.model3.json"), "{}")}));
    EXPECT_EQ(userModels(),
              (QStringList{QStringLiteral("selvo_official_a"), QStringLiteral("selvo_official_b")}));
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered[0][0].toString(), QStringLiteral("b/y.model3.json"));
}

// The main file decides what is reported as the item. A GIF wins over pictures, a single picture
// is taken as it is, several pictures make the folder itself the item, and "ico_" pictures do not
// count.
TEST_F(InstallTest, ItemArchivesChooseTheirMainFile)
{
    const QByteArray png = pngBytes();
    const struct
    {
        const char* file;
        std::vector<fixtures::Entry> entries;
        // The name inside the archive as the signal gives it; empty when the folder as a whole is
        // the item.
        QString main;
        // The path on disk below the user's item folder, with the prefix. For seq.zip it is the
        // folder and not a file.
        QString registered;
    } cases[] = {
        {"cat.zip",
         {fixtures::file(QStringLiteral("cat/cat.png"), png),
          fixtures::file(QStringLiteral("cat/ico_cat.png"), png)},
         QStringLiteral("cat/cat.png"),
         QStringLiteral("selvo_official_cat/cat.png")},
        {"seq.zip",
         {fixtures::file(QStringLiteral("seq/1.png"), png), fixtures::file(QStringLiteral("seq/2.png"), png)},
         QString(),
         QStringLiteral("selvo_official_seq")},
        {"run.zip",
         {fixtures::file(QStringLiteral("run/1.png"), png),
          fixtures::file(QStringLiteral("run/run.gif"), png)},
         QStringLiteral("run/run.gif"),
         QStringLiteral("selvo_official_run/run.gif")},
        // The main file is chosen among the entries that are installed.
        {"dog.zip",
         {fixtures::file(QStringLiteral("../evil.gif"), png),
          fixtures::file(QStringLiteral("dog/dog.png"), png)},
         QStringLiteral("dog/dog.png"),
         QStringLiteral("selvo_official_dog/dog.png")},
    };
    for (const auto& c : cases)
    {
        // A new spy for each case, so the first signal it holds belongs to this archive.
        QSignalSpy registered(settings, &Settings::itemRegistered);
        settings->installItemArchive(QUrl(base + QStringLiteral("/items/") + QLatin1String(c.file)),
                                     zip(c.entries));
        ASSERT_EQ(registered.size(), 1) << c.file;
        EXPECT_EQ(registered[0][0].toString(), c.main) << c.file;
        EXPECT_EQ(registered[0][1].toString(), userItemDir() + u'/' + c.registered) << c.file;
        // Holds for files and folders alike, which the picture sequence needs.
        EXPECT_TRUE(QFileInfo::exists(registered[0][1].toString())) << c.file;
    }
    // This is where "../evil.gif" would land if it were resolved from the item folder.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(userItemDir()).absolutePath() + QStringLiteral("/evil.gif")));

    // An archive with nothing but an icon picture has no main file, so no item is reported.
    QSignalSpy none(settings, &Settings::itemRegistered);
    settings->installItemArchive(QUrl(base + QStringLiteral("/items/x.zip")),
                                 zip({fixtures::file(QStringLiteral("x/ico_x.png"), png)}));
    EXPECT_EQ(none.size(), 0);
}

// Backgrounds are single files, stored under the prefix plus the name in the address; effects are
// archives like models.
TEST_F(InstallTest, BackgroundsAndEffects)
{
    const QUrl beach(base + QStringLiteral("/backgrounds/beach.mp4"));
    QSignalSpy registered(settings, &Settings::backgroundRegistered);
    settings->installBackgroundFile(beach, "old");
    // The same address again: the file is overwritten, the signal is sent a second time and the
    // list still has one entry.
    settings->installBackgroundFile(beach, "new");
    const QString target = userBackgroundDir() + QStringLiteral("/selvo_official_beach.mp4");
    EXPECT_EQ(readFile(target), QByteArray("new"));
    ASSERT_EQ(registered.size(), 2);
    // For a background the first argument is the whole address, not an entry name as it is for
    // models.
    EXPECT_EQ(registered[1][0].toString(), beach.toString());
    EXPECT_EQ(registered[1][1].toString(), target);
    // No update method is called here, so the installer itself has refreshed the list.
    EXPECT_EQ(settings->backgroundInfoCount(), 1);

    // A download that does not fit on the disk keeps the earlier picture whole and says why.
    {
        QSignalSpy failed(settings, &Settings::contentInstallFailed);
        {
            // 4096 bytes against a limit of 64. The inner block ends the limit before the checks,
            // so it affects nothing but this one installation.
            const vevo::testsupport::FileSizeLimit limit(64);
            settings->installBackgroundFile(beach, QByteArray(4096, 'n'));
        }
        // Writing straight into the target would have left a truncated file here.
        EXPECT_EQ(readFile(target), QByteArray("new"));
        ASSERT_EQ(failed.size(), 1);
        EXPECT_EQ(failed[0][0].toString(), QStringLiteral("beach.mp4"));
        EXPECT_EQ(failed[0][1].toString(), QStringLiteral("the file is larger than the system allows"));
        // Still the two from before: a failed installation is not registered.
        EXPECT_EQ(registered.size(), 2);
    }

    // An address without a file name would name the bare prefix.
    settings->installBackgroundFile(QUrl(base + QStringLiteral("/backgrounds/")), "x");
    // Neither a file named only "selvo_official_" nor a temporary file of the failed download may
    // be left.
    EXPECT_EQ(folderEntries(userBackgroundDir()), QStringList{QStringLiteral("selvo_official_beach.mp4")});
    EXPECT_EQ(registered.size(), 2);

    // A missing user folder is made for the download.
    QDir(userEffectDir()).removeRecursively();
    // The folder was removed just above, after SetUp() had made it, so the installer has to create
    // the whole path.
    QSignalSpy effect(settings, &Settings::effectRegistered);
    settings->installEffectArchive(QUrl(base + QStringLiteral("/effects/glow.zip")),
                                   zip({fixtures::file(QStringLiteral("glow/glow.effect.json"), "{}"),
                                        fixtures::file(QStringLiteral("glow/ico_glow.png"), pngBytes())}));
    ASSERT_EQ(effect.size(), 1);
    EXPECT_EQ(effect[0][1].toString(),
              userEffectDir() + QStringLiteral("/selvo_official_glow/glow.effect.json"));
    ASSERT_EQ(settings->effectInfoCount(), 1);
    // The prefix of the installed folder does not show in the effect's name.
    EXPECT_EQ(settings->effectName(0), QStringLiteral("glow"));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
