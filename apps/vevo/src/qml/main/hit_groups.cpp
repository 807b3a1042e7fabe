/*
 * Splits a scene's objects for hit testing: those attached to a model leave the list for groups
 * keyed by that model, and the rest stay. The groups keep list order, and interlayerTryOrder sorts
 * one of them when it is about to be tried.
 */
#include "qml/main/hit_groups.hpp"

#include <framework/model/model.hpp>
#include <framework/scene/image.hpp>

#include <algorithm>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

Framework::LayerOption interlayerOf(const Framework::SceneObject& object)
{
    // The object is a variant of pointers, which must not be null here; each alternative has to
    // offer this option.
    return std::visit([](auto* o) { return o->interlayerOption(); }, object);
}

Framework::LayerOption wrapOf(const Framework::SceneObject& object)
{
    return std::visit([](auto* o) { return o->wrapOption(); }, object);
}

} // namespace

HitGroups takeLayerGroups(QList<Framework::SceneObject>& objects)
{
    HitGroups groups;
    // A predicate with a side effect: it files the object and then reports it for removal. The
    // groups are captured by reference because std::remove_if may copy the predicate.
    const auto attached = [&groups](const Framework::SceneObject& object)
    {
        if (const auto interlayer = interlayerOf(object); interlayer.targetModelId.isValid())
        {
            groups.interlayers[interlayer.targetModelId.toInt()].append({interlayer.order, object});
            return true;
        }
        if (const auto wrap = wrapOf(object); wrap.targetModelId.isValid())
        {
            groups.wraps[wrap.targetModelId.toInt()].append({wrap.order, object});
            return true;
        }
        return false;
    };
    objects.erase(std::remove_if(objects.begin(), objects.end(), attached), objects.end());
    return groups;
}

QList<LayeredObject> interlayerTryOrder(QList<LayeredObject> group)
{
    // Stable, so orders 1 (a), 3 (b), 3 (c) become b, c, a.
    std::stable_sort(group.begin(), group.end(),
                     [](const LayeredObject& a, const LayeredObject& b) { return a.order > b.order; });
    return group;
}

} // namespace Tavrin::Selvo::Vevo::Qml
