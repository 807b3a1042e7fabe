/*
 * Presents a model and an image through one set of calls, passing most of them straight to the
 * wrapped object and giving neutral answers where that kind has no such feature. Attachment goes
 * through the framework behavior found under the object at construction, and the effector weight
 * through its live settings. For remote items, the timed setters only fill buffers; update() later
 * reads them out, applies them to the object, runs the object's own update and lets the behavior
 * act last. save() and load() turn the item's state into a settings record and back, with load()
 * restoring only the part that needs no other model.
 */
#include "scene/item.hpp"

#include "scene/expression_action.hpp"
#include "scene/image.hpp"
#include "scene/model.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/part.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/script/script_scene.hpp>

#include <QDebug>
#include <QEasingCurve>
#include <QPointer>

#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

using namespace std::chrono;

struct Item::Private
{
    // Index 0 is a model and index 1 an image. isTavrinItem() and isImageItem() test these
    // numbers, so the order of the alternatives must not change. The constructor sets it once and
    // nothing replaces it later.
    std::variant<Model*, Image*> object;
    // Null when the object had no behavior child at construction. The attachment calls then report
    // an unattached item and the setters do nothing.
    QPointer<Framework::ItemBehavior> behavior;
    QByteArray bytes;
    // Turns null by itself when the peer's model is destroyed, after which parentModel() falls
    // back to the object's own parent.
    QPointer<Model> collaborationParentModel;
    // Empty until setRelativeOrder() is called; while empty, relativeOrder() computes the distance
    // from the draw orders.
    std::optional<int> relativeOrder;
    std::optional<int> linkId;
    // Filled by the timed setCompositedMatrix() and read in updateMatrix(), as 16 floats in the
    // column-major order of QMatrix4x4.
    Framework::ParametersBuffer matrixBuffer;
    Framework::ParametersBuffer parametersBuffer;
    Framework::ParametersBuffer opacitiesBuffer;
    QPointer<Framework::ScriptItem> scriptItem;
};

namespace
{

QList<float> toList(const std::vector<float>& values)
{
    return QList<float>(values.begin(), values.end());
}

// Calls f with the wrapped model or image; the item lives no longer than either.
template <typename F> decltype(auto) visit(const std::variant<Model*, Image*>& object, F&& f)
{
    // std::visit needs the same return type for both alternatives, so a lambda whose result
    // differs between model and image has to spell out a common type.
    return std::visit(std::forward<F>(f), object);
}

} // namespace

// The model becomes the QObject parent and so owns the item. The behavior is looked up only here,
// so it must already be a child of the model when the item is made; one added later is not
// noticed.
Item::Item(Model* model) : QObject(model), d(std::make_unique<Private>())
{
    d->object = model;
    d->behavior = model->findChild<Framework::ItemBehavior*>();
    // The script item is a child of this item and is deleted with it. The cast hands over the
    // model as its framework base type.
    d->scriptItem = new Framework::ScriptItem(static_cast<Framework::Model*>(model), this);
}

Item::Item(Image* image) : QObject(image), d(std::make_unique<Private>())
{
    d->object = image;
    d->behavior = image->findChild<Framework::ItemBehavior*>();
    d->scriptItem = new Framework::ScriptItem(static_cast<Framework::Image*>(image), this);
}

Item::~Item() = default;

Framework::SceneObjectId Item::id() const
{
    if (Model* m = model())
        return m->id();
    if (Image* i = image())
        return i->id();
    // Reached only when the held pointer itself is null, because otherwise one of the two branches
    // above has returned.
    throw std::logic_error("Invalid item!!");
}

bool Item::isTavrinItem() const
{
    return d->object.index() == 0;
}

bool Item::isImageItem() const
{
    return d->object.index() == 1;
}

Model* Item::model() const
{
    return isTavrinItem() ? std::get<Model*>(d->object) : nullptr;
}

Image* Item::image() const
{
    return isImageItem() ? std::get<Image*>(d->object) : nullptr;
}

Framework::SceneObject Item::sceneObject() const
{
    if (Model* m = model())
        return static_cast<Framework::Model*>(m);
    return static_cast<Framework::Image*>(image());
}

