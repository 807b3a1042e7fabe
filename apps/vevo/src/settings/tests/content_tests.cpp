/*
 * Checks how folders on disk become model, item, effect and background entries, and how the
 * settings write changes back. The first fixture calls the folder readers and the file copy
 * directly on a temporary folder. The second fills the user folders of a test environment and then
 * builds a Settings object, which picks the content up in init(), so whatever a test wants listed
 * has to be written before that. The documents are produced with the framework's own serializer,
 * so their form follows the framework without changes here.
 */
#include "app_environment.hpp"
#include "content_info.hpp"
#include "file_copies.hpp"
#include "folders.hpp"
#include "framework/pipeline/vevo_settings_document.hpp"
#include "memory_secret_store.hpp"
#include "settings.hpp"
#include "test_support.hpp"

#include <QImage>
#include <QTemporaryDir>

#include <gifkit/gif_writer.h>
#include <gtest/gtest.h>
#include <vevo/testsupport/file_size_limit.hpp>

#include <sys/stat.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Testing::readFile;
using Testing::writeFile;
using Testing::writePng;

// Encodes a real GIF with the given number of frames. QByteArray takes its own copy of the bytes,
// so nothing refers to the vector after the call.
void writeGif(const QString& path, int frames)
{
    const std::vector<std::uint8_t> bytes = gifkit::writeGif(gifkit::solidFrames(4, 4, frames, 100));
    writeFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

// The icon is written as given, without a check, so a test can name a file that is missing or lies
// outside the folder.
void writeModelDocument(const QString& path, const QString& name, const QString& icon)
{
    Framework::VevoSettingsDocument document;
    document.model.name = name;
    document.model.icon = icon;
    writeFile(path, QByteArray::fromStdString(Framework::serialize(document)));
}

// The fixed name differs from every file and folder used in the tests, which shows whether a name
// came from the document.
void writeItemDocument(const QString& path, int fps, float moveWeight)
{
    Framework::VevoSettingsDocument document;
    document.item.name = QStringLiteral("Named");
    document.item.fps = fps;
    document.item.moveWeight = moveWeight;
    writeFile(path, QByteArray::fromStdString(Framework::serialize(document)));
}

class ContentReaderTest : public ::testing::Test
{
protected:
    // mkpath() also succeeds when the folder exists, so asking again for the same name returns the
    // folder with its files still in it.
    QDir folder(const QString& name)
    {
        QDir(root.path()).mkpath(name);
        return QDir(root.filePath(name));
    }

    QTemporaryDir root;
};

// Reads one folder again and again while its files change; each step starts from what the one
// before has left.
TEST_F(ContentReaderTest, ModelFolders)
{
    const QDir foo = folder(QStringLiteral("Foo"));
    // The capitals show that the ending is matched without regard to case, while the path keeps
    // its spelling.
    writeFile(foo.filePath(QStringLiteral("Foo.MODEL3.JSON")), "{}");
    auto info = readModelInfo(foo);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->property.name, QStringLiteral("Foo"));
    EXPECT_EQ(info->modelJsonPath, foo.filePath(QStringLiteral("Foo.MODEL3.JSON")));
    EXPECT_TRUE(info->vevoJsonPath.isEmpty());
    EXPECT_TRUE(info->property.icon.isEmpty());
    EXPECT_TRUE(info->isLocal);

    // A document's icon counts only when the file is there; the "ico_" picture stays otherwise.
    writePng(foo.filePath(QStringLiteral("ico_foo.png")));
    // The name is taken from the document although its icon is not: one unusable value does not
    // discard the rest.
    writeModelDocument(foo.filePath(QStringLiteral("Foo.vevo.json")), QStringLiteral("Bar"),
                       QStringLiteral("missing.png"));
    info = readModelInfo(foo);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->property.name, QStringLiteral("Bar"));
    EXPECT_EQ(info->property.icon, QStringLiteral("ico_foo.png"));
    // The picture is really there, one level up, so it is refused for its place outside the folder
    // and not because it is missing.
    writeModelDocument(foo.filePath(QStringLiteral("Foo.vevo.json")), QStringLiteral("Bar"),
                       QStringLiteral("../outside.png"));
    writePng(root.filePath(QStringLiteral("outside.png")));
    EXPECT_EQ(readModelInfo(foo)->property.icon, QStringLiteral("ico_foo.png"));

    // A broken document: a record from the folder alone.
    writeFile(foo.filePath(QStringLiteral("Foo.vevo.json")), "{ not json");
    info = readModelInfo(foo);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->property.name, QStringLiteral("Foo"));

    // A FIFO under a document's name neither blocks nor counts.
    QFile::remove(foo.filePath(QStringLiteral("Foo.vevo.json")));
    // Opening a FIFO for reading waits until someone opens it for writing, so a reader that does
    // not check the file type would hang here. The old document has to be removed first, since
    // mkfifo() fails when the name exists.
    ASSERT_EQ(::mkfifo(QFile::encodeName(foo.filePath(QStringLiteral("Foo.vevo.json"))).constData(), 0600),
              0);
    info = readModelInfo(foo);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->property.name, QStringLiteral("Foo"));

    // A folder without a model file gives an empty result, whereas a path ending in ".." is
    // refused with an exception.
    EXPECT_FALSE(readModelInfo(folder(QStringLiteral("empty"))));
    EXPECT_THROW(readModelInfo(QDir(foo.filePath(QStringLiteral("..")))), std::invalid_argument);
}

