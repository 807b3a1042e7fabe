// The effect presets over a real hub scene: the list's rows, a saved preset applied again
// restores the chain, the name that finds an existing preset, the folder import's names, depth
// and links, the unreadable and non-JSON files, removal outside the effect folder, and the
// one-at-a-time download of the catalogue presets from a loopback catalogue server.

#include "catalogue_server.hpp"
#include "core/image_provider.hpp"
#include "hub_fixture.hpp"
#include "qml/effect/effect_context.hpp"
#include "qml/effect/effect_list.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "test_support.hpp"

#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/zip_folder.hpp>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Qml::EffectContext;
using Qml::EffectList;

// Saves, lists, applies, imports, removes and downloads effect presets through the effect context,
// and checks the outcome in the scene's effect object, the list's rows and the folders on disk. A
// saved preset is a folder in the user effect folder holding a .effect.json file and an icon. The
// context writes and applies presets, the settings signal what was registered or unregistered, and
// the list shows the rows. Rows follow saves and removals by themselves, but a test that changes
// preset files or the catalogue behind the context's back has to call updateEffectList() first.
// This constant is the one shader layer that the test presets carry.
const QJsonObject brightness{
    {"enabled", true}, {"id", "Brightness"}, {"value", QJsonObject{{"brightness", 0.5}}}};

// The order of the members matters: context needs the scene's id, and list refers to an object
// obtained from context, so each has to be declared after the one it uses.
class EffectPresetTest : public HubTest
{
protected:
    EffectPresetTest() : scene(hub->addScene()), context(hub.get(), scene->id(), nullptr)
    {
        // Makes sure the effect folder exists before a test lists or fills it.
        QDir().mkpath(userEffectDir());
    }
    // The body of a destructor runs before the members go, so the flush happens while context and
    // sources still exist.
    ~EffectPresetTest() override { flushDeletes(); }

    // A preset file at relative below the sources, holding the overall target with one layer.
    QString preset(const QString& relative, const QByteArray& bytes = {}) const
    {
        const QString path = sources.filePath(relative);
        // relative may name folders that do not exist yet, such as sub/s.effect.json.
        QDir().mkpath(QFileInfo(path).path());
        // Empty bytes stand for the default document, so this helper cannot write an empty file.
        writeFile(path, bytes.isEmpty() ? overallDocument() : bytes);
        return path;
    }
    static QByteArray overallDocument()
    {
        return QJsonDocument(QJsonObject{{"overall", QJsonObject{{"shaderEffect", QJsonArray{brightness}}}}})
            .toJson();
    }

    // Saves the scene's effects as a preset of that name, with a 400 × 300 capture as its icon.
    void save(const QString& name)
    {
        // The image path given to the context is a key of the hub's image provider, not a file
        // name. The picture has to be registered under it before createEffect() and can be taken
        // out afterwards.
        const QString key = QStringLiteral("screenshot/test/") + name;
        QImage picture(400, 300, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        hub->imageProvider()->addImage(key, picture, nullptr);
        context.setFileName(name);
        context.setImagePath(key);
        // The four numbers are fractions of the picture: from the left edge to 0.5 of 400 and over
        // the full height, which cuts out 200 × 300.
        context.createEffect(0.0F, 0.0F, 0.5F, 1.0F);
        hub->imageProvider()->removeImage(key);
    }

    QStringList folders() const
    {
        // Sorted by name, so that the expected lists can be written down in a fixed order.
        QStringList names = QDir(userEffectDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        return names;
    }

    QTemporaryDir sources;
    Scene* scene;
    EffectContext context;
    EffectList& list = *context.effectPresetList();
};

TEST_F(EffectPresetTest, ASavedPresetAppliedAgainRestoresTheChain)
{
    // In Warning mode the tester logs a broken model rule instead of ending the test. It watches
    // the list through the reset, the load and the renaming below.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(list.objectName(), QStringLiteral("Effect List"));
    EXPECT_EQ(context.list(), &list);
    scene->overallEffect()->importObj(QJsonObject{{"shaderEffect", QJsonArray{brightness}}});
    const QJsonObject before = scene->createEffectObject();
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);

    save(QStringLiteral("p1"));
    EXPECT_EQ(reset.size(), 1);
    const QString folder = userEffectDir() + QStringLiteral("/p1");
    const QJsonObject written =
        QJsonDocument::fromJson(readFile(folder + QStringLiteral("/p1.effect.json"))).object();
    // The names entry is the one thing a preset has beyond the scene's effect object. Once it is
    // taken out of this copy, the rest has to equal what the scene gave before saving.
    QJsonObject withoutNames = written;
    EXPECT_EQ(withoutNames.take(QStringLiteral("names")),
              QJsonValue(QJsonObject{{hub->settings()->language(), QStringLiteral("p1")}}));
    EXPECT_EQ(withoutNames, before);
    // The left half of the 400 × 300 picture, scaled so that its shorter side is 200.
    EXPECT_EQ(QImage(folder + QStringLiteral("/ico_p1.png")).size(), QSize(200, 300));

    ASSERT_EQ(list.rowCount(), 1);
    const QModelIndex row = list.index(0);
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), QStringLiteral("p1"));
    EXPECT_EQ(row.data(EffectList::FileNameRole).toString(), QStringLiteral("p1"));
    EXPECT_EQ(row.data(EffectList::PathRole).toUrl(),
              QUrl::fromLocalFile(folder + QStringLiteral("/p1.effect.json")));
    EXPECT_EQ(row.data(EffectList::IconRole).toUrl().fileName(), QStringLiteral("ico_p1.png"));
    EXPECT_TRUE(row.data(EffectList::LocalRole).toBool());
    EXPECT_FALSE(row.data(EffectList::NewestRole).toBool());
    EXPECT_FALSE(row.data(EffectList::NewVersionRole).toBool());
    // One past the last role has to give an invalid value.
    EXPECT_FALSE(row.data(EffectList::NewVersionRole + 1).isValid());
    EXPECT_EQ(list.get(0).value(QStringLiteral("jsonPath")), row.data(EffectList::PathRole));
    EXPECT_EQ(context.effectList(), QStringList{QStringLiteral("p1")});

    context.resetAllEffect();
    // Shows that the reset really changed the chain. Without this, the comparison after loading
    // would also pass if loadEffect() did nothing.
    EXPECT_NE(scene->createEffectObject(), before);
    context.loadEffect(0);
    EXPECT_EQ(scene->createEffectObject(), before);

    // A language change renames the rows in place.
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // Picks whichever of the first two languages is not the current one, since setting the same
    // index again would be no change.
    hub->settings()->setLanguageIndex(hub->settings()->languageIndex() == 0 ? 1 : 0);
    ASSERT_EQ(changed.size(), 1);
    // The third argument of dataChanged is the list of roles.
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{EffectList::FileNameRole});
}

