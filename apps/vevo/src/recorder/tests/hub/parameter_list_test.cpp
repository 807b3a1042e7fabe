// The parameter list over the sample character's recording: rows with and without the
// physics-driven parameters (which start unchecked), check states that survive hiding, the
// unchecking of parameters that did not move, and both lists under the item model tester.
#include "recorder_fixture.hpp"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vevo/testsupport/log_capture.hpp>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Testing::RecorderTest;
using vevo::testsupport::LogCapture;

// The helpers read the list as a view would, by row and role, and compare it with the recorder's
// own parameters. Both go in parameter order, so the id lists can be compared directly, order
// included.
class ParameterListTest : public RecorderTest
{
protected:
    Qml::ParameterList* list() const { return context->parameterList(); }
    QStringList checkedIds() const
    {
        QStringList ids;
        for (int row = 0; row < list()->rowCount(); ++row)
        {
            if (list()->data(list()->index(row), Qml::ParameterList::CheckedRole).toBool())
                ids << list()->id(row);
        }
        return ids;
    }
    // Taken from the recorder's data and not from the list, so it also names parameters that the
    // list is hiding.
    QStringList ids(bool physics) const
    {
        QStringList result;
        for (const Qml::Parameter& p : context->data()->parameters)
        {
            if (p.isPhysicsOutput == physics)
                result << p.id;
        }
        return result;
    }
    int rowOf(const QString& id) const
    {
        // A parameter's row depends on what is hidden, so a row found before the physics-driven
        // ones are switched off or on must be looked up again afterwards. An id that is not listed
        // gives -1.
        for (int row = 0; row < list()->rowCount(); ++row)
        {
            if (list()->id(row) == id)
                return row;
        }
        return -1;
    }
};

TEST_F(ParameterListTest, RowsWithAndWithoutThePhysicsDrivenParameters)
{
    const QStringList physics = ids(true);
    const QStringList others = ids(false);
    // Without parameters of both kinds the checks below would pass without testing anything.
    ASSERT_FALSE(physics.isEmpty());
    ASSERT_FALSE(others.isEmpty());
    const int all = static_cast<int>(context->data()->parameters.size());

    // Listed, the physics-driven parameters start unchecked.
    EXPECT_EQ(list()->rowCount(), all);
    EXPECT_EQ(checkedIds(), others);
    // With nothing hidden a row is the parameter index itself and is passed through without a
    // range check; once rows are hidden, a row past the end gives -1 instead.
    EXPECT_EQ(list()->displayIndexToParameterIndex(all + 3), all + 3);

    QSignalSpy reset(list(), &QAbstractItemModel::modelReset);
    QSignalSpy any(list(), &Qml::ParameterList::hasAnyCheckedChanged);
    context->setExportPhysicsParameters(false);
    // Hiding rows is one reset, not a series of row removals, and it is announced once.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(any.count(), 1);
    ASSERT_EQ(list()->rowCount(), others.size());
    EXPECT_EQ(checkedIds(), others);
    // The rows close up over the hidden parameters but must still lead to the right data: if
    // parameter 1 of three is hidden, rows 0 and 1 stand for parameters 0 and 2.
    for (int row = 0; row < list()->rowCount(); ++row)
    {
        const int index = list()->displayIndexToParameterIndex(row);
        EXPECT_EQ(context->data()->parameters[index].id, others[row]);
    }
    EXPECT_EQ(list()->displayIndexToParameterIndex(static_cast<int>(others.size())), -1);

    // Roles of a row, and of rows outside the list.
    const Qml::Parameter& first = context->data()->parameters[list()->displayIndexToParameterIndex(0)];
    const QModelIndex index = list()->index(0);
    // The shown text falls back to the id when the parameter has no name; the name role further
    // down stays empty in that case.
    EXPECT_EQ(list()->data(index, Qt::DisplayRole).toString(), first.name.isEmpty() ? first.id : first.name);
    // The roles are written as numbers, counted from Qt::UserRole (256), so that renumbering the
    // enum is noticed here. 262 is the first number past them and gives nothing.
    EXPECT_EQ(list()->data(index, 256).toString(), first.id);
    EXPECT_EQ(list()->data(index, 257).toFloat(), first.min);
    EXPECT_EQ(list()->data(index, 258).toFloat(), first.max);
    EXPECT_EQ(list()->data(index, 259).toFloat(), first.defaultValue);
    EXPECT_EQ(list()->data(index, 260).toString(), first.name);
    EXPECT_FALSE(list()->data(index, Qt::EditRole).isValid());
    EXPECT_FALSE(list()->data(index, 262).isValid());
    EXPECT_EQ(list()->data(index, Qt::SizeHintRole).toSize(), QSize(380, 50));
    // The size does not depend on the row, so it is answered even for an invalid index, unlike the
    // other roles.
    EXPECT_EQ(list()->data(QModelIndex(), Qt::SizeHintRole).toSize(), QSize(380, 50));
    EXPECT_FALSE(list()->data(QModelIndex(), 256).isValid());
    // The getters take any row: -1 and the row just past the end give an empty string or 0.
    EXPECT_EQ(list()->name(-1), QString());
    EXPECT_EQ(list()->id(list()->rowCount()), QString());
    EXPECT_EQ(list()->min(-1), 0.0f);
    EXPECT_EQ(list()->max(list()->rowCount()), 0.0f);
    EXPECT_EQ(list()->min(0), first.min);
    EXPECT_EQ(list()->max(0), first.max);
    EXPECT_EQ(list()->roleNames().value(261), "checked");
    EXPECT_EQ(list()->roleNames().size(), 7);
}

