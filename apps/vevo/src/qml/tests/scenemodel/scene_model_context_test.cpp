// The model strip over a hub scene of modelkit models and a picture item: the rows and their
// roles, the selection gestures, reordering by drag, removal and the limit of eight models.
#include "../context/context_fixture.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "qml/model_list/scene_model_context.hpp"
#include "qml/model_list/scene_model_list.hpp"
#include "scene/scene.hpp"

#include <vevo/testsupport/zip_folder.hpp>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>
#include <set>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using List = Qml::SceneModelList;
using vevo::testsupport::LogCapture;

// Each test fills the scene through the helpers, drives the strip with row numbers as the
// interface would, and checks the result against the scene's own draw order and selection. Rows
// are positions in orderSortedModelIds(), so the helpers translate between rows and model ids in
// both directions. makeStrip() must come before list(), and it may come before or after the
// models, depending on whether a test wants to watch them arrive.
class SceneModelContextTest : public ContextTest
{
protected:
    // count own models ("m0", "m1", ...) in draw order, row i being "mi".
    QList<Framework::ModelId> addModels(int count)
    {
        QList<Framework::ModelId> ids;
        for (int i = 0; i < count; ++i)
        {
            // A model that could not be added is left out of the result, so callers compare the
            // returned size with count before they use the ids. Numbering restarts at "m0" on each
            // call.
            Model* model = addStrips(QStringLiteral("m%1").arg(i));
            if (model)
                ids.append(model->id());
        }
        return ids;
    }

    Qml::SceneModelContext& makeStrip()
    {
        strip = std::make_unique<Qml::SceneModelContext>(hub.get(), scene->id(), nullptr);
        return *strip;
    }

    List& list() const { return *static_cast<List*>(strip->list()); }

