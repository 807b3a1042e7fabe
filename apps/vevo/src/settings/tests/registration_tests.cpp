/*
 * Drives a Settings object through registering, listing and removing models, items, backgrounds,
 * effects and their icons, and checks the resulting files, the returned paths, the exception texts
 * and the signals. The fixture makes source files in a temporary folder outside the user folders,
 * hands their paths to the settings and compares what comes back with paths under the user
 * folders. The framework is started once for the fixture's suite, while the settings, their parent
 * object and the folders are new for each test. Steps inside a test build on one another, so
 * signal counts and numbered names depend on the order of the calls. The last two tests need no
 * fixture and call the folder copy and image crop helpers directly.
 */
#include "app_environment.hpp"
#include "content_registration.hpp"
#include "file_copies.hpp"
#include "folders.hpp"
#include "framework/base/selvo_framework.hpp"
#include "framework/pipeline/vevo_settings.hpp"
#include "memory_secret_store.hpp"
#include "settings.hpp"
#include "test_support.hpp"

#include <QImage>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

#include <vevo/testsupport/file_size_limit.hpp>
#include <vevo/testsupport/thrown_text.hpp>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Testing::readFile;
using Testing::writeFile;
using Testing::writePng;

// The hub's picture store as the settings find it: a direct child of their parent.
class PictureStore : public QQuickImageProvider
{
public:
    explicit PictureStore(QObject* parent) : QQuickImageProvider(QQuickImageProvider::Image)
    {
        // The base constructor takes no parent, so it is set here. The parent then owns the store
        // and deletes it, which is why the fixture can keep a plain pointer.
        setParent(parent);
    }

    // An id that is not in the table gives a null image of size 0 x 0 instead of an error. The
    // effect tests use this for a picture that does not exist.
    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        const QImage image = pictures.value(id);
        *size = image.size();
        return image;
    }

    QHash<QString, QImage> pictures;
};

class RegistrationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Framework::SelvoFramework::startUp()); }
    static void TearDownTestSuite() { Framework::SelvoFramework::cleanUp(); }

    void SetUp() override
    {
        settings = new Settings(&hub, std::make_unique<Testing::MemorySecretStore>());
        settings->init();
        // Added after init(), so init() runs with no picture store among the hub's children. Tests
        // put their pictures into it before they create an effect.
        store = new PictureStore(&hub);
    }

    // Makes the parent folder but not the file itself. A path from here that is never written
    // therefore stands for a missing file in an existing folder, as "p/none.png" does in the icon
    // test.
    QString outside(const QString& relative) const
    {
        const QString path = elsewhere.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }

    // The sample character in a folder of its own outside the user folders, as "Foo".
    QString sampleModel(const QString& name = QStringLiteral("a"))
    {
        return Testing::AppEnvironment::copySampleAs(elsewhere.filePath(name), QStringLiteral("Foo"));
    }

    // Members are destroyed from the last to the first, so the hub deletes its children while the
    // temporary folder and the environment still exist. Keep the hub declared after those two.
    Testing::AppEnvironment env;
    QTemporaryDir elsewhere;
    QObject hub;
    Settings* settings = nullptr;
    PictureStore* store = nullptr;
};

using vevo::testsupport::thrownText;