QObject* Item::abstractSceneObject() const
{
    // The explicit return type is needed: without it the lambda would yield Model* for one kind
    // and Image* for the other, and std::visit would not compile.
    return visit(d->object, [](auto* object) -> QObject* { return object; });
}

QString Item::name() const
{
    return visit(d->object, [](auto* object) { return object->name(); });
}

QUrl Item::url() const
{
    return visit(d->object, [](auto* object) { return object->url(); });
}

QUrl Item::iconUrl() const
{
    return visit(d->object, [](auto* object) { return object->iconUrl(); });
}

QString Item::checkError() const
{
    // Only models are checked; an image item reports an empty string, the same as no error.
    const Model* m = model();
    return m != nullptr ? m->checkError() : QString();
}

Framework::VevoSettings* Item::vevoSettings() const
{
    // Searched anew on each call, unlike the behavior, so settings attached to the object after
    // construction are found too.
    return abstractSceneObject()->findChild<Framework::VevoSettings*>();
}

float Item::effectorWeight() const
{
    const Framework::VevoSettings* settings = vevoSettings();
    // Without live settings the weight counts as full, 1.0. setEffectorWeight() drops its value in
    // that case, so a weight set on such an item still reads back as 1.0.
    return settings != nullptr ? settings->itemEffectorWeight() : 1.0f;
}

void Item::setEffectorWeight(float weight)
{
    if (Framework::VevoSettings* settings = vevoSettings())
        settings->setItemEffectorWeight(weight);
}

bool Item::isVisible() const
{
    return visit(d->object, [](auto* object) { return object->isVisible(); });
}

void Item::setVisible(bool visible)
{
    visit(d->object, [visible](auto* object) { object->setVisible(visible); });
}

bool Item::isReverseHorizontal() const
{
    return visit(d->object, [](auto* object) { return object->isReverseHorizontal(); });
}

void Item::setReverseHorizontal(bool reverse)
{
    visit(d->object, [reverse](auto* object) { object->setReverseHorizontal(reverse); });
}

bool Item::isReverseVertical() const
{
    return visit(d->object, [](auto* object) { return object->isReverseVertical(); });
}

void Item::setReverseVertical(bool reverse)
{
    visit(d->object, [reverse](auto* object) { object->setReverseVertical(reverse); });
}

int Item::drawOrder() const
{
    return visit(d->object, [](auto* object) { return object->drawOrder(); });
}

void Item::setDrawOrder(int order)
{
    visit(d->object, [order](auto* object) { object->setDrawOrder(order); });
}

bool Item::isLocked() const
{
    return visit(d->object, [](auto* object) { return object->isLocked(); });
}

void Item::setLocked(bool locked)
{
    visit(d->object, [locked](auto* object) { object->setLocked(locked); });
}

// ---- Placement ------------------------------------------------------------------------------

QMatrix4x4 Item::mvpMatrix() const
{
    return visit(d->object, [](auto* object) { return object->mvpMatrix(); });
}

QMatrix4x4 Item::worldMatrix() const
{
    return visit(d->object, [](auto* object) { return object->worldMatrix(); });
}

QMatrix4x4 Item::localMatrix() const
{
    return visit(d->object, [](auto* object) { return object->localMatrix(); });
}

Framework::InterpolatedTransform2D& Item::userControlTransform()
{
    // The reference return type must stay: a plain auto would return a copy, and callers change
    // the transform through this reference.
    return visit(d->object,
                 [](auto* object) -> Framework::InterpolatedTransform2D&
                 { return object->userControlTransform(); });
}

const Framework::InterpolatedTransform2D& Item::userControlTransform() const
{
    // Taking the object as const auto* selects the const accessor, since the variant holds
    // non-const pointers even in a const item.
    return visit(d->object,
                 [](const auto* object) -> const Framework::InterpolatedTransform2D&
                 { return object->userControlTransform(); });
}

QVector2D Item::mapFromScreen(const QVector2D& point) const
{
    return visit(d->object, [&point](auto* object) { return object->mapFromScreen(point); });
}

