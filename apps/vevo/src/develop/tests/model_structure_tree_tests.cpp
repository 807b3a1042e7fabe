// The model structure tree over a framework model made with modelkit: which rows stand where,
// what each kind of row carries, and the tree's behaviour as an item model.
#include "develop/model_structure_tree_model.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/model/drawable.hpp>
#include <framework/model/model.hpp>
#include <framework/model/offscreen.hpp>
#include <framework/model/part.hpp>

#include <modelkit/modelkit.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace Tavrin::Selvo;
using Tree = Vevo::ModelStructureTreeModel;

// Parts A 0 and B 1 (roots), C 2 (under A), E 3 (a root). Drawables D1 0 (in A, masked by M2 and
// M3), D2 1 (no part), M2 2 and M3 3 (in B). Offscreens owned by A and by E.
modelkit::ModelDesc structureModel()
{
    using namespace modelkit;
    ModelDesc m = simpleModel();
    m.parts[0].id = "A";
    // Parents are indices into the part list: -1 makes a root, and 0 puts C under A, which stands
    // first.
    for (const auto& [id, parent] : {std::pair{"B", -1}, std::pair{"C", 0}, std::pair{"E", -1}})
    {
        Part part;
        part.id = id;
        part.parent = parent;
        m.parts.push_back(part);
    }
    // A copy, because the drawable list is replaced below by one that starts with it.
    Drawable first = m.drawables[0];
    first.id = "D1";
    first.masks = {2, 3};
    first.flags = kFlagInvertedMask;
    m.drawables = {first};
    // Each further drawable starts as a copy of D1, so its masks and flags have to be cleared, or
    // D2, M2 and M3 would be masked and inverted as well.
    for (const auto& [id, part] : {std::pair{"D2", -1}, std::pair{"M2", 1}, std::pair{"M3", 1}})
    {
        Drawable drawable = m.drawables[0];
        drawable.id = id;
        drawable.parentPart = part;
        drawable.masks = {};
        drawable.flags = 0;
        m.drawables.push_back(drawable);
    }
    // The drawable members cover all four drawables, and the part members name 0 and 3, the same
    // parts that own the offscreens below.
    m.drawOrderGroups = {
        {{DrawOrderMember::drawable(0), DrawOrderMember::drawable(1), DrawOrderMember::drawable(2),
          DrawOrderMember::drawable(3), DrawOrderMember::part(0, 1), DrawOrderMember::part(3, 2)},
         {},
         {}},
        {{}, {}, {}},
        {{}, {}, {}}};
    // Owners are part indices and masks are drawable indices: A's offscreen is masked by drawable
    // 3, which is M3.
    Offscreen ofA;
    ofA.ownerPart = 0;
    ofA.masks = {3};
    Offscreen ofE;
    ofE.ownerPart = 3;
    m.offscreens = {ofA, ofE};
    return m;
}

// Builds the model above afresh for each test, beside a tree that stays empty until the test hands
// it the model. The tests compare rows by their display text, through texts for one level and find
// for the whole depth.
class ModelStructureTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // loaded model.
        ASSERT_TRUE(Framework::SelvoFramework::startUp());
        model = std::make_unique<Framework::Model>();
        modelkit::WriteOptions options;
        options.version = 6;
        const std::vector<std::uint8_t> moc = modelkit::writeMoc3(structureModel(), options);
        const modelkit::AlignedBuffer aligned(moc);
        // QByteArray copies the bytes it is given here, so the local buffers may end with SetUp. A
        // result of 0 is the success the test expects.
        ASSERT_EQ(model->setMoc(QByteArray(reinterpret_cast<const char*>(aligned.data()),
                                           static_cast<qsizetype>(aligned.size()))),
                  0);
        ASSERT_EQ(model->partCount(), 4);
        ASSERT_EQ(model->offscreenCount(), 2);
    }
    // Taken down in reverse: the tree, then the model it was filled from, and the framework last,
    // once no model is left.
    void TearDown() override
    {
        tree.reset();
        model.reset();
        Framework::SelvoFramework::cleanUp();
    }

    // The display texts of one level in row order, without descending; the default parent gives
    // the top level.
    QStringList texts(const QModelIndex& parent = {}) const
    {
        QStringList rows;
        for (int row = 0; row < tree->rowCount(parent); ++row)
            rows.append(tree->index(row, 0, parent).data().toString());
        return rows;
    }
    // Searches depth first, testing a row before its children, and returns the first match. For
    // example, D1 is reached through A, after C and the offscreen. Without a match the index is
    // invalid.
    QModelIndex find(const QString& text, const QModelIndex& parent = {}) const
    {
        for (int row = 0; row < tree->rowCount(parent); ++row)
        {
            const QModelIndex child = tree->index(row, 0, parent);
            if (child.data().toString() == text)
                return child;
            if (const QModelIndex deeper = find(text, child); deeper.isValid())
                return deeper;
        }
        return {};
    }

    std::unique_ptr<Framework::Model> model;
    std::unique_ptr<Tree> tree = std::make_unique<Tree>();
};