TEST_F(RegistrationTest, LocalisedTextsFavouritesAndIcons)
{
    const QDir foo(userModelDir() + QStringLiteral("/Foo"));
    QDir().mkpath(foo.path());
    // An empty JSON object is enough for the folder to be listed as a model; the list is built
    // without a loadable character.
    writeFile(foo.filePath(QStringLiteral("Foo.model3.json")), "{}");
    Framework::VevoSettingsDocument document;
    // The document carries both a plain name and a table of names. The table wins below: "Plain"
    // is expected at no point, not even for a language the table has no entry for.
    document.model.name = QStringLiteral("Plain");
    document.model.names = Framework::TextMap{{QStringLiteral("en"), QStringLiteral("English")}};
    writeFile(foo.filePath(QStringLiteral("Foo.vevo.json")),
              QByteArray::fromStdString(Framework::serialize(document)));
    // The files were written straight to disk, past the settings, so the list has to be read again
    // before index 0 exists.
    settings->updateModelList();
    ASSERT_EQ(settings->modelInfoCount(), 1);

    // Only "en" in the table: English whatever the language; a new name lands under the language.
    for (int language : {0, 1, 3})
    {
        settings->setLanguageIndex(language);
        EXPECT_EQ(settings->modelName(0), QStringLiteral("English")) << language;
    }
    settings->setLanguageIndex(0);
    QSignalSpy named(settings, &Settings::modelNameChanged);
    // The new name goes into the entry of language 0 and leaves the "en" entry alone, which is why
    // switching to language 1 afterwards gives "English" again.
    settings->setModelName(0, QStringLiteral("Japanese"));
    EXPECT_EQ(settings->modelName(0), QStringLiteral("Japanese"));
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named[0][1].toUrl(), QUrl::fromLocalFile(foo.filePath(QStringLiteral("Foo.model3.json"))));
    settings->setLanguageIndex(1);
    EXPECT_EQ(settings->modelName(0), QStringLiteral("English"));
    // No descriptions table: the plain description; setting one creates the table.
    EXPECT_TRUE(settings->modelDescription(0).isEmpty());
    settings->setModelDescription(0, QStringLiteral("text"));
    EXPECT_EQ(settings->modelDescription(0), QStringLiteral("text"));

    QSignalSpy modelFavourite(settings, &Settings::modelFavoriteChanged);
    settings->setModelFavorite(0, true);
    // Setting the value it already has emits nothing: true, true, false makes two signals in all.
    // Items differ, as the later part of this test shows.
    settings->setModelFavorite(0, true);
    EXPECT_EQ(modelFavourite.size(), 1);
    EXPECT_TRUE(settings->modelFavorite(0));
    settings->setModelFavorite(0, false);
    EXPECT_FALSE(settings->modelFavorite(0));
    EXPECT_EQ(modelFavourite.size(), 2);

    // Icons: a copy into the folder under "ico_", one already there as it is.
    EXPECT_TRUE(settings->modelIconUrl(0).isEmpty());
    const QString picture = outside(QStringLiteral("p/face.png"));
    writePng(picture);
    const QString copied = settings->registerModelIconPath(0, picture);
    EXPECT_EQ(copied, foo.filePath(QStringLiteral("ico_face.png")));
    EXPECT_TRUE(QFileInfo(copied).isFile());
    // A picture that already lies in the model's folder is returned under its own name. A second
    // copy would otherwise appear as "ico_ico_face.png".
    EXPECT_EQ(settings->registerModelIconPath(0, copied), copied);
    settings->setModelIconPath(0, copied);
    EXPECT_EQ(settings->modelIconUrl(0), QUrl::fromLocalFile(copied));
    EXPECT_EQ(thrownText([&] { settings->registerModelIconPath(0, outside(QStringLiteral("p/none.png"))); }),
              "Invalid Path!");

    // Items: the favourite signal on every call; the url look-up is case-sensitive.
    const QDir cat(userItemDir() + QStringLiteral("/cat"));
    QDir().mkpath(cat.path());
    writePng(cat.filePath(QStringLiteral("cat.png")));
    settings->updateItemList();
    ASSERT_EQ(settings->itemInfoCount(), 1);
    QSignalSpy itemFavourite(settings, &Settings::itemFavoriteChanged);
    settings->setItemFavorite(0, true);
    settings->setItemFavorite(0, true);
    EXPECT_EQ(itemFavourite.size(), 2);
    EXPECT_TRUE(settings->itemFavorite(0));
    // An item made of one picture is found by the path of that picture, not by its folder.
    EXPECT_EQ(settings->itemIndex(cat.filePath(QStringLiteral("cat.png"))), 0);
    EXPECT_EQ(settings->itemIndex(cat.filePath(QStringLiteral("Cat.png"))), -1);
    EXPECT_EQ(settings->itemIconUrl(0), QUrl::fromLocalFile(cat.filePath(QStringLiteral("cat.png"))));
    QSignalSpy fps(settings, &Settings::itemFpsChanged);
    settings->setItemFps(0, 30);
    EXPECT_EQ(fps.size(), 1);
}

