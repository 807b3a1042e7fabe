// The motion list and context over a hub scene: rows and roles, what setData passes on and what
// it refuses, following the model's own motion count only, the key items, and adding and
// removing motion files with their failure boxes.
#include "motion_fixture.hpp"
#include "qml/motion/motion_context.hpp"
#include "qml/motion/motion_list.hpp"
#include "scene/motion_action.hpp"
#include "scene/trigger.hpp"

#include "settings/settings.hpp"

#include <vevo/testsupport/modal_answer.hpp>
#include <vevo/testsupport/served_events.hpp>

#include <QAbstractItemModelTester>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using List = Qml::MotionList;
using vevo::testsupport::LogCapture;

// Drives a motion context the way a view would, by roles, URLs and the file dialog, and checks the
// outcome on the model's MotionAction objects and on disk. A test calls makeMotions first, since
// list(), at() and set() go through the context it stores; null is a valid model there. Row
// numbers match positions in motionActions(), so a write to row 0 is checked on action 0. Values
// go down through setData and come back through the action's signals, while a changed motion count
// resets the whole list. Replaced key registrations end in the event loop, which is why some
// checks come after flushDeletes().
class MotionContextTest : public MotionTest
{
protected:
    Qml::MotionContext& makeMotions(Model* model)
    {
        // The old context, if there is one, is destroyed by this assignment, and references to it
        // or to its list end with it.
        motions = std::make_unique<Qml::MotionContext>(scene, model, nullptr);
        return *motions;
    }
    QAbstractItemModel& list() const { return *motions->motions(); }
    QVariant at(int row, int role) const { return list().index(row, 0).data(role); }
    bool set(int row, int role, const QVariant& value)
    {
        // An index past the last row is passed on as it is, so the tests can also try rows that do
        // not exist.
        return list().setData(list().index(row, 0), value, role);
    }

    ~MotionContextTest() override
    {
        // The context goes first and the flush second, so that deletions it has put off run before
        // the base fixture gives up the scene.
        motions.reset();
        flushDeletes();
    }

    std::unique_ptr<Qml::MotionContext> motions;
};

TEST_F(MotionContextTest, RowsMirrorTheModelsMotionsWithTheirRoles)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    Qml::MotionContext& context = makeMotions(model);
    QAbstractItemModelTester tester(&list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(context.objectName(), QStringLiteral("Motions"));
    EXPECT_EQ(list().objectName(), QStringLiteral("Motion List"));
    EXPECT_EQ(context.modelName(), model->displayName());
    EXPECT_EQ(context.modelId(), model->id());
    ASSERT_EQ(list().rowCount(), model->motionActions().size());
    // The shared key test writes to rows 0 and 1, so the sample needs at least two motions.
    ASSERT_GE(list().rowCount(), 2);

    const int idle = rowOf(list(), Qt::DisplayRole, QStringLiteral("idle.motion3.json"));
    ASSERT_GE(idle, 0);
    // The row found by file name is used directly as a position in motionActions(), which holds as
    // long as the list keeps the model's order.
    MotionAction* action = model->motionActions().at(idle);
    EXPECT_EQ(at(idle, Qt::UserRole).toString(), action->path());
    EXPECT_EQ(at(idle, List::FileRole).toString(), QStringLiteral("motions/idle.motion3.json"));
    EXPECT_EQ(at(idle, List::IndexRole).toInt(), action->index());
    EXPECT_EQ(at(idle, List::NameRole).toString(), QStringLiteral("idle"));
    EXPECT_EQ(at(idle, List::DurationRole).toLongLong(), action->duration().count());
    // Role and action would also agree if both were 0; this shows that a real length was found for
    // the motion.
    EXPECT_GT(at(idle, List::DurationRole).toLongLong(), 0);
    EXPECT_EQ(at(idle, List::EventNameRole).toString(), action->eventName());
    EXPECT_GE(at(idle, List::ModelJsonIndexRole).toInt(), 0);
    EXPECT_FALSE(at(idle, List::RunningRole).toBool());
    EXPECT_FALSE(at(idle, List::DuplicateRole).toBool());

    const QHash<int, QByteArray> names = list().roleNames();
    // The display role plus the 17 numbers from 256 to 272 make 18. A new role changes this count,
    // and one inserted in the middle also moves the fixed numbers below.
    EXPECT_EQ(names.size(), 18);
    EXPECT_EQ(names.value(0), "display");
    EXPECT_EQ(names.value(256), "path");
    EXPECT_EQ(names.value(265), "mtnRunning");
    EXPECT_EQ(names.value(272), "toggle");

    // Key items over the model's clear and stop actions.
    ASSERT_NE(context.clearKeyItem(), nullptr);
    ASSERT_NE(context.stopKeyItem(), nullptr);
}