TEST_F(ParameterListTest, CheckStatesSurviveHidingAndOnlyRealChangesAreAnnounced)
{
    const QString physicsId = ids(true).first();
    // This parameter starts unchecked, so checking it is a real change that the hiding below must
    // keep.
    ASSERT_TRUE(list()->setData(list()->index(rowOf(physicsId)), true, Qml::ParameterList::CheckedRole));

    // This index is used only before the list is reset further down; a reset makes earlier indexes
    // invalid.
    const QModelIndex other = list()->index(rowOf(ids(false).first()));
    QSignalSpy changed(list(), &QAbstractItemModel::dataChanged);
    QSignalSpy any(list(), &Qml::ParameterList::hasAnyCheckedChanged);
    // Three calls that change nothing: the value it already has, a role that cannot be set, and a
    // row past the end. Each returns false and sends no signal.
    EXPECT_FALSE(list()->setData(other, true, Qml::ParameterList::CheckedRole));
    EXPECT_FALSE(list()->setData(other, false, Qt::EditRole));
    EXPECT_FALSE(list()->setData(list()->index(list()->rowCount()), false, Qml::ParameterList::CheckedRole));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(any.count(), 0);
    ASSERT_TRUE(list()->setData(other, false, Qml::ParameterList::CheckedRole));
    ASSERT_EQ(changed.count(), 1);
    // The third argument of dataChanged lists the changed roles, so a view need not refresh the
    // rest of the row.
    EXPECT_EQ(changed.first().at(2).value<QList<int>>(), QList<int>{Qml::ParameterList::CheckedRole});
    // The signal comes with each change of a check, even though other parameters are still checked
    // and the answer stays true.
    EXPECT_EQ(any.count(), 1);

    // Hidden, the physics-driven parameter keeps its check, but counts for nothing.
    context->setExportPhysicsParameters(false);
    // Unchecking all reaches only the listed rows, so the hidden parameter keeps the check that
    // shows up again below.
    list()->setAllChecked(false);
    EXPECT_TRUE(checkedIds().isEmpty());
    EXPECT_FALSE(list()->hasAnyChecked());
    any.clear();
    // Everything listed is already unchecked, so a second call is silent.
    list()->setAllChecked(false);
    EXPECT_EQ(any.count(), 0);
    context->setExportPhysicsParameters(true);
    EXPECT_TRUE(list()->hasAnyChecked());
    EXPECT_EQ(checkedIds(), QStringList{physicsId});
    list()->setAllChecked(true);
    EXPECT_EQ(checkedIds().size(), list()->rowCount());
}

TEST_F(ParameterListTest, ParametersThatDidNotMoveAreUncheckedAndStaySo)
{
    Framework::Parameter* moved = parameter("ParamAngleX");
    Framework::Parameter* trembling = parameter("ParamAngleY");
    moved->setValue(0.0f);
    trembling->setValue(0.0f);
    context->start();
    // The two move by 0.001 and by 0.0000001, one on each side of the limit below which a change
    // counts as holding still.
    for (int i = 0; i < 6; ++i)
    {
        moved->setValue(i % 2 == 0 ? 0.0f : 1e-3f);
        trembling->setValue(i % 2 == 0 ? 0.0f : 1e-7f);
        frame();
    }
    // The spy is created just before stop(), so it counts only what stop() sends: one signal,
    // however many parameters are unchecked.
    QSignalSpy any(list(), &Qml::ParameterList::hasAnyCheckedChanged);
    context->stop();
    EXPECT_EQ(any.count(), 1);
    EXPECT_EQ(checkedIds(), QStringList{"ParamAngleX"});
    EXPECT_TRUE(list()->hasAnyChecked());

    // A parameter unchecked by one recording stays unchecked when it moves in the next.
    context->start();
    // Both clearly move this time. Stopping only takes checks away and never gives one back, so a
    // parameter the user left out does not return by itself.
    for (int i = 0; i < 4; ++i)
    {
        moved->setValue(static_cast<float>(i));
        trembling->setValue(static_cast<float>(i));
        frame();
    }
    context->stop();
    EXPECT_EQ(checkedIds(), QStringList{"ParamAngleX"});

    // A new selection checks every parameter physics does not drive again.
    context->selectModel(context->selectedModelId());
    EXPECT_EQ(checkedIds(), ids(false));
}

TEST_F(ParameterListTest, BothListsPassTheItemModelTester)
{
    LogCapture log;
    // In warning mode the testers report through Qt's log instead of ending the program, so the
    // capture has to exist before them to catch what they find while being set up.
    QAbstractItemModelTester models(context->modelList(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester parameters(list(), QAbstractItemModelTester::FailureReportingMode::Warning);

    // These steps take both lists through their changes under the testers: hiding and showing
    // rows, single and joint checks, a recording, and a model that is added, selected and then
    // removed while it is the selected one.
    context->setExportPhysicsParameters(false);
    list()->setAllChecked(false);
    list()->setData(list()->index(1), true, Qml::ParameterList::CheckedRole);
    context->setExportPhysicsParameters(true);
    context->start();
    frame();
    frame();
    context->stop();
    const Scene::ModelResult added = scene->addModel(Testing::sampleUrl());
    ASSERT_TRUE(added.has_value());
    context->selectModel(static_cast<int>(added.value()->id().toInt()));
    ASSERT_TRUE(scene->removeModel(added.value()));

    QStringList complaints;
    for (const auto& line : log.messages())
    {
        // Other parts of the program may log as well; only the testers' own category counts.
        if (line.category.startsWith("qt.modeltest"))
            complaints << line.text;
    }
    EXPECT_TRUE(complaints.isEmpty()) << qPrintable(complaints.join('\n'));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