TEST_F(RegistrationTest, ModelsAndItemsGetFoldersOfTheirOwn)
{
    const QString model = sampleModel();
    QSignalSpy registered(settings, &Settings::modelRegistered);
    const QString first = settings->registerModel(model);
    EXPECT_EQ(first, userModelDir() + QStringLiteral("/Foo/Foo.model3.json"));
    // Registering the same model again reuses its folder and gives the same path, yet the signal
    // is emitted each time, hence two signals for one list entry.
    EXPECT_EQ(settings->registerModel(model), first);
    EXPECT_EQ(registered.size(), 2);
    EXPECT_EQ(settings->modelIndex(first), 0);

    QSignalSpy items(settings, &Settings::itemRegistered);
    EXPECT_EQ(settings->registerItem(model), userItemDir() + QStringLiteral("/Foo/Foo.model3.json"));
    // Items do not share a folder: the second one of the same name gets " (1)" on the folder,
    // while the file inside keeps its name so that the model still goes by "Foo.model3.json".
    EXPECT_EQ(settings->registerItem(model), userItemDir() + QStringLiteral("/Foo (1)/Foo.model3.json"));
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items[0][2].toBool());

    const QString still = outside(QStringLiteral("p/cat.big.png"));
    writePng(still);
    // The folder is named by the text before the first dot, the file keeps its full name:
    // "cat.big.png" goes into "cat" as "cat.big.png".
    EXPECT_EQ(settings->registerItem(still), userItemDir() + QStringLiteral("/cat/cat.big.png"));

    const QString frames = outside(QStringLiteral("frames/1.png"));
    writePng(frames);
    writePng(outside(QStringLiteral("frames/2.png")));
    writeFile(outside(QStringLiteral("frames/notes.txt")), "x");
    // A folder handed in is taken as a sequence of pictures. The result is the new folder instead
    // of a file in it, and "notes.txt" stays behind.
    EXPECT_EQ(settings->registerItem(QFileInfo(frames).absolutePath()),
              userItemDir() + QStringLiteral("/frames"));
    EXPECT_EQ(QDir(userItemDir() + QStringLiteral("/frames")).entryList(QDir::Files),
              (QStringList{QStringLiteral("1.png"), QStringLiteral("2.png")}));

    writeFile(outside(QStringLiteral("texts/a.txt")), "x");
    // Caught by hand because the type of the exception matters here as well as its text;
    // thrownText gives the text alone.
    try
    {
        settings->registerItem(elsewhere.filePath(QStringLiteral("texts")));
        ADD_FAILURE() << "no exception";
    }
    catch (const NoSequenceImageDir& e)
    {
        EXPECT_STREQ(e.what(), "No image dir!");
    }
    // QDir::isEmpty() is also true for a folder that does not exist, so this holds whether the
    // target was never made or was left without content.
    EXPECT_TRUE(QDir(userItemDir() + QStringLiteral("/texts")).isEmpty());

    // Removing an item by its model file takes its folder; a sequence by its folder.
    QSignalSpy removed(settings, &Settings::itemUnregistered);
    settings->unregisterItem(userItemDir() + QStringLiteral("/Foo (1)/Foo.model3.json"));
    EXPECT_FALSE(QFileInfo::exists(userItemDir() + QStringLiteral("/Foo (1)")));
    settings->unregisterItem(userItemDir() + QStringLiteral("/frames"));
    EXPECT_FALSE(QFileInfo::exists(userItemDir() + QStringLiteral("/frames")));
    EXPECT_EQ(removed.size(), 2);

    // A model folder elsewhere is no registered model.
    QSignalSpy modelRemoved(settings, &Settings::modelUnregistered);
    // A folder outside the user model folder is passed over quietly: no exception, no signal and
    // no file removed. The single signal counted at the end comes from the second call.
    settings->unregisterModel(QFileInfo(model).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(model));
    settings->unregisterModel(userModelDir() + QStringLiteral("/Foo"));
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(modelRemoved.size(), 1);
}

