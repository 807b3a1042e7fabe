// The lists of the control parameters one input drives read the live settings document on
// every call, announce only what they change, reset the other windows' lists of the same input,
// and refuse bad requests with their boxes before the views hear of anything.

#include "parameter_fixture.hpp"

#include <framework/pipeline/source_attributes.hpp>

#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Qml::AutoParameterList;
using Qml::ControlParameterList;
using Qml::PhysicsParameterList;
using Tester = QAbstractItemModelTester;

// Drives the parameter lists the way views and the add popup do, with append, reconnect and
// removeRows, and compares three results: the rows, the settings document and the warning boxes.
// Each test starts from a grid model with six parameters and one editor. Lists for one input share
// no row storage, since they read the model's document. An edit through one list therefore shows
// in another, and the signals are what the tests count.
class ControlParameterListTest : public ParameterEditorTest
{
protected:
    void SetUp() override
    {
        openGrid(6);
        if (HasFatalFailure())
            return;
    }

    // A list of the input under the editor, as the source trees make them.
    ControlParameterList* listOf(const QString& sourceId, Qml::ParameterSettingsContext* context = nullptr)
    {
        // The context is passed twice, as the settings the list reads and as its QObject parent,
        // so the list is deleted with its editor and the tests never delete it.
        context = context != nullptr ? context : editor.get();
        return new ControlParameterList(sourceId, context, context);
    }
};

