// Applying a scene file to a real hub scene: a saved scene comes back with its models, attached
// and layered items and window settings, byte for byte when saved again; the checks that leave
// the scene untouched; a room user who is missing keeps the place of his model; the file's scripts
// are switched on and every other off; an imported file is applied where it lies; active
// expressions and loop motions come back; a scene closed while an error box shows is left alone.
#include "../context/context_fixture.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "qml/scene/scene_context.hpp"
#include "scene/expression_action.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene_document.hpp"
#include "scene/scene_manager.hpp"
#include "script/script_manager.hpp"
#include "settings/folders.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <framework/script/script_context.hpp>

#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/served_events.hpp>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <string_view>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using vevo::testsupport::LogCapture;

// Runs a scene context against the hub's scene with error boxes recorded instead of waited for.
// The tests write or export a scene file, change the stage, apply the file and compare what stands
// there afterwards.
class SceneApplyTest : public ContextTest
{
protected:
    SceneApplyTest() { scenes = std::make_unique<Qml::SceneContext>(hub.get(), scene->id(), nullptr); }
    // A test that expects a box has to clear the recorded texts itself, or the check here fails
    // it.
    ~SceneApplyTest() override
    {
        // A box no case expects would have waited for a click.
        EXPECT_EQ(boxes.texts, QStringList());
        // The context goes first, while the hub and the scene it works on still exist, and
        // deletions it left for later are carried out before the base class is torn down.
        scenes.reset();
        flushDeletes();
    }

