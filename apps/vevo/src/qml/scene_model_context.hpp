#pragma once
// The model strip of one scene window: the scene's own models in order, and the selection and
// removal the strip offers. GUI thread.

#include <framework/base/id.hpp>

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class Scene;
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class SceneModelContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* list READ list CONSTANT)

public:
    SceneModelContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    // The rows of the strip; null until the strip has its list.
    QAbstractItemModel* list() const;
    // Not offered yet: the strip's reordering comes with its list.
    Q_INVOKABLE void moveData(int from, int to);
    Q_INVOKABLE void reset();
    // Adds the own model at `index` to the model selection; an index outside the list is ignored.
    Q_INVOKABLE void selectAdditional(int index);
    // Not offered yet: range selection comes with the strip's list.
    Q_INVOKABLE void selectRangeTo(int index);
    // Removes every selected own model; modelsRemoved follows when one went.
    Q_INVOKABLE void removeSelectedModels();

Q_SIGNALS:
    void modelsRemoved();

private:
    Scene* scene() const;

    QPointer<VevoCore> m_core;
    Framework::SceneId m_sceneId;
};

} // namespace Tavrin::Selvo::Vevo::Qml
