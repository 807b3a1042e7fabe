// The item library's list and context over a real hub: registration through the dialogs of each
// kind with its folder names, the roles and edits, the error boxes, placing items in the current
// scene, loading and saving item settings, the new-entry flags and the one-at-a-time download of
// every catalogue item from a loopback catalogue server.

#include "catalogue_server.hpp"
#include "hub_fixture.hpp"
#include "online/download_manager.hpp"
#include "online/file_api_manager.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/item_list/registered_item_list.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "test_support.hpp"

#include <gifkit/gif_writer.h>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/save_dialog_answer.hpp>

#include <QAbstractItemModelTester>
#include <QFileDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Qml::RegisteredItemContext;
using Qml::RegisteredItemList;
using vevo::testsupport::LogCapture;

// The GIF's frame count comes from the caller, so one helper can serve for still and moving
// pictures. The test that registers spin.gif asks for three frames of 4 by 4 pixels.
QByteArray gif(int frames)
{
    const std::vector<std::uint8_t> bytes = gifkit::writeGif(gifkit::solidFrames(4, 4, frames, 100));
    // The length is passed explicitly because GIF data holds zero bytes, and a constructor without
    // it would stop at the first one. QByteArray copies the bytes, so the result outlives the
    // local vector.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Answers the next file dialog with path (an empty path cancels it).
void chooseNext(const QString& path)
{
    // The answer has to be set up before the call that opens the dialog, which is why chooseNext
    // stands before registerItem, loadItem or registerIcon in the tests below.
    vevo::testsupport::answerSaveDialog(path);
}

// Fixture for the item tests: a context and its list over the hub that HubTest supplies. The
// member initialisers run before the constructor body, so the context exists before the user item
// folder is made.
class RegisteredItemTest : public HubTest
{
protected:
    RegisteredItemTest() { QDir().mkpath(userItemDir()); }

    // Writes bytes under name in the temporary folder and returns the full path, so a call can be
    // nested straight inside chooseNext.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = sources.filePath(name);
        writeFile(path, bytes);
        return path;
    }
    // Looks a plain path up by its file URL. The result is -1 when no row holds it, so the tests
    // use ASSERT_GE(row, 0) before reading the row.
    int rowOf(const QString& path) const { return list.itemIndex(QUrl::fromLocalFile(path).toString()); }

    // Holds the files the dialogs pick. It lies outside the user item folder, so a registered path
    // under userItemDir() shows that registration made a copy there. The folder is deleted with
    // the fixture.
    QTemporaryDir sources;
    RegisteredItemContext context{hub.get()};
    // A reference into context, so it must stay declared after it: members are initialised in
    // declaration order.
    RegisteredItemList& list = *context.itemList();
};

