// The item layer window's rows over a hub scene of a model, pictures and a model item: reads,
// the write rules, insertion into the model beneath, layer moves and the bulk removals.
#include "qml/sceneobject/scene_object_list.hpp"
#include "scene_object_fixture.hpp"

#include <QSignalSpy>

#include <limits>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using List = Qml::SceneObjectList;
using vevo::testsupport::LogCapture;

class SceneObjectListTest : public SceneObjectTest
{
protected:
    static QModelIndex at(const List& list, Framework::SceneObjectId id)
    {
        return list.index(rowOf(list, id));
    }
    static Framework::SceneObjectId idOf(const Model* model) { return Framework::SceneObjectId(model->id()); }
};

TEST_F(SceneObjectListTest, RowsShowTheSceneFrontMostFirst)
{
    Model* model = addStrips();
    Item* still = addPicture();
    Item* tavrin = addModelItem();
    ASSERT_TRUE(model && still && tavrin);
    List list(hub.get(), scene->id(), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(list.objectName(), QStringLiteral("Scene Object List"));
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.id(0), tavrin->id());
    EXPECT_EQ(list.id(1), still->id());
    EXPECT_EQ(list.id(2), idOf(model));
    EXPECT_FALSE(list.id(3).isValid());

    struct Case
    {
        int row;
        const char* type;
        bool local;
    };
    for (const Case& c : {Case{0, "Tavrin", true}, Case{1, "still", true}, Case{2, "Model", true}})
    {
        const QModelIndex i = list.index(c.row);
        EXPECT_EQ(i.data(List::TypeRole).toString(), QString::fromLatin1(c.type)) << c.row;
        EXPECT_EQ(i.data(List::IsLocalRole).toBool(), c.local) << c.row;
        EXPECT_EQ(i.data(List::SceneObjectIdRole).toInt(), int(list.id(c.row).toInt())) << c.row;
        EXPECT_EQ(i.data(Qt::DisplayRole), i.data(List::NameRole)) << c.row;
        // Still pictures and model items run at no frame rate of their own.
        EXPECT_EQ(i.data(List::FpsRole).toInt(), 0) << c.row;
        EXPECT_FALSE(i.data(1).isValid());
        EXPECT_FALSE(i.data(Qt::UserRole + 11).isValid());
    }
    EXPECT_TRUE(list.index(0).data(List::VisibleRole).toBool());
    EXPECT_FALSE(list.index(2).data(List::VisibleRole).toBool());
    EXPECT_EQ(list.index(1).data(List::PathRole).toUrl(), still->url());
    // Writing a frame rate on a model item changes nothing but is taken.
    EXPECT_TRUE(list.setData(list.index(0), 12, List::FpsRole));
    EXPECT_EQ(list.index(0).data(List::FpsRole).toInt(), 0);

    // The rows follow the scene; a row's expansion is forgotten with its object.
    ASSERT_TRUE(list.setData(at(list, still->id()), true, List::DetailRole));
    EXPECT_TRUE(at(list, still->id()).data(List::DetailRole).toBool());
    const Framework::SceneObjectId stillId = still->id();
    ASSERT_TRUE(scene->removeItem(still));
    EXPECT_EQ(list.rowCount(), 2);
    Item* again = addPicture(QStringLiteral("again.png"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(rowOf(list, stillId), -1);
    for (int row = 0; row < list.rowCount(); ++row)
        EXPECT_FALSE(list.index(row).data(List::DetailRole).toBool()) << row;
}

TEST_F(SceneObjectListTest, WritesFollowTheRulesOfEachRole)
{
    Model* model = addStrips();
    Item* still = addPicture();
    ASSERT_TRUE(model && still);
    List list(hub.get(), scene->id(), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    const QModelIndex modelRow = at(list, idOf(model));
    const QModelIndex stillRow = at(list, still->id());
    LogCapture log;

    // An unchanged value is refused without a word; an invalid one with a warning.
    EXPECT_FALSE(list.setData(stillRow, true, List::VisibleRole));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_FALSE(list.setData(list.index(5), true, List::VisibleRole));
    EXPECT_TRUE(logged(log, "Invalid item edit value!!"));
    EXPECT_FALSE(list.setData(stillRow, true, Qt::UserRole + 12));

    // "selected" on a model selects nothing yet tells every row; on an item, that item alone,
    // also when it is selected already.
    const QList<Framework::ModelId> models = scene->selectedModelIds();
    EXPECT_TRUE(list.setData(modelRow, true, List::SelectedRole));
    EXPECT_EQ(scene->selectedModelIds(), models);
    EXPECT_TRUE(scene->selectedItemIds().isEmpty());
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed.last().at(1).value<QModelIndex>().row(), list.rowCount() - 1);
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_TRUE(list.setData(stillRow, pass == 0, List::SelectedRole));
        EXPECT_EQ(scene->selectedItemIds(), QList<Framework::SceneObjectId>{still->id()});
        EXPECT_TRUE(stillRow.data(List::SelectedRole).toBool());
    }

    // The highlight goes to one object and away again.
    EXPECT_TRUE(list.setData(modelRow, true, List::HighlightRole));
    EXPECT_EQ(scene->highlightObjectId(), std::optional(idOf(model)));
    EXPECT_TRUE(list.setData(modelRow, false, List::HighlightRole));
    EXPECT_FALSE(scene->highlightObjectId().has_value());

    // Weights clamp to 0.01 (which reads as 0) up to 1; a value that is no number is refused and
    // changes nothing.
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Weight
    {
        QVariant value;
        bool taken;
        float stored;
    };
    for (const Weight& w : {Weight{0.005, true, 0.01f}, Weight{1.5, true, 1.0f}, Weight{-0.5, true, 0.01f},
                            Weight{0.25, true, 0.25f}, Weight{infinity, true, 1.0f},
                            Weight{QStringLiteral("0.75"), true, 0.75f}, Weight{notANumber, false, 0.75f},
                            Weight{QStringLiteral("abc"), false, 0.75f}, Weight{QVariant(), false, 0.75f}})
    {
        SCOPED_TRACE(w.value.toString().toStdString());
        EXPECT_EQ(list.setData(stillRow, w.value, List::EffectorWeightRole), w.taken);
        EXPECT_FLOAT_EQ(still->effectorWeight(), w.stored);
    }
    ASSERT_TRUE(list.setData(stillRow, 0.0, List::EffectorWeightRole));
    EXPECT_EQ(stillRow.data(List::EffectorWeightRole).toDouble(), 0.0);

    // A locked item keeps its weight.
    EXPECT_TRUE(list.setData(stillRow, 0.5, List::EffectorWeightRole));
    ASSERT_TRUE(list.setData(stillRow, true, List::LockedRole));
    EXPECT_TRUE(still->isLocked());
    EXPECT_TRUE(list.setData(stillRow, 0.8, List::EffectorWeightRole));
    EXPECT_FLOAT_EQ(still->effectorWeight(), 0.5f);
    EXPECT_TRUE(logged(log, "Failed to edit weight! (Locked)"));

    struct Flag
    {
        int role;
        std::function<bool()> read;
    };
    const Flag flags[] = {
        {List::VisibleRole, [&] { return still->isVisible(); }},
        {List::ReverseHRole, [&] { return still->isReverseHorizontal(); }},
        {List::ReverseVRole, [&] { return still->isReverseVertical(); }},
    };
    for (const Flag& f : flags)
    {
        const bool before = f.read();
        changed.clear();
        EXPECT_TRUE(list.setData(stillRow, !before, f.role)) << f.role;
        EXPECT_EQ(f.read(), !before) << f.role;
        ASSERT_EQ(changed.size(), 1) << f.role;
        EXPECT_EQ(changed.first().at(2).value<QList<int>>(), QList<int>{f.role});
    }
    // Writes on a model row that only items have are taken and change nothing.
    EXPECT_TRUE(list.setData(modelRow, true, List::LockedRole));
    EXPECT_FALSE(modelRow.data(List::LockedRole).toBool());
}

TEST_F(SceneObjectListTest, AnInsertionTargetsTheModelBeneathAndEndsWhenItNoLongerIs)
{
    Model* model = addStrips();
    Item* still = addPicture();
    Item* tavrin = addModelItem();
    ASSERT_TRUE(model && still && tavrin);
    List list(hub.get(), scene->id(), nullptr);
    LogCapture log;

    // In front of the model: the insertion lands in front of all of its drawables.
    ASSERT_TRUE(list.setData(at(list, still->id()), true, List::InterlayerEnabledRole));
    EXPECT_EQ(still->interlayerTargetModelId(), model->id());
    EXPECT_EQ(still->interlayerOrder(), model->depth());
    EXPECT_DOUBLE_EQ(at(list, still->id()).data(List::InsertNormOrderRole).toDouble(), 1.0);
    ASSERT_TRUE(list.setData(at(list, still->id()), 0.5, List::InsertNormOrderRole));
    EXPECT_EQ(still->interlayerOrder(), int(std::round(0.5 * model->depth())));

    // The model dragged above the picture: the insertion ends at the reset that follows.
    list.moveData(rowOf(list, idOf(model)), rowOf(list, still->id()));
    EXPECT_GT(model->drawOrder(), still->drawOrder());
    EXPECT_FALSE(still->interlayerTargetModelId().isValid());
    EXPECT_FALSE(at(list, still->id()).data(List::InterlayerEnabledRole).toBool());

    // Now nothing is beneath the picture: interlayer warns, wrap stays off without a word.
    log.clear();
    EXPECT_TRUE(list.setData(at(list, still->id()), true, List::InterlayerEnabledRole));
    EXPECT_TRUE(logged(log, "Invalid Item Interlayer Parent!!"));
    EXPECT_FALSE(at(list, still->id()).data(List::InterlayerEnabledRole).toBool());
    list.moveData(rowOf(list, tavrin->id()), rowOf(list, still->id()));
    ASSERT_LT(tavrin->drawOrder(), model->drawOrder());
    log.clear();
    EXPECT_TRUE(list.setData(at(list, tavrin->id()), true, List::WrapEnabledRole));
    EXPECT_FALSE(at(list, tavrin->id()).data(List::WrapEnabledRole).toBool());
    EXPECT_FALSE(logged(log, "Invalid Item Interlayer Parent!!"));

    // The model item back in front of the model wraps it, front-most by default.
    list.moveData(rowOf(list, tavrin->id()), 0);
    ASSERT_GT(tavrin->drawOrder(), model->drawOrder());
    EXPECT_TRUE(list.setData(at(list, tavrin->id()), true, List::WrapEnabledRole));
    EXPECT_EQ(tavrin->wrapTargetModelId(), model->id());
    EXPECT_EQ(tavrin->wrapOrder(), 0);
    EXPECT_DOUBLE_EQ(at(list, tavrin->id()).data(List::InsertNormOrderRole).toDouble(), 1.0);
}

TEST_F(SceneObjectListTest, MovingASelectedItemTakesTheOtherSelectedItemsAlong)
{
    Model* model = addStrips();
    Item* a = addPicture(QStringLiteral("a.png"));
    Item* b = addPicture(QStringLiteral("b.png"));
    Item* c = addPicture(QStringLiteral("c.png"));
    ASSERT_TRUE(model && a && b && c);
    List list(hub.get(), scene->id(), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Front to back: c, b, a, model. An unselected item moves alone.
    list.moveData(rowOf(list, a->id()), rowOf(list, c->id()));
    EXPECT_EQ(list.id(0), a->id());
    EXPECT_EQ(list.id(1), c->id());
    // Front to back: a, c, b, model; b and a selected, b dragged beneath the model.
    scene->setSelection(QList<Framework::SceneObjectId>{b->id(), a->id()});
    list.moveData(rowOf(list, b->id()), rowOf(list, idOf(model)));
    EXPECT_LT(b->drawOrder(), model->drawOrder());
    EXPECT_LT(a->drawOrder(), model->drawOrder());
    EXPECT_GT(c->drawOrder(), model->drawOrder());
}

TEST_F(SceneObjectListTest, RemovingAllItemsKeepsLockedItemsOtherUsersItemsAndModels)
{
    Model* model = addStrips();
    Item* plain = addPicture(QStringLiteral("plain.png"));
    Item* locked = addPicture(QStringLiteral("locked.png"));
    Item* peers = addPicture(QStringLiteral("peers.png"));
    Item* selected = addPicture(QStringLiteral("selected.png"));
    ASSERT_TRUE(model && plain && locked && peers && selected);
    locked->setLocked(true);
    peers->setCollaborationParentModel(model);
    List list(hub.get(), scene->id(), nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(at(list, peers->id()).data(List::IsLocalRole).toBool());
    const QList<Framework::SceneObjectId> kept{locked->id(), peers->id()};
    const Framework::SceneObjectId plainId = plain->id();

    scene->setSelection(QList<Framework::SceneObjectId>{selected->id(), locked->id()});
    list.removeSelectedItems();
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_EQ(scene->item(plainId), plain);

    list.removeAllItems();
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(scene->items().size(), 2);
    for (const Framework::SceneObjectId& id : kept)
        EXPECT_GE(rowOf(list, id), 0);
    EXPECT_GE(rowOf(list, idOf(model)), 0);

    // An item carried by another user's model is not attached to it: switching its attach flag
    // off detaches nothing.
    EXPECT_TRUE(list.setData(at(list, peers->id()), false, List::AttachableRole));
    EXPECT_FALSE(peers->attachable());

    // The bulk switches act on items only, through the write rules.
    list.setAllItemVisible(false);
    EXPECT_FALSE(locked->isVisible());
    list.setAllItemLocked(false);
    EXPECT_FALSE(locked->isLocked());
    list.setAllExpand(true);
    EXPECT_TRUE(at(list, idOf(model)).data(List::DetailRole).toBool());
    EXPECT_FALSE(at(list, peers->id()).data(List::DetailRole).toBool());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