// A full disk part way through the copy: the folder the registration made goes again, and the
// refusal names the file and the reason.
TEST_F(RegistrationTest, AModelThatCannotBeCopiedWholeLeavesNoFolderAndSaysWhy)
{
    const QString model = sampleModel();
    QSignalSpy registered(settings, &Settings::modelRegistered);
    std::string text;
    {
        // The limit starts after sampleModel() has made its own copy, which would be cut
        // otherwise, and ends with the block so that the later registration has room. It takes
        // effect because the sample holds a file of more than 1024 bytes.
        const vevo::testsupport::FileSizeLimit limit(1024);
        text = thrownText([&] { settings->registerModel(model); });
    }
    // rfind with position 0 tests for a beginning. The file name stands between this text and the
    // reason, so the two are looked for separately.
    EXPECT_EQ(text.rfind("Failed to copy file! ", 0), 0u) << text;
    EXPECT_NE(text.find(": the file is larger than the system allows"), std::string::npos) << text;
    EXPECT_FALSE(QFileInfo::exists(userModelDir() + QStringLiteral("/Foo")));
    EXPECT_EQ(registered.size(), 0);

    // A folder that was there before is the user's earlier registration: it stays.
    const QString first = settings->registerModel(model);
    {
        const vevo::testsupport::FileSizeLimit limit(1024);
        EXPECT_FALSE(thrownText([&] { settings->registerModel(model); }).empty());
    }
    EXPECT_EQ(readFile(first), readFile(model));
}

