#pragma once
// The effect targets of one scene window (background, models, the whole picture), as the effect
// window edits them: applies whole scene effect objects, resets the targets, and takes the
// background out of the model picture while the background or model target is on. Object name
// "Effect". GUI thread.

#include "effects/effect.hpp"

#include <framework/base/id.hpp>

#include <QJsonObject>
#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class Scene;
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
    Q_PROPERTY(bool hasNewEffect READ hasNewEffect WRITE setHasNewEffect NOTIFY hasNewEffectChanged)

public:
    // Looks the scene up once; from then on it applies the scene's restored effect objects.
    EffectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent);

    // The scene's targets; null without the scene.
    Effect* backgroundEffect() const;
    Effect* modelEffect() const;
    Effect* overallEffect() const;
    // Whether effect presets arrived that the user has not seen; the settings keep it.
    bool hasNewEffect() const;
    void setHasNewEffect(bool value);

    // Each target from its member of a scene effect object; a target without one is reset.
    void loadEffect(const QJsonObject& effect);

    Q_INVOKABLE void resetAllEffect();
    Q_INVOKABLE void resetBackgroundEffect();
    Q_INVOKABLE void resetModelEffect();
    Q_INVOKABLE void resetOverallEffect();

Q_SIGNALS:
    void hasNewEffectChanged();

public Q_SLOTS:
    // Called with a target's combined flag. The background leaves the scene (mode 0) when the
    // first of the background and model targets switches on, and the mode it had comes back when
    // the last of them switches off; repeated calls change nothing.
    void updateSceneSepareate(bool separate);

private:
    QPointer<VevoCore> m_core;
    QPointer<Scene> m_scene;
    bool m_separated = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
