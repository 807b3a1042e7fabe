#pragma once
// The parameter mapping of format 3.0 made from an old animation node graph: each graph becomes
// one tracking connection (a source parameter mapped onto a control parameter) or, without a
// source, one automation connection (a wave driving a control parameter). Only the class of each
// node and its stored members count; no graph is evaluated and no port followed.

#include "animation_graph.hpp"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVector2D>

#include <chrono>
#include <optional>
#include <vector>

namespace Tavrin::Selvo::Plugin::VevoJson
{

struct Curve
{
    struct Keyframe
    {
        QVector2D anchor;
        std::optional<QVector2D> previousControl;
        std::optional<QVector2D> nextControl;
        int type = 0; // interpolation type, 0 to 4
    };

    // The curve of a node as stored: one keyframe per point, the node's range.
    static Curve of(const Framework::CurveNode& node);
    // The curve of a default curve node: (0, 0) to (1, 1) over the range 0 to 1.
    static const Curve& standard();

    std::vector<Keyframe> keyframes;
    float min = 0;
    float max = 1;
};

class ParameterSettings
{
public:
    struct TrackingItem
    {
        QString sourceId;
        QString controlId;
        bool invert = false;
        float scale = 1;
        float weight = 1;
        Curve curve = Curve::standard();
        bool weightForceZero = false;
        int smoothLevel = 0;
    };

    struct AutomationItem
    {
        QString controlId;
        float min = 0;
        float max = 1;
        float offset = 0;
        float peak = 0;
        std::chrono::milliseconds cycle{0};
        bool wave = true;
    };

    // One connection per graph, in order; a null graph is skipped. Nodes of other classes are
    // named in a warning and dropped.
    explicit ParameterSettings(const Framework::AnimationSettings& settings);

    // What the current format names otherwise: "TongueOut" is "ARKitTongueOut", and keyframe
    // types outside 0 to 4 are 1.
    void finish();

    // {"trackingConnections": [...], "automationConnections": [...]}
    QJsonObject toJson() const;

    QList<TrackingItem> trackingItems;
    QList<AutomationItem> automationItems;
};

} // namespace Tavrin::Selvo::Plugin::VevoJson