TEST_F(RegistrationTest, RegistrationRefusals)
{
    const QString picture = outside(QStringLiteral("p/cat.png"));
    writePng(picture);
    writeFile(outside(QStringLiteral("p/notes.txt")), "x");
    // Without the ending ".model3.json" this name is just ".", which as a folder name would mean
    // the user model folder itself. It has to exist on disk, or the refusal would be "Invalid
    // Path!" instead.
    writeFile(outside(QStringLiteral("p/..model3.json")), "{}");
    QDir().mkpath(userItemDir() + QStringLiteral("/direct"));
    // A picture lying directly in the user item folder has no item folder of its own, so there is
    // nothing unregisterItem could remove as a whole.
    writePng(userItemDir() + QStringLiteral("/loose.png"));
    // The lambdas capture by reference and run in the loop below, not here. The files they name
    // must be in place before the loop starts, and the order of the rows does not matter.
    const struct
    {
        std::function<void()> call;
        std::string text;
    } cases[] = {
        {[&] { settings->registerModel({}); }, "Empty Path!"},
        {[&] { settings->registerModel(outside(QStringLiteral("none.model3.json"))); }, "Invalid Path!"},
        {[&] { settings->registerModel(picture); }, "Invalid FileName!"},
        {[&] { settings->registerModel(outside(QStringLiteral("p/..model3.json"))); }, "Invalid FileName!"},
        {[&] { settings->registerModel(picture, QStringLiteral("../escaped")); }, "Invalid FileName!"},
        {[&] { settings->registerItem({}); }, "Empty Path!"},
        {[&] { settings->registerItem(outside(QStringLiteral("none.png"))); }, "Invalid Path!"},
        {[&] { settings->registerItem(userItemDir() + QStringLiteral("/direct")); }, "Direct Item Path!"},
        {[&] { settings->registerItem(outside(QStringLiteral("p/notes.txt"))); }, "Invalid format!"},
        {[&] { settings->unregisterItem({}); }, "Empty Path! (Settings::unregisterItem)"},
        {[&] { settings->unregisterItem(outside(QStringLiteral("gone"))); },
         "Invalid Path! (Settings::unregisterItem)"},
        {[&] { settings->unregisterItem(userItemDir() + QStringLiteral("/loose.png")); },
         "Direct Item Path! (Settings::unregisterItem)"},
        {[&] { settings->loadItem(QUrl(QStringLiteral("https://example.org/x")), {}); }, "Invalid item URL!"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(thrownText(c.call), c.text);
    }

    QSignalSpy loaded(settings, &Settings::itemLoaded);
    // The picture exists but the settings file beside it does not; the item still counts as
    // loaded.
    settings->loadItem(QUrl::fromLocalFile(picture), outside(QStringLiteral("missing.vevo.json")));
    EXPECT_EQ(loaded.size(), 1);

    // The item check is plain text: a sibling folder whose name only begins like it counts.
    QDir().mkpath(userItemDir() + QStringLiteral("2"));
    EXPECT_TRUE(settings->isRegisteredItem(userItemDir() + QStringLiteral("2")));
    // The beginning of the path is right here, but nothing exists at it. Both are needed for a
    // registered item.
    EXPECT_FALSE(settings->isRegisteredItem(userItemDir() + QStringLiteral("/none")));
}

// unregisterItem removes nothing but an item folder of the user item folder.
TEST_F(RegistrationTest, UnregisterItemKeepsEverythingElse)
{
    const QString document = outside(QStringLiteral("Documents/letter.txt"));
    writeFile(document, "mine");
    const QString nested = userItemDir() + QStringLiteral("/cat/sub");
    QDir().mkpath(nested);
    writePng(nested + QStringLiteral("/a.png"));
    // A link inside the item folder that leads to the user's documents. Removing it as an item, or
    // a path through it, could take the letter along.
    const QString link = userItemDir() + QStringLiteral("/linked");
    ASSERT_TRUE(QFile::link(QFileInfo(document).absolutePath(), link));

    QSignalSpy removed(settings, &Settings::itemUnregistered);
    // The rows cover places outside, a folder and a file one level too deep, the link and a path
    // through it, and the item folder itself, plainly and as "/cat/..", which resolves to the same
    // folder.
    for (const QString& path :
         {document, QFileInfo(document).absolutePath(), nested, nested + QStringLiteral("/a.png"), link,
          link + QStringLiteral("/letter.txt"), userItemDir(), userItemDir() + QStringLiteral("/cat/..")})
    {
        EXPECT_EQ(thrownText([&] { settings->unregisterItem(path); }),
                  "Invalid Path! (Settings::unregisterItem)")
            << path.toStdString();
    }
    EXPECT_EQ(readFile(document), QByteArray("mine"));
    EXPECT_TRUE(QFileInfo::exists(nested + QStringLiteral("/a.png")));
    EXPECT_TRUE(QFileInfo::exists(userItemDir()));
    EXPECT_EQ(removed.size(), 0);
}

TEST_F(RegistrationTest, Backgrounds)
{
    const QString sky = outside(QStringLiteral("p/sky.png"));
    writePng(sky);
    QSignalSpy registered(settings, &Settings::backgroundRegistered);
    QSignalSpy listChanged(settings, &Settings::backgroundListChanged);
    const QString first = settings->registerBackground(sky);
    EXPECT_EQ(first, userBackgroundDir() + QStringLiteral("/sky.png"));
    // Backgrounds are single files without a folder each, so the number goes between name and
    // ending: "sky.png" becomes "sky (1).png".
    EXPECT_EQ(settings->registerBackground(sky), userBackgroundDir() + QStringLiteral("/sky (1).png"));
    EXPECT_EQ(registered.size(), 2);
    EXPECT_EQ(listChanged.size(), 0);

    const QString night = outside(QStringLiteral("q/sky.night.png"));
    writePng(night);
    EXPECT_EQ(settings->registerBackground(night), userBackgroundDir() + QStringLiteral("/sky.night.png"));
    // On a clash the name is cut at the first dot and the ending taken after the last:
    // "sky.night.png" gives "sky" and "png". "sky (1).png" is taken by the earlier registration,
    // so the result is "sky (2).png" and the "night" part is lost.
    EXPECT_EQ(settings->registerBackground(night), userBackgroundDir() + QStringLiteral("/sky (2).png"));

    // The two refusals mirror each other: a file already in the background folder cannot be
    // registered, and one outside it cannot be unregistered.
    EXPECT_EQ(thrownText([&] { settings->registerBackground(first); }), "Invalid Path!");
    EXPECT_EQ(thrownText([&] { settings->unregisterBackground(sky); }), "Invalid Path!");
    settings->unregisterBackground(first);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(sky));
}