TEST_F(MotionContextTest, SetDataWritesThroughTheActionAndRefusesUnchangedAndReadOnlyRoles)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    makeMotions(model);
    QAbstractItemModelTester tester(&list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The loop below reads this action directly, to show that row 0 really reached the model.
    MotionAction* first = model->motionActions().at(0);
    QSignalSpy changed(&list(), &QAbstractItemModel::dataChanged);

    struct Write
    {
        int role;
        QVariant value;
        // Reads the value from the action without going through the list. It runs after the write,
        // so it must fetch the value afresh and not hold one from when the table was built.
        std::function<QVariant()> actual;
    };
    // The three flags are negated while the table is built, so they differ from the sample's state
    // whatever it is. The fixed values rely on the sample not holding them already, since an equal
    // value would be refused. Running comes last and stays on until it is switched off after the
    // loop.
    const QList<Write> writes{
        {List::NameRole, QStringLiteral("Wave"), [&] { return QVariant(first->name()); }},
        {List::FadeInRole, 250, [&] { return QVariant(qint64(first->fadeIn().count())); }},
        {List::FadeOutRole, 750, [&] { return QVariant(qint64(first->fadeOut().count())); }},
        {List::EventNameRole, QStringLiteral("Loop"), [&] { return QVariant(first->eventName()); }},
        {List::ToggleRole, !first->isHotkeyToggle(), [&] { return QVariant(first->isHotkeyToggle()); }},
        {List::OverridingPhysicsRole, !first->isOverridingPhysics(),
         [&] { return QVariant(first->isOverridingPhysics()); }},
        {List::BackgroundEnabledRole, !first->hotkey()->isBackgroundEnabled(),
         [&] { return QVariant(first->hotkey()->isBackgroundEnabled()); }},
        {List::KeyRole, QStringLiteral("Ctrl+M"),
         [&] { return QVariant(first->hotkey()->keyCombinationString()); }},
        {List::RunningRole, true, [&] { return QVariant(first->running()); }},
    };
    for (const Write& write : writes)
    {
        SCOPED_TRACE(list().roleNames().value(write.role).toStdString());
        // Drops the signals of the previous entry, so that an old one cannot pass for this role's.
        changed.clear();
        EXPECT_TRUE(set(0, write.role, write.value));
        // Compared as text because the types differ: 250 goes in as an int and comes back as a
        // qint64, yet both read "250".
        EXPECT_EQ(write.actual().toString(), write.value.toString());
        EXPECT_EQ(at(0, write.role).toString(), write.value.toString());
        // The row refreshes through the action's own signal, naming the role.
        bool named = false;
        // One write may cause several dataChanged signals, so one that matches is enough. Argument
        // 0 is the top left index and argument 2 the list of changed roles.
        for (const QList<QVariant>& signal : changed)
            named = named || (signal.at(0).toModelIndex().row() == 0 &&
                              signal.at(2).value<QList<int>>().contains(write.role));
        EXPECT_TRUE(named);
        // The same value again is no write at all.
        changed.clear();
        // This also guards against loops: a view that writes back what it has just read must not
        // set off another refresh.
        EXPECT_FALSE(set(0, write.role, write.value));
        EXPECT_TRUE(changed.isEmpty());
    }
    // The key written under KeyRole in the loop can be read under KeySequenceRole as well.
    EXPECT_EQ(at(0, List::KeySequenceRole).toString(), QStringLiteral("Ctrl+M"));
    EXPECT_TRUE(set(0, List::RunningRole, false));
    EXPECT_FALSE(first->running());

    // Read-only roles and numbers outside the table.
    LogCapture log;
    // Eight roles that can be read but not written, and 400, which stands for no role at all.
    for (const int role : {0, 256, List::FileRole, List::IndexRole, List::DurationRole, List::LoopCountRole,
                           List::ModelJsonIndexRole, List::DuplicateRole, 400})
    {
        SCOPED_TRACE(role);
        EXPECT_FALSE(set(0, role, QStringLiteral("x")));
    }
    // One warning for each of the nine roles, 400 included.
    EXPECT_EQ(log.warnings().filter(QStringLiteral("Invalid role in MotionList::setData:")).size(), 9);
    // The number 400 also brings up this second message, which the count above leaves out because
    // its text differs.
    EXPECT_TRUE(logged(log, QStringLiteral("Unknown role in MotionList:")));
    // Rows run from 0 to rowCount() - 1, so this index is the first one past the end.
    EXPECT_FALSE(set(list().rowCount(), List::NameRole, QStringLiteral("past the end")));
}

