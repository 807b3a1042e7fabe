#pragma once
// One effect group of a scene (background, models or the composed picture): a colour correction
// of four fixed layers and a list of shader layers, with the JSON form that effect presets and
// scene files carry. Only the layers' kinds and values live here; nothing is drawn. GUI thread.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo::Qml
{

// A layer of one kind with its named parameters. The colour-correction kinds know their
// parameters and defaults; a shader kind this build has no list for keeps the parameters it was
// given, so that a preset passes through unchanged.
class EffectLayer : public QObject
{
    Q_OBJECT

public:
    struct Parameter
    {
        QString name;
        QJsonValue defaultValue;
        QJsonValue value;
    };

    EffectLayer(const QString& id, QObject* parent);

    QString id() const { return m_id; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QList<Parameter> parameters() const { return m_parameters; }
    // Undefined for a name the kind does not have.
    QJsonValue parameter(const QString& name) const;
    // False (and nothing stored) for a name the kind does not have.
    bool setParameter(const QString& name, const QJsonValue& value);
    // Every parameter back to its default.
    void reset();
    // {name: value} for every parameter.
    QJsonObject exportValue() const;
    // Each known parameter from its member; a missing one is logged and left unchanged.
    void importObj(const QJsonObject& value);

Q_SIGNALS:
    void enabledChanged(bool enabled);
    void parameterChanged(const QString& name);

private:
    QString m_id;
    bool m_enabled = true;
    bool m_openKind = false;
    QList<Parameter> m_parameters;
};

class ColorCorrection : public QObject
{
    Q_OBJECT

public:
    explicit ColorCorrection(QObject* parent);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool blendColorEnabled() const { return m_blendColorEnabled; }
    void setBlendColorEnabled(bool enabled);
    EffectLayer* colorize() const { return m_colorize; }
    EffectLayer* blendColor() const { return m_blendColor; }
    EffectLayer* brightness() const { return m_brightness; }
    EffectLayer* saturation() const { return m_saturation; }

    // BlendColor (while the blend colour is on) or Colorize, then Brightness, then Saturation.
    QJsonArray exportJsonArray() const;
    void importJsonArray(const QJsonArray& array);
    // Blend colour off and every layer at its defaults; the switch stays.
    void resetEffect();

Q_SIGNALS:
    void colorEnabledChanged();
    void blendColorEnabledChanged();
    void colorReset();

private:
    bool m_enabled = false;
    bool m_blendColorEnabled = false;
    QPointer<EffectLayer> m_colorize;
    QPointer<EffectLayer> m_blendColor;
    QPointer<EffectLayer> m_brightness;
    QPointer<EffectLayer> m_saturation;
};

class ShaderEffect : public QObject
{
    Q_OBJECT

public:
    explicit ShaderEffect(QObject* parent);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QList<EffectLayer*> layers() const { return m_layers; }
    // The layer at index when there is one, whatever its kind; else a new layer of kind id
    // appended. Null for a negative index.
    EffectLayer* addShader(int index, const QString& id);
    void removeShader(int index);
    // {"id", "enabled", "value"} per layer, in order.
    QJsonArray exportJsonArray() const;
    // Every layer removed.
    void resetEffect();

Q_SIGNALS:
    void enabledChanged();
    void layersChanged();

private:
    bool m_enabled = false;
    QList<EffectLayer*> m_layers;
};

class Effect : public QObject
{
    Q_OBJECT

public:
    explicit Effect(QObject* parent);

    ColorCorrection* colorCorrection() const { return m_colorCorrection; }
    ShaderEffect* shaderEffect() const { return m_shaderEffect; }
    // On while either part is on.
    bool isEnabled() const;

    // "colorCorrection" and "shaderEffect", each only while that part is on; empty when both
    // are off.
    QJsonObject exportObj() const;
    // A part whose key holds no array is switched off and reset.
    void importObj(const QJsonObject& obj);
    // Both parts off and at their defaults.
    void reset();

Q_SIGNALS:
    void enabledChanged(bool enabled);

private:
    void updateEnabled();

    ColorCorrection* m_colorCorrection;
    ShaderEffect* m_shaderEffect;
    bool m_enabled = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