QVector2D Item::mapToScreen(const QVector2D& point) const
{
    return visit(d->object, [&point](auto* object) { return object->mapToScreen(point); });
}

QVector2D Item::mapToParent(const QVector2D& point) const
{
    return visit(d->object, [&point](auto* object) { return object->mapToParent(point); });
}

QRectF Item::boundingRect() const
{
    return visit(d->object, [](auto* object) { return object->boundingRect(); });
}

QRectF Item::initialBoundingRect() const
{
    const Model* m = model();
    // An image keeps no separate initial rectangle, so its current one stands in.
    return m != nullptr ? m->initialBoundingRect() : boundingRect();
}

void Item::resetUserControlTransform(const QMatrix4x4& m)
{
    visit(d->object, [&m](auto* object) { object->resetUserControlTransform(m); });
}

void Item::resetUserControlTransform()
{
    visit(d->object, [](auto* object) { object->resetUserControlTransform(); });
}

QList<QPolygonF> Item::hitArea() const
{
    return visit(d->object, [](auto* object) { return object->hitArea(); });
}

QList<QPolygonF> Item::hitAreaEdges() const
{
    return visit(d->object, [](auto* object) { return object->hitAreaEdges(); });
}

QMatrix4x4 Item::matrix() const
{
    return userControlTransform().matrix();
}

void Item::setMatrix(const QMatrix4x4& m)
{
    // A zero duration with linear easing makes the interpolated transform jump to the new
    // placement instead of gliding there.
    userControlTransform().set(Framework::Transform2D::fromMatrix(m), 0.0f, QEasingCurve::Linear);
}

QMatrix4x4 Item::effectorMatrix() const
{
    // Identity without a behavior, so the products built from it reduce to the user's placement
    // alone.
    return d->behavior != nullptr ? d->behavior->effectorMatrix() : QMatrix4x4();
}

QMatrix4x4 Item::calcCompositedMatrix(const QMatrix4x4& parentMatrix) const
{
    // Read from right to left for a point: the user's placement applies first, then the attach
    // transform, then the parent's matrix. Swapping factors changes the result whenever rotation
    // or scaling is involved.
    return parentMatrix * effectorMatrix() * matrix();
}

void Item::setCompositedMatrix(const QMatrix4x4& m)
{
    // The given matrix already holds the whole placement. An attach transform left in the behavior
    // would be applied on top of it, so that is cleared first.
    if (d->behavior != nullptr)
        d->behavior->resetMatrix();
    setMatrix(m);
}

// ---- Attachment and layering ----------------------------------------------------------------

bool Item::isAttached() const
{
    return d->behavior != nullptr && d->behavior->isAttached();
}

std::optional<Framework::ItemAttachTarget> Item::itemAttachTarget() const
{
    return d->behavior != nullptr ? d->behavior->attachTarget() : std::nullopt;
}

bool Item::attachable() const
{
    return d->behavior != nullptr && d->behavior->attachable();
}

void Item::setAttachable(bool attachable)
{
    if (d->behavior != nullptr)
        d->behavior->setAttachable(attachable);
}

bool Item::tryDetach()
{
    // An item that is not attached never gets as far as asking for its parent. The detaching is
    // left to the model, which is given this item.
    Model* parent = isAttached() ? parentModel() : nullptr;
    if (parent == nullptr)
        return false;
    parent->detach(this);
    return true;
}

Model* Item::parentModel() const
{
    // The peer model takes precedence over the object's own parent, so relativeOrder(),
    // updateMatrix() and save() all work with the peer model while it exists.
    if (d->collaborationParentModel != nullptr)
        return d->collaborationParentModel;
    return visit(d->object, [](auto* object) { return object->parentModel(); });
}

Framework::ModelId Item::interlayerTargetModelId() const
{
    return visit(d->object, [](auto* object) { return object->interlayerOption().targetModelId; });
}

int Item::interlayerOrder() const
{
    return visit(d->object, [](auto* object) { return object->interlayerOption().order; });
}

void Item::setInterlayerTargetModelId(Framework::ModelId id)
{
    visit(d->object, [id](auto* object) { object->setInterlayerTargetModelId(id); });
}

