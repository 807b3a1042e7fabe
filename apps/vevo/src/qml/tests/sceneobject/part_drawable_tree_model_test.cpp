// The drawable editor's part tree over modelkit models: the shape of the tree, the aggregated
// check states and colours, writes down a part's subtree, and a model that goes away.
#include "qml/sceneobject/part_drawable_tree_model.hpp"
#include "scene_object_fixture.hpp"

#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using Tree = Qml::PartDrawableTreeModel;
using vevo::testsupport::LogCapture;

// Two top-level parts (the first with a child part), a drawable of no part among them.
const TreeDesc nested{{{"P0", -1}, {"P1", 0}, {"P2", -1}}, {{"D0", 0}, {"Loose", -1}, {"D2", 1}, {"D3", 0}}};
// One part holding two parts of two drawables each.
const TreeDesc pairs{{{"Q", -1}, {"Q1", 0}, {"Q2", 0}}, {{"a", 1}, {"b", 1}, {"c", 2}, {"d", 2}}};

// Lists the direct children only, in row order, so a comparison checks both membership and
// sorting. An invalid parent stands for the top level.
QStringList childIds(const Tree& tree, const QModelIndex& parent)
{
    QStringList ids;
    for (int row = 0; row < tree.rowCount(parent); ++row)
        ids.append(tree.index(row, 0, parent).data(Tree::VantorIdRole).toString());
    return ids;
}

// The index of the node with that id, searched depth first.
QModelIndex find(const Tree& tree, const QString& id, const QModelIndex& parent = {})
{
    // A node is compared before its own children. An id that is not in the tree ends in an invalid
    // index, whose data reads as 0 through toInt(), the same number as Qt::Unchecked.
    for (int row = 0; row < tree.rowCount(parent); ++row)
    {
        const QModelIndex index = tree.index(row, 0, parent);
        if (index.data(Tree::VantorIdRole).toString() == id)
            return index;
        if (const QModelIndex found = find(tree, id, index); found.isValid())
            return found;
    }
    return {};
}

class PartDrawableTreeModelTest : public SceneObjectTest
{
};

TEST_F(PartDrawableTreeModelTest, PartsComeFirstAndEachDrawableSitsUnderItsPart)
{
    Model* model = addTreeModel(nested);
    ASSERT_NE(model, nullptr);
    Tree tree;
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(tree.rowCount(), 0);
    tree.setModel(model);

    // Loose comes between D0 and D2 in the description but has no part, so it lands at the top
    // level, after both parts.
    EXPECT_EQ(childIds(tree, {}), (QStringList{"P0", "P2", "Loose"}));
    const QModelIndex p0 = find(tree, "P0");
    // P0 holds the child part P1 and the drawables 0 and 3. D2 names part 1 and therefore appears
    // one level deeper.
    EXPECT_EQ(childIds(tree, p0), (QStringList{"P1", "D0", "D3"}));
    EXPECT_EQ(childIds(tree, find(tree, "P1")), (QStringList{"D2"}));
    // Going up from a child must give an index equal to the one found going down, and a top-level
    // row has an invalid parent.
    EXPECT_EQ(tree.parent(find(tree, "D2")), find(tree, "P1"));
    EXPECT_FALSE(tree.parent(p0).isValid());

    // A part without anything under it: all on, no colours; a part without a display name
    // shows its id.
    const QModelIndex p2 = find(tree, "P2");
    EXPECT_EQ(p2.data(Qt::DisplayRole).toString(), QStringLiteral("P2"));
    EXPECT_EQ(p2.data(Tree::VisibleRole).toInt(), Qt::Checked);
    EXPECT_EQ(p2.data(Tree::ItemAttachEnabledRole).toInt(), Qt::Checked);
    EXPECT_TRUE(p2.data(Tree::IsPartRole).toBool());
    EXPECT_FALSE(find(tree, "D0").data(Tree::IsPartRole).toBool());
    for (int role : {int(Tree::MultiplyColorRole), int(Tree::ScreenColorRole), int(Tree::MainColorRole),
                     int(Tree::SubColorRole), int(Tree::LineColorRole)})
        EXPECT_FALSE(p2.data(role).isValid()) << role;

    // The check-state role is named for views but never answered.
    EXPECT_EQ(tree.roleNames().value(Qt::CheckStateRole), QByteArray("checkState"));
    for (const QString& id : {"P0", "P1", "D0", "Loose"})
        EXPECT_FALSE(find(tree, id).data(Qt::CheckStateRole).isValid()) << id.toStdString();

    // Taking the model away by hand empties the tree while the tester is still attached, so this
    // reset is checked as well.
    tree.setModel(nullptr);
    EXPECT_EQ(tree.rowCount(), 0);
}

