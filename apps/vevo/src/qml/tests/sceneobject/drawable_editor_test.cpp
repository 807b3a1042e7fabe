// The drawable editor over a modelkit model: the flat list's rows and writes, and the two
// snapshots that cancel and a dismissed colour picker go back to.
#include "qml/sceneobject/drawable_list.hpp"
#include "qml/sceneobject/part_drawable_tree_model.hpp"
#include "scene_object_fixture.hpp"

#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Drawables = Qml::DrawableList;
using vevo::testsupport::LogCapture;

// The number after each name is the position of its part in the first list, -1 for none. The flat
// list keeps the drawable order, so row 0 is Arm, row 1 Loose and row 2 Leg, while the tree has
// two top rows, Body and Loose.
const TreeDesc shapes{{{"Body", -1}}, {{"Arm", 0}, {"Loose", -1}, {"Leg", 0}}};

// The defaulted comparison lets two whole lists of states be compared at once.
struct State
{
    bool visible, attach;
    std::optional<QColor> multiply, screen;
    bool operator==(const State&) const = default;
};

// Reads the drawables themselves, not the list or the tree, so an edit made through either one
// shows up here. States are matched by position in drawables().
QList<State> stateOf(const Model& model)
{
    QList<State> states;
    for (const Framework::Drawable* d : model.drawables())
        states.append(
            {d->isUserVisible(), d->itemAttachEnabled(), d->userMultiplyColor(), d->userScreenColor()});
    return states;
}

class DrawableEditorTest : public SceneObjectTest
{
};

TEST_F(DrawableEditorTest, TheListShowsEachDrawableWithItsPartAndEveryWriteNotifies)
{
    Model* model = addTreeModel(shapes);
    ASSERT_NE(model, nullptr);
    Drawables list;
    // Attached before setModel(), so the reset from no rows to three is checked too. In Fatal mode
    // a broken model rule ends the run.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(list.rowCount(), 0);
    list.setModel(model);
    ASSERT_EQ(list.rowCount(), 3);
    const QString body = model->drawable(QStringLiteral("Arm"))->parentPart()->displayName();
    EXPECT_EQ(list.index(0).data(Qt::DisplayRole).toString(),
              QStringLiteral("Arm  ( ") + body + QStringLiteral(" )"));
    EXPECT_EQ(list.index(1).data(Qt::DisplayRole).toString(), QStringLiteral("Loose"));
    EXPECT_EQ(list.index(1).data(Drawables::ParentPartNameRole).toString(), QString());
    EXPECT_EQ(list.index(0).data(Drawables::VantorIdRole).toString(), QStringLiteral("Arm"));

    // A screen colour replaces the multiply colour; null clears both.
    const QModelIndex arm = list.index(0);
    ASSERT_TRUE(list.setData(arm, QColor(Qt::red), Drawables::MultiplyColorRole));
    EXPECT_EQ(arm.data(Drawables::LineColorRole), QVariant(QColor(Qt::black)));
    ASSERT_TRUE(list.setData(arm, QColor(Qt::blue), Drawables::ScreenColorRole));
    EXPECT_FALSE(arm.data(Drawables::MultiplyColorRole).isValid());
    EXPECT_EQ(arm.data(Drawables::MainColorRole), QVariant(QColor(Qt::blue)));
    EXPECT_EQ(arm.data(Drawables::LineColorRole), QVariant(QColor(Qt::white)));
    // Null comes in two forms, an empty QVariant and a QVariant that holds an invalid QColor. The
    // blue is set again in each round so that there is a colour to clear.
    for (const QVariant& none : {QVariant(), QVariant(QColor())})
    {
        ASSERT_TRUE(list.setData(arm, QColor(Qt::blue), Drawables::ScreenColorRole));
        ASSERT_TRUE(list.setData(arm, none, Drawables::MultiplyColorRole));
        EXPECT_FALSE(model->drawable(QStringLiteral("Arm"))->userMultiplyColor().has_value());
        EXPECT_FALSE(model->drawable(QStringLiteral("Arm"))->userScreenColor().has_value());
        EXPECT_FALSE(arm.data(Drawables::MainColorRole).isValid());
    }

    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // The second write changes nothing, yet it is taken and announced like the first, hence two
    // signals.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_TRUE(list.setData(arm, false, Drawables::VisibleRole));
    EXPECT_EQ(changed.size(), 2);
    EXPECT_FALSE(list.setData(arm, true, Drawables::ParentPartNameRole));

    LogCapture log;
    // Row 7 is past the three rows, so the sibling is an invalid index: the write is refused and
    // the read gives an empty QVariant.
    EXPECT_FALSE(list.setData(list.index(0).siblingAtRow(7), true, Drawables::VisibleRole));
    EXPECT_FALSE(list.data(list.index(0).siblingAtRow(7), Drawables::VisibleRole).isValid());
}