TEST_F(ControlParameterListTest, RemovingTwoOfFourRowsTakesTheSameIndexTwiceAndAnnouncesEachRow)
{
    ControlParameterList* list = listOf(QStringLiteral("TestSource"));
    const Tester tester(list, Tester::FailureReportingMode::Fatal);
    for (const char* id : {"Param0", "Param1", "Param2", "Param3"})
        list->append(QString::fromLatin1(id));
    ASSERT_EQ(idsOf(*list), QStringList({"Param0", "Param1", "Param2", "Param3"}));

    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    // Rows go one at a time. Once Param1 has left row 1, Param2 moves up into row 1, so both
    // signals carry index 1.
    EXPECT_TRUE(list->removeRows(1, 2));
    EXPECT_EQ(idsOf(*list), QStringList({"Param0", "Param3"}));
    ASSERT_EQ(removed.size(), 2);
    for (const QList<QVariant>& signal : removed)
        EXPECT_EQ(signal.at(1).toInt(), 1);
    // The rows come from the document, so a removal must also drop the connection there, not only
    // hide the row.
    EXPECT_FALSE(model->hasConnection(QStringLiteral("Param1")));
    EXPECT_FALSE(model->hasConnection(QStringLiteral("Param2")));
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST_F(ControlParameterListTest, ARemovalThatCannotBeDoneAnnouncesNoRowAndAnswersFalse)
{
    ControlParameterList* list = listOf(QStringLiteral("TestSource"));
    const Tester tester(list, Tester::FailureReportingMode::Fatal);
    list->append(QStringLiteral("Param0"));
    list->append(QStringLiteral("Param1"));
    // The spy watches the signal sent before a removal, so it also catches one that is announced
    // and then abandoned.
    QSignalSpy aboutToRemove(list, &QAbstractItemModel::rowsAboutToBeRemoved);

    // Past the rows: nothing goes. Two asked of two rows from row 1: the first goes, then it stops.
    EXPECT_FALSE(list->removeRows(2, 1));
    // Row 2 does not exist in a list of two rows, and the request is turned down before a view is
    // told.
    EXPECT_TRUE(aboutToRemove.isEmpty());
    EXPECT_FALSE(list->removeRows(1, 2));
    // Row 1 goes, then nothing is left at index 1 for the second step. The call answers false
    // although one row was removed, so false does not mean that nothing changed.
    EXPECT_EQ(aboutToRemove.size(), 1);
    EXPECT_EQ(idsOf(*list), QStringList({"Param0"}));
    // One box for each failed call, not one for each row that could not go.
    EXPECT_EQ(boxes.texts, QStringList(2, QStringLiteral("Error: [X000] Failed to remove.")));

    // A row index as parent names no rows of a list.
    EXPECT_FALSE(list->removeRows(0, 1, list->index(0)));
    // A flat list has no children under its rows, so row 0 of that parent must not be taken for
    // row 0 of the list.
    EXPECT_EQ(list->rowCount(), 1);
}

TEST_F(ControlParameterListTest, AddingAConnectedParameterIsRefusedBeforeAnyRowIsAnnounced)
{
    ControlParameterList* first = listOf(QStringLiteral("TestSource"));
    ControlParameterList* other = listOf(QStringLiteral("OtherSource"));
    AutoParameterList* automation = new AutoParameterList(editor.get(), editor.get());
    const Tester testerOther(other, Tester::FailureReportingMode::Fatal);
    const Tester testerAuto(automation, Tester::FailureReportingMode::Fatal);
    first->append(QStringLiteral("Param0"));
    // The whole document is kept as bytes, so any change to it shows, not only one in the
    // connection under test.
    const QByteArray before = model->vevoSettings()->toJson();
    // Once rowsAboutToBeInserted is sent, a view expects the insertion to finish. The refusal
    // therefore has to come before this signal.
    QSignalSpy otherInserted(other, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy autoInserted(automation, &QAbstractItemModel::rowsAboutToBeInserted);

    other->append(QStringLiteral("Param0"));
    automation->append(QStringLiteral("Param0"));
    EXPECT_TRUE(otherInserted.isEmpty());
    EXPECT_TRUE(autoInserted.isEmpty());
    EXPECT_EQ(model->vevoSettings()->toJson(), before);
    // The boxes appear in call order, and the two kinds of list word the same refusal differently.
    EXPECT_EQ(boxes.texts, QStringList({"Error: [E301] Failed to connect. Already exist!!",
                                        "Error: [E301] Failed to append(auto). Already exist!!"}));
}

TEST_F(ControlParameterListTest, BadRequestsShowTheirBoxesAndChangeNothing)
{
    ControlParameterList* list = listOf(QStringLiteral("TestSource"));
    auto* automation = new AutoParameterList(editor.get(), editor.get());
    auto* physics = new PhysicsParameterList(editor.get(), editor.get());
    const QByteArray before = model->vevoSettings()->toJson();
    // Three kinds of bad request: an empty id, an id the model does not know, and calls a physics
    // list never accepts, even with a valid id such as Param0.
    const struct
    {
        std::function<void()> request;
        const char* box;
    } cases[] = {
        {[&] { list->append({}); }, "[E301] Failed to append."},
        {[&] { list->append(QStringLiteral("Nope")); }, "[E301] Failed to connect. Invalid parameter."},
        {[&] { list->reconnect({}); }, "[E301] Failed to reconnect."},
        {[&] { list->reconnect(QStringLiteral("Nope")); }, "[E301] Failed to reconnect. Invalid parameter."},
        {[&] { automation->append({}); }, "[E301] Failed to append(auto)."},
        {[&] { automation->append(QStringLiteral("Nope")); },
         "[E301] Failed to append(auto). Invalid parameter."},
        {[&] { automation->reconnect({}); }, "[E301] Failed to reconnect(auto)."},
        {[&] { automation->reconnect(QStringLiteral("Nope")); },
         "[E301] Failed to reconnect(auto). Invalid parameter."},
        {[&] { physics->append(QStringLiteral("Param0")); },
         "[E301] Failed to append(physics). Invalid call!"},
        {[&] { physics->reconnect(QStringLiteral("Param0")); },
         "[E301] Failed to reconnect(physics). Invalid call!"},
    };
    for (const auto& c : cases)
    {
        // Cleared for each case, so the comparison below also proves that a request opens exactly
        // one box.
        boxes.texts.clear();
        c.request();
        EXPECT_EQ(boxes.texts, QStringList(QStringLiteral("Error: ") + QString::fromLatin1(c.box))) << c.box;
    }
    // Compared once after all the requests, so a change made by any of them would show here.
    EXPECT_EQ(model->vevoSettings()->toJson(), before);
}

TEST_F(ControlParameterListTest, ReconnectingMovesAConnectionWhereverItWas)
{
    ControlParameterList* list = listOf(QStringLiteral("TestSource"));
    auto* automation = new AutoParameterList(editor.get(), editor.get());
    const Tester tester(list, Tester::FailureReportingMode::Fatal);
    // Inputs without a list under this editor.
    model->addTrackingConnection(QStringLiteral("UnlistedSource"), QStringLiteral("Param0"));
    // Param1 stays with this input to the end, so the automatic player can be refused it later.
    model->addTrackingConnection(QStringLiteral("UnlistedSource"), QStringLiteral("Param1"));

    // Param0 belongs to an input that has no list here, yet an ordinary list may still take it
    // over.
    list->reconnect(QStringLiteral("Param0"));
    // A free parameter has no connection to give up.
    list->reconnect(QStringLiteral("Param2"));
    EXPECT_EQ(idsOf(*list), QStringList({"Param0", "Param2"}));
    // The document must name the new input, as the row alone would not show that the old
    // connection was replaced.
    EXPECT_EQ(model->vevoSettings()->trackingConnection(QStringLiteral("Param0"))->sourceId,
              QStringLiteral("TestSource"));

    // The automatic player takes only what a list here gives up.
    automation->reconnect(QStringLiteral("Param1"));
    // Param1 still belongs to UnlistedSource, and no list under this editor can remove it, so the
    // automatic player gets no row.
    EXPECT_EQ(boxes.texts, QStringList({"Error: [E301] Failed to reconnect(auto). Can not remove"}));
    EXPECT_EQ(automation->rowCount(), 0);
    // Param2 was taken by the list above. That list can give it up, so this time the move succeeds
    // and the list keeps only Param0.
    automation->reconnect(QStringLiteral("Param2"));
    EXPECT_EQ(idsOf(*automation), QStringList({"Param2"}));
    EXPECT_EQ(idsOf(*list), QStringList({"Param0"}));
    EXPECT_TRUE(model->vevoSettings()->automationConnection(QStringLiteral("Param2")).has_value());
}

TEST_F(ControlParameterListTest, TwoWindowsOnOneModelShowTheSameRowsAndResetEachOther)
{
    // Both editors stand on the same model and so on the same settings document.
    auto second = editorFor(model);
    ControlParameterList* mine = listOf(QStringLiteral("TestSource"));
    // It has no QObject parent, so it survives the end of the second editor, which the last part
    // of the test needs.
    auto orphan = std::make_unique<ControlParameterList>(QStringLiteral("TestSource"), second.get(), nullptr);
    {
        // The block ends before the second editor is destroyed, so the spies and testers are gone
        // before the lists they watch.
        ControlParameterList* theirs = listOf(QStringLiteral("TestSource"), second.get());
        auto* myAuto = qobject_cast<ControlParameterList*>(editor->automation());
        auto* theirAuto = qobject_cast<ControlParameterList*>(second->automation());
        const Tester testers[] = {{mine, Tester::FailureReportingMode::Fatal},
                                  {theirs, Tester::FailureReportingMode::Fatal},
                                  {myAuto, Tester::FailureReportingMode::Fatal},
                                  {theirAuto, Tester::FailureReportingMode::Fatal}};
        QSignalSpy theirsReset(theirs, &QAbstractItemModel::modelReset);
        QSignalSpy theirAutoReset(theirAuto, &QAbstractItemModel::modelReset);

        mine->append(QStringLiteral("Param0"));
        // The append in one window resets the other window's list, which then reads the new row
        // from the document.
        EXPECT_EQ(theirsReset.size(), 1);
        EXPECT_EQ(idsOf(*theirs), QStringList({"Param0"}));
        mine->removeRow(0);
        EXPECT_EQ(theirsReset.size(), 2);
        EXPECT_EQ(theirs->rowCount(), 0);

        // Adding to the automatic player resets no other list, removing does; both read the
        // document.
        myAuto->append(QStringLiteral("Param1"));
        EXPECT_TRUE(theirAutoReset.isEmpty());
        // The row shows although no reset was sent, because the ids are read from the document on
        // the call.
        EXPECT_EQ(idsOf(*theirAuto), QStringList({"Param1"}));
        EXPECT_TRUE(myAuto->removeRow(0));
        EXPECT_EQ(theirAutoReset.size(), 1);
        EXPECT_EQ(theirAuto->rowCount(), 0);
        EXPECT_TRUE(boxes.texts.isEmpty());
    }

    // The other window goes: its lists leave the registry, and a list that outlived its context
    // shows nothing and refuses additions.
    second.reset();
    // This append has to reach the other lists of TestSource. A deleted list still in the registry
    // would be called here.
    mine->append(QStringLiteral("Param0"));
    EXPECT_EQ(mine->rowCount(), 1);
    // The document now connects Param0 to TestSource, the orphan's own input, so 0 rows shows that
    // it no longer reads the model.
    EXPECT_EQ(orphan->rowCount(), 0);
    EXPECT_FLOAT_EQ(orphan->sourceValue(), 0.0f);
    orphan->append(QStringLiteral("Param1"));
    EXPECT_EQ(boxes.texts, QStringList({"Error: [E301] Failed to append."}));
}

TEST_F(ControlParameterListTest, PhysicsRowsAreTheOutputsAndCannotBeRemoved)
{
    Model* sample = addSample();
    ASSERT_NE(sample, nullptr);
    auto context = editorFor(sample);
    auto* physics = qobject_cast<ControlParameterList*>(context->physics());
    const Tester tester(physics, Tester::FailureReportingMode::Fatal);
    // An empty list would make the comparison with the outputs pass without proving anything.
    ASSERT_GT(physics->rowCount(), 0);
    QStringList outputs;
    for (const ControlParameter* row : sample->physicsControlParameters())
        outputs.append(row->id());
    EXPECT_EQ(idsOf(*physics), outputs);
    EXPECT_FALSE(physics->removeRow(0));
    EXPECT_EQ(idsOf(*physics), outputs);
    // Only the removal opens a box, and the rows stay as they were.
    EXPECT_EQ(boxes.texts, QStringList({"Error: [X000] Failed to remove."}));
    // The physics list matches even a text that names none of its rows, unlike the list of an
    // ordinary input.
    EXPECT_TRUE(physics->match(QStringLiteral("no such name")));
}

TEST_F(ControlParameterListTest, NamesMatchWithoutLetterCaseAndSourceValuesUseTheRegisteredRange)
{
    ControlParameterList* list = listOf(QStringLiteral("TestSource"));
    // No row has been added yet, so there is no name that could match.
    EXPECT_FALSE(list->match(QString()));
    list->append(QStringLiteral("Param3"));
    EXPECT_EQ(list->data(list->index(0), ControlParameterList::nameRole).toString(),
              QStringLiteral("Param3"));
    // A part of the name is enough: "aRAm3" is found inside "Param3" once letter case is ignored.
    EXPECT_TRUE(list->match(QStringLiteral("aRAm3")));
    EXPECT_FALSE(list->match(QStringLiteral("Param4")));
    EXPECT_FALSE(list->data(list->index(0), Qt::DisplayRole).isValid());
    EXPECT_TRUE(qobject_cast<ControlParameterList*>(editor->automation())->match(QStringLiteral("x")));

    // The list gives the model an object for its source; at rest the value is 0.
    Framework::SourceAttributes::append({"RangedSource", "Tests", "Tests", 30.0f, -30.0f});
    Framework::SourceAttributes::append({"FlatSource", "Tests", "Tests", 0.0f, 0.0f});
    ControlParameterList* ranged = listOf(QStringLiteral("RangedSource"));
    ControlParameterList* flat = listOf(QStringLiteral("FlatSource"));
    EXPECT_NE(model->sourceParameter(QStringLiteral("RangedSource")), nullptr);
    EXPECT_FLOAT_EQ(ranged->sourceValue(), 0.0f);
    // 0 lies halfway between -30 and 30, which gives 30 / 60 = 0.5.
    EXPECT_FLOAT_EQ(ranged->normalizedSourceValue(), 0.5f);
    // Both ends are 0, so the width is 0 and a plain division would be 0 / 0. The list answers 0
    // instead.
    EXPECT_FLOAT_EQ(flat->normalizedSourceValue(), 0.0f);

    vevo::testsupport::LogCapture log;
    list->openDetail(-1);
    // With one row only index 0 is valid, so -1 and 1 are the nearest indexes outside on either
    // side. Each logs its own message, and no detail is opened.
    list->openDetail(1);
    EXPECT_EQ(log.all().filter(QStringLiteral("Invalid ControlParameterList::openDetail call")).size(), 2);
    EXPECT_EQ(editor->currentDetailItem(), nullptr);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