    static QString scenePath(const QString& name)
    {
        return userSceneDir() + QLatin1Char('/') + name + QStringLiteral(".scene.json");
    }
    static QByteArray bytes(const QString& path)
    {
        // A file that cannot be read gives the same empty result as an empty one, so callers
        // comparing two files must also check that there is something in them.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Applies and waits until busy has cleared again.
    void apply(const QString& path)
    {
        // Attached before the call so that a change of busy during the call or after it is
        // recorded.
        QSignalSpy busy(scenes.get(), &Qml::SceneContext::busyChanged);
        scenes->applyScene(path);
        // An apply may already be finished on return, for example when the file is refused.
        // Waiting then would run into the timeout, as no further signal comes.
        if (scenes->busy())
        {
            ASSERT_TRUE(busy.wait(10000));
        }
        ASSERT_FALSE(scenes->busy());
    }
    // The files are in the order of the models on the stage, so comparing two lists also compares
    // the order.
    QStringList modelFiles() const
    {
        QStringList files;
        for (const Model* model : scene->modelsExcludeItem())
            files << model->url().toLocalFile();
        return files;
    }

    QString sceneWithPeerFirst(const QString& peer);

    MessageBoxes boxes;
    std::unique_ptr<Qml::SceneContext> scenes;
};

// Export, change everything on the stage, apply, compare, and export again: the second file shows
// whatever the single checks do not look at.
TEST_F(SceneApplyTest, ASavedSceneComesBackWithItsModelsItemsAndWindowSettings)
{
    Model* first = addStrips(QStringLiteral("first"));
    Model* second = addStrips(QStringLiteral("second"));
    Item* pin = addPicture();
    Item* layered = addPicture(QStringLiteral("layered.png"));
    ASSERT_TRUE(first && second && pin && layered);
    // The picture is placed inside S3, and the attach answers with the id of the part it took hold
    // of. The other picture is tied to the same model by layering instead.
    ASSERT_EQ(second->tryAttach(pin, QVector2D(inside(second, QStringLiteral("S3")))), QStringLiteral("S3"));
    layered->setInterlayerTargetModelId(second->id());
    const QString background = picturePath(QStringLiteral("back.png"));
    {
        // The inner block ends the QSettings object before the export, which writes the values
        // back, so the export finds them in the store.
        QSettings store;
        store.beginGroup(QStringLiteral("mainWindow"));
        store.setValue(QStringLiteral("backgroundState"), QStringLiteral("image"));
        store.setValue(QStringLiteral("image"), QUrl::fromLocalFile(background));
        store.setValue(QStringLiteral("width"), 640);
    }
    const QStringList files = modelFiles();
    scenes->exportScene(QStringLiteral("golden"));

    // Something else on the stage first.
    scene->removeItem(pin);
    // Nothing of the saved stage is left after these removals, and the model and picture added
    // afterwards must be gone once the file is applied.
    scene->removeItem(layered);
    scene->removeModel(first);
    scene->removeModel(second);
    addStrips(QStringLiteral("third"));
    addPicture(QStringLiteral("stray.png"));

    // The window's settings are not read back from the store but arrive as one signal with a JSON
    // object.
    QSignalSpy settings(scenes.get(), &Qml::SceneContext::requestUpdateSettings);
    apply(scenePath(QStringLiteral("golden")));
    EXPECT_EQ(modelFiles(), files);
    ASSERT_EQ(scene->items().size(), 2);
    // Models are compared by place in the list, because the ones made before the export were
    // removed and the file brings new ones.
    const QList<Model*> models = scene->modelsExcludeItem();
    Item* back = scene->findItem(picturePath());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(scene->findAttachedModel(back->id()), models.value(1));
    Item* backLayered = scene->findItem(picturePath(QStringLiteral("layered.png")));
    ASSERT_NE(backLayered, nullptr);
    EXPECT_EQ(backLayered->interlayerTargetModelId(), models.value(1)->id());
    // Applying stored values must not count as an edit by the user; having no settings of its own
    // is fine as well.
    EXPECT_FALSE(backLayered->vevoSettings() && backLayered->vevoSettings()->isEdited());
    ASSERT_EQ(settings.size(), 1);
    const QJsonObject window = settings.at(0).at(0).toJsonObject();
    EXPECT_EQ(window.value("backgroundState"), "image");
    EXPECT_EQ(window.value("image").toString(), QUrl::fromLocalFile(background).toString());
    EXPECT_EQ(window.value("width"), 640);

    scenes->exportScene(QStringLiteral("again"));
    // Two files that could not be read would also be equal, so this makes the comparison below
    // mean something.
    ASSERT_FALSE(bytes(scenePath(QStringLiteral("golden"))).isEmpty());
    EXPECT_EQ(bytes(scenePath(QStringLiteral("again"))), bytes(scenePath(QStringLiteral("golden"))));
}

// Files that are refused must leave the stage as it was, while a version that does not match gives
// a box and is applied all the same.
TEST_F(SceneApplyTest, ChecksComeBeforeTheSceneIsCleared)
{
    addStrips(QStringLiteral("current"));
    const QString strips = stripModelFile(QStringLiteral("stored"));
    // The model exists here, so the version number is the one thing that gives a box. The "future"
    // case borrows the same list of models.
    const QJsonObject oldVersion{
        {"major", 0}, {"minor", 1}, {"models", QJsonArray{QJsonObject{{"path", strips}}}}};
    // The version is accepted here, so the box comes from the model file that is not there.
    const QJsonObject missing{
        {"major", 1},
        {"minor", 1},
        {"models", QJsonArray{QJsonObject{{"path", QDir::home().filePath("gone.model3.json")}}}}};
    struct Case
    {
        // The name is also the stem of the file. In the box texts %1 stands for the path, which is
        // filled in when the case runs.
        const char* name;
        QByteArray content;
        QStringList boxes;
        bool applied;
    };
    // A file that is no scene says so once, whatever kind of wrong it is.
    const QString notJson = QStringLiteral("読み込めるシーンファイルではありません: JSON ではありません\n%1");
    // The two cases that are applied come last, so the refused ones before them are all checked
    // against the model "current". The "deep" text is well-formed JSON, but nested further than
    // Qt's parser accepts.
    const Case cases[] = {
        {"missing", QJsonDocument(missing).toJson(), {"model3.json not found!!\n%1"}, false},
        {"text", "not json", {notJson}, false},
        {"array", "[1, 2]", {notJson}, false},
        {"deep", QByteArray(2000, '[') + QByteArray(2000, ']'), {notJson}, false},
        {"cut", "{\"major\": 1, \"models\": [", {notJson}, false},
        {"blank", " \n", {"読み込めるシーンファイルではありません: ファイルが空です\n%1"}, false},
        {"empty", "", {"読み込めるシーンファイルではありません: ファイルが空です\n%1"}, false},
        // Grown past the limit below.
        {"large", "{}", {"読み込めるシーンファイルではありません: 64 MiB より大きいファイルです\n%1"}, false},
        // Not written.
        {"absent",
         {},
         {"読み込めるシーンファイルではありません: 開けません (No such file or directory)\n%1"},
         false},
        {"future",
         QJsonDocument(QJsonObject{{"major", 2.5}, {"models", oldVersion.value("models")}}).toJson(),
         {"Future major version!! 2.5\n%1"},
         true},
        {"old", QJsonDocument(oldVersion).toJson(), {"Old major version!! 0\n%1"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString path = QDir::home().filePath(QString::fromLatin1(c.name) + ".scene.json");
        // The name is a plain char pointer; the string_view makes this compare the characters and
        // not the addresses.
        if (c.name != std::string_view("absent"))
            writeFile(path, c.content);
        // One byte over the limit is enough. The file still begins with "{}", and the expected box
        // is the one about its size, not one about JSON.
        if (c.name == std::string_view("large"))
            ASSERT_TRUE(QFile::resize(path, SceneDocument::maximumFileSize + 1));
        const QStringList before = modelFiles();
        apply(path);
        QStringList expected;
        for (const QString& box : c.boxes)
            expected << QStringLiteral("Error: ") + box.arg(path);
        EXPECT_EQ(boxes.texts, expected);
        // Cleared for the next case and for the check in the destructor.
        boxes.texts.clear();
        // An applied file leaves exactly the one stored model; otherwise the list must equal the
        // one taken just before the apply.
        EXPECT_EQ(modelFiles(), c.applied ? QStringList{strips} : before);
    }
}

TEST_F(SceneApplyTest, AnErrorBoxHoldsNothingUpAndASceneClosedMeanwhileGoesAfterTheApply)
{
    const QString strips = stripModelFile(QStringLiteral("stored"));
    const QString path = QDir::home().filePath(QStringLiteral("closed.scene.json"));
    writeFile(path, QJsonDocument(
                        QJsonObject{{"major", 2.5}, {"models", QJsonArray{QJsonObject{{"path", strips}}}}})
                        .toJson());
    // Closing the scene reaches the program while the box shows: from the application's own loop,
    // once the apply has returned, never inside it.
    const QPointer<Scene> closing(scene);
    // The timer can fire only when events are served. If the error box ran a loop of its own
    // inside the apply, the scene would be removed in the middle of it.
    QTimer::singleShot(0, hub.get(),
                       [this]
                       {
                           EXPECT_TRUE(hub->removeScene(scene));
                           flushDeletes();
                       });
    LogCapture log;
    EXPECT_FALSE(vevo::testsupport::servesEvents([&] { scenes->applyScene(path); }));
    // The scene still stands when the apply returns, so the removal is waiting for the test's own
    // event loop below.
    EXPECT_FALSE(closing.isNull());
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Error: Future major version!! 2.5\n") + path});
    boxes.texts.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull() && !scenes->busy(); }));
    // The scene is deleted, so the fixture's pointer to it must not be used any more.
    scene = nullptr;
    // This line would be logged if the scene had gone before the apply got to it.
    EXPECT_FALSE(logged(log, QStringLiteral("The scene was closed before it could be applied!!")));
}

