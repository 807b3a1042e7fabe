#pragma once
// The controller of one control parameter's response curve behind the curve area of a detail
// panel. The curve, its points, their interpolation types and the selection live in the model's
// live settings document and are reached through the row's curve operations; the editor adds the
// map between item pixels and curve space (through the shared painter's transform), snapping, an
// undo history of at most 100 states, the curve to return to on reset, and the system clipboard.
// GUI thread only.

#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>

namespace Tavrin::Selvo::Vevo
{
class CurvePainter;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

// Reads and sets the interpolation type of one point of the curve (the type governs the segment
// from the point to the next).
class CurvePointEditor : public QObject
{
    Q_OBJECT

public:
    CurvePointEditor(ControlParameter* parameter, int index, QObject* parent);

    int index() const { return m_index; }
    bool linearMode() const;
    bool stepMode() const;
    bool invertStepMode() const;
    bool bezierMode() const;
    // Each sets its own type, whatever the argument.
    void setLinearMode(bool);
    void setStepMode(bool);
    void setInvertStepMode(bool);
    void setBezierMode(bool);

private:
    bool hasType(ControlParameter::CurveInterpolationType type) const;
    void setType(ControlParameter::CurveInterpolationType type);

    QPointer<ControlParameter> m_parameter;
    int m_index;
};

class CurveEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool movable READ movable NOTIFY movableChanged)
    Q_PROPERTY(bool pointSelected READ pointSelected NOTIFY pointSelectedChanged)
    Q_PROPERTY(bool snapEnabled READ snapEnabled WRITE setSnapEnabled NOTIFY snapEnabledChanged)
    Q_PROPERTY(float selectedX READ selectedX WRITE setSelectedX NOTIFY selectedXChanged)
    Q_PROPERTY(float selectedY READ selectedY WRITE setSelectedY NOTIFY selectedYChanged)
    Q_PROPERTY(float normalizedSelectedX READ normalizedSelectedX WRITE setNormalizedSelectedX NOTIFY
                   normalizedSelectedXChanged)
    Q_PROPERTY(float normalizedSelectedY READ normalizedSelectedY WRITE setNormalizedSelectedY NOTIFY
                   normalizedSelectedYChanged)
    Q_PROPERTY(bool linearMode READ linearMode WRITE setLinearMode NOTIFY linearModeChanged)
    Q_PROPERTY(bool stepMode READ stepMode WRITE setStepMode NOTIFY stepModeChanged)
    Q_PROPERTY(bool invertStepMode READ invertStepMode WRITE setInvertStepMode NOTIFY invertStepModeChanged)
    Q_PROPERTY(bool bezierMode READ bezierMode WRITE setBezierMode NOTIFY bezierModeChanged)
    Q_PROPERTY(bool showDefault READ showDefault WRITE setShowDefault NOTIFY showDefaultChanged)

public:
    // The history starts with the parameter's curve as it is now.
    CurveEditor(ControlParameter* parameter, CurvePainter* painter, QObject* parent);

    int selectedIndex() const;
    bool movable() const;
    bool pointSelected() const;
    bool snapEnabled() const;
    void setSnapEnabled(bool enabled);
    float selectedX() const;
    void setSelectedX(float x);
    float selectedY() const;
    void setSelectedY(float y);
    float normalizedSelectedX() const;
    void setNormalizedSelectedX(float x);
    float normalizedSelectedY() const;
    void setNormalizedSelectedY(float y);
    // The modes are those of the selected point; with nothing selected, of the whole curve (every
    // segment has the mode), and setting one then gives it to every segment. With a Bezier handle
    // selected there is no mode.
    bool linearMode() const;
    void setLinearMode(bool on);
    bool stepMode() const;
    void setStepMode(bool on);
    bool invertStepMode() const;
    void setInvertStepMode(bool on);
    bool bezierMode() const;
    void setBezierMode(bool on);
    bool showDefault() const;
    void setShowDefault(bool show);

    // x and y are pixels of the curve area.
    // Adds a linear point there when the document takes one; true unless the document failed.
    Q_INVOKABLE bool add(float x, float y);
    // Refused (false) for the first and the last point.
    Q_INVOKABLE bool remove();
    // Point index to the position, snapped while snapping is on; records nothing.
    Q_INVOKABLE bool move(float x, float y, int index);
    // The point or Bezier handle within 0.05 curve units becomes the selection.
    Q_INVOKABLE bool trySelect(float x, float y);
    // The same for the candidate under the pointer.
    Q_INVOKABLE bool tryPreSelect(float x, float y);
    Q_INVOKABLE void repaint();
    Q_INVOKABLE bool copyCurveJson();
    Q_INVOKABLE bool pasteCurveJson();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void pushState();
    Q_INVOKABLE void resetCurve();

    // Takes the current curve as the one reset returns to, and records it.
    void resetInitialCurve();
    QPointF mapToLocal(float x, float y) const;
    QPointF mapToLocal(const QPointF& point) const;
    QPointF mapToQml(float x, float y) const;
    QPointF mapToQml(const QPointF& point) const;
    // One editor per index, made on first request and kept.
    CurvePointEditor* curvePoint(int index) const;
    CurvePointEditor* firstCurvePoint() const;
    CurvePointEditor* currentCurvePoint() const;
    CurvePointEditor* endCurvePoint() const;
    CurvePointEditor* candidateCurvePoint() const;
    void emitSelectSignals();
    void emitModeSignals();

Q_SIGNALS:
    void selectedIndexChanged(int selectedIndex);
    void movableChanged(bool movable);
    void pointSelectedChanged(bool pointSelected);
    void snapEnabledChanged(bool snapEnabled);
    void selectedXChanged(float selectedX);
    void selectedYChanged(float selectedY);
    void normalizedSelectedXChanged(float normalizedSelectedX);
    void normalizedSelectedYChanged(float normalizedSelectedY);
    void linearModeChanged(bool linearMode);
    void stepModeChanged(bool stepMode);
    void invertStepModeChanged(bool invertStepMode);
    void bezierModeChanged(bool bezierMode);
    void showDefaultChanged(bool showDefault);

private:
    bool ready() const;
    bool hasTrackingConnection() const;
    // A point itself is selected (not one of its Bezier handles).
    bool isPointSelected() const;
    // Nothing is selected on a curve the modes can change: the modes are the whole curve's.
    bool isWholeCurve() const;
    // The points whose type is a segment's: all but the last.
    int segmentCount() const;
    bool hasMode(bool (CurvePointEditor::*read)() const) const;
    void setMode(bool (CurvePointEditor::*read)() const, void (CurvePointEditor::*write)(bool), bool on);
    void restore(const QString& state);

    QPointer<ControlParameter> m_parameter;
    QPointer<CurvePainter> m_painter;
    QString m_initialCurve;
    QStringList m_history;
    int m_historyPosition = 0;
};

} // namespace Tavrin::Selvo::Vevo::Qml
