// The whole scene file: a live scene written, read and written again to the same bytes with the
// header at the root; paths, URLs and script paths relative to the data folder and back, a
// sibling folder of a similar name kept absolute; files that cannot be read or hold no object.

#include "scene_fixture.hpp"

#include "scene/scene_document.hpp"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace scenetest
{
namespace
{

namespace Document = Vevo::SceneDocument;

// Asked anew on each call: SetUp gives each test its own HOME, so a remembered path would belong
// to an earlier test.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A folder beside the data folder whose name starts like it ("selvo VEVO" and "selvo VEVO2").
QString siblingFolder()
{
    // A bare prefix test would take a path in here for one in the data folder. Only a comparison
    // that includes the separator after the folder's name tells them apart.
    return dataFolder() + QStringLiteral("2");
}

using SceneDocumentTest = SampleModelTest;

TEST_F(SceneDocumentTest, LiveSceneWrittenReadAndWrittenAgainGivesTheSameBytes)
{
    // mainWindowObject() takes no arguments and reads these stored keys, so they must be set
    // before it is called.
    QSettings store;
    store.setValue(QStringLiteral("mainWindow/backgroundState"), QStringLiteral("image"));
    store.setValue(QStringLiteral("mainWindow/image"),
                   QUrl::fromLocalFile(dataFolder() + QStringLiteral("/backgrounds/sky.png")));
    store.setValue(QStringLiteral("mainWindow/width"), 640);
    store.setValue(QStringLiteral("mainWindow/renderSizeFixed"), true);
    store.sync();
    // One script lies inside the data folder and one outside, so both stored forms have to survive
    // the round trip.
    const QStringList scripts{dataFolder() + QStringLiteral("/scripts/a.js"), QStringLiteral("/opt/b.js")};

    const QJsonObject first = Document::create(scene->createDisplayInfo(), Document::mainWindowObject(),
                                               Document::generalObject(scripts));
    const QString path = home.filePath(QStringLiteral("Stage.scene.json"));
    ASSERT_TRUE(Document::write(path, first));

    const Document::ReadResult read = Document::read(path);
    ASSERT_TRUE(read.readable) << read.error.toStdString();
    EXPECT_EQ(read.root["type"].toString(), QStringLiteral("selvo VEVO Scene"));
    EXPECT_EQ(read.root["major"].toInt(), 1);
    EXPECT_EQ(read.root["minor"].toInt(), 1);
    // The header fields stand beside the sections, not inside them.
    EXPECT_FALSE(read.root["general"].toObject().contains(QStringLiteral("type")));
    EXPECT_EQ(read.root["items"].toArray(), QJsonArray());
    // The settings hold a full file URL, but the file gets the path relative to the data folder.
    EXPECT_EQ(read.root["mainWindow"]["image"].toString(), QStringLiteral("backgrounds/sky.png"));
    EXPECT_EQ(read.root["mainWindow"]["width"].toInt(), 640);
    // No video was set, and toString() gives an empty string for a missing key as well as for an
    // empty value.
    EXPECT_EQ(read.root["mainWindow"]["video"].toString(), QString());
    EXPECT_TRUE(read.root["mainWindow"]["renderSizeFixed"].toBool());
    const QByteArray bytes = readBytes(path);
    // Four spaces after the line break mean one level of indentation, so this finds the key
    // directly under the root.
    EXPECT_TRUE(bytes.contains("\n    \"effect\": {")) << bytes.toStdString();

    // What a reader gives back, written again, is the same file.
    const Vevo::Settings::SceneDisplayInfo info = Document::readDisplayInfo(read.root);
    ASSERT_EQ(info.models.size(), 1);
    EXPECT_EQ(info.models[0].path, sampleJson());
    EXPECT_EQ(Document::readEnabledScriptPaths(read.root), scripts);
    EXPECT_EQ(Document::readMainWindowObject(read.root)["image"].toString(),
              QUrl::fromLocalFile(dataFolder() + QStringLiteral("/backgrounds/sky.png")).toString());
    // The window section goes back in its stored form, with backgrounds/sky.png, because that is
    // what mainWindowObject() produces. The URLs from readMainWindowObject() would give other
    // bytes.
    const QJsonObject again =
        Document::create(info, read.root["mainWindow"].toObject(),
                         Document::generalObject(Document::readEnabledScriptPaths(read.root)));
    EXPECT_EQ(Document::toBytes(again).toStdString(), bytes.toStdString());
}

TEST_F(SceneDocumentTest, GeneralHoldsTheEnabledScriptsOnlyWithAScriptManager)
{
    // No list at all leaves the key out, while an empty list writes an empty array. A reader can
    // thus tell "no script manager" from "no script enabled".
    EXPECT_EQ(Document::generalObject(std::nullopt), QJsonObject());
    EXPECT_EQ(Document::generalObject(QStringList()), (QJsonObject{{"enabledScriptPaths", QJsonArray()}}));
    const QString inside = dataFolder() + QStringLiteral("/scripts/a.js");
    LogCapture log;
    // The script listed twice is stored once. The one outside the folder is kept with its absolute
    // path, but it causes a warning.
    EXPECT_EQ(Document::generalObject(QStringList{inside, QStringLiteral("/opt/b.js"), inside}),
              (QJsonObject{{"enabledScriptPaths", QJsonArray{"scripts/a.js", "/opt/b.js"}}}));
    EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("Invalid script path: /opt/b.js")});
}

