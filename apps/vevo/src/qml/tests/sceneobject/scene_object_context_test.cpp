// The item layer window's context over a hub scene: the click selections with their anchors,
// opening the drawable editor on a model, and the warnings for rows that are not there.
#include "qml/sceneobject/drawable_list.hpp"
#include "qml/sceneobject/part_drawable_tree_model.hpp"
#include "qml/sceneobject/scene_object_list.hpp"
#include "scene_object_fixture.hpp"

#include <QSignalSpy>

namespace Tavrin::Selvo::Vevo::Testing
{
namespace
{

using vevo::testsupport::LogCapture;
using Ids = QList<Framework::SceneObjectId>;

class SceneObjectContextTest : public SceneObjectTest
{
protected:
    int rowOf(Framework::SceneObjectId id) const
    {
        return SceneObjectTest::rowOf(*objects->objectList(), id);
    }
};

TEST_F(SceneObjectContextTest, ClicksSelectSingleAddedAndRangedItems)
{
    Model* model = addStrips();
    Item* a = addPicture(QStringLiteral("a.png"));
    Item* b = addPicture(QStringLiteral("b.png"));
    Item* c = addPicture(QStringLiteral("c.png"));
    ASSERT_TRUE(model && a && b && c);
    auto& context = makeObjectContext();
    EXPECT_EQ(context.objectName(), QStringLiteral("Item Layer Window"));
    QAbstractItemModel* list = context.list();

    // A plain click, then Shift on C above it, then Shift on B: the anchor is now C.
    ASSERT_TRUE(list->setData(list->index(rowOf(a->id()), 0), true, Qml::SceneObjectList::SelectedRole));
    context.selectRangeTo(rowOf(c->id()));
    EXPECT_EQ(scene->selectedItemIds(), (Ids{a->id(), b->id(), c->id()}));
    context.selectRangeTo(rowOf(b->id()));
    EXPECT_EQ(scene->selectedItemIds(), (Ids{b->id(), c->id()}));
    // Shift on the anchor itself selects it alone.
    context.selectRangeTo(rowOf(c->id()));
    EXPECT_EQ(scene->selectedItemIds(), Ids{c->id()});

    // Ctrl drops a selected item and adds it again as the new anchor.
    context.selectAdditional(rowOf(a->id()));
    context.selectAdditional(rowOf(c->id()));
    EXPECT_EQ(scene->selectedItemIds(), Ids{a->id()});
    context.selectAdditional(rowOf(c->id()));
    EXPECT_EQ(scene->selectedItemIds(), (Ids{a->id(), c->id()}));

    // With nothing selected, Shift selects the clicked item only.
    scene->setSelection(Ids{});
    context.selectRangeTo(rowOf(b->id()));
    EXPECT_EQ(scene->selectedItemIds(), Ids{b->id()});

    LogCapture log;
    const int modelRow = rowOf(Framework::SceneObjectId(model->id()));
    context.selectAdditional(modelRow);
    context.selectRangeTo(modelRow);
    EXPECT_EQ(log.all().filter(QStringLiteral("Invalid Id!! maybe model's Id")).size(), 2);
    context.selectAllItemsOfModel(rowOf(b->id()));
    EXPECT_TRUE(logged(log, "Invalid Id!! maybe item's Id"));
    context.selectAdditional(4);
    EXPECT_TRUE(logged(log, "Invalid index!! 4"));
    context.selectRangeTo(-1);
    EXPECT_EQ(scene->selectedItemIds(), Ids{b->id()});

    // A model without attached items: all its items are none.
    context.selectAllItemsOfModel(modelRow);
    EXPECT_TRUE(scene->selectedItemIds().isEmpty());

    // Placing again: the selected items when there are any.
    QMatrix4x4 moved;
    moved.translate(0.5f, 0.25f);
    a->setMatrix(moved);
    b->setMatrix(moved);
    scene->setSelection(Ids{a->id()});
    context.resetScene();
    EXPECT_NE(a->matrix(), moved);
    EXPECT_EQ(b->matrix(), moved);
}

TEST_F(SceneObjectContextTest, OpeningTheEditorOnAModelSelectsIt)
{
    Model* first = addStrips();
    Model* second = addTreeModel({{{"Body", -1}}, {{"Arm", 0}}});
    Item* picture = addPicture();
    ASSERT_TRUE(first && second && picture);
    scene->setSelection(first->id());
    auto& context = makeObjectContext();
    QSignalSpy selection(&context, &Qml::SceneObjectContext::modelSelectionChanged);

    for (const QString& text :
         {QString::number(picture->id().toInt()), QStringLiteral("nonsense"), QString()})
    {
        context.updateDrawableList(text);
        EXPECT_EQ(context.editor().model(), nullptr) << text.toStdString();
    }
    EXPECT_EQ(selection.size(), 0);

    context.updateDrawableList(QString::number(second->id().toInt()));
    EXPECT_EQ(context.editor().model(), second);
    EXPECT_EQ(scene->selectedModelIds(), QList<Framework::ModelId>{second->id()});
    EXPECT_EQ(selection.size(), 1);
    EXPECT_EQ(context.partTree()->rowCount(), 1);
    EXPECT_EQ(context.drawableList()->rowCount(), 1);
    EXPECT_EQ(context.filterDrawableList()->rowCount(), 1);

    // The editor's commands reach the model through the context.
    Framework::Drawable* arm = second->drawable(QStringLiteral("Arm"));
    context.storeColor();
    context.drawableList()->setData(context.drawableList()->index(0, 0), false,
                                    Qml::DrawableList::VisibleRole);
    context.drawableList()->setData(context.drawableList()->index(0, 0), QColor(Qt::red),
                                    Qml::DrawableList::MultiplyColorRole);
    QSignalSpy treeResets(context.partTree(), &QAbstractItemModel::modelReset);
    context.restoreColor();
    EXPECT_EQ(treeResets.size(), 1);
    EXPECT_FALSE(arm->userMultiplyColor().has_value());
    EXPECT_FALSE(arm->isUserVisible());
    context.undoDrawableList();
    EXPECT_TRUE(arm->isUserVisible());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Testing
