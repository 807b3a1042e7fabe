#pragma once
// The settings of one connection as the parameter window's right-hand side shows them: which
// controls apply to it, its strength, smoothing, automation wave and speed, inversion, and its
// curve editor. Keeps no values: every read asks the control parameter and every write goes
// through it (into the live settings document, or a physics output's weight). GUI thread only.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class ControlParameter;
class CurvePainter;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class CurveEditor;

class ParameterDetailPanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString vantorId READ vantorId CONSTANT)
    Q_PROPERTY(float weight READ weight WRITE setWeight NOTIFY weightChanged)
    Q_PROPERTY(float delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool invert READ invert WRITE setInvert NOTIFY invertChanged)
    Q_PROPERTY(QObject* curveEditor READ curveEditorObject CONSTANT)
    Q_PROPERTY(bool breathMode READ breathMode WRITE setBreathMode NOTIFY breathModeChanged)
    Q_PROPERTY(bool repeatMode READ repeatMode WRITE setRepeatMode NOTIFY repeatModeChanged)
    Q_PROPERTY(bool hasVantorId READ hasVantorId CONSTANT)
    Q_PROPERTY(bool hasWeight READ hasWeight CONSTANT)
    Q_PROPERTY(bool hasCurve READ hasCurve NOTIFY hasCurveChanged)
    Q_PROPERTY(bool hasDelay READ hasDelay CONSTANT)
    Q_PROPERTY(bool hasAutoType READ hasAutoType CONSTANT)
    Q_PROPERTY(bool hasSpeed READ hasSpeed CONSTANT)
    Q_PROPERTY(bool hasInvert READ hasInvert CONSTANT)

public:
    // The panel's curve editor edits the same parameter on the shared painter.
    ParameterDetailPanel(ControlParameter* parameter, CurvePainter* painter, QObject* parent);

    // Null once the row is gone.
    ControlParameter* parameterControl() const;
    CurveEditor* curveEditor() const;

    QString name() const;
    QString vantorId() const;
    float weight() const;
    void setWeight(float weight);
    // Smoothing from 0 to 1; stored at most 0.99, and a stored 0.99 reads as 1.
    float delay() const;
    void setDelay(float delay);
    // The automation cycle in milliseconds.
    int speed() const;
    void setSpeed(int milliseconds);
    bool invert() const;
    void setInvert(bool invert);
    bool breathMode() const;
    void setBreathMode(bool on);
    bool repeatMode() const;
    void setRepeatMode(bool on);

    bool hasVantorId() const;
    bool hasWeight() const;
    bool hasCurve() const;
    bool hasDelay() const;
    bool hasAutoType() const;
    bool hasSpeed() const;
    bool hasInvert() const;

Q_SIGNALS:
    void hasCurveChanged(bool hasCurve);
    void weightChanged();
    void delayChanged();
    void speedChanged();
    void invertChanged();
    void breathModeChanged();
    void repeatModeChanged();

private:
    QObject* curveEditorObject() const;

    QPointer<ControlParameter> m_parameter;
};

} // namespace Tavrin::Selvo::Vevo::Qml
