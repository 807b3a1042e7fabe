// The main context's hit testing: what lies under the pointer, the pre-selection it makes, the
// selection and highlight operations, and the outlines the window draws over the scene.
#include "qml/main/hit_groups.hpp"
#include "qml/main/main_context.hpp"
#include "qml/main/main_context_private.hpp"
#include "scene/image.hpp"

#include <framework/geometry/polygon.hpp>
#include <framework/model/drawable.hpp>
#include <framework/scene/image.hpp>

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

using Framework::SceneObject;

QObject* toQObject(const SceneObject& object)
{
    return Framework::SceneObjectHelper::toQObject(object);
}

// Null means that no Item hangs below the object; hitTest then treats a model as a plain one
// rather than as an item.
Item* itemOf(const SceneObject& object)
{
    QObject* o = toQObject(object);
    return o ? o->findChild<Item*>() : nullptr;
}

// An item a pointer can reach: shown, and not standing for a collaboration participant's.
bool reachable(const Item* item)
{
    return item->isVisible() && !item->linkId().has_value();
}

// The front-most visible, user-visible drawable of the model at the screen point.
const Framework::Drawable* hitDrawable(const Framework::Model* model, const QVector2D& point)
{
    return model->findHitDrawable(model->mapFromScreen(point), false, true, true);
}

bool imageHit(const Framework::Image* image, const QVector2D& point)
{
    // Only the bounding rectangle is tested, so a point over a transparent part of the picture is
    // a hit too.
    return image->boundingRect().contains(image->mapFromScreen(point).toPointF());
}

bool objectHit(const SceneObject& object, const QVector2D& point)
{
    if (const auto* model = std::get_if<Framework::Model*>(&object))
        return hitDrawable(*model, point) != nullptr;
    // Whatever is not a model is taken as an image. std::get throws for any other content, and the
    // catch in hitTest handles it.
    return imageHit(std::get<Framework::Image*>(object), point);
}

bool isFinitePoint(const QPointF& p)
{
    // Keeps NaN and infinite coordinates out of the mapping and hit tests.
    return qIsFinite(p.x()) && qIsFinite(p.y());
}

} // namespace

// Pre-selects a model, or every selected model when it is one of them.
static void preselectModel(Scene& scene, Model* model, QPointer<QObject>& hitObject)
{
    scene.clearPreSelection();
    // With models 1 and 3 selected, pointing at 3 pre-selects both, while pointing at 2
    // pre-selects only 2.
    if (scene.isSelected(model->id()))
        scene.setPreSelection(scene.selectedModelIds());
    else
        scene.setPreSelection(model->id());
    hitObject = model;
}

// Pre-selects an item (every selected item when it is one of them); a locked item hanging on a
// model stands for that model.
static void preselectItem(Scene& scene, Item* item, QPointer<QObject>& hitObject)
{
    scene.clearPreSelection();
    Model* parent = scene.findAttachedModel(item->id());
    // An unlocked item attached to a model is still pre-selected as itself.
    if (parent && item->isLocked())
    {
        preselectModel(scene, parent, hitObject);
        return;
    }
    if (scene.isSelected(item->id()))
        scene.setPreSelection(scene.selectedItemIds());
    else
        scene.setPreSelection(item->id());
    // Stores the scene object rather than the Item, because hitPolygons and hitPolygonEdges cast
    // hitObject to a Model or an Image.
    hitObject = item->abstractSceneObject();
}

