// The saved-scene list and the scene context over a real hub scene: rows and roles, property
// writes, moves, saving under safe names only, removing only saved scenes, overwriting a saved
// scene with its properties kept, and the busy flag around an apply.
#include "../context/context_fixture.hpp"
#include "../opened_urls.hpp"
#include "qml/scene/scene_context.hpp"
#include "qml/scene/scene_list.hpp"
#include "scene/scene_document.hpp"
#include "scene/scene_manager.hpp"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using List = Qml::SceneList;
using vevo::testsupport::LogCapture;

// Each test builds one context over the fixture's scene, lets it write real files into the user
// scene folder, and then compares the list's roles with the JSON on disk and with the signals,
// message boxes and log lines. makeScenes() has to run before list(), value() or files(), because
// all three go through the context it stores. Most tests call addStrips() first so that the scene
// has a model to save.
class SceneContextTest : public ContextTest
{
protected:
    SceneContextTest() { QDir().mkpath(userSceneDir()); }
    // The context works on the hub through a raw pointer, so it is dropped here, while the base
    // fixture still exists. The reset comes before flushDeletes() because the member would
    // otherwise outlive that call.
    ~SceneContextTest() override
    {
        scenes.reset();
        flushDeletes();
    }

    // A second call destroys the earlier context, so a reference taken before it dangles.
    Qml::SceneContext& makeScenes()
    {
        scenes = std::make_unique<Qml::SceneContext>(hub.get(), scene->id(), nullptr);
        return *scenes;
    }
    // The cast is unchecked: it relies on scenes() returning a SceneList and on makeScenes()
    // having run.
    List& list() const { return *static_cast<List*>(scenes->scenes()); }
    QVariant value(int row, int role) const { return list().data(list().index(row), role); }
    static QString scenePath(const QString& name)
    {
        return userSceneDir() + QLatin1Char('/') + name + ".scene.json";
    }
    // Reads the file anew on each call, so it shows what was stored and not what the list
    // remembers. A root without "property" gives an empty object, the same as an empty one.
    static QJsonObject property(const QString& path)
    {
        return SceneDocument::read(path).root.value(QLatin1String("property")).toObject();
    }
    // Names come in row order, so one comparison checks both which scenes are listed and how they
    // are ordered.
    QStringList files() const
    {
        QStringList names;
        for (int r = 0; r < list().rowCount(); ++r)
            names << value(r, List::FileRole).toString();
        return names;
    }

    std::unique_ptr<Qml::SceneContext> scenes;
};

