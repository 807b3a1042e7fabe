// The model's placement entries and the items that hang on its drawables.

#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/geometry/polygon.hpp>
#include <framework/model/drawable.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

void Model::resetUserControlTransform()
{
    // Multiplying by the inverse on the right cancels the local matrix: if the full matrix is C *
    // L, then C * L * inverse(L) leaves C. The order of the factors matters, since matrix products
    // do not commute.
    resetUserControlTransform(mvpMatrix() * localMatrix().inverted());
}

QVector3D Model::positionParameters() const
{
    return QVector3D(positionXParameter(), positionYParameter(), positionZParameter());
}

void Model::setPositionParameters(const QVector3D& position)
{
    setPositionXParameter(position.x());
    setPositionYParameter(position.y());
    setPositionZParameter(position.z());
}

float Model::scale() const
{
    return userControlTransform().get().scale;
}

bool Model::isSelected() const
{
    // A model without a scene counts as not selected.
    return m_scene != nullptr && m_scene->isSelected(id());
}

QList<QPolygonF> Model::hitArea() const
{
    return drawablePolygons(false);
}

QList<QPolygonF> Model::hitAreaEdges() const
{
    // Built from the same polygons as hitArea, so the outline and the clickable region agree.
    return Framework::unitedEdges(drawablePolygons(false));
}

QList<QString> Model::drawableIds() const
{
    QList<QString> ids;
    for (const Framework::Drawable* drawable : drawables())
        ids.append(drawable->id());
    return ids;
}

Framework::ModelId Model::collaborationModelId() const
{
    return isOtherUserModel() ? id() : Framework::ModelId();
}

// Drops the item on the first suitable drawable under the point and returns that drawable's id. An
// empty string means that it was not attached: it may not be, nothing was hit, or no hit drawable
// gave a target.
QString Model::tryAttach(Item* item, const QVector2D& screenPosition)
{
    // An item whose "Pin to model" is off stays free wherever it is dropped.
    if (item == nullptr || !item->attachable() ||
        !Framework::ItemHelper::canAttach(this, item->sceneObject()))
        return {};
    const QVector2D p = mapFromScreen(screenPosition);
    QList<Framework::Drawable*> hits = findHitDrawables(p, true, true, true);
    // Highest render order first. Render orders 3, 7, 7 become 7, 7, 3, and the stable sort keeps
    // the two equal ones in the order in which the hit test gave them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Framework::Drawable* a, const Framework::Drawable* b)
                     { return a->renderOrder() > b->renderOrder(); });
    for (Framework::Drawable* drawable : std::as_const(hits))
    {
        // A drawable that takes no items does not block the drop; the search goes on to the ones
        // with a lower render order.
        if (!drawable->itemAttachEnabled())
            continue;
        if (const std::optional<Framework::ItemAttachTarget> target =
                Framework::ItemHelper::calcAttachTarget(this, p, drawable))
        {
            attach(item, *target);
            return drawable->id();
        }
    }
    return {};
}

// Reports nothing back when it refuses, so a caller who needs the outcome asks isAttached, as the
// overload below does.
void Model::attach(Item* item, const Framework::ItemAttachTarget& target)
{
    if (item == nullptr || target.model != this ||
        !Framework::ItemHelper::canAttach(this, item->sceneObject()))
        return;
    // An item hangs on one model at a time.
    if (const std::optional<Framework::ItemAttachTarget> old = item->itemAttachTarget())
    {
        // detach throws for an item that is not attached, hence the check first. If the item
        // already hangs on this same model, it is detached and attached anew, and both signals are
        // emitted.
        if (auto* previous = qobject_cast<Model*>(old->model);
            previous != nullptr && previous->isAttached(item))
            previous->detach(item);
    }
    Framework::ItemHelper::attach(target, item->sceneObject());
    // The controller is asked whether the attachment took hold; the tracking parent and the signal
    // must not change for one that did not.
    if (!isAttached(item))
        return;
    // An item that is itself a model now tracks through this one, until detach hands it back.
    if (Model* itemModel = item->model())
        itemModel->setTrackingParent(this);
    Q_EMIT attached(item);
}

// Rebuilds a target from separate values, with the drawable looked up by id. True means that the
// item is attached to this model afterwards.
bool Model::attach(Item* item, const QString& drawableId, const std::array<int, 3>& index,
                   const QVector3D& weight, const QVector3D& controlWeight, const QVector2D& attachPosition,
                   const QVector3D& reserved)
{
    Q_UNUSED(reserved);
    if (item == nullptr)
        return false;
    Framework::ItemAttachTarget target;
    target.model = this;
    target.drawable = drawable(drawableId);
    target.triangle = index;
    target.weight = weight;
    target.controlWeight = controlWeight;
    target.attachPosition = attachPosition;
    if (target.drawable.isNull())
    {
        qWarning() << "Failed to attach: no drawable" << drawableId << "in model" << name();
        return false;
    }
    // The behaviour refuses, with its own warning, values that do not fit the drawable.
    attach(item, target);
    return isAttached(item);
}

// A null item or one that is not attached here is a caller's error and throws, so test isAttached
// first.
void Model::detach(Item* item)
{
    if (item == nullptr)
        throw std::invalid_argument("Argument is null! (Model::detach)");
    if (!isAttached(item))
        throw std::invalid_argument("Item not attached! (Model::detach)");
    Framework::ItemHelper::detach(this, item->sceneObject());
    if (isAttached(item))
        throw std::logic_error("Item not detached! (Model::detach)");
    // The item's model goes back to the scene's base model as tracking parent, or to none when
    // there is no scene.
    if (Model* itemModel = item->model())
        itemModel->setTrackingParent(m_scene != nullptr ? m_scene->baseModel() : nullptr);
    Q_EMIT detached(item);
}