// Returns true at the first hit, with the pre-selection and hitObject set to match. A missing
// scene or a non-finite point returns false and leaves the earlier pre-selection as it was.
bool MainContext::hitTest(const QPointF& ndc)
{
    auto* scene = d->scene();
    if (!scene || !isFinitePoint(ndc))
        return false;
    const QVector2D p(float(ndc.x()), float(ndc.y()));
    try
    {
        // The loop below stops at the first hit, so this order decides which of several
        // overlapping objects wins.
        QList<SceneObject> objects =
            scene->findSceneObject(Framework::Scene::Descending, Framework::Scene::All);
        const HitGroups groups = takeLayerGroups(objects);

        for (const SceneObject& object : objects)
        {
            Item* item = itemOf(object);
            // Skipping an unreachable item also skips whatever is grouped under its id.
            if (item && !reachable(item))
                continue;
            const quint64 id = Framework::SceneObjectHelper::getId(object).toInt();

            // Remembers a wrapping item that was hit only below its wrap order. It is used if
            // neither the object nor its interlayer entries are hit; with several, the last one
            // stays.
            Item* fallback = nullptr;
            for (const LayeredObject& wrapped : groups.wraps.value(id))
            {
                Item* wrappedItem = itemOf(wrapped.object);
                const auto* model = std::get_if<Framework::Model*>(&wrapped.object);
                if (!wrappedItem || !reachable(wrappedItem) || !model)
                    continue;
                const Framework::Drawable* drawable = hitDrawable(*model, p);
                // With a wrap order of 500, a drawable at render order 620 is in front and wins at
                // once; one at 300 only becomes the fallback.
                if (drawable && drawable->renderOrder() >= wrapped.order)
                {
                    preselectItem(*scene, wrappedItem, d->hitObject);
                    return true;
                }
                if (drawable)
                    fallback = wrappedItem;
            }

            // -1 means that no drawable of the object was hit, so any interlayer entry with an
            // order of 0 or more is still tried.
            int hitOrder = -1;
            if (const auto* model = std::get_if<Framework::Model*>(&object))
            {
                if (const Framework::Drawable* drawable = hitDrawable(*model, p))
                    hitOrder = drawable->renderOrder();
            }
            else if (item && imageHit(std::get<Framework::Image*>(object), p))
            {
                // A hit image ends the search before its interlayer entries are looked at.
                preselectItem(*scene, item, d->hitObject);
                return true;
            }

            for (const LayeredObject& entry : interlayerTryOrder(groups.interlayers.value(id)))
            {
                // Stopping here relies on the entries coming highest order first. If the object
                // was hit at order 400, an entry at 600 is tried and one at 400 ends the loop, so
                // a tie goes to the object.
                if (entry.order <= hitOrder)
                    break;
                Item* layeredItem = itemOf(entry.object);
                if (layeredItem && reachable(layeredItem) && objectHit(entry.object, p))
                {
                    preselectItem(*scene, layeredItem, d->hitObject);
                    return true;
                }
            }

            // The object itself was missed. An image that reaches this point always takes this
            // branch, since hitOrder is set for models only.
            if (hitOrder == -1)
            {
                if (!fallback)
                    continue;
                preselectItem(*scene, fallback, d->hitObject);
                return true;
            }
            // The object was hit and nothing in front of it was, so it wins over any fallback.
            if (item)
                preselectItem(*scene, item, d->hitObject);
            else if (auto* model = qobject_cast<Model*>(toQObject(object)))
                preselectModel(*scene, model, d->hitObject);
            return true;
        }
        // Nothing lies under the pointer. Clearing hitObject as well makes hitPolygons and
        // hitPolygonEdges return no outlines.
        scene->clearPreSelection();
        d->hitObject = nullptr;
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        qCritical() << "Failed to hit test!!";
    }
    // Also reached after an exception, in which case the clearing above may not have run.
    return false;
}

// Looks only at the current model and leaves the pre-selection alone. No model, a non-finite
// point, a miss and a failure all give an empty string.
QString MainContext::hitTestDrawable(const QPointF& ndc)
{
    auto* model = d->currentModel();
    if (!model || !isFinitePoint(ndc))
        return QString();
    try
    {
        const QVector2D q = model->mapFromScreen(QVector2D(float(ndc.x()), float(ndc.y())));
        const Framework::Drawable* drawable = model->findHitDrawable(q, true, true, false);
        return drawable ? drawable->id() : QString();
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        qCritical() << "Failed to hit test!!";
    }
    return QString();
}

QStringList MainContext::hitTestDrawables(const QPointF& ndc)
{
    QStringList ids;
    auto* model = d->currentModel();
    if (!model || !isFinitePoint(ndc))
        return ids;
    try
    {
        const QVector2D q = model->mapFromScreen(QVector2D(float(ndc.x()), float(ndc.y())));
        // If an exception interrupts the loop, the ids gathered so far are still returned.
        for (const Framework::Drawable* drawable : model->findHitDrawables(q, true, true, false))
            ids.append(drawable->id());
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        qCritical() << "Failed to hit test!!";
    }
    return ids;
}

void MainContext::updateSelection()
{
    if (auto* scene = d->scene())
        scene->updateSelect();
}

void MainContext::selectCurrentModel()
{
    if (auto* model = d->currentModel())
        d->scene()->setSelection(model->id());
}

void MainContext::clearItemSelection()
{
    // An empty id list takes the place of the present selection.
    if (auto* scene = d->scene())
        scene->setSelection(QList<Framework::SceneObjectId>());
}

void MainContext::resetHighlightObject()
{
    if (auto* scene = d->scene())
        scene->resetHighlightObjectId();
}

// ---- Outlines

