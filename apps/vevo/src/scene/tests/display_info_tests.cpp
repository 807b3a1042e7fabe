// The JSON body of scene files: a stored file read and written back byte for byte, the reader's
// defaults for missing and mistyped values, what the writer leaves out, paths relative to the
// data folder, and the snapshot's motion-capture flag and peer names.

#include "scene_fixture.hpp"

#include "collaboration/collaboration_manager.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <functional>

namespace scenetest
{
namespace
{

using Vevo::Scene;

// Takes scene records through Scene::toDisplayInfo and Scene::toDisplayInfoObject, whose second
// argument switches the rewriting of paths against the data folder on or off. Some tests start
// from JSON and check the fields that were read; others fill a SceneDisplayInfo, write it and read
// the result back. The last one takes its record from a live scene through createDisplayInfo,
// after setting up an own model, a peer's model and the users known to the collaboration manager.
QJsonObject parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    // A parse error is only recorded above and does not stop the function; the object is then
    // empty, and the caller goes on with the reader's defaults.
    return document.object();
}

// Qt returns an empty string where the location cannot be determined, so a caller has to check for
// that before it builds paths on the result.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

using DisplayInfoTest = SceneTest;

TEST_F(DisplayInfoTest, StoredSceneFileComesBackByteForByte)
{
    const QByteArray stored = readBytes(QStringLiteral(VEVO_SCENE_TEST_DATA "/display_info.json"));
    ASSERT_FALSE(stored.isEmpty());
    const Vevo::Settings::SceneDisplayInfo info = Scene::toDisplayInfo(parse(stored), false);
    ASSERT_EQ(info.models.size(), 2);
    ASSERT_EQ(info.items.size(), 1);
    EXPECT_EQ(info.models[0].drawables.size(), 2);
    // QColor takes alpha as its last argument, while the JSON text carries it first: this colour
    // is written as #80112233.
    EXPECT_EQ(info.models[0].drawables[1].screenColor, std::optional<QColor>(QColor(0x11, 0x22, 0x33, 0x80)));
    EXPECT_EQ(info.models[1].collaborationUserName, QStringLiteral("guest"));
    EXPECT_FLOAT_EQ(info.items[0].physicsWeight, 0.5f);
    // Row 0, column 3 of the matrix is the translation along x.
    EXPECT_EQ(info.items[0].matrix(0, 3), 0.25f);
    // The comparison covers whitespace and key order too, so the stored file has to be in the form
    // QJsonDocument writes by default: indented, with sorted keys.
    const QByteArray written = QJsonDocument(Scene::toDisplayInfoObject(info, false)).toJson();
    EXPECT_EQ(written.toStdString(), stored.toStdString());
}

TEST_F(DisplayInfoTest, MissingAndMistypedValuesReadAsTheReadersDefaults)
{
    // Each case pairs a JSON text with the checks for the record read from it. A new case needs
    // only an entry here; the loop below prints its JSON when a check fails.
    const struct
    {
        const char* json;
        std::function<void(const Vevo::Settings::SceneDisplayInfo&)> check;
    } cases[] = {
        {R"({})",
         [](const auto& info)
         {
             EXPECT_TRUE(info.models.isEmpty());
             EXPECT_TRUE(info.items.isEmpty());
             EXPECT_TRUE(info.effect.isEmpty());
             EXPECT_TRUE(info.matrix.isIdentity());
         }},
        {R"({"models": [{}], "items": [7]})",
         [](const auto& info)
         {
             ASSERT_EQ(info.models.size(), 1);
             const Ini::Model& m = info.models[0];
             // Missing and mistyped differ for this field: left out it reads as true, while the
             // text "yes" in the next case reads as false.
             EXPECT_TRUE(m.lipSyncEnabled);
             EXPECT_EQ(m.order, 0);
             // A default QMatrix4x4 is the identity, so the zero matrix has to be filled by hand.
             // A model's missing matrix reads as all zeros, unlike the scene's own matrix in the
             // case above, which is the identity.
             QMatrix4x4 zero;
             zero.fill(0.0f);
             EXPECT_EQ(m.matrix, zero);
             // The 7 in the items list is no object, yet it still yields an item record, filled
             // with defaults.
             ASSERT_EQ(info.items.size(), 1);
             const Ini::Item& i = info.items[0];
             EXPECT_FALSE(i.visible);
             EXPECT_FALSE(i.attachable);
             EXPECT_EQ(i.interlayerTargetModelIndex, 0);
             EXPECT_EQ(i.wrapTargetModelIndex, 0);
             EXPECT_EQ(i.modelIndex, 0);
             EXPECT_EQ(i.effectorWeight, 0.0f);
         }},
        {R"({"models": [{"order": 2.5, "lipSyncEnabled": "yes", "usingMobile": 1, "path": 4,
             "matrix": [[1, 2], "x"], "motions": [{"eventName": "Loop"}, 3],
             "actExpIndices": [1, "2", true]}],
             "items": [{"weight": [1, 2], "visible": 1, "attachPosition": "x", "order": "3"}],
             "effect": []})",
         [](const auto& info)
         {
             const Ini::Model& m = info.models[0];
             // 2.5 is not a whole number, so it reads as the default 0 and is not rounded.
             EXPECT_EQ(m.order, 0);
             EXPECT_FALSE(m.lipSyncEnabled);
             EXPECT_FALSE(m.usingMobile);
             EXPECT_TRUE(m.path.isEmpty());
             // The short row [1, 2] fills the first two columns and leaves the rest of row 0 at
             // zero; the "x" in place of row 1 leaves that row at zero.
             EXPECT_EQ(m.matrix(0, 1), 2.0f);
             EXPECT_EQ(m.matrix(0, 2), 0.0f);
             EXPECT_EQ(m.matrix(1, 1), 0.0f);
             // The bare 3 in the motions list is dropped, unlike the bare 7 among the items. The
             // motion that stays has no index and reads as 0.
             ASSERT_EQ(m.motions.size(), 1);
             EXPECT_EQ(m.motions[0].index, 0);
             EXPECT_EQ(m.motions[0].eventName, QStringLiteral("Loop"));
             // This list converts its entries: the text "2" gives 2 and true gives 1. The item's
             // order "3" below is not converted and falls back to 0.
             EXPECT_EQ(m.actExpIndices, (QList<int>{1, 2, 1}));
             const Ini::Item& i = info.items[0];
             // A vector with too few numbers keeps those it has, and the missing z is 0.
             EXPECT_EQ(i.weight, QVector3D(1, 2, 0));
             EXPECT_FALSE(i.visible);
             EXPECT_EQ(i.attachPosition, QVector2D(0, 0));
             EXPECT_EQ(i.order, 0);
             EXPECT_TRUE(info.effect.isEmpty());
         }},
        // The older list of hidden drawables joins the records: a known id gets hidden, an
        // unknown one is appended hidden only.
        {R"({"models": [{"invisibleDrawableIds": ["A", "B"],
             "drawables": [{"id": "A", "screenColor": "#ff102030"}, {"id": "C"},
                           {"id": "D", "multiplyColor": "not a colour"}]}]})",
         [](const auto& info)
         {
             const QList<Ini::Model::Drawable>& d = info.models[0].drawables;
             // Three records come from the drawables list and one from the hidden ids: A is in
             // both and stays a single record, while B is only in the hidden list and goes to the
             // end.
             ASSERT_EQ(d.size(), 4);
             EXPECT_EQ(d[0].id, QStringLiteral("A"));
             EXPECT_EQ(d[0].visible, std::optional<bool>(false));
             // The ff in front is the alpha, so this equals a QColor built from red, green and
             // blue alone, which is opaque.
             EXPECT_EQ(d[0].screenColor, std::optional<QColor>(QColor(0x10, 0x20, 0x30)));
             EXPECT_FALSE(d[1].hasValue());
             // A colour that cannot be read is still held as a value, but as an invalid QColor.
             // Code that uses it has to ask isValid() and not only has_value().
             ASSERT_TRUE(d[2].multiplyColor.has_value());
             EXPECT_FALSE(d[2].multiplyColor->isValid());
             EXPECT_EQ(d[3].id, QStringLiteral("B"));
             EXPECT_EQ(d[3].visible, std::optional<bool>(false));
             EXPECT_FALSE(d[3].screenColor.has_value());
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        c.check(Scene::toDisplayInfo(parse(c.json), false));
    }
}

