#pragma once
// The application's answer to what scripts ask of it, looked up anew in the hub, the scenes,
// the main windows and their effects at every call; nothing is cached. Core and the QML root are
// guarded: once the core is gone, an operation that needs it throws "Core is null", which the
// script's caller turns into its neutral value. GUI thread.

#include <framework/script/script_delegate_interface.hpp>

#include <QObject>
#include <QPointer>

#include <initializer_list>

namespace Tavrin::Selvo::Vevo
{

class Image;
class Model;
class VevoCore;

namespace Qml
{
class ColorCorrection;
class Effect;
class EffectLayer;
class MainContext;
class ShaderEffect;
class VevoGui;
} // namespace Qml

class ScriptDelegate : public QObject, public Framework::ScriptDelegateInterface
{
    Q_OBJECT

public:
    // gui is the QML singleton (Qml::VevoGui).
    ScriptDelegate(VevoCore* core, QObject* gui, QObject* parent = nullptr);
    // Leaves the shared state without a delegate rather than with a dangling one.
    ~ScriptDelegate() override;

    // Null once gone.
    VevoCore* core() const;
    QObject* gui() const;
    // std::runtime_error "Core is null" once the core is gone.
    VevoCore* coreOrThrow() const;

    // The first model (item models included) of that id over all scenes; null when none.
    Model* model(Framework::ModelId id) const;
    // The image of the first scene that has that id; null when none.
    Image* image(Framework::ImageId id) const;
    Qml::MainContext* mainContext(Framework::SceneId id) const;
    Qml::Effect* effect(Framework::SceneId id, Framework::EffectTarget target) const;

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
    Qml::VevoGui* vevoGui() const;
    // Switched on first when a setter asks for it.
    Qml::ColorCorrection* colorCorrection(Framework::SceneId id, Framework::EffectTarget target,
                                          bool switchOn) const;
    Qml::ShaderEffect* shaders(Framework::SceneId id, Framework::EffectTarget target) const;
    // A value of one layer of the colour correction; none without that layer.
    using CorrectionLayer = Qml::EffectLayer* (Qml::ColorCorrection::*)() const;
    std::optional<QJsonValue> correctionValue(Framework::SceneId id, Framework::EffectTarget target,
                                              CorrectionLayer layer, const char* name) const;
    // Switches the colour correction on first.
    void setCorrectionValue(Framework::SceneId id, Framework::EffectTarget target, CorrectionLayer layer,
                            const char* name, const QJsonValue& value);
    static bool allFinite(std::initializer_list<float> values);

    QPointer<QObject> m_core;
    QPointer<QObject> m_gui;
};

// A new delegate, a child of parent (the script manager that uses it).
ScriptDelegate* createScriptDelegate(VevoCore* core, QObject* gui, QObject* parent);

} // namespace Tavrin::Selvo::Vevo
