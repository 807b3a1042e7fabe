// The model library's list and context over a real hub: the rows the settings hold, the edits,
// registration as a favourite, the error boxes, and the one-at-a-time download of every
// catalogue model from a loopback catalogue server.

#include "catalogue_server.hpp"
#include "hub_fixture.hpp"
#include "online/download_manager.hpp"
#include "qml/common/library_contexts.hpp"
#include "qml/model_list/registered_model_list.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"

#include <vevo/testsupport/modal_answer.hpp>

#include <QAbstractItemModelTester>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace Testing;
using Qml::RegisteredModelContext;
using Qml::RegisteredModelList;

// Fixture for the model tests, laid out like the item one: the list is a reference into context
// and so has to be declared after it.
class RegisteredModelTest : public HubTest
{
protected:
    // Catalogue models named after their files, none installed.
    void setCatalogue(const QString& base, const QStringList& files)
    {
        // The namespace has to be written out, because this member hides the free function of the
        // same name and an unqualified call would find the member.
        Testing::setCatalogue(*hub->downloadManager(), base, QStringLiteral("models"), files);
    }

    QTemporaryDir sources;
    RegisteredModelContext context{hub.get()};
    RegisteredModelList& list = *context.modelList();
};

// Follows one model from registration through lookup, edits and loss of its favourite mark to
// removal, with two catalogue entries beside it to show the sorting.
TEST_F(RegisteredModelTest, RegisteredModelsAreFavouritesWithTheirRoles)
{
    // The files are given as b then a, so the order of the rows later shows that the list sorts
    // them. This test does not fetch them.
    setCatalogue(QStringLiteral("http://127.0.0.1:9"), {QStringLiteral("b.zip"), QStringLiteral("a.zip")});
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString source =
        AppEnvironment::copySampleAs(sources.filePath(QStringLiteral("fox")), QStringLiteral("fox"));
    // Asked with the source path before and after registration, so the answer must turn on the
    // original file and not on the path of the registered copy.
    EXPECT_FALSE(context.existModel(source));
    // The result is the path of the copy under the user model folder. An empty string means
    // failure, as the E000 case in the next test checks.
    const QString registered = context.registerModel(source);
    ASSERT_FALSE(registered.isEmpty());
    EXPECT_TRUE(context.existModel(source));
    EXPECT_TRUE(registered.startsWith(userModelDir() + QStringLiteral("/fox/")));

    // The favourite comes first; a file URL and its plain path are the same row.
    const int row = list.modelIndex(registered);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(list.modelIndex(QUrl::fromLocalFile(registered).toString()), row);
    EXPECT_EQ(list.modelIndex(QStringLiteral("/no/such.model3.json")), -1);
    const QVariantMap entry = list.get(row);
    EXPECT_EQ(QStringList(entry.keys()), (QStringList{"description", "favorite", "iconSrc", "local",
                                                      "modelSrc", "name", "newVersion", "newest"}));
    EXPECT_TRUE(entry.value("favorite").toBool());
    EXPECT_TRUE(entry.value("local").toBool());
    EXPECT_EQ(list.data(list.index(row), Qt::DisplayRole), entry.value("name"));
    // One registered model plus two catalogue entries. a.zip comes directly after the registered
    // one although the catalogue named b.zip first.
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.get(1).value("name"), QStringLiteral("a.zip"));
    EXPECT_FALSE(list.get(1).value("local").toBool());

    // As in the item test, stored is both the expected result of setData and the choice between
    // the new and the old value on reading back.
    struct Edit
    {
        const char* what;
        QModelIndex index;
        QVariant value;
        int role;
        bool stored;
    };
    // Kept for the whole table, which works because no edit in it moves the row. The favourite
    // role does re-sort the list, so it is tried separately afterwards with a fresh index.
    const QModelIndex at = list.index(row);
    const Edit edits[] = {
        {"unchanged name", at, entry.value("name"), RegisteredModelList::NameRole, false},
        {"invalid value", at, QVariant(), RegisteredModelList::NameRole, false},
        {"invalid index", QModelIndex(), QStringLiteral("x"), RegisteredModelList::NameRole, false},
        {"read-only source", at, QStringLiteral("file:///x"), RegisteredModelList::ModelSrcRole, false},
        {"read-only local", at, false, RegisteredModelList::LocalRole, false},
        {"description", at, QStringLiteral("a fox"), RegisteredModelList::DescriptionRole, true},
    };
    for (const Edit& edit : edits)
    {
        SCOPED_TRACE(edit.what);
        const QVariant before = list.data(edit.index, edit.role);
        EXPECT_EQ(list.setData(edit.index, edit.value, edit.role), edit.stored);
        EXPECT_EQ(list.data(edit.index, edit.role), edit.stored ? edit.value : before);
    }

    // Unfavouring re-sorts: installed still before the catalogue.
    EXPECT_TRUE(list.setData(list.index(row), false, RegisteredModelList::FavoriteRole));
    EXPECT_EQ(list.modelIndex(registered), 0);
    EXPECT_FALSE(list.get(0).value("favorite").toBool());

    // A foreign or missing address changes nothing and asks nothing.
    context.unregisterModel(QStringLiteral("http://127.0.0.1:9/models/a.zip"));
    context.unregisterModel(QUrl::fromLocalFile(QStringLiteral("/no/such.model3.json")).toString());
    EXPECT_EQ(list.rowCount(), 3);
    context.unregisterModel(QUrl::fromLocalFile(registered).toString());
    EXPECT_EQ(list.modelIndex(registered), -1);
    EXPECT_FALSE(context.existModel(source));
}

