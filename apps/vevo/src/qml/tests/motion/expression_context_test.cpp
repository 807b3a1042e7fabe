// The expression list and context over a hub scene: rows and roles, setData, following the
// model's own expression count only, the fresh editor and the shortcut filter on every model
// change, editing after clearing, and adding files from inside and outside the model folder.
#include "motion_fixture.hpp"
#include "qml/motion/expression_context.hpp"
#include "qml/motion/expression_editor.hpp"
#include "qml/motion/expression_list.hpp"
#include "scene/expression_action.hpp"
#include "scene/parameter_rows.hpp"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using List = Qml::ExpressionList;
using vevo::testsupport::LogCapture;

// Runs an expression context against a real model copied into a private folder, writing through
// the list's roles and then reading the model's own actions, parameters and files. A test calls
// makeExpressions first, because list(), at(), set() and row() all go through the context it
// stores. Writes travel from setData to the ExpressionAction of the same row, and changes come
// back as dataChanged or modelReset. The context borrows the scene and the model, so it is torn
// down while the base fixture still holds them.
class ExpressionContextTest : public MotionTest
{
protected:
    Qml::ExpressionContext& makeExpressions(Model* model)
    {
        // A second call in one test destroys the earlier context, so references taken from the
        // first call end there.
        expressions = std::make_unique<Qml::ExpressionContext>(scene, model, nullptr);
        return *expressions;
    }
    QAbstractItemModel& list() const { return *expressions->expressions(); }
    QVariant at(int row, int role) const { return list().index(row, 0).data(role); }
    bool set(int row, int role, const QVariant& value)
    {
        // The bool is setData's own answer. The tests read false as a write that was refused or
        // that changed nothing.
        return list().setData(list().index(row, 0), value, role);
    }
    // Finds a row by its bare file name, without a folder, and gives -1 when no row matches.
    int row(const QString& file) const { return rowOf(list(), Qt::DisplayRole, file); }

    ~ExpressionContextTest() override
    {
        // Destroying the context can leave objects waiting for deferred deletion. The flush comes
        // after the reset so that they go while the base fixture's scene still exists.
        expressions.reset();
        flushDeletes();
    }

    std::unique_ptr<Qml::ExpressionContext> expressions;
};

// Walks the editor's parameter rows and returns the first with this id, or null. The cast is
// unchecked, so it relies on the list holding EditorItem objects; the caller gets no ownership.
Qml::EditorItem* editorRow(Qml::ExpressionEditor& editor, const QString& id)
{
    for (QObject* object : editor.editableParamList())
    {
        auto* row = static_cast<Qml::EditorItem*>(object);
        if (row->id() == id)
            return row;
    }
    return nullptr;
}

