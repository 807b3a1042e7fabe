#pragma once

// Items: models and images pinned to a point of a main model's mesh, following it as the mesh
// moves and deforms. An item has an ItemBehavior child; a main model has an ItemController child.

#include "framework/geometry/angle.hpp"
#include "framework/geometry/transform.hpp"
#include "framework/scene/scene_object.hpp"

#include <QList>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QVector2D>
#include <QVector3D>

#include <array>
#include <optional>
#include <variant>

namespace Tavrin::Selvo::Framework
{

class Drawable;

struct ItemAttachTarget
{
    Model* model = nullptr;
    QPointer<Drawable> drawable;
    std::array<int, 3> triangle{0, 0, 0};
    QVector3D weight;
    QVector3D controlWeight;
    QVector2D attachPosition;

    bool isValid() const { return model != nullptr && !drawable.isNull(); }
    // For a target rebuilt from stored fields: a live drawable of model, indices inside its mesh,
    // both weights finite and summing to 1.
    bool isSound() const;
};

struct ItemTransform
{
    Transform2D transform;
    float parentDepth = 0.0f;
    Angle lastAngle = Angle::invalidAngle();
    QVector2D lastPosition;

    // The follow transform with the parent's depth cancelled.
    QMatrix4x4 matrix() const;
    // One follow step towards where the mesh puts the target now, the fraction t of the way.
    // False, changing nothing, when the drawable is gone or the positions cannot be computed.
    bool setAttachTargetTransform(const ItemAttachTarget& target, float t);
};

class ItemBehavior : public QObject
{
    Q_OBJECT

public:
    static inline const QVector2D controlBaseDiff{0.1f, 0.0f};

    explicit ItemBehavior(SceneObject item);

    // Refuses, with a warning and staying as it was, a target that is not sound or whose
    // parent placement has no inverse.
    void setAttachTarget(const ItemAttachTarget& target);
    void clearAttachTarget();
    void update(float t);
    bool isAttached() const { return m_target.has_value(); }
    std::optional<ItemAttachTarget> attachTarget() const { return m_target; }
    std::optional<Model*> itemParent() const;
    ModelId parentId() const;
    QMatrix4x4 parentMatrix() const;
    QMatrix4x4 matrix() const { return m_transform.matrix(); }
    QMatrix4x4 effectorMatrix() const { return m_transform.matrix(); }
    void resetMatrix();
    bool attachable() const { return m_attachable; }
    void setAttachable(bool attachable) { m_attachable = attachable; }

Q_SIGNALS:
    void matrixChanged();

private:
    SceneObject m_item;
    std::optional<ItemAttachTarget> m_target;
    ItemTransform m_transform;
    bool m_attachable = true;
};

class ItemController : public QObject
{
    Q_OBJECT

public:
    explicit ItemController(Model* model);

    void addItem(SceneObject item);
    void removeItem(SceneObject item);
    std::optional<qsizetype> index(SceneObject item) const;
    bool contains(SceneObject item) const { return index(item).has_value(); }
    QList<SceneObject> itemChildren() const { return m_items; }
    QList<QObject*> abstractItemChildren() const;

private:
    Model* m_model;
    QList<SceneObject> m_items;
};

class LocalBehavior : public QObject
{
    Q_OBJECT

public:
    explicit LocalBehavior(QObject* parent = nullptr) : QObject(parent) {}

private:
    QPointer<QObject> m_first;
    QPointer<QObject> m_second;
};

class RemoteBehavior : public QObject
{
    Q_OBJECT

public:
    struct Placement
    {
        QPointer<Model> parent;
        int relativeOrder = 0;
    };

    explicit RemoteBehavior(QObject* parent = nullptr) : QObject(parent) {}

    void setPlacement(const Placement& placement) { m_placement = placement; }
    int relativeOrder() const;
    // The parent model's draw order plus 0.001 × the relative order.
    float calculatedDrawOrder() const;

private:
    int m_value = -1;
    std::optional<QPointer<QObject>> m_reference;
    std::optional<Placement> m_placement;
};

namespace ItemHelper
{
bool isValidParent(const Model* model);
bool isValid(const SceneObject& item);
bool canAttach(Model* model, const SceneObject& item);
ItemController* findItemController(Model* const& model);
ItemBehavior* findItemBehavior(const SceneObject& item);
// Nothing when no triangle of d holds p, or the triangle has no area (weights not finite).
std::optional<ItemAttachTarget> calcAttachTarget(Model* model, const QVector2D& p, Drawable* d);
void attach(const ItemAttachTarget& target, SceneObject item);
void detach(Model* model, SceneObject item);
template <typename... Ts> QObject* toQObject(const std::variant<Ts...>& object)
{
    return std::visit([](auto* p) -> QObject* { return p; }, object);
}
} // namespace ItemHelper

} // namespace Tavrin::Selvo::Framework
