// The saved scenes of the user scene folder as scene actions: their order, the "property" object
// of each file, and what a fired action reaches.

#include "scene_fixture.hpp"

#include "key_window.hpp"
#include "scene/trigger.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>

#include <unistd.h>

namespace scenetest
{
namespace
{

using Vevo::SceneAction;
using Vevo::SceneManager;

// Runs the scene manager of a tracker core against real files in the user scene folder. SetUp
// makes a tracker scene and then stores the manager and the folder path, which the tests share. A
// test writes its files, calls fetchSceneActions so that the manager reads them, and then checks
// the list, the saved order in the settings, the JSON written back, or the signals. The last two
// tests go on from a fetched action to the current scene, first by a direct trigger and then by a
// real key press.
class SceneManagerTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        newTrackerScene();
        manager = trackerCore->sceneManager();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null manager.
        ASSERT_NE(manager, nullptr);
        folder = Vevo::userSceneDir();
    }

    // Takes raw bytes so that a test can also write files that are empty or not JSON. The full
    // path is returned because tests compare it with SceneAction::path and with the entries of the
    // saved order.
    QString writeScene(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder + u'/' + name;
        writeBytes(path, bytes);
        return path;
    }

    // Keeps the order of the manager's list, so one comparison checks both which files are listed
    // and where they stand.
    QStringList fileNames() const
    {
        QStringList names;
        for (const SceneAction* action : manager->sceneActions())
            names << action->file();
        return names;
    }

    SceneManager* manager = nullptr;
    QString folder;
};

TEST_F(SceneManagerTest, ListsSceneFilesInTheSavedOrderAndKeepsItCurrent)
{
    EXPECT_EQ(Vevo::userSceneDir(),
              QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/scenes"));
    // No folder yet: an empty list, still announced.
    QSignalSpy changed(manager, &SceneManager::sceneActionsChanged);
    manager->fetchSceneActions();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(manager->sceneActions().isEmpty());

    const QString b = writeScene(QStringLiteral("b.scene.json"), "{}");
    const QString a = writeScene(QStringLiteral("A.scene.json"), "{}");
    writeScene(QStringLiteral("c.json"), "{}");
    // A directory with the right ending must not be listed, and neither must c.json, which is a
    // file with the wrong ending.
    QDir().mkpath(folder + QStringLiteral("/folder.scene.json"));
    manager->fetchSceneActions();
    EXPECT_EQ(fileNames(), (QStringList{"A.scene.json", "b.scene.json"}));
    EXPECT_EQ(manager->sceneActions().first()->path(), a);
    // With no order saved, the files come by name, and the fetch writes that order back to the
    // settings as full paths.
    EXPECT_EQ(trackerCore->settings()->sceneActionOrder(), (QStringList{a, b}));

    // A removed file drops out of the order, a new one follows the ordered ones.
    trackerCore->settings()->setSceneActionOrder({b, a});
    QFile::remove(a);
    writeScene(QStringLiteral("0.scene.json"), "{}");
    manager->fetchSceneActions();
    // The saved order beats the name: 0 would sort before b, but b was in the order and 0 is new,
    // so 0 goes last.
    EXPECT_EQ(fileNames(), (QStringList{"b.scene.json", "0.scene.json"}));
    EXPECT_EQ(trackerCore->settings()->sceneActionOrder().size(), 2);

    writeScene(QStringLiteral("1.scene.json"), "{}");
    // An emptied order makes the next fetch start again by name, which gives 0, 1, b.
    trackerCore->settings()->setSceneActionOrder({});
    manager->fetchSceneActions();
    ASSERT_EQ(fileNames(), (QStringList{"0.scene.json", "1.scene.json", "b.scene.json"}));
    QSignalSpy moved(manager, &SceneManager::sceneActionMoved);
    // None of these is a move: with three files, target 3 lies one past the last index, -1 lies
    // before the first, and 1 to 1 stays in place.
    for (const auto& [from, to] : {std::pair(0, 3), std::pair(-1, 0), std::pair(1, 1)})
        manager->moveSceneAction(from, to);
    EXPECT_EQ(moved.count(), 0);
    // The target is the index where the action ends up: 0, 1, b becomes 1, b, 0. The settings
    // follow at once, without another fetch.
    manager->moveSceneAction(0, 2);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first(), (QVariantList{0, 2}));
    EXPECT_EQ(fileNames(), (QStringList{"1.scene.json", "b.scene.json", "0.scene.json"}));
    EXPECT_EQ(QFileInfo(trackerCore->settings()->sceneActionOrder().last()).fileName(),
              QStringLiteral("0.scene.json"));
}