TEST_F(DisplayInfoTest, WriterLeavesOutNegativeMotionsAndDrawablesWithoutValues)
{
    Vevo::Settings::SceneDisplayInfo info;
    Ini::Model model;
    model.motions = {{-1, QStringLiteral("Idle"), false}, {2, QStringLiteral("Loop"), true}};
    // Only the id is set here, so this drawable carries nothing worth a record and must be missing
    // from the written list.
    Ini::Model::Drawable plain;
    plain.id = QStringLiteral("plain");
    Ini::Model::Drawable hidden;
    hidden.id = QStringLiteral("hidden");
    hidden.visible = false;
    Ini::Model::Drawable tinted;
    tinted.id = QStringLiteral("tinted");
    tinted.multiplyColor = QColor(255, 0, 0, 128);
    model.drawables = {plain, hidden, tinted};
    info.models = {model};
    // The scene's matrix is moved away from the identity so that its absence from the written
    // object, and the identity after reading back, show that this body does not carry it.
    info.matrix.translate(1, 2);

    const QJsonObject object = Scene::toDisplayInfoObject(info, false);
    // keys() returns the names sorted, so this list is in alphabetical order whatever order the
    // writer uses.
    EXPECT_EQ(object.keys(), (QStringList{"effect", "items", "models"}));
    const QJsonObject m = object["models"].toArray()[0].toObject();
    EXPECT_EQ(m["motions"].toArray(),
              (QJsonArray{QJsonObject{{"index", 2}, {"eventName", "Loop"}, {"running", true}}}));
    EXPECT_EQ(m["drawables"].toArray(),
              (QJsonArray{QJsonObject{{"id", "hidden"}, {"visible", false}},
                          QJsonObject{{"id", "tinted"}, {"multiplyColor", "#80ff0000"}}}));

    const Vevo::Settings::SceneDisplayInfo back = Scene::toDisplayInfo(object, false);
    EXPECT_TRUE(back.matrix.isIdentity());
    ASSERT_EQ(back.models[0].motions.size(), 1);
    EXPECT_EQ(back.models[0].motions[0].index, 2);
    EXPECT_EQ(back.models[0].drawables.size(), 2);
}

