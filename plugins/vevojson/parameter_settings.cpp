/*
 * Flattens each old animation graph into one item of the current format, either a tracking or an
 * automation connection. The constructor runs through a graph's nodes and lets apply copy their
 * values into one candidate of each kind, then keeps the candidate that the source calls for.
 * finish adjusts names and curve types in the tracking items, and toJson writes both lists;
 * neither calls the other.
 */
#include "parameter_settings.hpp"

#include <QDebug>
#include <QJsonArray>

namespace Tavrin::Selvo::Plugin::VevoJson
{

using namespace Framework;

namespace
{

QJsonObject vector(const QVector2D& point)
{
    // Floats are widened, so 0.3 is written as 0.30000001192092896.
    return {{"x", double(point.x())}, {"y", double(point.y())}};
}

// A control that the keyframe lacks is left out of the object instead of being written as null.
QJsonObject curveJson(const Curve& curve)
{
    QJsonArray keyframes;
    for (const Curve::Keyframe& keyframe : curve.keyframes)
    {
        QJsonObject object{{"anchor", vector(keyframe.anchor)}, {"type", keyframe.type}};
        if (keyframe.previousControl)
            object["previousControl"] = vector(*keyframe.previousControl);
        if (keyframe.nextControl)
            object["nextControl"] = vector(*keyframe.nextControl);
        keyframes.append(object);
    }
    return {{"keyframes", keyframes}, {"min", double(curve.min)}, {"max", double(curve.max)}};
}

// The first class of the table that the node is; true when the node was taken.
bool apply(const Node& node, ParameterSettings::TrackingItem& tracking,
           ParameterSettings::AutomationItem& automation)
{
    if (const auto* source = dynamic_cast<const SourceNode*>(&node))
    {
        // "Auto" leaves sourceId empty, and that is what later makes the graph an automation item.
        if (source->key != "Auto")
            tracking.sourceId = QString::fromStdString(source->key);
    }
    else if (const auto* result = dynamic_cast<const ResultNode*>(&node))
    {
        // Goes to both candidates, because the source node may come later in the list and the
        // choice is made only after the last node.
        tracking.controlId = QString::fromStdString(result->key);
        automation.controlId = tracking.controlId;
    }
    else if (const auto* invert = dynamic_cast<const InvertEditableNode*>(&node))
    {
        // A NaN is not 0, so it inverts.
        tracking.invert = invert->invert != 0;
    }
    else if (const auto* scale = dynamic_cast<const ScaleNode*>(&node))
    {
        tracking.scale = scale->scale;
    }
    else if (const auto* weight = dynamic_cast<const WeightNode*>(&node))
    {
        tracking.weight = weight->weight;
        tracking.weightForceZero = weight->forceZero;
    }
    else if (const auto* curve = dynamic_cast<const CurveNode*>(&node))
    {
        tracking.curve = Curve::of(*curve);
    }
    else if (const auto* smoothing = dynamic_cast<const SmoothingNode*>(&node))
    {
        tracking.smoothLevel = smoothing->max;
    }
    else if (const auto* wave = dynamic_cast<const WaveNode*>(&node))
    {
        automation.offset = wave->offset;
        automation.peak = wave->peak;
        automation.cycle = wave->cycle;
        // Any type other than 0 counts as a wave, so a default WaveNode, with type 1, gives true.
        automation.wave = wave->type != 0;
    }
    else if (const auto* range = dynamic_cast<const RangeNode*>(&node))
    {
        // The current format has no range mapping; a NaN counts as different.
        if (!(range->lowerFrom == range->lowerTo) || !(range->upperFrom == range->upperTo))
            qWarning() << "No impl!! RangeNode" << range->lowerFrom << range->upperFrom << range->lowerTo
                       << range->upperTo;
    }
    else
    {
        // The caller logs the node's class and carries on, so the rest of the graph is still
        // converted.
        return false;
    }
    return true;
}

} // namespace

// Copies the points in their stored order, neither sorting nor checking them.
Curve Curve::of(const CurveNode& node)
{
    Curve curve;
    curve.min = node.min;
    curve.max = node.max;
    const auto toVector = [](const CurveNode::Point& point) { return QVector2D(point.x, point.y); };
    for (const CurveNode::PointItem& item : node.items)
    {
        Keyframe keyframe;
        keyframe.anchor = toVector(item.point);
        // Taken over as stored, even when out of range; finish deals with such values.
        keyframe.type = item.type;
        if (item.previousControl)
            keyframe.previousControl = toVector(*item.previousControl);
        if (item.nextControl)
            keyframe.nextControl = toVector(*item.nextControl);
        curve.keyframes.push_back(keyframe);
    }
    return curve;
}

const Curve& Curve::standard()
{
    // Built on the first call and shared afterwards, so callers get a reference that stays valid.
    static const Curve curve = of(CurveNode());
    return curve;
}

// Connections between nodes are not followed; only the kinds of nodes present matter. If a graph
// holds two nodes of one kind, the later one overwrites the values of the earlier.
ParameterSettings::ParameterSettings(const AnimationSettings& settings)
{
    for (const auto& graph : settings.graphs)
    {
        // A null graph has no nodes and gives no connection.
        if (!graph)
            continue;
        // Fresh candidates for each graph, so that no value carries over from the one before.
        TrackingItem tracking;
        AutomationItem automation;
        for (const auto& node : graph->nodes)
        {
            if (!node)
                qWarning() << "Unknown node!!";
            else if (!apply(*node, tracking, automation))
                qWarning() << "Unknown node!!" << className(*node);
        }
        // Also true for a graph without a source node or with an empty key. A source "Source1"
        // gives a tracking item, "Auto" an automation item; the other candidate is dropped.
        if (tracking.sourceId.isEmpty())
            automationItems.append(automation);
        else
            trackingItems.append(tracking);
    }
}

// Changes the items in place, and a second call changes nothing more. Automation items are left as
// they are.
void ParameterSettings::finish()
{
    for (TrackingItem& item : trackingItems)
    {
        if (item.sourceId == QLatin1String("TongueOut"))
            item.sourceId = QStringLiteral("ARKitTongueOut");
        for (Curve::Keyframe& keyframe : item.curve.keyframes)
        {
            // Types 0 to 4 stay; -1 or 5, for example, becomes 1.
            if (keyframe.type < 0 || keyframe.type > 4)
                keyframe.type = 1;
        }
    }
}

QJsonObject ParameterSettings::toJson() const
{
    QJsonArray tracking;
    for (const TrackingItem& item : trackingItems)
    {
        tracking.append(QJsonObject{{"sourceId", item.sourceId},
                                    {"controlId", item.controlId},
                                    {"invert", item.invert},
                                    {"scale", double(item.scale)},
                                    {"weight", double(item.weight)},
                                    {"curve", curveJson(item.curve)},
                                    {"weightForceZero", item.weightForceZero},
                                    {"smoothLevel", item.smoothLevel}});
    }
    QJsonArray automation;
    for (const AutomationItem& item : automationItems)
    {
        // No node sets min and max, so both are written with the values the item started with.
        automation.append(QJsonObject{{"controlId", item.controlId},
                                      {"min", double(item.min)},
                                      {"max", double(item.max)},
                                      {"offset", double(item.offset)},
                                      {"peak", double(item.peak)},
                                      {"cycle", qint64(item.cycle.count())},
                                      {"wave", item.wave}});
    }
    return {{"trackingConnections", tracking}, {"automationConnections", automation}};
}

} // namespace Tavrin::Selvo::Plugin::VevoJson