TEST_F(DrawableEditorTest, CancelRestoresTheOpeningStateAndTheDismissedPickerOnlyTheColours)
{
    Model* model = addTreeModel(shapes);
    ASSERT_NE(model, nullptr);
    // Gives the opening state a colour, so an undo that merely cleared every colour would not
    // pass.
    model->drawable(QStringLiteral("Leg"))->setUserScreenColor(Qt::green);
    QObject owner;
    Qml::DrawableEditorContext editor(&owner);
    EXPECT_EQ(editor.filterDrawableList()->sourceModel(), editor.drawableList());
    editor.update(model);
    const QList<State> opening = stateOf(*model);
    Drawables& list = *editor.drawableList();
    Qml::PartDrawableTreeModel& tree = *editor.partTree();
    ASSERT_EQ(list.rowCount(), 3);
    ASSERT_EQ(tree.rowCount(), 2);

    const auto edit = [&]
    {
        list.setData(list.index(0), false, Drawables::VisibleRole);
        list.setData(list.index(1), false, Drawables::ItemAttachEnabledRole);
        // The picker used three times, on a row and on the whole part.
        for (const QColor& c : {QColor(Qt::red), QColor(Qt::yellow), QColor(Qt::cyan)})
        {
            // Each round stores again, so from the second round on the stored colours are already
            // edited ones. undo() has to go back to the state at update(), not to these.
            editor.storeColor();
            // Tree row 0 is Body, so the write reaches both Arm and Leg and replaces Leg's green
            // screen colour.
            tree.setData(tree.index(0, 0), c, Qml::PartDrawableTreeModel::MultiplyColorRole);
            list.setData(list.index(1), c, Drawables::ScreenColorRole);
        }
    };
    // The second pass shows that undo() does not use up its snapshot: no update() is needed in
    // between.
    for (int pass = 0; pass < 2; ++pass)
    {
        edit();
        ASSERT_NE(stateOf(*model), opening);
        editor.undo();
        EXPECT_EQ(stateOf(*model), opening) << pass;
    }

    // A dismissed picker takes back its colours and nothing else.
    editor.storeColor();
    // Row 2 is Leg. Hiding it after storeColor() is the edit that must outlive restoreColor(),
    // while the red gives way to the stored green.
    list.setData(list.index(2), false, Drawables::VisibleRole);
    list.setData(list.index(2), QColor(Qt::red), Drawables::MultiplyColorRole);
    editor.restoreColor();
    const Framework::Drawable* leg = model->drawable(QStringLiteral("Leg"));
    EXPECT_FALSE(leg->isUserVisible());
    EXPECT_EQ(leg->userScreenColor(), QColor(Qt::green));
    EXPECT_FALSE(leg->userMultiplyColor().has_value());

    // Opening again takes a new snapshot and drops the colour one.
    editor.update(model);
    list.setData(list.index(2), true, Drawables::VisibleRole);
    list.setData(list.index(2), QColor(Qt::red), Drawables::MultiplyColorRole);
    // No storeColor() has followed the last update(), so there is nothing to restore and the red
    // stays.
    editor.restoreColor();
    EXPECT_EQ(leg->userMultiplyColor(), QColor(Qt::red));
    // This snapshot dates from the second update(), when Leg was already hidden and green.
    editor.undo();
    EXPECT_FALSE(leg->isUserVisible());
    EXPECT_EQ(leg->userScreenColor(), QColor(Qt::green));

    LogCapture log;
    // A null model is reported in the log and empties the list. The undo() that follows has no
    // model to act on, and Leg stays hidden.
    editor.update(nullptr);
    EXPECT_TRUE(logged(log, "DrawableEditorContext::update called with null model!!"));
    EXPECT_EQ(list.rowCount(), 0);
    editor.undo();
    EXPECT_FALSE(leg->isUserVisible());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