TEST_F(MotionContextTest, SharedKeysMarkBothRowsAndAnEmptyKeyClearsTheHotkey)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    makeMotions(model);
    // A key used by a single row is no duplicate, so the mark must come from the second row taking
    // it.
    ASSERT_TRUE(set(0, List::KeyRole, QStringLiteral("Ctrl+Shift+F7")));
    EXPECT_FALSE(at(0, List::DuplicateRole).toBool());
    QSignalSpy changed(&list(), &QAbstractItemModel::dataChanged);
    // Written under KeySequenceRole this time, so both key roles accept writes. Row 0 gets its
    // mark without being written to.
    ASSERT_TRUE(set(1, List::KeySequenceRole, QStringLiteral("Ctrl+Shift+F7")));
    EXPECT_TRUE(at(0, List::DuplicateRole).toBool());
    EXPECT_TRUE(at(1, List::DuplicateRole).toBool());

    // Another key on one row clears both marks.
    ASSERT_TRUE(set(1, List::KeyRole, QStringLiteral("Ctrl+Shift+F8")));
    // The replaced registration ends when the event loop deletes it.
    flushDeletes();
    EXPECT_FALSE(at(0, List::DuplicateRole).toBool());
    EXPECT_FALSE(at(1, List::DuplicateRole).toBool());

    // The same key on both, then one cleared: empty reads and no mark.
    ASSERT_TRUE(set(1, List::KeyRole, QStringLiteral("Ctrl+Shift+F7")));
    // An empty string removes the hotkey and is not refused as a bad key.
    ASSERT_TRUE(set(0, List::KeyRole, QString()));
    // As above, the old registration still counts until it is deleted, so the marks are read after
    // the flush.
    flushDeletes();
    EXPECT_EQ(at(0, List::KeyRole).toString(), QString());
    EXPECT_EQ(at(0, List::KeySequenceRole).toString(), QString());
    EXPECT_FALSE(at(0, List::DuplicateRole).toBool());
    // Row 1 keeps its key and loses only the mark, since no other row shares that key now.
    EXPECT_FALSE(at(1, List::DuplicateRole).toBool());
    EXPECT_EQ(model->motionActions().at(0)->hotkey()->keyCombinationString(), QString());
}