// A saved scene of the strips with a picture on S5, and a peer's entry of that name put first: the
// picture's record then names the second model.
QString SceneApplyTest::sceneWithPeerFirst(const QString& peer)
{
    Model* strips = addStrips();
    Item* pin = addPicture();
    EXPECT_TRUE(strips && pin);
    EXPECT_FALSE(strips->tryAttach(pin, QVector2D(inside(strips, QStringLiteral("S5")))).isEmpty());
    scenes->exportScene(QStringLiteral("room"));
    QJsonObject root = SceneDocument::read(scenePath(QStringLiteral("room"))).root;
    QJsonArray models = root.value("models").toArray();
    // The peer's entry is a copy of the saved model with its path emptied and a user name set. Put
    // in front, it moves the own model from index 0 to 1, and the picture's modelIndex has to
    // follow.
    QJsonObject entry = models.at(0).toObject();
    entry.insert("path", "");
    entry.insert("collaborationUserName", peer);
    models.prepend(entry);
    root.insert("models", models);
    QJsonArray items = root.value("items").toArray();
    QJsonObject item = items.at(0).toObject();
    item.insert("modelIndex", 1);
    // JSON objects and arrays are values, so each changed copy has to be put back into its parent
    // or the change is lost.
    items.replace(0, item);
    root.insert("items", items);
    const QString path = QDir::home().filePath(QStringLiteral("room.scene.json"));
    EXPECT_TRUE(SceneDocument::write(path, root));
    return path;
}