TEST_F(SceneContextTest, RowsShowTheSavedScenesWithTheirRolesAndWriteTheirProperties)
{
    addStrips();
    Qml::SceneContext& context = makeScenes();
    // The tester is attached while the list is still empty, so the row that the export adds is
    // checked too. In Fatal mode an inconsistent signal or index aborts the run.
    QAbstractItemModelTester tester(context.scenes(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(context.suffix(), ".scene.json");
    const QHash<int, QByteArray> names = list().roleNames();
    EXPECT_EQ(names.size(), 9);
    // 258 is a gap in the role numbers: it must have no name here and give no data below, while
    // the numbers after it, such as 261, keep their meaning.
    EXPECT_FALSE(names.contains(258));
    EXPECT_EQ(names.value(261), "displayName");

    context.exportScene(QStringLiteral("plain"));
    ASSERT_EQ(list().rowCount(), 1);
    const QString path = scenePath("plain");
    EXPECT_EQ(value(0, List::PathRole).toString(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(value(0, List::FileRole), "plain.scene.json");
    EXPECT_EQ(value(0, List::RelativeFileRole), "plain.scene.json");
    // A scene saved without properties has an empty name, and the display name falls back to the
    // file name without the suffix: "plain.scene.json" shows as "plain".
    EXPECT_EQ(value(0, List::NameRole), "");
    EXPECT_EQ(value(0, List::DisplayNameRole), "plain");
    EXPECT_EQ(value(0, List::BackgroundEnabledRole), false);
    EXPECT_FALSE(value(0, 258).isValid());
    EXPECT_FALSE(value(1, List::PathRole).isValid());

    // The name already shown changes nothing, and nothing is written.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Raw bytes are kept instead of parsed JSON, so even a rewrite that only changed the
    // formatting would show up in the comparison.
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_FALSE(list().setData(list().index(0), QStringLiteral("plain"), List::DisplayNameRole));
    // NameRole and RelativeFileRole are read-only. The name is changed through DisplayNameRole, as
    // the successful write further down shows. Row 1 is refused because the list has only row 0.
    EXPECT_FALSE(list().setData(list().index(0), QStringLiteral("x"), List::NameRole));
    EXPECT_FALSE(list().setData(list().index(0), QStringLiteral("x"), List::RelativeFileRole));
    EXPECT_FALSE(list().setData(list().index(1), QStringLiteral("x"), List::DisplayNameRole));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    file.close();

    QSignalSpy changed(context.scenes(), &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(list().setData(list().index(0), QStringLiteral("Shown"), List::DisplayNameRole));
    // A key is written through KeyRole alone but read back through both KeyRole and
    // KeySequenceRole, and the file holds it as "shortcut".
    EXPECT_TRUE(list().setData(list().index(0), QStringLiteral("Ctrl+1"), List::KeyRole));
    EXPECT_TRUE(list().setData(list().index(0), true, List::BackgroundEnabledRole));
    EXPECT_EQ(value(0, List::NameRole), "Shown");
    EXPECT_EQ(value(0, List::KeySequenceRole), "Ctrl+1");
    EXPECT_EQ(value(0, List::KeyRole), "Ctrl+1");
    EXPECT_FALSE(changed.isEmpty());
    const QJsonObject stored = property(path);
    EXPECT_EQ(stored.value("name"), "Shown");
    EXPECT_EQ(stored.value("shortcut"), "Ctrl+1");
    EXPECT_EQ(stored.value("backgroundEnabled"), true);
    // The body stays beside the property.
    EXPECT_EQ(SceneDocument::read(path).root.value("models").toArray().size(), 1);

    // A second list (another window) reads the same properties from the files.
    Qml::SceneContext other(hub.get(), scene->id(), nullptr);
    auto* otherList = other.scenes();
    ASSERT_EQ(otherList->rowCount(), 1);
    EXPECT_EQ(otherList->data(otherList->index(0), List::DisplayNameRole), "Shown");
}

TEST_F(SceneContextTest, MovesARowWithinTheListAndStoresTheOrder)
{
    addStrips();
    Qml::SceneContext& context = makeScenes();
    for (const char* name : {"a", "b", "c"})
        context.exportScene(QString::fromLatin1(name));
    ASSERT_EQ(files(), (QStringList{"a.scene.json", "b.scene.json", "c.scene.json"}));
    QAbstractItemModelTester tester(context.scenes(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy moved(context.scenes(), &QAbstractItemModel::rowsMoved);

    // moveScene() takes the row where the scene ends up, while rowsMoved reports the row it is
    // inserted before, counted before the move. Moving 0 down to 2 therefore reports 3, and moving
    // 2 up to 0 reports 0.
    context.moveScene(0, 2);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved.at(0).at(1).toInt(), 0);
    EXPECT_EQ(moved.at(0).at(4).toInt(), 3);
    EXPECT_EQ(files(), (QStringList{"b.scene.json", "c.scene.json", "a.scene.json"}));
    context.moveScene(2, 0);
    EXPECT_EQ(moved.at(1).at(4).toInt(), 0);
    EXPECT_EQ(files(), (QStringList{"a.scene.json", "b.scene.json", "c.scene.json"}));
    // With rows 0 to 2, these are a move onto itself, a target on either side of the range and a
    // source below it. None may emit rowsMoved, so the count stays at 2.
    for (const auto& [from, to] : {std::pair{1, 1}, {0, -1}, {0, 3}, {-1, 0}})
        context.moveScene(from, to);
    EXPECT_EQ(moved.size(), 2);

    // The order outlives the list: a new read keeps it.
    context.moveScene(0, 1);
    // fetchMore() makes the list read again. The order b, a, c is neither alphabetical nor the
    // order of saving, so a read that fell back to either would fail here.
    list().fetchMore(QModelIndex());
    EXPECT_EQ(files(), (QStringList{"b.scene.json", "a.scene.json", "c.scene.json"}));
}

TEST_F(SceneContextTest, SavesOnlyUnderANameThatStaysInTheSceneFolder)
{
    addStrips();
    Qml::SceneContext& context = makeScenes();
    MessageBoxes boxes;
    LogCapture log;
    // This is where "../escaped" would land if the name were joined to the folder unchecked: one
    // level above the scene folder.
    const QString outside = QDir::cleanPath(userSceneDir() + QStringLiteral("/../escaped.scene.json"));
    for (const QString& name : {QString(), QStringLiteral("../escaped"), QStringLiteral("a/b"),
                                QStringLiteral("a\\b"), QStringLiteral(".."), QStringLiteral("x..y")})
    {
        context.exportScene(name);
        EXPECT_TRUE(logged(log, QStringLiteral("Invalid scene name: ") + name)) << name.toStdString();
    }
    // One box for each of the six refused names. "x..y" is among them although it would stay in
    // the folder: two dots in a row are refused anywhere in a name.
    EXPECT_EQ(boxes.texts.size(), 6);
    EXPECT_TRUE(boxes.texts.value(1).startsWith("Error: [X000] Failed to create scene. "))
        << boxes.texts.value(1).toStdString();
    EXPECT_FALSE(QFileInfo::exists(outside));
    // An empty folder also rules out that a bad name was repaired and saved under another one.
    EXPECT_EQ(QDir(userSceneDir()).entryList(QDir::Files), QStringList());

    context.exportScene(QStringLiteral("シーン1"));
    EXPECT_EQ(files(), QStringList{"シーン1.scene.json"});
    EXPECT_EQ(boxes.texts.size(), 6);
}

TEST_F(SceneContextTest, RemovesOnlyASavedSceneFileOfTheSceneFolder)
{
    addStrips();
    Qml::SceneContext& context = makeScenes();
    context.exportScene(QStringLiteral("keep"));
    context.exportScene(QStringLiteral("gone"));
    // A directory with a proper scene name, in the right place: only the check that the path is a
    // file can refuse it.
    QDir().mkpath(scenePath("folder"));
    const QString other = QDir::home().filePath(QStringLiteral("other.scene.json"));
    writeFile(other, "{}");
    const QString wrongSuffix = userSceneDir() + QStringLiteral("/notes.json");
    writeFile(wrongSuffix, "{}");
    const QString nested = userSceneDir() + QStringLiteral("/sub/inner.scene.json");
    writeFile(nested, "{}");
    // The text of this path starts with the scene folder, yet "sub/../.." leads to that folder's
    // parent. A check that compared only the beginning of the path would let it through.
    const QString climbing = userSceneDir() + QStringLiteral("/sub/../../outside.scene.json");
    writeFile(climbing, "{}");

    LogCapture log;
    struct Case
    {
        QString path;
        const char* line;
    };
    // Only the first path is absent and gets the "does not exist" line. The others exist, so they
    // get past that check and must be refused for their place, suffix or kind.
    const Case refused[] = {
        {scenePath("missing"), "File does not exist:"},
        {scenePath("folder"), "Failed to remove file:"},
        {other, "Failed to remove file:"},
        {wrongSuffix, "Failed to remove file:"},
        {nested, "Failed to remove file:"},
        {climbing, "Failed to remove file:"},
    };
    for (const Case& c : refused)
    {
        EXPECT_FALSE(context.removeScene(c.path)) << c.path.toStdString();
        EXPECT_TRUE(logged(log, QString::fromLatin1(c.line) + QLatin1Char(' ') + c.path))
            << c.path.toStdString();
    }
    for (const QString& path : {scenePath("folder"), other, wrongSuffix, nested, climbing})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(list().rowCount(), 2);

    EXPECT_TRUE(context.removeScene(scenePath("gone")));
    EXPECT_FALSE(QFileInfo::exists(scenePath("gone")));
    EXPECT_EQ(files(), QStringList{"keep.scene.json"});
}

TEST_F(SceneContextTest, OverwritingASavedSceneKeepsItsPropertiesAndTellsTheUser)
{
    addStrips();
    Qml::SceneContext& context = makeScenes();
    context.exportScene(QStringLiteral("first"));
    context.exportScene(QStringLiteral("second"));
    ASSERT_TRUE(list().setData(list().index(1), QStringLiteral("Two"), List::DisplayNameRole));
    ASSERT_TRUE(list().setData(list().index(1), QStringLiteral("Ctrl+2"), List::KeyRole));
    ASSERT_TRUE(list().setData(list().index(1), true, List::BackgroundEnabledRole));
    // A second model makes the new body differ from the saved one: "second" must then hold two
    // models, while "first" still holds one.
    addStrips(QStringLiteral("more"));

    QSignalSpy messages(&context, &Qml::SceneContext::userMessageRequested);
    context.editScene(1);
    const QString path = scenePath("second");
    EXPECT_EQ(SceneDocument::read(path).root.value("models").toArray().size(), 2);
    const QJsonObject stored = property(path);
    EXPECT_EQ(stored.value("name"), "Two");
    EXPECT_EQ(stored.value("shortcut"), "Ctrl+2");
    EXPECT_EQ(stored.value("backgroundEnabled"), true);
    EXPECT_EQ(value(1, List::DisplayNameRole), "Two");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "シーンを上書きしました");
    EXPECT_EQ(messages.at(0).at(1).toString(),
              QUrl::fromLocalFile(userSceneDir() + QLatin1Char('/')).toString());
    // The other saved scene is untouched.
    EXPECT_EQ(SceneDocument::read(scenePath("first")).root.value("models").toArray().size(), 1);

    // Saving under the name again, as the window does after asking, drops the properties.
    context.exportScene(QStringLiteral("second"));
    // This is the difference between the two ways of saving: editScene() carries the property
    // over, exportScene() on the same name writes the scene without it, so the display name falls
    // back to "second".
    EXPECT_TRUE(property(path).isEmpty());
    EXPECT_EQ(value(1, List::DisplayNameRole), "second");

    // A row that is not there changes nothing.
    context.editScene(5);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(SceneContextTest, BusyHoldsWhileASceneIsAppliedAndClearsLater)
{
    addStrips();
    Qml::SceneContext& context = makeScenes();
    context.exportScene(QStringLiteral("saved"));
    QSignalSpy busy(&context, &Qml::SceneContext::busyChanged);
    LogCapture log;
    context.applyScene(scenePath("saved"));
    // Busy is already set when applyScene() returns, but it clears only once the event loop runs,
    // which is why the test has to wait below.
    EXPECT_TRUE(context.busy());
    // A second apply while busy is dropped before it logs anything.
    context.applyScene(scenePath("saved"));
    EXPECT_EQ(log.all().filter(QStringLiteral("Apply scene:")).size(), 1);
    ASSERT_TRUE(busy.wait(10000));
    EXPECT_FALSE(context.busy());
    // One change to busy and one back. The dropped second apply added none.
    EXPECT_EQ(busy.size(), 2);

    // An apply that stops early clears busy at once, after its one box.
    MessageBoxes boxes;
    context.applyScene(scenePath("missing"));
    EXPECT_FALSE(context.busy());
    EXPECT_TRUE(logged(log, QStringLiteral("Cannot read the scene file")));
    EXPECT_EQ(boxes.texts.size(), 1);
    // Two more signals although busy is already false on return: the failed apply switched it on
    // and off within the one call.
    EXPECT_EQ(busy.size(), 4);
}

TEST_F(SceneContextTest, OpensTheSceneFolder)
{
    OpenedUrls opened;
    // The handler takes the place of the desktop's file manager and records the URL. Qt keeps a
    // pointer to the local object, so the handler must be unset before the function ends.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    makeScenes().openSceneFolder();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(userSceneDir())});
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
