/*
 * Keeps an item fixed to a spot on a model's mesh. calcAttachTarget expresses a point as weights
 * over a triangle, attach hands that target to the item's behaviour and lists the item with the
 * model's controller, and update then finds where the weights lie now and derives a move and a
 * turn. The user's own transform stays separate: it is converted into the parent's space on
 * attaching and back on detaching, so the item keeps its place.
 */
#include "framework/scene/items.hpp"

#include "framework/model/drawable.hpp"
#include "framework/model/model.hpp"
#include "framework/scene/image.hpp"

#include <QDebug>

#include <cmath>

namespace Tavrin::Selvo::Framework
{

namespace
{

bool finite(const QVector3D& w)
{
    return std::isfinite(w.x()) && std::isfinite(w.y()) && std::isfinite(w.z());
}

// The weights the drawable's position look-up accepts.
bool usableWeights(const QVector3D& w)
{
    // Weights 0.2, 0.3 and 0.5 pass; 0.2, 0.3 and 0.4 miss the sum by 0.1 and fail.
    return finite(w) && std::abs(1.0f - (w.x() + w.y() + w.z())) < 0.0001f;
}

InterpolatedTransform2D& userControlOf(const SceneObject& item)
{
    // The lambda is compiled for both pointer types, so Model and Image must each offer
    // userControlTransform(). Callers write through the returned reference.
    return std::visit([](auto* p) -> InterpolatedTransform2D& { return p->userControlTransform(); }, item);
}

QMatrix4x4 withoutDepth(QMatrix4x4 m)
{
    // Row 2, column 3 is the z translation. m is a copy, so the caller's matrix keeps its depth.
    m(2, 3) = 0.0f;
    return m;
}

} // namespace

// ---- ItemAttachTarget ---------------------------------------------------------------------

bool ItemAttachTarget::isSound() const
{
    // isValid() comes first, so model is known not to be null when its drawables are read.
    if (!isValid() || !model->drawables().contains(drawable.data()))
        return false;
    const int vertices = drawable->vertexCount();
    for (const int i : triangle)
    {
        // A mesh of 4 vertices accepts the indices 0 to 3.
        if (i < 0 || i >= vertices)
            return false;
    }
    return usableWeights(weight) && usableWeights(controlWeight) && std::isfinite(attachPosition.x()) &&
           std::isfinite(attachPosition.y());
}

// ---- ItemTransform ------------------------------------------------------------------------

QMatrix4x4 ItemTransform::matrix() const
{
    QMatrix4x4 m = transform.matrix();
    // The parent's matrix adds its depth to whatever hangs below it: a parent at 0.3 meets -0.3
    // here, leaving the item at 0 plus its own depth.
    m(2, 3) = -parentDepth;
    return m;
}

bool ItemTransform::setAttachTargetTransform(const ItemAttachTarget& target, float t)
{
    if (target.drawable.isNull())
        return false;
    QVector2D p0;
    QVector2D p1;
    try
    {
        // Both positions go into locals before any member changes, so an exception leaves the last
        // good transform untouched.
        p1 = target.drawable->calcPosition(target.triangle, target.controlWeight);
        p0 = target.drawable->calcPosition(target.triangle, target.weight);
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
    // The control point started controlBaseDiff away from the attach point, so the change of
    // direction between them is the mesh's turn. With p0 at (0.5, 0.5) and p1 at (0.5, 0.6) the
    // direction is 90°, the base is 0°, and the item turns by 90°.
    Angle a = Angle::fromVector(p1 - p0) - Angle::fromVector(ItemBehavior::controlBaseDiff);
    // Without a previous step the target is taken whole. Later steps start from the last result,
    // so with t = 0.25 an x going from 0 to 1 passes 0.25, then 0.4375.
    if (lastAngle.isValid())
    {
        a = circularLerp(lastAngle, a, t);
        p0 = lerp(lastPosition, p0, t);
    }
    lastAngle = a;
    lastPosition = p0;
    // Turning about the attach point leaves that point where it is, so the move that follows
    // carries it exactly to p0.
    transform = Transform2D().rotated(a, target.attachPosition).moved(p0 - target.attachPosition);
    return true;
}

// ---- ItemBehavior -------------------------------------------------------------------------

ItemBehavior::ItemBehavior(SceneObject item) : m_item(item)
{
    // As a child of the item, the behaviour is deleted with it and can be found by
    // findItemBehavior.
    setParent(ItemHelper::toQObject(item));
}

void ItemBehavior::setAttachTarget(const ItemAttachTarget& target)
{
    if (!target.isSound())
    {
        qWarning().noquote() << "Refused an item attach target that does not fit its model's mesh";
        return;
    }
    bool invertible = false;
    // Depth is left out because the user transform is two-dimensional; parentDepth deals with it
    // separately.
    const QMatrix4x4 inverse = withoutDepth(target.model->localMatrix()).inverted(&invertible);
    if (!invertible)
    {
        qWarning().noquote() << "Refused to attach an item to a model whose placement has no inverse";
        return;
    }
    // Must precede the calls below, since parentMatrix() and parentId() read m_target.
    m_target = target;
    InterpolatedTransform2D& user = userControlOf(m_item);
    // Expresses the user's placement in the model's space: with the model moved by (2, 0), an item
    // at (3, 0) is stored as (1, 0), and the parent's matrix brings it back to (3, 0).
    user.set(Transform2D::fromMatrix(inverse * user.matrix()), 0.0f, QEasingCurve::Linear);
    m_transform.setAttachTargetTransform(*m_target, 1.0f);
    m_transform.parentDepth = parentMatrix()(2, 3);
    std::visit([this](auto* p) { p->setParentModelEntity(parentId()); }, m_item);
    Q_EMIT matrixChanged();
}

void ItemBehavior::clearAttachTarget()
{
    InterpolatedTransform2D& user = userControlOf(m_item);
    // Folds parent, follow step and user placement into one transform, so the item stays where it
    // is seen once the parent is gone. This has to happen before m_transform and m_target are
    // cleared. It uses the inner transform, not matrix(), to keep the depth correction out.
    const QMatrix4x4 placed = withoutDepth(parentMatrix()) * m_transform.transform.matrix() * user.matrix();
    user.set(Transform2D::fromMatrix(placed), 0.0f, QEasingCurve::Linear);
    m_transform = ItemTransform();
    std::visit([](auto* p) { p->clearParentEntity(); }, m_item);
    m_target.reset();
    Q_EMIT matrixChanged();
}

void ItemBehavior::update(float t)
{
    if (!m_target)
        return;
    // A drawable that went away leaves the item where it last was.
    if (!m_transform.setAttachTargetTransform(*m_target, t))
        return;
    // Read again on each step, as the parent's depth may have changed since the last one.
    m_transform.parentDepth = parentMatrix()(2, 3);
    Q_EMIT matrixChanged();
}

std::optional<Model*> ItemBehavior::itemParent() const
{
    return m_target ? std::optional<Model*>(m_target->model) : std::nullopt;
}

ModelId ItemBehavior::parentId() const
{
    return m_target ? m_target->model->id() : ModelId();
}

QMatrix4x4 ItemBehavior::parentMatrix() const
{
    // The identity when unattached, which leaves the product in clearAttachTarget unaffected by a
    // parent.
    return m_target ? m_target->model->localMatrix() : QMatrix4x4();
}

void ItemBehavior::resetMatrix()
{
    // The target is kept, but the last angle becomes invalid, so the next update goes straight to
    // the mesh position without blending.
    m_transform = ItemTransform();
    Q_EMIT matrixChanged();
}

// ---- ItemController -----------------------------------------------------------------------

ItemController::ItemController(Model* model) : m_model(model)
{
    setParent(model);
}

void ItemController::addItem(SceneObject item)
{
    m_items.append(item);
}

void ItemController::removeItem(SceneObject item)
{
    // An item that is not listed is ignored.
    if (const auto i = index(item))
        m_items.removeAt(*i);
}

std::optional<qsizetype> ItemController::index(SceneObject item) const
{
    // Compares by address, so two handles are equal when they point to the same object.
    QObject* wanted = ItemHelper::toQObject(item);
    for (qsizetype i = 0; i < m_items.size(); ++i)
    {
        if (ItemHelper::toQObject(m_items[i]) == wanted)
            return i;
    }
    return std::nullopt;
}

QList<QObject*> ItemController::abstractItemChildren() const
{
    QList<QObject*> result;
    for (const SceneObject& item : m_items)
        result.append(ItemHelper::toQObject(item));
    return result;
}

// ---- RemoteBehavior -----------------------------------------------------------------------

int RemoteBehavior::relativeOrder() const
{
    return m_placement ? m_placement->relativeOrder : 0;
}

float RemoteBehavior::calculatedDrawOrder() const
{
    const int parentOrder = m_placement && m_placement->parent ? m_placement->parent->drawOrder() : 0;
    // Items sort just in front of their parent: order 5 with relative order 3 gives 5.003. A
    // deleted or unset parent counts as order 0.
    return static_cast<float>(parentOrder) + 0.001f * static_cast<float>(relativeOrder());
}

// ---- ItemHelper ---------------------------------------------------------------------------

namespace ItemHelper
{

bool isValidParent(const Model* model)
{
    return model != nullptr && model->findChild<ItemController*>() != nullptr;
}

bool isValid(const SceneObject& item)
{
    // A handle holding a null pointer yields a null object and is not valid.
    const QObject* object = toQObject(item);
    return object != nullptr && object->findChild<ItemBehavior*>() != nullptr;
}

bool canAttach(Model* model, const SceneObject& item)
{
    return isValidParent(model) && isValid(item);
}

ItemController* findItemController(Model* const& model)
{
    return model == nullptr ? nullptr : model->findChild<ItemController*>();
}

ItemBehavior* findItemBehavior(const SceneObject& item)
{
    const QObject* object = toQObject(item);
    return object == nullptr ? nullptr : object->findChild<ItemBehavior*>();
}

std::optional<ItemAttachTarget> calcAttachTarget(Model* model, const QVector2D& p, Drawable* d)
{
    if (d == nullptr)
        return std::nullopt;
    const auto triangle = d->findTriangle(p);
    if (!triangle)
        return std::nullopt;
    ItemAttachTarget target;
    // Stored without a check here; isSound() refuses a null model when the target is attached.
    target.model = model;
    target.drawable = d;
    target.triangle = *triangle;
    target.weight = d->calcWeight(*triangle, p);
    // This second point may fall outside the triangle; its weights still refer to the same three
    // vertices, so both points follow the same piece of mesh.
    target.controlWeight = d->calcWeight(*triangle, p + ItemBehavior::controlBaseDiff);
    target.attachPosition = p;
    if (!finite(target.weight) || !finite(target.controlWeight))
        return std::nullopt;
    return target;
}

void attach(const ItemAttachTarget& target, SceneObject item)
{
    // A refused target leaves the item off the controller's list too.
    ItemBehavior* behavior = findItemBehavior(item);
    // canAttach must hold for the model and item beforehand, as the behaviour and the controller
    // are used without a null test.
    behavior->setAttachTarget(target);
    if (behavior->isAttached())
        findItemController(target.model)->addItem(item);
}

void detach(Model* model, SceneObject item)
{
    findItemController(model)->removeItem(item);
    // Clears the behaviour's target as well, since leaving the list alone would not stop update
    // from following the mesh.
    findItemBehavior(item)->clearAttachTarget();
}

} // namespace ItemHelper

} // namespace Tavrin::Selvo::Framework