// The peer's entry makes no model on this stage, yet it counts as a place: index 1 in the file has
// to lead to the only model there is.
TEST_F(SceneApplyTest, APresentRoomUsersTransformIsLockedAndTheOthersKeepTheirPlaces)
{
    const QString path = sceneWithPeerFirst(QStringLiteral("guest"));
    CollaborationManager* room = hub->collaborationManager();
    ASSERT_NE(room, nullptr);
    room->setUsers({{3, QStringLiteral("host")}, {7, QStringLiteral("guest"), true}});
    // The lock must be off beforehand, or the first apply would have nothing to announce. "guest"
    // is second in the list of users, hence the 1.
    ASSERT_FALSE(room->transformLock(1));
    QSignalSpy messages(scenes.get(), &Qml::SceneContext::userMessageRequested);
    apply(path);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "コラボユーザー guest をロックします");
    EXPECT_TRUE(room->transformLock(1));
    ASSERT_EQ(scene->modelsExcludeItem().size(), 1);
    ASSERT_EQ(scene->items().size(), 1);
    EXPECT_EQ(scene->findAttachedModel(scene->items().at(0)->id()), scene->modelsExcludeItem().at(0));
    // Already locked: no second notice.
    apply(path);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(SceneApplyTest, AMissingRoomUserKeepsThePlaceOfHisModel)
{
    const QString path = sceneWithPeerFirst(QStringLiteral("ghost"));
    // Devices stay off while the automatic camera option is off.
    QJsonObject root = SceneDocument::read(path).root;
    QJsonArray models = root.value("models").toArray();
    QJsonObject own = models.at(1).toObject();
    // A camera is named in the file so that the empty device id at the end shows that the option
    // kept it off, not that there was none to set.
    own.insert("cameraId", "a-camera");
    models.replace(1, own);
    root.insert("models", models);
    hub->settings()->setAutoCamera(false);
    ASSERT_TRUE(SceneDocument::write(path, root));

    ASSERT_NE(hub->collaborationManager(), nullptr);
    hub->collaborationManager()->setUsers({{3, QStringLiteral("host")}});
    QSignalSpy messages(scenes.get(), &Qml::SceneContext::userMessageRequested);
    LogCapture log;
    apply(path);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "コラボユーザー ghost が見つかりません");
    EXPECT_TRUE(logged(log, QStringLiteral("Collaboration user not found!! ghost")));
    // If the missing user's entry were dropped from the count, index 1 would point past the single
    // model and the picture could not be attached.
    EXPECT_FALSE(logged(log, QStringLiteral("Failed to attach model!!")));
    ASSERT_EQ(scene->modelsExcludeItem().size(), 1);
    ASSERT_EQ(scene->items().size(), 1);
    Model* back = scene->modelsExcludeItem().at(0);
    EXPECT_EQ(scene->findAttachedModel(scene->items().at(0)->id()), back);
    EXPECT_TRUE(back->cameraDeviceId().isEmpty()) << back->cameraDeviceId().toStdString();
}

TEST_F(SceneApplyTest, TheFilesScriptsAreSwitchedOnAndEveryOtherOff)
{
    addStrips();
    const QString folder = userApplicationScriptDir();
    for (const char* name : {"a.js", "b.js"})
        writeFile(QDir(folder).filePath(QLatin1String(name)), "var x = 1;");
    // The files were written behind the manager's back, so it has to load them before the scripts
    // can be found.
    hub->reloadScript();
    // Looks the script up by path on every call, so no pointer is held across an apply. A script
    // that is not loaded gives null, which is checked once before the first use.
    const auto script = [this, &folder](const char* name) -> Framework::ScriptContext*
    {
        for (const auto& context : hub->scriptManager()->scriptContexts())
        {
            if (context && context->path() == QDir(folder).filePath(QLatin1String(name)))
                return context;
        }
        return nullptr;
    };
    ASSERT_TRUE(script("a.js") && script("b.js"));
    script("a.js")->setEnabled(true);
    script("b.js")->setEnabled(false);
    scenes->exportScene(QStringLiteral("scripts"));
    const QJsonValue stored = SceneDocument::read(scenePath(QStringLiteral("scripts")))
                                  .root.value("general")
                                  .toObject()
                                  .value("enabledScriptPaths");
    // Only a.js is on, so one path is stored, and a relative one, which does not tie the scene
    // file to this folder's place on the disk.
    EXPECT_EQ(stored.toArray().size(), 1);
    EXPECT_FALSE(QDir::isAbsolutePath(stored.toArray().at(0).toString()));

    // Both are set to the opposite of what the file says, so the apply has to switch one on and
    // the other off.
    script("a.js")->setEnabled(false);
    script("b.js")->setEnabled(true);
    apply(scenePath(QStringLiteral("scripts")));
    EXPECT_TRUE(script("a.js")->enabled());
    EXPECT_FALSE(script("b.js")->enabled());

    // An empty list switches every script off; a file without the list leaves them.
    QJsonObject root = SceneDocument::read(scenePath(QStringLiteral("scripts"))).root;
    root.insert("general", QJsonObject{{"enabledScriptPaths", QJsonArray()}});
    ASSERT_TRUE(SceneDocument::write(scenePath(QStringLiteral("none")), root));
    apply(scenePath(QStringLiteral("none")));
    EXPECT_FALSE(script("a.js")->enabled());
    // Switched on again, because a script that was already off could not show that the next file
    // leaves it alone.
    script("b.js")->setEnabled(true);
    root.insert("general", QJsonObject());
    ASSERT_TRUE(SceneDocument::write(scenePath(QStringLiteral("untouched")), root));
    apply(scenePath(QStringLiteral("untouched")));
    EXPECT_TRUE(script("b.js")->enabled());
}