TEST_F(DisplayInfoTest, PathsInsideTheDataFolderTravelRelative)
{
    const QString data = dataFolder();
    ASSERT_FALSE(data.isEmpty());
    const QString inside = data + QStringLiteral("/models/a/a.model3.json");
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere/b.model3.json"));
    Vevo::Settings::SceneDisplayInfo info;
    Ini::Model model;
    model.path = inside;
    Ini::Model other;
    other.path = elsewhere;
    info.models = {model, other};
    Ini::Item item;
    item.path = inside;
    info.items = {item};

    // With the flag set, the data folder and the slash after it are cut from the path, and the
    // reader puts them back. A path outside the folder stays absolute in both directions.
    const QJsonObject relative = Scene::toDisplayInfoObject(info, true);
    EXPECT_EQ(relative["models"][0]["path"].toString(), QStringLiteral("models/a/a.model3.json"));
    EXPECT_EQ(relative["models"][1]["path"].toString(), elsewhere);
    EXPECT_EQ(relative["items"][0]["path"].toString(), QStringLiteral("models/a/a.model3.json"));
    const Vevo::Settings::SceneDisplayInfo back = Scene::toDisplayInfo(relative, true);
    ASSERT_EQ(back.models.size(), 2);
    EXPECT_EQ(back.models[0].path, inside);
    EXPECT_EQ(back.models[1].path, elsewhere);
    EXPECT_EQ(back.items[0].path, inside);

    // Without the flag nothing is rewritten either way.
    EXPECT_EQ(Scene::toDisplayInfoObject(info, false)["models"][0]["path"].toString(), inside);
    EXPECT_EQ(Scene::toDisplayInfo(relative, false).models[0].path, QStringLiteral("models/a/a.model3.json"));

    // A relative path that climbs out of the folder, also into one whose name merely starts
    // like it, would open against the working folder: the item's record is skipped with a
    // warning, the model's keeps its place without a path, so that the next model stays second.
    const QString sibling =
        QStringLiteral("../") + QFileInfo(data).fileName() + QStringLiteral("2/c.model3.json");
    for (const QString& escaping : {QStringLiteral("../../x.model3.json"), sibling})
    {
        SCOPED_TRACE(escaping.toStdString());
        LogCapture log;
        const QJsonObject file{
            {"models", QJsonArray{QJsonObject{{"path", escaping}}, QJsonObject{{"path", "models/ok.json"}}}},
            {"items", QJsonArray{QJsonObject{{"path", escaping}}}}};
        const Vevo::Settings::SceneDisplayInfo read = Scene::toDisplayInfo(file, true);
        ASSERT_EQ(read.models.size(), 2);
        EXPECT_EQ(read.models[0].path, QString());
        EXPECT_EQ(read.models[1].path, data + QStringLiteral("/models/ok.json"));
        EXPECT_TRUE(read.items.isEmpty());
        // One warning is for the model's path and one for the item's.
        EXPECT_EQ(log.warnings().size(), 2);
        // Absolute paths stay as stored files hold them.
        EXPECT_EQ(Scene::toDisplayInfo(file, false).models.size(), 2);
    }
}

