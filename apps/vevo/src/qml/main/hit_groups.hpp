#pragma once
// How hit testing sorts a scene's objects before it tries them: objects drawn among a model's
// layers (interlayer) or around a model (wrap) are taken out of the list into their target's
// group, so that they are tried together with that target. GUI thread.

#include <framework/scene/scene_object.hpp>

#include <QHash>
#include <QList>

namespace Tavrin::Selvo::Vevo::Qml
{

struct LayeredObject
{
    int order;
    Framework::SceneObject object;
};

// Keyed by the target model id's integer form; each group in list order.
using LayerGroups = QHash<quint64, QList<LayeredObject>>;

struct HitGroups
{
    LayerGroups interlayers;
    LayerGroups wraps;
};

// Moves every attached object out of `objects` into the group of its target, keeping the order of
// both. An object with both options set belongs to its interlayer group only.
HitGroups takeLayerGroups(QList<Framework::SceneObject>& objects);

// The members of an interlayer group in the order they are tried: highest order first, equal
// orders in list order.
QList<LayeredObject> interlayerTryOrder(QList<LayeredObject> group);

} // namespace Tavrin::Selvo::Vevo::Qml