void Item::setInterlayerOrder(int order)
{
    visit(d->object, [order](auto* object) { object->setInterlayerOrder(order); });
}

Framework::ModelId Item::wrapTargetModelId() const
{
    Model* m = model();
    return m != nullptr ? m->wrapOption().targetModelId : Framework::ModelId();
}

int Item::wrapOrder() const
{
    Model* m = model();
    return m != nullptr ? m->wrapOption().order : 0;
}

void Item::setWrapTargetModelId(Framework::ModelId id)
{
    if (Model* m = model())
        m->setWrapTargetModelId(id);
}

void Item::setWrapOrder(int order)
{
    if (Model* m = model())
        m->setWrapOrder(order);
}

Scene* Item::scene() const
{
    return visit(d->object, [](auto* object) { return object->scene(); });
}

Model* Item::interlayerTargetModel() const
{
    const Framework::ModelId id = interlayerTargetModelId();
    // The scene is asked only for a valid id. A valid id whose model the scene does not have still
    // gives null, which save() tells apart from having no target by testing the id separately.
    const Scene* owner = id.isValid() ? scene() : nullptr;
    return owner != nullptr ? owner->model(id) : nullptr;
}

Model* Item::wrapTargetModel() const
{
    const Framework::ModelId id = wrapTargetModelId();
    const Scene* owner = id.isValid() ? scene() : nullptr;
    return owner != nullptr ? owner->model(id) : nullptr;
}

// ---- Collaboration --------------------------------------------------------------------------

std::vector<Item::Parameter> Item::parameters() const
{
    std::vector<Parameter> result;
    if (const Model* m = model())
    {
        for (const Framework::Parameter* p : m->parameters())
        {
            // An enabled base value is what gets sent, because the receiver stores the number with
            // setBaseValue() in update(); otherwise the current value goes out.
            const float value = p->isBaseValueEnabled() ? p->baseValue() : p->value();
            result.push_back({value, p->max(), p->min()});
        }
    }
    else if (const Image* i = image())
    {
        // The fields are value, maximum, minimum: frame 3 of a 10-frame image gives 3, 10, 0. The
        // receiver accepts indices only below its own depth.
        result.push_back({static_cast<float>(i->animationIndex()), static_cast<float>(i->depth()), 0.0f});
    }
    return result;
}

bool Item::setParameters(const std::vector<float>& values, Framework::TrackingClock::TimePoint time)
{
    return d->parametersBuffer.push(toList(values), time);
}

bool Item::setOpacities(const std::vector<float>& values, Framework::TrackingClock::TimePoint time)
{
    // The number of opacities is not compared with the parts here; update() does that when it
    // applies them.
    return d->opacitiesBuffer.push(toList(values), time);
}

bool Item::setCompositedMatrix(const QMatrix4x4& m, Framework::TrackingClock::TimePoint time)
{
    // Only stores the matrix. The overload without a time changes the placement, and
    // updateMatrix() calls it with the converted result.
    return d->matrixBuffer.push(QList<float>(m.constData(), m.constData() + 16), time);
}

int Item::relativeOrder() const
{
    if (d->relativeOrder)
        return *d->relativeOrder;
    const Model* parent = parentModel();
    // An item with draw order 12 on a model with order 10 gives 2, and one with order 8 gives -2.
    return parent != nullptr ? drawOrder() - parent->drawOrder() : 0;
}

void Item::setRelativeOrder(int order)
{
    d->relativeOrder = order;
}

std::optional<int> Item::linkId() const
{
    return d->linkId;
}

void Item::setLinkId(int linkId)
{
    d->linkId = linkId;
}

void Item::setCollaborationParentModel(Model* model)
{
    d->collaborationParentModel = model;
}

Framework::ModelId Item::collaborationParentModelId() const
{
    return d->collaborationParentModel != nullptr ? d->collaborationParentModel->id() : Framework::ModelId();
}

