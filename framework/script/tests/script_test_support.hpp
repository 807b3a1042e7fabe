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

    bool changeModel(ModelId, const QString&) override
    {
        enter("changeModel");
        return false;
    }

    bool removeModel(ModelId) override
    {
        enter("removeModel");
        return false;
    }

    bool removeItem(SceneObjectId) override
    {
        enter("removeItem");
        return false;
    }

    bool startMotion(ModelId, const QString&) override
    {
        enter("startMotion");
        return false;
    }

    void stopMotion(ModelId) override { enter("stopMotion"); }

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

    bool moveModel(ModelId, float, float, float, float, float, bool, QEasingCurve::Type) override
    {
        enter("moveModel");
        return false;
    }

    bool moveImage(ImageId, float, float, float, float, float, bool, QEasingCurve::Type) override
    {
        enter("moveImage");
        return false;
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

    void setBlendMode(SceneId, EffectTarget, const QString&) override { enter("setBlendMode"); }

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

    void setBackgroundBlendMode(SceneId, const QString&) override { enter("setBackgroundBlendMode"); }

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

    QStringList layerParameterIds(SceneId, EffectTarget, int) override
    {
        enter("layerParameterIds");
        return {};
    }

    QStringList shaderIds(SceneId, EffectTarget) override
    {
        enter("shaderIds");
        return {};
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

    std::optional<int> addShader(SceneId, EffectTarget, const QString&) override
    {
        enter("addShader");
        return std::nullopt;
    }

    bool removeShader(SceneId, EffectTarget, int) override
    {
        enter("removeShader");
        return false;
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

    bool layerEnabled(SceneId, EffectTarget, int) override
    {
        enter("layerEnabled");
        return false;
    }

    bool setLayerParameter(SceneId, EffectTarget, int, const QString&, const QJsonValue&) override
    {
        enter("setLayerParameter");
        return false;
    }

    QJsonValue layerParameter(SceneId, EffectTarget, int, const QString&) override
    {
        enter("layerParameter");
        return {};
    }

    bool loadEffect(SceneId, const QString&) override
    {
        enter("loadEffect");
        return false;
    }

private:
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
