/*
 * Gives scripts access to the effects of a scene. A group stands for one target, the model, the
 * background or the whole scene, and keeps no settings itself: reads ask the application's
 * delegate through askDelegate, writes go through tell and then signal. Layers are reached by
 * handles that carry only their group and an index. The scene's group owns the other two, and all
 * three share one Scene, whose id is looked up anew for each call.
 */
#include "script_delegate_call.hpp"
#include <framework/scene/scene.hpp>

#include <framework/script/script_effect.hpp>
#include <framework/script/script_guard.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QJSEngine>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

using Script::Private::SharedData;

namespace
{

// Writes: the delegate's call when there is one, then the signal, also when the group is
// missing; nothing after a failure.
template <typename Call, typename Announce> void tell(Call&& call, Announce&& announce)
{
    // The scene id is read inside call, so a missing scene throws within the guard and announce is
    // skipped. Without a delegate the scene is not looked at and the signal still goes out.
    guarded(
        [&]
        {
            if (ScriptDelegateInterface* delegate = SharedData::delegate)
            {
                call(*delegate);
            }
            announce();
        });
}

} // namespace

// ---- layer handle

ScriptEffectLayer::ScriptEffectLayer(int index, AbstractScriptEffect* parent)
    : QObject(parent), m_effect(parent), m_index(index)
{
}

int ScriptEffectLayer::index() const
{
    return m_index;
}

// The handle holds no layer data, only the index it was made with. Each call therefore speaks of
// whatever layer is at that index now, which may be another one after layers were added or
// removed.
QStringList ScriptEffectLayer::parameterIds() const
{
    return askDelegate(
        QStringList(), [&](ScriptDelegateInterface& delegate)
        { return delegate.layerParameterIds(m_effect->sceneId(), m_effect->target(), m_index); });
}

bool ScriptEffectLayer::enabled() const
{
    return askDelegate(false, [&](ScriptDelegateInterface& delegate)
                       { return delegate.layerEnabled(m_effect->sceneId(), m_effect->target(), m_index); });
}

// The signal carries the requested state and is sent even if the layer already had it.
void ScriptEffectLayer::setEnabled(bool on)
{
    tell([&](ScriptDelegateInterface& delegate)
         { delegate.setLayerEnabled(m_effect->sceneId(), m_effect->target(), m_index, on); },
         [&] { Q_EMIT enabledChanged(on); });
}

// Unlike setEnabled this emits no signal; the script learns the outcome from the return value,
// which is false without a delegate.
bool ScriptEffectLayer::setParameter(const QString& parameterId, const QJsonValue& value)
{
    return askDelegate(false,
                       [&](ScriptDelegateInterface& delegate) {
                           return delegate.setLayerParameter(m_effect->sceneId(), m_effect->target(), m_index,
                                                             parameterId, value);
                       });
}

QVariant ScriptEffectLayer::parameter(const QString& parameterId) const
{
    return askDelegate(QVariant(),
                       [&](ScriptDelegateInterface& delegate)
                       {
                           // Wrapped so that this path and the fallback both yield a QVariant,
                           // which throughDelegate needs to deduce one result type.
                           return QVariant::fromValue(delegate.layerParameter(
                               m_effect->sceneId(), m_effect->target(), m_index, parameterId));
                       });
}

// ---- group

AbstractScriptEffect::AbstractScriptEffect(Scene* scene, EffectTarget target, QObject* parent)
    : QObject(parent), m_scene(scene), m_target(target)
{
}

// Throws rather than returning an invalid id, so that a delegate is not called for a scene that is
// gone. Call it inside askDelegate or tell, where the guard surrounds it.
SceneId AbstractScriptEffect::sceneId() const
{
    if (!m_scene)
    {
        throw std::runtime_error("Parent Scene is null!!");
    }
    return m_scene->id();
}

EffectTarget AbstractScriptEffect::target() const
{
    return m_target;
}

float AbstractScriptEffect::saturation() const
{
    // The fallback must have exactly the type the delegate's call returns, because both come out
    // of one lambda with a deduced result: 0.0f, not 0.0.
    return askDelegate(0.0f, [&](ScriptDelegateInterface& delegate)
                       { return delegate.saturation(sceneId(), m_target); });
}

