// The background library's list and context over a real hub: the file checks of the two
// dialogs, the large-video question, removal by URL or path, the new-background flag and the
// one-at-a-time download of the catalogue backgrounds from a loopback catalogue server.

#include "catalogue_server.hpp"
#include "hub_fixture.hpp"
#include "online/download_manager.hpp"
#include "qml/background/background_list.hpp"
#include "qml/common/library_contexts.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "test_support.hpp"

#include <vevo/testsupport/save_dialog_answer.hpp>

#include <QAbstractItemModelTester>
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
using Qml::BackgroundContext;
using Qml::BackgroundList;

// Holds zero bytes, so a plain conversion to QByteArray would stop at the first one. Pass the
// length as sizeof gifBytes - 1, which drops only the terminator.
const char gifBytes[] = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
const char svgBytes[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"/>";

class BackgroundTest : public HubTest
{
protected:
    // Runs after the hub, context and list are built; mkpath also succeeds when the folder already
    // exists.
    BackgroundTest() { QDir().mkpath(userBackgroundDir()); }

    // Writes a source file outside the user background folder. A size of 0 or more then cuts or
    // extends it to that length, which makes a 100 MiB file without holding its bytes in memory;
    // -1 leaves the bytes as they are.
    QString file(const QString& name, const QByteArray& bytes, qint64 size = -1) const
    {
        const QString path = sources.filePath(name);
        writeFile(path, bytes);
        if (size >= 0)
        {
            QFile resized(path);
            EXPECT_TRUE(resized.resize(size));
        }
        return path;
    }

    // Answers the next file dialog with path, and, when one is expected, the error box after it;
    // the box's text.
    QString choose(const QString& path, bool box, const std::function<void()>& action)
    {
        // The answers are set up before action() runs, because a modal dialog blocks inside it and
        // nothing after the call could reach it.
        vevo::testsupport::answerSaveDialog(path);
        QString text;
        bool answered = false;
        if (box)
        {
            vevo::testsupport::answerModal<QMessageBox>(
                [&text](QMessageBox& shown)
                {
                    text = shown.text();
                    shown.accept();
                },
                &answered);
        }
        action();
        EXPECT_TRUE(vevo::testsupport::dialogsClosed());
        // answered is set only through the pointer given to answerModal, so an expected box that
        // does not appear fails here.
        EXPECT_EQ(answered, box);
        return text;
    }

    QTemporaryDir sources;
    // Built from the base fixture's hub, which therefore exists before it and outlives it; list
    // refers into the context and must stay declared after it.
    BackgroundContext context{hub.get()};
    BackgroundList& list = *context.backgroundList();
};

TEST_F(BackgroundTest, DialogsCheckTheKindAndTheVideoSize)
{
    // Watches the model through every insertion below and aborts the test program on a breach of
    // the item model rules.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy asked(&context, &BackgroundContext::sizeCheckRequired);
    // The files are written while the table is built. The last two rows mark the limit: one byte
    // under largeVideoBytes registers at once, exactly largeVideoBytes asks first.
    const struct
    {
        const char* what;
        bool video;
        QString path;
        const char* box; // empty: registered
        bool asks;
    } cases[] = {
        {"a PNG picture", false, file("a.png", pngBytes()), "", false},
        {"a GIF picture", false, file("b.gif", QByteArray(gifBytes, sizeof gifBytes - 1)), "", false},
        {"an SVG picture", false, file("c.svg", svgBytes), "", false},
        {"a video as a picture", false, file("d.mp4", QByteArray(64, '\0')), "画像ファイルではありません",
         false},
        {"a picture as a video", true, file("e.png", pngBytes()), "動画ファイルではありません", false},
        {"a video one byte under 100 MiB", true,
         file("f.mp4", QByteArray(64, '\0'), BackgroundContext::largeVideoBytes - 1), "", false},
        {"a video of 100 MiB", true, file("g.mp4", QByteArray(64, '\0'), BackgroundContext::largeVideoBytes),
         "", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, since backgrounds registered by earlier cases stay in the
        // list.
        const int rows = list.rowCount();
        asked.clear();
        const QString box =
            choose(c.path, *c.box, [&] { c.video ? context.registerVideo() : context.registerBackground(); });
        EXPECT_EQ(box, QString::fromUtf8(c.box));
        EXPECT_EQ(asked.size(), c.asks ? 1 : 0);
        // An error box or a size question each stop the registration: g.mp4 shows no box but asks,
        // so it adds no row and no copy in the user folder yet.
        const bool registered = !*c.box && !c.asks;
        EXPECT_EQ(list.rowCount(), rows + (registered ? 1 : 0));
        EXPECT_EQ(QFileInfo::exists(userBackgroundDir() + u'/' + QFileInfo(c.path).fileName()), registered);
    }
    // The confirmed large video registers without further checks.
    context.registerVideo(cases[6].path);
    // The index 6 used above is g.mp4, so a case inserted before it in the table must move that
    // index.
    EXPECT_TRUE(QFileInfo::exists(userBackgroundDir() + QStringLiteral("/g.mp4")));

    // Rows read as the settings hold them; a row outside the list has the six keys, invalid.
    const QVariantMap outside = list.get(99);
    // A QVariantMap returns its keys sorted, so the expected list has to be alphabetical.
    EXPECT_EQ(QStringList(outside.keys()),
              (QStringList{"fileType", "local", "name", "newVersion", "newest", "path"}));
    EXPECT_FALSE(outside.value("name").isValid());
    QStringList types;
    for (int row = 0; row < list.rowCount(); ++row)
    {
        types.append(list.get(row).value("fileType").toString());
        EXPECT_TRUE(list.get(row).value("local").toBool());
    }
    // Sorted so that the check does not depend on row order: a, b and c give three images, f and g
    // two videos.
    types.sort();
    EXPECT_EQ(types, (QStringList{"image", "image", "image", "video", "video"}));
}

TEST_F(BackgroundTest, RemovalTakesAFileUrlOrAPlainPath)
{
    // The overload taking a path opens no dialog and does not check the kind, so PNG files do as
    // quick entries here.
    context.registerVideo(file("a.png", pngBytes()));
    context.registerVideo(file("b.png", pngBytes()));
    ASSERT_EQ(list.rowCount(), 2);
    context.unregisterBackground(
        QUrl::fromLocalFile(userBackgroundDir() + QStringLiteral("/a.png")).toString());
    context.unregisterBackground(userBackgroundDir() + QStringLiteral("/b.png"));
    EXPECT_EQ(list.rowCount(), 0);

    bool answered = false;
    QString text;
    vevo::testsupport::answerModal<QMessageBox>(
        [&](QMessageBox& box)
        {
            text = box.text();
            box.accept();
        },
        &answered);
    // This path was never registered, so the call ends in an error box; its answer had to be
    // prepared first.
    context.unregisterBackground(userBackgroundDir() + QStringLiteral("/gone.png"));
    EXPECT_TRUE(vevo::testsupport::dialogsClosed());
    EXPECT_TRUE(answered);
    EXPECT_TRUE(text.startsWith(QStringLiteral("[E101]"))) << text.toStdString();
}

TEST_F(BackgroundTest, NewBackgroundFlagSignalsEveryCall)
{
    EXPECT_EQ(context.objectName(), QStringLiteral("Background"));
    EXPECT_EQ(list.objectName(), QStringLiteral("Background List"));
    QSignalSpy changed(&context, &BackgroundContext::hasNewBackgroundChanged);
    context.setHasNewBackground(false);
    context.setHasNewBackground(false);
    // Both calls pass false, so the second changes nothing, yet each one emits the signal.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_FALSE(context.hasNewBackground());
}

TEST_F(BackgroundTest, DownloadAllFetchesOneAtATimeAndInstalls)
{
    CatalogueServer server;
    const QStringList files{"p1.png", "p2.png", "p3.png", "p4.png"};
    for (const QString& name : files)
    {
        server.put(QStringLiteral("backgrounds/") + name, pngBytes());
    }
    setCatalogue(*hub->downloadManager(), server.baseUrl(), QStringLiteral("backgrounds"), files);
    // The order matters: the catalogue is set first, the settings then rebuild their background
    // list from it, and reset() makes the model show the result. The four rows exist before any
    // file is downloaded.
    hub->settings()->updateBackgroundList();
    list.reset();
    ASSERT_EQ(list.rowCount(), 4);
    QList<float> progress;
    QObject::connect(&context, &BackgroundContext::progressChanged, &context,
                     [&] { progress.append(context.progress()); });
    context.downloadAllBackgrounds();
    // Busy is already set when the call returns; the downloads go on in the event loop that
    // qWaitFor runs below.
    EXPECT_TRUE(context.busy());
    // A second call while busy must start nothing: another run would add values to the progress
    // list checked below.
    context.downloadAllBackgrounds();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context.busy(); }, 60000));
    // One value per finished file out of four: 1/4, 2/4, 3/4, then 0 instead of 1, as the end of
    // the run resets it. Quarters are exact in a float, so comparing for equality holds.
    EXPECT_EQ(progress, (QList<float>{0.25F, 0.5F, 0.75F, 0.0F}));
    for (const QString& name : files)
    {
        // Catalogue files are installed under a prefixed name, so p1.png becomes
        // selvo_official_p1.png.
        EXPECT_TRUE(QFileInfo::exists(userBackgroundDir() + QStringLiteral("/selvo_official_") + name));
    }

    // Nothing left to fetch: never busy.
    QSignalSpy busy(&context, &BackgroundContext::busyChanged);
    context.downloadAllBackgrounds();
    EXPECT_TRUE(busy.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