namespace
{

using Polygons = QList<QList<QPointF>>;

// Local outlines through the object's screen mapping into the viewport's pixels.
template <typename Object>
Polygons toWindow(const Object* object, const QList<QPolygonF>& outlines, QSize viewport)
{
    // A default QSize is -1 by -1; clamping to 0 collapses the outlines instead of mirroring them.
    const double width = std::max(0, viewport.width());
    const double height = std::max(0, viewport.height());
    Polygons polygons;
    polygons.reserve(outlines.size());
    for (const QPolygonF& outline : outlines)
    {
        QList<QPointF> points;
        points.reserve(outline.size());
        for (const QPointF& point : outline)
        {
            const QVector2D ndc = object->mapToScreen(QVector2D(point));
            // Screen coordinates run from -1 to 1 with y pointing up, while pixels count
            // downwards, hence the minus for y. In an 800 by 600 viewport, (0.5, 0.5) becomes
            // (600, 150).
            points.append(QPointF((1.0 + ndc.x()) / 2.0 * width, (1.0 - ndc.y()) / 2.0 * height));
        }
        polygons.append(points);
    }
    return polygons;
}

} // namespace

QList<QList<QPointF>> MainContext::hitPolygons() const
{
    auto* scene = d->scene();
    if (!scene)
        return {};
    // hitObject is a QPointer, so it reads as null once the object is destroyed, and the result is
    // then empty.
    if (auto* model = qobject_cast<Model*>(d->hitObject.data()))
        return toWindow(model, model->hitArea(), scene->viewportSize());
    if (auto* image = qobject_cast<Image*>(d->hitObject.data()))
        return toWindow(image, image->hitArea(), scene->viewportSize());
    return {};
}

QList<QList<QPointF>> MainContext::hitPolygonEdges() const
{
    auto* scene = d->scene();
    if (!scene)
        return {};
    if (auto* model = qobject_cast<Model*>(d->hitObject.data()))
        return toWindow(model, model->hitAreaEdges(), scene->viewportSize());
    if (auto* image = qobject_cast<Image*>(d->hitObject.data()))
        return toWindow(image, image->hitAreaEdges(), scene->viewportSize());
    return {};
}

// Follows the scene's highlighted object, not the one under the pointer. A model is outlined by
// its drawables here, where hitPolygons uses its hit area.
QList<QList<QPointF>> MainContext::highlightPolygons() const
{
    auto* scene = d->scene();
    const auto id = scene ? scene->highlightObjectId() : std::nullopt;
    // The object can be set only when there is a scene, so the uses of scene below need no further
    // check.
    QObject* object = id ? scene->abstractSceneObject(*id) : nullptr;
    if (auto* model = qobject_cast<Model*>(object))
        return toWindow(model, model->drawablePolygons(true), scene->viewportSize());
    if (auto* image = qobject_cast<Image*>(object))
        return toWindow(image, image->hitArea(), scene->viewportSize());
    return {};
}

QList<QList<QPointF>> MainContext::highlightPolygonEdges() const
{
    auto* scene = d->scene();
    const auto id = scene ? scene->highlightObjectId() : std::nullopt;
    QObject* object = id ? scene->abstractSceneObject(*id) : nullptr;
    // The outlines of the drawables are united first, so the edges follow the combined shape
    // rather than each drawable.
    if (auto* model = qobject_cast<Model*>(object))
        return toWindow(model, Framework::unitedEdges(model->drawablePolygons(true)), scene->viewportSize());
    if (auto* image = qobject_cast<Image*>(object))
        return toWindow(image, image->hitAreaEdges(), scene->viewportSize());
    return {};
}

QList<QList<QPointF>> MainContext::highlightDrawable(const QString& id) const
{
    auto* model = d->currentModel();
    // An id that the current model doesn't know gives no outline.
    const Framework::Drawable* drawable = model ? model->drawable(id) : nullptr;
    if (!drawable)
        return {};
    return toWindow(model, drawable->polygon(), d->scene()->viewportSize());
}

QList<QList<QPointF>> MainContext::highlightDrawables(const QStringList& ids) const
{
    auto* model = d->currentModel();
    if (!model)
        return {};
    QList<QPolygonF> outlines;
    for (const QString& id : ids)
    {
        // Unknown ids are skipped, and the rest are still outlined together.
        if (const Framework::Drawable* drawable = model->drawable(id))
            outlines.append(drawable->polygon());
    }
    // Stops before the union when no id matched a drawable.
    if (outlines.isEmpty())
        return {};
    return toWindow(model, Framework::unitedEdges(outlines), d->scene()->viewportSize());
}

} // namespace Tavrin::Selvo::Vevo::Qml