TEST_F(RegistrationTest, RegisteredEffectsTakeTheirFolderIcons)
{
    const QString glow = outside(QStringLiteral("e/Glow.effect.json"));
    writeFile(glow, "{}");
    writePng(outside(QStringLiteral("e/ico_Glow.png")));
    // The ending in capitals checks that ".PNG" counts as a picture. This icon comes along
    // although it belongs to another name; "plain.png" lacks the "ico_" beginning and stays
    // behind.
    writePng(outside(QStringLiteral("e/ico_Other.PNG")));
    writePng(outside(QStringLiteral("e/plain.png")));
    QSignalSpy registered(settings, &Settings::effectRegistered);
    const QString folder = settings->registerEffect(glow);
    EXPECT_EQ(folder, userEffectDir() + QStringLiteral("/Glow"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("Glow.effect.json"), QStringLiteral("ico_Glow.png"),
                           QStringLiteral("ico_Other.PNG")}));
    ASSERT_EQ(registered.size(), 1);

    // From its own place, also by another spelling of it: nothing is copied onto itself.
    const QString registeredFile = folder + QStringLiteral("/Glow.effect.json");
    // The registered file now differs from the source in "e", so a fresh copy from there, or a
    // copy onto itself that empties the file, would show in the final comparison.
    writeFile(registeredFile, "{\"kept\":1}");
    const QString link = outside(QStringLiteral("l/Glow.effect.json"));
    ASSERT_TRUE(QFile::link(registeredFile, link));
    for (const QString& path : {registeredFile, link, folder + QStringLiteral("/../Glow/Glow.effect.json")})
    {
        EXPECT_EQ(settings->registerEffect(path), folder);
    }
    EXPECT_EQ(registered.size(), 1);
    EXPECT_EQ(readFile(registeredFile), QByteArray("{\"kept\":1}"));

    QSignalSpy removed(settings, &Settings::effectUnregistered);
    settings->unregisterEffect(QFileInfo(glow).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(glow));
    EXPECT_EQ(removed.size(), 0);
    settings->unregisterEffect(folder);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(removed.size(), 1);
}

