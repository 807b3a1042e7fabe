#pragma once
// The model strip of one scene window: the scene's own models in draw order, and the selection,
// reordering and removal the strip offers. Rows outside the models are ignored with a warning.
// GUI thread.

#include <framework/base/id.hpp>

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneModelList;

class SceneModelContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* list READ list NOTIFY listChanged)
    Q_PROPERTY(bool addable READ addable NOTIFY addableChanged)

public:
    SceneModelContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    // The rows of the strip; the same object for the context's life.
    QAbstractListModel* list() const;
    // Whether the scene takes one more own model.
    bool addable() const;

    // The model at row from (with every selected model when it is selected) takes the draw-order
    // place of the model at row to. The list is read again in every case, so that a drag released
    // anywhere puts the icons back in their places.
    Q_INVOKABLE void moveData(int from, int to);
    Q_INVOKABLE void removeData(int index);
    // When every model is selected the current model stays.
    Q_INVOKABLE void removeSelectedModels();
    Q_INVOKABLE void unselectedAll();
    // Toggles the model in the selection, never leaving the selection empty.
    Q_INVOKABLE void selectAdditional(int index);
    // Selects the draw-order range from the last selected model to index.
    Q_INVOKABLE void selectRangeTo(int index);
    Q_INVOKABLE void reset();

    // The hub's scene of the id, else its current scene (the list's).
    Scene* scene() const;

Q_SIGNALS:
    // The list is fixed, so nothing emits it.
    void listChanged();
    void modelsRemoved();
    void addableChanged();

private:
    // The own model at draw-order position index, or an invalid id with a warning naming the
    // operation.
    Framework::ModelId modelAt(int index, const char* operation) const;

    // The scene is looked up through the list, which holds the hub and the scene id.
    QPointer<SceneModelList> m_list;
};

} // namespace Tavrin::Selvo::Vevo::Qml
