// Which of the model's drawables lie under a point, and the outlines of those a person sees.
#include "model_private.hpp"

namespace Tavrin::Selvo::Framework
{

// ---- Hit testing ---------------------------------------------------------------------------

namespace
{

bool isHitArea(const Drawable* drawable)
{
    return drawable->id().startsWith(QLatin1String("HitArea"));
}

bool isHit(const Drawable* drawable, const QVector2D& point, bool skipHitAreas, bool visibleOnly,
           bool userVisibleOnly)
{
    if (skipHitAreas && isHitArea(drawable))
        return false;
    if (visibleOnly && !drawable->isVisible())
        return false;
    if (userVisibleOnly && !drawable->isUserVisible())
        return false;
    // The box first: most drawables are far from the point and their meshes need not be read.
    return drawable->boundingRect().contains(point.toPointF()) && drawable->contains(point);
}

} // namespace

Drawable* Model::findHitDrawable(const QVector2D& point, bool skipHitAreas, bool visibleOnly,
                                 bool userVisibleOnly) const
{
    for (Drawable* drawable : sortedDrawables())
    {
        if (isHit(drawable, point, skipHitAreas, visibleOnly, userVisibleOnly))
            return drawable;
    }
    return nullptr;
}

QList<Drawable*> Model::findHitDrawables(const QVector2D& point, bool skipHitAreas, bool visibleOnly,
                                         bool userVisibleOnly) const
{
    QList<Drawable*> result;
    for (Drawable* drawable : d->drawables)
    {
        if (isHit(drawable, point, skipHitAreas, visibleOnly, userVisibleOnly))
            result.append(drawable);
    }
    return result;
}

QList<QPolygonF> Model::drawablePolygons(bool includeHitAreas) const
{
    QList<QPolygonF> result;
    for (const Drawable* drawable : d->drawables)
    {
        if (!drawable->isVisible() || !drawable->isUserVisible())
            continue;
        if (!includeHitAreas && isHitArea(drawable))
            continue;
        result.append(drawable->polygon());
    }
    return result;
}

} // namespace Tavrin::Selvo::Framework
