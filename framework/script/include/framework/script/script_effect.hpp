#pragma once
// What scripts see of a scene's three effect groups (overall, model, background) and of their
// shader layers. The bindings keep no effect state: every read and write asks the application's
// delegate, naming the scene and the group. A layer handle addresses a position in the group's
// layer list, not one layer. GUI thread.

#include <framework/base/id.hpp>
#include <framework/script/script_delegate_interface.hpp>

#include <QColor>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

namespace Tavrin::Selvo::Framework
{

class AbstractScriptEffect;
class Scene;

class ScriptEffectLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList parameterIds READ parameterIds CONSTANT)
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    ScriptEffectLayer(int index, AbstractScriptEffect* parent);

    QStringList parameterIds() const;
    int index() const;
    bool enabled() const;
    void setEnabled(bool on);

    Q_INVOKABLE bool setParameter(const QString& parameterId, const QJsonValue& value);
    Q_INVOKABLE QVariant parameter(const QString& parameterId) const;

Q_SIGNALS:
    void enabledChanged(bool value);

private:
    QPointer<AbstractScriptEffect> m_effect;
    int m_index;
};

class AbstractScriptEffect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float saturation READ saturation WRITE setSaturation NOTIFY saturationChanged)
    Q_PROPERTY(float brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(float contrast READ contrast WRITE setContrast NOTIFY contrastChanged)
    Q_PROPERTY(QColor blendColor READ blendColor WRITE setBlendColor NOTIFY blendColorChanged)
    Q_PROPERTY(QString blendMode READ blendMode WRITE setBlendMode NOTIFY blendModeChanged)
    Q_PROPERTY(QStringList availableShaderIds READ availableShaderIds NOTIFY availableShaderIdsChanged)
    Q_PROPERTY(QStringList shaderIds READ shaderIds NOTIFY shaderIdsChanged)
    Q_PROPERTY(bool colorCollectionEnabled READ colorCollectionEnabled WRITE setColorCollectionEnabled NOTIFY
                   colorCollectionEnabledChanged)
    Q_PROPERTY(bool shaderEffectEnabled READ shaderEffectEnabled WRITE setShaderEffectEnabled NOTIFY
                   shaderEffectEnabledChanged)

public:
    // A group holds at most this many shader layers, so only their handles are kept.
    static constexpr int maximumLayers = 10;

    AbstractScriptEffect(Scene* scene, EffectTarget target, QObject* parent);

    // std::runtime_error "Parent Scene is null!!" once the scene is gone.
    SceneId sceneId() const;
    EffectTarget target() const;

    float saturation() const;
    void setSaturation(float value);
    float brightness() const;
    void setBrightness(float value);
    float contrast() const;
    void setContrast(float value);
    QColor blendColor() const;
    void setBlendColor(const QColor& color);
    QString blendMode() const;
    // On the model group also the mode of its blend-colour layer.
    void setBlendMode(const QString& mode);
    QStringList availableShaderIds() const;
    QStringList shaderIds() const;
    bool colorCollectionEnabled() const;
    void setColorCollectionEnabled(bool on);
    bool shaderEffectEnabled() const;
    void setShaderEffectEnabled(bool on);

    Q_INVOKABLE Tavrin::Selvo::Framework::ScriptEffectLayer* add(const QString& shaderId);
    Q_INVOKABLE bool remove(int layerIndex);
    // Never null. Positions 0 to 9 keep one handle each; any other position gets a handle that
    // the script engine collects, so that a loop over positions stays bounded.
    Q_INVOKABLE Tavrin::Selvo::Framework::ScriptEffectLayer* layer(int layerIndex);
    // The handle of the first layer with that shader id; null when none has it.
    Q_INVOKABLE Tavrin::Selvo::Framework::ScriptEffectLayer* layer(const QString& shaderId);

Q_SIGNALS:
    void saturationChanged();
    void brightnessChanged();
    void contrastChanged();
    void blendColorChanged();
    void blendModeChanged();
    void availableShaderIdsChanged();
    void shaderIdsChanged();
    void colorCollectionEnabledChanged();
    void shaderEffectEnabledChanged();
    void effectLayersChanged();

private:
    QPointer<Scene> m_scene;
    EffectTarget m_target;
};

class ScriptModelEffect : public AbstractScriptEffect
{
    Q_OBJECT
    Q_PROPERTY(
        bool backgroundBlend READ backgroundBlend WRITE setBackgroundBlend NOTIFY backgroundBlendChanged)
    Q_PROPERTY(float backgroundBlendOpacity READ backgroundBlendOpacity WRITE setBackgroundBlendOpacity NOTIFY
                   backgroundBlendOpacityChanged)

public:
    ScriptModelEffect(Scene* scene, QObject* parent);

    bool backgroundBlend() const;
    void setBackgroundBlend(bool on);
    float backgroundBlendOpacity() const;
    void setBackgroundBlendOpacity(float value);

Q_SIGNALS:
    void backgroundBlendChanged();
    void backgroundBlendOpacityChanged();
};

class ScriptBackgroundEffect : public AbstractScriptEffect
{
    Q_OBJECT

public:
    ScriptBackgroundEffect(Scene* scene, QObject* parent);
};

class ScriptSceneEffect : public AbstractScriptEffect
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ modelEffect CONSTANT)
    Q_PROPERTY(QObject* background READ backgroundEffect CONSTANT)

public:
    ScriptSceneEffect(Scene* scene, QObject* parent);

    ScriptModelEffect* modelEffect() const;
    ScriptBackgroundEffect* backgroundEffect() const;

private:
    QPointer<ScriptBackgroundEffect> m_backgroundEffect;
    QPointer<ScriptModelEffect> m_modelEffect;
};

} // namespace Tavrin::Selvo::Framework
