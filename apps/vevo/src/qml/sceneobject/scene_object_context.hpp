#pragma once
// The item layer window of one scene window: its list of the scene's models and items, the
// selections that clicks in it make (single, added, range, all items of a model), and the drawable
// editor it opens on a model. Object name "Item Layer Window". GUI thread.

#include "qml/sceneobject/drawable_editor_context.hpp"

#include <framework/base/id.hpp>

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class Item;
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneObjectList;

class SceneObjectContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* list READ list CONSTANT)
    Q_PROPERTY(QAbstractItemModel* drawableList READ drawableList CONSTANT)
    Q_PROPERTY(QAbstractItemModel* partTree READ partTree CONSTANT)
    Q_PROPERTY(QAbstractItemModel* filterDrawableList READ filterDrawableList CONSTANT)

public:
    SceneObjectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    QAbstractItemModel* list() const;
    QAbstractItemModel* drawableList() const;
    QAbstractItemModel* partTree() const;
    QAbstractItemModel* filterDrawableList() const;
    SceneObjectList* objectList() const;
    const DrawableEditorContext& editor() const { return m_editor; }

    // Opens the drawable editor on the scene's own model of that id (decimal or display form)
    // and selects it; anything else is ignored.
    Q_INVOKABLE void updateDrawableList(const QString& sceneObjectId);
    Q_INVOKABLE void moveData(int from, int to);
    Q_INVOKABLE void removeAllItems();
    Q_INVOKABLE void removeSelectedItems();
    Q_INVOKABLE void setAllItemVisible(bool visible);
    Q_INVOKABLE void setAllItemLocked(bool locked);
    Q_INVOKABLE void setAllExpand(bool expand);
    // Rows are the list's, 0 the front-most layer.
    Q_INVOKABLE void selectAllItemsOfModel(int index);
    Q_INVOKABLE void selectAdditional(int index);
    Q_INVOKABLE void selectRangeTo(int index);
    // Reads the scene's objects again (after an item was attached or detached, among others).
    Q_INVOKABLE void reset();
    Q_INVOKABLE void updateDrawableListDisplay();
    Q_INVOKABLE void updatePartTreeDisplay();
    Q_INVOKABLE void resetScene();
    Q_INVOKABLE void undoDrawableList();
    Q_INVOKABLE void storeColor();
    Q_INVOKABLE void restoreColor();

    Vevo::Scene* scene() const;

Q_SIGNALS:
    void objectsReset();
    void modelSelectionChanged();

private:
    // The row's object, or null after the warning for a row outside the scene.
    QObject* rowObject(int index) const;
    // The row's item, or null after the warning for a row that is no item.
    Vevo::Item* rowItem(int index) const;

    QPointer<SceneObjectList> m_list;
    DrawableEditorContext m_editor;
};

} // namespace Tavrin::Selvo::Vevo::Qml