TEST_F(EffectPresetTest, TheWholeNameBeforeTheSuffixFindsAnExistingPreset)
{
    save(QStringLiteral("a.b"));
    save(QStringLiteral("plain"));
    ASSERT_EQ(list.rowCount(), 2);
    // The file of the first preset is a.b.effect.json. A name cut at the first dot would make "a"
    // match, and a comparison by prefix would make "plai" match, so both have to be reported as
    // not existing.
    const struct
    {
        const char* typed;
        bool exists;
    } cases[] = {{"a.b", true}, {"a", false}, {"plain", true}, {"plai", false}, {"", false}};
    for (const auto& c : cases)
    {
        context.setFileName(QString::fromUtf8(c.typed));
        EXPECT_EQ(context.existEffect(), c.exists) << c.typed;
    }
    // Saving over it replaces the one folder.
    save(QStringLiteral("a.b"));
    // Three saves leave two folders.
    EXPECT_EQ(folders(), (QStringList{QStringLiteral("a.b"), QStringLiteral("plain")}));
}

TEST_F(EffectPresetTest, ANameOnTwoRowsAppliesTheFirst)
{
    // Two folders whose presets carry one display name.
    scene->overallEffect()->importObj(QJsonObject{{"shaderEffect", QJsonArray{brightness}}});
    save(QStringLiteral("one"));
    // The second preset is saved with all targets off, so the two differ by the brightness layer
    // and the scene shows which one was applied.
    context.resetAllEffect();
    save(QStringLiteral("two"));
    for (const QString& name : {QStringLiteral("one"), QStringLiteral("two")})
    {
        const QString file = userEffectDir() + u'/' + name + u'/' + name + QStringLiteral(".effect.json");
        QJsonObject object = QJsonDocument::fromJson(readFile(file)).object();
        // Both files get the same name in the current language. Their folders stay different,
        // which is how the test tells them apart.
        object.insert(QStringLiteral("names"), QJsonObject{{hub->settings()->language(), "same"}});
        writeFile(file, QJsonDocument(object).toJson());
    }
    // The files were changed directly on disk, so the list has to be read again before the rows
    // show the new name.
    hub->settings()->updateEffectList();
    ASSERT_EQ(context.effectList(), (QStringList{QStringLiteral("same"), QStringLiteral("same")}));
    // The order of two rows with equal names is not assumed. The path of row 0 tells which folder
    // came first, and the expected number of layers follows from it: 1 for "one", 0 for "two".
    const QString first = list.index(0).data(EffectList::PathRole).toUrl().toLocalFile();
    const bool firstHasTheLayer = first.contains(QStringLiteral("/one/"));

    context.loadEffect(QStringLiteral("nobody"));
    // The targets were off before, and a name that no row carries applies neither preset.
    EXPECT_FALSE(scene->overallEffect()->enabled());
    context.loadEffect(QStringLiteral("same"));
    EXPECT_EQ(scene->overallEffect()->shaderEffect()->shaderList().size(), firstHasTheLayer ? 1 : 0);
}