TEST_F(SceneDocumentTest, StoredFormsAreRelativeOnlyInsideTheDataFolder)
{
    const QString data = dataFolder();
    const QString sibling = siblingFolder() + QStringLiteral("/models/c/c.model3.json");
    // Equal path and stored values mark a file outside the data folder, and the loop relies on
    // that. The name with # and ? would lose its end if it were parsed as a URL, where these
    // characters begin the fragment and the query.
    const struct
    {
        QString path;
        QString stored;
    } cases[] = {
        {data + QStringLiteral("/models/a/a.model3.json"), QStringLiteral("models/a/a.model3.json")},
        {data + QStringLiteral("/models/a #1?/a.model3.json"), QStringLiteral("models/a #1?/a.model3.json")},
        {home.filePath(QStringLiteral("elsewhere/b.model3.json")),
         home.filePath(QStringLiteral("elsewhere/b.model3.json"))},
        {sibling, sibling},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path.toStdString());
        // The same path goes in as a model and as an item, since both must be stored and restored
        // alike.
        Vevo::Settings::SceneDisplayInfo info;
        Ini::Model model;
        model.path = c.path;
        info.models = {model};
        Ini::Item item;
        item.path = c.path;
        info.items = {item};
        const QJsonObject document = Document::create(info, {}, {});
        EXPECT_EQ(document["models"][0]["path"].toString(), c.stored);
        EXPECT_EQ(document["items"][0]["path"].toString(), c.stored);
        const Vevo::Settings::SceneDisplayInfo back = Document::readDisplayInfo(document);
        ASSERT_EQ(back.models.size(), 1);
        EXPECT_EQ(back.models[0].path, c.path);
        EXPECT_EQ(back.items[0].path, c.path);

        QSettings store;
        store.setValue(QStringLiteral("mainWindow/video"), QUrl::fromLocalFile(c.path));
        // Created only now, so that warnings from the calls above are not counted.
        LogCapture log;
        const QJsonObject mainWindow = Document::mainWindowObject();
        const bool inside = c.stored != c.path;
        // Models keep a plain absolute path outside the folder; the window's files keep the full
        // URL text instead and cause one warning.
        EXPECT_EQ(mainWindow["video"].toString(), inside ? c.stored : QUrl::fromLocalFile(c.path).toString());
        EXPECT_EQ(log.warnings().filter(QStringLiteral("Invalid URL:")).size(), inside ? 0 : 1);
        // The reader expects the root of a scene, so the section is wrapped under its key first.
        // Both stored forms must come back as the same file URL.
        EXPECT_EQ(Document::readMainWindowObject(QJsonObject{{"mainWindow", mainWindow}})["video"].toString(),
                  QUrl::fromLocalFile(c.path).toString());
    }

    // Text that is no URL of a file in the folder is handed back as read.
    for (const QString& text :
         {QStringLiteral("https://example.org/a.png"), QStringLiteral("../x.png"), QString()})
        EXPECT_EQ(
            Document::readMainWindowObject(QJsonObject{{"mainWindow", QJsonObject{{"image", text}}}})["image"]
                .toString(),
            text);
}

