// Where the model is drawn: the user's transform and its matrices, the renderer that places it
// on the screen, its layers and draw order, its placement parameters and its visibility.
#include "model_private.hpp"

#include <QDebug>

#include <algorithm>

namespace Tavrin::Selvo::Framework
{

// Takes ownership of the delegate. Null is allowed: the matrices are then identity, screen mapping
// returns the point as given, and the model reports itself as not visible.
void Model::setRendererDelegate(std::unique_ptr<ModelRendererDelegate> delegate)
{
    d->rendererDelegate = std::move(delegate);
}

ModelRendererDelegate* Model::rendererDelegate() const
{
    return d->rendererDelegate.get();
}

// Changes made through this reference bypass the placement setters below, which are what emit
// localMatrixChanged in this file.
ModelTransform& Model::userControlTransform()
{
    return d->transform;
}

const ModelTransform& Model::userControlTransform() const
{
    return d->transform;
}

// Built on each call from the current transform and the canvas height factor, so it follows a
// change in either.
QMatrix4x4 Model::localMatrix() const
{
    return d->transform.matrix(alignHeightScale());
}

// ---- Layers and draw order ----------------------------------------------------------------

int Model::drawOrder() const
{
    return d->drawOrder;
}

void Model::setDrawOrder(int order)
{
    // Setting the same value again emits nothing, which also stops two-way bindings from calling
    // each other endlessly. The layer setters below keep the same rule.
    if (d->drawOrder == order)
        return;
    d->drawOrder = order;
    Q_EMIT drawOrderChanged(order);
}

LayerOption& Model::interlayerOption()
{
    return d->interlayerOption;
}

void Model::setInterlayerTargetModelId(ModelId id)
{
    if (d->interlayerOption.targetModelId == id)
        return;
    d->interlayerOption.targetModelId = id;
    Q_EMIT interlayerTargetModelIdChanged();
}

void Model::setInterlayerOrder(int order)
{
    if (d->interlayerOption.order == order)
        return;
    d->interlayerOption.order = order;
    Q_EMIT interlayerOrderChanged();
}

LayerOption& Model::wrapOption()
{
    return d->wrapOption;
}

void Model::setWrapTargetModelId(ModelId id)
{
    if (d->wrapOption.targetModelId == id)
        return;
    d->wrapOption.targetModelId = id;
    Q_EMIT wrapTargetModelIdChanged();
}

void Model::setWrapOrder(int order)
{
    if (d->wrapOption.order == order)
        return;
    d->wrapOption.order = order;
    Q_EMIT wrapOrderChanged();
}

// ---- Placement -----------------------------------------------------------------------------

float Model::positionXParameter() const
{
    return d->transform.positionX();
}

float Model::positionYParameter() const
{
    return d->transform.positionY();
}

float Model::positionZParameter() const
{
    return d->transform.positionZ();
}

float Model::scaleXParameter() const
{
    return d->transform.scaleX();
}

float Model::scaleYParameter() const
{
    return d->transform.scaleY();
}

void Model::setPositionXParameter(float x)
{
    d->transform.setPositionX(x);
    // Emitted after the change because localMatrix() reads the transform. There is no test for an
    // equal value, so each call to a placement setter emits, even when nothing moved.
    Q_EMIT localMatrixChanged(localMatrix());
}

void Model::setPositionYParameter(float y)
{
    d->transform.setPositionY(y);
    Q_EMIT localMatrixChanged(localMatrix());
}

void Model::setPositionZParameter(float z)
{
    d->transform.setPositionZ(z);
    Q_EMIT localMatrixChanged(localMatrix());
}

void Model::setScaleXParameter(float x)
{
    d->transform.setScaleX(x);
    Q_EMIT localMatrixChanged(localMatrix());
}

void Model::setScaleYParameter(float y)
{
    d->transform.setScaleY(y);
    Q_EMIT localMatrixChanged(localMatrix());
}

bool Model::isReverseHorizontal() const
{
    // An exact comparison: a scale of -0.5 also mirrors the model but is not reported as reversed.
    return d->transform.scaleX() == -1.0f;
}

bool Model::isReverseVertical() const
{
    return d->transform.scaleY() == -1.0f;
}

void Model::setReverseHorizontal(bool reverse)
{
    // The whole scale is replaced, not just its sign: a scale of 2 becomes -1 or 1.
    setScaleXParameter(reverse ? -1.0f : 1.0f);
}

void Model::setReverseVertical(bool reverse)
{
    setScaleYParameter(reverse ? -1.0f : 1.0f);
}

float Model::renderPositionZ() const
{
    return d->transform.renderPositionZ();
}

void Model::setRenderPositionZ(float z)
{
    // Unlike the setters above, this one emits no signal itself; it is a separate value from
    // positionZ.
    d->transform.setRenderPositionZ(z);
}

QMatrix4x4 Model::mvpMatrix() const
{
    return d->rendererDelegate ? d->rendererDelegate->mvpMatrix() : QMatrix4x4();
}

QMatrix4x4 Model::worldMatrix() const
{
    return d->rendererDelegate ? d->rendererDelegate->worldMatrix() : QMatrix4x4();
}

QVector2D Model::mapToParent(const QVector2D& point) const
{
    return mapPoint(localMatrix(), point);
}

QVector2D Model::mapToScreen(const QVector2D& point) const
{
    return d->rendererDelegate ? mapPoint(d->rendererDelegate->mvpMatrix(), point) : point;
}

QVector2D Model::mapFromScreen(const QVector2D& point) const
{
    // The inverse is computed on each call. QMatrix4x4 gives identity for a matrix that cannot be
    // inverted, so the point then comes back unmapped.
    return d->rendererDelegate ? mapPoint(d->rendererDelegate->mvpMatrix().inverted(), point) : point;
}

void Model::alignRight(const Model* other)
{
    if (other == nullptr)
    {
        qWarning() << "Failed to align!!";
        return;
    }
    // Starting from the other model's transform gives this one its placement, which is then
    // shifted sideways.
    QMatrix4x4 m = other->userControlTransform().matrix();
    const double w1 = boundingRect().width() * double(alignHeightScale());
    const double w2 = other->boundingRect().width() * double(other->alignHeightScale());
    // The shift is half of each scaled width, so the boxes meet edge to edge when centred: widths
    // 2 and 1 give 1.5. Being applied after the other's matrix, it runs along that model's own
    // axes and scales with them.
    m.translate(static_cast<float>((w1 + w2) / 2.0), 0.0f);
    // Undoing the other's local matrix leaves the step from its parent space to the screen. It is
    // used for this model as well, so both are taken to share that space.
    const QMatrix4x4 parentToScreen = other->mvpMatrix() * other->localMatrix().inverted();
    // The limits apply on the screen, so the placement is carried there first. std::clamp needs a
    // k that is not negative.
    auto [t, k] = Transform2D::fromScaledMatrix(parentToScreen * m);
    // Kept on the screen: x within the scaled half width, y within the unit half height.
    t.translation.setX(std::clamp(t.translation.x(), -k, k));
    t.translation.setY(std::clamp(t.translation.y(), -1.0f, 1.0f));
    m = t.scaledMatrix(k);
    // Carried back from the screen to parent space, which the user transform is expressed in. The
    // transform is set whole, bypassing the position setters and their signal.
    d->transform.set(Transform2D::fromMatrix(parentToScreen.inverted() * m), 0.0f, QEasingCurve::Linear);
}

void Model::setParentModelEntity(ModelId id)
{
    // Without a delegate the request is dropped, not remembered, so a parent must be set after the
    // delegate is installed.
    if (d->rendererDelegate)
        d->rendererDelegate->setParentModelEntity(id);
}

void Model::clearParentEntity()
{
    if (d->rendererDelegate)
        d->rendererDelegate->clearParentEntity();
}

bool Model::isVisible() const
{
    return d->rendererDelegate && d->rendererDelegate->isVisible();
}

void Model::setVisible(bool visible)
{
    // The flag lives in the delegate alone: a call made before one is installed has no effect
    // later.
    if (d->rendererDelegate)
        d->rendererDelegate->setVisible(visible);
}

} // namespace Tavrin::Selvo::Framework
