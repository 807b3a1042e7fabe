#pragma once
// What the script tests share: files in a temporary folder, and a delegate that records each
// call, answers fixed values and, when asked to, throws from every operation.

#include <framework/script/script_delegate_interface.hpp>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

namespace Tavrin::Selvo::Framework::Testing
{

inline QString writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& code)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        throw std::runtime_error("cannot write the script");
    }
    file.write(code);
    return path;
}

class RecordingDelegate : public ScriptDelegateInterface
{
public:
    virtual ~RecordingDelegate() = default;

    // Calls of each operation so far.
    QHash<QString, int> calls;
    bool throwing = false;

    ModelId currentModelIdValue;
    SceneId currentSceneIdValue;
    QObject* currentModelObject = nullptr;
    QObject* currentSceneObject = nullptr;
    QObject* modelSceneObject = nullptr;
    QJsonArray registeredModelsValue;
    ModelId parametersModel;
    QJsonArray parametersValue;
    int window = -1;
    QStringList messages;
    std::function<void(const QString&)> onMessage;
    // The arguments of the calls that carry ids, moves and effect writes, one text per call.
    QStringList arguments;
    bool answer = false;
    // The shader layers of each effect group, by target; no entry answers as a missing group.
    QHash<int, QStringList> shaders;
    ModelId currentModelId() override
    {
        enter("currentModelId");
        return currentModelIdValue;
    }

    SceneId currentSceneId() override
    {
        enter("currentSceneId");
        return currentSceneIdValue;
    }

    QJsonArray registeredModels() override
    {
        enter("registeredModels");
        return registeredModelsValue;
    }

    QJsonArray registeredItems() override
    {
        enter("registeredItems");
        return {};
    }

    int fps() override
    {
        enter("fps");
        return 30;
    }

    QJsonArray currentParameters(ModelId model) override
    {
        enter("currentParameters");
        return model == parametersModel ? parametersValue : QJsonArray();
    }

    int width() override
    {
        enter("width");
        return 640;
    }

    int height() override
    {
        enter("height");
        return 480;
    }

    QObject* currentModel() override
    {
        enter("currentModel");
        return currentModelObject;
    }

    QObject* currentScene() override
    {
        enter("currentScene");
        return currentSceneObject;
    }

    QObject* modelScene(ModelId) override
    {
        enter("modelScene");
        return modelSceneObject;
    }

    QString iniPath() override
    {
        enter("iniPath");
        return QStringLiteral("/settings.ini");
    }

    bool addModel(const QString&) override
    {
        enter("addModel");
        return false;
    }

    bool addItem(const QString&) override
    {
        enter("addItem");
        return false;
    }

    bool changeModel(ModelId model, const QString& path) override
    {
        enter("changeModel");
        note(QStringLiteral("changeModel %1 %2").arg(model.toInt()).arg(path));
        return answer;
    }

    bool removeModel(ModelId) override
    {
        enter("removeModel");
        return false;
    }

    bool removeItem(SceneObjectId item) override
    {
        enter("removeItem");
        note(QStringLiteral("removeItem %1").arg(item.toInt()));
        return answer;
    }

    bool startMotion(ModelId model, const QString& path) override
    {
        enter("startMotion");
        note(QStringLiteral("startMotion %1 %2").arg(model.toPrettyString(), path));
        return answer;
    }

    void stopMotion(ModelId model) override
    {
        enter("stopMotion");
        note(QStringLiteral("stopMotion %1").arg(model.toPrettyString()));
    }

    bool startExpression(ModelId, const QString&) override
    {
        enter("startExpression");
        return false;
    }

    void stopExpression(ModelId, const QString&) override { enter("stopExpression"); }

    int currentWindow() override
    {
        enter("currentWindow");
        return window;
    }

    void setCurrentWindow(int number) override
    {
        enter("setCurrentWindow");
        window = number;
    }

    void showMessage(const QString& text) override
    {
        enter("showMessage");
        messages.append(text);
        if (onMessage)
            onMessage(text);
    }

    bool moveModel(ModelId model, float x, float y, float scale, float rotation, float delay, bool absolute,
                   QEasingCurve::Type easing) override
    {
        enter("moveModel");
        noteMove(model.toPrettyString(), x, y, scale, rotation, delay, absolute, easing);
        return answer;
    }

    bool moveImage(ImageId image, float x, float y, float scale, float rotation, float delay, bool absolute,
                   QEasingCurve::Type easing) override
    {
        enter("moveImage");
        noteMove(image.toPrettyString(), x, y, scale, rotation, delay, absolute, easing);
        return answer;
    }

    QString iconPath(ModelId) override
    {
        enter("iconPath");
        return QStringLiteral("/icons/model.png");
    }

    float saturation(SceneId, EffectTarget) override
    {
        enter("saturation");
        return 0.0f;
    }

    void setSaturation(SceneId, EffectTarget, float) override { enter("setSaturation"); }

    float brightness(SceneId, EffectTarget) override
    {
        enter("brightness");
        return 0.0f;
    }

    void setBrightness(SceneId, EffectTarget, float) override { enter("setBrightness"); }