TEST_F(EffectPresetTest, UnreadableAndNonJsonPresetFiles)
{
    scene->overallEffect()->importObj(QJsonObject{{"shaderEffect", QJsonArray{brightness}}});
    save(QStringLiteral("broken"));
    const QJsonObject chain = scene->createEffectObject();
    const QString file = userEffectDir() + QStringLiteral("/broken/broken.effect.json");

    // Gone: the error box, and the targets stay.
    QFile::rename(file, file + QStringLiteral(".gone"));
    // loadEffectObject() passes the failure on as an exception, while loadEffect() turns it into a
    // message box.
    EXPECT_THROW(context.loadEffectObject(QUrl::fromLocalFile(file)), std::runtime_error);
    EXPECT_EQ(vevo::testsupport::messageBoxTextOf([&] { context.loadEffect(0); }),
              QStringLiteral("Failed to open json file!"));
    EXPECT_EQ(scene->createEffectObject(), chain);
    // Index 7 lies beyond the single row and gets a text of its own, different from that of a
    // missing file.
    EXPECT_EQ(vevo::testsupport::messageBoxTextOf([&] { context.loadEffect(7); }),
              QStringLiteral("Invalid index!"));

    // Not an object: every target is reset.
    QFile::rename(file + QStringLiteral(".gone"), file);
    // Cut-off JSON yields an empty object and no exception, unlike the missing file above.
    // Applying an empty object switches the targets off, so the brightness layer from the start is
    // gone.
    writeFile(file, "[1, 2");
    EXPECT_TRUE(context.loadEffectObject(QUrl::fromLocalFile(file)).isEmpty());
    context.loadEffect(0);
    EXPECT_FALSE(scene->overallEffect()->enabled());
    EXPECT_TRUE(scene->overallEffect()->shaderEffect()->shaderList().isEmpty());
}

TEST_F(EffectPresetTest, AFolderImportTakesOnlyPresetFilesAndFollowsNoLinks)
{
    // Of these five files, x.effect.json and sub/s.effect.json get a preset folder. The name with
    // a further dot, the one without a dot before "effect" and the file in a hidden folder add
    // none.
    preset(QStringLiteral("x.effect.json"));
    preset(QStringLiteral("x.y.effect.json"));
    preset(QStringLiteral("xeffect.json"));
    preset(QStringLiteral(".hidden/h.effect.json"));
    preset(QStringLiteral("sub/s.effect.json"));
    // Sixteen folders below the chosen one are walked, the seventeenth is not.
    QString deep = QStringLiteral("d");
    // deep starts as one folder, so the fifteen rounds from 2 to 16 make it sixteen.
    // deep.effect.json lies in the sixteenth folder, deeper.effect.json in the seventeenth.
    for (int level = 2; level <= 16; ++level)
        deep += QStringLiteral("/d");
    preset(deep + QStringLiteral("/deep.effect.json"));
    preset(deep + QStringLiteral("/d/deeper.effect.json"));
    // A link to a folder outside and one back up to the chosen folder.
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("o.effect.json")), overallDocument());
    ASSERT_TRUE(QFile::link(outside.path(), sources.filePath(QStringLiteral("out"))));
    // This link closes a circle, sub/up leading back to the folder that holds sub. A walk that
    // followed it would come past the same files again.
    ASSERT_TRUE(QFile::link(sources.path(), sources.filePath(QStringLiteral("sub/up"))));

    QSignalSpy registered(hub->settings(), &Settings::effectRegistered);
    context.registerEffects(sources.path());
    EXPECT_EQ(folders(), (QStringList{QStringLiteral("deep"), QStringLiteral("s"), QStringLiteral("x")}));
    // One signal for each of the three installed presets, so the skipped files are silent as well.
    EXPECT_EQ(registered.size(), 3);
    EXPECT_EQ(list.rowCount(), 3);

    // Files already in their own preset folders copy nothing and signal nothing.
    registered.clear();
    // Importing the effect folder into itself would make each preset both source and target.
    context.registerEffects(userEffectDir());
    EXPECT_TRUE(registered.isEmpty());
    context.registerEffects(QString());
    EXPECT_TRUE(registered.isEmpty());
}

