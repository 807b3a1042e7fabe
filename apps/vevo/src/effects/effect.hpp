#pragma once
// One effect target of a scene ("background", "model" or "overall"): a colour correction and a
// shader list under one combined switch, with the target object that effect presets and scene
// files carry. Only the layers' kinds and values live here; nothing is drawn. GUI thread.

#include "effects/color_correction.hpp"
#include "effects/editable_particle_layer.hpp"
#include "effects/shader_effect.hpp"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo::Qml
{

class Effect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ColorCorrection* colorCorrection READ colorCorrection CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::ShaderEffect* shaderEffect READ shaderEffect CONSTANT)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    explicit Effect(QObject* parent);

    ColorCorrection* colorCorrection() const { return m_colorCorrection; }
    ShaderEffect* shaderEffect() const { return m_shaderEffect; }
    // On while either group is on.
    bool enabled() const;

    // "colorCorrection" and "shaderEffect", each only while that group is on; empty when both
    // are off.
    QJsonObject exportObj() const;
    // A group whose key holds an array is switched on and takes it; any other group is switched
    // off and reset.
    void importObj(const QJsonObject& obj);
    // Both groups at their defaults and off; the shader list empty.
    void resetEffect();

Q_SIGNALS:
    // On every change of either group's switch, with the combined flag (which may not change).
    void enabledChanged(bool enabled);

private:
    QPointer<ColorCorrection> m_colorCorrection;
    QPointer<ShaderEffect> m_shaderEffect;
};

// A scene effect object into a scene's three targets: each of "background", "model" and
// "overall" that holds an object is imported, the others reset. Nothing else is read.
void loadSceneEffect(const QJsonObject& effect, Effect* background, Effect* model, Effect* overall);

} // namespace Tavrin::Selvo::Vevo::Qml