// Turns the item into a remote one. Physics, events and the local update mode are switched off for
// a model so that they do not compete with the received values; an image gets a frame rate of 0
// and takes its frame from the parameter buffer in update().
void Item::setCollaboration(int linkId, Model* model)
{
    qDebug() << "set collaboration" << linkId << (model != nullptr ? qint64(model->id().toInt()) : -1);
    setVisible(false);
    setLinkId(linkId);
    setCollaborationParentModel(model);
    if (Model* own = this->model())
    {
        own->setPhysicsEnabled(false);
        own->setUpdateMode(Model::UpdateMode::Remote);
        own->setEventEnabled(false);
    }
    else if (Image* i = image())
    {
        i->setFps(0.0f);
    }
    // The placement depends on the parent's local matrix, so it is recomputed when that changes,
    // not only at the next update(). Qt drops the connection when either object is destroyed.
    if (model != nullptr)
        connect(model, &Framework::Model::localMatrixChanged, this, &Item::updateMatrix);
}

void Item::updateMatrix()
{
    // update() calls this for local items as well; they have no collaboration parent and leave
    // here with their placement untouched.
    if (!collaborationParentModelId().isValid())
        return;
    const QList<float> m = d->matrixBuffer.get();
    // Anything but a full matrix, such as an empty buffer before the first sample, leaves the item
    // where it is.
    if (m.size() != 16)
        return;
    const Model* parent = parentModel();
    if (parent == nullptr)
        return;
    QMatrix4x4 received;
    std::copy(m.cbegin(), m.cend(), received.data());
    bool invertible = false;
    const QMatrix4x4 inverse = parent->collaborationMatrix().inverted(&invertible);
    // A singular collaboration matrix, for example one with zero scale, cannot be undone, so the
    // previous placement stays.
    if (!invertible)
        return;
    // Takes the received matrix out of the parent's collaboration space and puts it into the
    // parent's local space. With pure shifts in x, a received 3, a collaboration matrix at 2 and a
    // local matrix at 5 give 5 - 2 + 3 = 6. When both parent matrices are equal they cancel and
    // the received placement is used as it is.
    QMatrix4x4 placed = parent->localMatrix() * inverse * received;
    // Row 2, column 3 is the shift in z. The item keeps its own, so the peer's depth does not
    // carry over.
    placed(2, 3) = matrix()(2, 3);
    setCompositedMatrix(placed);
}

QByteArray Item::bytes() const
{
    return d->bytes;
}

void Item::setBytes(const QByteArray& bytes)
{
    d->bytes = bytes;
}

void Item::update(steady_clock::time_point now)
{
    updateMatrix();
    if (Model* m = model())
    {
        const QList<float> values = d->parametersBuffer.get();
        // Values are matched to parameters by position, so both sides need the same parameter
        // order. Values beyond the last parameter are skipped, and parameters without a value keep
        // theirs.
        for (qsizetype i = 0; i < values.size(); ++i)
        {
            if (Framework::Parameter* p = m->parameter(static_cast<int>(i)))
                p->setBaseValue(values[i]);
        }
        const QList<float> opacities = d->opacitiesBuffer.get();
        const QList<Framework::Part*> parts = m->parts();
        // Opacities apply all together or not at all: a count that differs from the number of
        // parts would put them on the wrong parts.
        if (!opacities.isEmpty() && opacities.size() == parts.size())
        {
            for (qsizetype i = 0; i < parts.size(); ++i)
                parts[i]->setOverrideOpacity(opacities[i]);
        }
        m->update(now, system_clock::now());
    }
    else if (Image* i = image())
    {
        const QList<float> frame = d->parametersBuffer.getNearest();
        if (!frame.isEmpty())
        {
            // Halves away from zero; a frame the image does not have is passed over.
            const long index = std::lround(frame.first());
            // With a depth of 4 the indices 0 to 3 pass: a received 2.5 becomes 3, while 3.5
            // becomes 4 and is ignored. The check is done on the long, before narrowing to int.
            if (index >= 0 && index < i->depth())
                i->setAnimationIndex(static_cast<int>(index));
        }
        i->update(now);
    }
    // The weight is read on every update, so a changed setting takes effect at the next one.
    if (d->behavior != nullptr)
        d->behavior->update(effectorWeight());
}

// ---- Records --------------------------------------------------------------------------------