// Registers one picture three times, then checks where the copies land, which roles an entry
// shows, which edits are accepted and what removal deletes.
TEST_F(RegisteredItemTest, RegisteredItemsGetFreeFolderNamesAndTheirRoles)
{
    // Watches the list's change signals for the whole test and aborts on the first breach of the
    // item model rules, such as rows added without the matching begin and end calls.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString picture = file(QStringLiteral("a.png"), pngBytes());
    // The same file is picked in all three rounds, so the second and third meet a folder name that
    // is already taken. dialogsClosed() comes before the next answer is set up, which keeps one
    // round's dialog out of the next.
    for (int i = 0; i < 3; ++i)
    {
        chooseNext(picture);
        context.registerItem(QStringLiteral("still"));
        vevo::testsupport::dialogsClosed();
    }
    // The base name of a.png gives the folder "a". The later copies get the first free number, "a
    // (1)" and "a (2)", while the file inside keeps its own name.
    const QString folders[] = {QStringLiteral("a"), QStringLiteral("a (1)"), QStringLiteral("a (2)")};
    for (const QString& folder : folders)
    {
        const QString registered = userItemDir() + u'/' + folder + QStringLiteral("/a.png");
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QFileInfo::exists(registered));
        const int row = rowOf(registered);
        ASSERT_GE(row, 0);
        // rowOf asks with a file URL and this asks with the plain path; both forms must find the
        // same row.
        EXPECT_EQ(list.itemIndex(registered), row);
        EXPECT_TRUE(list.get(row).value("favorite").toBool());
        EXPECT_EQ(list.get(row).value("type"), QStringLiteral("still"));
    }
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(hub->settings()->lastSelectedDir(), sources.path());
    EXPECT_EQ(list.itemIndex(QStringLiteral("/no/such.png")), -1);

    const QVariantMap entry = list.get(0);
    // QVariantMap keeps its keys sorted, so the expected names are in alphabetical order, not in
    // role order. A role added to the list must be added here at its sorted place.
    EXPECT_EQ(QStringList(entry.keys()),
              (QStringList{"description", "effectorWeight", "favorite", "fps", "icon", "local", "name",
                           "newVersion", "newest", "path", "type"}));
    EXPECT_TRUE(entry.value("local").toBool());
    EXPECT_EQ(list.data(list.index(0), Qt::DisplayRole), entry.value("name"));
    {
        LogCapture log;
        EXPECT_FALSE(list.data(list.index(0), RegisteredItemList::PhysicsWeightRole).isValid());
        EXPECT_FALSE(list.data(list.index(0), RegisteredItemList::BreathRole).isValid());
        EXPECT_FALSE(list.setData(list.index(0), 0.5, RegisteredItemList::BreathRole));
        // Two reads and one write touch deprecated roles above, and each logs its own warning: 2 +
        // 1 = 3.
        EXPECT_EQ(log.warnings().filter(QStringLiteral("Deprecated role!!")).size(), 3);
    }
    // The numbers themselves are pinned, not just the names. Qt::UserRole is 256, so these are
    // UserRole + 6 and UserRole + 12; inserting or dropping a role before them would shift them
    // and fail here.
    EXPECT_EQ(list.roleNames().value(262), "physicsWeight");
    EXPECT_EQ(list.roleNames().value(268), "effectorWeight");

    // One attempted edit. The stored flag serves twice: it is the result expected from setData,
    // and it decides whether the role must afterwards read as the new value or as the old one.
    struct Edit
    {
        const char* what;
        QModelIndex index;
        QVariant value;
        int role;
        bool stored;
    };
    const QModelIndex at = list.index(0);
    const Edit edits[] = {
        {"unchanged name", at, entry.value("name"), RegisteredItemList::NameRole, false},
        {"invalid value", at, QVariant(), RegisteredItemList::NameRole, false},
        {"invalid index", QModelIndex(), QStringLiteral("x"), RegisteredItemList::NameRole, false},
        {"read-only path", at, QStringLiteral("file:///x"), RegisteredItemList::PathRole, false},
        {"read-only type", at, QStringLiteral("animated"), RegisteredItemList::TypeRole, false},
        {"description", at, QStringLiteral("a star"), RegisteredItemList::DescriptionRole, true},
        {"fps", at, 12, RegisteredItemList::FpsRole, true},
        {"effector weight", at, 0.25F, RegisteredItemList::EffectorWeightRole, true},
    };
    for (const Edit& edit : edits)
    {
        SCOPED_TRACE(edit.what);
        // Read afresh for each edit, so a refused one is compared with the state just before it.
        // For the invalid index both reads give an invalid QVariant, which compare equal. For fps,
        // setData must return true and the role must then read 12.
        const QVariant before = list.data(edit.index, edit.role);
        EXPECT_EQ(list.setData(edit.index, edit.value, edit.role), edit.stored);
        EXPECT_EQ(list.data(edit.index, edit.role), edit.stored ? edit.value : before);
    }

    // Removing by file URL deletes the item's folder; the others stay.
    const QString first = userItemDir() + QStringLiteral("/a/a.png");
    context.unregisterItem(QUrl::fromLocalFile(first).toString());
    EXPECT_FALSE(QFileInfo::exists(userItemDir() + QStringLiteral("/a")));
    EXPECT_EQ(rowOf(first), -1);
    EXPECT_EQ(list.rowCount(), 2);
}