bool Model::isAttached(const Item* item) const
{
    if (item == nullptr)
        return false;
    // No controller means that nothing can be attached, so the answer is false without a warning.
    const auto* controller = findChild<Framework::ItemController*>(QString(), Qt::FindDirectChildrenOnly);
    return controller != nullptr && controller->contains(item->sceneObject());
}

void Model::detachAllItems()
{
    // attachedItems returns a separate list, so detaching does not disturb the loop. The check is
    // repeated for each item because a slot on the detached signal may already have removed
    // another one, and detach would then throw.
    for (Item* item : attachedItems())
    {
        if (isAttached(item))
            detach(item);
    }
}

QList<Item*> Model::attachedItems() const
{
    const auto* controller = findChild<Framework::ItemController*>(QString(), Qt::FindDirectChildrenOnly);
    if (controller == nullptr)
    {
        qWarning() << "Can not attach items!!";
        return {};
    }
    QList<Item*> items;
    for (const QObject* object : controller->abstractItemChildren())
    {
        // The controller knows only framework objects; the matching Item is a direct child of
        // each. Objects without one are left out.
        if (auto* item =
                object != nullptr ? object->findChild<Item*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
            items.append(item);
    }
    return items;
}

std::optional<Framework::ItemAttachTarget> Model::itemAttachTarget() const
{
    const auto* behavior = findChild<Framework::ItemBehavior*>(QString(), Qt::FindDirectChildrenOnly);
    return behavior != nullptr ? behavior->attachTarget() : std::nullopt;
}

Model* Model::parentModel() const
{
    const auto* behavior = findChild<Framework::ItemBehavior*>(QString(), Qt::FindDirectChildrenOnly);
    // Null can arise in three ways here: no behaviour, no parent, or a parent that is not of this
    // Model class, for which the cast gives null.
    const std::optional<Framework::Model*> parent =
        behavior != nullptr ? behavior->itemParent() : std::nullopt;
    return parent ? qobject_cast<Model*>(*parent) : nullptr;
}

void Model::addTrackingConnection(const QString& sourceId, const QString& controlId)
{
    const Framework::Parameter* p = parameter(controlId);
    // A known parameter is passed whole to create; an id without a parameter still gets a
    // connection, made from the id alone.
    vevoSettings()->addTrackingConnection(
        p != nullptr ? Framework::VevoSettings::TrackingConnection::create(sourceId, p)
                     : Framework::VevoSettings::TrackingConnection::create(sourceId, controlId));
    Q_EMIT trackingConnectionAdded();
}

void Model::addAutomationConnection(const QString& controlId, float min, float max)
{
    vevoSettings()->addAutomationConnection(
        Framework::VevoSettings::AutomationConnection::create(controlId, min, max));
    Q_EMIT automationConnectionAdded();
}

bool Model::hasConnection(const QString& controlId) const
{
    const Framework::VevoSettings* settings = vevoSettingsOrNull();
    return settings != nullptr && settings->connection(controlId).has_value();
}

void Model::removeParameterSettingsItem(const QString& controlId)
{
    vevoSettings()->removeParameterSettingsItem(controlId);
}

bool Model::swapConnections(const QString& a, const QString& b)
{
    Framework::VevoSettings* settings = vevoSettingsOrNull();
    if (settings == nullptr || settings->data() == nullptr || !settings->data()->parameter)
        return false;
    // The changes are made on a copy, which is handed back only if some connection used one of the
    // two sources. Otherwise the settings are not written at all.
    Framework::ParameterSettings swapped = *settings->data()->parameter;
    bool changed = false;
    for (Framework::ParameterSettings::TrackingConnection& connection : swapped.trackingConnections)
    {
        if (connection.sourceId == a || connection.sourceId == b)
        {
            // Both directions are handled in a single pass, so no connection is swapped back:
            // sources a, b, c become b, a, c. Two passes, a to b and then b to a, would turn them
            // all into a.
            connection.sourceId = connection.sourceId == a ? b : a;
            changed = true;
        }
    }
    if (changed)
        settings->setParameterSettings(swapped);
    return changed;
}

std::optional<std::pair<QVector2D, int>> Model::curveSelectedPoint(const QString& controlId) const
{
    const Framework::VevoSettings* settings = vevoSettingsOrNull();
    if (settings == nullptr || !settings->trackingConnection(controlId))
        return std::nullopt;
    const int selected = settings->selectionType(controlId);
    // A selection outside the range of point kinds means that no curve point is selected.
    if (selected < Framework::VevoSettings::AnchorPoint ||
        selected > Framework::VevoSettings::NextControlPoint)
        return std::nullopt;
    // Starts at the selected kind and tries the higher ones when it has no point. The kind
    // returned is the one that was found, so it can differ from the selected kind.
    for (int kind = selected; kind <= Framework::VevoSettings::NextControlPoint; ++kind)
    {
        std::optional<QVector2D> point;
        if (kind == Framework::VevoSettings::AnchorPoint)
            point = settings->selectedAnchorPoint(controlId);
        else if (kind == Framework::VevoSettings::PreviousControlPoint)
            point = settings->selectedPreviousControlPoint(controlId);
        else
            point = settings->selectedNextControlPoint(controlId);
        if (point)
            return std::make_pair(*point, kind);
    }
    return std::nullopt;
}

} // namespace Tavrin::Selvo::Vevo