TEST_F(SceneDocumentTest, OlderHiddenListHidesOnlyTheDrawablesNotShownInTheRecords)
{
    // A is in the hidden list but its own record says visible, and the record wins. B appears only
    // in the list, so it gains a record that hides it.
    const QJsonObject document{
        {"models",
         QJsonArray{QJsonObject{{"path", sampleJson()},
                                {"invisibleDrawableIds", QJsonArray{"A", "B"}},
                                {"drawables", QJsonArray{QJsonObject{{"id", "A"}, {"visible", true}}}}}}}};
    // value(0) gives a default model if none was read, so a failure shows up as a wrong size below
    // instead of a bad access.
    const QList<Ini::Model::Drawable> drawables =
        Document::readDisplayInfo(document).models.value(0).drawables;
    ASSERT_EQ(drawables.size(), 2);
    EXPECT_EQ(drawables[0].id, QStringLiteral("A"));
    // Compared with a filled optional, so a drawable whose visibility was never set fails too.
    EXPECT_EQ(drawables[0].visible, std::optional<bool>(true));
    EXPECT_EQ(drawables[1].id, QStringLiteral("B"));
    EXPECT_EQ(drawables[1].visible, std::optional<bool>(false));
}

TEST_F(SceneDocumentTest, BadFilesReadAsNoSceneOrAreRefused)
{
    // blank separates a file with nothing in it from one with broken content; neither gives an
    // object.
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool blank;
    } cases[] = {
        {"empty", QByteArray(), true},
        {"white space", QByteArray(" \n\t"), true},
        {"not json", QByteArray("models: none"), false},
        {"array root", QByteArray(R"([{"models": []}])"), false},
        {"cut short", QByteArray(R"({"models": [{"path": "a)"), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString path = home.filePath(QStringLiteral("bad.scene.json"));
        // The same file is truncated and rewritten for each case, so nothing of the case before is
        // left.
        writeBytes(path, c.bytes);
        LogCapture log;
        const Document::ReadResult read = Document::read(path);
        // readable speaks only of getting the bytes. Text that is not JSON still counts as
        // readable, and isObject tells the rest.
        EXPECT_TRUE(read.readable);
        EXPECT_FALSE(read.isObject);
        EXPECT_EQ(read.blank, c.blank);
        EXPECT_TRUE(read.root.isEmpty());
        EXPECT_TRUE(Document::readDisplayInfo(read.root).models.isEmpty());
        // One warning in total for both calls: reading the empty root afterwards adds none.
        EXPECT_EQ(log.warnings().size(), 1);
    }

    const Document::ReadResult missing = Document::read(home.filePath(QStringLiteral("none.scene.json")));
    EXPECT_FALSE(missing.readable);
    EXPECT_FALSE(missing.error.isEmpty());

    // Past the limit by one byte; the file is sparse, so the test writes nothing of that size.
    const QString large = home.filePath(QStringLiteral("large.scene.json"));
    {
        // The inner block closes the file before it is read below.
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(Document::maximumFileSize + 1));
    }
    // Too large a file is reported like a missing one, as not readable with an error text, and not
    // like broken JSON.
    const Document::ReadResult refused = Document::read(large);
    EXPECT_FALSE(refused.readable);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("64 MiB"))) << refused.error.toStdString();
}

TEST_F(SceneDocumentTest, ModelEntryNamingNoModelFileKeepsItsPlaceWithoutAPath)
{
    // The item refers to its model by position. If the two unusable entries were dropped, index 2
    // would no longer point at the sample, so they stay as models with an empty path.
    const QJsonObject document{
        {"models",
         QJsonArray{QJsonObject{{"path", "/srv/pictures/a.png"}}, 5, QJsonObject{{"path", sampleJson()}}}},
        {"items", QJsonArray{QJsonObject{{"path", "/srv/pictures/a.png"}, {"modelIndex", 2}}}}};
    LogCapture log;
    const Vevo::Settings::SceneDisplayInfo info = Document::readDisplayInfo(document);
    ASSERT_EQ(info.models.size(), 3);
    EXPECT_TRUE(info.models[0].path.isEmpty());
    EXPECT_TRUE(info.models[1].path.isEmpty());
    EXPECT_EQ(info.models[2].path, sampleJson());
    ASSERT_EQ(info.items.size(), 1);
    // A picture is refused as a model but is a valid path for an item.
    EXPECT_EQ(info.items[0].path, QStringLiteral("/srv/pictures/a.png"));
    // The entry 5 is no object and has no path to report, so only the picture is named.
    EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("Invalid model path!! /srv/pictures/a.png")});
}

} // namespace
} // namespace scenetest