TEST_F(ExpressionContextTest, RowsMirrorTheExpressionsAndActiveStartsAndResetsThem)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    Qml::ExpressionContext& context = makeExpressions(model);
    // In Fatal mode the tester aborts on the first inconsistent index, row count or signal. As a
    // local it is destroyed before the fixture takes the list away.
    QAbstractItemModelTester tester(&list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(context.objectName(), QStringLiteral("Expressions"));
    EXPECT_EQ(list().objectName(), QStringLiteral("Expression List"));
    ASSERT_EQ(list().rowCount(), 3);
    const int smile = row(QStringLiteral("Smile.exp3.json"));
    ASSERT_GE(smile, 0);
    EXPECT_EQ(at(smile, List::FileRole).toString(), QStringLiteral("expressions/Smile.exp3.json"));
    EXPECT_EQ(at(smile, List::NameRole).toString(), QStringLiteral("Smile"));
    // An expression that came with the sample has an index from 0; a file added later reads -1, as
    // the last test shows.
    EXPECT_GE(at(smile, List::ModelJsonIndexRole).toInt(), 0);
    // The numbers are written out on purpose: inserting or reordering a role shifts them and fails
    // here. 261 is Qt::UserRole (256) plus 5.
    EXPECT_EQ(list().roleNames().value(261), "expActive");
    EXPECT_EQ(list().roleNames().value(268), "toggle");
    ASSERT_NE(context.clearKeyItem(), nullptr);

    // Row numbers and positions in expressionActions() must stay in step, or this picks another
    // row's action.
    ExpressionAction* action = model->expressionActions().at(smile);
    QSignalSpy changed(&list(), &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(set(smile, List::ActiveRole, true));
    EXPECT_TRUE(action->active());
    EXPECT_TRUE(at(smile, List::ActiveRole).toBool());
    EXPECT_FALSE(changed.isEmpty());
    // Writing the value already held returns false, which sets it apart from a write that took
    // effect.
    EXPECT_FALSE(set(smile, List::ActiveRole, true));
    EXPECT_TRUE(set(smile, List::ActiveRole, false));
    EXPECT_FALSE(action->active());

    EXPECT_TRUE(set(smile, List::FadeInRole, 1234));
    EXPECT_EQ(action->fadeIn().count(), 1234);
    // The hotkey is written under one role and read under another, so both must lead to the same
    // key.
    EXPECT_TRUE(set(smile, List::KeyRole, QStringLiteral("Ctrl+E")));
    EXPECT_EQ(at(smile, List::KeySequenceRole).toString(), QStringLiteral("Ctrl+E"));
    // An empty name counts as a successful write and brings back the default, the file name
    // without its .exp3.json ending.
    EXPECT_TRUE(set(smile, List::NameRole, QString()));
    EXPECT_EQ(at(smile, List::NameRole).toString(), QStringLiteral("Smile"));

    LogCapture log;
    for (const int role :
         {0, 256, List::FileRole, List::IndexRole, List::ModelJsonIndexRole, List::DuplicateRole})
        EXPECT_FALSE(set(smile, role, QStringLiteral("x")));
    // Six refused roles must give exactly six warnings, so a role that is dropped silently or
    // reported twice fails.
    EXPECT_EQ(log.warnings().filter(QStringLiteral("Invalid role in ExpressionList::setData:")).size(), 6);
}

TEST_F(ExpressionContextTest, EveryModelChangeGivesAFreshEditorAndSwitchesTheShortcutFilterOff)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    Qml::ExpressionContext& context = makeExpressions(model);
    QSignalSpy only(&context, &Qml::ExpressionContext::onlyShortcutChanged);
    QSignalSpy editorChanged(&context, &Qml::ExpressionContext::editorChanged);
    context.setOnlyShortcut(true);
    // The setter does not compare with the old value: the repeated true signals again, which makes
    // two emissions.
    context.setOnlyShortcut(true);
    ASSERT_EQ(only.size(), 2);
    EXPECT_TRUE(only.at(1).at(0).toBool());

    // A QPointer becomes null when its object is deleted, so the test can first compare the old
    // editor with the new one and later see it destroyed.
    QPointer<Qml::ExpressionEditor> first = context.editor();
    ASSERT_NE(first, nullptr);
    Qml::EditorItem* mouth = editorRow(*first, QStringLiteral("ParamMouthOpenY"));
    ASSERT_NE(mouth, nullptr);
    // Making the row an output and giving it a value turns on the parameter's pre-physics value.
    // Without this step the later check that the preview has gone would prove nothing.
    mouth->setIsOutput(true);
    mouth->setCalculatedExpressionValue(1.0f);
    auto* parameter = static_cast<TavrinControlParameter*>(
        model->controlParameter(QStringLiteral("ParamMouthOpenY"), ControlParameter::ModelParameter));
    ASSERT_NE(parameter, nullptr);
    ASSERT_TRUE(parameter->isPrePhysicsValueEnabled());

    // The same model: a new editor, the old one's preview gone and the old one deleted later.
    QSignalSpy resets(&list(), &QAbstractItemModel::modelReset);
    context.setModel(model);
    // Setting the same model replaces the editor but leaves the rows alone, so views keep their
    // position.
    EXPECT_EQ(resets.size(), 0);
    // Compared before the flush, while the old editor still exists. Once it is deleted,
    // first.data() would be null and the comparison would say little.
    EXPECT_NE(context.editor(), first.data());
    EXPECT_NE(context.editor(), nullptr);
    EXPECT_FALSE(context.onlyShortcut());
    EXPECT_FALSE(only.last().at(0).toBool());
    EXPECT_FALSE(parameter->isPrePhysicsValueEnabled());
    EXPECT_EQ(editorChanged.size(), 1);
    flushDeletes();
    EXPECT_TRUE(first.isNull());

    // Switched on again so that the null model has something to switch off.
    context.setOnlyShortcut(true);
    context.setModel(nullptr);
    EXPECT_EQ(context.editor(), nullptr);
    EXPECT_FALSE(context.onlyShortcut());
    EXPECT_EQ(list().rowCount(), 0);
    // Without a model, editing fails, while clearing reports success because nothing is left
    // active.
    EXPECT_FALSE(context.editExpression(QStringLiteral("x")));
    EXPECT_TRUE(context.clearExpressions());
}