    // The selected rows, ascending.
    QList<int> selectedRows() const
    {
        // The selection keeps the order in which models were selected, so the rows are sorted to
        // make them comparable with the expected lists.
        QList<int> rows;
        for (const Framework::ModelId id : scene->selectedModelIds())
            rows.append(int(scene->orderSortedModelIds().indexOf(id)));
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // The order of rows matters: the last one becomes the last selected model, from which a range
    // selection starts. Each row must exist, since at() does not accept one out of range.
    void selectRows(const QList<int>& rows)
    {
        QList<Framework::ModelId> ids;
        for (const int row : rows)
            ids.append(scene->orderSortedModelIds().at(row));
        if (ids.isEmpty())
            scene->clearSelection();
        else
            scene->setSelection(ids);
    }

    // The strip holds a raw hub pointer, so it goes before the base fixture does, and before
    // flushDeletes() runs.
    ~SceneModelContextTest() override
    {
        strip.reset();
        flushDeletes();
    }

    std::unique_ptr<Qml::SceneModelContext> strip;
};

TEST_F(SceneModelContextTest, RowsMirrorTheOwnModelsInDrawOrderWithTheirRoles)
{
    const QList<Framework::ModelId> ids = addModels(3);
    ASSERT_EQ(ids.size(), 3);
    ASSERT_TRUE(addPicture());
    makeStrip();
    QAbstractItemModelTester tester(strip->list(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(strip->list(), strip->list());
    // The picture lies in the same scene but gets no row: three models and one picture give three
    // rows.
    ASSERT_EQ(list().rowCount(), 3);
    EXPECT_EQ(
        list().roleNames(),
        (QHash<int, QByteArray>{{256, "modelId"}, {257, "iconSrc"}, {258, "selected"}, {259, "userName"}}));
    for (int row = 0; row < 3; ++row)
    {
        const QModelIndex i = list().index(row);
        EXPECT_EQ(list().modelId(row), scene->orderSortedModelIds().at(row));
        const QVariant id = i.data(List::ModelIdRole);
        // The exact type is pinned, not just the number, so a change to another integer type fails
        // here.
        EXPECT_EQ(id.typeId(), QMetaType::ULongLong) << row;
        EXPECT_EQ(id.toULongLong(), list().modelId(row).toInt()) << row;
        EXPECT_EQ(i.data(List::IconSrcRole).toString(),
                  scene->model(list().modelId(row))->iconUrl().toString());
        EXPECT_EQ(i.data(List::SelectRole).toBool(), scene->isSelected(list().modelId(row))) << row;
        // Local models belong to no peer.
        EXPECT_FALSE(i.data(List::UserNameRole).isValid()) << row;
        EXPECT_FALSE(i.data(Qt::DisplayRole).isValid()) << row;
        EXPECT_FALSE(i.data(260).isValid()) << row;
    }
    EXPECT_FALSE(list().modelId(3).isValid());
    EXPECT_FALSE(list().modelId(-1).isValid());

    // Selection refreshes the "selected" role of every row and reads nothing again.
    QSignalSpy resets(&list(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(&list(), &QAbstractItemModel::dataChanged);
    scene->setSelection(ids.at(0));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_GE(changes.count(), 1);
    const QList<QVariant> last = changes.last();
    // The last signal spans rows 0 to 2 although only one model was selected, because the model
    // that loses the selection has to refresh as well.
    EXPECT_EQ(last.at(0).toModelIndex().row(), 0);
    EXPECT_EQ(last.at(1).toModelIndex().row(), 2);
    EXPECT_EQ(last.at(2).value<QList<int>>(), QList<int>{List::SelectRole});

    // Writing "selected" with any valid value makes that model the only selection.
    changes.clear();
    // The value written is false and the model is still selected: what counts is that the value is
    // valid, not what it says.
    EXPECT_TRUE(list().setData(list().index(2), false, List::SelectRole));
    EXPECT_EQ(scene->selectedModelIds(), QList<Framework::ModelId>{list().modelId(2)});
    EXPECT_TRUE(list().index(2).data(List::SelectRole).toBool());
    EXPECT_FALSE(list().setData(list().index(1), QStringLiteral("x"), List::IconSrcRole));
    {
        LogCapture log;
        // An invalid value and an invalid index each log the warning once, which gives the two
        // counted below. The refused icon write above lies outside this capture.
        EXPECT_FALSE(list().setData(list().index(1), QVariant(), List::SelectRole));
        EXPECT_FALSE(list().setData(QModelIndex(), true, List::SelectRole));
        EXPECT_EQ(log.warnings().count(QStringLiteral("Invalid set data call!!")), 2);
    }
    EXPECT_EQ(scene->selectedModelIds(), QList<Framework::ModelId>{list().modelId(2)});

    // Draw-order changes and removals take a new snapshot.
    scene->removeModel(ids.at(1));
    ASSERT_EQ(list().rowCount(), 2);
    EXPECT_FALSE(scene->orderSortedModelIds().contains(ids.at(1)));
    EXPECT_EQ(list().modelId(0), scene->orderSortedModelIds().at(0));
}

TEST_F(SceneModelContextTest, APeersModelShowsThePeersNameWhileThePeerIsInTheRoom)
{
    ASSERT_EQ(addModels(1).size(), 1);
    // Only user 3 is put into the room. User 4 is never added, so the model sent under that number
    // has no name to show.
    hub->collaborationManager()->beamLibForDeveloper()->addOtherUser(3, QStringLiteral("Bo"), true);
    const QByteArray archive = vevo::testsupport::zipFolder(QStringLiteral(VEVO_SAMPLE_MODEL_DIR));
    Model* peer = scene->addCollaborationModel(archive, 3, QMatrix4x4()).value();
    // A peer the room no longer lists.
    Model* gone = scene->addCollaborationModel(archive, 4, QMatrix4x4()).value();
    ASSERT_TRUE(peer && gone);
    makeStrip();
    // Models from peers take rows like own ones: one own and two from peers make three.
    ASSERT_EQ(list().rowCount(), 3);
    // The row is looked up by id, so the test does not depend on where in the draw order a peer's
    // model is placed.
    const auto nameOf = [this](const Model* model)
    { return list().index(int(scene->orderSortedModelIds().indexOf(model->id()))).data(List::UserNameRole); };
    EXPECT_EQ(nameOf(peer), QVariant(QStringLiteral("Bo")));
    EXPECT_FALSE(nameOf(gone).isValid());
    EXPECT_FALSE(list()
                     .index(int(scene->orderSortedModelIds().indexOf(scene->baseModel()->id())))
                     .data(List::UserNameRole)
                     .isValid());
}

TEST_F(SceneModelContextTest, SelectionGesturesFollowTheTable)
{
    ASSERT_EQ(addModels(4).size(), 4);
    makeStrip();
    struct Case
    {
        const char* name;
        QList<int> before;
        bool range; // Shift-click, else Ctrl-click
        int row;
        // Given in ascending order, as selectedRows() returns it, whereas before is in the order
        // of selecting. {3, 0} there means that row 0 was selected last.
        QList<int> after;
    };
    const Case cases[] = {
        {"ctrl adds", {0}, false, 2, {0, 2}},
        {"ctrl on one of two removes it", {0, 2}, false, 2, {0}},
        {"ctrl on the only selected keeps it", {1}, false, 1, {1}},
        {"ctrl outside the models", {1}, false, 4, {1}},
        {"shift with nothing selected", {}, true, 2, {2}},
        {"shift 3 to 1", {3}, true, 1, {1, 2, 3}},
        {"shift 1 to 3", {1}, true, 3, {1, 2, 3}},
        {"shift onto the last selected", {0, 2}, true, 2, {2}},
        {"shift from the last selected", {3, 0}, true, 1, {0, 1}},
        {"shift outside the models", {1}, true, -1, {1}},
    };
    for (const Case& c : cases)
    {
        selectRows(c.before);
        LogCapture log;
        // A range runs from the last selected row to the clicked one and replaces the old
        // selection. With {3, 0} and a click on row 1 it starts at 0 and gives {0, 1}; starting at
        // 3 would give {1, 2, 3}.
        if (c.range)
            strip->selectRangeTo(c.row);
        else
            strip->selectAdditional(c.row);
        EXPECT_EQ(selectedRows(), c.after) << c.name;
        // Four models occupy rows 0 to 3, so 4 and -1 are outside. The warning must appear for
        // those and must be absent for every valid row.
        const bool outside = c.row < 0 || c.row >= 4;
        EXPECT_EQ(log.warnings().join(' ').contains(QStringLiteral("outside")), outside) << c.name;
    }
}

TEST_F(SceneModelContextTest, DragMovesTheSelectedGroupOrOneModelAndAlwaysReads)
{
    const QList<Framework::ModelId> ids = addModels(4);
    ASSERT_EQ(ids.size(), 4);
    makeStrip();
    const auto order = [this] { return scene->orderSortedModelIds(); };
    QSignalSpy resets(&list(), &QAbstractItemModel::modelReset);
    QSignalSpy addable(strip.get(), &Qml::SceneModelContext::addableChanged);

    // An unselected icon moves alone.
    selectRows({3});
    const QList<Framework::ModelId> start = order();
    // The target is the row where the icon ends up: 0, 1, 2, 3 becomes 1, 2, 0, 3. Row 3 is
    // selected but stays, because the dragged icon is not part of the selection.
    strip->moveData(0, 2);
    EXPECT_EQ(order(), (QList<Framework::ModelId>{start[1], start[2], start[0], start[3]}));

    // A selected icon takes the other selected models along.
    const QList<Framework::ModelId> before = order();
    selectRows({0, 1});
    strip->moveData(0, 3);
    const QList<Framework::ModelId> after = order();
    EXPECT_EQ(after.mid(0, 2), (QList<Framework::ModelId>{before[2], before[3]}));
    // The set comparison leaves open how the two moved models are ordered between themselves. It
    // requires only that both end up behind the two that were not selected.
    EXPECT_EQ(std::set<Framework::ModelId>(after.begin() + 2, after.end()),
              (std::set<Framework::ModelId>{before[0], before[1]}));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list().modelId(row), after.at(row));

    // Moves outside the rows or onto themselves change nothing, yet the icons are read again.
    struct Case
    {
        int from;
        int to;
        const char* logged;
    };
    // Four rows make 4 the first invalid target, and -1 is an invalid source. 1 to 1 is valid but
    // moves nothing, so it logs a different line.
    for (const Case& c : {Case{-1, 0, "invalid move:"}, Case{0, 4, "invalid move:"}, Case{1, 1, "no move"}})
    {
        resets.clear();
        addable.clear();
        LogCapture log;
        strip->moveData(c.from, c.to);
        EXPECT_TRUE(logged(log, QString::fromLatin1(c.logged))) << c.from << " " << c.to;
        EXPECT_EQ(order(), after);
        // The reset has to come even without a move. The reset count is a lower bound, while
        // addableChanged must be sent exactly once for each call.
        EXPECT_GE(resets.count(), 1);
        EXPECT_EQ(addable.count(), 1);
    }
    EXPECT_EQ(list().rowCount(), 4);
}

TEST_F(SceneModelContextTest, RemovalKeepsTheCurrentModelWhenEveryModelIsSelected)
{
    const QList<Framework::ModelId> ids = addModels(3);
    ASSERT_EQ(ids.size(), 3);
    makeStrip();
    QSignalSpy removed(strip.get(), &Qml::SceneModelContext::modelsRemoved);

    scene->setSelection(ids);
    // Taken before the removal, because it is the one model that must remain when the whole
    // selection is removed.
    const Framework::ModelId current = scene->currentModel()->id();
    strip->removeSelectedModels();
    // One signal for the whole removal, not one for each of the two models that go.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(scene->orderSortedModelIds(), QList<Framework::ModelId>{current});
    EXPECT_EQ(list().rowCount(), 1);

    // A part of the models selected: those go, the current one among them.
    const QList<Framework::ModelId> more = addModels(2);
    ASSERT_EQ(more.size(), 2);
    // Two of three models are selected, so the rule that spares the current model does not apply
    // and only the unselected one is left.
    scene->setSelection(QList<Framework::ModelId>{current, more.at(0)});
    strip->removeSelectedModels();
    EXPECT_EQ(scene->orderSortedModelIds(), QList<Framework::ModelId>{more.at(1)});

    // One row by its place; a row outside the models removes nothing.
    {
        LogCapture log;
        strip->removeData(3);
        EXPECT_TRUE(logged(log, QStringLiteral("outside")));
    }
    EXPECT_EQ(list().rowCount(), 1);
    // Removing by row does not spare the last model, unlike removing a full selection: the scene
    // ends up with no model.
    strip->removeData(0);
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_FALSE(scene->hasModel());
}

TEST_F(SceneModelContextTest, EightOwnModelsAreTheLimitItemsAside)
{
    // The strip is made before any model, so that the spy sees a signal for each of them.
    makeStrip();
    QSignalSpy changed(strip.get(), &Qml::SceneModelContext::addableChanged);
    ASSERT_EQ(addModels(7).size(), 7);
    EXPECT_GE(changed.count(), 7);
    ASSERT_TRUE(addPicture());
    // Seven models and a picture are eight things in the scene, yet one more model may be added.
    // Only the eighth model closes the strip.
    EXPECT_TRUE(strip->addable());
    ASSERT_EQ(addModels(1).size(), 1);
    EXPECT_FALSE(strip->addable());
    EXPECT_EQ(list().rowCount(), 8);
    // QML reads the property by name, so it is checked apart from the C++ getter.
    EXPECT_EQ(strip->property("addable"), QVariant(false));

    scene->setSelection(scene->orderSortedModelIds().at(0));
    strip->unselectedAll();
    EXPECT_TRUE(scene->selectedModelIds().isEmpty());
    // The pre-selection is kept apart from the selection, and unselectedAll() has to leave both
    // empty.
    EXPECT_TRUE(scene->preSelection().modelIds.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