TEST_F(SceneManagerTest, ReadsAndWritesThePropertyObject)
{
    // The name is a number, not a string, so it reads as empty, while the shortcut and the
    // background flag beside it are still taken.
    writeScene(QStringLiteral("a.scene.json"),
               R"({"property": {"name": 5, "shortcut": "Ctrl+Shift+F9", "backgroundEnabled": true}})");
    writeScene(QStringLiteral("b.scene.json"), "not json");
    const QString body = writeScene(QStringLiteral("c.scene.json"),
                                    R"({"models": [], "effect": {"major": 2}, "property": {"name": "old"}})");
    manager->fetchSceneActions();
    ASSERT_EQ(manager->sceneActions().size(), 3);
    SceneAction* a = manager->sceneActions()[0];
    EXPECT_TRUE(a->displayName().isEmpty());
    EXPECT_EQ(a->hotkey()->keyCombination(),
              QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F9));
    EXPECT_TRUE(a->hotkey()->isBackgroundEnabled());
    // A file that does not parse still gets its action, with an empty name, no known key and the
    // background flag off.
    SceneAction* b = manager->sceneActions()[1];
    EXPECT_TRUE(b->displayName().isEmpty());
    EXPECT_EQ(b->hotkey()->keyCombination(), QKeyCombination(Qt::Key_unknown));
    EXPECT_FALSE(b->hotkey()->isBackgroundEnabled());
    SceneAction* c = manager->sceneActions()[2];
    EXPECT_EQ(c->displayName(), QStringLiteral("old"));

    // The file is replaced whole: a second name of the old file keeps the old bytes.
    const QByteArray before = readBytes(body);
    const QString link = home.filePath(QStringLiteral("link.json"));
    // link returns 0 on success and needs both names on one file system. Writing into the existing
    // file would change what is read through the link as well.
    ASSERT_EQ(::link(QFile::encodeName(body).constData(), QFile::encodeName(link).constData()), 0);
    c->setDisplayName(QStringLiteral("Stage"));
    c->hotkey()->setKeyCombinationString(QStringLiteral("Ctrl+F2"));
    EXPECT_TRUE(manager->saveSceneProperties(*c, c->path()));
    EXPECT_EQ(readBytes(link), before);
    const QJsonObject saved = QJsonDocument::fromJson(readBytes(body)).object();
    // The flag is written although the old file had none, while keys outside the property object,
    // such as effect, come through unchanged.
    EXPECT_EQ(saved.value("property").toObject(),
              (QJsonObject{{"name", "Stage"}, {"backgroundEnabled", false}, {"shortcut", "Ctrl+F2"}}));
    EXPECT_EQ(saved.value("effect").toObject(), (QJsonObject{{"major", 2}}));
    EXPECT_TRUE(saved.value("models").isArray());

    // Not a JSON object, or empty (as a full disk leaves a file): nothing written, and the save
    // says so. A removed file is not made again.
    const auto notJson = manager->saveSceneProperties(*b, b->path());
    EXPECT_FALSE(notJson.ok);
    EXPECT_FALSE(notJson.reason.isEmpty());
    EXPECT_EQ(readBytes(b->path()), QByteArray("not json"));
    writeScene(QStringLiteral("b.scene.json"), "");
    EXPECT_EQ(manager->saveSceneProperties(*b, b->path()).reason, QStringLiteral("the file is empty"));
    EXPECT_EQ(readBytes(b->path()), QByteArray());
    QFile::remove(a->path());
    manager->saveSceneProperties(*a, a->path());
    EXPECT_FALSE(QFileInfo::exists(a->path()));
}

TEST_F(SceneManagerTest, AFiredActionReachesTheCurrentSceneAndSharedKeysAreFlagged)
{
    writeScene(QStringLiteral("a.scene.json"), R"({"property": {"shortcut": "Ctrl+Shift+F9"}})");
    writeScene(QStringLiteral("b.scene.json"), R"({"property": {"shortcut": "Ctrl+F3"}})");
    manager->fetchSceneActions();
    ASSERT_EQ(manager->sceneActions().size(), 2);
    SceneAction* a = manager->sceneActions()[0];
    SceneAction* b = manager->sceneActions()[1];
    Vevo::Scene* scene = trackerCore->currentScene();
    ASSERT_NE(scene, nullptr);
    QSignalSpy announced(scene, &Vevo::Scene::sceneActionTriggered);
    a->trigger();
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().at(0).toString(), a->path());

    QSignalSpy duplicates(manager, &SceneManager::duplicateChanged);
    QSignalSpy keys(manager, &SceneManager::keyCombinationChanged);
    b->hotkey()->setKeyCombinationString(QStringLiteral("Ctrl+Shift+F9"));
    EXPECT_TRUE(a->hotkey()->isDuplicate());
    EXPECT_TRUE(b->hotkey()->isDuplicate());
    QList<int> flagged;
    for (const QVariantList& args : duplicates)
        flagged << args.at(0).toInt();
    // The two signals may come in either order, hence the sort. Each index must appear just once,
    // so a repeated signal fails the comparison.
    std::sort(flagged.begin(), flagged.end());
    EXPECT_EQ(flagged, (QList<int>{0, 1}));
    // Both actions are flagged, but only index 1 reports a new key, since only its combination was
    // changed.
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.first().at(0).toInt(), 1);

    ASSERT_TRUE(trackerCore->removeScene(scene));
    LogCapture log;
    b->trigger();
    EXPECT_TRUE(log.warnings().contains(QStringLiteral("SceneAction Triggered but no current scene found")));
}

// From a key typed into one of the application's windows to the scene that applies the file.
TEST_F(SceneManagerTest, ItsKeyInAnApplicationWindowMakesTheCurrentSceneAnnounceTheFile)
{
    const QString path =
        writeScene(QStringLiteral("stage.scene.json"),
                   R"({"models": [], "property": {"name": "Stage", "shortcut": "Ctrl+Shift+F9"}})");
    manager->fetchSceneActions();
    ASSERT_EQ(manager->sceneActions().size(), 1);
    QSignalSpy announced(trackerCore->currentScene(), &Vevo::Scene::sceneActionTriggered);
    QWindow window;
    window.resize(100, 100);
    window.show();
    window.requestActivate();
    // Activation is asynchronous, so the key is sent only after the window is reported active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().at(0).toString(), path);
}

} // namespace
} // namespace scenetest