void AbstractScriptEffect::setSaturation(float value)
{
    tell([&](ScriptDelegateInterface& delegate) { delegate.setSaturation(sceneId(), m_target, value); },
         [&] { Q_EMIT saturationChanged(); });
}

float AbstractScriptEffect::brightness() const
{
    return askDelegate(0.0f, [&](ScriptDelegateInterface& delegate)
                       { return delegate.brightness(sceneId(), m_target); });
}

void AbstractScriptEffect::setBrightness(float value)
{
    tell([&](ScriptDelegateInterface& delegate) { delegate.setBrightness(sceneId(), m_target, value); },
         [&] { Q_EMIT brightnessChanged(); });
}

float AbstractScriptEffect::contrast() const
{
    return askDelegate(0.0f, [&](ScriptDelegateInterface& delegate)
                       { return delegate.contrast(sceneId(), m_target); });
}

void AbstractScriptEffect::setContrast(float value)
{
    tell([&](ScriptDelegateInterface& delegate) { delegate.setContrast(sceneId(), m_target, value); },
         [&] { Q_EMIT contrastChanged(); });
}

QColor AbstractScriptEffect::blendColor() const
{
    return askDelegate(QColor(), [&](ScriptDelegateInterface& delegate)
                       { return delegate.blendColor(sceneId(), m_target); });
}

void AbstractScriptEffect::setBlendColor(const QColor& color)
{
    tell([&](ScriptDelegateInterface& delegate) { delegate.setBlendColor(sceneId(), m_target, color); },
         [&] { Q_EMIT blendColorChanged(); });
}

QString AbstractScriptEffect::blendMode() const
{
    return askDelegate(QString(), [&](ScriptDelegateInterface& delegate)
                       { return delegate.blendMode(sceneId(), m_target); });
}

void AbstractScriptEffect::setBlendMode(const QString& mode)
{
    tell(
        [&](ScriptDelegateInterface& delegate)
        {
            // Read once, before either delegate call, so a missing scene stops both.
            const SceneId scene = sceneId();
            delegate.setBlendMode(scene, m_target, mode);
            // The model's mode is also the one used for blending with the background, so the two
            // are set together. Setting it on the background or overall group leaves that second
            // value alone.
            if (m_target == EffectTarget::Model)
            {
                delegate.setBackgroundBlendMode(scene, mode);
            }
        },
        [&] { Q_EMIT blendModeChanged(); });
}

QStringList AbstractScriptEffect::availableShaderIds() const
{
    return askDelegate(QStringList(), [&](ScriptDelegateInterface& delegate)
                       { return delegate.availableShaderIds(sceneId(), m_target); });
}

QStringList AbstractScriptEffect::shaderIds() const
{
    return askDelegate(QStringList(), [&](ScriptDelegateInterface& delegate)
                       { return delegate.shaderIds(sceneId(), m_target); });
}

bool AbstractScriptEffect::colorCollectionEnabled() const
{
    return askDelegate(false, [&](ScriptDelegateInterface& delegate)
                       { return delegate.colorCollectionEnabled(sceneId(), m_target); });
}

void AbstractScriptEffect::setColorCollectionEnabled(bool on)
{
    tell([&](ScriptDelegateInterface& delegate)
         { delegate.setColorCollectionEnabled(sceneId(), m_target, on); },
         [&] { Q_EMIT colorCollectionEnabledChanged(); });
}

bool AbstractScriptEffect::shaderEffectEnabled() const
{
    return askDelegate(false, [&](ScriptDelegateInterface& delegate)
                       { return delegate.shaderEffectEnabled(sceneId(), m_target); });
}

void AbstractScriptEffect::setShaderEffectEnabled(bool on)
{
    tell([&](ScriptDelegateInterface& delegate) { delegate.setShaderEffectEnabled(sceneId(), m_target, on); },
         [&] { Q_EMIT shaderEffectEnabledChanged(); });
}

// The delegate answers with the index of the new layer, and the script gets the handle for it.
// Null means that no layer was added or that no delegate is there.
ScriptEffectLayer* AbstractScriptEffect::add(const QString& shaderId)
{
    const std::optional<int> index =
        askDelegate(std::optional<int>(), [&](ScriptDelegateInterface& delegate)
                    { return delegate.addShader(sceneId(), m_target, shaderId); });
    return index ? layer(*index) : nullptr;
}