TEST_F(RegistrationTest, CreatedEffectsAndTheirIcons)
{
    // The pixels are left unset because the checks look at sizes only.
    store->pictures.insert(QStringLiteral("shot"), QImage(1920, 1080, QImage::Format_ARGB32));
    QSignalSpy created(settings, &Settings::effectCreated);
    const QString file =
        settings->createEffect(QStringLiteral("Warm"), QStringLiteral("shot"), "{}", 0.25f, 0.f, 0.5f, 1.f);
    EXPECT_EQ(file, userEffectDir() + QStringLiteral("/Warm/Warm.effect.json"));
    EXPECT_EQ(readFile(file), QByteArray("{}"));
    // The area is half of 1920 wide and the full 1080 high, so 960 x 1080. The shorter side is
    // scaled to 200, and the longer one follows: 1080 * 200 / 960 = 225.
    EXPECT_EQ(QImage(userEffectDir() + QStringLiteral("/Warm/ico_Warm.png")).size(), QSize(200, 225));

    // An area beyond the picture: the whole picture; the same name again replaces both files.
    settings->createEffect(QStringLiteral("Warm"), QStringLiteral("shot"), "{\"b\":2}", 0.8f, 0.f, 0.5f, 1.f);
    const QImage whole(userEffectDir() + QStringLiteral("/Warm/ico_Warm.png"));
    EXPECT_EQ(whole.height(), 200);
    EXPECT_NEAR(whole.width(), 356, 1);
    EXPECT_EQ(readFile(file), QByteArray("{\"b\":2}"));

    // Without a picture the effect is still written and reported, just with no icon. Together with
    // the two "Warm" calls this makes three signals.
    settings->createEffect(QStringLiteral("Cold"), QStringLiteral("unknown"), "{}", 0.f, 0.f, 1.f, 1.f);
    EXPECT_TRUE(QFileInfo::exists(userEffectDir() + QStringLiteral("/Cold/Cold.effect.json")));
    EXPECT_FALSE(QFileInfo::exists(userEffectDir() + QStringLiteral("/Cold/ico_Cold.png")));
    EXPECT_EQ(created.size(), 3);

    EXPECT_EQ(thrownText([&] { settings->createEffect({}, QStringLiteral("shot"), "{}", 0, 0, 1, 1); }),
              "Empty path!");
    EXPECT_EQ(
        thrownText([&]
                   { settings->createEffect(QStringLiteral("a"), QStringLiteral("shot"), {}, 0, 0, 1, 1); }),
        "Empty ByteArray!");
    // Names that would leave the effect folder.
    for (const char* name : {"..", ".", "../escaped", "a/b", "a\\b", "x..y"})
    {
        EXPECT_THROW(
            settings->createEffect(QString::fromLatin1(name), QStringLiteral("shot"), "{}", 0, 0, 1, 1),
            std::invalid_argument)
            << name;
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(userEffectDir()).absolutePath() + QStringLiteral("/escaped")));
    EXPECT_EQ(created.size(), 3);
}

// Files of this process may grow to `bytes` only, while the object lives: a write beyond fails
// (the signal that would end the process is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Writing past the limit raises SIGXFSZ, which ends a process by default. With the signal
        // ignored before the limit is set, the write returns an error that the tested code can
        // report.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Just the soft limit is lowered. The hard limit stays as it was, so a process without
        // special rights may raise the soft one again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler does; in the other order a write in between could
        // still end the process.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(RegistrationTest, AnEffectThatCannotBeWrittenWholeIsReportedAndKeepsTheEarlierOne)
{
    // No picture is stored under "none", so the effect has no icon and its folder holds exactly
    // one file, which the listing below relies on.
    const QString file = settings->createEffect(QStringLiteral("Warm"), QStringLiteral("none"),
                                                "{\"earlier\":1}", 0.f, 0.f, 1.f, 1.f);
    QSignalSpy created(settings, &Settings::effectCreated);
    QSignalSpy listed(settings, &Settings::effectListChanged);
    // A little over 256 KiB against a limit of 4096 bytes: the write begins but cannot finish.
    const QByteArray large = "{\"a\":\"" + QByteArray(256 * 1024, 'x') + "\"}";
    std::string text;
    {
        const FileSizeLimit limit(4096);
        text = thrownText(
            [&]
            { settings->createEffect(QStringLiteral("Warm"), QStringLiteral("none"), large, 0, 0, 1, 1); });
    }
    EXPECT_EQ(text, "Failed to write effect.json file!!");
    EXPECT_EQ(readFile(file), QByteArray("{\"earlier\":1}"));
    // No partly written file may stay beside the earlier one after the failure.
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{"Warm.effect.json"});
    EXPECT_EQ(created.size(), 0);
    EXPECT_EQ(listed.size(), 0);

    // With room again the same preset is replaced.
    EXPECT_EQ(settings->createEffect(QStringLiteral("Warm"), QStringLiteral("none"), large, 0, 0, 1, 1),
              file);
    EXPECT_EQ(readFile(file), large);
    EXPECT_EQ(created.size(), 1);
}

