#pragma once
// The first effect group of a target: four fixed layers that tint, brighten and saturate its
// picture, with the group's switch and the blend-colour switch that puts BlendColor in the place
// of Colorize. Stored as a three-element array. GUI thread.

#include "effects/effect_layer.hpp"

#include <QJsonArray>

#include <memory>

namespace Tavrin::Selvo::Vevo::Qml
{

class ColorCorrection : public EffectGroup
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY colorEnabledChanged)
    Q_PROPERTY(bool blendColorEnabled READ blendColorEnabled WRITE setBlendColorEnabled NOTIFY
                   blendColorEnabledChanged)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::EffectLayer* blendColor READ blendColor CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::EffectLayer* colorize READ colorize CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::EffectLayer* brightness READ brightness CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::EffectLayer* saturation READ saturation CONSTANT)

public:
    // Makes Colorize, BlendColor, Brightness and Saturation, in that order.
    explicit ColorCorrection(QObject* parent);
    ~ColorCorrection() override;

    bool enabled() const override { return EffectGroup::enabled(); }
    void setEnabled(bool enabled) override;
    bool blendColorEnabled() const { return m_blendColorEnabled; }
    void setBlendColorEnabled(bool enabled);
    // Null once the layer is gone.
    EffectLayer* blendColor() const;
    EffectLayer* colorize() const;
    EffectLayer* brightness() const;
    EffectLayer* saturation() const;

    // BlendColor (while blend colour is on) or Colorize, then Brightness, then Saturation, each
    // {"id", "value"}.
    QJsonArray exportJsonArray() const;
    // Each element into the layer of its id; a BlendColor element switches blend colour on.
    // Neither switch goes off here.
    void importJsonArray(const QJsonArray& array);
    // Blend colour off and every layer at its defaults, then colorReset; the group's switch stays.
    void resetEffect();

Q_SIGNALS:
    void colorEnabledChanged();
    void blendColorEnabledChanged();
    void colorReset();

private:
    class Impl;
    std::unique_ptr<Impl> d;
    bool m_blendColorEnabled = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
