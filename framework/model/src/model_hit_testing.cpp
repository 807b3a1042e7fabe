// Which of the model's drawables lie under a point, and the outlines of those a person sees.
#include "model_private.hpp"

#include "framework/model/drawable.hpp"
#include "framework/model/offscreen.hpp"
#include "framework/model/part.hpp"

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

// A part that owns an offscreen fades its subtree on the offscreen, not on its drawables: a hidden
// pose drawn into one keeps its drawables' opacities, and the renderer composites it at 0. The
// drawable shows only when no offscreen on its way up the part tree is at 0.
bool composited(const Drawable* drawable, const QList<Part*>& parts, const QList<Offscreen*>& offscreens)
{
    int part = drawable->vantorDrawable().parentPartIndex();
    // The steps are bounded in case the file's parent links close a loop.
    for (qsizetype steps = 0; part >= 0 && part < parts.size() && steps < parts.size(); ++steps)
    {
        const Part* owner = parts.at(part);
        const int offscreen = owner->offscreenIndex();
        if (offscreen >= 0 && offscreen < offscreens.size() && offscreens.at(offscreen)->opacity() == 0.0f)
            return false;
        part = owner->vantorPart().parentPartIndex();
    }
    return true;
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
        if (!composited(drawable, d->parts, d->offscreens))
            continue;
        result.append(drawable->polygon());
    }
    return result;
}

} // namespace Tavrin::Selvo::Framework
