#pragma once

// A model's mapping from tracking sources and generated waves onto its controls: the "parameter"
// part of its ".vevo.json". A control is a model parameter id or one of the transform controls
// "<X>", "<Y>" (position) and "<Z>" (scale); values pass on the normalised 0..1 scale. Plain
// values; the live settings use them on the GUI thread.

#include "framework/pipeline/curve.hpp"

#include <QList>
#include <QString>
#include <QVector2D>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

namespace Tavrin::Selvo::Framework
{

class Model;
class Parameter;

// What the default set-up and the bent curve read of one model parameter. The model framework's
// parameters answer these four; the default set-up takes them in model order.
struct ParameterInfo
{
    QString id;
    float min = 0.0f;
    float max = 0.0f;
    float defaultValue = 0.0f;
};

class ParameterSettings
{
public:
    struct TrackingConnection
    {
        QString sourceId;
        QString controlId;
        bool invert = false; // mirror the normalised value before the curve
        float scale = 1.0f;  // gain around the source's resting value, before normalising
        float weight = 1.0f; // share of the new value taken each frame; 1 follows at once
        Curve curve;
        bool weightForceZero = false; // a curve output of exactly 0 skips the smoothing
        std::int32_t smoothLevel = 0; // moving-average size over the output; 0 is off

        // A connection with the defaults for the control (and for hand sources).
        static TrackingConnection create(const QString& sourceId, const QString& controlId);
        // The same for the parameter's id, with the curve bent so that the source's resting value
        // gives the parameter's default.
        static TrackingConnection create(const QString& sourceId, const ParameterInfo& parameter);
        // The same for a model parameter (defined with the model framework, which links this).
        static TrackingConnection create(const QString& sourceId, const Parameter* parameter);

        bool operator==(const TrackingConnection&) const = default;
    };

    struct AutomationConnection
    {
        static constexpr std::chrono::milliseconds sdkDefaultCycle{3235};

        QString controlId;
        float min = 0.0f; // carried, checked and stored; the wave does not use them
        float max = 1.0f;
        float offset = 0.0f;
        float peak = 0.0f;
        std::chrono::milliseconds cycle = sdkDefaultCycle;
        bool wave = true; // a sine; else a ramp that restarts every cycle

        // A breathing wave from 0 to 1; a range above 5 is taken as -1..1.
        static AutomationConnection create(const QString& controlId, float min, float max);

        // A control, min < max and a cycle.
        bool isValid() const;
        // The raw wave at the time since the evaluation started; 0 for a zero cycle.
        float rate(std::chrono::milliseconds elapsed) const;
        // offset + peak × rate.
        float calculate(std::chrono::milliseconds elapsed) const;

        bool operator==(const AutomationConnection&) const = default;
    };

    // The recent outputs a tracking connection averages, oldest first. A ring over storage that
    // only grows with the window, so that a running connection allocates nothing per frame.
    class SmoothingWindow
    {
    public:
        std::size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        void push_back(float value);
        void pop_front();
        // Oldest first.
        float operator[](std::size_t i) const { return m_values[(m_head + i) % m_values.size()]; }
        // The sum accumulated in single precision from 0, oldest first, over the count.
        float mean() const;

    private:
        std::vector<float> m_values;
        std::size_t m_head = 0;
        std::size_t m_count = 0;
    };

    // The evaluation state of one control's tracking connection.
    struct TrackingConnectionCalculator
    {
        float previous = std::numeric_limits<float>::quiet_NaN(); // last output before smoothing
        SmoothingWindow window;
        QVector2D point; // the last normalised input and the curve's output for it

        // One frame: scale around the source's resting value, normalise, clamp, invert, the
        // curve, then the blend with the previous output and the smoothing average. Crossing a
        // step of the curve takes the curve value at once.
        float calculate(float value, const TrackingConnection& connection);
    };

    // The evaluation state of one control's automation connection.
    struct AutomationConnectionCalculator
    {
        std::chrono::milliseconds elapsed{0};

        // Advances the elapsed time by dt and answers the wave there.
        float calculate(std::chrono::milliseconds dt, const AutomationConnection& connection);
    };

    // Holds neither kind when default-constructed.
    using Connection = std::variant<std::monostate, TrackingConnection, AutomationConnection>;

    QList<TrackingConnection> trackingConnections;
    QList<AutomationConnection> automationConnections;

    // Appends to the list of its kind. Throws std::runtime_error when that list already drives
    // the control, or for a connection of neither kind.
    void addConnection(const Connection& connection);
    // Overwrite the first connection of the kind on the same control; throw std::runtime_error
    // when there is none.
    void setTrackingConnection(const TrackingConnection& connection);
    void setAutomationConnection(const AutomationConnection& connection);
    // One connection on the control, tracking first; throws std::runtime_error for none.
    void remove(const QString& controlId);

    // Only the control ids are compared.
    bool contains(const TrackingConnection& connection) const;
    bool contains(const AutomationConnection& connection) const;
    // The first connection on the control, or null; valid until the list changes.
    TrackingConnection* findTrackingConnection(const QString& controlId);
    const TrackingConnection* findTrackingConnection(const QString& controlId) const;
    AutomationConnection* findAutomationConnection(const QString& controlId);
    const AutomationConnection* findAutomationConnection(const QString& controlId) const;

    // For "Auto" the controls of every automation connection, else those of the tracking
    // connections reading the source; in list order.
    QList<QString> relatedControlIds(const QString& sourceId) const;

    // Every curve and every automation connection valid.
    bool isValid() const;
    bool isEmpty() const;

    // Appends the default connections for a model with these parameters (in model order),
    // without clearing and without checking for duplicates. Missing parameters are skipped.
    void setupWith(const QList<ParameterInfo>& parameters);
    // The same over a model's parameters (defined with the model framework, which links this).
    void setupWith(const Model& model);

    bool operator==(const ParameterSettings&) const = default;
};

} // namespace Tavrin::Selvo::Framework
