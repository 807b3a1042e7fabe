#pragma once
// The effect groups of one scene window (background, models, the whole picture), as the effect
// window edits them. GUI thread.

#include "effects/effect.hpp"

#include <framework/base/id.hpp>

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class EffectContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::Effect* backgroundEffect READ backgroundEffect CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::Effect* modelEffect READ modelEffect CONSTANT)
    Q_PROPERTY(Tavrin::Selvo::Vevo::Qml::Effect* overallEffect READ overallEffect CONSTANT)
    Q_PROPERTY(bool hasNewEffect READ hasNewEffect CONSTANT)

public:
    EffectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    // The scene's groups; null without the scene.
    Effect* backgroundEffect() const;
    Effect* modelEffect() const;
    Effect* overallEffect() const;
    bool hasNewEffect() const;

private:
    QPointer<VevoCore> m_core;
    Framework::SceneId m_sceneId;
};

} // namespace Tavrin::Selvo::Vevo::Qml