Ini::Item Item::save() const
{
    Ini::Item record;
    record.path = url().toLocalFile();
    record.order = drawOrder();
    record.visible = isVisible();
    record.locked = isLocked();
    record.effectorWeight = effectorWeight();
    record.reverseVertical = isReverseVertical();
    record.reverseHorizontal = isReverseHorizontal();
    record.attachable = attachable();
    record.interlayerOrder = interlayerOrder();
    const Scene* owner = scene();
    const auto indexOf = [owner](Model* m) { return owner != nullptr ? owner->modelIndex(m) : -1; };

    // The rate is stored as a whole number, the fraction cut off: 29.97 is saved as 29 and comes
    // back from load() as 29.0.
    if (const Image* i = image(); i != nullptr && i->isAnimation())
        record.animationFps = static_cast<int>(i->fps());
    if (const Model* m = model())
    {
        for (const ExpressionAction* action : m->expressionActions())
        {
            if (action->active())
                record.actExpIndices.append(action->index());
        }
        for (const MotionAction* action : m->motionActions())
        {
            // Every motion is listed here with its running flag, while actMtnIndices holds just
            // the running ones, and that second list is what load() starts from.
            record.motions.append({action->index(), action->eventName(), action->running()});
            if (action->running())
                record.actMtnIndices.append(action->index());
        }
        record.wrapOrder = wrapOrder();
        if (wrapTargetModelId().isValid())
        {
            if (Model* target = wrapTargetModel())
                record.wrapTargetModelIndex = indexOf(target);
            else
                qWarning() << "Wrap model not found!" << wrapTargetModelId().toInt();
        }
    }
    const std::optional<Framework::ItemAttachTarget> target = itemAttachTarget();
    Model* parent = parentModel();
    // The attachment is written only when the behavior, its target and the parent model all agree;
    // otherwise the record holds a plain free placement.
    if (isAttached() && target && parent != nullptr)
    {
        const Scene* parentScene = parent->scene();
        // The index is taken in the parent's own scene, which need not be the item's, and is -1
        // when the parent has none.
        record.modelIndex = parentScene != nullptr ? parentScene->modelIndex(parent) : -1;
        if (target->drawable != nullptr)
            record.drawableId = target->drawable->id();
        record.index = target->triangle;
        record.weight = target->weight;
        record.controlWeight = target->controlWeight;
        record.attachPosition = target->attachPosition;
        // For an attached item the parent's local matrix is multiplied in, so this field means
        // something different from the free case below, which stores the user's placement alone.
        record.matrix = parent->localMatrix() * matrix();
    }
    else
    {
        record.matrix = matrix();
    }
    if (interlayerTargetModelId().isValid())
    {
        if (Model* target = interlayerTargetModel())
            record.interlayerTargetModelIndex = indexOf(target);
        else
            qWarning() << "Interlayer model not found!" << interlayerTargetModelId().toInt();
    }
    return record;
}

// Restores what concerns the item alone. The draw order, matrix, attachment and target model
// indices of the record are not applied here.
void Item::load(const Ini::Item& record)
{
    setVisible(record.visible);
    setLocked(record.locked);
    setEffectorWeight(record.effectorWeight);
    setReverseVertical(record.reverseVertical);
    setReverseHorizontal(record.reverseHorizontal);
    setAttachable(record.attachable);
    setInterlayerOrder(record.interlayerOrder);
    // The same condition as in save(), so a still image ignores the recorded rate.
    if (Image* i = image(); i != nullptr && i->isAnimation())
        i->setFps(static_cast<float>(record.animationFps));
    Model* m = model();
    if (m == nullptr)
        return;
    for (int index : record.actExpIndices)
    {
        // An index the model no longer has, say after its files changed, is skipped and the rest
        // still load; the motions below work the same way.
        if (ExpressionAction* action = m->expression(index))
        {
            qDebug() << "Exp" << index;
            action->setActive(true);
        }
    }
    for (int index : record.actMtnIndices)
    {
        if (MotionAction* action = m->motion(index))
        {
            qDebug() << "Mtn" << index;
            action->start();
        }
    }
    setWrapOrder(record.wrapOrder);
}

} // namespace Tavrin::Selvo::Vevo