TEST_F(EffectPresetTest, ASaveOrImportFailureShowsItsBox)
{
    // Each case sets all it needs on the shared context, and the action runs inside
    // messageBoxTextOf(), which returns the text of the box that came up.
    const struct
    {
        std::function<void()> action;
        const char* text;
    } cases[] = {
        {[this] { save(QStringLiteral("../out")); }, "[E003] Failed to create effect. Invalid effect name!"},
        {[this]
         {
             context.setFileName(QStringLiteral("noPicture"));
             context.setImagePath(QString());
             context.createEffect(0, 0, 1, 1);
         },
         "[E003] Failed to create effect. Empty path!"},
        {[this]
         {
             // The preset's name would be empty.
             preset(QStringLiteral("bad/ .effect.json"));
             context.registerEffects(sources.filePath(QStringLiteral("bad")));
         },
         "[E003] Failed to register effect. Invalid FileName!"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(vevo::testsupport::messageBoxTextOf(c.action), QString::fromUtf8(c.text));
    }
    // A refused save or import leaves no half-made folder behind.
    EXPECT_TRUE(folders().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(userEffectDir() + QStringLiteral("/../out")));
}

TEST_F(EffectPresetTest, RemovalTakesOnlyAPresetFolderOfTheEffectFolder)
{
    save(QStringLiteral("keep"));
    // This file has the shape of a real preset, a folder and a file of one name. Its place outside
    // the effect folder is the one reason to refuse it.
    const QString outsideFile = preset(QStringLiteral("elsewhere/elsewhere.effect.json"));
    QSignalSpy removed(hub->settings(), &Settings::effectUnregistered);
    context.unregisterEffect(QUrl::fromLocalFile(outsideFile).toString());
    // This path lies directly in the effect folder, with no preset folder of its own. Removing the
    // folder around it would take the whole effect folder and every preset in it, so the row for
    // "keep" has to survive.
    context.unregisterEffect(
        QUrl::fromLocalFile(userEffectDir() + QStringLiteral("/x.effect.json")).toString());
    EXPECT_TRUE(QFileInfo::exists(outsideFile));
    EXPECT_TRUE(removed.isEmpty());
    EXPECT_EQ(list.rowCount(), 1);

    // A file URL and a plain path alike.
    context.unregisterEffect(list.index(0).data(EffectList::PathRole).toUrl().toString());
    EXPECT_TRUE(folders().isEmpty());
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(EffectPresetTest, DownloadAllFetchesOneAtATimeAndInstalls)
{
    CatalogueServer server;
    const QStringList files{"glow.zip", "rain.zip"};
    for (const QString& file : files)
    {
        const QString name = QFileInfo(file).baseName();
        // A fresh folder for each round, so that each archive holds one preset. The archive is
        // handed to the server before the folder is deleted at the end of the round.
        QTemporaryDir packed;
        writeFile(packed.filePath(name + u'/' + name + QStringLiteral(".effect.json")), overallDocument());
        server.put(QStringLiteral("effects/") + file, vevo::testsupport::zipFolder(packed.path()));
    }
    setCatalogue(*hub->downloadManager(), server.baseUrl(), QStringLiteral("effects"), files);
    hub->settings()->updateEffectList();
    list.reset();
    ASSERT_EQ(list.rowCount(), 2);
    // Catalogue entries that are not installed have rows too, with LocalRole false until their
    // download is done.
    EXPECT_FALSE(list.index(0).data(EffectList::LocalRole).toBool());
    QList<float> progress;
    QObject::connect(&context, &EffectContext::progressChanged, &context,
                     [&] { progress.append(context.progress()); });
    hub->settings()->setHasNewEffect(true);
    context.downloadAllEffects();
    EXPECT_TRUE(context.busy());
    // The mark goes as soon as the download starts, not when it ends.
    EXPECT_FALSE(context.hasNewEffect());
    // A second request while the first is running must not start over or queue the files twice.
    // The exact progress list below would show further steps if it did.
    context.downloadAllEffects();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context.busy(); }, 60000));
    // One of two files done gives 0.5. The end is reported as 0 and not as 1, since the progress
    // goes back once nothing is running.
    EXPECT_EQ(progress, (QList<float>{0.5F, 0.0F}));
    // Downloaded presets are installed under a prefixed folder name: glow.zip becomes
    // selvo_official_glow.
    EXPECT_EQ(folders(),
              (QStringList{QStringLiteral("selvo_official_glow"), QStringLiteral("selvo_official_rain")}));
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_TRUE(list.index(0).data(EffectList::LocalRole).toBool());

    // Nothing left to fetch: never busy; a row beyond the list is an [E400] box.
    QSignalSpy busy(&context, &EffectContext::busyChanged);
    context.downloadAllEffects();
    EXPECT_TRUE(busy.isEmpty());
    EXPECT_EQ(vevo::testsupport::messageBoxTextOf([&] { context.updateEffect(5); }),
              QStringLiteral("[E400] Failed to download effect. Invalid index!"));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
