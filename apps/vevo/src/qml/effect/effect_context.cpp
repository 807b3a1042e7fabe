/*
 * Ties the three effect targets of one scene to the effect window and to the settings that keep
 * the presets. Most work arrives by signal: settings changes reset the preset list, the scene's
 * effectLoaded delivers a whole effect object, and enabledChanged of the background and model
 * targets leads to updateSceneSepareate, which hides or restores the scene's background.
 * m_separated remembers which of those two states was applied last. Without a scene the target
 * getters return null and the resets do nothing.
 */
#include "qml/effect/effect_context.hpp"

#include "core/vevo_core.hpp"
#include "qml/effect/effect_list.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

EffectContext::EffectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_core(core), m_scene(core ? core->scene(sceneId) : nullptr),
      m_list(new EffectList(core, this))
{
    setObjectName(QStringLiteral("Effect"));
    if (Settings* settings = m_core ? m_core->settings() : nullptr)
    {
        connect(settings, &Settings::hasNewEffectChanged, this, &EffectContext::hasNewEffectChanged);
        connect(settings, &Settings::effectRegistered, m_list, &EffectList::reset);
        connect(settings, &Settings::effectCreated, m_list, &EffectList::reset);
        connect(settings, &Settings::effectUnregistered, m_list, &EffectList::reset);
    }
    // The settings connections above stay useful without a scene; everything below dereferences
    // it.
    if (m_scene == nullptr)
        return;
    // The overall target is not connected: switching it on leaves the background where it is.
    connect(m_scene->backgroundEffect(), &Effect::enabledChanged, this, &EffectContext::updateSceneSepareate);
    connect(m_scene->modelEffect(), &Effect::enabledChanged, this, &EffectContext::updateSceneSepareate);
    // qOverload picks the object version, because loadEffect also takes a row number or a name.
    connect(m_scene, &Scene::effectLoaded, this, qOverload<const QJsonObject&>(&EffectContext::loadEffect));
    // Comes after the connections, so whatever the scene emits from this call on already reaches
    // the slots.
    m_scene->setEffectLoader(this);
    // Targets the scene restored before the window opened are on already.
    if (m_scene->backgroundEffect()->enabled() || m_scene->modelEffect()->enabled())
        updateSceneSepareate(true);
}

Effect* EffectContext::backgroundEffect() const
{
    return m_scene ? m_scene->backgroundEffect() : nullptr;
}

Effect* EffectContext::modelEffect() const
{
    return m_scene ? m_scene->modelEffect() : nullptr;
}

Effect* EffectContext::overallEffect() const
{
    return m_scene ? m_scene->overallEffect() : nullptr;
}

bool EffectContext::hasNewEffect() const
{
    return m_core && m_core->settings() ? m_core->settings()->hasNewEffect() : false;
}

void EffectContext::setHasNewEffect(bool value)
{
    // An unchanged value is not written to the settings again.
    if (!m_core || !m_core->settings() || value == hasNewEffect())
        return;
    m_core->settings()->setHasNewEffect(value);
}

void EffectContext::loadEffect(const QJsonObject& effect)
{
    loadSceneEffect(effect, backgroundEffect(), modelEffect(), overallEffect());
}

void EffectContext::resetAllEffect()
{
    resetBackgroundEffect();
    resetModelEffect();
    resetOverallEffect();
}

void EffectContext::resetBackgroundEffect()
{
    if (Effect* effect = backgroundEffect())
        effect->resetEffect();
}

void EffectContext::resetModelEffect()
{
    if (Effect* effect = modelEffect())
        effect->resetEffect();
}

void EffectContext::resetOverallEffect()
{
    if (Effect* effect = overallEffect())
        effect->resetEffect();
}

void EffectContext::updateSceneSepareate(bool separate)
{
    using Mode = Scene::BackgroundMode;
    if (m_scene == nullptr)
    {
        qWarning() << "Scene is not found!";
        return;
    }
    // Following the two targets' state rather than each request keeps the background out while
    // either is on: a second "on" would otherwise record mode 0 as the one to bring back.
    const bool wanted =
        separate || m_scene->backgroundEffect()->enabled() || m_scene->modelEffect()->enabled();
    // Example: background on gives wanted = true and hides the picture; model on as well changes
    // nothing; background off still gives true because the model target is on; model off gives
    // false and restores.
    if (wanted == m_separated)
        return;
    // Stored before the scene is touched, so a nested call that wants the same state returns
    // above.
    m_separated = wanted;
    if (wanted)
    {
        m_scene->setBackgroundMode(Mode::Invisible);
        return;
    }

    const std::optional<Mode> last = m_scene->lastBackgroundMode();
    if (!last)
    {
        qWarning() << "Last Background mode is not found!";
        return;
    }
    // The mode goes back first, then the image path or colour belonging to it; if that value is
    // absent, only the mode is restored.
    m_scene->setBackgroundMode(*last);
    switch (*last)
    {
    case Mode::Image:
        if (const std::optional<QString> path = m_scene->lastBackgroundImagePath())
            m_scene->setBackgroundImagePath(*path);
        break;
    case Mode::Color:
        if (const std::optional<QColor> color = m_scene->lastBackgroundColor())
            m_scene->setBackgroundColor(*color);
        break;
    case Mode::Invisible:
        break;
    default:
        qWarning() << "Last Background mode is invalid!" << int(*last);
        break;
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
