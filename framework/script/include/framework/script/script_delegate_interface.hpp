#pragma once
// Everything the script framework asks of the application, in one interface. The application
// installs one implementation at start-up (ScriptManager::setDelegate); callers read it from the
// shared state at each call. A thing that does not exist answers its neutral value; an internal
// failure of the application is a standard exception. GUI thread.

#include <framework/base/id.hpp>

#include <QColor>
#include <QEasingCurve>
#include <QJsonArray>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tavrin::Selvo::Framework
{

// Which of a scene's three effect groups an effect operation means.
enum class EffectTarget
{
    Overall = 0,
    Model = 1,
    Background = 2,
};

class ScriptDelegateInterface
{
public:
    virtual ModelId currentModelId() = 0;
    virtual SceneId currentSceneId() = 0;
    virtual QJsonArray registeredModels() = 0;
    virtual QJsonArray registeredItems() = 0;
    virtual int fps() = 0;
    virtual QJsonArray currentParameters(ModelId model) = 0;
    // -1 without a current scene.
    virtual int width() = 0;
    virtual int height() = 0;
    // Borrowed objects of the application's tree; null when there is none.
    virtual QObject* currentModel() = 0;
    virtual QObject* currentScene() = 0;
    virtual QObject* modelScene(ModelId model) = 0;
    virtual QString iniPath() = 0;
    virtual bool addModel(const QString& path) = 0;
    virtual bool addItem(const QString& path) = 0;
    virtual bool changeModel(ModelId model, const QString& path) = 0;
    virtual bool removeModel(ModelId model) = 0;
    virtual bool removeItem(SceneObjectId item) = 0;
    virtual bool startMotion(ModelId model, const QString& path) = 0;
    virtual void stopMotion(ModelId model) = 0;
    virtual bool startExpression(ModelId model, const QString& path) = 0;
    virtual void stopExpression(ModelId model, const QString& path) = 0;
    // The number of the current scene; -1 when there is none.
    virtual int currentWindow() = 0;
    // Takes only numbers of 0 or more.
    virtual void setCurrentWindow(int number) = 0;
    virtual void showMessage(const QString& text) = 0;
    // Screen-space values; rotation in degrees, delay in seconds; absolute sets, otherwise adds
    // (scale multiplies).
    virtual bool moveModel(ModelId model, float x, float y, float scale, float rotation, float delay,
                           bool absolute, QEasingCurve::Type easing) = 0;
    virtual bool moveImage(ImageId image, float x, float y, float scale, float rotation, float delay,
                           bool absolute, QEasingCurve::Type easing) = 0;
    virtual QString iconPath(ModelId model) = 0;
    virtual float saturation(SceneId scene, EffectTarget target) = 0;
    virtual void setSaturation(SceneId scene, EffectTarget target, float value) = 0;
    virtual float brightness(SceneId scene, EffectTarget target) = 0;
    virtual void setBrightness(SceneId scene, EffectTarget target, float value) = 0;
    virtual float contrast(SceneId scene, EffectTarget target) = 0;
    virtual void setContrast(SceneId scene, EffectTarget target, float value) = 0;
    virtual QColor blendColor(SceneId scene, EffectTarget target) = 0;
    virtual void setBlendColor(SceneId scene, EffectTarget target, const QColor& color) = 0;
    virtual QString blendMode(SceneId scene, EffectTarget target) = 0;
    virtual void setBlendMode(SceneId scene, EffectTarget target, const QString& mode) = 0;
    virtual bool backgroundBlend(SceneId scene) = 0;
    virtual void setBackgroundBlend(SceneId scene, bool on) = 0;
    virtual QString backgroundBlendMode(SceneId scene) = 0;
    virtual void setBackgroundBlendMode(SceneId scene, const QString& mode) = 0;
    virtual float backgroundBlendOpacity(SceneId scene) = 0;
    virtual void setBackgroundBlendOpacity(SceneId scene, float value) = 0;
    // Never empty.
    virtual QStringList shaderEffectLayerIds() = 0;
    virtual QStringList layerParameterIds(SceneId scene, EffectTarget target, int layer) = 0;
    virtual QStringList shaderIds(SceneId scene, EffectTarget target) = 0;
    virtual QStringList currentSceneAvailableShaderIds() = 0;
    virtual QStringList availableShaderIds(SceneId scene, EffectTarget target) = 0;
    // The index of the new layer; none when the effect is missing or full.
    virtual std::optional<int> addShader(SceneId scene, EffectTarget target, const QString& shader) = 0;
    virtual bool removeShader(SceneId scene, EffectTarget target, int layer) = 0;
    virtual void setColorCollectionEnabled(SceneId scene, EffectTarget target, bool on) = 0;
    virtual bool colorCollectionEnabled(SceneId scene, EffectTarget target) = 0;
    virtual void setShaderEffectEnabled(SceneId scene, EffectTarget target, bool on) = 0;
    virtual bool shaderEffectEnabled(SceneId scene, EffectTarget target) = 0;
    virtual void setLayerEnabled(SceneId scene, EffectTarget target, int layer, bool on) = 0;
    virtual bool layerEnabled(SceneId scene, EffectTarget target, int layer) = 0;
    virtual bool setLayerParameter(SceneId scene, EffectTarget target, int layer, const QString& name,
                                   const QJsonValue& value) = 0;
    virtual QJsonValue layerParameter(SceneId scene, EffectTarget target, int layer, const QString& name) = 0;
    virtual bool loadEffect(SceneId scene, const QString& name) = 0;

protected:
    // Never deleted through this interface: the framework only borrows the delegate.
    ~ScriptDelegateInterface() = default;
};

} // namespace Tavrin::Selvo::Framework