TEST_F(ModelStructureTreeTest, PartsHoldTheirChildPartsThenOffscreensThenDrawablesAndOrphansStandAtTheTop)
{
    // The tester follows the model's signals and checks the item model's consistency at each of
    // them; in Fatal mode a broken rule ends the process. It is attached before setModel so that
    // the first fill is checked too.
    QAbstractItemModelTester tester(tree.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree->setModel(model.get());
    EXPECT_EQ(texts(), (QStringList{"A", "B", "E", "D2"}));
    const QModelIndex a = tree->index(0, 0);
    EXPECT_EQ(texts(a), (QStringList{"C", "offscreen_part_0", "D1"}));
    EXPECT_EQ(texts(tree->index(1, 0)), (QStringList{"M2", "M3"}));
    EXPECT_EQ(texts(tree->index(2, 0)), (QStringList{"offscreen_part_3"}));
    EXPECT_FALSE(tree->parent(a).isValid());
    // Row 2 under A is D1, after C at 0 and the offscreen at 1.
    const QModelIndex d1 = tree->index(2, 0, a);
    EXPECT_EQ(tree->parent(d1), a);
    // The parent index has to be rebuilt with A's own row and column 0, or it would not equal the
    // index asked for above.
    EXPECT_EQ(tree->parent(d1).row(), 0);
    EXPECT_EQ(tree->parent(d1).column(), 0);

    // Without its owner part (a null entry is left out) an offscreen stands at the top, after the
    // root parts and before the drawables without a part.
    QList<Framework::Part*> parts = model->parts();
    // The list is a local copy, so the model keeps its part E. Nulling the entry instead of
    // removing it keeps the positions of the others, which parents and owners refer to by index.
    parts[3] = nullptr;
    tree->setStructure(parts, model->drawables(), model->offscreens());
    EXPECT_EQ(texts(), (QStringList{"A", "B", "offscreen_part_3", "D2"}));
    EXPECT_EQ(texts(tree->index(0, 0)), (QStringList{"C", "offscreen_part_0", "D1"}));
}

TEST_F(ModelStructureTreeTest, RowsCarryTheFactsOfTheirKind)
{
    // The two opacities stand on either side of the visibility limit: 0.01 counts as hidden, 0.011
    // as visible. They are set before setModel because the rows take their values there.
    model->part(QStringLiteral("B"))->setOpacity(0.01f);
    model->part(QStringLiteral("C"))->setOpacity(0.011f);
    model->drawable(QStringLiteral("M2"))->setUserVisible(false);
    tree->setModel(model.get());

    const QModelIndex a = find(QStringLiteral("A"));
    EXPECT_EQ(a.data(Tree::TypeRole).toInt(), 1);
    EXPECT_EQ(a.data(Tree::IdRole).toString(), QStringLiteral("A"));
    EXPECT_EQ(a.data(Tree::IndexRole).toInt(), 0);
    EXPECT_TRUE(a.data(Tree::IsVisibleRole).toBool());
    EXPECT_FALSE(find(QStringLiteral("B")).data(Tree::IsVisibleRole).toBool());
    EXPECT_TRUE(find(QStringLiteral("C")).data(Tree::IsVisibleRole).toBool());

    const QModelIndex d1 = find(QStringLiteral("D1"));
    const Framework::Drawable* drawable = model->drawable(QStringLiteral("D1"));
    EXPECT_EQ(d1.data(Tree::TypeRole).toInt(), 2);
    EXPECT_EQ(d1.data(Tree::IdRole).toString(), QStringLiteral("D1"));
    EXPECT_TRUE(d1.data(Tree::NameRole).toString().isEmpty());
    EXPECT_EQ(d1.data(Tree::MaskCountRole).toInt(), 2);
    // The masks {2, 3} come out as drawable indices joined by a comma, in the order given in the
    // model.
    EXPECT_EQ(d1.data(Tree::MaskIndicesRole).toString(), QStringLiteral("2,3"));
    EXPECT_TRUE(d1.data(Tree::InvertedMaskRole).toBool());
    // Compared with the drawable's own values rather than with numbers, so the test does not
    // depend on the mesh that simpleModel supplies.
    EXPECT_EQ(d1.data(Tree::VertexCountRole).toInt(), drawable->vertexCount());
    EXPECT_EQ(d1.data(Tree::PolygonCountRole).toInt(), drawable->triangleCount());
    EXPECT_EQ(d1.data(Tree::DrawOrderRole).toInt(), drawable->drawOrder());
    EXPECT_EQ(d1.data(Tree::RenderOrderRole).toInt(), drawable->renderOrder());
    EXPECT_EQ(d1.data(Tree::TextureIndexRole).toInt(), drawable->textureIndex());
    EXPECT_EQ(d1.data(Tree::ColorBlendRole).toString(), drawable->colorBlendTypeName());
    EXPECT_TRUE(d1.data(Tree::IsVisibleRole).toBool());
    // No masks give an empty text, not a 0, which would read as drawable 0.
    EXPECT_TRUE(find(QStringLiteral("D2")).data(Tree::MaskIndicesRole).toString().isEmpty());
    // Hidden by the user, whatever the model says.
    EXPECT_FALSE(find(QStringLiteral("M2")).data(Tree::IsVisibleRole).toBool());

    const QModelIndex offscreen = find(QStringLiteral("offscreen_part_0"));
    EXPECT_EQ(offscreen.data(Tree::TypeRole).toInt(), 3);
    // An offscreen has no id or name of its own; its display text is made from its owner's index,
    // here part 0.
    EXPECT_TRUE(offscreen.data(Tree::IdRole).toString().isEmpty());
    EXPECT_TRUE(offscreen.data(Tree::NameRole).toString().isEmpty());
    EXPECT_EQ(offscreen.data(Tree::MaskIndicesRole).toString(), QStringLiteral("3"));
    EXPECT_TRUE(offscreen.data(Tree::IsVisibleRole).toBool());

    // 256 is Qt::UserRole, which the tree does not use for a fact, and neither does it use 274;
    // both have to answer with an invalid value.
    for (const int role : {256, 274})
        EXPECT_FALSE(d1.data(role).isValid()) << role;
    const QHash<int, QByteArray> names = tree->roleNames();
    // The names count the display role as well as the tree's own roles.
    EXPECT_EQ(names.size(), 18);
    EXPECT_EQ(names.value(Qt::DisplayRole), "display");
    EXPECT_EQ(names.value(Tree::NodeOpacityRole), "nodeOpacity");
    EXPECT_EQ(names.value(Tree::PolygonCountRole), "polygonCount");
}

TEST_F(ModelStructureTreeTest, EverySetModelIsOneResetAndAnythingButAModelEmptiesTheTree)
{
    tree->setModel(model.get());
    // The spy starts after the first fill, so the single reset counted below belongs to the second
    // setModel.
    QSignalSpy resets(tree.get(), &QAbstractItemModel::modelReset);
    // The rows are a snapshot: a later change shows only after the next setModel.
    model->part(QStringLiteral("A"))->setOpacity(0.0f);
    EXPECT_TRUE(find(QStringLiteral("A")).data(Tree::IsVisibleRole).toBool());
    // Called by name with a QObject*, the way QML reaches it, so the method has to stay invokable
    // with that signature.
    ASSERT_TRUE(QMetaObject::invokeMethod(tree.get(), "setModel", Q_ARG(QObject*, model.get())));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_FALSE(find(QStringLiteral("A")).data(Tree::IsVisibleRole).toBool());

    QObject other;
    // A QObject of another class and a null pointer are treated alike. The tree is filled again in
    // each round, so that the emptiness comes from this call and not from the round before.
    for (QObject* object : {&other, static_cast<QObject*>(nullptr)})
    {
        tree->setModel(model.get());
        ASSERT_TRUE(QMetaObject::invokeMethod(tree.get(), "setModel", Q_ARG(QObject*, object)));
        EXPECT_EQ(tree->rowCount(), 0);
        EXPECT_FALSE(tree->hasChildren());
    }
    // The rows stay readable after the model is gone.
    tree->setModel(model.get());
    // Reading the texts after this would touch freed memory if the rows kept pointers into the
    // model for them.
    model.reset();
    EXPECT_EQ(texts(), (QStringList{"A", "B", "E", "D2"}));
}

} // namespace
