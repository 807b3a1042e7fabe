#pragma once
// The application's answer to what scripts ask of it. Until the application side of scripting
// is built, every operation answers the neutral value of a thing that does not exist; core and
// the QML singleton are guarded, so a script running during shutdown finds them null.

#include <framework/script/script_delegate_interface.hpp>

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

class VevoCore;

class ScriptDelegate : public QObject, public Framework::ScriptDelegateInterface
{
    Q_OBJECT

public:
    // gui is the QML singleton (Qml::VevoGui).
    ScriptDelegate(VevoCore* core, QObject* gui, QObject* parent = nullptr);
    // Leaves the shared state without a delegate rather than with a dangling one.
    ~ScriptDelegate() override;

    VevoCore* core() const;
    QObject* gui() const;

    // The effect type names offered when no scene offers any, in this order.
    static QStringList builtInEffectTypes();

    Framework::ModelId currentModelId() override;
    Framework::SceneId currentSceneId() override;
    QJsonArray registeredModels() override;
    QJsonArray registeredItems() override;
    int fps() override;
    QJsonArray currentParameters(Framework::ModelId) override;
    int width() override;
    int height() override;
    QObject* currentModel() override;
    QObject* currentScene() override;
    QObject* modelScene(Framework::ModelId) override;
    QString iniPath() override;
    bool addModel(const QString&) override;
    bool addItem(const QString&) override;
    bool changeModel(Framework::ModelId, const QString&) override;
    bool removeModel(Framework::ModelId) override;
    bool removeItem(Framework::SceneObjectId) override;
    bool startMotion(Framework::ModelId, const QString&) override;
    void stopMotion(Framework::ModelId) override;
    bool startExpression(Framework::ModelId, const QString&) override;
    void stopExpression(Framework::ModelId, const QString&) override;
    int currentWindow() override;
    void setCurrentWindow(int) override;
    void showMessage(const QString&) override;
    bool moveModel(Framework::ModelId, float, float, float, float, float, bool, QEasingCurve::Type) override;
    bool moveImage(Framework::ImageId, float, float, float, float, float, bool, QEasingCurve::Type) override;
    QString iconPath(Framework::ModelId) override;
    float saturation(Framework::SceneId, Framework::EffectTarget) override;
    void setSaturation(Framework::SceneId, Framework::EffectTarget, float) override;
    float brightness(Framework::SceneId, Framework::EffectTarget) override;
    void setBrightness(Framework::SceneId, Framework::EffectTarget, float) override;
    float contrast(Framework::SceneId, Framework::EffectTarget) override;
    void setContrast(Framework::SceneId, Framework::EffectTarget, float) override;
    QColor blendColor(Framework::SceneId, Framework::EffectTarget) override;
    void setBlendColor(Framework::SceneId, Framework::EffectTarget, const QColor&) override;
    QString blendMode(Framework::SceneId, Framework::EffectTarget) override;
    void setBlendMode(Framework::SceneId, Framework::EffectTarget, const QString&) override;
    bool backgroundBlend(Framework::SceneId) override;
    void setBackgroundBlend(Framework::SceneId, bool) override;
    QString backgroundBlendMode(Framework::SceneId) override;
    void setBackgroundBlendMode(Framework::SceneId, const QString&) override;
    float backgroundBlendOpacity(Framework::SceneId) override;
    void setBackgroundBlendOpacity(Framework::SceneId, float) override;
    QStringList shaderEffectLayerIds() override;
    QStringList layerParameterIds(Framework::SceneId, Framework::EffectTarget, int) override;
    QStringList shaderIds(Framework::SceneId, Framework::EffectTarget) override;
    QStringList currentSceneAvailableShaderIds() override;
    QStringList availableShaderIds(Framework::SceneId, Framework::EffectTarget) override;
    std::optional<int> addShader(Framework::SceneId, Framework::EffectTarget, const QString&) override;
    bool removeShader(Framework::SceneId, Framework::EffectTarget, int) override;
    void setColorCollectionEnabled(Framework::SceneId, Framework::EffectTarget, bool) override;
    bool colorCollectionEnabled(Framework::SceneId, Framework::EffectTarget) override;
    void setShaderEffectEnabled(Framework::SceneId, Framework::EffectTarget, bool) override;
    bool shaderEffectEnabled(Framework::SceneId, Framework::EffectTarget) override;
    void setLayerEnabled(Framework::SceneId, Framework::EffectTarget, int, bool) override;
    bool layerEnabled(Framework::SceneId, Framework::EffectTarget, int) override;
    bool setLayerParameter(Framework::SceneId, Framework::EffectTarget, int, const QString&,
                           const QJsonValue&) override;
    QJsonValue layerParameter(Framework::SceneId, Framework::EffectTarget, int, const QString&) override;
    bool loadEffect(Framework::SceneId, const QString&) override;

private:
    QPointer<QObject> m_core;
    QPointer<QObject> m_gui;
};

// A new delegate, a child of parent (the script manager that uses it).
ScriptDelegate* createScriptDelegate(VevoCore* core, QObject* gui, QObject* parent);

} // namespace Tavrin::Selvo::Vevo