// One table covers which files make which kind of item, and what name, icon and document path
// follow from them.
TEST_F(ContentReaderTest, ItemKindsAndTheirDocuments)
{
    struct Case
    {
        const char* name;
        QStringList pngs;
        int gifFrames; // 0: no GIF
        bool model;
        // Without a value the folder is no item at all, and the expected texts after it are not
        // looked at.
        std::optional<ItemType> type;
        const char* url; // relative to the folder; "" the folder itself
        const char* itemName;
        const char* icon;
        // The expected path is cut at the first dot: "walk.anim" gives "walk.vevo.json", although
        // the item's name stays "walk.anim". The path is set even while no such file exists, so
        // that saving knows where to create it.
        const char* vevoJson;
    };
    // One picture is a still image, two pictures or a GIF are animated, and a model file outweighs
    // a picture beside it. An "ico_" picture alone makes no item.
    const Case cases[] = {
        {"cats",
         {QStringLiteral("cat.png")},
         0,
         false,
         StillImageItem,
         "cat.png",
         "cat.png",
         "cat.png",
         "cat.vevo.json"},
        {"anim", {}, 12, false, AnimatedImageItem, "a.gif", "a.gif", "a.gif", "a.vevo.json"},
        {"walk.anim",
         {QStringLiteral("a.png"), QStringLiteral("b.png")},
         0,
         false,
         AnimatedImageItem,
         "",
         "walk.anim",
         "a.png",
         "walk.vevo.json"},
        {"hat", {QStringLiteral("x.png")}, 0, true, ModelItem, "hat.model3.json", "hat", "", "hat.vevo.json"},
        {"icononly", {QStringLiteral("ico_a.png")}, 0, false, std::nullopt, "", "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QDir dir = folder(QLatin1String(c.name));
        for (const QString& png : c.pngs)
        {
            writePng(dir.filePath(png));
        }
        if (c.gifFrames)
        {
            writeGif(dir.filePath(QStringLiteral("a.gif")), c.gifFrames);
        }
        if (c.model)
        {
            writeFile(dir.filePath(QStringLiteral("hat.model3.json")), "{}");
        }
        const auto info = readItemInfo(dir);
        // Compares only whether there is a result. It has to come before the type is read from
        // either side.
        ASSERT_EQ(info.has_value(), c.type.has_value());
        if (!info)
        {
            continue;
        }
        EXPECT_EQ(info->type, *c.type);
        EXPECT_EQ(info->url, *c.url ? dir.filePath(QLatin1String(c.url)) : dir.path());
        EXPECT_EQ(info->property.name, QLatin1String(c.itemName));
        EXPECT_EQ(info->property.icon, QLatin1String(c.icon));
        EXPECT_EQ(info->vevoJsonPath, dir.filePath(QLatin1String(c.vevoJson)));
        // No document has been written yet, so this is the default, also for the GIF with 12
        // frames.
        EXPECT_EQ(info->property.fps, 30);
    }

    // The document's frame rate counts for animated items only; its move weight for all.
    const QDir animated = folder(QStringLiteral("anim"));
    // Uses the folder from the table above, now with a document, so 12 can only come from there.
    writeItemDocument(animated.filePath(QStringLiteral("a.vevo.json")), 12, 0.5f);
    EXPECT_EQ(readItemInfo(animated)->property.fps, 12);
    EXPECT_FLOAT_EQ(readItemInfo(animated)->property.moveWeight, 0.5f);
    EXPECT_EQ(readItemInfo(animated)->property.name, QStringLiteral("Named"));
    const QDir still = folder(QStringLiteral("cats"));
    // The same values for a still image: the 12 is ignored and the default of 30 stays, while the
    // weight is taken over.
    writeItemDocument(still.filePath(QStringLiteral("cat.vevo.json")), 12, 0.5f);
    EXPECT_EQ(readItemInfo(still)->property.fps, 30);
    EXPECT_FLOAT_EQ(readItemInfo(still)->property.moveWeight, 0.5f);
}

TEST_F(ContentReaderTest, EffectFolders)
{
    const QDir glow = folder(QStringLiteral("selvo_official_glow"));
    // The number under "ja" is no name. The language is kept with an empty text, and the valid
    // "en" beside it is not affected.
    writeFile(glow.filePath(QStringLiteral("glow.effect.json")), R"({"names":{"en":"Glow","ja":3}})");
    writePng(glow.filePath(QStringLiteral("ico_glow.png")));
    writeFile(glow.filePath(QStringLiteral("notes.txt")), "");
    auto info = readEffectInfo(glow);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, QStringLiteral("glow"));
    EXPECT_EQ(info->jsonPath, glow.filePath(QStringLiteral("glow.effect.json")));
    // A full path, unlike the icon of a model or an item, which is just a file name.
    EXPECT_EQ(info->icon, glow.filePath(QStringLiteral("ico_glow.png")));
    ASSERT_TRUE(info->names);
    EXPECT_EQ(info->names->value(QStringLiteral("en")), QStringLiteral("Glow"));
    EXPECT_TRUE(info->names->contains(QStringLiteral("ja")));
    EXPECT_TRUE(info->names->value(QStringLiteral("ja")).isEmpty());

    // A file that cannot be parsed still makes an effect, because its name comes from the file
    // system; only the translated names are missing.
    writeFile(glow.filePath(QStringLiteral("glow.effect.json")), "broken");
    info = readEffectInfo(glow);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->names);
    EXPECT_FALSE(readEffectInfo(folder(QStringLiteral("none"))));
}

