// The main context's placement operations: zooming, rotating and moving the selected items (else
// the selected models) and the scene view, resetting them, and the pointer as a tracking input.
// Object changes compose onto the pending target of each user-control transform, so quick wheel
// steps add up while an animation runs.
#include "qml/main/main_context.hpp"
#include "qml/main/main_context_private.hpp"
#include "settings/settings.hpp"

#include <framework/geometry/angle.hpp>
#include <framework/pipeline/source_attributes.hpp>

#include <QDebug>
#include <QEasingCurve>

#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

QVector2D toVector(const QPointF& point)
{
    return QVector2D(float(point.x()), float(point.y()));
}

bool isFinitePoint(const QPointF& p)
{
    return qIsFinite(p.x()) && qIsFinite(p.y());
}

// A screen point in the parent space of a model, an item or the scene.
template <typename Object> QVector2D inParent(const Object& object, const QPointF& screen)
{
    return object.mapToParent(object.mapFromScreen(toVector(screen)));
}

// Calls change(transform, object, duration) for every unlocked selected item; when no item is
// selected, for every selected model, another user's at once.
template <typename Change> void changeSelection(Scene& scene, float delay, const Change& change)
{
    const QList<Item*> items = scene.selectedItems();
    for (Item* item : items)
    {
        if (!item->isLocked())
            change(item->userControlTransform(), *item, delay);
    }
    if (!items.isEmpty())
        return;
    for (Model* model : scene.selectedModels())
        change(model->userControlTransform(), *model, model->isOtherUserModel() ? 0.0f : delay);
}

// An item's placement as it is when added: the user's transform reset, then halved about its
// own position, at once.
void resetItemPlacement(Item& item)
{
    item.resetUserControlTransform(QMatrix4x4());
    const Framework::Transform2D t = item.userControlTransform().get();
    item.userControlTransform().set(t.zoomed(0.5f, t.translation), 0.0f, QEasingCurve::Linear);
}

} // namespace

// Runs one scene operation, turning a failure into a critical log line.
template <typename Operation> static void guarded(const char* failure, const Operation& operation)
{
    try
    {
        operation();
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        qCritical() << failure;
    }
}

void MainContext::zoom(float scale, const QPointF& center)
{
    auto* scene = d->scene();
    if (!scene || !isFinitePoint(center) || !qIsFinite(scale))
        return;
    const float delay = float(d->core->settings()->moveDelayMs());
    guarded("Failed to zoom!!",
            [&]
            {
                changeSelection(
                    *scene, delay,
                    [&](auto& transform, const auto& object, float duration)
                    { transform.zoom(scale, inParent(object, center), duration, QEasingCurve::OutQuad); });
            });
}

void MainContext::zoomScene(float scale, const QPointF& center)
{
    auto* scene = d->scene();
    if (!scene || !isFinitePoint(center) || !qIsFinite(scale))
        return;
    guarded("Failed to zoom!!", [&] { scene->zoom(scale, inParent(*scene, center)); });
}

void MainContext::rotate(float degree, const QPointF& center)
{
    auto* scene = d->scene();
    if (!scene || !isFinitePoint(center) || !qIsFinite(degree))
        return;
    const float delay = float(d->core->settings()->moveDelayMs());
    const Framework::Angle angle = Framework::Angle::fromDegrees(degree);
    guarded("Failed to rotate!!",
            [&]
            {
                changeSelection(
                    *scene, delay,
                    [&](auto& transform, const auto& object, float duration)
                    { transform.rotate(angle, inParent(object, center), duration, QEasingCurve::OutQuad); });
            });
}

void MainContext::move(const QPointF& current, const QPointF& last)
{
    auto* scene = d->scene();
    if (!scene || !isFinitePoint(current) || !isFinitePoint(last))
        return;
    const float delay = float(d->core->settings()->moveDelayMs());
    guarded("Failed to move!!",
            [&]
            {
                changeSelection(*scene, delay,
                                [&](auto& transform, const auto& object, float duration) {
                                    transform.move(inParent(object, current) - inParent(object, last),
                                                   duration, QEasingCurve::OutQuad);
                                });
            });
}

void MainContext::moveScene(const QPointF& current, const QPointF& last)
{
    auto* scene = d->scene();
    if (!scene || !isFinitePoint(current) || !isFinitePoint(last))
        return;
    guarded("Failed to move!!", [&] { scene->move(inParent(*scene, current) - inParent(*scene, last)); });
}

void MainContext::reset()
{
    auto* scene = d->scene();
    if (!scene)
        return;
    const QList<Item*> items = scene->selectedItems();
    if (items.isEmpty())
    {
        scene->resetSelectedModelsPosition();
        return;
    }
    for (Item* item : items)
    {
        if (!item->isLocked())
            resetItemPlacement(*item);
    }
}

void MainContext::resetAll()
{
    auto* scene = d->scene();
    if (!scene)
        return;
    scene->setLocalMatrix(QMatrix4x4());
    for (Model* model : scene->modelsExcludeItem())
        model->resetUserControlTransform(QMatrix4x4());
    for (Item* item : scene->items())
    {
        if (!scene->findAttachedModel(item->id()))
            resetItemPlacement(*item);
    }
}

// ---- The pointer as a tracking input

namespace
{

void pushMouse(Scene* scene, const char* id, double value)
{
    if (!scene)
        return;
    for (Model* model : scene->modelsIncludeItem())
    {
        if (!model)
            continue;
        Model::TrackingOptions options;
        options.time = Framework::TrackingClock::now();
        options.weight = 1.0f;
        options.correctionDuration = 50;
        model->pushTrackingValues(QStringLiteral("Mouse"), {{QString::fromLatin1(id), float(value)}},
                                  options);
    }
}

} // namespace

void MainContext::setNormalizedMouseX(double x)
{
    if (qIsFinite(x))
        pushMouse(d->scene(), Framework::SourceAttributes::MouseX, x);
}

void MainContext::setNormalizedMouseY(double y)
{
    if (qIsFinite(y))
        pushMouse(d->scene(), Framework::SourceAttributes::MouseY, y);
}

} // namespace Tavrin::Selvo::Vevo::Qml