TEST_F(MotionContextTest, OnlyItsOwnModelsMotionCountRebuildsTheRows)
{
    Model* own = addSample();
    Model* other = addSample(QStringLiteral("Bar"));
    ASSERT_TRUE(own && other);
    Qml::MotionContext& context = makeMotions(own);
    QAbstractItemModelTester tester(&list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&list(), &QAbstractItemModel::modelReset);
    // Later counts are measured against this number, so the test does not depend on how many
    // motions the sample has.
    const int rows = list().rowCount();

    // A valid motion in the private home, outside both model folders, so adding it has to bring in
    // a copy.
    const QString outside = QDir::home().filePath(QStringLiteral("wave.motion3.json"));
    ASSERT_TRUE(
        QFile::copy(QDir(folderOf(*own)).filePath(QStringLiteral("motions/idle.motion3.json")), outside));
    // The other model shares the scene. Its new motion must not reset a list that belongs to this
    // one.
    ASSERT_NE(other->addMotion(outside), nullptr);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(list().rowCount(), rows);

    // The same model again rebuilds nothing but makes new key items and announces them.
    QSignalSpy clear(&context, &Qml::MotionContext::clearKeyChanged);
    QSignalSpy stop(&context, &Qml::MotionContext::stopKeyChanged);
    QSignalSpy name(&context, &Qml::MotionContext::modelNameChanged);
    // Kept just for the comparison below and not dereferenced, because setModel replaces the item.
    Qml::ShortcutItem* oldClear = context.clearKeyItem();
    context.setModel(own);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_NE(context.clearKeyItem(), oldClear);
    EXPECT_EQ(clear.size(), 1);
    EXPECT_EQ(stop.size(), 1);
    // The name is announced although it has not changed. The size is asserted first because at(0)
    // needs an entry.
    ASSERT_EQ(name.size(), 1);
    EXPECT_EQ(name.at(0).at(0).toString(), own->displayName());

    // Its own gains a row through the scene's count signal; the same file twice leaves one.
    EXPECT_TRUE(context.addMotion(QUrl::fromLocalFile(outside)));
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(list().rowCount(), rows + 1);
    // Adding the same file again reports success but adds no row, so callers cannot take true to
    // mean that the list grew.
    EXPECT_TRUE(context.addMotion(QUrl::fromLocalFile(outside)));
    EXPECT_EQ(list().rowCount(), rows + 1);
    // The copy lands at the top of the model's folder, not in its motions folder.
    const QString copy = QDir(folderOf(*own)).filePath(QStringLiteral("wave.motion3.json"));
    const int added = rowOf(list(), Qt::UserRole, copy);
    ASSERT_GE(added, 0);
    // A motion that came with the sample has an index from 0, while an added one reads -1.
    EXPECT_EQ(at(added, List::ModelJsonIndexRole).toInt(), -1);
    EXPECT_EQ(at(added, List::NameRole).toString(), QStringLiteral("wave"));

    // Removing drops the row and keeps the file.
    EXPECT_TRUE(context.removeMotion(copy));
    EXPECT_EQ(list().rowCount(), rows);
    EXPECT_TRUE(QFileInfo::exists(copy));
    // The file is still on disk, but the model no longer holds the motion, so a second removal
    // fails.
    EXPECT_FALSE(context.removeMotion(copy));
}

TEST_F(MotionContextTest, BadFilesShowTheirBoxAndLeaveTheModelAsItWas)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    Qml::MotionContext& context = makeMotions(model);
    const int rows = list().rowCount();
    const QString broken = QDir::home().filePath(QStringLiteral("broken.motion3.json"));
    // The file exists and can be read but is not JSON, which makes it a different failure from the
    // missing file below.
    writeFile(broken, "{ not json");

    MessageBoxes boxes;
    LogCapture log;
    EXPECT_FALSE(context.addMotion(QUrl::fromLocalFile(broken)));
    EXPECT_FALSE(context.addMotion(
        QUrl::fromLocalFile(QDir::home().filePath(QStringLiteral("missing.motion3.json")))));
    // An empty URL fails before a file is involved. It leaves a warning in the log and shows no
    // box.
    EXPECT_FALSE(context.addMotion(QUrl()));
    // Three failed calls give two boxes: one for the broken file, one for the missing file and
    // none for the empty URL.
    EXPECT_EQ(boxes.texts, QStringList(2, QStringLiteral("Error: [X000] Failed to add motion url.")));
    EXPECT_TRUE(logged(log, QStringLiteral("Invalid URL!!")));
    EXPECT_EQ(list().rowCount(), rows);
    // List and model are checked separately, so a motion that was added without a refresh would
    // still be noticed.
    EXPECT_EQ(model->motionActions().size(), rows);
    // A failed add must not leave a copy of the broken file in the model's folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(folderOf(*model)).filePath(QStringLiteral("broken.motion3.json"))));
}

TEST_F(MotionContextTest, WithoutAModelEverythingIsEmptyAndPeerModelsListNothing)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    Qml::MotionContext& context = makeMotions(nullptr);
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_EQ(context.modelName(), QString());
    EXPECT_FALSE(context.modelId().isValid());
    EXPECT_EQ(context.clearKeyItem(), nullptr);
    // With no model there is nothing running, and both calls count that as success. Adding and
    // removing below report failure instead.
    EXPECT_TRUE(context.clearMotion());
    EXPECT_TRUE(context.stopMotion());
    // This overload takes no URL and asks for the file in a dialog.
    context.addMotion();
    EXPECT_EQ(vevo::testsupport::showing<QFileDialog>(), nullptr); // no dialog without a model
    EXPECT_FALSE(context.addMotion(QUrl::fromLocalFile(QStringLiteral("/tmp/x.motion3.json"))));
    EXPECT_FALSE(context.removeMotion(QStringLiteral("/tmp/x.motion3.json")));

    // A model that goes away empties the list.
    context.setModel(model);
    // Proves that the list was filled, so that finding it empty after the null model means
    // something.
    EXPECT_GT(list().rowCount(), 0);
    ASSERT_TRUE(context.stopMotion());
    context.setModel(nullptr);
    EXPECT_EQ(list().rowCount(), 0);

    // A collaboration peer's model lists nothing, with a warning.
    LogCapture log;
    // The model is marked as a peer's while the context has none, so the setModel call that
    // follows already sees the mark.
    model->setCollaborationModel(1, QMatrix4x4());
    context.setModel(model);
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(logged(log, QStringLiteral("Failed to reset other user motions!!")));
}

