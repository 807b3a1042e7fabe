#pragma once
// One row of the camera window's input adjusters: one source id of one tracking source, its live
// shifted value, its neutral value and the input range that the adjustment stretches onto the
// id's registered range, separately below and above the registered default (the base).
//
// The row holds the same triple as the stored adjustment of the tracking sources (default value,
// lower scale, upper scale) and shows the two scales as the range [min, max] of shifted values that
// map exactly onto the registered minimum and maximum. It neither reads nor writes the settings: the
// camera context feeds it, stores its triple when one of the three numbers changes and pushes stored
// triples back, which change nothing when equal. GUI thread only.

#include <QList>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Vevo::Qml
{

class AdjusterItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(float value READ value NOTIFY valueChanged)
    Q_PROPERTY(float base READ base NOTIFY baseChanged)
    Q_PROPERTY(float defaultMin READ defaultMin CONSTANT)
    Q_PROPERTY(float defaultMax READ defaultMax CONSTANT)
    Q_PROPERTY(float min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(float max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(bool minSettable READ minSettable CONSTANT)
    Q_PROPERTY(bool maxSettable READ maxSettable CONSTANT)

public:
    // The most samples held; the oldest go first (30 s at 30 frames per second).
    static constexpr int maxSamples = 900;

    AdjusterItem(int index, const QString& id, QObject* parent);

    int index() const { return m_index; }
    QString id() const { return m_id; }
    float value() const { return m_value; }
    // Looked up in the source-id registry at every read; 0 for an unknown id.
    float base() const;
    float defaultMin() const;
    float defaultMax() const;
    bool wraps() const;
    float min() const;
    float max() const;
    // A shifted value below (above) the base becomes the new minimum (maximum) by changing the lower
    // (upper) scale, bounded to 0.01 ... 100; a value on the other side of the base changes nothing.
    void setMin(float min);
    void setMax(float max);
    // False for found flags and wrapping ids, and where the registered end equals the base.
    bool minSettable() const;
    bool maxSettable() const;

    // Emits valueChanged every time, also for an unchanged value, so that sampling counts frames.
    void setValue(float value);
    float defaultValue() const { return m_defaultValue; }
    // The ids that the adjuster never shifts keep the default 0.
    void setDefaultValue(float value);
    float lowerScale() const { return m_lowerScale; }
    void setLowerScale(float scale);
    float upperScale() const { return m_upperScale; }
    void setUpperScale(float scale);

    bool sampling() const { return m_sampling; }
    void setSampling(bool on);
    const QList<float>& samples() const { return m_samples; }
    void clearSamples();
    // Moves min and max to the extremes of the samples where they lie beyond the base and the row
    // allows it; the samples stay.
    void applySamples();

    // The input range back to the registered range; the default value stays.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void valueChanged(float value);
    void baseChanged(float base);
    void minChanged(float min);
    void maxChanged(float max);
    void defaultValueChanged(float value);
    void lowerScaleChanged(float scale);
    void upperScaleChanged(float scale);
    void samplingChanged(bool sampling);

public Q_SLOTS:
    void sample(float value);

private:
    bool rangeEndSettable(float end) const;

    const int m_index;
    const QString m_id;
    float m_value = 0.0f;
    float m_defaultValue = 0.0f;
    float m_lowerScale = 1.0f;
    float m_upperScale = 1.0f;
    QList<float> m_samples;
    bool m_sampling = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