// Covers a model, a folder of numbered pictures and a GIF, each chosen through a dialog, and
// checks the path and type each one is registered under.
TEST_F(RegisteredItemTest, EachKindAsksForItsOwnFiles)
{
    QDir(sources.path()).mkdir(QStringLiteral("frames"));
    writeFile(sources.filePath(QStringLiteral("frames/001.png")), pngBytes());
    writeFile(sources.filePath(QStringLiteral("frames/002.png")), pngBytes());
    const QString sample =
        AppEnvironment::copySampleAs(sources.filePath(QStringLiteral("fox")), QStringLiteral("fox"));
    // One registration: folder is passed on as registerItem's second argument, and registered is
    // the path the new row must carry. A file goes into a folder named after it, so spin.gif
    // becomes spin/spin.gif, while a picture folder is registered as the folder itself.
    const struct
    {
        const char* kind;
        bool folder;
        QString path;
        QString registered;
        const char* type;
    } cases[] = {
        {"Tavrin", false, sample, userItemDir() + QStringLiteral("/fox/fox.model3.json"), "Tavrin"},
        {"animated", true, sources.filePath(QStringLiteral("frames")),
         userItemDir() + QStringLiteral("/frames"), "animated"},
        {"animated", false, file(QStringLiteral("spin.gif"), gif(3)),
         userItemDir() + QStringLiteral("/spin/spin.gif"), "animated"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path.toStdString());
        chooseNext(c.path);
        // The registration runs inside the helper, which hands back the text of a message box.
        // Empty text means that no error was shown, and any other text is printed by the check
        // below.
        const QString box = vevo::testsupport::messageBoxTextOf(
            [&] { context.registerItem(QString::fromLatin1(c.kind), c.folder); });
        EXPECT_TRUE(box.isEmpty()) << box.toStdString();
        const int row = rowOf(c.registered);
        ASSERT_GE(row, 0);
        EXPECT_EQ(list.get(row).value("type"), QString::fromLatin1(c.type));
    }
    // Both frames arrived and no other file was put beside them.
    EXPECT_EQ(QDir(userItemDir() + QStringLiteral("/frames")).entryList(QDir::Files).size(), 2);

    // A cancelled dialog registers nothing.
    chooseNext(QString());
    context.registerItem(QStringLiteral("still"));
    vevo::testsupport::dialogsClosed();
    EXPECT_EQ(list.rowCount(), 3);
}