// Runs each failing call with an answer ready for its box and compares the code at the start of
// the text. Where the call returns something, the action also checks its failure value: -1 for a
// scene, an empty result for a model or an icon.
TEST_F(RegisteredModelTest, FailuresShowTheirCodedBoxes)
{
    // The single entry gives updateModel(0) a real row to work on and leaves row 7 outside the
    // list for the icon case.
    setCatalogue(QStringLiteral("http://127.0.0.1:9"), {QStringLiteral("a.zip")});
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"[L010]", [&] { EXPECT_EQ(context.addScene(QString()), -1); }},
        {"[E000]",
         [&] { EXPECT_TRUE(context.registerModel(QStringLiteral("/no/such.model3.json")).isEmpty()); }},
        {"[E302]",
         [&] { EXPECT_TRUE(list.registerIcon(7, QUrl::fromLocalFile(QStringLiteral("/x.png"))).isEmpty()); }},
        {"[E400]", [&] { context.downloadModel(QString()); }},
        {"[E400]", [&] { context.updateModel(0); }}, // a catalogue entry has no newer version
    };
    for (const auto& [code, action] : cases)
    {
        SCOPED_TRACE(code);
        QString text;
        // Tells a box that never appeared apart from one with empty text; text alone would look
        // the same in both cases.
        bool answered = false;
        // Has to be set up before the action, because a modal box would otherwise hold up the call
        // with nobody to close it.
        vevo::testsupport::acceptMessageBox(&text, &answered);
        action();
        EXPECT_TRUE(vevo::testsupport::dialogsClosed());
        EXPECT_TRUE(answered);
        EXPECT_TRUE(text.startsWith(QLatin1String(code))) << text.toStdString();
    }
    EXPECT_FALSE(context.busy());
}

TEST_F(RegisteredModelTest, DownloadAllFetchesOneAtATime)
{
    // One server lasts through all the cases. Their file names begin with different letters, so a
    // file left from an earlier case cannot answer a later request.
    CatalogueServer server;
    struct Case
    {
        const char* what;
        QStringList served; // the catalogue's files; "-" in front: not served, "0" in front: empty
        QList<float> progress;
    };
    const Case cases[] = {
        {"four", {"m1.zip", "m2.zip", "m3.zip", "m4.zip"}, {0.25F, 0.5F, 0.75F, 0.0F}},
        {"one", {"n1.zip"}, {0.0F}},
        {"a failure and an empty reply mid-batch",
         {"f1.zip", "-f2.zip", "0f3.zip", "f4.zip"},
         {0.25F, 0.5F, 0.75F, 0.0F}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QStringList files;
        // Taken by value because the mark is cut off below, while the table itself is const.
        for (QString file : c.served)
        {
            // front() needs a non-empty string, so no entry in the table may be empty. "0f3.zip"
            // becomes f3.zip with an empty body, "-f2.zip" becomes f2.zip with no file behind it,
            // and "f1.zip" stays as it is.
            const QChar mark = file.front();
            if (mark == u'-' || mark == u'0')
            {
                file.remove(0, 1);
            }
            if (mark != u'-')
            {
                server.put(QStringLiteral("models/") + file,
                           mark == u'0' ? QByteArray() : QByteArray("not a zip"));
            }
            // Added whether or not the file was put on the server, so the catalogue lists f2.zip
            // and the batch really asks for it and fails.
            files.append(file);
        }
        setCatalogue(server.baseUrl(), files);
        QList<float> progress;
        const auto connection = QObject::connect(&context, &RegisteredModelContext::progressChanged, &context,
                                                 [&] { progress.append(context.progress()); });
        context.downloadAllModels();
        EXPECT_TRUE(context.busy());
        // A second call and a completion of an address outside the batch change nothing.
        context.downloadAllModels();
        Q_EMIT hub->downloadManager()->modelDownloaded(QUrl(QStringLiteral("http://elsewhere/x.zip")), "x");
        // The batch moves on as replies arrive, so the event loop has to run here until the
        // context is no longer busy.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !context.busy(); }, 60000));
        // The lambda holds a reference to this round's progress list, while context lives on into
        // the next round. Without the disconnect, later signals would write to a list that no
        // longer exists.
        QObject::disconnect(connection);
        // The mixed case expects the same values as four good files, so a failed or empty reply
        // counts as a step and does not stop the batch. With a single file the first step is also
        // the last, which leaves just the reset to 0.
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(context.progress(), 0.0F);
    }

    // Nothing to fetch: never busy.
    setCatalogue(server.baseUrl(), {});
    QSignalSpy busy(&context, &RegisteredModelContext::busyChanged);
    context.downloadAllModels();
    // An empty catalogue must not cause even a short switch to busy, which the spy would have
    // recorded.
    EXPECT_TRUE(busy.isEmpty());
    EXPECT_FALSE(context.busy());
}

TEST_F(RegisteredModelTest, NewModelFlagSignalsOnlyChanges)
{
    EXPECT_EQ(context.objectName(), QStringLiteral("Select"));
    EXPECT_EQ(list.objectName(), QStringLiteral("Registered Model List"));
    QSignalSpy changed(&context, &RegisteredModelContext::hasNewModelChanged);
    // Setting the value the flag already has must stay silent; the flipped value below gives
    // exactly one signal. Starting from the current value keeps the test independent of the flag's
    // default.
    context.setHasNewModel(context.hasNewModel());
    EXPECT_TRUE(changed.isEmpty());
    context.setHasNewModel(!context.hasNewModel());
    EXPECT_EQ(changed.size(), 1);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
