// The add popup's candidates: their roles, read live from the control parameters, and the
// announcements that tell the views when the highlight, the preview value or the selection moved.

#include "parameter_fixture.hpp"
#include "qml/parameter/candidate_control_parameter_list.hpp"

#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Candidates = Qml::CandidateControlParameterList;
using Tester = QAbstractItemModelTester;

// Builds candidate lists over three grid parameters and an editor, then reads them the way a view
// does, through data() and the model signals. The base fixture creates the model and editor, and
// SetUp turns the parameter ids into the row pointers each test hands to its list. A fatal model
// tester watches the main list of each test, so an inconsistent announcement stops the run.
class CandidateListTest : public ParameterEditorTest
{
protected:
    void SetUp() override
    {
        openGrid(3);
        // A failed ASSERT inside openGrid leaves only openGrid itself, so without this check the
        // loop below would use a null model.
        if (HasFatalFailure())
            return;
        for (const char* id : {"Param0", "Param1", "Param2"})
            rows.append(model->controlParameter(QString::fromLatin1(id), ControlParameter::ModelParameter));
        // An id the model does not know would leave a null row, which the tests would then use.
        ASSERT_FALSE(rows.contains(nullptr));
    }

    QList<ControlParameter*> rows;
};

TEST_F(CandidateListTest, RowsAnswerEveryRoleFromTheirControlParameter)
{
    Candidates list(rows, editor.get(), nullptr);
    const Tester tester(&list, Tester::FailureReportingMode::Fatal);
    const QHash<int, QByteArray> names = list.roleNames();
    // Order matters: position i stands for role Qt::UserRole + i, so "value" at position 3 must be
    // the name of Qt::UserRole + 3.
    const QList<QByteArray> expected{"controlId", "name", "highlight",    "value",   "normalizedValue",
                                     "max",       "min",  "defaultValue", "selected"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(names.value(Qt::UserRole + i), expected.at(i));

    const QModelIndex first = list.index(0);
    // The grid's parameters run from -1 to 1 and rest at 0.
    const struct
    {
        int role;
        QVariant value;
    } cases[] = {
        {Candidates::ControlIdRole, QStringLiteral("Param0")},
        {Candidates::NameRole, QStringLiteral("Param0")},
        {Candidates::HighlightRole, true},
        {Candidates::ValueRole, 0.0f},
        {Candidates::NormalizedValueRole, 0.5f},
        {Candidates::MaxRole, 1.0f},
        {Candidates::MinRole, -1.0f},
        {Candidates::DefaultValueRole, 0.0f},
        {Candidates::SelectedRole, false},
    };
    // The normalized value follows from the range: 0 between -1 and 1 is (0 + 1) / 2 = 0.5.
    for (const auto& c : cases)
        EXPECT_EQ(list.data(first, c.role), c.value) << names.value(c.role).toStdString();
    EXPECT_FALSE(list.data(first, Qt::DisplayRole).isValid());
    // One past the last role must give an invalid QVariant, not the data of a neighbouring role.
    EXPECT_FALSE(list.data(first, Candidates::SelectedRole + 1).isValid());

    // A row whose parameter went answers only its name.
    auto* passing = new TavrinControlParameter(QStringLiteral("Param0"), model);
    Candidates gone({passing}, editor.get(), nullptr);
    // The list still holds this row, so it has to notice the deletion instead of reading through
    // the old pointer.
    delete passing;
    EXPECT_EQ(gone.data(gone.index(0), Candidates::NameRole).toString(), QStringLiteral("Invalid"));
    EXPECT_FALSE(gone.data(gone.index(0), Candidates::ControlIdRole).isValid());
}

TEST_F(CandidateListTest, HighlightValueAndSelectionReachTheViewsWhenAnnounced)
{
    Candidates list(rows, editor.get(), nullptr);
    const Tester tester(&list, Tester::FailureReportingMode::Fatal);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    list.setHighlightList({QStringLiteral("Param1")});
    // One signal covers rows 0 to 2. Its empty role list means, by Qt's convention, that every
    // role may have changed.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_TRUE(changed.at(0).at(2).value<QList<int>>().isEmpty());
    QList<bool> highlighted;
    for (int row = 0; row < list.rowCount(); ++row)
        highlighted.append(list.data(list.index(row), Candidates::HighlightRole).toBool());
    EXPECT_EQ(highlighted, QList<bool>({false, true, false}));

    editor->setSelectedParameterIds({QStringLiteral("Param2")});
    // The role reads the editor's selection at once, but the views hear of it only through
    // selectionChanged(). That is why the count below is 3 and not 4.
    EXPECT_TRUE(list.data(list.index(2), Candidates::SelectedRole).toBool());
    list.selectionChanged();
    list.valueChanged();
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed.at(1).at(2).value<QList<int>>(), QList<int>({Candidates::SelectedRole}));
    EXPECT_EQ(changed.at(2).at(2).value<QList<int>>(),
              QList<int>({Candidates::ValueRole, Candidates::NormalizedValueRole}));

    // New rows come with a reset; an empty list announces nothing.
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.setSourceList({});
    EXPECT_EQ(reset.size(), 1);
    list.valueChanged();
    list.selectionChanged();
    list.setHighlightList({});
    // With no rows there is no valid index to span, so the count stays where it was.
    EXPECT_EQ(changed.size(), 3);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