// Runs one failing action after another and checks the start of the box it shows, and that the
// number of rows stays as it was.
TEST_F(RegisteredItemTest, FailuresShowTheirBoxes)
{
    QDir(sources.path()).mkdir(QStringLiteral("empty"));
    const QString picture = file(QStringLiteral("star.png"), pngBytes());
    // This good item gives the "no newer version" case a real row to update, so its failure comes
    // from the missing address and not from a bad row.
    chooseNext(picture);
    context.registerItem(QStringLiteral("still"));
    vevo::testsupport::dialogsClosed();
    const QString registered = userItemDir() + QStringLiteral("/star/star.png");
    ASSERT_GE(rowOf(registered), 0);
    // A registered picture spoilt afterwards cannot be placed.
    chooseNext(file(QStringLiteral("broken.png"), pngBytes()));
    context.registerItem(QStringLiteral("still"));
    vevo::testsupport::dialogsClosed();
    const QString broken = userItemDir() + QStringLiteral("/broken/broken.png");
    ASSERT_GE(rowOf(broken), 0);
    // Overwrites the registered copy and not the source. The entry stays in the list, so addItem
    // gets past the lookup and fails at loading the picture.
    writeFile(broken, "not a picture");
    // A current scene is needed for the broken picture to reach its error box; without one addItem
    // just logs a warning and shows nothing, as the placing test below checks.
    hub->addScene();

    // One failure: the action to run and the text its box must begin with. Some actions open a
    // file dialog too, so they set up their own answer first.
    const struct
    {
        const char* what;
        std::function<void()> action;
        const char* box;
    } cases[] = {
        {"a folder without pictures",
         [&]
         {
             chooseNext(sources.filePath(QStringLiteral("empty")));
             context.registerItem(QStringLiteral("animated"), true);
         },
         "登録に失敗しました。対応したフォーマットの連番画像のフォルダを指定してください。"},
        {"a file inside the item folder",
         [&]
         {
             // The file lies directly in the user item folder and belongs to no item. Picking it
             // must be refused, since registration would be copying from the folder it copies
             // into.
             writeFile(userItemDir() + QStringLiteral("/loose.png"), pngBytes());
             chooseNext(userItemDir() + QStringLiteral("/loose.png"));
             context.registerItem(QStringLiteral("still"));
             vevo::testsupport::dialogsClosed();
         },
         "[E002]アイテムの登録に失敗しました。 Direct Item Path!"},
        {"a removed file",
         [&] { context.unregisterItem(QUrl::fromLocalFile(sources.filePath("gone.png")).toString()); },
         "[E102]アイテムの登録解除に失敗しました。 Invalid Path! (Settings::unregisterItem)"},
        {"a picture that does not load", [&] { context.addItem(QUrl::fromLocalFile(broken).toString()); },
         "[E200]アイテムの追加に失敗しました。 "},
        {"an icon for a row outside the list",
         [&]
         {
             chooseNext(picture);
             // Two items, star and broken, are registered at this point, so the valid rows are 0
             // and 1 and row 9 is outside the list.
             list.registerIcon(9, QJSValue());
         },
         "[E302]アイテムアイコンの登録に失敗しました。"},
        {"no address to fetch", [&] { context.downloadItem(QString(), QStringLiteral("still")); },
         "[E400]アイテムのダウンロードに失敗しました。 Empty URL!"},
        {"no newer version", [&] { context.updateItem(rowOf(registered)); },
         "[E400]アイテムのダウンロードに失敗しました。 Empty URL!"},
        {"a save without a document to write",
         [&] { context.saveItem(QStringLiteral("http://127.0.0.1:9/x.zip")); },
         "[L100]保存に失敗しました。 "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int rows = list.rowCount();
        const QString box = vevo::testsupport::messageBoxTextOf(c.action);
        // Matching the beginning lets a box carry further detail after its code and message. The
        // expected texts are Japanese, hence the conversion from UTF-8.
        EXPECT_TRUE(box.startsWith(QString::fromUtf8(c.box))) << box.toStdString();
        EXPECT_EQ(list.rowCount(), rows);
    }
    // A failed folder registration must leave the source folder alone and must not leave an empty
    // item folder behind.
    EXPECT_TRUE(QDir(sources.filePath(QStringLiteral("empty"))).exists());
    EXPECT_FALSE(QFileInfo::exists(userItemDir() + QStringLiteral("/empty")));
    // Two of the cases try to start a download without an address; neither may leave the context
    // marked as busy.
    EXPECT_FALSE(context.busy());
}

// Tries to place an item first without a scene, then with an empty address, an unregistered file
// and a registered one.
TEST_F(RegisteredItemTest, ItemsArePlacedInTheCurrentSceneOnly)
{
    chooseNext(file(QStringLiteral("star.png"), pngBytes()));
    context.registerItem(QStringLiteral("still"));
    vevo::testsupport::dialogsClosed();
    const QString url = QUrl::fromLocalFile(userItemDir() + QStringLiteral("/star/star.png")).toString();
    {
        LogCapture log;
        EXPECT_TRUE(vevo::testsupport::messageBoxTextOf([&] { context.addItem(url); }).isEmpty());
        // No scene exists yet, so the item is dropped with a warning and no box. contains() on a
        // string list compares whole strings, so the logged text must match exactly; the filter()
        // further down accepts a part of it.
        EXPECT_TRUE(log.warnings().contains(QStringLiteral("Failed to add item!! No current scene!!")));
    }
    Scene* scene = hub->addScene();
    ASSERT_EQ(hub->currentScene(), scene);
    // added is the growth expected in the scene, and a null warning means the log is not checked.
    // The scene goes from 0 to 0 items in the first two cases and from 0 to 1 in the last.
    const struct
    {
        QString url;
        const char* warning;
        int added;
    } cases[] = {
        {QString(), "Invalid URL!!", 0},
        {QUrl::fromLocalFile(file(QStringLiteral("loose.png"), pngBytes())).toString(), "Unregistered URL!!",
         0},
        {url, nullptr, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url.toStdString());
        const qsizetype before = scene->items().size();
        LogCapture log;
        EXPECT_TRUE(vevo::testsupport::messageBoxTextOf([&] { context.addItem(c.url); }).isEmpty());
        EXPECT_EQ(scene->items().size(), before + c.added);
        if (c.warning)
        {
            EXPECT_FALSE(log.warnings().filter(QString::fromLatin1(c.warning)).isEmpty());
        }
    }
    // Trying to place loose.png must not register it as a side effect, so star.png is still the
    // one row.
    EXPECT_EQ(list.rowCount(), 1);
}

// Saves an item's settings, changes the entry, loads the saved document back, and then tries
// documents that cannot be read.
TEST_F(RegisteredItemTest, SavedSettingsLoadBackAndABadDocumentChangesNothing)
{
    chooseNext(file(QStringLiteral("star.png"), pngBytes()));
    context.registerItem(QStringLiteral("still"));
    vevo::testsupport::dialogsClosed();
    const QString path = userItemDir() + QStringLiteral("/star/star.png");
    const QString url = QUrl::fromLocalFile(path).toString();
    // Looks the row up again on every use, because a QModelIndex is not meant to be kept while the
    // model changes and an edit may move the row.
    const auto at = [&] { return list.index(rowOf(path)); };
    ASSERT_TRUE(list.setData(at(), QStringLiteral("Star"), RegisteredItemList::NameRole));
    ASSERT_TRUE(list.setData(at(), QStringLiteral("bright"), RegisteredItemList::DescriptionRole));
    ASSERT_TRUE(list.setData(at(), 0.75F, RegisteredItemList::EffectorWeightRole));
    EXPECT_TRUE(vevo::testsupport::messageBoxTextOf([&] { context.saveItem(url); }).isEmpty());
    // The document's name is not assumed, just its ending. value(0) gives an empty string when
    // nothing matches, so a missing document fails the assertion below instead of reading past the
    // end of the list.
    const QString document =
        QDir(userItemDir() + QStringLiteral("/star")).entryList({"*.vevo.json"}).value(0);
    ASSERT_FALSE(document.isEmpty());
    const QString saved = sources.filePath(QStringLiteral("star.vevo.json"));
    // The copy is what the dialog picks later, so loading is tested with a document from outside
    // the item's own folder. QFile::copy returns false if the target exists.
    ASSERT_TRUE(QFile::copy(userItemDir() + QStringLiteral("/star/") + document, saved));

    // Name and description now differ from the saved ones, so finding "Star" and "bright" again
    // can only come from the load. The effector weight is left at 0.75 and must still be that
    // afterwards.
    ASSERT_TRUE(list.setData(at(), QStringLiteral("Changed"), RegisteredItemList::NameRole));
    ASSERT_TRUE(list.setData(at(), QStringLiteral("dull"), RegisteredItemList::DescriptionRole));
    QSignalSpy loaded(&context, &RegisteredItemContext::itemLoaded);
    chooseNext(saved);
    EXPECT_TRUE(vevo::testsupport::messageBoxTextOf([&] { context.loadItem(url); }).isEmpty());
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(list.get(rowOf(path)).value("name"), QStringLiteral("Star"));
    EXPECT_EQ(list.get(rowOf(path)).value("description"), QStringLiteral("bright"));
    EXPECT_FLOAT_EQ(list.get(rowOf(path)).value("effectorWeight").toFloat(), 0.75F);

    // A document that does not read changes nothing in the entry, and the failure is told.
    const QVariantMap before = list.get(rowOf(path));
    // The first document is not JSON at all; the second is valid JSON but has an array at the top
    // where a settings document has an object.
    for (const QByteArray& bad : {QByteArray("{ not json"), QByteArray("[1, 2]")})
    {
        SCOPED_TRACE(bad.toStdString());
        chooseNext(file(QStringLiteral("bad.vevo.json"), bad));
        const QString box = vevo::testsupport::messageBoxTextOf([&] { context.loadItem(url); });
        EXPECT_TRUE(box.startsWith(QStringLiteral("[L010]"))) << box.toStdString();
        // Compares the whole entry, so a partly applied document would show in whichever role it
        // touched.
        EXPECT_EQ(list.get(rowOf(path)), before);
    }
    // A cancelled dialog loads nothing.
    chooseNext(QString());
    context.loadItem(url);
    vevo::testsupport::dialogsClosed();
    // Still the one signal from the good load: neither the two bad documents nor the cancelled
    // dialog may report an item as loaded.
    EXPECT_EQ(loaded.size(), 1);
}

TEST_F(RegisteredItemTest, NewItemFlagsSignalEveryCallAndDownloadsClearTheirKind)
{
    EXPECT_EQ(context.objectName(), QStringLiteral("RegisteredItemContext"));
    EXPECT_EQ(list.objectName(), QStringLiteral("RegisteredItemList"));
    QSignalSpy still(&context, &RegisteredItemContext::hasNewStillItemChanged);
    // Both calls set the value the flag already has, and both must signal, so the count is 2. The
    // model library's flag behaves differently and signals changes alone.
    context.setHasNewStillItem(context.hasNewStillItem());
    context.setHasNewStillItem(context.hasNewStillItem());
    EXPECT_EQ(still.size(), 2);

    context.setHasNewTavrinItem(true);
    context.setHasNewAnimatedItem(true);
    context.setHasNewStillItem(true);
    // Attached before the first download starts, so neither failure can be missed.
    QSignalSpy failed(hub->downloadManager(), &DownloadManager::downloadFailed);
    context.downloadItem(QStringLiteral("http://127.0.0.1:9/items/a.zip"), QStringLiteral("still"));
    EXPECT_FALSE(context.hasNewStillItem());
    EXPECT_TRUE(context.hasNewTavrinItem());
    EXPECT_TRUE(context.hasNewAnimatedItem());
    // A kind that matches no flag clears none of them, yet the download is still started; that is
    // why two failures are awaited below.
    context.downloadItem(QStringLiteral("http://127.0.0.1:9/items/b.zip"), QStringLiteral("other"));
    EXPECT_TRUE(context.hasNewTavrinItem());
    EXPECT_TRUE(context.hasNewAnimatedItem());
    // qWaitFor runs the event loop, through which the network replies arrive. Without it the spy
    // would stay empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed.size() == 2; }, 60000));

    // Any other kind asks for nothing.
    bool asked = false;
    // Should a file dialog open after all, it is rejected instead of blocking the test, and asked
    // records that it appeared.
    vevo::testsupport::answerModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); }, &asked, 0);
    context.registerItem(QStringLiteral("model"));
    EXPECT_FALSE(asked);
}

