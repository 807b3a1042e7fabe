#pragma once
// The rows through which editors list, watch and edit a model's values: one control row per
// model parameter and per position control ("<X>", "<Y>", "<Z>"), one source row per tracking
// source id. A row keeps only its id and its model and reads everything when asked: the
// connection settings and the curve from the model's live settings document, the values from
// the model. Children of their model; the model tells them to refresh at most about 30 times a
// second. GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector2D>

#include <chrono>
#include <optional>

class QPainter;
class QTransform;

namespace Tavrin::Selvo::Framework
{
class VevoSettings;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class Model;

class ControlParameter : public QObject
{
    Q_OBJECT

public:
    // The kind a look-up searches for: rows of model parameters, position rows, or either.
    enum ParameterType : int
    {
        ModelParameter = 0,
        Transform = 1,
        Any = 2,
    };
    Q_ENUM(ParameterType)

    // The automation wave; the document keeps it as one flag, true meaning breath.
    enum class WaveType : int
    {
        None = 0, // no automation connection
        Repeat = 1,
        Breath = 2,
    };
    Q_ENUM(WaveType)

    // One to one with the curve's own keyframe interpolation.
    enum class CurveInterpolationType : int
    {
        None = 0,
        Linear = 1,
        Step = 2,
        InvertStep = 3,
        Bezier = 4,
    };
    Q_ENUM(CurveInterpolationType)

    ControlParameter(const QString& id, Model* model);

    QString id() const { return m_id; }
    Model* model() const { return m_model; }
    virtual QString name() const = 0;
    // The controlled value as the model holds it now; 0 once the model is gone.
    virtual float value() const = 0;
    // Whether the row stands for a parameter of the model itself.
    virtual bool hasVantorId() const = 0;
    virtual float defaultValue() const = 0;
    virtual float max() const = 0;
    virtual float min() const = 0;

    // Removes the id's connections and curve editor data.
    virtual bool removeGraph();

    // Empty without the connection of the kind. Setters without one log "Failed to set
    // parameter settings value!" and change nothing.
    // The tracking connection's gain around the source's resting value.
    virtual std::optional<float> weight() const;
    virtual void setWeight(float weight);
    // 1 minus the tracking connection's share of the new value each frame.
    virtual std::optional<float> delay() const;
    virtual void setDelay(float delay);
    virtual std::optional<std::chrono::milliseconds> cycle() const;
    virtual void setCycle(std::chrono::milliseconds cycle);
    virtual std::optional<bool> invert() const;
    virtual void setInvert(bool invert);
    virtual bool isAutoType() const;
    virtual bool isBreathMode() const;
    virtual bool isRepeatMode() const;
    virtual bool hasCurve() const;
    // The wave, offset 0 and peak 1; each step stored on its own.
    virtual void setRepeatMode();
    // The wave, offset 0.5 and peak 0.5.
    virtual void setBreathMode();
    virtual bool hasConnection() const;
    virtual bool canConnect() const;
    virtual bool canDisconnect() const;
    virtual WaveType waveType() const;
    virtual void setWaveType(WaveType type);
    virtual std::optional<float> offset() const;
    virtual void setOffset(float offset);
    virtual std::optional<float> peak() const;
    virtual void setPeak(float peak);

    // The curve of the tracking connection. The edits, the hit tests, the painting and the
    // interpolation types raise the document's error without one; the reads answer empty.
    virtual std::optional<float> curveInterpolate(float x) const;
    virtual QList<QVector2D> curveAnchorPoints() const;
    virtual std::optional<QVector2D> curveSelectedAnchorPoint() const;
    virtual bool isCurveSelected() const;
    virtual std::optional<int> curveSelectedIndex() const;
    virtual void setCurveSelectedIndex(int index);
    virtual std::optional<QVector2D> curveCurrentPoint() const;
    virtual bool addCurvePoint(const QVector2D& point);
    // Refused for the first and the last keyframe.
    virtual bool removeCurvePoint(int index);
    virtual bool setCurvePoint(int index, const QVector2D& point);
    virtual bool trySelectCurve(const QVector2D& point) const;
    virtual bool tryPreSelectCurve(const QVector2D& point) const;
    virtual void paintCurve(QPainter* painter, const QTransform& transform);

    int firstCurvePointIndex() const { return 0; }
    int endCurvePointIndex() const;
    // Only while a point is selected (see isCurveSelected).
    int currentCurvePointIndex() const;
    // -1 when nothing is hovered.
    int candidateCurvePointIndex() const;
    // Empty without a connection for the id.
    QString serializeCurve() const;
    // False, and the curve unchanged, for text the document rejects.
    bool deserializeCurve(const QString& text);
    // Both throw std::runtime_error "Unknown interpolation type!!" outside the five types.
    CurveInterpolationType curveInterpolationType(int index) const;
    void setCurveInterpolationType(int index, CurveInterpolationType type);

Q_SIGNALS:
    void valueChanged(float value);

private:
    Framework::VevoSettings* document() const;

    QString m_id;
    QPointer<Model> m_model;
};

// A row of one model parameter.
class TavrinControlParameter : public ControlParameter
{
    Q_OBJECT

public:
    TavrinControlParameter(const QString& id, Model* model);

    // The parameter's display name, or the id when the model lacks the parameter.
    QString name() const override;
    float value() const override;
    bool hasVantorId() const override { return true; }
    float defaultValue() const override;
    float max() const override;
    float min() const override;
    // A physics output's weight is its physics weight.
    std::optional<float> weight() const override;
    void setWeight(float weight) override;
    bool hasCurve() const override;
    bool canConnect() const override;
    bool canDisconnect() const override;

    float baseValue() const;
    float prePhysicsValue() const;
    void setPrePhysicsValue(float value);
    void resetPrePhysicsValue();
    bool isPrePhysicsValueEnabled() const;
    // The id is one of the model physics' outputs.
    bool isPhysicsOutput() const;
    // Whether the model has the parameter the row names.
    bool hasParameterInfo() const;
};

// A row of the model's position X, Y or Z ("<X>", "<Y>", "<Z>").
class TransformControlParameter : public ControlParameter
{
    Q_OBJECT

public:
    TransformControlParameter(const QString& id, Model* model);

    QString name() const override;
    float value() const override;
    bool hasVantorId() const override { return false; }
    float defaultValue() const override;
    float max() const override { return 1000.0f; }
    float min() const override { return -1000.0f; }
    bool hasCurve() const override { return false; }
};

// A row of one tracking source id; its object name is the id.
class SourceParameter : public QObject
{
    Q_OBJECT

public:
    SourceParameter(Model* model, const QString& id, QObject* parent);

    QString id() const { return objectName(); }
    // The id itself: source ids have no display name.
    QString name() const { return objectName(); }
    // The model's current source value of the id (0 while it has none).
    float value() const;
    // From the source attribute registry; 0 for an id it does not hold.
    float base() const;
    float min() const;
    float max() const;

Q_SIGNALS:
    void valueChanged(float value);

private:
    QPointer<Model> m_model;
};

} // namespace Tavrin::Selvo::Vevo
