#include "script/script_delegate.hpp"

#include "core/vevo_core.hpp"

#include <framework/script/script_shared_data.hpp>

namespace Tavrin::Selvo::Vevo
{

ScriptDelegate::ScriptDelegate(VevoCore* core, QObject* gui, QObject* parent)
    : QObject(parent), m_core(core), m_gui(gui)
{
}

ScriptDelegate::~ScriptDelegate()
{
    using Framework::Script::Private::SharedData;
    if (SharedData::delegate == this)
    {
        SharedData::delegate = nullptr;
    }
}

VevoCore* ScriptDelegate::core() const
{
    return static_cast<VevoCore*>(m_core.data());
}

QObject* ScriptDelegate::gui() const
{
    return m_gui;
}

QStringList ScriptDelegate::builtInEffectTypes()
{
    return {"Aberration",
            "AberrationCamera",
            "AfterImage",
            "AreaScaling",
            "Blur",
            "Backlight",
            "Binary",
            "BlendColor",
            "BlockTransition",
            "Bloom",
            "Brightness",
            "CameraShake",
            "Colorize",
            "Comet",
            "Confetti",
            "CRT",
            "Diffusion",
            "Dither",
            "Dust",
            "EditableParticle",
            "Fisheye",
            "Flare",
            "Gaming",
            "Glitch",
            "Glow",
            "Gradation",
            "Grain",
            "Halftone",
            "LightFilter",
            "Mosaic",
            "Outline",
            "Plexus",
            "Posterize",
            "RainWindow",
            "Saturation",
            "Shadow",
            "Sharpen",
            "SlideTransition",
            "Smoke",
            "Snow",
            "SwapColor",
            "TextureSynthesis",
            "TintTritone",
            "Transition",
            "Vignette",
            "Woble"};
}

Framework::ModelId ScriptDelegate::currentModelId()
{
    return {};
}

Framework::SceneId ScriptDelegate::currentSceneId()
{
    return {};
}

QJsonArray ScriptDelegate::registeredModels()
{
    return {};
}

QJsonArray ScriptDelegate::registeredItems()
{
    return {};
}

int ScriptDelegate::fps()
{
    return 0;
}

QJsonArray ScriptDelegate::currentParameters(Framework::ModelId)
{
    return {};
}

int ScriptDelegate::width()
{
    return -1;
}

int ScriptDelegate::height()
{
    return -1;
}

QObject* ScriptDelegate::currentModel()
{
    return nullptr;
}

QObject* ScriptDelegate::currentScene()
{
    return nullptr;
}

QObject* ScriptDelegate::modelScene(Framework::ModelId)
{
    return nullptr;
}

QString ScriptDelegate::iniPath()
{
    return {};
}

bool ScriptDelegate::addModel(const QString&)
{
    return false;
}

bool ScriptDelegate::addItem(const QString&)
{
    return false;
}

bool ScriptDelegate::changeModel(Framework::ModelId, const QString&)
{
    return false;
}

bool ScriptDelegate::removeModel(Framework::ModelId)
{
    return false;
}

bool ScriptDelegate::removeItem(Framework::SceneObjectId)
{
    return false;
}

bool ScriptDelegate::startMotion(Framework::ModelId, const QString&)
{
    return false;
}

void ScriptDelegate::stopMotion(Framework::ModelId) {}

bool ScriptDelegate::startExpression(Framework::ModelId, const QString&)
{
    return false;
}

void ScriptDelegate::stopExpression(Framework::ModelId, const QString&) {}

int ScriptDelegate::currentWindow()
{
    return -1;
}

void ScriptDelegate::setCurrentWindow(int) {}

void ScriptDelegate::showMessage(const QString&) {}

bool ScriptDelegate::moveModel(Framework::ModelId, float, float, float, float, float, bool,
                               QEasingCurve::Type)
{
    return false;
}

bool ScriptDelegate::moveImage(Framework::ImageId, float, float, float, float, float, bool,
                               QEasingCurve::Type)
{
    return false;
}

QString ScriptDelegate::iconPath(Framework::ModelId)
{
    return {};
}

float ScriptDelegate::saturation(Framework::SceneId, Framework::EffectTarget)
{
    return 0.0f;
}

void ScriptDelegate::setSaturation(Framework::SceneId, Framework::EffectTarget, float) {}

float ScriptDelegate::brightness(Framework::SceneId, Framework::EffectTarget)
{
    return 0.0f;
}

void ScriptDelegate::setBrightness(Framework::SceneId, Framework::EffectTarget, float) {}

float ScriptDelegate::contrast(Framework::SceneId, Framework::EffectTarget)
{
    return 0.0f;
}

void ScriptDelegate::setContrast(Framework::SceneId, Framework::EffectTarget, float) {}

QColor ScriptDelegate::blendColor(Framework::SceneId, Framework::EffectTarget)
{
    return {};
}

void ScriptDelegate::setBlendColor(Framework::SceneId, Framework::EffectTarget, const QColor&) {}

QString ScriptDelegate::blendMode(Framework::SceneId, Framework::EffectTarget)
{
    return {};
}

void ScriptDelegate::setBlendMode(Framework::SceneId, Framework::EffectTarget, const QString&) {}

bool ScriptDelegate::backgroundBlend(Framework::SceneId)
{
    return false;
}

void ScriptDelegate::setBackgroundBlend(Framework::SceneId, bool) {}

QString ScriptDelegate::backgroundBlendMode(Framework::SceneId)
{
    return {};
}

void ScriptDelegate::setBackgroundBlendMode(Framework::SceneId, const QString&) {}

float ScriptDelegate::backgroundBlendOpacity(Framework::SceneId)
{
    return 0.0f;
}

void ScriptDelegate::setBackgroundBlendOpacity(Framework::SceneId, float) {}

QStringList ScriptDelegate::shaderEffectLayerIds()
{
    const QStringList available = currentSceneAvailableShaderIds();
    return available.isEmpty() ? builtInEffectTypes() : available;
}

QStringList ScriptDelegate::layerParameterIds(Framework::SceneId, Framework::EffectTarget, int)
{
    return {};
}

QStringList ScriptDelegate::shaderIds(Framework::SceneId, Framework::EffectTarget)
{
    return {};
}

QStringList ScriptDelegate::currentSceneAvailableShaderIds()
{
    return {};
}

QStringList ScriptDelegate::availableShaderIds(Framework::SceneId, Framework::EffectTarget)
{
    return {};
}

std::optional<int> ScriptDelegate::addShader(Framework::SceneId, Framework::EffectTarget, const QString&)
{
    return std::nullopt;
}

bool ScriptDelegate::removeShader(Framework::SceneId, Framework::EffectTarget, int)
{
    return false;
}

void ScriptDelegate::setColorCollectionEnabled(Framework::SceneId, Framework::EffectTarget, bool) {}

bool ScriptDelegate::colorCollectionEnabled(Framework::SceneId, Framework::EffectTarget)
{
    return false;
}

void ScriptDelegate::setShaderEffectEnabled(Framework::SceneId, Framework::EffectTarget, bool) {}

bool ScriptDelegate::shaderEffectEnabled(Framework::SceneId, Framework::EffectTarget)
{
    return false;
}

void ScriptDelegate::setLayerEnabled(Framework::SceneId, Framework::EffectTarget, int, bool) {}

bool ScriptDelegate::layerEnabled(Framework::SceneId, Framework::EffectTarget, int)
{
    return false;
}

bool ScriptDelegate::setLayerParameter(Framework::SceneId, Framework::EffectTarget, int, const QString&,
                                       const QJsonValue&)
{
    return false;
}

QJsonValue ScriptDelegate::layerParameter(Framework::SceneId, Framework::EffectTarget, int, const QString&)
{
    return {};
}

bool ScriptDelegate::loadEffect(Framework::SceneId, const QString&)
{
    return false;
}

ScriptDelegate* createScriptDelegate(VevoCore* core, QObject* gui, QObject* parent)
{
    return new ScriptDelegate(core, gui, parent);
}

} // namespace Tavrin::Selvo::Vevo