TEST_F(DisplayInfoTest, SnapshotNamesMotionCaptureAndPeers)
{
    Scene* scene = newTrackerScene();
    Vevo::Model* own = scene->addModel(sampleUrl()).value();
    Vevo::Model* peer = scene->addCollaborationModel(zipFolder(sampleDir()), 7, QMatrix4x4()).value();
    ASSERT_NE(peer, nullptr);
    // User 3 has no model in the scene, so "host" must not turn up in the snapshot; only the name
    // of user 7 belongs to a record.
    trackerCore->collaborationManager()->setUsers(
        {{3, QStringLiteral("host")}, {7, QStringLiteral("guest")}});

    // Finds the own model by its empty peer name, so that the order of the records does not
    // matter. The record is returned as a copy because the snapshot it sits in ends with the call.
    const auto ownRecord = [&]()
    {
        const Vevo::Settings::SceneDisplayInfo info = scene->createDisplayInfo();
        const auto found =
            std::find_if(info.models.cbegin(), info.models.cend(),
                         [](const Ini::Model& m) { return m.collaborationUserName.isEmpty(); });
        return found != info.models.cend() ? *found : Ini::Model();
    };
    // Both the text "OFF" and an empty address count as no motion capture; the last case shows
    // that a real address sets the flag.
    const struct
    {
        QString address;
        bool using_;
    } cases[] = {{QStringLiteral("OFF"), false}, {QString(), false}, {QStringLiteral("192.0.2.4"), true}};
    for (const auto& c : cases)
    {
        own->setMocopiAddress(c.address);
        EXPECT_EQ(ownRecord().usingMocopi, c.using_) << c.address.toStdString();
    }

    const Vevo::Settings::SceneDisplayInfo info = scene->createDisplayInfo();
    ASSERT_EQ(info.models.size(), 2);
    QStringList names;
    for (const Ini::Model& m : info.models)
        names << m.collaborationUserName;
    // The names are counted, not compared by position: one record carries the peer's name and the
    // other none.
    EXPECT_EQ(names.count(QStringLiteral("guest")), 1);
    EXPECT_EQ(names.count(QString()), 1);
}

} // namespace
} // namespace scenetest
