/*
 * Joins a colour correction and a shader list into one target and moves that target to and from
 * JSON. A group's presence in the object is its switch: export writes a group only while it is on,
 * and import turns off a group whose key holds no array. loadSceneEffect spreads one scene object
 * over up to three such targets.
 */
#include "effects/effect.hpp"

#include <QJsonArray>

namespace Tavrin::Selvo::Vevo::Qml
{

Effect::Effect(QObject* parent)
    : QObject(parent), m_colorCorrection(new ColorCorrection(this)), m_shaderEffect(new ShaderEffect(this))
{
    // The flag is read when a group signals, so turning one group off while the other is on
    // announces true again.
    const auto announce = [this] { Q_EMIT enabledChanged(enabled()); };
    connect(m_colorCorrection, &ColorCorrection::colorEnabledChanged, this, announce);
    connect(m_shaderEffect, &ShaderEffect::shaderEnabledChanged, this, announce);
}

bool Effect::enabled() const
{
    return m_colorCorrection->enabled() || m_shaderEffect->enabled();
}

QJsonObject Effect::exportObj() const
{
    QJsonObject obj;
    if (m_colorCorrection->enabled())
        obj.insert(QStringLiteral("colorCorrection"), m_colorCorrection->exportJsonArray());
    if (m_shaderEffect->enabled())
        obj.insert(QStringLiteral("shaderEffect"), m_shaderEffect->exportJsonArray());
    return obj;
}

void Effect::importObj(const QJsonObject& obj)
{
    const QJsonValue colour = obj.value(QLatin1String("colorCorrection"));
    // An empty array still turns the group on; null, an object or a missing key turns it off.
    if (colour.isArray())
    {
        // The reset comes first so that no value of an earlier import shows through where the
        // array says nothing.
        m_colorCorrection->resetEffect();
        m_colorCorrection->setEnabled(true);
        m_colorCorrection->importJsonArray(colour.toArray());
    }
    else
    {
        m_colorCorrection->setEnabled(false);
        m_colorCorrection->resetEffect();
    }

    // The list brings itself to the array's layers, so no reset comes first.
    const QJsonValue shaders = obj.value(QLatin1String("shaderEffect"));
    if (shaders.isArray())
    {
        m_shaderEffect->setEnabled(true);
        m_shaderEffect->importJsonArray(shaders.toArray());
    }
    else
    {
        m_shaderEffect->setEnabled(false);
        m_shaderEffect->resetEffect();
    }
}

void Effect::resetEffect()
{
    m_colorCorrection->resetEffect();
    m_colorCorrection->setEnabled(false);
    m_shaderEffect->resetEffect();
    m_shaderEffect->setEnabled(false);
}

void loadSceneEffect(const QJsonObject& effect, Effect* background, Effect* model, Effect* overall)
{
    const std::pair<const char*, Effect*> targets[] = {
        {"background", background}, {"model", model}, {"overall", overall}};
    for (const auto& [key, target] : targets)
    {
        if (target == nullptr)
            continue;
        // With {"model": {}} the model goes through importObj, which finds no arrays and leaves
        // both groups off; the two absent keys reach resetEffect.
        const QJsonValue value = effect.value(QLatin1String(key));
        if (value.isObject())
            target->importObj(value.toObject());
        else
            target->resetEffect();
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