    float contrast(SceneId, EffectTarget) override
    {
        enter("contrast");
        return 0.0f;
    }

    void setContrast(SceneId, EffectTarget, float) override { enter("setContrast"); }

    QColor blendColor(SceneId, EffectTarget) override
    {
        enter("blendColor");
        return {};
    }

    void setBlendColor(SceneId, EffectTarget, const QColor&) override { enter("setBlendColor"); }

    QString blendMode(SceneId, EffectTarget) override
    {
        enter("blendMode");
        return {};
    }

    void setBlendMode(SceneId scene, EffectTarget target, const QString& mode) override
    {
        enter("setBlendMode");
        note(QStringLiteral("setBlendMode %1 %2 %3").arg(scene.toInt()).arg(int(target)).arg(mode));
    }

    bool backgroundBlend(SceneId) override
    {
        enter("backgroundBlend");
        return false;
    }

    void setBackgroundBlend(SceneId, bool) override { enter("setBackgroundBlend"); }

    QString backgroundBlendMode(SceneId) override
    {
        enter("backgroundBlendMode");
        return {};
    }

    void setBackgroundBlendMode(SceneId scene, const QString& mode) override
    {
        enter("setBackgroundBlendMode");
        note(QStringLiteral("setBackgroundBlendMode %1 %2").arg(scene.toInt()).arg(mode));
    }

    float backgroundBlendOpacity(SceneId) override
    {
        enter("backgroundBlendOpacity");
        return 0.0f;
    }

    void setBackgroundBlendOpacity(SceneId, float) override { enter("setBackgroundBlendOpacity"); }

    QStringList shaderEffectLayerIds() override
    {
        enter("shaderEffectLayerIds");
        return {QStringLiteral("Blur")};
    }

    QStringList layerParameterIds(SceneId, EffectTarget target, int layer) override
    {
        enter("layerParameterIds");
        return hasLayer(target, layer) ? QStringList{QStringLiteral("strength")} : QStringList();
    }

    QStringList shaderIds(SceneId, EffectTarget target) override
    {
        enter("shaderIds");
        return shaders.value(int(target));
    }

    QStringList currentSceneAvailableShaderIds() override
    {
        enter("currentSceneAvailableShaderIds");
        return {};
    }

    QStringList availableShaderIds(SceneId, EffectTarget) override
    {
        enter("availableShaderIds");
        return {};
    }

    std::optional<int> addShader(SceneId, EffectTarget target, const QString& shader) override
    {
        enter("addShader");
        if (!shaders.contains(int(target)) || shaders[int(target)].size() >= 10)
            return std::nullopt;
        shaders[int(target)].append(shader);
        return static_cast<int>(shaders[int(target)].size() - 1);
    }

    bool removeShader(SceneId, EffectTarget target, int layer) override
    {
        enter("removeShader");
        if (!hasLayer(target, layer))
            return false;
        shaders[int(target)].removeAt(layer);
        return true;
    }

    void setColorCollectionEnabled(SceneId, EffectTarget, bool) override
    {
        enter("setColorCollectionEnabled");
    }

    bool colorCollectionEnabled(SceneId, EffectTarget) override
    {
        enter("colorCollectionEnabled");
        return false;
    }

    void setShaderEffectEnabled(SceneId, EffectTarget, bool) override { enter("setShaderEffectEnabled"); }

    bool shaderEffectEnabled(SceneId, EffectTarget) override
    {
        enter("shaderEffectEnabled");
        return false;
    }

    void setLayerEnabled(SceneId, EffectTarget, int, bool) override { enter("setLayerEnabled"); }

    bool layerEnabled(SceneId, EffectTarget target, int layer) override
    {
        enter("layerEnabled");
        return hasLayer(target, layer);
    }

    bool setLayerParameter(SceneId, EffectTarget, int, const QString&, const QJsonValue&) override
    {
        enter("setLayerParameter");
        return false;
    }

    QJsonValue layerParameter(SceneId, EffectTarget target, int layer, const QString&) override
    {
        enter("layerParameter");
        return hasLayer(target, layer) ? QJsonValue(shaders[int(target)].at(layer)) : QJsonValue();
    }

    bool loadEffect(SceneId, const QString&) override
    {
        enter("loadEffect");
        return false;
    }

private:
    bool hasLayer(EffectTarget target, int layer) const
    {
        return layer >= 0 && layer < shaders.value(int(target)).size();
    }

    void note(const QString& text) { arguments.append(text); }

    void noteMove(const QString& id, float x, float y, float scale, float rotation, float delay,
                  bool absolute, QEasingCurve::Type easing)
    {
        note(QStringLiteral("move %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(id)
                 .arg(x)
                 .arg(y)
                 .arg(scale)
                 .arg(rotation)
                 .arg(delay)
                 .arg(absolute)
                 .arg(int(easing)));
    }

    void enter(const char* name)
    {
        ++calls[QLatin1String(name)];
        if (throwing)
        {
            throw std::runtime_error("the application is gone");
        }
    }
};

} // namespace Tavrin::Selvo::Framework::Testing