TEST_F(ContentReaderTest, CopyFileOverwrite)
{
    const QString source = root.filePath(QStringLiteral("a"));
    const QString target = root.filePath(QStringLiteral("b"));
    writeFile(source, "new");
    writeFile(target, "old");
    EXPECT_TRUE(QtEx::copyFileOverwrite(source, target));
    EXPECT_EQ(readFile(target), QByteArray("new"));
    // The source must prove readable before the target is given up, or a failed copy would cost
    // the old file.
    EXPECT_FALSE(QtEx::copyFileOverwrite(root.filePath(QStringLiteral("missing")), target));
    EXPECT_EQ(readFile(target), QByteArray("new"));

    // Onto itself, also through a link or another spelling: done, and the file stays.
    EXPECT_TRUE(QtEx::copyFileOverwrite(source, source));
    QDir(root.path()).mkdir(QStringLiteral("x"));
    // The folder x has to exist, since the system resolves "x/.." through it.
    EXPECT_TRUE(QtEx::copyFileOverwrite(source, root.filePath(QStringLiteral("./x/../a"))));
    ASSERT_TRUE(QFile::link(source, root.filePath(QStringLiteral("link"))));
    // The source is a link to the target. Clearing the target first would destroy the very data to
    // be copied, so comparing the two paths as text is not enough.
    EXPECT_TRUE(QtEx::copyFileOverwrite(root.filePath(QStringLiteral("link")), source));
    EXPECT_EQ(readFile(source), QByteArray("new"));
}

class ContentListTest : public ::testing::Test
{
protected:
    // Each call builds a new object with an empty secret store and no parent, owned by the caller.
    // What it knows of the content comes from the folders on disk.
    std::unique_ptr<Settings> initialised()
    {
        auto settings = std::make_unique<Settings>(nullptr, std::make_unique<Testing::MemorySecretStore>());
        settings->init();
        return settings;
    }