TEST_F(RegisteredItemTest, DownloadAllFetchesOneAtATimeAndClearsEveryFlag)
{
    CatalogueServer server;
    const QStringList files{"i1.zip", "i2.zip", "i3.zip", "i4.zip"};
    for (const QString& name : files)
    {
        // The replies are not real archives. Progress is expected to advance with each finished
        // fetch, so the contents do not matter to the sequence checked below.
        server.put(QStringLiteral("items/") + name, QByteArray("not a zip"));
    }
    setCatalogue(*hub->downloadManager(), server.baseUrl(), QStringLiteral("items"), files);
    // Order matters: the catalogue is given to the manager first, the settings then rebuild their
    // items from it, and the list reloads from the settings. The four rows asserted below depend
    // on all three steps.
    hub->settings()->updateItemList();
    list.reload();
    ASSERT_EQ(list.rowCount(), 4);
    context.setHasNewTavrinItem(true);
    context.setHasNewAnimatedItem(true);
    context.setHasNewStillItem(true);
    QList<float> progress;
    QObject::connect(&context, &RegisteredItemContext::progressChanged, &context,
                     [&] { progress.append(context.progress()); });
    context.downloadAllItems();
    EXPECT_TRUE(context.busy());
    EXPECT_FALSE(context.hasNewTavrinItem() || context.hasNewAnimatedItem() || context.hasNewStillItem());
    // The batch is already busy here, so a second call must be ignored. The signal sent by hand
    // next carries an address outside the batch and must not count as a step. Either one taking
    // effect would disturb the recorded progress.
    context.downloadAllItems();
    Q_EMIT hub->downloadManager()->itemDownloaded(QUrl(QStringLiteral("http://elsewhere/x.zip")), "x");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context.busy(); }, 60000));
    // Four files give 1/4, 2/4 and 3/4; the last one resets progress to 0 instead of reporting 1.
    EXPECT_EQ(progress, (QList<float>{0.25F, 0.5F, 0.75F, 0.0F}));

    // While the file client has too many downloads in flight, the batch cannot start.
    for (int i = 0; i <= ModelUploader::FileApiManager::maxDownloads; ++i)
    {
        // The loop's bound is inclusive, so one download more than maxDownloads is started, and
        // each start must be accepted. The replies are not waited for, which keeps them in flight
        // when the batch is tried.
        ASSERT_TRUE(
            hub->downloadManager()->download(QUrl(server.baseUrl() + QStringLiteral("/busy%1").arg(i))));
    }
    const QString refused = vevo::testsupport::messageBoxTextOf([&] { context.downloadAllItems(); });
    EXPECT_EQ(refused, QStringLiteral("[E401]アイテムのダウンロードに失敗しました。 Too many download!"));
    EXPECT_FALSE(context.busy());

    // Nothing to fetch: never busy.
    setCatalogue(*hub->downloadManager(), server.baseUrl(), QStringLiteral("items"), {});
    hub->settings()->updateItemList();
    QSignalSpy busy(&context, &RegisteredItemContext::busyChanged);
    context.downloadAllItems();
    // The spy would also catch a brief switch to busy and back, which a look at busy() after the
    // call could not.
    EXPECT_TRUE(busy.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