TEST_F(MotionContextTest, ClearAndStopFireTheModelsActions)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    Qml::MotionContext& context = makeMotions(model);
    ASSERT_TRUE(set(0, List::RunningRole, true));
    QSignalSpy stopped(model->motionActions().at(0), &MotionAction::stopped);
    // Stopping has to show in two places, on the action itself and in the row's running role.
    EXPECT_TRUE(context.stopMotion());
    EXPECT_FALSE(model->motionActions().at(0)->running());
    EXPECT_FALSE(at(0, List::RunningRole).toBool());
    // The motion is started again because stopMotion has just ended it; otherwise clearMotion
    // would have nothing to end.
    ASSERT_TRUE(set(0, List::RunningRole, true));
    EXPECT_TRUE(context.clearMotion());
    EXPECT_FALSE(model->motionActions().at(0)->running());
}

TEST_F(MotionContextTest, TheFileDialogStartsInTheModelFolderAndRemembersTheChosenOnesFolder)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    Qml::MotionContext& context = makeMotions(model);
    // With no remembered folder the dialog falls back to the model's own, which the check on start
    // relies on.
    hub->settings()->setLastSelectedDir(QString());
    const int rows = list().rowCount();
    QDir::home().mkpath(QStringLiteral("downloads"));
    const QString chosen = QDir::home().filePath(QStringLiteral("downloads/nod.motion3.json"));
    ASSERT_TRUE(
        QFile::copy(QDir(folderOf(*model)).filePath(QStringLiteral("motions/idle.motion3.json")), chosen));

    LogCapture log;
    bool answered = false;
    // The answer is set up before the dialog opens, because it can only be given once the event
    // loop runs.
    vevo::testsupport::answerModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); }, &answered);
    // The dialog is answered from the event loop: nothing waits inside the call.
    EXPECT_FALSE(vevo::testsupport::servesEvents([&] { context.addMotion(); }));
    // addMotion returns before the dialog is answered, so the test waits for the log line that a
    // cancel leaves behind.
    EXPECT_TRUE(QTest::qWaitFor([&] { return logged(log, QStringLiteral("Canceled")); }));
    EXPECT_TRUE(answered);

    QString title;
    QString start;
    QStringList filters;
    // Title, folder and filters are copied out while the dialog is open and compared after it has
    // closed. The lambda holds references to locals, which works because the wait below happens in
    // the same scope.
    vevo::testsupport::answerModal<QFileDialog>(
        [&](QFileDialog& dialog)
        {
            title = dialog.windowTitle();
            start = dialog.directory().absolutePath();
            filters = dialog.nameFilters();
            // "fileNameEdit" is the object name of the name field in Qt's own file dialog. A
            // native dialog has no such child, and the name would stay unset.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen);
            // QFileDialog makes accept() protected, while it is public in QDialog. The call is
            // virtual, so QFileDialog's version still runs and checks the typed name.
            static_cast<QDialog&>(dialog).accept();
        },
        &answered);
    context.addMotion();
    // The row appears after the dialog has been accepted in the event loop, so the count cannot be
    // read straight after the call.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list().rowCount() == rows + 1; }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(title, QStringLiteral("Open Motion file"));
    EXPECT_EQ(start, folderOf(*model));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Motion Files (*.motion3.json)")});
    EXPECT_EQ(list().rowCount(), rows + 1);
    // What is remembered is the folder of the chosen file, downloads, not the folder of the copy
    // made in the model. Comparing as QDir ignores differences such as a trailing slash.
    EXPECT_EQ(QDir(hub->settings()->lastSelectedDir()), QDir(QFileInfo(chosen).path()));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