    // The folder name and the display name are separate, so a test can show which of them a rule
    // uses. Returns the path of the model file, by which the settings look models up.
    static QString addModel(const QString& folderName, const QString& name)
    {
        const QDir dir(userModelDir() + u'/' + folderName);
        QDir().mkpath(dir.path());
        writeFile(dir.filePath(QStringLiteral("m.model3.json")), "{}");
        writeModelDocument(dir.filePath(QStringLiteral("m.vevo.json")), name, {});
        return dir.filePath(QStringLiteral("m.model3.json"));
    }

    static QStringList names(const Settings& settings)
    {
        QStringList result;
        for (const ModelInfo& info : settings.modelInfoList())
        {
            result.append(info.property.name);
        }
        return result;
    }

    // Lives longer than the settings a test creates in its body, so they are destroyed while their
    // folders still exist.
    Testing::AppEnvironment env;
};

// Capital letters sort before small ones: "Bar" stands before "b", where an order without regard
// to case would put it after. The prefix of the folder plays no part in the name "c".
TEST_F(ContentListTest, ModelOrderFavouritesAndLookUp)
{
    addModel(QStringLiteral("b"), QStringLiteral("b"));
    const QString a = addModel(QStringLiteral("A"), QStringLiteral("A"));
    addModel(QStringLiteral("selvo_official_c"), QStringLiteral("c"));
    addModel(QStringLiteral("Foo"), QStringLiteral("Bar"));
    auto settings = initialised();
    EXPECT_EQ(names(*settings), (QStringList{QStringLiteral("A"), QStringLiteral("Bar"), QStringLiteral("b"),
                                             QStringLiteral("c")}));
    EXPECT_EQ(settings->modelIndex(a), 0);
    // Paths are compared exactly, so another case is another path.
    EXPECT_EQ(settings->modelIndex(a.toUpper()), -1);
    // The old object goes before the file is changed, so the favourites below can only be seen by
    // the one created afterwards.
    settings.reset();

    // Favourites are folder names, not display names.
    QSettings ini(Settings::path(), QSettings::IniFormat);
    // "Foo" is the folder of the model shown as "Bar"; matched by display name it would find
    // nothing.
    ini.setValue(QStringLiteral("favoriteModels"), QStringList{QStringLiteral("b"), QStringLiteral("Foo")});
    // QSettings may delay its writing, so the file is brought up to date before the new settings
    // read it.
    ini.sync();
    settings = initialised();
    // Favourites come first, and each of the two groups keeps the order by name.
    EXPECT_EQ(names(*settings), (QStringList{QStringLiteral("Bar"), QStringLiteral("b"), QStringLiteral("A"),
                                             QStringLiteral("c")}));
}

TEST_F(ContentListTest, BackgroundsEffectsAndItems)
{
    QDir().mkpath(userBackgroundDir());
    writePng(userBackgroundDir() + QStringLiteral("/selvo_official_01_purple.png"));
    // The length is given because the data starts with zero bytes, at which a plain C string would
    // end. The literal is split so that the "f" after \x18 is not read as another hex digit.
    writeFile(userBackgroundDir() + QStringLiteral("/beach.mp4"), QByteArray("\0\0\0\x18"
                                                                             "ftypmp42",
                                                                             12));
    // The prefix is cut out in the middle of a name too, which leaves "x.y.png".
    writePng(userBackgroundDir() + QStringLiteral("/x.selvo_official_y.png"));
    QDir().mkpath(userEffectDir() + QStringLiteral("/glow"));
    writeFile(userEffectDir() + QStringLiteral("/glow/glow.effect.json"), "{}");
    // A JSON file without the effect ending must neither become an effect nor hide the one beside
    // it.
    writeFile(userEffectDir() + QStringLiteral("/glow/readme.json"), "{}");
    QDir().mkpath(userItemDir() + QStringLiteral("/cat"));
    writePng(userItemDir() + QStringLiteral("/cat/cat.png"));
    // An empty folder is no item, so the count below stays at one.
    QDir().mkpath(userItemDir() + QStringLiteral("/nothing"));

    auto settings = initialised();
    ASSERT_EQ(settings->backgroundInfoCount(), 3);
    const auto& backgrounds = settings->backgroundInfoList();
    EXPECT_EQ(backgrounds[0].name, QStringLiteral("01_purple.png"));
    EXPECT_EQ(backgrounds[0].mimeType, QStringLiteral("image/png"));
    EXPECT_EQ(backgrounds[1].name, QStringLiteral("beach.mp4"));
    EXPECT_TRUE(backgrounds[1].mimeType.startsWith(QStringLiteral("video/")));
    EXPECT_EQ(backgrounds[2].name, QStringLiteral("x.y.png"));
    EXPECT_EQ(settings->effectInfoCount(), 1);
    EXPECT_EQ(settings->itemInfoCount(), 1);
    EXPECT_EQ(settings->property("itemCount").toInt(), 1);
}