TEST(FolderCopies, RecursiveCopiesNeverOverwriteAndImageCopiesTakeOnlyPictures)
{
    QTemporaryDir root;
    const QString from = root.filePath(QStringLiteral("from"));
    QDir().mkpath(from + QStringLiteral("/sub"));
    writeFile(from + QStringLiteral("/a.txt"), "a");
    writeFile(from + QStringLiteral("/.hidden"), "h");
    writeFile(from + QStringLiteral("/sub/b.txt"), "b");
    const QString to = root.filePath(QStringLiteral("to"));
    EXPECT_TRUE(QtEx::copyRecursively(from, to));
    EXPECT_EQ(readFile(to + QStringLiteral("/sub/b.txt")), QByteArray("b"));
    EXPECT_FALSE(QFileInfo::exists(to + QStringLiteral("/.hidden")));
    writeFile(from + QStringLiteral("/a.txt"), "changed");
    // One file already in the target is enough for the result to be false. The existing "a.txt"
    // keeps its old text although the source has changed.
    EXPECT_FALSE(QtEx::copyRecursively(from, to));
    EXPECT_EQ(readFile(to + QStringLiteral("/a.txt")), QByteArray("a"));
    EXPECT_FALSE(QtEx::copyRecursively(root.filePath(QStringLiteral("none")), to));
    // Only the last folder of the target is made; hidden folders stay behind.
    const QString deep = root.filePath(QStringLiteral("missing/to"));
    EXPECT_FALSE(QtEx::copyRecursively(from, deep));
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("missing"))));
    QDir().mkpath(from + QStringLiteral("/.git"));
    writeFile(from + QStringLiteral("/.git/c.txt"), "c");
    const QString fresh = root.filePath(QStringLiteral("fresh"));
    EXPECT_TRUE(QtEx::copyRecursively(from, fresh));
    EXPECT_FALSE(QFileInfo::exists(fresh + QStringLiteral("/.git")));

    writePng(from + QStringLiteral("/b.png"));
    writePng(from + QStringLiteral("/ico_c.png"));
    // A link to a picture is not copied: the folder shows three names ending in ".png", yet two
    // are counted.
    ASSERT_TRUE(QFile::link(from + QStringLiteral("/b.png"), from + QStringLiteral("/linked.png")));
    // Neither "pictures" nor "deep" exists yet. Unlike copyRecursively, which gives up on a
    // missing parent, copyImageFiles makes the whole path.
    const QDir pictures(root.filePath(QStringLiteral("pictures/deep")));
    EXPECT_EQ(QtEx::copyImageFiles(QDir(from), pictures), 2);
    EXPECT_EQ(pictures.entryList(QDir::Files),
              (QStringList{QStringLiteral("b.png"), QStringLiteral("ico_c.png")}));
    // Pictures that are already in the target count again, so the result is 2 and not 0 on a
    // repeated call.
    EXPECT_EQ(QtEx::copyImageFiles(QDir(from), pictures), 2);
    // A missing source folder is an exception here, while copyRecursively answers it with false.
    EXPECT_THROW(QtEx::copyImageFiles(QDir(root.filePath(QStringLiteral("none"))), pictures),
                 std::invalid_argument);
}

TEST(CropImage, AreasInsideAndOutside)
{
    const QImage image(100, 50, QImage::Format_ARGB32);
    const struct
    {
        // Position and size are shares of the picture, not pixels: on 100 x 50, x 0.25 with width
        // 0.5 and full height gives 50 x 50. An area may end exactly at the edge (0.5 + 0.5), but
        // one that passes it (0.8 + 0.5), starts below zero or is empty gives the whole picture.
        float x, y, width, height;
        QSize expected;
    } cases[] = {
        {0.25f, 0.f, 0.5f, 1.f, {50, 50}},  {0.f, 0.f, 1.f, 1.f, {100, 50}},
        {0.8f, 0.f, 0.5f, 1.f, {100, 50}},  {-0.1f, 0.f, 0.5f, 0.5f, {100, 50}},
        {0.5f, 0.5f, 0.5f, 0.5f, {50, 25}}, {0.f, 0.f, 0.f, 0.f, {100, 50}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(cropImage(image, c.x, c.y, c.width, c.height).size(), c.expected) << c.x << " " << c.width;
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
