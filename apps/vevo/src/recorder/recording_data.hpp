#pragma once
// The in-memory recording of one model: the model's parameters as they were when it was selected,
// the samples taken per frame, and the cubic curves last fitted through them. Plain values; the
// recorder context owns the one recording of its window.

#include <QHash>
#include <QList>
#include <QString>

#include <chrono>

namespace Tavrin::Selvo::Vevo::Qml
{

// One model parameter, copied from the model when it is selected.
struct Parameter
{
    QString id;
    QString name; // may be empty
    float min = 0.0f;
    float max = 0.0f;
    float defaultValue = 0.0f;
    bool isPhysicsOutput = false;
};

// One sample: whole milliseconds since the recording started.
struct Point
{
    std::chrono::milliseconds time{0};
    float value = 0.0f;
};

// The samples of one parameter, in the order recorded (non-decreasing times).
struct Curve
{
    QString id;
    QList<Point> points;
};

// One cubic segment; times are milliseconds since the recording started.
struct BezierSegment
{
    float startTime = 0.0f;
    float startValue = 0.0f;
    float controlTime1 = 0.0f;
    float controlValue1 = 0.0f;
    float controlTime2 = 0.0f;
    float controlValue2 = 0.0f;
    float endTime = 0.0f;
    float endValue = 0.0f;
};

// The fitted segments of one parameter, in time order, each starting where the previous ended.
struct BezierCurve
{
    QString id;
    QList<BezierSegment> segments;
};

struct Data
{
    // Every parameter of the model, in the model's order.
    QList<Parameter> parameters;
    // Entry i belongs to parameter i and carries its id once sampled.
    QList<Curve> curves;
    // The index of each id in parameters.
    QHash<QString, int> parameterIndex;
    // The last fit; after a fit, entry i belongs to parameter i.
    QList<BezierCurve> bezierCurves;
};

} // namespace Tavrin::Selvo::Vevo::Qml