TEST_F(PartDrawableTreeModelTest, APartIsCheckedOnlyWhenEveryChildIsWhollyOn)
{
    Model* model = addTreeModel(pairs);
    ASSERT_NE(model, nullptr);
    Tree tree;
    tree.setModel(model);
    // The drawable is changed directly, after setModel(), and the next read already shows it, so a
    // check state cannot be fixed when the tree is built. Q1 has one of two drawables on; Q has Q2
    // wholly on and Q1 not.
    model->drawable(QStringLiteral("a"))->setUserVisible(false);
    EXPECT_EQ(find(tree, "Q1").data(Tree::VisibleRole).toInt(), Qt::PartiallyChecked);
    EXPECT_EQ(find(tree, "Q").data(Tree::VisibleRole).toInt(), Qt::PartiallyChecked);
    // Both child parts partly on: the parent counts no child as wholly on.
    model->drawable(QStringLiteral("c"))->setItemAttachEnabled(false);
    model->drawable(QStringLiteral("c"))->setUserVisible(false);
    EXPECT_EQ(find(tree, "Q2").data(Tree::VisibleRole).toInt(), Qt::PartiallyChecked);
    // Q looks at the states of its child parts, not at the drawables below them: Q1 and Q2 are
    // both partial, so none of two is wholly on and Q reads Unchecked, although b and d are still
    // visible.
    EXPECT_EQ(find(tree, "Q").data(Tree::VisibleRole).toInt(), Qt::Unchecked);
    // Attachment is summed up apart from visibility. Only c is detached, so Q1 is wholly on and Q2
    // partial, which leaves Q partial.
    EXPECT_EQ(find(tree, "Q").data(Tree::ItemAttachEnabledRole).toInt(), Qt::PartiallyChecked);
    EXPECT_EQ(find(tree, "a").data(Tree::VisibleRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(find(tree, "b").data(Tree::VisibleRole).toInt(), Qt::Checked);
}

TEST_F(PartDrawableTreeModelTest, APartsColourRolesSumUpItsDrawables)
{
    Model* model = addTreeModel(pairs);
    ASSERT_NE(model, nullptr);
    Tree tree;
    tree.setModel(model);
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0);
    // Two different answers: none is an empty QVariant, meaning that no drawable has the colour,
    // while mixed is a valid QVariant holding an invalid QColor, meaning that the drawables
    // differ.
    const QVariant none, mixed = QColor();
    struct Side
    {
        // The colours given to one drawable; an empty optional means that it has none of that
        // kind.
        std::optional<QColor> multiply, screen;
    };
    struct Case
    {
        const char* name;
        Side a, b;
        QVariant multiply, screen, main, sub, line;
    };
    // In "some have it", a is red and b has nothing: multiply is mixed, main is red and sub is
    // transparent, standing for the uncoloured b. In "multiply and screen" each kind is held by
    // one drawable only, so both are mixed, and there is no line colour, since black goes with
    // multiply and white with screen.
    const Case cases[] = {
        {"one multiply colour", {red, {}}, {red, {}}, red, none, red, none, QColor(Qt::black)},
        {"some have it", {red, {}}, {}, mixed, none, red, QColor(Qt::transparent), QColor(Qt::black)},
        {"two multiply colours", {red, {}}, {blue, {}}, mixed, none, red, blue, QColor(Qt::black)},
        {"multiply and screen", {red, {}}, {{}, blue}, mixed, mixed, red, blue, none},
        {"one screen colour", {{}, green}, {{}, green}, none, green, green, none, QColor(Qt::white)},
        {"nothing", {}, {}, none, none, none, none, none},
    };
    for (const Case& c : cases)
    {
        for (const auto& [id, side] : {std::pair{"a", c.a}, std::pair{"b", c.b}})
        {
            Framework::Drawable* d = model->drawable(QString::fromLatin1(id));
            // An invalid QColor clears what the case before left behind. Both setters run for both
            // drawables, so no case depends on its place in the table.
            d->setUserMultiplyColor(side.multiply.value_or(QColor()));
            d->setUserScreenColor(side.screen.value_or(QColor()));
        }
        const QModelIndex q1 = find(tree, "Q1");
        EXPECT_EQ(q1.data(Tree::MultiplyColorRole), c.multiply) << c.name;
        EXPECT_EQ(q1.data(Tree::ScreenColorRole), c.screen) << c.name;
        EXPECT_EQ(q1.data(Tree::MainColorRole), c.main) << c.name;
        EXPECT_EQ(q1.data(Tree::SubColorRole), c.sub) << c.name;
        EXPECT_EQ(q1.data(Tree::LineColorRole), c.line) << c.name;
    }
}

TEST_F(PartDrawableTreeModelTest, WritingAPartChangesItsWholeSubtreeAndAnnouncesEachRowAndItsParent)
{
    Model* model = addTreeModel(pairs);
    ASSERT_NE(model, nullptr);
    Tree tree;
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree.setModel(model);
    // Created after setModel(), so it records the writes alone.
    QSignalSpy changed(&tree, &QAbstractItemModel::dataChanged);

    ASSERT_TRUE(tree.setData(find(tree, "Q"), false, Tree::VisibleRole));
    for (const char* id : {"a", "b", "c", "d"})
        EXPECT_FALSE(model->drawable(QString::fromLatin1(id))->isUserVisible()) << id;
    EXPECT_EQ(find(tree, "Q").data(Tree::VisibleRole).toInt(), Qt::Unchecked);
    QHash<QString, int> announced; // how often each row was announced
    for (const QList<QVariant>& args : changed)
    {
        const auto index = args.at(0).value<QModelIndex>();
        // Every signal covers exactly one row, which is what lets the loop count announcements by
        // id.
        EXPECT_EQ(index, args.at(1).value<QModelIndex>());
        EXPECT_EQ(args.at(2).value<QList<int>>(), QList<int>{Tree::VisibleRole});
        ++announced[index.data(Tree::VantorIdRole).toString()];
    }
    for (const char* id : {"a", "b", "c", "d"})
        EXPECT_EQ(announced.value(QString::fromLatin1(id)), 1) << id;
    // Each child part as a row of its own and as the parent of its two drawables.
    EXPECT_EQ(announced.value(QStringLiteral("Q1")), 3);
    // Q is announced once as the row written to, then once as the parent of Q1 and once as the
    // parent of Q2.
    EXPECT_EQ(announced.value(QStringLiteral("Q")), 3);

    // A colour on a drawable takes the place of the other kind; null leaves neither.
    Framework::Drawable* a = model->drawable(QStringLiteral("a"));
    // Gives the multiply write a screen colour to displace.
    a->setUserScreenColor(Qt::green);
    // Drops the signals of the visibility write, so that first() below belongs to the colour
    // write.
    changed.clear();
    ASSERT_TRUE(tree.setData(find(tree, "a"), QColor(Qt::red), Tree::MultiplyColorRole));
    EXPECT_EQ(a->userMultiplyColor(), QColor(Qt::red));
    EXPECT_FALSE(a->userScreenColor().has_value());
    // One colour write announces all five colour roles: it may clear the other kind, and the main,
    // sub and line colours follow from both.
    EXPECT_EQ(changed.first().at(2).value<QList<int>>(),
              (QList<int>{Tree::MultiplyColorRole, Tree::ScreenColorRole, Tree::MainColorRole,
                          Tree::SubColorRole, Tree::LineColorRole}));
    for (int role : {int(Tree::MultiplyColorRole), int(Tree::ScreenColorRole)})
    {
        // The round before has cleared the colour, so it is set again. Writing null to Q through
        // either role must reach a, two levels down, and clear both kinds.
        a->setUserMultiplyColor(Qt::red);
        ASSERT_TRUE(tree.setData(find(tree, "Q"), QVariant(), role));
        EXPECT_FALSE(a->userMultiplyColor().has_value()) << role;
        EXPECT_FALSE(a->userScreenColor().has_value()) << role;
    }
    // Whether a row is a part, and its text, cannot be written: both writes are refused.
    EXPECT_FALSE(tree.setData(find(tree, "a"), true, Tree::IsPartRole));
    EXPECT_FALSE(tree.setData(find(tree, "a"), true, Qt::DisplayRole));

    // A reset without rebuilding shows edits that came another way.
    QSignalSpy resets(&tree, &QAbstractItemModel::modelReset);
    // Exactly one reset is sent, and the top level is the same afterwards.
    tree.forceUpdate();
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(childIds(tree, {}), QStringList{"Q"});
}

TEST_F(PartDrawableTreeModelTest, AModelThatGoesAwayLeavesNoRows)
{
    Model* model = addTreeModel(pairs);
    ASSERT_NE(model, nullptr);
    Tree tree;
    tree.setModel(model);
    // Kept across the removal on purpose, to try an index that was handed out while the model was
    // still there.
    const QModelIndex q = find(tree, "Q");
    ASSERT_TRUE(scene->removeModel(model));
    // Has to come before the checks, so that they run once the pending deletion is done.
    flushDeletes();
    EXPECT_EQ(tree.rowCount(), 0);
    EXPECT_FALSE(tree.index(0, 0).isValid());
    // The old index must be turned down for reading and writing alike, just as the invalid index
    // below is for writing.
    EXPECT_FALSE(tree.data(q, Tree::VisibleRole).isValid());
    EXPECT_FALSE(tree.setData(q, false, Tree::VisibleRole));
    EXPECT_FALSE(tree.setData({}, false, Tree::VisibleRole));
}

TEST_F(PartDrawableTreeModelTest, AModelWithoutPartsOrDrawablesGivesNoRows)
{
    Model* model = addTreeModel({}, QStringLiteral("empty"));
    ASSERT_NE(model, nullptr);
    Tree tree;
    tree.setModel(model);
    EXPECT_EQ(tree.rowCount(), 0);
    // With a model set, the invalid index stands for the root node, which exists even when it has
    // no children and answers with this fixed text.
    EXPECT_EQ(tree.data({}, Qt::DisplayRole).toString(), QStringLiteral("__SYSTEM_ROOT__"));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