// Saving replaces just one property in a document; a failure must leave the file on disk exactly
// as it was.
TEST_F(ContentListTest, SaveModelAndSaveItem)
{
    const QString path = addModel(QStringLiteral("A"), QStringLiteral("A"));
    QDir().mkpath(userItemDir() + QStringLiteral("/cat"));
    writePng(userItemDir() + QStringLiteral("/cat/cat.png"));
    auto settings = initialised();

    // Only local files can be saved, so a web address is refused with an exception before anything
    // is looked up.
    EXPECT_THROW(settings->saveModel(QUrl(QStringLiteral("https://example.org/m.model3.json"))),
                 std::invalid_argument);
    EXPECT_THROW(settings->saveItem(QUrl(QStringLiteral("https://example.org/cat.png"))),
                 std::invalid_argument);
    settings->saveModel(QUrl::fromLocalFile(QStringLiteral("/nowhere/m.model3.json"))); // no entry: nothing

    // The item has no document yet: one is made with its property alone.
    const QString itemJson = userItemDir() + QStringLiteral("/cat/cat.vevo.json");
    settings->saveItem(QUrl::fromLocalFile(userItemDir() + QStringLiteral("/cat/cat.png")));
    // The item's name falls back to its picture file, and that is what reaches the new document.
    EXPECT_EQ(Framework::deserializeOnlyItemProperty(readFile(itemJson).toStdString()).name,
              QStringLiteral("cat.png"));

    // An existing document keeps what the property does not replace.
    const QString modelJson = QFileInfo(path).dir().filePath(QStringLiteral("m.vevo.json"));
    // A model's document can also hold an item part. saveModel() replaces the model part, so the 7
    // must survive.
    Framework::VevoSettingsDocument document;
    document.model.name = QStringLiteral("A");
    document.item.name = QStringLiteral("kept");
    document.item.fps = 7;
    writeFile(modelJson, QByteArray::fromStdString(Framework::serialize(document)));
    settings->saveModel(QUrl::fromLocalFile(path));
    EXPECT_EQ(Framework::deserializeOnlyItemProperty(readFile(modelJson).toStdString()).fps, 7);

    // A disk that takes only part of the document keeps the earlier one whole and says so.
    const QByteArray whole = readFile(modelJson);
    {
        // Half the document's size lets the writing start but not finish. The block ends the limit
        // before the file is compared.
        vevo::testsupport::FileSizeLimit limit(std::size_t(whole.size() / 2));
        EXPECT_THROW(settings->saveModel(QUrl::fromLocalFile(path)), std::runtime_error);
    }
    EXPECT_EQ(readFile(modelJson), whole);

    // A document that cannot be read is left as it is, not replaced by an empty one.
    writeFile(modelJson, "{ hand-edited, broken");
    EXPECT_THROW(settings->saveModel(QUrl::fromLocalFile(path)), std::runtime_error);
    EXPECT_EQ(readFile(modelJson), QByteArray("{ hand-edited, broken"));
    // Valid JSON, but an array where the document has to be an object: it is refused just like
    // broken text.
    writeFile(itemJson, "[]");
    EXPECT_THROW(settings->saveItem(QUrl::fromLocalFile(userItemDir() + QStringLiteral("/cat/cat.png"))),
                 std::runtime_error);
    EXPECT_EQ(readFile(itemJson), QByteArray("[]"));
    // No temporary files are left beside the documents.
    EXPECT_EQ(QDir(userItemDir() + QStringLiteral("/cat")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