TEST_F(SceneApplyTest, AnImportedFileIsAppliedWhereItLiesAndItsFolderRemembered)
{
    addStrips();
    scenes->exportScene(QStringLiteral("shared"));
    const QString chosen = QDir::home().filePath(QStringLiteral("elsewhere/shared.scene.json"));
    QDir().mkpath(QFileInfo(chosen).path());
    // Moved and not copied, so the scene folder is empty and the row count at the end would show a
    // copy made by the import. A rename makes no folders, hence the mkpath before it.
    ASSERT_TRUE(QFile::rename(scenePath(QStringLiteral("shared")), chosen));
    addStrips(QStringLiteral("second"));

    QString caption;
    QString start;
    bool answered = false;
    // The answer has to be set up before importScene(), which does not return until its dialog is
    // closed.
    vevo::testsupport::answerModal<QFileDialog>(
        [&](QFileDialog& dialog)
        {
            caption = dialog.windowTitle();
            start = dialog.directory().absolutePath();
            // This line edit belongs to Qt's own file dialog and is missing from a native one.
            // Typing the full path selects a file outside the folder shown.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen);
            // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still
            // runs the file dialog's version.
            static_cast<QDialog&>(dialog).accept();
        },
        &answered);
    scenes->importScene();
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    ASSERT_TRUE(answered);
    EXPECT_EQ(caption, "Open Scene json file");
    EXPECT_EQ(start, QDir(userSceneDir()).absolutePath());
    // Two models were on the stage before, so a count of one shows that the file replaced them and
    // was not added to them.
    EXPECT_EQ(scene->modelsExcludeItem().size(), 1);
    EXPECT_EQ(hub->settings()->lastSelectedDir(), QFileInfo(chosen).path());
    // Not copied into the scene folder.
    EXPECT_EQ(scenes->scenes()->rowCount(), 0);
}

TEST_F(SceneApplyTest, ActiveExpressionsAndLoopMotionsComeBack)
{
    // Motions 0 and 1 are both stored as running and differ in their event name. The checks below
    // expect "Loop" to run again, while "Idle" gets only its name back.
    const QJsonObject motions[] = {
        {{"index", 0}, {"eventName", "Loop"}, {"running", true}},
        {{"index", 1}, {"eventName", "Idle"}, {"running", true}},
        {{"index", 7}, {"eventName", "Loop"}, {"running", true}},
    };
    const QJsonObject model{{"path", sampleUrl().toLocalFile()},
                            {"actExpIndices", QJsonArray{1, 9}},
                            {"motions", QJsonArray{motions[0], motions[1], motions[2]}}};
    const QString path = QDir::home().filePath(QStringLiteral("motions.scene.json"));
    // Only the version and the models are written, so this also covers a file without items,
    // window settings or script list.
    ASSERT_TRUE(SceneDocument::write(path, {{"major", 1}, {"minor", 1}, {"models", QJsonArray{model}}}));
    apply(path);
    ASSERT_EQ(scene->modelsExcludeItem().size(), 1);
    Model* back = scene->modelsExcludeItem().at(0);
    // Guards the pointers used below, so a missing expression or motion ends the test here instead
    // of crashing it.
    ASSERT_TRUE(back->expression(1) && back->motion(0) && back->motion(1));
    EXPECT_TRUE(back->expression(1)->active());
    // Expression 0 is not in the stored list, so it must stay off.
    EXPECT_FALSE(back->expression(0)->active());
    EXPECT_EQ(back->motion(0)->eventName(), "Loop");
    EXPECT_TRUE(back->motion(0)->running());
    EXPECT_EQ(back->motion(1)->eventName(), "Idle");
    EXPECT_FALSE(back->motion(1)->running());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