// Existing handles are left as they are and keep their index. Removing layer 0 of three makes the
// handle for index 1 speak of what was layer 2, if the delegate closes the gap.
bool AbstractScriptEffect::remove(int layerIndex)
{
    return askDelegate(false, [&](ScriptDelegateInterface& delegate)
                       { return delegate.removeShader(sceneId(), m_target, layerIndex); });
}

ScriptEffectLayer* AbstractScriptEffect::layer(int layerIndex)
{
    // Reusing the handle gives a script the same object for the same index, with its signal
    // connections intact. Only direct children count: the scene's group is also the parent of the
    // model and background groups, and a deeper search could return one of their handles instead.
    for (ScriptEffectLayer* handle : findChildren<ScriptEffectLayer*>(Qt::FindDirectChildrenOnly))
    {
        if (handle->index() == layerIndex)
        {
            return handle;
        }
    }
    // Handles for possible indexes stay children of the group, so there are at most maximumLayers
    // of them, valid indexes being 0 to maximumLayers - 1.
    if (layerIndex >= 0 && layerIndex < maximumLayers)
    {
        return new ScriptEffectLayer(layerIndex, this);
    }
    // No group holds a layer there: a handle the engine may collect, which reads empty.
    auto* handle = new ScriptEffectLayer(layerIndex, this);
    // The engine does not collect an object that has a parent, so the parent given for m_effect is
    // taken away again. The handle is then not found by the search above, and each such call makes
    // a new one.
    handle->setParent(nullptr);
    QJSEngine::setObjectOwnership(handle, QJSEngine::JavaScriptOwnership);
    return handle;
}

ScriptEffectLayer* AbstractScriptEffect::layer(const QString& shaderId)
{
    // The position in shaderIds() is used as the layer index. With the ids "a", "b", "a", asking
    // for "a" gives layer 0, the first match; an unknown id gives null.
    const qsizetype position = shaderIds().indexOf(shaderId);
    return position < 0 ? nullptr : layer(static_cast<int>(position));
}

// ---- the three groups

ScriptModelEffect::ScriptModelEffect(Scene* scene, QObject* parent)
    : AbstractScriptEffect(scene, EffectTarget::Model, parent)
{
}

// Without a delegate this reads true and the opacity below reads 1, while the group's other
// switches and amounts read false and 0.
bool ScriptModelEffect::backgroundBlend() const
{
    return askDelegate(true, [&](ScriptDelegateInterface& delegate)
                       { return delegate.backgroundBlend(sceneId()); });
}

void ScriptModelEffect::setBackgroundBlend(bool on)
{
    tell([&](ScriptDelegateInterface& delegate) { delegate.setBackgroundBlend(sceneId(), on); },
         [&] { Q_EMIT backgroundBlendChanged(); });
}

float ScriptModelEffect::backgroundBlendOpacity() const
{
    return askDelegate(1.0f, [&](ScriptDelegateInterface& delegate)
                       { return delegate.backgroundBlendOpacity(sceneId()); });
}

void ScriptModelEffect::setBackgroundBlendOpacity(float value)
{
    tell([&](ScriptDelegateInterface& delegate) { delegate.setBackgroundBlendOpacity(sceneId(), value); },
         [&] { Q_EMIT backgroundBlendOpacityChanged(); });
}

ScriptBackgroundEffect::ScriptBackgroundEffect(Scene* scene, QObject* parent)
    : AbstractScriptEffect(scene, EffectTarget::Background, parent)
{
}

// Both inner groups are children of this one and are deleted with it. They get the same scene but
// their own targets, so a setting on this group is sent for Overall and not for theirs.
ScriptSceneEffect::ScriptSceneEffect(Scene* scene, QObject* parent)
    : AbstractScriptEffect(scene, EffectTarget::Overall, parent),
      m_backgroundEffect(new ScriptBackgroundEffect(scene, this)),
      m_modelEffect(new ScriptModelEffect(scene, this))
{
}

ScriptModelEffect* ScriptSceneEffect::modelEffect() const
{
    return m_modelEffect;
}

ScriptBackgroundEffect* ScriptSceneEffect::backgroundEffect() const
{
    return m_backgroundEffect;
}

} // namespace Tavrin::Selvo::Framework