TEST_F(ExpressionContextTest, EditingClearsTheActiveExpressionsThenLoadsTheFile)
{
    Model* model = addSample();
    ASSERT_NE(model, nullptr);
    Qml::ExpressionContext& context = makeExpressions(model);
    const int smile = row(QStringLiteral("Smile.exp3.json"));
    const int surprised = row(QStringLiteral("Surprised.exp3.json"));
    // Smile has to be active beforehand, or finding it inactive after the edit would show nothing.
    ASSERT_TRUE(set(smile, List::ActiveRole, true));
    ASSERT_TRUE(context.editExpression(at(surprised, Qt::UserRole).toString()));
    EXPECT_FALSE(model->expressionActions().at(smile)->active());
    Qml::ExpressionEditor& editor = *context.editor();
    EXPECT_EQ(editor.loadedFileName(), QStringLiteral("Surprised.exp3.json"));
    // expPath holds the full path, the same text as the row's Qt::UserRole, while loadedFileName
    // holds just the file name.
    EXPECT_EQ(editor.expPath(), at(surprised, Qt::UserRole).toString());
    Qml::EditorItem* mouth = editorRow(editor, QStringLiteral("ParamMouthOpenY"));
    Qml::EditorItem* eyeBall = editorRow(editor, QStringLiteral("ParamEyeBallY"));
    ASSERT_TRUE(mouth && eyeBall);
    EXPECT_TRUE(mouth->isOutput());
    EXPECT_FLOAT_EQ(mouth->expressionValue(), 0.5f);
    EXPECT_EQ(eyeBall->blendTypeIndex(), 2);
    EXPECT_FLOAT_EQ(eyeBall->expressionValue(), 0.2f);
    // ParamCheek has a row in the editor, yet loading this file does not make it an output.
    EXPECT_FALSE(editorRow(editor, QStringLiteral("ParamCheek"))->isOutput());

    LogCapture log;
    EXPECT_FALSE(context.editExpression(QDir::home().filePath(QStringLiteral("none.exp3.json"))));
    EXPECT_TRUE(logged(log, QStringLiteral("Failed load expression file!")));
}

TEST_F(ExpressionContextTest, FilesInsideTheModelFolderStayAndOthersAreCopiedOnlyOwnCountsRebuild)
{
    Model* own = addSample();
    // Both models live in one scene, so a count change of either can reach the context, which has
    // to tell them apart.
    Model* other = addSample(QStringLiteral("Bar"));
    ASSERT_TRUE(own && other);
    Qml::ExpressionContext& context = makeExpressions(own);
    QAbstractItemModelTester tester(&list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&list(), &QAbstractItemModel::modelReset);
    // Bytes of a valid expression, reused as the content of the new files so that they load.
    const QByteArray smile =
        readFile(QDir(folderOf(*own)).filePath(QStringLiteral("expressions/Smile.exp3.json")));

    const QString outside = QDir::home().filePath(QStringLiteral("Wink.exp3.json"));
    writeFile(outside, smile);
    // The other model gains an expression, and the list must neither reset nor grow.
    ASSERT_NE(other->addExpression(outside), nullptr);
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(list().rowCount(), 3);

    const QString nested = QDir(folderOf(*own)).filePath(QStringLiteral("expressions/Grin.exp3.json"));
    writeFile(nested, smile);
    // Grin already lies in the model's folder and is listed under its own path. Wink lies outside
    // and is listed under a copy at the top of the model's folder. One reset for each makes two.
    EXPECT_TRUE(context.addExpression(QUrl::fromLocalFile(nested)));
    EXPECT_TRUE(context.addExpression(QUrl::fromLocalFile(outside)));
    EXPECT_EQ(resets.size(), 2);
    EXPECT_GE(rowOf(list(), Qt::UserRole, nested), 0);
    const int copied =
        rowOf(list(), Qt::UserRole, QDir(folderOf(*own)).filePath(QStringLiteral("Wink.exp3.json")));
    ASSERT_GE(copied, 0);
    EXPECT_EQ(at(copied, List::ModelJsonIndexRole).toInt(), -1);
    // A same-named outside file later never replaces the model's copy.
    const QString copy = QDir(folderOf(*own)).filePath(QStringLiteral("Wink.exp3.json"));
    const QByteArray kept = readFile(copy);
    QDir::home().mkpath(QStringLiteral("elsewhere"));
    const QString sameName = QDir::home().filePath(QStringLiteral("elsewhere/Wink.exp3.json"));
    // The second Wink holds Angry's content. With Smile's bytes again, an overwritten copy would
    // look the same as an untouched one.
    writeFile(sameName,
              readFile(QDir(folderOf(*own)).filePath(QStringLiteral("expressions/Angry.exp3.json"))));
    // The result is left open here; what counts is that the bytes of the existing copy stay the
    // same.
    context.addExpression(QUrl::fromLocalFile(sameName));
    EXPECT_EQ(readFile(copy), kept);

    MessageBoxes boxes;
    const QString broken = QDir::home().filePath(QStringLiteral("broken.exp3.json"));
    writeFile(broken, "[1, 2");
    EXPECT_FALSE(
        context.addExpression(QUrl::fromLocalFile(QDir::home().filePath(QStringLiteral("none.exp3.json")))));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Error: [X000] Failed to add expression url.")});
    // Three from the sample plus Grin and Wink make 5, so neither the second Wink nor the missing
    // file added a row.
    EXPECT_EQ(list().rowCount(), 5);

    // Removal takes the expression out of the model, 5 rows to 4, and leaves its file on disk.
    EXPECT_TRUE(context.removeExpression(nested));
    EXPECT_EQ(list().rowCount(), 4);
    EXPECT_TRUE(QFileInfo::exists(nested));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
